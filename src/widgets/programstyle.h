#pragma once

// The program's style: the desktop's own, with five changes. Drop-down
// lists open as a scrolling list about eight entries tall with the selected
// entry in view, not as a menu of all their entries (118 years would fill the
// screen). Menu bars get no overflow button icon: the menus always fit, and
// making that icon loads every image plugin before the first window. And Alt
// pressed and let go alone does not put the menu bar in charge of the keys:
// with an access key whose window goes away on the press (Alt+Q, Alt+B), the
// window that comes up took the Alt's release for that, announced "File" to
// a screen reader, and Esc only left the menu bar. Alt with a letter still
// opens a menu. And Left and Right in the menu bar stop on a greyed entry
// too, as on Windows, so a screen reader user learns that it is there.
// And where the desktop's style draws buttons, drop-down lists and frames
// as the system's themed controls, ignoring the colours the windows give
// them (Windows' own style: white buttons and lists, light frame lines),
// the program's windows have those three drawn as on Linux, from their
// colours: grey button faces, rose lists, navy frames. Their captions, the
// keyboard focus frame and every other control stay the desktop's, and so
// does the toolkit's message box.

#include <QProxyStyle>

#include <memory>
#include <optional>

class ProgramStyle : public QProxyStyle
{
    Q_OBJECT

public:
    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl subControl,
                         const QWidget *widget = nullptr) const override;
    SubControl hitTestComplexControl(ComplexControl control, const QStyleOptionComplex *option, const QPoint &pos,
                                     const QWidget *widget = nullptr) const override;

private:
    // The style that draws `widget`'s face from its colours, when the
    // desktop's would not; nullptr when the desktop's draws it.
    QStyle *colouredFaces(const QWidget *widget) const;

    // Whether the desktop's style ignores the colours, once looked at, and
    // the style that draws from them then.
    mutable std::optional<bool> themedBase;
    mutable std::unique_ptr<QStyle> paletteStyle;
};

// Makes ProgramStyle the application's style, once; before the first window,
// so the desktop's style is made only once.
void installProgramStyle();
