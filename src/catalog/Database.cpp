/*
 * Builds SQL text from names and numbered slots, binds the values separately and runs the result
 * on one SQLite connection. Reads go through rows and writes through run; both take a cached
 * prepared statement from statement and turn an SqliteError into a log entry. setDB has to come
 * first: until a connection is open, reads give no rows and writes are logged and dropped.
 */
#include "catalog/Database.h"

#include <cstdint>

#include "catalog/ItemTableSchema.h"
#include "platform/core/Context.h"
#include "platform/store/SqliteFile.h"

using platform::SqliteStatement;

namespace {

// SQLite counts slots from 1, so the first value belongs to ?1.
std::string placeholder(int index) {
    return "?" + std::to_string(index);
}

// any_cast on a pointer gives null unless the stored type matches exactly, so a value of another
// type, such as bool or const char*, is bound as NULL.
void bindValue(SqliteStatement& s, int index, const std::any& value) {
    if (const int* i = std::any_cast<int>(&value)) {
        s.bind(index, *i);
    } else if (const int64_t* l = std::any_cast<int64_t>(&value)) {
        s.bind(index, *l);
    } else if (const float* f = std::any_cast<float>(&value)) {
        s.bind(index, static_cast<double>(*f));
    } else if (const double* d = std::any_cast<double>(&value)) {
        s.bind(index, *d);
    } else if (const std::string* text = std::any_cast<std::string>(&value)) {
        s.bind(index, std::string_view(*text));
    } else {
        s.bindNull(index);
    }
}

// Whole numbers come out as int64_t and reals as double, even if an int or float was bound, so
// readers must cast to those kinds. NULL becomes an empty any.
std::any columnValue(const SqliteStatement& s, int column) {
    switch (s.columnType(column)) {
        case SqliteStatement::Type::Integer:
            return s.columnInt64(column);
        case SqliteStatement::Type::Float:
            return s.columnDouble(column);
        case SqliteStatement::Type::Text:
        case SqliteStatement::Type::Blob:
            return s.columnText(column);
        case SqliteStatement::Type::Null:
            break;
    }
    return {};
}

ItemRow readRow(const SqliteStatement& s) {
    ItemRow row;
    for (int column = 0; column < s.columnCount(); ++column)
        row[s.columnName(column)] = columnValue(s, column);
    return row;
}

}  // namespace

void Database::setDB(const std::string& dbFileName, const std::string& useTableName) {
    tableName = useTableName;
    // Prepared statements belong to the connection they were made on, so they must go before it is
    // closed.
    statements_->clear();
    db_->reset();
    try {
        *db_ = std::make_unique<platform::Sqlite>(platform::SqliteFile::open(context(), dbFileName));
        // Like the preferences: each commit survives the app being killed, without a disk sync.
        (*db_)->exec("PRAGMA journal_mode = WAL");
        (*db_)->exec("PRAGMA synchronous = NORMAL");
        (*db_)->exec(ItemTableSchema::createTable(tableName));
    } catch (const platform::SqliteError& e) {
        context().log().error("cannot open the database " + dbFileName + ": " + e.what());
        // Dropping a connection whose setup failed makes later calls fail in statement instead of
        // running on a half-prepared database.
        db_->reset();
    }
}

// For status and type with firstIndex 3 this gives " WHERE status = ?3 AND type = ?4". No
// conditions give an empty text, and the statement then covers the whole table.
std::string Database::whereClause(const Values& conditions, int firstIndex) {
    std::string clause;
    for (size_t i = 0; i < conditions.size(); ++i) {
        clause += (i == 0 ? " WHERE " : " AND ") + conditions[i].first + " = " +
                  placeholder(firstIndex + static_cast<int>(i));
    }
    return clause;
}

// The SQL text is the cache key, which works because values never appear in it: calls of the same
// shape share one statement. The returned reference is therefore only good until the next call
// with the same text binds new values.
SqliteStatement& Database::statement(const std::string& sql, const Values& first, const Values& second) {
    if (!*db_) throw platform::SqliteError("no database is open", 0);
    auto it = statements_->find(sql);
    if (it == statements_->end()) it = statements_->emplace(sql, (*db_)->prepare(sql)).first;
    // The index runs on from the first list into the second, so the SQL must number its slots in
    // that same order.
    int index = 1;
    for (const Values* values : {&first, &second})
        for (const auto& [name, value] : *values)
            bindValue(it->second, index++, value);
    return it->second;
}

void Database::failed(const std::string& sql, const std::exception& e) {
    context().log().error("database: " + sql + ": " + e.what());
}

std::vector<ItemRow> Database::rows(const std::string& sql, const Values& conditions) {
    std::vector<ItemRow> out;
    try {
        SqliteStatement& s = statement(sql, conditions);
        while (s.step())
            out.push_back(readRow(s));
    } catch (const platform::SqliteError& e) {
        failed(sql, e);
        // Rows read before the failure are discarded, so a caller gets the full result or nothing.
        return {};
    }
    return out;
}

void Database::run(const std::string& sql, const Values& first, const Values& second) {
    try {
        statement(sql, first, second).run();
    } catch (const platform::SqliteError& e) {
        failed(sql, e);
    }
}

std::vector<ItemRow> Database::getList() {
    return rows("SELECT * FROM " + tableName, {});
}

std::vector<ItemRow> Database::getList(const Values& conditions) {
    return rows("SELECT * FROM " + tableName + whereClause(conditions, 1), conditions);
}

std::optional<ItemRow> Database::getData(const Values& conditions) {
    std::vector<ItemRow> found =
        rows("SELECT * FROM " + tableName + whereClause(conditions, 1) + " LIMIT 1", conditions);
    if (found.empty()) return std::nullopt;
    return found.front();
}

void Database::addData(const Values& values) {
    std::string names, slots;
    for (size_t i = 0; i < values.size(); ++i) {
        names += (i == 0 ? "" : ",") + values[i].first;
        slots += (i == 0 ? "" : ",") + placeholder(static_cast<int>(i) + 1);
    }
    run("INSERT INTO " + tableName + " (" + names + ") VALUES(" + slots + ")", values);
}

// Empty conditions update every row of the table.
void Database::setData(const Values& values, const Values& conditions) {
    std::string assignments;
    for (size_t i = 0; i < values.size(); ++i)
        assignments += (i == 0 ? "" : ",") + values[i].first + " = " + placeholder(static_cast<int>(i) + 1);
    // The conditions' slots follow the values': with two values, those take ?1 and ?2 and the
    // first condition takes ?3, matching the binding order in statement.
    int next = static_cast<int>(values.size()) + 1;
    run("UPDATE " + tableName + " SET " + assignments + whereClause(conditions, next), values, conditions);
}

int Database::getMaxInsertId() {
    std::vector<ItemRow> found = rows("SELECT max(id) as max FROM " + tableName + " LIMIT 1", {});
    if (found.empty()) return 0;
    // On an empty table max(id) still yields one row, holding NULL, so the cast gives null and the
    // result is 0. A failed query also ends in 0.
    const int64_t* max = std::any_cast<int64_t>(&found.front()["max"]);
    return max ? static_cast<int>(*max) : 0;
}

// Savepoints can nest, unlike BEGIN, so a group may run inside another one; the data is committed
// when the outermost is released.
void Database::transaction(const std::function<void()>& fn) {
    try {
        if (!*db_) throw platform::SqliteError("no database is open", 0);
        (*db_)->exec("SAVEPOINT items_group");
    } catch (const platform::SqliteError& e) {
        failed("SAVEPOINT", e);
        // fn still runs when no savepoint could be set, but its statements are then not grouped by
        // this call.
        fn();
        return;
    }
    try {
        // run and rows catch their own SqliteError, so a failed statement does not undo the group;
        // only an exception that leaves fn does.
        fn();
    } catch (...) {
        endTransaction(false);
        throw;
    }
    endTransaction(true);
}

void Database::endTransaction(bool keep) {
    try {
        // ROLLBACK TO undoes the changes but leaves the savepoint open, so RELEASE has to follow
        // on both paths.
        if (!keep) (*db_)->exec("ROLLBACK TO items_group");
        (*db_)->exec("RELEASE items_group");
    } catch (const platform::SqliteError& e) {
        failed(keep ? "RELEASE" : "ROLLBACK", e);
    }
}
