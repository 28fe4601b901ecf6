#pragma once
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "catalog/Database.h"
#include "catalog/MasterService.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "save/UserItem.h"

// The store of owned items, through which the shop and the layout reach them. Two back ends
// give the same results: the preference store (the whole list saved as one value) or the item
// database (one row per item). Items handed out are copies. "onAddItem" and "onChangeItem"
// are posted once the change is saved, so an observer reading the store sees it.
namespace Pelk {
class TickerManager;
}

class UserItemModel : public platform::Component {
public:
    enum class STATUS { NONE = 1, ACTIVE = 11, DELETE = 99 };

    static constexpr const char* LAYOUT_DB_TEMPLATE = "Prefabs/LayoutDB";
    static constexpr int MAX_SORTING_ORDER = 100;

    platform::Ref<Database> db;
    // Tells the player once when saved items were lost.
    platform::Ref<Pelk::TickerManager> tickerManager;
    // The template that carries the Database component.
    std::string layoutDB = LAYOUT_DB_TEMPLATE;
    bool usePrefs = true;

    void awake() override;
    void start() override;

    std::vector<UserItem> getItemListAll();
    std::vector<UserItem> getItemListFromMaster(int master_id);
    std::vector<UserItem> getItemListFromMaster(int master_id, STATUS status);
    // Owned copies of the item, placed or not.
    int getCountItemFromMaster(int master_id);
    std::vector<UserItem> getItemListActive();
    std::optional<UserItem> getItemData(int id);
    // The drawing order of a decoration just placed.
    int getMaxSotingOrder() const { return MAX_SORTING_ORDER; }

    // An id the store does not hold changes nothing and posts nothing.
    void setItemDataPosition(int id, float x, float y);
    void setItemDataStatus(int id, STATUS status);
    void setItemDataSortingOrder(int id, int sorting_order);
    void addItemData(int master_id, MasterService::TYPE type);
    // The largest id, the one added last; 0 for an empty store.
    int getLastInsertId();

    // The changes made inside fn are saved together: one encode of the list (or one database
    // transaction) and one commit. Observers still hear each change as it happens, and read
    // the new values from the store. Groups nest; the outermost one saves.
    void group(const std::function<void()>& changes);

private:
    void _openDatabase();
    void _migrate();
    // The items of that master, in that state; none given: any.
    std::vector<UserItem> _select(std::optional<int> master_id, std::optional<STATUS> status);
    UserItem* _find(int id);
    void _update(int id, const Database::Values& values, const std::function<void(UserItem&)>& change);
    void _saveList();
    void _endGroup();
    void _registerDump();

    int groupDepth_ = 0;
    bool unsaved_ = false;
    std::unordered_map<int, size_t> byId_;  // id to position in the saved list
};
