/*
 * A QLabel that turns a left press released inside it, or an unmodified Return, Enter or Space,
 * into activate(), which emits clicked(). The first label constructed installs an accessibility
 * factory that presents each LinkLabel as a Link. That link is named by its text by default and
 * has a press action that also calls activate. paintEvent draws the style's focus frame over the
 * label while it has focus, and appendLinksToTabOrder chains a window's links into its tab order.
 */
#include "linklabel.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace {

class LinkLabelAccessible : public QAccessibleWidget
{
public:
    explicit LinkLabelAccessible(LinkLabel *label)
        : QAccessibleWidget(label, QAccessible::Link)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const LinkLabel *>(widget())->text();
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString &action) override
    {
        if (action == pressAction())
            static_cast<LinkLabel *>(widget())->activate();
    }
};

QAccessibleInterface *linkLabelAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("LinkLabel") && object->isWidgetType())
        return new LinkLabelAccessible(static_cast<LinkLabel *>(object));
    return nullptr;
}

} // namespace

LinkLabel::LinkLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
    // The static initialiser runs once per process, so constructing many labels installs the
    // factory only once.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(linkLabelAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setCursor(Qt::PointingHandCursor);
    // With plain text, markup shows literally, so the accessible name matches what is shown on
    // screen.
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::TabFocus);
}

void LinkLabel::mousePressEvent(QMouseEvent *event)
{
    // Any other button clears the flag: a left press followed by a right press and then a left
    // release gives no click.
    pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // Like a button: the click counts where the mouse is let go over the label.
    const bool click = pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed = false;
    event->accept();
    if (click)
        activate();
}

void LinkLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    // A double-click is one click: its second press starts no click of its own.
    event->accept();
}

void LinkLabel::keyPressEvent(QKeyEvent *event)
{
    // Followed once per press: a held key repeats nothing.
    const int key = event->key();
    // Shift+Space and Ctrl+Enter fail the modifier test and go to QLabel's own handling.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)
        && !(event->modifiers() & ~Qt::KeypadModifier)) {
        event->accept();
        // Repeats are still accepted, so a held key never reaches the parent widget either.
        if (!event->isAutoRepeat())
            activate();
        return;
    }
    QLabel::keyPressEvent(event);
}

void LinkLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QStylePainter painter(this);
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    // The frame gets the label's background colour, which some styles use to pick a frame colour
    // that contrasts with it.
    frame.backgroundColor = palette().color(backgroundRole());
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, frame);
}

void LinkLabel::activate()
{
    emit clicked();
}

void appendLinksToTabOrder(QWidget *window, QWidget *last)
{
    // findChildren searches the whole tree, so links inside nested containers are chained too.
    for (LinkLabel *link : window->findChildren<LinkLabel *>()) {
        // Each link is placed right after the one before it, so the links keep the order
        // findChildren returns them in.
        QWidget::setTabOrder(last, link);
        last = link;
    }
}
