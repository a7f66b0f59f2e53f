/*
 * Tests the cover's way out of the program: saving as PDF or image, and printing. Most tests click
 * the real button in a fresh MainWindow, with ModalAnswer objects set up beforehand to work the
 * dialogs that the click opens. The save tests then wait until the window has no OutputJob left
 * and read the result from disk; the print tests wait for a PDF from a queue named in the
 * environment and are skipped without one. cleanup() destroys the window and empties the shared
 * folder but for the photo, so no test sees another's files.
 */
#include "coverexport.h"
#include "coveritems.h"
#include "mainwindow.h"
#include "modaldialog.h"
#include "outputchecks.h"
#include "outputjob.h"
#include "ownsettings.h"
#include "qposterscene.h"
#include "qposterview.h"
#include "unavailable.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGraphicsTextItem>
#include <QImageReader>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <optional>

namespace {
// The cover page in scene units and as an image in pixels.
const QSizeF PageSize(2512.5, 3262.5);
// The page is 8.375 x 10.875 inches at 300 units an inch, which gives 2512.5 x 3262.5; half a
// pixel cannot be drawn, so both sides round up.
const QSize ImageSize(2513, 3263);
// 213 x 276 mm in points.
const QSizeF CoverPaperPoints(213.0 / 25.4 * 72.0, 276.0 / 25.4 * 72.0);
// Within the test function's own time limit, so that a failure says why.
constexpr int PrintTimeoutMs = 45000;
const QByteArray KeepMe("an earlier file that a failed save must not touch\n");

// The file dialog's question before it replaces an existing file, answered Yes.
ModalAnswer answerReplaceWithYes()
{
    // Told by its text and not just its type, so that another message box, such as the warning of
    // a failed save, is not answered Yes by mistake.
    return ModalAnswer(
        [](QWidget *p_Widget) {
            auto *box = qobject_cast<QMessageBox *>(p_Widget);
            return box && box->text().contains("already exists");
        },
        [](QWidget *p_Widget) {
            qobject_cast<QMessageBox *>(p_Widget)->button(QMessageBox::Yes)->click();
        });
}

// The defaults stand for a value that was not found. 0 is a real rotation, that of an upright
// page, so it starts at -1.
struct PdfInfo
{
    int pages = 0;
    QSizeF pageSize; // in points
    int rotation = -1;
};

// Each value is looked for by itself, so one missing line leaves its own default in place and does
// not lose the others. If pdfinfo fails, all defaults come back and the caller's comparison with
// the expected page fails.
PdfInfo pdfInfo(const QString &p_FileName)
{
    const ToolResult result = runTool("pdfinfo", {p_FileName});
    PdfInfo info;
    if (result.exitCode != 0)
        return info;
    const QString text = QString::fromUtf8(result.output);
    // MultilineOption lets ^ match at each line of the report. A line that reads Page size: 603.78
    // x 782.36 pts gives 603.78 and 782.36 below; text after pts, such as a paper name, is
    // ignored.
    const auto pages =
        QRegularExpression(R"(^Pages:\s+(\d+))", QRegularExpression::MultilineOption).match(text);
    const auto size = QRegularExpression(R"(^Page size:\s+([\d.]+) x ([\d.]+) pts)",
                                         QRegularExpression::MultilineOption)
                          .match(text);
    const auto rotation =
        QRegularExpression(R"(^Page rot:\s+(\d+))", QRegularExpression::MultilineOption)
            .match(text);
    if (pages.hasMatch())
        info.pages = pages.captured(1).toInt();
    if (size.hasMatch())
        info.pageSize = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());
    if (rotation.hasMatch())
        info.rotation = rotation.captured(1).toInt();
    return info;
}

// The rectangle of all pixels that are clearly not white paper.
QRect inkBounds(const QImage &p_Image)
{
    // Starts as a null rectangle, which uniting with the first dark pixel replaces; a blank page
    // therefore gives a null result.
    QRect bounds;
    for (int y = 0; y < p_Image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(p_Image.constScanLine(y));
        // The darkest channel decides: pure red (255, 0, 0) has a 0 and counts as ink, a light
        // grey of 200 does not.
        for (int x = 0; x < p_Image.width(); ++x)
            if (qMin(qRed(line[x]), qMin(qGreen(line[x]), qBlue(line[x]))) < 128)
                bounds |= QRect(x, y, 1, 1);
    }
    return bounds;
}

// A photo of blocks in distinct colours, none near white, so that every part
// of it can be told apart and found on the page.
QImage patternPhoto(QSize p_Size)
{
    constexpr int Block = 500;
    QImage photo(p_Size, QImage::Format_RGB32);
    QPainter painter(&photo);
    // Rounded up, so that a part block fills a remainder: 3000 pixels take 6 columns, and 2000
    // take 4 rows. The hue moves on by 47 degrees a block, 0, 47, 94 and so on; as 47 and 360
    // share no factor, it would repeat only after 360 blocks. Full saturation keeps one channel at
    // 0, so inkBounds() sees the whole photo as ink.
    const int columns = (p_Size.width() + Block - 1) / Block;
    for (int row = 0; row * Block < p_Size.height(); ++row)
        for (int column = 0; column < columns; ++column)
            painter.fillRect(
                column * Block, row * Block, Block, Block,
                QColor::fromHsv((row * columns + column) * 47 % 360, 255, row % 2 ? 140 : 220));
    return photo;
}

// A picture of the scene at a fifth of the export size, 503 x 653 pixels. Tests take one before
// and one after an output and want them equal, as output must leave the scene as it was.
QImage snapshot(QGraphicsScene *p_Scene)
{
    QImage image(ImageSize / 5, QImage::Format_RGB32);
    // A new QImage holds arbitrary pixels, and render() paints just what the scene has. Without
    // the fill, two snapshots of an unchanged scene could differ.
    image.fill(Qt::white);
    QPainter painter(&image);
    p_Scene->render(&painter);
    return image;
}

QByteArray readAll(const QString &p_FileName)
{
    QFile file(p_FileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True only when every byte was taken. An existing file is emptied first, and the file is closed
// when the object goes out of scope.
bool writeAll(const QString &p_FileName, const QByteArray &p_Data)
{
    QFile file(p_FileName);
    return file.open(QIODevice::WriteOnly) && file.write(p_Data) == p_Data.size();
}

// Hidden entries are included so that a leftover temporary file with a leading dot is seen.
// Sorting by name gives a fixed order, which lets callers compare whole lists.
QStringList entries(const QString &p_Folder)
{
    return QDir(p_Folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                    QDir::Name);
}

// The numbers of every job of a queue, finished ones included.
QSet<QString> printJobs(const QString &p_Printer, const char *p_Which = "all")
{
    // lpstat prints a line for each job that begins with its id, such as queue-12, followed by the
    // owner. The piece after the last line break is empty and is passed over. A set is used so
    // that the caller can subtract the jobs known before.
    QSet<QString> jobs;
    const ToolResult result = runTool("lpstat", {"-W", p_Which, "-o", p_Printer});
    for (const QByteArray &line : result.output.split('\n'))
        if (!line.isEmpty())
            jobs.insert(QString::fromUtf8(line.split(' ').first()));
    return jobs;
}

// A small file system of its own under a temporary folder, for the faults
// that root cannot be kept from otherwise: a read-only folder, a full disk.
class TmpfsMount
{
public:
    // This body runs before m_Dir is destroyed. The folder can be removed only once nothing is
    // mounted on it.
    ~TmpfsMount()
    {
        if (m_Mounted)
            QProcess::execute("umount", {m_Dir.path()});
    }
    // Mounting takes rights that a normal user lacks; false then tells the test to skip. The
    // options go to mount as they stand, such as size=64k.
    bool mount(const QString &p_Options)
    {
        m_Mounted = m_Dir.isValid() && QProcess::execute("mount", {"-t", "tmpfs", "-o", p_Options,
                                                                   "tmpfs", m_Dir.path()}) == 0;
        return m_Mounted;
    }
    bool remount(const QString &p_Options)
    {
        return QProcess::execute("mount", {"-o", "remount," + p_Options, m_Dir.path()}) == 0;
    }
    QString path() const { return m_Dir.path(); }

private:
    QTemporaryDir m_Dir;
    bool m_Mounted = false;
};

// Writes blocks until one does not fit, and counts that as success. The file stays, so the disk is
// still full afterwards. Unbuffered, as a buffered write would succeed in memory and fail only
// later. After 100000 blocks of 4096 bytes, about 410 MB, it gives up, so a disk that is not small
// is not written without end.
bool fillDisk(const QString &p_FileName)
{
    QFile filler(p_FileName);
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray block(4096, 'x');
    for (int i = 0; i < 100000; ++i)
        if (filler.write(block) != block.size())
            return true;
    return false;
}

// Picks a printer in the print dialog's list, as a user does.
void choosePrinter(QPrintDialog *p_Dialog, const QString &p_Name)
{
    // The list is found by the object name it has inside Qt's own dialog. A failed QVERIFY returns
    // from this helper alone, so the dialog callback that called it goes on.
    auto *printers = p_Dialog->findChild<QComboBox *>("printers");
    QVERIFY(printers);
    const int index = printers->findText(p_Name);
    QVERIFY2(index >= 0, qPrintable(p_Name));
    printers->setCurrentIndex(index);
}

// Closes the next message box of any kind and keeps its text.
ModalAnswer messageBoxOf(QString *p_Text)
{
    // p_Text is written when the box appears, so the string must outlive the ModalAnswer: callers
    // declare the string first.
    return ModalAnswer([](QWidget *p_Widget) { return qobject_cast<QMessageBox *>(p_Widget); },
                       [p_Text](QWidget *p_Widget) {
                           auto *box = qobject_cast<QMessageBox *>(p_Widget);
                           *p_Text = box->text();
                           box->reject();
                       });
}

bool isMessageBox(QWidget *p_Widget, const QString &p_Title)
{
    auto *box = qobject_cast<QMessageBox *>(p_Widget);
    return box && box->windowTitle() == p_Title;
}

// Accepts the warning of a failed save and keeps its text.
ModalAnswer notSavedWarningOf(QString *p_Text)
{
    return ModalAnswer([](QWidget *p_Widget) { return isMessageBox(p_Widget, "Cover not saved"); },
                       [p_Text](QWidget *p_Widget) {
                           auto *box = qobject_cast<QMessageBox *>(p_Widget);
                           *p_Text = box->text();
                           box->accept();
                       });
}
} // namespace

// The settings, the temporary folder with the photo and the queue's name are shared by all tests;
// the window and the printouts belong to a single one. A helper that contains QVERIFY returns
// early on failure without ending the test that called it, whereas newWindow() returns a bool for
// the test's own QVERIFY.
class TestOutput : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void pdfIsOneCoverPage_data();
    void pdfIsOneCoverPage();
    void imageFormatFollowsSuffix_data();
    void imageFormatFollowsSuffix();
    void imageKeepsWhitePaperAndBlendsTranslucentText();
    void saveReplacesExistingFile_data();
    void saveReplacesExistingFile();
    void nameTakesChosenFilterSuffix_data();
    void nameTakesChosenFilterSuffix();
    void cancelWritesAndPrintsNothing_data();
    void cancelWritesAndPrintsNothing();
    void failedSaveWarnsAndKeepsOldFile_data();
    void failedSaveWarnsAndKeepsOldFile();

    void printsOnRealQueue();
    void everyPrintStartsFromCoverPaper();

private:
    bool newWindow();
    QPosterScene *scene() const;
    void saveThroughWindow(const char *p_Button, const QString &p_FileName);
    void clickAndChoose(const char *p_Button, const QString &p_FileName);
    bool outputDone() const;
    QStringList printedFiles() const;
    QStringList printedSince(const QStringList &p_Before) const;
    QStringList newPrintouts(const QStringList &p_Before);
    QString printoutError(const QString &p_Printout);
    bool hasQueue() const;

    OwnSettings m_Settings;
    QTemporaryDir m_Dir;
    QString m_PhotoFileName;
    // Owned here and not on the test's stack, so that the helpers can reach it; cleanup() destroys
    // it also after a test that returned early.
    std::unique_ptr<MainWindow> m_Window;
    QString m_Printer;
    QString m_PrintDir;
    // Removed after each test, so that the next one sees only its own.
    QStringList m_Printouts;
};

void TestOutput::initTestCase()
{
    QVERIFY(m_Settings.isValid());
    QVERIFY(m_Dir.isValid());
    // The file dialogs open in the working folder: a stray file lands here.
    QVERIFY(QDir::setCurrent(m_Dir.path()));

    m_PhotoFileName = m_Dir.filePath("photo.png");
    QVERIFY(patternPhoto(QSize(3000, 2000)).save(m_PhotoFileName));

    m_Printer = qEnvironmentVariable("QUILLBAY_PRINTER");
    m_PrintDir = qEnvironmentVariable("QUILLBAY_PRINT_DIR");
}

// Runs after each data row as well, passed or not, since the rows of a test reuse names such as
// cover.png.
void TestOutput::cleanup()
{
    m_Window.reset();
    for (const QString &printout : qAsConst(m_Printouts))
        QFile::remove(printout);
    m_Printouts.clear();
    for (const QString &name : entries(m_Dir.path()))
        if (name != "photo.png") {
            const QString path = m_Dir.filePath(name);
            QFileInfo(path).isDir() ? QDir(path).removeRecursively() : QFile::remove(path);
        }
}

bool TestOutput::newWindow()
{
    m_Window = std::make_unique<MainWindow>();
    m_Window->show();
    return QTest::qWaitForWindowExposed(m_Window.get());
}

QPosterScene *TestOutput::scene() const
{
    return m_Window->findChild<QPosterView *>()->scene();
}

// Clicks a save button and types the name into the file dialog, as a user does.
void TestOutput::clickAndChoose(const char *p_Button, const QString &p_FileName)
{
    // The answer is set up before the click, because click() returns only once the modal dialog
    // has been closed. The dialog's own question about replacing a file, if there is one, needs
    // its answer set up by the caller.
    auto answer = answerNextDialog<QFileDialog>(
        [p_FileName](QFileDialog *p_Dialog) { chooseFile(p_Dialog, p_FileName); });
    m_Window->findChild<QToolButton *>(p_Button)->click();
    QVERIFY2(answer.answered(), qPrintable(answer.closedInstead()));
    QTRY_VERIFY(outputDone());
}

// The file is written on a thread of its own after the click has returned.
bool TestOutput::outputDone() const
{
    // The running job is found as a child of the window. There is none before a click either, so
    // the answer means something only after it.
    return !m_Window->findChild<OutputJob *>();
}

// The same for a save that must succeed: a message box is a failure, and is
// closed so that the test goes on.
void TestOutput::saveThroughWindow(const char *p_Button, const QString &p_FileName)
{
    // Two answers wait at once: box for an unwanted message, and the one inside clickAndChoose()
    // for the file dialog.
    QString message;
    ModalAnswer box(messageBoxOf(&message));
    clickAndChoose(p_Button, p_FileName);
    QVERIFY2(!box.answered(), qPrintable(message));
}

bool TestOutput::hasQueue() const
{
    return !m_Printer.isEmpty() && !m_PrintDir.isEmpty() &&
           QPrinterInfo::availablePrinterNames().contains(m_Printer);
}

QStringList TestOutput::printedFiles() const
{
    return QDir(m_PrintDir).entryList({"*.pdf"}, QDir::Files, QDir::Name);
}

QStringList TestOutput::printedSince(const QStringList &p_Before) const
{
    QStringList added = printedFiles();
    for (const QString &name : p_Before)
        added.removeAll(name);
    return added;
}

// The PDFs that the queue has added since p_Before, once it has finished
// every job; empty before then. They are removed after the test.
QStringList TestOutput::newPrintouts(const QStringList &p_Before)
{
    // While a job is still running its PDF may be incomplete. The empty list makes the caller's
    // QTRY loop ask again.
    if (!printJobs(m_Printer, "not-completed").isEmpty())
        return {};
    QStringList added;
    for (const QString &name : printedSince(p_Before))
        added.append(QDir(m_PrintDir).filePath(name));
    // The caller asks repeatedly, so a printout may come by more than once; it is noted once for
    // cleanup() to remove.
    for (const QString &printout : qAsConst(added))
        if (!m_Printouts.contains(printout))
            m_Printouts.append(printout);
    return added;
}

void TestOutput::pdfIsOneCoverPage_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow(".pdf") << "cover.pdf";
    // The format is fixed; the name is the user's.
    QTest::newRow(".dat") << "cover.dat";
}

void TestOutput::pdfIsOneCoverPage()
{
    QFETCH(QString, name);
    QVERIFY(newWindow());
    scene()->openPhoto(m_PhotoFileName);
    const QImage before = snapshot(scene());
    const QString fileName = m_Dir.filePath(name);

    saveThroughWindow("save_pdf_button", fileName);
    QVERIFY(readAll(fileName).startsWith("%PDF-"));
    QCOMPARE(snapshot(scene()), before);

    const PdfInfo info = pdfInfo(fileName);
    QCOMPARE(info.pages, 1);
    QCOMPARE(info.rotation, 0);
    QVERIFY2(
        qAbs(info.pageSize.width() - CoverPaperPoints.width()) < 1.0 &&
            qAbs(info.pageSize.height() - CoverPaperPoints.height()) < 1.0,
        qPrintable(
            QString("page is %1 x %2 pt").arg(info.pageSize.width()).arg(info.pageSize.height())));

    // The photo goes in whole, not resampled to the page.
    const QString images = QString::fromUtf8(runTool("pdfimages", {"-list", fileName}).output);
    QVERIFY2(QRegularExpression(R"(\bimage\s+3000\s+2000\b)").match(images).hasMatch(),
             qPrintable(images));

    // Edge to edge, with no margins: the photo covers the whole page. Two
    // pixels a point, so that an edge that is off by a point shows.
    constexpr double Scale = 2.0;
    // At 144 dpi the page of 603.78 x 782.36 points comes to about 1207.6 x 1564.7 pixels. Whole
    // pixels cannot meet that exactly, hence the small tolerances below: one pixel for the
    // position, two for the size.
    const QImage page = rasterisePdf(fileName, m_Dir.path(), 72 * Scale);
    QVERIFY(!page.isNull());
    const QRectF expected(QPointF(0, 0), CoverPaperPoints * Scale);
    const QRect cover = inkBounds(page);
    QVERIFY2(qAbs(cover.left() - expected.left()) <= 1 && qAbs(cover.top() - expected.top()) <= 1 &&
                 qAbs(cover.width() - expected.width()) <= 2 &&
                 qAbs(cover.height() - expected.height()) <= 2,
             qPrintable(QString("cover at %1,%2 %3x%4 pixels, expected %5,%6 %7x%8")
                            .arg(cover.x())
                            .arg(cover.y())
                            .arg(cover.width())
                            .arg(cover.height())
                            .arg(expected.x())
                            .arg(expected.y())
                            .arg(expected.width())
                            .arg(expected.height())));

    const QString reference = m_Dir.filePath("reference.png");
    QCOMPARE(exportCoverImage(scene(), reference), QString());
    // Only the part found to be the cover is compared, with the image export of the same scene. An
    // empty text means alike; otherwise it says what differs.
    const QString difference = coarseDifference(page.copy(cover), QImage(reference));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestOutput::imageFormatFollowsSuffix_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("magic");
    QTest::addColumn<QByteArray>("format");
    // The first bytes tell the real format, whatever the name says: a PNG saved under .jpg would
    // fail on them. The .PNG row shows that the suffix is read without regard to case.
    const QByteArray jpeg("\xFF\xD8\xFF");
    const QByteArray png("\x89PNG\r\n\x1A\n");
    QTest::newRow(".jpg") << "cover.jpg" << jpeg << QByteArray("jpeg");
    QTest::newRow(".jpeg") << "cover.jpeg" << jpeg << QByteArray("jpeg");
    QTest::newRow(".PNG") << "cover.PNG" << png << QByteArray("png");
    QTest::newRow(".png") << "cover.png" << png << QByteArray("png");
}

void TestOutput::imageFormatFollowsSuffix()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, magic);
    QFETCH(QByteArray, format);
    QVERIFY(newWindow());
    scene()->openPhoto(m_PhotoFileName);
    const QImage before = snapshot(scene());
    const QString fileName = m_Dir.filePath(name);

    saveThroughWindow("save_image_button", fileName);
    QVERIFY(readAll(fileName).startsWith(magic));
    QImageReader reader(fileName);
    QCOMPARE(reader.format(), format);
    QCOMPARE(reader.size(), ImageSize);
    QCOMPARE(snapshot(scene()), before);
    // The full list of the folder, so a temporary file left by the save fails here.
    QCOMPARE(entries(m_Dir.path()), QStringList({name, "photo.png"}));

    // 300 pixels an inch, read by another program: the 8.375 x 10.875 inch page.
    const QStringList physical =
        QString::fromUtf8(
            runTool("identify", {"-units", "PixelsPerInch", "-format", "%x %y", fileName}).output)
            .split(' ');
    QCOMPARE(physical.size(), 2);
    QVERIFY2(qAbs(physical[0].toDouble() - 300.0) < 0.01 &&
                 qAbs(physical[1].toDouble() - 300.0) < 0.01,
             qPrintable(physical.join(" x ")));
    // 2513 / 300 = 8.3767 and 3263 / 300 = 10.8767, each within 0.01 inch of the true page; the
    // small excess comes from rounding up to whole pixels.
    QVERIFY(qAbs(ImageSize.width() / physical[0].toDouble() - 8.375) < 0.01);
    QVERIFY(qAbs(ImageSize.height() / physical[1].toDouble() - 10.875) < 0.01);
}

void TestOutput::imageKeepsWhitePaperAndBlendsTranslucentText()
{
    QVERIFY(newWindow());
    scene()->setTitle(QStringLiteral("MMM"));
    scene()->setTitleColor(QColor(255, 0, 0, 100));
    const QString fileName = m_Dir.filePath("cover.png");
    QCOMPARE(exportCoverImage(scene(), fileName), QString());

    const QImage image(fileName);
    QCOMPARE(image.size(), ImageSize);
    QVERIFY(!image.hasAlphaChannel());
    // Nothing but the page itself paints the bottom-right corner.
    const QRect corner(ImageSize.width() - 200, ImageSize.height() - 200, 200, 200);
    for (int y = corner.top(); y <= corner.bottom(); ++y)
        for (int x = corner.left(); x <= corner.right(); ++x)
            QCOMPARE(image.pixel(x, y), qRgb(255, 255, 255));

    // Where the letters cover the white page fully, the colour shows through at
    // its own opacity: 100 of 255 red over white.
    QGraphicsTextItem *title = textsOf(scene()).first();
    QVERIFY(title && title->toPlainText() == "MMM");
    // A scene unit is practically one pixel here, 2512.5 to 2513, so scene coordinates can be used
    // on the image. The cut with image.rect() keeps the pixel reads inside it.
    const QRect letters = title->sceneBoundingRect().toRect() & image.rect();
    // Red over white lowers green and blue, and a letter's smooth edge lowers them less than its
    // inside. The pixel with the least green is thus one the text covers fully. If no text was
    // drawn, the colour stays invalid with red 0 and the comparison fails.
    int strongest = 255;
    QColor strongestColour;
    for (int y = letters.top(); y <= letters.bottom(); ++y)
        for (int x = letters.left(); x <= letters.right(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            if (colour.green() < strongest) {
                strongest = colour.green();
                strongestColour = colour;
            }
        }
    // Green and blue: 255 * (255 - 100) / 255 = 155. Red stays 255. Three steps are left for
    // rounding.
    const QColor blend(255, 155, 155);
    QVERIFY2(qAbs(strongestColour.red() - blend.red()) <= 3 &&
                 qAbs(strongestColour.green() - blend.green()) <= 3 &&
                 qAbs(strongestColour.blue() - blend.blue()) <= 3,
             qPrintable(strongestColour.name()));
}

void TestOutput::saveReplacesExistingFile_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<QByteArray>("end");
    QTest::newRow("PDF") << "save_pdf_button"
                         << "cover.pdf" << QByteArray("%PDF-") << QByteArray("%%EOF");
    // The end of the IEND chunk with its checksum.
    QTest::newRow("PNG") << "save_image_button"
                         << "cover.png" << QByteArray("\x89PNG\r\n\x1A\n")
                         << QByteArray("IEND\xAE\x42\x60\x82");
}

// The earlier file is far longer than the cover, so that a write that does
// not replace it whole leaves a tail of it behind.
void TestOutput::saveReplacesExistingFile()
{
    QFETCH(QString, button);
    QFETCH(QString, name);
    QFETCH(QByteArray, start);
    QFETCH(QByteArray, end);
    const QString fileName = m_Dir.filePath(name);
    // 50 bytes repeated 160000 times make 8,000,000, more than a cover is expected to need; the
    // size check below depends on it.
    const QByteArray earlier = KeepMe.repeated(160000);
    QVERIFY(writeAll(fileName, earlier));
    QVERIFY(newWindow());
    scene()->openPhoto(m_PhotoFileName);

    // Both are set up before the click: the question that must come and the warning that must not.
    // The warning is accepted all the same, so that an unexpected one does not hold up the test.
    ModalAnswer replace = answerReplaceWithYes();
    QString warning;
    ModalAnswer warningAnswer(notSavedWarningOf(&warning));
    clickAndChoose(qPrintable(button), fileName);
    QVERIFY2(replace.answered(), qPrintable(replace.closedInstead()));
    QVERIFY2(!warningAnswer.answered(), qPrintable(warning));

    const QByteArray written = readAll(fileName);
    QVERIFY2(written.size() < earlier.size(), qPrintable(QString::number(written.size())));
    QVERIFY(written.startsWith(start));
    QVERIFY(written.trimmed().endsWith(end));
    QVERIFY(!written.contains(KeepMe));
    QCOMPARE(entries(m_Dir.path()), QStringList({name, "photo.png"}));
}

void TestOutput::nameTakesChosenFilterSuffix_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("typed");
    // Empty when nothing may be written.
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("magic");
    // A file of the written name is there already, so the dialog must ask.
    QTest::addColumn<bool>("exists");

    const QByteArray png("\x89PNG\r\n\x1A\n");
    const QByteArray jpeg("\xFF\xD8\xFF");
    const QByteArray pdf("%PDF-");
    const char *image = "save_image_button";
    QTest::newRow("image, PNG") << image << "PNG (*.png)"
                                << "cover"
                                << "cover.png" << png << false;
    // The filter lists two suffixes and the first one is added, so cover becomes cover.jpeg.
    QTest::newRow("image, JPEG") << image << "JPEG (*.jpeg *.jpg)"
                                 << "cover"
                                 << "cover.jpeg" << jpeg << false;
    // A suffix that was typed wins over the filter, for the name and for the format.
    QTest::newRow("image, JPEG, typed .png") << image << "JPEG (*.jpeg *.jpg)"
                                             << "cover.png"
                                             << "cover.png" << png << false;
    QTest::newRow("image, PNG, replacing") << image << "PNG (*.png)"
                                           << "cover"
                                           << "cover.png" << png << true;
    // No one suffix to take: the name is refused as before.
    QTest::newRow("image, all files") << image << "All files (*.*)"
                                      << "cover" << QString() << QByteArray() << false;
    QTest::newRow("PDF, PDF") << "save_pdf_button"
                              << "PDF (*.pdf)"
                              << "cover"
                              << "cover.pdf" << pdf << false;
    // Unlike an image, a PDF needs no suffix to tell its format, so the name is used as typed.
    QTest::newRow("PDF, all files") << "save_pdf_button"
                                    << "All files (*.*)"
                                    << "cover"
                                    << "cover" << pdf << false;
}

void TestOutput::nameTakesChosenFilterSuffix()
{
    QFETCH(QString, button);
    QFETCH(QString, filter);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QFETCH(QByteArray, magic);
    QFETCH(bool, exists);

    // The earlier file has the finished name, cover.png, while only cover is typed. The question
    // comes only if the suffix was added before the dialog looks for the file.
    if (exists)
        QVERIFY(writeAll(m_Dir.filePath(written), KeepMe));
    QVERIFY(newWindow());
    std::optional<ModalAnswer> replace;
    if (exists)
        replace.emplace(answerReplaceWithYes());
    QString warning;
    ModalAnswer box([](QWidget *p_Widget) { return isMessageBox(p_Widget, "Cover not saved"); },
                    [&warning](QWidget *p_Widget) {
                        warning = qobject_cast<QMessageBox *>(p_Widget)->text();
                        qobject_cast<QMessageBox *>(p_Widget)->accept();
                    });
    const QString path = m_Dir.filePath(typed);
    // The filter goes first, as chooseFile() completes the dialog with the name.
    auto answer = answerNextDialog<QFileDialog>([filter, path](QFileDialog *p_Dialog) {
        p_Dialog->selectNameFilter(filter);
        chooseFile(p_Dialog, path);
    });
    m_Window->findChild<QToolButton *>(qPrintable(button))->click();
    QVERIFY2(answer.answered(), qPrintable(answer.closedInstead()));
    QTRY_VERIFY(outputDone());
    if (replace)
        QVERIFY2(replace->answered(), qPrintable(replace->closedInstead()));

    if (written.isEmpty()) {
        QVERIFY2(warning.contains("no suffix"), qPrintable(warning));
        QCOMPARE(entries(m_Dir.path()), QStringList{"photo.png"});
    } else {
        QVERIFY2(!box.answered(), qPrintable(warning));
        QVERIFY(readAll(m_Dir.filePath(written)).startsWith(magic));
        QCOMPARE(entries(m_Dir.path()), QStringList({written, "photo.png"}));
    }
}

void TestOutput::cancelWritesAndPrintsNothing_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("save PDF") << "save_pdf_button";
    QTest::newRow("save image") << "save_image_button";
    QTest::newRow("print") << "print_button";
}

void TestOutput::cancelWritesAndPrintsNothing()
{
    QFETCH(QString, button);
    QVERIFY(newWindow());
    scene()->openPhoto(m_PhotoFileName);
    const QImage before = snapshot(scene());
    const QStringList filesBefore = entries(m_Dir.path());
    const bool queue = hasQueue();
    // Finished jobs are listed too, so a job that ran through before the check below would still
    // be noticed.
    const QSet<QString> jobsBefore = queue ? printJobs(m_Printer) : QSet<QString>();
    const QStringList printedBefore = queue ? printedFiles() : QStringList();

    // A name typed, or the printer chosen, and then the dialog cancelled.
    const QString typed = m_Dir.filePath("cancelled.png");
    const QString printer = m_Printer;
    // One answer serves both kinds of dialog, as the row decides which one the click opens. It
    // fills in what a user would and then rejects, so that what was entered must have no effect.
    ModalAnswer answer(
        [](QWidget *p_Widget) {
            return qobject_cast<QFileDialog *>(p_Widget) || qobject_cast<QPrintDialog *>(p_Widget);
        },
        [typed, printer, queue](QWidget *p_Widget) {
            if (auto *files = qobject_cast<QFileDialog *>(p_Widget)) {
                if (auto *edit = files->findChild<QLineEdit *>("fileNameEdit"))
                    edit->setText(typed);
            } else if (queue) {
                choosePrinter(qobject_cast<QPrintDialog *>(p_Widget), printer);
            }
            qobject_cast<QDialog *>(p_Widget)->reject();
        });
    QString message;
    ModalAnswer box(messageBoxOf(&message));
    m_Window->findChild<QToolButton *>(button)->click();
    QVERIFY2(answer.answered(), qPrintable(answer.closedInstead()));
    QVERIFY2(!box.answered(), qPrintable(message));

    QCOMPARE(entries(m_Dir.path()), filesBefore);
    QCOMPARE(snapshot(scene()), before);
    QVERIFY(!QApplication::activeModalWidget());
    if (button == "print_button") {
        if (!queue)
            SKIP_UNAVAILABLE("No print queue (QUILLBAY_PRINTER); only the cover was checked");
        // Only what is new counts: other test runs on this machine may share the queue.
        QCOMPARE(printJobs(m_Printer).subtract(jobsBefore), QSet<QString>());
        QCOMPARE(printedSince(printedBefore), QStringList());
    }
}

void TestOutput::failedSaveWarnsAndKeepsOldFile_data()
{
    QTest::addColumn<QString>("button");
    // Where the target goes, with an earlier file of that name in it: a fresh
    // folder, a read-only or a full file system, or the test's own folder,
    // where a folder takes the file's place. Empty: the name is absolute.
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("name");

    const auto row = [](const char *p_Tag, const char *p_Button, const char *p_Place,
                        const char *p_Name) {
        QTest::newRow(p_Tag) << QString(p_Button) << QString(p_Place) << QString(p_Name);
    };
    const char *image = "save_image_button";
    const char *pdf = "save_pdf_button";
    row("image, read-only folder", image, "read-only", "x.png");
    row("PDF, read-only folder", pdf, "read-only", "x.pdf");
    // Nothing can be created in /proc, whoever asks.
    row("image, in /proc", image, "", "/proc/quillbay-test.png");
    row("PDF, in /proc", pdf, "", "/proc/quillbay-test.pdf");
    row("image, missing folder", image, "", "/nonexistent-quillbay-dir/x.png");
    row("PDF, missing folder", pdf, "", "/nonexistent-quillbay-dir/x.pdf");
    row("image, unknown suffix", image, "folder", "x.xyz");
    row("image, no suffix", image, "folder", "x");
    row("image, full disk", image, "full", "x.png");
    row("PDF, full disk", pdf, "full", "x.pdf");
    row("image, folder in its place", image, "swapped for folder", "existing-folder.png");
    row("PDF, folder in its place", pdf, "swapped for folder", "existing-folder.pdf");
}

void TestOutput::failedSaveWarnsAndKeepsOldFile()
{
    QFETCH(QString, button);
    QFETCH(QString, place);
    QFETCH(QString, name);

    // Declared first and on the stack, so it is unmounted on each way out of the test, also when a
    // check or skip returns early.
    TmpfsMount mount;
    QString fileName = name;
    if (!place.isEmpty()) {
        if (place == "folder") {
            QVERIFY(QDir(m_Dir.path()).mkdir("folder"));
            fileName = m_Dir.filePath("folder/" + name);
        } else if (place == "swapped for folder") {
            fileName = m_Dir.filePath(name);
        } else {
            // At 64k there is room for 16 blocks of 4096 bytes at most, which fillDisk() uses up
            // quickly; 1m leaves the read-only row room for the earlier file.
            if (!mount.mount(place == "full" ? "size=64k" : "size=1m"))
                SKIP_UNAVAILABLE("A small file system cannot be mounted here");
            fileName = QDir(mount.path()).filePath(name);
        }
        // The earlier file has to be written before the file system becomes read-only or full,
        // since it could not be afterwards.
        QVERIFY(writeAll(fileName, KeepMe));
        if (place == "read-only")
            QVERIFY(mount.remount("ro"));
        if (place == "full")
            QVERIFY(fillDisk(QDir(mount.path()).filePath("filler")));
    }
    const QString folder = QFileInfo(fileName).absolutePath();
    // Listed after the filler was written, so that it belongs to the expected entries.
    const QStringList filesBefore = place.isEmpty() ? QStringList() : entries(folder);

    QVERIFY(newWindow());
    scene()->openPhoto(m_PhotoFileName);
    const QImage before = snapshot(scene());

    // The file dialog asks first whether to replace a file that is there.
    // A folder named in the dialog is opened, not returned: a folder reaches
    // the save only by taking the file's place while the dialog asks.
    const bool swap = place == "swapped for folder";
    std::optional<ModalAnswer> replace;
    if (QFileInfo::exists(fileName))
        replace.emplace(
            [](QWidget *p_Widget) {
                auto *box = qobject_cast<QMessageBox *>(p_Widget);
                return box && box->text().contains("already exists");
            },
            [swap, fileName](QWidget *p_Widget) {
                // Checked at the end, with what is found in the folder.
                if (swap && QFile::remove(fileName) && QDir().mkdir(fileName))
                    writeAll(fileName + "/inside.txt", KeepMe);
                // Pressed after the swap: the dialog has already seen a file and asks no more, so
                // the save itself meets the folder.
                qobject_cast<QMessageBox *>(p_Widget)->button(QMessageBox::Yes)->click();
            });
    QString warning;
    ModalAnswer warningAnswer(notSavedWarningOf(&warning));
    clickAndChoose(qPrintable(button), fileName);
    // A failed check in clickAndChoose() leaves just that helper. Without this return the checks
    // below would go on from a save that did not run its course.
    if (QTest::currentTestFailed())
        return;
    if (replace)
        QVERIFY2(replace->answered(), qPrintable(replace->closedInstead()));
    QVERIFY2(warningAnswer.answered(), qPrintable(warningAnswer.closedInstead()));
    QVERIFY2(warning.contains(QDir::toNativeSeparators(fileName)), qPrintable(warning));

    if (place.isEmpty()) {
        QVERIFY(!QFileInfo::exists(fileName));
    } else if (swap) {
        QCOMPARE(entries(fileName), QStringList{"inside.txt"});
        QCOMPARE(readAll(fileName + "/inside.txt"), KeepMe);
        // The folder took the file's name, so the list of names is the same as before the swap.
        QCOMPARE(entries(folder), filesBefore);
    } else {
        QCOMPARE(readAll(fileName), KeepMe);
        // No half-written temporary file is left behind either.
        QCOMPARE(entries(folder), filesBefore);
    }
    QCOMPARE(snapshot(scene()), before);
}

// What a user sees who prints and just accepts the dialog.
void TestOutput::printsOnRealQueue()
{
    if (!hasQueue())
        SKIP_UNAVAILABLE(
            "No print queue: set QUILLBAY_PRINTER and QUILLBAY_PRINT_DIR (scripts/cups.sh)");
    QVERIFY(newWindow());
    scene()->openPhoto(m_PhotoFileName);
    const QImage before = snapshot(scene());
    const QStringList printedBefore = printedFiles();

    // Read as the dialog opens, before a printer is chosen, because choosing one may change the
    // paper.
    QSizeF paperAtOpen;
    auto answer = answerNextDialog<QPrintDialog>([&](QPrintDialog *p_Dialog) {
        paperAtOpen = p_Dialog->printer()->pageLayout().pageSize().size(QPageSize::Millimeter);
        choosePrinter(p_Dialog, m_Printer);
        // Queued, so the dialog closes from the event loop once this callback has returned, and
        // not while it still runs.
        QMetaObject::invokeMethod(p_Dialog, "accept", Qt::QueuedConnection);
    });
    m_Window->findChild<QToolButton *>("print_button")->click();
    QVERIFY2(answer.answered(), qPrintable(answer.closedInstead()));
    QCOMPARE(paperAtOpen, QSizeF(213, 276));
    QCOMPARE(snapshot(scene()), before);

    QStringList printouts;
    // The condition is evaluated again and again, and assigns printouts each time, until the queue
    // has finished or 45 seconds have passed.
    QTRY_VERIFY2_WITH_TIMEOUT(!(printouts = newPrintouts(printedBefore)).isEmpty(),
                              "no new PDF from the print queue", PrintTimeoutMs);
    QCOMPARE(printouts.size(), 1);
    const QString printout = printouts.first();
    const QString error = printoutError(printout);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QSizeF paper = pdfInfo(printout).pageSize;
    // QEXPECT_FAIL applies to the very next check. Continue lets the test go on, and a check that
    // passes after all is reported as a failure, which shows when the marker is no longer needed.
    QEXPECT_FAIL("",
                 "Qt's print dialog (5.15 and 6.4) on a CUPS queue replaces the custom 213 x "
                 "276 mm page "
                 "with the queue's default page size when it is accepted",
                 Continue);
    QVERIFY2(qAbs(paper.width() - CoverPaperPoints.width()) < 1.0 &&
                 qAbs(paper.height() - CoverPaperPoints.height()) < 1.0,
             qPrintable(QString("printed on %1 x %2 pt").arg(paper.width()).arg(paper.height())));
}

// A paper chosen in the print dialog is used for that print only.
void TestOutput::everyPrintStartsFromCoverPaper()
{
    if (!hasQueue())
        SKIP_UNAVAILABLE(
            "No print queue: set QUILLBAY_PRINTER and QUILLBAY_PRINT_DIR (scripts/cups.sh)");
    QVERIFY(newWindow());
    scene()->openPhoto(m_PhotoFileName);
    const QStringList printedBefore = printedFiles();

    QSizeF firstAtOpen;
    QString chosen;
    auto first = answerNextDialog<QPrintDialog>([&](QPrintDialog *p_Dialog) {
        firstAtOpen = p_Dialog->printer()->pageLayout().pageSize().size(QPageSize::Millimeter);
        choosePrinter(p_Dialog, m_Printer);
        // The paper is chosen in the printer's properties, a dialog of its own.
        ModalAnswer properties(
            [](QWidget *p_Widget) { return p_Widget->inherits("QPrintPropertiesDialog"); },
            [&chosen](QWidget *p_Widget) {
                if (auto *sizes = p_Widget->findChild<QComboBox *>("pageSizeCombo")) {
                    // findText() gives -1 when the list lacks this paper. The combo box then has
                    // no current item, chosen becomes empty and the print dialog is rejected
                    // below.
                    sizes->setCurrentIndex(sizes->findText("US Letter"));
                    chosen = sizes->currentText();
                }
                QMetaObject::invokeMethod(p_Widget, "accept", Qt::QueuedConnection);
            });
        // The click has to return after the properties dialog is closed, so that chosen is set
        // when it is read below. The answer for that dialog must exist before the click.
        if (auto *button = p_Dialog->findChild<QPushButton *>("properties"))
            button->click();
        // Printed only on the paper asked for, so that a miss fails below.
        QMetaObject::invokeMethod(p_Dialog, chosen == "US Letter" ? "accept" : "reject",
                                  Qt::QueuedConnection);
    });
    m_Window->findChild<QToolButton *>("print_button")->click();
    QVERIFY2(first.answered(), qPrintable(first.closedInstead()));
    QCOMPARE(firstAtOpen, QSizeF(213, 276));
    QCOMPARE(chosen, QStringLiteral("US Letter"));

    QStringList printouts;
    QTRY_VERIFY2_WITH_TIMEOUT(!(printouts = newPrintouts(printedBefore)).isEmpty(),
                              "no new PDF from the print queue", PrintTimeoutMs);
    QCOMPARE(printouts.size(), 1);
    const QString printout = printouts.first();
    const QString error = printoutError(printout);
    const QSizeF paper = pdfInfo(printout).pageSize;
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // US Letter, 8.5 x 11 inches, is 612 x 792 points.
    QVERIFY2(qAbs(paper.width() - 612.0) < 1.0 && qAbs(paper.height() - 792.0) < 1.0,
             qPrintable(QString("printed on %1 x %2 pt").arg(paper.width()).arg(paper.height())));

    QSizeF secondAtOpen;
    auto second = answerNextDialog<QPrintDialog>([&](QPrintDialog *p_Dialog) {
        secondAtOpen = p_Dialog->printer()->pageLayout().pageSize().size(QPageSize::Millimeter);
        p_Dialog->reject();
    });
    m_Window->findChild<QToolButton *>("print_button")->click();
    QVERIFY2(second.answered(), qPrintable(second.closedInstead()));
    QCOMPARE(secondAtOpen, QSizeF(213, 276));
}

// One page holding the whole cover at the top-left corner of the printable
// area, across its width with the proportions kept, and looking like the
// exported image. Empty when all holds.
QString TestOutput::printoutError(const QString &p_Printout)
{
    const PdfInfo info = pdfInfo(p_Printout);
    if (info.pages != 1)
        return QString("%1 pages printed").arg(info.pages);
    // At 72 dpi a pixel is a point, so the tolerance and the sizes below are in points.
    const QImage page = rasterisePdf(p_Printout, m_Dir.path(), 72);
    if (page.isNull())
        return "the printout cannot be read";
    // The queue's filters move and scale the page by a fraction of a point.
    constexpr double Tolerance = 3.0;
    const QRect cover = inkBounds(page);
    // The height that fits the printed width, in the proportion 3262.5 to 2512.5. With margins of
    // 18 points on paper 612 points wide, the cover is 576 wide and should be about 748 high.
    const double height = cover.width() * PageSize.height() / PageSize.width();
    // Left and top margin must be equal, the cover must reach from the left margin to an equal one
    // on the right, and the height must fit. The space left over at the bottom is not checked, as
    // paper of another shape leaves some.
    if (qAbs(cover.left() - cover.top()) > Tolerance ||
        qAbs(cover.width() - (page.width() - 2 * cover.left())) > Tolerance ||
        qAbs(cover.height() - height) > Tolerance)
        return QString("cover at %1,%2 %3x%4 on a page of %5x%6 pt")
            .arg(cover.x())
            .arg(cover.y())
            .arg(cover.width())
            .arg(cover.height())
            .arg(page.width())
            .arg(page.height());
    // Exported from the scene of the current window, so that must still be the one that was
    // printed: m_Window has to stay, and the scene must not change between printing and this call.
    const QString reference = m_Dir.filePath("reference.png");
    const QString error = exportCoverImage(scene(), reference);
    if (!error.isEmpty())
        return error;
    return coarseDifference(page.copy(cover), QImage(reference));
}

QTEST_MAIN(TestOutput)
#include "tst_output.moc"
