// The folding itself: what each character folds to, the comparison of ASCII names in a list's
// own block of names, and the folded copy of its other names.
// See name_folding.h for what this owns and what it must never do.

#include "name_folding.h"

#include <QChar>
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <unordered_map>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// What each UTF-16 unit of the basic plane folds to: one unit, nothing (kDrop) or several
// (kSeveral, looked up in the second table). Built once, in about a millisecond; most
// characters have no decomposition and only need their case folded.
constexpr char16_t kDrop = 0;
constexpr char16_t kSeveral = 0xFFFF;

struct FoldTables {
    std::array<char16_t, 0x10000> single{};
    std::unordered_map<char16_t, std::u16string> several;

    FoldTables()
    {
        for (char32_t c = 0; c < 0x10000; ++c) {
            single[c] = foldOne(c);
        }
    }

    char16_t foldOne(char32_t c)
    {
        const auto unit = char16_t(c);
        if (c < 0x80 && c != 0) {
            return c >= 'A' && c <= 'Z' ? char16_t(c + ('a' - 'A')) : unit;
        }
        // Halves of a pair stay as they are; Hangul syllables would only fall apart into
        // their letters, which carry no accents.
        if (QChar::isSurrogate(c) || (c >= 0xAC00 && c <= 0xD7A3)) {
            return unit;
        }
        const QChar ch(unit);
        std::u16string parts;
        if (ch.decompositionTag() == QChar::NoDecomposition) {
            if (ch.category() != QChar::Mark_NonSpacing) {
                const char32_t folded = QChar::toCaseFolded(c);
                parts.push_back(folded < 0x10000 ? char16_t(folded) : unit);
            }
        } else {
            for (const QChar part : QString(ch).normalized(QString::NormalizationForm_KD)) {
                if (part.category() != QChar::Mark_NonSpacing) {
                    parts.push_back(part.toCaseFolded().unicode());
                }
            }
        }
        if (parts.empty()) {
            return kDrop;
        }
        if (parts.size() == 1 && parts.front() != kSeveral && parts.front() != kDrop) {
            return parts.front();
        }
        several.emplace(unit, std::move(parts));
        return kSeveral;
    }
};

const FoldTables& foldTables()
{
    static const FoldTables tables;
    return tables;
}

void appendFolded(QStringView text, std::u16string& out)
{
    const FoldTables& tables = foldTables();
    for (const QChar ch : text) {
        const char16_t unit = ch.unicode();
        const char16_t folded = tables.single[unit];
        if (folded == kSeveral) {
            out += tables.several.at(unit);
        } else if (folded != kDrop) {
            out.push_back(folded);
        }
    }
}

// The same as appendFolded, for every name of a list at once: `out` is written from `used`
// on and grows only where a character folds to several. Names are mostly ASCII, which folds
// without a look-up.
void appendFoldedAt(QStringView text, std::u16string& out, size_t& used)
{
    const FoldTables& tables = foldTables();
    if (out.size() - used < size_t(text.size())) {
        out.resize(used + size_t(text.size()) + out.size() / 8);
    }
    char16_t* at = out.data() + used;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        if (unit < 0x80) {
            *at++ = char16_t(unit - u'A') < 26 ? char16_t(unit + (u'a' - u'A')) : unit;
            continue;
        }
        const char16_t folded = tables.single[unit];
        if (folded == kSeveral) {
            const std::u16string& parts = tables.several.at(unit);
            // Room for these parts and one unit for each character left of the name.
            const size_t written = size_t(at - out.data());
            const size_t needed = written + parts.size() + size_t(text.size() - i - 1);
            if (needed > out.size()) {
                out.resize(needed + out.size() / 8);
            }
            at = std::copy(parts.begin(), parts.end(), out.data() + written);
        } else if (folded != kDrop) {
            *at++ = folded;
        }
    }
    used = size_t(at - out.data());
}

#if defined(__GNUC__)
// Sixteen bytes of names at once, for the quick passes over a whole list's names; the
// compiler makes vector instructions of the operations on them where the machine has them.
// (A compiler without GCC's vector extension takes the byte-by-byte loops below alone.)
// An operation with a single byte does it on each of the sixteen, and a comparison gives
// 0xFF for each byte where it holds, 0 where not.
using Bytes16 = unsigned char __attribute__((vector_size(16)));

Bytes16 load16(const char* at)
{
    Bytes16 bytes;
    std::memcpy(&bytes, at, sizeof bytes);
    return bytes;
}

// Where the first byte that is not 0 is in `bytes`, from 0 to 15 in the order they are in
// memory; 16 when all are 0. With SSE2 at once, with no choice between the two halves, which
// the processor would guess wrong about half of the time at every name.
int firstSet(const Bytes16& bytes)
{
#if defined(__SSE2__)
    // One bit a byte, in one instruction.
    __m128i vector;
    std::memcpy(&vector, &bytes, sizeof vector);
    return std::countr_zero(unsigned(_mm_movemask_epi8(vector)) | 0x10000u);
#else
    std::array<std::uint64_t, 2> halves;
    std::memcpy(halves.data(), &bytes, sizeof halves);
    // The bytes before the first that is not 0, 8 when all are.
    const auto zeros = [](std::uint64_t half) {
        return (std::endian::native == std::endian::little ? std::countr_zero(half)
                                                           : std::countl_zero(half)) /
               8;
    };
    const int low = zeros(halves[0]);
    const int high = zeros(halves[1]);
    return low < 8 ? low : 8 + high;
#endif
}
#endif

// Where the first byte at `from` or after that is not ASCII is; bytes.size() when none is.
size_t firstHighByte(QByteArrayView bytes, size_t from)
{
    const char* data = bytes.data();
    const auto size = size_t(bytes.size());
    // Names are mostly ASCII: 32 bytes at a time, one test for all of them.
    size_t at = from;
#if defined(__GNUC__)
    while (at + 32 <= size && firstSet((load16(data + at) | load16(data + at + 16)) & 0x80) == 16) {
        at += 32;
    }
#endif
    while (at < size && static_cast<unsigned char>(data[at]) < 0x80) {
        ++at;
    }
    return at;
}

// Where the first byte at `at` or after is that is `first` once `caseBit` is set in it, if
// that is at `last` or before; a place after `last` when there is none.
size_t nextStart(std::string_view bytes, size_t at, size_t last, unsigned char first,
                 unsigned char caseBit)
{
    const char* data = bytes.data();
#if defined(__GNUC__)
    for (; at <= last && at + 16 <= bytes.size(); at += 16) {
        const int found = firstSet((load16(data + at) | caseBit) == first);
        if (found < 16) {
            return at + size_t(found);
        }
    }
#endif
    while (at <= last && (static_cast<unsigned char>(data[at]) | caseBit) != first) {
        ++at;
    }
    return at;
}

// A byte of a name as its ASCII fold has it: capitals to small letters.
char lowered(char c)
{
    return unsigned(static_cast<unsigned char>(c) - 'A') < 26u ? char(c + ('a' - 'A')) : c;
}

} // namespace

QString FoldedNames::fold(QStringView text)
{
    std::u16string folded;
    appendFolded(text, folded);
    return QString(reinterpret_cast<const QChar*>(folded.data()), qsizetype(folded.size()));
}

void FoldedNames::read(const names::Titles& names)
{
    m_wideLines.clear();
    m_folded.clear();
    m_starts.clear();
    const QByteArrayView bytes = names.bytes();
    const std::vector<qsizetype>& ends = names.ends();
    size_t used = 0;
    auto after = ends.begin();
    for (size_t at = firstHighByte(bytes, 0); at < size_t(bytes.size());
         at = firstHighByte(bytes, at)) {
        // The name this byte is in: the first that ends after it.
        after = std::upper_bound(after, ends.end(), qsizetype(at));
        const auto line = int(after - ends.begin());
        m_wideLines.push_back(line);
        m_starts.push_back(qsizetype(used));
        // The name as the list shows it, whatever its bytes hold.
        appendFoldedAt(names.at(line), m_folded, used);
        at = size_t(*after);
    }
    m_starts.push_back(qsizetype(used));
    m_folded.resize(used);
}

size_t FoldedNames::findAscii(std::string_view bytes, std::string_view needle, size_t from,
                              size_t end)
{
    const auto first = static_cast<unsigned char>(needle.front());
    if (end - from < needle.size() || unsigned(first - 'A') < 26u) {
        return std::string_view::npos; // no room, or a capital, which no folded name has
    }
    // A byte can begin the needle when it is its first byte, or that letter's capital: the
    // two differ in the bit 0x20 alone, which is set in the small letter.
    const auto caseBit = static_cast<unsigned char>(unsigned(first - 'a') < 26u ? 0x20 : 0);
    const size_t last = end - needle.size();
    for (size_t at = from;; ++at) {
        at = nextStart(bytes, at, last, first, caseBit);
        if (at > last) {
            break;
        }
        size_t matched = 1;
        while (matched < needle.size() && lowered(bytes[at + matched]) == needle[matched]) {
            ++matched;
        }
        if (matched == needle.size()) {
            return at;
        }
    }
    return std::string_view::npos;
}

void FoldedNames::clear()
{
    std::vector<int>().swap(m_wideLines);
    std::u16string().swap(m_folded);
    std::vector<qsizetype>().swap(m_starts);
}
