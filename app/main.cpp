/*
 * Starts the program, loads the forms and runs the event loop. The heap call precedes
 * QApplication; the clipboard call follows the loop, while app and forms still exist. A failed
 * load returns 1 and skips both loop and clipboard.
 */
#include "clipboard.h"
#include "end_requests.h"
#include "forms.h"
#include "heap.h"
#include "no_settings.h"
#include "report.h"

#include <QApplication>
#include <csignal>

int main(int argc, char* argv[])
{
    window_services::PrepareHeapForLists();
    QApplication app(argc, argv);
    window_services::KeepNoSettings();
    QApplication::setApplicationName(QStringLiteral("Tovrel 95"));
    QApplication::setDesktopFileName(QStringLiteral("org.tovrel95.tovrel95"));
    QApplication::setWindowIcon(ProgramIcon());

    Forms forms;
    window_services::EndRequests ending({SIGTERM, SIGHUP, SIGINT});
    forms.EndWhenAsked(ending);
    if (!forms.FrmLoad_Load()) {
        return 1;
    }
    const int code = QApplication::exec();
    window_services::KeepClipboardText();
    return code;
}
