#pragma once
#include <optional>
#include <string_view>

#include "Score.h"

namespace gen_audio {

// The game's music tracks by name, all in C major so they sit with the tap notes.
class ScoreBook {
public:
    static std::optional<Score> find(std::string_view name);

private:
    static Score lagoon();
    static Score moonlight();
    static Score bubbles();
    static Score tidepool();
};

}  // namespace gen_audio
