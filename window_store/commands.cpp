#include "commands.h"

#include "sqlite_db.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QThread>

namespace window_services {

void StartCommandsWhenIdle()
{
    static bool connected = false;
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    if (connected || !dispatcher) {
        return;
    }
    connected = true;
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, qApp, [] {
        // Level 1 is the program's own loop; a box shown inside a command runs a deeper one.
        if (QThread::currentThread()->loopLevel() <= 1) {
            store::newCommand();
        }
    });
}

} // namespace window_services
