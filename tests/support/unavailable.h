#pragma once

#include <QTest>

// True when the run is a CI run (CI=true): there every fault a test sets up
// must really be set up, since CTest counts a skip as a pass.
bool setupIsRequired();

// For a test that cannot set up what it needs here (a small mounted file
// system, a print queue, another user): it skips on a developer's machine,
// and under CI it fails instead, naming what it could not set up.
#define SKIP_UNAVAILABLE(p_What)                                                                   \
    do {                                                                                           \
        if (setupIsRequired())                                                                     \
            QFAIL(qPrintable(QStringLiteral("CI=true, and this could not be set up: ") +           \
                             QLatin1String(p_What)));                                              \
        QSKIP(p_What);                                                                             \
    } while (false)
