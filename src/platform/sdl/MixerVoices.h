#pragma once
#include <SDL_mixer.h>

#include <functional>
#include <string>
#include <unordered_map>

#include "platform/sdl/MixerLibrary.h"

namespace platform {

// Sound voices on SDL_mixer: voice N plays on mixer channel N. Without an audio device it
// stays silent and says so once.
class MixerVoices {
public:
    using Warn = std::function<void(const std::string&)>;

    explicit MixerVoices(Warn warn);
    ~MixerVoices();
    MixerVoices(const MixerVoices&) = delete;
    MixerVoices& operator=(const MixerVoices&) = delete;

    bool isOpen() const { return open_; }
    void play(int voice, const std::string& file, float volume, bool loop);
    void setVolume(int voice, float volume);
    void stop(int voice);

private:
    bool reachable(int voice);
    Mix_Chunk* chunk(const std::string& file);

    Warn warn_;
    const MixerLibrary* mix_ = nullptr;
    bool started_ = false;
    bool open_ = false;
    int channels_ = 0;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;
};

}  // namespace platform
