#include "display_check.h"
#include "help_viewer_window.h"
#include "translations.h"

#include <QApplication>
#include <QCoreApplication>
#include <QScreen>
#include <cstdio>

// tovrel95-help FILE: shows the help file FILE, maximized. Tovrel 95 starts it with the
// help file of the folder it works in.
int main(int argc, char* argv[])
{
    window_services::DisplayCheck display;
    QApplication app(argc, argv);
    display.applicationMade();
    window_services::InstallTranslators(app);
    // One program to the desktop: the viewer's windows carry Tovrel 95's window class (made
    // from the application name) and desktop file name, so they go with its menu entry and icon.
    QApplication::setApplicationName(QStringLiteral("Tovrel 95"));
    QApplication::setDesktopFileName(QStringLiteral("org.tovrel95.tovrel95"));

    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 2) {
        std::fputs(QCoreApplication::translate("HelpViewer", "Usage: tovrel95-help FILE\nShows "
                                                             "the Tovrel 95 help file FILE.\n")
                       .toLocal8Bit()
                       .constData(),
                   stderr);
        return 2;
    }

    HelpViewerWindow window(arguments.at(1));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
            // The compositor maximizes the window, and restored it takes back the size it had
            // before, which is then a size of its own rather than the screen's.
            window.resize(screen->availableGeometry().size() * 2 / 3);
        } else {
            // Where no window manager maximizes it, the window still covers the screen.
            window.setGeometry(screen->availableGeometry());
        }
    }
    window.showMaximized();
    window.raise();
    window.activateWindow();
    return QApplication::exec();
}
