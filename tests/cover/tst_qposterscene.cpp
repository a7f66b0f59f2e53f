/*
 * Checks how a cover scene lays out, styles and moves its page, photo and text blocks, and how it
 * answers the mouse. Layout, style and slot tests work on a bare QPosterScene; the drag tests show
 * a QPosterView and send their input through ViewMouse. Cover collects the scene's items, so that
 * results are read from the items themselves and not only from the scene's getters. It is filled
 * once, before the setters run, and stays usable because they change those items in place. The
 * inline style test needs no scene and calls withoutInlineStyles() directly.
 */
#include "graphicsphotoitem.h"
#include "inlinestyles.h"
#include "qposterscene.h"
#include "qposterview.h"
#include "viewmouse.h"

#include <QFontInfo>
#include <QGraphicsItemGroup>
#include <QGraphicsRectItem>
#include <QGraphicsTextItem>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {
// The cover's items, found the way a user sees them: by their texts and kinds.
struct Cover
{
    // Takes one snapshot of the scene and owns nothing: the pointers are good only while the scene
    // and these items live.
    explicit Cover(QPosterScene *p_Scene)
    {
        // The two blocks match none of the three casts and are skipped here; titleGroup() and
        // headerGroup() reach them through the parent of a text. If there were several rectangles,
        // the last one listed would be taken as the page.
        for (QGraphicsItem *item : p_Scene->items()) {
            if (auto *text = qgraphicsitem_cast<QGraphicsTextItem *>(item))
                texts.append(text);
            else if (auto *rect = qgraphicsitem_cast<QGraphicsRectItem *>(item))
                page = rect;
            else if (auto *photoItem = dynamic_cast<GraphicsPhotoItem *>(item))
                photo = photoItem;
        }
        // items() lists the topmost first; the texts were added title first.
        std::reverse(texts.begin(), texts.end());
    }
    // The texts are told apart by their place in the list alone, so the scene must hold these four
    // and add them in the order title, subtitle, header, body text. Another text item, or another
    // order, would shift what these accessors return.
    QGraphicsTextItem *title() const { return texts.at(0); }
    QGraphicsTextItem *subTitle() const { return texts.at(1); }
    QGraphicsTextItem *header() const { return texts.at(2); }
    QGraphicsTextItem *text() const { return texts.at(3); }
    QGraphicsItem *titleGroup() const { return title()->parentItem(); }
    QGraphicsItem *headerGroup() const { return header()->parentItem(); }

    QList<QGraphicsTextItem *> texts;
    // Stays null when the scene has no such item, which is why construction() verifies page and
    // photo before it uses them.
    QGraphicsRectItem *page = nullptr;
    GraphicsPhotoItem *photo = nullptr;
};

// A preview of the size users start with, shown so that it takes real mouse input.
bool showPreview(QPosterView &p_View)
{
    // Returns false if the window is not exposed before the wait times out, so callers put the
    // call in a QVERIFY and stop before sending any mouse input.
    p_View.resize(600, 800);
    p_View.show();
    return QTest::qWaitForWindowExposed(&p_View);
}

// Puts a plain pixmap straight into the item, so the drag tests need no image file and choose the
// photo's size in scene units themselves.
void setFlatPhoto(GraphicsPhotoItem *p_Photo, QSize p_Size)
{
    QPixmap pixmap(p_Size);
    // A QPixmap made from a size has undefined content until it is filled.
    pixmap.fill(Qt::darkGreen);
    p_Photo->setPixmap(pixmap);
}
} // namespace

// A slot ending in _data fills the table for the test it is named after, which QTest then runs
// once per row. Each test builds its own scene or view, so none depends on what another left
// behind.
class TestQPosterScene : public QObject
{
    Q_OBJECT

private slots:
    void construction();
    void coverFontResolvesToCarlito();
    void layoutWithCarlitoMetrics();
    void titleBlockLayout_data();
    void titleBlockLayout();
    void headerBlockLayout_data();
    void headerBlockLayout();
    void inlineStyles_data();
    void inlineStyles();
    void bodyTextTakesItemFontAndColour();
    void colours_data();
    void colours();
    void fontsChangeOnlyTheirRole();
    void rotation();
    void nudge();
    void reservedSlotsChangeNothing();
    void dragTextBlockMovesBothTexts_data();
    void dragTextBlockMovesBothTexts();
    void dragPhoto();
    void otherButtonsDoNotMovePhoto_data();
    void otherButtonsDoNotMovePhoto();
    void textBlockOverPhotoTakesThePress();
};

void TestQPosterScene::construction()
{
    QPosterScene scene(nullptr);
    Cover cover(&scene);

    // At 300 units an inch this is a page of 8.375 by 10.875 inches.
    QCOMPARE(scene.sceneRect(), QRectF(0, 0, 2512.5, 3262.5));
    QVERIFY(cover.page);
    QCOMPARE(cover.page->rect(), scene.sceneRect());
    QCOMPARE(cover.page->pos(), QPointF(0, 0));
    QCOMPARE(cover.page->brush(), QBrush(Qt::white, Qt::SolidPattern));
    QCOMPARE(cover.page->pen().style(), Qt::NoPen);
    // The photo is a child of the page, so this flag is what cuts a photo larger than the page at
    // the page's edge.
    QVERIFY(cover.page->flags() & QGraphicsItem::ItemClipsChildrenToShape);
    QVERIFY(!(cover.page->flags() & QGraphicsItem::ItemIsMovable));

    QVERIFY(cover.photo);
    QCOMPARE(cover.photo->parentItem(), cover.page);
    // The photo has two parents: the page as graphics item, which gives it its coordinates and
    // clips it, and the scene as QObject.
    QCOMPARE(cover.photo->QObject::parent(), &scene);
    QCOMPARE(cover.photo->pos(), QPointF(0, 0));
    QVERIFY(cover.photo->pixmap().isNull());
    // Compares the whole set of flags, so a further one, such as selectable, would fail here too.
    QCOMPARE(cover.photo->flags(), QGraphicsItem::ItemIsMovable);

    const QStringList texts{"Title", "Subtitle", "Header", "A lot of text."};
    const QList<int> sizes{300, 100, 200, 100};
    QCOMPARE(cover.texts.size(), 4);
    for (int i = 0; i < 4; ++i) {
        QGraphicsTextItem *item = cover.texts.at(i);
        QCOMPARE(item->toPlainText(), texts.at(i));
        QCOMPARE(item->font().family(), QStringLiteral("Calibri"));
        QCOMPARE(item->font().pointSize(), sizes.at(i));
        QCOMPARE(item->font().weight(), int(QFont::Normal));
        QVERIFY(!item->font().italic());
        // A new scene leaves all four texts at the origin of their block. The subtitle and the
        // body text get their place only when a setter lays the block out.
        QCOMPARE(item->pos(), QPointF(0, 0));
        QCOMPARE(item->textInteractionFlags(), Qt::NoTextInteraction);
    }
    QCOMPARE(cover.subTitle()->parentItem(), cover.titleGroup());
    QCOMPARE(cover.text()->parentItem(), cover.headerGroup());
    // Both blocks start a fifteenth of the page width from the left: 2512.5 / 15 = 167.5. The
    // title block starts a tenth of the way down, 326.25 of 3262.5, and the header block seven
    // tenths down, at 2283.75.
    QCOMPARE(cover.titleGroup()->pos(), QPointF(167.5, 326.25));
    QCOMPARE(cover.headerGroup()->pos(), QPointF(167.5, 2283.75));
    QCOMPARE(cover.titleGroup()->flags(), QGraphicsItem::ItemIsMovable);
    QCOMPARE(cover.headerGroup()->flags(), QGraphicsItem::ItemIsMovable);

    // Page at the bottom, photo on the page, the two blocks above both.
    const QList<QGraphicsItem *> stacking = scene.items(Qt::AscendingOrder);
    QCOMPARE(stacking.first(), cover.page);
    QVERIFY(stacking.indexOf(cover.photo) < stacking.indexOf(cover.titleGroup()));
    QVERIFY(stacking.indexOf(cover.photo) < stacking.indexOf(cover.headerGroup()));

    // A colour that was never set reads as invalid, which tells it apart from a chosen black.
    QVERIFY(!scene.titleColor().isValid());
    QVERIFY(!scene.subTitleColor().isValid());
    QVERIFY(!scene.headerColor().isValid());
    QVERIFY(!scene.textColor().isValid());
}

// Layouts are measured with Carlito, the metric twin of Calibri; another
// substitute would move every line of the cover.
void TestQPosterScene::coverFontResolvesToCarlito()
{
    QPosterScene scene(nullptr);
    // QFont keeps the family that was asked for, here Calibri, while QFontInfo names the one the
    // system really uses.
    QCOMPARE(QFontInfo(scene.titleItemFont()).family(), QStringLiteral("Carlito"));
}

void TestQPosterScene::layoutWithCarlitoMetrics()
{
    QPosterScene scene(nullptr);
    Cover cover(&scene);
    // These are the words the scene starts with, but the calls are needed: setting a text is what
    // moves the subtitle and the body text away from the origin.
    scene.setTitle("Title");
    scene.setHeader("Header");

    // The numbers below are for fonts measured at 96 dpi.
    QCOMPARE(QFontInfo(QFont("Carlito", 72)).pixelSize(), 96);

    // At 96 dpi, "Title" at 300 pt is 719.516 wide and "Subtitle" at 100 pt
    // 423.609. How high a line is depends on which of Carlito's vertical
    // metrics Qt reads: Qt 5 takes the hhea ascent and descent (1536 and 512
    // of 2048 units), Qt 6 the OS/2 Windows ones (1950 and 550), each plus
    // the 452 units of line gap. So "Title" at 300 pt is 496 or 585 high,
    // "Header" at 200 pt 334 or 393.
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    const double titleHeight = 585.0;
    // 200 pt is 266.67 pixels at 96 dpi. Ascent, descent and line gap come to 254, 72 and 59, and
    // the text document's margin of 4 above and below makes 393.
    const double headerHeight = 393.0;
#else
    // 300 pt is 400 pixels at 96 dpi. Ascent, descent and line gap come to 300, 100 and 88, and
    // the same margin of 8 in all makes 496.
    const double titleHeight = 496.0;
    const double headerHeight = 334.0;
#endif
    // The subtitle ends where the title ends, so its x is the title's width less its own: 719.516
    // - 423.609, about 295.906. Rounding to thousandths keeps the tiny fractions of the font
    // metrics out of the comparison.
    QCOMPARE(qRound(cover.subTitle()->pos().x() * 1000), 295906);
    QCOMPARE(cover.subTitle()->pos().y(), titleHeight);
    QCOMPARE(cover.text()->pos(), QPointF(0, headerHeight));
}

void TestQPosterScene::titleBlockLayout_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("subTitle");
    QTest::addColumn<int>("titleSize");

    QTest::newRow("longer title") << "Title and more"
                                  << "Subtitle" << 300;
    QTest::newRow("larger title font") << "Title"
                                       << "Subtitle" << 400;
    QTest::newRow("subtitle wider than title") << "T"
                                               << "A very long subtitle" << 300;
    // Two empty texts are equally wide, so the subtitle starts at 0 and neither side of the check
    // on its left edge is true.
    QTest::newRow("empty texts") << ""
                                 << "" << 300;
}

// Changes both texts and then the title's font, and expects the block laid out for the last state.
// The title stays at the block's origin; the subtitle hangs below it, flush with its right edge.
void TestQPosterScene::titleBlockLayout()
{
    QFETCH(QString, title);
    QFETCH(QString, subTitle);
    QFETCH(int, titleSize);

    QPosterScene scene(nullptr);
    Cover cover(&scene);
    scene.setTitle(title);
    scene.setSubTitle(subTitle);
    scene.setTitleItemFont(QFont("Calibri", titleSize));

    // Both rectangles are mapped to the block's coordinates, since each text's own bounding
    // rectangle starts from that text's origin.
    const QRectF titleRect = cover.title()->mapRectToParent(cover.title()->boundingRect());
    const QRectF subRect = cover.subTitle()->mapRectToParent(cover.subTitle()->boundingRect());
    QCOMPARE(cover.title()->pos(), QPointF(0, 0));
    QCOMPARE(subRect.right(), titleRect.right());
    QCOMPARE(subRect.top(), titleRect.bottom());
    // A subtitle wider than its title reaches left of the block's origin, to a negative x. The
    // block itself does not move to make room for it.
    QCOMPARE(subRect.left() < 0, subRect.width() > titleRect.width());
    QCOMPARE(cover.titleGroup()->pos(), QPointF(167.5, 326.25));
    // The block spans its texts as they are now, not as they were first laid out:
    // the preview repaints a moved block's old place by that span.
    QCOMPARE(cover.titleGroup()->boundingRect(), titleRect | subRect);
}

void TestQPosterScene::headerBlockLayout_data()
{
    QTest::addColumn<QString>("header");
    QTest::addColumn<int>("headerSize");

    QTest::newRow("larger header font") << "Header" << 260;
    QTest::newRow("smaller header font") << "Header" << 50;
    QTest::newRow("empty header") << "" << 200;
}

// The header block is aligned on the left: the body text keeps x at 0 and moves up or down with
// the header's height, while the block stays where it is.
void TestQPosterScene::headerBlockLayout()
{
    QFETCH(QString, header);
    QFETCH(int, headerSize);

    QPosterScene scene(nullptr);
    Cover cover(&scene);
    scene.setHeader(header);
    scene.setHeaderItemFont(QFont("Calibri", headerSize));

    QCOMPARE(cover.header()->pos(), QPointF(0, 0));
    QCOMPARE(cover.text()->pos(), QPointF(0, cover.header()->boundingRect().height()));
    QCOMPARE(cover.headerGroup()->pos(), QPointF(167.5, 2283.75));
    QCOMPARE(cover.headerGroup()->boundingRect(),
             cover.header()->boundingRect() |
                 cover.text()->mapRectToParent(cover.text()->boundingRect()));
}

void TestQPosterScene::inlineStyles_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("expected");

    // The blank before the attribute goes with it, so no gap is left inside the tag.
    QTest::newRow("double quotes") << R"(<p style="margin:0px">a</p>)"
                                   << "<p>a</p>";
    QTest::newRow("capitals") << R"(<P STYLE="color:red">a</P>)"
                              << "<P>a</P>";
    QTest::newRow("empty value") << R"(<p style="">a</p>)"
                                 << "<p>a</p>";
    QTest::newRow("single quotes stay") << "<p style='color:red'>a</p>"
                                        << "<p style='color:red'>a</p>";
    QTest::newRow("no blank before stays") << "<p\tstyle=\"color:red\">a</p>"
                                           << "<p\tstyle=\"color:red\">a</p>";
    // The element's name follows a bracket, not a blank, and its type attribute is another name,
    // so only the style of the body tag goes.
    QTest::newRow("style element stays")
        << R"(<style type="text/css">p { color: red }</style><body style="x">)"
        << R"(<style type="text/css">p { color: red }</style><body>)";
    QTest::newRow("several") << R"(<body style="a"><p style="b">x</p><p Style="c">y</p></body>)"
                             << "<body><p>x</p><p>y</p></body>";
    // Taking out the inner attribute joins "st" and "yle" into a new style attribute, so one pass
    // is not enough: the removal has to go on until none is left.
    QTest::newRow("made by a removal") << R"(<p st style="a"yle="color:red">a</p>)"
                                       << "<p>a</p>";
}

void TestQPosterScene::inlineStyles()
{
    QFETCH(QString, html);
    QFETCH(QString, expected);
    QCOMPARE(withoutInlineStyles(html), expected);
}

// What the editor sends: a full HTML export whose styles name other fonts and colours.
void TestQPosterScene::bodyTextTakesItemFontAndColour()
{
    QTextDocument editor;
    // toHtml() writes this font into the styles of its output, so the scene receives a family and
    // a size that must not win over the item's own.
    editor.setDefaultFont(QFont("DejaVu Serif", 31));
    editor.setPlainText("First line\nSecond line");
    QString html = editor.toHtml();
    // Gives each paragraph a second style attribute, in capitals, ahead of the one toHtml() wrote,
    // so both have to go before the colour and the size are lost.
    html.replace("<p ", R"(<p STYLE="color:#00ff00; font-size:40pt" )");

    QPosterScene scene(nullptr);
    Cover cover(&scene);
    scene.setTextItemFont(QFont("Calibri", 80));
    scene.setTextColor(QColor(Qt::blue));
    scene.setText(html);

    QCOMPARE(cover.text()->toPlainText(), QStringLiteral("First line\nSecond line"));
    QCOMPARE(cover.text()->document()->blockCount(), 2);
    const QTextCursor cursor(cover.text()->document()->findBlockByNumber(1));
    QTextCursor inside(cursor);
    // At the start of a block there is no character of that block before the cursor. One step in,
    // charFormat() reports the format of the second line's first letter.
    inside.movePosition(QTextCursor::Right);
    QCOMPARE(QFontInfo(inside.charFormat().font()).family(), QStringLiteral("Carlito"));
    // With no size or colour of its own, the text falls back on the item's font and default
    // colour, so those setters govern the body text whatever the editor sent.
    QVERIFY(!inside.charFormat().hasProperty(QTextFormat::FontPointSize));
    QVERIFY(!inside.charFormat().hasProperty(QTextFormat::ForegroundBrush));
    QCOMPARE(cover.text()->defaultTextColor(), QColor(Qt::blue));
    QCOMPARE(cover.text()->font().pointSize(), 80);
}

void TestQPosterScene::colours_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<QColor>("colour");

    const QStringList roles{"title", "subtitle", "header", "text"};
    for (int role = 0; role < roles.size(); ++role) {
        QTest::addRow("%s red", qPrintable(roles.at(role))) << role << QColor(Qt::red);
        // The alpha of 100 must come back from the getter and reach the text item unchanged.
        QTest::addRow("%s half-transparent", qPrintable(roles.at(role)))
            << role << QColor(0, 0, 255, 100);
        QTest::addRow("%s invalid", qPrintable(roles.at(role))) << role << QColor();
    }
}

void TestQPosterScene::colours()
{
    QFETCH(int, role);
    QFETCH(QColor, colour);

    QPosterScene scene(nullptr);
    Cover cover(&scene);
    // Read before any setter runs, as the measure for the three roles that must stay untouched.
    const QColor defaultColour = cover.title()->defaultTextColor();
    // Setters, getters and cover.texts share one order, title, subtitle, header, text, so a role
    // is an index into all three.
    const std::function<void(QColor)> setters[] = {
        [&](QColor c) { scene.setTitleColor(c); }, [&](QColor c) { scene.setSubTitleColor(c); },
        [&](QColor c) { scene.setHeaderColor(c); }, [&](QColor c) { scene.setTextColor(c); }};
    const std::function<QColor()> getters[] = {
        [&] { return scene.titleColor(); }, [&] { return scene.subTitleColor(); },
        [&] { return scene.headerColor(); }, [&] { return scene.textColor(); }};
    setters[role](colour);

    for (int other = 0; other < 4; ++other) {
        if (other == role) {
            QCOMPARE(getters[other](), colour);
            QCOMPARE(getters[other]().isValid(), colour.isValid());
            QCOMPARE(cover.texts.at(other)->defaultTextColor(), colour);
        } else {
            QVERIFY(!getters[other]().isValid());
            QCOMPARE(cover.texts.at(other)->defaultTextColor(), defaultColour);
        }
    }
}

// The chosen font differs from the default in family, size, weight and slant, so a setter that
// passed on only some of these would be noticed.
void TestQPosterScene::fontsChangeOnlyTheirRole()
{
    QPosterScene scene(nullptr);
    Cover cover(&scene);
    const QFont chosen("DejaVu Sans", 55, QFont::Bold, true);
    const QList<QFont> before{scene.titleItemFont(), scene.subTitleItemFont(),
                              scene.headerItemFont(), scene.textItemFont()};
    scene.setHeaderItemFont(chosen);

    QCOMPARE(scene.headerItemFont(), chosen);
    QCOMPARE(cover.header()->font(), chosen);
    QCOMPARE(scene.titleItemFont(), before.at(0));
    QCOMPARE(scene.subTitleItemFont(), before.at(1));
    QCOMPARE(scene.textItemFont(), before.at(3));
    QCOMPARE(cover.titleGroup()->pos(), QPointF(167.5, 326.25));
}

void TestQPosterScene::rotation()
{
    QPosterScene scene(nullptr);
    Cover cover(&scene);
    scene.rotatePhotoLeft();
    QCOMPARE(cover.photo->rotation(), -90.0);
    scene.rotatePhotoRight();
    QCOMPARE(cover.photo->rotation(), 0.0);
    for (int i = 0; i < 4; ++i)
        scene.rotatePhotoRight();
    // Quarter turns add up and are not wrapped: four to the right from 0 give 360, not 0.
    QCOMPARE(cover.photo->rotation(), 360.0);
}

// Each call moves the photo 5 units, and y grows downwards, so up is negative. From (5, -5), two
// steps left and one down end at (-5, 0).
void TestQPosterScene::nudge()
{
    QPosterScene scene(nullptr);
    Cover cover(&scene);
    scene.moveRight();
    QCOMPARE(cover.photo->pos(), QPointF(5, 0));
    scene.moveUp();
    QCOMPARE(cover.photo->pos(), QPointF(5, -5));
    scene.moveLeft();
    scene.moveLeft();
    scene.moveDown();
    QCOMPARE(cover.photo->pos(), QPointF(-5, 0));
}

void TestQPosterScene::reservedSlotsChangeNothing()
{
    QPosterScene scene(nullptr);
    Cover cover(&scene);
    QImage before(200, 260, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels; without the same fill in both images the comparison
    // could fail on areas the scene does not paint.
    before.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the image is used further.
        QPainter painter(&before);
        scene.render(&painter);
    }
    // invokeMethod() looks the slot up by name and argument types and returns false if there is no
    // match, so these lines also hold the slots' signatures in place.
    QVERIFY(QMetaObject::invokeMethod(&scene, "scalePhoto", Q_ARG(int, 50)));
    QVERIFY(QMetaObject::invokeMethod(&scene, "restoreState"));
    QVERIFY(QMetaObject::invokeMethod(&scene, "setBrightness", Q_ARG(int, 50)));
    QVERIFY(QMetaObject::invokeMethod(&scene, "setContrast", Q_ARG(int, 50)));
    QVERIFY(QMetaObject::invokeMethod(&scene, "loadFaceSVG", Q_ARG(QString, "face.svg")));
    // Starts out as a real pixmap, so that a null one afterwards can only have come from the slot.
    QPixmap crop(1, 1);
    QVERIFY(QMetaObject::invokeMethod(&scene, "cropSelection", Q_RETURN_ARG(QPixmap, crop)));
    QVERIFY(crop.isNull());

    QImage after(before.size(), before.format());
    after.fill(Qt::transparent);
    {
        QPainter painter(&after);
        scene.render(&painter);
    }
    QCOMPARE(after, before);
    QCOMPARE(cover.photo->pos(), QPointF(0, 0));
}

void TestQPosterScene::dragTextBlockMovesBothTexts_data()
{
    QTest::addColumn<bool>("dragTitle");
    QTest::newRow("title block") << true;
    QTest::newRow("header block") << false;
}

void TestQPosterScene::dragTextBlockMovesBothTexts()
{
    QFETCH(bool, dragTitle);

    QPosterView view(nullptr);
    QVERIFY(showPreview(view));
    QPosterScene *scene = view.scene();
    Cover cover(scene);
    // Set before any position is recorded, because setting a text lays out its block and so moves
    // the second text.
    scene->setTitle("Title");
    scene->setHeader("Header");

    QGraphicsTextItem *grabbed = dragTitle ? cover.title() : cover.header();
    QGraphicsItem *block = grabbed->parentItem();
    QGraphicsItem *otherBlock = dragTitle ? cover.headerGroup() : cover.titleGroup();
    const QPointF blockPos = block->pos();
    const QPointF otherPos = otherBlock->pos();
    const QPointF first = grabbed->pos();
    const QPointF second = grabbed == cover.title() ? cover.subTitle()->pos() : cover.text()->pos();

    const QPointF from = grabbed->sceneBoundingRect().center();
    const QPointF to = from + QPointF(400, 300);
    ViewMouse::drag(&view, from, to);

    // The mouse moves in whole pixels, and with a page 3262.5 units high fitted into an 800 pixel
    // window one pixel spans more than 4 units. The expected move is therefore measured between
    // the pixels really used, not taken as (400, 300).
    const QPointF moved = ViewMouse::toScene(&view, ViewMouse::toViewport(&view, to)) -
                          ViewMouse::toScene(&view, ViewMouse::toViewport(&view, from));
    QCOMPARE(block->pos(), blockPos + moved);
    QCOMPARE(otherBlock->pos(), otherPos);
    // The block moves as a whole, so both texts keep their positions inside it.
    QCOMPARE(grabbed->pos(), first);
    QCOMPARE((dragTitle ? cover.subTitle() : cover.text())->pos(), second);
    QCOMPARE(cover.photo->pos(), QPointF(0, 0));
    QCOMPARE(grabbed->toPlainText(),
             dragTitle ? QStringLiteral("Title") : QStringLiteral("Header"));
}

void TestQPosterScene::dragPhoto()
{
    QPosterView view(nullptr);
    QVERIFY(showPreview(view));
    Cover cover(view.scene());
    setFlatPhoto(cover.photo, {2512, 2000});
    QSignalSpy moved(cover.photo, &GraphicsPhotoItem::photoMoved);

    // Well clear of the text blocks.
    const QPointF from(1800, 1500);
    const QPointF to(1900, 1700);
    ViewMouse::press(&view, from);
    ViewMouse::move(&view, (from + to) / 2);
    // The photo follows the mouse during the drag, but photoMoved is sent only on release, so a
    // listener hears once per drag.
    QCOMPARE(moved.count(), 0);
    ViewMouse::move(&view, to);
    QVERIFY(cover.photo->pos().y() > 0);
    ViewMouse::release(&view, to);
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.first().first().value<GraphicsPhotoItem *>(), cover.photo);

    // A click without movement still reports a release.
    ViewMouse::press(&view, to);
    ViewMouse::release(&view, to);
    QCOMPARE(moved.count(), 2);
}

void TestQPosterScene::otherButtonsDoNotMovePhoto_data()
{
    QTest::addColumn<int>("button");
    QTest::newRow("right") << int(Qt::RightButton);
    QTest::newRow("middle") << int(Qt::MiddleButton);
}

// The release is still reported for these buttons, so photoMoved alone does not prove that the
// photo has changed place.
void TestQPosterScene::otherButtonsDoNotMovePhoto()
{
    QFETCH(int, button);

    QPosterView view(nullptr);
    QVERIFY(showPreview(view));
    Cover cover(view.scene());
    setFlatPhoto(cover.photo, {3000, 3262});
    QSignalSpy moved(cover.photo, &GraphicsPhotoItem::photoMoved);
    const QPointF before = cover.photo->pos();

    ViewMouse::drag(&view, {1800, 1500}, {1500, 1200}, Qt::MouseButton(button));
    QCOMPARE(moved.count(), 1);
    QCOMPARE(cover.photo->pos(), before);
}

void TestQPosterScene::textBlockOverPhotoTakesThePress()
{
    QPosterView view(nullptr);
    QVERIFY(showPreview(view));
    Cover cover(view.scene());
    // Larger than the page across, this photo also lies under the title, so the press falls on
    // both and the stacking order decides.
    setFlatPhoto(cover.photo, {3000, 3262});
    QSignalSpy moved(cover.photo, &GraphicsPhotoItem::photoMoved);

    const QPointF from = cover.title()->sceneBoundingRect().center();
    const QPointF groupPos = cover.titleGroup()->pos();
    ViewMouse::drag(&view, from, from + QPointF(200, 200));
    // Even a click on the photo sends photoMoved, so a count of 0 shows that the block took the
    // press and its release as well.
    QCOMPARE(moved.count(), 0);
    QCOMPARE(cover.photo->pos(), QPointF(0, 0));
    QVERIFY(cover.titleGroup()->pos() != groupPos);
}

QTEST_MAIN(TestQPosterScene)
#include "tst_qposterscene.moc"
