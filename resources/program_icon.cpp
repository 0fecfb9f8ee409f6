#include "program_icon.h"

#include "icon_pixels.h"

#include <QColorSpace>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <array>

namespace {

constexpr std::array shippedSizes{16, 24, 32, 48, 64, 128, 256};

// The sizes a window hands to the window manager. Larger pictures are still drawn when a
// caller asks for one, but a title bar or a task switcher never needs them, and the desktop
// takes its own large sizes from the installed icon theme.
constexpr int largestOffered = 64;

// Makes a picture only when a window first asks for a size it needs: decoding all seven at
// start-up cost more than reading a small entry file. The sizes a window offers come decoded
// already (icon_pixels.h).
class ProgramIconEngine final : public QIconEngine {
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return iconFor(size).pixmap(size, mode, state);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int side = std::min(size.width(), size.height());
        return QSize(std::min(side, shippedSizes.back()), std::min(side, shippedSizes.back()));
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (int side : shippedSizes) {
            if (side <= largestOffered) {
                sizes.append(QSize(side, side));
            }
        }
        return sizes;
    }

    QIconEngine* clone() const override { return new ProgramIconEngine(*this); }
    QString key() const override { return QStringLiteral("ProgramIconEngine"); }

private:
    // The smallest shipped picture at least as large as asked, so scaling only ever shrinks.
    const QIcon& iconFor(const QSize& size)
    {
        const int wanted = std::max(size.width(), size.height());
        std::size_t slot = shippedSizes.size() - 1;
        for (std::size_t i = 0; i < shippedSizes.size(); ++i) {
            if (shippedSizes[i] >= wanted) {
                slot = i;
                break;
            }
        }
        QIcon& icon = loaded_[slot];
        if (icon.isNull()) {
            icon.addPixmap(picture(shippedSizes[slot]));
        }
        return icon;
    }

    static QPixmap picture(int side)
    {
        for (std::size_t i = 0; i < kIconPixelsCount; ++i) {
            const IconPixels& shipped = kIconPixels[i];
            if (shipped.side == side) {
                QImage image(shipped.pixels, side, side, side * 4,
                             QImage::Format_ARGB32_Premultiplied);
                image.setColorSpace(QColorSpace::fromIccProfile(
                    QByteArray::fromRawData(shipped.colorSpace, shipped.colorSpaceSize)));
                return QPixmap::fromImage(image);
            }
        }
        // Read as what it is: a reader left to find the format by itself first asks every
        // image-format plugin Qt has, and so loads them all.
        QImageReader reader(QStringLiteral(":/icons/tovrel95-%1.png").arg(side), "png");
        reader.setAutoDetectImageFormat(false);
        return QPixmap::fromImageReader(&reader);
    }

    std::array<QIcon, shippedSizes.size()> loaded_;
};

} // namespace

QIcon ProgramIcon()
{
    // One engine for every window, so a picture once decoded is decoded for all of them.
    static const QIcon icon(new ProgramIconEngine);
    return icon;
}
