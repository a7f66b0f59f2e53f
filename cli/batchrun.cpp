#include "batchrun.h"

#include "covermaker.h"
#include "exitstatus.h"
#include "exportcommand.h"
#include "interruption.h"
#include "terminal.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QSet>

#include <cstdio>
#include <memory>

namespace {
struct BatchRun
{
    Q_DECLARE_TR_FUNCTIONS(BatchRun)
};

const QString WorkerOption = QStringLiteral("--batch-worker");

QString makeEdition(CoverMaker &p_Maker, const BatchEdition &p_Edition, bool p_Overwrite)
{
    p_Maker.setTexts(p_Edition.texts);
    QString error = p_Maker.setPhoto(p_Edition.photo);
    if (!error.isEmpty())
        return BatchRun::tr("The photo %1 cannot be used: %2")
            .arg(QDir::toNativeSeparators(p_Edition.photo), error);
    const QFileInfo target(p_Edition.output);
    if (!p_Overwrite && (target.exists() || target.isSymLink()))
        return BatchRun::tr("%1 exists already; --overwrite replaces it.")
            .arg(QDir::toNativeSeparators(p_Edition.output));
    error = p_Maker.write(p_Edition.output, p_Edition.type, &interruption());
    return error.isEmpty() ? error
                           : BatchRun::tr("%1 was not written: %2")
                                 .arg(QDir::toNativeSeparators(p_Edition.output), error);
}

// A worker's line: the row's line number, a tab, and the reason it failed
// (empty when it was written), kept to one line.
QByteArray resultLine(const BatchResult &p_Result)
{
    QString error = p_Result.error;
    error.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    return QByteArray::number(p_Result.line) + '\t' + error.toUtf8() + '\n';
}

// Splits the rows to make into p_Jobs runs of about the same count.
QVector<std::pair<int, int>> split(const QVector<BatchEdition> &p_Editions, int p_Jobs)
{
    QVector<int> due;
    for (int i = 0; i < p_Editions.size(); ++i)
        if (p_Editions.at(i).error.isEmpty())
            due.append(i);
    QVector<std::pair<int, int>> ranges;
    for (int job = 0; job < p_Jobs; ++job) {
        const int first = int(qint64(due.size()) * job / p_Jobs);
        const int end = int(qint64(due.size()) * (job + 1) / p_Jobs);
        if (first < end)
            ranges.append({due.at(first), due.at(end - 1) + 1});
    }
    return ranges;
}

QStringList workerArguments(const BatchRequest &p_Request, const std::pair<int, int> &p_Range)
{
    QStringList arguments = {QStringLiteral("--batch"),    p_Request.table,
                             QStringLiteral("--template"), p_Request.coverTemplate,
                             QStringLiteral("--out-dir"),  p_Request.folder};
    static const char *const types[] = {"", "png", "jpeg", "pdf", "pdf-print"};
    if (p_Request.type != CoverOutputType::None)
        arguments << QStringLiteral("--type") << QLatin1String(types[int(p_Request.type)]);
    if (p_Request.overwrite)
        arguments << QStringLiteral("--overwrite");
    arguments << WorkerOption << QStringLiteral("%1:%2").arg(p_Range.first).arg(p_Range.second);
    return arguments;
}
} // namespace

void makeEditions(CoverMaker &p_Maker, const QVector<BatchEdition> &p_Editions, int p_First,
                  int p_End, bool p_Overwrite, const BatchReport &p_Report)
{
    for (int i = p_First; i < p_End && i < p_Editions.size() && !interruption(); ++i) {
        const BatchEdition &edition = p_Editions.at(i);
        if (!edition.error.isEmpty())
            continue;
        const QString error = makeEdition(p_Maker, edition, p_Overwrite);
        // A cover thrown away on the interruption is no failure of its row.
        if (!interruption())
            p_Report({edition.line, error});
    }
}

void makeEditionsInWorkers(const BatchRequest &p_Request, const QVector<BatchEdition> &p_Editions,
                           int p_Jobs, const BatchReport &p_Report)
{
    const QVector<std::pair<int, int>> ranges = split(p_Editions, p_Jobs);
    QEventLoop loop;
    int running = 0;
    std::vector<std::unique_ptr<QProcess>> workers;
    for (int slot = 0; slot < ranges.size(); ++slot) {
        auto worker = std::make_unique<QProcess>();
        QProcess *process = worker.get();
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The rows still owed by this worker, told as failed if it stops short.
        auto owed = std::make_shared<QSet<int>>();
        for (int i = ranges.at(slot).first; i < ranges.at(slot).second; ++i)
            if (p_Editions.at(i).error.isEmpty())
                owed->insert(p_Editions.at(i).line);
        QObject::connect(process, &QProcess::readyReadStandardOutput, [=]() {
            while (process->canReadLine()) {
                const QString line = QString::fromUtf8(process->readLine()).chopped(1);
                const int tab = line.indexOf(QLatin1Char('\t'));
                const int number = line.left(tab).toInt();
                if (tab > 0 && owed->remove(number))
                    p_Report({number, line.mid(tab + 1)});
            }
        });
        QObject::connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished),
                         [&, process, owed, slot](int p_Code, QProcess::ExitStatus) {
                             forwardInterruptionTo(slot, 0);
                             process->readAllStandardOutput();
                             if (!interruption()) {
                                 for (int line : *owed)
                                     p_Report({line, BatchRun::tr("The worker making this row "
                                                                  "stopped (status %1).")
                                                         .arg(p_Code)});
                             }
                             if (--running == 0)
                                 loop.quit();
                         });
        process->start(QCoreApplication::applicationFilePath(),
                       workerArguments(p_Request, ranges.at(slot)));
        process->closeWriteChannel();
        if (!process->waitForStarted()) {
            for (int line : *owed)
                p_Report({line, BatchRun::tr("No worker could be started for this row: %1")
                                    .arg(process->errorString())});
            continue;
        }
        forwardInterruptionTo(slot, process->processId());
        ++running;
        workers.push_back(std::move(worker));
    }
    if (running > 0)
        loop.exec();
}

int runBatchWorker(const BatchRequest &p_Request, const QString &p_Range)
{
    const BatchPlan plan = planBatch(p_Request);
    if (!plan.error.isEmpty()) {
        printMessage(plan.error);
        return plan.status;
    }
    CoverMaker maker;
    // The process that started this one has told where the template came from.
    const QString error = openCover(maker, p_Request.coverTemplate, false);
    if (!error.isEmpty()) {
        printMessage(
            BatchRun::tr("%1: %2").arg(QDir::toNativeSeparators(p_Request.coverTemplate), error));
        return ExitInputRefused;
    }
    catchInterruption();
    const int colon = p_Range.indexOf(QLatin1Char(':'));
    makeEditions(maker, plan.editions, p_Range.left(colon).toInt(), p_Range.mid(colon + 1).toInt(),
                 p_Request.overwrite, [](const BatchResult &p_Result) {
                     const QByteArray line = resultLine(p_Result);
                     std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
                     std::fflush(stdout);
                 });
    return interruption() ? ExitInterrupted : ExitSuccess;
}
