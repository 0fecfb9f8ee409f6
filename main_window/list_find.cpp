// The query, the hiding and showing of lines, the moving keys and the painting of the lines
// shown. See list_find.h for what this owns and what it must never do; the folding itself is
// in name_folding.cpp.

#include "list_find.h"

#include "list_box.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStyledItemDelegate>
#include <algorithm>

namespace {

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
// ones no paint; the list box gives them no room (ListBox::showOnly) and paints the lines
// shown one after the other.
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

private:
    ListFind& m_find;
    mutable QSize m_size;
};

ListFind::ListFind(window_services::ListBox& list) : m_list(list), m_lines(new Lines(*this, list))
{
    // Every line has the height of the first one asked, which spares a load of the list a
    // question for each line; lines hidden take no room through the list box's showOnly,
    // which lays out nothing anew.
    m_list.setUniformItemSizes(true);
    m_list.setItemDelegate(m_lines);
}

ListFind::~ListFind()
{
    // The list may outlive the find while its window is torn down.
    if (m_list.itemDelegate() == m_lines) {
        m_list.setItemDelegate(nullptr);
    }
    delete m_lines;
}

void ListFind::listLoaded()
{
    // A load replaces every line; the lines it brings are all shown.
    m_query.clear();
    m_foldedQuery.clear();
    // Let go of the old names' memory; the new ones are folded when the user first types.
    m_names.clear();
    std::vector<unsigned char>().swap(m_shown);
    m_shownCount = m_list.count();
    m_namesRead = false;
    m_lines->forgetSize();
    m_list.showAll();
}

void ListFind::readNames()
{
    const int count = m_list.count();
    m_names.read(m_list.lines(), count);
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
    const QString folded = FoldedNames::fold(query);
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
    const std::string_view lower = m_names.lower();
    const auto lineMatch = [&](size_t line) {
        if (m_names.isWide(line)) {
            return m_names.wideContains(m_names.wideRank(line), needle);
        }
        const size_t begin = m_names.lowerBegin(line);
        return asciiNeedle && lower.substr(begin, m_names.lowerEnd(line) - begin).find(ascii) !=
                                  std::string_view::npos;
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
                       (at == std::string_view::npos || m_names.lowerEnd(line) <= at)) {
                    show(line, false);
                    ++line;
                }
                if (line == count) {
                    break;
                }
                if (at + ascii.size() <= m_names.lowerEnd(line)) {
                    show(line, true);
                    ++line;
                    from = line < count ? m_names.lowerBegin(line) : lower.size();
                } else {
                    from = at + 1;
                }
            }
        } else {
            for (size_t line = 0; line < count; ++line) {
                show(line, false);
            }
        }
        const std::vector<int>& wideLines = m_names.wideLines();
        for (size_t rank = 0; rank < wideLines.size(); ++rank) {
            show(size_t(wideLines[rank]), m_names.wideContains(rank, needle));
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
