#pragma once
#include <filesystem>
#include <vector>

namespace platform {

class Context;

// Pictures of the whole screen asked for during a frame: the backend draws the finished frame
// and writes each one as a PNG file after everything of the frame has run.
class ScreenCapture {
public:
    void request(std::filesystem::path path) { pending_.push_back(std::move(path)); }
    bool pending() const { return !pending_.empty(); }
    // Writes what was asked for; a picture the backend cannot write is logged and never appears.
    void writePending(Context& ctx);

private:
    std::vector<std::filesystem::path> pending_;
};

}  // namespace platform
