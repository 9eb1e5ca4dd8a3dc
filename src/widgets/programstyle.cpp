#include "programstyle.h"

#include "look.h"

#include <QApplication>
#include <QFontInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QStyleFactory>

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

QStyle *ProgramStyle::colouredFaces(const QWidget *widget) const
{
    if (!themedBase) {
        // Windows' own styles draw the system's themed controls and leave
        // the colours of buttons, drop-down lists and frames aside.
        const QString base = baseStyle()->name();
        themedBase = base.compare(QLatin1String("windowsvista"), Qt::CaseInsensitive) == 0
            || base.compare(QLatin1String("windows11"), Qt::CaseInsensitive) == 0;
        if (*themedBase)
            paletteStyle.reset(QStyleFactory::create(QStringLiteral("Fusion")));
    }
    // The toolkit's message boxes keep the system's look.
    if (!paletteStyle || !widget || qobject_cast<const QMessageBox *>(widget->window()))
        return nullptr;
    return paletteStyle.get();
}

void ProgramStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                               const QWidget *widget) const
{
    // The face alone: the caption and the focus frame stay the desktop's.
    if (element == CE_PushButtonBevel) {
        if (QStyle *faces = colouredFaces(widget)) {
            faces->drawControl(element, option, painter, widget);
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void ProgramStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                                      const QWidget *widget) const
{
    if (control == CC_ComboBox || control == CC_GroupBox) {
        if (QStyle *faces = colouredFaces(widget)) {
            faces->drawComplexControl(control, option, painter, widget);
            return;
        }
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

// A drop-down list's and a frame's parts lie where the style that draws them
// puts them.
QRect ProgramStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                                   SubControl subControl, const QWidget *widget) const
{
    if (control == CC_ComboBox || control == CC_GroupBox) {
        if (QStyle *faces = colouredFaces(widget))
            return faces->subControlRect(control, option, subControl, widget);
    }
    return QProxyStyle::subControlRect(control, option, subControl, widget);
}

QStyle::SubControl ProgramStyle::hitTestComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                                       const QPoint &pos, const QWidget *widget) const
{
    if (control == CC_ComboBox || control == CC_GroupBox) {
        if (QStyle *faces = colouredFaces(widget))
            return faces->hitTestComplexControl(control, option, pos, widget);
    }
    return QProxyStyle::hitTestComplexControl(control, option, pos, widget);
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
