#pragma once

namespace platform::web {

// SQLite's file layer for the page: the default one, except that every time SQLite makes a
// change durable (a commit syncs the database, a finished journal is deleted) the file is written
// to IndexedDB, with the rest of the data folder's changes, right after the current step of the
// page. The page's SQLite has no write-ahead log: each commit is the database file and a rollback
// journal, deleted when the commit is whole, so a write taken between two steps is never a half
// commit. Installed once, before the first database opens.
class PersistingVfs {
public:
    static void install();
};

}  // namespace platform::web
