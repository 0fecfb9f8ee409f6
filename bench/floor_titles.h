#pragma once

#include <QStringList>
#include <sqlite3.h>

namespace bench {

// Steps through every name, in order, with one SELECT on a connection of its own, handing
// each row to `row`, which is inlined into the loop.
template <class Row> void stepTitles(const char* path, Row row)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path, &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* select = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT Title FROM Main ORDER BY rowid", -1, &select, nullptr) ==
            SQLITE_OK) {
            while (sqlite3_step(select) == SQLITE_ROW) {
                row(select);
            }
        }
        sqlite3_finalize(select);
    }
    sqlite3_close(db);
}

// The least any way of filling a list can read: every name, in order, as a string.
inline QStringList floorTitles(const char* path)
{
    QStringList titles;
    stepTitles(path, [&titles](sqlite3_stmt* select) {
        titles.append(
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)),
                              sqlite3_column_bytes(select, 0)));
    });
    return titles;
}

// What SQLite alone does of that: the same SELECT stepped through, each name asked for as
// text where SQLite holds it and nothing made of it. Answers the number of names read.
inline int sqliteReadTitles(const char* path)
{
    int count = 0;
    stepTitles(path, [&count](sqlite3_stmt* select) {
        sqlite3_column_text(select, 0);
        ++count;
    });
    return count;
}

} // namespace bench
