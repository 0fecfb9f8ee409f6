#pragma once

#include <QString>
#include <mdbtools.h>

namespace access_reader {

// The functions of libmdb the reader calls. The library is opened the first time an Access
// file is read, not linked to the program: nearly every start reads none, and a library the
// program loads at start lengthens every start.
struct Libmdb {
    decltype(&::mdb_open) open;
    decltype(&::mdb_close) close;
    decltype(&::mdb_read_table) read_table;
    decltype(&::mdb_read_columns) read_columns;
    decltype(&::mdb_free_tabledef) free_tabledef;
    decltype(&::mdb_bind_column_by_name) bind_column_by_name;
    decltype(&::mdb_rewind_table) rewind_table;
    decltype(&::mdb_fetch_row) fetch_row;
    decltype(&::mdb_is_user_table) is_user_table;
    decltype(&::mdb_read_alt_pg) read_alt_pg;
};

// The library, opened at the first call and kept open; null when it cannot be opened, and
// then `why` says why, in words for the user.
const Libmdb* OpenLibmdb(QString& why);

} // namespace access_reader
