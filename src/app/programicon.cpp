#include "programicon.h"

#include <QDir>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>

namespace {

// The icon's images, rendered from the scalable drawing when the program is
// built; each is read only when a size near it is asked for.
class RenderedIconEngine : public QIconEngine
{
public:
    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const QImage image = readImage(size.width());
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
    // The smallest image at least `size` wide, or the largest there is.
    static QImage readImage(int size)
    {
        const QDir images(QStringLiteral(":/icons"));
        int best = 0;
        for (const QString &name : images.entryList({QStringLiteral("icon-*.png")})) {
            const int rendered = name.section(QLatin1Char('-'), 1).section(QLatin1Char('.'), 0, 0).toInt();
            if (best == 0 || (best < size ? rendered > best : rendered >= size && rendered < best))
                best = rendered;
        }
        // Read as what it is: probing the contents would load every image
        // plugin to ask it.
        QImageReader reader(images.filePath(QStringLiteral("icon-%1.png").arg(best)), "png");
        reader.setAutoDetectImageFormat(false);
        return reader.read();
    }
};

} // namespace

QIcon programIcon()
{
    return QIcon(new RenderedIconEngine);
}
