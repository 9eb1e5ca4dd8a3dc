#include "nameedit.h"

#include "birthdata.h"
#include "platform/platform.h"
#include "widgets/typedkey.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

#include <limits>

NameEdit::NameEdit(QWidget *parent)
    : QLineEdit(parent)
{
    setMaxLength(std::numeric_limits<int>::max()); // the name has no length limit
}

void NameEdit::keyPressEvent(QKeyEvent *event)
{
    const std::optional<char32_t> code = typedCharacter(event);
    if (!code) {
        if (isChord(event))
            event->ignore(); // Alt with a key that is no access key types nothing
        else
            QLineEdit::keyPressEvent(event);
        return;
    }
    const std::optional<char32_t> accepted = filterNameKey(*code);
    if (!accepted) {
        event->accept();
        Platform::showMessage({onlyLettersMessage()});
        return;
    }
    if (*accepted >= 'A' && *accepted <= 'Z') {
        event->accept();
        insert(QString(QChar(*accepted)));
        return;
    }
    QLineEdit::keyPressEvent(event); // blank, backspace, Enter
}

void NameEdit::inputMethodEvent(QInputMethodEvent *event)
{
    // Text composed with a dead key or a compose sequence, committed by an
    // input method, or put in by an assistive tool (which comes this way
    // too) is typed as well: each character passes the same filter.
    QString accepted;
    bool refused = false;
    for (const char32_t code : event->commitString().toUcs4()) {
        if (const std::optional<char32_t> character = filterNameKey(code))
            accepted.append(QChar(*character));
        else
            refused = true;
    }
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(accepted, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&filtered);
    // One message for the whole text, not one per character. Shown once the
    // edit is done: a screen reader waits for its edit to return, and would
    // wait as long as the message box is open.
    if (refused)
        QMetaObject::invokeMethod(this, [] { Platform::showMessage({onlyLettersMessage()}); }, Qt::QueuedConnection);
}
