#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "save/UserItem.h"

// The owned items of the preference store back end: the whole list in memory, saved as one
// list value under USER_ITEM_DB. Saving commits like every other saved value, so an item
// bought is kept even when the app is killed right after.
class UserItemDataPrefs {
public:
    static std::vector<UserItem>& itemList();
    // Where decorations may be: a saved position outside is brought inside, one that is no
    // number goes to the middle.
    static constexpr float MAX_X = 3, MAX_Y = 5;

    // An absent key gives an empty list. A list the strict reader refuses keeps every record that
    // is there whole: the others are logged by position, the saved text is kept aside (once) and
    // the repaired list takes its place in the same commit. Only a list with no readable record
    // gives an empty one.
    static void load();
    static void save();
    // How many records the last load could not read.
    static size_t unreadable();

private:
    struct Statics {
        std::vector<UserItem> itemList;
        size_t unreadable = 0;
    };
    static void _salvage(const std::string& text, const std::string& why);
};
