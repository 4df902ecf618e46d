/*
 * A pass-through layer between SQLite and the default file system that counts chosen calls and can
 * make one of them fail. SQLite enters through the shim's open, which builds a wrapper around the
 * real file. Calls on that file then reach the wrapper's method table, where the counted kinds ask
 * failureFor first and forward only if it answers SQLITE_OK. The public functions share one
 * process-wide state with these callbacks, so arming affects connections already open through the
 * shim. install() must run before a connection is opened, because a connection keeps the file
 * system it was opened with.
 */
#include "faultVfs.h"

#include <atomic>
#include <sqlite3.h>

namespace {

// Each field is atomic because SQLite may call in from several threads while a test arms or reads
// the counts. The fields are not updated as one unit, so arm() depends on the order of its stores.
struct faultState
{
    // Indexed by the numeric value of the kind, so kindCount must grow with the enum.
    std::array<std::atomic<int>, faultVfs::kindCount> seen{};
    // -1 equals no kind's index, which is what disarmed means.
    std::atomic<int> armedKind{-1};
    std::atomic<int> armedAt{0};
    std::atomic<int> code{0};
    std::atomic<bool> sticky{false};
    std::atomic<int> failures{0};
    // Neither arm() nor disarm() touches this; it holds until setRealSyncs changes it.
    std::atomic<bool> realSyncs{true};
};

faultState &state()
{
    static faultState s;
    return s;
}

// Null until install() has run, so it also serves as the installed flag.
sqlite3_vfs *realVfs = nullptr;
// SQLite keeps a pointer to this structure after registration, so it needs static lifetime.
sqlite3_vfs shim{};

// Counts a call of that kind and says whether it is to fail (and with which code).
int failureFor(faultVfs::kind what)
{
    faultState &s = state();
    const int index = int(what);
    // Counted before the armed kind is looked at, so counts go on while disarmed or while another
    // kind is armed. The atomic increment gives concurrent callers different numbers.
    const int count = ++s.seen[std::size_t(index)];
    if (s.armedKind.load() != index)
        return SQLITE_OK;
    const int at = s.armedAt.load();
    // Armed at 3, calls 1 and 2 pass and call 3 fails; call 4 passes again unless sticky is set,
    // when it and all later ones fail.
    if (count == at || (s.sticky.load() && count > at)) {
        ++s.failures;
        return s.code.load();
    }
    return SQLITE_OK;
}

// A file of the shim: its own header, the real file right behind it.
struct shimFile
{
    // Must stay the first member: SQLite passes a pointer to this header, and realOf casts it back
    // to the whole structure.
    sqlite3_file base;
    // Points into the same block of memory, which SQLite allocates, so it is never freed
    // separately.
    sqlite3_file *real;
};

sqlite3_file *realOf(sqlite3_file *file)
{
    return reinterpret_cast<shimFile *>(file)->real;
}

int shimClose(sqlite3_file *file)
{
    sqlite3_file *real = realOf(file);
    int rc = SQLITE_OK;
    if (real->pMethods)
        rc = real->pMethods->xClose(real);
    // Cleared even when the real close reports an error; that error is still returned.
    file->pMethods = nullptr;
    return rc;
}

int shimRead(sqlite3_file *file, void *buffer, int amount, sqlite3_int64 offset)
{
    if (const int rc = failureFor(faultVfs::kind::read))
        return rc;
    sqlite3_file *real = realOf(file);
    return real->pMethods->xRead(real, buffer, amount, offset);
}

int shimWrite(sqlite3_file *file, const void *buffer, int amount, sqlite3_int64 offset)
{
    if (const int rc = failureFor(faultVfs::kind::write))
        return rc;
    sqlite3_file *real = realOf(file);
    return real->pMethods->xWrite(real, buffer, amount, offset);
}

int shimTruncate(sqlite3_file *file, sqlite3_int64 size)
{
    if (const int rc = failureFor(faultVfs::kind::truncate))
        return rc;
    sqlite3_file *real = realOf(file);
    return real->pMethods->xTruncate(real, size);
}

int shimSync(sqlite3_file *file, int flags)
{
    // Asked before the realSyncs test, so syncs are counted and can fail even when flushing is
    // switched off.
    if (const int rc = failureFor(faultVfs::kind::sync))
        return rc;
    if (!state().realSyncs.load())
        return SQLITE_OK;
    sqlite3_file *real = realOf(file);
    return real->pMethods->xSync(real, flags);
}

int shimFileSize(sqlite3_file *file, sqlite3_int64 *size)
{
    sqlite3_file *real = realOf(file);
    return real->pMethods->xFileSize(real, size);
}

int shimLock(sqlite3_file *file, int level)
{
    // SHARED locks pass uncounted. A rollback-journal commit that goes from RESERVED to EXCLUSIVE
    // counts as two lock calls.
    if (level >= SQLITE_LOCK_RESERVED)
        if (const int rc = failureFor(faultVfs::kind::lock))
            return rc;
    sqlite3_file *real = realOf(file);
    return real->pMethods->xLock(real, level);
}

int shimUnlock(sqlite3_file *file, int level)
{
    sqlite3_file *real = realOf(file);
    return real->pMethods->xUnlock(real, level);
}

int shimCheckReservedLock(sqlite3_file *file, int *result)
{
    sqlite3_file *real = realOf(file);
    return real->pMethods->xCheckReservedLock(real, result);
}

int shimFileControl(sqlite3_file *file, int op, void *argument)
{
    sqlite3_file *real = realOf(file);
    return real->pMethods->xFileControl(real, op, argument);
}

int shimSectorSize(sqlite3_file *file)
{
    sqlite3_file *real = realOf(file);
    return real->pMethods->xSectorSize(real);
}

int shimDeviceCharacteristics(sqlite3_file *file)
{
    sqlite3_file *real = realOf(file);
    return real->pMethods->xDeviceCharacteristics(real);
}

int shimShmMap(sqlite3_file *file, int page, int pageSize, int extend, void volatile **memory)
{
    sqlite3_file *real = realOf(file);
    // The shim's table declares version 3 whatever the real file offers, so the newer methods must
    // check the real version before forwarding.
    if (real->pMethods->iVersion < 2 || !real->pMethods->xShmMap)
        return SQLITE_IOERR_SHMMAP;
    return real->pMethods->xShmMap(real, page, pageSize, extend, memory);
}

int shimShmLock(sqlite3_file *file, int offset, int n, int flags)
{
    sqlite3_file *real = realOf(file);
    if (real->pMethods->iVersion < 2 || !real->pMethods->xShmLock)
        return SQLITE_IOERR_SHMLOCK;
    return real->pMethods->xShmLock(real, offset, n, flags);
}

void shimShmBarrier(sqlite3_file *file)
{
    sqlite3_file *real = realOf(file);
    if (real->pMethods->iVersion >= 2 && real->pMethods->xShmBarrier)
        real->pMethods->xShmBarrier(real);
}

int shimShmUnmap(sqlite3_file *file, int deleteFlag)
{
    sqlite3_file *real = realOf(file);
    if (real->pMethods->iVersion < 2 || !real->pMethods->xShmUnmap)
        return SQLITE_OK;
    return real->pMethods->xShmUnmap(real, deleteFlag);
}

int shimFetch(sqlite3_file *file, sqlite3_int64 offset, int amount, void **pointer)
{
    sqlite3_file *real = realOf(file);
    // A null pointer with SQLITE_OK tells SQLite that no mapping is available, and it falls back
    // to an ordinary read.
    if (real->pMethods->iVersion < 3 || !real->pMethods->xFetch) {
        *pointer = nullptr;
        return SQLITE_OK;
    }
    return real->pMethods->xFetch(real, offset, amount, pointer);
}

int shimUnfetch(sqlite3_file *file, sqlite3_int64 offset, void *pointer)
{
    sqlite3_file *real = realOf(file);
    if (real->pMethods->iVersion < 3 || !real->pMethods->xUnfetch)
        return SQLITE_OK;
    return real->pMethods->xUnfetch(real, offset, pointer);
}

// Filled by position, so the order must match sqlite3_io_methods; the leading 3 is its version.
const sqlite3_io_methods shimMethods = {
    3,
    shimClose,
    shimRead,
    shimWrite,
    shimTruncate,
    shimSync,
    shimFileSize,
    shimLock,
    shimUnlock,
    shimCheckReservedLock,
    shimFileControl,
    shimSectorSize,
    shimDeviceCharacteristics,
    shimShmMap,
    shimShmLock,
    shimShmBarrier,
    shimShmUnmap,
    shimFetch,
    shimUnfetch,
};

int shimOpen(sqlite3_vfs *, sqlite3_filename name, sqlite3_file *file, int flags, int *outFlags)
{
    auto *own = reinterpret_cast<shimFile *>(file);
    own->real = reinterpret_cast<sqlite3_file *>(own + 1);
    // Both method pointers are cleared before anything can fail, so an early return leaves a file
    // SQLite will not try to close.
    own->real->pMethods = nullptr;
    file->pMethods = nullptr;
    // Only rollback journals, super-journals and write-ahead logs count here; databases and
    // temporary files open uncounted. Failing before the real open means no journal file is
    // created.
    if (flags & (SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_SUPER_JOURNAL | SQLITE_OPEN_WAL))
        if (const int rc = failureFor(faultVfs::kind::openJournal))
            return rc;
    const int rc = realVfs->xOpen(realVfs, name, own->real, flags, outFlags);
    // SQLite closes a file only when its methods are set, so they are set exactly when the real
    // file needs closing
    file->pMethods = own->real->pMethods ? &shimMethods : nullptr;
    return rc;
}

int shimDelete(sqlite3_vfs *, const char *name, int syncDir)
{
    if (const int rc = failureFor(faultVfs::kind::remove))
        return rc;
    return realVfs->xDelete(realVfs, name, syncDir);
}

int shimAccess(sqlite3_vfs *, const char *name, int flags, int *result)
{
    return realVfs->xAccess(realVfs, name, flags, result);
}

int shimFullPathname(sqlite3_vfs *, const char *name, int size, char *out)
{
    return realVfs->xFullPathname(realVfs, name, size, out);
}

void *shimDlOpen(sqlite3_vfs *, const char *name)
{
    return realVfs->xDlOpen(realVfs, name);
}

void shimDlError(sqlite3_vfs *, int size, char *message)
{
    realVfs->xDlError(realVfs, size, message);
}

void (*shimDlSym(sqlite3_vfs *, void *handle, const char *symbol))(void)
{
    return realVfs->xDlSym(realVfs, handle, symbol);
}

void shimDlClose(sqlite3_vfs *, void *handle)
{
    realVfs->xDlClose(realVfs, handle);
}

int shimRandomness(sqlite3_vfs *, int size, char *out)
{
    return realVfs->xRandomness(realVfs, size, out);
}

int shimSleep(sqlite3_vfs *, int microseconds)
{
    return realVfs->xSleep(realVfs, microseconds);
}

int shimCurrentTime(sqlite3_vfs *, double *now)
{
    return realVfs->xCurrentTime(realVfs, now);
}

int shimGetLastError(sqlite3_vfs *, int size, char *out)
{
    return realVfs->xGetLastError ? realVfs->xGetLastError(realVfs, size, out) : 0;
}

int shimCurrentTimeInt64(sqlite3_vfs *, sqlite3_int64 *now)
{
    return realVfs->xCurrentTimeInt64(realVfs, now);
}

} // namespace

void faultVfs::install()
{
    // A second pass would find the shim itself as the default and make it forward to itself
    // without end.
    if (realVfs)
        return;
    realVfs = sqlite3_vfs_find(nullptr);
    shim.iVersion = 2;
    // SQLite allocates this many bytes per file, enough for the wrapper and the real file behind
    // it. With a 16-byte wrapper and a real size of 120, it asks for 136.
    shim.szOsFile = int(sizeof(shimFile)) + realVfs->szOsFile;
    shim.mxPathname = realVfs->mxPathname;
    shim.zName = "zembraFaults";
    shim.xOpen = shimOpen;
    shim.xDelete = shimDelete;
    shim.xAccess = shimAccess;
    shim.xFullPathname = shimFullPathname;
    shim.xDlOpen = shimDlOpen;
    shim.xDlError = shimDlError;
    shim.xDlSym = shimDlSym;
    shim.xDlClose = shimDlClose;
    shim.xRandomness = shimRandomness;
    shim.xSleep = shimSleep;
    shim.xCurrentTime = shimCurrentTime;
    shim.xGetLastError = shimGetLastError;
    // Left null when the real file system lacks it, so that SQLite uses xCurrentTime instead.
    shim.xCurrentTimeInt64 = realVfs->iVersion >= 2 && realVfs->xCurrentTimeInt64 ? shimCurrentTimeInt64 : nullptr;
    sqlite3_vfs_register(&shim, 1);
}

void faultVfs::setRealSyncs(bool on)
{
    state().realSyncs = on;
}

void faultVfs::arm(kind what, int n, int code, bool sticky)
{
    faultState &s = state();
    // Disarmed first and armed again last, so a call on another thread cannot match the new kind
    // while its count, code and position are half set.
    s.armedKind = -1;
    resetCounts();
    s.failures = 0;
    // Zero is SQLITE_OK and would not fail anything, so it can stand for the default.
    s.code = code != 0 ? code : defaultCode(what);
    s.sticky = sticky;
    s.armedAt = n;
    s.armedKind = int(what);
}

void faultVfs::disarm()
{
    // The failure count stays, so triggered() and failures() can still be asked afterwards.
    state().armedKind = -1;
}

bool faultVfs::triggered()
{
    return state().failures.load() > 0;
}

int faultVfs::failures()
{
    return state().failures.load();
}

int faultVfs::seen(kind what)
{
    return state().seen[std::size_t(what)].load();
}

void faultVfs::resetCounts()
{
    // While a fault is armed this also restarts its countdown: armed at 3 with two calls seen, it
    // takes three more calls to fail. The failure count is kept.
    for (auto &count : state().seen)
        count = 0;
}

const char *faultVfs::name(kind what)
{
    switch (what) {
    case kind::write: return "write";
    case kind::sync: return "sync";
    case kind::lock: return "lock";
    case kind::truncate: return "truncate";
    case kind::remove: return "delete";
    case kind::openJournal: return "journal open";
    case kind::read: return "read";
    }
    return "?";
}

int faultVfs::defaultCode(kind what)
{
    switch (what) {
    case kind::write: return SQLITE_IOERR_WRITE;
    case kind::sync: return SQLITE_IOERR_FSYNC;
    // To imitate a lock held by someone else, pass SQLITE_BUSY to arm() explicitly.
    case kind::lock: return SQLITE_IOERR_LOCK;
    case kind::truncate: return SQLITE_IOERR_TRUNCATE;
    case kind::remove: return SQLITE_IOERR_DELETE;
    case kind::openJournal: return SQLITE_CANTOPEN;
    case kind::read: return SQLITE_IOERR_READ;
    }
    return SQLITE_IOERR;
}
