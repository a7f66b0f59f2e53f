#include "coveritems.h"
#include "graphicsphotoitem.h"
#include "coverexport.h"
#include "mainwindow.h"
#include "modaldialog.h"
#include "outputchecks.h"
#include "ownsettings.h"
#include "qposterscene.h"
#include "qposterview.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QUndoStack>
#include <QGraphicsTextItem>
#include <QMessageBox>
#include <QPainter>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {
enum Role
{
    Title,
    SubTitle,
    Header,
    Text
};
const QStringList RoleNames{"title", "subtitle", "header", "text"};
// The page's 276 mm, in points, over the cover's height in its own units.
const double PointsPerUnit = 276.0 / 25.4 * 72.0 / 3262.5;

QPosterScene *sceneOf(MainWindow &p_Window)
{
    return p_Window.findChild<QPosterView *>()->scene();
}

QList<QFont> fontsOf(QPosterScene *p_Scene)
{
    return {p_Scene->titleItemFont(), p_Scene->subTitleItemFont(), p_Scene->headerItemFont(),
            p_Scene->textItemFont()};
}

QString describe(const QColor &p_Color)
{
    return p_Color.isValid() ? p_Color.name(QColor::HexArgb) : QStringLiteral("none");
}

// Every colour and font of the cover as readable lines, so that a comparison
// names the one that changed.
QStringList styleOf(QPosterScene *p_Scene)
{
    const QList<QColor> colours{p_Scene->titleColor(), p_Scene->subTitleColor(),
                                p_Scene->headerColor(), p_Scene->textColor()};
    const QList<QFont> fonts = fontsOf(p_Scene);
    QStringList lines;
    for (int role = Title; role <= Text; ++role) {
        lines << RoleNames[role] + " colour " + describe(colours[role]);
        lines << RoleNames[role] + " font " + fonts[role].toString();
    }
    return lines;
}

int styleLine(int p_Role, bool p_Font)
{
    return p_Role * 2 + (p_Font ? 1 : 0);
}

// Where every text of the cover sits, as the reader sees it.
QList<QRectF> textPlaces(QPosterScene *p_Scene)
{
    QList<QRectF> places;
    for (QGraphicsTextItem *item : textsOf(p_Scene))
        places << item->sceneBoundingRect();
    return places;
}

void showAndWait(QWidget &p_Widget)
{
    p_Widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p_Widget));
}

void click(MainWindow &p_Window, const QString &p_Button)
{
    auto *button = p_Window.findChild<QToolButton *>(p_Button);
    QVERIFY2(button, qPrintable(p_Button));
    QTest::mouseClick(button, Qt::LeftButton);
}

// The font families the font dialog offers.
QStringList offeredFamilies()
{
    QStringList offered;
    // Qt 6 made the font database's functions static and deprecated its constructor.
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    for (const QString &family : QFontDatabase::families())
        if (!QFontDatabase::isPrivateFamily(family))
            offered.append(family);
#else
    const QFontDatabase database;
    for (const QString &family : database.families())
        if (!database.isPrivateFamily(family))
            offered.append(family);
#endif
    return offered;
}

// A font the dialog offers that is plainly not the one given.
QFont otherFont(const QFont &p_Current)
{
    const QString current = QFontInfo(p_Current).family();
    for (const QString &family : offeredFamilies()) {
        if (family != current && family != p_Current.family() && family != "FontAwesome")
            return QFont(family, 37);
    }
    return QFont();
}

// The cover rendered as every output renders it: the page on a white image.
QImage renderCover(QPosterScene *p_Scene, QTransform *p_SceneToImage)
{
    QImage image(1005, 1305, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    p_Scene->render(&painter, QRectF(image.rect()), p_Scene->sceneRect());
    painter.end();
    const double scale = image.width() / p_Scene->sceneRect().width();
    *p_SceneToImage = QTransform::fromScale(scale, scale);
    return image;
}

QString writePng(const QTemporaryDir &p_Dir, const QString &p_Name, QSize p_Size)
{
    QImage image(p_Size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    const QString path = p_Dir.filePath(p_Name);
    return image.save(path) ? path : QString();
}
} // namespace

class TestPickers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void pickerActsOnItsOwnRole_data();
    void pickerActsOnItsOwnRole();
    void colourDialogStartsOnLastChoice_data();
    void colourDialogStartsOnLastChoice();
    void cancelledFontDialogKeepsFontAndPlaces_data();
    void cancelledFontDialogKeepsFontAndPlaces();
    void fontDialogShowsThePrintedFont_data();
    void fontDialogShowsThePrintedFont();
    void chosenSizePrintsAtThatSize();
    void translucentColourBlendsWithPage_data();
    void translucentColourBlendsWithPage();

    void photoChooserOffersImagesAndAllFiles();
    void chosenImageBecomesThePhoto();
    void cancelledPhotoChooserKeepsPhoto();
    void nonImageFileIsHandedOnAndWarned();

private:
    OwnSettings m_Settings;
};

void TestPickers::initTestCase()
{
    QVERIFY(m_Settings.isValid());
}

void TestPickers::init()
{
    QSettings().clear();
}

void TestPickers::pickerActsOnItsOwnRole_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("font");
    QTest::addColumn<QString>("caption");

    const QStringList captions{"Title", "Subtitle", "Header", "Text"};
    for (bool font : {false, true}) {
        for (int role = Title; role <= Text; ++role) {
            const QString property = font ? "font" : "color";
            QTest::addRow("%s %s", qPrintable(RoleNames[role]), qPrintable(property))
                << RoleNames[role] + "_" + property + "_button" << role << font
                << captions[role] + (font ? " Font" : " Color");
        }
    }
    // Only the title, subtitle and header buttons are told apart; everything else is the body.
    QTest::newRow("color without a button") << QString() << int(Text) << false << "Text Color";
    QTest::newRow("font without a button") << QString() << int(Text) << true << "Text Font";
}

void TestPickers::pickerActsOnItsOwnRole()
{
    QFETCH(QString, button);
    QFETCH(int, role);
    QFETCH(bool, font);
    QFETCH(QString, caption);

    MainWindow window;
    showAndWait(window);
    QPosterScene *scene = sceneOf(window);
    const QStringList before = styleOf(scene);
    const QFont chosenFont = otherFont(fontsOf(scene)[role]);
    QVERIFY(!chosenFont.family().isEmpty());
    const QColor chosenColour(10, 200, 30, 180);

    auto *clicked = button.isEmpty() ? nullptr : window.findChild<QToolButton *>(button);
    const QString buttonText = clicked ? clicked->text() : QString();
    QString title;
    if (font) {
        const ModalAnswer answer = answerNextDialog<QFontDialog>([&](QFontDialog *p_Dialog) {
            title = p_Dialog->windowTitle();
            p_Dialog->setCurrentFont(chosenFont);
            p_Dialog->accept();
        });
        if (button.isEmpty())
            QVERIFY(QMetaObject::invokeMethod(&window, "selectFont"));
        else
            click(window, button);
        QVERIFY(answer.answered());
    } else {
        const ModalAnswer answer = answerNextDialog<QColorDialog>([&](QColorDialog *p_Dialog) {
            title = p_Dialog->windowTitle();
            p_Dialog->setCurrentColor(chosenColour);
            p_Dialog->accept();
        });
        if (button.isEmpty())
            QVERIFY(QMetaObject::invokeMethod(&window, "selectColor"));
        else
            click(window, button);
        QVERIFY(answer.answered());
    }
    QCOMPARE(title, caption);

    const QStringList after = styleOf(scene);
    QStringList expected = before;
    if (font) {
        const QFont now = fontsOf(scene)[role];
        QCOMPARE(now.family(), chosenFont.family());
        QCOMPARE(qRound(now.pixelSize() * PointsPerUnit), chosenFont.pointSize());
        expected[styleLine(role, true)] = after[styleLine(role, true)];
    } else {
        expected[styleLine(role, false)] = RoleNames[role] + " colour " + describe(chosenColour);
    }
    QCOMPARE(after, expected);
    // The buttons keep their icon captions; the choice shows on the cover only.
    if (clicked)
        QCOMPARE(clicked->text(), buttonText);
}

void TestPickers::colourDialogStartsOnLastChoice_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("role");
    for (int role = Title; role <= Text; ++role)
        QTest::newRow(qPrintable(RoleNames[role])) << RoleNames[role] + "_color_button" << role;
}

void TestPickers::colourDialogStartsOnLastChoice()
{
    QFETCH(QString, button);
    QFETCH(int, role);

    MainWindow window;
    showAndWait(window);
    QPosterScene *scene = sceneOf(window);
    const QColor red(Qt::red);

    QColor firstStart;
    QColorDialog::ColorDialogOptions options;
    {
        const ModalAnswer answer = answerNextDialog<QColorDialog>([&](QColorDialog *p_Dialog) {
            firstStart = p_Dialog->currentColor();
            options = p_Dialog->options();
            p_Dialog->setCurrentColor(red);
            p_Dialog->accept();
        });
        click(window, button);
        QVERIFY(answer.answered());
    }
    QCOMPARE(firstStart, QColor(0, 0, 0, 255));
    QCOMPARE(options, QColorDialog::ColorDialogOptions(QColorDialog::ShowAlphaChannel));
    QCOMPARE(styleOf(scene)[styleLine(role, false)], RoleNames[role] + " colour " + describe(red));

    QColor secondStart;
    {
        const ModalAnswer answer = answerNextDialog<QColorDialog>([&](QColorDialog *p_Dialog) {
            secondStart = p_Dialog->currentColor();
            p_Dialog->setCurrentColor(Qt::blue);
            p_Dialog->reject();
        });
        click(window, button);
        QVERIFY(answer.answered());
    }
    QCOMPARE(secondStart, red);
    QCOMPARE(styleOf(scene)[styleLine(role, false)], RoleNames[role] + " colour " + describe(red));
}

void TestPickers::cancelledFontDialogKeepsFontAndPlaces_data()
{
    QTest::addColumn<QString>("button");
    for (const QString &role : RoleNames)
        QTest::newRow(qPrintable(role)) << role + "_font_button";
}

void TestPickers::cancelledFontDialogKeepsFontAndPlaces()
{
    QFETCH(QString, button);

    MainWindow window;
    showAndWait(window);
    QPosterScene *scene = sceneOf(window);
    const QStringList style = styleOf(scene);
    const QList<QRectF> places = textPlaces(scene);

    const ModalAnswer answer = answerNextDialog<QFontDialog>([](QFontDialog *p_Dialog) {
        // A user who tries another font and then thinks better of it.
        p_Dialog->setCurrentFont(otherFont(p_Dialog->currentFont()));
        p_Dialog->reject();
    });
    click(window, button);
    QVERIFY(answer.answered());

    QCOMPARE(styleOf(scene), style);
    QCOMPARE(textPlaces(scene), places);
}

void TestPickers::fontDialogShowsThePrintedFont_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("points");
    // 400, 133, 267 and 133 pixels of the cover's 3262.5 on a 276 mm page.
    QTest::newRow("title") << "title_font_button" << 96;
    QTest::newRow("subtitle") << "subtitle_font_button" << 32;
    QTest::newRow("header") << "header_font_button" << 64;
    QTest::newRow("text") << "text_font_button" << 32;
}

// The dialog starts on the face that is drawn and the size that prints, and
// OK on it as it came changes nothing and makes no step.
void TestPickers::fontDialogShowsThePrintedFont()
{
    QFETCH(QString, button);
    QFETCH(int, points);

    MainWindow window;
    showAndWait(window);
    QPosterScene *scene = sceneOf(window);
    const QStringList style = styleOf(scene);
    const QList<QRectF> places = textPlaces(scene);
    const int steps = scene->history()->count();

    QFont shown;
    const ModalAnswer answer = answerNextDialog<QFontDialog>([&](QFontDialog *p_Dialog) {
        shown = p_Dialog->currentFont();
        p_Dialog->accept();
    });
    click(window, button);
    QVERIFY(answer.answered());

    QCOMPARE(shown.family(), QStringLiteral("Carlito"));
    QCOMPARE(shown.pointSize(), points);
    QCOMPARE(QFontInfo(shown).styleName(), QStringLiteral("Regular"));
    QCOMPARE(styleOf(scene), style);
    QCOMPARE(textPlaces(scene), places);
    QCOMPARE(scene->history()->count(), steps);
}

// A size chosen in the dialog is the size the PDF prints: the ink of the
// title, as poppler draws the page, is as high as the face's own at that size.
void TestPickers::chosenSizePrintsAtThatSize()
{
    MainWindow window;
    showAndWait(window);
    QPosterScene *scene = sceneOf(window);
    // Alone at the top of the page, with a cap, an ascender and a descender.
    window.findChild<QLineEdit *>("title_edit")->setText("Hg");
    window.findChild<QLineEdit *>("subtitle_edit")->clear();
    const ModalAnswer answer = answerNextDialog<QFontDialog>([](QFontDialog *p_Dialog) {
        QFont font = p_Dialog->currentFont();
        font.setPointSize(24);
        p_Dialog->setCurrentFont(font);
        p_Dialog->accept();
    });
    click(window, "title_font_button");
    QVERIFY(answer.answered());

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pdf = dir.filePath("title.pdf");
    QCOMPARE(exportCoverPdf(scene, scene->state(), pdf, PdfPage::Trimmed), QString());
    constexpr int Dpi = 600;
    const QImage page = rasterisePdf(pdf, dir.path(), Dpi);
    QVERIFY(!page.isNull());
    // The rows of the page's top third that hold ink of the title.
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < page.height() / 3; ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 128) {
                if (top < 0)
                    top = y;
                bottom = y;
                break;
            }
    QVERIFY(top >= 0);
    const double printed = (bottom - top + 1) * 72.0 / Dpi;

    QFont carlito("Carlito");
    carlito.setPixelSize(2400);
    const double expected = QFontMetricsF(carlito).tightBoundingRect("Hg").height() / 100.0;
    QVERIFY2(qAbs(printed - expected) <= 0.02 * expected,
             qPrintable(QString("the ink is %1 points high, not %2").arg(printed).arg(expected)));
}

void TestPickers::translucentColourBlendsWithPage_data()
{
    QTest::addColumn<int>("alpha");
    QTest::newRow("opaque") << 255;
    QTest::newRow("alpha 100") << 100;
    QTest::newRow("alpha 30") << 30;
}

void TestPickers::translucentColourBlendsWithPage()
{
    QFETCH(int, alpha);

    MainWindow window;
    showAndWait(window);
    QPosterScene *scene = sceneOf(window);
    const ModalAnswer answer = answerNextDialog<QColorDialog>([&](QColorDialog *p_Dialog) {
        p_Dialog->setCurrentColor(QColor(255, 0, 0, alpha));
        p_Dialog->accept();
    });
    click(window, "title_color_button");
    QVERIFY(answer.answered());

    QTransform sceneToImage;
    const QImage image = renderCover(scene, &sceneToImage);
    const QRect titleArea = sceneToImage.mapRect(textsOf(scene)[Title]->sceneBoundingRect())
                                .toAlignedRect()
                                .intersected(image.rect());
    QVERIFY(!titleArea.isEmpty());

    // Inside a glyph stroke the text colour covers the pixel fully, so the reddest
    // pixel shows the colour exactly as it lies on the white page.
    QColor reddest(Qt::white);
    const auto redness = [](const QColor &p_Colour) {
        return p_Colour.red() - qMax(p_Colour.green(), p_Colour.blue());
    };
    for (int y = titleArea.top(); y <= titleArea.bottom(); ++y)
        for (int x = titleArea.left(); x <= titleArea.right(); ++x)
            if (redness(image.pixelColor(x, y)) > redness(reddest))
                reddest = image.pixelColor(x, y);

    const int pageShows = 255 - alpha;
    QVERIFY2(reddest.red() >= 253, qPrintable(describe(reddest)));
    QVERIFY2(qAbs(reddest.green() - pageShows) <= 3, qPrintable(describe(reddest)));
    QVERIFY2(qAbs(reddest.blue() - pageShows) <= 3, qPrintable(describe(reddest)));
}

void TestPickers::photoChooserOffersImagesAndAllFiles()
{
    MainWindow window;
    showAndWait(window);
    QPosterScene *scene = sceneOf(window);
    QSignalSpy refused(scene, &QPosterScene::photoNotOpened);

    QString title;
    QStringList filters;
    QFileDialog::FileMode mode = QFileDialog::AnyFile;
    const ModalAnswer answer = answerNextDialog<QFileDialog>([&](QFileDialog *p_Dialog) {
        title = p_Dialog->windowTitle();
        filters = p_Dialog->nameFilters();
        mode = p_Dialog->fileMode();
        p_Dialog->reject();
    });
    click(window, "add_image_button");
    QVERIFY(answer.answered());

    QCOMPARE(title, QStringLiteral("Open Photo"));
    QCOMPARE(filters,
             (QStringList{"Images (*.jpg *.jpeg *.png *.tif *.tiff *.bmp)", "All Files (*.*)"}));
    QCOMPARE(mode, QFileDialog::ExistingFile);
    QVERIFY(photoOf(scene)->pixmap().isNull());
    QCOMPARE(refused.count(), 0);
}

void TestPickers::chosenImageBecomesThePhoto()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = writePng(dir, "harbour.png", QSize(40, 30));
    QVERIFY(!path.isEmpty());

    MainWindow window;
    showAndWait(window);
    QPosterScene *scene = sceneOf(window);
    const ModalAnswer answer =
        answerNextDialog<QFileDialog>([&](QFileDialog *p_Dialog) { chooseFile(p_Dialog, path); });
    click(window, "add_image_button");
    QVERIFY(answer.answered());

    QCOMPARE(photoOf(scene)->pixmap().size(), QSize(40, 30));
}

void TestPickers::cancelledPhotoChooserKeepsPhoto()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString current = writePng(dir, "current.png", QSize(40, 30));
    QVERIFY(!writePng(dir, "other.png", QSize(20, 50)).isEmpty());

    MainWindow window;
    showAndWait(window);
    QPosterScene *scene = sceneOf(window);
    scene->openPhoto(current);
    GraphicsPhotoItem *photo = photoOf(scene);
    const qint64 shown = photo->pixmap().cacheKey();
    const QRectF place = photo->sceneBoundingRect();

    // The user had picked another file before cancelling.
    const ModalAnswer answer = answerNextDialog<QFileDialog>([&](QFileDialog *p_Dialog) {
        p_Dialog->selectFile(dir.filePath("other.png"));
        p_Dialog->reject();
    });
    click(window, "add_image_button");
    QVERIFY(answer.answered());

    QCOMPARE(photo->pixmap().cacheKey(), shown);
    QCOMPARE(photo->sceneBoundingRect(), place);
}

void TestPickers::nonImageFileIsHandedOnAndWarned()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString current = writePng(dir, "current.png", QSize(40, 30));
    const QString notes = dir.filePath("notes.txt");
    {
        QFile file(notes);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write("not a picture\n") > 0);
    }

    MainWindow window;
    showAndWait(window);
    QPosterScene *scene = sceneOf(window);
    scene->openPhoto(current);
    GraphicsPhotoItem *photo = photoOf(scene);
    const qint64 shown = photo->pixmap().cacheKey();
    QSignalSpy refused(scene, &QPosterScene::photoNotOpened);

    const ModalAnswer chooser = answerNextDialog<QFileDialog>([&](QFileDialog *p_Dialog) {
        p_Dialog->selectNameFilter("All Files (*.*)");
        chooseFile(p_Dialog, notes);
    });
    QString warning;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    const ModalAnswer box = answerNextDialog<QMessageBox>([&](QMessageBox *p_Box) {
        warning = p_Box->text();
        icon = p_Box->icon();
        p_Box->accept();
    });
    click(window, "add_image_button");
    QVERIFY(chooser.answered());
    QVERIFY(box.answered());

    QCOMPARE(refused.count(), 1);
    QCOMPARE(refused.first().first().toString(), notes);
    QCOMPARE(icon, QMessageBox::Warning);
    QVERIFY2(warning.contains("notes.txt"), qPrintable(warning));
    QCOMPARE(photo->pixmap().cacheKey(), shown);
}

QTEST_MAIN(TestPickers)
#include "tst_pickers.moc"
