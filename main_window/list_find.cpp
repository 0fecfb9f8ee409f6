#include "list_find.h"

#include "list_box.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <algorithm>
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

// Draws the lines shown as usual, all of the height of one line of text, and gives the hidden
// ones no paint; the list box gives them no room (ListBox::showOnly).
class ListFind::Lines : public QStyledItemDelegate {
public:
    Lines(ListFind& find, window_services::ListBox& list) : QStyledItemDelegate(&list), m_find(find)
    {
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (!m_size.isValid()) {
            // The size of a line of text, also when the line asked first is an empty name.
            QStyleOptionViewItem sample(option);
            initStyleOption(&sample, index);
            sample.text = QStringLiteral("Xy");
            const QWidget* widget = sample.widget;
            const QStyle* style = widget ? widget->style() : QApplication::style();
            m_size = style->sizeFromContents(QStyle::CT_ItemViewItem, &sample, QSize(), widget);
        }
        return m_size;
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        if (m_find.isShown(index.row())) {
            QStyledItemDelegate::paint(painter, option, index);
        }
    }

    // A load may come with another font.
    void forgetSize() { m_size = QSize(); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || !m_find.m_list.shownOnly() ||
            watched != m_find.m_list.viewport()) {
            return false;
        }
        paintShownLines(static_cast<QPaintEvent*>(event)->rect());
        return true;
    }

private:
    // What the list's own painting does for each line in view, for the lines shown only:
    // they follow each other, one line high each, from the top of the list's contents.
    void paintShownLines(const QRect& area) const
    {
        window_services::ListBox& list = m_find.m_list;
        const std::vector<int>& lines = *list.shownOnly();
        if (lines.empty()) {
            return; // none shown
        }
        const int height = std::max(1, list.sizeHintForRow(lines.front()));
        const int offset = list.verticalScrollBar()->value();
        const auto first = size_t(std::max(0, (area.top() + offset) / height));
        const auto last = std::min(lines.size() - 1, size_t((area.bottom() + offset) / height));

        QPainter painter(list.viewport());
        QStyleOptionViewItem option;
        option.initFrom(&list);
        option.widget = &list;
        option.font = list.font();
        option.textElideMode = list.textElideMode();
        option.showDecorationSelected =
            list.style()->styleHint(QStyle::SH_ItemView_ShowDecorationSelected, nullptr, &list);
        const QStyle::State state =
            option.state & ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
        const QModelIndex current = list.currentIndex();
        const bool focus = list.hasFocus() && current.isValid();
        const QItemSelectionModel* selection = list.selectionModel();
        for (size_t rank = first; rank <= last && first < lines.size(); ++rank) {
            const QModelIndex index = list.model()->index(lines[rank], 0);
            option.rect = list.visualRect(index);
            option.state = state;
            if (selection->isSelected(index)) {
                option.state |= QStyle::State_Selected;
            }
            if (focus && index == current) {
                option.state |= QStyle::State_HasFocus;
            }
            QStyledItemDelegate::paint(&painter, option, index);
        }
    }

    ListFind& m_find;
    mutable QSize m_size;
};

ListFind::ListFind(window_services::ListBox& list) : m_list(list), m_lines(new Lines(*this, list))
{
    // Every line has the height of the first one asked, which spares a load of the list a
    // question for each line; lines hidden take no room through the list box's showOnly,
    // which lays out nothing anew. Lines of no height would make a scroll step by lines stand
    // still, so the list scrolls by pixels.
    m_list.setUniformItemSizes(true);
    m_list.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list.setItemDelegate(m_lines);
    m_list.viewport()->installEventFilter(m_lines);
}

ListFind::~ListFind()
{
    // The list may outlive the find while its window is torn down.
    if (m_list.itemDelegate() == m_lines) {
        m_list.setItemDelegate(nullptr);
    }
    delete m_lines;
}

QString ListFind::fold(QStringView text)
{
    std::u16string folded;
    appendFolded(text, folded);
    return QString(reinterpret_cast<const QChar*>(folded.data()), qsizetype(folded.size()));
}

void ListFind::listLoaded()
{
    // A load replaces every line; the lines it brings are all shown.
    m_query.clear();
    m_foldedQuery.clear();
    // Let go of the old names' memory; the new ones are folded when the user first types.
    std::string().swap(m_lower);
    std::vector<qsizetype>().swap(m_lowerStarts);
    std::vector<unsigned char>().swap(m_wide);
    std::vector<int>().swap(m_wideLines);
    std::u16string().swap(m_folded);
    std::vector<qsizetype>().swap(m_starts);
    std::vector<unsigned char>().swap(m_shown);
    m_shownCount = m_list.count();
    m_namesRead = false;
    m_lines->forgetSize();
    m_list.showAll();
}

void ListFind::readNames()
{
    const int count = m_list.count();
    const store::Titles& names = m_list.lines();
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
    m_shown.assign(size_t(count), true);
    m_shownCount = count;
    m_namesRead = true;
}

bool ListFind::keyPressed(const QKeyEvent& key)
{
    // Qt's moving keys would stop on lines of no height.
    if (!m_query.isEmpty() && moveKey(key)) {
        return true;
    }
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

int ListFind::nextShown(int from, int step) const
{
    const int count = int(m_shown.size());
    for (int line = from; line >= 0 && line < count; line += step) {
        if (m_shown[size_t(line)]) {
            return line;
        }
    }
    return -1;
}

bool ListFind::moveKey(const QKeyEvent& key)
{
    const int count = int(m_shown.size());
    const int current = window_services::ListIndex(m_list);
    // As many lines as the list shows at once, less one, as Qt's own Page keys move.
    const int rowHeight = std::max(1, m_list.sizeHintForRow(std::max(0, current)));
    const int page = std::max(1, m_list.viewport()->height() / rowHeight - 1);
    int target = -1;
    switch (key.key()) {
    case Qt::Key_Home:
        target = nextShown(0, 1);
        break;
    case Qt::Key_End:
        target = nextShown(count - 1, -1);
        break;
    case Qt::Key_Down:
    case Qt::Key_Up: {
        const int step = key.key() == Qt::Key_Down ? 1 : -1;
        target = current < 0 ? nextShown(0, 1) : nextShown(current + step, step);
        if (target < 0) {
            target = current;
        }
        break;
    }
    case Qt::Key_PageDown:
    case Qt::Key_PageUp: {
        const int step = key.key() == Qt::Key_PageDown ? 1 : -1;
        target = current < 0 ? nextShown(0, 1) : current;
        for (int moved = 0; current >= 0 && moved < page; ++moved) {
            const int next = nextShown(target + step, step);
            if (next < 0) {
                break;
            }
            target = next;
        }
        break;
    }
    default:
        return false;
    }
    if (target >= 0 && target != current) {
        window_services::SelectLine(m_list, target);
    }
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
    const size_t count = m_shown.size();
    // A folded query of ASCII alone is folded byte for byte as the ASCII names are; one with
    // any other character can only be in a wide name.
    std::string ascii;
    for (const char16_t unit : needle) {
        if (unit >= 0x80) {
            ascii.clear();
            break;
        }
        ascii.push_back(char(unit));
    }
    const bool asciiNeedle = ascii.size() == needle.size();
    const std::string_view lower(m_lower);
    const std::u16string_view wide(m_folded);
    const auto wideMatch = [&](size_t rank) {
        return wide.substr(size_t(m_starts[rank]), size_t(m_starts[rank + 1] - m_starts[rank]))
                   .find(needle) != std::u16string_view::npos;
    };
    const auto lineMatch = [&](size_t line) {
        if (m_wide[line]) {
            const auto at = std::lower_bound(m_wideLines.begin(), m_wideLines.end(), int(line));
            return wideMatch(size_t(at - m_wideLines.begin()));
        }
        return asciiNeedle && lower.substr(size_t(m_lowerStarts[line]),
                                           size_t(m_lowerStarts[line + 1] - m_lowerStarts[line]))
                                      .find(ascii) != std::string_view::npos;
    };
    bool changed = false;
    const auto show = [&](size_t line, bool match) {
        if (bool(m_shown[line]) != match) {
            m_shown[line] = match;
            changed = true;
        }
    };
    const std::vector<int>* shownBefore = m_list.shownOnly();
    std::vector<int> shownLines;
    if (needle.empty()) {
        for (size_t line = 0; line < count; ++line) {
            show(line, true);
        }
    } else if (narrowing && shownBefore) {
        // Only the lines the shorter query showed can still match; the lines it hid stay
        // hidden, as m_shown already says.
        shownLines.reserve(shownBefore->size());
        for (const int shownLine : *shownBefore) {
            const bool match = lineMatch(size_t(shownLine));
            show(size_t(shownLine), match);
            if (match) {
                shownLines.push_back(shownLine);
            }
        }
    } else {
        if (asciiNeedle) {
            // One search through all the names, one after the other, rather than one per
            // name: where the next match begins tells which names before it have none. A
            // match that runs on from one name into the next belongs to neither. Wide names
            // are decided below.
            size_t line = 0;
            size_t from = 0;
            while (line < count) {
                const size_t at = lower.find(ascii, from);
                while (line < count &&
                       (at == std::string_view::npos || size_t(m_lowerStarts[line + 1]) <= at)) {
                    show(line, false);
                    ++line;
                }
                if (line == count) {
                    break;
                }
                if (at + ascii.size() <= size_t(m_lowerStarts[line + 1])) {
                    show(line, true);
                    ++line;
                    from = line < count ? size_t(m_lowerStarts[line]) : lower.size();
                } else {
                    from = at + 1;
                }
            }
        } else {
            for (size_t line = 0; line < count; ++line) {
                show(line, false);
            }
        }
        for (size_t rank = 0; rank < m_wideLines.size(); ++rank) {
            show(size_t(m_wideLines[rank]), wideMatch(rank));
        }
    }
    if (!(narrowing && shownBefore)) {
        for (size_t line = 0; line < count; ++line) {
            if (m_shown[line]) {
                shownLines.push_back(int(line));
            }
        }
    }
    const int shown = int(shownLines.size());
    const int first = shown > 0 ? shownLines.front() : -1;
    if (changed) {
        // At once, not when the event loop next comes round: the first match is scrolled to
        // below, and where it is depends on which lines are shown.
        if (shown < int(count)) {
            m_list.showOnly(std::move(shownLines));
        } else {
            m_list.showAll();
        }
    }
    m_query = query;
    m_foldedQuery = folded;
    m_shownCount = shown;

    if (!query.isEmpty()) {
        window_services::SelectLine(m_list, first);
    } else if (before >= 0) {
        // Every line is back; the one the user had reached stays selected and in view.
        m_list.scrollTo(m_list.model()->index(before, 0));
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
