#include "outreachmenus.h"

#include "pages.h"
#include "result/frmabout.h"
#include "widgets/menubarkeys.h"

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

    QMenu *help = bar->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    addPageAction(help, "mnuOnline", QStringLiteral("&Online Help"), PageKey::help);
    addPageAction(help, "mnuVisit", QStringLiteral("&Visit Us Online"), PageKey::home);
    addSeparator(help, names.firstSeparator);
    addPageAction(help, "mnuUpdate", names.updateCaption, PageKey::download);
    addSeparator(help, names.secondSeparator);
    QAction *about = help->addAction(QStringLiteral("&About Software"), window,
                                     [window] { frmAbout::showModal(window); });
    about->setObjectName(QStringLiteral("mnuAbout"));

    addPageAction(bar, "mnuDonate", QStringLiteral("&Donate"), PageKey::donate);
    // Shipped switched off: shown, but greyed out.
    addPageAction(bar, "mnuMakeMoneyOnline", QStringLiteral("Make Money &Online"), PageKey::fullyBranded)
        ->setEnabled(false);
    keepKeysInMenuBar(bar);
}
