#pragma once

// The main window: a name and a birth date from three lists, and the find
// command that validates them (birthdata.h), finds the rebellion sign
// (modPlanetSign), fills the result window and swaps the two windows. It is
// only hidden while the result shows, so its entries survive. Exit, its menu
// entry and the close box unload it; its closing step shows the exit
// promotion window.

#include <QMainWindow>

class NameEdit;
class QComboBox;
class QPushButton;

class frmMain : public QMainWindow
{
    Q_OBJECT

public:
    explicit frmMain(QWidget *parent = nullptr);

    void cmdNext_Click();
    void cmdExit_Click();
    void mnuExit_Click();
    void formUnload();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void createMenus();
    void createEntryPanel(QWidget *client);
    bool ValidateBirthData();

    NameEdit *txtName = nullptr;
    QComboBox *cboDate = nullptr;
    QComboBox *cboMonth = nullptr;
    QComboBox *cboYear = nullptr;
    QPushButton *cmdNext = nullptr;
    QPushButton *cmdExit = nullptr;
};
