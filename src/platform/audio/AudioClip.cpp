#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>

namespace platform {

namespace {

// Reads a little-endian number whatever the machine's byte order; the cast keeps a top byte of
// 0x80 or more from overflowing a signed int.
uint32_t le32(const char* p) {
    auto b = reinterpret_cast<const unsigned char*>(p);
    return b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<uint32_t>(b[3]) << 24);
}

uint64_t le64(const char* p) {
    return le32(p) | (static_cast<uint64_t>(le32(p + 4)) << 32);
}

// A page header: "OggS", version, flags, the granule position (8 bytes), serial, sequence,
// checksum, the segment count and the segment table.
constexpr size_t PAGE_HEADER = 27;
constexpr size_t GRANULE_AT = 6;
// The last page of a stream lies within its last 64 KiB.
constexpr size_t TAIL_BYTES = 64 * 1024;

std::string readAt(std::ifstream& in, uint64_t offset, size_t count) {
    std::string bytes(count, '\0');
    in.clear();
    in.seekg(static_cast<std::streamoff>(offset));
    in.read(bytes.data(), static_cast<std::streamsize>(count));
    bytes.resize(static_cast<size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    return bytes;
}

// The sample rate in the Vorbis identification header that opens the first page.
uint32_t vorbisRate(const std::string& head) {
    if (head.size() < PAGE_HEADER || head.compare(0, 4, "OggS") != 0) return 0;
    size_t packet = PAGE_HEADER + static_cast<unsigned char>(head[PAGE_HEADER - 1]);
    if (head.size() < packet + 16 || head.compare(packet, 7, "\x01vorbis") != 0) return 0;
    return le32(head.data() + packet + 12);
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

float AudioClip::oggDuration(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::error_code ec;
    uint64_t size = std::filesystem::file_size(file, ec);
    if (!in || ec) return 0;
    uint32_t rate = vorbisRate(readAt(in, 0, 256));
    uint64_t from = size > TAIL_BYTES ? size - TAIL_BYTES : 0;
    std::string tail = readAt(in, from, static_cast<size_t>(size - from));
    size_t last = tail.rfind("OggS");
    if (rate == 0 || last == std::string::npos || tail.size() < last + PAGE_HEADER) return 0;
    uint64_t samples = le64(tail.data() + last + GRANULE_AT);
    // All ones: a page on which no packet ends.
    if (samples == UINT64_MAX) return 0;
    return static_cast<float>(static_cast<double>(samples) / rate);
}

}  // namespace platform
