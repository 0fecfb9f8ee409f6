#include "frm_about.h"

#include "launch_help.h"
#include "report.h"
#include "ui_frm_about.h"

#include <QKeyEvent>

FrmAbout::FrmAbout(QWidget* parent) : Form(parent), ui(std::make_unique<Ui::FrmAbout>())
{
    ui->setupUi(this);
    setWindowIcon(window_services::ProgramIcon());
    setKeyPreview(true);
}

FrmAbout::~FrmAbout() = default;

void FrmAbout::Form_KeyUp(QKeyEvent* event)
{
    if (help_about::IsHelpKey(event)) {
        help_about::LaunchHelp();
    }
}

namespace help_about {
bool IsHelpKey(const QKeyEvent* event) { return event->key() == Qt::Key_F1; }

void ShowAbout(window_services::FormSlot<FrmAbout>& about)
{
    FrmAbout& window = about.get();
    window.show();
    window.raise();
    window.activateWindow();
}
} // namespace help_about
