/*
 * Plays real sounds through SdlBackend and asks SDL_mixer itself what came of it. writeTone makes
 * the WAV file that the playing tests share; the first test sends it down the whole path from
 * AudioSource through Context to the backend, the others call the backend's voice methods
 * directly. A voice number is also the mixer channel it plays on, so each check can look at that
 * channel. Warnings are gathered in a list, which shows whether a call failed quietly or aloud.
 */
#include <SDL_mixer.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "OffscreenBackendTest.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Context.h"

namespace {

// A tenth of a second of a quiet tone as a 16-bit mono WAV.
void writeTone(const std::string& path) {
    // 22050 / 10 gives 2205 samples of two bytes each, 4410 bytes of sound.
    const uint32_t rate = 22050, samples = rate / 10, bytes = samples * 2;
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 44 bytes of header less 8 is 36, so 4446
    // here.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    for (uint32_t i = 0; i < samples; ++i)
        u16(static_cast<uint16_t>(static_cast<int16_t>(3000 * std::sin(i * 0.1))));
}

// Remembers the voice of the last sound it started.
class VoiceRecordingBackend : public platform::SdlBackend {
public:
    using SdlBackend::SdlBackend;
    // The number is noted even if the mixer refused the sound, so a caller must still ask
    // Mix_Playing.
    void playVoice(int voice, const std::string& file, float volume, bool loop) override {
        SdlBackend::playVoice(voice, file, volume, loop);
        lastVoice = voice;
    }
    int lastVoice = -1;
};

}  // namespace

// Ten thousand effects are far more than there are channels, so this passes only if voices are
// used again.
TEST(SdlAudioSession, TenThousandEffectsAllStartOnTheMixer) {
    // SDL reads the drivers when it starts, so both must be set before the backend is made.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto folder =
        std::filesystem::temp_directory_path() / ("marlo_sdl_session_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder / "Audio" / "SE");
    writeTone((folder / "Audio" / "SE" / "tone.wav").string());
    // Declared before the backend, whose warn callback writes here for as long as it lives.
    std::vector<std::string> warnings;
    platform::SdlBackendOptions options;
    options.offscreen = true;
    options.warn = [&](const std::string& message) { warnings.push_back(message); };
    VoiceRecordingBackend backend(options);
    ASSERT_TRUE(backend.audioOpen());
    {
        // The context holds a bare pointer to the backend, and this scope ends it first.
        platform::ContextOptions o;
        o.backend = &backend;
        o.assetRoots = {folder};
        o.echoLog = false;
        platform::Context ctx(o);
        ctx.scene().create("Main Camera").add<platform::AudioListener>();
        auto& se = ctx.scene().create("Effects").add<platform::AudioSource>(
            [](platform::AudioSource& s) { s.playOnAwake = false; });
        const platform::AudioClip* tone = ctx.audio().loadClip("Audio/SE/tone");
        ASSERT_NE(tone, nullptr);
        for (int i = 0; i < 10000; ++i) {
            // Cleared each round, or the voice of the effect before would pass for this one. The
            // check for 0 or more also matters to Mix_Playing, which given -1 counts all busy
            // channels.
            backend.lastVoice = -1;
            se.playOneShot(tone);
            ASSERT_GE(backend.lastVoice, 0) << "effect " << i;
            ASSERT_EQ(Mix_Playing(backend.lastVoice), 1) << "effect " << i;
            ctx.runFrame(1.0f / 60);
        }
        EXPECT_TRUE(ctx.log().take().empty());
    }
    std::filesystem::remove_all(folder);
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

TEST_F(OffscreenAudioTest, VoicesPlayOnTheirChannels) {
    ASSERT_TRUE(backend->audioOpen()) << (warnings.empty() ? "" : warnings.front());
    std::string tone = scratch("tone.wav");
    writeTone(tone);

    // SDL_mixer starts with 8 channels, so voice 40 also shows that the backend asked for more.
    for (int voice : {3, 40}) {
        // Looped, because a tone of a tenth of a second could end before the checks.
        backend->playVoice(voice, tone, 0.5f, true);
        EXPECT_EQ(Mix_Playing(voice), 1) << voice;
        // A volume of -1 only reads the channel's setting.
        EXPECT_EQ(Mix_Volume(voice, -1), MIX_MAX_VOLUME / 2) << voice;
        backend->setVoiceVolume(voice, 1.0f);
        EXPECT_EQ(Mix_Volume(voice, -1), MIX_MAX_VOLUME) << voice;
        backend->stopVoice(voice);
        EXPECT_EQ(Mix_Playing(voice), 0) << voice;
    }
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

// Every sound the game ships is mono, and the mixer keeps each decoded in its own format: one
// channel, so a long music loop is not held twice over.
TEST_F(OffscreenAudioTest, SoundsAreKeptDecodedInOneChannel) {
    ASSERT_TRUE(backend->audioOpen()) << (warnings.empty() ? "" : warnings.front());
    std::string tone = scratch("tone.wav");
    writeTone(tone);
    backend->playVoice(5, tone, 1.0f, true);
    int rate = 0, channels = 0;
    Uint16 format = 0;
    ASSERT_EQ(Mix_QuerySpec(&rate, &format, &channels), 1);
    EXPECT_EQ(channels, 1);
    // Fetched while the voice still plays. At a mixer rate of 44100 the chunk should hold about
    // 0.1 * 44100 * 2 = 8820 bytes; two channels would double that.
    Mix_Chunk* chunk = Mix_GetChunk(5);
    ASSERT_NE(chunk, nullptr);
    // A tenth of a second of 16-bit samples at the mixer's rate.
    EXPECT_NEAR(static_cast<double>(chunk->alen), 0.1 * rate * 2, 16);
    backend->stopVoice(5);
}

// Three calls give two warnings: the missing file is reported once, not at each try, and the voice
// below zero is reported by its number.
TEST_F(OffscreenAudioTest, BadSoundsWarnAndPlayNothing) {
    backend->playVoice(2, scratch("none.wav"), 1, false);
    backend->playVoice(2, scratch("none.wav"), 1, false);
    EXPECT_EQ(Mix_Playing(2), 0);
    backend->playVoice(-1, scratch("none.wav"), 1, false);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("none.wav"), std::string::npos);
    EXPECT_NE(warnings[1].find("-1"), std::string::npos);
}

TEST_F(OffscreenBackendTest, WithoutAudioNoDeviceOpensAndVoicesPlayNothing) {
    EXPECT_FALSE(backend->audioOpen());
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    std::string tone = scratch("tone.wav");
    writeTone(tone);
    backend->playVoice(3, tone, 1, false);
    backend->setVoiceVolume(3, 0.5f);
    backend->stopVoice(3);
    // Asked again after the calls, so that a device opened late by playVoice would be noticed.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}
