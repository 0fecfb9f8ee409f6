#include "frm_main.h"

#include "clipboard.h"
#include "entry_transfer_dialogs.h"
#include "fit_texts.h"
#include "forms.h"
#include "launch_help.h"
#include "list_box_lines.h"
#include "own_frame.h"
#include "spoken_strip.h"
#include "store_report.h"
#include "ui_frm_main.h"
#include "working_dir.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLayout>

using namespace window_services;

// Sees the user's next key or click anywhere in the window, before the control it goes to:
// the word after a quick copy is gone by then.
class FrmMain::NextAction : public QObject {
public:
    explicit NextAction(FrmMain& form) : QObject(&form), m_form(form)
    {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        bool action = false;
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
            // Shift, Ctrl or Alt alone is the first half of a key, not an action yet.
            action = !isModifierKey(static_cast<QKeyEvent*>(event)->key());
            break;
        case QEvent::MouseButtonPress:
            action = true;
            break;
        default:
            break;
        }
        if (action && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == &m_form) {
            m_form.showFindStatus();
        }
        return false;
    }

private:
    static bool isModifierKey(int key)
    {
        switch (key) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Meta:
        case Qt::Key_Super_L:
        case Qt::Key_Super_R:
        case Qt::Key_CapsLock:
        case Qt::Key_NumLock:
            return true;
        default:
            return false;
        }
    }

    FrmMain& m_form;
};

FrmMain::FrmMain(Forms& forms, QWidget* parent)
    : Form(parent), ui(std::make_unique<Ui::FrmMain>()), m_forms(forms)
{
    ui->setupUi(this);
    FitControlsToTexts(*ui->centralwidget, ui->centralwidget->minimumSize());
    MakeSpokenStrip(*ui->Label1);
    // A fixed single border: no minimize or maximize button, no resizing.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    DrawOwnFixedFrameWhereNeeded(*this);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    move(78, 137); // a layout file keeps only the size of a top-level window
    setWindowIcon(ProgramIcon());
    setKeyPreview(true);
    openMenuOnF10();
    m_find = std::make_unique<ListFind>(*ui->List1);
    SelectWithMovingKeys(*ui->List1);
    // A line dragged into another program drops the text that quick copy would copy.
    ui->List1->setDragText([this](int line) { return entryTextOfLine(line); });
    // The strip below the list is as high as the layout leaves it, 14 pixels: a smaller font
    // keeps its one line whole there.
    QFont stripFont = ui->Label1->font();
    stripFont.setPixelSize(11);
    ui->Label1->setFont(stripFont);
    new NextAction(*this);

    connect(ui->List1, &QAbstractItemView::doubleClicked, this, &FrmMain::List1_DblClick);
    connect(ui->importEntries, &QAction::triggered, this, &FrmMain::importEntries_Click);
    connect(ui->exportEntries, &QAction::triggered, this, &FrmMain::exportEntries_Click);
    connect(ui->exit, &QAction::triggered, this, &FrmMain::exit_Click);
    connect(ui->edit, &QAction::triggered, this, &FrmMain::edit_Click);
    connect(ui->help1, &QAction::triggered, this, &FrmMain::help1_Click);
    connect(ui->about, &QAction::triggered, this, &FrmMain::about_Click);
    ui->List1->installEventFilter(this);
    // The fixed size counts the menu bar, which only the layout knows. Taken now, before the
    // window is shown, the window system makes the window once at that size, rather than at
    // the layout file's size and then resized, which has the platform ask the server where
    // the window went before its first frame.
    ensurePolished();
    layout()->activate();
}

FrmMain::~FrmMain() = default;

store::StoreError FrmMain::Form_Initialize()
{
    ui->List1->clear();
    Data1.setDatabaseName(WorkingDirPath(QStringLiteral("email.mdb")));
    return LoadTitleList();
}

store::StoreError FrmMain::LoadTitleList(store::TitleLoad form)
{
    ListBoxLines lines(*ui->List1);
    m_find->forgetNames();
    const store::StoreError error = store::LoadTitleList(Data1, lines, form);
    m_find->listLoaded();
    showFindStatus();
    return error;
}

void FrmMain::List1_DblClick()
{
    const int index = ListIndex(*ui->List1);
    if (index < 0) {
        return;
    }
    if (const std::optional<QString> text = entryTextOfLine(index)) {
        SetText(*text);
        //: Said in the strip under the list once a double-click has copied the entry named %1
        showInStrip(tr("Copied: %1").arg(ui->List1->text(index)));
    }
}

std::optional<QString> FrmMain::entryTextOfLine(int line)
{
    store::Recordset& rs = Data1.Recordset();
    QString text;
    if (rs.textIfTitle(line, ui->List1->text(line), text)) {
        return text;
    }
    const store::StoreError error = rs.lastError();
    if (error.kind == store::StoreError::Kind::OutOfDate) {
        // The keys are read anew too: after a VACUUM every key may mean another entry.
        const store::StoreError reload = LoadTitleList(store::TitleLoad::Remove);
        ReportError(error);
        if (reload.isError()) {
            ReportError(reload);
        }
    } else {
        ReportError(error);
    }
    return std::nullopt;
}

void FrmMain::importEntries_Click()
{
    if (const QString path = AskImportFile(this); !path.isEmpty()) {
        ImportFrom(path);
    }
}

bool FrmMain::ImportFrom(const QString& path)
{
    const QString file = WorkingDirPath(QStringLiteral("email.mdb"));
    if (!ImportEntriesFrom(this, file, path)) {
        return false;
    }
    // Both windows read the file anew: the edit window when it is next shown.
    if (FrmEdit* edit = m_forms.frmEdit.loaded()) {
        edit->Data1.setDatabaseName(file);
    }
    ui->List1->clear();
    Data1.setDatabaseName(file);
    if (const store::StoreError error = LoadTitleList(); error.isError()) {
        ReportError(error);
    }
    return true;
}

void FrmMain::exportEntries_Click()
{
    ExportEntries(this, WorkingDirPath(QStringLiteral("email.mdb")));
}

void FrmMain::copyFromKeyboard()
{
    if (ListIndex(*ui->List1) < 0) {
        const int framed = ui->List1->currentRow();
        if (framed < 0 || !m_find->isShown(framed)) {
            return;
        }
        SelectLine(*ui->List1, framed);
    }
    List1_DblClick();
}

void FrmMain::showInStrip(const QString& text)
{
    if (ui->Label1->accessibleName() == text) {
        return;
    }
    // A screen reader says the strip's new words once, the focus staying in the list; the
    // list's description carries the same words to one that follows only the focus.
    SpeakInStrip(*ui->Label1, text);
    ui->List1->setAccessibleDescription(text);
    ui->Label1->setText(
        ui->Label1->fontMetrics().elidedText(text, Qt::ElideMiddle, ui->Label1->width()));
}

void FrmMain::showFindStatus() { showInStrip(m_find->status()); }

void FrmMain::exit_Click()
{
    // Leaves the event loop without closing any window, so no close handler runs, and lets
    // Qt shut down normally: on X11 a clipboard manager then takes over the copied text.
    QCoreApplication::exit(0);
}

void FrmMain::edit_Click()
{
    FrmEdit& edit = m_forms.frmEdit.get();
    if (edit.Data1.isUnavailable()) {
        edit.Data1.setDatabaseName(edit.Data1.DatabaseName());
    }
    // The list is read before the switch: if the file cannot be read now, the main window
    // stays as it is, with its list, rather than hand over to an empty edit window. Its
    // folded names and what its connection keeps read are not needed while the edit window
    // is up: at a million names they would be a quarter of the memory held while both
    // lists are.
    m_find->forgetNames();
    Data1.ReleaseCache();
    if (const store::StoreError error = edit.LoadTitleList(); error.isError()) {
        ReportError(error);
        return;
    }
    edit.showMaximized();
    close();
    edit.CheckStorable();
}

void FrmMain::help1_Click() { help_about::LaunchHelp(); }

void FrmMain::about_Click() { help_about::ShowAbout(m_forms.frmAbout); }

bool FrmMain::Form_KeyUp(QKeyEvent* event) { return help_about::HelpKeyUp(event); }

bool FrmMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->List1 && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Enter and Ctrl+C copy, as a double-click does, for keyboard users. Ctrl+C would
        // otherwise copy the line's name, which is not what this window is for.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
            key->matches(QKeySequence::Copy)) {
            copyFromKeyboard();
            return true;
        }
        if (m_find->keyPressed(*key)) {
            showFindStatus();
            return true;
        }
    }
    return Form::eventFilter(watched, event);
}
