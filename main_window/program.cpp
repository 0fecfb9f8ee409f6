#include "program.h"

#include "clipboard.h"
#include "end_requests.h"
#include "forms.h"
#include "heap.h"
#include "no_settings.h"
#include "program_style.h"
#include "report.h"

#include <QApplication>
#include <csignal>

int RunProgram(int& argc, char** argv, const ProgramHooks& hooks)
{
    window_services::PrepareHeapForLists();
    QApplication app(argc, argv);
    window_services::KeepNoSettings();
    window_services::UseProgramStyle();
    QApplication::setApplicationName(QStringLiteral("Tovrel 95"));
    QApplication::setDesktopFileName(QStringLiteral("org.tovrel95.tovrel95"));
    QApplication::setWindowIcon(ProgramIcon());
    if (hooks.applicationReady) {
        hooks.applicationReady();
    }

    Forms forms;
    // In place before the first window shows, so that nothing typed is lost to a signal.
    window_services::EndRequests ending({SIGTERM, SIGHUP, SIGINT});
    forms.EndWhenAsked(ending);
    if (!forms.FrmLoad_Load()) {
        window_services::EndBeforePlatformTeardown(1);
        return 1;
    }
    // An end asked for while a start-up box was open closed that box; the program ends as it
    // does from any other box, rather than go on as if nothing had been asked.
    const int code = forms.EndRequested() ? 0 : QApplication::exec();
    if (hooks.loopLeft) {
        hooks.loopLeft();
    }
    window_services::KeepClipboardText();
    window_services::EndBeforePlatformTeardown(code);
    return code;
}
