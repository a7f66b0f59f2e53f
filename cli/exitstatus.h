#pragma once

// The exit status of every run without a window, as --help and the manual
// page list them.
enum ExitStatus
{
    ExitSuccess = 0,
    ExitUsage = 1,
    ExitInputRefused = 2,
    ExitOutputFailed = 3,
    ExitRowsFailed = 4,
    // As a shell reports a program ended by SIGINT.
    ExitInterrupted = 130,
};
