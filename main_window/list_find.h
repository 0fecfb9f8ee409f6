#pragma once

#include <QString>
#include <vector>

class QKeyEvent;
class QListWidget;

// Find as you type over a list box of names. Lines whose name does not contain the query are
// hidden, never removed, so line i stays the entry at position i and everything that goes from
// a line's index to the record set goes on working. Matching ignores case and accents and
// reads only the names already in the list.
class ListFind {
public:
    explicit ListFind(QListWidget& list);

    // After every load of the list: the query is forgotten and the names are read anew.
    void listLoaded();

    // A key pressed in the list. Printable characters join the query, Backspace shortens it,
    // Escape clears it; answers whether the key was taken for the query.
    bool keyPressed(const QKeyEvent& key);

    const QString& query() const { return m_query; }
    // What the strip below the list says about the query ("off: 3 of 120"); empty while there
    // is no query.
    QString status() const;

    // The form names are compared in: accents and other combining marks dropped, compatibility
    // forms (ligatures, full-width letters) taken apart, case folded.
    static QString fold(QStringView text);

private:
    void setQuery(const QString& query);
    void readNames();

    QListWidget& m_list;
    QString m_query;
    QString m_foldedQuery;
    // Every folded name one after the other, with where each begins: one block of memory
    // whatever the number of names, and quick to scan.
    std::u16string m_folded;
    std::vector<qsizetype> m_starts;
    std::vector<bool> m_shown;
    int m_shownCount = 0;
    bool m_namesRead = false;
};
