#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/audio/AudioClip.h"

namespace platform {

class AudioSource;
class Backend;

// Clips and voices of the run. Each source has a voice of its own for its clip and one more
// for every one-shot sound; a voice is forgotten when its sound has run out or is stopped.
// Times are the current run's game time.
class AudioSystem {
  public:
    explicit AudioSystem(Backend& backend) : backend_(backend) {}

    // Drops the voices whose sound has ended by itself.
    void tick(float dt);

    // The clip at a resource path (.wav, then .ogg), read once per run; none (and a log line)
    // when there is no such file.
    const AudioClip* loadClip(const std::string& resourcePath);

    // Starts clip on a voice at owner.volume() × volumeScale; voice 0 takes a new voice.
    // Returns the voice used.
    int play(const AudioSource& owner, const AudioClip& clip, float volumeScale, bool loop, int voice = 0);
    bool isPlaying(int voice) const;
    void stopAll(const AudioSource& owner);
    // Applies owner.volume() to every voice of the owner.
    void updateVolume(const AudioSource& owner);
    // Voices of the owner still sounding, its own clip included.
    int voiceCount(const AudioSource& owner) const;

    // True the first time it is asked in this run: the listener warning is written once.
    bool firstListenerWarning() { return !std::exchange(warnedNoListener_, true); }

  private:
    struct Voice {
        const AudioSource* owner;
        float scale;
        double end;  // game time at which it runs out; infinity for loops and unknown lengths
    };
    static double now();

    Backend& backend_;
    std::map<std::string, std::unique_ptr<AudioClip>> clips_;
    std::map<int, Voice> voices_;
    int nextVoice_ = 1;
    bool warnedNoListener_ = false;
};

}  // namespace platform
