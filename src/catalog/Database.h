#pragma once
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "catalog/ItemRow.h"
#include "platform/core/Component.h"
#include "platform/core/Fresh.h"
#include "platform/store/Sqlite.h"

// The owned-item database: one table, plain statements. Names are the game's own column names;
// every value goes in as a bound parameter, never into the statement's text. A statement that
// fails is logged and reads as no rows. A copy keeps the table name and opens a connection of
// its own with setDB.
class Database : public platform::Component {
public:
    // Name-value pairs in order: a value is an int, int64_t, float, double or std::string.
    using Values = std::vector<std::pair<std::string, std::any>>;

    std::string tableName;

    // Opens the file in the data folder (copying the shipped one on first use) and keeps the
    // table name; the table is made when the file has none.
    void setDB(const std::string& dbFileName, const std::string& useTableName);

    std::vector<ItemRow> getList();
    std::vector<ItemRow> getList(const Values& conditions);
    std::optional<ItemRow> getData(const Values& conditions);
    void addData(const Values& values);
    void setData(const Values& values, const Values& conditions);
    // The largest id; 0 for an empty table.
    int getMaxInsertId();

    // Every statement inside fn in one transaction: one commit for the whole group.
    void transaction(const std::function<void()>& fn);

private:
    static std::string whereClause(const Values& conditions, int firstIndex);
    platform::SqliteStatement& statement(const std::string& sql, const Values& first,
                                         const Values& second = {});
    std::vector<ItemRow> rows(const std::string& sql, const Values& conditions);
    void run(const std::string& sql, const Values& first, const Values& second = {});
    void endTransaction(bool keep);
    void failed(const std::string& sql, const std::exception& e);

    // The open connection and its prepared statements, which belong to this component alone.
    platform::Fresh<std::unique_ptr<platform::Sqlite>> db_;
    platform::Fresh<std::map<std::string, platform::SqliteStatement>> statements_;
};
