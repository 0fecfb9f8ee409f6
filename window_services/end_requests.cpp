/*
 * Carries a signal from its handler into the event loop through a socket pair, and can end the
 * process early under Wayland. The constructor readies the sockets and notifier before installing
 * handlers; the destructor goes in reverse order.
 */
#include "end_requests.h"

#include <QGuiApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace window_services {

namespace {

// The handler gets no object pointer, so the pair is global: the handler writes to [1], the loop
// reads from [0], and -1 means no listener.
int g_sockets[2] = {-1, -1};

extern "C" void onEndSignal(int signalNumber)
{
    // write() may change errno, which the interrupted code may still be about to check.
    const int saved = errno;
    const unsigned char number = static_cast<unsigned char>(signalNumber);
    // A full socket already holds a request; one is enough.
    [[maybe_unused]] const ssize_t written = ::write(g_sockets[1], &number, 1);
    errno = saved;
}

} // namespace

EndRequests::EndRequests(QList<int> signalNumbers, QObject* parent)
    : QObject(parent), m_signals(std::move(signalNumbers))
{
    if (g_sockets[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_sockets) != 0) {
        qWarning("Tovrel 95: cannot listen for requests to end");
        return;
    }
    // Non-blocking, so a full socket cannot stall the handler.
    for (int fd : g_sockets) {
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    }
    m_notifier = new QSocketNotifier(g_sockets[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &EndRequests::readRequests);

    struct sigaction action = {};
    action.sa_handler = onEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int number : m_signals) {
        ::sigaction(number, &action, nullptr);
    }
}

EndRequests::~EndRequests()
{
    if (!m_notifier) {
        return;
    }
    // Default actions return first, so no handler writes to a closed descriptor.
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (int number : m_signals) {
        ::sigaction(number, &action, nullptr);
    }
    delete m_notifier;
    for (int& fd : g_sockets) {
        ::close(fd);
        fd = -1;
    }
}

void EndRequests::readRequests()
{
    // Signals read together become one request: SIGTERM followed by SIGINT emits only SIGTERM's
    // number.
    unsigned char numbers[16];
    const ssize_t got = ::read(g_sockets[0], numbers, sizeof numbers);
    if (got > 0) {
        emit endRequested(numbers[0]);
    }
}

void EndBeforePlatformTeardown(int code)
{
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        // _Exit skips destructors and atexit handlers and need not flush stdio, hence the explicit
        // flush.
        std::fflush(nullptr);
        std::_Exit(code);
    }
}

} // namespace window_services
