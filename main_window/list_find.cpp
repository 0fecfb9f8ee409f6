#include "list_find.h"

#include "list_box.h"

#include <QKeyEvent>
#include <QListWidget>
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

bool isPrintable(const QString& text)
{
    if (text.isEmpty()) {
        return false;
    }
    for (const char32_t c : text.toUcs4()) {
        if (!QChar::isPrint(c)) {
            return false;
        }
    }
    return true;
}

} // namespace

ListFind::ListFind(QListWidget& list) : m_list(list) {}

QString ListFind::fold(QStringView text)
{
    std::u16string folded;
    appendFolded(text, folded);
    return QString(reinterpret_cast<const QChar*>(folded.data()), qsizetype(folded.size()));
}

void ListFind::listLoaded()
{
    // A load replaces every line, and with them every hidden mark.
    m_query.clear();
    m_foldedQuery.clear();
    m_folded.clear();
    m_folded.shrink_to_fit();
    m_starts.clear();
    m_starts.shrink_to_fit();
    m_shown.clear();
    m_shown.shrink_to_fit();
    m_shownCount = m_list.count();
    m_namesRead = false;
}

void ListFind::readNames()
{
    m_folded.clear();
    m_starts.clear();
    const int count = m_list.count();
    m_starts.reserve(size_t(count) + 1);
    for (int line = 0; line < count; ++line) {
        m_starts.push_back(qsizetype(m_folded.size()));
        appendFolded(m_list.item(line)->text(), m_folded);
    }
    m_starts.push_back(qsizetype(m_folded.size()));
    m_folded.shrink_to_fit();
    m_shown.assign(size_t(count), true);
    m_shownCount = count;
    m_namesRead = true;
}

bool ListFind::keyPressed(const QKeyEvent& key)
{
    // Keys with Ctrl, Alt or Meta are commands (Ctrl+C copies), never text.
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        return false;
    }
    if (key.key() == Qt::Key_Backspace) {
        if (m_query.isEmpty()) {
            return false;
        }
        // One character less, a pair of surrogates being one character.
        qsizetype cut = m_query.size() - 1;
        if (cut > 0 && m_query.at(cut).isLowSurrogate() && m_query.at(cut - 1).isHighSurrogate()) {
            --cut;
        }
        setQuery(m_query.left(cut));
        return true;
    }
    if (key.key() == Qt::Key_Escape) {
        if (m_query.isEmpty()) {
            return false;
        }
        setQuery(QString());
        return true;
    }
    if (!isPrintable(key.text())) {
        return false;
    }
    setQuery(m_query + key.text());
    return true;
}

void ListFind::setQuery(const QString& query)
{
    if (!m_namesRead || m_shown.size() != size_t(m_list.count())) {
        readNames();
    }
    const QString folded = fold(query);
    // A longer query can only match fewer names: lines already hidden stay hidden unread.
    const bool narrowing = !m_foldedQuery.isEmpty() && folded.contains(m_foldedQuery);
    const int before = window_services::ListIndex(m_list);
    const std::u16string_view needle(reinterpret_cast<const char16_t*>(folded.utf16()),
                                     size_t(folded.size()));
    int first = -1;
    int shown = 0;
    // Hiding lines one by one would otherwise repaint the list for each.
    m_list.setUpdatesEnabled(false);
    for (size_t line = 0; line < m_shown.size(); ++line) {
        if (narrowing && !m_shown[line]) {
            continue;
        }
        const std::u16string_view name(m_folded.data() + m_starts[line],
                                       size_t(m_starts[line + 1] - m_starts[line]));
        const bool match = needle.empty() || name.find(needle) != std::u16string_view::npos;
        if (match != m_shown[line]) {
            m_list.setRowHidden(int(line), !match);
            m_shown[line] = match;
        }
        if (match) {
            ++shown;
            if (first < 0) {
                first = int(line);
            }
        }
    }
    m_list.setUpdatesEnabled(true);
    m_query = query;
    m_foldedQuery = folded;
    m_shownCount = shown;

    if (!query.isEmpty()) {
        window_services::SelectLine(m_list, first);
    } else if (before >= 0) {
        // Every line is back; the one the user had reached stays selected and in view.
        m_list.scrollToItem(m_list.item(before));
    }
}

QString ListFind::status() const
{
    if (m_query.isEmpty()) {
        return {};
    }
    const int total = m_list.count();
    // One arg() for all, so that a query holding "%2" stays as typed.
    if (m_shownCount == 0) {
        return QStringLiteral("%1: no match (0 of %2)").arg(m_query, QString::number(total));
    }
    return QStringLiteral("%1: %2 of %3")
        .arg(m_query, QString::number(m_shownCount), QString::number(total));
}
