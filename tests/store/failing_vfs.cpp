/*
 * Puts a layer between SQLite and its default VFS that can refuse or count file operations. SQLite
 * calls the functions in m_vfs, which find their FailingVfs through pAppData and pass the call to
 * the wrapped VFS. xOpen() sets up a File for each opened file and notes its owner and kind, and
 * xRead() and xWrite() later decide by these. The switches live in the FailingVfs, so a change to
 * the write failure also reaches files that are already open. Connections opened through an object
 * must be closed before it goes, because their files point back to it.
 */
#include "failing_vfs.h"

#include <QtGlobal>
#include <cerrno>

// The wrapped file sits in front of the default VFS's own file object, which follows it in
// the same allocation.
struct FailingVfs::File {
    // Must stay the first member: SQLite hands over a sqlite3_file pointer, and fileOf() casts it
    // straight to File.
    sqlite3_file base;
    FailingVfs* owner;
    bool isDatabase;
    bool isJournal;
    // The first byte after this File is where the wrapped file object starts; szOsFile, set in the
    // constructor, reserves the room for it.
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

namespace {

FailingVfs::File* fileOf(sqlite3_file* file) { return reinterpret_cast<FailingVfs::File*>(file); }

sqlite3_file* real(sqlite3_file* file) { return fileOf(file)->real(); }

sqlite3_vfs* base(sqlite3_vfs* vfs) { return static_cast<FailingVfs*>(vfs->pAppData)->wrapped(); }

// Everything but reading and writing goes straight to the default VFS's file.
int fileClose(sqlite3_file* f)
{
    const int rc = real(f)->pMethods->xClose(real(f));
    // A null pMethods marks the file as not open for SQLite, so nothing is called on it after the
    // close, whatever the result code was.
    f->pMethods = nullptr;
    return rc;
}
int fileTruncate(sqlite3_file* f, sqlite3_int64 size)
{
    return real(f)->pMethods->xTruncate(real(f), size);
}
int fileSync(sqlite3_file* f, int flags) { return real(f)->pMethods->xSync(real(f), flags); }
int fileSize(sqlite3_file* f, sqlite3_int64* size)
{
    return real(f)->pMethods->xFileSize(real(f), size);
}
int fileLock(sqlite3_file* f, int lock) { return real(f)->pMethods->xLock(real(f), lock); }
int fileUnlock(sqlite3_file* f, int lock) { return real(f)->pMethods->xUnlock(real(f), lock); }
int fileCheckReservedLock(sqlite3_file* f, int* out)
{
    return real(f)->pMethods->xCheckReservedLock(real(f), out);
}
int fileControl(sqlite3_file* f, int op, void* arg)
{
    return real(f)->pMethods->xFileControl(real(f), op, arg);
}
int fileSectorSize(sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); }
int fileDeviceCharacteristics(sqlite3_file* f)
{
    return real(f)->pMethods->xDeviceCharacteristics(real(f));
}
int fileShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out)
{
    return real(f)->pMethods->xShmMap(real(f), region, size, extend, out);
}
int fileShmLock(sqlite3_file* f, int offset, int n, int flags)
{
    return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
}
void fileShmBarrier(sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); }
int fileShmUnmap(sqlite3_file* f, int deleteFlag)
{
    return real(f)->pMethods->xShmUnmap(real(f), deleteFlag);
}
int fileFetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out)
{
    // No memory mapping: every page the engine reads goes through xRead and is counted.
    Q_UNUSED(f);
    Q_UNUSED(offset);
    Q_UNUSED(amount);
    *out = nullptr;
    // SQLITE_OK with a null page is the agreed way to say that no mapping is available; SQLite
    // then falls back to xRead.
    return SQLITE_OK;
}
int fileUnfetch(sqlite3_file* f, sqlite3_int64 offset, void* page)
{
    Q_UNUSED(f);
    Q_UNUSED(offset);
    Q_UNUSED(page);
    // fileFetch() hands out no page, so there is nothing to give back to the wrapped file.
    return SQLITE_OK;
}

int vfsDelete(sqlite3_vfs* vfs, const char* name, int syncDir)
{
    return base(vfs)->xDelete(base(vfs), name, syncDir);
}
int vfsAccess(sqlite3_vfs* vfs, const char* name, int flags, int* out)
{
    return base(vfs)->xAccess(base(vfs), name, flags, out);
}
int vfsFullPathname(sqlite3_vfs* vfs, const char* name, int size, char* out)
{
    return base(vfs)->xFullPathname(base(vfs), name, size, out);
}
void* vfsDlOpen(sqlite3_vfs* vfs, const char* name) { return base(vfs)->xDlOpen(base(vfs), name); }
void vfsDlError(sqlite3_vfs* vfs, int size, char* out)
{
    base(vfs)->xDlError(base(vfs), size, out);
}
void (*vfsDlSym(sqlite3_vfs* vfs, void* handle, const char* symbol))(void)
{
    return base(vfs)->xDlSym(base(vfs), handle, symbol);
}
void vfsDlClose(sqlite3_vfs* vfs, void* handle) { base(vfs)->xDlClose(base(vfs), handle); }
int vfsRandomness(sqlite3_vfs* vfs, int size, char* out)
{
    return base(vfs)->xRandomness(base(vfs), size, out);
}
int vfsSleep(sqlite3_vfs* vfs, int microseconds)
{
    return base(vfs)->xSleep(base(vfs), microseconds);
}
int vfsCurrentTime(sqlite3_vfs* vfs, double* out)
{
    return base(vfs)->xCurrentTime(base(vfs), out);
}
int vfsCurrentTimeInt64(sqlite3_vfs* vfs, sqlite3_int64* out)
{
    return base(vfs)->xCurrentTimeInt64(base(vfs), out);
}

} // namespace

int FailingVfs::xRead(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset)
{
    File* f = fileOf(file);
    if (f->isDatabase) {
        // Adds the amount asked for before the read is done: a page of 4096 bytes counts 4096 even
        // if the read comes back short or fails. Journals and temporary files are left out.
        f->owner->m_databaseBytesRead += amount;
    }
    return f->real()->pMethods->xRead(f->real(), buffer, amount, offset);
}

int FailingVfs::xWrite(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset)
{
    File* f = fileOf(file);
    const FailingVfs& owner = *f->owner;
    // With the target Database a journal write still goes through, and the other way round.
    // Truncating and syncing are not affected by the switch.
    if (owner.m_failing && (owner.m_target == Target::Database ? f->isDatabase : f->isJournal)) {
        return owner.m_code;
    }
    return f->real()->pMethods->xWrite(f->real(), buffer, amount, offset);
}

int FailingVfs::xOpen(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags,
                      int* outFlags)
{
    // One table serves all files of all objects, so it holds no state; what differs between files
    // is in File.
    static const sqlite3_io_methods methods = {
        3,
        fileClose,
        &FailingVfs::xRead,
        &FailingVfs::xWrite,
        fileTruncate,
        fileSync,
        fileSize,
        fileLock,
        fileUnlock,
        fileCheckReservedLock,
        fileControl,
        fileSectorSize,
        fileDeviceCharacteristics,
        fileShmMap,
        fileShmLock,
        fileShmBarrier,
        fileShmUnmap,
        fileFetch,
        fileUnfetch,
    };
    File* f = fileOf(file);
    sqlite3_vfs* const next = base(vfs);
    FailingVfs& owner = *static_cast<FailingVfs*>(vfs->pAppData);
    f->owner = &owner;
    // SQLite passes the kind of file in the open flags. Temporary files and write-ahead logs carry
    // neither of these two flags, so they are neither counted nor failed.
    f->isDatabase = (flags & SQLITE_OPEN_MAIN_DB) != 0;
    f->isJournal = (flags & SQLITE_OPEN_MAIN_JOURNAL) != 0;
    // Cleared at each open, so that xGetLastError() does not report an earlier refusal for a later
    // failure.
    owner.m_lastErrno = 0;
    // The wrapped VFS is not called at all here, so no journal appears on disk. EACCES gives
    // SQLITE_READONLY_DIRECTORY, while EROFS gives SQLITE_CANTOPEN.
    if (f->isJournal && owner.m_journalErrno != 0) {
        // As the default VFS answers a journal it may not create in its folder.
        file->pMethods = nullptr;
        owner.m_lastErrno = owner.m_journalErrno;
        return owner.m_journalErrno == EACCES ? SQLITE_READONLY_DIRECTORY : SQLITE_CANTOPEN;
    }
    if (f->isDatabase && owner.m_openReadOnly) {
        // Both writing flags must go, since SQLite allows just one access mode and no CREATE
        // together with READONLY. MAIN_DB | READWRITE | CREATE becomes MAIN_DB | READONLY.
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    }
    const int rc = next->xOpen(next, name, f->real(), flags, outFlags);
    // SQLite calls xClose whenever pMethods is set, even after a failed open. Following the
    // wrapped file's own pointer gets its object closed exactly when it needs that.
    file->pMethods = f->real()->pMethods ? &methods : nullptr;
    return rc;
}

FailingVfs::FailingVfs() : m_base(sqlite3_vfs_find(nullptr))
{
    // Version 2 brought xCurrentTimeInt64, which vfsCurrentTimeInt64() calls on the wrapped VFS
    // without a check.
    if (!m_base || m_base->iVersion < 2) {
        qFatal("FailingVfs: no default VFS to wrap");
    }
    m_vfs.iVersion = 2;
    // SQLite allocates this many bytes per file. If File takes 24 bytes and the default file
    // object 120, it is 144, with the second object starting at byte 24.
    m_vfs.szOsFile = int(sizeof(File)) + m_base->szOsFile;
    m_vfs.mxPathname = m_base->mxPathname;
    m_vfs.zName = "tovrel-failing";
    m_vfs.pAppData = this;
    m_vfs.xOpen = &FailingVfs::xOpen;
    m_vfs.xDelete = vfsDelete;
    m_vfs.xAccess = vfsAccess;
    m_vfs.xFullPathname = vfsFullPathname;
    m_vfs.xDlOpen = vfsDlOpen;
    m_vfs.xDlError = vfsDlError;
    m_vfs.xDlSym = vfsDlSym;
    m_vfs.xDlClose = vfsDlClose;
    m_vfs.xRandomness = vfsRandomness;
    m_vfs.xSleep = vfsSleep;
    m_vfs.xCurrentTime = vfsCurrentTime;
    m_vfs.xGetLastError = &FailingVfs::xGetLastError;
    m_vfs.xCurrentTimeInt64 = vfsCurrentTimeInt64;
    // The 1 makes it the default. SQLite keeps the pointer and does not copy the structure, so
    // m_vfs must stay in place for as long as it is registered.
    if (sqlite3_vfs_register(&m_vfs, 1) != SQLITE_OK) {
        qFatal("FailingVfs: cannot register");
    }
}

FailingVfs::~FailingVfs()
{
    sqlite3_vfs_unregister(&m_vfs);
    // The wrapped VFS was registered all along; registering it again with 1 just makes it the
    // default once more.
    sqlite3_vfs_register(m_base, 1);
}

void FailingVfs::failWrites(Target target, int code)
{
    // One target and one code are kept, so a second call replaces the first.
    m_failing = true;
    m_target = target;
    m_code = code;
}

void FailingVfs::failJournalOpen(int systemErrno) { m_journalErrno = systemErrno; }

void FailingVfs::stopFailing()
{
    // Ends write and journal failures. The read-only switch and the byte counter keep their
    // values.
    m_failing = false;
    m_journalErrno = 0;
}

int FailingVfs::xGetLastError(sqlite3_vfs* vfs, int size, char* out)
{
    const FailingVfs& owner = *static_cast<FailingVfs*>(vfs->pAppData);
    // Non-zero after a journal was refused in xOpen(). The wrapped VFS took no part in that and
    // knows no error for it, so the chosen one is returned and `out` is left untouched.
    if (owner.m_lastErrno != 0) {
        return owner.m_lastErrno;
    }
    sqlite3_vfs* const next = owner.m_base;
    return next->xGetLastError ? next->xGetLastError(next, size, out) : 0;
}
