#pragma once

#include <QStringList>
#include <sqlite3.h>

namespace bench {

// The least any way of filling a list can read: every name, in order, with one SELECT on a
// connection of its own.
inline QStringList floorTitles(const char* path)
{
    QStringList titles;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path, &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* select = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT Title FROM Main ORDER BY rowid", -1, &select, nullptr) ==
            SQLITE_OK) {
            while (sqlite3_step(select) == SQLITE_ROW) {
                titles.append(
                    QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)),
                                      sqlite3_column_bytes(select, 0)));
            }
        }
        sqlite3_finalize(select);
    }
    sqlite3_close(db);
    return titles;
}

// What SQLite alone does of that: the same SELECT stepped through, each name asked for as
// text where SQLite holds it and nothing made of it. Answers the number of names read.
inline int sqliteReadTitles(const char* path)
{
    int count = 0;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path, &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* select = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT Title FROM Main ORDER BY rowid", -1, &select, nullptr) ==
            SQLITE_OK) {
            while (sqlite3_step(select) == SQLITE_ROW) {
                sqlite3_column_text(select, 0);
                ++count;
            }
        }
        sqlite3_finalize(select);
    }
    sqlite3_close(db);
    return count;
}

} // namespace bench
