#include "list_box.h"

#include <QAbstractListModel>
#include <QCursor>
#include <QDrag>
#include <QKeyEvent>
#include <QMimeData>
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

    void replace(store::Titles lines)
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
    // Scrolling by lines makes Qt's list walk every line each time the scroll bar is set,
    // which a load, a resize and a window shown all do; by pixels it is one setting.
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
}

void ListBox::setLines(store::Titles lines)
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

// Every line has one height (uniform item sizes), which the layout of the whole list has
// already found; the lines shown follow each other from where the first line begins.
int ListBox::onlyLineHeight() const { return std::max(1, sizeHintForRow(0)); }

int ListBox::onlyTop() const
{
    return QListView::visualRect(model()->index(0, 0)).top() + verticalOffset();
}

int ListBox::onlyRankAt(int y) const
{
    const int offset = y - onlyTop();
    if (offset < 0) {
        return -1;
    }
    const int rank = offset / onlyLineHeight();
    return rank < int(m_only->size()) ? rank : -1;
}

QRect ListBox::visualRect(const QModelIndex& index) const
{
    if (!m_only || !index.isValid() || index.model() != model()) {
        return QListView::visualRect(index);
    }
    const auto at = std::lower_bound(m_only->begin(), m_only->end(), index.row());
    const int rank = int(at - m_only->begin());
    const int height = onlyLineHeight();
    // Across the list as the first line is; a line hidden has no height where it would be.
    QRect rect = QListView::visualRect(model()->index(0, 0));
    rect.moveTop(onlyTop() + rank * height - verticalOffset());
    rect.setHeight(at != m_only->end() && *at == index.row() ? height : 0);
    return rect;
}

QModelIndex ListBox::indexAt(const QPoint& point) const
{
    if (!m_only) {
        return QListView::indexAt(point);
    }
    const QRect across = QListView::visualRect(model()->index(0, 0));
    const int rank = onlyRankAt(point.y() + verticalOffset());
    if (rank < 0 || point.x() < across.left() || point.x() > across.right()) {
        return {};
    }
    return model()->index((*m_only)[size_t(rank)], 0);
}

void ListBox::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    if (!m_only) {
        QListView::scrollTo(index, hint);
        return;
    }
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

void ListBox::updateGeometries()
{
    if (!m_only) {
        QListView::updateGeometries();
        return;
    }
    // As far as the lines shown reach, and no further. Qt's list would set the range for
    // every line first: the scroll bar would come and go with each setting, each time asking
    // for the geometries anew, without end.
    QAbstractItemView::updateGeometries();
    QScrollBar& bar = *verticalScrollBar();
    const int height = onlyLineHeight();
    const int contents = onlyTop() + int(m_only->size()) * height;
    bar.setSingleStep(height);
    bar.setPageStep(viewport()->height());
    bar.setRange(0, std::max(0, contents - viewport()->height()));
}

void ListBox::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command)
{
    if (!m_only) {
        QListView::setSelection(rect, command);
        return;
    }
    const QRect area = rect.normalized();
    QItemSelection selection;
    if (!m_only->empty()) {
        const int offset = verticalOffset();
        const int last = int(m_only->size()) - 1;
        const int height = onlyLineHeight();
        const int from = std::max(0, (area.top() + offset - onlyTop()) / height);
        const int to = std::min(last, (area.bottom() + offset - onlyTop()) / height);
        if (area.bottom() + offset >= onlyTop()) {
            for (int rank = from; rank <= to; ++rank) {
                const QModelIndex index = model()->index((*m_only)[size_t(rank)], 0);
                selection.select(index, index);
            }
        }
    }
    selectionModel()->select(selection, command);
}

QRegion ListBox::visualRegionForSelection(const QItemSelection& selection) const
{
    if (!m_only) {
        return QListView::visualRegionForSelection(selection);
    }
    QRegion region;
    for (const QItemSelectionRange& range : selection) {
        for (int row = range.top(); row <= range.bottom(); ++row) {
            region += visualRect(model()->index(row, 0));
        }
    }
    return region;
}

void ListBox::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QListView::selectionChanged(selected, deselected);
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
