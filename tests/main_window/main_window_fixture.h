#pragma once

#include "list_box.h"
#include "list_lines.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <memory>

// What the main window's tests share: a working folder of their own, the windows still
// around after a test, a real double-click, and a bounded run of the program's event loop.
namespace mainwin {

// A fresh working folder: the program reads email.mdb from the current folder, so each test
// starts in an empty one and leaves the previous current folder as it found it.
class WorkingFolder {
public:
    bool enter()
    {
        m_previous = QDir::currentPath();
        m_dir = std::make_unique<QTemporaryDir>();
        return m_dir->isValid() && QDir::setCurrent(m_dir->path());
    }

    void leave()
    {
        QDir::setCurrent(m_previous);
        m_dir.reset();
    }

    // The entry file as the program names it: the current folder read by the OS, which has
    // links resolved, then the name.
    static QString entryFile() { return QDir::currentPath() + QStringLiteral("/email.mdb"); }
    static QString nativeEntryFile() { return QDir::toNativeSeparators(entryFile()); }

    // Every name in the folder, hidden ones too, so that a stray scratch or journal file shows.
    static QStringList names()
    {
        return QDir::current().entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }

private:
    QString m_previous;
    std::unique_ptr<QTemporaryDir> m_dir;
};

inline QWidgetList visibleWindows()
{
    QWidgetList shown;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible()) {
            shown.append(widget);
        }
    }
    return shown;
}

// Runs the deletions that closed windows asked for, then deletes whatever top-level window
// is still there so the next test starts clean. Returns the class names of those leftovers.
inline QStringList destroyLeftoverWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList leftovers;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        leftovers.append(QString::fromLatin1(widget->metaObject()->className()));
        delete widget;
    }
    return leftovers;
}

// Ends a test: leaves the working folder, then fails the test for any top-level window it
// left behind.
inline void leaveAndCheckWindows(WorkingFolder& folder)
{
    folder.leave();
    const QStringList leftovers = destroyLeftoverWindows();
    QVERIFY2(leftovers.isEmpty(), qPrintable(leftovers.join(u", ")));
}

// What the clipboard holds when a test starts, so that a copy that did not happen shows.
inline const QString kClipboardBefore = QStringLiteral("held before the test");

// Starts a test in a fresh working folder with kClipboardBefore on the clipboard.
inline bool enterWithClipboard(WorkingFolder& folder)
{
    QGuiApplication::clipboard()->setText(kClipboardBefore);
    return folder.enter();
}

using listing::doubleClickLine;
using listing::lines;

// The application's event loop as the program runs it after start-up. A program that does
// not end within the bound is stopped, and -1 is returned in place of its exit code.
inline int runEventLoop()
{
    bool stopped = false;
    QTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, [&stopped] {
        stopped = true;
        QCoreApplication::exit(-1);
    });
    bound.start(10000);
    const int code = QApplication::exec();
    return stopped ? -1 : code;
}

} // namespace mainwin
