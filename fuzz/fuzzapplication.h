#pragma once

// For the fuzz programs that need a GUI application (kept apart from
// fuzzinput.h, which the version reader's program uses without widgets).

#include "fuzzinput.h"

#include <QApplication>

// One application for the whole fuzzing run, on no display. Qt's own
// arguments are kept apart from libFuzzer's, which QApplication would
// otherwise parse and partly remove. Call it from LLVMFuzzerInitialize.
inline void startFuzzApplication()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    silenceQtMessages();
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    static QApplication *application = new QApplication(argc, argv);
    (void)application;
}
