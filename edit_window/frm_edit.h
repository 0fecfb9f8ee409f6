#pragma once

#include "data_control.h"
#include "form.h"
#include "form_slot.h"
#include "title_list.h"

#include <memory>

class FrmAbout;

namespace Ui {
class FrmEdit;
}

// The window that maintains the entries. What is typed into Name and Text is mirrored into
// the bound fields at once and stored by the record set's next move.
class FrmEdit : public window_services::Form {
    Q_OBJECT

public:
    explicit FrmEdit(window_services::FormSlot<FrmAbout>& about, QWidget* parent = nullptr);
    ~FrmEdit() override;

    // The creation handler: runs once, when the program creates the window at start-up.
    void Form_Initialize();
    store::StoreError LoadTitleList(store::TitleLoad form = store::TitleLoad::Full);

    store::DataControl Data1;
    store::BoundField Textt1{Data1, store::Column::Title};
    store::BoundField Textt2{Data1, store::Column::Text};
    std::unique_ptr<Ui::FrmEdit> ui;

signals:
    // The close handler hands back to the main window before the close returns.
    void returnToMain();

protected:
    void Form_Unload(bool& cancel) override;
    bool Form_KeyUp(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CmdOK_Click();
    void CmdNew_Click();
    void CmdSave_Click();
    void CmdRemove_Click();
    void List1_Click();
    void Text1_Change();
    void Text2_Change();
    void cut_Click();
    void copy_Click();
    void paste_Click();
    void help1_Click();
    void about_Click();
    void Form_GotFocus();

    bool mirroring() const;
    void showEntry();
    // Name and Text take typing only while they show an entry, so nothing typed can land in
    // an entry the user cannot see.
    void setFieldsShowEntry(bool showing);
    void setNameText(const QString& text);

    window_services::FormSlot<FrmAbout>& m_about;
};
