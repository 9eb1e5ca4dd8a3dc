#include "app/singleinstance.h"
#include "app/startup.h"
#include "app/toolkitmessages.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    installToolkitMessageHandler(argc > 0 ? argv[0] : nullptr);
    // The program takes no arguments. The toolkit sees only the program's own
    // name, so its options (-reverse, -qwindowtitle, ...) do nothing; the
    // environment still chooses the platform and the scale. The program's
    // own preference goes as an option, not through the environment, so the
    // browser it starts does not inherit it.
    QByteArray platforms = preferredPlatforms(qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"),
                                              qgetenv("WAYLAND_DISPLAY"));
    char platformOption[] = "-platform";
    char *toolkitArgv[] = {argc > 0 ? argv[0] : nullptr, platformOption, platforms.data(), nullptr};
    int toolkitArgc = argc == 0 ? 0 : platforms.isEmpty() ? 1 : 3;
    QApplication app(toolkitArgc, toolkitArgv);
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
