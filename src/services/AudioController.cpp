/*
 * Plays music on two looping channels, so that one track can fade out while the next fades in, and
 * effects on a third. CurrentAudioSource marks the music channel in use and SubAudioSource finds
 * the other; a switch always moves to that other channel. Each music channel has one slot in
 * fades_, which startFade fills and the routine's end or a stop clears. MuteMode and TargetVolume
 * change together in SetMuteMode, and fades in progress must be settled before they change.
 */
#include "services/AudioController.h"

#include <functional>
#include <utility>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Context.h"
#include "platform/math/Mathf.h"
#include "services/AudioControllerOverlay.h"

using platform::AudioClip;
using platform::AudioSource;
using platform::Ref;
using platform::SceneObject;

namespace {

constexpr const char* BGM_FOLDER = "Audio/BGM/";
constexpr const char* SE_FOLDER = "Audio/SE/";

AudioSource& addChannel(SceneObject& obj, float volume, bool loop) {
    return obj.add<AudioSource>([&](AudioSource& s) {
        s.playOnAwake = false;
        s.setVolume(volume);
        s.loop = loop;
    });
}

}  // namespace

AudioController& AudioController::createInstance() {
    return platform::Context::current().scene().create("AudioController").add<AudioController>();
}

void AudioController::awake() {
    // The order matters: fades_[0] belongs to the first channel and fades_[1] to the second. Both
    // start silent, while the effect channel starts at full volume and does not loop.
    for (int i = 0; i < 2; ++i)
        AudioSources.emplace_back(&addChannel(object(), 0, true));
    SeAudioSource = Ref<AudioSource>(&addChannel(object(), 1, false));
    addListenerIfNone();
    object().add<AudioControllerOverlay>(
        [this](AudioControllerOverlay& o) { o.controller = Ref<AudioController>(this); });
}

void AudioController::addListenerIfNone() {
    for (platform::AudioListener* listener : context().scene().findAllOf<platform::AudioListener>()) {
        // A listener that is switched off does not count, so one is still added beside it.
        if (listener->enabled()) return;
    }
    object().add<platform::AudioListener>();
}

// The cache is keyed by the clip's own name without the folder, so music and effects share one set
// of names. A failed load is not stored and is tried again on the next call.
const AudioClip* AudioController::findClip(const std::string& folder, const std::string& name) {
    if (auto it = AudioClipDict.find(name); it != AudioClipDict.end()) return it->second;
    const AudioClip* clip = context().audio().loadClip(folder + name);
    if (clip) AudioClipDict[clip->name()] = clip;
    return clip;
}

bool AudioController::isExistBgm(const std::string& fileName) {
    return findClip(BGM_FOLDER, fileName) != nullptr;
}

bool AudioController::isExistSe(const std::string& fileName) {
    return findClip(SE_FOLDER, fileName) != nullptr;
}

// With no current channel the first one is returned. Once awake has made both channels the result
// is never null, which lets callers dereference it directly.
AudioSource* AudioController::SubAudioSource() const {
    for (const Ref<AudioSource>& channel : AudioSources) {
        if (!(channel == CurrentAudioSource)) return channel.get();
    }
    return nullptr;
}

// Null means either that the clip is unknown, which is logged, or that it is already on the
// current channel. Callers do nothing in both cases, so asking for the running track again does
// not restart it.
const AudioClip* AudioController::nextBgm(const std::string& bgmName) {
    const AudioClip* clip = findClip(BGM_FOLDER, bgmName);
    if (!clip) {
        context().log().error("BGM名[" + bgmName + "]が見つかりません。");
        return nullptr;
    }
    if (CurrentAudioSource && CurrentAudioSource->clip == clip) return nullptr;
    return clip;
}

void AudioController::PlayBgm(const std::string& bgmName) {
    const AudioClip* clip = nextBgm(bgmName);
    // The mute test comes after the lookup, so an unknown name is logged even while muted.
    if (clip && !MuteMode) switchNow(*clip);
}

void AudioController::SetBgmClip(const std::string& s) {
    if (!MuteMode) return;
    // The same as unmuting, switching and muting again, without sending full volume to the
    // backend in between.
    if (const AudioClip* clip = nextBgm(s)) switchNow(*clip);
}

void AudioController::switchNow(const AudioClip& clip) {
    stopFadeOut();
    stopFadeIn();
    // This also clears CurrentAudioSource, so SubAudioSource below returns the first channel,
    // whichever one was playing.
    StopBgmImmediately();
    AudioSource& channel = *SubAudioSource();
    CurrentAudioSource = Ref<AudioSource>(&channel);
    channel.clip = &clip;
    // While muted TargetVolume is 0, so the track becomes current and runs without being heard.
    channel.setVolume(TargetVolume);
    channel.play();
}

void AudioController::PlayBgmCrossFade(const std::string& bgmName) {
    if (MuteMode) return;
    const AudioClip* clip = nextBgm(bgmName);
    if (!clip) return;
    stopFadeOut();
    stopFadeIn();
    // Must come before CurrentAudioSource is moved below, because it fades out whichever channel
    // is current.
    StopBgm();
    AudioSource& channel = *SubAudioSource();
    CurrentAudioSource = Ref<AudioSource>(&channel);
    channel.clip = clip;
    // The new track waits for the part of the fade that is not shared: with TimeToFade 2 and
    // CrossFadeRatio 0.75 it starts 2 * (1 - 0.75) = 0.5 seconds after the old one begins to fade.
    // The ramp starts from the channel's present volume, as an interrupted fade may have left it
    // part way.
    startFade(channel, true,
              fadeIn(CurrentAudioSource, TimeToFade, channel.volume(), TargetVolume,
                     TimeToFade * (1 - CrossFadeRatio)));
}

// The channel stays current while it fades, so currentBgmName goes on reporting the track until
// fadeOut clears the clip.
void AudioController::StopBgm() {
    AudioSource* channel = CurrentAudioSource.get();
    if (!channel) return;
    startFade(*channel, false, fadeOut(CurrentAudioSource, TimeToFade, channel->volume(), 0));
}

void AudioController::StopBgmImmediately() {
    // Stopped, not just forgotten: a fade left running would later stop a reused channel.
    stopFadeOut();
    stopFadeIn();
    for (const Ref<AudioSource>& channel : AudioSources)
        channel->stop();
    // The clips stay on the channels; it is this reset that lets nextBgm accept the same track
    // again.
    CurrentAudioSource.reset();
}

void AudioController::PlaySe(SeName seName, float volume) {
    // A muted effect is dropped altogether: it is neither looked up nor recorded as played.
    if (MuteMode) return;
    std::string name(seName.text());
    const AudioClip* clip = findClip(SE_FOLDER, name);
    if (!clip) {
        context().log().error("SE名[" + name + "]が見つかりません。");
        return;
    }
    SeAudioSource->playOneShot(clip, volume);
    // The list grows until takePlayedSe empties it, so it is filled only where the context keeps
    // records.
    if (context().keepsRecords()) playedSe_.push_back(std::move(name));
}

std::vector<std::string> AudioController::takePlayedSe() {
    return std::exchange(playedSe_, {});
}

std::optional<std::string> AudioController::currentBgmName() const {
    if (!CurrentAudioSource || !CurrentAudioSource->clip) return std::nullopt;
    return CurrentAudioSource->clip->name();
}

// Repeating the present mode lets a running fade go on. A real change first brings the fades to
// their end, then sets both music channels to the new volume. The effect channel keeps its volume,
// since PlaySe tests MuteMode itself.
void AudioController::SetMuteMode(bool flag) {
    // Left alone, a fade keeps writing the volume it was given, whatever the mode now says.
    if (anyFade() && flag == MuteMode) return;
    finishFades();
    MuteMode = flag;
    TargetVolume = flag ? 0 : 1;
    for (const Ref<AudioSource>& channel : AudioSources)
        channel->setVolume(TargetVolume);
}

platform::Routine AudioController::fadeIn(Ref<AudioSource> bgm, float timeToFade, float fromVolume,
                                          float toVolume, float delay) {
    if (delay > 0) co_await platform::waitSeconds(delay);
    bgm->play();
    co_await rampVolume(bgm, timeToFade, fromVolume, toVolume);
    fadeEnded(*bgm);
}

platform::Routine AudioController::rampVolume(Ref<AudioSource> bgm, float timeToFade, float fromVolume,
                                              float toVolume) {
    double start = context().time().time();
    // Driven by the clock and not by counting frames: a fade from 1 to 0 over 2 seconds stands at
    // 0.75 after half a second, at any frame rate. The last frame rarely falls on the exact end,
    // so the final volume is set after the loop.
    for (;;) {
        double elapsed = context().time().time() - start;
        if (elapsed > timeToFade) break;
        bgm->setVolume(platform::Mathf::lerp(fromVolume, toVolume, static_cast<float>(elapsed / timeToFade)));
        co_await platform::nextFrame();
    }
    bgm->setVolume(toVolume);
}

platform::Routine AudioController::fadeOut(Ref<AudioSource> bgm, float timeToFade, float fromVolume,
                                           float toVolume) {
    co_await rampVolume(bgm, timeToFade, fromVolume, toVolume);
    bgm->stop();
    // With the clip gone nextBgm no longer takes the track for the current one, so it can be
    // started again.
    bgm->clip = nullptr;
    fadeEnded(*bgm);
}

AudioController::Fade& AudioController::fadeOf(const AudioSource& channel) {
    // A channel other than the first falls into slot 1, so only the two music channels may be
    // passed in.
    return fades_[AudioSources[0].get() == &channel ? 0 : 1];
}

void AudioController::startFade(AudioSource& channel, bool in, platform::Routine routine) {
    Fade& fade = fadeOf(channel);
    if (fade.running) stopRoutine(fade.routine);
    // Marked as running before the routine starts, because the routine may finish inside
    // startRoutine; setting the mark afterwards would leave a finished fade looking active.
    fade = {{}, true, in};
    platform::RoutineHandle handle = startRoutine(std::move(routine));
    // A fade with nothing to do ends inside startRoutine and has already cleared its slot.
    if (fade.running) fade.routine = handle;
}

void AudioController::fadeEnded(const AudioSource& channel) {
    fadeOf(channel) = {};
}

void AudioController::stopFades(bool in) {
    for (Fade& fade : fades_) {
        if (!fade.running || fade.in != in) continue;
        stopRoutine(fade.routine);
        fade = {};
    }
}

void AudioController::stopFadeIn() {
    stopFades(true);
}

void AudioController::stopFadeOut() {
    stopFades(false);
}

bool AudioController::anyFade() const {
    return fades_[0].running || fades_[1].running;
}

// Puts each fading channel where its fade would have ended, except for the volume, which
// SetMuteMode sets right afterwards. A track still waiting to fade in is started, so it is not
// lost when its routine is stopped.
void AudioController::finishFades() {
    for (size_t i = 0; i < fades_.size(); ++i) {
        if (!fades_[i].running) continue;
        AudioSource& channel = *AudioSources[i];
        if (fades_[i].in && !channel.isPlaying()) channel.play();  // still waiting out its delay
        if (!fades_[i].in) {
            channel.stop();
            channel.clip = nullptr;
        }
    }
    // Stopped only after the loop, because stopping clears the slots that the loop reads.
    stopFadeIn();
    stopFadeOut();
}
