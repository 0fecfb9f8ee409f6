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
    static int xRead(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset);
    static int xWrite(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset);

    sqlite3_vfs m_vfs{};
    sqlite3_vfs* m_base = nullptr;
    bool m_failing = false;
    Target m_target = Target::Database;
    int m_code = SQLITE_OK;
    qint64 m_databaseBytesRead = 0;
};
