#pragma once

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

// Adds `entry` to the recovery file. The file is written whole under a temporary name and
// moved into place, readable by its owner alone, since an entry may hold a secret; whatever
// it held already is kept byte for byte. Empty when it worked, else why not.
QString keepInRecoveryFile(const QString& path, const KeptEntry& entry);

// The entries of the recovery file at `path`. Lines that are not an entry (a file edited by
// hand) are left in `unreadable` as they stand. Empty `error` when the file could be read.
struct RecoveryFile {
    std::vector<KeptEntry> entries;
    QByteArray unreadable;
    QString error;
};
RecoveryFile readRecoveryFile(const QString& path);

// Writes the recovery file anew with `left` and the lines in `unreadable`, or removes it when
// nothing is left. Empty when it worked, else why not.
QString rewriteRecoveryFile(const QString& path, const std::vector<KeptEntry>& left,
                            const QByteArray& unreadable);

} // namespace store
