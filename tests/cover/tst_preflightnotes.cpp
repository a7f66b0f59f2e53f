#include "coverexport.h"
#include "coveritems.h"
#include "graphicsphotoitem.h"
#include "pendingpaint.h"
#include "preflightnotes.h"
#include "qposterscene.h"
#include "qposterview.h"
#include "viewmouse.h"

#include <QApplication>
#include <QGraphicsTextItem>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <QUndoStack>

namespace {
const QString LongTitle = QStringLiteral("Wide ").repeated(20);

// The box's notes, opened or not; the badge that counts them is none.
QList<QLabel *> noteLabels(QPosterView &p_View)
{
    QList<QLabel *> labels;
    for (QLabel *label : p_View.findChild<PreflightNotes *>()->findChildren<QLabel *>())
        if (label->objectName() != QLatin1String("preflight_badge"))
            labels.append(label);
    return labels;
}

// What the preview's note box says; nothing while it is hidden.
QStringList shownNotes(QPosterView &p_View)
{
    QStringList texts;
    if (p_View.findChild<PreflightNotes *>()->isVisible())
        for (QLabel *label : noteLabels(p_View))
            texts.append(label->text());
    return texts;
}

// A note's explanation as it reads, whatever its line breaks.
QString explanation(QLabel *p_Label)
{
    return p_Label->toolTip().replace(QLatin1Char('\n'), QLatin1Char(' '));
}

// Where the page lies in the preview's viewport.
QRect pageIn(QPosterView &p_View)
{
    return p_View.mapFromScene(p_View.scene()->sceneRect()).boundingRect();
}

// The tooltip on screen, if one is.
QWidget *shownTooltip()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->inherits("QTipLabel") && widget->isVisible())
            return widget;
    return nullptr;
}

void setSampleTexts(QPosterScene *p_Scene)
{
    p_Scene->setTitle("Sample Title");
    p_Scene->setSubTitle("Journal");
    p_Scene->setHeader("Bright News");
    p_Scene->setText("<p>A lot of text</p><p>with line breaks.</p>");
}

QString pdfText(const QString &p_FileName)
{
    QProcess process;
    process.start("pdftotext", {p_FileName, "-"});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}
} // namespace

class TestPreflightNotes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void photoResolution_data();
    void photoResolution();
    void textPastThePageEdge_data();
    void textPastThePageEdge();
    void notesFollowTheCover();
    void notesKeepOffThePage_data();
    void notesKeepOffThePage();
    void tooltipsWrap();
    void outputNeverShowsNotes();
    void pressOnNotesReachesThePhoto();
    void badgeOpensOnFocus();
    void resizeAndBackPlacesAsBefore();

private:
    QString photoFile(QSize p_Size);

    QTemporaryDir m_Dir;
    std::unique_ptr<QPosterView> m_View;
};

void TestPreflightNotes::initTestCase()
{
    QVERIFY(m_Dir.isValid());
}

// A preview of the size users start with, showing the samples.
void TestPreflightNotes::init()
{
    m_View = std::make_unique<QPosterView>(nullptr);
    m_View->resize(562, 622);
    m_View->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_View.get()));
    setSampleTexts(m_View->scene());
}

void TestPreflightNotes::cleanup()
{
    m_View.reset();
}

QString TestPreflightNotes::photoFile(QSize p_Size)
{
    const QString fileName =
        m_Dir.filePath(QString("%1x%2.png").arg(p_Size.width()).arg(p_Size.height()));
    if (!QFile::exists(fileName)) {
        QImage photo(p_Size, QImage::Format_RGB32);
        photo.fill(QColor(40, 110, 70));
        if (!photo.save(fileName))
            return QString();
    }
    return fileName;
}

// The page is 300 units an inch: a landscape photo spans its 10.875 inch height,
// any other its 8.375 inch width.
void TestPreflightNotes::photoResolution_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QStringList>("notes");
    QTest::newRow("1920x1080, 99 ppi")
        << QSize(1920, 1080) << QStringList{"Photo prints at 99 ppi and may look soft"};
    QTest::newRow("1000x1500, 119 ppi")
        << QSize(1000, 1500) << QStringList{"Photo prints at 119 ppi and may look soft"};
    QTest::newRow("2430x1620, 149 ppi")
        << QSize(2430, 1620) << QStringList{"Photo prints at 149 ppi and may look soft"};
    QTest::newRow("1300x1950, 155 ppi") << QSize(1300, 1950) << QStringList();
    QTest::newRow("2000x3000, 239 ppi") << QSize(2000, 3000) << QStringList();
    QTest::newRow("6000x4000, 368 ppi") << QSize(6000, 4000) << QStringList();
}

void TestPreflightNotes::photoResolution()
{
    QFETCH(QSize, size);
    QFETCH(QStringList, notes);

    // By then a note that is due shows, and one that is not never will.
    deliverPendingPaints();
    QCOMPARE(shownNotes(*m_View), QStringList());
    m_View->scene()->openPhoto(photoFile(size));
    QVERIFY(!photoOf(m_View->scene())->pixmap().isNull());
    deliverPendingPaints();
    QCOMPARE(shownNotes(*m_View), notes);
    for (QLabel *label : noteLabels(*m_View))
        QVERIFY2(explanation(label).contains("300 pixels per inch"), qPrintable(label->toolTip()));
}

void TestPreflightNotes::textPastThePageEdge_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("subTitle");
    // How far the header block is dragged, in scene units; or, with
    // headerToBottom, down until the header itself ends just inside the page.
    QTest::addColumn<QPointF>("headerDrag");
    QTest::addColumn<bool>("headerToBottom");
    QTest::addColumn<QStringList>("notes");

    QTest::newRow("samples") << "Sample Title"
                             << "Journal" << QPointF() << false << QStringList();
    QTest::newRow("100-character title")
        << LongTitle << "Journal" << QPointF() << false
        << QStringList{"The title runs past the page edge", "The subtitle runs past the page edge"};
    // The subtitle is aligned to the title's right edge, so it hangs off the left.
    QTest::newRow("subtitle longer than its title")
        << "Cover"
        << "A subtitle that is much longer than its title" << QPointF() << false
        << QStringList{"The subtitle runs past the page edge"};
    QTest::newRow("header block partly off the bottom")
        << "Sample Title"
        << "Journal" << QPointF() << true << QStringList{"The body text runs past the page edge"};
    QTest::newRow("header block partly off the left")
        << "Sample Title"
        << "Journal" << QPointF(-400, 0) << false
        << QStringList{"The header runs past the page edge",
                       "The body text runs past the page edge"};
    QTest::newRow("header block moved within the page")
        << "Sample Title"
        << "Journal" << QPointF(200, -300) << false << QStringList();
}

void TestPreflightNotes::textPastThePageEdge()
{
    QFETCH(QString, title);
    QFETCH(QString, subTitle);
    QFETCH(QPointF, headerDrag);
    QFETCH(bool, headerToBottom);
    QFETCH(QStringList, notes);

    QPosterScene *scene = m_View->scene();
    scene->setTitle(title);
    scene->setSubTitle(subTitle);
    const QRectF header = textsOf(scene).at(2)->sceneBoundingRect();
    if (headerToBottom)
        headerDrag = QPointF(0, scene->sceneRect().bottom() - 30 - header.bottom());
    if (!headerDrag.isNull())
        ViewMouse::drag(m_View.get(), header.center(), header.center() + headerDrag);
    deliverPendingPaints();
    QCOMPARE(shownNotes(*m_View), notes);
    for (QLabel *label : noteLabels(*m_View))
        QVERIFY2(explanation(label).contains("cuts the cover at the page edge"),
                 qPrintable(label->toolTip()));
}

// Each note goes as soon as the cover no longer calls for it, however it changed.
void TestPreflightNotes::notesFollowTheCover()
{
    QPosterScene *scene = m_View->scene();
    scene->openPhoto(photoFile(QSize(1920, 1080)));
    scene->setTitle(LongTitle);
    // The subtitle keeps to the title's right edge, so it goes past with it.
    const QStringList titleCut{"The title runs past the page edge",
                               "The subtitle runs past the page edge"};
    QTRY_COMPARE(shownNotes(*m_View),
                 QStringList{"Photo prints at 99 ppi and may look soft"} + titleCut);
    auto *notes = m_View->findChild<PreflightNotes *>();

    scene->setTitle("Sample Title");
    QTRY_COMPARE(shownNotes(*m_View), QStringList{"Photo prints at 99 ppi and may look soft"});
    scene->openPhoto(photoFile(QSize(6000, 4000)));
    QTRY_COMPARE(shownNotes(*m_View), QStringList());
    QVERIFY(!notes->isVisible());
    // The title's font, not its words, makes it too wide this time.
    QFont font = scene->titleItemFont();
    font.setPointSize(600);
    scene->setTitleItemFont(font);
    QTRY_COMPARE(shownNotes(*m_View), titleCut);

    // Undo takes back the large photo: the small one is back, and so is its note.
    scene->history()->undo();
    QTRY_COMPARE(shownNotes(*m_View),
                 QStringList{"Photo prints at 99 ppi and may look soft"} + titleCut);
    scene->removePhoto();
    QTRY_COMPARE(shownNotes(*m_View), titleCut);
}

void TestPreflightNotes::notesKeepOffThePage_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("collapsed");
    QTest::newRow("as the window starts") << QSize(562, 622) << true;
    QTest::newRow("wide, room beside the page") << QSize(1100, 650) << false;
    QTest::newRow("tall, room below the page") << QSize(600, 1100) << false;
}

// The box takes the preview's margin, as a list where it fits and as a badge
// otherwise, and keeps to it however the notes change.
void TestPreflightNotes::notesKeepOffThePage()
{
    QFETCH(QSize, size);
    QFETCH(bool, collapsed);
    m_View->resize(size);
    QPosterScene *scene = m_View->scene();
    scene->openPhoto(photoFile(QSize(1920, 1080)));
    QTRY_COMPARE(shownNotes(*m_View).size(), 1);
    scene->setTitle(LongTitle);
    QTRY_COMPARE(shownNotes(*m_View).size(), 3);

    auto *notes = m_View->findChild<PreflightNotes *>();
    QCOMPARE(notes->isCollapsed(), collapsed);
    QVERIFY(m_View->viewport()->rect().contains(notes->geometry()));
    QVERIFY2(!notes->geometry().intersects(pageIn(*m_View)), qPrintable(QString("%1,%2 %3x%4")
                                                                            .arg(notes->x())
                                                                            .arg(notes->y())
                                                                            .arg(notes->width())
                                                                            .arg(notes->height())));
    if (collapsed)
        QVERIFY(notes->childAt(notes->rect().center())->inherits("QLabel"));
    // What the page shows is the cover alone, with the box or without it.
    const QImage shown = m_View->viewport()->grab(pageIn(*m_View)).toImage();
    notes->hide();
    QCOMPARE(m_View->viewport()->grab(pageIn(*m_View)).toImage(), shown);
}

// A note explains itself in a tooltip that reads as a paragraph, not one
// line across the screen.
void TestPreflightNotes::tooltipsWrap()
{
    m_View->scene()->setTitle(LongTitle);
    QTRY_COMPARE(shownNotes(*m_View).size(), 2);
    QLabel *label = noteLabels(*m_View).last();
    QVERIFY(label->toolTip().size() > 150);
    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), label->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(label, &help);
    QWidget *tooltip = nullptr;
    QTRY_VERIFY(tooltip = shownTooltip());
    QVERIFY2(tooltip->width() <= 400, qPrintable(QString::number(tooltip->width())));
    QVERIFY(tooltip->height() > 2 * tooltip->fontMetrics().height());
    QToolTip::hideText();
}

// The notes belong to the preview: an export has no trace of them, and is the
// same as one of the same cover that no preview shows.
void TestPreflightNotes::outputNeverShowsNotes()
{
    QPosterScene *scene = m_View->scene();
    const QString photo = photoFile(QSize(1920, 1080));
    scene->openPhoto(photo);
    scene->setTitle(LongTitle);
    QTRY_COMPARE(shownNotes(*m_View).size(), 3);

    QPosterScene unseen(nullptr);
    setSampleTexts(&unseen);
    unseen.openPhoto(photo);
    unseen.setTitle(LongTitle);

    const QString image = m_Dir.filePath("cover.png");
    const QString reference = m_Dir.filePath("reference.png");
    QCOMPARE(exportCoverImage(scene, image), QString());
    QCOMPARE(exportCoverImage(&unseen, reference), QString());
    QCOMPARE(QImage(image), QImage(reference));

    const QString pdf = m_Dir.filePath("cover.pdf");
    QCOMPARE(exportCoverPdf(scene, pdf), QString());
    const QString words = pdfText(pdf);
    QVERIFY2(words.contains("Bright News"), qPrintable(words));
    QVERIFY2(!words.contains("ppi") && !words.contains("page edge"), qPrintable(words));
}

void TestPreflightNotes::pressOnNotesReachesThePhoto()
{
    QPosterScene *scene = m_View->scene();
    scene->openPhoto(photoFile(QSize(1920, 1080)));
    QTRY_COMPARE(shownNotes(*m_View).size(), 1);
    GraphicsPhotoItem *photo = photoOf(scene);

    // Opened under the mouse, the list lies over the page.
    auto *notes = m_View->findChild<PreflightNotes *>();
    QVERIFY(notes->isCollapsed());
    QTest::mouseMove(notes);
    QTRY_VERIFY(!notes->isCollapsed());
    const QPoint onNotes = notes->geometry().center();
    QVERIFY(m_View->viewport()->childAt(onNotes));
    const QPointF from = ViewMouse::toScene(m_View.get(), onNotes);
    QVERIFY(scene->sceneRect().contains(from));
    QCOMPARE(scene->itemAt(from, QTransform()), photo);

    const double x = photo->x();
    ViewMouse::drag(m_View.get(), from, from - QPointF(600, 0));
    QVERIFY2(photo->x() < x - 500, qPrintable(QString::number(photo->x())));
}

// Tab reaches the badge as the mouse does, and the list stays open for as
// long as the badge has the focus.
void TestPreflightNotes::badgeOpensOnFocus()
{
    // Where an earlier test left the mouse, the box would open under it.
    QTest::mouseMove(m_View->viewport(), QPoint(1, 1));
    m_View->scene()->openPhoto(photoFile(QSize(1920, 1080)));
    QTRY_COMPARE(shownNotes(*m_View).size(), 1);
    auto *notes = m_View->findChild<PreflightNotes *>();
    QVERIFY(notes->isCollapsed());
    QVERIFY(notes->focusPolicy() & Qt::TabFocus);

    m_View->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_View.get()));
    notes->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(!notes->isCollapsed());
    QVERIFY(noteLabels(*m_View).first()->isVisible());
    m_View->setFocus(Qt::BacktabFocusReason);
    QTRY_VERIFY(notes->isCollapsed());
}

// A resize places the box for the page as the view fits it to the new size,
// not for where the page lay before.
void TestPreflightNotes::resizeAndBackPlacesAsBefore()
{
    QTest::mouseMove(m_View->viewport(), QPoint(1, 1));
    m_View->scene()->openPhoto(photoFile(QSize(1920, 1080)));
    QTRY_COMPARE(shownNotes(*m_View).size(), 1);
    auto *notes = m_View->findChild<PreflightNotes *>();
    auto *badge = notes->findChild<QLabel *>("preflight_badge");
    const QRect before = notes->geometry();
    const QString badgeText = badge->text();

    const QSize size = m_View->size();
    const QSize viewport = m_View->viewport()->size();
    for (const int wider : {40, 200}) {
        m_View->resize(size + QSize(wider, 0));
        QTRY_COMPARE(m_View->viewport()->width(), viewport.width() + wider);
        QVERIFY(!notes->geometry().intersects(pageIn(*m_View)));
        m_View->resize(size);
        QTRY_COMPARE(m_View->viewport()->size(), viewport);
        QCOMPARE(notes->geometry(), before);
        QCOMPARE(badge->text(), badgeText);
    }
}

QTEST_MAIN(TestPreflightNotes)
#include "tst_preflightnotes.moc"
