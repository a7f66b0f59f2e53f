// The floor for a command-line export's start and end: the toolkit's
// application object made and destroyed, on the offscreen platform.

#include <QApplication>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return 0;
}
