#pragma once
#include <algorithm>
#include <string_view>

#include "services/SoundNames.h"

// The name of one of the game's sound effects, checked as it compiles: a name missing from
// SoundNames::EFFECTS is a build error, not a message at run time.
class SeName {
public:
    consteval SeName(const char* name) : name_(name) {
        if (std::find(SoundNames::EFFECTS.begin(), SoundNames::EFFECTS.end(), name_) ==
            SoundNames::EFFECTS.end())
            throw "not a sound effect of the game (services/SoundNames.h)";
    }

    constexpr std::string_view text() const { return name_; }

private:
    std::string_view name_;
};
