#include "SoundRecipes.h"

#include "EffectBank.h"
#include "Loudness.h"
#include "MusicRenderer.h"
#include "ScoreBook.h"

namespace gen_audio {

namespace {
// Effects are levelled on their loudest moment, music on the whole loop and well below them.
constexpr double kEffectLoudness = -17;
constexpr double kEffectCeilingDb = -1;
constexpr double kMusicLoudness = -27;
constexpr double kMusicCeilingDb = -8;
}  // namespace

std::optional<Signal> SoundRecipes::effect(std::string_view name) {
    std::optional<Signal> s = EffectBank(EFFECT_RATE).make(name);
    if (s) Loudness::levelMomentary(*s, kEffectLoudness, kEffectCeilingDb);
    return s;
}

std::optional<Signal> SoundRecipes::music(std::string_view name) {
    std::optional<Score> score = ScoreBook::find(name);
    if (!score) return std::nullopt;
    Signal s = MusicRenderer(MUSIC_RATE, *score).render();
    Loudness::levelOverall(s, kMusicLoudness, kMusicCeilingDb);
    return s;
}

}  // namespace gen_audio
