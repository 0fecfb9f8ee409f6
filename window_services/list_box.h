#pragma once

#include "title_list.h"

class QListWidget;

namespace window_services {

// A window's list box as the store's title list: filled in one batch, never line by line,
// and without a selection event: only the user changes the selected line.
class ListBoxLines : public store::TitleList {
public:
    explicit ListBoxLines(QListWidget& list) : m_list(list) {}
    void Clear() override;
    void AddItems(const QStringList& titles) override;

private:
    QListWidget& m_list;
};

// The selected line from 0, -1 when none is selected. A line that only has the keyboard
// focus frame is not selected.
int ListIndex(const QListWidget& list);

} // namespace window_services
