/*
 * Runs the audio controller on a backend that records its calls, and checks what music and effect
 * requests do to channels, volumes, clips and log. A typical case starts a track, asks for another
 * or for a stop or mute, and compares the volumes partway through the fade and after its end.
 * Backend calls, log lines and played effects are emptied as they are read, so a case clears its
 * setup first and then sees only what its own step caused. The overlay case drives the same
 * controller through its debug buttons.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "fixtures/AssetRun.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/AudioController.h"
#include "support/TestContext.h"

using platform::AudioSource;

namespace {

// Tolerance for volumes read partway through a fade, which moves in frame steps. Final volumes are
// compared exactly.
constexpr float NEAR = 0.01f;

// Each test gets a new context and one controller in it, with the traces of creation already
// cleared.
class AudioControllerTest : public ::testing::Test {
protected:
    // createInstance() needs a live context, so t has to stay declared before player: members are
    // initialised in order of declaration.
    AudioControllerTest() : player(AudioController::createInstance()) { take(); }

    AudioSource& channel(int i) { return *player.AudioSources[i]; }
    float vol(int i) { return channel(i).volume(); }
    // An empty string stands for a channel without a clip.
    std::string clipOf(int i) { return channel(i).clip ? channel(i).clip->name() : ""; }
    // Index of the channel that holds the current track, or -1 for none. Whatever is not channel 0
    // is reported as 1.
    int current() {
        if (!player.CurrentAudioSource) return -1;
        return player.CurrentAudioSource.get() == &channel(0) ? 0 : 1;
    }
    // Backend calls since the last look, as "play C.ogg" / "volume" / "stop".
    std::vector<std::string> calls() {
        std::vector<std::string> out;
        // Only the file name is kept, so expectations do not depend on where the assets lie.
        for (const auto& c : t.backend().voiceCalls)
            out.push_back(c.what +
                          (c.file.empty() ? "" : " " + std::filesystem::path(c.file).filename().string()));
        t.backend().voiceCalls.clear();
        return out;
    }
    // Takes the whole log and keeps the error lines without their six-character "[ERR] " prefix.
    // Lines of other levels are lost to later reads.
    std::vector<std::string> errors() {
        std::vector<std::string> out;
        for (const std::string& line : t.ctx().log().take()) {
            if (line.starts_with("[ERR] ")) out.push_back(line.substr(6));
        }
        return out;
    }
    std::vector<std::string> logLines() { return t.ctx().log().take(); }
    void take() {
        calls();
        t.ctx().log().take();
    }
    // A track faded in to full volume on channel 0; channel 1 still at 0.
    void playing(const std::string& track) {
        // Lands on channel 0 only while no track is current, so call it first in a test. The 3.1 s
        // outlast the 3 s fade.
        player.PlayBgmCrossFade(track);
        t.seconds(3.1);
        take();
    }

    marlo::test::TestContext t;
    AudioController& player;
};

TEST_F(AudioControllerTest, NewPlayerHasTwoSilentLoopingMusicChannelsAndAnEffectChannel) {
    EXPECT_EQ(player.object().name(), "AudioController");
    ASSERT_EQ(player.AudioSources.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(vol(i), 0);
        EXPECT_TRUE(channel(i).loop);
        EXPECT_FALSE(channel(i).playOnAwake);
        EXPECT_EQ(channel(i).clip, nullptr);
    }
    EXPECT_EQ(player.SeAudioSource->volume(), 1);
    EXPECT_FALSE(player.SeAudioSource->loop);
    // Two music channels and the effect channel, all on the controller's own object.
    EXPECT_EQ(player.object().getAll<AudioSource>().size(), 3u);
    EXPECT_EQ(current(), -1);
    // With nothing current the spare channel is the first one, which is why the first track starts
    // on channel 0.
    EXPECT_EQ(player.SubAudioSource(), &channel(0));
    EXPECT_EQ(player.TargetVolume, 1);
    EXPECT_EQ(player.TimeToFade, 3);
    EXPECT_EQ(player.CrossFadeRatio, 1);
    EXPECT_TRUE(player.AudioClipDict.empty());
}

TEST_F(AudioControllerTest, AListenerIsAddedOnlyWhenNoEnabledOneExists) {
    EXPECT_NE(player.object().get<platform::AudioListener>(), nullptr);
    // The fixture's controller already brought an enabled listener, so this one adds none.
    EXPECT_EQ(AudioController::createInstance().object().get<platform::AudioListener>(), nullptr);

    // A disabled listener does not count, so the third controller has to add its own.
    player.object().get<platform::AudioListener>()->setEnabled(false);
    EXPECT_NE(AudioController::createInstance().object().get<platform::AudioListener>(), nullptr);
}

TEST_F(AudioControllerTest, ClipsAreCachedByNameOnFirstLookupOnly) {
    // Asking whether a clip exists also loads it into the cache, which the size check below
    // counts.
    EXPECT_TRUE(player.isExistBgm("bgm_lagoon"));
    player.LoadSe("C");
    ASSERT_EQ(player.AudioClipDict.size(), 2u);
    EXPECT_EQ(player.AudioClipDict.at("bgm_lagoon")->resourcePath(), "Audio/BGM/bgm_lagoon");
    EXPECT_EQ(player.AudioClipDict.at("C")->resourcePath(), "Audio/SE/C");

    // A failed lookup leaves no entry behind; the size is still 2 at the end.
    EXPECT_FALSE(player.isExistSe("nope"));
    EXPECT_FALSE(player.isExistBgm("E"));  // no music file of that name
    EXPECT_TRUE(player.isExistBgm("C"));   // music and effects share one cache
    EXPECT_EQ(player.AudioClipDict.size(), 2u);

    // The cache is asked before any file: a cached clip needs no file at all.
    platform::AudioClip fake("Audio/SE/button", "/nonexistent/ghost.wav", 1);
    // The cache holds a plain pointer, so the local clip must live until the last use of its name.
    player.AudioClipDict["button"] = &fake;
    EXPECT_TRUE(player.isExistSe("button"));
    player.PlaySe("button", 1);
    EXPECT_EQ(calls(), std::vector<std::string>{"play ghost.wav"});
}

TEST_F(AudioControllerTest, PlayBgmSwitchesAtOnceOnTheFirstChannel) {
    // New channels start at volume 0. Applying the unmuted mode raises them to the target of 1,
    // the volume expected for the track below.
    player.SetMuteMode(false);
    player.PlayBgm("bgm_lagoon");
    EXPECT_EQ(current(), 0);
    EXPECT_EQ(clipOf(0), "bgm_lagoon");
    EXPECT_EQ(vol(0), 1);
    EXPECT_TRUE(channel(0).isPlaying());
    take();

    player.PlayBgm("bgm_lagoon");  // already current
    EXPECT_TRUE(calls().empty());

    // An immediate switch reuses the current channel, so the backend sees a stop and then a play;
    // a cross-fade would move to the other channel.
    player.PlayBgm("bgm_moonlight");
    EXPECT_EQ(current(), 0);
    EXPECT_EQ(clipOf(0), "bgm_moonlight");
    EXPECT_EQ(calls(), (std::vector<std::string>{"stop", "play bgm_moonlight.ogg"}));
    EXPECT_EQ(player.currentBgmName(), "bgm_moonlight");
}

TEST_F(AudioControllerTest, MissingNamesLogTheExactTextAndChangeNothing) {
    playing("bgm_lagoon");
    // Plain functions, not member pointers: GCC 12 with UBSan miscompiles a call through a
    // member pointer on a member reference.
    struct Case {
        const char* what;
        void (*bgm)(AudioController&, const std::string&);
    };
    // Lambdas without captures convert to the plain function pointers of Case.
    const Case cases[] = {
        {"immediate", [](AudioController& p, const std::string& name) { p.PlayBgm(name); }},
        {"cross-fade", [](AudioController& p, const std::string& name) { p.PlayBgmCrossFade(name); }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.bgm(player, "bgm_none");
        EXPECT_EQ(logLines(), std::vector<std::string>{"[ERR] BGM名[bgm_none]が見つかりません。"});
        EXPECT_EQ(current(), 0);
        EXPECT_EQ(clipOf(0), "bgm_lagoon");
        EXPECT_EQ(vol(0), 1);
    }
    // Not one backend call in either case: the running track is neither stopped nor restarted by a
    // missing name.
    EXPECT_TRUE(calls().empty());
    EXPECT_EQ(player.AudioClipDict.size(), 1u);
}

TEST_F(AudioControllerTest, AnEffectWhoseFileIsMissingLogsTheExactTextOnce) {
    marlo::test::AssetRun bare;  // no sound files at all
    AudioController& p = AudioController::createInstance();
    // The new controller works in the bare context, so that context's log and backend are the ones
    // checked. Lines from its creation are dropped first.
    bare.ctx().log().take();
    p.PlaySe("C", 1);
    EXPECT_EQ(bare.ctx().log().take(), std::vector<std::string>{"[ERR] SE名[C]が見つかりません。"});
    EXPECT_TRUE(p.takePlayedSe().empty());
    EXPECT_TRUE(bare.backend().voiceCalls.empty());
    EXPECT_TRUE(p.AudioClipDict.empty());
}

TEST_F(AudioControllerTest, FirstCrossFadeRisesFromThePresentVolume) {
    struct Case {
        const char* what;
        bool settingsApplied;
        float atStart, halfway;
    };
    // A fade starts from the volume the channel has. From 0 it is at 0.5 after 1.5 of 3 s; once
    // the settings have raised the channel to 1 it runs from 1 to 1 and stays flat.
    for (Case c : {Case{"before the settings", false, 0, 0.5f}, Case{"after the settings", true, 1, 1}}) {
        SCOPED_TRACE(c.what);
        marlo::test::TestContext run;
        AudioController& p = AudioController::createInstance();
        if (c.settingsApplied) p.SetMuteMode(false);
        p.PlayBgmCrossFade("bgm_lagoon");
        AudioSource& first = *p.AudioSources[0];
        EXPECT_EQ(p.CurrentAudioSource.get(), &first);
        EXPECT_TRUE(first.isPlaying());
        EXPECT_NEAR(first.volume(), c.atStart, NEAR);
        run.seconds(1.5);
        EXPECT_NEAR(first.volume(), c.halfway, NEAR);
        run.seconds(1.6);
        EXPECT_EQ(first.volume(), 1);
        // There was no old track to fade out, so the second channel is left untouched.
        EXPECT_EQ(p.AudioSources[1]->clip, nullptr);
    }
}

TEST_F(AudioControllerTest, CrossFadeMovesToTheOtherChannelOverThreeSeconds) {
    playing("bgm_lagoon");
    player.PlayBgmCrossFade("bgm_moonlight");
    EXPECT_EQ(current(), 1);
    EXPECT_EQ(clipOf(1), "bgm_moonlight");
    // Half of the 3 s fade: the old track has dropped from 1 to 0.5 while the new one has risen
    // from 0 to 0.5.
    t.seconds(1.5);
    EXPECT_NEAR(vol(0), 0.5f, NEAR);
    EXPECT_NEAR(vol(1), 0.5f, NEAR);
    EXPECT_TRUE(channel(0).isPlaying());
    t.seconds(1.6);
    EXPECT_EQ(vol(0), 0);
    EXPECT_FALSE(channel(0).isPlaying());
    // The faded-out channel is emptied as well as stopped, ready for the next cross-fade to take
    // it.
    EXPECT_EQ(channel(0).clip, nullptr);
    EXPECT_EQ(vol(1), 1);
    EXPECT_TRUE(channel(1).isPlaying());

    player.PlayBgmCrossFade("bgm_bubbles");  // and back to the first channel
    EXPECT_EQ(current(), 0);
    t.seconds(3.1);
    EXPECT_EQ(clipOf(0), "bgm_bubbles");
    EXPECT_EQ(vol(0), 1);
    EXPECT_EQ(channel(1).clip, nullptr);
}

TEST_F(AudioControllerTest, SecondCrossFadeWithinTheFadeTakesBothChannelsFromWhereTheyAre) {
    playing("bgm_lagoon");
    player.PlayBgmCrossFade("bgm_moonlight");
    // A third of the fade: the old track is at 1 - 1/3 and the new one at 1/3.
    t.seconds(1);
    EXPECT_NEAR(vol(0), 2 / 3.0f, NEAR);
    EXPECT_NEAR(vol(1), 1 / 3.0f, NEAR);

    // The new track replaces the clip on channel 0 but takes over its volume of 2/3, so there is
    // no jump in level.
    player.PlayBgmCrossFade("bgm_bubbles");
    EXPECT_EQ(current(), 0);  // the half-faded old channel
    EXPECT_EQ(clipOf(0), "bgm_bubbles");
    EXPECT_EQ(clipOf(1), "bgm_moonlight");
    // Both fades restart with a full 3 s from where they were. Halfway, channel 0 has covered half
    // of the missing 1/3, giving 2/3 + 1/6, and channel 1 has dropped from 1/3 to 1/6.
    t.seconds(1.5);
    EXPECT_NEAR(vol(0), 2 / 3.0f + 1 / 6.0f, NEAR);
    EXPECT_NEAR(vol(1), 1 / 6.0f, NEAR);
    t.seconds(1.6);
    EXPECT_EQ(vol(0), 1);
    EXPECT_TRUE(channel(0).isPlaying());
    EXPECT_EQ(channel(1).clip, nullptr);
    EXPECT_FALSE(channel(1).isPlaying());
}

TEST_F(AudioControllerTest, CrossFadeToATrackFadingOutIsIgnoredUntilItHasStopped) {
    playing("bgm_lagoon");
    player.StopBgm();
    t.seconds(1);
    // The fading track is still the current one, so the request is ignored and the stop runs on to
    // its end at 3 s.
    player.PlayBgmCrossFade("bgm_lagoon");
    EXPECT_EQ(current(), 0);
    t.seconds(2.1);
    EXPECT_EQ(vol(0), 0);
    EXPECT_FALSE(channel(0).isPlaying());
    EXPECT_EQ(channel(0).clip, nullptr);
    EXPECT_EQ(player.currentBgmName(), std::nullopt);

    player.PlayBgmCrossFade("bgm_lagoon");
    // After a faded stop, channel 0 is empty but still counts as current, so the next track goes
    // to channel 1. StopBgmImmediately() differs: it leaves no current channel.
    EXPECT_EQ(current(), 1);
    t.seconds(1.5);
    EXPECT_NEAR(vol(1), 0.5f, NEAR);
    EXPECT_EQ(clipOf(1), "bgm_lagoon");
}

TEST_F(AudioControllerTest, RatioZeroStartsTheNewTrackWhenTheOldOneHasFaded) {
    playing("bgm_lagoon");
    // With ratio 1 both fades overlap; with 0 the new track waits out the whole 3 s fade of the
    // old one.
    player.CrossFadeRatio = 0;
    player.PlayBgmCrossFade("bgm_moonlight");
    t.seconds(2.9);
    EXPECT_FALSE(channel(1).isPlaying());
    EXPECT_EQ(vol(1), 0);
    // 4.5 s in total, so 1.5 s into the new track's own fade. The wider tolerance below allows for
    // the frame on which that fade begins.
    t.seconds(1.6);
    EXPECT_TRUE(channel(1).isPlaying());
    EXPECT_NEAR(vol(1), 0.5f, 0.03f);
    EXPECT_EQ(channel(0).clip, nullptr);
}

TEST_F(AudioControllerTest, StopBgmDuringACrossFadeStillEndsBothTracks) {
    playing("bgm_lagoon");
    player.PlayBgmCrossFade("bgm_moonlight");
    t.seconds(1);
    // Volumes are 2/3 and 1/3 here. The current track starts a new 3 s fade from 1/3 and is at 1/6
    // after 1.5 s, while the old one keeps its earlier fade. Had that restarted from 2/3, it would
    // be at 1/3 now, which the strict comparison rules out.
    player.StopBgm();
    t.seconds(1.5);
    EXPECT_LT(vol(0), 1 / 3.0f);  // the old track went on fading
    EXPECT_NEAR(vol(1), 1 / 6.0f, NEAR);
    t.seconds(1.6);
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(channel(i).isPlaying()) << i;
        EXPECT_EQ(channel(i).clip, nullptr) << i;
    }
}

TEST_F(AudioControllerTest, StopBgmImmediatelyEndsTheFadesSoTheNextTrackKeepsPlaying) {
    playing("bgm_lagoon");
    player.PlayBgmCrossFade("bgm_moonlight");
    t.seconds(1);
    // The cut comes with 2 s of fading left. If a fade survived it, it would go on changing the
    // volume of channel 0, or stop and empty it, under the next track.
    player.StopBgmImmediately();
    EXPECT_EQ(current(), -1);
    EXPECT_FALSE(channel(0).isPlaying());
    EXPECT_FALSE(channel(1).isPlaying());

    player.PlayBgm("bgm_bubbles");
    // Compared with itself later, because the starting level is whatever the interrupted fade left
    // on the channel.
    float v = vol(0);
    t.seconds(3.1);
    EXPECT_TRUE(channel(0).isPlaying());
    EXPECT_EQ(clipOf(0), "bgm_bubbles");
    EXPECT_EQ(vol(0), v);
}

TEST_F(AudioControllerTest, MuteSilencesMusicChannelsAndLeavesTheEffectChannel) {
    playing("bgm_lagoon");
    player.SetMuteMode(true);
    EXPECT_TRUE(player.IsMuteMode());
    EXPECT_EQ(player.TargetVolume, 0);
    EXPECT_EQ(vol(0), 0);
    EXPECT_EQ(vol(1), 0);
    EXPECT_EQ(player.SeAudioSource->volume(), 1);
    // Muting only takes the volume to 0; the track keeps running, so unmuting needs no restart.
    EXPECT_TRUE(channel(0).isPlaying());

    // Muted requests: a cross-fade is dropped before any lookup, an immediate switch still
    // reports a missing name.
    player.PlayBgmCrossFade("bgm_none");
    EXPECT_TRUE(errors().empty());
    // An existing name adds no error and is not switched to while muted: the single error below
    // comes from "bgm_none", and channel 0 keeps its clip.
    player.PlayBgm("bgm_moonlight");
    player.PlayBgm("bgm_none");
    EXPECT_EQ(errors().size(), 1u);
    EXPECT_EQ(clipOf(0), "bgm_lagoon");

    player.SetMuteMode(false);
    EXPECT_EQ(player.TargetVolume, 1);
    EXPECT_EQ(vol(0), 1);
    // Unmuting raises both music channels, including the one without a clip.
    EXPECT_EQ(vol(1), 1);
}

TEST_F(AudioControllerTest, SetBgmClipPlaysSilentlyAndUnmutingIsHeardWithoutARestart) {
    player.SetBgmClip("bgm_lagoon");  // not muted: nothing
    EXPECT_EQ(current(), -1);

    player.SetMuteMode(true);
    take();
    player.SetBgmClip("bgm_lagoon");
    EXPECT_TRUE(player.IsMuteMode());
    EXPECT_EQ(current(), 0);
    EXPECT_TRUE(channel(0).isPlaying());
    EXPECT_EQ(vol(0), 0);
    // Reads the recorded calls directly, because calls() leaves out their volumes.
    for (const auto& c : t.backend().voiceCalls)
        EXPECT_EQ(c.volume, 0) << c.what;  // never heard
    take();

    t.seconds(5);
    player.SetMuteMode(false);
    EXPECT_EQ(vol(0), 1);
    // A lone volume change, with no stop or play, shows that the track started while muted is the
    // one now heard.
    EXPECT_EQ(calls(), std::vector<std::string>{"volume"});
}

TEST_F(AudioControllerTest, MutingDuringACrossFadeFinishesIt) {
    playing("bgm_lagoon");
    player.PlayBgmCrossFade("bgm_moonlight");
    t.seconds(1);
    // Muting finishes a running fade at once: the old channel is stopped and emptied, and the new
    // track plays on at volume 0.
    player.SetMuteMode(true);
    EXPECT_FALSE(channel(0).isPlaying());
    EXPECT_EQ(channel(0).clip, nullptr);
    EXPECT_TRUE(channel(1).isPlaying());
    t.seconds(1);
    EXPECT_EQ(vol(1), 0);  // no fade writes over the mute

    player.SetMuteMode(false);
    EXPECT_EQ(vol(1), 1);
    EXPECT_FALSE(channel(0).isPlaying());
    EXPECT_EQ(player.currentBgmName(), "bgm_moonlight");
}

TEST_F(AudioControllerTest, MutingDuringTheDelayStartsTheWaitingTrack) {
    playing("bgm_lagoon");
    player.CrossFadeRatio = 0;
    player.PlayBgmCrossFade("bgm_moonlight");
    t.seconds(1);
    // The waiting track would have started at 3 s. Muting at 1 s ends the wait and starts it
    // silently, so there is a track to hear after unmuting.
    player.SetMuteMode(true);
    EXPECT_TRUE(channel(1).isPlaying());
    t.seconds(3);
    player.SetMuteMode(false);
    EXPECT_EQ(vol(1), 1);
}

TEST_F(AudioControllerTest, ReapplyingTheSameModeLeavesARunningFadeAlone) {
    playing("bgm_lagoon");
    player.PlayBgmCrossFade("bgm_moonlight");
    t.seconds(1);
    // The mode is already unmuted. Without a fade this call does set the volumes, as in the first
    // cross-fade test, but a running fade has to keep its 2/3 and 1/3 and finish on time.
    player.SetMuteMode(false);
    EXPECT_NEAR(vol(0), 2 / 3.0f, NEAR);
    EXPECT_NEAR(vol(1), 1 / 3.0f, NEAR);
    t.seconds(2.1);
    EXPECT_EQ(channel(0).clip, nullptr);
    EXPECT_EQ(vol(1), 1);
}

TEST_F(AudioControllerTest, EffectsPlayOnceAndOverlapOnTheEffectChannel) {
    player.PlaySe("C", 1);
    player.PlaySe("E", 0.5f);
    player.PlaySe("C", 1);
    // Checked before calls(), which empties the record.
    ASSERT_EQ(t.backend().voiceCalls.size(), 3u);
    // The volume belongs to the single play; the effect channel itself stays at 1, so overlapping
    // effects do not change each other.
    EXPECT_EQ(t.backend().voiceCalls[1].volume, 0.5f);
    EXPECT_EQ(calls(), (std::vector<std::string>{"play C.ogg", "play E.ogg", "play C.ogg"}));
    EXPECT_EQ(player.SeAudioSource->volume(), 1);
    // Repeats are kept, in order of play, although the three plays share two cached clips.
    EXPECT_EQ(player.takePlayedSe(), (std::vector<std::string>{"C", "E", "C"}));
    EXPECT_TRUE(player.takePlayedSe().empty());
    EXPECT_EQ(player.AudioClipDict.size(), 2u);
}

TEST_F(AudioControllerTest, MutedEffectsNeitherPlayNorLoadNorLog) {
    player.SetMuteMode(true);
    take();
    player.PlaySe("C", 1);
    player.PlaySe("E", 1);
    EXPECT_TRUE(calls().empty());
    EXPECT_TRUE(t.ctx().log().take().empty());
    // A muted effect is dropped before the lookup, so nothing is loaded. It is not made up for
    // after unmuting either: only the later "C" is recorded.
    EXPECT_TRUE(player.AudioClipDict.empty());
    EXPECT_TRUE(player.takePlayedSe().empty());

    player.SetMuteMode(false);
    player.PlaySe("C", 1);
    EXPECT_EQ(player.takePlayedSe(), std::vector<std::string>{"C"});
}

// In the window nobody reads the sounds started: they still play, and are not piled up.
TEST(AudioControllerRecordsTest, EffectsAreRecordedOnlyForAReader) {
    // With false here the effect still reaches the backend, but takePlayedSe() has nothing to
    // return.
    marlo::test::TestContext t("en", false);
    AudioController& player = AudioController::createInstance();
    player.PlaySe("C", 1);
    ASSERT_EQ(t.backend().voiceCalls.size(), 1u);
    EXPECT_EQ(t.backend().voiceCalls[0].what, "play");
    EXPECT_TRUE(player.takePlayedSe().empty());
}

// Reuses the controller fixture to read and press the debug overlay built under the controller's
// object.
class AudioOverlayTest : public AudioControllerTest {
protected:
    // Collects every text in the scene, not just the overlay's, so the exact lists below also
    // require that nothing else shows text.
    std::vector<std::string> texts() {
        std::vector<std::string> out;
        for (platform::Text* text : t.ctx().scene().findAllOf<platform::Text>())
            out.push_back(text->text);
        return out;
    }
    // The path starts below the controller's object. A missing button ends this helper only, and
    // the test carries on.
    void press(const std::string& path) {
        platform::SceneObject* obj = player.object().findChild(path);
        ASSERT_NE(obj, nullptr) << path;
        EXPECT_TRUE(obj->get<platform::Button>()->press());
    }
};

TEST_F(AudioOverlayTest, ShowsTheSettingsAndOneRowPerCachedClip) {
    t.frames(1);
    EXPECT_EQ(player.object().findChild("AudioControllerOverlay"), nullptr);

    player.DebugMode = true;
    t.frames(1);
    EXPECT_EQ(texts(), (std::vector<std::string>{"Target Volume : 1.00", "Time to Fade : 3.00",
                                                 "Crossfade Ratio : 1.00", "Audio clips not found.", "Stop",
                                                 "Stop Immediately"}));

    player.PlayBgm("bgm_lagoon");
    // Loading puts a clip in the cache without playing it. It gets a row marked "[_]", while the
    // current track has "[X]".
    player.LoadBgm("bgm_moonlight");
    player.SetMuteMode(false);
    t.frames(1);
    EXPECT_EQ(texts(), (std::vector<std::string>{"Target Volume : 1.00", "Time to Fade : 3.00",
                                                 "Crossfade Ratio : 1.00", "[X] bgm_lagoon", "Play",
                                                 "[_] bgm_moonlight", "Play", "Stop", "Stop Immediately"}));

    press("AudioControllerOverlay/Panel/bgm_moonlight/Buttons/Play");
    EXPECT_EQ(player.currentBgmName(), "bgm_moonlight");
    t.frames(1);
    // Three settings lines come first and each row adds a label and a "Play" text, so the two
    // labels are at positions 3 and 5.
    EXPECT_EQ(texts()[3], "[_] bgm_lagoon");
    EXPECT_EQ(texts()[5], "[X] bgm_moonlight");

    press("AudioControllerOverlay/Panel/Stop");
    // "Stop" fades for 3 s before the track name is gone; "Stop Immediately" below leaves no
    // current channel at once.
    t.seconds(3.1);
    EXPECT_EQ(player.currentBgmName(), std::nullopt);
    player.PlayBgm("bgm_lagoon");
    press("AudioControllerOverlay/Panel/Stop Immediately");
    EXPECT_EQ(current(), -1);

    player.DebugMode = false;
    t.frames(2);
    EXPECT_TRUE(texts().empty());
}

}  // namespace
