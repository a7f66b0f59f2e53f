// The command line with the 24-megapixel photo on the cover: one export to
// PDF from start to exit, beside the same export in a running program and a
// bare QApplication's offscreen start; a batch of 200 rows on one job and on
// two, with the peak memory of the one-job process; and Inkscape exporting
// the same page, where it is installed.

#include "benchsupport.h"
#include "covermaker.h"
#include "exportcommand.h"
#include "filesmodule.h"
#include "graphicsphotoitem.h"
#include "photoloader.h"
#include "qposterscene.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <string>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {
constexpr int BatchRows = 200;

struct Spawned
{
    bool ok = false;
    double seconds = 0;
    qint64 peakBytes = 0;
};

// Programs are started by a small process forked before main(): a child
// started from this process, which holds a decoded photo and the toolkit,
// would be counted at this process's peak memory until it runs its program.
// Requests are the arguments, each ended by a NUL, then an empty one.
class Spawner
{
public:
    Spawner()
    {
        int requests[2];
        int replies[2];
        if (pipe(requests) != 0 || pipe(replies) != 0)
            return;
        const pid_t pid = fork();
        if (pid == 0) {
            close(requests[1]);
            close(replies[0]);
            serve(requests[0], replies[1]);
            _exit(0);
        }
        close(requests[0]);
        close(replies[1]);
        m_Requests = requests[1];
        m_Replies = replies[0];
    }

    Spawned run(const QStringList &p_Command) const
    {
        QByteArray request;
        for (const QString &argument : p_Command)
            request += QFile::encodeName(argument) + '\0';
        request += '\0';
        Spawned reply;
        if (m_Requests < 0 ||
            write(m_Requests, request.constData(), size_t(request.size())) !=
                ssize_t(request.size()) ||
            read(m_Replies, &reply, sizeof reply) != ssize_t(sizeof reply))
            return {};
        return reply;
    }

private:
    static void serve(int p_Requests, int p_Replies)
    {
        std::string argument;
        std::vector<std::string> command;
        char c;
        while (read(p_Requests, &c, 1) == 1) {
            if (c != '\0') {
                argument += c;
                continue;
            }
            if (!argument.empty()) {
                command.push_back(argument);
                argument.clear();
                continue;
            }
            Spawned reply = runCommand(command);
            command.clear();
            if (write(p_Replies, &reply, sizeof reply) != ssize_t(sizeof reply))
                return;
        }
    }

    // From its start to its exit, with its own peak resident memory.
    static Spawned runCommand(std::vector<std::string> &p_Command)
    {
        std::vector<char *> argv;
        for (std::string &argument : p_Command)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        const auto start = std::chrono::steady_clock::now();
        pid_t pid = 0;
        const int spawned =
            posix_spawnp(&pid, argv.front(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        int status = 0;
        rusage usage = {};
        if (spawned != 0 || wait4(pid, &status, 0, &usage) != pid)
            return {};
        Spawned result;
        result.seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        result.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        result.peakBytes = qint64(usage.ru_maxrss) * 1024;
        return result;
    }

    int m_Requests = -1;
    int m_Replies = -1;
};

// Made during static initialisation, while this process is still small.
const Spawner spawner;

Spawned runProgram(const QString &p_Program, const QStringList &p_Arguments)
{
    return spawner.run(QStringList{p_Program} + p_Arguments);
}

// The cover, a table of 200 editions with their own titles and the photo,
// and the same page as SVG for the peer; made once for the run.
struct Fixture
{
    QTemporaryDir dir;
    QString cover;
    QString plainCover;
    QString table;
    QString emptyTable;
    QString svg;
    QString error;

    Fixture()
    {
        QPosterScene scene(nullptr);
        scene.setTitle(QStringLiteral("Harbour Weekly"));
        scene.setSubTitle(QStringLiteral("Edition 1"));
        scene.setHeader(QStringLiteral("Inside"));
        CoverState plain = scene.state();
        plain.text.text = QStringLiteral("Tides, boats and the market.");
        LoadedPhoto photo = loadPhoto(benchPhoto());
        if (!photo.error.isEmpty()) {
            error = photo.error;
            return;
        }
        scene.placeDecodedPhoto(std::move(photo), benchPhoto());
        CoverState state = scene.state();
        state.text.text = plain.text.text;
        const DocumentFiles *files = documentFiles(&error);
        if (!files)
            return;
        cover = dir.filePath(QStringLiteral("cover.quillbay"));
        plainCover = dir.filePath(QStringLiteral("plain.quillbay"));
        error = files->writeCoverFile(cover, state);
        if (error.isEmpty())
            error = files->writeCoverFile(plainCover, plain);

        QByteArray rows = "output,title,subtitle,photo\n";
        for (int i = 1; i <= BatchRows; ++i)
            rows += "edition-" + QByteArray::number(i) + ".pdf,Harbour Weekly,Edition " +
                    QByteArray::number(i) + "," + QFile::encodeName(benchPhoto()) + "\n";
        table = dir.filePath(QStringLiteral("editions.csv"));
        emptyTable = dir.filePath(QStringLiteral("none.csv"));
        QFile tableFile(table);
        QFile emptyFile(emptyTable);
        if (!tableFile.open(QIODevice::WriteOnly) || tableFile.write(rows) != rows.size() ||
            !emptyFile.open(QIODevice::WriteOnly) || emptyFile.write("output,photo\n") < 0)
            error = QStringLiteral("the tables cannot be written");

        // The page for Inkscape: the photo spanning it as placed, and the texts.
        const QRectF placed = scene.photoItem()->sceneBoundingRect();
        svg = dir.filePath(QStringLiteral("cover.svg"));
        QFile svgFile(svg);
        const QByteArray page =
            QStringLiteral(
                "<svg xmlns='http://www.w3.org/2000/svg' "
                "xmlns:xlink='http://www.w3.org/1999/xlink' width='2512.5' height='3262.5' "
                "viewBox='0 0 2512.5 3262.5'><rect width='2512.5' height='3262.5' fill='white'/>"
                "<image xlink:href='%1' x='%2' y='%3' width='%4' height='%5' "
                "preserveAspectRatio='none'/>"
                "<text x='100' y='400' font-family='Calibri' font-size='400'>Harbour Weekly</text>"
                "<text x='100' y='550' font-family='Calibri' font-size='133'>Edition 1</text>"
                "<text x='100' y='2800' font-family='Calibri' font-size='266'>Inside</text>"
                "<text x='100' y='2950' font-family='Calibri' font-size='133'>Tides, boats and "
                "the market.</text></svg>")
                .arg(benchPhoto())
                .arg(placed.x())
                .arg(placed.y())
                .arg(placed.width())
                .arg(placed.height())
                .toUtf8();
        if (!svgFile.open(QIODevice::WriteOnly) || svgFile.write(page) != page.size())
            error = QStringLiteral("the SVG page cannot be written");
    }
};

Fixture &fixture()
{
    static Fixture made;
    return made;
}

bool ready(benchmark::State &p_State)
{
    if (!fixture().dir.isValid() || !fixture().error.isEmpty()) {
        p_State.SkipWithError(qPrintable(QStringLiteral("no fixture: ") + fixture().error));
        return false;
    }
    return true;
}

// A written PDF holds the photo's bytes; anything smaller was not the work.
bool writtenWithPhoto(benchmark::State &p_State, const QString &p_FileName)
{
    if (QFileInfo(p_FileName).size() > QFileInfo(benchPhoto()).size())
        return true;
    p_State.SkipWithError(qPrintable(p_FileName + QStringLiteral(" was not written whole")));
    return false;
}

void BM_CommandLineExportPdf(benchmark::State &p_State)
{
    if (!ready(p_State))
        return;
    const QString output = fixture().dir.filePath(QStringLiteral("line.pdf"));
    for (auto _ : p_State) {
        QFile::remove(output);
        const Spawned run =
            runProgram(QStringLiteral(QUILLBAY_PROGRAM), {"--export", output, fixture().cover});
        if (!run.ok || !writtenWithPhoto(p_State, output)) {
            p_State.SkipWithError("the command line's export failed");
            break;
        }
        p_State.SetIterationTime(run.seconds);
    }
}
BENCHMARK(BM_CommandLineExportPdf)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

// The cover file turned into a PDF in a running program: opened, then
// written, as the command line does after its start.
void BM_InProcessOpenExportPdf(benchmark::State &p_State)
{
    if (!ready(p_State))
        return;
    const QString output = fixture().dir.filePath(QStringLiteral("opened.pdf"));
    for (auto _ : p_State) {
        CoverMaker maker;
        QString error = openCover(maker, fixture().cover);
        if (error.isEmpty())
            error = maker.write(output, CoverOutputType::Pdf);
        if (!error.isEmpty() || !writtenWithPhoto(p_State, output)) {
            p_State.SkipWithError(qPrintable(error));
            break;
        }
    }
}
BENCHMARK(BM_InProcessOpenExportPdf)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

// The same cover already open in a running program, written 200 times to
// files of their own, as a batch writes them: one row of a batch each, whose
// photo is decoded once.
void BM_InProcessExports(benchmark::State &p_State)
{
    if (!ready(p_State))
        return;
    CoverMaker maker;
    const QString opened = openCover(maker, fixture().cover);
    if (!opened.isEmpty()) {
        p_State.SkipWithError(qPrintable(opened));
        return;
    }
    const QDir folder(fixture().dir.filePath(QStringLiteral("inside")));
    for (auto _ : p_State) {
        p_State.PauseTiming();
        QDir(folder).removeRecursively();
        folder.mkpath(QStringLiteral("."));
        p_State.ResumeTiming();
        for (int i = 1; i <= BatchRows; ++i) {
            const QString output = folder.filePath(QStringLiteral("edition-%1.pdf").arg(i));
            const QString error = maker.write(output, CoverOutputType::Pdf);
            if (!error.isEmpty() || !writtenWithPhoto(p_State, output)) {
                p_State.SkipWithError(qPrintable(error));
                return;
            }
        }
    }
    QDir(folder).removeRecursively();
}
BENCHMARK(BM_InProcessExports)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_BareApplicationStart(benchmark::State &p_State)
{
    for (auto _ : p_State) {
        const Spawned run = runProgram(QStringLiteral(QUILLBAY_BARE_APPLICATION), {});
        if (!run.ok) {
            p_State.SkipWithError("the bare application did not run");
            break;
        }
        p_State.SetIterationTime(run.seconds);
    }
}
BENCHMARK(BM_BareApplicationStart)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

// 200 editions to PDF with the photo on each; the argument is --jobs.
void BM_Batch(benchmark::State &p_State)
{
    if (!ready(p_State))
        return;
    const QString folder = fixture().dir.filePath(QStringLiteral("batch"));
    qint64 peak = 0;
    for (auto _ : p_State) {
        QDir(folder).removeRecursively();
        const Spawned run =
            runProgram(QStringLiteral(QUILLBAY_PROGRAM),
                       {"--batch", fixture().table, "--template", fixture().plainCover, "--out-dir",
                        folder, "--jobs", QString::number(p_State.range(0))});
        const QStringList written = QDir(folder).entryList({"*.pdf"}, QDir::Files);
        if (!run.ok || written.size() != BatchRows ||
            !writtenWithPhoto(p_State, QDir(folder).filePath(written.value(BatchRows - 1)))) {
            p_State.SkipWithError("the batch did not write every edition");
            break;
        }
        p_State.SetIterationTime(run.seconds);
        peak = std::max(peak, run.peakBytes);
    }
    QDir(folder).removeRecursively();
    // One job runs in the process itself, whose peak is the worker's.
    if (p_State.range(0) == 1) {
        const Spawned none = runProgram(QStringLiteral(QUILLBAY_PROGRAM),
                                        {"--batch", fixture().emptyTable, "--template",
                                         fixture().plainCover, "--out-dir", folder});
        if (!none.ok || none.peakBytes <= 0) {
            p_State.SkipWithError("the program's own peak was not measured");
            return;
        }
        p_State.counters["peak_bytes"] = double(peak);
        p_State.counters["baseline_bytes"] = double(none.peakBytes);
        p_State.counters["decoded_bytes"] =
            double(BenchPhotoSize.width()) * BenchPhotoSize.height() * 4;
        p_State.counters["page_bytes"] = 2513.0 * 3263.0 * 4;
    }
}
BENCHMARK(BM_Batch)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// Inkscape on the same page, where it is installed: the peer users compare with.
void BM_Peer(benchmark::State &p_State, const char *p_Suffix)
{
    if (!ready(p_State))
        return;
    const QString inkscape = QStandardPaths::findExecutable(QStringLiteral("inkscape"));
    const QString ours = fixture().dir.filePath(QStringLiteral("ours.") + p_Suffix);
    const QString theirs = fixture().dir.filePath(QStringLiteral("theirs.") + p_Suffix);
    double oursSeconds = 0;
    double theirsSeconds = 0;
    for (auto _ : p_State) {
        QFile::remove(ours);
        const Spawned mine =
            runProgram(QStringLiteral(QUILLBAY_PROGRAM), {"--export", ours, fixture().cover});
        if (!mine.ok || !QFile::exists(ours)) {
            p_State.SkipWithError("the command line's export failed");
            break;
        }
        oursSeconds += mine.seconds;
        if (!inkscape.isEmpty()) {
            QFile::remove(theirs);
            const Spawned peer = runProgram(
                inkscape, {"--export-filename=" + theirs, "--export-width=2513", fixture().svg});
            if (!peer.ok || !QFile::exists(theirs)) {
                p_State.SkipWithError("Inkscape's export failed");
                break;
            }
            theirsSeconds += peer.seconds;
        }
        p_State.SetIterationTime(mine.seconds);
    }
    p_State.counters["peer_installed"] = inkscape.isEmpty() ? 0 : 1;
    p_State.counters["ours_ms"] = 1e3 * oursSeconds / double(p_State.iterations());
    p_State.counters["peer_ms"] = 1e3 * theirsSeconds / double(p_State.iterations());
}
BENCHMARK_CAPTURE(BM_Peer, png, "png")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_Peer, pdf, "pdf")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);
} // namespace
