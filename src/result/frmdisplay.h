#pragma once

// The result window: the rebellion sign and its description in place of the
// main window. The find command of frmMain fills and shows it; Back unloads it
// and shows the main window again; Exit and the close box unload it, and its
// closing step shows the exit promotion window.

#include <QMainWindow>

class QLabel;
class QPushButton;

class frmDisplay : public QMainWindow
{
    Q_OBJECT

public:
    explicit frmDisplay(QWidget *parent = nullptr);

    void setRebellionSign(const QString &sign);
    void setSignDescription(const QString &description);
    QString rebellionSign() const;
    QString signDescription() const;

    void cmdBack_Click();
    void cmdExit_Click();
    void mnuExit_Click();
    void formUnload();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void createMenus();
    void describeResult();

    QLabel *lblRebellionSign = nullptr;
    QLabel *lblSignDesc = nullptr;
    QPushButton *cmdBack = nullptr;
    QPushButton *cmdExit = nullptr;
};
