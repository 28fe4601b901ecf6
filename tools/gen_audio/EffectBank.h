#pragma once
#include <array>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "Signal.h"
#include "Timbre.h"
#include "services/SeName.h"

namespace gen_audio {

// The game's sound effects by name; a recipe under a name the game does not have does not compile.
class EffectBank {
public:
    explicit EffectBank(int rate);

    std::optional<Signal> make(std::string_view name) const;

private:
    using Maker = Signal (EffectBank::*)() const;
    struct Recipe {
        SeName name;
        Maker make;
    };
    struct Strike {
        double at;  // seconds
        const char* note;
        double hold;
        float gain;
    };

    Signal bell(const char* note) const;
    Signal strikes(const Timbre& timbre, std::initializer_list<Strike> notes) const;
    Signal coin() const;
    Signal removed() const;
    Signal menu() const;
    Signal button() const;
    Signal step() const;
    Signal jump() const;
    Signal sparkle() const;
    Signal water() const;
    Signal drop() const;

    static const std::array<Recipe, 9> kRecipes;

    int rate_;
};

}  // namespace gen_audio
