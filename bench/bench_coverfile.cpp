// Saving and opening a cover file that holds the 24-megapixel camera photo,
// each against the least the same work on the photo file alone costs.

#include "benchsupport.h"
#include "coverexport.h"
#include "coverfile.h"
#include "coverpdf.h"
#include "pdfcolour.h"
#include "pdfcover.h"
#include "pdfdescription.h"
#include "photoloader.h"
#include "qposterscene.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

namespace {
QByteArray readAll(const QString &p_FileName)
{
    QFile file(p_FileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A cover as the program holds it: texts and the photo's file bytes.
CoverState coverWithPhoto()
{
    CoverState state;
    state.title.text = QStringLiteral("Harbour Lights");
    state.subTitle.text = QStringLiteral("A winter morning on the quay");
    state.header.text = QStringLiteral("Inside");
    state.text.text = QStringLiteral("Nets full of silver fish\nMarket stalls open early");
    state.photo.bytes = readAll(benchPhoto());
    state.photo.scale = 0.5;
    return state;
}

bool isCameraPhoto(const QSize &p_Size)
{
    return p_Size == QSize(6000, 4000);
}

// Saving: the photo's bytes go into the container unchanged and the file is
// written safely (a temporary file, flushed, renamed over the old one).
void BM_SaveCover(benchmark::State &p_State)
{
    const CoverState state = coverWithPhoto();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cover.quillbay"));
    for (auto _ : p_State) {
        const QString error = writeCoverFile(path, state);
        if (!error.isEmpty()) {
            p_State.SkipWithError(qPrintable(error));
            return;
        }
    }
    if (QFileInfo(path).size() <= state.photo.bytes.size())
        p_State.SkipWithError("the cover file was not written with its photo");
    p_State.counters["bytes"] = double(QFileInfo(path).size());
}
BENCHMARK(BM_SaveCover)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

// The reference: the photo file's bytes copied to a new file in the same
// safe way, which any save of them must at least do.
void BM_CopyPhotoFile(benchmark::State &p_State)
{
    const QString photo = benchPhoto();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("copy.jpg"));
    for (auto _ : p_State) {
        QFile source(photo);
        QSaveFile target(path);
        if (!source.open(QIODevice::ReadOnly) || !target.open(QIODevice::WriteOnly) ||
            target.write(source.readAll()) != source.size() || !target.commit()) {
            p_State.SkipWithError("the photo could not be copied");
            return;
        }
    }
    if (QFileInfo(path).size() != QFileInfo(photo).size())
        p_State.SkipWithError("the copy was not written");
}
BENCHMARK(BM_CopyPhotoFile)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

// Opening: the cover read and checked, then its photo decoded upright from
// the bytes, as the scene does when the window opens a cover.
void BM_OpenCover(benchmark::State &p_State)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cover.quillbay"));
    if (!writeCoverFile(path, coverWithPhoto()).isEmpty()) {
        p_State.SkipWithError("the cover could not be written");
        return;
    }
    for (auto _ : p_State) {
        const CoverFile cover = readCoverFile(path);
        const LoadedPhoto photo = decodePhoto(cover.state.photo.bytes);
        if (!cover.error.isEmpty() || !isCameraPhoto(photo.image.size())) {
            p_State.SkipWithError("the cover's photo was not opened");
            return;
        }
        benchmark::DoNotOptimize(photo.image.constBits());
    }
}
BENCHMARK(BM_OpenCover)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// Opening the same cover from a PDF that Quillbay wrote, with the photo on
// its page: against BM_OpenCover, what finding and unpacking the attached
// cover file costs.
void BM_OpenCoverPdf(benchmark::State &p_State)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cover.pdf"));
    const CoverState state = coverWithPhoto();
    QPosterScene scene(nullptr);
    if (!scene.restore(state).isEmpty() ||
        !exportCoverPdf(&scene, state, path, PdfPage::Trimmed).isEmpty()) {
        p_State.SkipWithError("the PDF could not be written");
        return;
    }
    for (auto _ : p_State) {
        const CoverPdf pdf = readCoverPdf(path);
        const LoadedPhoto photo = decodePhoto(pdf.cover.state.photo.bytes);
        if (!pdf.cover.error.isEmpty() || pdf.origin != PdfOrigin::Quillbay ||
            !isCameraPhoto(photo.image.size())) {
            p_State.SkipWithError("the PDF's cover was not opened");
            return;
        }
        benchmark::DoNotOptimize(photo.image.constBits());
    }
}
BENCHMARK(BM_OpenCoverPdf)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// The reference: the photo file opened alone, as the photo chooser does.
void BM_LoadPhoto(benchmark::State &p_State)
{
    const QString photo = benchPhoto();
    for (auto _ : p_State) {
        const LoadedPhoto loaded = loadPhoto(photo);
        if (!isCameraPhoto(loaded.image.size())) {
            p_State.SkipWithError("the photo was not opened");
            return;
        }
        benchmark::DoNotOptimize(loaded.image.constBits());
    }
}
BENCHMARK(BM_LoadPhoto)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
} // namespace

namespace {
// A page as the toolkit draws one for a cover: text and the photo's stand-in.
QByteArray toolkitPage()
{
    QByteArray page;
    QBuffer buffer(&page);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    QPainter painter(&writer);
    painter.drawImage(QRectF(300, 300, 400, 300), photoStandIn());
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 40));
    painter.drawText(QPointF(200, 1200), QStringLiteral("Benchmark"));
    painter.end();
    return page;
}

// The page read and written again by qpdf; with p_Standard, with the
// description, output intent and colour spaces that the standard asks for.
QByteArray rewritten(const QByteArray &p_Page, const PdfStandard *p_Standard)
{
    QPDF pdf;
    pdf.processMemoryFile("page", p_Page.constData(), size_t(p_Page.size()));
    QPDFPageObjectHelper page = QPDFPageDocumentHelper(pdf).getAllPages().front();
    if (p_Standard) {
        defineColours(pdf, page, QPDFObjectHandle(), *p_Standard);
        describePdf(pdf, describeCoverPdf(*p_Standard, QStringLiteral("Benchmark")));
    }
    QPDFWriter writer(pdf);
    writer.setOutputMemory();
    writer.setDecodeLevel(qpdf_dl_none);
    writer.setCompressStreams(false);
    writer.setObjectStreamMode(qpdf_o_disable);
    writer.write();
    auto buffer = writer.getBufferSharedPointer();
    return QByteArray(reinterpret_cast<const char *>(buffer->getBuffer()), int(buffer->getSize()));
}
} // namespace

// What claiming a standard adds to writing a PDF: the document information,
// the XMP, the output intent and the profiles written out. The same page
// written bare (BM_RewriteBarePdf) is the reference; the difference against
// BM_ExportPdf's time is what the standards add to an export.
void BM_ClaimPdfStandard(benchmark::State &p_State)
{
    const PdfStandard standard = p_State.range(0) == 0 ? PdfStandard::A3b : PdfStandard::X4;
    const QByteArray page = toolkitPage();
    for (auto _ : p_State) {
        const QByteArray pdf = rewritten(page, &standard);
        if (!pdf.contains("/OutputIntents") || !pdf.contains("/Metadata")) {
            p_State.SkipWithError("the PDF claims no standard");
            return;
        }
        benchmark::DoNotOptimize(pdf.constData());
    }
}
BENCHMARK(BM_ClaimPdfStandard)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(1.0);

void BM_RewriteBarePdf(benchmark::State &p_State)
{
    const QByteArray page = toolkitPage();
    for (auto _ : p_State) {
        const QByteArray pdf = rewritten(page, nullptr);
        if (pdf.size() < page.size() / 2) {
            p_State.SkipWithError("the PDF was not written");
            return;
        }
        benchmark::DoNotOptimize(pdf.constData());
    }
}
BENCHMARK(BM_RewriteBarePdf)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
