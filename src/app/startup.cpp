#include "startup.h"

#include "entry/frmmain.h"
#include "platform/platform.h"
#include "platform/singleinstance.h"
#include "web/promotion.h"
#include "web/updatereminder.h"
#include "widgets/forms.h"
#include "widgets/programicon.h"
#include "widgets/programstyle.h"

#include <QApplication>

QString applicationNameFor(const QString &executableFileName)
{
    const qsizetype dot = executableFileName.lastIndexOf(QLatin1Char('.'));
    // A name that is all extension (".hidden") keeps its whole text.
    return dot > 0 ? executableFileName.left(dot) : executableFileName;
}

bool startUp(SingleInstance &instance)
{
    installProgramStyle();
    // Every window and box carries the program's icon, those shown before
    // any window of the program's own (the refusal, the update question)
    // included.
    QApplication::setWindowIcon(programIcon());
    if (!instance.tryAcquire()) {
        //: message box text: the program was started a second time while it runs
        Platform::showMessage({QCoreApplication::translate("startUp", "Application is already running")});
        EndProgram();
        return false;
    }
    Platform::seedRandom();
    CheckUpdateReminder();
    Forms::show(form<frmMain>());
    CoBrand_Randomize();
    return true;
}
