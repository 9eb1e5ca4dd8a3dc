#include "accessibility.h"

#include <QAccessibleWidget>
#include <QComboBox>

namespace {

// A non-editable drop-down list whose value is also its text, which screen
// readers read as a list's value: read-only, one line, selected whole, as
// the value shows in the box.
class ListAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit ListAccessible(QComboBox *list)
        : QAccessibleWidget(list, QAccessible::ComboBox)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        // The name is the value too, as the toolkit has it on this platform
        // (the label comes through a relation); a name set by hand wins.
        if (kind == QAccessible::Value || (kind == QAccessible::Name && widget()->accessibleName().isEmpty()))
            return value();
        return QAccessibleWidget::text(kind);
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(int startOffset, int endOffset) const override
    {
        return value().mid(startOffset, endOffset < 0 ? -1 : endOffset - startOffset);
    }
    int characterCount() const override { return int(value().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void selection(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
    }
    int selectionCount() const override { return 1; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    QString value() const { return static_cast<const QComboBox *>(widget())->currentText(); }
};

QAccessibleInterface *programAccessible(const QString &className, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    if (className == QLatin1String("QComboBox") && !static_cast<QComboBox *>(widget)->isEditable())
        return new ListAccessible(static_cast<QComboBox *>(widget));
    if (className == QLatin1String("frmNagScreen2"))
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

} // namespace

void installAccessibleInterfaces()
{
    static const bool installed = [] {
        QAccessible::installFactory(programAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

void speakListValue(QComboBox *list)
{
    // Told of the new text put in where the selection is (the list's text is
    // selected whole), a screen reader reads it out; told of the old text
    // going first, it would announce a deletion.
    QObject::connect(list, &QComboBox::currentTextChanged, list, [list](const QString &text) {
        QAccessibleTextInsertEvent insert(list, 0, text);
        QAccessible::updateAccessibility(&insert);
    });
}

void announceShown(QWidget *window)
{
    if (!QAccessible::isActive())
        return;
    for (QWidget *control : window->findChildren<QWidget *>()) {
        if (control->isVisible() && !control->isWindow()) {
            QAccessibleEvent event(control, QAccessible::ObjectShow);
            QAccessible::updateAccessibility(&event);
        }
    }
}
