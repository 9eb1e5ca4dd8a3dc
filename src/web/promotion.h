#pragma once

// The promotion labels of the main and the result window: the forum line in
// the top strip and the two offers stacked on one spot in the bottom strip.
// On the main window a draw at start-up picks the offer in front.

#include <QString>
#include <QtGlobal>

class LinkLabel;
class QWidget;

QString forumLineText();
QString coBrandText();
QString fullBrandText();

// Creates the named, styled labels `Label61`, `lblCobrand` and `lblFullBrand`
// as children of `client`, each opening its page when clicked. The window's
// layout table places them.
void createPromotionLabels(QWidget *client);

// The two offers lie in one place; only the one in front is shown. The other,
// covered whole, is hidden, not left for a screen reader to read as showing.
void showFrontOfferOnly(QWidget *window);

// r × 6 + 1 for a single-precision draw r, rounded half to even: 1 to 7.
int coBrandNumberFor(float draw);

enum class FrontOffer { FullBrand, CoBrand, Unchanged };
FrontOffer frontOfferFor(int coBrandNumber);

// The last draw of CoBrand_Randomize, 1 to 7.
extern qint16 intCoBrandRandomNumber;

// Draws once and brings the main window's chosen offer to the front.
void CoBrand_Randomize();
