/*
 * Runs the store of owned items through one set of tests on two back ends, the saved list and the
 * SQLite table. Changes go through UserItemModel and are checked in three ways: by its own
 * queries, by an observer that reads the store during a notification, and by a separate reader of
 * the saved data. Rows meant to exist beforehand must be seeded before open(), since the store
 * loads its records as it starts. The tests at the end cover the choice between list and table at
 * the first start, and how Database binds values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "catalog/ItemTableSchema.h"
#include "catalog/UserItemDataConvert.h"
#include "catalog/UserItemDataPrefs.h"
#include "catalog/UserItemModel.h"
#include "core/NotificationNames.h"
#include "platform/core/DumpFields.h"
#include "platform/store/Sqlite.h"
#include "save/KeyDefine.h"
#include "save/SaveWrapper.h"
#include "scene/LayoutDBTemplate.h"
#include "support/TestContext.h"

namespace {

using STATUS = UserItemModel::STATUS;
using TYPE = MasterService::TYPE;
using Convert = UserItemDataConvert;

// Hears the store's notifications and reads the store at that moment.
struct ItemObserver : platform::Component {
    struct Heard {
        std::string name;
        platform::NotificationData data;
        std::vector<UserItem> stored;  // every record as the store gave it then
    };

    // open() sets this before it returns; record() uses it unchecked, so no item may change
    // earlier than that.
    UserItemModel* store = nullptr;
    std::vector<Heard> heard;

    void awake() override {
        observe(Notifications::ADD_ITEM, &ItemObserver::record);
        observe(Notifications::CHANGE_ITEM, &ItemObserver::record);
    }
    // The store is read inside the callback, which shows whether a change was already made when it
    // was announced. A notification without data is kept as an empty map.
    void record(const platform::Notification& n) {
        heard.push_back({n.name, n.data.value_or(platform::NotificationData{}), store->getItemListAll()});
    }
};

struct Backend {
    const char* name;
    bool usePrefs;
};

// One table of operations, run on either back end: both must give the same results.
class UserItemModelTest : public ::testing::TestWithParam<Backend> {
protected:
    UserItemModel& open() {
        // The template has to be registered first, because the store gets its database object from
        // it.
        marlo::LayoutDBTemplate::registerIn(t.ctx().templates());
        // The back end is chosen in the function passed to add; on the returned store it would
        // come too late, as the records are loaded by then.
        auto& store = t.ctx().scene().create("UserItemModel").add<UserItemModel>([](UserItemModel& m) {
            m.usePrefs = GetParam().usePrefs;
        });
        observer = &t.ctx().scene().create("observer").add<ItemObserver>();
        observer->store = &store;
        return store;
    }

    std::filesystem::path tableFile() const { return t.dataDir() / ItemTableSchema::FILE_NAME; }

    // Rows an earlier build kept in the item database.
    void seedTable(const std::vector<UserItem>& items) {
        // Both back ends start from this table: the saved list takes its rows over while it is
        // still empty. The connection closes at the end of the function, before the store opens
        // the file.
        platform::Sqlite db(tableFile());
        db.exec(ItemTableSchema::createTable(ItemTableSchema::TABLE_NAME));
        // The parameters are numbered in column order, so the bind calls below must keep to the
        // same order. Positions are widened from float to double.
        auto insert = db.prepare(
            "INSERT INTO items (id, master_id, position_x, position_y, status, type, sorting_order) "
            "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
        for (const UserItem& i : items)
            insert.bind(1, i.id)
                .bind(2, i.master_id)
                .bind(3, static_cast<double>(i.position_x))
                .bind(4, static_cast<double>(i.position_y))
                .bind(5, i.status)
                .bind(6, i.type)
                .bind(7, i.sorting_order)
                .run();
    }

    marlo::test::TestContext t;
    // Set anew by each open(), so it belongs to the scene of the latest one.
    ItemObserver* observer = nullptr;
};

TEST_P(UserItemModelTest, AFreshStoreGivesIdsOneAndTwoAndTheLastInsertId) {
    UserItemModel& store = open();
    EXPECT_TRUE(store.getItemListAll().empty());
    // 0 means that nothing has been added yet, since ids begin at 1.
    EXPECT_EQ(store.getLastInsertId(), 0);
    store.addItemData(401, TYPE::BACKGROUND);
    EXPECT_EQ(store.getLastInsertId(), 1);
    store.addItemData(501, TYPE::BGM);
    EXPECT_EQ(store.getLastInsertId(), 2);
    std::vector<UserItem> all = store.getItemListAll();
    ASSERT_EQ(all.size(), 2u);
    // The fields are id, master_id, x, y, status, type and sorting order. A new item has status 1,
    // not placed, and lies at 0, 0.
    EXPECT_EQ(all[0], (UserItem{1, 401, 0, 0, 1, 4, 0}));
    EXPECT_EQ(all[1], (UserItem{2, 501, 0, 0, 1, 5, 0}));
}

TEST_P(UserItemModelTest, RowsOfTheTableComeWithTheirIdsAndSurviveARelaunch) {
    // 1.5 and -2.25 are exact in binary, so the records can be compared for equality after being
    // stored. The gap between ids 3 and 7 matters below.
    std::vector<UserItem> old{{3, 101, 1.5f, -2.25f, 11, 1, 2}, {7, 201, 0, 0, 1, 2, 0}};
    seedTable(old);
    UserItemModel& store = open();
    EXPECT_EQ(store.getItemListAll(), old);
    EXPECT_EQ(store.getLastInsertId(), 7);
    store.addItemData(102, TYPE::DECORATION);
    // The next id follows the highest one, 7; the free ids 4 to 6 are not filled.
    EXPECT_EQ(store.getLastInsertId(), 8);

    // The first store ends with the relaunch, so only the reference from the second open() is used
    // from here on.
    t.relaunch();
    UserItemModel& again = open();
    std::vector<UserItem> all = again.getItemListAll();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[2].id, 8);
    EXPECT_EQ(all[2].master_id, 102);
}

TEST_P(UserItemModelTest, QueriesFilterByMasterStatusAndId) {
    UserItemModel& store = open();
    // Ids follow the order of adding: 1 to 3 are master 101 and 4 is master 202. Placing 2 and 4
    // leaves one placed and two unplaced items of 101.
    for (int master : {101, 101, 101, 202})
        store.addItemData(master, master == 202 ? TYPE::LIGHT : TYPE::DECORATION);
    store.setItemDataStatus(2, STATUS::ACTIVE);
    store.setItemDataStatus(4, STATUS::ACTIVE);

    EXPECT_EQ(store.getCountItemFromMaster(101), 3);  // placed or not
    EXPECT_EQ(store.getCountItemFromMaster(999), 0);
    EXPECT_EQ(store.getItemListFromMaster(101, STATUS::ACTIVE).size(), 1u);
    EXPECT_EQ(store.getItemListFromMaster(101, STATUS::NONE).size(), 2u);
    std::vector<UserItem> active = store.getItemListActive();
    ASSERT_EQ(active.size(), 2u);
    EXPECT_EQ(active[0].id, 2);
    EXPECT_EQ(active[1].id, 4);
    EXPECT_EQ(store.getItemData(4)->master_id, 202);
    // An unknown id gives an empty result, so callers must check it before they dereference it.
    EXPECT_FALSE(store.getItemData(99));
    // All four items still have sorting order 0, so the 100 does not come from any of them.
    EXPECT_EQ(store.getMaxSotingOrder(), 100);
}

TEST_P(UserItemModelTest, ItemsHandedOutAreCopiesOfWhatWasStored) {
    UserItemModel& store = open();
    store.addItemData(101, TYPE::DECORATION);
    // The dereference copies the record, and the three changes below must not reach that copy.
    UserItem before = *store.getItemData(1);
    store.setItemDataStatus(1, STATUS::ACTIVE);
    store.setItemDataPosition(1, 2.5f, -1.25f);
    store.setItemDataSortingOrder(1, 3);
    EXPECT_EQ(before, (UserItem{1, 101, 0, 0, 1, 1, 0}));
    EXPECT_EQ(*store.getItemData(1), (UserItem{1, 101, 2.5f, -1.25f, 11, 1, 3}));
}

TEST_P(UserItemModelTest, NotificationsCarryTheirDataAndFollowTheSavedChange) {
    UserItemModel& store = open();
    store.addItemData(133, TYPE::DECORATION);
    store.setItemDataPosition(1, 1.5f, 2);
    ASSERT_EQ(observer->heard.size(), 2u);

    const auto& added = observer->heard[0];
    EXPECT_EQ(added.name, "onAddItem");
    // The new id is not part of the announcement.
    EXPECT_EQ(added.data.count("id"), 0u);
    // any_cast needs the exact type and throws otherwise, so ids and states must be posted as int
    // and positions as float.
    EXPECT_EQ(std::any_cast<int>(added.data.at("master_id")), 133);
    EXPECT_EQ(std::any_cast<float>(added.data.at("position_x")), 0.0f);
    EXPECT_EQ(std::any_cast<float>(added.data.at("position_y")), 0.0f);
    EXPECT_EQ(std::any_cast<int>(added.data.at("status")), 1);
    EXPECT_EQ(std::any_cast<int>(added.data.at("type")), 1);
    EXPECT_EQ(std::any_cast<int>(added.data.at("sorting_order")), 0);
    ASSERT_EQ(added.stored.size(), 1u);  // already in the store when it was announced

    const auto& changed = observer->heard[1];
    EXPECT_EQ(changed.name, "onChangeItem");
    // A change names only the master, so a listener cannot tell from the data which of several
    // copies changed.
    ASSERT_EQ(changed.data.size(), 1u);
    EXPECT_EQ(std::any_cast<int>(changed.data.at("master_id")), 133);
    EXPECT_EQ(changed.stored.at(0).position_x, 1.5f);
}

TEST_P(UserItemModelTest, AnUpdateOfAnAbsentIdChangesAndPostsNothing) {
    UserItemModel& store = open();
    store.addItemData(101, TYPE::DECORATION);
    // Removes the announcement of the add, so that whatever is heard afterwards comes from the
    // updates.
    observer->heard.clear();
    std::vector<UserItem> before = store.getItemListAll();
    store.setItemDataStatus(42, STATUS::ACTIVE);
    store.setItemDataPosition(42, 1, 1);
    store.setItemDataSortingOrder(42, 5);
    EXPECT_TRUE(observer->heard.empty());
    EXPECT_EQ(store.getItemListAll(), before);
}

// Ids out of store order, items added between changes, and (saved list) the list reordered
// under the store: each change reaches the record of its id and no other.
TEST_P(UserItemModelTest, ChangesByIdReachTheirRecordWhateverTheOrderOfTheList) {
    // The highest id stands first, so the next new item gets 10 and not the last row's id plus
    // one.
    seedTable({{9, 101, 0, 0, 1, 1, 0}, {3, 102, 0, 0, 1, 1, 0}, {5, 103, 0, 0, 1, 1, 0}});
    UserItemModel& store = open();
    store.setItemDataPosition(3, 1, 2);
    store.addItemData(104, TYPE::DECORATION);
    store.setItemDataSortingOrder(10, 7);
    store.setItemDataStatus(5, STATUS::ACTIVE);
    if (GetParam().usePrefs) {
        // Turns the list round behind the store's back. A position remembered for an id would now
        // lead to another record, so the two changes that follow must find theirs again. The table
        // has no such list to reorder.
        auto& list = UserItemDataPrefs::itemList();
        std::reverse(list.begin(), list.end());
    }
    store.setItemDataPosition(9, -1, -2);
    store.setItemDataSortingOrder(3, 4);
    auto of = [&](int id) { return *store.getItemData(id); };
    EXPECT_EQ(of(9), (UserItem{9, 101, -1, -2, 1, 1, 0}));
    EXPECT_EQ(of(3), (UserItem{3, 102, 1, 2, 1, 1, 4}));
    EXPECT_EQ(of(5), (UserItem{5, 103, 0, 0, 11, 1, 0}));
    EXPECT_EQ(of(10), (UserItem{10, 104, 0, 0, 1, 1, 7}));
}

TEST_P(UserItemModelTest, AGroupSavesOnceAtItsEndAndObserversSeeEachChange) {
    UserItemModel& store = open();
    for (int i = 0; i < 3; ++i)
        store.addItemData(101, TYPE::DECORATION);
    observer->heard.clear();
    // The text as saved before the group, to compare with what the group leaves behind.
    std::string savedList = SaveWrapper::getString(KeyDefine::USER_ITEM_DB);
    // Reads past the store: the saved text is parsed anew, or a second connection opens the table
    // and sees only what is committed. -1 stands for an absent id, as no position in this test is
    // negative.
    auto committedX = [&](int id) {
        // What a second reader of the files sees: only what was committed.
        if (GetParam().usePrefs) {
            for (const UserItem& item :
                 SaveWrapper::deserialize(SaveWrapper::getString(KeyDefine::USER_ITEM_DB)))
                if (item.id == id) return item.position_x;
            return -1.0f;
        }
        platform::Sqlite other(tableFile());
        auto select = other.prepare("SELECT position_x FROM items WHERE id = ?1");
        select.bind(1, id);
        // The column belongs to the current row, so its value is taken before the statement is
        // reset.
        float x = select.step() ? static_cast<float>(select.columnDouble(0)) : -1.0f;
        select.reset();
        return x;
    };
    // Groups nest, and only the end of the outermost one saves.
    store.group([&] {
        store.group([&] {
            for (int id = 1; id <= 3; ++id) {
                store.setItemDataPosition(id, static_cast<float>(id), 0);
                // Inside the group an observer already reads the new position although nothing is
                // saved yet. Ids start at 1, so id 1 is at index 0.
                EXPECT_EQ(observer->heard.back().stored.at(id - 1).position_x, static_cast<float>(id));
            }
        });
        EXPECT_EQ(committedX(2), 0.0f);  // the inner group does not save on its own
    });
    // One notification came from each change, and the end of the group added none.
    EXPECT_EQ(observer->heard.size(), 3u);
    for (int id = 1; id <= 3; ++id)
        EXPECT_EQ(committedX(id), static_cast<float>(id));
    if (GetParam().usePrefs) {
        EXPECT_NE(SaveWrapper::getString(KeyDefine::USER_ITEM_DB), savedList);
    }
}

TEST_P(UserItemModelTest, TheDumpListsEveryRecordInStoreOrder) {
    UserItemModel& store = open();
    store.addItemData(401, TYPE::BACKGROUND);
    store.addItemData(133, TYPE::DECORATION);
    store.setItemDataStatus(2, STATUS::ACTIVE);
    store.setItemDataPosition(2, 0.5f, -4);
    store.setItemDataSortingOrder(2, 3);
    // The dump uses shorter names than the record: x, y and order. 0.5 and -4 are exact in binary,
    // so they compare equal as doubles.
    nlohmann::json items = t.ctx().dumpFields().build()["items"];
    EXPECT_EQ(
        items,
        (nlohmann::json{
            {{"id", 1}, {"master_id", 401}, {"status", 1}, {"type", 4}, {"x", 0.0}, {"y", 0.0}, {"order", 0}},
            {{"id", 2},
             {"master_id", 133},
             {"status", 11},
             {"type", 1},
             {"x", 0.5},
             {"y", -4.0},
             {"order", 3}},
        }));
}

// Each test runs once per back end, with the back end's name at the end of its own.
INSTANTIATE_TEST_SUITE_P(Backends, UserItemModelTest,
                         ::testing::Values(Backend{"Prefs", true}, Backend{"Database", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UserItemStoreStartTest, TheTableIsReadOnlyWhileTheSavedListIsEmpty) {
    marlo::test::TestContext t;
    {
        // The inner block closes this connection before the store opens the same file.
        platform::Sqlite db(t.dataDir() / ItemTableSchema::FILE_NAME);
        db.exec(ItemTableSchema::createTable(ItemTableSchema::TABLE_NAME));
        db.exec("INSERT INTO items VALUES (5, 101, 0, 0, 1, 1, 0)");
    }
    // Leaves usePrefs at its default. It returns a pointer because a lambda with a deduced return
    // type would copy the store if it returned the reference itself.
    auto start = [&] {
        marlo::LayoutDBTemplate::registerIn(t.ctx().templates());
        return &t.ctx().scene().create("UserItemModel").add<UserItemModel>();
    };
    EXPECT_EQ(start()->getLastInsertId(), 5);
    // The row with id 5 has moved into the saved list, which from now on is not empty.
    EXPECT_EQ(SaveWrapper::getList(KeyDefine::USER_ITEM_DB).size(), 1u);
    {
        platform::Sqlite db(t.dataDir() / ItemTableSchema::FILE_NAME);
        db.exec("INSERT INTO items VALUES (6, 102, 0, 0, 1, 1, 0)");
    }
    t.relaunch();
    // Row 6 was added to the table only, so it stays out: one item is found, not two.
    EXPECT_EQ(start()->getItemListAll().size(), 1u);
}

TEST(UserItemStoreStartTest, AnEmptyTableSavesAnEmptyListAndTheShippedFileIsCopied) {
    marlo::test::TestContext t;
    ASSERT_FALSE(std::filesystem::exists(t.dataDir() / ItemTableSchema::FILE_NAME));
    marlo::LayoutDBTemplate::registerIn(t.ctx().templates());
    auto& store = t.ctx().scene().create("UserItemModel").add<UserItemModel>();
    EXPECT_TRUE(store.getItemListAll().empty());
    // The key exists although the list is empty, so even a start without items writes the list.
    EXPECT_TRUE(SaveWrapper::hasKey(KeyDefine::USER_ITEM_DB));
    EXPECT_TRUE(std::filesystem::exists(t.dataDir() / ItemTableSchema::FILE_NAME));
    // The database object exists even when the items are kept in the saved list. It is asserted
    // because the next lines dereference it.
    ASSERT_TRUE(store.db);
    EXPECT_EQ(store.db->object().name(), "layoutDB");
    EXPECT_EQ(store.db->tableName, "items");
}

TEST(DatabaseTest, ValuesNeverBecomePartOfTheStatement) {
    marlo::test::TestContext t;
    auto& db = t.ctx().scene().create("layoutDB").add<Database>();
    db.setDB(ItemTableSchema::FILE_NAME, ItemTableSchema::TABLE_NAME);
    db.addData({{"master_id", 101}, {"status", 1}});
    db.addData({{"master_id", 102}, {"status", 1}});
    // Bound as values, these are texts that no column equals, not conditions or statements.
    EXPECT_TRUE(db.getList({{"master_id", std::string("0 OR 1 = 1")}}).empty());
    // The first map holds the new values and the second the condition. Joined into the statement,
    // this condition would match each row; bound as a value it matches none, so row 1 keeps status
    // 1.
    db.setData({{"status", 11}}, {{"id", std::string("1 OR 1 = 1")}});
    // Here the text is the new value: row 2 stores it unchanged, and the table is still there to
    // be read.
    db.setData({{"status", std::string("11; DROP TABLE items")}}, {{"id", 2}});
    std::vector<ItemRow> rows = db.getList();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(Convert::toInt(rows[0], "status"), 1);
    EXPECT_EQ(std::any_cast<std::string>(rows[1].at("status")), "11; DROP TABLE items");
    EXPECT_EQ(db.getMaxInsertId(), 2);
    EXPECT_EQ(Convert::toInt(*db.getData({{"master_id", 102}}), "id"), 2);
}

}  // namespace
