#pragma once
#include <map>
#include <string>

namespace platform {

// What the game asks of its voices before the audio device is open: each voice's last sound at
// its last volume, started when the device opens (a frame later), as if it had been open all along.
class WaitingVoices {
public:
    void play(int voice, const std::string& file, float volume, bool loop) {
        playing_[voice] = {file, volume, loop};
    }
    void setVolume(int voice, float volume) {
        if (auto it = playing_.find(voice); it != playing_.end()) it->second.volume = volume;
    }
    void stop(int voice) { playing_.erase(voice); }
    // Starts every voice still playing on voices (anything with play(voice, file, volume, loop)).
    template <class Voices>
    void replay(Voices& voices) const {
        for (const auto& [voice, sound] : playing_)
            voices.play(voice, sound.file, sound.volume, sound.loop);
    }

private:
    struct Sound {
        std::string file;
        float volume;
        bool loop;
    };
    std::map<int, Sound> playing_;
};

}  // namespace platform
