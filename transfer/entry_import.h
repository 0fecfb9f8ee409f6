#pragma once

#include "entry_source.h"
#include "store_error.h"

#include <QString>
#include <functional>

namespace transfer {

using store::StoreError;

// Told how far a long copy has come: `done` of `total` entries.
using CopyProgress = std::function<void(qint64 done, qint64 total)>;

// Asked again and again while a long copy goes on; true stops it.
using CopyStopped = std::function<bool()>;

// The entries of an Access email.mdb: table Main with Title and Text. `entries` is the count
// the table records. A file with a database password opens with `password` only.
StoreError inspectAccessEntryFile(const QString& path, qint64& entries,
                                  const QString& password = {});

// Where the Access file is kept once converted: email.access.mdb beside it, or the first of
// email.access.2.mdb, email.access.3.mdb ... that does not exist.
QString accessBackupName(const QString& path);

struct ConversionResult {
    StoreError error; // Kind::Read where a row of the Access file could not be read
    QString backup;   // the name the Access file is kept under
    qint64 entries = 0;
    qint64 replacedCharacters = 0; // half UTF-16 pairs, stored as U+FFFD
    bool stopped = false;          // `stopped` said so: nothing changed
};

// Replaces the Access file `path` by an entry file with the same entries in the same order,
// and keeps the Access file under its backup name. The new file is written completely under
// a temporary name in the same folder and synced, the backup is a hard link (or a synced
// copy where links cannot be made), and only then does the new file take the name, by one
// rename. The new file gets the Access file's permissions, and its group where the user may
// give it. On any failure, and when `stopped` says so, `path` is as it was and nothing is
// left beside it.
ConversionResult convertAccessFile(const QString& path, const CopyProgress& progress = {},
                                   const QString& password = {}, const CopyStopped& stopped = {});
// The same for an Access file opened already, its entry table found (useEntryTable).
ConversionResult convertAccessFile(AccessSource& source, const CopyProgress& progress = {},
                                   const CopyStopped& stopped = {});

// Where imported entries come from: an Access file (the table and its two fields), an
// entry file, whose table Main with Title and Text is used and the other fields ignored, or
// a CSV file (sourceKind), whose columns are counted from 0 and whose separator, where none is
// given, is the one its first records use.
struct ImportSource {
    QString path;
    QString table = QStringLiteral("Main");
    QString titleField = QStringLiteral("Title");
    QString textField = QStringLiteral("Text");
    int titleColumn = 0;
    int textColumn = 1;
    bool firstRowNamesColumns = true; // the CSV file's first record is no entry
    QChar separator = {};             // the CSV file's: comma, semicolon or tab
    QString password = {};            // an Access file's database password, where it has one
};

struct ImportResult {
    StoreError error;
    qint64 added = 0;
    qint64 alreadyThere = 0;       // name and text both equal to an entry's already in the file
    qint64 replacedCharacters = 0; // half UTF-16 pairs, stored as U+FFFD
};

// Adds the source's entries after the entry file's own, in the source's order, in one
// transaction: on any failure nothing is added. The source may be the entry file itself.
// For a CSV file `progress` counts bytes read of the file's size, its entries being unknown
// until the end.
ImportResult importFile(const QString& entryFile, const ImportSource& source,
                        const CopyProgress& progress = {});
// The same from a source of any kind, opened here where it is not open yet.
ImportResult importFile(const QString& entryFile, EntrySource& source,
                        const CopyProgress& progress = {});

} // namespace transfer
