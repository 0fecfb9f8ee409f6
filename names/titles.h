#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace names {

// Bytes one after the other, added at the end. Grown with realloc, which extends a block in
// place where it can and moves a large one by remapping its pages, so that reading a long
// list seldom holds the old block and the new one at once (a vector copies itself into a new
// block each time it grows). Adding a name copies its bytes and nothing else: going through
// QByteArray's general insert took a fifth of the time of reading a list.
class ByteBlock {
public:
    ByteBlock() = default;
    ByteBlock(const ByteBlock& other) { append(other.data(), other.size()); }
    ByteBlock(ByteBlock&& other) noexcept
        : m_data(std::move(other.m_data)), m_size(std::exchange(other.m_size, 0)),
          m_capacity(std::exchange(other.m_capacity, 0))
    {
    }
    ByteBlock& operator=(ByteBlock other) noexcept
    {
        std::swap(m_data, other.m_data);
        std::swap(m_size, other.m_size);
        std::swap(m_capacity, other.m_capacity);
        return *this;
    }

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
            std::memcpy(m_data.get() + m_size, bytes, size_t(count));
            m_size += count;
        }
    }
    const char* data() const { return m_data.get(); }
    qsizetype size() const { return m_size; }

private:
    struct Free {
        void operator()(char* data) const { std::free(data); }
    };
    void regrow(qsizetype capacity)
    {
        char* grown = static_cast<char*>(std::realloc(m_data.get(), size_t(capacity)));
        if (!grown) {
            throw std::bad_alloc();
        }
        m_data.release();
        m_data.reset(grown);
        m_capacity = capacity;
    }

    std::unique_ptr<char, Free> m_data;
    qsizetype m_size = 0;
    qsizetype m_capacity = 0;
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
        m_ends.push_back(m_bytes.size());
    }
    void append(const QString& title) { append(QByteArrayView(title.toUtf8())); }

    qsizetype size() const { return qsizetype(m_ends.size()); }
    bool isEmpty() const { return m_ends.empty(); }
    // The bytes of name `i`, empty when there is no such name.
    QByteArrayView utf8(qsizetype i) const
    {
        if (i < 0 || i >= size()) {
            return {};
        }
        const qsizetype begin = i == 0 ? 0 : m_ends[size_t(i - 1)];
        return QByteArrayView(m_bytes.data() + begin, m_ends[size_t(i)] - begin);
    }
    // Every name's bytes, one after the other, name `i` beginning at utf8(i).data().
    QByteArrayView bytes() const { return QByteArrayView(m_bytes.data(), m_bytes.size()); }
    // Where each name ends in bytes(), in order: name `i` ends where name `i + 1` begins.
    const std::vector<qsizetype>& ends() const { return m_ends; }
    // Name `i` as a string, empty when there is no such name.
    QString at(qsizetype i) const;
    QStringList toStringList() const;
    static Titles fromStringList(const QStringList& titles);

private:
    ByteBlock m_bytes;
    std::vector<qsizetype> m_ends;
};

// A whole field's text from its UTF-8 bytes: a leading U+FEFF is one of its characters and
// stays, and a sequence cut off at the end is left out.
QString textFromUtf8(QByteArrayView bytes);

} // namespace names
