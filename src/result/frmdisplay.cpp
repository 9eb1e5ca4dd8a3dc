#include "frmdisplay.h"

#include "entry/frmmain.h"
#include "signdescriptions.h"
#include "web/frmnagscreen2.h"
#include "web/outreachmenus.h"
#include "web/promotion.h"
#include "widgets/defaultkeys.h"
#include "widgets/forms.h"
#include "widgets/linklabel.h"
#include "widgets/look.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace {

// The frame and its description area are taller than the first design so the
// longest texts (Taurus, Cancer) show whole; everything below moves down by
// the same amount. The two headings are centred as before but wider, so they
// fit in fonts wider than Verdana.
constexpr int extraHeight = 300;

constexpr Look::Placement placements[] = {
    {"Frame2", nullptr, 0, 0, 7095, 735},
    {"Label61", "Frame2", 60, 160, 6960, 465},
    {"fraRebellionSign", nullptr, 0, 720, 7095, 3375 + extraHeight},
    // One pixel taller above and below than first designed, around the same
    // centre: the Japanese and Chinese fonts' lines are that much taller.
    {"Label15", "fraRebellionSign", 847, 705, 5400, 240},
    {"Label14", "fraRebellionSign", 847, 1185, 5400, 240},
    {"lblRebellionSign", "fraRebellionSign", 2752, 1545, 1590, 240},
    {"lblSignDesc", "fraRebellionSign", 120, 2040, 6855, 1095 + extraHeight + 180},
    {"cmdBack", nullptr, 0, 4160 + extraHeight, 5775, 465},
    {"cmdExit", nullptr, 5880, 4160 + extraHeight, 1215, 465},
    {"Frame5", nullptr, 0, 4680 + extraHeight, 7095, 855},
    // Back to front: the co-brand offer always lies in front here.
    {"lblFullBrand", "Frame5", 75, 160, 6945, 615},
    {"lblCobrand", "Frame5", 75, 160, 6945, 615},
};
constexpr int clientWidth = 7095;
constexpr int clientHeight = 5535 + extraHeight;

QString placedInHeading()
{
    //: second heading, the sign follows on the line below; 360 x 14 px, one line of 9 pt bold,
    //: centred
    return QCoreApplication::translate("frmDisplay", "Uranus in Your Chart is Placed in");
}

} // namespace

frmDisplay::frmDisplay(QWidget *parent)
    : QMainWindow(parent)
{
    QWidget *client = Look::setUpMainWindow(this, "frmDisplay", clientWidth, clientHeight);
    createMenus();

    auto *topStrip = new QWidget(client);
    topStrip->setObjectName(QStringLiteral("Frame2"));
    Look::setColours(topStrip, Look::white, Look::black);
    auto *bottomStrip = new QWidget(client);
    bottomStrip->setObjectName(QStringLiteral("Frame5"));
    createPromotionLabels(client);

    auto *frame = new QGroupBox(QStringLiteral("Qelvaris"), client);
    frame->setObjectName(QStringLiteral("fraRebellionSign"));
    frame->setFont(Look::verdana(9, Look::Bold));
    Look::setTextColour(frame, Look::purple);

    const QFont heading = Look::verdana(9, Look::Bold);
    //: first heading, 360 x 14 px, one line of 9 pt bold, centred
    Look::addLabel(client, "Label15", tr("Uranus is known as the Rebellion Planet"), heading, Look::purple)
        ->setAlignment(Qt::AlignCenter);
    Look::addLabel(client, "Label14", placedInHeading(), heading, Look::purple)
        ->setAlignment(Qt::AlignCenter);
    lblRebellionSign = Look::addLabel(client, "lblRebellionSign", QString(), heading, Look::black);
    lblSignDesc = Look::addLabel(client, "lblSignDesc", initialSignDescription(), Look::verdana(8.25, Look::Bold),
                           Look::black);
    lblSignDesc->setWordWrap(true);
    lblSignDesc->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    //: button back to the main window, 385 x 31 px, one line of 8 pt bold, and the same entry
    //: of the File menu
    //~ keys frmDisplay frmDisplay-file
    cmdBack = new QPushButton(tr("&Back"), client);
    cmdBack->setObjectName(QStringLiteral("cmdBack"));
    Look::styleButton(cmdBack, 8.25);
    //: button, 81 x 31 px, one line of 8 pt bold
    //~ keys frmDisplay
    cmdExit = new QPushButton(tr("&Exit"), client);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    Look::styleButton(cmdExit, 8.25);

    Look::applyLayout(client, clientWidth, placements);
    showFrontOfferOnly(this);
    setTabOrder(cmdExit, cmdBack);
    appendLinksToTabOrder(this, cmdBack);
    cmdExit->setFocus();

    connect(cmdBack, &QPushButton::clicked, this, &frmDisplay::cmdBack_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmDisplay::cmdExit_Click);

    Look::fixAndCentre(this);
}

void frmDisplay::createMenus()
{
    //: menu bar entry
    //~ keys frmDisplay
    QMenu *file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    file->addAction(tr("&Back"), this, &frmDisplay::cmdBack_Click)
        ->setObjectName(QStringLiteral("mnuFileBack"));
    //: File menu entry
    //~ keys frmDisplay-file
    file->addAction(tr("E&xit"), this, &frmDisplay::mnuExit_Click)
        ->setObjectName(QStringLiteral("mnuExit"));
    //: Help menu entry; the main window's has its access key elsewhere
    //~ keys frmDisplay-help
    addOutreachMenus(this, {tr("&Check for Software Update"), "mnuFileSep1", "mnuFileSep2"});
}

void frmDisplay::setRebellionSign(const QString &sign)
{
    // The sign line keeps its left edge and takes the width of its text.
    lblRebellionSign->setText(QCoreApplication::translate("Signs", sign.toUtf8().constData()));
    lblRebellionSign->resize(lblRebellionSign->sizeHint().width(), lblRebellionSign->height());
    describeResult();
}

void frmDisplay::setSignDescription(const QString &description)
{
    lblSignDesc->setText(description);
    describeResult();
}

void frmDisplay::describeResult()
{
    // A screen reader announces a window by its title and description as it
    // comes up, while the focus stays on Exit: the result is what it says.
    //: what a screen reader says of the result window: %1 the second heading, %2 the sign, %3
    //: its description
    setAccessibleDescription(tr("%1 %2. %3").arg(placedInHeading(), lblRebellionSign->text(), lblSignDesc->text()));
}

QString frmDisplay::rebellionSign() const
{
    return lblRebellionSign->text();
}

QString frmDisplay::signDescription() const
{
    return lblSignDesc->text();
}

void frmDisplay::cmdBack_Click()
{
    Forms::unload(this); // its closing step shows the exit promotion window
    // The exit window's flash and its hiding settle within this step: it
    // never reaches the screen, and the keyboard goes to the main window.
    Forms::show(form<frmMain>());
    Forms::hide(form<frmNagScreen2>());
}

void frmDisplay::cmdExit_Click()
{
    Forms::unload(this);
}

void frmDisplay::mnuExit_Click()
{
    cmdExit_Click();
}

void frmDisplay::formUnload()
{
    showExitPromotion(this);
}

void frmDisplay::keyPressEvent(QKeyEvent *event)
{
    if (!pressDefaultOrCancel(this, event, cmdExit))
        QMainWindow::keyPressEvent(event);
}

void frmDisplay::closeEvent(QCloseEvent *event)
{
    Forms::closeEvent(this, event);
}
