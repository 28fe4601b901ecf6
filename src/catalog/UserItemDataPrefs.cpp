/*
 * Keeps the list of owned items in the statics of the current context and moves it to and from one
 * saved value. load() tries the strict reader first; when that throws, _salvage() collects the
 * records that can still be read and saves the repaired list. Positions are brought within bounds
 * on both of these ways in.
 */
#include "catalog/UserItemDataPrefs.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/core/Context.h"
#include "save/Base64.h"
#include "save/KeyDefine.h"
#include "save/NrbfError.h"
#include "save/NrbfSalvage.h"
#include "save/SaveWrapper.h"

std::vector<UserItem>& UserItemDataPrefs::itemList() {
    return platform::Context::current().statics<Statics>().itemList;
}

namespace {

float inside(float value, float bound) {
    // The finite test comes first because clamp would let a NaN through. With a bound of 3, 7.5
    // becomes 3 and -4 becomes -3, but an infinity becomes 0.
    return std::isfinite(value) ? std::clamp(value, -bound, bound) : 0.0f;
}

std::vector<UserItem> placedInside(std::vector<UserItem> items) {
    for (UserItem& item : items) {
        item.position_x = inside(item.position_x, UserItemDataPrefs::MAX_X);
        item.position_y = inside(item.position_y, UserItemDataPrefs::MAX_Y);
    }
    return items;
}

}  // namespace

size_t UserItemDataPrefs::unreadable() {
    return platform::Context::current().statics<Statics>().unreadable;
}

void UserItemDataPrefs::load() {
    // Reset first, so that a load without trouble does not report the losses of an earlier one.
    platform::Context::current().statics<Statics>().unreadable = 0;
    const std::string text = SaveWrapper::getString(KeyDefine::USER_ITEM_DB);
    try {
        itemList() = placedInside(SaveWrapper::deserialize(text));
    } catch (const NrbfError& e) {
        _salvage(text, e.what());
    }
}

void UserItemDataPrefs::_salvage(const std::string& text, const std::string& why) {
    std::optional<std::vector<uint8_t>> bytes = Base64::decode(text);
    NrbfSalvage::Result found = bytes ? NrbfSalvage::read(*bytes) : NrbfSalvage::Result{};
    // With no record to keep, this returns before the copy and the count, so unreadable() stays 0.
    if (found.items.empty()) {
        itemList() = SaveWrapper::getList(KeyDefine::USER_ITEM_DB);
        return;
    }
    platform::Log& log = platform::Context::current().log();
    log.error("saved item list unreadable (" + why + "); " + std::to_string(found.items.size()) +
              " items kept");
    for (size_t index : found.unreadable)
        log.error("saved item " + std::to_string(index) + " could not be read and is left out");
    // Must come before the transaction, since save() writes whatever itemList() holds.
    itemList() = placedInside(std::move(found.items));
    platform::Context::current().statics<Statics>().unreadable = found.unreadable.size();
    // The text as it was is kept once; a later repair never replaces it. Both in one commit, so
    // a kill leaves the old text or the repaired list with its copy.
    const std::string original = KeyDefine::USER_ITEM_DB + SaveWrapper::CORRUPT_SUFFIX;
    SaveWrapper::transaction([&] {
        if (!SaveWrapper::hasKey(original)) SaveWrapper::setString(original, text);
        save();
    });
}

void UserItemDataPrefs::save() {
    SaveWrapper::setList(KeyDefine::USER_ITEM_DB, itemList());
}
