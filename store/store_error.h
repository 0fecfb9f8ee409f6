#pragma once

#include <QString>

namespace store {

// What went wrong with the entry file, in words a user can act on. The store never shows
// it; the window that asked shows it.
struct StoreError {
    enum class Kind {
        None,
        Open,   // the file cannot serve as the entry file at all
        Read,   // reading an entry failed
        Write,  // storing a change failed; the change is still pending
        Removed // the entry was removed by another window or program
    };

    Kind kind = Kind::None;
    QString file;
    QString cause;

    bool isError() const { return kind != Kind::None; }
    // The whole text for a message box: what failed, which file, why, and what is kept.
    QString message() const;
};

// SQLite's result code in plain words, with SQLite's own text where it adds something.
QString describeSqliteError(int code, const QString& sqliteText);

} // namespace store
