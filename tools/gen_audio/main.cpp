// Synthesises every sound of the game's table (services/SoundNames.h). Usage: gen_audio <audio folder>
// Writes <audio folder>/SE/<name>.ogg and <audio folder>/BGM/<name>.ogg; a name without a recipe
// fails the build, so the table and this generator cannot drift apart.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "Loudness.h"
#include "OggWriter.h"
#include "Signal.h"
#include "SoundRecipes.h"
#include "services/SoundNames.h"

namespace {

using gen_audio::Signal;
using gen_audio::SoundRecipes;

// Writes one sound as Ogg Vorbis (as WAV the effects were most of the package; the mixer decodes
// a clip once, when it is first played) and removes the WAV file a former build left: the game
// would find that one first. False (with a message) when the sound has no recipe.
bool write(const std::filesystem::path& folder, const std::string& kind, std::string_view name,
           const std::optional<Signal>& s) {
    const std::string item = kind + "/" + std::string(name);
    if (!s) {
        std::fprintf(stderr, "gen_audio: no recipe for %s\n", item.c_str());
        return false;
    }
    gen_audio::OggWriter::write(folder / (item + ".ogg"), *s);
    std::filesystem::remove(folder / (item + ".wav"));
    std::printf("%-24s %5.2f s  loudest %6.1f dB  overall %6.1f dB  peak %6.1f dB\n", item.c_str(),
                s->seconds(), gen_audio::Loudness::momentary(*s), gen_audio::Loudness::overall(*s),
                gen_audio::Loudness::peakDb(*s));
    return true;
}

bool writeAll(const std::filesystem::path& folder) {
    for (std::string_view name : SoundNames::EFFECTS) {
        if (!write(folder, "SE", name, SoundRecipes::effect(name))) return false;
    }
    for (std::string_view name : SoundNames::TRACKS) {
        if (!write(folder, "BGM", name, SoundRecipes::music(name))) return false;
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
