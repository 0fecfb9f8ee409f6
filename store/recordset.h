#pragma once

#include "store_error.h"
#include "titles.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace store {

class Database;
class Statement;
struct FieldValue;

enum class Column { Title, Text };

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
class Recordset {
public:
    Recordset(Database& db, const QString& table, const QString& file, Titles* titles = nullptr);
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
    int RecordCount() const { return int(m_keys.size()); }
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
    bool Refresh(Titles* titles = nullptr);
    // Every entry's Title in order, in one pass over the table, after storing any pending
    // change. The cursor ends where a walk over all of them would: past the last entry, or
    // on the only one.
    bool ReadTitles(Titles& titles);
    bool ReadTitles(QStringList& titles);
    // Stores the pending change now, without moving.
    bool Update();

    bool hasCurrent() const;
    bool isAdding() const { return m_adding; }
    bool hasPendingChange() const { return m_pendingTitle || m_pendingText; }
    // True when the current entry's row was removed by another window or program.
    bool currentRemoved() const { return m_currentRemoved; }
    // True when a store found the current entry changed or replaced since it was read.
    bool currentChanged() const { return m_currentChanged; }
    // True while what the current stored entry held when it was read or stored is known: what
    // a store or Delete checks the file against.
    bool currentRead() const;

    // Why nothing can be stored in the file, found out without changing it: a file opened
    // read-only, a folder or file system that takes no writing. No error when a store may
    // work, or when another program holds the file, so that the answer is unknown.
    StoreError WriteProblem();
    // How the record set opens its file again after a failed store, before it tries the next.
    void setReopen(std::function<StoreError()> reopen) { m_reopenFile = std::move(reopen); }

    // Key of the current stored entry, -1 if none; SetBookmark makes an entry current again.
    // Back on the entry last stored, with nothing else read since, it takes that entry as it
    // was stored: what the fields still show, and what later stores and Delete check for.
    qint64 Bookmark() const;
    bool SetBookmark(qint64 key);
    // Key of the entry the last AddNew became when it was stored, -1 if it was not stored.
    qint64 LastAdded() const { return m_lastAdded; }

    // The current entry's field: the pending text if there is one, else the stored one.
    // With no current entry it is empty.
    QString value(Column column);
    // Returns false when there is no entry to write into, or when the change would lose
    // stored bytes the user has not agreed to lose (storeLoss).
    bool setValue(Column column, const QString& text);

    // The Text of the entry at `position`, which becomes current, read only if its Title
    // still is `title`; name and text come from one read of the row. A list loaded earlier
    // names its entries by position, and another program may have put another entry under
    // that key since: then nothing is read and lastError() says the list is out of date.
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
    // Holds one read transaction over many reads, so that reading every entry takes the
    // file's lock once rather than once an entry. Only while nothing is pending to store.
    class ReadBatch {
    public:
        explicit ReadBatch(Recordset& rs);
        ~ReadBatch();
        ReadBatch(const ReadBatch&) = delete;
        ReadBatch& operator=(const ReadBatch&) = delete;

    private:
        Recordset& m_rs;
        bool m_began = false;
    };

    Recordset(Database& db, const StoreError& error);
    bool prepareStatements(const QString& table);
    bool reopen();
    // Whether the current entry's row holds what was read of it; false with m_error set if
    // it does not or cannot be read. Inside the store's transaction.
    bool stillAsRead();
    // The row under `key`, or none when it is gone; with `title` and `text`, its fields as
    // the window shows them as well.
    bool readRow(qint64 key, std::unique_ptr<std::pair<FieldValue, FieldValue>>& row,
                 QString* title = nullptr, QString* text = nullptr);
    bool begin();
    bool loadKeys(Titles* titles = nullptr);
    bool store();
    // False, with m_error set, when a field just written does not read back as typed.
    bool readsBackAsTyped(const std::pair<FieldValue, FieldValue>* stored);
    bool moveTo(int position);
    bool fail(StoreError::Kind kind);
    // One write transaction, on a connection opened anew where a failed store asked for it.
    bool beginWrite();
    // Ends the write transaction with nothing written; the error says why.
    bool rollBack(StoreError::Kind kind);
    void forgetFetched();
    std::optional<QString>& pending(Column column);
    std::optional<QString>& fetched(Column column);

    Database& m_db;
    QString m_file;
    QString m_table;
    StoreError m_openError;
    std::function<StoreError()> m_reopenFile;
    bool m_reopen = false;
    std::unique_ptr<Statement> m_selectKeysTitles;
    std::unique_ptr<Statement> m_selectTitle;
    std::unique_ptr<Statement> m_selectRow;
    std::unique_ptr<Statement> m_update;
    std::unique_ptr<Statement> m_insert;
    std::unique_ptr<Statement> m_delete;

    std::vector<qint64> m_keys;
    int m_pos = 0; // == m_keys.size() past the last; -1 after Delete
    bool m_adding = false;
    bool m_currentRemoved = false;
    bool m_currentChanged = false;
    // By Column: the user agreed to what storing a change of that field loses.
    std::array<bool, 2> m_lossAccepted{};
    // Title and Text of the current entry exactly as they were read, while they are known.
    std::unique_ptr<std::pair<FieldValue, FieldValue>> m_read;
    // The entry last stored, its row as the file held it then, and its fields as they showed
    // it, until the window shows anything else: coming back to it by its key, the window
    // still shows what it stored.
    struct LastStored;
    std::unique_ptr<LastStored> m_lastStored;
    qint64 m_lastAdded = -1;
    std::optional<QString> m_pendingTitle;
    std::optional<QString> m_pendingText;
    std::optional<QString> m_fetchedTitle;
    std::optional<QString> m_fetchedText;
    StoreError m_error;
};

} // namespace store
