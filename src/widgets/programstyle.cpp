#include "programstyle.h"

#include <QApplication>
#include <QMenuBar>

int ProgramStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                            QStyleHintReturn *returnData) const
{
    if (hint == SH_ComboBox_Popup || hint == SH_MenuBar_AltKeyNavigation)
        return 0;
    if (hint == SH_Menu_AllowActiveAndDisabled && qobject_cast<const QMenuBar *>(widget))
        return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const
{
    if (icon == SP_ToolBarHorizontalExtensionButton)
        return {};
    return QProxyStyle::standardIcon(icon, option, widget);
}

void installProgramStyle()
{
    // Not by asking for the current style: that would make the desktop's
    // style, and ProgramStyle then makes its own.
    static const bool installed = [] {
        QApplication::setStyle(new ProgramStyle);
        return true;
    }();
    Q_UNUSED(installed);
}
