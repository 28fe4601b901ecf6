#pragma once

namespace platform::web {

// SQLite's file layer for the page: the default one, except that every time SQLite makes a
// change durable (a commit syncs the database, a finished journal is deleted) the data folder
// is flushed to IndexedDB right after the current step of the page. Installed once, before the
// first database opens.
class PersistingVfs {
public:
    static void install();
};

}  // namespace platform::web
