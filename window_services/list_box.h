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
    // What the list was filled with, line by line; empty until it is filled.
    const QStringList& lines() const { return m_lines; }

private:
    QListWidget& m_list;
    QStringList m_lines;
};

// The selected line from 0, -1 when none is selected. A line that only has the keyboard
// focus frame is not selected.
int ListIndex(const QListWidget& list);

// Selects `line` as a click on it would, or selects nothing when it is -1.
void SelectLine(QListWidget& list, int line);

// A list box whose moving keys select the line they land on, counted from no line at all
// while none is selected. A list that takes the focus puts its focus frame on the first line
// without selecting it; on its own, Qt then moves on from the frame, so Down would select the
// second line and Up or Home would select nothing. Home and End go to the first and the last
// line. (Find as you type moves among the lines it shows before these keys arrive here.)
void SelectWithMovingKeys(QListWidget& list);

} // namespace window_services
