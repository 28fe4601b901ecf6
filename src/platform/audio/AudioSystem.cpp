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
    double t = now();
    std::erase_if(voices_, [t](const auto& kv) { return kv.second.end <= t; });
}

const AudioClip* AudioSystem::loadClip(const std::string& resourcePath) {
    if (auto it = clips_.find(resourcePath); it != clips_.end()) return it->second.get();
    Context& ctx = Context::current();
    auto file = ctx.resources().resolve(resourcePath, {".wav", ".ogg"});
    if (!file) {
        ctx.log().warn("audio clip not found: " + resourcePath);
        return nullptr;
    }
    float duration = file->extension() == ".wav" ? AudioClip::wavDuration(*file) : 0;
    auto clip = std::make_unique<AudioClip>(resourcePath, file->string(), duration);
    return (clips_[resourcePath] = std::move(clip)).get();
}

int AudioSystem::play(const AudioSource& owner, const AudioClip& clip, float volumeScale, bool loop,
                      int voice) {
    if (voice == 0) voice = nextVoice_++;
    double end =
        loop || clip.duration() <= 0 ? std::numeric_limits<double>::infinity() : now() + clip.duration();
    voices_[voice] = {&owner, volumeScale, end};
    backend_.playVoice(voice, clip.file(), Mathf::clamp01(owner.volume() * volumeScale), loop);
    return voice;
}

bool AudioSystem::isPlaying(int voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && now() < it->second.end;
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
