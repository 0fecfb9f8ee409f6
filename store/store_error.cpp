#include "store_error.h"

#include <sqlite3.h>

namespace store {

QString StoreError::message() const
{
    switch (kind) {
    case Kind::None:
        return {};
    case Kind::Open:
        return QStringLiteral("Tovrel 95 cannot use the entry file\n%1\n\n%2\n\nThe file has "
                              "not been changed. Tovrel 95 will now close.")
            .arg(file, cause);
    case Kind::Read:
        return QStringLiteral("Tovrel 95 could not read an entry from\n%1\n\n%2").arg(file, cause);
    case Kind::Write:
        return QStringLiteral("Tovrel 95 could not store your changes in\n%1\n\n%2\n\nWhat you "
                              "typed is kept. Try again in a moment.")
            .arg(file, cause);
    case Kind::Removed:
        return QStringLiteral("Tovrel 95 could not store your changes in\n%1\n\n%2\n\nWhat you "
                              "typed is kept in the fields. New keeps it as a new entry; "
                              "Remove discards it.")
            .arg(file, cause);
    }
    return {};
}

QString describeSqliteError(int code, const QString& sqliteText)
{
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QStringLiteral("Another window or program is using the file and did not let go "
                              "of it within 3 seconds.");
    case SQLITE_READONLY:
        return QStringLiteral("The file or its folder is read-only.");
    case SQLITE_FULL:
        return QStringLiteral("The disk is full.");
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return QStringLiteral("Access to the file is not permitted.");
    case SQLITE_CANTOPEN:
        return QStringLiteral("The file cannot be opened (%1).").arg(sqliteText);
    case SQLITE_NOTADB:
        return QStringLiteral("The file is not an SQLite database.");
    case SQLITE_CORRUPT:
        return QStringLiteral("The file is damaged (%1).").arg(sqliteText);
    case SQLITE_IOERR:
        return QStringLiteral("The disk could not read or write the file (%1).").arg(sqliteText);
    default:
        return sqliteText;
    }
}

} // namespace store
