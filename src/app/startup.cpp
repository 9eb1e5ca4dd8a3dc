#include "startup.h"

#include "entry/frmmain.h"
#include "forms.h"
#include "platform.h"
#include "singleinstance.h"
#include "web/promotion.h"
#include "web/updatereminder.h"

bool startUp(SingleInstance &instance)
{
    if (!instance.tryAcquire()) {
        Platform::showMessage({QStringLiteral("Application is already running")});
        EndProgram();
        return false;
    }
    Platform::seedRandom();
    CheckUpdateReminder();
    form<frmMain>()->show();
    CoBrand_Randomize();
    return true;
}
