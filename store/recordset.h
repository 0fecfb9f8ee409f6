#pragma once

#include "current_entry.h"
#include "entry_table.h"
#include "entry_writer.h"
#include "keyset_cursor.h"
#include "store_error.h"
#include "title_reader.h"
#include "titles.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace store {

// The entries of one table as a keyset cursor: the row keys are read once per open or
// Refresh, a position maps to its key at once, and a row's fields are fetched by key only
// when they are read. No statement stays open between calls, so two record sets on one file
// never block each other for longer than one call.
//
// Writing a field makes a pending change of the current entry, and writing back what it holds
// drops that change again. Every move first stores it, in one transaction; if that fails, the
// move does not happen, the change stays pending and lastError() says why. A change is stored only
// while the entry still holds what this record set read of it: whatever another window or program
// stored there, or put there under the same key, is never overwritten.
//
// This is the one type the windows use, under the names they call (MoveFirst, AddNew, Update,
// Delete, Bookmark); each job is done by its own part: KeysetCursor stands among the keys,
// CurrentEntry holds what was read and typed of the current entry, EntryWriter makes every
// write, TitleReader reads many names at once, and EntryTable holds the SQL they run. What is
// left here is the order in which a command asks them, and the last error.
class Recordset {
public:
    Recordset(Database& db, const QString& table, const QString& file,
              names::Titles* titles = nullptr);
    ~Recordset();
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    // A record set whose file could not be opened: empty, and every call reports `error`.
    static std::unique_ptr<Recordset> unavailable(Database& db, const StoreError& error);

    bool MoveFirst();
    bool MoveLast();
    bool MoveNext();
    // Makes the entry at `position` (from 0) current; a position outside the entries is
    // refused and leaves the cursor where it was.
    bool SetAbsolutePosition(int position);
    bool Eof() const;
    int RecordCount() const { return m_cursor.count(); }
    // -1 while no stored entry is current (past the last, after Delete, while adding).
    int AbsolutePosition() const;

    // Begins a blank entry after storing any pending change. The next move stores it as the
    // last entry, but only if something was written into it.
    bool AddNew();
    // Removes the current entry and drops its pending change. With no stored entry current
    // nothing is removed; an entry begun by AddNew is simply discarded, and so is a change to
    // an entry that was removed or replaced elsewhere, which leaves the file as it is.
    bool Delete();
    // Drops the pending change, and an entry begun by AddNew with it; the file is untouched.
    void CancelUpdate();
    // Reads the keys again, after storing any pending change; the first entry is current.
    // With `titles`, every entry's Title is read in the same pass as the keys.
    bool Refresh(names::Titles* titles = nullptr);
    // Every entry's Title in order, in one pass over the table, after storing any pending
    // change. The cursor ends where a walk over all of them would: past the last entry, or
    // on the only one.
    bool ReadTitles(names::Titles& titles);
    bool ReadTitles(QStringList& titles);
    // Stores the pending change now, without moving.
    bool Update();

    bool hasCurrent() const;
    bool isAdding() const { return m_cursor.isAdding(); }
    bool hasPendingChange() const { return m_entry.hasPendingChange(); }
    // True when the current entry's row was removed by another window or program.
    bool currentRemoved() const { return m_entry.removed(); }
    // True when a store found the current entry changed or replaced since it was read.
    bool currentChanged() const { return m_entry.changed(); }
    // True while what the current stored entry held when it was read or stored is known: what
    // a store or Delete checks the file against.
    bool currentRead() const;

    // Why nothing can be stored in the file, found out without changing it: a file opened
    // read-only, a folder or file system that takes no writing. No error when a store may
    // work, or when another program holds the file, so that the answer is unknown.
    StoreError WriteProblem();
    // How the record set opens its file again after a failed store, before it tries the next.
    void setReopen(std::function<StoreError()> reopen) { m_writer.setReopen(std::move(reopen)); }

    // Key of the current stored entry, -1 if none; SetBookmark makes an entry current again.
    // Back on the entry last stored, with nothing else read since, it takes that entry as it
    // was stored: what the fields still show, and what later stores and Delete check for.
    qint64 Bookmark() const;
    bool SetBookmark(qint64 key);
    // Key of the entry the last AddNew became when it was stored, -1 if it was not stored.
    qint64 LastAdded() const { return m_cursor.lastAdded(); }

    // The current entry's field: the pending text if there is one, else the stored one.
    // With no current entry it is empty.
    QString value(Column column);
    // Returns false when there is no entry to write into, or when the change would lose
    // stored bytes the user has not agreed to lose (storeLoss).
    bool setValue(Column column, const QString& text);

    // The Text of the entry at `position`, which becomes current, read only if its Title
    // still is `title`; name and text come from one read of the row. A list loaded earlier
    // names its entries by position, and another program may have put another entry under
    // that key since: then nothing is read and lastError() says the list is out of date. The
    // same holds whenever another connection has written to the file since the keys were
    // read, as the name alone cannot tell two entries of the same name apart.
    bool textIfTitle(int position, const QString& title, QString& text);

    // What storing a change of `column` in the current entry would change besides what was
    // typed, in words for the user; empty when nothing, or once the user has agreed to it.
    // Another tool may have stored bytes there that are not valid UTF-8, which no field can
    // show as they are.
    QString storeLoss(Column column);
    // The user agrees to that, for the current entry until another one is read.
    void acceptStoreLoss(Column column);

    const StoreError& lastError() const { return m_error; }

private:
    Recordset(Database& db, const StoreError& error);
    // Every call begins here: a file that could not be opened, or a reopening still to try.
    bool begin();
    bool loadKeys(names::Titles* titles = nullptr);
    // Stores the pending change, if any, and takes the entry as stored.
    bool store();
    bool moveTo(int position);

    StoreError m_openError;
    StoreError m_error;
    EntryTable m_table;
    KeysetCursor m_cursor;
    CurrentEntry m_entry;
    EntryWriter m_writer;
    TitleReader m_titles;
};

} // namespace store
