#include "testphotos.h"

#include <QColor>
#include <QPainter>

QImage patternPhoto(QSize p_Size)
{
    QImage photo(p_Size, QImage::Format_RGB32);
    QPainter painter(&photo);
    const int block = qMax(p_Size.width(), p_Size.height()) / 6;
    for (int y = 0; y * block < p_Size.height(); ++y)
        for (int x = 0; x * block < p_Size.width(); ++x)
            painter.fillRect(x * block, y * block, block, block,
                             QColor::fromHsv((y * 7 + x) * 47 % 360, 255, y % 2 ? 140 : 220));
    return photo;
}

QImage markedPhoto(QSize p_Size)
{
    QImage photo(p_Size, QImage::Format_RGB32);
    photo.fill(Qt::darkGreen);
    QPainter(&photo).fillRect(20, 30, 60, 40, Qt::yellow);
    return photo;
}
