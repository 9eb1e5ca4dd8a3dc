/*
 * Reads the three environment variables and passes them to preferredPlatforms.
 */
#include "sessionplatforms.h"

QByteArray sessionPlatforms()
{
    return preferredPlatforms(qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY"));
}
