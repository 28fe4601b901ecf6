#pragma once
#include "platform/core/Component.h"

namespace platform {

class AudioClip;

// A sound channel: one clip with a volume and a loop flag, plus any number of one-shot sounds
// on top (those share the run's effect voices: when all are busy the oldest gives way).
// Whether it plays is worked out from game time and the clip's length, so it is the same on
// every backend. Disabling the source or deactivating its object stops it.
class AudioSource : public Component {
public:
    const AudioClip* clip = nullptr;
    bool loop = false;
    // Plays clip when the source becomes active (at creation, and again after a deactivation).
    bool playOnAwake = true;

    float volume() const { return volume_; }
    // Clamped to 0..1; applies at once to everything the source plays.
    void setVolume(float volume);

    // Plays clip from its start (again, if it was playing).
    void play();
    // Stops the clip and every one-shot sound of this source.
    void stop();
    // Plays a clip once at volume() × volumeScale without touching the source's own clip.
    void playOneShot(const AudioClip* oneShot, float volumeScale = 1);
    // The source's own clip is sounding: looped, or started less than its length ago. A clip
    // of unknown length counts as playing until stopped.
    bool isPlaying() const;

    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    // Attached, awake, enabled and on an active object.
    bool live() const;
    bool canPlay(const char* what) const;

    float volume_ = 1;
    bool awake_ = false;
};

}  // namespace platform
