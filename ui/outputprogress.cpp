#include "outputprogress.h"

#include "outputjob.h"
#include "plainprogress.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProgressDialog>
#include <QTimer>

namespace {
// An output done within this time shows no progress at all: a dialog that
// flashes up and away would only startle.
constexpr int ProgressDelayMs = 1000;
} // namespace

void showOutputProgress(QWidget *p_Window, OutputJob *p_Job)
{
    QProgressDialog *progress =
        plainProgressDialog(p_Window, QCoreApplication::translate("MainWindow", "Saving the cover"),
                            QCoreApplication::translate("MainWindow", "Saving \"%1\"...")
                                .arg(QFileInfo(p_Job->fileName()).fileName()));
    progress->setRange(0, 1000);
    progress->setMinimumDuration(ProgressDelayMs);
    // The dialog's own clock started at its construction with its default
    // of four seconds, and a new minimum duration does not restart it; nor
    // does a job that says nothing while it writes give it a value to go by.
    QTimer::singleShot(ProgressDelayMs, progress, SLOT(forceShow()));
    QObject::connect(p_Job, &OutputJob::drawn, progress, &QProgressDialog::setValue);
    // The encoder cannot say how far it is.
    QObject::connect(p_Job, &OutputJob::writing, progress,
                     [progress] { progress->setRange(0, 0); });
    QObject::connect(progress, &QProgressDialog::canceled, p_Job, &OutputJob::cancel);
    QObject::connect(p_Job, &OutputJob::finished, progress, [progress] {
        progress->hide();
        progress->deleteLater();
    });
}
