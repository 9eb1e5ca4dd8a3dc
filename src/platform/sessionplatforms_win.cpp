#include "sessionplatforms.h"

QByteArray sessionPlatforms()
{
    // Windows has one platform. (Under Wine the X11 and Wayland variables of
    // the desktop it runs on are there too, and must not be read as a
    // choice.) Its text goes through the toolkit's FreeType engine: the
    // system's GDI engine, the only other one in this build, places each
    // letter on a whole pixel, and at fractional scales such as 125 % spaced
    // letters unevenly ("Ura nus"). A platform the user chose wins.
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return {};
    return QByteArrayLiteral("windows:fontengine=freetype");
}
