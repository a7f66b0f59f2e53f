#pragma once

#include "coverexport.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <functional>

class QThread;

// One output of the cover to a file, made so that the window stays
// responsive: the drawing, which reads the scene, runs on the interface
// thread in short turns between events; the encoding and writing then run
// on a thread of their own. The scene must not change until finished() (see
// EditingHold): the drawing spans several turns, and the file must be the
// cover as it was asked for.
class OutputJob : public QObject
{
    Q_OBJECT

public:
    // Draws the next turn, of about p_BudgetMs, and returns how much of the
    // drawing is done, in thousandths; sets p_Error when no file can be made.
    using Drawing = std::function<int(int p_BudgetMs, QString &p_Error)>;
    // Encodes and writes the drawn cover; see the writers of coverexport.h.
    using Writing = std::function<QString(const std::atomic_bool &p_Cancelled)>;

    OutputJob(const QString &p_FileName, Drawing p_Drawing, Writing p_Writing, QObject *p_Parent);
    // Waits for a write still under way; one not yet done leaves the file as it was.
    ~OutputJob() override;

    QString fileName() const { return m_FileName; }
    bool isCancelled() const { return m_Cancelled; }

public slots:
    void start();
    // Stops the output before it replaces the file, if that is still to
    // come; finished() follows, once any write under way has stopped.
    void cancel();

signals:
    void drawn(int p_Permille);
    void writing();
    // p_Error is empty when the file was written or the output cancelled.
    void finished(QString p_Error);

private slots:
    void drawTurn();
    void written();

private:
    QString m_FileName;
    Drawing m_Drawing;
    Writing m_Writing;
    QThread *m_Thread = nullptr;
    QString m_Error;
    std::atomic_bool m_Cancelled{false};
};

// The page as an image file, the format from the name's suffix; drawn a band
// of rows at a time.
OutputJob *coverImageOutput(QGraphicsScene *p_Scene, const QString &p_FileName, QObject *p_Parent);
// The cover as a PDF file (see exportCoverPdf), drawn in one turn.
OutputJob *coverPdfOutput(QPosterScene *p_Scene, const CoverState &p_State, PdfPage p_Page,
                          const QString &p_FileName, QObject *p_Parent);
