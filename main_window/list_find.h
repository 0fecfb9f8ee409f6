#pragma once

// Find as you type in the main window's list: the query, which lines are shown, the moving
// keys among them and the painting of the lines shown. It owns no folding (FoldedNames says
// what a name or a query folds to) and must never remove, reorder or change a line, nor read
// the entry file: line i stays entry i.

#include "name_folding.h"

#include <QString>
#include <thread>
#include <vector>

class QKeyEvent;

namespace window_services {
class ListBox;
}

// Find as you type over a list box of names. Lines whose name does not contain the query are
// hidden, never removed, so line i stays the entry at position i and everything that goes from
// a line's index to the record set goes on working. Matching ignores case and accents and
// reads only the names already in the list.
//
// A hidden line is one of no height: it takes no place, no click reaches it, and the moving
// keys pass over it. Qt's own hidden rows (setRowHidden) would do the same, but Qt 6.4 keeps
// them as persistent indexes in hash tables and looks every line up there at each layout,
// far too slow a keystroke at 100,000 names. Nor is the list laid out anew for a query, which
// Qt does line by line: the list box places the lines shown itself (ListBox::showOnly). The
// figures and the benchmark that guards them: docs/architecture.md, "Speed devices". While lines
// are hidden, the list's lines are painted from the lines shown alone: Qt would go through every
// hidden line that sits where the visible part of the list is, all of them when few lines are
// shown.
class ListFind {
public:
    explicit ListFind(window_services::ListBox& list);
    ~ListFind();
    ListFind(const ListFind&) = delete;
    ListFind& operator=(const ListFind&) = delete;

    // After every load of the list: the query is forgotten, and the names are folded anew
    // (nothing for an ASCII name; see docs/architecture.md for what it costs); those of a list
    // of up to some 400,000 names beside the thread that called it, until the next key or load.
    void listLoaded();

    // Lets go of the folded names before the list is loaded again or while it is out of
    // sight, so that they are not held beside the names being read; the next load folds them
    // anew, or, where none comes, the next key.
    void forgetNames();

    // A key pressed in the list. Printable characters join the query, Backspace shortens it,
    // Escape clears it; while there is a query, the moving keys go from line to line shown.
    // Answers whether the key was taken.
    bool keyPressed(const QKeyEvent& key);

    bool isShown(int line) const
    {
        return m_shown.empty() || line < 0 || size_t(line) >= m_shown.size() || m_shown[line];
    }

    const QString& query() const { return m_query; }
    // What the strip below the list says about the query ("off: 3 of 120"); empty while there
    // is no query.
    QString status() const;

private:
    class Lines;

    void setQuery(const QString& query);
    void readNames();
    void waitForNames();
    bool moveKey(const QKeyEvent& key);
    int nextShown(int from, int step) const;

    window_services::ListBox& m_list;
    Lines* m_lines;
    QString m_query;
    QString m_foldedQuery;
    // The list's wide names folded at each load; the ASCII ones are compared where the list
    // keeps them.
    FoldedNames m_names;
    // Folds m_names after the load of a list that is not too long; only it touches them, and
    // nothing changes the list's names, until it is joined.
    std::jthread m_reading;
    // One byte a line, not a bit: every layout asks each line whether it shows.
    std::vector<unsigned char> m_shown;
    int m_shownCount = 0;
    bool m_namesRead = false;
};
