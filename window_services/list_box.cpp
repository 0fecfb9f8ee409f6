#include "list_box.h"

#include <QAbstractListModel>
#include <QAccessible>
#include <QCursor>
#include <QDrag>
#include <QKeyEvent>
#include <QMimeData>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>

namespace window_services {

// The names as the view reads them; the strings are the list box's own, shared, not copied.
class ListBox::Lines : public QAbstractListModel {
public:
    explicit Lines(ListBox& list) : QAbstractListModel(&list), m_list(list) {}

    int rowCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : m_list.count();
    }

    // Asked for every line at every layout of the list: Qt's own asks rowCount and
    // columnCount each time, which at a million lines is a good part of a layout.
    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override
    {
        return column == 0 && row >= 0 && row < m_list.count() && !parent.isValid()
                   ? createIndex(row, 0)
                   : QModelIndex();
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if ((role != Qt::DisplayRole && role != Qt::EditRole) || !index.isValid()) {
            return {};
        }
        return m_list.text(index.row());
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        // A line can be dragged only once the list has a text to drop for it (setDragText).
        return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled |
                                     Qt::ItemNeverHasChildren
                               : Qt::NoItemFlags;
    }

    void replace(names::Titles lines)
    {
        beginResetModel();
        m_list.m_lines = std::move(lines);
        endResetModel();
    }

private:
    ListBox& m_list;
};

ListBox::ListBox(QWidget* parent) : QListView(parent), m_model(new Lines(*this))
{
    setModel(m_model);
    // By pixels: scrolling by lines would make Qt's list look up the places of lines it has
    // not laid out (doItemsLayout), and lines hidden by showOnly have no height to step by.
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
}

void ListBox::setLines(names::Titles lines)
{
    const QSignalBlocker quiet(this);
    m_only.reset();
    m_model->replace(std::move(lines));
}

void ListBox::showOnly(std::vector<int> lines)
{
    m_only = std::move(lines);
    updateGeometries();
    viewport()->update();
}

void ListBox::showAll()
{
    if (m_only) {
        m_only.reset();
        updateGeometries();
        viewport()->update();
    }
}

void ListBox::doItemsLayout()
{
    // Every line has the height of the first (uniform item sizes), so a line's place is
    // its rank times that height and nothing needs laying out line by line: Qt's own list
    // would place each of them, at every load, which at 100,000 names is a good part of a
    // command. Only the size of the first line is asked, as Qt's list asks it.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QModelIndex first = model()->index(0, 0);
    const QAbstractItemDelegate* delegate = first.isValid() ? itemDelegateForIndex(first) : nullptr;
    m_lineSize = delegate ? delegate->sizeHint(option, first) : QSize();
    QAbstractItemView::doItemsLayout();
}

int ListBox::shownCount() const { return m_only ? int(m_only->size()) : count(); }

int ListBox::lineAtRank(int rank) const { return m_only ? (*m_only)[size_t(rank)] : rank; }

int ListBox::rankOf(int line, bool* shown) const
{
    if (!m_only) {
        return line;
    }
    const auto at = std::lower_bound(m_only->begin(), m_only->end(), line);
    if (shown) {
        *shown = at != m_only->end() && *at == line;
    }
    return int(at - m_only->begin());
}

int ListBox::lineHeight() const { return std::max(1, m_lineSize.height()); }

int ListBox::rankAt(int y) const
{
    const int offset = y - spacing();
    if (offset < 0) {
        return -1;
    }
    const int rank = offset / lineHeight();
    return rank < shownCount() ? rank : -1;
}

QRect ListBox::visualRect(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != model()) {
        return {};
    }
    const_cast<ListBox*>(this)->executeDelayedItemsLayout();
    bool shown = true;
    const int rank = rankOf(index.row(), &shown);
    // As wide as the list, or as the first line where that is wider, as Qt's list makes
    // them; a line hidden has no height where it would be.
    const int width = std::max(m_lineSize.width(), viewport()->width() - 2 * spacing());
    return QRect(spacing() - horizontalOffset(), spacing() + rank * lineHeight() - verticalOffset(),
                 width, shown ? lineHeight() : 0);
}

QModelIndex ListBox::indexAt(const QPoint& point) const
{
    const_cast<ListBox*>(this)->executeDelayedItemsLayout();
    const int rank = rankAt(point.y() + verticalOffset());
    if (rank < 0) {
        return {};
    }
    const QModelIndex index = model()->index(lineAtRank(rank), 0);
    const QRect rect = visualRect(index);
    return point.x() >= rect.left() && point.x() <= rect.right() ? index : QModelIndex();
}

void ListBox::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    const QRect rect = visualRect(index);
    if (!rect.isValid()) {
        return; // a line hidden, or none
    }
    QScrollBar& bar = *verticalScrollBar();
    const int area = viewport()->height();
    const int top = rect.top() + bar.value();
    int value = bar.value();
    switch (hint) {
    case EnsureVisible:
        if (rect.top() < 0) {
            value = top;
        } else if (rect.bottom() >= area) {
            value = top + rect.height() - area;
        }
        break;
    case PositionAtTop:
        value = top;
        break;
    case PositionAtBottom:
        value = top + rect.height() - area;
        break;
    case PositionAtCenter:
        value = top - (area - rect.height()) / 2;
        break;
    }
    bar.setValue(value);
}

QModelIndex ListBox::moveCursor(CursorAction action, Qt::KeyboardModifiers)
{
    // Among the lines shown, by rank, as Qt's list moves among the lines it laid out.
    const int shown = shownCount();
    if (shown == 0) {
        return {};
    }
    const QModelIndex current = currentIndex();
    if (!current.isValid()) {
        return model()->index(lineAtRank(0), 0);
    }
    int rank = rankOf(current.row());
    // As many lines as the list shows at once, less one, as Qt's list moves by pixels.
    const int page = std::max(1, viewport()->height() / lineHeight() - 1);
    switch (action) {
    case MoveUp:
    case MovePrevious:
        --rank;
        break;
    case MoveDown:
    case MoveNext:
        ++rank;
        break;
    case MovePageUp:
        rank -= page;
        break;
    case MovePageDown:
        rank += page;
        break;
    case MoveHome:
        rank = 0;
        break;
    case MoveEnd:
        rank = shown - 1;
        break;
    case MoveLeft:
    case MoveRight:
        return current; // one column: nothing to the side
    }
    return model()->index(lineAtRank(std::clamp(rank, 0, shown - 1)), 0);
}

void ListBox::updateGeometries()
{
    // As far as the lines shown reach, and no further. Qt's list would set the range for
    // every line first: the scroll bar would come and go with each setting, each time asking
    // for the geometries anew, without end.
    QAbstractItemView::updateGeometries();
    QScrollBar& bar = *verticalScrollBar();
    const int height = lineHeight();
    const int contents = 2 * spacing() + shownCount() * height;
    bar.setSingleStep(height);
    bar.setPageStep(viewport()->height());
    bar.setRange(0, std::max(0, contents - viewport()->height()));
    horizontalScrollBar()->setRange(0, 0);
}

void ListBox::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command)
{
    const QRect area = rect.normalized();
    QItemSelection selection;
    if (shownCount() > 0) {
        const int offset = verticalOffset();
        const int last = shownCount() - 1;
        const int height = lineHeight();
        const int from = std::max(0, (area.top() + offset - spacing()) / height);
        const int to = std::min(last, (area.bottom() + offset - spacing()) / height);
        if (area.bottom() + offset >= spacing()) {
            for (int rank = from; rank <= to; ++rank) {
                const QModelIndex index = model()->index(lineAtRank(rank), 0);
                selection.select(index, index);
            }
        }
    }
    selectionModel()->select(selection, command);
}

QRegion ListBox::visualRegionForSelection(const QItemSelection& selection) const
{
    QRegion region;
    for (const QItemSelectionRange& range : selection) {
        for (int row = range.top(); row <= range.bottom(); ++row) {
            region += visualRect(model()->index(row, 0));
        }
    }
    return region;
}

void ListBox::paintEvent(QPaintEvent* event)
{
    // Qt's list paints the lines its own layout placed; these are placed by rank.
    executeDelayedItemsLayout();
    const int shown = shownCount();
    if (shown == 0) {
        return;
    }
    const QRect area = event->rect();
    const int offset = verticalOffset() - spacing();
    const int first = std::max(0, (area.top() + offset) / lineHeight());
    const int last = std::min(shown - 1, (area.bottom() + offset) / lineHeight());

    QPainter painter(viewport());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QStyle::State state = option.state & ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    if (isEnabled()) {
        option.palette.setCurrentColorGroup(QPalette::Normal);
    }
    const QModelIndex current = currentIndex();
    const bool focus = (hasFocus() || viewport()->hasFocus()) && current.isValid();
    const QItemSelectionModel* selection = selectionModel();
    for (int rank = first; rank <= last; ++rank) {
        const QModelIndex index = model()->index(lineAtRank(rank), 0);
        option.rect = visualRect(index);
        option.state = state;
        if (selection->isSelected(index)) {
            option.state |= QStyle::State_Selected;
        }
        if (focus && index == current) {
            option.state |= QStyle::State_HasFocus;
        }
        itemDelegateForIndex(index)->paint(&painter, option, index);
    }
}

namespace {

// What Qt's list tells a screen reader of a line, named by its line number, which is the
// place the reader's view of the list gives it (Qt's list would find it in its own layout).
void tellReader(ListBox& list, QAccessible::Event what, const QModelIndex& line)
{
    if (line.isValid() && QAccessible::isActive()) {
        QAccessibleEvent event(&list, what);
        event.setChild(line.row());
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace

void ListBox::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    if (hasFocus()) {
        tellReader(*this, QAccessible::Focus, current);
    }
    QAbstractItemView::currentChanged(current, previous);
}

void ListBox::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    // The first moving key selects the line that already has the focus frame, and the frame
    // does not move, so Qt tells nothing of it: the line is told here, or it would go unsaid.
    const QModelIndex line = selected.indexes().value(0);
    if (hasFocus() && line.isValid() && line == currentIndex()) {
        tellReader(*this, QAccessible::Focus, line);
    }
    tellReader(*this, QAccessible::SelectionAdd, selected.indexes().value(0));
    tellReader(*this, QAccessible::SelectionRemove, deselected.indexes().value(0));
    QAbstractItemView::selectionChanged(selected, deselected);
    emit itemSelectionChanged();
}

void ListBox::setDragText(DragText dragText)
{
    m_dragText = std::move(dragText);
    setDragDropMode(QAbstractItemView::DragOnly);
    setDefaultDropAction(Qt::CopyAction);
}

void ListBox::startDrag(Qt::DropActions)
{
    // The press that began the drag has selected its line.
    const int line = ListIndex(*this);
    if (!m_dragText || line < 0) {
        return;
    }
    const std::optional<QString> text = m_dragText(line);
    if (!text) {
        return;
    }
    auto* data = new QMimeData;
    data->setText(*text);
    // Named with its encoding as well, for programs that take plain text only in that form.
    data->setData(QStringLiteral("text/plain;charset=utf-8"), text->toUtf8());
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    // The line goes along under the pointer, where it was taken.
    const QRect rect = lineRect(line);
    drag->setPixmap(viewport()->grab(rect));
    drag->setHotSpot(viewport()->mapFromGlobal(QCursor::pos()) - rect.topLeft());
    // A copy, never a move: whatever the target answers, the list and the entry stay.
    drag->exec(Qt::CopyAction, Qt::CopyAction);
}

int ListIndex(const ListBox& list)
{
    const QModelIndexList selected = list.selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void SelectLine(ListBox& list, int line)
{
    if (line < 0) {
        // No focus frame either, so that nothing is left for a key to act on.
        list.selectionModel()->clear();
        return;
    }
    list.selectionModel()->setCurrentIndex(list.model()->index(line, 0),
                                           QItemSelectionModel::ClearAndSelect);
}

namespace {

class MovingKeys : public QObject {
public:
    explicit MovingKeys(ListBox& list) : QObject(&list), m_list(list) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &m_list || event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        // Ctrl and Alt with a moving key mean something else to Qt (moving the frame alone).
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
            return false;
        }
        int line = -1;
        switch (key->key()) {
        case Qt::Key_Home:
            line = m_list.count() > 0 ? 0 : -1;
            break;
        case Qt::Key_End:
            line = m_list.count() - 1;
            break;
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            if (ListIndex(m_list) >= 0) {
                return false;
            }
            line = m_list.count() > 0 ? 0 : -1;
            break;
        default:
            return false;
        }
        if (line >= 0) {
            SelectLine(m_list, line);
        }
        return true;
    }

private:
    ListBox& m_list;
};

} // namespace

void SelectWithMovingKeys(ListBox& list) { list.installEventFilter(new MovingKeys(list)); }

} // namespace window_services
