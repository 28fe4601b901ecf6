#pragma once
#include <filesystem>
#include <string>

namespace platform {

// A sound file found by resource path ("Audio/SE/C"): .wav or .ogg.
class AudioClip {
public:
    AudioClip(std::string resourcePath, std::string file, float duration);

    // Seconds of sound in a WAV file; 0 when the header cannot be read.
    static float wavDuration(const std::filesystem::path& file);
    // Seconds of sound in an Ogg Vorbis file, from its rate and its last page's sample count; 0
    // when either cannot be read.
    static float oggDuration(const std::filesystem::path& file);

    // The last part of the resource path, without folders.
    const std::string& name() const { return name_; }
    const std::string& resourcePath() const { return resourcePath_; }
    const std::string& file() const { return file_; }
    // Seconds; 0 when unknown.
    float duration() const { return duration_; }

private:
    std::string resourcePath_;
    std::string name_;
    std::string file_;
    float duration_;
};

}  // namespace platform
