// The main of every in-process benchmark program: the code under test needs
// a QApplication, which must outlive every benchmark.

#include <QApplication>

#include <benchmark/benchmark.h>

int main(int argc, char **argv)
{
    // No display is needed; a run with a real one set is still measured the same way.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    QApplication app(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
