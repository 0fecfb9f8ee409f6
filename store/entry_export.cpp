#include "entry_export.h"

#include "csv_file.h"
#include "entry_file.h"
#include "file_commit.h"
#include "sqlite_db.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace store {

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

    // SQLITE_ROW with title() and text() valid until the next step, SQLITE_DONE, or an error.
    int step() { return sqlite3_step(m_select); }
    QByteArrayView title() const { return columnBytes(m_select, 0); }
    QByteArrayView text() const { return columnBytes(m_select, 1); }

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

// Copies the entries into a new entry file made by the program's own table code. Answers an
// empty text, or what went wrong.
QString writeEntryFile(EntryReader& reader, const QString& scratch, StoreError& readError,
                       qint64& done, const CopyProgress& progress)
{
    Database db;
    auto cause = [&] {
        return describeSqliteError(db.errorCode(), db.errorText());
    };
    if (!db.open(scratch, SQLITE_OPEN_READWRITE)) {
        return cause();
    }
    // FULL: the commit syncs the new file before it takes its name.
    db.exec("PRAGMA synchronous = FULL");
    // The new file's pages stay in memory until the commit writes them in order, rather than
    // being spilled one by one; 16 MB whatever the number of entries.
    db.exec("PRAGMA cache_size = -16384");
    if (!db.exec("BEGIN IMMEDIATE") || !createEntryTable(db)) {
        return cause();
    }
    sqlite3_stmt* insert = nullptr;
    if (sqlite3_prepare_v2(db.handle(), "INSERT INTO Main (Title, Text) VALUES (?1, ?2)", -1,
                           &insert, nullptr) != SQLITE_OK) {
        return describeSqliteError(sqlite3_errcode(db.handle()),
                                   QString::fromUtf8(sqlite3_errmsg(db.handle())));
    }
    int rc;
    QString failure;
    while ((rc = reader.step()) == SQLITE_ROW) {
        const QByteArrayView title = reader.title();
        const QByteArrayView text = reader.text();
        // Bound as the bytes stored: every character stays as it is.
        sqlite3_bind_text(insert, 1, title.data() ? title.data() : "", int(title.size()),
                          SQLITE_STATIC);
        sqlite3_bind_text(insert, 2, text.data() ? text.data() : "", int(text.size()),
                          SQLITE_STATIC);
        const int put = sqlite3_step(insert);
        sqlite3_reset(insert);
        if (put != SQLITE_DONE) {
            failure = describeSqliteError(sqlite3_errcode(db.handle()),
                                          QString::fromUtf8(sqlite3_errmsg(db.handle())));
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

QString writeCsvFile(EntryReader& reader, QFile& out, StoreError& readError, qint64& done,
                     const CopyProgress& progress)
{
    // The byte order mark tells spreadsheets that take text without one for the system's
    // own code page that this is UTF-8.
    QByteArray buffer("\xEF\xBB\xBFTitle,Text\r\n");
    buffer.reserve(kCsvBufferBytes + 4096);
    auto flush = [&] {
        const bool written = out.write(buffer) == buffer.size();
        buffer.clear();
        return written;
    };
    int rc;
    while ((rc = reader.step()) == SQLITE_ROW) {
        appendCsvField(buffer, reader.title());
        buffer.append(',');
        appendCsvField(buffer, reader.text());
        buffer.append("\r\n");
        if (buffer.size() >= kCsvBufferBytes && !flush()) {
            return out.errorString();
        }
        if (++done % kProgressStep == 0 && progress) {
            progress(done, reader.total());
        }
    }
    if (rc != SQLITE_DONE) {
        readError = reader.failed();
        return readError.cause;
    }
    if (!flush() || !out.flush()) {
        return out.errorString();
    }
    if (::fsync(out.handle()) != 0) {
        return systemError(errno);
    }
    return {};
}

} // namespace

ExportResult exportEntries(const QString& entryFile, const QString& target, ExportFormat format,
                           bool replace, const CopyProgress& progress)
{
    ExportResult result;
    auto writeError = [&](const QString& cause) {
        result.error = {StoreError::Kind::Write, nativePath(target), cause};
        result.entries = 0;
        return result;
    };
    const QFileInfo to(target);
    if (to.isDir()) {
        return writeError(QStringLiteral("This is a folder, not a file."));
    }
    // Replacing the file in use would leave every open window writing to a file that no
    // longer has a name.
    if (sameFile(entryFile, target)) {
        return writeError(QStringLiteral("This is the entry file in use; the entries cannot be "
                                         "exported onto it."));
    }
    EntryReader reader;
    if (result.error = reader.open(entryFile); result.error.isError()) {
        return result;
    }

    // Not the conversion's ".email-XXXXXX.new": a start of the program in that folder removes
    // those as leftovers, and an export holds no lock on its file while SQLite writes it.
    QTemporaryFile scratch(to.absolutePath() + QStringLiteral("/.export-XXXXXX.new"));
    if (!scratch.open()) {
        return writeError(
            QStringLiteral("No file can be made in its folder: %1.").arg(scratch.errorString()));
    }
    const QString journal = scratch.fileName() + QStringLiteral("-journal");
    StoreError readError;
    QString failure;
    if (format == ExportFormat::Csv) {
        failure = writeCsvFile(reader, scratch, readError, result.entries, progress);
        scratch.close();
    } else {
        scratch.close();
        failure = writeEntryFile(reader, scratch.fileName(), readError, result.entries, progress);
        if (failure.isEmpty() && !syncPath(scratch.fileName(), O_RDWR)) {
            failure = systemError(errno);
        }
    }
    if (failure.isEmpty() &&
        ::chmod(QFile::encodeName(scratch.fileName()).constData(), newFilePermissions()) != 0) {
        failure = systemError(errno);
    }
    if (failure.isEmpty()) {
        if (const int code = moveIntoPlace(scratch.fileName(), target, replace); code != 0) {
            failure = code == EEXIST ? QStringLiteral("A file of this name has appeared "
                                                      "meanwhile; it is left as it is.")
                                     : systemError(code);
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

} // namespace store
