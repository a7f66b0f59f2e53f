#include "outputjob.h"

#include "coverpdf.h"

#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QImage>
#include <QThread>
#include <QTimer>

#include <memory>

namespace {
// A turn of drawing short enough that typing, moving the window and the
// progress dialog's Cancel go on unnoticed between turns.
constexpr int TurnBudgetMs = 20;
constexpr int Whole = 1000;

// The rows of the page drawn so far, and how many the next turn draws: as
// many as the last turn's pace says fit into the budget.
struct ImageDrawing
{
    QGraphicsScene *scene;
    QImage image;
    int drawnRows = 0;
    int turnRows = 64;
};
} // namespace

OutputJob::OutputJob(const QString &p_FileName, Drawing p_Drawing, Writing p_Writing,
                     QObject *p_Parent)
    : QObject(p_Parent), m_FileName(p_FileName), m_Drawing(std::move(p_Drawing)),
      m_Writing(std::move(p_Writing))
{
}

OutputJob::~OutputJob()
{
    if (m_Thread) {
        m_Cancelled = true;
        m_Thread->wait();
        delete m_Thread;
    }
}

void OutputJob::start()
{
    QTimer::singleShot(0, this, SLOT(drawTurn()));
}

void OutputJob::cancel()
{
    m_Cancelled = true;
}

void OutputJob::drawTurn()
{
    if (m_Cancelled) {
        emit finished(QString());
        return;
    }
    QString error;
    const int done = m_Drawing(TurnBudgetMs, error);
    if (!error.isEmpty()) {
        emit finished(error);
        return;
    }
    emit drawn(done);
    if (done < Whole) {
        QTimer::singleShot(0, this, SLOT(drawTurn()));
        return;
    }
    m_Thread = QThread::create([this] { m_Error = m_Writing(m_Cancelled); });
    connect(m_Thread, SIGNAL(finished()), this, SLOT(written()));
    emit writing();
    m_Thread->start();
}

void OutputJob::written()
{
    m_Thread->wait();
    delete std::exchange(m_Thread, nullptr);
    emit finished(m_Error);
}

OutputJob *coverImageOutput(QGraphicsScene *p_Scene, const QString &p_FileName, QObject *p_Parent)
{
    auto drawing = std::make_shared<ImageDrawing>();
    drawing->scene = p_Scene;
    QByteArray format;
    const QString formatError = coverImageFormat(p_FileName, format);
    return new OutputJob(
        p_FileName,
        [drawing, formatError](int p_BudgetMs, QString &p_Error) {
            if (!formatError.isEmpty()) {
                p_Error = formatError;
                return 0;
            }
            QImage &image = drawing->image;
            if (image.isNull())
                image = coverPageImage(drawing->scene);
            QElapsedTimer turn;
            turn.start();
            const int bands = (drawing->turnRows + CoverBandRows - 1) / CoverBandRows;
            const int bottom = qMin(image.height(), drawing->drawnRows + bands * CoverBandRows);
            renderCoverRows(drawing->scene, image, drawing->drawnRows, bottom);
            const qint64 spent = qMax<qint64>(1, turn.elapsed());
            drawing->turnRows =
                qMax(1, int(qint64(bottom - drawing->drawnRows) * p_BudgetMs / spent));
            drawing->drawnRows = bottom;
            return int(qint64(bottom) * Whole / image.height());
        },
        [drawing, format, p_FileName](const std::atomic_bool &p_Cancelled) {
            return writeCoverImage(drawing->image, format, p_FileName, &p_Cancelled);
        },
        p_Parent);
}

OutputJob *coverPdfOutput(QPosterScene *p_Scene, const CoverState &p_State, PdfPage p_Page,
                          const QString &p_FileName, QObject *p_Parent)
{
    auto parts = std::make_shared<CoverPdfParts>();
    return new OutputJob(
        p_FileName,
        [parts, p_Scene, p_State, p_Page](int, QString &p_Error) {
            p_Error = drawCoverPdf(p_Scene, p_State, p_Page, *parts);
            return Whole;
        },
        [parts, p_FileName](const std::atomic_bool &p_Cancelled) {
            return writeCoverPdf(*parts, p_FileName, &p_Cancelled);
        },
        p_Parent);
}
