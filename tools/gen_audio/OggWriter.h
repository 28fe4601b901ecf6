#pragma once
#include <filesystem>

namespace gen_audio {

class Signal;

// Writes a signal as a mono Ogg Vorbis file. The stream ends on the signal's last sample, so a
// decoder gives back exactly as many samples and a loop stays seamless.
class OggWriter {
public:
    // Variable bit rate at this quality (-0.1 to 1). From about 0.4 the tracks cannot be told apart
    // from the source, but below 0.7 the coding error of a stream's first samples can click where
    // a track loops.
    static constexpr float QUALITY = 0.7f;

    // Throws std::runtime_error when the encoder refuses the signal or the file cannot be written.
    static void write(const std::filesystem::path& path, const Signal& signal);
};

}  // namespace gen_audio
