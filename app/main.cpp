#include "end_requests.h"
#include "forms.h"
#include "report.h"

#include <QApplication>
#include <QSessionManager>
#include <csignal>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tovrel 95"));
    QApplication::setDesktopFileName(QStringLiteral("org.tovrel95.Tovrel95"));
    QApplication::setWindowIcon(ProgramIcon());

    Forms forms;
    // Asked to end from outside, the program keeps what is typed, as closing the edit window
    // would, and then ends; at the desktop's logout it stores it and lets the session end it.
    window_services::EndRequests ending({SIGTERM, SIGHUP, SIGINT});
    QObject::connect(&ending, &window_services::EndRequests::endRequested, &app, [&forms] {
        forms.StoreBeforeEnd();
        QCoreApplication::exit(0);
    });
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &app,
                     [&forms](QSessionManager&) { forms.StoreBeforeEnd(); });

    if (!forms.FrmLoad_Load()) {
        return 1;
    }
    return QApplication::exec();
}
