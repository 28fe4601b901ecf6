#pragma once
#include <filesystem>

namespace gen_audio {

class Signal;

// Writes a signal as a mono 16-bit PCM WAV file.
class WavWriter {
public:
    // Throws std::runtime_error when the file cannot be written.
    static void write(const std::filesystem::path& path, const Signal& signal);
};

}  // namespace gen_audio
