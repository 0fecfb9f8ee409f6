#include "help_viewer_window.h"

#include <QApplication>
#include <QScreen>
#include <cstdio>

// tovrel95-help FILE: shows the help file FILE, maximized. Tovrel 95 starts it with the
// help file of the folder it works in.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tovrel 95 Help"));
    // One program to the desktop: the viewer's window goes with Tovrel 95's menu entry and icon.
    QApplication::setDesktopFileName(QStringLiteral("org.tovrel95.Tovrel95"));

    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 2) {
        std::fputs("Usage: tovrel95-help FILE\nShows the Tovrel 95 help file FILE.\n", stderr);
        return 2;
    }

    HelpViewerWindow window(arguments.at(1));
    // Where no window manager maximizes it, the window still covers the screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        window.setGeometry(screen->availableGeometry());
    }
    window.showMaximized();
    window.raise();
    window.activateWindow();
    return QApplication::exec();
}
