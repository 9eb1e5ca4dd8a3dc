/*
 * Reads and writes the form's line and plain-text fields and keeps each field's placeholder.
 * PlaceholderKeeper marks a field that gains focus with the placeholder still in it as pending,
 * and empties it one event-loop turn later or at the first key, input or mouse press. When focus
 * leaves a blank field, it puts the placeholder back.
 */
#include "referralfields.h"

#include "platform/platform.h"
#include "tellafriend.h"
#include "widgets/typedkey.h"

#include <QFocusEvent>
#include <QKeyEvent>

QString fieldText(const QWidget *field)
{
    if (const auto *line = qobject_cast<const QLineEdit *>(field))
        return line->text();
    if (const auto *box = qobject_cast<const QPlainTextEdit *>(field))
        return box->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return {};
}

void setFieldText(QWidget *field, const QString &text)
{
    if (auto *line = qobject_cast<QLineEdit *>(field))
        line->setText(text);
    else if (auto *box = qobject_cast<QPlainTextEdit *>(field))
        box->setPlainText(QString(text).remove(QLatin1Char('\r')));
}

PlaceholderKeeper::PlaceholderKeeper(QWidget *field, const QString &placeholder)
    : QObject(field)
    , placeholder(placeholder)
{
    field->installEventFilter(this);
}

bool PlaceholderKeeper::eventFilter(QObject *watched, QEvent *event)
{
    // The cast holds because the keeper is only installed on the widget it was created for.
    auto *field = static_cast<QWidget *>(watched);
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
        // Nothing the user does may meet the placeholder still there.
        clearPending(field);
        return false;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        break;
    default:
        return false;
    }
    // Switching windows or opening a message box is not leaving the field.
    const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return false;
    const QString trimmed = modTellAFriend::trimSpaces(fieldText(field));
    if (event->type() == QEvent::FocusIn && trimmed == placeholder) {
        // Emptied once the focus has been told: a screen reader told of the
        // emptied text first takes its caret for the focus and announces
        // nothing.
        pending = true;
        QMetaObject::invokeMethod(this, [this, field] { clearPending(field); }, Qt::QueuedConnection);
    } else if (event->type() == QEvent::FocusOut) {
        pending = false;
        // Spaces alone count as empty and bring the placeholder back.
        if (trimmed.isEmpty())
            setFieldText(field, placeholder);
    }
    return false;
}

void PlaceholderKeeper::clearPending(QWidget *field)
{
    // Nothing is left to do if a press or the queued call already emptied the field, or if focus
    // left first.
    if (!pending)
        return;
    pending = false;
    setFieldText(field, QString());
}

EmailEdit::EmailEdit(QWidget *parent)
    : QLineEdit(parent)
{
}

void EmailEdit::keyPressEvent(QKeyEvent *event)
{
    if (typedText(event) == QLatin1String(" ")) {
        // Accepting the event without calling the base handler means the space is never inserted.
        event->accept();
        Platform::showMessage({modTellAFriend::spaceInEmailMessage(), QMessageBox::Critical});
        setFocus();
        return;
    }
    QLineEdit::keyPressEvent(event);
}
