#pragma once

#include <QList>
#include <QObject>

class QSocketNotifier;

namespace window_services {

// Turns the signals that ask a program to end (SIGTERM, SIGHUP, SIGINT) into a Qt signal
// delivered by the event loop. The signal handler itself only writes the signal's number to
// a socket pair, the one thing that is safe to do there; everything else runs in the loop.
// One object at a time; its handlers are removed again when it goes.
class EndRequests : public QObject {
    Q_OBJECT

public:
    explicit EndRequests(QList<int> signalNumbers, QObject* parent = nullptr);
    ~EndRequests() override;
    EndRequests(const EndRequests&) = delete;
    EndRequests& operator=(const EndRequests&) = delete;

    bool isListening() const { return m_notifier != nullptr; }

signals:
    void endRequested(int signalNumber);

private:
    void readRequests();

    QList<int> m_signals;
    QSocketNotifier* m_notifier = nullptr;
};

// Where taking the platform down can hang, ends the process here with `code`, once every
// window has done its part of the end; elsewhere it returns and the program ends as usual.
// Qt 6.4's Wayland platform hangs now and then as the application goes: the display waits
// for its event thread, which waits for a read that never comes, and the program stays on
// with no window. Under Wayland nothing is left for that teardown to do: the compositor lets
// go of a client's windows and clipboard when it is gone.
void EndBeforePlatformTeardown(int code);

} // namespace window_services
