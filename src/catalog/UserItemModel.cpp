/*
 * Answers queries about owned items and changes them, with usePrefs choosing between the in-memory
 * preference list and the database. Reads go through _select() or getItemData(). Changes to an
 * item go through _update(), which applies them to the chosen back end and then posts a
 * notification. With preferences, writes pass through _saveList(), which puts them off while a
 * group is open. awake() has to run first, as it opens the database and loads the list.
 */
#include "catalog/UserItemModel.h"

#include <algorithm>

#include "catalog/ItemTableSchema.h"
#include "catalog/UserItemDataConvert.h"
#include "catalog/UserItemDataPrefs.h"
#include "core/NotificationNames.h"
#include "platform/core/Context.h"
#include "platform/core/DumpFields.h"
#include "platform/notify/NotificationCenter.h"
#include "ui/StringManager.h"
#include "ui/TickerManager.h"

using Convert = UserItemDataConvert;

// The database is opened even when preferences are used, because _migrate() reads the old items
// from it. An empty list is the only sign that a migration is due, so a player who owns nothing
// goes through it at each awake.
void UserItemModel::awake() {
    _openDatabase();
    if (usePrefs) {
        UserItemDataPrefs::load();
        if (UserItemDataPrefs::itemList().empty()) _migrate();
    }
    _registerDump();
}

// Told once: the repaired list reads whole at the next launch.
void UserItemModel::start() {
    // The count is set by UserItemDataPrefs::load(), so this has to run after awake().
    size_t lost = UserItemDataPrefs::unreadable();
    if (lost == 0) return;
    if (Pelk::TickerManager* ticker = tickerManager.get())
        ticker->add(StringManager::Instance().get("MESSAGE_ITEMS_UNREADABLE", std::to_string(lost)));
}

void UserItemModel::_openDatabase() {
    platform::SceneObject* instance = context().instantiate(layoutDB);
    Database* found = instance ? instance->get<Database>() : nullptr;
    // Without a Database, db stays unset: queries on the database back end then give empty
    // results, and a migration has nothing to copy.
    if (!found) {
        context().log().error("UserItemModel: the template " + layoutDB + " carries no Database");
        return;
    }
    instance->setName("layoutDB");
    db = platform::Ref<Database>(found);
    db->setDB(ItemTableSchema::FILE_NAME, ItemTableSchema::TABLE_NAME);
}

// Items kept in the database by earlier builds become the saved list, ids and all.
void UserItemModel::_migrate() {
    if (db) UserItemDataPrefs::itemList() = Convert::toRecordList(db->getList());
    UserItemDataPrefs::save();
}

// Both conditions must hold when both are given: for master 7 and ACTIVE, an item of master 7 with
// status 1 is left out. The two branches have to filter alike, so a new condition belongs in both.
std::vector<UserItem> UserItemModel::_select(std::optional<int> master_id, std::optional<STATUS> status) {
    if (!usePrefs) {
        if (!db) return {};
        Database::Values conditions;
        if (master_id) conditions.emplace_back("master_id", *master_id);
        if (status) conditions.emplace_back("status", static_cast<int>(*status));
        return Convert::toRecordList(conditions.empty() ? db->getList() : db->getList(conditions));
    }
    std::vector<UserItem> out;
    for (const UserItem& item : UserItemDataPrefs::itemList()) {
        if (master_id && item.master_id != *master_id) continue;
        if (status && item.status != static_cast<int>(*status)) continue;
        out.push_back(item);
    }
    return out;
}

std::vector<UserItem> UserItemModel::getItemListAll() {
    return _select(std::nullopt, std::nullopt);
}

std::vector<UserItem> UserItemModel::getItemListFromMaster(int master_id) {
    return _select(master_id, std::nullopt);
}

std::vector<UserItem> UserItemModel::getItemListFromMaster(int master_id, STATUS status) {
    return _select(master_id, status);
}

int UserItemModel::getCountItemFromMaster(int master_id) {
    return static_cast<int>(getItemListFromMaster(master_id).size());
}

std::vector<UserItem> UserItemModel::getItemListActive() {
    return _select(std::nullopt, STATUS::ACTIVE);
}

std::optional<UserItem> UserItemModel::getItemData(int id) {
    if (!usePrefs) {
        // A missing database and a missing row both end as no item.
        std::optional<ItemRow> row = db ? db->getData({{"id", id}}) : std::nullopt;
        if (!row) return std::nullopt;
        return Convert::toRecord(*row);
    }
    const UserItem* item = _find(id);
    if (!item) return std::nullopt;
    return *item;
}

// Through an index of positions, built again when the list no longer matches it (after an add,
// a load or a migration): a layout save changes every placed decoration, each by its id.
UserItem* UserItemModel::_find(int id) {
    auto& list = UserItemDataPrefs::itemList();
    // An index entry is trusted only after its position is within the list and the record there
    // still has this id. That check is what lets other code change the list without telling the
    // index.
    auto indexed = [&]() -> UserItem* {
        auto it = byId_.find(id);
        return it != byId_.end() && it->second < list.size() && list[it->second].id == id ? &list[it->second]
                                                                                          : nullptr;
    };
    if (UserItem* item = indexed()) return item;
    // A miss rebuilds the whole index, then looks once more. An id just added is found this way,
    // and an id the list does not hold costs a full pass on each call.
    byId_.clear();
    // The first record of an id wins, as in a search from the front.
    for (size_t i = 0; i < list.size(); ++i)
        byId_.emplace(list[i].id, i);
    return indexed();
}

// The change is given twice, as columns for the database and as a function for the record in
// memory. Both have to set the same fields, or the back ends would drift apart.
void UserItemModel::setItemDataPosition(int id, float x, float y) {
    _update(id, {{"position_x", x}, {"position_y", y}}, [=](UserItem& item) {
        item.position_x = x;
        item.position_y = y;
    });
}

void UserItemModel::setItemDataStatus(int id, STATUS status) {
    _update(id, {{"status", static_cast<int>(status)}},
            [=](UserItem& item) { item.status = static_cast<int>(status); });
}

void UserItemModel::setItemDataSortingOrder(int id, int sorting_order) {
    _update(id, {{"sorting_order", sorting_order}},
            [=](UserItem& item) { item.sorting_order = sorting_order; });
}

// The list record is changed in place: a save of many decorations makes thousands of these.
void UserItemModel::_update(int id, const Database::Values& values,
                            const std::function<void(UserItem&)>& change) {
    // Stays empty when no item was changed, which is what keeps the notification below from being
    // posted.
    std::optional<int> master_id;
    if (usePrefs) {
        UserItem* item = _find(id);
        if (!item) return;
        change(*item);
        master_id = item->master_id;
        // Saved before the notification goes out. Inside a group this only marks the list as
        // unsaved, while observers still read the new values from memory.
        _saveList();
    } else if (db) {
        db->setData(values, {{"id", id}});
        // The row is read back because the notification needs its master_id, which the caller does
        // not pass. An id without a row gives none.
        std::optional<UserItem> changed = getItemData(id);
        if (changed) master_id = changed->master_id;
    }
    if (!master_id) return;
    platform::NotificationCenter::defaultCenter().postNotification(
        this, Notifications::CHANGE_ITEM, platform::NotificationData{{"master_id", *master_id}});
}

void UserItemModel::addItemData(int master_id, MasterService::TYPE type) {
    Database::Values values{{"master_id", master_id},
                            {"position_x", 0.0f},
                            {"position_y", 0.0f},
                            {"status", static_cast<int>(STATUS::NONE)},
                            {"type", static_cast<int>(type)},
                            {"sorting_order", 0}};
    // Observers are told the new item's columns by name.
    platform::NotificationData data(values.begin(), values.end());
    if (usePrefs) {
        UserItem item;
        // One above the largest id in use: ids 1, 2 and 5 give 6, and an empty list gives 1.
        item.id = getLastInsertId() + 1;
        item.master_id = master_id;
        item.status = static_cast<int>(STATUS::NONE);
        item.type = static_cast<int>(type);
        UserItemDataPrefs::itemList().push_back(item);
        _saveList();
    } else if (db) {
        // The values carry no id, unlike the record built for the preference list above.
        db->addData(values);
    }
    platform::NotificationCenter::defaultCenter().postNotification(this, Notifications::ADD_ITEM, data);
}

int UserItemModel::getLastInsertId() {
    if (!usePrefs) return db ? db->getMaxInsertId() : 0;
    // Starting from 0 gives an empty list the answer 0. The list is scanned in full, so the order
    // of the records does not matter.
    int largest = 0;
    for (const UserItem& item : UserItemDataPrefs::itemList())
        largest = std::max(largest, item.id);
    return largest;
}

// The database back end hands the whole group to its own transaction. Otherwise a depth counter
// holds back the saves until the outermost group ends.
void UserItemModel::group(const std::function<void()>& changes) {
    if (!usePrefs && db) {
        db->transaction(changes);
        return;
    }
    ++groupDepth_;
    // Also when a change throws: what changed so far is in memory and was announced.
    struct End {
        UserItemModel& model;
        // The destructor runs on a normal return and on an exception alike, so the depth always
        // comes back down.
        ~End() { model._endGroup(); }
    } end{*this};
    changes();
}

void UserItemModel::_endGroup() {
    // With two nested groups the inner end takes the depth from 2 to 1 and saves nothing; the
    // outer end reaches 0 and saves once. A group that changed nothing writes nothing.
    if (--groupDepth_ == 0 && unsaved_) _saveList();
}

void UserItemModel::_saveList() {
    // Outside a group the flag becomes false and the list is saved at once. _endGroup() calls this
    // with the depth already at 0, so the same line clears the flag for the held-back save.
    unsaved_ = groupDepth_ > 0;
    if (!unsaved_) UserItemDataPrefs::save();
}

void UserItemModel::_registerDump() {
    context().dumpFields().add("items", {*this, [this](nlohmann::json& out) {
                                             out = nlohmann::json::array();
                                             // Reads through getItemListAll(), so the dump shows
                                             // the items of whichever back end is in use.
                                             for (const UserItem& item : getItemListAll()) {
                                                 out.push_back({{"id", item.id},
                                                                {"master_id", item.master_id},
                                                                {"status", item.status},
                                                                {"type", item.type},
                                                                {"x", item.position_x},
                                                                {"y", item.position_y},
                                                                {"order", item.sorting_order}});
                                             }
                                         }});
}
