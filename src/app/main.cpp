#include "languages.h"
#include "startup.h"

#include "platform/sessionplatforms.h"
#include "platform/singleinstance.h"
#include "platform/toolkitmessages.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    installToolkitMessageHandler(argc > 0 ? argv[0] : nullptr, failureCauseWording());
    // The program takes no arguments. The toolkit sees only the program's own
    // name, so its options (-reverse, -qwindowtitle, ...) do nothing; the
    // environment still chooses the platform and the scale. The program's
    // own preference goes as an option, not through the environment, so the
    // browser it starts does not inherit it.
    QByteArray platforms = sessionPlatforms();
    char platformOption[] = "-platform";
    char *toolkitArgv[] = {argc > 0 ? argv[0] : nullptr, platformOption, platforms.data(), nullptr};
    int toolkitArgc = argc == 0 ? 0 : platforms.isEmpty() ? 1 : 3;
    QApplication app(toolkitArgc, toolkitArgv);
    QApplication::setApplicationName(applicationNameFor(QApplication::applicationName()));
    QGuiApplication::setDesktopFileName(QStringLiteral("example.halvexa.HXFreeQelvaris"));
    // The program ends through EndProgram only, never because no window of
    // it is visible (the exit promotion window may be the only one left).
    QApplication::setQuitOnLastWindowClosed(false);
    // Before anything is shown: the refusal of a second start and the
    // update question speak the user's language too.
    installTranslations();

    int status = 0;
    {
        SingleInstance instance;
        if (startUp(instance))
            status = QApplication::exec();
    }
    // Qt's Wayland platform can hang for ever while it closes its connection:
    // when its event thread is told to stop just after the main thread has
    // prepared a read for it (likely on a busy machine), the read is never
    // finished, and the thread for the other event queue waits on it. By now
    // nothing of the program's is open (settings written, lock released), so
    // the process ends here and the compositor closes the connection.
    if (QGuiApplication::platformName() == QLatin1String("wayland")) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
