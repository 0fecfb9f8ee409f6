// tovrel95-clipboard WINDOW
//
// Keeps a text that Tovrel 95 put on the X11 clipboard available after Tovrel 95 has ended.
// It reads the text (UTF-8) from its standard input to the end, then takes the CLIPBOARD
// selection from WINDOW, Tovrel 95's window that owns it, but only while WINDOW still owns
// it: if anybody else has copied something in the meantime, the keeper leaves the clipboard
// alone. It prints "serving" on its standard output once the clipboard is its own, and ends
// as soon as another program takes the clipboard.
//
// Exit status: 0 after serving, 1 when it did not take the clipboard (or found no display),
// 2 on a wrong call.

#include "display_check.h"
#include "x11_selection.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QStringDecoder>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {

bool readAll(int fd, QByteArray& text)
{
    char chunk[65536];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got > 0) {
            text.append(chunk, got);
        } else if (got == 0) {
            return true;
        } else if (errno != EINTR) {
            return false;
        }
    }
}

// Ends the keeper when the X server says that another window owns the clipboard now. Qt
// reports that as a clipboard change as well, but passes over a notice whose time stamp is
// not later than its own, and the keeper must not outlive its ownership.
class ClipboardTaken : public QAbstractNativeEventFilter {
public:
    explicit ClipboardTaken(xcb_atom_t clipboard) : m_clipboard(clipboard) {}

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t") {
            return false;
        }
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) == XCB_SELECTION_CLEAR &&
            reinterpret_cast<const xcb_selection_clear_event_t*>(event)->selection == m_clipboard) {
            QCoreApplication::exit(0);
        }
        return false;
    }

private:
    xcb_atom_t m_clipboard;
};

} // namespace

int main(int argc, char* argv[])
{
    char* end = nullptr;
    const unsigned long window = argc == 2 ? std::strtoul(argv[1], &end, 0) : 0;
    if (argc != 2 || *argv[1] == '\0' || *end != '\0' || window == 0 || window > 0xffffffffUL) {
        std::fputs("usage: tovrel95-clipboard WINDOW < text\n", stderr);
        return 2;
    }
    QByteArray text;
    if (!readAll(STDIN_FILENO, text)) {
        return 1;
    }
    // Hold no folder of the user's busy, join no desktop session (which would try to start
    // the keeper again at the next login), and speak X11 whatever else the desktop offers.
    [[maybe_unused]] const int atRoot = ::chdir("/");
    qunsetenv("SESSION_MANAGER");
    qputenv("QT_QPA_PLATFORM", "xcb");
    window_services::DisplayCheck display;
    QGuiApplication app(argc, argv);
    display.applicationMade();

    auto* x11 = app.nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) {
        return 1;
    }
    xcb_connection_t* connection = x11->connection();
    const xcb_atom_t clipboard = x11_selection::Atom(connection, "CLIPBOARD");
    QClipboard* board = QGuiApplication::clipboard();

    // With the server grabbed no other program can copy between the look at the owner and
    // the take-over, so the keeper takes the clipboard only from the window it was given.
    xcb_grab_server(connection);
    bool taken = false;
    if (x11_selection::Owner(connection, clipboard) == window) {
        // QString::fromUtf8 would drop a leading U+FEFF, which is part of the text here.
        QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
        board->setText(decoder(text));
        const xcb_window_t owner = x11_selection::Owner(connection, clipboard);
        taken = owner != XCB_NONE && owner != window;
    }
    xcb_ungrab_server(connection);
    xcb_flush(connection);
    if (!taken) {
        return 1;
    }

    ClipboardTaken watch(clipboard);
    app.installNativeEventFilter(&watch);
    QObject::connect(board, &QClipboard::changed, &app, [board](QClipboard::Mode mode) {
        if (mode == QClipboard::Clipboard && !board->ownsClipboard()) {
            QCoreApplication::exit(0);
        }
    });

    // Tovrel 95 waits for this word before it ends; nothing more is said after it.
    static const char serving[] = "serving\n";
    [[maybe_unused]] const ssize_t said = ::write(STDOUT_FILENO, serving, sizeof serving - 1);
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere >= 0) {
        ::dup2(nowhere, STDOUT_FILENO);
        ::close(nowhere);
    }
    return app.exec();
}
