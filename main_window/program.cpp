#include "program.h"

#include "clipboard.h"
#include "display_check.h"
#include "end_requests.h"
#include "forms.h"
#include "heap.h"
#include "no_settings.h"
#include "program_style.h"
#include "report.h"
#include "translations.h"

#include <QApplication>
#include <QCoreApplication>
#include <csignal>
#include <cstdio>

namespace {

// The program takes no arguments. By the time this is asked Qt has taken its own options
// (-platform, -display, -style and the like) out of argv, so anything left was meant for a
// program that takes some, and is not acted on, lest a mistyped command open the window and
// make an entry file where none was wanted.
bool RefuseArguments(int argc, char** argv)
{
    if (argc <= 1) {
        return false;
    }
    QStringList given;
    for (int i = 1; i < argc; ++i) {
        given.append(QString::fromLocal8Bit(argv[i]));
    }
    const QByteArray said =
        QCoreApplication::translate("RunProgram", "%1 %2 takes no arguments: %3")
            .arg(QStringLiteral("tovrel95"), QStringLiteral(TOVREL95_VERSION), given.join(u' '))
            .toLocal8Bit() +
        '\n';
    std::fwrite(said.constData(), 1, static_cast<size_t>(said.size()), stderr);
    return true;
}

} // namespace

int RunProgram(int& argc, char** argv, const ProgramHooks& hooks)
{
    window_services::PrepareHeapForLists();
    window_services::DisplayCheck display;
    QApplication app(argc, argv);
    display.applicationMade();
    window_services::InstallTranslators(app);
    if (RefuseArguments(argc, argv)) {
        window_services::EndBeforePlatformTeardown(2);
        return 2;
    }
    window_services::KeepNoSettings();
    window_services::UseProgramStyle();
    window_services::WatchX11Drops();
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
