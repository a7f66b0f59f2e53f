#include "batchcommand.h"

#include "batchprogress.h"
#include "batchrun.h"
#include "covermaker.h"
#include "exitstatus.h"
#include "exportcommand.h"
#include "interruption.h"
#include "terminal.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>

namespace {
struct BatchCommand
{
    Q_DECLARE_TR_FUNCTIONS(BatchCommand)
};
} // namespace

int runBatch(const BatchRequest &p_Request)
{
    const BatchPlan plan = planBatch(p_Request);
    if (!plan.error.isEmpty()) {
        printMessage(plan.error);
        return plan.status;
    }
    const QString templateName = QDir::toNativeSeparators(p_Request.coverTemplate);
    QVector<BatchResult> failed;
    int due = 0;
    for (const BatchEdition &edition : plan.editions) {
        if (edition.error.isEmpty())
            ++due;
        else
            failed.append({edition.line, edition.error});
    }
    const int jobs = std::min(p_Request.jobs, due);

    // Opened here even when workers open it for themselves, so that a
    // refused template is told once.
    CoverMaker maker;
    const QString error = openCover(maker, p_Request.coverTemplate);
    if (!error.isEmpty()) {
        printMessage(BatchCommand::tr("%1: %2").arg(templateName, error));
        return ExitInputRefused;
    }
    int written = 0;
    catchInterruption();
    {
        BatchProgress progress(due);
        const BatchReport report = [&](const BatchResult &p_Result) {
            if (p_Result.error.isEmpty())
                ++written;
            else
                failed.append(p_Result);
            progress.rowDone();
        };
        if (jobs > 1)
            makeEditionsInWorkers(p_Request, plan.editions, jobs, report);
        else
            makeEditions(maker, plan.editions, 0, plan.editions.size(), p_Request.overwrite,
                         report);
    }

    std::sort(failed.begin(), failed.end(),
              [](const BatchResult &p_A, const BatchResult &p_B) { return p_A.line < p_B.line; });
    const QString tableName = QDir::toNativeSeparators(p_Request.table);
    for (const BatchResult &row : failed)
        printMessage(BatchCommand::tr("%1:%2: %3").arg(tableName).arg(row.line).arg(row.error));
    const int rows = plan.editions.size();
    const QString folder = QDir::toNativeSeparators(p_Request.folder);
    if (interruption()) {
        printMessage(BatchCommand::tr("Interrupted: %L1 of %L2 covers written to %3.")
                         .arg(written)
                         .arg(rows)
                         .arg(folder));
        return ExitInterrupted;
    }
    if (!failed.isEmpty()) {
        printMessage(BatchCommand::tr("%L1 of %L2 covers written to %3; %L4 rows failed.")
                         .arg(written)
                         .arg(rows)
                         .arg(folder)
                         .arg(failed.size()));
        return ExitRowsFailed;
    }
    printMessage(BatchCommand::tr("%L1 covers written to %2.").arg(written).arg(folder));
    return ExitSuccess;
}
