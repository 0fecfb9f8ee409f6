#include "list_box.h"

#include <QListWidget>
#include <QSignalBlocker>

namespace window_services {

void ListBoxLines::Clear()
{
    const QSignalBlocker quiet(m_list);
    m_list.clear();
}

void ListBoxLines::AddItems(const QStringList& titles)
{
    const QSignalBlocker quiet(m_list);
    m_list.addItems(titles);
}

int ListIndex(const QListWidget& list)
{
    const QList<QListWidgetItem*> selected = list.selectedItems();
    return selected.isEmpty() ? -1 : list.row(selected.first());
}

} // namespace window_services
