#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace platform {

// Sprites rasterised at their on-screen size, kept in a folder from one start to the next: a
// start reads the pixels back instead of rasterising every SVG again (the tank's background alone
// takes longer than the rest of the first frame). A kept picture is used only for the same SVG
// contents, the same size and the same program; a damaged or foreign file is passed over and
// written again. The folder stays within a budget, the least recently used pictures going first.
class RasterCache {
public:
    static constexpr const char* FOLDER_NAME = "sprite-cache";
    static constexpr uintmax_t BUDGET_BYTES = uintmax_t{48} << 20;
    using Rasterise = std::function<SDL_Surface*()>;

    using Program = std::function<std::string()>;

    // program tells what else the pixels depend on (see currentProgram), asked on first use.
    RasterCache(std::filesystem::path folder, Program program, uintmax_t budgetBytes = BUDGET_BYTES);

    // The picture of the SVG file at width x height, the caller's to free: the kept one, or the one
    // rasterise makes, then kept. Null when rasterise fails. Callable from several threads at once.
    SDL_Surface* get(const std::string& file, int width, int height, const Rasterise& rasterise);
    // This executable and the SDL_image it rasterises with.
    static std::string currentProgram();

private:
    struct Entry {
        std::filesystem::path path;
        std::string head;  // the identity, which the file starts with
    };
    Entry entryOf(const std::string& file, const std::string& svg, int width, int height);
    static SDL_Surface* read(const Entry& entry, uintmax_t maxBytes);
    void write(const Entry& entry, SDL_Surface* picture);
    void prune(const std::filesystem::path& kept);
    static uint64_t checksum(std::string_view size, std::string_view pixels);
    static uint64_t hash(std::string_view bytes, uint64_t seed);

    std::filesystem::path folder_;
    Program program_;
    std::once_flag named_;
    std::string programName_;
    std::mutex writing_;  // one write (and count of the folder) at a time
    uintmax_t budget_;
    std::optional<uintmax_t> kept_;  // bytes in the folder, once counted
};

}  // namespace platform
