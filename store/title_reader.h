#pragma once

#include "keyset_cursor.h"
#include "store_error.h"
#include "titles.h"

namespace store {

class EntryTable;

// The record set's reads of many rows at once: every key, with the names if asked, and every
// entry's Title in the order of a given list of keys, each in one pass over the table.
//
// Owns: the passes and the one read transaction that holds a pass together, so that reading
// every entry takes the file's lock once rather than once an entry. Never: writes, begins a
// transaction while another is open (a store's, above all), or moves the cursor; what it read
// is handed back.
class TitleReader {
public:
    // Failures go into `error`, the record set's last error.
    TitleReader(EntryTable& table, StoreError& error);

    // Every key in the table's order, into `keys`; with `titles`, each entry's Title is
    // appended there in the same pass. `expected` is how many are likely.
    bool readKeys(RowKeys& keys, names::Titles* titles, size_t expected);
    // The Title of each of `keys`, appended to `titles`: an empty line for a key whose row is
    // gone, nothing for rows added since the keys were read.
    bool readTitles(const RowKeys& keys, names::Titles& titles);

private:
    bool fail();

    EntryTable& m_table;
    StoreError& m_error;
};

} // namespace store
