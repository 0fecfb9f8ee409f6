#pragma once

#include "entry_import.h"
#include "store_error.h"

#include <QString>

namespace store {

enum class ExportFormat {
    EntryFile, // an entry file as the program creates it, table Main and its index
    Csv,       // RFC 4180, UTF-8 without a byte order mark, header Title,Text, CR LF records
};

struct ExportResult {
    StoreError error;
    qint64 entries = 0;
};

// Writes every entry of `entryFile`, in order, to `target`. The entries are read in one read
// transaction, so the copy is consistent even while another program writes to the file. The
// copy is written completely under a temporary name in the target's folder and synced, and
// takes the name only then; a file of that name is replaced only when `replace` is set (the
// user agreed). The new file gets the permissions of the user's umask. On any failure
// nothing is left behind and a file of that name is as it was. `progress` counts entries.
ExportResult exportEntries(const QString& entryFile, const QString& target, ExportFormat format,
                           bool replace, const CopyProgress& progress = {});

} // namespace store
