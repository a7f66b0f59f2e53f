#include "applicationattributes.h"
#include "commandline.h"
#include "mainwindow.h"
#include "recoveryoffer.h"
#include "startup.h"
#include "translations.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // An export, a batch, help or a usage error needs no display: on the
    // offscreen platform they run where there is none.
    if (runsWithoutWindow(argc, argv))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    setApplicationAttributes();
    QApplication app(argc, argv);
    setUpApplication();
    const Translations translations(QLocale::system());
    CommandLine commandLine;
    if (!commandLine.opensWindow(QCoreApplication::arguments()))
        return commandLine.run();
    const QString file = commandLine.file();

    MainWindow window;
    window.setWindowTitle(QCoreApplication::applicationName());
    window.fitToScreen();
    // Covers left by a crash or a kill are offered first; a file named on the
    // command line then opens in a window of its own rather than replace one.
    const bool recovered = offerRecoveredCovers(&window);
    // Before the first show, so that an opened cover is not replaced by the samples.
    if (!file.isEmpty()) {
        MainWindow *target = recovered ? anotherWindow() : &window;
        target->openFile(file);
        target->show();
    }
    window.show();
    return app.exec();
}
