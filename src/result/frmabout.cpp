/*
 * Builds the about dialog and shows it modally. The constructor creates an icon, a title, a
 * wrapped description, an offer, two underlined links and an OK button, giving each the object
 * name of one row of a fixed placement table. Look::applyLayout then places them using that table
 * and the client width. The links open pages by key. showModal gets the form, puts it over its
 * owner, runs it modally and unloads it when it closes.
 */
#include "frmabout.h"

#include "platform/platform.h"
#include "web/pages.h"
#include "widgets/forms.h"
#include "widgets/linklabel.h"
#include "widgets/look.h"
#include "widgets/programicon.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

// Coordinates are in the layout units that Look::pixels converts. The separator runs from -60 to
// 6360, past both edges of the 6345-wide client.
constexpr Look::Placement placements[] = {
    {"picIcon", nullptr, 150, 150, 510, 510},
    {"Label2", nullptr, 960, 285, 3360, 240},
    {"Label1", nullptr, 210, 840, 5985, 855},
    {"lblHomePage", nullptr, 1650, 1800, 4650, 195},
    {"Label6", nullptr, 240, 2280, 5775, 675},
    {"Label5", nullptr, 3690, 3000, 2610, 195},
    {"Line2", nullptr, -60, 3360, 6420, 15},
    {"cmdOK", nullptr, 5040, 3480, 1260, 345},
};
// clientWidth sets the fixed size and is also passed to applyLayout, so it must stay equal to the
// width the placements assume.
constexpr int clientWidth = 6345;
constexpr int clientHeight = 3915;

// Gives both links the same look, 8.25 pt underlined Verdana in dark green; the parent owns the
// new widget.
LinkLabel *addLink(QWidget *parent, const char *name, const QString &text)
{
    auto *link = new LinkLabel(text, parent);
    link->setObjectName(QLatin1String(name));
    link->setFont(Look::verdana(8.25, Look::Underline));
    Look::setTextColour(link, Look::darkGreen);
    return link;
}

} // namespace

frmAbout::frmAbout(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(Look::windowCaption);
    setWindowIcon(programIcon());
    // The size is fixed so the children stay where the table puts them.
    setFixedSize(Look::pixels(clientWidth), Look::pixels(clientHeight));
    Look::setColours(this, Look::rose, Look::black);

    auto *icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("picIcon"));
    // 510 is also the picIcon placement's width and height, so the pixmap fills its label.
    icon->setPixmap(programIcon().pixmap(Look::pixels(510)));

    Look::addLabel(this, "Label2", Look::windowCaption, Look::verdana(9.75, Look::Bold), Look::darkGreen);
    Look::addLabel(this, "Label1",
                   //: about box text, 8 pt wrapped in 399 x 57 px (about 4 lines); "HX Qelvaris" is the
                   //: program's name and Halvexa the maker's, keep both
                   tr("HX Qelvaris describes the placement of Uranus in your birth chart. This new "
                      "planet is also known as the Revolutionary Planet. This sign shows the rebel "
                      "side of your personality. Copyright Halvexa, all rights reserved."),
                   Look::verdana(8.25), Look::darkPurple)
        ->setWordWrap(true);
    //: link, %1 the forum's host name (www.halvexa.example); 310 x 13 px, one line of 8 pt
    LinkLabel *homePage = addLink(this, "lblHomePage", tr("Click here to visit %1").arg(forumHostName()));
    Look::addLabel(this, "Label6",
                   //: offer, 8 pt bold wrapped in 385 x 45 px (3 lines)
                   tr("Home Business Opportunity. Start your own Internet business and make money "
                      "online. Get this software fully branded for your website."),
                   Look::verdana(8.25, Look::Bold), Look::purple)
        ->setWordWrap(true);
    //: link under the offer, 174 x 13 px, one line of 8 pt, right-aligned
    LinkLabel *details = addLink(this, "Label5", tr("Click here for more details"));
    // The placement's right edge, 3690 + 2610 = 6300, equals the OK button's, 5040 + 1260 = 6300,
    // so the right-aligned text ends in line with the button.
    details->setAlignment(Qt::AlignRight);

    auto *line = new QFrame(this);
    line->setObjectName(QStringLiteral("Line2"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    // A plain horizontal frame draws in the palette's foreground colour, so this sets the colour
    // of the line.
    Look::setTextColour(line, Look::black);

    //: button, 84 x 23 px, one line of 8 pt bold
    //~ keys frmAbout
    auto *ok = new QPushButton(tr("&OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    Look::styleButton(ok, 8.25);
    // As the default button, OK takes Enter. The links follow it in the tab order, and it starts
    // with the focus.
    ok->setDefault(true);
    appendLinksToTabOrder(this, ok);
    ok->setFocus();

    // Runs after every named child exists, since the table refers to them by name.
    Look::applyLayout(this, clientWidth, placements);

    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // Neither lambda captures anything, and `this` as the context ends each connection when the
    // dialog is destroyed.
    connect(homePage, &LinkLabel::clicked, this, [] { OpenPage(PageKey::home); });
    connect(details, &LinkLabel::clicked, this, [] { OpenPage(PageKey::fullyBranded); });
}

void frmAbout::showModal(QWidget *owner)
{
    frmAbout *box = form<frmAbout>();
    // Passing the current flags keeps the dialog a top-level window over `owner`; setParent with a
    // parent alone would reset the flags.
    box->setParent(owner, box->windowFlags());
    Platform::execModal(*box);
    // execModal has returned by now, so the box is closed before it is unloaded.
    Forms::unload(box);
}
