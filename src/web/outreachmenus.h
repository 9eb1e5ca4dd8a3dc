#pragma once

// The Help menu and the two top-level page entries that the main and the
// result window share. Only the update entry's caption and the separators'
// names differ between the two windows.

#include <QString>

class QMainWindow;

struct OutreachMenuNames {
    QString updateCaption;
    const char *firstSeparator;
    const char *secondSeparator;
};

void addOutreachMenus(QMainWindow *window, const OutreachMenuNames &names);
