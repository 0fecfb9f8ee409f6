#include "display_check.h"

#include "translations.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace window_services {

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

std::mutex g_heldLock;
std::vector<HeldMessage> g_held;
QtMessageHandler g_previous = nullptr;

QByteArray copied(const char* text) { return text ? QByteArray(text) : QByteArray(); }

const char* orNull(const QByteArray& text) { return text.isNull() ? nullptr : text.constData(); }

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        // The only end Qt knows for an application that got no platform. The application is
        // half made and nothing of the program's has started, so there is nothing to store
        // or close: say what is wrong and end here, before Qt's abort. No translator is
        // installed yet, so the words come straight from the catalogue.
        const QByteArray said =
            TranslateNow("DisplayCheck",
                         QT_TRANSLATE_NOOP("DisplayCheck", "Tovrel 95 needs a graphical desktop "
                                                           "session (X11 or Wayland)."))
                .toLocal8Bit() +
            '\n';
        std::fwrite(said.constData(), 1, static_cast<size_t>(said.size()), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    const std::lock_guard lock(g_heldLock);
    g_held.push_back({type, copied(context.file), context.line, copied(context.function),
                      copied(context.category), text});
}

} // namespace

DisplayCheck::DisplayCheck() { g_previous = qInstallMessageHandler(holdMessage); }

DisplayCheck::~DisplayCheck() { applicationMade(); }

void DisplayCheck::applicationMade()
{
    if (!m_watching) {
        return;
    }
    m_watching = false;
    qInstallMessageHandler(g_previous);
    std::vector<HeldMessage> held;
    {
        const std::lock_guard lock(g_heldLock);
        held.swap(g_held);
    }
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(orNull(message.file), message.line,
                                         orNull(message.function), orNull(message.category));
        g_previous(message.type, context, message.text);
    }
}

} // namespace window_services
