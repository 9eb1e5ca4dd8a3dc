#include "sessionplatforms.h"

QByteArray sessionPlatforms()
{
    // Windows has one platform. (Under Wine the X11 and Wayland variables of
    // the desktop it runs on are there too, and must not be read as a
    // choice.)
    return {};
}
