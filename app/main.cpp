#include "forms.h"
#include "heap.h"
#include "report.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    window_services::PrepareHeapForLists();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tovrel 95"));
    QApplication::setDesktopFileName(QStringLiteral("org.tovrel95.Tovrel95"));
    QApplication::setWindowIcon(ProgramIcon());

    Forms forms;
    if (!forms.FrmLoad_Load()) {
        return 1;
    }
    return QApplication::exec();
}
