#pragma once

// The about box: the program's name and version, what it does, and two links
// to the maker's pages. Shown modally over the window that asks for it and
// unloaded when it closes.

#include <QDialog>

class frmAbout : public QDialog
{
    Q_OBJECT

public:
    explicit frmAbout(QWidget *parent = nullptr);

    // Loads the box, shows it modally over `owner` and unloads it once closed.
    static void showModal(QWidget *owner);

    void formUnload() {}
};
