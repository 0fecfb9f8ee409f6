#include "entry_file.h"

#include "file_commit.h"
#include "sqlite_db.h"
#include "store_error.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QUrl>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace store {

namespace {

constexpr int kBusyTimeoutMs = 3000;

// Looks at the first bytes before SQLite does, so that a file of another kind is named in
// plain words and is never opened by the engine at all.
QString headerProblem(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        return QCoreApplication::translate("StoreError", "The file does not exist.");
    }
    if (info.isDir()) {
        return QCoreApplication::translate("StoreError", "This is a folder, not a file.");
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return QCoreApplication::translate("StoreError", "The file cannot be read: %1.")
            .arg(file.errorString());
    }
    const QByteArray head = file.read(100);
    if (head.isEmpty()) {
        return QCoreApplication::translate("StoreError",
                                           "The file is empty (0 bytes) and holds no entries.");
    }
    const QByteArray jetTag = head.mid(4, 15);
    if (jetTag == "Standard Jet DB" || jetTag == "Standard ACE DB") {
        return QCoreApplication::translate(
            "StoreError",
            "This is a Microsoft Access database. Tovrel 95 keeps its entries in an SQLite "
            "database under the same name; start Tovrel 95 again to convert the Access file.");
    }
    if (!head.startsWith(QByteArrayLiteral("SQLite format 3\0"))) {
        return QCoreApplication::translate("StoreError", "The file is not an SQLite database.");
    }
    if (head.size() < 100) {
        return QCoreApplication::translate("StoreError",
                                           "The file is damaged: it ends inside its own header.");
    }
    return {};
}

void applyConnectionSettings(Database& db)
{
    db.waitForLocks(kBusyTimeoutMs);
    // FULL makes every stored change survive a power cut once the write returns.
    db.exec("PRAGMA synchronous = FULL");
    // Room for the index of names of a few hundred thousand entries (16 MiB), so that a list
    // read again after a change comes from the engine's own pages rather than from the file.
    // The engine checks at every read whether another connection changed the file, so what
    // it keeps can never be stale; it only holds pages it has read.
    db.exec("PRAGMA cache_size = -16384");
}

// True when another process holds a lock on the open file `fd`: this program's own lock on
// a file being built, or SQLite's while it writes there.
bool heldElsewhere(int fd)
{
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        return true;
    }
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    return ::fcntl(fd, F_GETLK, &lock) != 0 || lock.l_type != F_UNLCK;
}

const QLatin1String kEntryScratchHead(".email-");
const QLatin1String kExportScratchHead(".export-");
const QLatin1String kScratchTail(".new");

} // namespace

bool openScratchFile(QTemporaryFile& scratch, const QString& path, ScratchKind kind)
{
    const QLatin1String head = kind == ScratchKind::Export ? kExportScratchHead : kEntryScratchHead;
    scratch.setFileTemplate(QFileInfo(path).absolutePath() + u'/' + head +
                            QStringLiteral("XXXXXX") + kScratchTail);
    if (!scratch.open()) {
        return false;
    }
    // Taken at once: the name is never there unlocked while this process lives.
    ::flock(scratch.handle(), LOCK_EX);
    return true;
}

namespace {

// `head`, six letters or digits, ".new": the names a scratch file takes.
bool isScratchName(const QString& name, QLatin1String head)
{
    constexpr qsizetype unique = 6;
    if (name.size() != head.size() + unique + kScratchTail.size() || !name.startsWith(head) ||
        !name.endsWith(kScratchTail)) {
        return false;
    }
    for (qsizetype i = head.size(); i < head.size() + unique; ++i) {
        const char16_t c = name.at(i).unicode();
        if (!((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'))) {
            return false;
        }
    }
    return true;
}

void removeLeftovers(const QString& path, bool entryFiles, bool exports)
{
    const QDir folder = QFileInfo(path).absoluteDir();
    // Each name looked at as it is read, unsorted: at every start, and in a folder that may
    // hold many files.
    QDirIterator names(folder.path(), QDir::Files | QDir::Hidden | QDir::System);
    while (names.hasNext()) {
        const QString name = names.nextFileInfo().fileName();
        if (!(entryFiles && isScratchName(name, kEntryScratchHead)) &&
            !(exports && isScratchName(name, kExportScratchHead))) {
            continue;
        }
        const QByteArray file = QFile::encodeName(folder.filePath(name));
        const int fd = ::open(file.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            continue;
        }
        struct stat info {};
        // Only plain files of this user: a link or another's file is none of this program's.
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
            !heldElsewhere(fd)) {
            ::unlink((file + "-journal").constData());
            ::unlink(file.constData());
        }
        ::close(fd);
    }
}

} // namespace

void removeScratchLeftovers(const QString& path) { removeLeftovers(path, true, true); }

void removeExportLeftovers(const QString& path) { removeLeftovers(path, false, true); }

QString starterTitle() { return QStringLiteral("Welcome to Tovrel 95"); }

QString starterText()
{
    return QStringLiteral(
        "This is your first tovrel entry.\n"
        "\n"
        "Double-click a name in the main window and its text is on the clipboard: paste it "
        "into any e-mail with Ctrl+V.\n"
        "\n"
        "Choose Edit Tovrels to add your own entries (New), change them (Save Changes) or "
        "remove them (Remove). Press F1 for help.");
}

bool createEntryTable(Database& db)
{
    return db.exec("CREATE TABLE Main (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                   "Title TEXT NOT NULL DEFAULT '', Text TEXT NOT NULL DEFAULT '')") &&
           // The keys and names in key order, apart from the texts: a list is filled from
           // this index alone and reads none of the pages that hold the texts.
           db.exec("CREATE INDEX MainTitles ON Main (id, Title)");
}

StoreError createEntryFile(const QString& path, const QString& firstTitle, const QString& firstText)
{
    QTemporaryFile scratch;
    if (!openScratchFile(scratch, path)) {
        return openError(path, QCoreApplication::translate(
                                   "StoreError", "The file does not exist and cannot be created "
                                                 "in its folder: %1.")
                                   .arg(scratch.errorString()));
    }

    auto failed = [&](Database& db) {
        return openError(path, QCoreApplication::translate(
                                   "StoreError", "The file does not exist and cannot be created: "
                                                 "%1")
                                   .arg(describeSqliteError(db.errorCode(), db.errorText())));
    };
    {
        Database db;
        if (!db.open(scratch.fileName(), SQLITE_OPEN_READWRITE)) {
            return failed(db);
        }
        applyConnectionSettings(db);
        if (!db.exec("BEGIN IMMEDIATE") || !createEntryTable(db)) {
            return failed(db);
        }
        Statement insert(db, "INSERT INTO Main (Title, Text) VALUES (?1, ?2)");
        {
            StatementUse use(insert);
            insert.bind(1, firstTitle);
            insert.bind(2, firstText);
            if (insert.step() != SQLITE_DONE) {
                return failed(db);
            }
        }
        if (!db.exec("COMMIT")) {
            return failed(db);
        }
    }
    // A temporary file is the owner's alone; the entry file is made as any file the user
    // makes, by the umask, so that a folder shared with a group stays shared. Set once
    // written, as a umask may take the owner's own writing away.
    ::fchmod(scratch.handle(), newFilePermissions());
    // rename() refuses to replace an existing file, so a file that appeared meanwhile wins.
    if (!QFile::rename(scratch.fileName(), path)) {
        if (QFileInfo::exists(path)) {
            return {};
        }
        return openError(path, QCoreApplication::translate(
                                   "StoreError", "The file does not exist and cannot be created "
                                                 "in its folder."));
    }
    scratch.setAutoRemove(false);
    return {};
}

namespace {

// Whether table `table` is there with fields Title and Text; false when the engine could
// not read the schema, with the error on the connection.
bool readTableShape(Database& db, const QString& table, bool& hasTable, bool& hasTitle,
                    bool& hasText)
{
    hasTable = hasTitle = hasText = false;
    Statement columns(db, "SELECT name FROM pragma_table_info(?1)");
    if (!columns.isValid()) {
        return false;
    }
    StatementUse use(columns);
    columns.bind(1, table);
    int rc;
    while ((rc = columns.step()) == SQLITE_ROW) {
        hasTable = true;
        const QString name = columns.columnText(0);
        hasTitle = hasTitle || name.compare(QLatin1String("Title"), Qt::CaseInsensitive) == 0;
        hasText = hasText || name.compare(QLatin1String("Text"), Qt::CaseInsensitive) == 0;
    }
    return rc == SQLITE_DONE;
}

bool isWalFile(const QString& path)
{
    // Bytes 18 and 19 of the header: 2 for WAL mode.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray head = file.read(20);
    return head.size() == 20 && head.at(18) == 2 && head.at(19) == 2;
}

// A file in WAL mode is read through an index kept in "<file>-shm" beside it, which the
// first reader makes. In a folder that takes no writing (read-only media, a read-only share,
// a folder of another user's) nobody can make it, and so nobody can be writing the file in
// WAL mode either: the file is as it stays, and is read as such, without an index.
bool walWithoutIndexHere(const QString& path)
{
    const QFileInfo file(path);
    if (!isWalFile(path) || QFileInfo::exists(path + QStringLiteral("-shm"))) {
        return false;
    }
    return QStorageInfo(file.absolutePath()).isReadOnly() ||
           ::access(QFile::encodeName(file.absolutePath()).constData(), W_OK) != 0;
}

// Opens a WAL-mode file that walWithoutIndexHere() found unchangeable, read-only. Without a
// log beside it the file holds every entry and is read in place, with the engine told that
// it never changes. A log left beside it (by a program that ended without taking it into the
// file) may hold entries the file lacks: then both are copied into a folder of this
// connection's own, where the engine can make its index, and read from there.
bool openUnchangeable(Database& db, const QString& path)
{
    const QString log = path + QStringLiteral("-wal");
    const QFileInfo logInfo(log);
    const int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_URI;
    if (!logInfo.exists() || logInfo.size() == 0) {
        const QByteArray absolute = QFileInfo(path).absoluteFilePath().toUtf8();
        const QString uri = QStringLiteral("file:%1?immutable=1")
                                .arg(QString::fromLatin1(QUrl::toPercentEncoding(
                                    QString::fromUtf8(absolute), QByteArrayLiteral("/"))));
        return db.open(uri, flags);
    }
    auto folder = std::make_unique<QTemporaryDir>();
    const QString copy = folder->filePath(QStringLiteral("email.mdb"));
    if (!folder->isValid() || !QFile::copy(path, copy) ||
        !QFile::copy(log, copy + QStringLiteral("-wal"))) {
        return db.open(path, flags);
    }
    if (!db.open(copy, flags)) {
        return false;
    }
    db.keepFolderWhileOpen(std::move(folder));
    return true;
}

} // namespace

StoreError openEntryFile(Database& db, const QString& path, const QString& table, bool readOnly)
{
    if (const QString problem = headerProblem(path); !problem.isEmpty()) {
        return openError(path, problem);
    }
    // Each connection is used by the one thread that runs the windows, so the engine's own
    // lock around every call is not needed; reading a long list makes several calls a name.
    const int flags =
        (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOMUTEX;
    auto sqliteError = [&] {
        StoreError error =
            openError(path, describeSqliteError(db.errorCode(), db.errorText(), db.systemErrno()));
        error.temporary = isTemporary(db.errorCode());
        db.close();
        return error;
    };
    if (!db.open(path, flags)) {
        return sqliteError();
    }
    applyConnectionSettings(db);

    bool hasTitle = false;
    bool hasText = false;
    bool hasTable = false;
    if (!readTableShape(db, table, hasTable, hasTitle, hasText)) {
        // The engine says it cannot open the index, or, where the file itself takes writing,
        // that it would have to write to make one.
        const int primary = db.errorCode() & 0xff;
        if ((primary != SQLITE_CANTOPEN && primary != SQLITE_READONLY) ||
            !walWithoutIndexHere(path)) {
            return sqliteError();
        }
        if (!openUnchangeable(db, path)) {
            return sqliteError();
        }
        applyConnectionSettings(db);
        if (!readTableShape(db, table, hasTable, hasTitle, hasText)) {
            return sqliteError();
        }
    }
    if (!hasTable) {
        db.close();
        return openError(path, QCoreApplication::translate(
                                   "StoreError", "The database has no table %1, so it holds no "
                                                 "tovrel entries.")
                                   .arg(table));
    }
    if (!hasTitle || !hasText) {
        db.close();
        return openError(
            path, QCoreApplication::translate("StoreError", "Table %1 lacks the field %2.")
                      .arg(table, hasTitle ? QStringLiteral("Text") : QStringLiteral("Title")));
    }
    // The file is used in the journal mode it has: a file another program keeps in WAL mode
    // stays in it, and opening writes nothing. Files this program makes have a rollback
    // journal, so they are one file with nothing beside it.
    return {};
}

} // namespace store
