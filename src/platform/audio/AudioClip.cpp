/*
 * Holds a sound's paths and length, and works out the length of a WAV file from its header.
 * wavDuration() walks the chunks, keeps the byte rate from "fmt " and divides the size of "data"
 * by it.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace platform {

namespace {

// Reads a little-endian number whatever the machine's byte order; the cast keeps a top byte of
// 0x80 or more from overflowing a signed int.
uint32_t le32(const char* p) {
    auto b = reinterpret_cast<const unsigned char*>(p);
    return b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<uint32_t>(b[3]) << 24);
}

}  // namespace

AudioClip::AudioClip(std::string resourcePath, std::string file, float duration)
    : resourcePath_(std::move(resourcePath)), file_(std::move(file)), duration_(duration) {
    // Uses the member because the parameter has been moved from. "Audio/SE/C" gives "C".
    auto slash = resourcePath_.rfind('/');
    name_ = slash == std::string::npos ? resourcePath_ : resourcePath_.substr(slash + 1);
}

float AudioClip::wavDuration(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::array<char, 12> riff{};
    if (!in.read(riff.data(), riff.size()) || std::memcmp(riff.data(), "RIFF", 4) != 0 ||
        std::memcmp(riff.data() + 8, "WAVE", 4) != 0) {
        return 0;
    }
    std::error_code ec;
    uint64_t fileSize = std::filesystem::file_size(file, ec);
    uint32_t byteRate = 0;
    std::array<char, 8> chunk{};
    while (in.read(chunk.data(), chunk.size())) {
        uint64_t size = le32(chunk.data() + 4);
        uint64_t start = static_cast<uint64_t>(in.tellg());
        if (std::memcmp(chunk.data(), "fmt ", 4) == 0 && size >= 16) {
            std::array<char, 16> fmt{};
            if (!in.read(fmt.data(), fmt.size())) return 0;
            byteRate = le32(fmt.data() + 8);
        } else if (std::memcmp(chunk.data(), "data", 4) == 0) {
            // A streamed or cut-off file claims more than it holds: count what is there.
            uint64_t held = ec || fileSize < start ? 0 : fileSize - start;
            // At 176400 bytes per second, 352800 bytes last 2 seconds. A "data" chunk met before
            // "fmt " has no rate yet and gives 0.
            return byteRate > 0 ? static_cast<float>(static_cast<double>(std::min(size, held)) / byteRate)
                                : 0;
        }
        // Chunks are padded to an even size.
        in.seekg(static_cast<std::streamoff>(start + size + (size & 1)));
    }
    return 0;
}

}  // namespace platform
