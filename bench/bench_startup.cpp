// Start-up, from starting the process to its main window's first paint, for
// Quillbay in English and in German and for a bare QMainWindow built the same way. Each iteration
// starts a fresh process; the probe reports the moment of its first paint on
// the steady clock, so the exit that follows is not counted.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {
// This process's environment with the language settings replaced by LANG=p_Language.
std::vector<std::string> environmentIn(const char *p_Language)
{
    std::vector<std::string> settings;
    for (char **setting = environ; *setting; ++setting) {
        const std::string_view name(*setting, std::string_view(*setting).find('='));
        if (name != "LANG" && name != "LANGUAGE" && name != "LC_ALL" && name != "LC_MESSAGES")
            settings.emplace_back(*setting);
    }
    settings.push_back(std::string("LANG=") + p_Language);
    return settings;
}

// Nanoseconds from start to first paint, or -1 with p_Error set.
long long startOnce(const char *p_Program, const char *p_Language, std::string &p_Error)
{
    std::vector<std::string> settings = environmentIn(p_Language);
    std::vector<char *> envp;
    for (std::string &setting : settings)
        envp.push_back(setting.data());
    envp.push_back(nullptr);

    int fds[2];
    if (pipe(fds) != 0) {
        p_Error = "no pipe";
        return -1;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);

    char *argv[] = {const_cast<char *>(p_Program), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, p_Program, &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (spawned != 0) {
        close(fds[0]);
        p_Error = std::string("cannot start ") + p_Program;
        return -1;
    }

    std::string output;
    char buffer[256];
    ssize_t count;
    while ((count = read(fds[0], buffer, sizeof buffer)) > 0)
        output.append(buffer, size_t(count));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);

    const std::string key = "first_paint_ns ";
    const auto at = output.find(key);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || at == std::string::npos) {
        p_Error = std::string(p_Program) + " ended without reporting a first paint";
        return -1;
    }
    const long long painted = std::stoll(output.substr(at + key.size()));
    return painted -
           std::chrono::duration_cast<std::chrono::nanoseconds>(start.time_since_epoch()).count();
}

void BM_Startup(benchmark::State &p_State, const char *p_Program, const char *p_Language)
{
    std::string error;
    // The first start after a build also pays for reading the files into the page cache.
    if (startOnce(p_Program, p_Language, error) < 0) {
        p_State.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : p_State) {
        const long long elapsed = startOnce(p_Program, p_Language, error);
        if (elapsed < 0) {
            p_State.SkipWithError(error.c_str());
            break;
        }
        p_State.SetIterationTime(double(elapsed) * 1e-9);
    }
}
BENCHMARK_CAPTURE(BM_Startup, quillbay, QUILLBAY_STARTUP_PROGRAM, "C.UTF-8")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(20);
// The German translation and the toolkit's German loaded on the way.
BENCHMARK_CAPTURE(BM_Startup, quillbay_german, QUILLBAY_STARTUP_PROGRAM, "de_DE.UTF-8")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(20);
BENCHMARK_CAPTURE(BM_Startup, bare_window, QUILLBAY_BARE_PROGRAM, "C.UTF-8")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(20);
} // namespace

int main(int argc, char **argv)
{
    // Quillbay saves its window geometry on quit: into a folder of this run's
    // own, not the user's settings.
    char folder[] = "/tmp/quillbay-bench-config-XXXXXX";
    if (!mkdtemp(folder)) {
        std::perror("mkdtemp");
        return 1;
    }
    setenv("XDG_CONFIG_HOME", folder, 1);
    if (!getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return 0;
}
