// The figures a user feels while composing: a keystroke in the body text,
// opening a camera photo and repainting the preview while the photo is dragged.

#include "benchsupport.h"
#include "graphicsphotoitem.h"
#include "mainwindow.h"
#include "qposterscene.h"
#include "qposterview.h"

#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTextCursor>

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

// A keystroke typed into p_Editor, shown in a window, until the frame that
// shows it has been painted: the key event goes through the application as a
// window system's would, and the paints it asks for run before the next key.
// Keystrokes alternate between typing a letter in the middle of the text and
// erasing it, so the length stays as given.
void typeInto(benchmark::State &p_State, QWidget *p_Window, QPlainTextEdit *p_Editor)
{
    const int length = int(p_State.range(0));
    p_Window->resize(1100, 800);
    p_Window->show();
    p_Editor->setFocus();
    for (int tries = 0; tries < 100 && !exposed(p_Window); ++tries)
        settleEvents();
    p_Editor->setPlainText(bodyText(length));
    QTextCursor cursor = p_Editor->textCursor();
    cursor.setPosition(length / 2);
    p_Editor->setTextCursor(cursor);
    settleEvents();

    bool type = true;
    for (auto _ : p_State) {
        const int key = type ? Qt::Key_E : Qt::Key_Backspace;
        const QString text = type ? QStringLiteral("e") : QStringLiteral("\b");
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(p_Editor, &press);
        QCoreApplication::sendEvent(p_Editor, &release);
        type = !type;
        settleEvents();
    }
    // Each pair of keystrokes leaves the text as it was; an odd one added a letter.
    if (p_Editor->toPlainText().size() != length + int(p_State.iterations() % 2))
        p_State.SkipWithError(
            qPrintable(QStringLiteral("the keystrokes did not reach the editor: %1 characters")
                           .arg(p_Editor->toPlainText().size())));
    p_State.counters["chars"] = length;
}

// The program's own window: the body editor of its form, whose every change
// the window hands to the cover.
void BM_Typing(benchmark::State &p_State)
{
    // The window reads and writes its settings; the user's own stay out of it.
    QStandardPaths::setTestModeEnabled(true);
    MainWindow window;
    auto *editor = window.findChild<QPlainTextEdit *>(QStringLiteral("text_edit"));
    if (!editor) {
        p_State.SkipWithError("the window has no body editor");
        return;
    }
    typeInto(p_State, &window, editor);
}
BENCHMARK(BM_Typing)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(0.5);

// The reference: the same keystrokes into the toolkit's editor alone.
void BM_TypingBareEditor(benchmark::State &p_State)
{
    QPlainTextEdit editor;
    typeInto(p_State, &editor, &editor);
}
BENCHMARK(BM_TypingBareEditor)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(0.5);

void BM_OpenPhoto(benchmark::State &p_State)
{
    const QString photo = benchPhoto();
    QPosterScene scene(nullptr);
    for (auto _ : p_State) {
        if (!openedPhoto(p_State, &scene, photo))
            break;
    }
}
// Five opens a sample: the machine's first huge pages may need compacting,
// which a run of three lets one slow open dominate.
BENCHMARK(BM_OpenPhoto)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// What any viewer does with the file: decode it upright into a new image.
void BM_DecodePhoto(benchmark::State &p_State)
{
    const QString photo = benchPhoto();
    for (auto _ : p_State) {
        QImageReader reader(photo);
        reader.setAutoTransform(true);
        QImage image = reader.read();
        if (image.size() != BenchPhotoSize)
            p_State.SkipWithError("the photo could not be decoded");
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_DecodePhoto)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The decoder's own speed: into an image of the right size and format whose
// memory is already mapped and touched, so that no page is faulted in.
void BM_DecodePhotoWarm(benchmark::State &p_State)
{
    const QString photo = benchPhoto();
    QImage image(BenchPhotoSize, QImageReader(photo).imageFormat());
    image.fill(Qt::white);
    const uchar *pixels = image.constBits();
    for (auto _ : p_State) {
        QImageReader reader(photo);
        if (!reader.read(&image) || image.constBits() != pixels)
            p_State.SkipWithError("the photo was not decoded into the touched image");
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_DecodePhotoWarm)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// One frame of a drag: the photo moves a step and the preview, shown at
// 600 x 800 like a typical window's, repaints. The view's own queued update
// for the move runs outside the timing, so each iteration times one paint.
void dragFrames(benchmark::State &p_State, bool p_WithPhoto)
{
    QPosterView view(nullptr);
    view.resize(600, 800);
    view.show();
    if (p_WithPhoto && !openedPhoto(p_State, view.scene(), benchPhoto()))
        return;
    for (int tries = 0; tries < 100 && !exposed(&view); ++tries)
        settleEvents();
    settleEvents();
    GraphicsPhotoItem *photo = photoItemOf(view.scene());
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

// One zoom step of the photo, in and out in turn about a point of the page,
// with the preview's repaint, as against a drag frame.
void BM_ZoomRepaint(benchmark::State &p_State)
{
    QPosterView view(nullptr);
    view.resize(600, 800);
    view.show();
    if (!openedPhoto(p_State, view.scene(), benchPhoto()))
        return;
    for (int tries = 0; tries < 100 && !exposed(&view); ++tries)
        settleEvents();
    settleEvents();
    QPosterScene *scene = view.scene();
    view.viewport()->repaint();

    const QPointF about(900.0, 1400.0);
    double factor = 1.25;
    scene->zoomPhoto(factor, about, true);
    for (auto _ : p_State) {
        factor = 1.0 / factor;
        scene->zoomPhoto(factor, about, true);
        view.viewport()->repaint();
        p_State.PauseTiming();
        settleEvents();
        p_State.ResumeTiming();
    }
    // Every step zoomed: the zoom stands at one of its two values.
    const double zoom = scene->photoState().zoom;
    if (zoom != 1.0 && zoom != 1.25)
        p_State.SkipWithError("the photo was not zoomed");
}
BENCHMARK(BM_ZoomRepaint)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(0.5);
} // namespace
