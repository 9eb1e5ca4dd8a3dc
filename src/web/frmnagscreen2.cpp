#include "frmnagscreen2.h"

#include "pages.h"
#include "platform/platform.h"
#include "referralfields.h"
#include "tellafriend.h"
#include "widgets/accessibility.h"
#include "widgets/forms.h"
#include "widgets/linklabel.h"
#include "widgets/look.h"
#include "widgets/programicon.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <limits>
#include <type_traits>

namespace {

constexpr Look::Placement placements[] = {
    {"picNagscreen2Icon", nullptr, 360, 120, 540, 540},
    {"Label2", nullptr, 120, 840, 6975, 1095},
    {"Check1", nullptr, 30, 2040, 7185, 555},
    {"cmdClose", nullptr, 6000, 2760, 1245, 375},
    {"Frame2", nullptr, 120, 3240, 7065, 1455},
    {"txtName", "Frame2", 85, 360, 3375, 285},
    {"txtEmail", "Frame2", 3600, 360, 3375, 285},
    {"txtFriendName", "Frame2", 85, 720, 3375, 285},
    {"txtFriendEmail", "Frame2", 3600, 720, 3375, 285},
    // Below the frame's visible area: out of sight, yet in the tab order.
    {"txtMessage", "Frame2", 4800, 3600, 1815, 495},
    {"cmdSubmit", "Frame2", 1920, 1080, 3375, 285},
    {"Frame6", nullptr, 7320, 120, 3735, 4575},
    {"Label3", "Frame6", 120, 360, 3495, 3855},
};
constexpr int clientWidth = 11115;
constexpr int clientHeight = 4725;

// The caption label and the other-programs link are sized to their text.
constexpr int captionLeft = 1080;
constexpr int captionTop = 240;
constexpr int goToHomeLeft = 75;
constexpr int goToHomeTop = 4250;

QString otherProgramsText()
{
    // The two paragraphs are kept apart by a run of blanks, as the text has always been.
    //: first paragraph of the other-programs panel (9 pt wrapped in 233 x 257 px together with the
    //: second one, about 19 lines in all); "Orvane Softwares" is the suite's name
    return QCoreApplication::translate("frmNagScreen2",
                                       "If you have enjoyed this software you will surely be interested in our "
                                       "other Orvane Softwares. From a single software, we have now grown to "
                                       "become the world\u2019s largest resource of orvane softwares. Be it "
                                       "astrology, psychic, tarot, numerology or occult, we have programs in all "
                                       "fields thus giving our users a wide choice depending on their interests.")
        + QString(61, QLatin1Char(' '))
        //: second paragraph of the other-programs panel, after the first; keep the blank at its end
        + QCoreApplication::translate("frmNagScreen2",
                                      "All the programs in the Orvane Softwares suite are simple and easy to use. "
                                      "They are not only fun to use but also very informative. Try them out today "
                                      "and share your experience with your friends and family. ");
}

QGroupBox *navyFrame(QWidget *parent, const char *name, const QString &caption)
{
    auto *frame = new QGroupBox(caption, parent);
    frame->setObjectName(QLatin1String(name));
    frame->setFont(Look::verdana(9.75, Look::Bold));
    Look::setColours(frame, Look::navy, Look::white);
    return frame;
}

template <class Field>
Field *addField(QWidget *parent, const char *name, const QString &placeholder, const QString &initialText)
{
    auto *field = new Field(parent);
    field->setObjectName(QLatin1String(name));
    field->setAccessibleName(placeholder);
    field->setFont(Look::verdana(8.25));
    Look::setColours(field, Look::white, Look::black);
    if constexpr (std::is_base_of_v<QLineEdit, Field>)
        field->setMaxLength(std::numeric_limits<int>::max()); // no limit of its own, not Qt's 32767
    setFieldText(field, initialText);
    new PlaceholderKeeper(field, placeholder);
    return field;
}

} // namespace

QString appealText(int number, const QString &domain)
{
    switch (number) {
    case 0:
        //: appeal, 10 pt bold wrapped in 465 x 73 px (4 lines); %1 the forum's domain
        //: (halvexa.example), Halvexa the maker's name
        return QCoreApplication::translate("frmNagScreen2",
                                           "Orvane Softwares, such as this can be created and maintained only with "
                                           "your support. The best way to support Halvexa is to visit %1 regularly "
                                           "and take part in the discussions and other activities on the board.")
            .arg(domain);
    case 1:
        //: appeal, 10 pt bold wrapped in 465 x 73 px (4 lines); %1 the forum's domain
        //: (halvexa.example), three times
        return QCoreApplication::translate("frmNagScreen2",
                                           "Visit %1 regularly. Support %1 by taking part in the discussions and "
                                           "other activities. These softwares cannot be supported and maintained, "
                                           "without you regularly visiting %1")
            .arg(domain);
    case 2:
        //: appeal, 10 pt bold wrapped in 465 x 73 px (4 lines); %1 the forum's domain
        //: (halvexa.example), Halvexa the maker's name
        return QCoreApplication::translate("frmNagScreen2",
                                           "%1 is a FREE online discussion forum for all things orvane. To help %1 "
                                           "develop and maintain this software visit Halvexa regularly.")
            .arg(domain);
    default:
        //: appeal, 10 pt bold wrapped in 465 x 73 px (4 lines); %1 the forum's domain
        //: (halvexa.example); the English "activites" is a slip: translate it correctly
        return QCoreApplication::translate("frmNagScreen2",
                                           "%1 needs your help. All you need to do is visit %1 regularly and take "
                                           "part in the various discussions and activites to help us maintain and "
                                           "develop more Orvane Softwares.")
            .arg(domain);
    }
}

int appealNumberFor(float draw)
{
    return std::clamp(static_cast<int>(draw * 4.0f), 0, 3);
}

frmNagScreen2::frmNagScreen2(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint)
{
    installAccessibleInterfaces(); // a window to a screen reader, not a bare container
    setObjectName(QStringLiteral("frmNagScreen2"));
    setFixedSize(Look::pixels(clientWidth), Look::pixels(clientHeight));
    Look::setColours(this, Look::white, Look::black);

    setWindowTitle(Look::windowCaption);
    auto *caption = new QLabel(Look::windowCaption, this);
    caption->setObjectName(QStringLiteral("lblNagScreen2Caption"));
    QFont captionFont(Look::sansFamily(QStringLiteral("MS Sans Serif"), QFontDatabase::families()));
    captionFont.setStyleHint(QFont::SansSerif);
    captionFont.setPointSize(18);
    // Evenly spaced at fractional scales, as the program's other text.
    captionFont.setHintingPreference(QFont::PreferVerticalHinting);
    caption->setFont(captionFont);
    caption->adjustSize();
    Look::placeAt(caption, captionLeft, captionTop);

    setWindowIcon(programIcon());
    auto *icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("picNagscreen2Icon"));
    icon->setPixmap(programIcon().pixmap(Look::pixels(540)));

    Platform::seedRandom();
    const QString domain = forumDomain();
    Label2 = new QLabel(appealText(appealNumberFor(Platform::drawRandom()), domain), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    Label2->setFont(Look::verdana(9.75, Look::Bold));
    // Said with the window as it comes up, before any key: what the window
    // is, as the result is the result window's.
    setAccessibleDescription(Label2->text());

    //: link drawn as a check box, one line of 14 pt in 479 x 37 px with the box; %1 the forum's
    //: host name (www.halvexa.example)
    Check1 = new QCheckBox(tr("Click Here To Visit %1 Now").arg(forumHostName()), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setFont(Look::verdana(14.25));
    Check1->setCursor(Qt::PointingHandCursor);
    Check1->installEventFilter(this);
    // A check box by its look, a link by what it does.
    //: what a screen reader says of the check box above; not shown
    Check1->setAccessibleDescription(
        tr("A link: opens the forum's home page in your web browser. The box does not stay checked."));
    Look::setTextColour(Check1, Look::checkBlue);

    //: button that ends the program, 83 x 25 px, one line of 8 pt bold
    //~ keys frmNagScreen2
    cmdClose = new QPushButton(tr("E&xit"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setAutoDefault(true);
    Look::styleButton(cmdClose, 8.25);

    createReferralForm();

    //: caption of the other-programs panel, one line of 10 pt bold in 249 px
    QGroupBox *programs = navyFrame(this, "Frame6", tr("Download Orvane Softwares"));
    auto *programsText = new QLabel(otherProgramsText(), programs);
    programsText->setObjectName(QStringLiteral("Label3"));
    programsText->setWordWrap(true);
    programsText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    programsText->setFont(Look::verdana(9));
    //: link at the foot of the other-programs panel, one line of 9 pt bold in 244 px (the font
    //: shrinks down to 6 pt to fit)
    auto *goToHome = new LinkLabel(tr("Click Here To Visit Orvane Softwares"), programs);
    goToHome->setObjectName(QStringLiteral("lblGoToHome"));
    goToHome->setFont(Look::verdana(9, Look::Bold | Look::Underline));
    Look::setTextColour(goToHome, Look::yellow);

    Look::applyLayout(this, clientWidth, placements);
    Look::fitToText(goToHome, programs->width() - Look::pixels(goToHomeLeft));
    Look::placeAt(goToHome, goToHomeLeft, goToHomeTop);

    // Exit first, so it has the focus when the window is shown.
    setTabOrder(cmdClose, Check1);
    setTabOrder(Check1, findChild<QWidget *>(QStringLiteral("txtName")));
    appendLinksToTabOrder(this, findChild<QWidget *>(QStringLiteral("txtMessage")));
    cmdClose->setFocus();

    connect(Check1, &QCheckBox::toggled, this, &frmNagScreen2::Check1_Click);
    connect(goToHome, &LinkLabel::clicked, this, &frmNagScreen2::lblGoToHome_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmNagScreen2::cmdClose_Click);

    Look::fixAndCentre(this);
}

void frmNagScreen2::createReferralForm()
{
    //: caption of the refer-a-friend panel, one line of 10 pt bold in 471 px
    QGroupBox *frame = navyFrame(this, "Frame2", tr("Refer A Friend"));
    using namespace modTellAFriend;
    const QString nameText = shownPlaceholder(Placeholder::name);
    const QString emailText = shownPlaceholder(Placeholder::email);
    const QString friendNameText = shownPlaceholder(Placeholder::friendName);
    const QString friendEmailText = shownPlaceholder(Placeholder::friendEmail);
    const QString messageText = shownPlaceholder(Placeholder::message);
    auto *name = addField<QLineEdit>(frame, "txtName", nameText, nameText);
    auto *email = addField<EmailEdit>(frame, "txtEmail", emailText, emailText);
    auto *friendName = addField<QLineEdit>(frame, "txtFriendName", friendNameText, friendNameText);
    auto *friendEmail = addField<EmailEdit>(frame, "txtFriendEmail", friendEmailText, friendEmailText);
    auto *message = addField<QPlainTextEdit>(frame, "txtMessage", messageText, messageText + QStringLiteral("\r\n"));
    message->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    message->setTabChangesFocus(true);

    //: button that sends the form, 225 x 19 px, one line of 8 pt bold
    //~ keys frmNagScreen2
    auto *submit = new QPushButton(tr("Refer A Friend &Now"), frame);
    submit->setObjectName(QStringLiteral("cmdSubmit"));
    submit->setAutoDefault(true);
    Look::styleButton(submit, 8.25);
    connect(submit, &QPushButton::clicked, this, &frmNagScreen2::cmdSubmit_Click);

    setTabOrder(name, submit);
    setTabOrder(submit, email);
    setTabOrder(email, friendEmail);
    setTabOrder(friendEmail, friendName);
    setTabOrder(friendName, message);
}

QString frmNagScreen2::appeal() const
{
    return Label2->text();
}

void frmNagScreen2::Check1_Click()
{
    // Clearing the box raises this handler again, and that call finds it
    // unchecked: one page per click, and the box never stays checked.
    if (!Check1->isChecked())
        return;
    Check1->setChecked(false);
    OpenPage(PageKey::home);
}

void frmNagScreen2::lblGoToHome_Click()
{
    OpenPage(PageKey::otherPrograms);
}

void frmNagScreen2::cmdClose_Click()
{
    EndProgram();
}

void frmNagScreen2::cmdSubmit_Click()
{
    const auto text = [this](const char *name) { return fieldText(findChild<QWidget *>(QLatin1String(name))); };
    modTellAFriend::submitReferral(
        {text("txtName"), text("txtEmail"), text("txtMessage"), text("txtFriendName"), text("txtFriendEmail")});
}

void frmNagScreen2::formUnload()
{
    EndProgram();
}

void frmNagScreen2::bringUp()
{
    // Each time it comes up it takes the keyboard, with Exit to answer Enter:
    // the user's last window has just gone.
    Forms::show(this);
    cmdClose->setFocus();
}

bool frmNagScreen2::eventFilter(QObject *watched, QEvent *event)
{
    // The forum link opens one page per click, and a double-click is one
    // click: its second press must not toggle the box again.
    return watched == Check1 && event->type() == QEvent::MouseButtonDblClick;
}

void frmNagScreen2::closeEvent(QCloseEvent *event)
{
    Forms::closeEvent(this, event);
}

void showExitPromotion(QWidget *closing)
{
    if (Forms::isEnding())
        return;
    // The closing window makes way first: while it still holds the keyboard,
    // window managers that guard against focus stealing may keep the new
    // window from taking it.
    Forms::hide(closing);
    form<frmNagScreen2>()->bringUp();
}
