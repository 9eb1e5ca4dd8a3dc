#include "outreachmenus.h"

#include "pages.h"
#include "result/frmabout.h"
#include "widgets/menubarkeys.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

QAction *addPageAction(QWidget *menu, const char *name, const QString &caption, const QString &pageKey)
{
    auto *action = new QAction(caption, menu);
    action->setObjectName(QLatin1String(name));
    QObject::connect(action, &QAction::triggered, menu, [pageKey] { OpenPage(pageKey); });
    menu->addAction(action);
    return action;
}

void addSeparator(QMenu *menu, const char *name)
{
    menu->addSeparator()->setObjectName(QLatin1String(name));
}

} // namespace

void addOutreachMenus(QMainWindow *window, const OutreachMenuNames &names)
{
    QMenuBar *bar = window->menuBar();

    //: menu bar entry of the main and the result window
    //~ keys frmMain frmDisplay
    QMenu *help = bar->addMenu(QCoreApplication::translate("OutreachMenus", "&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    //: Help menu entry: opens the help page in the browser
    //~ keys frmMain-help frmDisplay-help
    addPageAction(help, "mnuOnline", QCoreApplication::translate("OutreachMenus", "&Online Help"), PageKey::help);
    //: Help menu entry: opens the maker's home page in the browser
    //~ keys frmMain-help frmDisplay-help
    addPageAction(help, "mnuVisit", QCoreApplication::translate("OutreachMenus", "&Visit Us Online"), PageKey::home);
    addSeparator(help, names.firstSeparator);
    addPageAction(help, "mnuUpdate", names.updateCaption, PageKey::download);
    addSeparator(help, names.secondSeparator);
    //: Help menu entry: opens the about box
    //~ keys frmMain-help frmDisplay-help
    QAction *about = help->addAction(QCoreApplication::translate("OutreachMenus", "&About Software"), window,
                                     [window] { frmAbout::showModal(window); });
    about->setObjectName(QStringLiteral("mnuAbout"));

    //: menu bar entry that opens the donation page in the browser
    //~ keys frmMain frmDisplay
    addPageAction(bar, "mnuDonate", QCoreApplication::translate("OutreachMenus", "&Donate"), PageKey::donate);
    // Shipped switched off: shown, but greyed out.
    //: menu bar entry, always greyed out
    //~ keys frmMain frmDisplay
    addPageAction(bar, "mnuMakeMoneyOnline", QCoreApplication::translate("OutreachMenus", "Make Money &Online"),
                  PageKey::fullyBranded)
        ->setEnabled(false);
    keepKeysInMenuBar(bar);
}
