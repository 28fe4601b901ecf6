#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The names keys go by in Input: the desktop's key names in lower case ("f", "left ctrl",
// "keypad enter"), and "back" for the device's back key.
class KeyNames {
public:
    static bool known(std::string_view name);
    // The keys of a chord, modifiers first: "shift+up" is {"left shift", "up"} ("ctrl" and
    // "alt" likewise); a known name stays whole ("keypad +"); empty when a part is no key.
    static std::vector<std::string> chord(std::string_view text);
};

}  // namespace platform
