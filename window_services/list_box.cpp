#include "list_box.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QSignalBlocker>

namespace window_services {

void ListBoxLines::Clear()
{
    const QSignalBlocker quiet(m_list);
    m_list.clear();
    m_lines.clear();
}

void ListBoxLines::AddItems(const QStringList& titles)
{
    const QSignalBlocker quiet(m_list);
    m_list.addItems(titles);
    m_lines = titles;
}

int ListIndex(const QListWidget& list)
{
    const QList<QListWidgetItem*> selected = list.selectedItems();
    return selected.isEmpty() ? -1 : list.row(selected.first());
}

void SelectLine(QListWidget& list, int line)
{
    if (line < 0) {
        // No focus frame either, so that nothing is left for a key to act on.
        list.selectionModel()->clear();
        return;
    }
    list.setCurrentRow(line, QItemSelectionModel::ClearAndSelect);
}

namespace {

class MovingKeys : public QObject {
public:
    explicit MovingKeys(QListWidget& list) : QObject(&list), m_list(list) {}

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
    QListWidget& m_list;
};

} // namespace

void SelectWithMovingKeys(QListWidget& list) { list.installEventFilter(new MovingKeys(list)); }

} // namespace window_services
