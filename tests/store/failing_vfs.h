#pragma once

#include <QtGlobal>
#include <sqlite3.h>

// SQLite's default VFS with two additions for tests: writes to the main database file or to
// its rollback journal can be made to fail with a chosen result code (a full disk, an I/O
// error), and the bytes read from database files are counted. While an object lives it is
// SQLite's default VFS, so every connection opened meanwhile goes through it; the one it
// replaced is the default again once it is gone. One at a time.
class FailingVfs {
public:
    enum class Target { Database, Journal };

    FailingVfs();
    ~FailingVfs();
    FailingVfs(const FailingVfs&) = delete;
    FailingVfs& operator=(const FailingVfs&) = delete;

    // Every write to `target` from now on fails with `code` and writes nothing.
    void failWrites(Target target, int code);
    // The rollback journal cannot be created, as in a folder or on a file system that takes
    // no writing: the operating system's error is `systemErrno` (EROFS, EACCES).
    void failJournalOpen(int systemErrno);
    // Database files opened from now on are opened for reading only, as a file the user may
    // not write is, whoever runs the tests.
    void openReadOnly(bool on) { m_openReadOnly = on; }
    void stopFailing();

    qint64 databaseBytesRead() const { return m_databaseBytesRead; }
    // The VFS that every call not about reading or writing goes to.
    sqlite3_vfs* wrapped() const { return m_base; }
    void resetCounters() { m_databaseBytesRead = 0; }

    // One open file as this VFS sees it.
    struct File;

private:
    static int xOpen(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags,
                     int* outFlags);
    static int xGetLastError(sqlite3_vfs* vfs, int size, char* out);
    static int xRead(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset);
    static int xWrite(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset);

    sqlite3_vfs m_vfs{};
    sqlite3_vfs* m_base = nullptr;
    bool m_failing = false;
    Target m_target = Target::Database;
    int m_code = SQLITE_OK;
    int m_journalErrno = 0;
    int m_lastErrno = 0;
    bool m_openReadOnly = false;
    qint64 m_databaseBytesRead = 0;
};
