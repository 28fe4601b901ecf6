#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/KeptAnswer.h"

namespace platform {

// What the renderer probe answered at an earlier start, kept in the data folder beside what the
// answer depends on (the display and the graphics devices), so a start on the same machine need
// not wait for the probe.
class RendererAnswerFile {
public:
    static constexpr const char* FILE_NAME = "renderer-probe.txt";

    explicit RendererAnswerFile(std::filesystem::path file) : kept_(std::move(file), VERSION) {}

    // The answer kept for this identity; none when the file is missing, unreadable, or was
    // written for another.
    std::optional<std::string> read(const std::string& identity) const { return kept_.read(identity); }
    // Best effort: a folder that cannot be written only costs the next start its wait.
    void write(const std::string& identity, const std::string& answer) const {
        kept_.write(identity, answer);
    }

    // The display the window opens on and the graphics devices of this machine.
    static std::string currentIdentity();

private:
    static constexpr const char* VERSION = "marlo renderer probe 1";
    KeptAnswer kept_;
};

}  // namespace platform
