#pragma once

#include "store_error.h"

#include <QString>

class QTemporaryFile;

namespace store {

class Database;

// What a file under a temporary name is being built for: the entry file itself
// (".email-XXXXXX.new", a conversion or a first start) or an export (".export-XXXXXX.new").
enum class ScratchKind { EntryFile, Export };

// Opens a new file under a temporary name beside `path`, where a file is built before it
// takes its name, and locks it for as long as `scratch` stays open: a later start or export
// tells a file still being built from one left by a kill or a crash.
bool openScratchFile(QTemporaryFile& scratch, const QString& path,
                     ScratchKind kind = ScratchKind::EntryFile);
// Removes from the folder of `path` what a stopped build left: the temporary files this
// program names so, and their journals, where no other process holds them. A start clears
// its working folder of both kinds; an export clears its target's folder of its own kind.
void removeScratchLeftovers(const QString& path);
void removeExportLeftovers(const QString& path);

// The name and text of the one entry a new entry file starts with where the caller gives
// none: for tools and tests that make an entry file without the windows. The program's first
// start gives the windows' own words, in the user's language.
QString starterTitle();
QString starterText();

// Creates table Main of an entry file, empty, on a connection to a new file: every new entry
// file gets its table from here.
bool createEntryTable(Database& db);

// Creates a new entry file with table Main and one entry, `firstTitle` and `firstText`. It is built
// under a temporary name and moved into place only when complete, and never replaces a file that
// exists, so a crash or a second copy of the program cannot leave half a file behind.
StoreError createEntryFile(const QString& path, const QString& firstTitle,
                           const QString& firstText);
inline StoreError createEntryFile(const QString& path)
{
    return createEntryFile(path, starterTitle(), starterText());
}

// Opens an existing entry file and checks that it can serve: an SQLite database with table
// `table` and its fields Title and Text. A file that cannot serve is left exactly as it was.
StoreError openEntryFile(Database& db, const QString& path, const QString& table, bool readOnly);

} // namespace store
