/*
 * Formats floats at seven significant digits, through a stream or through printf.
 */
#include "core/FloatText.h"

#include <cmath>
#include <cstdio>
#include <sstream>

std::string FloatText::defaultText(float value) {
    std::ostringstream out;
    out.precision(7);
    out << std::uppercase << value;
    return out.str();
}

std::string FloatText::oneDecimal(float value) {
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.7g", value);
    // Reading the digits back drops float noise: 0.35f is slightly below 0.35, but becomes 0.35,
    // then 3.5, then 4, and gives 0.4.
    double rounded = std::round(std::strtod(digits, nullptr) * 10) / 10;
    char out[64];
    // A value such as -0.04 rounds to negative zero, which would print as "-0.0".
    std::snprintf(out, sizeof out, "%.1f", rounded == 0 ? 0.0 : rounded);
    return out;
}
