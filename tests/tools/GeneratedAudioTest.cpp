#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "SoundRecipes.h"
#include "platform/audio/AudioClip.h"
#include "services/SoundNames.h"

namespace {

using SoundNames::EFFECTS;
using SoundNames::TRACKS;

struct Wav {
    int rate = 0;
    std::vector<double> samples;  // full scale is ±1

    double seconds() const { return static_cast<double>(samples.size()) / rate; }
};

// Decodes a mono Ogg Vorbis file as a player would; fails the test and returns nothing when it
// is not one.
std::optional<Wav> readOgg(const std::filesystem::path& path) {
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) {
        ADD_FAILURE() << path << " is not an Ogg Vorbis file";
        return std::nullopt;
    }
    Wav wav;
    const vorbis_info* info = ov_info(&file, -1);
    EXPECT_EQ(info->channels, 1) << path << ": not mono";
    wav.rate = static_cast<int>(info->rate);
    float** pcm = nullptr;
    int section = 0;
    // ov_read_float gives the number of samples per channel, 0 at the end and a negative number
    // for an error. The buffer belongs to the decoder, so the samples are copied before the next
    // call.
    for (long n; (n = ov_read_float(&file, &pcm, 4096, &section)) != 0;) {
        if (n < 0) {
            ADD_FAILURE() << path << ": damaged stream";
            break;
        }
        wav.samples.insert(wav.samples.end(), pcm[0], pcm[0] + n);
    }
    ov_clear(&file);
    return wav;
}

std::filesystem::path effectPath(std::string_view name) {
    return std::filesystem::path(MARLO_GEN_ASSET_DIR) / "Audio" / "SE" / (std::string(name) + ".ogg");
}

std::filesystem::path trackPath(std::string_view name) {
    return std::filesystem::path(MARLO_GEN_ASSET_DIR) / "Audio" / "BGM" / (std::string(name) + ".ogg");
}

// The floor of 1e-20 turns pure silence into -200 dB instead of minus infinity.
double db(double meanSquare) {
    return 10.0 * std::log10(std::max(meanSquare, 1e-20));
}

double peak(const Wav& w) {
    double p = 0;
    for (double s : w.samples)
        p = std::max(p, std::fabs(s));
    return p;
}

// The loudest 400 ms in dB RMS (a shorter sound counts as padded with silence).
double loudestMomentDb(const Wav& w) {
    const auto window = static_cast<std::size_t>(0.4 * w.rate);
    double best = 0;
    // Windows overlap by three quarters: at 44100 Hz each is 17640 samples long and starts 4410
    // after the last. The start == 0 case lets a sound shorter than one window be measured once.
    // Its sum is still divided by the full window, so a steady 0.1 s sound comes out about 6 dB
    // lower.
    for (std::size_t start = 0; start == 0 || start + window <= w.samples.size(); start += window / 4) {
        double sum = 0;
        for (std::size_t i = start; i < std::min(start + window, w.samples.size()); ++i)
            sum += w.samples[i] * w.samples[i];
        best = std::max(best, sum / window);
    }
    return db(best);
}

double overallDb(const Wav& w) {
    double sum = 0;
    for (double s : w.samples)
        sum += s * s;
    return db(sum / static_cast<double>(w.samples.size()));
}

double medianEffectMomentDb() {
    std::vector<double> levels;
    for (std::string_view name : EFFECTS)
        if (const auto w = readOgg(effectPath(name))) levels.push_back(loudestMomentDb(*w));
    std::sort(levels.begin(), levels.end());
    return levels.empty() ? 0 : levels[levels.size() / 2];
}

// Power of one frequency over the first half second (Goertzel).
double powerAt(const Wav& w, double hz) {
    const double k = 2 * std::cos(2 * std::numbers::pi * hz / w.rate);
    double s1 = 0, s2 = 0;
    // Half a second resolves about 2 Hz, enough to tell the lowest notes tried apart: 48 and 49
    // are roughly 131 and 139 Hz.
    for (std::size_t i = 0; i < std::min<std::size_t>(w.samples.size(), w.rate / 2); ++i) {
        const double s0 = w.samples[i] + k * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    return s1 * s1 + s2 * s2 - k * s1 * s2;
}

// The equal-tempered note (MIDI number, C4 = 60) that carries the most power.
int strongestNote(const Wav& w) {
    int best = 0;
    double bestPower = -1;
    for (int midi = 48; midi <= 96; ++midi) {
        // Note 69 is 440 Hz and every 12 notes double it, so 72 gives about 523.3 Hz. On equal
        // power the lower note stays.
        const double p = powerAt(w, 440.0 * std::pow(2.0, (midi - 69) / 12.0));
        if (p > bestPower) std::tie(best, bestPower) = std::pair{midi, p};
    }
    return best;
}

void expectPlayable(const Wav& w, std::string_view name) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(w.rate == 22050 || w.rate == 44100) << w.rate;
    EXPECT_GT(loudestMomentDb(w), -30.0) << "silent";
    EXPECT_LT(peak(w), 0.95) << "clipping or without headroom";
}

TEST(GeneratedAudio, EveryEffectIsAPlayableOneShotStartingAndEndingAtRest) {
    for (std::string_view name : EFFECTS) {
        const auto w = readOgg(effectPath(name));
        if (!w) continue;
        expectPlayable(*w, name);
        ASSERT_FALSE(w->samples.empty()) << name;
        EXPECT_LT(std::fabs(w->samples.front()), 0.01) << name << " starts with a click";
        EXPECT_LT(std::fabs(w->samples.back()), 0.01) << name << " is cut off";
        EXPECT_LT(w->seconds(), 5.0) << name;
        // The voice that plays it stays busy for exactly the sound.
        EXPECT_NEAR(platform::AudioClip::oggDuration(effectPath(name)), w->seconds(), 1e-4) << name;
    }
}

TEST(GeneratedAudio, EffectsShareOneLoudness) {
    const double median = medianEffectMomentDb();
    for (std::string_view name : EFFECTS) {
        if (const auto w = readOgg(effectPath(name))) {
            EXPECT_NEAR(loudestMomentDb(*w), median, 3.0) << name;
        }
    }
}

TEST(GeneratedAudio, TapNotesAreBellsOfTheirNamedPitches) {
    const std::vector<std::pair<std::string, int>> notes = {{"C", 72}, {"E", 76}, {"F", 77},
                                                            {"G", 79}, {"B", 83}, {"C+", 84}};
    for (const auto& [name, midi] : notes) {
        if (const auto w = readOgg(effectPath(name))) {
            EXPECT_EQ(strongestNote(*w), midi) << name;
        }
    }
}

TEST(GeneratedAudio, RunningWaterLastsAFewSeconds) {
    const auto w = readOgg(effectPath("faucet02"));
    ASSERT_TRUE(w);
    EXPECT_GE(w->seconds(), 2.0);
}

TEST(GeneratedAudio, TracksLoopWithoutAClickAndSitUnderTheEffects) {
    const double effects = medianEffectMomentDb();
    for (std::string_view name : TRACKS) {
        const auto w = readOgg(trackPath(name));
        if (!w) continue;
        expectPlayable(*w, name);
        EXPECT_GE(w->seconds(), 30.0) << name;
        EXPECT_LE(w->seconds(), 60.0) << name;
        // 6 dB is about half the amplitude. The track's mean over its full length is set against
        // the effects' loudest moments.
        EXPECT_LT(overallDb(*w), effects - 6.0) << name;
        // Across the seam the wave must bend no more than it does at most places inside the loop.
        const std::vector<double>& x = w->samples;
        const std::size_t n = x.size();
        std::vector<double> bends;
        // The second difference is 0 on a straight line and about as large as the jump where the
        // wave steps, so a click stands out even in loud music.
        for (std::size_t i = 1; i + 1 < n; ++i)
            bends.push_back(std::fabs(x[i + 1] - 2 * x[i] + x[i - 1]));
        std::sort(bends.begin(), bends.end());
        // Two second differences straddle the seam, one centred on the last sample and one on the
        // first; the larger counts.
        const double seam =
            std::max(std::fabs(x[0] - 2 * x[n - 1] + x[n - 2]), std::fabs(x[1] - 2 * x[0] + x[n - 1]));
        // The sorted value nine tenths of the way up, so the sharpest tenth of the bends can't
        // excuse a click.
        EXPECT_LE(seam, bends[bends.size() * 9 / 10]) << name << " clicks at the loop point";
    }
}

// What the player hears is what was synthesised: every sample in place, the level kept, and what
// the encoder changed far below the music. A lower quality, a shifted or shortened stream, a
// wrong rate or a clipped level each fails here.
TEST(GeneratedAudio, CompressedTracksDecodeToTheSynthesisedMusic) {
    for (std::string_view name : TRACKS) {
        SCOPED_TRACE(name);
        const auto synthesised = gen_audio::SoundRecipes::music(name);
        const auto decoded = readOgg(trackPath(name));
        ASSERT_TRUE(synthesised && decoded);
        ASSERT_EQ(decoded->rate, synthesised->rate());
        // With equal rate and length, index i means the same instant in both, which the
        // subtraction below relies on.
        ASSERT_EQ(decoded->samples.size(), synthesised->size());
        double signal = 0, error = 0;
        for (std::size_t i = 0; i < decoded->samples.size(); ++i) {
            const double s = (*synthesised)[i];
            signal += s * s;
            error += (decoded->samples[i] - s) * (decoded->samples[i] - s);
        }
        // 31.5 to 33 dB at the generator's quality; at 0.5 no track reaches 29.5.
        EXPECT_GT(db(signal) - db(error), 30.5) << "signal to coding noise";
        // Noise alone would not tell a small change of level apart; 0.2 dB allows about 2% in
        // amplitude.
        EXPECT_NEAR(overallDb(*decoded), db(signal / static_cast<double>(decoded->samples.size())), 0.2);
    }
}

}  // namespace
