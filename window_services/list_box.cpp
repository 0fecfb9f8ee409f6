#include "list_box.h"

#include <QAbstractListModel>
#include <QCursor>
#include <QDrag>
#include <QKeyEvent>
#include <QMimeData>
#include <QSignalBlocker>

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
}

void ListBox::setLines(store::Titles lines)
{
    const QSignalBlocker quiet(this);
    m_model->replace(std::move(lines));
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
