#pragma once

#include "data_control.h"
#include "form.h"
#include "list_find.h"
#include "title_list.h"

#include <memory>
#include <optional>

class Forms;

namespace Ui {
class FrmMain;
}

// The main window: the names of all entries; a double-click, Enter or Ctrl+C on one puts its
// text on the clipboard. Typing narrows the list to the names that contain what was typed.
class FrmMain : public window_services::Form {
    Q_OBJECT

public:
    explicit FrmMain(Forms& forms, QWidget* parent = nullptr);
    ~FrmMain() override;

    // The creation handler: runs only when the program creates the window at start-up.
    store::StoreError Form_Initialize();
    store::StoreError LoadTitleList(store::TitleLoad form = store::TitleLoad::Full);
    // Adds the entries of the file at `path`, as File > Import Entries does once the file is
    // chosen, and shows both windows' lists anew. True when entries were added.
    bool ImportFrom(const QString& path);

    store::DataControl Data1;
    // The main window is described with these two hidden fields bound to the current entry's
    // name and text, and keeps them as such; the list reads its entries through Data1, so
    // nothing in the program reads them today.
    store::BoundField Text1{Data1, store::Column::Title};
    store::BoundField Text2{Data1, store::Column::Text};
    std::unique_ptr<Ui::FrmMain> ui;

protected:
    bool Form_KeyUp(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class NextAction;

    void List1_DblClick();
    // The text of the entry that `line` names, read now: every way a text leaves the list
    // takes it from here. When the line no longer names the entry in its place (another
    // program gave its key to another entry), there is none: the user is told that the list
    // was out of date, and it shows the entries as the file holds them now.
    std::optional<QString> entryTextOfLine(int line);
    void importEntries_Click();
    void exportEntries_Click();
    // Enter and Ctrl+C: the selected line, or else the line with the focus frame.
    void copyFromKeyboard();
    // The strip below the list: a word after a quick copy, until the user's next key or
    // click, and otherwise what the find has found.
    void showInStrip(const QString& text);
    void showFindStatus();
    void exit_Click();
    void edit_Click();
    void help1_Click();
    void about_Click();

    Forms& m_forms;
    std::unique_ptr<ListFind> m_find;
};
