#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/audio/AudioClip.h"

namespace platform {

class AudioSource;
class Backend;

// Clips and voices of the run. Voices are few and reused, so a session of any length sounds
// like its first minute: a source's own clip plays on a channel voice of its own, held while
// the clip sounds, and one-shot sounds share a fixed pool of effect voices, where a finished
// voice is free and, when all are busy, the oldest effect gives way. Channels never give way
// to effects. Times are the current run's game time.
class AudioSystem {
public:
    // Effect voices are 0 .. EFFECT_VOICES - 1; channel voices are numbered after them.
    static constexpr int EFFECT_VOICES = 32;

    explicit AudioSystem(Backend& backend) : backend_(backend) {}

    // Frees the voices whose sound has ended by itself.
    void tick(float dt);

    // The clip at a resource path (.wav, then .ogg), read once per run; none when there is no
    // such file: the caller says what was missing.
    const AudioClip* loadClip(const std::string& resourcePath);

    // Plays the owner's own clip at owner.volume(), from its start again if it still sounds.
    void playClip(const AudioSource& owner, const AudioClip& clip, bool loop);
    // Plays a clip once at owner.volume() × volumeScale on an effect voice.
    void playEffect(const AudioSource& owner, const AudioClip& clip, float volumeScale);
    // The owner's own clip sounds.
    bool isPlaying(const AudioSource& owner) const;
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
        double end;        // game time at which it runs out; infinity for loops and unknown lengths
        uint64_t started;  // order of starting: the smallest is the oldest
    };
    static double now();
    void dropEnded();
    // The owner's channel voice while its clip sounds, else -1.
    int channelOf(const AudioSource& owner) const;
    int freeChannel() const;
    int effectVoice() const;
    void start(int voice, const AudioSource& owner, const AudioClip& clip, float volumeScale, bool loop);

    Backend& backend_;
    std::map<std::string, std::unique_ptr<AudioClip>> clips_;
    std::map<int, Voice> voices_;  // the voices sounding, by number
    uint64_t started_ = 0;
    bool warnedNoListener_ = false;
};

}  // namespace platform
