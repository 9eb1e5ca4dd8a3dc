#include "programicon.h"

#include <QIconEngine>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <iterator>

namespace {

// renderedIcons: the icon's drawing rendered at several sizes when the
// program is built, as pixel tables.
#include "programicon_images.inc"

// Serves the rendered image nearest the size asked for, scaled to it where
// no image has that size.
class RenderedIconEngine : public QIconEngine
{
public:
    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const QImage image = renderedImage(size.width());
        return QPixmap::fromImage(image.size() == size
                                      ? image
                                      : image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    // What the window manager is offered for title bars and task lists.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {QSize(16, 16), QSize(32, 32), QSize(48, 48)};
    }

    QIconEngine *clone() const override { return new RenderedIconEngine; }

private:
    // The smallest image at least `size` wide, or the largest there is; it
    // reads the table in place.
    static QImage renderedImage(int size)
    {
        const auto *const end = std::end(renderedIcons);
        const auto *best = std::find_if(std::begin(renderedIcons), end,
                                        [size](const auto &image) { return image.size >= size; });
        if (best == end)
            --best;
        return QImage(reinterpret_cast<const uchar *>(best->pixels), best->size, best->size,
                      QImage::Format_ARGB32_Premultiplied);
    }
};

} // namespace

QIcon programIcon()
{
    return QIcon(new RenderedIconEngine);
}
