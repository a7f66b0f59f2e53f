// The figures a user feels while composing: a keystroke in the body text,
// opening a camera photo and repainting the preview while the photo is dragged.

#include "benchsupport.h"
#include "graphicsphotoitem.h"
#include "qposterscene.h"
#include "qposterview.h"

#include <QImage>
#include <QImageReader>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QWindow>

#include <benchmark/benchmark.h>

namespace {
// Prose of ordinary words and sentences, broken into lines of about 80
// characters the way a pasted article is, exactly p_Length characters long.
// The word sequence is fixed, so every run lays out the same text.
QString bodyText(int p_Length)
{
    static const char *const words[] = {
        "the",      "harbour", "morning", "light",   "over",   "quiet",  "water",  "and",
        "a",        "small",   "boat",    "returns", "with",   "its",    "nets",   "full",
        "of",       "silver",  "fish",    "while",   "gulls",  "circle", "above",  "in",
        "winter",   "market",  "stalls",  "open",    "early",  "people", "gather", "to",
        "talk",     "about",   "weather", "prices",  "news",   "from",   "town",   "this",
        "season",   "brought", "storms",  "longer",  "nights", "warmer", "coats",  "bright",
        "lanterns", "along",   "narrow",  "streets", "where",  "bakers", "sell",   "bread"};
    constexpr int wordCount = int(sizeof(words) / sizeof(words[0]));
    constexpr int lineLength = 80;

    QString text;
    text.reserve(p_Length + 16);
    quint32 seed = 12345;
    int lineStart = 0;
    bool sentenceStart = true;
    while (text.size() < p_Length) {
        seed = seed * 1664525u + 1013904223u;
        QString word = QString::fromLatin1(words[(seed >> 8) % wordCount]);
        if (sentenceStart)
            word[0] = word[0].toUpper();
        sentenceStart = (seed >> 20) % 9 == 0;
        if (sentenceStart)
            word += QLatin1Char('.');
        else if ((seed >> 24) % 13 == 0)
            word += QLatin1Char(',');

        if (text.size() > lineStart) {
            if (text.size() - lineStart + 1 + word.size() > lineLength) {
                text += QLatin1Char('\n');
                lineStart = text.size();
            } else {
                text += QLatin1Char(' ');
            }
        }
        text += word;
    }
    text.truncate(p_Length);
    return text;
}

// One keystroke in the body text until the cover shows it: the editor's
// document exported as HTML and handed to the scene, as the main window does
// on every change. Keystrokes alternate between typing a letter in the middle
// of the text and erasing it, so the length stays as given.
void BM_Typing(benchmark::State &p_State)
{
    const int length = int(p_State.range(0));
    QPosterScene scene(nullptr);
    QPlainTextEdit editor;
    editor.setPlainText(bodyText(length));
    QTextDocument *document = editor.document();
    scene.setText(document->toHtml());

    QTextCursor cursor(document);
    cursor.setPosition(length / 2);
    bool type = true;
    for (auto _ : p_State) {
        if (type)
            cursor.insertText(QStringLiteral("e"));
        else
            cursor.deletePreviousChar();
        type = !type;
        scene.setText(document->toHtml());
    }
    p_State.counters["chars"] = length;
}
BENCHMARK(BM_Typing)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(0.5);

void BM_OpenPhoto(benchmark::State &p_State)
{
    const QString photo = benchPhoto();
    QPosterScene scene(nullptr);
    for (auto _ : p_State)
        scene.openPhoto(photo);
}
BENCHMARK(BM_OpenPhoto)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The least any viewer can do with the file: decode it upright once.
void BM_DecodePhoto(benchmark::State &p_State)
{
    const QString photo = benchPhoto();
    for (auto _ : p_State) {
        QImageReader reader(photo);
        reader.setAutoTransform(true);
        QImage image = reader.read();
        if (image.isNull())
            p_State.SkipWithError("the photo could not be decoded");
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_DecodePhoto)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

GraphicsPhotoItem *photoItem(QPosterScene *p_Scene)
{
    for (QGraphicsItem *item : p_Scene->items()) {
        if (auto *photo = dynamic_cast<GraphicsPhotoItem *>(item))
            return photo;
    }
    return nullptr;
}

// One frame of a drag: the photo moves a step and the preview, shown at
// 600 x 800 like a typical window's, repaints. The view's own queued update
// for the move runs outside the timing, so each iteration times one paint.
void dragFrames(benchmark::State &p_State, bool p_WithPhoto)
{
    QPosterView view(nullptr);
    view.resize(600, 800);
    view.show();
    if (p_WithPhoto)
        view.scene()->openPhoto(benchPhoto());
    for (int tries = 0; tries < 100 && !(view.windowHandle() && view.windowHandle()->isExposed());
         ++tries)
        settleEvents();
    settleEvents();
    GraphicsPhotoItem *photo = photoItem(view.scene());
    if (!photo) {
        p_State.SkipWithError("the scene has no photo item");
        return;
    }
    view.viewport()->repaint();

    double step = 4.0;
    for (auto _ : p_State) {
        photo->moveBy(step, 0.0);
        step = -step;
        view.viewport()->repaint();
        p_State.PauseTiming();
        settleEvents();
        p_State.ResumeTiming();
    }
}

void BM_DragRepaint(benchmark::State &p_State)
{
    dragFrames(p_State, true);
}
BENCHMARK(BM_DragRepaint)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(0.5);

void BM_DragRepaintNoPhoto(benchmark::State &p_State)
{
    dragFrames(p_State, false);
}
BENCHMARK(BM_DragRepaintNoPhoto)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(0.5);
} // namespace
