#pragma once
#include <vector>

#include "save/UserItem.h"

// The owned items of the preference store back end: the whole list in memory, saved as one
// list value under USER_ITEM_DB. Saving commits like every other saved value, so an item
// bought is kept even when the app is killed right after.
class UserItemDataPrefs {
public:
    static std::vector<UserItem>& itemList();
    // An absent or unreadable key gives an empty list.
    static void load();
    static void save();

private:
    struct Statics {
        std::vector<UserItem> itemList;
    };
};
