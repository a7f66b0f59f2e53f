#include "coverexport.h"
#include "coverpaper.h"
#include "coverpdf.h"
#include "graphicsphotoitem.h"
#include "outputchecks.h"
#include "ownsettings.h"
#include "qposterscene.h"
#include "qposterview.h"
#include "testphotos.h"
#include "unavailable.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

// The photo framed every way a user can, drawn by every output: each shows
// the same cover, and the cover shows the camera's photo turned, mirrored
// and zoomed as asked.
class TestFramingOutputs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everyOutputShowsTheFraming_data();
    void everyOutputShowsTheFraming();
    void pdfHoldsTheCamerasBytes();

private:
    QString path(const QString &p_Name) const { return m_Dir.filePath(p_Name); }

    OwnSettings m_Settings;
    QTemporaryDir m_Dir;
    std::unique_ptr<QPosterView> m_View;
    QPosterScene *m_Scene = nullptr;
};

namespace {
const QSize ImageSize(2513, 3263);
// Turned a quarter to the right by its EXIF orientation (6), so that the
// user's turns compose with the camera's.
const char CameraPhoto[] = "camera.jpg";

using Framing = std::function<void(QPosterScene *)>;
using Expected = std::function<QImage(const QImage &)>;

QImage turned(const QImage &p_Image, double p_Degrees)
{
    return p_Image.transformed(QTransform().rotate(p_Degrees));
}

// The photo upright, as a viewer that reads its EXIF shows it.
QImage uprightPhoto(const QString &p_FileName)
{
    QImageReader reader(p_FileName);
    reader.setAutoTransform(true);
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

// The part of p_Page that shows the trimmed cover, at the image export's size.
QImage trimmed(const QImage &p_Page, QSizeF p_MediaPoints, QRectF p_TrimPoints)
{
    const double x = p_Page.width() / p_MediaPoints.width();
    const double y = p_Page.height() / p_MediaPoints.height();
    const QRect trim(qRound(p_TrimPoints.left() * x), qRound(p_TrimPoints.top() * y),
                     qRound(p_TrimPoints.width() * x), qRound(p_TrimPoints.height() * y));
    return p_Page.copy(trim).scaled(ImageSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The cover on a printout of any paper: drawn from the top-left corner,
// as large as the paper takes it with its proportions kept.
QImage coverOnPaper(const QImage &p_Page, QSizeF p_Cover)
{
    const double scale = qMin(p_Page.width() / p_Cover.width(), p_Page.height() / p_Cover.height());
    return p_Page
        .copy(QRect(0, 0, qRound(p_Cover.width() * scale), qRound(p_Cover.height() * scale)))
        .scaled(ImageSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QByteArray readAll(const QString &p_FileName)
{
    QFile file(p_FileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace
Q_DECLARE_METATYPE(Framing)
Q_DECLARE_METATYPE(Expected)

void TestFramingOutputs::initTestCase()
{
    QVERIFY(m_Settings.isValid());
    QVERIFY(m_Dir.isValid());
    // Stored sideways, 1200 x 900, and shown upright, 900 x 1200.
    QByteArray jpeg;
    {
        QBuffer buffer(&jpeg);
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QVERIFY(patternPhoto(QSize(1200, 900)).save(&buffer, "JPEG", 92));
    }
    // An EXIF block whose one entry is the orientation, 6, right after the start of image.
    const char exif[] = "\xff\xe1\x00\x22"
                        "Exif\0\0"
                        "II\x2a\x00\x08\x00\x00\x00"
                        "\x01\x00"
                        "\x12\x01\x03\x00\x01\x00\x00\x00\x06\x00\x00\x00"
                        "\x00\x00\x00\x00";
    jpeg.insert(2, QByteArray(exif, sizeof(exif) - 1));
    QFile camera(path(CameraPhoto));
    QVERIFY(camera.open(QIODevice::WriteOnly));
    QCOMPARE(camera.write(jpeg), qint64(jpeg.size()));
    camera.close();
    QCOMPARE(uprightPhoto(path(CameraPhoto)).size(), QSize(900, 1200));
}

void TestFramingOutputs::init()
{
    m_View = std::make_unique<QPosterView>(nullptr);
    m_View->resize(600, 800);
    m_View->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_View.get()));
    m_Scene = m_View->scene();
    // Texts off: only the photo is compared with its expected look.
    for (const auto set : {&QPosterScene::setTitle, &QPosterScene::setSubTitle,
                           &QPosterScene::setHeader, &QPosterScene::setText})
        (m_Scene->*set)(QString());
    m_Scene->openPhoto(path(CameraPhoto));
    QVERIFY(!m_Scene->photoState().bytes.isEmpty());
}

void TestFramingOutputs::cleanup()
{
    m_View.reset();
}

void TestFramingOutputs::everyOutputShowsTheFraming_data()
{
    QTest::addColumn<Framing>("framing");
    QTest::addColumn<Expected>("expected");
    const Expected asIs = [](const QImage &p_Photo) { return p_Photo; };
    QTest::newRow("fit") << Framing([](QPosterScene *) {}) << asIs;
    QTest::newRow("zoomed about a corner") << Framing([](QPosterScene *p_Scene) {
        p_Scene->zoomPhoto(3.0, p_Scene->sceneRect().bottomRight());
    }) << asIs;
    QTest::newRow("turned right once")
        << Framing([](QPosterScene *p_Scene) { p_Scene->turnPhotoRight(); })
        << Expected([](const QImage &p_Photo) { return turned(p_Photo, 90); });
    QTest::newRow("turned right three times") << Framing([](QPosterScene *p_Scene) {
        for (int i = 0; i < 3; ++i)
            p_Scene->turnPhotoRight();
    }) << Expected([](const QImage &p_Photo) { return turned(p_Photo, 270); });
    QTest::newRow("mirrored") << Framing([](QPosterScene *p_Scene) {
        p_Scene->flipPhotoHorizontal();
    }) << Expected([](const QImage &p_Photo) { return p_Photo.mirrored(true, false); });
    QTest::newRow("mirrored, then turned left") << Framing([](QPosterScene *p_Scene) {
        p_Scene->flipPhotoHorizontal();
        p_Scene->turnPhotoLeft();
    }) << Expected([](const QImage &p_Photo) {
        return turned(p_Photo.mirrored(true, false), -90);
    });
    QTest::newRow("turned left, zoomed, mirrored") << Framing([](QPosterScene *p_Scene) {
        p_Scene->turnPhotoLeft();
        p_Scene->zoomPhoto(1.8, QPointF(600, 900));
        p_Scene->flipPhotoHorizontal();
    }) << Expected([](const QImage &p_Photo) {
        return turned(p_Photo, -90).mirrored(true, false);
    });
    QTest::newRow("bleed filled") << Framing([](QPosterScene *p_Scene) {
        p_Scene->fillPhotoBleed();
    }) << asIs;
}

void TestFramingOutputs::everyOutputShowsTheFraming()
{
    QFETCH(Framing, framing);
    QFETCH(Expected, expected);
    framing(m_Scene);
    const QRectF page = m_Scene->sceneRect();
    // However framed, the photo spans the page's width as the fitted photo does.
    const QRectF photo = m_Scene->photoItem()->sceneBoundingRect();
    QVERIFY(photo.left() <= page.left() + 1e-6 && photo.right() >= page.right() - 1e-6);

    // The cover as it should look: the upright photo, turned and mirrored
    // as the user asked, drawn where the photo lies.
    QImage cover(ImageSize, QImage::Format_RGB32);
    cover.fill(Qt::white);
    {
        QPainter painter(&cover);
        painter.setClipRect(page);
        painter.drawImage(m_Scene->photoItem()->sceneBoundingRect(),
                          expected(uprightPhoto(path(CameraPhoto))));
    }

    const QString png = path("cover.png");
    QCOMPARE(exportCoverImage(m_Scene, png), QString());
    const QImage image(png);
    QCOMPARE(image.size(), ImageSize);
    QString difference = coarseDifference(image, cover);
    QVERIFY2(difference.isEmpty(), qPrintable("PNG: " + difference));

    const QString jpeg = path("cover.jpg");
    QCOMPARE(exportCoverImage(m_Scene, jpeg), QString());
    difference = coarseDifference(QImage(jpeg), cover);
    QVERIFY2(difference.isEmpty(), qPrintable("JPEG: " + difference));

    QTRY_VERIFY(m_View->viewport()->isVisible());
    const QImage preview = m_View->viewport()->grab().toImage();
    const QRect shown = m_View->mapFromScene(page).boundingRect();
    difference = coarseDifference(
        preview.copy(shown).scaled(ImageSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
        cover);
    QVERIFY2(difference.isEmpty(), qPrintable("preview: " + difference));

    for (const PdfPage kind : {PdfPage::Trimmed, PdfPage::Bleed}) {
        const QString pdf = path("cover.pdf");
        QCOMPARE(exportCoverPdf(m_Scene, m_Scene->state(), pdf, kind), QString());
        const double bleed = kind == PdfPage::Bleed ? CoverBleedPoints : 0.0;
        const QImage page = kind == PdfPage::Bleed ? rasteriseSentColours(pdf, m_Dir.path(), 150)
                                                   : rasterisePdf(pdf, m_Dir.path(), 150);
        const QImage drawn = trimmed(page, CoverTrimPoints + QSizeF(2 * bleed, 2 * bleed),
                                     QRectF(QPointF(bleed, bleed), CoverTrimPoints));
        difference = coarseDifference(drawn, cover);
        QVERIFY2(difference.isEmpty(),
                 qPrintable((kind == PdfPage::Bleed ? "bleed PDF: " : "PDF: ") + difference));
    }

    // On paper, through the test print queue (scripts/cups.sh), which keeps
    // each job as a PDF, edge to edge.
    const QString queue = qEnvironmentVariable("QUILLBAY_PRINTER");
    const QDir printed(qEnvironmentVariable("QUILLBAY_PRINT_DIR"));
    if (queue.isEmpty() || !QPrinterInfo::availablePrinterNames().contains(queue))
        SKIP_UNAVAILABLE("No print queue: set QUILLBAY_PRINTER and QUILLBAY_PRINT_DIR");
    const QStringList before = printed.entryList({"*.pdf"}, QDir::Files);
    {
        QPrinter printer;
        printer.setPrinterName(queue);
        printer.setPageSize(coverPaperSize());
        printer.setFullPage(true);
        renderCover(m_Scene, &printer);
    }
    QString printout;
    QImage paper;
    const auto printedOut = [&] {
        for (const QString &name : printed.entryList({"*.pdf"}, QDir::Files))
            if (!before.contains(name))
                printout = printed.filePath(name);
        paper = printout.isEmpty() ? QImage() : rasterisePdf(printout, m_Dir.path(), 100);
        return !paper.isNull();
    };
    QTRY_VERIFY_WITH_TIMEOUT(printedOut(), 30000);
    QFile::remove(printout);
    difference = coarseDifference(coverOnPaper(paper, page.size()), cover);
    QVERIFY2(difference.isEmpty(), qPrintable("print: " + difference));
}

// The framing is the drawing's transform: the camera's file goes in as it is.
void TestFramingOutputs::pdfHoldsTheCamerasBytes()
{
    m_Scene->turnPhotoRight();
    m_Scene->zoomPhoto(2.5, QPointF(300, 400));
    m_Scene->flipPhotoHorizontal();
    QCOMPARE(m_Scene->photoState().quarterTurns, 1);
    QVERIFY(m_Scene->photoState().mirrored);
    QCOMPARE(m_Scene->photoState().zoom, 2.5);
    for (const PdfPage kind : {PdfPage::Trimmed, PdfPage::Bleed}) {
        const QString pdf = path("camera.pdf");
        QCOMPARE(exportCoverPdf(m_Scene, m_Scene->state(), pdf, kind), QString());
        const QString prefix = path("extracted");
        QCOMPARE(runTool("pdfimages", {"-j", pdf, prefix}).exitCode, 0);
        QCOMPARE(readAll(prefix + "-000.jpg"), readAll(path(CameraPhoto)));
        QVERIFY(!QFile::exists(prefix + "-001.jpg"));
        QVERIFY(QFile::remove(prefix + "-000.jpg"));
    }
}

QTEST_MAIN(TestFramingOutputs)
#include "tst_framingoutputs.moc"
