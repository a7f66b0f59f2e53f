#include "coverexport.h"
#include "coveritems.h"
#include "coverpaper.h"
#include "outputchecks.h"
#include "qposterscene.h"
#include "qposterview.h"

#include <QGraphicsTextItem>
#include <QPrinter>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <memory>

namespace {
// Colour emoji as the emoji font draws them: a family of three people joined
// by zero-width joiners into one glyph, a hand with a skin-tone modifier, and
// three single ones.
const QString Globe = QString::fromUtf8("\xF0\x9F\x8C\x8D");
const QString Newspaper = QString::fromUtf8("\xF0\x9F\x93\xB0");
const QString Sparkles = QString::fromUtf8("\xE2\x9C\xA8");
const QString Family =
    QString::fromUtf8("\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7");
const QString ThumbsUp = QString::fromUtf8("\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD");
const QString Chinese = QString::fromUtf8("\xE6\x96\xB0\xE9\x97\xBB");
const QString Arabic = QString::fromUtf8("\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7");

// The page as the preview shows it.
QImage previewOf(QPosterView *p_View)
{
    return p_View->grab().toImage();
}

// What a text item is made of and where its glyphs lie: equal before and
// after an output that leaves the text and its fonts alone.
QString layoutOf(QGraphicsTextItem *p_Item)
{
    QString description = p_Item->document()->toHtml() + p_Item->font().toString();
    for (QTextBlock block = p_Item->document()->begin(); block.isValid(); block = block.next())
        for (const QGlyphRun &run : block.layout()->glyphRuns()) {
            description += QString("\n%1 %2px:")
                               .arg(run.rawFont().familyName())
                               .arg(run.rawFont().pixelSize());
            for (const QPointF &position : run.positions())
                description += QString(" %1,%2").arg(position.x()).arg(position.y());
        }
    return description;
}
} // namespace

// Colour emoji in every output: the PDF shows them where the image does, and
// no output damages the fonts for the next one or for the preview.
class TestColourGlyphs : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    // First: a font that an output damaged stays damaged for the rest of the
    // process, and would look healthy to a test that started after it.
    void outputsLeaveTheFontsAndTheSceneAlone();
    void pdfShowsColourGlyphsWhereTheImageDoes_data();
    void pdfShowsColourGlyphsWhereTheImageDoes();
    void coverWithoutColourGlyphsKeepsItsPdf();

private:
    QPosterScene *scene() { return m_View->scene(); }
    void setEmojiTexts();
    QString exportPdf(const QString &p_Name);
    QString print(const QString &p_Name);
    QString exportImage(const QString &p_Name);
    QImage coverOnPdfPage(const QString &p_FileName, bool p_Printed);

    std::unique_ptr<QTemporaryDir> m_Dir;
    std::unique_ptr<QPosterView> m_View;
};

void TestColourGlyphs::init()
{
    m_Dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_Dir->isValid());
    m_View = std::make_unique<QPosterView>(nullptr);
    m_View->resize(400, 520);
}

void TestColourGlyphs::cleanup()
{
    m_View.reset();
    m_Dir.reset();
}

// Every text holds colour emoji among Latin, Chinese and Arabic; the body has
// a right-to-left line, and a line without emoji after the lines with them,
// so that a line that grows or shrinks shows below it.
void TestColourGlyphs::setEmojiTexts()
{
    scene()->setTitle(Globe + " News " + Sparkles);
    scene()->setSubTitle(Chinese + " " + ThumbsUp + " " + Arabic + " " + Newspaper);
    scene()->setHeader(Family + " " + Chinese);
    scene()->setText(QString("<p>%1 %2 %3 %4 Latin %5</p><p>%6</p><p>plain line</p>")
                         .arg(Arabic, Sparkles, Chinese, ThumbsUp, Globe, Family));
}

QString TestColourGlyphs::exportPdf(const QString &p_Name)
{
    const QString fileName = m_Dir->filePath(p_Name);
    const QString error = exportCoverPdf(scene(), fileName);
    return error.isEmpty() ? fileName : QString();
}

// What the print dialog's printer does with the cover, into a file: the
// engine that prints through CUPS.
QString TestColourGlyphs::print(const QString &p_Name)
{
    const QString fileName = m_Dir->filePath(p_Name);
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(fileName);
    printer.setPageLayout(coverPaperLayout());
    renderCover(scene(), &printer);
    return fileName;
}

QString TestColourGlyphs::exportImage(const QString &p_Name)
{
    const QString fileName = m_Dir->filePath(p_Name);
    const QString error = exportCoverImage(scene(), fileName);
    return error.isEmpty() ? fileName : QString();
}

// The cover's part of the PDF page, two pixels a point: a printout fills the
// width of the printable area from its top-left corner; the PDF file is the
// cover, edge to edge.
QImage TestColourGlyphs::coverOnPdfPage(const QString &p_FileName, bool p_Printed)
{
    constexpr double Scale = 2.0;
    const QImage page = rasterisePdf(p_FileName, m_Dir->path(), qRound(72 * Scale));
    if (!p_Printed)
        return page;
    const QRectF area = coverPaperLayout().paintRect(QPageLayout::Point);
    const QSizeF cover = scene()->sceneRect().size().scaled(area.size(), Qt::KeepAspectRatio);
    return page.copy(QRectF(area.topLeft() * Scale, cover * Scale).toRect());
}

void TestColourGlyphs::pdfShowsColourGlyphsWhereTheImageDoes_data()
{
    QTest::addColumn<bool>("printed");
    QTest::newRow("PDF file") << false;
    QTest::newRow("printer") << true;
}

void TestColourGlyphs::pdfShowsColourGlyphsWhereTheImageDoes()
{
    QFETCH(bool, printed);
    setEmojiTexts();
    const QString png = exportImage("cover.png");
    const QString pdf = printed ? print("cover.pdf") : exportPdf("cover.pdf");
    QVERIFY(!png.isEmpty() && !pdf.isEmpty());

    const QImage page = coverOnPdfPage(pdf, printed);
    QVERIFY(!page.isNull());
    const QString difference = coarseDifference(page, QImage(png));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));

    // The colour font never reaches the PDF; each emoji goes in as one image
    // per size it has, at the font's own bitmap resolution (109 pixels an em):
    // the globe and the sparkles at the title's size; the family at the
    // header's; the thumb, the newspaper, the globe, the sparkles and the
    // family at the size that subtitle and body share.
    const QString fonts = QString::fromUtf8(runTool("pdffonts", {pdf}).output);
    QVERIFY2(!fonts.contains("Emoji"), qPrintable(fonts));
    const QString images = QString::fromUtf8(runTool("pdfimages", {"-list", pdf}).output);
    const QRegularExpression image(R"(^\s*\d+\s+\d+\s+image\s+(\d+)\s+(\d+)(?:\s+\S+){5}\s+(\d+))",
                                   QRegularExpression::MultilineOption);
    QSet<QString> objects;
    for (auto match = image.globalMatch(images); match.hasNext();) {
        const auto found = match.next();
        QVERIFY2(found.captured(1).toInt() <= 160 && found.captured(2).toInt() <= 160,
                 qPrintable(images));
        objects.insert(found.captured(3));
    }
    QVERIFY2(objects.size() == 8, qPrintable(images));
}

void TestColourGlyphs::outputsLeaveTheFontsAndTheSceneAlone()
{
    setEmojiTexts();
    const QImage preview = previewOf(m_View.get());
    QStringList layouts;
    QList<QTextDocument *> documents;
    QList<QObject *> owners;
    for (QGraphicsTextItem *text : textsOf(scene())) {
        layouts << layoutOf(text);
        documents << text->document();
        owners << text->document()->parent();
    }

    const QString firstPng = exportImage("first.png");
    const QString firstPdf = exportPdf("first.pdf");
    const QString secondPng = exportImage("second.png");
    const QString secondPdf = exportPdf("second.pdf");
    QVERIFY(!firstPng.isEmpty() && !firstPdf.isEmpty() && !secondPng.isEmpty() &&
            !secondPdf.isEmpty());
    QCOMPARE(QImage(secondPng), QImage(firstPng));
    QCOMPARE(coverOnPdfPage(secondPdf, false), coverOnPdfPage(firstPdf, false));

    for (int i = 0; i < documents.size(); ++i) {
        QGraphicsTextItem *text = textsOf(scene()).at(i);
        QCOMPARE(text->document(), documents.at(i));
        QCOMPARE(text->document()->parent(), owners.at(i));
        QCOMPARE(layoutOf(text), layouts.at(i));
    }
    QCOMPARE(previewOf(m_View.get()), preview);
    // Laid out afresh, the texts still take their glyphs from healthy fonts.
    setEmojiTexts();
    QCOMPARE(previewOf(m_View.get()), preview);
}

void TestColourGlyphs::coverWithoutColourGlyphsKeepsItsPdf()
{
    scene()->setTitle("News " + Chinese);
    scene()->setHeader(Arabic);
    const QString pdf = exportPdf("plain.pdf");
    QVERIFY(!pdf.isEmpty());

    const QString images = QString::fromUtf8(runTool("pdfimages", {"-list", pdf}).output);
    QVERIFY2(!images.contains("image"), qPrintable(images));
    QStringList fonts;
    const QRegularExpression font(R"(^(\S[^\n]*?)\s+CID TrueType)",
                                  QRegularExpression::MultilineOption);
    for (auto match = font.globalMatch(QString::fromUtf8(runTool("pdffonts", {pdf}).output));
         match.hasNext();)
        fonts << match.next().captured(1);
    fonts.sort();
    QCOMPARE(fonts, QStringList({"Carlito", "DejaVuSans", "WenQuanYiMicroHei"}));
}

QTEST_MAIN(TestColourGlyphs)
#include "tst_colourglyphs.moc"
