#include "commandline.h"
#include "mainwindow.h"
#include "startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setUpApplication();
    const QString file = fileFromCommandLine(QCoreApplication::arguments());

    MainWindow window;
    window.setWindowTitle(QCoreApplication::applicationName());
    // Before the first show, so that an opened cover is not replaced by the samples.
    if (!file.isEmpty())
        window.openFile(file);
    window.show();
    return app.exec();
}
