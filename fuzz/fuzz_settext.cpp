// Feeds arbitrary input to the cover's body text in the two ways it can come:
// as HTML straight to the scene's setText, which paints afterwards as the
// preview does; and as text typed or pasted into the real window's body
// editor, which sends its whole document as HTML on every change. Each way
// checks what users rely on: no inline style attribute survives the cleaning,
// whatever the HTML; and the body is drawn in the font and colour chosen for
// it, whatever the user's text holds.

#include "coveritems.h"
#include "fuzzapplication.h"
#include "inlinestyles.h"
#include "mainwindow.h"
#include "qposterscene.h"
#include "qposterview.h"

#include <QGraphicsTextItem>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPlainTextEdit>
#include <QString>
#include <QTextBlock>
#include <QTextDocument>

namespace {
// The editor's HTML for a few paragraphs is a few kilobytes; longer inputs
// only make each run slower. scripts/fuzz passes the same -max_len.
constexpr size_t MaxInputSize = 4096;

// Far from the editor's own font and from the default text colour.
const QFont BodyFont(QStringLiteral("Carlito"), 37, QFont::Bold, true);
const QColor BodyColour(12, 140, 200);

// A style attribute as the cleaning promises to remove it: a blank, the word
// style in any letter case, an equals sign and a value in double quotes.
// Written apart from the cleaning's own expression, so that a fault in it shows.
bool hasInlineStyle(const QString &p_Html)
{
    static const QLatin1String Name(" style=\"");
    for (int at = 0; at + Name.size() <= p_Html.size(); ++at) {
        bool matches = true;
        for (int i = 0; matches && i < Name.size(); ++i) {
            const ushort unit = p_Html.at(at + i).unicode();
            matches = (unit < 128 ? QChar::toLower(unit) : unit) == ushort(Name.at(i).unicode());
        }
        if (matches && p_Html.indexOf(QLatin1Char('"'), at + Name.size()) >= 0)
            return true;
    }
    return false;
}

// The font and colour each piece of the body is drawn in: its own, where its
// format names one, else the item's.
void checkDrawnAsChosen(QGraphicsTextItem *p_Body)
{
    fuzzCheck(p_Body->defaultTextColor() == BodyColour, "the body lost its colour");
    const QTextDocument *document = p_Body->document();
    fuzzCheck(document->defaultFont() == BodyFont, "the body lost its font");
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
            const QTextCharFormat format = piece.fragment().charFormat();
            fuzzCheck(!format.hasProperty(QTextFormat::ForegroundBrush),
                      "a piece of the body has a colour of its own");
            fuzzCheck(format.font().resolve(BodyFont) == BodyFont,
                      "a piece of the body has a font of its own");
        }
}

struct Window
{
    MainWindow window;
    QPlainTextEdit *editor = window.findChild<QPlainTextEdit *>(QStringLiteral("text_edit"));
    QPosterScene *scene = window.findChild<QPosterView *>()->scene();
    QGraphicsTextItem *body = textsOf(scene).value(3);
};

// One window for the whole run, its body font and colour chosen as the
// pickers do; every input replaces the editor's whole text.
Window &window()
{
    static Window *window = [] {
        auto *made = new Window;
        fuzzCheck(made->editor && made->body, "the window has no body editor or body text");
        made->scene->setTextItemFont(BodyFont);
        made->scene->setTextColor(BodyColour);
        return made;
    }();
    return *window;
}
// The cover that the HTML goes to, built once: a scene lays out its texts in
// their fonts when it is made, which costs more than most inputs.
QPosterScene &htmlCover()
{
    static QPosterScene *scene = new QPosterScene(nullptr);
    return *scene;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    startFuzzApplication();
    htmlCover();
    window();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *p_Data, size_t p_Size)
{
    if (p_Size > MaxInputSize)
        return 0;
    const QString input =
        QString::fromUtf8(reinterpret_cast<const char *>(p_Data), static_cast<int>(p_Size));

    fuzzCheck(!hasInlineStyle(withoutInlineStyles(input)), "an inline style survived");
    // The HTML replaces the whole body of one cover kept for the run, whose
    // other items no input touches; so a finding still replays from its
    // input alone.
    QPosterScene &scene = htmlCover();
    scene.setText(input);
    if (qHash(input) % 4 == 0) {
        // About the size of the preview's cover at its smallest.
        QImage preview(97, 126, QImage::Format_ARGB32_Premultiplied);
        preview.fill(Qt::white);
        QPainter painter(&preview);
        scene.render(&painter);
    }

    Window &typed = window();
    typed.editor->setPlainText(input);
    checkDrawnAsChosen(typed.body);
    return 0;
}
