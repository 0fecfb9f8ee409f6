#pragma once

#include "entry_import.h"
#include "store_error.h"

#include <QString>

namespace transfer {

using store::StoreError;

enum class ExportFormat {
    EntryFile, // an entry file as the program creates it, table Main and its index
    Csv,       // RFC 4180, UTF-8 without a byte order mark, header Title,Text, CR LF records
};

// What a CSV export does with a name or text whose bytes are not UTF-8 text (a file another
// tool wrote), which no CSV file the import reads can hold as they are.
enum class ForeignBytes {
    Refuse,  // nothing is written: the result counts such entries and names the first
    Replace, // each sequence of such bytes is written as U+FFFD, the replacement character
};

struct ExportResult {
    StoreError error;
    qint64 entries = 0;
    // A CSV export refused for values that are not UTF-8 text: how many entries hold such
    // values, and the name of the first, as it reads.
    qint64 foreignEntries = 0;
    QString firstForeign;
};

// Writes every entry of `entryFile`, in order, to `target`. The entries are read in one read
// transaction, so the copy is consistent even while another program writes to the file. The
// copy is written completely under a temporary name in the target's folder and synced, and
// takes the name only then; a file of that name is replaced only when `replace` is set (the
// user agreed). A symbolic link of that name is replaced itself: nothing is written where it
// points. The new file gets the permissions and group of the file it replaces (of the file a
// link points to), or those of the user's umask. The temporary file is locked while it is
// written, and what a killed export left in that folder is removed first. On any failure
// nothing is left behind and a file of that name is as it was. `progress` counts entries.
// An entry file gets every value as SQLite holds it (bytes that are not UTF-8 text, BLOBs);
// CSV holds only text, and `foreign` says what becomes of the rest.
ExportResult exportFile(const QString& entryFile, const QString& target, ExportFormat format,
                        bool replace, const CopyProgress& progress = {},
                        ForeignBytes foreign = ForeignBytes::Refuse);

} // namespace transfer
