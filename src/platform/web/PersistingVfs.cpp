#include "platform/web/PersistingVfs.h"

#include <emscripten.h>
#include <sqlite3.h>

namespace platform::web {

namespace {

sqlite3_vfs* g_base = nullptr;
sqlite3_vfs g_vfs;
// Each open file is the base layer's file behind our own methods.
struct File {
    sqlite3_file head;
    sqlite3_io_methods methods;
    const char* name;  // SQLite keeps it until the file closes; null for a nameless temporary
    sqlite3_file* base() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

// The write itself runs in the page (pre.js), right after the game's step: several commits of
// one step make one write, of the files named and of whatever else in the folder changed.
// clang-format off
EM_JS(void, persist, (const char* path), {
    Module.marloStore.persist(path ? UTF8ToString(path) : "");
});
// clang-format on

int sync(sqlite3_file* f, int flags) {
    auto* file = reinterpret_cast<File*>(f);
    int rc = file->base()->pMethods->xSync(file->base(), flags);
    if (rc == SQLITE_OK) persist(file->name);
    return rc;
}

// The base file's methods, all forwarded, with xSync reporting the commit.
int close(sqlite3_file* f) {
    auto* file = reinterpret_cast<File*>(f);
    return file->base()->pMethods->xClose(file->base());
}
int read(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
    auto* b = reinterpret_cast<File*>(f)->base();
    return b->pMethods->xRead(b, buffer, amount, offset);
}
int write(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
    auto* b = reinterpret_cast<File*>(f)->base();
    return b->pMethods->xWrite(b, buffer, amount, offset);
}
int truncate(sqlite3_file* f, sqlite3_int64 size) {
    auto* b = reinterpret_cast<File*>(f)->base();
    return b->pMethods->xTruncate(b, size);
}
int fileSize(sqlite3_file* f, sqlite3_int64* size) {
    auto* b = reinterpret_cast<File*>(f)->base();
    return b->pMethods->xFileSize(b, size);
}
int lock(sqlite3_file* f, int level) {
    auto* b = reinterpret_cast<File*>(f)->base();
    return b->pMethods->xLock(b, level);
}
int unlock(sqlite3_file* f, int level) {
    auto* b = reinterpret_cast<File*>(f)->base();
    return b->pMethods->xUnlock(b, level);
}
int checkReservedLock(sqlite3_file* f, int* out) {
    auto* b = reinterpret_cast<File*>(f)->base();
    return b->pMethods->xCheckReservedLock(b, out);
}
int fileControl(sqlite3_file* f, int op, void* arg) {
    auto* b = reinterpret_cast<File*>(f)->base();
    return b->pMethods->xFileControl(b, op, arg);
}
int sectorSize(sqlite3_file* f) {
    auto* b = reinterpret_cast<File*>(f)->base();
    return b->pMethods->xSectorSize(b);
}
int deviceCharacteristics(sqlite3_file* f) {
    auto* b = reinterpret_cast<File*>(f)->base();
    return b->pMethods->xDeviceCharacteristics(b);
}

int open(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags) {
    auto* file = reinterpret_cast<File*>(f);
    int rc = g_base->xOpen(g_base, name, file->base(), flags, outFlags);
    if (rc != SQLITE_OK || !file->base()->pMethods) {
        file->head.pMethods = nullptr;
        return rc;
    }
    // Version 1 methods: the page's SQLite has no write-ahead log, so no shared memory.
    sqlite3_io_methods& m = file->methods;
    m = sqlite3_io_methods{};
    m.iVersion = 1;
    m.xClose = close;
    m.xRead = read;
    m.xWrite = write;
    m.xTruncate = truncate;
    m.xSync = sync;
    m.xFileSize = fileSize;
    m.xLock = lock;
    m.xUnlock = unlock;
    m.xCheckReservedLock = checkReservedLock;
    m.xFileControl = fileControl;
    m.xSectorSize = sectorSize;
    m.xDeviceCharacteristics = deviceCharacteristics;
    file->name = name;
    file->head.pMethods = &file->methods;
    return rc;
}

// A journal deleted ends a commit in rollback mode: that state must reach the disk too.
int remove(sqlite3_vfs*, const char* name, int syncDir) {
    int rc = g_base->xDelete(g_base, name, syncDir);
    if (rc == SQLITE_OK) persist(name);
    return rc;
}

int access(sqlite3_vfs*, const char* name, int flags, int* out) {
    return g_base->xAccess(g_base, name, flags, out);
}
int fullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return g_base->xFullPathname(g_base, name, size, out);
}
int randomness(sqlite3_vfs*, int size, char* out) {
    return g_base->xRandomness(g_base, size, out);
}
int sleep(sqlite3_vfs*, int microseconds) {
    return g_base->xSleep(g_base, microseconds);
}
int currentTime(sqlite3_vfs*, double* out) {
    return g_base->xCurrentTime(g_base, out);
}
int lastError(sqlite3_vfs*, int size, char* out) {
    return g_base->xGetLastError(g_base, size, out);
}

}  // namespace

void PersistingVfs::install() {
    if (g_base) return;
    sqlite3_initialize();
    g_base = sqlite3_vfs_find(nullptr);
    g_vfs = sqlite3_vfs{};
    g_vfs.iVersion = 1;
    g_vfs.szOsFile = static_cast<int>(sizeof(File)) + g_base->szOsFile;
    g_vfs.mxPathname = g_base->mxPathname;
    g_vfs.zName = "marlo-persisting";
    g_vfs.xOpen = open;
    g_vfs.xDelete = remove;
    g_vfs.xAccess = access;
    g_vfs.xFullPathname = fullPathname;
    g_vfs.xRandomness = randomness;
    g_vfs.xSleep = sleep;
    g_vfs.xCurrentTime = currentTime;
    g_vfs.xGetLastError = lastError;
    sqlite3_vfs_register(&g_vfs, 1);
}

}  // namespace platform::web
