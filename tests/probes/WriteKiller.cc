/*
 * Slips a counting layer between SQLite and its default file system. install() registers a copy of
 * the default VFS whose open function wraps each real file in a Counted, and the wrapper's method
 * table passes calls on to that file. Only write() does more: once armed, it counts the call and
 * raises SIGKILL when the chosen number is reached. The count is shared by all wrapped files, so
 * it numbers their writes in one sequence.
 */
#include "probes/WriteKiller.h"

#include <sqlite3.h>

#include <csignal>
#include <cstddef>

namespace {

// SQLite sees only the base, so it must stay the first member for the casts from sqlite3_file* to
// hold.
struct Counted {
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_vfs* realVfs = nullptr;
sqlite3_vfs killingVfs;
sqlite3_io_methods countedIo;
long counted = 0;
// Zero means not armed: writes then pass through uncounted.
long killAt = 0;

sqlite3_file* real(sqlite3_file* f) {
    return reinterpret_cast<Counted*>(f)->real;
}

int write(sqlite3_file* f, const void* data, int n, sqlite3_int64 offset) {
    // The kill comes before the forwarding: with killAt at 3, two writes reach the real file and
    // the third does not.
    if (killAt > 0 && ++counted == killAt) std::raise(SIGKILL);
    return real(f)->pMethods->xWrite(real(f), data, n, offset);
}

int close(sqlite3_file* f) {
    // A real file without methods was never opened far enough to need closing.
    int rc = real(f)->pMethods ? real(f)->pMethods->xClose(real(f)) : SQLITE_OK;
    f->pMethods = nullptr;
    return rc;
}

// Everything but writes goes straight to the real file.
void forwardAll(sqlite3_io_methods& io) {
    io.xRead = [](sqlite3_file* f, void* d, int n, sqlite3_int64 o) {
        return real(f)->pMethods->xRead(real(f), d, n, o);
    };
    io.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) {
        return real(f)->pMethods->xTruncate(real(f), size);
    };
    io.xSync = [](sqlite3_file* f, int flags) { return real(f)->pMethods->xSync(real(f), flags); };
    io.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) {
        return real(f)->pMethods->xFileSize(real(f), size);
    };
    io.xLock = [](sqlite3_file* f, int lock) { return real(f)->pMethods->xLock(real(f), lock); };
    io.xUnlock = [](sqlite3_file* f, int lock) { return real(f)->pMethods->xUnlock(real(f), lock); };
    io.xCheckReservedLock = [](sqlite3_file* f, int* out) {
        return real(f)->pMethods->xCheckReservedLock(real(f), out);
    };
    io.xFileControl = [](sqlite3_file* f, int op, void* arg) {
        return real(f)->pMethods->xFileControl(real(f), op, arg);
    };
    io.xSectorSize = [](sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); };
    io.xDeviceCharacteristics = [](sqlite3_file* f) {
        return real(f)->pMethods->xDeviceCharacteristics(real(f));
    };
    io.xShmMap = [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
        return real(f)->pMethods->xShmMap(real(f), page, size, extend, out);
    };
    io.xShmLock = [](sqlite3_file* f, int offset, int n, int flags) {
        return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
    };
    io.xShmBarrier = [](sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); };
    io.xShmUnmap = [](sqlite3_file* f, int remove) { return real(f)->pMethods->xShmUnmap(real(f), remove); };
    // No memory-mapped reads: every page comes through xRead.
    io.xFetch = nullptr;
    io.xUnfetch = nullptr;
}

int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    auto* counted = reinterpret_cast<Counted*>(f);
    // The real file's own structure lies directly behind the wrapper, in the extra room that
    // install() asks for through szOsFile.
    counted->real = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(f) + sizeof(Counted));
    int rc = realVfs->xOpen(realVfs, name, counted->real, flags, outFlags);
    // SQLite calls xClose whenever pMethods is set, even after a failed open, so the wrapper has
    // methods only if the real file has them.
    f->pMethods = counted->real->pMethods ? &countedIo : nullptr;
    return rc;
}

}  // namespace

void WriteKiller::install() {
    realVfs = sqlite3_vfs_find(nullptr);
    // Starting from a copy keeps the other file system functions, such as delete and access, as
    // they are.
    killingVfs = *realVfs;
    killingVfs.zName = "write-killer";
    killingVfs.szOsFile = static_cast<int>(sizeof(Counted)) + realVfs->szOsFile;
    killingVfs.xOpen = open;
    countedIo = sqlite3_io_methods{};
    // Version 2 covers the shared-memory methods that WAL mode uses, but not xFetch and xUnfetch,
    // which belong to version 3.
    countedIo.iVersion = 2;
    countedIo.xClose = close;
    countedIo.xWrite = write;
    forwardAll(countedIo);
    // The 1 makes this the default VFS, so connections that name none get it; files opened earlier
    // stay uncounted.
    sqlite3_vfs_register(&killingVfs, 1);
}

// Restarts the count as well. A huge number such as LONG_MAX counts without ever killing, while 0
// turns counting off.
void WriteKiller::arm(long at) {
    counted = 0;
    killAt = at;
}

long WriteKiller::writes() {
    return counted;
}
