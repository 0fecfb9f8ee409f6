#pragma once

#include "current_entry.h"
#include "store_error.h"

#include <functional>
#include <memory>
#include <utility>

namespace store {

class EntryTable;

// Every write a record set makes to its file: storing the current entry's pending change,
// updated or inserted, and removing an entry, each in one transaction that writes all of it
// or nothing; the file opened again after a store failed for good; and the question whether
// the file takes writing at all.
//
// Owns: the transactions, the row read again under the write lock for the entry's check, the
// read-back of what was written, and when the connection must be opened anew. Never: moves the
// cursor or changes what the entry shows; leaves a transaction open on any path; or writes
// over a stored entry whose check has not passed.
class EntryWriter {
public:
    // Failures go into `error`, the record set's last error.
    EntryWriter(EntryTable& table, StoreError& error);

    // How the file is opened again after a failed store, before the next try.
    void setReopen(std::function<StoreError()> reopen) { m_reopenFile = std::move(reopen); }
    // Opens the file again and prepares the table's statements on it.
    bool reopen();
    // True once after the file was opened again: the keys read before may not be all the
    // keys of the file there now (another program may have put another file in its place).
    bool takeReopened() { return std::exchange(m_reopened, false); }

    // Stores the pending change of `entry`: as a new row when `adding`, else into the row
    // under `key`, which must still hold what `entry` read of it. On success `stored` is the
    // row as the file holds it now, and `added` the key of a new row (-1 for an update).
    bool store(CurrentEntry& entry, bool adding, qint64 key, std::unique_ptr<StoredRow>& stored,
               qint64& added);
    // Removes the row under `key`, if it still holds what `entry` read of it; a row removed
    // already is just as good. The file's last entry is never removed.
    bool remove(qint64 key, CurrentEntry& entry);

    // Why nothing can be written to the file, found out without changing it; no error when a
    // store may work, or when another program's lock leaves the answer unknown.
    StoreError writeProblem();

private:
    bool fail(StoreError::Kind kind);
    // One write transaction, on a connection opened anew where a failed store asked for it.
    bool beginWrite();
    // Ends the write transaction with nothing written; the error says why.
    bool rollBack(StoreError::Kind kind);
    // Whether the row under `key` holds what `entry` read of it; false with the error set if
    // it does not or cannot be read. Inside the write transaction.
    bool stillAsRead(qint64 key, CurrentEntry& entry);
    // False, with the error set and the transaction rolled back, when a field just written
    // does not read back as typed.
    bool readsBackAsTyped(const CurrentEntry& entry, const StoredRow* stored);

    EntryTable& m_table;
    StoreError& m_error;
    std::function<StoreError()> m_reopenFile;
    bool m_reopen = false;
    bool m_reopened = false;
};

} // namespace store
