#include "titles.h"

#include <QStringDecoder>

namespace names {

void Titles::reserve(qsizetype count)
{
    m_ends.reserve(size_t(count));
    // Names are mostly short: about 32 bytes each, and the block grows where they are longer.
    m_bytes.reserve(count * 32);
}

QString Titles::at(qsizetype i) const
{
    return i >= 0 && i < size() ? textFromUtf8(utf8(i)) : QString();
}

QStringList Titles::toStringList() const
{
    QStringList titles;
    titles.reserve(size());
    for (qsizetype i = 0; i < size(); ++i) {
        titles.append(at(i));
    }
    return titles;
}

Titles Titles::fromStringList(const QStringList& titles)
{
    Titles utf8;
    utf8.reserve(titles.size());
    for (const QString& title : titles) {
        utf8.append(title);
    }
    return utf8;
}

QString textFromUtf8(QByteArrayView bytes)
{
    // A field is a whole text, not the start of a stream: a leading U+FEFF is one of its
    // characters and stays, where QString::fromUtf8 would drop it as a byte order mark. The
    // decoder also leaves out a sequence cut off at the end, where QString::fromUtf8 would
    // put a replacement character. Other texts come out the same from both, and
    // QString::fromUtf8 takes half the time: a name list is read this way a name at a time.
    if (!bytes.isEmpty() && uchar(bytes.back()) < 0x80 && !bytes.startsWith("\xEF\xBB\xBF")) {
        return QString::fromUtf8(bytes);
    }
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

} // namespace names
