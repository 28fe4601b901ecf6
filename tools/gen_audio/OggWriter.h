#pragma once
#include <filesystem>

namespace gen_audio {

class Signal;

// Writes a signal as a mono Ogg Vorbis file. The stream ends on the signal's last sample, so a
// decoder gives back exactly as many samples and a loop stays seamless.
class OggWriter {
  public:
    // Variable bit rate at this quality (-0.1 to 1); 0.5 cannot be told apart from the source on
    // these soft synthesised tracks.
    static constexpr float QUALITY = 0.5f;

    // Throws std::runtime_error when the encoder refuses the signal or the file cannot be written.
    static void write(const std::filesystem::path& path, const Signal& signal);
};

}  // namespace gen_audio
