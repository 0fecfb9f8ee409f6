#include "title_list.h"

#include "data_control.h"

namespace store {

StoreError LoadTitleList(DataControl& data, TitleList& list, TitleLoad form)
{
    Recordset& rs = data.Recordset();
    bool moved = true;
    switch (form) {
    case TitleLoad::Remove:
        moved = rs.Refresh() && rs.MoveLast() && rs.MoveFirst();
        break;
    case TitleLoad::Full:
        moved = rs.MoveLast() && rs.MoveFirst();
        break;
    case TitleLoad::SaveChanges:
        moved = rs.MoveFirst();
        break;
    }
    if (!moved) {
        return rs.lastError();
    }

    QStringList titles;
    // An empty table has no first entry to read.
    if (!rs.Eof()) {
        Recordset::ReadBatch batch(rs);
        titles.reserve(rs.RecordCount());
        auto addCurrent = [&] {
            titles.append(rs.value(Column::Title));
            return !rs.lastError().isError();
        };
        bool ok = addCurrent();
        if (ok && rs.RecordCount() > 1) {
            while (ok && (ok = rs.MoveNext()) && !rs.Eof()) {
                ok = addCurrent();
            }
        }
        if (!ok) {
            return rs.lastError();
        }
    }
    list.Clear();
    list.AddItems(titles);
    return {};
}

} // namespace store
