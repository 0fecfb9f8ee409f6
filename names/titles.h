#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <span>
#include <utility>

namespace names {

// Which of a list's large blocks a ByteBlock is. A block of a kind, once freed, is kept for
// the next block of that kind (see ByteBlock).
enum class BlockKind {
    Other,    // freed as any other
    Names,    // a list's names
    NameEnds, // where each of them ends
    Keys,     // the keys of a list's entries, in the store
};

// Bytes one after the other, added at the end. Grown with realloc, which extends a block in
// place where it can and moves a large one by remapping its pages, so that reading a long
// list seldom holds the old block and the new one at once (a vector copies itself into a new
// block each time it grows). Adding a name copies its bytes and nothing else: going through
// QByteArray's general insert took a fifth of the time of reading a list.
//
// The windows read a whole list anew while the other window's list is still there, and free
// that one right after, at every switch between them. A large block of a kind other than
// Other is therefore not given back when it goes: the last one of each kind is kept, pages and
// all, and the next block of that kind grows into it. Those pages are already the program's,
// so the next list is read into them without the kernel handing over (and zeroing) a fresh page
// every 4 KiB, and the freed list costs no unmapping. What is kept is the memory alone, never
// what it held: the block's size starts at nothing. It is at most one block of each kind, the
// size of a list the program just held, so memory stays within what two lists at once need.
class ByteBlock {
public:
    explicit ByteBlock(BlockKind kind = BlockKind::Other) : m_kind(kind) {}
    ByteBlock(const ByteBlock& other) : m_kind(other.m_kind) { append(other.data(), other.size()); }
    ByteBlock(ByteBlock&& other) noexcept
        : m_data(std::exchange(other.m_data, nullptr)), m_size(std::exchange(other.m_size, 0)),
          m_capacity(std::exchange(other.m_capacity, 0)), m_kind(other.m_kind)
    {
    }
    ByteBlock& operator=(ByteBlock other) noexcept
    {
        std::swap(m_data, other.m_data);
        std::swap(m_size, other.m_size);
        std::swap(m_capacity, other.m_capacity);
        std::swap(m_kind, other.m_kind);
        return *this;
    }
    ~ByteBlock() { release(); }

    void reserve(qsizetype capacity)
    {
        if (capacity > m_capacity) {
            regrow(capacity);
        }
    }
    void append(const char* bytes, qsizetype count)
    {
        if (count > m_capacity - m_size) {
            regrow(std::max(m_size + count, m_capacity + m_capacity / 2));
        }
        if (count > 0) {
            std::memcpy(m_data + m_size, bytes, size_t(count));
            m_size += count;
        }
    }
    const char* data() const { return m_data; }
    char* data() { return m_data; }
    qsizetype size() const { return m_size; }
    // Drops the bytes from `size` on; the memory stays.
    void truncate(qsizetype size) { m_size = std::clamp<qsizetype>(size, 0, m_size); }

    // From this size on a freed block is kept for the next one of its kind: a smaller one is
    // made anew in next to no time. Where each name ends and the keys take 8 bytes a name, so
    // at 100,000 names they are 800 KB each, left to the heap: its free top goes back to the
    // system as soon as it passes 128 KiB, and the next list would take those pages afresh.
    static constexpr qsizetype kKeptFrom = qsizetype(64) << 10;

private:
    void regrow(qsizetype capacity);
    void release() noexcept;

    char* m_data = nullptr;
    qsizetype m_size = 0;
    qsizetype m_capacity = 0;
    BlockKind m_kind = BlockKind::Other;
};

// Entry names as the file holds them (UTF-8), one after the other in one block, with where
// each ends. A name becomes a string only when it is asked for, decoded as a field read on
// its own is (textFromUtf8), so that a list of 100,000 names costs one block of memory and
// no string for each name, and the strings seen are the ones a field read gives.
class Titles {
public:
    // Room for about `count` names, so that a list read whole is rarely copied to grow.
    void reserve(qsizetype count);
    void append(QByteArrayView utf8)
    {
        m_bytes.append(utf8.data(), utf8.size());
        const qsizetype end = m_bytes.size();
        m_ends.append(reinterpret_cast<const char*>(&end), sizeof end);
    }
    void append(const QString& title) { append(QByteArrayView(title.toUtf8())); }

    qsizetype size() const { return m_ends.size() / qsizetype(sizeof(qsizetype)); }
    bool isEmpty() const { return m_ends.size() == 0; }
    // The bytes of name `i`, empty when there is no such name.
    QByteArrayView utf8(qsizetype i) const
    {
        if (i < 0 || i >= size()) {
            return {};
        }
        const std::span<const qsizetype> ends = this->ends();
        const qsizetype begin = i == 0 ? 0 : ends[size_t(i - 1)];
        return QByteArrayView(m_bytes.data() + begin, ends[size_t(i)] - begin);
    }
    // Every name's bytes, one after the other, name `i` beginning at utf8(i).data().
    QByteArrayView bytes() const { return QByteArrayView(m_bytes.data(), m_bytes.size()); }
    // Where each name ends in bytes(), in order: name `i` ends where name `i + 1` begins.
    std::span<const qsizetype> ends() const
    {
        return {reinterpret_cast<const qsizetype*>(m_ends.data()), size_t(size())};
    }
    // Name `i` as a string, empty when there is no such name.
    QString at(qsizetype i) const;
    QStringList toStringList() const;
    static Titles fromStringList(const QStringList& titles);

private:
    ByteBlock m_bytes{BlockKind::Names};
    // Where each name ends, as qsizetype values one after the other: grown as the names are.
    ByteBlock m_ends{BlockKind::NameEnds};
};

// A whole field's text from its UTF-8 bytes: a leading U+FEFF is one of its characters and
// stays, and a sequence cut off at the end is left out.
QString textFromUtf8(QByteArrayView bytes);

} // namespace names
