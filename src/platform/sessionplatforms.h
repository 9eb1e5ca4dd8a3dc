#pragma once

// Which of the toolkit's platforms the program asks for in the desktop
// session it starts in.

#include <QByteArray>

// The platforms the toolkit is to try, in order, when the user has chosen
// none (`chosen`, from QT_QPA_PLATFORM): in a Wayland session that also
// offers X11 (Xwayland), X11 first, since only there can the exit window be
// kept above the other windows (Wayland has no such request), then Wayland;
// otherwise nothing, and the toolkit decides.
QByteArray preferredPlatforms(const QByteArray &chosen, const QByteArray &x11Display,
                              const QByteArray &waylandDisplay);

// The platforms to ask the toolkit for in this session: on X11 and Wayland
// desktops preferredPlatforms() of the environment; on Windows its own,
// with the FreeType font engine, unless the user chose one.
QByteArray sessionPlatforms();
