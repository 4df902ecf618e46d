#pragma once
// A file system for SQLite that breaks on request, for tests only.
//
// install() puts it in front of the default file system (sqlite3_vfs_find(nullptr)) and makes it
// the default, so every connection the game opens with sqlite3_open_v2(..., nullptr) goes through
// it, journal files included. It forwards every call and counts the calls that can make a write
// fail on a real disk: writes, syncs, locks to RESERVED or higher, truncations, file deletions
// (a rollback journal is deleted to commit) and the opening of a journal; and reads, whose failure
// in the middle of a transaction makes SQLite roll all of it back.
//
// arm(kind, n) makes the n-th such call from now fail with the error a disk would give
// (SQLITE_IOERR_WRITE, SQLITE_IOERR_FSYNC, SQLITE_IOERR_LOCK or SQLITE_BUSY, SQLITE_IOERR_TRUNCATE,
// SQLITE_IOERR_DELETE, SQLITE_CANTOPEN, SQLITE_IOERR_READ); a failing call changes nothing on disk. With `sticky` every later call of
// that kind fails as well, as a disk that has gone bad does, so that a rollback cannot clean up
// either and the next connection has to recover the journal left behind.
#include <array>

class faultVfs
{
public:
    enum class kind { write, sync, lock, truncate, remove, openJournal, read };
    static constexpr int kindCount = 7;

    // Registers the file system as the default; calling it again does nothing.
    static void install();
    // Whether a sync reaches the disk (it does unless told otherwise). A test that never cuts the
    // power needs no flush, and on a busy machine every flush waits for everybody else's.
    static void setRealSyncs(bool on);

    // The n-th call of `what` from now (n from 1) fails with `code` (0: the kind's usual error),
    // and with `sticky` every later one too. Counting starts again from zero.
    static void arm(kind what, int n, int code = 0, bool sticky = false);
    // No more failures; the counts go on.
    static void disarm();
    // Whether an armed failure has happened since the last arm().
    [[nodiscard]] static bool triggered();
    // How many calls failed since the last arm().
    [[nodiscard]] static int failures();

    // The calls of each kind seen since the last arm() or resetCounts().
    [[nodiscard]] static int seen(kind what);
    static void resetCounts();

    [[nodiscard]] static const char *name(kind what);
    // The error a failing call of that kind gives unless arm() names another.
    [[nodiscard]] static int defaultCode(kind what);
};
