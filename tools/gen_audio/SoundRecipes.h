#pragma once
#include <optional>
#include <string_view>

#include "Signal.h"

namespace gen_audio {

// Every sound of the game as the generator makes it, levelled and ready to write.
class SoundRecipes {
public:
    static constexpr int EFFECT_RATE = 44100;
    static constexpr int MUSIC_RATE = 22050;

    // None when the name has no recipe.
    static std::optional<Signal> effect(std::string_view name);
    static std::optional<Signal> music(std::string_view name);
};

}  // namespace gen_audio
