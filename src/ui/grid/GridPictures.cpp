/*
 * Paints the 16 by 16 folder picture in code on a transparent pixmap, body first, then tab.
 */
#include "ui/grid/GridPictures.h"

#include <QtGui/QPainter>

QPixmap GridGroupFolderPicture()
{
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter painter(&p);
    painter.setPen(QColor(0x80, 0x00, 0x00));
    painter.setBrush(QColor(0xF0, 0xC8, 0x60));
    painter.drawRect(1, 4, 13, 9);
    painter.drawRect(1, 2, 6, 2);
    return p;
}
