/*
 * Returns a preference only when no platform was chosen and both display variables are set.
 */
#include "sessionplatforms.h"

QByteArray preferredPlatforms(const QByteArray &chosen, const QByteArray &x11Display,
                              const QByteArray &waylandDisplay)
{
    if (!chosen.isEmpty() || x11Display.isEmpty() || waylandDisplay.isEmpty())
        return {};
    return QByteArrayLiteral("xcb;wayland");
}
