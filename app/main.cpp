#include "mainwindow.h"
#include "startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setUpApplication();

    MainWindow window;
    window.setWindowTitle(QCoreApplication::applicationName());
    window.show();
    return app.exec();
}
