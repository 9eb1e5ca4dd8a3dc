#include "programicon.h"

#include "look.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

QPixmap paintIcon(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 64.0, size / 64.0);

    painter.setPen(QPen(Look::purple, 2));
    painter.setBrush(Look::rose);
    painter.drawEllipse(QRectF(2, 2, 60, 60));

    // The Uranus glyph: a circle with a dot under a cross with a spire.
    QPen glyph(Look::purple, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(glyph);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(22, 36, 20, 20));
    painter.drawLine(QPointF(32, 36), QPointF(32, 10));
    painter.drawLine(QPointF(22, 22), QPointF(42, 22));
    QPainterPath spire;
    spire.moveTo(25, 16);
    spire.lineTo(32, 9);
    spire.lineTo(39, 16);
    painter.drawPath(spire);
    painter.setBrush(Look::purple);
    painter.drawEllipse(QPointF(32, 46), 3, 3);
    return pixmap;
}

} // namespace

QIcon programIcon()
{
    static const QIcon icon = [] {
        QIcon built;
        for (const int size : {16, 32, 48, 64})
            built.addPixmap(paintIcon(size));
        return built;
    }();
    return icon;
}
