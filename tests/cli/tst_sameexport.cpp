#include "applicationattributes.h"
#include "filesmodule.h"
#include "mainwindow.h"
#include "modaldialog.h"
#include "outputchecks.h"
#include "outputjob.h"
#include "ownsettings.h"
#include "qposterscene.h"
#include "qposterview.h"
#include "quillbayrun.h"
#include "testcovers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

// The command line and the window write the same cover alike: the same PNG,
// pixel for pixel, and PDFs that draw alike, hold the same images and open
// as the same cover.
class TestSameExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sameAsTheWindow_data();
    void sameAsTheWindow();

private:
    QString path(const QString &p_Name) const { return m_Dir.filePath(p_Name); }
    bool saveFromWindow(MainWindow &p_Window, const char *p_Button, const QString &p_FileName);

    OwnSettings m_Settings;
    QTemporaryDir m_Dir;
    QStringList m_Covers;
};

namespace {
QByteArray readAll(const QString &p_FileName)
{
    QFile file(p_FileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The images of a PDF as pdfimages -j takes them out: a JPEG as its bytes.
QList<QByteArray> pdfImages(const QString &p_FileName, const QString &p_Prefix)
{
    if (runTool(QStringLiteral("pdfimages"), {"-j", p_FileName, p_Prefix}).exitCode != 0)
        return {};
    QList<QByteArray> images;
    const QFileInfo prefix(p_Prefix);
    for (const QString &name : prefix.dir().entryList({prefix.fileName() + QStringLiteral("-*")},
                                                      QDir::Files, QDir::Name))
        images.append(readAll(prefix.dir().filePath(name)));
    return images;
}
// Where two pictures of one size differ, for the failure's message.
QString differingArea(const QImage &p_Actual, const QImage &p_Expected)
{
    if (p_Actual.size() != p_Expected.size())
        return QStringLiteral("sizes differ");
    QRect area;
    for (int y = 0; y < p_Actual.height(); ++y)
        for (int x = 0; x < p_Actual.width(); ++x)
            if (p_Actual.pixel(x, y) != p_Expected.pixel(x, y))
                area |= QRect(x, y, 1, 1);
    return QStringLiteral("pixels differ within %1,%2 %3x%4")
        .arg(area.x())
        .arg(area.y())
        .arg(area.width())
        .arg(area.height());
}
} // namespace

void TestSameExport::initTestCase()
{
    QVERIFY(m_Settings.isValid());
    QVERIFY(m_Dir.isValid());
    m_Covers = writeTestCovers(m_Dir.path());
    QCOMPARE(m_Covers.size(), 3);
}

bool TestSameExport::saveFromWindow(MainWindow &p_Window, const char *p_Button,
                                    const QString &p_FileName)
{
    auto answer = answerNextDialog<QFileDialog>(
        [p_FileName](QFileDialog *p_Dialog) { chooseFile(p_Dialog, p_FileName); });
    p_Window.findChild<QAbstractButton *>(p_Button)->click();
    if (!answer.answered())
        return false;
    return QTest::qWaitFor([&]() { return !p_Window.findChild<OutputJob *>(); }) &&
           QFile::exists(p_FileName);
}

void TestSameExport::sameAsTheWindow_data()
{
    QTest::addColumn<int>("cover");
    QTest::newRow("texts alone") << 0;
    QTest::newRow("camera JPEG, turned by EXIF") << 1;
    QTest::newRow("lossless photo, lines of body text") << 2;
}

void TestSameExport::sameAsTheWindow()
{
    QFETCH(int, cover);
    const QString name = QStringLiteral("cover%1").arg(cover);
    const QString windowPng = path(name + "-window.png");
    const QString windowPdf = path(name + "-window.pdf");
    {
        MainWindow window;
        window.openFile(m_Covers.at(cover));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(saveFromWindow(window, "save_image_button", windowPng));
        QVERIFY(saveFromWindow(window, "save_pdf_button", windowPdf));
        window.findChild<QPosterView *>()->scene()->history()->setClean();
    }
    const QString linePng = path(name + "-line.png");
    const QString linePdf = path(name + "-line.pdf");
    QCOMPARE(runQuillbay({"--export", linePng, m_Covers.at(cover)}).exitCode, 0);
    QCOMPARE(runQuillbay({"--export", linePdf, m_Covers.at(cover)}).exitCode, 0);

    const QImage png(windowPng);
    QVERIFY(!png.isNull());
    const QImage line(linePng);
    QVERIFY2(line == png, qPrintable(differingArea(line, png)));

    const QImage page = rasterisePdf(windowPdf, m_Dir.path(), 60);
    QVERIFY(!page.isNull());
    QCOMPARE(rasterisePdf(linePdf, m_Dir.path(), 60), page);

    const QList<QByteArray> images = pdfImages(windowPdf, path(name + "-window-image"));
    QCOMPARE(pdfImages(linePdf, path(name + "-line-image")), images);
    // The camera's own JPEG, byte for byte, in both.
    if (cover == 1)
        QCOMPARE(images.value(0),
                 readAll(QStringLiteral(QUILLBAY_COVER_FIXTURES "/quadrants-orientation8.jpg")));

    const DocumentFiles *files = documentFiles();
    QVERIFY(files);
    const ReadCover fromWindow = files->readCover(windowPdf);
    const ReadCover fromLine = files->readCover(linePdf);
    QCOMPARE(fromLine.read.cover.error, QString());
    QCOMPARE(fromWindow.read.cover.error, QString());
    const CoverState &a = fromLine.read.cover.state;
    const CoverState &b = fromWindow.read.cover.state;
    for (const auto &[line, window] :
         {std::pair(a.title, b.title), std::pair(a.subTitle, b.subTitle),
          std::pair(a.header, b.header), std::pair(a.text, b.text)}) {
        QCOMPARE(line.text, window.text);
        QCOMPARE(line.color, window.color);
        QCOMPARE(line.font, window.font);
    }
    QCOMPARE(a.titleBlockPos, b.titleBlockPos);
    QCOMPARE(a.headerBlockPos, b.headerBlockPos);
    QCOMPARE(a.photo.bytes, b.photo.bytes);
    QCOMPARE(a.photo.pos, b.photo.pos);
    QCOMPARE(a.photo.scale, b.photo.scale);
    QCOMPARE(a.photo.rotation, b.photo.rotation);
}

// The window as the program starts it: the PDF's resolution is the screen's
// logical one, which the program's own attributes set.
int main(int argc, char *argv[])
{
    setApplicationAttributes();
    QApplication application(argc, argv);
    TestSameExport test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_sameexport.moc"
