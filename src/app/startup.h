#pragma once

// The start-up sequence: single-instance test, random seed, update reminder,
// main window, co-brand rotation.

#include <QString>

class SingleInstance;

// The name the settings store and the single-instance lock go by: the
// executable's file name without its extension (the part from the last dot),
// so "HXFreeQelvaris.AppImage" shares the store of "HXFreeQelvaris".
QString applicationNameFor(const QString &executableFileName);

// Returns false when the program must end at once because another instance
// runs (the user has been told); true once the main window is up.
bool startUp(SingleInstance &instance);
