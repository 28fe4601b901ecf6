/*
 * Passes play, stop and volume requests of one source to the context's audio system. live() gates
 * them, and canPlay() adds the warnings for a start that fails or may go unheard.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Context.h"
#include "platform/math/Mathf.h"

namespace platform {

namespace {
bool hasListener(Scene& scene) {
    for (AudioListener* l : scene.findAllOf<AudioListener>()) {
        if (l->enabled()) return true;
    }
    return false;
}
}  // namespace

// A source that is not live only stores the volume.
void AudioSource::setVolume(float volume) {
    float v = Mathf::clamp01(volume);
    if (v == volume_) return;
    volume_ = v;
    if (live()) context().audio().updateVolume(*this);
}

bool AudioSource::live() const {
    return awake_ && isActiveAndEnabled();
}

// Refuses silently before awake() and with a warning when disabled.
bool AudioSource::canPlay(const char* what) const {
    if (!live()) {
        if (!awake_) return false;
        context().log().warn(std::string("cannot ") + what + " on the disabled audio source of " +
                             object().name());
        return false;
    }
    // The listener is checked first, so the one warning is not used up while a listener exists.
    // Playback goes ahead without one.
    if (!hasListener(context().scene()) && context().audio().firstListenerWarning()) {
        context().log().warn("no enabled audio listener in the scene");
    }
    return true;
}

void AudioSource::play() {
    if (!clip || !canPlay("play")) return;
    context().audio().playClip(*this, *clip, loop);
}

void AudioSource::stop() {
    if (live()) context().audio().stopAll(*this);
}

void AudioSource::playOneShot(const AudioClip* oneShot, float volumeScale) {
    if (!oneShot || !canPlay("play a one-shot")) return;
    context().audio().playEffect(*this, *oneShot, volumeScale);
}

bool AudioSource::isPlaying() const {
    return live() && context().audio().isPlaying(*this);
}

void AudioSource::awake() {
    awake_ = true;
}

// Runs at every enabling, so playOnAwake starts the clip again each time.
void AudioSource::onEnable() {
    if (playOnAwake) play();
}

// Skips the live() check of stop(), so the sounds end even if the source already counts as
// disabled.
void AudioSource::onDisable() {
    context().audio().stopAll(*this);
}

}  // namespace platform
