#include "entry_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#ifdef Q_OS_LINUX
#include <sys/vfs.h>
#endif

namespace store {

namespace {

std::function<FolderKind(const QString&)>& probeSlot()
{
    static std::function<FolderKind(const QString&)> probe;
    return probe;
}

// Linux names its file systems by the magic number statfs() gives; other systems tell
// theirs another way, and there every folder counts as local.
FolderKind kindOnThisSystem(const QString& path)
{
#ifdef Q_OS_LINUX
    const QFileInfo info(path);
    const QString folder = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
    struct statfs fs {};
    if (::statfs(QFile::encodeName(folder).constData(), &fs) != 0) {
        return FolderKind::Local;
    }
    // The kernel's values, in <linux/magic.h> and the CIFS and SMB client sources.
    switch (static_cast<unsigned long>(fs.f_type) & 0xffffffffUL) {
    case 0x6969UL: // NFS
        return FolderKind::Nfs;
    case 0x517BUL:     // SMB
    case 0xFE534D42UL: // SMB2
    case 0xFF534D42UL: // CIFS
        return FolderKind::Smb;
    case 0x65735546UL: // FUSE
        return FolderKind::Fuse;
    default:
        return FolderKind::Local;
    }
#else
    Q_UNUSED(path);
    return FolderKind::Local;
#endif
}

// The names that the sync clients give a conflicting copy of "<base><ext>".
bool isConflictName(const QString& name, const QString& base, const QString& ext)
{
    if (!name.endsWith(ext, Qt::CaseInsensitive) || name.size() <= base.size() + ext.size() ||
        !name.startsWith(base)) {
        return false;
    }
    const QString middle = name.mid(base.size(), name.size() - base.size() - ext.size());
    // "email (Ann's conflicted copy 2024-05-02).mdb", "email (conflicted copy 2024-05-02
    // 101500).mdb"
    if (middle.startsWith(QLatin1String(" (")) && middle.endsWith(QLatin1Char(')')) &&
        middle.contains(QLatin1String("conflicted copy"), Qt::CaseInsensitive)) {
        return true;
    }
    // "email.sync-conflict-20240502-101500-ABCDEFG.mdb"
    if (middle.startsWith(QLatin1String(".sync-conflict-")) &&
        middle.size() > QLatin1String(".sync-conflict-").size()) {
        return true;
    }
    // "email_conflict-20240502-101500.mdb"
    return middle.startsWith(QLatin1String("_conflict-")) &&
           middle.size() > QLatin1String("_conflict-").size();
}

} // namespace

FolderKind folderKind(const QString& path)
{
    if (const auto& probe = probeSlot()) {
        return probe(path);
    }
    return kindOnThisSystem(path);
}

QString folderKindName(FolderKind kind)
{
    switch (kind) {
    case FolderKind::Local:
        return {};
    case FolderKind::Nfs:
        return QStringLiteral("NFS");
    case FolderKind::Smb:
        return QStringLiteral("SMB/CIFS");
    case FolderKind::Fuse:
        return QStringLiteral("FUSE");
    }
    return {};
}

void setFolderKindProbe(std::function<FolderKind(const QString& path)> probe)
{
    probeSlot() = std::move(probe);
}

QStringList conflictCopies(const QString& entryFile)
{
    const QFileInfo entry(entryFile);
    const QString base = entry.completeBaseName();
    const QString ext = QLatin1Char('.') + entry.suffix();
    const QDir folder = entry.absoluteDir();
    QStringList found;
    const QStringList names =
        folder.entryList({base + QLatin1Char('*')}, QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString& name : names) {
        if (isConflictName(name, base, ext)) {
            found.append(folder.filePath(name));
        }
    }
    return found;
}

} // namespace store
