#pragma once

#include "store_error.h"
#include "titles.h"

#include <QStringList>

namespace store {

class DataControl;

// A window's list of entry names. The store fills it but knows nothing of widgets.
class TitleList {
public:
    virtual ~TitleList() = default;
    virtual void Clear() = 0;
    virtual void AddItems(const QStringList& titles) = 0;
    // The names as the file holds them; a list that can keep them so turns only the names it
    // shows into strings. Otherwise they come to AddItems as strings.
    virtual void AddTitles(names::Titles titles) { AddItems(titles.toStringList()); }
};

enum class TitleLoad {
    Full,        // MoveLast, then MoveFirst, then every title
    SaveChanges, // MoveFirst alone: the move that stores the pending change
    Remove,      // Refresh first, then as Full
};

// Refills `list` with every entry's name in record-set order, so that line i is the entry at
// position i. Only names are read. If a move fails (a pending change that cannot be stored,
// a file that cannot be read), the list keeps its lines and the error is returned.
StoreError LoadTitleList(DataControl& data, TitleList& list, TitleLoad form = TitleLoad::Full);

} // namespace store
