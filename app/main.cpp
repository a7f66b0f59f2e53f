#include "applicationattributes.h"
#include "commandline.h"
#include "mainwindow.h"
#include "recoveryoffer.h"
#include "startup.h"
#include "translations.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    setApplicationAttributes();
    QApplication app(argc, argv);
    setUpApplication();
    const Translations translations(QLocale::system());
    const QString file = fileFromCommandLine(QCoreApplication::arguments());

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
