#pragma once

#include <QString>
#include <sys/types.h>

// Putting a completely written file in place, for every file the store makes under a
// temporary name: the conversion, the entry file of a first start, an export.
namespace store {

QString systemError(int code);

// fsync of a file (flags O_RDWR) or of a folder (O_RDONLY | O_DIRECTORY).
bool syncPath(const QString& path, int flags);

// The permissions a new file gets from the user's umask, for a file made under a temporary
// name (created 0600) that is to look as if it had been created directly.
mode_t newFilePermissions();

// Gives the file `from` the name `to` in the same folder. A file already called `to` is
// replaced only when `replace` is set; otherwise it stays and EEXIST is answered. Answers 0
// or the errno that stopped it.
int moveIntoPlace(const QString& from, const QString& to, bool replace);

} // namespace store
