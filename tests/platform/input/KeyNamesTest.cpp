/*
 * Checks how the text of a key chord becomes the list of keys to hold, with bare shift, ctrl and
 * alt read as the left-hand keys and the order of the text kept.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/KeyNames.h"

namespace {

using platform::KeyNames;
using Keys = std::vector<std::string>;

// A plus can belong to a key's name, as in "keypad +", so not every plus separates. One bad part
// empties the whole result: "shift+nokey" gives no keys, not a lone left shift.
TEST(KeyNamesTest, AChordHoldsItsModifiersFirst) {
    struct Case {
        const char* text;
        Keys keys;
    } cases[] = {
        {"right", {"right"}},
        {"shift+right", {"left shift", "right"}},
        {"ctrl+a", {"left ctrl", "a"}},
        {"alt+shift+up", {"left alt", "left shift", "up"}},
        {"right shift+d", {"right shift", "d"}},
        {"keypad +", {"keypad +"}},
        {"shift+keypad +", {"left shift", "keypad +"}},
        {"shift+", {}},
        {"+up", {}},
        {"shift+nokey", {}},
        {"hyper+up", {}},
        {"nokey", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeyNames::chord(c.text), c.keys) << c.text;
}

}  // namespace
