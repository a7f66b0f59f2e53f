#include "outputchecks.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QProcess>

ToolResult runTool(const QString &p_Program, const QStringList &p_Arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(p_Program, p_Arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), process.readAllStandardOutput()};
}

QImage rasterisePdf(const QString &p_FileName, const QString &p_Folder, int p_Dpi)
{
    const QString prefix = QDir(p_Folder).filePath("raster");
    const QStringList arguments{"-q",          "-png",     "-r",  QString::number(p_Dpi),
                                "-singlefile", p_FileName, prefix};
    if (runTool("pdftoppm", arguments).exitCode != 0)
        return QImage();
    QImage page(prefix + ".png");
    QFile::remove(prefix + ".png");
    return page.convertToFormat(QImage::Format_RGB32);
}

QImage rasteriseSentColours(const QString &p_FileName, const QString &p_Folder, int p_Dpi)
{
    const QString png = QDir(p_Folder).filePath("raster.png");
    const QStringList arguments{"draw", "-q", "-r", QString::number(p_Dpi), "-o", png, p_FileName};
    if (runTool("mutool", arguments).exitCode != 0)
        return QImage();
    QImage page(png);
    QFile::remove(png);
    return page.convertToFormat(QImage::Format_RGB32);
}

QString coarseDifference(const QImage &p_Actual, const QImage &p_Expected)
{
    const QSize grid(40, 52);
    constexpr int Tolerance = 40;
    const QImage actual = p_Actual.convertToFormat(QImage::Format_RGB32)
                              .scaled(grid, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage expected = p_Expected.convertToFormat(QImage::Format_RGB32)
                                .scaled(grid, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    for (int y = 0; y < grid.height(); ++y)
        for (int x = 0; x < grid.width(); ++x) {
            const QColor a = actual.pixelColor(x, y);
            const QColor e = expected.pixelColor(x, y);
            const int difference = qMax(qAbs(a.red() - e.red()), qMax(qAbs(a.green() - e.green()),
                                                                      qAbs(a.blue() - e.blue())));
            if (difference > Tolerance)
                return QString("cell %1,%2 of %3x%4 is %5, expected %6")
                    .arg(x)
                    .arg(y)
                    .arg(grid.width())
                    .arg(grid.height())
                    .arg(a.name(), e.name());
        }
    return QString();
}
