#include "nameedit.h"

#include "app/platform.h"
#include "app/typedkey.h"
#include "birthdata.h"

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
        QLineEdit::keyPressEvent(event);
        return;
    }
    const std::optional<char32_t> accepted = filterNameKey(*code);
    if (!accepted) {
        event->accept();
        Platform::showMessage({onlyLettersMessage});
        return;
    }
    if (*accepted >= 'A' && *accepted <= 'Z') {
        event->accept();
        insert(QString(QChar(*accepted)));
        return;
    }
    QLineEdit::keyPressEvent(event); // blank, backspace, Enter
}
