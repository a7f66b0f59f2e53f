#include "interruption.h"

#include <QtGlobal>

#include <array>

#ifdef Q_OS_UNIX
#include <signal.h>
#include <sys/types.h>
#else
#include <csignal>
#endif

namespace {
std::atomic_bool g_Interrupted{false};
// Enough for one worker a core; more jobs than that are refused earlier.
std::array<std::atomic<long long>, 1024> g_Workers{};

extern "C" void interrupted(int)
{
    g_Interrupted = true;
#ifdef Q_OS_UNIX
    // Only what a signal handler may do: kill() is async-signal-safe.
    for (const auto &worker : g_Workers) {
        if (const long long pid = worker.load())
            kill(pid_t(pid), SIGINT);
    }
#endif
}
} // namespace

const std::atomic_bool &interruption()
{
    return g_Interrupted;
}

void catchInterruption()
{
#ifdef Q_OS_UNIX
    struct sigaction action = {};
    action.sa_handler = interrupted;
    sigemptyset(&action.sa_mask);
    // Reads and writes interrupted by the signal go on where they were.
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
#else
    std::signal(SIGINT, interrupted);
#endif
}

void forwardInterruptionTo(int p_Slot, long long p_Pid)
{
    if (p_Slot >= 0 && p_Slot < int(g_Workers.size()))
        g_Workers[size_t(p_Slot)] = p_Pid;
}
