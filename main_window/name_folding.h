#pragma once

// The form entry names and find queries are compared in: accents and other combining marks
// dropped, compatibility forms (ligatures, full-width letters and spaces) taken apart, case
// folded, ß written as ss; and the folded copy of the names of a whole list that find as you type
// searches.
//
// It owns the folding tables, the decomposition of characters, the comparison of ASCII names
// byte for byte with their letters in lower case, and the block that holds the folded names
// of the others. It must never know which lines are shown, hide or paint a line, take a key,
// change a name or read the entry file: it only answers what a name or a query folds to.

#include "titles.h"

#include <QString>
#include <QStringView>
#include <string>
#include <string_view>
#include <vector>

class FoldedNames {
public:
    // One text in its folded form.
    static QString fold(QStringView text);

    // Folds the names of a list that are not ASCII alone ("wide" names: their bytes are not
    // their folded form), from their bytes to the UTF-8 of their folded form, one after the
    // other in a block for each run of lines; the runs of a long list are folded at once, on
    // up to `threads` threads (the caller's among them, four at most), and read() returns
    // when all are done. An ASCII name folds to its
    // bytes with the letters in lower case, so that it is compared in the list's own block of
    // names, and costs nothing here. One quick pass over the bytes finds the wide names.
    void read(const names::Titles& names, size_t threads);
    // Names of up to this many bytes are folded in one run, on the calling thread: a quarter
    // of a megabyte takes well under a millisecond.
    static constexpr size_t kBytesAlone = 256 * 1024;
    // Lets go of the memory of the names folded last.
    void clear();

    // Where `needle` (a folded query in UTF-8, not empty) is first wholly within
    // bytes[from, end), the bytes' ASCII letters compared in lower case: as
    // std::string_view::find would find it there in the bytes folded as an ASCII name is.
    // npos when it is nowhere. from <= end <= bytes.size(); the bytes past `end` may be read,
    // never those past the view. The same search finds a query in the folded wide names,
    // whose letters are in lower case already: UTF-8 never has one character's bytes in
    // the middle of another's.
    static size_t findAscii(std::string_view bytes, std::string_view needle, size_t from,
                            size_t end);

    // The wide names' lines, in order; a wide name is known by its rank among them.
    const std::vector<int>& wideLines() const { return m_wideLines; }
    // Whether the wide name of rank `rank`, folded, holds `needle` (a folded query in UTF-8).
    bool wideContains(size_t rank, std::string_view needle) const;
    // Sets, for every wide name, shown[its line] to whether it holds `needle` (as
    // wideContains), in one search through them all.
    void markWide(std::string_view needle, unsigned char* shown) const;

private:
    // The folded wide names of a run of lines, in one block of memory whatever their number,
    // with where each begins; the wide names of all the runs are ranked one after the other.
    struct Part {
        std::string folded;
        std::vector<qsizetype> starts;
        size_t firstRank = 0;
    };

    static void readPart(const names::Titles& names, size_t firstLine, size_t endLine, Part& part,
                         std::vector<int>& wideLines);

    std::vector<int> m_wideLines;
    std::vector<Part> m_parts;
};
