#pragma once
#include <string>

// How the game writes a float for the player.
class FloatText {
public:
    // The float's default text: up to seven significant digits, no trailing zeros, "E-05" style
    // for tiny values.
    static std::string defaultText(float value);
    // Exactly one decimal ("{0:f1}"): the seven significant digits above, then halves rounded
    // away from zero.
    static std::string oneDecimal(float value);
};
