/*
 * Checks the audio facade, which hands music requests to one AudioController and sound effects to
 * another. Music is observed through the volume and playing state of the music player's channels,
 * effects through the names that takePlayedSe returns. Time moves only when a test advances its
 * context, so fades can be measured at chosen points.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "services/AudioControlService.h"
#include "support/TestContext.h"

namespace {

// The service is fetched on each use, and not stored, because the context must exist before
// Instance() is called.
class AudioControlServiceTest : public ::testing::Test {
protected:
    AudioControlService& audio() { return AudioControlService::Instance(); }
    AudioController& music() { return *audio().bgmController; }
    platform::AudioSource& channel(int i) { return *music().AudioSources[i]; }
    platform::Scene& scene() { return t.ctx().scene(); }

    marlo::test::TestContext t;
};

TEST_F(AudioControlServiceTest, OneFacadeWithTwoPlayersThatOutliveSceneChanges) {
    AudioControlService& a = audio();
    EXPECT_EQ(&a, &audio());
    EXPECT_EQ(a.object().name(), "AudioControlService");
    ASSERT_TRUE(a.bgmController && a.seController);
    EXPECT_NE(a.bgmController.get(), a.seController.get());
    EXPECT_EQ(a.bgmController->object().name(), "AudioController");
    EXPECT_EQ(scene().findAllOf<AudioController>().size(), 2u);

    // The address and both players must survive the change, and the playBgm below proves that the
    // service still works afterwards.
    scene().changeScene();
    t.frames(1);
    EXPECT_EQ(&audio(), &a);
    ASSERT_TRUE(a.bgmController && a.seController);
    a.playBgm("bgm_lagoon");
    EXPECT_EQ(a.currentBgm(), "bgm_lagoon");

    // The two players go with the service's object, so none is left behind in the scene.
    scene().destroy(a.object());
    t.frames(1);
    EXPECT_TRUE(scene().findAllOf<AudioController>().empty());
}

TEST_F(AudioControlServiceTest, MusicAndEffectsAreMutedSeparately) {
    audio().setIsMuteBgm(true);
    EXPECT_TRUE(audio().isMuteBgm());
    EXPECT_FALSE(audio().isMuteSe());
    audio().playSe("one23", 1);
    // An effect is listed only if it was really played, so the list doubles as the check on
    // muting.
    EXPECT_EQ(audio().takePlayedSe(), std::vector<std::string>{"one23"});

    audio().setIsMuteBgm(false);
    audio().setIsMuteSe(true);
    EXPECT_FALSE(audio().isMuteBgm());
    EXPECT_TRUE(audio().isMuteSe());
    audio().playSe("one23", 1);
    EXPECT_TRUE(audio().takePlayedSe().empty());
    audio().playBgm("bgm_lagoon");
    EXPECT_EQ(channel(0).volume(), 1);
    EXPECT_TRUE(channel(0).isPlaying());
}

TEST_F(AudioControlServiceTest, MutedMusicRequestsPlaySilentlyAndUnmutingIsHeardAtOnce) {
    // Plain functions, not member pointers: GCC 12 with UBSan miscompiles calls through them.
    struct Case {
        const char* what;
        void (*request)(AudioControlService&, const std::string&);
    };
    // Both ways of starting music must behave alike while muted, though one fades and the other
    // switches at once when unmuted.
    const Case cases[] = {
        {"cross-fade", [](AudioControlService& a, const std::string& name) { a.PlayBgmCrossFade(name); }},
        {"immediate", [](AudioControlService& a, const std::string& name) { a.playBgm(name); }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // With its own context, the second row starts without the first row's music or mute
        // setting.
        marlo::test::TestContext run;
        AudioControlService& a = AudioControlService::Instance();
        a.setIsMuteBgm(true);
        c.request(a, "bgm_moonlight");
        platform::AudioSource& first = *a.bgmController->AudioSources[0];
        EXPECT_EQ(a.currentBgm(), "bgm_moonlight");
        EXPECT_TRUE(first.isPlaying());
        // Playing at volume 0 is the point here: the track runs on unheard, so unmuting need not
        // start it.
        EXPECT_EQ(first.volume(), 0);
        EXPECT_TRUE(a.isMuteBgm());

        run.seconds(10);
        // No time passes between this call and the checks, so the volume must jump to 1 without a
        // fade.
        a.setIsMuteBgm(false);
        EXPECT_EQ(first.volume(), 1);
        EXPECT_TRUE(first.isPlaying());
    }
}

TEST_F(AudioControlServiceTest, UnmutedRequestsReachTheMusicPlayer) {
    audio().PlayBgmCrossFade("bgm_lagoon");
    // Half of the 3 s fade, so the volume is 1.5 / 3 = 0.5; the tolerance covers the frame steps.
    t.seconds(1.5);
    EXPECT_NEAR(channel(0).volume(), 0.5f, 0.01f);  // fading in, not switched at once
    // Brings the total to 3.1 s, just past the end of the fade, before the immediate switch.
    t.seconds(1.6);
    audio().playBgm("bgm_bubbles");
    EXPECT_EQ(audio().currentBgm(), "bgm_bubbles");
    EXPECT_EQ(channel(0).volume(), 1);

    audio().stopBgm();
    EXPECT_EQ(audio().currentBgm(), "bgm_bubbles");  // until the fade-out ends
    t.seconds(3.1);
    EXPECT_EQ(audio().currentBgm(), std::nullopt);
    EXPECT_FALSE(channel(0).isPlaying());
}

TEST_F(AudioControlServiceTest, EffectsGoToTheEffectPlayerOnly) {
    audio().playSe("C", 1);
    audio().playSe("DROP_Designed_mono", 1);
    EXPECT_EQ(audio().takePlayedSe(), (std::vector<std::string>{"C", "DROP_Designed_mono"}));
    EXPECT_TRUE(audio().takePlayedSe().empty());
    // Each player has its own clip cache: the two effects are in the effect player's and the music
    // player's stays empty.
    EXPECT_EQ(audio().seController->AudioClipDict.size(), 2u);
    EXPECT_TRUE(music().AudioClipDict.empty());
    EXPECT_EQ(audio().currentBgm(), std::nullopt);
}

}  // namespace
