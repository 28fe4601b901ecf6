// Synthesises every sound of the game's table (services/SoundNames.h). Usage: gen_audio <audio folder>
// Writes <audio folder>/SE/<name>.wav and <audio folder>/BGM/<name>.wav; a name without a recipe
// fails the build, so the table and this generator cannot drift apart.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "EffectBank.h"
#include "Loudness.h"
#include "MusicRenderer.h"
#include "ScoreBook.h"
#include "Signal.h"
#include "WavWriter.h"
#include "services/SoundNames.h"

namespace {

using gen_audio::Signal;

constexpr int kEffectRate = 44100;
constexpr int kMusicRate = 22050;
// Effects are levelled on their loudest moment, music on the whole loop and well below them.
constexpr double kEffectLoudness = -17;
constexpr double kEffectCeilingDb = -1;
constexpr double kMusicLoudness = -27;
constexpr double kMusicCeilingDb = -8;

std::optional<Signal> effect(std::string_view name) {
    std::optional<Signal> s = gen_audio::EffectBank(kEffectRate).make(name);
    if (s) gen_audio::Loudness::levelMomentary(*s, kEffectLoudness, kEffectCeilingDb);
    return s;
}

std::optional<Signal> music(std::string_view name) {
    std::optional<gen_audio::Score> score = gen_audio::ScoreBook::find(name);
    if (!score) return std::nullopt;
    Signal s = gen_audio::MusicRenderer(kMusicRate, *score).render();
    gen_audio::Loudness::levelOverall(s, kMusicLoudness, kMusicCeilingDb);
    return s;
}

// Writes one sound; false (with a message) when it has no recipe.
bool write(const std::filesystem::path& folder, const std::string& kind, std::string_view name,
           const std::optional<Signal>& s) {
    const std::string item = kind + "/" + std::string(name);
    if (!s) {
        std::fprintf(stderr, "gen_audio: no recipe for %s\n", item.c_str());
        return false;
    }
    gen_audio::WavWriter::write(folder / (item + ".wav"), *s);
    std::printf("%-24s %5.2f s  loudest %6.1f dB  overall %6.1f dB  peak %6.1f dB\n", item.c_str(),
                s->seconds(), gen_audio::Loudness::momentary(*s), gen_audio::Loudness::overall(*s),
                gen_audio::Loudness::peakDb(*s));
    return true;
}

bool writeAll(const std::filesystem::path& folder) {
    for (std::string_view name : SoundNames::EFFECTS) {
        if (!write(folder, "SE", name, effect(name))) return false;
    }
    for (std::string_view name : SoundNames::TRACKS) {
        if (!write(folder, "BGM", name, music(name))) return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: gen_audio <audio folder>\n");
        return 2;
    }
    try {
        return writeAll(argv[1]) ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gen_audio: %s\n", e.what());
        return 1;
    }
}
