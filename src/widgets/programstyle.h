#pragma once

// The program's style: the desktop's own, with four changes. Drop-down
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

#include <QProxyStyle>

class ProgramStyle : public QProxyStyle
{
    Q_OBJECT

public:
    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};

// Makes ProgramStyle the application's style, once; before the first window,
// so the desktop's style is made only once.
void installProgramStyle();
