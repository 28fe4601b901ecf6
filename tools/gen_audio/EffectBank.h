#pragma once
#include <initializer_list>
#include <map>
#include <optional>
#include <string>

#include "Signal.h"
#include "Timbre.h"

namespace gen_audio {

// The game's sound effects by name.
class EffectBank {
  public:
    explicit EffectBank(int rate);

    std::optional<Signal> make(const std::string& name) const;

  private:
    using Maker = Signal (EffectBank::*)() const;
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

    int rate_;
    std::map<std::string, Maker> makers_;
};

}  // namespace gen_audio
