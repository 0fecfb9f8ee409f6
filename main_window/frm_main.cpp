#include "frm_main.h"

#include "access_entries.h"
#include "clipboard.h"
#include "forms.h"
#include "launch_help.h"
#include "list_box.h"
#include "report.h"
#include "ui_frm_main.h"
#include "working_dir.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLayout>

using namespace window_services;

FrmMain::FrmMain(Forms& forms, QWidget* parent)
    : Form(parent), ui(std::make_unique<Ui::FrmMain>()), m_forms(forms)
{
    ui->setupUi(this);
    // A fixed single border: no minimize or maximize button, no resizing.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    move(78, 137); // a layout file keeps only the size of a top-level window
    setWindowIcon(ProgramIcon());
    setKeyPreview(true);

    connect(ui->List1, &QListWidget::itemDoubleClicked, this, &FrmMain::List1_DblClick);
    connect(ui->importEntries, &QAction::triggered, this, &FrmMain::importEntries_Click);
    connect(ui->exit, &QAction::triggered, this, &FrmMain::exit_Click);
    connect(ui->edit, &QAction::triggered, this, &FrmMain::edit_Click);
    connect(ui->help1, &QAction::triggered, this, &FrmMain::help1_Click);
    connect(ui->about, &QAction::triggered, this, &FrmMain::about_Click);
    ui->List1->installEventFilter(this);
}

FrmMain::~FrmMain() = default;

store::StoreError FrmMain::Form_Initialize()
{
    ui->List1->clear();
    Data1.setDatabaseName(WorkingDirPath(QStringLiteral("email.mdb")));
    return LoadTitleList();
}

store::StoreError FrmMain::LoadTitleList()
{
    ListBoxLines lines(*ui->List1);
    return store::LoadTitleList(Data1, lines);
}

void FrmMain::List1_DblClick()
{
    const int index = ListIndex(*ui->List1);
    if (index < 0) {
        return;
    }
    store::Recordset& rs = Data1.Recordset();
    if (!rs.SetAbsolutePosition(index)) {
        ReportError(rs.lastError());
        return;
    }
    const QString text = Text2.text();
    if (rs.lastError().isError()) {
        ReportError(rs.lastError());
    } else if (rs.currentRemoved()) {
        ReportError(QStringLiteral("This entry has been removed by another window or program; "
                                   "the clipboard is unchanged. Open and close Edit Tovrels to "
                                   "see the list as it is now."));
    } else {
        SetText(text);
    }
}

void FrmMain::importEntries_Click()
{
    const QString file = WorkingDirPath(QStringLiteral("email.mdb"));
    if (!ImportEntries(this, file)) {
        return;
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
}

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
    // stays as it is, with its list, rather than hand over to an empty edit window.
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
    // Enter on a selected line copies it, as a double-click does, for keyboard users.
    if (watched == ui->List1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            List1_DblClick();
            return true;
        }
    }
    return Form::eventFilter(watched, event);
}
