/*
 * Wraps the platform style so that two extension-button pictures are handed out as icons holding
 * only a request. The first paint, measurement or null check makes the engine fetch the real icon
 * from the base style, and later calls reuse it. Other requests go straight through.
 */
#include "program_style.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>

namespace window_services {

namespace {

// One of the style's own pictures, asked of the style the first time it is drawn or
// measured. The style's answer depends on nothing but the picture asked for and the
// application's layout direction, as the menu bar asks for it.
class DeferredStandardIcon final : public QIconEngine {
public:
    DeferredStandardIcon(QStyle* style, QStyle::StandardPixmap picture)
        : m_style(style), m_picture(picture)
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        // The size comes in device pixels and QIcon takes logical ones: 32 by 32 at scale 2 asks
        // for 16 by 16 at ratio 2.
        return icon().pixmap(size / scale, scale, mode, state);
    }
    bool isNull() override { return icon().isNull(); }
    QIconEngine* clone() const override { return new DeferredStandardIcon(*this); }
    QString key() const override { return QStringLiteral("DeferredStandardIcon"); }

private:
    const QIcon& icon()
    {
        // The QPointer turns null if the style is destroyed first; an icon not yet read then stays
        // empty, while one already read is kept.
        if (!m_read && m_style) {
            m_icon = m_style->standardIcon(m_picture);
            m_read = true;
        }
        return m_icon;
    }

    QPointer<QStyle> m_style;
    QStyle::StandardPixmap m_picture;
    bool m_read = false;
    QIcon m_icon;
};

class ProgramStyle final : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap picture, const QStyleOption* option,
                       const QWidget* widget) const override
    {
        // A call with an option is not deferred, because the engine stores none to pass on later.
        if ((picture == SP_ToolBarHorizontalExtensionButton ||
             picture == SP_ToolBarVerticalExtensionButton) &&
            !option) {
            // The engine must ask the base style: this one would answer with another deferred
            // icon, without end.
            return QIcon(new DeferredStandardIcon(baseStyle(), picture));
        }
        return QProxyStyle::standardIcon(picture, option, widget);
    }
};

} // namespace

void UseProgramStyle() { QApplication::setStyle(new ProgramStyle); }

} // namespace window_services
