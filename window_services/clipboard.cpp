#include "clipboard.h"

#include <QAbstractNativeEventFilter>
#include <QClipboard>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QSocketNotifier>
#include <QStringDecoder>
#include <QTimer>
#include <optional>
#include <utility>

#ifdef Q_OS_LINUX
#include "x11_selection.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <spawn.h>
#include <unistd.h>

extern char** environ;
#endif

namespace window_services {

void SetText(const QString& text) { QGuiApplication::clipboard()->setText(text); }

QString GetText(QClipboard::Mode mode)
{
    return mimeText(QGuiApplication::clipboard()->mimeData(mode));
}

namespace {

// The bytes as UTF-8, a leading U+FEFF kept as the character it is (Qt's own readers take
// it for a byte order mark and drop it); none when they are not UTF-8.
std::optional<QString> exactUtf8(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom |
                                                       QStringConverter::Flag::Stateless);
    QString text = decoder(bytes);
    if (decoder.hasError()) {
        return std::nullopt;
    }
    return text;
}

#ifdef Q_OS_LINUX

// What the owner of an X selection answered to a request for its UTF-8 text.
struct X11Answer {
    enum { Text, Refused, Silent } kind = Refused;
    QByteArray bytes;
};

// The next event of `connection`, or null once `deadline` has passed or the server is gone.
xcb_generic_event_t* nextEvent(xcb_connection_t* connection, const QDeadlineTimer& deadline)
{
    for (;;) {
        if (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            return event;
        }
        if (xcb_connection_has_error(connection)) {
            return nullptr;
        }
        pollfd socket = {xcb_get_file_descriptor(connection), POLLIN, 0};
        const qint64 left = deadline.remainingTime();
        if (left == 0) {
            return nullptr;
        }
        const int ready = ::poll(&socket, 1, int(left));
        if (ready == 0 || (ready < 0 && errno != EINTR)) {
            return nullptr;
        }
    }
}

// Reads the property whole and deletes it, which is what tells the owner of an incremental
// transfer to put the next piece there.
bool takeProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                  xcb_atom_t& type, QByteArray& bytes)
{
    const uint32_t wordsAtOnce = 1 << 16;
    uint32_t offset = 0;
    for (;;) {
        const xcb_get_property_cookie_t cookie = xcb_get_property(
            connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, offset, wordsAtOnce);
        xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
        if (!reply) {
            return false;
        }
        type = reply->type;
        const int length = xcb_get_property_value_length(reply);
        bytes.append(static_cast<const char*>(xcb_get_property_value(reply)), length);
        const uint32_t after = reply->bytes_after;
        std::free(reply);
        if (after == 0) {
            break;
        }
        offset += uint32_t(length) / 4;
    }
    xcb_delete_property(connection, window, property);
    xcb_flush(connection);
    return true;
}

// Asks the owner of `selection` for its text as UTF8_STRING, on a connection of its own, so
// that the bytes come as the owner sent them: Qt reads that target with QString::fromUtf8,
// which takes a leading U+FEFF for a byte order mark and drops it. An owner that does not
// answer within a moment is given up, so that a paste never waits long on a program that
// hangs or has gone.
X11Answer askX11Owner(const char* selectionName, xcb_timestamp_t time = XCB_CURRENT_TIME)
{
    const auto step = std::chrono::milliseconds(1500);
    int screenNumber = 0;
    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> own(
        xcb_connect(nullptr, &screenNumber), &xcb_disconnect);
    xcb_connection_t* connection = own.get();
    if (xcb_connection_has_error(connection)) {
        return {};
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int n = 0; n < screenNumber && screens.rem > 1; ++n) {
        xcb_screen_next(&screens);
    }
    const xcb_atom_t selection = x11_selection::Atom(connection, selectionName);
    const xcb_atom_t utf8 = x11_selection::Atom(connection, "UTF8_STRING");
    const xcb_atom_t incremental = x11_selection::Atom(connection, "INCR");
    const xcb_atom_t property = x11_selection::Atom(connection, "TOVREL95_PASTE");
    if (x11_selection::Owner(connection, selection) == XCB_NONE) {
        return {};
    }
    const xcb_window_t window = xcb_generate_id(connection);
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screens.data->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, screens.data->root_visual, XCB_CW_EVENT_MASK,
                      &events);
    xcb_convert_selection(connection, window, selection, utf8, property, time);
    xcb_flush(connection);

    X11Answer silent;
    silent.kind = X11Answer::Silent;
    QDeadlineTimer deadline(step);
    for (;;) {
        std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(
            nextEvent(connection, deadline), &std::free);
        if (!event) {
            return silent;
        }
        if ((event->response_type & 0x7f) == XCB_SELECTION_NOTIFY) {
            const auto* notice = reinterpret_cast<xcb_selection_notify_event_t*>(event.get());
            if (notice->requestor == window && notice->selection == selection) {
                if (notice->property == XCB_ATOM_NONE) {
                    return {};
                }
                break;
            }
        }
    }
    X11Answer answer;
    xcb_atom_t type = XCB_ATOM_NONE;
    if (!takeProperty(connection, window, property, type, answer.bytes)) {
        return silent;
    }
    if (type == incremental) {
        // A large text comes in pieces, each put in the property once the last is taken; an
        // empty piece ends it.
        answer.bytes.clear();
        for (;;) {
            deadline.setRemainingTime(step);
            std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(
                nextEvent(connection, deadline), &std::free);
            if (!event) {
                return silent;
            }
            const auto* change = reinterpret_cast<xcb_property_notify_event_t*>(event.get());
            if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY || change->window != window ||
                change->atom != property || change->state != XCB_PROPERTY_NEW_VALUE) {
                continue;
            }
            QByteArray piece;
            if (!takeProperty(connection, window, property, type, piece)) {
                return silent;
            }
            if (piece.isEmpty()) {
                break;
            }
            answer.bytes.append(piece);
        }
    }
    if (type != utf8) {
        return {};
    }
    // As Qt has it: some programs end their text with a NUL, which is no character of it.
    if (answer.bytes.endsWith('\0')) {
        answer.bytes.chop(1);
    }
    answer.kind = X11Answer::Text;
    return answer;
}

// The last drop another X program announced: its source window and the time it named. A
// drag's source answers only a request for its text that names that time, which Qt reads
// from the announcement and keeps to itself, so it is noted here as it comes by, before Qt
// delivers the drop.
struct X11Drop {
    xcb_window_t source = XCB_NONE;
    xcb_timestamp_t time = XCB_CURRENT_TIME;
};
X11Drop lastX11Drop;

class X11DropWatch : public QAbstractNativeEventFilter {
public:
    // The atom is the display's, looked up anew for each application.
    void watchFor(xcb_atom_t drop) { m_drop = drop; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t") {
            return false;
        }
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
            const auto* notice = static_cast<const xcb_client_message_event_t*>(message);
            if (notice->type == m_drop && notice->format == 32) {
                lastX11Drop = {notice->data.data32[0], notice->data.data32[2]};
            }
        }
        return false;
    }

private:
    xcb_atom_t m_drop = XCB_ATOM_NONE;
};

// The selection whose text `data` is, and the time to ask it with, where another X program
// offers it: Qt's own data of the clipboard, the PRIMARY selection and a drop from another
// program are X's, while the program's own copies and drags are the QMimeData it made, read
// exactly as they are.
std::optional<std::pair<const char*, xcb_timestamp_t>> x11Selection(const QMimeData* data)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !data->inherits("QXcbMime")) {
        return std::nullopt;
    }
    QClipboard* board = QGuiApplication::clipboard();
    if (data == board->mimeData(QClipboard::Clipboard)) {
        return std::pair("CLIPBOARD", XCB_CURRENT_TIME);
    }
    if (data == board->mimeData(QClipboard::Selection)) {
        return std::pair("PRIMARY", XCB_CURRENT_TIME);
    }
    // A drop, read while its source waits for the word that it is done.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || lastX11Drop.source == XCB_NONE ||
        x11_selection::Owner(x11->connection(),
                             x11_selection::Atom(x11->connection(), "XdndSelection")) !=
            lastX11Drop.source) {
        return std::nullopt;
    }
    return std::pair("XdndSelection", lastX11Drop.time);
}

#endif

} // namespace

void WatchX11Drops()
{
#ifdef Q_OS_LINUX
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !x11) {
        return;
    }
    static X11DropWatch watch;
    watch.watchFor(x11_selection::Atom(x11->connection(), "XdndDrop"));
    lastX11Drop = {};
    QCoreApplication::instance()->installNativeEventFilter(&watch);
#endif
}

bool hasMimeText(const QMimeData* data)
{
    return data && (data->hasText() || data->hasFormat(QStringLiteral("text/plain;charset=utf-8")));
}

QString mimeText(const QMimeData* data)
{
    if (!data) {
        return {};
    }
    // Qt's text() decodes what came as UTF-8, so that a leading U+FEFF goes, and puts U+FFFD
    // for every byte that is not UTF-8; the bytes themselves are read here instead.
    const QString utf8 = QStringLiteral("text/plain;charset=utf-8");
    const QString plain = QStringLiteral("text/plain");
    QByteArray notUtf8;
    if (data->hasFormat(utf8)) {
        const QByteArray bytes = data->data(utf8);
        if (std::optional<QString> text = exactUtf8(bytes)) {
            return *text;
        }
        notUtf8 = bytes;
    }
#ifdef Q_OS_LINUX
    if (const auto selection =
            notUtf8.isEmpty() && data->hasFormat(plain) ? x11Selection(data) : std::nullopt) {
        const X11Answer answer = askX11Owner(selection->first, selection->second);
        if (answer.kind == X11Answer::Silent) {
            // Qt would wait longer still for the same owner.
            return {};
        }
        if (answer.kind == X11Answer::Text) {
            std::optional<QString> text = exactUtf8(answer.bytes);
            return text ? *text : QString::fromLatin1(answer.bytes);
        }
    }
#endif
    if (data->hasFormat(plain)) {
        // Without a charset the bytes say what they are: ISO 8859-1 is all a text that is not
        // UTF-8 can be read as without losing a byte. Another X program's STRING comes here
        // as UTF-8 already, read by Qt.
        const QByteArray bytes = data->data(plain);
        if (std::optional<QString> text = exactUtf8(bytes)) {
            return *text;
        }
        return QString::fromLatin1(bytes);
    }
    if (!notUtf8.isEmpty()) {
        return QString::fromLatin1(notUtf8);
    }
    return data->text();
}

#ifdef Q_OS_LINUX

namespace {

// Starts the keeper with the owner's window as its one argument, its standard input on
// `input` and its standard output on `output`. It gets a session of its own, so that the
// end of a terminal the program was started from does not end it, and no other descriptor.
bool startKeeper(const QByteArray& program, xcb_window_t owner, int input, int output)
{
    QByteArray window = QByteArray::number(owner);
    char* argv[] = {const_cast<char*>(program.constData()), window.data(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
    posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    sigset_t none;
    sigset_t ending;
    sigemptyset(&none);
    sigemptyset(&ending);
    for (int number : {SIGTERM, SIGHUP, SIGINT, SIGPIPE}) {
        sigaddset(&ending, number);
    }
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &ending);
    posix_spawnattr_setflags(&attributes,
                             POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, argv[0], &actions, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return failed == 0;
}

bool writeAll(int fd, const QByteArray& data)
{
    qsizetype done = 0;
    while (done < data.size()) {
        const ssize_t put = ::write(fd, data.constData() + done, size_t(data.size() - done));
        if (put < 0 && errno != EINTR) {
            return false;
        }
        done += put > 0 ? put : 0;
    }
    return true;
}

// Lets the keeper take over while this program goes on serving the clipboard, so that no
// paste goes unanswered meanwhile; a key or click of the user's waits, so that nothing
// copies anew while the text is handed over. The keeper says a word once it serves the
// text and closes its end when it ends without serving.
void waitForKeeper(int answer)
{
    QEventLoop loop;
    QSocketNotifier heard(answer, QSocketNotifier::Read);
    QObject::connect(&heard, &QSocketNotifier::activated, &loop, &QEventLoop::quit);
    // A keeper that says nothing for so long has stopped; it takes nothing once this
    // program has ended, as its owner window is gone then.
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

void KeepClipboardText()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        return;
    }
    QClipboard* board = QGuiApplication::clipboard();
    const QMimeData* data = board->mimeData();
    if (!board->ownsClipboard() || !data || !data->hasText()) {
        return;
    }
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) {
        return;
    }
    xcb_connection_t* connection = x11->connection();
    // A clipboard manager takes the text when Qt asks it, as the application ends.
    if (x11_selection::Owner(connection, x11_selection::Atom(connection, "CLIPBOARD_MANAGER")) !=
        XCB_NONE) {
        return;
    }
    // Qt's word that the clipboard is this program's can be older than the server's: another
    // program may have copied a moment ago, before its notice was read. The server's owner
    // decides, and the keeper takes the clipboard only from that window.
    const xcb_window_t owner =
        x11_selection::Owner(connection, x11_selection::Atom(connection, "CLIPBOARD"));
    const QString keeper =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("tovrel95-clipboard"));
    if (!x11_selection::MadeHere(connection, owner) || !QFileInfo(keeper).isExecutable()) {
        return;
    }

    int toKeeper[2];
    int fromKeeper[2];
    if (::pipe2(toKeeper, O_CLOEXEC) != 0) {
        return;
    }
    if (::pipe2(fromKeeper, O_CLOEXEC) != 0) {
        ::close(toKeeper[0]);
        ::close(toKeeper[1]);
        return;
    }
    const bool started = startKeeper(QFile::encodeName(keeper), owner, toKeeper[0], fromKeeper[1]);
    ::close(toKeeper[0]);
    ::close(fromKeeper[1]);
    if (started) {
        // A keeper that ends early must not end this program with SIGPIPE; it is ending anyway.
        std::signal(SIGPIPE, SIG_IGN);
        const bool written = writeAll(toKeeper[1], data->text().toUtf8());
        ::close(toKeeper[1]);
        if (written) {
            waitForKeeper(fromKeeper[0]);
        }
    } else {
        ::close(toKeeper[1]);
    }
    ::close(fromKeeper[0]);
}

#else

void KeepClipboardText() {}

#endif

} // namespace window_services
