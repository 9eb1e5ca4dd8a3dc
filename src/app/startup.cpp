#include "startup.h"

#include "entry/frmmain.h"
#include "forms.h"
#include "platform.h"
#include "programstyle.h"
#include "singleinstance.h"
#include "web/promotion.h"
#include "web/updatereminder.h"

QString applicationNameFor(const QString &executableFileName)
{
    const qsizetype dot = executableFileName.lastIndexOf(QLatin1Char('.'));
    // A name that is all extension (".hidden") keeps its whole text.
    return dot > 0 ? executableFileName.left(dot) : executableFileName;
}

QByteArray preferredPlatforms(const QByteArray &chosen, const QByteArray &x11Display,
                              const QByteArray &waylandDisplay)
{
    if (!chosen.isEmpty() || x11Display.isEmpty() || waylandDisplay.isEmpty())
        return {};
    return QByteArrayLiteral("xcb;wayland");
}

bool startUp(SingleInstance &instance)
{
    installProgramStyle();
    if (!instance.tryAcquire()) {
        Platform::showMessage({QStringLiteral("Application is already running")});
        EndProgram();
        return false;
    }
    Platform::seedRandom();
    CheckUpdateReminder();
    Forms::show(form<frmMain>());
    CoBrand_Randomize();
    return true;
}
