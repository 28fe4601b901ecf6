#pragma once
#include <string_view>

namespace platform {

// The names keys go by in Input: the desktop's key names in lower case ("f", "left ctrl",
// "keypad enter"), and "back" for the device's back key.
class KeyNames {
public:
    static bool known(std::string_view name);
};

}  // namespace platform
