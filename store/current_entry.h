#pragma once

#include "sqlite_db.h"
#include "store_error.h"

#include <QString>
#include <array>
#include <memory>
#include <optional>

namespace store {

enum class Column { Title, Text };

// A field as the edit window names it: "name" or "text".
QString fieldWord(Column column);

// What a record set knows of its current entry: the row exactly as it was read, its fields as
// the window shows them, what was typed into them since, and the entry last stored.
//
// Owns: the pending change, the check that the file still holds what was read before anything
// is written over it, and what storing would lose of bytes no field can show. Never: reads or
// writes the file itself, or knows which position the entry is at; it is told what was read
// and what was stored.
class CurrentEntry {
public:
    CurrentEntry();
    ~CurrentEntry();
    CurrentEntry(const CurrentEntry&) = delete;
    CurrentEntry& operator=(const CurrentEntry&) = delete;

    // What was typed into the field and not yet stored, if anything.
    std::optional<QString>& pending(Column column);
    const std::optional<QString>& pending(Column column) const;
    bool hasPendingChange() const { return m_pendingTitle || m_pendingText; }
    void dropPending();

    // The field as the window shows it, once read.
    std::optional<QString>& shown(Column column);
    // The row as it was read or last stored, or none while that is not known.
    const StoredRow* read() const { return m_read.get(); }
    // The entry's row was just read: `row` is none when it is gone.
    void tookRead(std::unique_ptr<StoredRow> row, const QString& title, const QString& text);
    // Another entry is about to be current: nothing read of this one stays.
    void forget();

    bool removed() const { return m_removed; }
    bool changed() const { return m_changed; }
    // A check that found a change leaves no mark when nothing was to be stored.
    void clearChanged() { m_changed = false; }
    // Whether `now`, what the file holds under the entry's key, is still what was read; if
    // not, why not, and the entry counts as removed or changed from then on.
    StoreError check(const StoredRow* now, const QString& file);

    // The pending change was stored, and `row` is what the file holds now under `key`; a new
    // entry's field that nothing was typed into is empty, as it was stored.
    void stored(std::unique_ptr<StoredRow> row, bool wasNew, qint64 key);
    // Back on `key`: if it is the entry last stored, with nothing else shown since, it is
    // taken as it was stored.
    void backTo(qint64 key);
    // Whatever the window shows from now on is not what it stored.
    void forgetLastStored();

    // What storing a change of `column` would lose besides what was typed, in words for the
    // user; empty when nothing, or when it is not known what the file holds.
    QString loss(Column column) const;
    bool lossAccepted(Column column) const { return m_lossAccepted[size_t(column)]; }
    void acceptLoss(Column column) { m_lossAccepted[size_t(column)] = true; }

private:
    struct LastStored;

    // Title and Text of the current entry exactly as they were read, while they are known.
    std::unique_ptr<StoredRow> m_read;
    // The entry last stored, its row as the file held it then, and its fields as they showed
    // it, until the window shows anything else: coming back to it by its key, the window
    // still shows what it stored.
    std::unique_ptr<LastStored> m_lastStored;
    std::optional<QString> m_pendingTitle;
    std::optional<QString> m_pendingText;
    std::optional<QString> m_shownTitle;
    std::optional<QString> m_shownText;
    bool m_removed = false;
    bool m_changed = false;
    // By Column: the user agreed to what storing a change of that field loses.
    std::array<bool, 2> m_lossAccepted{};
};

} // namespace store
