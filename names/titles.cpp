#include "titles.h"

#include <QStringDecoder>
#include <mutex>

namespace names {

namespace {

// The block kept for each kind but Other, with its capacity; a block may be freed on any
// thread.
struct KeptBlock {
    char* data = nullptr;
    qsizetype capacity = 0;
};
constexpr int kKinds = 4;
std::mutex keptLock;
KeptBlock kept[kKinds];

KeptBlock takeKept(BlockKind kind)
{
    const std::lock_guard lock(keptLock);
    return std::exchange(kept[int(kind)], {});
}

} // namespace

void ByteBlock::regrow(qsizetype capacity)
{
    if (m_kind != BlockKind::Other && m_capacity < kKeptFrom) {
        // Into the block kept of this kind, if there is one, from the first byte on: growing
        // on the heap up to there would take fresh pages too. A short list in it holds no
        // more memory than the block held while kept.
        const KeptBlock spare = takeKept(m_kind);
        if (spare.data) {
            char* grown = spare.data;
            if (spare.capacity < capacity) {
                grown = static_cast<char*>(std::realloc(spare.data, size_t(capacity)));
                if (!grown) {
                    std::free(spare.data);
                    throw std::bad_alloc();
                }
            }
            if (m_size > 0) {
                std::memcpy(grown, m_data, size_t(m_size));
            }
            std::free(m_data);
            m_data = grown;
            m_capacity = std::max(capacity, spare.capacity);
            return;
        }
    }
    char* grown = static_cast<char*>(std::realloc(m_data, size_t(capacity)));
    if (!grown) {
        throw std::bad_alloc();
    }
    m_data = grown;
    m_capacity = capacity;
}

void ByteBlock::release() noexcept
{
    if (m_kind != BlockKind::Other && m_capacity >= kKeptFrom) {
        // The last freed block of its kind is kept; one kept before is given back.
        KeptBlock previous;
        {
            const std::lock_guard lock(keptLock);
            previous = std::exchange(kept[int(m_kind)], {m_data, m_capacity});
        }
        std::free(previous.data);
    } else {
        std::free(m_data);
    }
    m_data = nullptr;
    m_size = 0;
    m_capacity = 0;
}

void Titles::reserve(qsizetype count)
{
    m_ends.reserve(count * qsizetype(sizeof(qsizetype)));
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
