#pragma once

#include "data_control.h"
#include "form.h"
#include "form_slot.h"
#include "recovery_file.h"
#include "title_list.h"

#include <QPointer>
#include <QStringList>
#include <QTextCursor>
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
    // Finds out whether the file takes changes and says so at once when it does not: Name
    // and Text then stay read-only and New, Remove and Save Changes are off.
    void CheckStorable();
    // Once in a run, where the file lies on a network or FUSE file system: says calmly that
    // locks may not hold there, and that the program goes on as usual.
    void TellAboutNetworkFolder();
    // Stores what was typed, as closing does; the error, if any, is the caller's to show.
    store::StoreError StorePendingChange();

    // What became of the typed text when the program is made to end.
    struct EndStore {
        enum class Way {
            NothingTyped,
            Stored,
            StoredAsNew, // the entry had been changed or removed elsewhere
            NotStored,   // the file took nothing; `typed` is all there is of it now
        };
        Way way = Way::NothingTyped;
        store::KeptEntry typed;
        // Why the entry itself, or at last the file, did not take it.
        store::StoreError error;
    };
    // Stores what was typed without asking anything: into its entry, or into a new one where
    // the entry was changed or removed elsewhere, as New would. The window shows nothing.
    EndStore StoreBeforeEnd();

    store::DataControl Data1;
    store::BoundField Textt1{Data1, store::Column::Title};
    store::BoundField Textt2{Data1, store::Column::Text};
    std::unique_ptr<Ui::FrmEdit> ui;

signals:
    // The close handler hands back to the main window before the close returns; `shown`
    // false keeps the edit window open.
    void returnToMain(bool& shown);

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
    // What closing without storing drops, in the words the question uses.
    QString whatIsLost();
    void showEntry();
    // Name and Text take typing only while they show an entry, so nothing typed can land in
    // an entry the user cannot see.
    void setFieldsShowEntry(bool showing);
    // Tells a screen reader, with each field, which entry the fields show.
    void describeEntryShown(bool showing);
    void setNameText(const QString& text);
    // Before the first change of a field whose stored bytes no field can show as they are
    // (another tool's), asks whether storing may change them; false when the user says no.
    bool mayChange(store::Column column);
    // Puts back what the field showed before the change the user did not let through.
    void takeBackChange(store::Column column);
    void fitTypedName();
    // Paste from the Name field's context menu, a middle-click and a drop into it take the
    // characters as they came (mimeText), as the Edit menu's Paste does; true when the event
    // is dealt with.
    bool nameTakesTextAsItCame(QEvent* event);
    // Puts pasted or dropped characters into Name in place of its selection, one line, as
    // much as fits.
    void insertIntoName(const QString& inserted);
    // The Text field's selection with the characters the entry holds there.
    QString textSelection(const QTextCursor& cursor);
    // Puts characters from the clipboard or a drop into the Text field in place of its
    // selection, and into the entry as they are.
    void insertIntoText(const QString& inserted);
    // Places the restored window where its layout says, but never off the screen.
    void placeOnScreen(QPoint wanted);
    // The menu bar takes the keyboard focus when a menu is opened by its access key, and a
    // field that loses the focus to it forgets its selection; the field gets it back when the
    // focus returns, before the menu's command runs.
    void keepSelectionAcrossMenuBar(QWidget* field, const QEvent* event);
    // The list view tells a screen reader that its current line has the focus whenever that
    // line changes, even while the focus is elsewhere.
    void List1_CurrentChanged();

    window_services::FormSlot<FrmAbout>& m_about;
    // The Name field's text before the edit now under way: what the limit is measured on.
    QString m_nameBeforeEdit;
    // Every name the Name field has held since it showed the entry, each one fitted.
    QStringList m_namesShown;
    // A mouse button is down in the list: a selection made now is the user's pick of an entry
    // to edit, and the caret follows it into Name.
    bool m_pointerInList = false;

    struct FieldSelection {
        QPointer<QWidget> field;
        int anchor = 0;
        int position = 0;
        QString text;
    };
    FieldSelection m_selectionAtMenuBar;
    // A drop into Name is being handed on with its characters as they came.
    bool m_nameDropAsItCame = false;
};
