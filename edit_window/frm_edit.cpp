#include "frm_edit.h"

#include "clipboard.h"
#include "entry_folder.h"
#include "field_text.h"
#include "fit_texts.h"
#include "frm_about.h"
#include "launch_help.h"
#include "list_box_lines.h"
#include "message_box.h"
#include "store_report.h"
#include "ui_frm_edit.h"
#include "working_dir.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QSet>
#include <QSignalBlocker>
#include <algorithm>
#include <limits>
#include <utility>

using namespace window_services;

namespace {

// The inside of the restored window below its menu bar, 6690 twips high. The layout's 8895
// twips of width would cut off the Text field, which reaches 9135 twips; the width gives it
// the same margin on the right as the controls have on the left.
constexpr QSize kNormalInside(641, 446);
// Where the layout places the restored window, 345 twips left of the screen's edge.
constexpr QPoint kNormalPlace(-23, 54);

// The height a window's layout gives its menu bar at this width.
int menuBarHeight(const QMenuBar& bar, int width)
{
    const int height = bar.heightForWidth(width);
    return height >= 0 ? height : bar.sizeHint().height();
}

bool isClipboardKey(const QKeyEvent* key)
{
    return key->matches(QKeySequence::Cut) || key->matches(QKeySequence::Copy) ||
           key->matches(QKeySequence::Paste);
}

} // namespace

FrmEdit::FrmEdit(FormSlot<FrmAbout>& about, QWidget* parent)
    : Form(parent), ui(std::make_unique<Ui::FrmEdit>()), m_about(about)
{
    ui->setupUi(this);
    // Where a translation's texts are longer than the English ones, the controls, and with
    // them the restored window, grow to hold them.
    const QSize inside = kNormalInside + FitControlsToTexts(*ui->centralwidget, kNormalInside);
    // A layout file keeps only the size of a top-level window, and that with its menu bar.
    resize(inside.width(), inside.height() + menuBarHeight(*ui->menubar, inside.width()));
    placeOnScreen(kNormalPlace);
    setWindowIcon(ProgramIcon());
    setKeyPreview(true);
    openMenuOnF10();
    clickAtOnceOnAccessKey({ui->CmdOK, ui->CmdNew, ui->CmdRemove, ui->CmdSave});
    setFieldsShowEntry(false);
    SelectWithMovingKeys(*ui->List1);

    connect(ui->CmdOK, &QPushButton::clicked, this, &FrmEdit::CmdOK_Click);
    connect(ui->CmdNew, &QPushButton::clicked, this, &FrmEdit::CmdNew_Click);
    connect(ui->CmdSave, &QPushButton::clicked, this, &FrmEdit::CmdSave_Click);
    connect(ui->CmdRemove, &QPushButton::clicked, this, &FrmEdit::CmdRemove_Click);
    connect(ui->List1, &ListBox::itemSelectionChanged, this, &FrmEdit::List1_Click);
    // Connected after the view's own handler, so that it speaks last.
    connect(ui->List1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &FrmEdit::List1_CurrentChanged);
    connect(ui->Text1, &QLineEdit::textChanged, this, &FrmEdit::Text1_Change);
    connect(ui->Text2, &QPlainTextEdit::textChanged, this, &FrmEdit::Text2_Change);
    connect(ui->cut, &QAction::triggered, this, &FrmEdit::cut_Click);
    connect(ui->copy, &QAction::triggered, this, &FrmEdit::copy_Click);
    connect(ui->paste, &QAction::triggered, this, &FrmEdit::paste_Click);
    connect(ui->help1, &QAction::triggered, this, &FrmEdit::help1_Click);
    connect(ui->about, &QAction::triggered, this, &FrmEdit::about_Click);

    // The field takes a name of any length, so that showing a long one stored by another tool
    // never cuts it (a cut would count as typing); what the user puts in is held to 64
    // characters by fitTypedName, which cuts between characters.
    ui->Text1->setMaxLength(std::numeric_limits<int>::max());
    connect(ui->Text1, &QLineEdit::textEdited, this, &FrmEdit::fitTypedName);
    // The Name field gives and takes its characters as they are; the Text field is told how.
    ui->Text2->storedSelection = [this] {
        return textSelection(ui->Text2->textCursor());
    };
    ui->Text2->insertStored = [this](const QString& text) {
        insertIntoText(text);
    };

    // The fields' own Ctrl+X, Ctrl+C and Ctrl+V would bypass the Edit menu's commands.
    ui->Text1->installEventFilter(this);
    ui->Text2->installEventFilter(this);
    ui->List1->installEventFilter(this);
    ui->List1->viewport()->installEventFilter(this);
    ui->CmdOK->setFocus();
}

FrmEdit::~FrmEdit() = default;

void FrmEdit::Form_Initialize()
{
    // The list stays empty for now: the window is hidden until Edit Tovrels shows it, and
    // that loads the list anew before anything of it can be seen. Whether the file can serve
    // at all, start-up learns from the main window's list, with the same message.
    Data1.setDatabaseName(WorkingDirPath(QStringLiteral("email.mdb")));
}

store::StoreError FrmEdit::LoadTitleList(store::TitleLoad form)
{
    ListBoxLines lines(*ui->List1);
    return store::LoadTitleList(Data1, lines, form);
}

bool FrmEdit::mirroring() const { return ui->Text4->text().trimmed() == QLatin1String("1"); }

void FrmEdit::setFieldsShowEntry(bool showing)
{
    // Save Changes is off exactly while the file takes no changes.
    const bool editable = showing && ui->CmdSave->isEnabled();
    ui->Text1->setReadOnly(!editable);
    ui->Text2->setReadOnly(!editable);
    describeEntryShown(showing);
}

void FrmEdit::describeEntryShown(bool showing)
{
    // A screen reader says it after a field's name and text: which entry they belong to, where
    // names may be alike or empty.
    QString entry = tr("No entry is being edited: select one in the list, or press New.");
    if (showing && Data1.isOpen()) {
        store::Recordset& rs = Data1.Recordset();
        const int position = rs.AbsolutePosition();
        if (rs.isAdding()) {
            entry = tr("A new entry");
        } else if (position >= 0) {
            //: Told to a screen reader with the fields: the entry's place %1 in the list of %2
            entry = tr("Entry %1 of %2").arg(position + 1).arg(rs.RecordCount());
        }
    }
    ui->Text1->setAccessibleDescription(entry);
    ui->Text2->setAccessibleDescription(entry);
}

void FrmEdit::CheckStorable()
{
    const store::StoreError problem = Data1.Recordset().WriteProblem();
    const bool storable = !problem.isError();
    for (QPushButton* button : {ui->CmdNew, ui->CmdRemove, ui->CmdSave}) {
        button->setEnabled(storable);
    }
    if (!storable) {
        setFieldsShowEntry(false);
        ReportError(problem);
        return;
    }
    TellAboutNetworkFolder();
}

void FrmEdit::TellAboutNetworkFolder()
{
    // Said the first time the window opens on such a file in each run (the window itself is
    // made anew at each opening): the program keeps no settings, so it cannot remember having
    // said it before. Only writing is at stake, and only here is anything written, so a person
    // who just copies texts is never asked to click.
    static QSet<QString> said;
    const QString file = store::nativePath(Data1.DatabaseName());
    if (said.contains(file)) {
        return;
    }
    const QString kind = store::folderKindName(store::folderKind(file));
    if (kind.isEmpty()) {
        return;
    }
    said.insert(file);
    MsgBox(tr("Your entries are in\n%1\non a network or FUSE file system (%2). "
              "There the locks that keep two programs from changing the file at "
              "the same moment may not hold.\n\nTovrel 95 works as usual. To be "
              "safe, change the entries in one Tovrel 95 at a time, on one "
              "computer at a time.")
               .arg(file, kind),
           OkOnly, ProgramTitle());
}

void FrmEdit::setNameText(const QString& text)
{
    m_namesShown.clear();
    ui->Text1->setText(text);
}

void FrmEdit::fitTypedName()
{
    // Typing, Cut, Paste, a drop or an input method: whatever the user put in is one line and
    // fits, or the part that does not fit is left out, never half a character.
    const QString after = ui->Text1->text();
    if (m_namesShown.contains(after)) {
        // Undo, redo, or typing back what was there: a name it held needs no fitting.
        return;
    }
    const field_text::Change change =
        field_text::changeBetween(m_nameBeforeEdit, after, ui->Text1->cursorPosition());
    const QString added = after.mid(change.from, change.added);
    const QString kept =
        field_text::nameInsertion(added, after.size() - change.added, m_nameBeforeEdit.size());
    if (kept != added) {
        ui->Text1->setText(after.left(change.from) + kept + after.mid(change.from + change.added));
        ui->Text1->setCursorPosition(change.from + int(kept.size()));
    }
}

bool FrmEdit::mayChange(store::Column column)
{
    store::Recordset& rs = Data1.Recordset();
    const QString loss = rs.storeLoss(column);
    if (loss.isEmpty()) {
        return true;
    }
    const QString prompt = loss + tr("\n\nChange it anyway? Cancel leaves the "
                                     "entry as it is.");
    if (MsgBox(prompt, OkCancel, ProgramTitle()) != AnswerOk) {
        return false;
    }
    rs.acceptStoreLoss(column);
    return true;
}

void FrmEdit::takeBackChange(store::Column column)
{
    // With mirroring off, putting the stored text back writes nothing.
    ui->Text4->setText(QStringLiteral("0"));
    if (column == store::Column::Title) {
        const QString before = Textt1.text();
        const int caret =
            ui->Text1->cursorPosition() - int(ui->Text1->text().size()) + int(before.size());
        setNameText(before);
        ui->Text1->setCursorPosition(std::clamp(caret, 0, int(before.size())));
    } else {
        QTextCursor cursor = ui->Text2->textCursor();
        const int shown = ui->Text2->document()->characterCount();
        const int caret = cursor.position();
        ui->Text2->showStored(Textt2.text(), Textt2.text());
        const int restored = ui->Text2->document()->characterCount();
        cursor = ui->Text2->textCursor();
        cursor.setPosition(std::clamp(caret - shown + restored, 0, restored - 1));
        ui->Text2->setTextCursor(cursor);
    }
    ui->Text4->setText(QStringLiteral("1"));
}

void FrmEdit::Text1_Change()
{
    if (mirroring() && ui->Text1->text() != Textt1.text() && !mayChange(store::Column::Title)) {
        takeBackChange(store::Column::Title);
        return;
    }
    m_nameBeforeEdit = ui->Text1->text();
    if (!m_namesShown.contains(m_nameBeforeEdit)) {
        m_namesShown.append(m_nameBeforeEdit);
    }
    if (mirroring()) {
        Textt1.setText(ui->Text1->text());
    }
}

void FrmEdit::Text2_Change()
{
    if (!mirroring()) {
        return;
    }
    // The field cannot keep a text's kinds of line break apart. Undo and redo give back the
    // stored text of the step they reach; otherwise only the part the user changed is taken
    // from the field, and everything else keeps its stored characters.
    const QString stored = Textt2.text();
    const QString shown = ui->Text2->shownText();
    QString updated = stored;
    if (!field_text::shows(stored, shown)) {
        const std::optional<QString> atStep = ui->Text2->storedAtThisStep();
        updated =
            atStep && field_text::shows(*atStep, shown)
                ? *atStep
                : field_text::storedAfterEdit(
                      stored, shown, ui->Text2->shownPosition(ui->Text2->textCursor().position()),
                      ui->Text2->lineBreak());
    }
    if (updated != stored && !mayChange(store::Column::Text)) {
        takeBackChange(store::Column::Text);
        return;
    }
    ui->Text2->rememberStored(updated);
    if (updated != stored) {
        Textt2.setText(updated);
    }
}

QString FrmEdit::textSelection(const QTextCursor& cursor)
{
    return field_text::selectionOf(Textt2.text(), ui->Text2->shownText(),
                                   ui->Text2->shownPosition(cursor.selectionStart()),
                                   ui->Text2->shownPosition(cursor.selectionEnd()));
}

void FrmEdit::insertIntoText(const QString& inserted)
{
    if (mirroring()) {
        // A drag within the field has taken the moved text out already: that first.
        Text2_Change();
        const QTextCursor cursor = ui->Text2->textCursor();
        if (const std::optional<QString> updated = field_text::withSelectionReplaced(
                Textt2.text(), ui->Text2->shownText(),
                ui->Text2->shownPosition(cursor.selectionStart()),
                ui->Text2->shownPosition(cursor.selectionEnd()), inserted)) {
            // Stored before the field shows it, so that mirroring finds nothing left to take.
            Textt2.setText(*updated);
        }
    }
    ui->Text2->insertText(inserted);
}

void FrmEdit::showEntry()
{
    setNameText(Textt1.text());
    ui->Text2->showStored(Textt2.text(), Textt2.text());
    setFieldsShowEntry(true);
}

void FrmEdit::List1_Click()
{
    const int index = ListIndex(*ui->List1);
    if (index < 0) {
        return;
    }
    // A line picked with the mouse is the entry to edit, so the caret goes to Name. Keys typed
    // in the list (arrows, Home, the first letters of a name) go on moving in the list, and
    // none of them may land in Name; Tab takes the caret there.
    const bool fromListKeys = ui->List1->hasFocus() && !m_pointerInList;
    store::Recordset& rs = Data1.Recordset();
    const bool stored = rs.MoveFirst();
    if (!stored || !rs.SetAbsolutePosition(index)) {
        const store::StoreError error = rs.lastError();
        const QSignalBlocker quiet(ui->List1);
        ui->List1->clearSelection();
        if (!stored) {
            // Nothing moved: the fields still show the entry being edited; the list says so.
            const QModelIndex line = ui->List1->model()->index(rs.AbsolutePosition(), 0);
            ui->List1->selectionModel()->select(line, QItemSelectionModel::Select);
        } else {
            setFieldsShowEntry(false);
        }
        ReportError(error);
        return;
    }
    showEntry();
    if (!fromListKeys) {
        ui->Text1->setFocus();
    }
    if (rs.currentRemoved()) {
        setFieldsShowEntry(false);
        ReportError(tr("This entry has been removed by another window or program. "
                       "Close the edit window and open it again to see the list "
                       "as it is now."));
    } else if (rs.lastError().isError()) {
        setFieldsShowEntry(false);
        ReportError(rs.lastError());
    }
}

void FrmEdit::CmdNew_Click()
{
    store::Recordset& rs = Data1.Recordset();
    // What was typed into an entry that another window or program has removed or replaced can
    // never be stored there; the new entry takes it instead, so nothing typed is lost.
    const bool carryOver =
        (rs.currentRemoved() || rs.currentChanged()) && rs.hasPendingChange() && !rs.isAdding();
    const QString typedName = ui->Text1->text();
    // The stored form of the text, not the field's, so that its own characters come along.
    const QString typedText = Textt2.text();
    if (carryOver) {
        rs.CancelUpdate();
    }
    if (!rs.AddNew()) {
        ReportError(rs.lastError());
        return;
    }
    if (carryOver) {
        Textt1.setText(typedName);
        Textt2.setText(typedText);
    }
    setNameText(Textt1.text());
    // Carried over, the text keeps the line breaks of the entry it was typed into.
    const QString lineBreak = ui->Text2->lineBreak();
    ui->Text2->showStored(Textt2.text(), carryOver ? lineBreak : QString());
    setFieldsShowEntry(true);
    ui->Text1->setFocus();
}

void FrmEdit::CmdSave_Click()
{
    store::Recordset& rs = Data1.Recordset();
    const bool adding = rs.isAdding();
    const qint64 editing = rs.Bookmark();
    if (const store::StoreError error = LoadTitleList(store::TitleLoad::SaveChanges);
        error.isError()) {
        ReportError(error);
        return;
    }
    // The entry just stored stays current, so what the user goes on typing still goes into it.
    const qint64 stored = adding ? rs.LastAdded() : editing;
    setFieldsShowEntry(stored >= 0 && rs.SetBookmark(stored));
}

void FrmEdit::CmdRemove_Click()
{
    store::Recordset& rs = Data1.Recordset();
    // Removing what was typed into a new entry, or into one gone elsewhere, removes no stored
    // entry, so the last one is never at stake then.
    const bool discardsOnly = rs.isAdding() || rs.currentRemoved() || rs.currentChanged();
    if (!discardsOnly && rs.RecordCount() == 1) {
        MsgBox(tr("You must have at least one tovrel entry!"), OkOnly, tr("Error"));
        return;
    }
    if (!discardsOnly && rs.AbsolutePosition() >= 0 && !rs.currentRead()) {
        // Reading the entry failed, so the fields show nothing of it, and nothing shows that
        // its key still holds the entry whose line was selected. Unselected, the line can be
        // clicked again.
        {
            const QSignalBlocker quiet(ui->List1);
            ui->List1->clearSelection();
        }
        ReportError(tr("Tovrel 95 did not remove the entry: it could not read the "
                       "entry, so this window has not shown it. Select it in the "
                       "list again; once its name and text show, Remove removes "
                       "it."));
        return;
    }
    if (MsgBox(tr("Are you sure?"), OkCancel, tr("Confirmation")) != AnswerOk) {
        return;
    }
    if (!rs.Delete()) {
        // A removal stores nothing, so what kept it from working is said as an entry not
        // removed, never as changes not stored; what was typed, if anything, stays.
        const store::StoreError error = rs.lastError();
        const QString kept =
            rs.hasPendingChange() ? tr("\n\nWhat you typed is kept in the fields.") : QString();
        ReportError((error.kind == store::StoreError::Kind::Write ? RemovalErrorText(error)
                                                                  : StoreErrorText(error)) +
                    kept);
        return;
    }
    const store::StoreError error = LoadTitleList(store::TitleLoad::Remove);
    // With mirroring off, blanking the fields leaves the first entry, now current, untouched.
    ui->Text4->setText(QStringLiteral("0"));
    setNameText(QString());
    ui->Text2->showStored(QString(), QString());
    ui->Text4->setText(QStringLiteral("1"));
    setFieldsShowEntry(false);
    if (error.isError()) {
        ReportError(error);
    }
}

void FrmEdit::CmdOK_Click() { close(); }

store::StoreError FrmEdit::StorePendingChange()
{
    if (!Data1.isOpen()) {
        return {};
    }
    store::Recordset& rs = Data1.Recordset();
    if (rs.hasPendingChange() && !rs.Update()) {
        return rs.lastError();
    }
    return {};
}

FrmEdit::EndStore FrmEdit::StoreBeforeEnd()
{
    EndStore end;
    if (!Data1.isOpen()) {
        return end;
    }
    store::Recordset& rs = Data1.Recordset();
    if (!rs.hasPendingChange()) {
        return end;
    }
    // Both fields were read when the first of them was typed into, so this reads nothing
    // from the file: what is typed is known even while the file cannot be read.
    end.typed = {rs.value(store::Column::Title), rs.value(store::Column::Text)};
    if (rs.Update()) {
        end.way = EndStore::Way::Stored;
        return end;
    }
    end.error = rs.lastError();
    // A lasting fault may lie with the connection alone: a file that a sync client put in
    // place of the one opened is reached by opening it anew, which the next store does, and
    // the entry's check there keeps whatever the new file holds.
    if (end.error.kind == store::StoreError::Kind::Write && !end.error.temporary) {
        if (rs.Update()) {
            end.way = EndStore::Way::Stored;
            return end;
        }
        if (rs.currentRemoved() || rs.currentChanged()) {
            end.error = rs.lastError();
        }
    }
    end.way = EndStore::Way::NotStored;
    if ((rs.currentRemoved() || rs.currentChanged()) && !rs.isAdding()) {
        // The entry is no longer the one typed into: New's way keeps the text as a new entry
        // and leaves what is there now as it is.
        rs.CancelUpdate();
        if (rs.AddNew() && rs.setValue(store::Column::Title, end.typed.title) &&
            rs.setValue(store::Column::Text, end.typed.text) && rs.Update() &&
            rs.LastAdded() >= 0) {
            end.way = EndStore::Way::StoredAsNew;
        } else if (rs.lastError().isError()) {
            end.error = rs.lastError();
        }
    }
    return end;
}

QString FrmEdit::whatIsLost()
{
    const QString name = ui->Text1->text();
    if (Data1.Recordset().isAdding()) {
        return name.isEmpty() ? tr("the new entry") : tr("the new entry \"%1\"").arg(name);
    }
    return tr("what you typed into \"%1\"").arg(name);
}

void FrmEdit::Form_Unload(bool& cancel)
{
    // Closing stores what was typed. When that does not work the user decides: close without
    // storing, or keep the window open with the text. A lock held by another program has had
    // its wait by then, so the window never shuts the user in for as long as the lock lasts.
    const store::StoreError error = StorePendingChange();
    if (error.isError()) {
        const QString stay = error.temporary ? tr("\n\nCancel keeps the edit window open with your "
                                                  "text, to try again in a moment.")
                                             : QString();
        const QString prompt = tr("Tovrel 95 cannot store your changes in\n%1\n\n%2\n\nClose the "
                                  "edit window without storing them? Then %3 is lost.%4")
                                   .arg(error.file, error.cause, whatIsLost(), stay);
        if (MsgBox(prompt, OkCancel, ProgramTitle()) != AnswerOk) {
            cancel = true;
            return;
        }
    }
    bool shown = true;
    emit returnToMain(shown);
    cancel = !shown;
    // What the user let go goes once the window really closes; while it stays open, the
    // fields show the text and it is still there to store.
    if (error.isError() && shown) {
        Data1.Recordset().CancelUpdate();
    }
}

void FrmEdit::Form_GotFocus()
{
    if (const store::StoreError error = LoadTitleList(); error.isError()) {
        ReportError(error);
    }
    setFieldsShowEntry(false);
}

void FrmEdit::focusInEvent(QFocusEvent* event)
{
    Form::focusInEvent(event);
    Form_GotFocus();
}

bool FrmEdit::Form_KeyUp(QKeyEvent* event) { return help_about::HelpKeyUp(event); }

void FrmEdit::List1_CurrentChanged()
{
    // Told after the view, the reader's last word names the control that takes the keys.
    QWidget* focus = QApplication::focusWidget();
    if (QAccessible::isActive() && focus && focus != ui->List1 && focus->window() == this) {
        QAccessibleEvent told(focus, QAccessible::Focus);
        QAccessible::updateAccessibility(&told);
    }
}

void FrmEdit::placeOnScreen(QPoint wanted)
{
    const QRect screen = this->screen()->availableGeometry();
    const QSize size = frameGeometry().size();
    // Kept inside on the right and bottom as far as the screen is large enough; the top left
    // corner, with the window's caption, is never off the screen.
    wanted.setX(std::max(screen.left(), std::min(wanted.x(), screen.right() + 1 - size.width())));
    wanted.setY(std::max(screen.top(), std::min(wanted.y(), screen.bottom() + 1 - size.height())));
    move(wanted);
}

void FrmEdit::keepSelectionAcrossMenuBar(QWidget* field, const QEvent* event)
{
    if (static_cast<const QFocusEvent*>(event)->reason() != Qt::MenuBarFocusReason) {
        return;
    }
    auto* line = qobject_cast<QLineEdit*>(field);
    auto* text = qobject_cast<QPlainTextEdit*>(field);
    if (event->type() == QEvent::FocusOut) {
        FieldSelection& kept = m_selectionAtMenuBar;
        kept.field = field;
        if (line) {
            kept.position = line->cursorPosition();
            kept.anchor = !line->hasSelectedText()                  ? kept.position
                          : kept.position == line->selectionStart() ? line->selectionEnd()
                                                                    : line->selectionStart();
            kept.text = line->text();
        } else if (text) {
            const QTextCursor cursor = text->textCursor();
            kept.anchor = cursor.anchor();
            kept.position = cursor.position();
            kept.text = text->toPlainText();
        }
        return;
    }
    const FieldSelection kept = std::exchange(m_selectionAtMenuBar, {});
    if (kept.field != field) {
        return;
    }
    if (line && line->text() == kept.text) {
        if (kept.anchor == kept.position) {
            line->setCursorPosition(kept.position);
        } else {
            line->setSelection(kept.anchor, kept.position - kept.anchor);
        }
    } else if (text && text->toPlainText() == kept.text) {
        QTextCursor cursor = text->textCursor();
        cursor.setPosition(kept.anchor);
        cursor.setPosition(kept.position, QTextCursor::KeepAnchor);
        text->setTextCursor(cursor);
    }
}

bool FrmEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->List1->viewport()) {
        if (event->type() == QEvent::MouseButtonPress ||
            event->type() == QEvent::MouseButtonDblClick) {
            m_pointerInList = true;
        } else if (event->type() == QEvent::MouseButtonRelease) {
            m_pointerInList = false;
        }
        return Form::eventFilter(watched, event);
    }
    if (watched == ui->List1) {
        // A release the list never sees, a box having taken the focus, ends the press too.
        if (event->type() == QEvent::FocusOut) {
            m_pointerInList = false;
        }
        return Form::eventFilter(watched, event);
    }
    if ((event->type() == QEvent::FocusOut || event->type() == QEvent::FocusIn) &&
        (watched == ui->Text1 || watched == ui->Text2)) {
        keepSelectionAcrossMenuBar(static_cast<QWidget*>(watched), event);
    }
    if (watched == ui->Text1 && nameTakesTextAsItCame(event)) {
        return true;
    }
    if (event->type() == QEvent::ShortcutOverride &&
        (watched == ui->Text1 || watched == ui->Text2) &&
        isClipboardKey(static_cast<QKeyEvent*>(event))) {
        return true; // left unaccepted, so the menu's shortcut takes the key
    }
    return Form::eventFilter(watched, event);
}

void FrmEdit::cut_Click()
{
    QWidget* active = focusWidget();
    if (auto* line = qobject_cast<QLineEdit*>(active)) {
        SetText(line->selectedText());
        if (!line->isReadOnly()) {
            line->insert(QString());
        }
    } else if (active == ui->Text2) {
        QTextCursor cursor = ui->Text2->textCursor();
        SetText(ui->Text2->storedSelection());
        if (!ui->Text2->isReadOnly()) {
            cursor.removeSelectedText();
        }
    }
}

void FrmEdit::copy_Click()
{
    QWidget* active = focusWidget();
    if (auto* line = qobject_cast<QLineEdit*>(active)) {
        SetText(line->selectedText());
    } else if (active == ui->Text2) {
        SetText(ui->Text2->storedSelection());
    }
}

bool FrmEdit::nameTakesTextAsItCame(QEvent* event)
{
    QLineEdit& name = *ui->Text1;
    switch (event->type()) {
    case QEvent::ContextMenu: {
        // The field's own menu, but for its Paste, which would read the clipboard as Qt does.
        QMenu* menu = name.createStandardContextMenu();
        for (QAction* action : menu->actions()) {
            // The field connects its Paste by name.
            if (disconnect(action, SIGNAL(triggered()), &name, SLOT(paste()))) {
                connect(action, &QAction::triggered, this, [this] { insertIntoName(GetText()); });
            }
        }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    case QEvent::KeyPress:
        // Shift+Insert, which the Edit menu's Paste does not take.
        if (!static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
            return false;
        }
        insertIntoName(GetText());
        return true;
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // Text offered only as UTF-8 is text too.
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (drag->mimeData()->hasText() || !hasMimeText(drag->mimeData()) || name.isReadOnly()) {
            return false;
        }
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() != Qt::MiddleButton ||
            !QGuiApplication::clipboard()->supportsSelection() || name.isReadOnly()) {
            return false;
        }
        // The press has put the caret where the button went down, as for any button.
        name.deselect();
        insertIntoName(GetText(QClipboard::Selection));
        return true;
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        if (m_nameDropAsItCame || !hasMimeText(drop->mimeData())) {
            return false;
        }
        // The field places and selects a drop itself; it is handed the characters as they came.
        QMimeData asItCame;
        asItCame.setText(mimeText(drop->mimeData()));
        QDropEvent again(drop->position(), drop->possibleActions(), &asItCame, drop->buttons(),
                         drop->modifiers());
        again.setDropAction(drop->dropAction());
        m_nameDropAsItCame = true;
        QCoreApplication::sendEvent(&name, &again);
        m_nameDropAsItCame = false;
        drop->setDropAction(again.dropAction());
        drop->setAccepted(again.isAccepted());
        return true;
    }
    default:
        return false;
    }
}

void FrmEdit::insertIntoName(const QString& inserted)
{
    QLineEdit& name = *ui->Text1;
    if (name.isReadOnly()) {
        return;
    }
    name.insert(field_text::nameInsertion(inserted, name.text().size() - name.selectedText().size(),
                                          name.text().size()));
}

void FrmEdit::paste_Click()
{
    QWidget* active = focusWidget();
    if (auto* line = qobject_cast<QLineEdit*>(active); line && !line->isReadOnly()) {
        line->insert(field_text::nameInsertion(
            GetText(), line->text().size() - line->selectedText().size(), line->text().size()));
    } else if (active == ui->Text2 && !ui->Text2->isReadOnly()) {
        ui->Text2->insertStored(GetText());
    }
}

void FrmEdit::help1_Click() { help_about::LaunchHelp(); }

void FrmEdit::about_Click() { help_about::ShowAbout(m_about); }
