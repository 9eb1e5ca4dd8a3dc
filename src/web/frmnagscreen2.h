#pragma once

// The exit promotion window: shown whenever the main or the result window
// closes, always on top, with an appeal to visit the forum, a link to the
// maker's other programs and the refer-a-friend form. Its Exit button and its
// close box end the program through EndProgram.

#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;

// The appeal text for a draw of 0 to 3, naming the forum by `domain`.
QString appealText(int number, const QString &domain);
// A draw in [0, 1) turned into 0 to 3: the integer part of r × 4.
int appealNumberFor(float draw);

class frmNagScreen2 : public QWidget
{
    Q_OBJECT

public:
    explicit frmNagScreen2(QWidget *parent = nullptr);

    QString appeal() const;

    // Shows the window on top, active, with the focus on Exit.
    void bringUp();

    void Check1_Click();
    void lblGoToHome_Click();
    void cmdClose_Click();
    void cmdSubmit_Click();
    void formUnload();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createReferralForm();

    QLabel *Label2 = nullptr;
    QCheckBox *Check1 = nullptr;
    QPushButton *cmdClose = nullptr;
};

// The closing step of the main and the result window (`closing`): the exit
// promotion window comes up in its place, unless the program is already
// ending.
void showExitPromotion(QWidget *closing);
