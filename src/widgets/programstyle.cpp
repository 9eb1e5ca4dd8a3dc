#include "programstyle.h"

#include "look.h"

#include <QApplication>
#include <QFontInfo>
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

namespace {

// On Windows the menus and message boxes take the system's interface fonts.
// Where those are missing (Wine without Windows' fonts, where "MS Shell Dlg"
// is only a name for another family), the toolkit takes the alphabetically
// first family, a serif; a sans-serif stand-in takes their place.
void standInForMissingSystemFonts()
{
    if (QGuiApplication::platformName() != QLatin1String("windows"))
        return;
    // The family the program's own text is drawn in, when it is a sans-serif.
    const QString &standIn = Look::verdanaFamily();
    if (!Look::isSansStandIn(standIn))
        return;
    for (const char *className : {"QMenuBar", "QMenu", "QMessageBox", static_cast<const char *>(nullptr)}) {
        QFont font = QApplication::font(className);
        const QString shown = QFontInfo(font).family();
        if (shown.compare(font.family(), Qt::CaseInsensitive) == 0 || Look::isSansStandIn(shown))
            continue;
        font.setFamily(standIn);
        QApplication::setFont(font, className);
    }
}

} // namespace

void installProgramStyle()
{
    // Not by asking for the current style: that would make the desktop's
    // style, and ProgramStyle then makes its own.
    static const bool installed = [] {
        QApplication::setStyle(new ProgramStyle);
        standInForMissingSystemFonts();
        return true;
    }();
    Q_UNUSED(installed);
}
