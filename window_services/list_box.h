#pragma once

#include "titles.h"

#include <QListView>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace window_services {

// A window's list box: a column of names that a load replaces whole, in one step, so that
// line i is always the i-th name of the last load. Qt's list widget would make an item for
// every name and delete each again at the next load, which at 100,000 names costs about as
// much as reading them. The names are kept as the file holds them, and a line's name becomes
// a string when the view, a search or a screen reader asks for it. Every line has the height
// of the first, so a line's place is found from its number, never laid out line by line.
class ListBox : public QListView {
    Q_OBJECT

public:
    explicit ListBox(QWidget* parent = nullptr);

    int count() const { return int(m_lines.size()); }
    const names::Titles& lines() const { return m_lines; }
    // The text of `line`, empty when there is no such line.
    QString text(int line) const { return m_lines.at(line); }
    // Puts `lines` in place of the list's lines. Nothing is selected and no line has the focus
    // frame afterwards, and no selection signal is sent: only the user changes the selection.
    void setLines(names::Titles lines);
    void setLines(const QStringList& lines) { setLines(names::Titles::fromStringList(lines)); }
    void clear() { setLines(names::Titles()); }

    // The line with the focus frame, -1 when none has it.
    int currentRow() const { return currentIndex().row(); }
    // Where `line` is in the viewport, an empty rectangle when there is no such line.
    QRect lineRect(int line) const { return visualRect(model()->index(line, 0)); }

    // Lays the list out as if it held only `lines` (line numbers, in order), one line high
    // each from the top; every other line takes no room (a rectangle of no height where it
    // would be) and no point finds it. No line is laid out again for it, so that it costs the
    // same at a million lines as at ten. showAll() or a load gives every line its place back.
    void showOnly(std::vector<int> lines);
    void showAll();
    // The lines showOnly() keeps, null while every line has its place.
    const std::vector<int>* shownOnly() const { return m_only ? &*m_only : nullptr; }

    // Once set, the selected line can be dragged out of the list: what it drops is the plain
    // text `dragText` gives for that line, and nothing when that gives none. The list takes
    // no drop, its own lines included.
    using DragText = std::function<std::optional<QString>(int line)>;
    void setDragText(DragText dragText);

signals:
    // The selected lines changed, whoever changed them.
    void itemSelectionChanged();

public:
    QRect visualRect(const QModelIndex& index) const override;
    QModelIndex indexAt(const QPoint& point) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    void doItemsLayout() override;

protected:
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void paintEvent(QPaintEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void updateGeometries() override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;

private:
    class Lines;

    // The lines shown (every line but while showOnly() holds), the line shown at `rank`
    // (from 0), the height of every line, and the rank of the line at contents height `y`,
    // -1 for none.
    int shownCount() const;
    int lineAtRank(int rank) const;
    // The rank `line` has among the lines shown, or would have; `shown` says whether it is.
    int rankOf(int line, bool* shown = nullptr) const;
    int lineHeight() const;
    int rankAt(int y) const;

    Lines* m_model;
    names::Titles m_lines;
    std::optional<std::vector<int>> m_only;
    QSize m_lineSize; // the first line's, as the last layout found it
    DragText m_dragText;
};

// The selected line from 0, -1 when none is selected. A line that only has the keyboard
// focus frame is not selected.
int ListIndex(const ListBox& list);

// Selects `line` as a click on it would, or selects nothing when it is -1.
void SelectLine(ListBox& list, int line);

// A list box whose moving keys select the line they land on, counted from no line at all
// while none is selected. A list that takes the focus puts its focus frame on the first line
// without selecting it; on its own, Qt then moves on from the frame, so Down would select the
// second line and Up or Home would select nothing. Home and End go to the first and the last
// line. (Find as you type moves among the lines it shows before these keys arrive here.)
void SelectWithMovingKeys(ListBox& list);

} // namespace window_services
