/*
 * Plays clips through AudioSource and AudioSystem against a test back end that records each voice
 * call instead of making sound. Time moves only by run.frames(), so when a clip ends follows from
 * frame counts and clip lengths. calls() turns the recorded calls into short texts and forgets
 * them, so each comparison covers just what happened since the one before. A source's own clip
 * plays on a channel voice, while one-shots share a pool of effect voices.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/AssetRun.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"

using namespace platform;
using marlo::test::AssetRun;

namespace {

// At this step the half-second clip C lasts 30 frames and the two-second clip 120.
constexpr float DT = 1.0f / 60;

class AudioTest : public ::testing::Test {
protected:
    // The ogg file holds no real audio: it stands for a clip whose length cannot be read. The
    // listener is there because playing without one writes a warning, which would upset the tests
    // that expect an empty log.
    AudioTest() {
        run.write("Audio/SE/C.wav", AssetRun::wav(0.5));
        run.write("Audio/SE/long.wav", AssetRun::wav(2));
        run.write("Audio/BGM/track.ogg", "OggS-not-really");
        run.scene().create("Main Camera").add<AudioListener>();
        run.ctx().log().take();
    }
    AudioSystem& audio() { return run.ctx().audio(); }
    // The fields are set in the add callback, before the source awakes; playOnAwake would have no
    // effect if it were set afterwards.
    AudioSource& source(const AudioClip* clip, bool loop = false, bool playOnAwake = false) {
        return run.scene().create("AudioController").add<AudioSource>([&](AudioSource& s) {
            s.clip = clip;
            s.loop = loop;
            s.playOnAwake = playOnAwake;
        });
    }
    // Channel voices as "ch0", "ch1"... effect voices as "fx0", "fx1"...
    static std::string voiceName(int voice) {
        // Voices below EFFECT_VOICES belong to the effect pool and channels follow them, so voice
        // EFFECT_VOICES + 1 is "ch1".
        int channel = voice - AudioSystem::EFFECT_VOICES;
        return channel >= 0 ? "ch" + std::to_string(channel) : "fx" + std::to_string(voice);
    }
    std::vector<std::string> calls() {
        std::vector<std::string> out;
        for (const auto& c : run.backend().voiceCalls) {
            std::string file = c.file.empty() ? "" : " " + std::filesystem::path(c.file).filename().string();
            // The volume is cut to four characters, not rounded: 0.125 prints as "0.12". Only a
            // play call tells loop or once, so texts look like "play ch0 C.wav 0.80 once" and
            // "stop ch0 0.00".
            out.push_back(c.what + " " + voiceName(c.voice) + file + " " +
                          std::to_string(c.volume).substr(0, 4) +
                          (c.what == "play" ? (c.loop ? " loop" : " once") : ""));
        }
        run.backend().voiceCalls.clear();
        return out;
    }
    AssetRun run;
};

TEST_F(AudioTest, LoadClipReadsOncePerRunAndNamesItByItsLastPart) {
    const AudioClip* c = audio().loadClip("Audio/SE/C");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->name(), "C");
    EXPECT_FLOAT_EQ(c->duration(), 0.5f);
    EXPECT_TRUE(c->file().ends_with("Audio/SE/C.wav"));
    // The same pointer comes back, so the file is not read into a second clip. A clip that cannot
    // be found gives null and no log line.
    EXPECT_EQ(audio().loadClip("Audio/SE/C"), c);

    const AudioClip* ogg = audio().loadClip("Audio/BGM/track");
    ASSERT_NE(ogg, nullptr);
    EXPECT_EQ(ogg->duration(), 0);  // unknown

    EXPECT_EQ(audio().loadClip("Audio/SE/missing"), nullptr);
    EXPECT_EQ(audio().loadClip("../outside"), nullptr);
    EXPECT_TRUE(run.ctx().log().take().empty());  // the caller says what it was missing
}

struct WavCase {
    const char* what;
    std::string bytes;
    float seconds;
};

std::string withChunkBeforeData(std::string wav) {
    // An odd-sized "LIST" chunk after "fmt ": padded to an even size.
    wav.insert(36, std::string("LIST\x03\0\0\0abc\0", 12));
    return wav;
}

TEST_F(AudioTest, WavDurationComesFromTheHeader) {
    const WavCase cases[] = {
        {"plain", AssetRun::wav(0.25, 8000), 0.25f},
        {"extra chunk", withChunkBeforeData(AssetRun::wav(0.5, 8000)), 0.5f},
        {"cut off", AssetRun::wav(1, 8000).substr(0, 44 + 4000), 0.25f},
        {"not riff", "RIFX" + AssetRun::wav(1).substr(4), 0},
        {"no fmt", AssetRun::wav(1).replace(12, 4, "junk"), 0},
        {"empty", "", 0},
    };
    for (const WavCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The same path is rewritten for each case. wavDuration() is asked directly, as loadClip()
        // would return the clip it made the first time.
        run.write("Audio/SE/case.wav", c.bytes);
        auto file = run.ctx().resources().resolve("Audio/SE/case", {".wav"});
        ASSERT_TRUE(file);
        EXPECT_NEAR(AudioClip::wavDuration(*file), c.seconds, 1e-4f);
    }
}

TEST_F(AudioTest, IsPlayingFollowsGameTimeAndTheClipLength) {
    AudioSource& s = source(audio().loadClip("Audio/SE/C"));
    run.frames(1, DT);
    EXPECT_FALSE(s.isPlaying());
    s.setVolume(0.8f);
    s.play();
    EXPECT_TRUE(s.isPlaying());
    EXPECT_EQ(calls(), std::vector<std::string>{"play ch0 C.wav 0.80 once"});
    run.frames(29, DT);  // 0.483 s
    EXPECT_TRUE(s.isPlaying());
    run.frames(2, DT);  // 0.517 s
    EXPECT_FALSE(s.isPlaying());
    EXPECT_TRUE(calls().empty());  // it ran out by itself

    s.play();  // again, on the same voice
    s.stop();
    EXPECT_FALSE(s.isPlaying());
    // The second play reuses ch0 and is ended by stop(), so unlike the first it does produce a
    // stop call.
    EXPECT_EQ(calls(), (std::vector<std::string>{"play ch0 C.wav 0.80 once", "stop ch0 0.00"}));
}

TEST_F(AudioTest, LoopsAndClipsOfUnknownLengthPlayUntilStopped) {
    AudioSource& looped = source(audio().loadClip("Audio/SE/C"), true);
    AudioSource& music = source(audio().loadClip("Audio/BGM/track"));
    looped.play();
    music.play();
    // Ten seconds, far beyond C's half second. A duration of 0 means unknown, so the track must
    // not be taken for finished at once.
    run.frames(600, DT);
    EXPECT_TRUE(looped.isPlaying());
    EXPECT_TRUE(music.isPlaying());
    looped.stop();
    EXPECT_FALSE(looped.isPlaying());
    EXPECT_TRUE(music.isPlaying());
    EXPECT_EQ(calls(), (std::vector<std::string>{"play ch0 C.wav 1.00 loop", "play ch1 track.ogg 1.00 once",
                                                 "stop ch0 0.00"}));
}

TEST_F(AudioTest, PlayOnAwakeStartsWithTheSource) {
    AudioSource& s = source(audio().loadClip("Audio/SE/long"), false, true);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_EQ(calls(), std::vector<std::string>{"play ch0 long.wav 1.00 once"});
    source(audio().loadClip("Audio/SE/long"));
    EXPECT_TRUE(calls().empty());
}

TEST_F(AudioTest, OneShotsOverlapOnVoicesOfTheirOwn) {
    AudioSource& se = source(nullptr);
    const AudioClip* c = audio().loadClip("Audio/SE/C");
    se.playOneShot(c, 1);
    run.frames(6, DT);
    se.playOneShot(c, 0.5f);
    EXPECT_FALSE(se.isPlaying());  // one-shots leave the source's own clip alone
    EXPECT_EQ(audio().voiceCount(se), 2);
    EXPECT_EQ(calls(), (std::vector<std::string>{"play fx0 C.wav 1.00 once", "play fx1 C.wav 0.50 once"}));

    se.setVolume(0.5f);  // scales every voice of the source
    // A voice's volume is the source's times its one-shot's: 0.5 * 1 = 0.50 and 0.5 * 0.5 = 0.25.
    EXPECT_EQ(calls(), (std::vector<std::string>{"volume fx0 0.50", "volume fx1 0.25"}));
    // The first has now had 32 frames, 0.533 s, and the second 26 frames, 0.433 s, of their 0.5 s.
    run.frames(26, DT);  // the first has run out, the second not yet
    EXPECT_EQ(audio().voiceCount(se), 1);
    se.stop();
    EXPECT_EQ(audio().voiceCount(se), 0);
    EXPECT_EQ(calls(), std::vector<std::string>{"stop fx1 0.00"});
}

TEST_F(AudioTest, TenThousandEffectsInOneSessionAllStartBesideTheMusic) {
    AudioSource& music = source(audio().loadClip("Audio/SE/long"), true);
    music.play();
    AudioSource& se = source(nullptr);
    const AudioClip* c = audio().loadClip("Audio/SE/C");  // half a second: 30 frames
    // Forgets the music's own play call, so that the list after the loop holds effects only.
    calls();
    constexpr int EFFECTS = 10000;
    for (int i = 0; i < EFFECTS; ++i) {
        se.playOneShot(c);
        run.frames(1, DT);
    }
    std::vector<std::string> started = calls();
    // One call per effect, so none was dropped and none needed an explicit stop. With one new
    // effect a frame and 30 frames each, only about 30 sound at a time.
    ASSERT_EQ(started.size(), static_cast<size_t>(EFFECTS));
    for (const std::string& call : started)
        ASSERT_TRUE(call.starts_with("play fx") && call.ends_with(" C.wav 1.00 once")) << call;
    EXPECT_LT(audio().voiceCount(se), AudioSystem::EFFECT_VOICES);  // the last half second's
    EXPECT_TRUE(music.isPlaying());
    EXPECT_TRUE(run.ctx().log().take().empty());
}

TEST_F(AudioTest, AFinishedEffectVoiceIsFreeAndOtherwiseTheOldestGivesWay) {
    AudioSource& se = source(nullptr);
    const AudioClip* longClip = audio().loadClip("Audio/SE/long");
    // Fills all voices but the last with two-second clips; the short clip then takes the last one,
    // so the pool is full.
    for (int i = 0; i < AudioSystem::EFFECT_VOICES - 1; ++i)
        se.playOneShot(longClip);
    se.playOneShot(audio().loadClip("Audio/SE/C"));  // the newest, and the first to end
    run.frames(36, DT);                              // 0.6 s: only the short one has ended
    calls();

    se.playOneShot(longClip, 0.5f);  // takes the finished voice, not the oldest busy one
    se.playOneShot(longClip, 0.25f);
    se.playOneShot(longClip, 0.125f);
    std::string lastFx = "fx" + std::to_string(AudioSystem::EFFECT_VOICES - 1);
    // The finished voice goes first though it was started last. With no free voice left, the
    // longest-running ones are taken over in turn, fx0 and then fx1, by a new play call without a
    // stop.
    EXPECT_EQ(calls(),
              (std::vector<std::string>{"play " + lastFx + " long.wav 0.50 once",
                                        "play fx0 long.wav 0.25 once", "play fx1 long.wav 0.12 once"}));
    EXPECT_EQ(audio().voiceCount(se), AudioSystem::EFFECT_VOICES);

    AudioSource& music = source(longClip);  // channels are not part of the pool
    music.play();
    EXPECT_EQ(calls(), std::vector<std::string>{"play ch0 long.wav 1.00 once"});
    EXPECT_EQ(audio().voiceCount(se), AudioSystem::EFFECT_VOICES);
}

TEST_F(AudioTest, ChannelVoicesAreHeldWhileTheirClipSoundsAndReusedAfter) {
    const AudioClip* c = audio().loadClip("Audio/SE/C");
    AudioSource& first = source(c);
    AudioSource& second = source(c, true);
    first.play();
    second.play();
    first.play();        // again: the same voice
    run.frames(31, DT);  // the first has run out, the looping second has not
    AudioSource& third = source(c);
    third.play();
    EXPECT_EQ(calls(), (std::vector<std::string>{"play ch0 C.wav 1.00 once", "play ch1 C.wav 1.00 loop",
                                                 "play ch0 C.wav 1.00 once", "play ch0 C.wav 1.00 once"}));
    // Its former voice ch0 now sounds for the third source, which must not make the first one look
    // as if it were playing.
    EXPECT_FALSE(first.isPlaying());
    EXPECT_TRUE(second.isPlaying());
    EXPECT_TRUE(third.isPlaying());
}

TEST_F(AudioTest, VolumeIsClampedAndAppliesToThePlayingClip) {
    AudioSource& s = source(audio().loadClip("Audio/SE/long"));
    s.setVolume(3);
    EXPECT_EQ(s.volume(), 1);
    s.play();
    s.setVolume(-1);
    EXPECT_EQ(s.volume(), 0);
    // The source's volume is 0 by now, so the effect starts silent whatever its own scale of 4
    // comes to.
    s.playOneShot(audio().loadClip("Audio/SE/C"), 4);
    EXPECT_EQ(calls(), (std::vector<std::string>{"play ch0 long.wav 1.00 once", "volume ch0 0.00",
                                                 "play fx0 C.wav 0.00 once"}));
}

TEST_F(AudioTest, DeactivatingOrDestroyingTheSourceStopsIt) {
    AudioSource& s = source(audio().loadClip("Audio/SE/long"));
    s.play();
    s.playOneShot(audio().loadClip("Audio/SE/C"));
    calls();
    s.object().setActive(false);
    EXPECT_FALSE(s.isPlaying());
    // Effects are stopped before the channel, and the comparison depends on that order.
    EXPECT_EQ(calls(), (std::vector<std::string>{"stop fx0 0.00", "stop ch0 0.00"}));
    s.play();  // refused while inactive
    EXPECT_TRUE(calls().empty());
    // The refused play reaches no voice but leaves one line in the log.
    EXPECT_EQ(run.ctx().log().take().size(), 1u);

    AudioSource& other = source(audio().loadClip("Audio/SE/long"));
    other.play();
    calls();
    run.scene().destroy(other.object());
    EXPECT_EQ(calls(), std::vector<std::string>{"stop ch0 0.00"});
    // Runs the frame in which the destroyed object is freed, with its voice already stopped.
    run.frames(1, DT);
}

TEST_F(AudioTest, PlayingWithoutAListenerWarnsOnce) {
    run.scene().destroy(*run.scene().find("Main Camera"));
    AudioSource& s = source(audio().loadClip("Audio/SE/C"));
    s.play();
    s.play();
    EXPECT_EQ(run.ctx().log().take().size(), 1u);
    EXPECT_EQ(calls().size(), 2u);  // still played
}

}  // namespace
