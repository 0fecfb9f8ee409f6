#include "frm_about.h"

#include "fit_texts.h"
#include "launch_help.h"
#include "report.h"
#include "ui_frm_about.h"
#include "working_dir.h"

#include <QKeyEvent>

FrmAbout::FrmAbout(QWidget* parent) : Form(parent), ui(std::make_unique<Ui::FrmAbout>())
{
    ui->setupUi(this);
    // The layout gives the inside's size; the place is that of the whole window, frame included.
    move(160, 159);
    // The labels have fixed pixel sizes, so their font has one too, whatever the desktop's
    // font settings: 11 pixels is the 8 point of a 96 dpi screen.
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);
    // Measured in that font: a translation's longer texts make the labels, and the window,
    // larger.
    resize(size() + window_services::FitControlsToTexts(*ui->centralwidget, size()));
    setWindowIcon(ProgramIcon());
    setKeyPreview(true);
    // The path reads like the text around it; it is a field only so that the whole of a long
    // path can be scrolled through and copied.
    QPalette plain = ui->Text1->palette();
    plain.setColor(QPalette::Base, plain.color(QPalette::Window));
    ui->Text1->setPalette(plain);
}

void FrmAbout::showEvent(QShowEvent* event)
{
    // The windows open email.mdb in the current folder, which the program never changes, but
    // the folder is read anew, as they read it, and named as they name it.
    const QString file = window_services::WorkingDirPath(QStringLiteral("email.mdb"));
    ui->Text1->setText(file);
    ui->Text1->setCursorPosition(0);
    ui->Text1->setToolTip(file);
    Form::showEvent(event);
}

FrmAbout::~FrmAbout() = default;

bool FrmAbout::Form_KeyUp(QKeyEvent* event) { return help_about::HelpKeyUp(event); }

namespace help_about {
bool HelpKeyUp(const QKeyEvent* event)
{
    if (event->key() != Qt::Key_F1) {
        return false;
    }
    LaunchHelp();
    return true;
}

void ShowAbout(window_services::FormSlot<FrmAbout>& about)
{
    FrmAbout& window = about.get();
    window.show();
    window.raise();
    window.activateWindow();
}
} // namespace help_about
