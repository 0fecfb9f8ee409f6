#pragma once

#include "access_error.h"
#include "access_file.h"

namespace access_reader {

// The entries of an Access email.mdb: table Main with the text fields Title and Text, found
// as Access finds names, without regard to case. Opens `access` on `path` (with `password`,
// where the file has one) and points `table` at Main; where the file holds no such table,
// the error says what it lacks.
AccessError openEntryTable(AccessFile& access, const QString& path, const QString& password,
                           const AccessTable*& table);
// The same for a file `access` has opened already.
AccessError findEntryTable(const AccessFile& access, const AccessTable*& table);

} // namespace access_reader
