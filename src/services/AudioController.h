#pragma once
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"
#include "services/SeName.h"

namespace platform {
class AudioClip;
class AudioSource;
class SceneObject;
}  // namespace platform

// One sound player: two music channels that take turns across cross-fades, and one channel for
// effects. Clips are looked up by name under "Audio/BGM/" and "Audio/SE/" and kept once loaded.
class AudioController : public platform::Component {
public:
    // Shows the development overlay (AudioControllerOverlay, on this object).
    bool DebugMode = false;
    bool MuteMode = false;
    float TargetVolume = 1;
    float TimeToFade = 3;
    float CrossFadeRatio = 1;
    platform::Ref<platform::AudioSource> CurrentAudioSource;
    platform::Ref<platform::AudioSource> SeAudioSource;
    std::vector<platform::Ref<platform::AudioSource>> AudioSources;
    // Keyed by the clip's own name; music and effects share it.
    std::map<std::string, const platform::AudioClip*> AudioClipDict;

    // A new scene object "AudioController" with a new player on it.
    static AudioController& createInstance();

    void PlayBgm(const std::string& bgmName);
    void PlayBgmCrossFade(const std::string& bgmName);
    // While muted only: makes the track current, playing at volume 0, so unmuting makes it heard
    // from where it has got to.
    void SetBgmClip(const std::string& s);
    void StopBgm();
    void StopBgmImmediately();
    void PlaySe(SeName seName, float volume);

    bool isExistBgm(const std::string& fileName);
    bool isExistSe(const std::string& fileName);
    void LoadBgm(const std::string& fileName) { isExistBgm(fileName); }
    void LoadSe(const std::string& fileName) { isExistSe(fileName); }

    bool IsMuteMode() const { return MuteMode; }
    // Changing the mode finishes any running fade at once: a track fading out stops, a track
    // fading in is left playing at the new target volume.
    void SetMuteMode(bool flag);

    platform::Routine fadeIn(platform::Ref<platform::AudioSource> bgm, float timeToFade, float fromVolume,
                             float toVolume, float delay);
    // The volume from one level to another over the time, one step a frame.
    platform::Routine rampVolume(platform::Ref<platform::AudioSource> bgm, float timeToFade, float fromVolume,
                                 float toVolume);
    platform::Routine fadeOut(platform::Ref<platform::AudioSource> bgm, float timeToFade, float fromVolume,
                              float toVolume);
    void stopFadeIn();
    void stopFadeOut();
    // The first music channel that is not the current one; none before the channels exist.
    platform::AudioSource* SubAudioSource() const;

    // The clip name of the current music channel; none when it has no clip.
    std::optional<std::string> currentBgmName() const;
    // The effects started since the last call, oldest first.
    std::vector<std::string> takePlayedSe();

    void awake() override;

private:
    // At most one fade runs on each music channel.
    struct Fade {
        platform::RoutineHandle routine;
        bool running = false;
        bool in = false;
    };

    const platform::AudioClip* findClip(const std::string& folder, const std::string& name);
    // The clip to switch to, none when it is missing (logged) or already the current track.
    const platform::AudioClip* nextBgm(const std::string& bgmName);
    void switchNow(const platform::AudioClip& clip);
    void startFade(platform::AudioSource& channel, bool in, platform::Routine routine);
    void fadeEnded(const platform::AudioSource& channel);
    Fade& fadeOf(const platform::AudioSource& channel);
    void stopFades(bool in);
    bool anyFade() const;
    void finishFades();
    void addListenerIfNone();

    std::array<Fade, 2> fades_;
    std::vector<std::string> playedSe_;
};
