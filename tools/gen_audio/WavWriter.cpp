/*
 * Writes a 44-byte RIFF header and then the samples as 16-bit integers. The sizes in the header
 * come from the sample count beforehand, so the file is written in one go without seeking back.
 */
#include "WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

#include "Signal.h"

namespace gen_audio {

namespace {

// Lowest byte first, as WAV requires on any host: 22050 (0x5622) in 2 bytes goes out as 22 56.
void put(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

void WavWriter::write(const std::filesystem::path& path, const Signal& signal) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("cannot write " + path.string());
    const auto dataBytes = static_cast<std::uint32_t>(signal.size() * 2);
    const auto rate = static_cast<std::uint32_t>(signal.rate());
    out.write("RIFF", 4);
    // Counts everything after this field: 4 bytes of "WAVE", 24 of fmt chunk, 8 of data header,
    // then the samples.
    put(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    put(out, 16, 4);  // fmt chunk size
    put(out, 1, 2);   // PCM
    put(out, 1, 2);   // mono
    put(out, rate, 4);
    put(out, rate * 2, 4);  // bytes per second
    put(out, 2, 2);         // block align
    put(out, 16, 2);        // bits per sample
    out.write("data", 4);
    put(out, dataBytes, 4);
    for (std::size_t i = 0; i < signal.size(); ++i) {
        // Clamping first keeps the result within ±32767, so the cast to 16 bits cannot wrap.
        const long v = std::lround(std::clamp(signal[i], -1.0f, 1.0f) * 32767.0f);
        put(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(v)) & 0xFFFF, 2);
    }
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace gen_audio
