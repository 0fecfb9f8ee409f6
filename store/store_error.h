#pragma once

#include <QString>

namespace store {

// What went wrong with the entry file and why. The store never shows it: the window that
// asked words what the user can do about it, which only the window knows.
struct StoreError {
    enum class Kind {
        None,
        Open,       // the file cannot serve as the entry file at all
        Read,       // reading an entry failed
        Write,      // storing a change failed; the change is still pending
        Removed,    // the entry was removed by another window or program
        Changed,    // the entry no longer holds what this window read: changed or replaced
        Refused,    // the file itself (a trigger in it) kept the entry from changing
        ReadOnly,   // the file can be read but this program cannot store anything in it
        NotRemoved, // the entry to remove was changed or replaced elsewhere, so it stays
        OutOfDate,  // a list line no longer names the entry at its place: nothing was copied
        Password,   // an Access file that opens only with its password, not given or wrong
        Encoding,   // a text file to import is in no encoding read here, or broken in it
    };

    Kind kind = Kind::None;
    QString file;
    QString cause;
    // Waiting can cure it: another window or program holds the file for now.
    bool temporary = false;

    bool isError() const { return kind != Kind::None; }
    // What failed, in which file, and why, naming no window, field or button.
    QString failure() const;
    // failure(), and that waiting may cure it where it may: for a caller without windows.
    QString message() const;
};

// `path` as the messages name a file: whole, with this system's separators.
QString nativePath(const QString& path);
// The file at `path` cannot serve as the entry file, for `cause`.
StoreError openError(const QString& path, const QString& cause);

// SQLite's result code in plain words, with SQLite's own text where it adds something.
// `systemErrno` is the operating system's error behind it, where SQLite kept one.
QString describeSqliteError(int code, const QString& sqliteText, int systemErrno = 0);
// The same for a failed write to the file at `path`, with what the file system says where
// SQLite does not know the reason.
QString describeWriteError(int code, const QString& sqliteText, int systemErrno,
                           const QString& path);
// Why a file that the engine could only open read-only takes no changes: the file system,
// the folder (where a file in WAL mode needs files of its own beside it), or the file itself.
QString readOnlyCause(const QString& path);
// The operating system's error `systemErrno` from writing or syncing a file, in the words the
// store uses for the same cause from SQLite: a full disk, a used-up quota, a read-only file
// system, a failing disk.
QString describeSystemError(int systemErrno);
// True for the causes that go away once another connection lets go of the file.
bool isTemporary(int code);

} // namespace store
