#pragma once

#include "titles.h"

#include <QtGlobal>

namespace store {

// Row keys one after the other. Kept in a block of names::BlockKind::Keys, so that the keys
// read for a window's list go into the memory of the keys the other window just let go.
class RowKeys {
public:
    void reserve(size_t count) { m_block.reserve(qsizetype(count * sizeof(qint64))); }
    void push_back(qint64 key) { m_block.append(reinterpret_cast<const char*>(&key), sizeof key); }
    void erase(size_t index);
    size_t size() const { return size_t(m_block.size()) / sizeof(qint64); }
    bool empty() const { return size() == 0; }
    const qint64* begin() const { return reinterpret_cast<const qint64*>(m_block.data()); }
    const qint64* end() const { return begin() + size(); }
    qint64 operator[](size_t index) const { return begin()[index]; }

private:
    names::ByteBlock m_block{names::BlockKind::Keys};
};

// Where a record set stands among the entries: the row keys as read at open or Refresh, the
// position among them, and whether a new entry is being begun.
//
// Owns: the keys, the position (past the last entry, on one, or on none after a removal), the
// adding state and the key the last new entry became. Never: reads or writes the file, or
// knows what an entry holds; the keys change only when the record set says what the file
// holds now.
class KeysetCursor {
public:
    // Keys read anew; the first entry is current.
    void setKeys(RowKeys keys);
    const RowKeys& keys() const { return m_keys; }
    int count() const { return int(m_keys.size()); }

    // The position as it stands, also past the last (== count()) or -1 after a removal.
    int position() const { return m_pos; }
    // Onto `position`, held within the first entry and past the last.
    void moveTo(int position);
    // Where a walk over every entry ends: past the last, or on the only one.
    void moveToEndOfWalk();
    // On no entry at all, as after a removal.
    void leave() { m_pos = -1; }

    bool eof() const { return !m_adding && m_pos >= count(); }
    // -1 while no stored entry is current (past the last, after a removal, while adding).
    int absolutePosition() const;
    bool hasCurrent() const { return m_adding || absolutePosition() >= 0; }
    // Key of the entry at the position; only while one is there.
    qint64 currentKey() const { return m_keys[size_t(m_pos)]; }
    // Key of the current stored entry, -1 if none.
    qint64 bookmark() const;
    // Position of `key`, -1 if it is not among the keys.
    int find(qint64 key) const;

    bool isAdding() const { return m_adding; }
    void beginAdding()
    {
        m_adding = true;
        m_lastAdded = -1;
    }
    // The entry being begun is dropped, and with it the position.
    void dropAdding();
    // The entry being begun was stored under `key`: the last entry, and current.
    void added(qint64 key);
    // The entry at `position` is gone from the file; no entry is current.
    void removeAt(int position);
    // Key the entry last begun became when it was stored, -1 if it was not stored.
    qint64 lastAdded() const { return m_lastAdded; }

private:
    RowKeys m_keys;
    int m_pos = 0; // == m_keys.size() past the last; -1 after a removal
    bool m_adding = false;
    qint64 m_lastAdded = -1;
};

} // namespace store
