#include "frm_edit.h"

#include "clipboard.h"
#include "frm_about.h"
#include "launch_help.h"
#include "list_box.h"
#include "message_box.h"
#include "report.h"
#include "ui_frm_edit.h"
#include "working_dir.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QTextDocumentFragment>

using namespace window_services;

namespace {

constexpr int kNameMaxLength = 64;

// The Text field shows every line break as a bare line feed. Comparing against what the field
// would show keeps a stored entry's own line breaks (CR LF from another tool, say) from
// counting as a change when the entry is merely selected.
QString asShownInTextField(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    for (QChar breakChar :
         {QChar(u'\r'), QChar(QChar::LineSeparator), QChar(QChar::ParagraphSeparator)}) {
        text.replace(breakChar, QLatin1Char('\n'));
    }
    return text;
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
    move(-23, 54); // its place when not maximized; a layout file keeps only the size
    setWindowIcon(ProgramIcon());
    setKeyPreview(true);
    clickAtOnceOnAccessKey({ui->CmdOK, ui->CmdNew, ui->CmdRemove, ui->CmdSave});
    setFieldsShowEntry(false);
    SelectWithMovingKeys(*ui->List1);

    connect(ui->CmdOK, &QPushButton::clicked, this, &FrmEdit::CmdOK_Click);
    connect(ui->CmdNew, &QPushButton::clicked, this, &FrmEdit::CmdNew_Click);
    connect(ui->CmdSave, &QPushButton::clicked, this, &FrmEdit::CmdSave_Click);
    connect(ui->CmdRemove, &QPushButton::clicked, this, &FrmEdit::CmdRemove_Click);
    connect(ui->List1, &QListWidget::itemSelectionChanged, this, &FrmEdit::List1_Click);
    connect(ui->Text1, &QLineEdit::textChanged, this, &FrmEdit::Text1_Change);
    connect(ui->Text2, &QPlainTextEdit::textChanged, this, &FrmEdit::Text2_Change);
    connect(ui->cut, &QAction::triggered, this, &FrmEdit::cut_Click);
    connect(ui->copy, &QAction::triggered, this, &FrmEdit::copy_Click);
    connect(ui->paste, &QAction::triggered, this, &FrmEdit::paste_Click);
    connect(ui->help1, &QAction::triggered, this, &FrmEdit::help1_Click);
    connect(ui->about, &QAction::triggered, this, &FrmEdit::about_Click);

    // A name the user types stops at 64 characters; a longer one stored by another tool is
    // shown whole and may only get shorter.
    connect(ui->Text1, &QLineEdit::textEdited, this, [this](const QString& text) {
        ui->Text1->setMaxLength(std::max(kNameMaxLength, int(text.size())));
    });

    // The fields' own Ctrl+X, Ctrl+C and Ctrl+V would bypass the Edit menu's commands.
    ui->Text1->installEventFilter(this);
    ui->Text2->installEventFilter(this);
    ui->CmdOK->setFocus();
}

FrmEdit::~FrmEdit() = default;

store::StoreError FrmEdit::Form_Initialize()
{
    Data1.setDatabaseName(WorkingDirPath(QStringLiteral("email.mdb")));
    return LoadTitleList();
}

store::StoreError FrmEdit::LoadTitleList(store::TitleLoad form)
{
    ListBoxLines lines(*ui->List1);
    return store::LoadTitleList(Data1, lines, form);
}

bool FrmEdit::mirroring() const { return ui->Text4->text().trimmed() == QLatin1String("1"); }

void FrmEdit::setFieldsShowEntry(bool showing)
{
    ui->Text1->setReadOnly(!showing);
    ui->Text2->setReadOnly(!showing);
}

void FrmEdit::setNameText(const QString& text)
{
    ui->Text1->setMaxLength(std::max(kNameMaxLength, int(text.size())));
    ui->Text1->setText(text);
}

void FrmEdit::Text1_Change()
{
    if (mirroring()) {
        Textt1.setText(ui->Text1->text());
    }
}

void FrmEdit::Text2_Change()
{
    if (mirroring()) {
        const QString shown = ui->Text2->toPlainText();
        if (shown != asShownInTextField(Textt2.text())) {
            Textt2.setText(shown);
        }
    }
}

void FrmEdit::showEntry()
{
    setNameText(Textt1.text());
    ui->Text2->setPlainText(Textt2.text());
    setFieldsShowEntry(true);
    ui->Text1->setFocus();
}

void FrmEdit::List1_Click()
{
    const int index = ListIndex(*ui->List1);
    if (index < 0) {
        return;
    }
    store::Recordset& rs = Data1.Recordset();
    const bool stored = rs.MoveFirst();
    if (!stored || !rs.SetAbsolutePosition(index)) {
        const store::StoreError error = rs.lastError();
        const QSignalBlocker quiet(ui->List1);
        ui->List1->clearSelection();
        if (!stored) {
            // Nothing moved: the fields still show the entry being edited; the list says so.
            if (QListWidgetItem* item = ui->List1->item(rs.AbsolutePosition())) {
                item->setSelected(true);
            }
        } else {
            setFieldsShowEntry(false);
        }
        ReportError(error);
        return;
    }
    showEntry();
    if (rs.currentRemoved()) {
        setFieldsShowEntry(false);
        ReportError(QStringLiteral("This entry has been removed by another window or program. "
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
    // What was typed into an entry that another window or program has removed can never be
    // stored there; the new entry takes it instead, so nothing typed is lost.
    const bool carryOver = rs.currentRemoved() && rs.hasPendingChange();
    const QString typedName = ui->Text1->text();
    const QString typedText = ui->Text2->toPlainText();
    if (carryOver && !rs.Delete()) {
        ReportError(rs.lastError());
        return;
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
    ui->Text2->setPlainText(Textt2.text());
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
    if (rs.RecordCount() == 1) {
        MsgBox(QStringLiteral("You must have at least one tovrel entry!"), OkOnly,
               QStringLiteral("Error"));
        return;
    }
    if (MsgBox(QStringLiteral("Are you sure?"), OkCancel, QStringLiteral("Confirmation")) !=
        AnswerOk) {
        return;
    }
    if (!rs.Delete()) {
        ReportError(rs.lastError());
        return;
    }
    const store::StoreError error = LoadTitleList(store::TitleLoad::Remove);
    // With mirroring off, blanking the fields leaves the first entry, now current, untouched.
    ui->Text4->setText(QStringLiteral("0"));
    ui->Text1->setText(QString());
    ui->Text2->setPlainText(QString());
    ui->Text4->setText(QStringLiteral("1"));
    setFieldsShowEntry(false);
    if (error.isError()) {
        ReportError(error);
    }
}

void FrmEdit::CmdOK_Click() { close(); }

void FrmEdit::Form_Unload(bool& cancel)
{
    // Closing stores what was typed; if it cannot, the window stays open with the text in it.
    if (Data1.isOpen()) {
        store::Recordset& rs = Data1.Recordset();
        if (rs.hasPendingChange() && !rs.Update()) {
            ReportError(rs.lastError());
            cancel = true;
            return;
        }
    }
    emit returnToMain();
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

bool FrmEdit::eventFilter(QObject* watched, QEvent* event)
{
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
    } else if (auto* text = qobject_cast<QPlainTextEdit*>(active)) {
        QTextCursor cursor = text->textCursor();
        SetText(cursor.selection().toPlainText());
        if (!text->isReadOnly()) {
            cursor.removeSelectedText();
        }
    }
}

void FrmEdit::copy_Click()
{
    QWidget* active = focusWidget();
    if (auto* line = qobject_cast<QLineEdit*>(active)) {
        SetText(line->selectedText());
    } else if (auto* text = qobject_cast<QPlainTextEdit*>(active)) {
        SetText(text->textCursor().selection().toPlainText());
    }
}

void FrmEdit::paste_Click()
{
    QWidget* active = focusWidget();
    if (auto* line = qobject_cast<QLineEdit*>(active); line && !line->isReadOnly()) {
        line->insert(GetText());
    } else if (auto* text = qobject_cast<QPlainTextEdit*>(active); text && !text->isReadOnly()) {
        text->insertPlainText(GetText());
    }
}

void FrmEdit::help1_Click() { help_about::LaunchHelp(); }

void FrmEdit::about_Click() { help_about::ShowAbout(m_about); }
