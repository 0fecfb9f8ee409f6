// The folding itself: what each character folds to, the comparison of ASCII names in a list's
// own block of names, and the folded copy of its other names.
// See name_folding.h for what this owns and what it must never do.

#include "name_folding.h"

#include <QByteArray>
#include <QChar>
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <thread>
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
constexpr std::uint32_t kSeveralBytes = 0xFFu << 24;

struct FoldTables {
    std::array<char16_t, 0x10000> single{};
    std::unordered_map<char16_t, std::u16string> several;
    // The same as UTF-8, for folding names from the bytes the list keeps them in: the bytes
    // of one character in the low three bytes and their number in the top one, or
    // kSeveralBytes for the characters of `severalUtf8`.
    std::array<std::uint32_t, 0x10000> utf8{};
    std::unordered_map<char16_t, std::string> severalUtf8;

    FoldTables()
    {
        for (char32_t c = 0; c < 0x10000; ++c) {
            single[c] = foldOne(c);
            utf8[c] = utf8Of(c);
        }
    }

    std::uint32_t utf8Of(char32_t c)
    {
        const char16_t folded = single[c];
        if (folded == kDrop) {
            return 0;
        }
        if (folded == kSeveral) {
            const std::u16string& parts = several.at(char16_t(c));
            const QByteArray bytes = QStringView(parts.data(), qsizetype(parts.size())).toUtf8();
            severalUtf8.emplace(char16_t(c), std::string(bytes.data(), size_t(bytes.size())));
            return kSeveralBytes;
        }
        // A half of a pair never comes from well-formed UTF-8.
        if (folded < 0x80) {
            return 1u << 24 | folded;
        }
        if (folded < 0x800) {
            return 2u << 24 | unsigned(0xC0 | folded >> 6) | unsigned(0x80 | (folded & 0x3F)) << 8;
        }
        return 3u << 24 | unsigned(0xE0 | folded >> 12) |
               unsigned(0x80 | (folded >> 6 & 0x3F)) << 8 | unsigned(0x80 | (folded & 0x3F)) << 16;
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
        // Qt folds case one character to one; German writes ss where ß cannot be typed, and
        // the capital ẞ folds to ß first.
        const auto add = [&parts](char16_t folded) {
            if (folded == u'\u00DF') {
                parts += u"ss";
            } else {
                parts.push_back(folded);
            }
        };
        if (ch.decompositionTag() == QChar::NoDecomposition) {
            if (ch.category() != QChar::Mark_NonSpacing) {
                const char32_t folded = QChar::toCaseFolded(c);
                add(folded < 0x10000 ? char16_t(folded) : unit);
            }
        } else {
            for (const QChar part : QString(ch).normalized(QString::NormalizationForm_KD)) {
                if (part.category() != QChar::Mark_NonSpacing) {
                    add(part.toCaseFolded().unicode());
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

// The same as appendFolded, from a name's UTF-8 bytes to the folded name's UTF-8 bytes, for
// every name of a list at once: `out` is written from `used` on and grown as needed. No
// string is made of the name: at a million names that took most of the time of folding them.
// Answers false, with nothing written, for bytes that are not well-formed UTF-8, which the
// list shows decoded with replacement characters (foldDecoded folds them so).
bool appendFoldedUtf8(std::string_view name, std::string& out, size_t& used)
{
    const FoldTables& tables = foldTables();
    // A character folded to one character takes at most half as many bytes again.
    const auto room = [&](size_t written, size_t left) {
        const size_t needed = written + left + left / 2 + 4;
        if (out.size() < needed) {
            out.resize(std::max(needed, out.size() + out.size() / 2));
        }
    };
    room(used, name.size());
    char* at = out.data() + used;
    const auto* in = reinterpret_cast<const unsigned char*>(name.data());
    const auto* const end = in + name.size();
    const auto follows = [](unsigned char byte) {
        return (byte & 0xC0) == 0x80;
    };
    while (in < end) {
#if defined(__GNUC__)
        // The ASCII bytes up to the next other one, sixteen at a time, their capitals made
        // small: all sixteen are written, and those past the ASCII ones written over next.
        if (end - in >= 16) {
            const Bytes16 bytes = load16(reinterpret_cast<const char*>(in));
            const int ascii = firstSet(bytes & 0x80);
            if (ascii > 0) {
                const Bytes16 capital = (bytes - 'A') < 26;
                const Bytes16 lowered = bytes + (capital & ('a' - 'A'));
                std::memcpy(at, &lowered, sizeof lowered);
                at += ascii;
                in += ascii;
                continue;
            }
        }
#endif
        const unsigned char lead = *in;
        if (lead < 0x80) {
            *at++ = char(unsigned(lead - 'A') < 26u ? lead + ('a' - 'A') : lead);
            ++in;
            continue;
        }
        const auto left = size_t(end - in);
        char32_t c = 0;
        size_t length = 0;
        if (lead >= 0xC2 && lead <= 0xDF && left >= 2 && follows(in[1])) {
            c = char32_t(lead & 0x1F) << 6 | (in[1] & 0x3F);
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF && left >= 3 && follows(in[1]) && follows(in[2]) &&
                   (lead != 0xE0 || in[1] >= 0xA0) && (lead != 0xED || in[1] < 0xA0)) {
            c = char32_t(lead & 0x0F) << 12 | char32_t(in[1] & 0x3F) << 6 | (in[2] & 0x3F);
            length = 3;
        } else if (lead >= 0xF0 && lead <= 0xF4 && left >= 4 && follows(in[1]) && follows(in[2]) &&
                   follows(in[3]) && (lead != 0xF0 || in[1] >= 0x90) &&
                   (lead != 0xF4 || in[1] < 0x90)) {
            // Beyond the basic plane a character stays as it is, as its pair of halves does.
            std::memcpy(at, in, 4);
            at += 4;
            in += 4;
            continue;
        } else {
            return false;
        }
        const std::uint32_t folded = tables.utf8[c];
        if (folded == kSeveralBytes) {
            const std::string& parts = tables.severalUtf8.at(char16_t(c));
            const auto written = size_t(at - out.data());
            room(written + parts.size(), left - length);
            at = std::copy(parts.begin(), parts.end(), out.data() + written);
        } else {
            at[0] = char(folded & 0xFF);
            at[1] = char(folded >> 8 & 0xFF);
            at[2] = char(folded >> 16 & 0xFF);
            at += folded >> 24;
        }
        in += length;
    }
    used = size_t(at - out.data());
    return true;
}

// A name whose bytes are not well-formed UTF-8, folded as the list shows it.
void foldDecoded(const QString& name, std::string& out, size_t& used)
{
    std::u16string folded;
    appendFolded(name, folded);
    const QByteArray bytes = QStringView(folded.data(), qsizetype(folded.size())).toUtf8();
    if (out.size() < used + size_t(bytes.size())) {
        out.resize(used + size_t(bytes.size()) + out.size() / 2);
    }
    std::memcpy(out.data() + used, bytes.data(), size_t(bytes.size()));
    used += size_t(bytes.size());
}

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
    // The byte itself among sixteen, not by stepping byte by byte to it.
    for (; at + 16 <= size; at += 16) {
        const int found = firstSet(load16(data + at) & 0x80);
        if (found < 16) {
            return at + size_t(found);
        }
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

void FoldedNames::read(const names::Titles& names, size_t threads)
{
    clear();
    const auto lines = size_t(names.size());
    const auto bytes = size_t(names.bytes().size());
    // Above kBytesAlone the names are cut into runs of whole lines, each folded on a thread
    // of its own; four at most, so that a long list never takes every processor of the machine.
    const size_t count =
        std::clamp<size_t>(bytes / kBytesAlone, 1, std::clamp<size_t>(threads, 1, 4));
    std::vector<size_t> firstLines{0};
    const std::span<const qsizetype> ends = names.ends();
    for (size_t part = 1; part < count; ++part) {
        // The first line that begins at or past this part's share of the bytes.
        const auto share = qsizetype(bytes * part / count);
        const size_t line =
            size_t(std::upper_bound(ends.begin(), ends.end(), share) - ends.begin());
        if (line > firstLines.back() && line < lines) {
            firstLines.push_back(line);
        }
    }
    firstLines.push_back(lines);
    std::vector<std::vector<int>> wideLines(firstLines.size() - 1);
    m_parts.resize(firstLines.size() - 1);
    {
        std::vector<std::jthread> others;
        for (size_t part = 1; part < m_parts.size(); ++part) {
            others.emplace_back([&, part] {
                readPart(names, firstLines[part], firstLines[part + 1], m_parts[part],
                         wideLines[part]);
            });
        }
        readPart(names, 0, firstLines[1], m_parts[0], wideLines[0]);
    }
    size_t wide = 0;
    for (size_t part = 0; part < m_parts.size(); ++part) {
        m_parts[part].firstRank = wide;
        wide += wideLines[part].size();
    }
    m_wideLines.reserve(wide);
    for (std::vector<int>& partLines : wideLines) {
        m_wideLines.insert(m_wideLines.end(), partLines.begin(), partLines.end());
        std::vector<int>().swap(partLines);
    }
}

void FoldedNames::readPart(const names::Titles& names, size_t firstLine, size_t endLine, Part& part,
                           std::vector<int>& wideLines)
{
    if (firstLine >= endLine) {
        part.starts.push_back(0);
        return;
    }
    const std::span<const qsizetype> ends = names.ends();
    const qsizetype begin = firstLine == 0 ? 0 : ends[firstLine - 1];
    const QByteArrayView bytes = names.bytes().first(ends[endLine - 1]);
    // Where the wide names are first, one quick pass, then their bytes folded: room for as
    // many bytes as they have is nearly always enough, since a name seldom folds longer.
    size_t wideBytes = 0;
    auto after = ends.begin() + qsizetype(firstLine);
    for (size_t at = firstHighByte(bytes, size_t(begin)); at < size_t(bytes.size());
         at = firstHighByte(bytes, at)) {
        // The name this byte is in: the first that ends after it, mostly a few names on
        // (a search halving the rest each time went through all of memory's levels for each).
        while (*after <= qsizetype(at)) {
            ++after;
        }
        const auto line = int(after - ends.begin());
        wideLines.push_back(line);
        wideBytes += size_t(*after - (line == 0 ? 0 : ends[size_t(line) - 1]));
        at = size_t(*after);
    }
    part.starts.reserve(wideLines.size() + 1);
    part.folded.resize(wideBytes + wideBytes / 16 + 16);
    size_t used = 0;
    for (const int line : wideLines) {
        part.starts.push_back(qsizetype(used));
        const QByteArrayView name = names.utf8(line);
        if (!appendFoldedUtf8(std::string_view(name.data(), size_t(name.size())), part.folded,
                              used)) {
            foldDecoded(names.at(line), part.folded, used);
        }
    }
    part.starts.push_back(qsizetype(used));
    part.folded.resize(used);
}

bool FoldedNames::wideContains(size_t rank, std::string_view needle) const
{
    // The last part whose first name is at or before this rank; there are a few at most.
    auto part = m_parts.end() - 1;
    while (part->firstRank > rank) {
        --part;
    }
    const size_t local = rank - part->firstRank;
    return findAscii(part->folded, needle, size_t(part->starts[local]),
                     size_t(part->starts[local + 1])) != std::string_view::npos;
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

void FoldedNames::markWide(std::string_view needle, unsigned char* shown) const
{
    for (const Part& part : m_parts) {
        const std::string& folded = part.folded;
        const std::vector<qsizetype>& starts = part.starts;
        const int* lines = m_wideLines.data() + part.firstRank;
        const size_t count = starts.size() - 1;
        size_t rank = 0;
        size_t from = 0;
        // Where the next match begins tells which names before it have none.
        while (rank < count) {
            const size_t at = findAscii(folded, needle, from, folded.size());
            const size_t end = at == std::string_view::npos ? folded.size() + 1 : at;
            for (; rank < count && size_t(starts[rank + 1]) <= end; ++rank) {
                shown[lines[rank]] = 0;
            }
            if (rank == count) {
                break;
            }
            if (at + needle.size() > size_t(starts[rank + 1])) {
                from = at + 1; // runs on into the next name
                continue;
            }
            shown[lines[rank]] = 1;
            from = size_t(starts[rank + 1]);
            ++rank;
        }
    }
}

void FoldedNames::clear()
{
    std::vector<int>().swap(m_wideLines);
    std::vector<Part>().swap(m_parts);
}
