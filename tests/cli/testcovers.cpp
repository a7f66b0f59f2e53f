#include "testcovers.h"

#include "filesmodule.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>

namespace {
QByteArray readAll(const QString &p_FileName)
{
    QFile file(p_FileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

CoverTextState text(const QString &p_Text, const QColor &p_Color, int p_Points)
{
    QFont font(QStringLiteral("Calibri"));
    font.setPointSize(p_Points);
    return {p_Text, p_Color, font};
}
} // namespace

QString writeTestPhoto(const QString &p_FileName, int p_Width, int p_Height)
{
    QImage photo(p_Width, p_Height, QImage::Format_RGB32);
    QPainter painter(&photo);
    const int block = qMax(p_Width, p_Height) / 6;
    for (int y = 0; y * block < p_Height; ++y)
        for (int x = 0; x * block < p_Width; ++x)
            painter.fillRect(x * block, y * block, block, block,
                             QColor::fromHsv((y * 7 + x) * 47 % 360, 255, y % 2 ? 140 : 220));
    painter.end();
    return photo.save(p_FileName) ? p_FileName : QString();
}

QStringList writeTestCovers(const QString &p_Folder)
{
    const QDir folder(p_Folder);
    CoverState plain;
    plain.title = text(QStringLiteral("Spring"), QColor(200, 30, 40), 300);
    plain.subTitle = text(QStringLiteral("The garden issue"), QColor(20, 90, 160), 100);
    plain.header = text(QStringLiteral("Inside"), QColor(), 200);
    plain.text = text(QStringLiteral("Seeds, soil and sun."), QColor(10, 10, 10), 100);
    plain.titleBlockPos = QPointF(120, 80);
    plain.headerBlockPos = QPointF(160, 2200);

    CoverState camera = plain;
    camera.title.text = QStringLiteral("Summer");
    camera.photo.bytes = readAll(QStringLiteral(QUILLBAY_COVER_FIXTURES) +
                                 QStringLiteral("/quadrants-orientation8.jpg"));
    camera.photo.pos = QPointF(-300, 0);
    camera.photo.scale = 12.0;

    CoverState lossless = plain;
    lossless.title.text = QStringLiteral("Autumn");
    lossless.text.text = QStringLiteral("First line\nSecond, \"quoted\"\n\nAfter a blank line");
    lossless.photo.bytes =
        readAll(writeTestPhoto(folder.filePath(QStringLiteral("cover-photo.png")), 400, 300));
    lossless.photo.scale = 10.0;
    lossless.photo.rotation = 90.0;
    lossless.photo.pos = QPointF(3000, 0);
    lossless.titleBlockPos = QPointF(900, 400);
    lossless.headerBlockPos = QPointF(100, 2600);

    QStringList files;
    const DocumentFiles *module = documentFiles();
    int i = 0;
    for (const CoverState &state : {plain, camera, lossless}) {
        const QString name = folder.filePath(QStringLiteral("cover%1.quillbay").arg(++i));
        if (!module || !module->writeCoverFile(name, state).isEmpty())
            return {};
        files.append(name);
    }
    return files;
}
