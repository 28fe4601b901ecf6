/*
 * Keeps one table of sounding voices for all sources and passes starts, stops and volumes to the
 * backend. Numbers below EFFECT_VOICES are shared by one-shot sounds; those from EFFECT_VOICES up
 * each carry a source's own clip. A voice's end is reckoned in game time when it starts, and ended
 * entries are dropped at each tick and before each new sound.
 */
#include "platform/audio/AudioSystem.h"

#include <limits>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/backend/Backend.h"
#include "platform/core/Context.h"
#include "platform/math/Mathf.h"

namespace platform {

double AudioSystem::now() {
    return Context::current().time().time();
}

void AudioSystem::tick(float) {
    dropEnded();
}

void AudioSystem::dropEnded() {
    // An end equal to the present time counts as over, as in isPlaying(). Loops and clips of
    // unknown length end at infinity, so this never drops them.
    double t = now();
    std::erase_if(voices_, [t](const auto& kv) { return kv.second.end <= t; });
}

const AudioClip* AudioSystem::loadClip(const std::string& resourcePath) {
    if (auto it = clips_.find(resourcePath); it != clips_.end()) return it->second.get();
    auto file = Context::current().resources().resolve(resourcePath, {".wav", ".ogg"});
    // A failed search is not remembered, so the next call looks again.
    if (!file) return nullptr;
    float duration =
        file->extension() == ".wav" ? AudioClip::wavDuration(*file) : AudioClip::oggDuration(*file);
    auto clip = std::make_unique<AudioClip>(resourcePath, file->string(), duration);
    return (clips_[resourcePath] = std::move(clip)).get();
}

void AudioSystem::playClip(const AudioSource& owner, const AudioClip& clip, bool loop) {
    dropEnded();
    int voice = channelOf(owner);
    // Reusing the source's own channel makes a new play() replace the clip instead of doubling it.
    start(voice < 0 ? freeChannel() : voice, owner, clip, 1, loop);
}

void AudioSystem::playEffect(const AudioSource& owner, const AudioClip& clip, float volumeScale) {
    dropEnded();
    start(effectVoice(), owner, clip, volumeScale, false);
}

int AudioSystem::channelOf(const AudioSource& owner) const {
    for (auto it = voices_.lower_bound(EFFECT_VOICES); it != voices_.end(); ++it) {
        if (it->second.owner == &owner) return it->first;
    }
    return -1;
}

// Finds the first gap: with EFFECT_VOICES + 0, 1 and 3 taken, it returns EFFECT_VOICES + 2.
int AudioSystem::freeChannel() const {
    int voice = EFFECT_VOICES;
    for (auto it = voices_.lower_bound(voice); it != voices_.end() && it->first == voice; ++it)
        ++voice;
    return voice;
}

// The first free voice, else the one with the lowest start number: starts 7, 5 and 9 give voice 1.
int AudioSystem::effectVoice() const {
    int oldest = 0;
    for (int voice = 0; voice < EFFECT_VOICES; ++voice) {
        auto it = voices_.find(voice);
        if (it == voices_.end()) return voice;
        if (it->second.started < voices_.at(oldest).started) oldest = voice;
    }
    return oldest;
}

void AudioSystem::start(int voice, const AudioSource& owner, const AudioClip& clip, float volumeScale,
                        bool loop) {
    double end =
        loop || clip.duration() <= 0 ? std::numeric_limits<double>::infinity() : now() + clip.duration();
    // Overwriting the entry takes the voice from its former owner, whose stopAll() and volume
    // changes no longer touch it.
    voices_[voice] = {&owner, volumeScale, end, ++started_};
    backend_.playVoice(voice, clip.file(), Mathf::clamp01(owner.volume() * volumeScale), loop);
}

bool AudioSystem::isPlaying(const AudioSource& owner) const {
    int voice = channelOf(owner);
    return voice >= 0 && now() < voices_.at(voice).end;
}
void AudioSystem::stopAll(const AudioSource& owner) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (it->second.owner != &owner) {
            ++it;
            continue;
        }
        backend_.stopVoice(it->first);
        it = voices_.erase(it);
    }
}

// The scale is kept unclamped: at scale 3, volume 0.5 plays at 1, and lowering it to 0.2 gives
// 0.6.
void AudioSystem::updateVolume(const AudioSource& owner) {
    for (const auto& [id, v] : voices_) {
        if (v.owner == &owner) backend_.setVoiceVolume(id, Mathf::clamp01(owner.volume() * v.scale));
    }
}

int AudioSystem::voiceCount(const AudioSource& owner) const {
    double t = now();
    int n = 0;
    for (const auto& [id, v] : voices_)
        n += v.owner == &owner && t < v.end;
    return n;
}

}  // namespace platform
