#include "frmmain.h"

#include "birthdata.h"
#include "nameedit.h"
#include "platform/platform.h"
#include "result/frmdisplay.h"
#include "result/signdescriptions.h"
#include "sign/ingresstable.h"
#include "sign/rebellion_sign.h"
#include "web/frmnagscreen2.h"
#include "web/outreachmenus.h"
#include "web/promotion.h"
#include "widgets/accessibility.h"
#include "widgets/defaultkeys.h"
#include "widgets/forms.h"
#include "widgets/linklabel.h"
#include "widgets/look.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace {

constexpr Look::Placement placements[] = {
    {"Frame2", nullptr, 0, 0, 7140, 615},
    {"Label61", "Frame2", 165, 120, 6810, 435},
    {"Frame1", nullptr, 0, 600, 7140, 3975},
    {"Label3", "Frame1", 120, 360, 6855, 975},
    {"Picture1", "Frame1", 563, 1560, 6015, 1575},
    // The headings reach to the end of the box or list they stand over (the
    // two on the left to the lists' column), wider than first designed, so
    // their words fit in every language; left-aligned, they look the same.
    {"Label1", "Picture1", 240, 330, 1380, 195},
    {"txtName", "Picture1", 1680, 240, 3735, 375},
    {"Label5", "Picture1", 1920, 720, 660, 195},
    {"Label7", "Picture1", 3240, 720, 1020, 195},
    {"Label6", "Picture1", 4680, 720, 780, 195},
    {"Label2", "Picture1", 240, 1020, 1380, 195},
    {"cboDate", "Picture1", 1680, 960, 900, 315},
    {"cboMonth", "Picture1", 2760, 960, 1500, 315},
    {"cboYear", "Picture1", 4440, 960, 1020, 315},
    {"cmdNext", "Frame1", 563, 3240, 6015, 615},
    {"Frame5", nullptr, 0, 4680, 7140, 855},
    // Two pixels wider to the left than first designed, for "Beenden".
    {"cmdExit", "Frame5", 5970, 195, 1050, 465},
    // Back to front: the full-branding offer starts in front.
    {"lblCobrand", "Frame5", 120, 165, 5745, 615},
    {"lblFullBrand", "Frame5", 120, 165, 5745, 615},
};
constexpr int clientWidth = 7140;
constexpr int clientHeight = 5535;

QWidget *addArea(QWidget *parent, const char *name)
{
    auto *area = new QWidget(parent);
    area->setObjectName(QLatin1String(name));
    return area;
}

QLabel *addLabel(QWidget *parent, const char *name, const QString &text, int style)
{
    return Look::addLabel(parent, name, text, Look::verdana(8.25, style), Look::black);
}

// A list drops down about eight entries tall (the program's style makes it
// a scrolling list).
constexpr int visibleListEntries = 8;

QComboBox *addList(QWidget *parent, const char *name)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(QLatin1String(name));
    list->setMaxVisibleItems(visibleListEntries);
    list->setFont(Look::verdana(8.25, Look::Bold));
    Look::setColours(list, Look::rose, Look::purple);
    return list;
}

} // namespace

frmMain::frmMain(QWidget *parent)
    : QMainWindow(parent)
{
    installAccessibleInterfaces(); // the lists read their value as text
    QWidget *client = Look::setUpMainWindow(this, "frmMain", clientWidth, clientHeight);
    createMenus();

    Look::setColours(addArea(client, "Frame2"), Look::white, Look::black);
    addArea(client, "Frame1");
    addArea(client, "Frame5");
    createPromotionLabels(client);

    QLabel *intro = addLabel(client, "Label3",
                             //: introduction at the top, centred, 8 pt bold wrapped in 457 x 65 px (about
                             //: 5 lines); "HX Qelvaris" is the program's name, keep it
                             tr("HX Qelvaris describes your characteristics based on the placement of "
                                "Uranus in your birth chart. Uranus is a modern planet which is "
                                "considered to be the planet of revolution or rebellion. This sign "
                                "describes the unconventional and radical side of your personality "
                                "based on the placement of the planet in different signs."),
                             Look::Bold);
    intro->setWordWrap(true);
    intro->setAlignment(Qt::AlignCenter);

    createEntryPanel(client);

    //: the big find button, 401 x 41 px, one line of 9 pt bold, and the same entry of the File
    //: menu; "Qelvaris" is the program's name, keep it
    //~ keys frmMain frmMain-file
    cmdNext = new QPushButton(tr("Find My &Qelvaris"), client);
    cmdNext->setObjectName(QStringLiteral("cmdNext"));
    Look::styleButton(cmdNext, 9);
    //: button, 68 x 31 px, one line of 8 pt bold
    //~ keys frmMain
    cmdExit = new QPushButton(tr("&Exit"), client);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    Look::styleButton(cmdExit, 8.25);

    Look::applyLayout(client, clientWidth, placements);
    showFrontOfferOnly(this);

    setTabOrder(txtName, cboDate);
    setTabOrder(cboDate, cboMonth);
    setTabOrder(cboMonth, cboYear);
    setTabOrder(cboYear, cmdNext);
    setTabOrder(cmdNext, cmdExit);
    appendLinksToTabOrder(this, cmdExit);
    txtName->setFocus();

    connect(cmdNext, &QPushButton::clicked, this, &frmMain::cmdNext_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmMain::cmdExit_Click);

    Look::fixAndCentre(this);
}

void frmMain::createEntryPanel(QWidget *client)
{
    QWidget *panel = addArea(client, "Picture1");
    //: heading left of the name box, 37 x 13 px, one line of 8 pt bold
    QLabel *nameLabel = addLabel(panel, "Label1", tr("Name"), Look::Bold | Look::Underline);
    //: heading left of the three date lists, 83 x 13 px, one line of 8 pt bold
    addLabel(panel, "Label2", tr("Date Of Birth"), Look::Bold | Look::Underline);
    //: heading above the day list (day of the month), 27 x 13 px, one line of 8 pt
    QLabel *dayLabel = addLabel(panel, "Label5", tr("Date"), Look::Underline);
    //: heading above the month list, 40 x 13 px, one line of 8 pt
    QLabel *monthLabel = addLabel(panel, "Label7", tr("Month"), Look::Underline);
    //: heading above the year list, 26 x 13 px, one line of 8 pt
    QLabel *yearLabel = addLabel(panel, "Label6", tr("Year"), Look::Underline);

    txtName = new NameEdit(panel);
    txtName->setObjectName(QStringLiteral("txtName"));
    txtName->setFont(Look::verdana(8.25, Look::Bold));
    Look::setColours(txtName, Look::rose, Look::purple);

    // Shown translated, in the digits of the user's language; the English
    // name or the number goes with each entry for the sign decision.
    QLocale numbers;
    numbers.setNumberOptions(QLocale::OmitGroupSeparator);
    cboDate = addList(panel, "cboDate");
    for (int day = 1; day <= 31; ++day)
        cboDate->addItem(numbers.toString(day), QString::number(day));
    cboMonth = addList(panel, "cboMonth");
    for (const char *month : monthNames)
        cboMonth->addItem(QCoreApplication::translate("Months", month), QLatin1String(month));
    cboYear = addList(panel, "cboYear");
    for (int year = firstCoveredYear; year <= lastCoveredYear; ++year)
        cboYear->addItem(numbers.toString(year), QString::number(year));
    for (QComboBox *list : {cboDate, cboMonth, cboYear}) {
        list->setCurrentIndex(0);
        speakListValue(list);
    }

    // Screen readers name each box by the heading above it.
    nameLabel->setBuddy(txtName);
    dayLabel->setBuddy(cboDate);
    monthLabel->setBuddy(cboMonth);
    yearLabel->setBuddy(cboYear);
}

void frmMain::createMenus()
{
    //: menu bar entry
    //~ keys frmMain
    QMenu *file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    file->addAction(tr("Find My &Qelvaris"), this, &frmMain::cmdNext_Click)
        ->setObjectName(QStringLiteral("mnuFindMyRebellionSign"));
    //: File menu entry
    //~ keys frmMain-file
    file->addAction(tr("E&xit"), this, &frmMain::mnuExit_Click)
        ->setObjectName(QStringLiteral("mnuExit"));
    //: Help menu entry; the result window's has its access key elsewhere
    //~ keys frmMain-help
    addOutreachMenus(this, {tr("Check for Software &Update"), "mnuHelp1", "mnuHelp2"});
}

bool frmMain::ValidateBirthData()
{
    const std::optional<BirthDataRefusal> refusal =
        birthDataRefusal(txtName->text(), cboMonth->currentIndex(), cboDate->currentIndex(),
                         cboYear->currentData().toString());
    if (!refusal)
        return true;
    Platform::showMessage({refusal->message});
    if (refusal->focusName)
        txtName->setFocus();
    return false;
}

void frmMain::cmdNext_Click()
{
    if (!ValidateBirthData())
        return;
    modPlanetSign::FindRebellionSign(cboYear->currentData().toString(), cboMonth->currentData().toString(),
                                     cboDate->currentData().toString());
    const QString &sign = modPlanetSign::RebellionSign;

    frmDisplay *display = form<frmDisplay>();
    if (const std::optional<QString> description = signDescriptionFor(sign))
        display->setSignDescription(*description);
    display->setRebellionSign(sign);

    Forms::hide(this);
    Forms::hide(form<frmNagScreen2>());
    Forms::show(display);
}

void frmMain::cmdExit_Click()
{
    Forms::unload(this);
}

void frmMain::mnuExit_Click()
{
    cmdExit_Click();
}

void frmMain::formUnload()
{
    showExitPromotion(this);
}

void frmMain::keyPressEvent(QKeyEvent *event)
{
    if (!pressDefaultOrCancel(this, event, cmdExit))
        QMainWindow::keyPressEvent(event);
}

void frmMain::closeEvent(QCloseEvent *event)
{
    Forms::closeEvent(this, event);
}
