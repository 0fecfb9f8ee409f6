#pragma once

#include "list_box.h"
#include "title_list.h"

#include <utility>

namespace window_services {

// A window's list box as the store's title list: filled in one batch, never line by line,
// and without a selection event: only the user changes the selected line.
class ListBoxLines : public store::TitleList {
public:
    explicit ListBoxLines(ListBox& list) : m_list(list) {}
    void Clear() override { m_list.clear(); }
    void AddItems(const QStringList& titles) override { m_list.setLines(titles); }
    void AddTitles(names::Titles titles) override { m_list.setLines(std::move(titles)); }

private:
    ListBox& m_list;
};

} // namespace window_services
