#include "nameedit.h"

#include "platform/platform.h"
#include "platform/userlanguages.h"
#include "widgets/typedkey.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

#include <limits>

NameEdit::NameEdit(QWidget *parent)
    : QLineEdit(parent)
    , letterCase(letterCaseFor(userLanguages()))
{
    setMaxLength(std::numeric_limits<int>::max()); // the name has no length limit
}

void NameEdit::keyPressEvent(QKeyEvent *event)
{
    const std::optional<QString> typed = typedText(event);
    if (!typed) {
        if (isChord(event))
            event->ignore(); // Alt with a key that is no access key types nothing
        else
            QLineEdit::keyPressEvent(event);
        return;
    }
    if (*typed == QLatin1String("\b") || *typed == QLatin1String("\r")) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    // A key's text goes in as a commit does, so both meet the same filter
    // and composition; one message per key, however much of it is refused.
    QInputMethodEvent commit;
    commit.setCommitString(*typed);
    if (!commitFiltered(commit))
        Platform::showMessage({onlyLettersMessage()});
}

void NameEdit::inputMethodEvent(QInputMethodEvent *event)
{
    // One message for the whole commit, not one per character. Shown once
    // the edit is done: a screen reader waits for its edit to return, and
    // would wait as long as the message box is open.
    if (!commitFiltered(*event))
        QMetaObject::invokeMethod(this, [] { Platform::showMessage({onlyLettersMessage()}); }, Qt::QueuedConnection);
}

bool NameEdit::commitFiltered(const QInputMethodEvent &event)
{
    // The commit replaces the selection, then goes in at the cursor moved
    // by the replacement's start, as the box applies it.
    QString kept = text();
    int at = cursorPosition();
    if (hasSelectedText()) {
        kept.remove(selectionStart(), selectionLength());
        at = selectionStart();
    }
    at = qBound(0, at + event.replacementStart(), int(kept.size()));
    const NameInput input = filterNameText(QStringView(kept).first(at), event.commitString(), letterCase);
    // A mark that composes with the letter before it replaces that letter.
    QInputMethodEvent filtered(event.preeditString(), event.attributes());
    filtered.setCommitString(input.text, event.replacementStart() - int(input.recomposed),
                             event.replacementLength() + int(input.recomposed));
    QLineEdit::inputMethodEvent(&filtered);
    return !input.refused;
}
