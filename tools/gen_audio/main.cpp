// Synthesises the game's sounds. Usage: gen_audio <audio folder> SE/<name>... BGM/<name>...
// Each argument names one file to write, <audio folder>/<argument>.wav; an unknown name is an error,
// so the build's list of sounds and this generator cannot drift apart.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>

#include "EffectBank.h"
#include "Loudness.h"
#include "MusicRenderer.h"
#include "ScoreBook.h"
#include "Signal.h"
#include "WavWriter.h"

namespace {

using gen_audio::Signal;

constexpr int kEffectRate = 44100;
constexpr int kMusicRate = 22050;
// Effects are levelled on their loudest moment, music on the whole loop and well below them.
constexpr double kEffectLoudness = -17;
constexpr double kEffectCeilingDb = -1;
constexpr double kMusicLoudness = -27;
constexpr double kMusicCeilingDb = -8;

std::optional<Signal> effect(const std::string& name) {
    std::optional<Signal> s = gen_audio::EffectBank(kEffectRate).make(name);
    if (s) gen_audio::Loudness::levelMomentary(*s, kEffectLoudness, kEffectCeilingDb);
    return s;
}

std::optional<Signal> music(const std::string& name) {
    std::optional<gen_audio::Score> score = gen_audio::ScoreBook::find(name);
    if (!score) return std::nullopt;
    Signal s = gen_audio::MusicRenderer(kMusicRate, *score).render();
    gen_audio::Loudness::levelOverall(s, kMusicLoudness, kMusicCeilingDb);
    return s;
}

std::optional<Signal> synthesise(const std::string& item) {
    const std::size_t slash = item.find('/');
    if (slash == std::string::npos) return std::nullopt;
    const std::string kind = item.substr(0, slash);
    const std::string name = item.substr(slash + 1);
    if (kind == "SE") return effect(name);
    if (kind == "BGM") return music(name);
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: gen_audio <audio folder> SE/<name>... BGM/<name>...\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    try {
        for (int i = 2; i < argc; ++i) {
            const std::string item = argv[i];
            const std::optional<Signal> s = synthesise(item);
            if (!s) {
                std::fprintf(stderr, "gen_audio: no recipe for %s\n", item.c_str());
                return 1;
            }
            gen_audio::WavWriter::write(folder / (item + ".wav"), *s);
            std::printf("%-24s %5.2f s  loudest %6.1f dB  overall %6.1f dB  peak %6.1f dB\n", item.c_str(),
                        s->seconds(), gen_audio::Loudness::momentary(*s), gen_audio::Loudness::overall(*s),
                        gen_audio::Loudness::peakDb(*s));
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gen_audio: %s\n", e.what());
        return 1;
    }
    return 0;
}
