#pragma once

// The shared look of the windows: their colours and fonts, the fixed layout
// tables (positions in twips, 15 to a pixel at 96 dpi) and the helpers that
// apply them.

#include <QColor>
#include <QtGlobal>
#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>

class QLabel;
class QMainWindow;
class QWidget;

namespace Look {

inline const QString windowCaption = QStringLiteral("HX Qelvaris v1.25");

inline const QColor rose {255, 192, 192};
inline const QColor purple {128, 0, 128};
inline const QColor darkPurple {64, 0, 64};
inline const QColor darkGreen {0, 64, 0};
inline const QColor blue {0, 0, 255};
inline const QColor grey {128, 128, 128};
inline const QColor navy {0, 0, 128};
inline const QColor yellow {255, 255, 0};
inline const QColor checkBlue {0, 0, 192};
inline const QColor white {255, 255, 255};
inline const QColor black {0, 0, 0};

enum FontStyle { Plain = 0, Bold = 1, Underline = 2 };

QFont verdana(qreal pointSize, int style = Plain);

// The family verdana() draws in: Verdana, or where it is missing its first
// installed stand-in (sansFamily()), else the font system's own choice.
const QString &verdanaFamily();

// `wanted` when it is among the `installed` families; otherwise the first
// installed of the sans-serif families that fit the boxes laid out for
// Verdana; empty when there is none. Left to itself, the toolkit on Windows
// takes the alphabetically first family for a missing one, a serif.
QString sansFamily(const QString &wanted, const QStringList &installed);

// Whether `family` is one of those sans-serif families.
bool isSansStandIn(const QString &family);

// Sets background and text colour together, so the windows read the same
// under a dark desktop theme.
void setColours(QWidget *widget, const QColor &background, const QColor &text);
void setTextColour(QWidget *widget, const QColor &text);

// A grey-faced button with a bold caption, which takes the focus when it is
// pressed by its access key.
void styleButton(QWidget *button, qreal pointSize);

constexpr int twipsPerPixel = 15;
inline int pixels(int twips) { return qRound(twips / double(twipsPerPixel)); }

// One control's place: its container (nullptr for the client area) and its
// left, top, width and height in twips.
struct Placement {
    const char *control;
    const char *container;
    int left;
    int top;
    int width;
    int height;
};

// Puts each named child of `client`, which is `clientWidth` twips wide, into
// its container at its place, in table order (later rows lie in front of
// earlier ones). Right to left (the client's layout direction) each place
// is mirrored within its container in twips, left' = width - left - width
// of the control, so the mirror image is exact to the pixel.
void applyLayout(QWidget *client, int clientWidth, const Placement *rows, std::size_t count);

template <std::size_t N>
void applyLayout(QWidget *client, int clientWidth, const Placement (&table)[N])
{
    applyLayout(client, clientWidth, table, N);
}

// Moves a control whose size follows its text to `left`, `top` (twips) of
// its parent; right to left, `left` is measured from the parent's right edge.
void placeAt(QWidget *control, int left, int top);

// Sizes a one-line label to its text; where the text is wider than
// `maxWidth` (a fallback font wider than the one designed for), the font
// steps down until it fits.
void fitToText(QWidget *label, int maxWidth);

// A named plain-text label in the given font and text colour.
QLabel *addLabel(QWidget *parent, const char *name, const QString &text, const QFont &font, const QColor &colour);

// Names and captions a main window and gives it its rose client area of the
// given size in twips, which its layout table fills.
QWidget *setUpMainWindow(QMainWindow *window, const char *name, int clientWidth, int clientHeight);

// Fixes the window at the size its contents ask for and centres it on the
// screen.
void fixAndCentre(QWidget *window);

// Moves a shown window, by its frame, wholly onto its screen's free area
// where it fits there; where it does not (a large scale on a small screen),
// its top edge and top right corner, the title bar and the close box, stay
// on it.
void keepOnScreen(QWidget *window);

} // namespace Look
