#include "coverexport.h"
#include "mainwindow.h"
#include "modaldialog.h"
#include "outputchecks.h"
#include "outputjob.h"
#include "ownsettings.h"
#include "pdfconformance.h"
#include "qposterscene.h"
#include "qposterview.h"
#include "testphotos.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

Q_DECLARE_METATYPE(PdfPage)

namespace {
const QString Fixtures = QStringLiteral(QUILLBAY_COVER_FIXTURES);
const QSize ImageSize(2513, 3263);
// The trimmed page is 213 mm wide, with 3 mm of bleed for print.
constexpr double CoverTrimPointsWidth = 213.0 / 25.4 * 72;
constexpr double CoverBleedMillimetres = 3.0;

QByteArray readAll(const QString &p_FileName)
{
    QFile file(p_FileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The page of the PDF drawn by poppler at the PNG export's size.
QImage rasterisedAtImageSize(const QString &p_FileName, const QString &p_Folder)
{
    const QString prefix = QDir(p_Folder).filePath(QStringLiteral("page"));
    const ToolResult result =
        runTool(QStringLiteral("pdftoppm"),
                {"-png", "-singlefile", "-scale-to-x", QString::number(ImageSize.width()),
                 "-scale-to-y", QString::number(ImageSize.height()), p_FileName, prefix});
    return result.exitCode == 0 ? QImage(prefix + ".png").convertToFormat(QImage::Format_RGB32)
                                : QImage();
}

// The mean difference of one row or column, edge to edge; a white frame
// on a photo shows as a large one.
int edgeDifference(const QImage &p_Actual, const QImage &p_Expected, bool p_Row, int p_At)
{
    const int length = p_Row ? p_Actual.width() : p_Actual.height();
    qint64 sum = 0;
    for (int i = 0; i < length; ++i) {
        const QPoint at = p_Row ? QPoint(i, p_At) : QPoint(p_At, i);
        const QRgb a = p_Actual.pixel(at);
        const QRgb e = p_Expected.pixel(at);
        sum += qAbs(qRed(a) - qRed(e)) + qAbs(qGreen(a) - qGreen(e)) + qAbs(qBlue(a) - qBlue(e));
    }
    return int(sum / length);
}

// The mean difference of each channel, over the pictures shrunk alike.
int meanDifference(const QImage &p_Actual, const QImage &p_Expected)
{
    const QSize grid(40, 52);
    const QImage actual = p_Actual.scaled(grid, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage expected =
        p_Expected.scaled(grid, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    qint64 sum = 0;
    for (int y = 0; y < grid.height(); ++y)
        for (int x = 0; x < grid.width(); ++x) {
            const QRgb a = actual.pixel(x, y);
            const QRgb e = expected.pixel(x, y);
            sum +=
                qAbs(qRed(a) - qRed(e)) + qAbs(qGreen(a) - qGreen(e)) + qAbs(qBlue(a) - qBlue(e));
        }
    return int(sum / (3 * grid.width() * grid.height()));
}

// The page drawn by one of three independent renderers at p_Dpi.
QImage rendered(const QString &p_Renderer, const QString &p_FileName, double p_Dpi,
                const QString &p_Folder)
{
    const QString dpi = QString::number(p_Dpi, 'f', 3);
    const QString png = QDir(p_Folder).filePath(p_Renderer + ".png");
    QFile::remove(png);
    ToolResult result;
    if (p_Renderer == "pdftoppm")
        result =
            runTool("pdftoppm", {"-png", "-singlefile", "-r", dpi, p_FileName, png.chopped(4)});
    else if (p_Renderer == "gs")
        result =
            runTool("gs", {"-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=png16m", "-r" + dpi,
                           "-dTextAlphaBits=4", "-dGraphicsAlphaBits=4", "-o", png, p_FileName});
    else
        result = runTool("mutool", {"draw", "-q", "-r", dpi, "-o", png, p_FileName});
    return result.exitCode == 0 ? QImage(png).convertToFormat(QImage::Format_RGB32) : QImage();
}

QString boxes(const QString &p_FileName)
{
    return QString::fromUtf8(runTool(QStringLiteral("pdfinfo"), {"-box", p_FileName}).output);
}
} // namespace

class TestPdfExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void boxesAreExact_data();
    void boxesAreExact();
    void pdfMatchesImageExport_data();
    void pdfMatchesImageExport();
    void everyRendererShowsTheCover_data();
    void everyRendererShowsTheCover();
    void photoGoesInAsItsFile_data();
    void photoGoesInAsItsFile();
    void otherPhotoGoesInLossless();
    void pdfOpensAsTheCoverInFreshWindow();
    void openedPdfSaysWhatItFound_data();
    void openedPdfSaysWhatItFound();

private:
    void written(const QString &p_FileName, PdfPage p_Page);
    QPosterScene *newScene();
    QString exportPdf(const QString &p_Name, PdfPage p_Page);
    void makeJpeg(const QString &p_Name, const QStringList &p_Options);

    OwnSettings m_Settings;
    QTemporaryDir m_Dir;
    std::unique_ptr<QPosterView> m_View;
    QList<QPair<QString, PdfClaim>> m_Written;
};

void TestPdfExport::initTestCase()
{
    QVERIFY(m_Settings.isValid());
    QVERIFY(m_Dir.isValid());
    QVERIFY(patternPhoto(QSize(1800, 1200)).save(m_Dir.filePath("landscape.png")));
    makeJpeg("grey.jpg", {"-colorspace", "Gray"});
    makeJpeg("cmyk.jpg", {"-colorspace", "CMYK"});
    makeJpeg("colour.jpg", {});
}

void TestPdfExport::makeJpeg(const QString &p_Name, const QStringList &p_Options)
{
    const ToolResult result =
        runTool("convert", QStringList{m_Dir.filePath("landscape.png")} + p_Options +
                               QStringList{"-quality", "90", m_Dir.filePath(p_Name)});
    QCOMPARE(result.exitCode, 0);
}

void TestPdfExport::written(const QString &p_FileName, PdfPage p_Page)
{
    m_Written.append({p_FileName, p_Page == PdfPage::Bleed ? PdfClaim::X4 : PdfClaim::A3b});
}

// Every PDF a test wrote meets the standard it claims.
void TestPdfExport::cleanup()
{
    m_View.reset();
    const auto written = std::exchange(m_Written, {});
    for (const auto &file : written) {
        const QStringList failures = conformanceFailures(readAll(file.first), file.second);
        QVERIFY2(failures.isEmpty(), qPrintable(file.first + ":\n" + failures.join('\n')));
    }
}

QPosterScene *TestPdfExport::newScene()
{
    m_View = std::make_unique<QPosterView>(nullptr);
    QPosterScene *scene = m_View->scene();
    scene->setTitle(QStringLiteral("Print Shop — Été 封面"));
    scene->setSubTitle(QStringLiteral("trim and bleed"));
    scene->setTitleColor(QColor(200, 20, 40));
    return scene;
}

QString TestPdfExport::exportPdf(const QString &p_Name, PdfPage p_Page)
{
    const QString fileName = m_Dir.filePath(p_Name);
    QPosterScene *scene = m_View->scene();
    const QString error = exportCoverPdf(scene, scene->state(), fileName, p_Page);
    written(fileName, p_Page);
    return error.isEmpty() ? fileName : QString("failed: " + error);
}

void TestPdfExport::boxesAreExact_data()
{
    QTest::addColumn<PdfPage>("page");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("attached");
    QTest::newRow("trimmed") << PdfPage::Trimmed
                             << QStringList{"MediaBox:\\s+0.00\\s+0.00\\s+603.78\\s+782.36",
                                            "TrimBox:\\s+0.00\\s+0.00\\s+603.78\\s+782.36"}
                             << "^1: cover.quillbay$";
    QTest::newRow("3 mm bleed") << PdfPage::Bleed
                                << QStringList{"MediaBox:\\s+0.00\\s+0.00\\s+620.79\\s+799.37",
                                               "TrimBox:\\s+8.50\\s+8.50\\s+612.28\\s+790.87",
                                               "BleedBox:\\s+0.00\\s+0.00\\s+620.79\\s+799.37",
                                               "PDF subtype:\\s+PDF/X-4"}
                                << "^0 embedded files$";
}

void TestPdfExport::boxesAreExact()
{
    QFETCH(PdfPage, page);
    QFETCH(QStringList, expected);
    QFETCH(QString, attached);
    newScene()->openPhoto(m_Dir.filePath("colour.jpg"));
    const QString fileName = exportPdf("boxes.pdf", page);
    const QString info = boxes(fileName);
    for (const QString &box : expected)
        QVERIFY2(QRegularExpression(box).match(info).hasMatch(), qPrintable(info));
    // The cover's title, beyond Latin-1 too.
    QVERIFY2(info.contains(QRegularExpression("^Title:\\s+Print Shop — Été 封面$",
                                              QRegularExpression::MultilineOption)),
             qPrintable(info));
    const ToolResult check = runTool("qpdf", {"--check", fileName});
    QVERIFY2(check.exitCode == 0, check.output.constData());
    const QString list = QString::fromUtf8(runTool("pdfdetach", {"-list", fileName}).output);
    QVERIFY2(list.contains(QRegularExpression(attached, QRegularExpression::MultilineOption)),
             qPrintable(list));
}

void TestPdfExport::pdfMatchesImageExport_data()
{
    QTest::addColumn<bool>("covering");
    QTest::newRow("landscape photo covering the page") << true;
    QTest::newRow("photo leaving the page's white") << false;
}

// Poppler and Qt antialias differently; coarseDifference looks past that.
void TestPdfExport::pdfMatchesImageExport()
{
    QFETCH(bool, covering);
    QPosterScene *scene = newScene();
    scene->openPhoto(m_Dir.filePath("landscape.png"));
    if (!covering) {
        CoverPhotoState photo = scene->photoState();
        photo.scale /= 3;
        photo.pos = QPointF(400, 900);
        QCOMPARE(scene->showPhoto(photo), QString());
    }
    const QString fileName = exportPdf("cover.pdf", PdfPage::Trimmed);
    const QString png = m_Dir.filePath("cover.png");
    QCOMPARE(exportCoverImage(scene, png), QString());
    const QImage expected = QImage(png).convertToFormat(QImage::Format_RGB32);
    const QImage page = rasterisedAtImageSize(fileName, m_Dir.path());
    QCOMPARE(page.size(), ImageSize);
    const QString difference = coarseDifference(page, expected);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    // No frame at any edge: the first and last rows and columns match too.
    for (const bool row : {true, false})
        for (const int at : {0, (row ? ImageSize.height() : ImageSize.width()) - 1})
            QVERIFY2(edgeDifference(page, expected, row, at) < 24,
                     qPrintable(QString("%1 %2 differs").arg(row ? "row" : "column").arg(at)));
}

void TestPdfExport::everyRendererShowsTheCover_data()
{
    QTest::addColumn<QString>("renderer");
    QTest::addColumn<PdfPage>("page");
    QTest::addColumn<bool>("proofed");
    for (const QString renderer : {"pdftoppm", "gs", "mutool"}) {
        QTest::addRow("%s, PDF/A-3b", qPrintable(renderer))
            << renderer << PdfPage::Trimmed << false;
        // Poppler takes a lone output intent's profile for the screen's, and
        // so shows calibrated RGB as the press would print it: a red beyond
        // coated stock's gamut comes out duller.
        QTest::addRow("%s, PDF/X-4", qPrintable(renderer))
            << renderer << PdfPage::Bleed << (renderer == "pdftoppm");
    }
}

// Profiles, output intents and the calibrated RGB change nothing that
// poppler, Ghostscript or MuPDF show: each matches the PNG export within
// their antialiasing, colour emoji included. Trimmed to the cover, the
// bleed PDF shows the same.
void TestPdfExport::everyRendererShowsTheCover()
{
    QFETCH(QString, renderer);
    QFETCH(PdfPage, page);
    QFETCH(bool, proofed);
    QPosterScene *scene = newScene();
    scene->setSubTitle(QStringLiteral("trim and bleed 🎨🌈"));
    scene->openPhoto(m_Dir.filePath("colour.jpg"));
    const QString fileName = exportPdf("rendered.pdf", page);
    // The camera's bytes stay as they were, whatever colour space they are read in.
    const QString prefix = m_Dir.filePath("rendered-photo");
    QCOMPARE(runTool("pdfimages", {"-j", fileName, prefix}).exitCode, 0);
    QCOMPARE(readAll(prefix + "-000.jpg"), readAll(m_Dir.filePath("colour.jpg")));
    const QString png = m_Dir.filePath("rendered-export.png");
    QCOMPARE(exportCoverImage(scene, png), QString());
    const QImage expected = QImage(png).convertToFormat(QImage::Format_RGB32);

    const double pixelsPerPoint = ImageSize.width() / CoverTrimPointsWidth;
    const QImage drawn = rendered(renderer, fileName, 72 * pixelsPerPoint, m_Dir.path());
    QVERIFY2(!drawn.isNull(), qPrintable(renderer));
    const int bleed =
        page == PdfPage::Bleed ? qRound(CoverBleedMillimetres / 25.4 * 72 * pixelsPerPoint) : 0;
    const QImage trimmed = drawn.copy(QRect(QPoint(bleed, bleed), ImageSize));
    // A proof keeps every shape and place and the lightness of the colours.
    const QImage::Format compared = proofed ? QImage::Format_Grayscale8 : QImage::Format_RGB32;
    const QString difference =
        coarseDifference(trimmed.convertToFormat(compared), expected.convertToFormat(compared));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    const int mean = meanDifference(trimmed, expected);
    QVERIFY2(mean < (proofed ? 24 : 4), qPrintable(QString::number(mean)));
}

void TestPdfExport::photoGoesInAsItsFile_data()
{
    QTest::addColumn<QString>("photo");
    QTest::addColumn<bool>("sameInks");
    QTest::newRow("EXIF-turned JPEG") << Fixtures + "/quadrants-orientation6.jpg" << true;
    QTest::newRow("mirrored and turned JPEG") << Fixtures + "/quadrants-orientation5.jpg" << true;
    QTest::newRow("grey JPEG") << m_Dir.filePath("grey.jpg") << true;
    // Poppler and Qt turn inks into screen colours each their own way;
    // inverted inks would be far off.
    QTest::newRow("Adobe CMYK JPEG") << m_Dir.filePath("cmyk.jpg") << false;
}

// The camera's own bytes come back out, and the viewer shows them as the
// cover shows the photo: upright, in their colours.
void TestPdfExport::photoGoesInAsItsFile()
{
    QFETCH(QString, photo);
    QFETCH(bool, sameInks);
    QPosterScene *scene = newScene();
    scene->openPhoto(photo);
    const QString fileName = exportPdf("photo.pdf", PdfPage::Trimmed);
    const QString prefix = m_Dir.filePath("extracted");
    QCOMPARE(runTool("pdfimages", {"-j", fileName, prefix}).exitCode, 0);
    QCOMPARE(readAll(prefix + "-000.jpg"), readAll(photo));
    QVERIFY(!QFile::exists(prefix + "-001.jpg"));
    // Once: the cover file inside takes its photo from the page's image.
    QCOMPARE(readAll(fileName).count(readAll(photo)), 1);

    const QString png = m_Dir.filePath("photo.png");
    QCOMPARE(exportCoverImage(scene, png), QString());
    const QImage page = rasterisedAtImageSize(fileName, m_Dir.path());
    const QImage expected = QImage(png).convertToFormat(QImage::Format_RGB32);
    if (!sameInks) {
        QVERIFY2(meanDifference(page, expected) < 40,
                 qPrintable(QString::number(meanDifference(page, expected))));
        return;
    }
    const QString difference = coarseDifference(page, expected);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestPdfExport::otherPhotoGoesInLossless()
{
    newScene()->openPhoto(m_Dir.filePath("landscape.png"));
    const QString fileName = exportPdf("lossless.pdf", PdfPage::Trimmed);
    const QString prefix = m_Dir.filePath("lossless");
    QCOMPARE(runTool("pdfimages", {"-png", fileName, prefix}).exitCode, 0);
    QCOMPARE(QImage(prefix + "-000.png").convertToFormat(QImage::Format_RGB32),
             QImage(m_Dir.filePath("landscape.png")).convertToFormat(QImage::Format_RGB32));
}

// Saved as a PDF, opened from it in a window that never saw the cover.
void TestPdfExport::pdfOpensAsTheCoverInFreshWindow()
{
    const QString fileName = m_Dir.filePath("round trip.pdf");
    QImage saved;
    {
        MainWindow window;
        window.openFile(Fixtures + "/quadrants-orientation8.jpg");
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QPosterScene *scene = window.findChild<QPosterView *>()->scene();
        scene->setTitleColor(QColor(10, 120, 200));
        scene->rotatePhotoLeft();
        const QString png = m_Dir.filePath("saved.png");
        QCOMPARE(exportCoverImage(scene, png), QString());
        saved = QImage(png);
        auto answer = answerNextDialog<QFileDialog>(
            [fileName](QFileDialog *p_Dialog) { chooseFile(p_Dialog, fileName); });
        window.findChild<QAbstractButton *>("save_pdf_button")->click();
        QVERIFY2(answer.answered(), qPrintable(answer.closedInstead()));
        QTRY_VERIFY(!window.findChild<OutputJob *>());
        QVERIFY(QFile::exists(fileName));
        written(fileName, PdfPage::Trimmed);
        scene->history()->setClean();
    }
    MainWindow fresh;
    fresh.openFile(fileName);
    fresh.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fresh));
    const QString png = m_Dir.filePath("reopened.png");
    QCOMPARE(exportCoverImage(fresh.findChild<QPosterView *>()->scene(), png), QString());
    QCOMPARE(QImage(png), saved);
}

void TestPdfExport::openedPdfSaysWhatItFound_data()
{
    QTest::addColumn<QByteArray>("appended");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QString>("message");
    QTest::newRow("changed after export") << QByteArray("\n% an update by another tool\n") << true
                                          << "was changed after Quillbay wrote it";
    QTest::newRow("foreign PDF") << QByteArray() << false << "holds no Quillbay cover";
    QTest::newRow("PDF for print") << QByteArray() << false << "does not open as a cover";
}

// Opening from the command line: a refusal leaves the cover shown as it
// was; a changed PDF is named before its cover opens. Both say so in plain text.
void TestPdfExport::openedPdfSaysWhatItFound()
{
    QFETCH(QByteArray, appended);
    QFETCH(bool, opens);
    QFETCH(QString, message);
    QString fileName = m_Dir.filePath("opened.pdf");
    if (opens) {
        newScene()->setTitle(QStringLiteral("From the PDF"));
        fileName = exportPdf("opened.pdf", PdfPage::Trimmed);
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::Append) && file.write(appended) == appended.size());
    } else if (QTest::currentDataTag() == QLatin1String("PDF for print")) {
        newScene()->setTitle(QStringLiteral("Printed"));
        fileName = exportPdf("opened.pdf", PdfPage::Bleed);
    } else {
        QPdfWriter foreign(fileName);
        QPainter painter(&foreign);
        painter.drawRect(10, 10, 100, 100);
    }

    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QPosterScene *scene = window.findChild<QPosterView *>()->scene();
    const QString before = m_Dir.filePath("before.png");
    QCOMPARE(exportCoverImage(scene, before), QString());

    QString text;
    Qt::TextFormat format = Qt::AutoText;
    ModalAnswer box(
        [](QWidget *p_Widget) { return qobject_cast<QMessageBox *>(p_Widget) != nullptr; },
        [&text, &format](QWidget *p_Widget) {
            auto *messageBox = qobject_cast<QMessageBox *>(p_Widget);
            text = messageBox->text();
            format = messageBox->textFormat();
            messageBox->accept();
        });
    window.openFile(fileName);
    QVERIFY(box.answered());
    QVERIFY2(text.contains(message), qPrintable(text));
    if (opens) {
        QCOMPARE(format, Qt::PlainText);
        QCOMPARE(scene->state().title.text, QStringLiteral("From the PDF"));
        return;
    }
    const QString after = m_Dir.filePath("after.png");
    QCOMPARE(exportCoverImage(scene, after), QString());
    QCOMPARE(QImage(after), QImage(before));
}

QTEST_MAIN(TestPdfExport)
#include "tst_pdfexport.moc"
