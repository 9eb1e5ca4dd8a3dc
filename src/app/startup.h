#pragma once

// The start-up sequence: single-instance test, random seed, update reminder,
// main window, co-brand rotation.

#include <QByteArray>
#include <QString>

class SingleInstance;

// The name the settings store and the single-instance lock go by: the
// executable's file name without its extension (the part from the last dot),
// so "HXFreeQelvaris.AppImage" shares the store of "HXFreeQelvaris".
QString applicationNameFor(const QString &executableFileName);

// The platforms the toolkit is to try, in order, when the user has chosen
// none (`chosen`, from QT_QPA_PLATFORM): in a Wayland session that also
// offers X11 (Xwayland), X11 first, since only there can the exit window be
// kept above the other windows (Wayland has no such request), then Wayland;
// otherwise nothing, and the toolkit decides.
QByteArray preferredPlatforms(const QByteArray &chosen, const QByteArray &x11Display,
                              const QByteArray &waylandDisplay);

// The platforms to ask the toolkit for in this session: on X11 and Wayland
// desktops preferredPlatforms() of the environment, on Windows none.
QByteArray sessionPlatforms();

// Returns false when the program must end at once because another instance
// runs (the user has been told); true once the main window is up.
bool startUp(SingleInstance &instance);
