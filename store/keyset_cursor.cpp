/*
 * Keeps row keys in order with a position among them, where the key count means past the last and
 * -1 means no entry. Replacing, adding or removing keys through the cursor also resets the
 * position.
 */
#include "keyset_cursor.h"

#include <algorithm>
#include <cstring>

namespace store {

void RowKeys::erase(size_t index)
{
    const size_t count = size();
    if (index >= count) {
        return;
    }
    char* bytes = m_block.data();
    // The two ranges overlap, hence memmove: erasing index 1 of 4 shifts two keys down, and
    // truncate drops the stale last slot.
    std::memmove(bytes + index * sizeof(qint64), bytes + (index + 1) * sizeof(qint64),
                 (count - index - 1) * sizeof(qint64));
    m_block.truncate(m_block.size() - qsizetype(sizeof(qint64)));
}

void KeysetCursor::setKeys(RowKeys keys)
{
    m_keys = std::move(keys);
    m_pos = 0;
}

void KeysetCursor::moveTo(int position) { m_pos = std::clamp(position, 0, count()); }

void KeysetCursor::moveToEndOfWalk() { m_pos = count() > 1 ? count() : 0; }

int KeysetCursor::absolutePosition() const
{
    // beginAdding leaves m_pos as it was, so m_adding must be tested too.
    return !m_adding && m_pos >= 0 && m_pos < count() ? m_pos : -1;
}

qint64 KeysetCursor::bookmark() const
{
    const int pos = absolutePosition();
    return pos >= 0 ? m_keys[size_t(pos)] : -1;
}

int KeysetCursor::find(qint64 key) const
{
    const auto found = std::find(m_keys.begin(), m_keys.end(), key);
    return found == m_keys.end() ? -1 : int(found - m_keys.begin());
}

void KeysetCursor::dropAdding()
{
    if (m_adding) {
        m_adding = false;
        m_pos = -1;
    }
}

void KeysetCursor::added(qint64 key)
{
    m_keys.push_back(key);
    m_pos = count() - 1;
    m_adding = false;
    m_lastAdded = key;
}

void KeysetCursor::removeAt(int position)
{
    // A position of -1 becomes a huge size_t, which erase ignores.
    m_keys.erase(size_t(position));
    m_pos = -1;
}

} // namespace store
