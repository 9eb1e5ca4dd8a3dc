#include "app/singleinstance.h"
#include "app/startup.h"
#include "app/toolkitmessages.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    installToolkitMessageHandler(argc > 0 ? argv[0] : nullptr);
    // The program takes no arguments. The toolkit sees only the program's own
    // name, so its options (-reverse, -qwindowtitle, ...) do nothing; the
    // environment still chooses the platform and the scale.
    int toolkitArgc = argc > 0 ? 1 : 0;
    QApplication app(toolkitArgc, argv);
    QApplication::setApplicationName(applicationNameFor(QApplication::applicationName()));
    QGuiApplication::setDesktopFileName(QStringLiteral("example.halvexa.HXFreeQelvaris"));
    // The program ends through EndProgram only, never because no window of
    // it is visible (the exit promotion window may be the only one left).
    QApplication::setQuitOnLastWindowClosed(false);

    SingleInstance instance;
    if (!startUp(instance))
        return 0;
    return QApplication::exec();
}
