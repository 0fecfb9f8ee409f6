#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace store {

// What kind of file system holds a file. On a network or FUSE file system the locks that
// keep two programs from writing the same file at once may not hold.
enum class FolderKind {
    Local,
    Nfs,
    Smb, // SMB and CIFS shares
    Fuse,
};

// The file system that holds `path` (a file or a folder); Local where it cannot be told.
FolderKind folderKind(const QString& path);
// The file system's name as a user knows it: "NFS", "SMB/CIFS", "FUSE"; empty for Local.
QString folderKindName(FolderKind kind);
// Tests put their own answer in place of the file system's; an empty function brings the
// file system's own back.
void setFolderKindProbe(std::function<FolderKind(const QString& path)> probe);

// The copies of `entryFile` that sync clients leave beside it when both machines changed
// it: "email (… conflicted copy …).mdb", "email.sync-conflict-….mdb" and
// "email_conflict-….mdb". Full paths, sorted by name.
QStringList conflictCopies(const QString& entryFile);

} // namespace store
