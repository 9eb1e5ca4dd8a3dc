#include "menubarkeys.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

class MenuBarKeys : public QObject
{
public:
    explicit MenuBarKeys(QMenuBar *bar)
        : QObject(bar)
        , bar(bar)
    {
        setObjectName(QStringLiteral("MenuBarKeys"));
        for (QAction *entry : bar->actions()) {
            if (QMenu *menu = entry->menu())
                connect(menu, &QMenu::aboutToHide, this, &MenuBarKeys::checkKeysGivenBack, Qt::QueuedConnection);
        }
        // The keys go to whichever control has the focus.
        qApp->installEventFilter(this);
    }

    // The menu bar holds the keys: a menu of it is open, or the keyboard
    // selected one of its entries without a menu.
    bool holdsKeys() const
    {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget()))
            return topMenuBar(menu) == bar;
        const QAction *entry = bar->activeAction();
        return movedByKeys && entry && !entry->menu();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress) {
            movedByKeys = false;
            return false;
        }
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        const bool sideways = key->key() == Qt::Key_Left || key->key() == Qt::Key_Right;
        if (watched == bar) {
            // Left or Right from an open menu, handed on by it, or from here.
            if (sideways) {
                movedByKeys = true;
                QMetaObject::invokeMethod(this, &MenuBarKeys::sayGreyedEntry, Qt::QueuedConnection);
            }
            return false;
        }
        QAction *entry = bar->activeAction();
        if (!movedByKeys || !entry || entry->menu() || QApplication::activePopupWidget()
            || static_cast<QWidget *>(watched)->window() != bar->window())
            return false;
        switch (key->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
            QCoreApplication::sendEvent(bar, key);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            leaveBar();
            if (entry->isEnabled())
                entry->trigger();
            return true;
        case Qt::Key_Escape:
            leaveBar();
            return true;
        default:
            leaveBar();
            return false;
        }
    }

private:
    // A menu of the bar's own is its child; its submenus would be theirs.
    static QMenuBar *topMenuBar(QMenu *menu)
    {
        QWidget *owner = menu->parentWidget();
        while (qobject_cast<QMenu *>(owner))
            owner = owner->parentWidget();
        return qobject_cast<QMenuBar *>(owner);
    }

    // The bar's window is the active one; on some platforms a menu of it is
    // active for a while after it closes.
    bool holdsActivation() const
    {
        QWidget *active = QApplication::activeWindow();
        if (auto *menu = qobject_cast<QMenu *>(active))
            return topMenuBar(menu) == bar;
        return active == bar->window();
    }

    void leaveBar()
    {
        // As Esc in the bar itself: nothing selected, and the bar lets go.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(bar, &escape);
        movedByKeys = false;
        QMetaObject::invokeMethod(this, &MenuBarKeys::checkKeysGivenBack, Qt::QueuedConnection);
    }

    // The toolkit says an entry it selects only when it is enabled.
    void sayGreyedEntry()
    {
        QAction *entry = bar->activeAction();
        if (!entry || entry->isEnabled() || !QAccessible::isActive())
            return;
        QAccessibleEvent selected(bar, QAccessible::Focus);
        selected.setChild(int(bar->actions().indexOf(entry)));
        QAccessible::updateAccessibility(&selected);
    }

    void checkKeysGivenBack()
    {
        if (QApplication::activePopupWidget() || bar->activeAction())
            return;
        movedByKeys = false;
        QWidget *control = bar->window()->focusWidget();
        if (!control || !holdsActivation() || !QAccessible::isActive())
            return;
        QAccessibleEvent focus(control, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }

    QMenuBar *const bar;
    bool movedByKeys = false;
};

QAccessible::UpdateHandler passedOn = nullptr;

// While a menu bar holds the keys, the toolkit still gives the focus back
// to the window's control each time it opens another menu; a screen reader
// told so says the control in place of the menu entry.
bool isPassingFocus(const QAccessibleEvent *event)
{
    auto *control = qobject_cast<QWidget *>(event->object());
    if (event->type() != QAccessible::Focus || !control || qobject_cast<QMenu *>(control)
        || qobject_cast<QMenuBar *>(control))
        return false;
    auto *window = qobject_cast<QMainWindow *>(control->window());
    auto *bar = window ? qobject_cast<QMenuBar *>(window->menuWidget()) : nullptr;
    auto *keys = bar ? dynamic_cast<const MenuBarKeys *>(bar->findChild<QObject *>(
                           QStringLiteral("MenuBarKeys"), Qt::FindDirectChildrenOnly))
                     : nullptr;
    return keys && keys->holdsKeys();
}

void dropPassingFocus(QAccessibleEvent *event)
{
    if (isPassingFocus(event))
        return;
    // On to what would have handled it without this handler.
    const QAccessible::UpdateHandler self = QAccessible::installUpdateHandler(passedOn);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(self);
}

} // namespace

void keepKeysInMenuBar(QMenuBar *bar)
{
    static const bool installed = [] {
        passedOn = QAccessible::installUpdateHandler(dropPassingFocus);
        return true;
    }();
    Q_UNUSED(installed);
    new MenuBarKeys(bar);
}
