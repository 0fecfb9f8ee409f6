// Another X11 program for the end-to-end tests, in one of three parts:
//
//   x11_peer drop-target X Y   a window titled "Drop target" at X, Y that takes dropped text
//                              and prints, for each drop, one line: the formats offered,
//                              separated by blanks, a tab, and the text as UTF-8 in hex
//                              (as it came, where it came as text/plain;charset=utf-8)
//   x11_peer drag-source X Y HEX
//                              a window titled "Drag source" at X, Y; a press of the left
//                              button in it starts a drag of the bytes HEX as text, which
//                              Qt offers as UTF8_STRING, STRING, TEXT and text/plain
//   x11_peer clipboard-manager owns CLIPBOARD_MANAGER, as a desktop's clipboard manager
//                              does, prints "ready", and answers every request to save the
//                              clipboard with a refusal after printing "asked to save the
//                              clipboard"
#include "x11_selection.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

class DropTarget : public QWidget {
protected:
    void dragEnterEvent(QDragEnterEvent* event) override
    {
        if (event->mimeData()->hasText()) {
            event->acceptProposedAction();
        }
    }

    void dragMoveEvent(QDragMoveEvent* event) override { event->acceptProposedAction(); }

    void dropEvent(QDropEvent* event) override
    {
        event->acceptProposedAction();
        const QByteArray formats = event->mimeData()->formats().join(QLatin1Char(' ')).toUtf8();
        // The bytes as they came, where the format names its encoding: a conversion to a
        // string would drop a leading U+FEFF.
        const QMimeData* data = event->mimeData();
        const QString utf8 = QStringLiteral("text/plain;charset=utf-8");
        const QByteArray text =
            (data->hasFormat(utf8) ? data->data(utf8) : data->text().toUtf8()).toHex();
        std::printf("%s\t%s\n", formats.constData(), text.constData());
        std::fflush(stdout);
    }
};

int dropTarget(int argc, char* argv[])
{
    QApplication app(argc, argv);
    DropTarget target;
    target.setWindowTitle(QStringLiteral("Drop target"));
    target.setAcceptDrops(true);
    target.setGeometry(std::atoi(argv[2]), std::atoi(argv[3]), 300, 200);
    target.show();
    return app.exec();
}

class DragSource : public QWidget {
public:
    explicit DragSource(QByteArray bytes) : m_bytes(std::move(bytes)) {}

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton) {
            return;
        }
        // Set as bytes, they go out untouched under each target.
        auto* data = new QMimeData;
        data->setData(QStringLiteral("text/plain"), m_bytes);
        auto* drag = new QDrag(this);
        drag->setMimeData(data);
        const Qt::DropAction done = drag->exec(Qt::CopyAction);
        std::printf("dropped %d\n", int(done));
        std::fflush(stdout);
    }

private:
    QByteArray m_bytes;
};

int dragSource(int argc, char* argv[])
{
    QApplication app(argc, argv);
    DragSource source(QByteArray::fromHex(argv[4]));
    source.setWindowTitle(QStringLiteral("Drag source"));
    source.setGeometry(std::atoi(argv[2]), std::atoi(argv[3]), 200, 100);
    source.show();
    return app.exec();
}

int clipboardManager()
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        return 1;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t window = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, screen->root_visual, 0, nullptr);
    const xcb_atom_t manager = x11_selection::Atom(connection, "CLIPBOARD_MANAGER");
    const xcb_atom_t saveTargets = x11_selection::Atom(connection, "SAVE_TARGETS");
    xcb_set_selection_owner(connection, window, manager, XCB_CURRENT_TIME);
    const bool owning = x11_selection::Owner(connection, manager) == window;
    if (!owning) {
        return 1;
    }
    std::puts("ready");
    std::fflush(stdout);
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        if ((event->response_type & 0x7f) == XCB_SELECTION_REQUEST) {
            const auto* request = reinterpret_cast<xcb_selection_request_event_t*>(event);
            if (request->target == saveTargets) {
                std::puts("asked to save the clipboard");
                std::fflush(stdout);
            }
            xcb_selection_notify_event_t refusal = {};
            refusal.response_type = XCB_SELECTION_NOTIFY;
            refusal.time = request->time;
            refusal.requestor = request->requestor;
            refusal.selection = request->selection;
            refusal.target = request->target;
            refusal.property = XCB_ATOM_NONE;
            xcb_send_event(connection, 0, request->requestor, XCB_EVENT_MASK_NO_EVENT,
                           reinterpret_cast<const char*>(&refusal));
            xcb_flush(connection);
        }
        std::free(event);
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc == 4 && std::strcmp(argv[1], "drop-target") == 0) {
        return dropTarget(argc, argv);
    }
    if (argc == 5 && std::strcmp(argv[1], "drag-source") == 0) {
        return dragSource(argc, argv);
    }
    if (argc == 2 && std::strcmp(argv[1], "clipboard-manager") == 0) {
        return clipboardManager();
    }
    std::fputs("usage: x11_peer drop-target X Y | x11_peer drag-source X Y HEX | "
               "x11_peer clipboard-manager\n",
               stderr);
    return 2;
}
