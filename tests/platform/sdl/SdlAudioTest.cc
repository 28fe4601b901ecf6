#include <SDL_mixer.h>

#include <cmath>
#include <cstdint>
#include <fstream>

#include "OffscreenBackendTest.h"

namespace {

// A tenth of a second of a quiet tone as a 16-bit mono WAV.
void writeTone(const std::string& path) {
    const uint32_t rate = 22050, samples = rate / 10, bytes = samples * 2;
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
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

}  // namespace

TEST_F(OffscreenBackendTest, VoicesPlayOnTheirChannels) {
    ASSERT_TRUE(backend->audioOpen()) << (warnings.empty() ? "" : warnings.front());
    std::string tone = scratch("tone.wav");
    writeTone(tone);

    for (int voice : {3, 40}) {
        backend->playVoice(voice, tone, 0.5f, true);
        EXPECT_EQ(Mix_Playing(voice), 1) << voice;
        EXPECT_EQ(Mix_Volume(voice, -1), MIX_MAX_VOLUME / 2) << voice;
        backend->setVoiceVolume(voice, 1.0f);
        EXPECT_EQ(Mix_Volume(voice, -1), MIX_MAX_VOLUME) << voice;
        backend->stopVoice(voice);
        EXPECT_EQ(Mix_Playing(voice), 0) << voice;
    }
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

TEST_F(OffscreenBackendTest, BadSoundsWarnAndPlayNothing) {
    backend->playVoice(2, scratch("none.wav"), 1, false);
    backend->playVoice(2, scratch("none.wav"), 1, false);
    EXPECT_EQ(Mix_Playing(2), 0);
    backend->playVoice(-1, scratch("none.wav"), 1, false);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("none.wav"), std::string::npos);
    EXPECT_NE(warnings[1].find("-1"), std::string::npos);
}
