#include "title_list.h"

#include "data_control.h"

namespace store {

StoreError LoadTitleList(DataControl& data, TitleList& list, TitleLoad form)
{
    // Reading the keys anew (opening the file, or Refresh) reads every name in the same pass
    // over the table. Nothing is pending then, so the moves below only place the cursor; in
    // every other case the names are read after the moves have stored what was pending.
    names::Titles titles;
    bool titlesRead = false;
    if (!data.isOpen()) {
        titlesRead = !data.Recordset(&titles).lastError().isError();
    }
    Recordset& rs = data.Recordset();
    if (form == TitleLoad::Remove && !titlesRead) {
        titles = {};
        if (!rs.Refresh(&titles)) {
            return rs.lastError();
        }
        titlesRead = true;
    }
    const bool moved =
        form == TitleLoad::SaveChanges ? rs.MoveFirst() : rs.MoveLast() && rs.MoveFirst();
    if (!moved) {
        return rs.lastError();
    }
    if (!titlesRead) {
        titles = {};
        if (!rs.ReadTitles(titles)) {
            return rs.lastError();
        }
    } else if (rs.RecordCount() > 1) {
        // Where a walk over every entry leaves the cursor: past the last.
        rs.MoveLast();
        rs.MoveNext();
    }
    list.Clear();
    list.AddTitles(std::move(titles));
    return {};
}

} // namespace store
