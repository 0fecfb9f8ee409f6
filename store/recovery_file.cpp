#include "recovery_file.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace store {

namespace {

// Plain system calls below, no more: keeping runs while the program is being ended.

QString systemError(int number) { return QString::fromLocal8Bit(std::strerror(number)); }

// How long a keep or a claim waits for another copy's lock: a line goes in within
// milliseconds, and an end must not wait on a lock that is never let go.
constexpr int kLockWaitMs = 5000;

// Compact JSON escapes a line break inside a string, so a text of several lines still takes one
// line of the file. readRecoveryFile relies on this when it splits.
QByteArray jsonLine(const KeptEntry& entry)
{
    const QJsonObject object{{QStringLiteral("Title"), entry.title},
                             {QStringLiteral("Text"), entry.text}};
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

void syncFolderOf(const QByteArray& file)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(QFile::decodeName(file)).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// An open recovery file, locked where the file system has locks.
struct Opened {
    int fd = -1;
    bool locked = false;
    bool created = false;
    QString error;
};

// Opens `file` and locks it for this process alone. The lock goes with the file, not its
// name: a file another copy claimed (renamed) or replaced while this one waited is left for
// the one now under the name. Only this user's plain files are used: an entry may hold a
// secret, and a link or another user's file could hand it to someone else.
Opened openLocked(const QByteArray& file, bool create)
{
    Opened opened;
    const QDeadlineTimer deadline(kLockWaitMs);
    for (;;) {
        opened.created = false;
        int fd = ::open(file.constData(), O_RDWR | O_APPEND | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0 && errno == ENOENT && create) {
            fd = ::open(file.constData(),
                        O_RDWR | O_APPEND | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
            if (fd < 0 && errno == EEXIST) {
                continue;
            }
            opened.created = fd >= 0;
        }
        if (fd < 0) {
            opened.error = errno == ELOOP
                               ? QCoreApplication::translate("StoreError", "It is a symbolic link.")
                               : systemError(errno);
            return opened;
        }
        struct stat info {};
        if (::fstat(fd, &info) != 0) {
            opened.error = systemError(errno);
            ::close(fd);
            return opened;
        }
        if (!S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) {
            opened.error =
                S_ISREG(info.st_mode)
                    ? QCoreApplication::translate("StoreError", "It belongs to another user.")
                    : QCoreApplication::translate("StoreError", "It is not a plain file.");
            ::close(fd);
            return opened;
        }
        bool locked = false;
        bool moved = false;
        while (!locked && !moved) {
            if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
                locked = true;
                break;
            }
            if (errno != EWOULDBLOCK && errno != EINTR) {
                // No locks here (some network file systems): appending alone still keeps
                // each line whole.
                break;
            }
            struct stat now {};
            moved = ::stat(file.constData(), &now) != 0 || !sameFile(now, info);
            if (!moved) {
                if (deadline.hasExpired()) {
                    ::close(fd);
                    opened.error = QCoreApplication::translate("StoreError",
                                                               "Another process keeps it locked.");
                    return opened;
                }
                const struct timespec pause {
                    0, 10'000'000
                };
                ::nanosleep(&pause, nullptr);
            }
        }
        if (locked) {
            // Claimed or replaced between the open and the lock?
            struct stat now {};
            moved = ::stat(file.constData(), &now) != 0 || !sameFile(now, info);
        }
        if (moved) {
            ::close(fd);
            if (deadline.hasExpired()) {
                opened.error = QCoreApplication::translate("StoreError",
                                                           "Another process keeps replacing it.");
                return opened;
            }
            continue;
        }
        opened.fd = fd;
        opened.locked = locked;
        return opened;
    }
}

// Adds `lines` (whole lines) at the end of the recovery file `file`, on a line of their own.
QString appendLines(const QByteArray& file, QByteArray lines, bool makeFolder = false)
{
    if (lines.isEmpty()) {
        return {};
    }
    // The second place may not be there yet; it is made for its owner alone.
    const QByteArray folder = QFile::encodeName(QFileInfo(QFile::decodeName(file)).absolutePath());
    if (makeFolder && ::access(folder.constData(), F_OK) != 0) {
        QDir().mkpath(QFileInfo(QFile::decodeName(folder)).absolutePath());
        ::mkdir(folder.constData(), 0700);
    }
    const Opened opened = openLocked(file, true);
    if (opened.fd < 0) {
        return opened.error;
    }
    struct stat info {};
    ::fstat(opened.fd, &info);
    const off_t before = info.st_size;
    char last = '\n';
    if (before > 0 && ::pread(opened.fd, &last, 1, before - 1) == 1 && last != '\n') {
        // A file edited by hand may end without a line break.
        lines.prepend('\n');
    }
    // One write for the whole: with O_APPEND the system puts it after every other copy's.
    const char* data = lines.constData();
    qsizetype left = lines.size();
    int failed = 0;
    while (left > 0 && failed == 0) {
        const ssize_t written = ::write(opened.fd, data, size_t(left));
        if (written < 0 && errno != EINTR) {
            failed = errno;
        } else if (written == 0) {
            failed = ENOSPC;
        } else if (written > 0) {
            data += written;
            left -= written;
        }
    }
    if (failed == 0 && ::fsync(opened.fd) != 0) {
        failed = errno;
    }
    if (failed != 0 && opened.locked) {
        // Nobody else wrote meanwhile: what the disk took of this line goes again.
        if (::ftruncate(opened.fd, before) == 0) {
            ::fsync(opened.fd);
        }
        if (opened.created) {
            ::unlink(file.constData());
        }
    }
    ::close(opened.fd);
    if (failed != 0) {
        return systemError(failed);
    }
    if (opened.created) {
        // The new name is on the disk only once the folder is.
        syncFolderOf(file);
    }
    return {};
}

RecoveryFile parse(const QByteArray& bytes)
{
    RecoveryFile found;
    for (const QByteArray& line : bytes.split('\n')) {
        if (line.trimmed().isEmpty()) {
            continue;
        }
        const QJsonDocument document = QJsonDocument::fromJson(line);
        const QJsonObject object = document.object();
        const QJsonValue title = object.value(QStringLiteral("Title"));
        const QJsonValue text = object.value(QStringLiteral("Text"));
        if (document.isObject() && title.isString() && text.isString()) {
            found.entries.push_back({title.toString(), text.toString()});
        } else {
            found.unreadable += line + '\n';
        }
    }
    return found;
}

QByteArray readWhole(int fd, int& failed)
{
    QByteArray bytes;
    char buffer[65536];
    off_t at = 0;
    for (;;) {
        const ssize_t got = ::pread(fd, buffer, sizeof buffer, at);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            failed = errno;
            return {};
        }
        if (got == 0) {
            return bytes;
        }
        bytes.append(buffer, got);
        at += got;
    }
}

// Moves `file` to a name of this process's own, and of this claim's (a start may take two
// files), never over a file already there: a claim left by a process of the same number
// before a restart may still wait to be put back. Empty when it failed; errno says why.
QByteArray moveToClaimName(const QByteArray& file)
{
    static int claims = 0;
    for (;;) {
        const QByteArray name = file + ".claimed-" + QByteArray::number(qint64(::getpid())) + '-' +
                                QByteArray::number(++claims);
        if (::renameat2(AT_FDCWD, file.constData(), AT_FDCWD, name.constData(), RENAME_NOREPLACE) ==
            0) {
            return name;
        }
        if (errno == EEXIST) {
            continue;
        }
        // A file system without that kind of rename.
        if ((errno == EINVAL || errno == ENOSYS) && ::access(name.constData(), F_OK) != 0 &&
            ::rename(file.constData(), name.constData()) == 0) {
            return name;
        }
        return {};
    }
}

} // namespace

QString recoveryFilePath(const QString& entryFile)
{
    const QFileInfo entries(entryFile);
    // Only the last suffix goes: notes.old.db gives notes.old.recovered.jsonl.
    return entries.dir().filePath(entries.completeBaseName() + QStringLiteral(".recovered.jsonl"));
}

QString secondRecoveryFilePath(const QString& entryFile)
{
    const QFileInfo entries(entryFile);
    const QString folder = QFileInfo(entries.absolutePath()).canonicalFilePath();
    const QString whole = (folder.isEmpty() ? entries.absolutePath() : folder) + QLatin1Char('/') +
                          entries.fileName();
    // The entry file's own path names its second file, so that each collection finds its own.
    const QByteArray key =
        QCryptographicHash::hash(QFile::encodeName(whole), QCryptographicHash::Sha256)
            .toHex()
            .left(16);
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/tovrel95/recovered/") + entries.completeBaseName() + QLatin1Char('.') +
           QString::fromLatin1(key) + QStringLiteral(".recovered.jsonl");
}

QString keepInRecoveryFile(const QString& path, const KeptEntry& entry, bool makeFolder)
{
    return appendLines(QFile::encodeName(path), jsonLine(entry), makeFolder);
}

RecoveryFile readRecoveryFile(const QString& path)
{
    QFile file(path);
    if (!file.exists()) {
        return {};
    }
    if (!file.open(QIODevice::ReadOnly)) {
        RecoveryFile found;
        found.error = file.errorString();
        return found;
    }
    return parse(file.readAll());
}

RecoveryClaim::RecoveryClaim(const QString& path) : m_path(path)
{
    const QByteArray file = QFile::encodeName(path);
    Opened opened = openLocked(file, false);
    if (opened.fd < 0) {
        if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink()) {
            return; // another copy took it first
        }
        m_error = opened.error;
        return;
    }
    const QByteArray claimed = moveToClaimName(file);
    if (claimed.isEmpty()) {
        m_error = systemError(errno);
        ::close(opened.fd);
        return;
    }
    syncFolderOf(claimed);
    m_claimed = QFile::decodeName(claimed);
    int failed = 0;
    const QByteArray bytes = readWhole(opened.fd, failed);
    m_fd = opened.fd;
    if (failed != 0) {
        m_error = systemError(failed);
        return;
    }
    m_kept = parse(bytes);
}

RecoveryClaim::~RecoveryClaim()
{
    // Not settled: the claimed file stays and comes back at the next start.
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

QString RecoveryClaim::settle(const std::vector<KeptEntry>& left)
{
    if (m_fd < 0) {
        return m_error;
    }
    QByteArray back;
    for (const KeptEntry& entry : left) {
        back += jsonLine(entry);
    }
    back += m_kept.unreadable;
    const QByteArray claimed = QFile::encodeName(m_claimed);
    QString failed = appendLines(QFile::encodeName(m_path), back);
    if (failed.isEmpty()) {
        if (::unlink(claimed.constData()) != 0) {
            failed = systemError(errno);
        } else {
            syncFolderOf(claimed);
        }
    } else if (::ftruncate(m_fd, 0) == 0) {
        // What was added leaves the claimed file, which keeps the rest for the next start.
        [[maybe_unused]] const ssize_t written =
            ::write(m_fd, back.constData(), size_t(back.size()));
        ::fsync(m_fd);
    }
    ::close(m_fd);
    m_fd = -1;
    return failed;
}

void returnAbandonedClaims(const QString& path)
{
    const QFileInfo recovery(path);
    const QString prefix = recovery.fileName() + QStringLiteral(".claimed-");
    QDirIterator names(recovery.absolutePath(), {prefix + QLatin1Char('*')},
                       QDir::Files | QDir::Hidden | QDir::System);
    while (names.hasNext()) {
        const QByteArray file = QFile::encodeName(names.next());
        const int fd = ::open(file.constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            continue;
        }
        struct stat info {};
        // A claim still locked is another copy's at work; one gone meanwhile is returned.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &info) == 0 &&
            S_ISREG(info.st_mode) && info.st_uid == ::geteuid() && info.st_nlink > 0) {
            int failed = 0;
            const QByteArray bytes = readWhole(fd, failed);
            if (failed == 0 && appendLines(QFile::encodeName(path), bytes).isEmpty()) {
                ::unlink(file.constData());
                syncFolderOf(file);
            }
        }
        ::close(fd);
    }
}

} // namespace store
