/*
 * Decides whether a text names a key and splits chords such as "shift+up" into key names. A name
 * is accepted when it is a single lower-case letter or digit, an f key or an entry of the fixed
 * table; matching is exact, so "A" is refused. A chord loses its first part, is split again from
 * the rest, and comes back empty as soon as one part is no key.
 */
#include "platform/input/KeyNames.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace platform {

namespace {

// Letters, digits and f keys are missing here because known() accepts them by rule. "keypad +"
// contains the chord separator, so chord() has to test a whole text against this table before it
// splits.
constexpr std::string_view NAMED[] = {"back",        "return",
                                      "escape",      "backspace",
                                      "tab",         "space",
                                      "capslock",    "printscreen",
                                      "scrolllock",  "pause",
                                      "insert",      "home",
                                      "pageup",      "delete",
                                      "end",         "pagedown",
                                      "right",       "left",
                                      "down",        "up",
                                      "numlock",     "keypad /",
                                      "keypad *",    "keypad -",
                                      "keypad +",    "keypad enter",
                                      "keypad .",    "keypad =",
                                      "keypad 0",    "keypad 1",
                                      "keypad 2",    "keypad 3",
                                      "keypad 4",    "keypad 5",
                                      "keypad 6",    "keypad 7",
                                      "keypad 8",    "keypad 9",
                                      "application", "power",
                                      "execute",     "help",
                                      "menu",        "select",
                                      "stop",        "again",
                                      "undo",        "cut",
                                      "copy",        "paste",
                                      "find",        "mute",
                                      "volumeup",    "volumedown",
                                      "left ctrl",   "left shift",
                                      "left alt",    "left gui",
                                      "right ctrl",  "right shift",
                                      "right alt",   "right gui",
                                      "modeswitch",  "'",
                                      ",",           "-",
                                      ".",           "/",
                                      ";",           "=",
                                      "[",           "\\",
                                      "]",           "`",
                                      "ac back",     "ac home",
                                      "sleep"};

bool functionKey(std::string_view name) {
    if (name.size() < 2 || name.size() > 3 || name[0] != 'f') return false;
    if (!std::all_of(name.begin() + 1, name.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
    // At most two digits are left at this point, so stoi can neither throw nor overflow.
    int n = std::stoi(std::string(name.substr(1)));
    // The test of the first digit refuses "f01", which would otherwise read as 1; "f0" and "f25"
    // fail as well.
    return name[1] != '0' && n >= 1 && n <= 24;
}

}  // namespace

// Works from the left by recursion: "ctrl+shift+up" gives "left ctrl" and then the chord of
// "shift+up", so the result keeps the order of the text.
std::vector<std::string> KeyNames::chord(std::string_view text) {
    if (known(text)) return {std::string(text)};
    size_t plus = text.find('+');
    // A plus at either end leaves an empty part, and a text without one was already found unknown
    // above.
    if (plus == 0 || plus == std::string_view::npos || plus + 1 == text.size()) return {};
    std::string modifier(text.substr(0, plus));
    // The short forms mean the left-hand key; "right shift" has to be written out.
    if (modifier == "shift" || modifier == "ctrl" || modifier == "alt") modifier = "left " + modifier;
    std::vector<std::string> rest = chord(text.substr(plus + 1));
    if (!known(modifier) || rest.empty()) return {};
    rest.insert(rest.begin(), modifier);
    return rest;
}

bool KeyNames::known(std::string_view name) {
    if (name.size() == 1 && ((name[0] >= 'a' && name[0] <= 'z') || (name[0] >= '0' && name[0] <= '9')))
        return true;
    return functionKey(name) || std::find(std::begin(NAMED), std::end(NAMED), name) != std::end(NAMED);
}

}  // namespace platform
