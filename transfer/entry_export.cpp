#include "entry_export.h"

#include "csv_file.h"
#include "entry_file.h"
#include "file_commit.h"
#include "sqlite_db.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTemporaryFile>
#include <QUrl>
#include <cerrno>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace transfer {

using namespace store;

namespace {

constexpr qint64 kProgressStep = 100;
constexpr qsizetype kCsvBufferBytes = 1 << 20;

bool sameFile(const QString& a, const QString& b)
{
    struct stat first {};
    struct stat second {};
    return ::stat(QFile::encodeName(a).constData(), &first) == 0 &&
           ::stat(QFile::encodeName(b).constData(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

QByteArrayView columnBytes(sqlite3_stmt* stmt, int column)
{
    // NULL, which a file made by another tool may hold, is an empty text.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return text ? QByteArrayView(text, sqlite3_column_bytes(stmt, column)) : QByteArrayView();
}

// The entries of the entry file in order, read in one read transaction: what another program
// commits meanwhile waits for the end of it, or, in WAL mode, is not seen.
class EntryReader {
public:
    StoreError open(const QString& path)
    {
        m_path = path;
        if (const StoreError error = openEntryFile(m_db, path, QStringLiteral("Main"), true);
            error.isError()) {
            return error;
        }
        if (!m_db.exec("BEGIN")) {
            return failed();
        }
        Statement count(m_db, "SELECT count(*) FROM Main");
        StatementUse use(count);
        if (!count.isValid() || count.step() != SQLITE_ROW) {
            return failed();
        }
        m_total = count.columnInt64(0);
        if (sqlite3_prepare_v2(m_db.handle(), "SELECT Title, Text FROM Main ORDER BY rowid", -1,
                               &m_select, nullptr) != SQLITE_OK) {
            return failed();
        }
        return {};
    }

    ~EntryReader()
    {
        sqlite3_finalize(m_select);
        if (m_db.isOpen() && m_db.inTransaction()) {
            m_db.exec("COMMIT");
        }
    }

    qint64 total() const { return m_total; }
    // The file the connection reads: the entry file, or the private copy it was read from.
    QString openedFile() const
    {
        const char* name = sqlite3_db_filename(m_db.handle(), "main");
        return name ? QString::fromUtf8(name) : QString();
    }

    // SQLITE_ROW with title() and text() valid until the next step, SQLITE_DONE, or an error.
    int step() { return sqlite3_step(m_select); }
    QByteArrayView title() const { return columnBytes(m_select, 0); }
    QByteArrayView text() const { return columnBytes(m_select, 1); }
    StoredField titleField() const { return storedField(m_select, 0); }
    StoredField textField() const { return storedField(m_select, 1); }

    StoreError failedWith(const QString& cause) const
    {
        return {StoreError::Kind::Read, nativePath(m_path), cause};
    }

    StoreError failed()
    {
        const int code = sqlite3_errcode(m_db.handle());
        return {StoreError::Kind::Read, nativePath(m_path),
                describeSqliteError(code, QString::fromUtf8(sqlite3_errmsg(m_db.handle())))};
    }

private:
    QString m_path;
    Database m_db;
    sqlite3_stmt* m_select = nullptr;
    qint64 m_total = 0;
};

// Attaches the entry file `path` to `db`, read-only, as "source"; false where it cannot be
// (a file in WAL mode that only a private copy could read).
bool attachReadOnly(Database& db, const QString& path)
{
    if (path.isEmpty()) {
        return false;
    }
    QUrl uri = QUrl::fromLocalFile(path);
    uri.setQuery(QStringLiteral("mode=ro"));
    sqlite3_stmt* attach = nullptr;
    bool attached =
        sqlite3_prepare_v2(db.handle(), "ATTACH ?1 AS source", -1, &attach, nullptr) == SQLITE_OK;
    if (attached) {
        const QByteArray name = uri.toString(QUrl::FullyEncoded).toUtf8();
        sqlite3_bind_text(attach, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
        attached = sqlite3_step(attach) == SQLITE_DONE;
    }
    sqlite3_finalize(attach);
    if (!attached) {
        return false;
    }
    // The attached file must read as the entry file did; one that does not is copied row by
    // row from the reader's own connection.
    sqlite3_stmt* probe = nullptr;
    bool readable = sqlite3_prepare_v2(db.handle(), "SELECT Title, Text FROM source.Main LIMIT 1",
                                       -1, &probe, nullptr) == SQLITE_OK;
    if (readable) {
        const int rc = sqlite3_step(probe);
        readable = rc == SQLITE_ROW || rc == SQLITE_DONE;
    }
    sqlite3_finalize(probe);
    if (!readable) {
        db.exec("DETACH source");
    }
    return readable;
}

// Called by the engine every few hundred steps while it copies every entry in one
// statement: the new file's keys count from 1, so the last one given is the number of
// entries copied. Told in whole steps of entries, as the row-by-row copy tells them.
struct CopyWatch {
    sqlite3* db;
    qint64 total;
    const CopyProgress* progress;
    qint64 told = 0;
};

int reportCopy(void* watch)
{
    auto* w = static_cast<CopyWatch*>(watch);
    const qint64 copied = sqlite3_last_insert_rowid(w->db);
    if (copied >= w->told + kProgressStep) {
        w->told = copied - copied % kProgressStep;
        (*w->progress)(w->told, w->total);
    }
    return 0;
}

// Copies the entries into a new entry file made by the program's own table code. Answers an
// empty text, or what went wrong.
QString writeEntryFile(EntryReader& reader, const QString& scratch, StoreError& readError,
                       qint64& done, const CopyProgress& progress)
{
    Database db;
    auto cause = [&] {
        return describeSqliteError(db.errorCode(), db.errorText(), db.systemErrno());
    };
    if (!db.open(scratch, SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI)) {
        return cause();
    }
    // Where the engine can read the entry file itself, it copies every entry in one
    // statement, as VACUUM INTO would: a third less time than handing each row across. The
    // statement is one read of the file, so the copy is as consistent as the reader's.
    const bool inEngine = attachReadOnly(db, reader.openedFile());
    // FULL: the commit syncs the new file before it takes its name.
    db.exec("PRAGMA synchronous = FULL");
    // The new file's pages stay in memory until the commit writes them in order, rather than
    // being spilled one by one; 16 MB whatever the number of entries.
    db.exec("PRAGMA cache_size = -16384");
    if (!db.exec("BEGIN IMMEDIATE") || !createEntryTable(db)) {
        return cause();
    }
    if (inEngine) {
        CopyWatch watch{db.handle(), reader.total(), &progress};
        if (progress) {
            sqlite3_progress_handler(db.handle(), 500, reportCopy, &watch);
        }
        // Each value as stored, a BLOB a BLOB; NULL, which the fields do not take, as ''.
        const bool copied = db.exec("INSERT INTO Main (Title, Text) SELECT coalesce(Title, ''), "
                                    "coalesce(Text, '') FROM source.Main ORDER BY rowid");
        sqlite3_progress_handler(db.handle(), 0, nullptr, nullptr);
        if (!copied) {
            const QString why = cause();
            const int code = db.errorCode();
            db.exec("ROLLBACK");
            // What the entry file holds cannot be read: its fault, not the new file's.
            if ((code & 0xff) == SQLITE_CORRUPT || (code & 0xff) == SQLITE_NOTADB ||
                code == SQLITE_IOERR_READ || code == SQLITE_IOERR_SHORT_READ) {
                readError = reader.failedWith(why);
            }
            return why;
        }
        done = db.changes();
        if (!db.exec("COMMIT")) {
            const QString why = cause();
            db.exec("ROLLBACK");
            return why;
        }
        return {};
    }
    sqlite3_stmt* insert = nullptr;
    if (sqlite3_prepare_v2(db.handle(), "INSERT INTO Main (Title, Text) VALUES (?1, ?2)", -1,
                           &insert, nullptr) != SQLITE_OK) {
        return describeSqliteError(sqlite3_extended_errcode(db.handle()),
                                   QString::fromUtf8(sqlite3_errmsg(db.handle())),
                                   sqlite3_system_errno(db.handle()));
    }
    int rc;
    QString failure;
    while ((rc = reader.step()) == SQLITE_ROW) {
        // Bound as stored: every byte stays as it is, a BLOB stays a BLOB.
        bindStoredField(insert, 1, reader.titleField());
        bindStoredField(insert, 2, reader.textField());
        const int put = sqlite3_step(insert);
        sqlite3_reset(insert);
        if (put != SQLITE_DONE) {
            failure = describeSqliteError(sqlite3_extended_errcode(db.handle()),
                                          QString::fromUtf8(sqlite3_errmsg(db.handle())),
                                          sqlite3_system_errno(db.handle()));
            break;
        }
        if (++done % kProgressStep == 0 && progress) {
            progress(done, reader.total());
        }
    }
    sqlite3_finalize(insert);
    if (failure.isEmpty() && rc != SQLITE_DONE) {
        readError = reader.failed();
        return readError.cause;
    }
    if (!failure.isEmpty()) {
        db.exec("ROLLBACK");
        return failure;
    }
    if (!db.exec("COMMIT")) {
        const QString why = cause();
        db.exec("ROLLBACK");
        return why;
    }
    return {};
}

// Every byte or the errno that stopped it. Written past QFile, whose error for a full disk
// is "Unknown error".
int writeAll(int fd, QByteArrayView bytes)
{
    while (!bytes.isEmpty()) {
        const ssize_t written = ::write(fd, bytes.data(), size_t(bytes.size()));
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        bytes = bytes.sliced(written);
    }
    return 0;
}

// A field as a CSV file can hold it: UTF-8 text. Bytes that are not, each sequence written
// as U+FFFD; a U+FEFF at the start stays a character, as the import reads it.
QByteArray replacedForCsv(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom |
                                                       QStringConverter::Flag::Stateless);
    return QString(decoder.decode(bytes)).toUtf8();
}

QString writeCsvFile(EntryReader& reader, QFile& out, StoreError& readError, qint64& done,
                     const CopyProgress& progress, ForeignBytes foreign, ExportResult& result)
{
    // The byte order mark tells spreadsheets that take text without one for the system's
    // own code page that this is UTF-8.
    QByteArray buffer("\xEF\xBB\xBFTitle,Text\r\n");
    buffer.reserve(kCsvBufferBytes + 4096);
    int code = 0;
    auto flush = [&] {
        code = writeAll(out.handle(), buffer);
        buffer.clear();
        return code == 0;
    };
    int rc;
    while ((rc = reader.step()) == SQLITE_ROW) {
        const QByteArrayView title = reader.title();
        const QByteArrayView text = reader.text();
        const bool whole = title.isValidUtf8() && text.isValidUtf8();
        if (!whole && result.foreignEntries++ == 0) {
            result.firstForeign = QString::fromUtf8(replacedForCsv(title));
        }
        if (result.foreignEntries > 0 && foreign == ForeignBytes::Refuse) {
            // Only counted from here on: nothing of this file will be kept.
            ++done;
            continue;
        }
        appendCsvField(buffer, whole ? QByteArray::fromRawData(title.data(), title.size())
                                     : replacedForCsv(title));
        buffer.append(',');
        appendCsvField(buffer, whole ? QByteArray::fromRawData(text.data(), text.size())
                                     : replacedForCsv(text));
        buffer.append("\r\n");
        if (buffer.size() >= kCsvBufferBytes && !flush()) {
            return describeSystemError(code);
        }
        if (++done % kProgressStep == 0 && progress) {
            progress(done, reader.total());
        }
    }
    if (rc != SQLITE_DONE) {
        readError = reader.failed();
        return readError.cause;
    }
    if (result.foreignEntries > 0 && foreign == ForeignBytes::Refuse) {
        return QCoreApplication::translate("EntryExport",
                                           "%n of the entries hold bytes that are not UTF-8 text, "
                                           "which a CSV file cannot keep; the first is \"%1\".",
                                           nullptr, int(result.foreignEntries))
            .arg(result.firstForeign);
    }
    if (!flush()) {
        return describeSystemError(code);
    }
    return {};
}

// Gives the new file the permissions and group of the file it replaces, so that a file shared
// through its group stays shared, or the umask's permissions when it replaces none. A link is
// taken for the file it points to. The group goes first, as changing it may clear bits the
// mode then sets again; a group the user is not in cannot be given, and the file then keeps
// the user's own.
int setPermissions(int fd, const QString& target, bool replace)
{
    struct stat replaced {};
    if (replace && ::stat(QFile::encodeName(target).constData(), &replaced) == 0 &&
        S_ISREG(replaced.st_mode)) {
        if (::fchown(fd, uid_t(-1), replaced.st_gid) != 0 && errno != EPERM) {
            return errno;
        }
        return ::fchmod(fd, replaced.st_mode & 0777) == 0 ? 0 : errno;
    }
    return ::fchmod(fd, newFilePermissions()) == 0 ? 0 : errno;
}

} // namespace

ExportResult exportFile(const QString& entryFile, const QString& target, ExportFormat format,
                        bool replace, const CopyProgress& progress, ForeignBytes foreign)
{
    ExportResult result;
    auto writeError = [&](const QString& cause) {
        result.error = {StoreError::Kind::Write, nativePath(target), cause};
        result.entries = 0;
        return result;
    };
    const QFileInfo to(target);
    if (to.isDir()) {
        return writeError(
            QCoreApplication::translate("EntryExport", "This is a folder, not a file."));
    }
    // Replacing the file in use would leave every open window writing to a file that no
    // longer has a name.
    if (sameFile(entryFile, target)) {
        return writeError(QCoreApplication::translate(
            "EntryExport", "This is the entry file in use; the entries cannot be "
                           "exported onto it."));
    }
    EntryReader reader;
    if (result.error = reader.open(entryFile); result.error.isError()) {
        return result;
    }

    // What an export stopped by a kill or a power cut left in this folder, and only that; a
    // file another export is still writing is held and stays.
    removeExportLeftovers(target);
    QTemporaryFile scratch;
    if (!openScratchFile(scratch, target, ScratchKind::Export)) {
        return writeError(
            QCoreApplication::translate("EntryExport", "No file can be made in its folder: %1.")
                .arg(scratch.errorString()));
    }
    // The file stays open, and so locked, until it has its name: SQLite writes it through a
    // descriptor of its own.
    const QString journal = scratch.fileName() + QStringLiteral("-journal");
    StoreError readError;
    QString failure;
    if (format == ExportFormat::Csv) {
        failure =
            writeCsvFile(reader, scratch, readError, result.entries, progress, foreign, result);
    } else {
        failure = writeEntryFile(reader, scratch.fileName(), readError, result.entries, progress);
    }
    if (failure.isEmpty()) {
        // Synced once the permissions are set: the file takes its name only when both last.
        if (const int code = setPermissions(scratch.handle(), target, replace); code != 0) {
            failure = describeSystemError(code);
        } else if (::fsync(scratch.handle()) != 0) {
            failure = describeSystemError(errno);
        }
    }
    if (failure.isEmpty()) {
        if (const int code = moveIntoPlace(scratch.fileName(), target, replace); code != 0) {
            failure =
                code == EEXIST
                    ? QCoreApplication::translate("EntryExport", "A file of this name has appeared "
                                                                 "meanwhile; it is left as it is.")
                    : describeSystemError(code);
        }
    }
    if (!failure.isEmpty()) {
        QFile::remove(journal);
        if (readError.isError()) {
            result.error = readError;
            result.entries = 0;
            return result;
        }
        return writeError(failure);
    }
    scratch.setAutoRemove(false);
    // The new name lasts only once the folder is synced; the file is in place either way.
    syncPath(to.absolutePath(), O_RDONLY | O_DIRECTORY);
    if (progress) {
        progress(result.entries, reader.total());
    }
    return result;
}

} // namespace transfer
