/*
 * Turns SQLite result codes and operating system errors into translated sentences and builds the
 * messages about the entry file. For a failed write, describeWriteError asks the file system first
 * and hands what it cannot settle to describeSqliteError, which tries errno, then the extended
 * result code, then the primary one. Such a sentence serves as the cause in a StoreError:
 * failure() sets it under an opening chosen by kind, and message() adds a hint to retry when the
 * error is temporary. Nothing is kept between calls, and what is asked about folders and file
 * systems holds only for that moment.
 */
#include "store_error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <cerrno>
#include <cstring>
#include <sqlite3.h>
#include <unistd.h>

namespace store {

namespace {

QString folderNotWritable()
{
    return QCoreApplication::translate(
        "StoreError", "The folder that holds the file does not let Tovrel 95 write in it.");
}
QString readOnlyFileSystem()
{
    return QCoreApplication::translate("StoreError",
                                       "The file system that holds the file is read-only.");
}
QString diskFull() { return QCoreApplication::translate("StoreError", "The disk is full."); }
QString quotaUsedUp()
{
    return QCoreApplication::translate("StoreError",
                                       "The disk is full for you: your disk quota is used up.");
}

} // namespace

QString StoreError::failure() const
{
    // There is no default label, so a compiler that checks enum switches can point out a new Kind
    // without a case; until it has one, its text is the empty string returned at the end.
    switch (kind) {
    case Kind::None:
        return {};
    case Kind::Open:
    case Kind::Password:
        // Both values go into one arg() call, which fills the places in a single pass. With two
        // chained calls, a file named a%2.db would have the cause written into its name.
        return QCoreApplication::translate(
                   "StoreError", "Tovrel 95 cannot use the entry file\n%1\n\n%2\n\nThe file has "
                                 "not been changed.")
            .arg(file, cause);
    case Kind::Read:
    case Kind::Encoding:
        return QCoreApplication::translate("StoreError",
                                           "Tovrel 95 could not read an entry from\n%1\n\n%2")
            .arg(file, cause);
    case Kind::Write:
    case Kind::Removed:
    case Kind::Refused:
        return QCoreApplication::translate("StoreError",
                                           "Tovrel 95 could not store your changes in\n%1\n\n%2")
            .arg(file, cause);
    case Kind::Changed:
        return QCoreApplication::translate("StoreError",
                                           "Tovrel 95 did not store your changes in\n%1\n\n%2")
            .arg(file, cause);
    case Kind::NotRemoved:
        return QCoreApplication::translate("StoreError",
                                           "Tovrel 95 did not remove the entry from\n%1\n\n%2")
            .arg(file, cause);
    case Kind::OutOfDate:
        return QCoreApplication::translate("StoreError", "Tovrel 95 copied nothing from\n%1\n\n%2")
            .arg(file, cause);
    case Kind::ReadOnly:
        return QCoreApplication::translate(
                   "StoreError", "Tovrel 95 can show the entries of\n%1\nbut cannot store "
                                 "changes in it.\n\n%2")
            .arg(file, cause);
    }
    return {};
}

QString StoreError::message() const
{
    // failure() is already empty for Kind::None; the check keeps a set temporary flag from
    // producing the retry hint with nothing above it.
    if (!isError()) {
        return {};
    }
    return temporary
               ? failure() + QCoreApplication::translate("StoreError", "\n\nTry again in a moment.")
               : failure();
}

QString nativePath(const QString& path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

StoreError openError(const QString& path, const QString& cause)
{
    return {StoreError::Kind::Open, nativePath(path), cause};
}

bool isTemporary(int code)
{
    // Extended result codes keep the primary code in their low byte: SQLITE_BUSY_SNAPSHOT is 517,
    // and 517 & 0xff gives 5, SQLITE_BUSY.
    const int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

QString readOnlyCause(const QString& path)
{
    const QFileInfo file(path);
    if (QStorageInfo(file.absolutePath()).isReadOnly()) {
        return QCoreApplication::translate("StoreError",
                                           "The file system that holds the file is read-only.");
    }
    // The folder is blamed only when the file itself could be written; if both refuse, the
    // sentence about the file is used. The file system comes before either, since access() denies
    // writing on a read-only one whatever the permissions say.
    if (::access(QFile::encodeName(file.absoluteFilePath()).constData(), W_OK) == 0 &&
        ::access(QFile::encodeName(file.absolutePath()).constData(), W_OK) != 0) {
        return folderNotWritable();
    }
    return QCoreApplication::translate("StoreError", "The file is read-only.");
}

QString describeWriteError(int code, const QString& sqliteText, int systemErrno,
                           const QString& path)
{
    // SQLite names the journal it could not create, or a connection it had to open read-only,
    // but not why: the file system is asked.
    const int primary = code & 0xff;
    // SQLITE_READONLY_DBMOVED is an extended form of SQLITE_READONLY (1032 & 0xff is 8), so it
    // must be excluded by its full code; like EROFS, it has a sentence of its own in
    // describeSqliteError.
    if ((primary == SQLITE_CANTOPEN || primary == SQLITE_READONLY) &&
        code != SQLITE_READONLY_DBMOVED && systemErrno != EROFS) {
        const QFileInfo file(path);
        if (QStorageInfo(file.absolutePath()).isReadOnly()) {
            return readOnlyFileSystem();
        }
        // A missing folder has to be recognised before the permission check, because access()
        // fails for it too and the user would be told about write permission instead.
        if (primary == SQLITE_CANTOPEN && !file.dir().exists()) {
            return QCoreApplication::translate(
                "StoreError", "The folder that held the file has been deleted or renamed.");
        }
        if (primary == SQLITE_CANTOPEN &&
            ::access(QFile::encodeName(file.absolutePath()), W_OK) != 0) {
            return folderNotWritable();
        }
    }
    return describeSqliteError(code, sqliteText, systemErrno);
}

QString describeSqliteError(int code, const QString& sqliteText, int systemErrno)
{
    // The operating system's reason says more than SQLite's "unable to open database file".
    switch (systemErrno) {
    case EROFS:
        return readOnlyFileSystem();
    case ENOSPC:
        return diskFull();
    case EDQUOT:
        return quotaUsedUp();
    default:
        break;
    }
    // Extended codes are compared whole, before the mask below drops what sets them apart:
    // SQLITE_READONLY_DIRECTORY would turn into plain SQLITE_READONLY, and
    // SQLITE_CONSTRAINT_NOTNULL into SQLITE_CONSTRAINT, which has no case there.
    switch (code) {
    case SQLITE_READONLY_DBMOVED:
        return QCoreApplication::translate(
            "StoreError", "The file has been deleted, renamed or replaced since Tovrel 95 "
                          "opened it.");
    case SQLITE_READONLY_DIRECTORY:
        return folderNotWritable();
    case SQLITE_CONSTRAINT_NOTNULL:
        return QCoreApplication::translate(
                   "StoreError", "The file needs a value in a field that Tovrel 95 does not fill "
                                 "in (%1), so it takes no new entry from Tovrel 95.")
            .arg(sqliteText);
    default:
        break;
    }
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        // The 3 seconds are part of the translated text and are not computed, so they have to
        // agree with the time the connection waits for a lock.
        return QCoreApplication::translate(
            "StoreError", "Another window or program is using the file and did not let go "
                          "of it within 3 seconds.");
    case SQLITE_READONLY:
        return QCoreApplication::translate("StoreError", "The file or its folder is read-only.");
    case SQLITE_FULL:
        return diskFull();
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return QCoreApplication::translate("StoreError", "Access to the file is not permitted.");
    case SQLITE_CANTOPEN:
        if (systemErrno == EACCES || systemErrno == EPERM) {
            return folderNotWritable();
        }
        return QCoreApplication::translate("StoreError", "The file cannot be opened (%1).")
            .arg(sqliteText);
    case SQLITE_NOTADB:
        return QCoreApplication::translate("StoreError", "The file is not an SQLite database.");
    case SQLITE_CORRUPT:
        return QCoreApplication::translate("StoreError", "The file is damaged (%1).")
            .arg(sqliteText);
    case SQLITE_IOERR:
        return QCoreApplication::translate("StoreError",
                                           "The disk could not read or write the file (%1).")
            .arg(sqliteText);
    default:
        return sqliteText;
    }
}

QString describeSystemError(int systemErrno)
{
    switch (systemErrno) {
    case ENOSPC:
        return diskFull();
    case EDQUOT:
        return quotaUsedUp();
    case EROFS:
        return readOnlyFileSystem();
    case EFBIG:
        return QCoreApplication::translate("StoreError",
                                           "The file has grown larger than its file system takes.");
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("StoreError", "Access to the file is not permitted.");
    case EIO:
        return QCoreApplication::translate("StoreError",
                                           "The disk could not read or write the file (%1).")
            .arg(QString::fromLocal8Bit(std::strerror(systemErrno)));
    default:
        // strerror() gives a phrase without a full stop, so one is added to match the other
        // sentences. Its text is converted at once, as a later call may overwrite the buffer.
        return QString::fromLocal8Bit(std::strerror(systemErrno)) + u'.';
    }
}

} // namespace store
