#include "clipboard.h"

#include <QClipboard>
#include <QCoreApplication>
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

#ifdef Q_OS_LINUX
#include "x11_selection.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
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

} // namespace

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
    if (data->hasFormat(plain)) {
        // Without a charset the bytes say what they are: ISO 8859-1 is all a text that is not
        // UTF-8 can be read as without losing a byte. The X server's STRING and UTF8_STRING
        // come here as UTF-8 already, read by Qt.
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
