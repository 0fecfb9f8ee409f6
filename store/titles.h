#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <vector>

namespace store {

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
        return QByteArrayView(m_bytes.constData() + begin, m_ends[size_t(i)] - begin);
    }
    // Every name's bytes, one after the other, name `i` beginning at utf8(i).data().
    QByteArrayView bytes() const { return m_bytes; }
    // Where each name ends in bytes(), in order: name `i` ends where name `i + 1` begins.
    const std::vector<qsizetype>& ends() const { return m_ends; }
    // Name `i` as a string, empty when there is no such name.
    QString at(qsizetype i) const;
    QStringList toStringList() const;
    static Titles fromStringList(const QStringList& titles);

private:
    // Grown in place where it can be (Qt reallocates), so that reading a long list never
    // holds the old block and the new one at once.
    QByteArray m_bytes;
    std::vector<qsizetype> m_ends;
};

// A whole field's text from its UTF-8 bytes: a leading U+FEFF is one of its characters and
// stays, and a sequence cut off at the end is left out.
QString textFromUtf8(QByteArrayView bytes);

} // namespace store
