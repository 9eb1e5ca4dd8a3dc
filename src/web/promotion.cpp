#include "promotion.h"

#include "entry/frmmain.h"
#include "pages.h"
#include "platform/platform.h"
#include "widgets/forms.h"
#include "widgets/linklabel.h"
#include "widgets/look.h"

#include <QCoreApplication>

#include <cmath>

qint16 intCoBrandRandomNumber = 0;

QString forumLineText()
{
    //: link across the top of the main and the result window, 9 pt bold underlined, centred in
    //: 454 x 29 px (2 lines); %1 the forum's host name (www.halvexa.example)
    return QCoreApplication::translate("Promotion", "The Most Popular Online Orvane Discussion Board. Best Resource "
                                                    "For Everything Orvane. Visit %1 Now")
        .arg(forumHostName());
}

QString coBrandText()
{
    //: offer at the foot of the main and the result window, 8 pt bold underlined wrapped in
    //: 383 x 41 px (3 lines); "&&" shows as one "&"; the English spacing slips are the original's,
    //: write the translation correctly
    return QCoreApplication::translate("Promotion", "Co-brand this software for your site.  Increase loyalty and "
                                                    "traffic to your site. Put your site's name &&  link here. See "
                                                    "\"Help\" for details.Click Here for more info on co-branding.");
}

QString fullBrandText()
{
    //: offer at the foot of the main and the result window, 8 pt bold underlined wrapped in
    //: 383 x 41 px (3 lines)
    return QCoreApplication::translate("Promotion", "Home Business Opportunity. Start your own Internet business "
                                                    "and make money online. Get this software fully branded for "
                                                    "your website. Click here for more details.");
}

namespace {

// Captions treat "&&" as one ampersand; a plain-text label shows what it is given.
QString shownCaption(QString caption)
{
    return caption.replace(QLatin1String("&&"), QLatin1String("&"));
}

LinkLabel *createLink(QWidget *client, const char *name, const QString &text, const QString &pageKey)
{
    auto *label = new LinkLabel(shownCaption(text), client);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    QObject::connect(label, &LinkLabel::clicked, label, [pageKey] { OpenPage(pageKey); });
    return label;
}

} // namespace

void createPromotionLabels(QWidget *client)
{
    LinkLabel *forum = createLink(client, "Label61", forumLineText(), PageKey::home);
    forum->setAlignment(Qt::AlignCenter);
    forum->setFont(Look::verdana(9, Look::Bold | Look::Underline));
    Look::setColours(forum, Look::white, Look::darkGreen);

    // Opaque, so the front one hides the other and takes every click.
    for (LinkLabel *offer : {createLink(client, "lblCobrand", coBrandText(), PageKey::coBrand),
                             createLink(client, "lblFullBrand", fullBrandText(), PageKey::fullyBranded)}) {
        offer->setFont(Look::verdana(8.25, Look::Bold | Look::Underline));
        Look::setColours(offer, Look::rose, Look::blue);
    }
}

int coBrandNumberFor(float draw)
{
    // Exact for every single-precision draw, so the values keep their shares
    // (1 and 7 a twelfth each); nearbyint rounds halves to even in the
    // default rounding mode.
    return static_cast<int>(std::nearbyint(static_cast<double>(draw) * 6.0 + 1.0));
}

FrontOffer frontOfferFor(int coBrandNumber)
{
    switch (coBrandNumber) {
    case 2:
    case 4:
    case 6:
        return FrontOffer::FullBrand;
    case 1:
    case 3:
    case 5:
        return FrontOffer::CoBrand;
    default:
        return FrontOffer::Unchanged;
    }
}

void showFrontOfferOnly(QWidget *window)
{
    auto *coBrand = window->findChild<QWidget *>(QStringLiteral("lblCobrand"));
    auto *fullBrand = window->findChild<QWidget *>(QStringLiteral("lblFullBrand"));
    if (!coBrand || !fullBrand || coBrand->parent() != fullBrand->parent())
        return;
    const QObjectList &stack = coBrand->parent()->children(); // back to front
    const bool coBrandInFront = stack.indexOf(coBrand) > stack.indexOf(fullBrand);
    coBrand->setVisible(coBrandInFront);
    fullBrand->setVisible(!coBrandInFront);
}

void CoBrand_Randomize()
{
    intCoBrandRandomNumber = static_cast<qint16>(coBrandNumberFor(Platform::drawRandom()));
    const FrontOffer front = frontOfferFor(intCoBrandRandomNumber);
    if (front == FrontOffer::Unchanged)
        return;
    const char *name = front == FrontOffer::FullBrand ? "lblFullBrand" : "lblCobrand";
    if (auto *label = form<frmMain>()->findChild<QWidget *>(QLatin1String(name))) {
        label->raise();
        showFrontOfferOnly(form<frmMain>());
    }
}
