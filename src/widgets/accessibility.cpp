#include "accessibility.h"

#include <QAccessibleWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QLineEdit>

namespace {

// A non-editable drop-down list whose value is also its text, which screen
// readers read as a list's value: read-only, one line, selected whole while
// the list has the keyboard, as the value shows in the box. Only then: a
// screen reader gathers the selected text of the controls around the one it
// is on, and would read the lists' values as the name box's.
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
        *endOffset = selectionCount() ? characterCount() : 0;
    }
    int selectionCount() const override { return widget()->hasFocus() ? 1 : 0; }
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

// The program's own text boxes, as the toolkit's: the one difference is
// that their text is one run of plain text, start to end. The toolkit gives
// each character a run that ends where it starts, and a screen reader that
// joins runs then reads the line one character short ("ANN" for "ANNA").
class LineEditAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface
{
public:
    explicit LineEditAccessible(QLineEdit *edit)
        : QAccessibleWidget(edit, QAccessible::EditableText)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        QString text = kind == QAccessible::Value ? edit()->text() : QString();
        if (text.isEmpty())
            text = QAccessibleWidget::text(kind);
        if (text.isEmpty() && kind == QAccessible::Description)
            text = edit()->placeholderText();
        return text;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.readOnly = edit()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(int startOffset, int endOffset) const override
    {
        return startOffset > endOffset ? QString() : edit()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(edit()->text().size()); }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    void selection(int index, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (index != 0 || !edit()->hasSelectedText())
            return;
        *startOffset = edit()->selectionStart();
        *endOffset = *startOffset + int(edit()->selectedText().size());
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int index) override
    {
        if (index == 0)
            edit()->deselect();
    }
    void setSelection(int index, int startOffset, int endOffset) override
    {
        if (index == 0)
            edit()->setSelection(startOffset, endOffset - startOffset);
    }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &point) const override
    {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        edit()->setCursorPosition(endIndex);
        edit()->setCursorPosition(startIndex);
    }
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    // An assistive tool edits as a user types: its text goes in as an input
    // method's would, so the box's own rules apply (the name box's filter,
    // a maximum length, read-only). Offsets outside the text are refused.
    void deleteText(int startOffset, int endOffset) override
    {
        if (!editable(startOffset, endOffset))
            return;
        edit()->setSelection(startOffset, endOffset - startOffset);
        edit()->del();
    }
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        if (text.isEmpty()) {
            deleteText(startOffset, endOffset);
            return;
        }
        if (!editable(startOffset, endOffset))
            return;
        if (endOffset > startOffset)
            edit()->setSelection(startOffset, endOffset - startOffset);
        else
            edit()->setCursorPosition(startOffset);
        QInputMethodEvent typed;
        typed.setCommitString(text);
        QCoreApplication::sendEvent(edit(), &typed);
    }

private:
    QLineEdit *edit() const { return static_cast<QLineEdit *>(widget()); }
    bool editable(int startOffset, int endOffset) const
    {
        return !edit()->isReadOnly() && 0 <= startOffset && startOffset <= endOffset
            && endOffset <= characterCount();
    }
};

QAccessibleInterface *programAccessible(const QString &className, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    if (className == QLatin1String("QComboBox") && !static_cast<QComboBox *>(widget)->isEditable())
        return new ListAccessible(static_cast<QComboBox *>(widget));
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        return new LineEditAccessible(edit);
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
