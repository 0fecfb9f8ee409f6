// The folding itself: what each character folds to, and the folded copy of a list's names.
// See name_folding.h for what this owns and what it must never do.

#include "name_folding.h"

#include <QChar>
#include <array>
#include <unordered_map>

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

} // namespace

QString FoldedNames::fold(QStringView text)
{
    std::u16string folded;
    appendFolded(text, folded);
    return QString(reinterpret_cast<const QChar*>(folded.data()), qsizetype(folded.size()));
}

void FoldedNames::read(const store::Titles& names, int count)
{
    const QByteArrayView bytes = names.bytes();
    // One pass over every byte: ASCII letters to lower case, every other byte as it is, and
    // whether a name has any byte but ASCII.
    m_lower.resize(size_t(bytes.size()));
    m_lowerStarts.resize(size_t(count) + 1);
    m_wide.assign(size_t(count), 0);
    m_wideLines.clear();
    m_folded.clear();
    m_starts.clear();
    char* lower = m_lower.data();
    size_t used = 0;
    for (int line = 0; line < count; ++line) {
        const QByteArrayView name = names.utf8(line);
        m_lowerStarts[size_t(line)] = name.data() - bytes.data();
        unsigned char any = 0;
        for (const char c : name) {
            const auto byte = static_cast<unsigned char>(c);
            any |= byte;
            *lower++ = char(unsigned(byte - 'A') < 26u ? byte + ('a' - 'A') : byte);
        }
        if (any >= 0x80) {
            // The name as the list shows it, whatever its bytes hold.
            m_wide[size_t(line)] = 1;
            m_wideLines.push_back(line);
            m_starts.push_back(qsizetype(used));
            appendFoldedAt(names.at(line), m_folded, used);
        }
    }
    m_lowerStarts[size_t(count)] = bytes.size();
    m_starts.push_back(qsizetype(used));
    m_folded.resize(used);
}

void FoldedNames::clear()
{
    std::string().swap(m_lower);
    std::vector<qsizetype>().swap(m_lowerStarts);
    std::vector<unsigned char>().swap(m_wide);
    std::vector<int>().swap(m_wideLines);
    std::u16string().swap(m_folded);
    std::vector<qsizetype>().swap(m_starts);
}
