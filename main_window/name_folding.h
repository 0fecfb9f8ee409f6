#pragma once

// The form entry names and find queries are compared in: accents and other combining marks
// dropped, compatibility forms (ligatures, full-width letters) taken apart, case folded; and
// the folded copy of a whole list of names that find as you type searches.
//
// It owns the folding tables, the decomposition of characters, the lower-casing of ASCII
// names byte for byte and the blocks that hold the folded names. It must never know which
// lines are shown, hide or paint a line, take a key, change a name or read the entry file:
// it only answers what a name or a query folds to.

#include "titles.h"

#include <QString>
#include <QStringView>
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

class FoldedNames {
public:
    // One text in its folded form.
    static QString fold(QStringView text);

    // Folds every name of a list, `count` of them: one pass over every byte, ASCII letters
    // to lower case, and the names with any other byte folded as strings.
    void read(const store::Titles& names, int count);
    // Lets go of the memory of the names folded last.
    void clear();

    // Every name with its ASCII letters in lower case, byte for byte as the list holds it;
    // name `line` is lower().substr(lowerBegin(line), lowerEnd(line) - lowerBegin(line)).
    std::string_view lower() const { return m_lower; }
    size_t lowerBegin(size_t line) const { return size_t(m_lowerStarts[line]); }
    size_t lowerEnd(size_t line) const { return size_t(m_lowerStarts[line + 1]); }

    // A name with any byte but ASCII ("wide"): its lower-cased bytes are not its folded form,
    // which is kept as a string instead. wideLines() are their lines in order; a wide name
    // is known by its rank among them.
    bool isWide(size_t line) const { return m_wide[line] != 0; }
    const std::vector<int>& wideLines() const { return m_wideLines; }
    size_t wideRank(size_t line) const
    {
        return size_t(std::lower_bound(m_wideLines.begin(), m_wideLines.end(), int(line)) -
                      m_wideLines.begin());
    }
    // Whether the wide name of rank `rank`, folded, holds `needle` (a folded query).
    bool wideContains(size_t rank, std::u16string_view needle) const
    {
        return std::u16string_view(m_folded)
                   .substr(size_t(m_starts[rank]), size_t(m_starts[rank + 1] - m_starts[rank]))
                   .find(needle) != std::u16string_view::npos;
    }

private:
    // One block of memory whatever the number of names, quick to make and to scan, with
    // where each name begins.
    std::string m_lower;
    std::vector<qsizetype> m_lowerStarts;
    std::vector<unsigned char> m_wide;
    std::vector<int> m_wideLines;
    std::u16string m_folded;
    std::vector<qsizetype> m_starts;
};
