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

} // namespace bench
