#include "forms.h"
#include "report.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tovrel 95"));
    QApplication::setDesktopFileName(QStringLiteral("org.tovrel95.tovrel95"));
    QApplication::setWindowIcon(ProgramIcon());

    Forms forms;
    if (!forms.FrmLoad_Load()) {
        return 1;
    }
    return QApplication::exec();
}
