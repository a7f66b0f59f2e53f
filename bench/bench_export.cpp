// Writing the cover with the 24-megapixel photo on it: PNG, JPEG and PDF,
// each beside what the toolkit's defaults would do with the same cover.

#include "benchsupport.h"
#include "coverexport.h"
#include "coverpaper.h"
#include "editinghold.h"
#include "graphicsphotoitem.h"
#include "mainwindow.h"
#include "outputjob.h"
#include "qposterscene.h"
#include "qposterview.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPdfWriter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <memory>

namespace {
// The cover as a user leaves it: the window's sample texts and the photo.
// Null, with the benchmark failed, when the photo does not open.
std::unique_ptr<QPosterScene> coverScene(benchmark::State &p_State, bool p_WithPhoto,
                                         bool p_Framed = false)
{
    auto scene = std::make_unique<QPosterScene>(nullptr);
    scene->setTitle(QStringLiteral("Sample Title"));
    scene->setSubTitle(QStringLiteral("Journal"));
    scene->setHeader(QStringLiteral("Bright News"));
    scene->setText(QStringLiteral("<p>A lot of text</p><p>with line breaks.</p>"));
    if (p_WithPhoto && !openedPhoto(p_State, scene.get(), benchPhoto()))
        return nullptr;
    // Zoomed, turned and mirrored, and still covering the page.
    if (p_Framed) {
        scene->turnPhotoRight();
        scene->zoomPhoto(2.5, QPointF(800, 1200));
        scene->flipPhotoHorizontal();
        const CoverPhotoState photo = scene->photoState();
        if (photo.quarterTurns != 1 || photo.zoom != 2.5 || !photo.mirrored ||
            !scene->photoItem()->sceneBoundingRect().contains(scene->sceneRect())) {
            p_State.SkipWithError("the photo was not framed");
            return nullptr;
        }
    }
    return scene;
}

// What exportCoverImage draws before it encodes, and what the toolkit-default
// save (QPixmap::save on a white pixmap) would encode.
// The page drawn as the exporter draws it, so that the files compare the
// encoders alone.
QImage renderedCover(QGraphicsScene *p_Scene)
{
    QImage image = coverPageImage(p_Scene);
    renderCoverRows(p_Scene, image, 0, image.height());
    return image;
}

// The same cover saved as QPixmap::save(name) does: format from the suffix,
// default quality.
bool saveWithDefaults(QGraphicsScene *p_Scene, const QString &p_FileName)
{
    const QImage image = renderedCover(p_Scene);
    QImageWriter writer(p_FileName);
    return writer.write(image);
}

void exportImage(benchmark::State &p_State, const char *p_Name, bool p_Framed = false)
{
    const auto scene = coverScene(p_State, true, p_Framed);
    if (!scene)
        return;
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QString::fromLatin1(p_Name));
    for (auto _ : p_State) {
        const QString error = exportCoverImage(scene.get(), fileName);
        if (!error.isEmpty())
            p_State.SkipWithError(qPrintable(error));
    }
    p_State.counters["bytes"] = double(QFileInfo(fileName).size());
}

void saveImageWithDefaults(benchmark::State &p_State, const char *p_Name)
{
    const auto scene = coverScene(p_State, true);
    if (!scene)
        return;
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QString::fromLatin1(p_Name));
    for (auto _ : p_State) {
        if (!saveWithDefaults(scene.get(), fileName))
            p_State.SkipWithError("the toolkit could not write the image");
    }
    p_State.counters["bytes"] = double(QFileInfo(fileName).size());

    // A lossless format must come back pixel for pixel as the exporter's file does.
    if (QByteArray(p_Name).endsWith(".png")) {
        const QString exported = dir.filePath(QStringLiteral("exported.png"));
        exportCoverImage(scene.get(), exported);
        const QImage mine = QImage(exported).convertToFormat(QImage::Format_RGB32);
        const QImage theirs = QImage(fileName).convertToFormat(QImage::Format_RGB32);
        p_State.counters["identical"] = !mine.isNull() && mine == theirs ? 1 : 0;
    }
}

void BM_ExportPng(benchmark::State &p_State)
{
    exportImage(p_State, "cover.png");
}
// The two PNG saves take seconds and their ratio is what matters: more
// single-iteration samples give a steadier median than longer ones.
BENCHMARK(BM_ExportPng)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(5);

// The photo zoomed, turned and mirrored: the same drawing through another transform.
void BM_ExportPngFramed(benchmark::State &p_State)
{
    exportImage(p_State, "cover.png", true);
}
BENCHMARK(BM_ExportPngFramed)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(5);

void BM_SavePngDefault(benchmark::State &p_State)
{
    saveImageWithDefaults(p_State, "cover.png");
}
BENCHMARK(BM_SavePngDefault)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(5);

// Drawing alone, so that the encoders' share of the two saves can be told apart.
void BM_RenderCover(benchmark::State &p_State)
{
    const auto scene = coverScene(p_State, true);
    if (!scene)
        return;
    for (auto _ : p_State) {
        QImage image = renderedCover(scene.get());
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_RenderCover)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

void BM_ExportJpeg(benchmark::State &p_State)
{
    exportImage(p_State, "cover.jpg");
}
BENCHMARK(BM_ExportJpeg)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

void BM_SaveJpegDefault(benchmark::State &p_State)
{
    saveImageWithDefaults(p_State, "cover.jpg");
}
BENCHMARK(BM_SaveJpegDefault)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

void exportPdf(benchmark::State &p_State, bool p_WithPhoto, PdfPage p_Page = PdfPage::Trimmed,
               bool p_Framed = false)
{
    const auto scene = coverScene(p_State, p_WithPhoto, p_Framed);
    if (!scene)
        return;
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("cover.pdf"));
    for (auto _ : p_State) {
        const QString error = exportCoverPdf(scene.get(), scene->state(), fileName, p_Page);
        if (!error.isEmpty())
            p_State.SkipWithError(qPrintable(error));
    }
    const double photoBytes = p_WithPhoto ? double(QFileInfo(benchPhoto()).size()) : 0.0;
    // A PDF smaller than the photo's file was written without the photo.
    if (double(QFileInfo(fileName).size()) < photoBytes)
        p_State.SkipWithError("the PDF was written without the photo");
    p_State.counters["bytes"] = double(QFileInfo(fileName).size());
    p_State.counters["photo_bytes"] = photoBytes;
}

void BM_ExportPdf(benchmark::State &p_State)
{
    exportPdf(p_State, true);
}
BENCHMARK(BM_ExportPdf)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

// The PDF for print: PDF/X-4 with the press's profile, and no cover file.
void BM_ExportPdfPrint(benchmark::State &p_State)
{
    exportPdf(p_State, true, PdfPage::Bleed);
}
BENCHMARK(BM_ExportPdfPrint)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

void BM_ExportPdfFramed(benchmark::State &p_State)
{
    exportPdf(p_State, true, PdfPage::Trimmed, true);
}
BENCHMARK(BM_ExportPdfFramed)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

// The reference, the export as it was before the PDF was finished by qpdf:
// the page drawn by the toolkit's PDF writer alone onto the cover's paper,
// which takes the shown photo's 24 megapixels and encodes them again as a
// JPEG of its own (quality 94), straight into the file.
void BM_ExportPdfToolkit(benchmark::State &p_State)
{
    const auto scene = coverScene(p_State, true);
    if (!scene)
        return;
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("toolkit.pdf"));
    for (auto _ : p_State) {
        QPdfWriter pdf(fileName);
        pdf.setPageLayout(coverPaperLayout());
        renderCover(scene.get(), &pdf);
    }
    if (QFileInfo(fileName).size() < 1024 * 1024)
        p_State.SkipWithError("the toolkit's PDF was written without the photo");
    p_State.counters["bytes"] = double(QFileInfo(fileName).size());
}
BENCHMARK(BM_ExportPdfToolkit)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

// The same page with its texts only: what the photo adds to a PDF.
void BM_ExportPdfNoPhoto(benchmark::State &p_State)
{
    exportPdf(p_State, false);
}
BENCHMARK(BM_ExportPdfNoPhoto)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

// The interface thread's longest stall while the window saves the cover as a
// PNG, as the window does it: editing held, the page drawn in turns, the
// encoding and writing on their own thread. A 1 ms timer ticks throughout;
// the longest gap between its ticks is what a user typing or dragging the
// window would feel.
void BM_ExportPngStall(benchmark::State &p_State)
{
    QStandardPaths::setTestModeEnabled(true);
    MainWindow window;
    window.show();
    for (int tries = 0; tries < 100 && !exposed(&window); ++tries)
        settleEvents();
    auto *view = window.findChild<QPosterView *>();
    if (!openedPhoto(p_State, view->scene(), benchPhoto()))
        return;
    settleEvents();
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("cover.png"));
    qint64 longestNs = 0;
    for (auto _ : p_State) {
        QFile::remove(fileName);
        OutputJob *job = coverImageOutput(view->scene(), fileName, nullptr);
        new EditingHold(&window, window.findChild<QWidget *>(QStringLiteral("widget")), view, job);
        QString error;
        QEventLoop loop;
        QObject::connect(job, &OutputJob::finished, &loop, [&](const QString &p_Error) {
            error = p_Error;
            loop.quit();
        });
        QTimer probe;
        probe.setTimerType(Qt::PreciseTimer);
        QElapsedTimer since;
        QObject::connect(&probe, &QTimer::timeout, [&] {
            longestNs = qMax(longestNs, since.nsecsElapsed());
            since.restart();
        });
        since.start();
        probe.start(1);
        job->start();
        loop.exec();
        longestNs = qMax(longestNs, since.nsecsElapsed());
        delete job;
        if (!error.isEmpty())
            p_State.SkipWithError(qPrintable(error));
    }
    if (QFileInfo(fileName).size() <= 0)
        p_State.SkipWithError("no PNG was written");
    p_State.counters["stall_ms"] = double(longestNs) / 1e6;
    p_State.counters["bytes"] = double(QFileInfo(fileName).size());
}
BENCHMARK(BM_ExportPngStall)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
} // namespace
