#include "catalog/UserItemDataPrefs.h"

#include "platform/core/Context.h"
#include "save/KeyDefine.h"
#include "save/SaveWrapper.h"

std::vector<UserItem>& UserItemDataPrefs::itemList() {
    return platform::Context::current().statics<Statics>().itemList;
}

void UserItemDataPrefs::load() {
    itemList() = SaveWrapper::getList(KeyDefine::USER_ITEM_DB);
}

void UserItemDataPrefs::save() {
    SaveWrapper::setList(KeyDefine::USER_ITEM_DB, itemList());
}
