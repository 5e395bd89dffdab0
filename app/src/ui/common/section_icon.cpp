#include "ui/common/section_icon.h"

#include <QPainter>
#include <QPixmap>

QIcon sectionIcon(const QString& name) {
    // One neutral mark for every section until the icon set comes; the name picks its shape.
    QPixmap pixmap(40, 40);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x6b, 0x72, 0x80), 3));
    painter.setBrush(Qt::NoBrush);
    const QRectF box(7, 7, 26, 26);
    switch (qHash(name) % 3) {
    case 0:
        painter.drawRoundedRect(box, 6, 6);
        break;
    case 1:
        painter.drawEllipse(box);
        break;
    default:
        painter.drawRoundedRect(box.adjusted(0, 4, 0, -4), 4, 4);
        break;
    }
    return QIcon(pixmap);
}
