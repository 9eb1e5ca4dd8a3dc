#include "programicon.h"

#include <QIconEngine>
#include <QPainter>
#include <QSvgRenderer>

namespace {

// Renders the scalable icon at whatever size is asked for, when it is asked.
class SvgIconEngine : public QIconEngine
{
public:
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override
    {
        renderer().render(painter, rect);
    }

    // The default leaves the pixmap's background unset.
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap image(size);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        paint(&painter, image.rect(), mode, state);
        return image;
    }

    // Without sizes of its own, a scalable icon is rendered up to 128 pixels
    // for the window manager when a window is shown; these cover title bars
    // and task lists.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {QSize(16, 16), QSize(32, 32), QSize(48, 48)};
    }

    QIconEngine *clone() const override { return new SvgIconEngine; }

private:
    static QSvgRenderer &renderer()
    {
        static QSvgRenderer svg(QStringLiteral(":/icons/example.halvexa.HXFreeQelvaris.svg"));
        return svg;
    }
};

} // namespace

QIcon programIcon()
{
    return QIcon(new SvgIconEngine);
}
