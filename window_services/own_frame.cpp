#include "own_frame.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <QWindow>
#include <cstdint>
#include <cstring>
#include <type_traits>

#ifdef Q_OS_LINUX
#include <dlfcn.h>
#endif

namespace window_services {

namespace {

constexpr int Border = 1;
constexpr int CaptionHeight = 28;
constexpr int CloseBoxSize = 20;

// The caption strip across the top of the window, and the thin border around the rest,
// which it paints on its window's margins.
class OwnFrame : public QWidget {
public:
    explicit OwnFrame(QWidget& window) : QWidget(&window), m_window(window)
    {
        setObjectName(QStringLiteral("ownFrameCaption"));
        // The margins keep the window's layout out of the strip and off the border, which would
        // otherwise lie under its contents.
        window.setContentsMargins(Border, CaptionHeight, Border, Border);
        window.installEventFilter(this);
        setGeometry(0, 0, window.width(), CaptionHeight);
        raise();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_window) {
            switch (event->type()) {
            case QEvent::Resize:
                // The strip is in no layout, so its width has to be set by hand at each resize;
                // raising it keeps it above children made after it.
                setGeometry(0, 0, m_window.width(), CaptionHeight);
                raise();
                break;
            case QEvent::Paint: {
                // The window's own painting follows and leaves its margins alone.
                QPainter painter(&m_window);
                painter.setPen(frameColour());
                // drawRect puts its right and bottom lines one pixel beyond the rectangle's size,
                // so it is taken in by one: in a window 300 wide the right line falls on x = 299,
                // the last column.
                painter.drawRect(m_window.rect().adjusted(0, 0, -1, -1));
                break;
            }
            case QEvent::WindowTitleChange:
            case QEvent::WindowIconChange:
            case QEvent::ActivationChange:
                update();
                break;
            default:
                break;
            }
        }
        // The events are only watched: the base class answers false, so the window still handles
        // each of them itself.
        return QWidget::eventFilter(watched, event);
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QPalette& colours = palette();
        const bool active = m_window.isActiveWindow();
        painter.fillRect(rect(), colours.color(QPalette::Active, QPalette::Window).darker(108));
        painter.setPen(frameColour());
        painter.drawLine(0, 0, width() - 1, 0);
        painter.drawLine(0, 0, 0, height() - 1);
        painter.drawLine(width() - 1, 0, width() - 1, height() - 1);

        const int iconSize = CaptionHeight - 10;
        const QRect iconRect(6, (CaptionHeight - iconSize) / 2, iconSize, iconSize);
        const QIcon icon = m_window.windowIcon();
        if (!icon.isNull()) {
            icon.paint(&painter, iconRect);
        }

        const QColor text =
            colours.color(active ? QPalette::Active : QPalette::Disabled, QPalette::WindowText);
        painter.setPen(text);
        const QRect close = closeBox();
        // Six pixels stay free on both sides. In a window 300 wide the icon ends at x = 23 and the
        // close box starts at 274, so the title gets 239 pixels from x = 29, up to 267.
        const QRect titleRect(iconRect.right() + 6, 0, close.left() - iconRect.right() - 12,
                              CaptionHeight);
        painter.drawText(titleRect, Qt::AlignCenter,
                         painter.fontMetrics().elidedText(m_window.windowTitle(), Qt::ElideRight,
                                                          titleRect.width()));

        if (m_closePressed && m_overClose) {
            painter.fillRect(close, colours.color(QPalette::Active, QPalette::Mid));
        }
        QPen cross(text, 2);
        painter.setPen(cross);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF mark = QRectF(close).adjusted(6, 6, -6, -6);
        painter.drawLine(mark.topLeft(), mark.bottomRight());
        painter.drawLine(mark.bottomLeft(), mark.topRight());
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton) {
            return;
        }
        if (closeBox().contains(event->position().toPoint())) {
            m_closePressed = m_overClose = true;
            update();
        } else if (QWindow* handle = m_window.windowHandle()) {
            // The compositor moves the window; it has no other use for the caption.
            handle->startSystemMove();
        }
    }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        // Qt keeps sending moves here while the button is held, even from outside the strip, so
        // the box loses its pressed look when the pointer leaves it and regains it on return.
        if (m_closePressed) {
            const bool over = closeBox().contains(event->position().toPoint());
            if (over != m_overClose) {
                m_overClose = over;
                update();
            }
        }
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton || !m_closePressed) {
            return;
        }
        // Reset before close(), because the window may refuse to close and the box must not stay
        // pressed then.
        m_closePressed = false;
        update();
        if (closeBox().contains(event->position().toPoint())) {
            // As the close box of any frame: the window's close handler decides.
            m_window.close();
        }
    }

private:
    QRect closeBox() const
    {
        // Reckoned from the present width at each call, so painting and hit testing agree after a
        // resize.
        return QRect(width() - CloseBoxSize - 6, (CaptionHeight - CloseBoxSize) / 2, CloseBoxSize,
                     CloseBoxSize);
    }

    QColor frameColour() const { return palette().color(QPalette::Active, QPalette::Shadow); }

    QWidget& m_window;
    bool m_closePressed = false;
    bool m_overClose = false;
};

#ifdef Q_OS_LINUX
// The few calls of the Wayland client library that reading the compositor's globals takes.
// The library is looked up only where Qt's Wayland platform runs, which has loaded it
// already: the program does not link it, so a start on X11 neither loads nor needs it.
struct WaylandClient {
    using Display = void;
    using Proxy = void;
    using Global = void (*)(void*, Proxy*, std::uint32_t, const char*, std::uint32_t);
    using GlobalRemove = void (*)(void*, Proxy*, std::uint32_t);
    struct RegistryListener {
        Global global;
        GlobalRemove globalRemove;
    };

    Display* (*connect)(const char*) = nullptr;
    void (*disconnect)(Display*) = nullptr;
    int (*roundtrip)(Display*) = nullptr;
    Proxy* (*marshalConstructor)(Proxy*, std::uint32_t, const void*, ...) = nullptr;
    int (*addListener)(Proxy*, void (**)(void), void*) = nullptr;
    void (*destroy)(Proxy*) = nullptr;
    const void* registryInterface = nullptr;

    bool load()
    {
        void* library = ::dlopen("libwayland-client.so.0", RTLD_LAZY | RTLD_NOLOAD);
        if (!library) {
            return false;
        }
        const auto take = [library](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(
                ::dlsym(library, name));
            return function != nullptr;
        };
        registryInterface = ::dlsym(library, "wl_registry_interface");
        // The library stays loaded: Qt's platform holds it for the program's life.
        return take(connect, "wl_display_connect") && take(disconnect, "wl_display_disconnect") &&
               take(roundtrip, "wl_display_roundtrip") &&
               take(marshalConstructor, "wl_proxy_marshal_constructor") &&
               take(addListener, "wl_proxy_add_listener") && take(destroy, "wl_proxy_destroy") &&
               registryInterface;
    }
};

void NoteGlobal(void* offered, void*, std::uint32_t, const char* interface, std::uint32_t)
{
    if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0) {
        *static_cast<bool*>(offered) = true;
    }
}

void IgnoreRemovedGlobal(void*, void*, std::uint32_t) {}

// Whether the compositor draws the frames of windows that ask it to (the xdg-decoration
// protocol, which KDE's and wlroots' compositors offer and GNOME's and weston do not). Qt leaves
// the frame to the compositor wherever that is offered; where it is not, Qt draws its own. The
// answer comes from a short connection of its own to the same compositor, since Qt lends out
// its own only through its private interfaces; where that cannot be had, the answer is no,
// and the window draws its own frame, as it does where the protocol is missing.
bool CompositorDrawsFrames()
{
    WaylandClient wayland;
    if (!wayland.load()) {
        return false;
    }
    WaylandClient::Display* display = wayland.connect(nullptr);
    if (!display) {
        return false;
    }
    constexpr std::uint32_t GetRegistry = 1; // wl_display.get_registry
    bool offered = false;
    WaylandClient::Proxy* registry =
        wayland.marshalConstructor(display, GetRegistry, wayland.registryInterface, nullptr);
    static WaylandClient::RegistryListener listener{NoteGlobal, IgnoreRemovedGlobal};
    if (registry &&
        wayland.addListener(registry, reinterpret_cast<void (**)(void)>(&listener), &offered) ==
            0 &&
        wayland.roundtrip(display) < 0) {
        offered = false;
    }
    if (registry) {
        wayland.destroy(registry);
    }
    wayland.disconnect(display);
    return offered;
}
#endif

} // namespace

bool DrawsOwnFixedFrames()
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        return false;
    }
#ifdef Q_OS_LINUX
    // Asked once: the compositor does not change while the program runs.
    static const bool compositorDraws = CompositorDrawsFrames();
    return !compositorDraws;
#else
    return true;
#endif
}

void DrawOwnFixedFrameWhereNeeded(QWidget& window)
{
    if (!DrawsOwnFixedFrames()) {
        return;
    }
    // Qt drops the frameless hint again beside any hint on what the frame should offer.
    window.setWindowFlags((window.windowFlags() & Qt::WindowType_Mask) | Qt::FramelessWindowHint);
    new OwnFrame(window);
}

} // namespace window_services
