#include "entry_import.h"

#include "entry_file.h"
#include "file_commit.h"
#include "sqlite_db.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QTemporaryFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace transfer {

using namespace store;

namespace {

constexpr qint64 kProgressStep = 100;

QString sqliteCause(const Database& db)
{
    return describeSqliteError(db.errorCode(), db.errorText());
}

// A copy under a name that must not exist yet, synced before it counts; on failure the
// partial copy is removed. Answers 0, or the errno that stopped it.
int copyExclusive(const QString& from, const QString& to)
{
    const int in = ::open(QFile::encodeName(from).constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        return errno;
    }
    struct stat info {};
    ::fstat(in, &info);
    const QByteArray target = QFile::encodeName(to);
    const int out =
        ::open(target.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, info.st_mode & 07777);
    if (out < 0) {
        const int code = errno;
        ::close(in);
        return code;
    }
    int code = 0;
    std::vector<char> buffer(1 << 16);
    for (;;) {
        const ssize_t got = ::read(in, buffer.data(), buffer.size());
        if (got < 0) {
            code = errno;
            break;
        }
        if (got == 0) {
            break;
        }
        for (ssize_t put = 0; put < got;) {
            const ssize_t n = ::write(out, buffer.data() + put, size_t(got - put));
            if (n < 0) {
                code = errno;
                break;
            }
            put += n;
        }
        if (code != 0) {
            break;
        }
    }
    if (code == 0 && ::fsync(out) != 0) {
        code = errno;
    }
    if (::close(out) != 0 && code == 0) {
        code = errno;
    }
    ::close(in);
    if (code != 0) {
        ::unlink(target.constData());
    }
    return code;
}

// The next name of accessBackupName's sequence, from 1.
QString backupCandidate(const QString& path, int n)
{
    const QFileInfo info(path);
    const QString base =
        info.completeBaseName().isEmpty() ? info.fileName() : info.completeBaseName();
    const QString name = n == 1 ? QStringLiteral("%1.access.mdb").arg(base)
                                : QStringLiteral("%1.access.%2.mdb").arg(base).arg(n);
    return info.dir().filePath(name);
}

// A name that is already the Access file itself: the link made by a conversion that was
// stopped before its rename.
bool sameFile(const QByteArray& a, const QByteArray& b)
{
    struct stat first {};
    struct stat second {};
    return ::lstat(a.constData(), &first) == 0 && ::lstat(b.constData(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

// Keeps the Access file under a second name; the name it gets is returned through `made`,
// and `madeHere` tells whether this call gave it that name.
StoreError makeBackup(const QString& path, QString& made, bool& madeHere)
{
    const QByteArray source = QFile::encodeName(path);
    for (int n = 1; n < 10000; ++n) {
        const QString candidate = backupCandidate(path, n);
        const QByteArray target = QFile::encodeName(candidate);
        if (::link(source.constData(), target.constData()) == 0) {
            made = candidate;
            madeHere = true;
            return {};
        }
        int code = errno;
        if (code == EEXIST && sameFile(source, target)) {
            made = candidate;
            madeHere = false;
            return {};
        }
        if (code == EPERM || code == EOPNOTSUPP || code == EXDEV || code == EMLINK ||
            code == ENOSYS) {
            // A file system without hard links: a copy, synced before it counts.
            code = copyExclusive(path, candidate);
            if (code == 0) {
                made = candidate;
                madeHere = true;
                return {};
            }
        }
        if (code != EEXIST) {
            return openError(path, QCoreApplication::translate(
                                       "EntryImport", "The Access file cannot be kept as %1: %2.")
                                       .arg(QFileInfo(candidate).fileName(), systemError(code)));
        }
    }
    return openError(path, QCoreApplication::translate(
                               "EntryImport", "Every name for keeping the Access file is taken."));
}

// The digest of a name and a text by their bytes as stored: the same bytes are the same
// entry, whatever type SQLite keeps them as.
QByteArray entryDigest(QByteArrayView title, QByteArrayView text)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(QByteArray::number(title.size()) + ':');
    hash.addData(title);
    hash.addData(text);
    return hash.result();
}

// A short key of an entry from its name and the length of its text: entries of different
// keys differ, so only an entry whose key is taken needs its whole text digested.
quint64 entryKey(QByteArrayView title, QByteArrayView text)
{
    return (quint64(qHashBits(title.data(), size_t(title.size()))) << 1) ^
           (quint64(text.size()) * 0x9e3779b97f4a7c15ULL);
}

} // namespace

QString accessBackupName(const QString& path)
{
    for (int n = 1;; ++n) {
        const QString candidate = backupCandidate(path, n);
        if ((!QFileInfo::exists(candidate) && !QFileInfo(candidate).isSymLink()) ||
            sameFile(QFile::encodeName(path), QFile::encodeName(candidate))) {
            return candidate;
        }
    }
}

namespace {

// Copies a source's rows into an entry file through `insert` (INSERT INTO Main (Title, Text)
// VALUES (?1, ?2)), in the source's order. With `present`, an entry equal to one of those
// takes its place and is not added again.
class RowCopy {
public:
    RowCopy(Statement& insert, EntrySource& source, CopyProgress progress, CopyStopped stopped)
        : m_insert(insert), m_source(source), m_progress(std::move(progress)),
          m_stopped(std::move(stopped))
    {
    }

    // Each entry the file holds before the copy stands for one equal entry of the source;
    // entries the source holds more often than the file are added, so that an export brought
    // back into a new collection gives every entry back.
    QHash<QByteArray, qint64> present;
    QSet<quint64> keys; // entryKey of each entry in `present`

    StoreError run()
    {
        return m_source.read([this](const StoredField& title, const StoredField& text) {
            if (!alreadyThere(title.bytes, text.bytes)) {
                StatementUse once(m_insert);
                m_insert.bindStored(1, title);
                m_insert.bindStored(2, text);
                if (m_insert.step() != SQLITE_DONE) {
                    written = false;
                    return false;
                }
                ++added;
            }
            if (++done % kProgressStep == 0) {
                if (m_progress) {
                    m_progress(m_source.progressAt(done), m_source.total());
                }
                if (m_stopped && m_stopped()) {
                    stopped = true;
                    return false;
                }
            }
            return true;
        });
    }

    void finished() const
    {
        if (m_progress) {
            m_progress(m_source.progressAtEnd(done), m_source.total());
        }
    }

    qint64 done = 0;
    qint64 added = 0;
    qint64 alreadyAdded = 0; // rows that were already in the file
    bool written = true;
    bool stopped = false;

private:
    bool alreadyThere(QByteArrayView title, QByteArrayView text)
    {
        if (keys.isEmpty() || !keys.contains(entryKey(title, text))) {
            return false;
        }
        const auto found = present.find(entryDigest(title, text));
        if (found == present.end()) {
            return false;
        }
        if (--found.value() == 0) {
            present.erase(found);
        }
        ++alreadyAdded;
        return true;
    }

    Statement& m_insert;
    EntrySource& m_source;
    CopyProgress m_progress;
    CopyStopped m_stopped;
};

} // namespace

StoreError inspectAccessEntryFile(const QString& path, qint64& entries, const QString& password)
{
    AccessSource source(path);
    StoreError error = source.open(password);
    if (!error.isError()) {
        error = source.useEntryTable();
    }
    if (!error.isError()) {
        entries = source.total();
    }
    return error;
}

ConversionResult convertAccessFile(AccessSource& source, const CopyProgress& progress,
                                   const CopyStopped& stopped)
{
    ConversionResult result;
    const QString& path = source.path();
    struct stat original {};
    if (::stat(QFile::encodeName(path).constData(), &original) != 0) {
        result.error = openError(path, systemError(errno));
        return result;
    }

    const QFileInfo target(path);
    QTemporaryFile scratch;
    if (!openScratchFile(scratch, path)) {
        result.error =
            openError(path, QCoreApplication::translate("EntryImport",
                                                        "The new entry file cannot be made in the "
                                                        "folder of the Access file: %1.")
                                .arg(scratch.errorString()));
        return result;
    }
    const QString journal = scratch.fileName() + QStringLiteral("-journal");
    auto copyFailed = [&](const QString& cause) {
        QFile::remove(journal);
        result.error = openError(
            path, QCoreApplication::translate("EntryImport", "Copying the entries into a new file "
                                                             "failed: %1")
                      .arg(cause));
        return result;
    };
    {
        Database db;
        if (!db.open(scratch.fileName(), SQLITE_OPEN_READWRITE)) {
            return copyFailed(sqliteCause(db));
        }
        // FULL: the commit syncs the new file before it is put in place.
        db.exec("PRAGMA synchronous = FULL");
        if (!db.exec("BEGIN IMMEDIATE") || !createEntryTable(db)) {
            return copyFailed(sqliteCause(db));
        }
        Statement insert(db, "INSERT INTO Main (Title, Text) VALUES (?1, ?2)");
        if (!insert.isValid()) {
            return copyFailed(sqliteCause(db));
        }
        // Each row the reader gives becomes an entry of the new file, in the same order.
        RowCopy copy(insert, source, progress, stopped);
        const StoreError read = copy.run();
        result.replacedCharacters = source.replacedCharacters();
        result.stopped = copy.stopped;
        if (result.stopped || read.isError()) {
            db.exec("ROLLBACK");
            QFile::remove(journal);
            if (!result.stopped) {
                result.error = read;
            }
            return result;
        }
        if (!copy.written || !db.exec("COMMIT")) {
            const QString cause = sqliteCause(db);
            db.exec("ROLLBACK");
            return copyFailed(cause);
        }
        result.entries = copy.done;
        copy.finished();
    }
    // Whoever could read or write the Access file can do so with the new one; set once
    // the file is written, as it may be read-only. The group goes first, as changing it may
    // clear bits the mode then sets again; a group the user is not in cannot be given, and
    // the file then keeps the user's own.
    if (::fchown(scratch.handle(), uid_t(-1), original.st_gid) != 0 && errno != EPERM) {
        return copyFailed(systemError(errno));
    }
    if (::fchmod(scratch.handle(), original.st_mode & 0777) != 0 ||
        ::fsync(scratch.handle()) != 0) {
        return copyFailed(systemError(errno));
    }

    bool backupMadeHere = false;
    if (result.error = makeBackup(path, result.backup, backupMadeHere); result.error.isError()) {
        return result;
    }
    const QByteArray from = QFile::encodeName(scratch.fileName());
    if (::rename(from.constData(), QFile::encodeName(path).constData()) != 0) {
        const int code = errno;
        if (backupMadeHere) {
            ::unlink(QFile::encodeName(result.backup).constData());
        }
        result.backup.clear();
        result.error = openError(path, QCoreApplication::translate(
                                           "EntryImport", "The new entry file cannot take the name "
                                                          "of the Access file: %1.")
                                           .arg(systemError(code)));
        return result;
    }
    scratch.setAutoRemove(false);
    // The rename lasts only once the folder is synced; it is done either way, so a failure
    // here changes nothing the user can act on.
    syncPath(target.absolutePath(), O_RDONLY | O_DIRECTORY);
    return result;
}

ConversionResult convertAccessFile(const QString& path, const CopyProgress& progress,
                                   const QString& password, const CopyStopped& stopped)
{
    AccessSource source(path);
    ConversionResult result;
    if (result.error = source.open(password); result.error.isError()) {
        return result;
    }
    if (result.error = source.useEntryTable(); result.error.isError()) {
        return result;
    }
    return convertAccessFile(source, progress, stopped);
}

ImportResult importFile(const QString& entryFile, EntrySource& source, const CopyProgress& progress)
{
    ImportResult result;
    if (!source.isOpen()) {
        if (result.error = source.open(); result.error.isError()) {
            return result;
        }
    }
    if (result.error = source.prepare(entryFile); result.error.isError()) {
        return result;
    }

    Database db;
    if (result.error = openEntryFile(db, entryFile, QStringLiteral("Main"), false);
        result.error.isError()) {
        return result;
    }
    auto writeFailed = [&] {
        const StoreError error{StoreError::Kind::Write, nativePath(entryFile), sqliteCause(db)};
        if (db.inTransaction()) {
            db.exec("ROLLBACK");
        }
        return ImportResult{error, 0, 0};
    };
    if (!db.exec("BEGIN IMMEDIATE")) {
        return writeFailed();
    }
    QHash<QByteArray, qint64> present;
    QSet<quint64> keys;
    qint64 held = 0;
    {
        Statement existing(db, "SELECT Title, Text FROM Main");
        StatementUse use(existing);
        int rc;
        while (existing.isValid() && (rc = existing.step()) == SQLITE_ROW) {
            const QByteArrayView title = existing.storedField(0).bytes;
            const QByteArrayView text = existing.storedField(1).bytes;
            keys.insert(entryKey(title, text));
            ++present[entryDigest(title, text)];
            ++held;
        }
        if (!existing.isValid() || rc != SQLITE_DONE) {
            return writeFailed();
        }
        if (source.isTarget()) {
            // Every entry of the file is one of the file's own: nothing to add, and nothing
            // is read twice from a file being written to.
            result.alreadyThere = held;
            db.exec("ROLLBACK");
            if (progress) {
                progress(held, held);
            }
            return result;
        }
    }
    Statement insert(db, "INSERT INTO Main (Title, Text) VALUES (?1, ?2)");
    if (!insert.isValid()) {
        return writeFailed();
    }
    RowCopy copy(insert, source, progress, {});
    copy.present = std::move(present);
    copy.keys = std::move(keys);
    const StoreError read = copy.run();
    result.replacedCharacters = source.replacedCharacters();
    if (read.isError()) {
        db.exec("ROLLBACK");
        return ImportResult{read, 0, 0};
    }
    if (!copy.written || !db.exec("COMMIT")) {
        return writeFailed();
    }
    result.added = copy.added;
    result.alreadyThere = copy.alreadyAdded;
    copy.finished();
    return result;
}

ImportResult importFile(const QString& entryFile, const ImportSource& source,
                        const CopyProgress& progress)
{
    const std::unique_ptr<EntrySource> from = makeSource(source.path);
    if (auto* access = dynamic_cast<AccessSource*>(from.get())) {
        access->setFields(source.table, source.titleField, source.textField);
    } else if (auto* csv = dynamic_cast<CsvSource*>(from.get())) {
        csv->setColumns(source.separator, source.firstRowNamesColumns, source.titleColumn,
                        source.textColumn);
    }
    if (const StoreError error = from->open(source.password); error.isError()) {
        return ImportResult{error, 0, 0};
    }
    return importFile(entryFile, *from, progress);
}

} // namespace transfer
