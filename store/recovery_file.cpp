/*
 * Keeps typed entries that were not stored in a file of JSON lines, reads them back and clears
 * them away again. Adding and rewriting both build the complete new content in memory and hand it
 * to one routine that swaps it in. Lines that do not parse as an entry pass through reading and
 * rewriting as raw bytes. Failures are told as text, and an empty string means success.
 */
#include "recovery_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace store {

namespace {

QString systemError(int number) { return QString::fromLocal8Bit(std::strerror(number)); }

// Writes `bytes` to `path` through a new file beside it, which takes its place only once it
// is complete and on the disk: a crash leaves the old file or the new, never half of one.
// Plain system calls, no more: this also runs while the program is being ended.
QString replaceWhole(const QString& path, const QByteArray& bytes)
{
    QByteArray scratch = QFile::encodeName(path) + ".XXXXXX";
    // mkstemp makes the file for its owner alone.
    const int fd = ::mkstemp(scratch.data());
    if (fd < 0) {
        return systemError(errno);
    }
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    int failed = 0;
    // write may take fewer bytes than it was given, so the loop goes on from where it stopped.
    // After EINTR nothing was written and the same bytes are tried again.
    while (left > 0 && failed == 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0 && errno != EINTR) {
            failed = errno;
        } else if (written > 0) {
            data += written;
            left -= written;
        }
    }
    // The content has to reach the disk before the rename, or a crash could leave the final name
    // on an incomplete file.
    if (failed == 0 && ::fsync(fd) != 0) {
        failed = errno;
    }
    if (::close(fd) != 0 && failed == 0) {
        failed = errno;
    }
    if (failed == 0 && ::rename(scratch.constData(), QFile::encodeName(path).constData()) != 0) {
        failed = errno;
    }
    if (failed != 0) {
        ::unlink(scratch.constData());
        return systemError(failed);
    }
    // The new name is on the disk only once the folder is.
    const int folder =
        ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return {};
}

// Compact JSON escapes a line break inside a string, so a text of several lines still takes one
// line of the file. readRecoveryFile relies on this when it splits.
QByteArray jsonLine(const KeptEntry& entry)
{
    const QJsonObject object{{QStringLiteral("Title"), entry.title},
                             {QStringLiteral("Text"), entry.text}};
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

QByteArray readAll(const QString& path, QString& error)
{
    QFile file(path);
    if (!file.exists()) {
        return {};
    }
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return {};
    }
    return file.readAll();
}

} // namespace

QString recoveryFilePath(const QString& entryFile)
{
    const QFileInfo entries(entryFile);
    // Only the last suffix goes: notes.old.db gives notes.old.recovered.jsonl.
    return entries.dir().filePath(entries.completeBaseName() + QStringLiteral(".recovered.jsonl"));
}

QString keepInRecoveryFile(const QString& path, const KeptEntry& entry)
{
    QString error;
    QByteArray bytes = readAll(path, error);
    // Going on after a failed open would replace the file with the new entry alone.
    if (!error.isEmpty()) {
        return error;
    }
    // Without this, a last line left unended by an editor would run into the new object, and
    // neither could be read back.
    if (!bytes.isEmpty() && !bytes.endsWith('\n')) {
        bytes += '\n';
    }
    return replaceWhole(path, bytes + jsonLine(entry));
}

RecoveryFile readRecoveryFile(const QString& path)
{
    RecoveryFile found;
    const QByteArray bytes = readAll(path, found.error);
    for (const QByteArray& line : bytes.split('\n')) {
        if (line.trimmed().isEmpty()) {
            continue;
        }
        const QJsonDocument document = QJsonDocument::fromJson(line);
        const QJsonObject object = document.object();
        const QJsonValue title = object.value(QStringLiteral("Title"));
        const QJsonValue text = object.value(QStringLiteral("Text"));
        // A line that fails to parse gives an empty object, whose missing values are not strings,
        // so it lands in the other branch.
        if (document.isObject() && title.isString() && text.isString()) {
            found.entries.push_back({title.toString(), text.toString()});
        } else {
            // split took the line break away; it is put back so that these lines stay apart when
            // rewritten.
            found.unreadable += line + '\n';
        }
    }
    return found;
}

QString rewriteRecoveryFile(const QString& path, const std::vector<KeptEntry>& left,
                            const QByteArray& unreadable)
{
    QByteArray bytes;
    for (const KeptEntry& entry : left) {
        bytes += jsonLine(entry);
    }
    bytes += unreadable;
    if (!bytes.isEmpty()) {
        return replaceWhole(path, bytes);
    }
    // A file that is already gone counts as removed.
    if (::unlink(QFile::encodeName(path).constData()) != 0 && errno != ENOENT) {
        return systemError(errno);
    }
    return {};
}

} // namespace store
