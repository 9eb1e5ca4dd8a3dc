#include "app/singleinstance.h"
#include "app/startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("example.halvexa.HXFreeQelvaris"));
    // The program ends through EndProgram only, never because no window of
    // it is visible (the exit promotion window may be the only one left).
    QApplication::setQuitOnLastWindowClosed(false);

    SingleInstance instance;
    if (!startUp(instance))
        return 0;
    return QApplication::exec();
}
