// The query, the hiding and showing of lines, the moving keys and the painting of the lines
// shown. See list_find.h for what this owns and what it must never do; the folding itself is
// in name_folding.cpp.

#include "list_find.h"

#include "list_box.h"

#include <QApplication>
#include <QCoreApplication>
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
    // The names are folded beside the window's other work; nothing may change them meanwhile.
    QObject::connect(m_list.model(), &QAbstractItemModel::modelAboutToBeReset, m_lines,
                     [this] { waitForNames(); });
    // Every line has the height of the first one asked, which spares a load of the list a
    // question for each line; lines hidden take no room through the list box's showOnly,
    // which lays out nothing anew.
    m_list.setUniformItemSizes(true);
    m_list.setItemDelegate(m_lines);
}

ListFind::~ListFind()
{
    waitForNames();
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
    // The old names' memory goes before the new names are folded, so that the two are never
    // held at once. They are folded with the load, not when the user first types: at a
    // million names of many scripts folding them takes longer than a key may.
    waitForNames();
    m_names.clear();
    std::vector<unsigned char>().swap(m_shown);
    m_lines->forgetSize();
    m_list.showAll();
    readNames();
}

void ListFind::forgetNames()
{
    waitForNames();
    m_names.clear();
    m_namesRead = false;
}

void ListFind::readNames()
{
    waitForNames();
    const int count = m_list.count();
    m_shown.assign(size_t(count), true);
    m_shownCount = count;
    m_namesRead = true;
    const names::Titles& names = m_list.lines();
    // Up to some sixteen megabytes of names (about 400,000) they are folded while the window
    // shows the list, in a few milliseconds, on processors beside the one that paints it: a
    // key typed the moment the list is shown waits for what is left, well within what a key
    // may take. More would make that key wait too long: those are folded here, on every
    // processor the fold takes; and so are a few thousand names, a fraction of a millisecond,
    // so that the start with a collection of usual size starts no thread for them.
    const size_t processors = std::max(1u, std::thread::hardware_concurrency());
    const auto bytes = size_t(names.bytes().size());
    if (bytes > FoldedNames::kBytesAlone && bytes <= 16 * 1024 * 1024) {
        m_reading = std::jthread([this, &names, processors] {
            m_names.read(names, std::max<size_t>(1, processors - 1));
        });
    } else {
        m_names.read(names, processors);
    }
}

void ListFind::waitForNames()
{
    if (m_reading.joinable()) {
        m_reading.join();
    }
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
    if (m_shown.size() != size_t(m_list.count())) {
        readNames();
    } else if (!m_namesRead) {
        // Let go of by forgetNames(), the lines shown as they were.
        m_names.read(m_list.lines(), std::max(1u, std::thread::hardware_concurrency()));
        m_namesRead = true;
    }
    waitForNames();
    const QString folded = FoldedNames::fold(query);
    // A longer query can only match fewer names: lines already hidden stay hidden unread.
    const bool narrowing = !m_foldedQuery.isEmpty() && folded.contains(m_foldedQuery);
    const int before = window_services::ListIndex(m_list);
    const QByteArray foldedBytes = folded.toUtf8();
    const std::string_view needle(foldedBytes.data(), size_t(foldedBytes.size()));
    const size_t count = m_shown.size();
    // A folded query of ASCII alone is folded byte for byte as the ASCII names are; one with
    // any other character can only be in a wide name.
    const bool asciiNeedle = std::all_of(
        needle.begin(), needle.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    // An ASCII name is compared in the list's own block of names, where each ends where the
    // next begins; a wide name by its folded form.
    const names::Titles& names = m_list.lines();
    const std::string_view bytes(names.bytes().data(), size_t(names.bytes().size()));
    const std::span<const qsizetype> ends = names.ends();
    bool changed = false;
    std::vector<int> shownLines;
    const std::vector<int>* shownBefore = m_list.shownOnly();
    if (needle.empty()) {
        // Every name holds it; showAll() below does nothing when no line was hidden.
        m_shown.assign(count, true);
        changed = true;
    } else if (narrowing && shownBefore && shownBefore->size() <= count / 8) {
        // Only the lines the shorter query showed can still match, each looked at alone; the
        // lines it hid stay hidden, as m_shown already says. (Where it showed many, one search
        // through every name below is quicker than a search for each.)
        const std::vector<int>& wideLines = m_names.wideLines();
        auto wide = wideLines.begin();
        shownLines.reserve(shownBefore->size());
        for (const int shownLine : *shownBefore) {
            const auto line = size_t(shownLine);
            wide = std::lower_bound(wide, wideLines.end(), shownLine);
            const bool match =
                wide != wideLines.end() && *wide == shownLine
                    ? m_names.wideContains(size_t(wide - wideLines.begin()), needle)
                    : asciiNeedle && FoldedNames::findAscii(
                                         bytes, needle, line == 0 ? 0 : size_t(ends[line - 1]),
                                         size_t(ends[line])) != std::string_view::npos;
            changed |= bool(m_shown[line]) != match;
            m_shown[line] = match;
            if (match) {
                shownLines.push_back(shownLine);
            }
        }
    } else {
        // One search through all the names' bytes, one after the other, rather than one per
        // name: where the next match begins tells which names before it have none. A match
        // that runs on from one name into the next belongs to neither. Then the wide names
        // are decided by their folded form, whatever their bytes held.
        std::vector<unsigned char> shown(count, 0);
        if (asciiNeedle) {
            size_t line = 0;
            size_t from = 0;
            while (line < count) {
                const size_t at = FoldedNames::findAscii(bytes, needle, from, bytes.size());
                if (at == std::string_view::npos) {
                    break;
                }
                while (size_t(ends[line]) <= at) {
                    ++line;
                }
                if (at + needle.size() > size_t(ends[line])) {
                    from = at + 1; // runs on into the next name
                    continue;
                }
                shown[line] = 1;
                from = size_t(ends[line]);
                ++line;
            }
        }
        m_names.markWide(needle, shown.data());
        changed = shown != m_shown;
        m_shown = std::move(shown);
        shownLines.reserve(count);
        for (size_t line = 0; line < count; ++line) {
            if (m_shown[line]) {
                shownLines.push_back(int(line));
            }
        }
    }
    const int shown = needle.empty() ? int(count) : int(shownLines.size());
    const int first = shown == 0 ? -1 : needle.empty() ? 0 : shownLines.front();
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
        return QCoreApplication::translate("ListFind", "%1: no match (0 of %2)")
            .arg(m_query, QString::number(total));
    }
    return QCoreApplication::translate("ListFind", "%1: %2 of %3")
        .arg(m_query, QString::number(m_shownCount), QString::number(total));
}
