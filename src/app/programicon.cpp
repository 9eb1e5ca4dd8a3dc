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
