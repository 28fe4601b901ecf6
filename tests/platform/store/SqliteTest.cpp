/*
 * Checks the SQLite wrapper on in-memory databases. One prepared insert is bound and run
 * repeatedly, and a select reads the rows back in rowid order to compare types and contents. The
 * second test provokes errors and then goes on with the same connection and statement.
 */
#include "platform/store/Sqlite.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(SqliteTest, BoundValuesKeepTheirTypes) {
    Sqlite db(Sqlite::IN_MEMORY);
    // The column declares no type, so SQLite converts nothing and keeps each value in the storage
    // class it was bound with.
    db.exec("CREATE TABLE t (v)");
    SqliteStatement insert = db.prepare("INSERT INTO t (v) VALUES (?1)");
    insert.bind(1, 7).run();
    // 2^40 needs more than 32 bits, so narrowing on the way in or out would show.
    insert.bind(1, int64_t{1} << 40).run();
    insert.bind(1, 0.5).run();
    insert.bind(1, std::string_view("x'); DROP TABLE t; --")).run();
    insert.bindNull(1).run();
    EXPECT_EQ(db.changes(), 1);
    EXPECT_EQ(db.lastInsertRowId(), 5);

    SqliteStatement select = db.prepare("SELECT v AS value FROM t ORDER BY rowid");
    EXPECT_EQ(select.columnCount(), 1);
    EXPECT_EQ(select.columnName(0), "value");
    ASSERT_TRUE(select.step());
    EXPECT_EQ(select.columnType(0), SqliteStatement::Type::Integer);
    EXPECT_EQ(select.columnInt(0), 7);
    ASSERT_TRUE(select.step());
    EXPECT_EQ(select.columnInt64(0), int64_t{1} << 40);
    ASSERT_TRUE(select.step());
    EXPECT_EQ(select.columnType(0), SqliteStatement::Type::Float);
    EXPECT_EQ(select.columnDouble(0), 0.5);
    ASSERT_TRUE(select.step());
    EXPECT_EQ(select.columnType(0), SqliteStatement::Type::Text);
    EXPECT_EQ(select.columnText(0), "x'); DROP TABLE t; --");
    ASSERT_TRUE(select.step());
    EXPECT_EQ(select.columnType(0), SqliteStatement::Type::Null);
    EXPECT_FALSE(select.step());
}

TEST(SqliteTest, FailuresThrowAndLeaveTheStatementUsable) {
    Sqlite db(Sqlite::IN_MEMORY);
    EXPECT_THROW(db.prepare("SELEC nothing"), SqliteError);
    EXPECT_THROW(db.exec("INSERT INTO missing VALUES (1)"), SqliteError);

    db.exec("CREATE TABLE t (k TEXT PRIMARY KEY)");
    SqliteStatement insert = db.prepare("INSERT INTO t (k) VALUES (?1)");
    insert.bind(1, std::string_view("a")).run();
    // Nothing is bound again: the statement still holds "a", which breaks the primary key.
    EXPECT_THROW(insert.run(), SqliteError);
    insert.bind(1, std::string_view("b")).run();
    EXPECT_EQ(db.lastInsertRowId(), 2);
}

}  // namespace
