#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace store {

// What was typed into an entry but could not be stored when the program ended.
struct KeptEntry {
    QString title;
    QString text;

    bool operator==(const KeptEntry& other) const = default;
};

// The file beside the entry file that keeps such entries until the next start: one entry a
// line, each line a JSON object with the fields Title and Text, so that any text editor
// shows them too.
QString recoveryFilePath(const QString& entryFile);

// The second place for the same entries, where nothing beside the entry file can be written
// (a full disk, a read-only folder, that name taken by a folder or by another user's file):
// a file of its own for each entry file, in the user's own data folder, which outlasts a
// restart as the texts must.
QString secondRecoveryFilePath(const QString& entryFile);

// Adds `entry` to the recovery file as one line written by one call at the file's end,
// readable by its owner alone, since an entry may hold a secret. Copies that end at the same
// moment each add their line: the file is locked while a line goes in, and even where locks
// do not hold, the system adds each line whole after the others. Whatever the file held is
// kept byte for byte, and a line that the disk could not take whole is taken back out.
// `makeFolder` makes the folder first where it is missing, for the second place. Empty when
// it worked, else why not.
QString keepInRecoveryFile(const QString& path, const KeptEntry& entry, bool makeFolder = false);

// The entries of the recovery file at `path`. Lines that are not an entry (a file edited by
// hand) are left in `unreadable` as they stand. Empty `error` when the file could be read.
struct RecoveryFile {
    std::vector<KeptEntry> entries;
    QByteArray unreadable;
    QString error;
};
RecoveryFile readRecoveryFile(const QString& path);

// The recovery file taken by this process to add what it holds: moved to a name of this
// process's own, so that a copy starting at the same moment finds nothing left to add, and
// a copy ending meanwhile keeps its text in a new recovery file. Held locked until settled:
// a claim whose process died is seen as such and put back at the next start.
class RecoveryClaim {
public:
    // Takes the file at `path`. Nothing is taken (and `error` stays empty) when the file is
    // gone, another copy having taken it first.
    explicit RecoveryClaim(const QString& path);
    ~RecoveryClaim();
    RecoveryClaim(const RecoveryClaim&) = delete;
    RecoveryClaim& operator=(const RecoveryClaim&) = delete;

    bool isTaken() const { return m_fd >= 0; }
    const RecoveryFile& kept() const { return m_kept; }
    QString error() const { return m_error; }

    // Once the entries added are in the entry file: puts `left` and the unreadable lines
    // back into the recovery file and removes the claimed one. Until then a crash keeps
    // every entry, in the claimed file. Empty when it worked, else why not.
    QString settle(const std::vector<KeptEntry>& left);

private:
    QString m_path;
    QString m_claimed;
    RecoveryFile m_kept;
    QString m_error;
    int m_fd = -1;
};

// Puts back into the recovery file at `path` what a copy that died while adding its entries
// had claimed: nothing is lost, though what it added before dying may be offered again.
void returnAbandonedClaims(const QString& path);

} // namespace store
