#pragma once

// The name box: text typed by key, committed by an input method or put in
// by an assistive tool passes through filterNameText, so only letters of
// any script (in the user's upper case) and blanks reach it; Backspace and
// Enter work as in any box. An input method's composition shows as it is
// composed and is filtered when committed.

#include "birthdata.h"

#include <QLineEdit>

class NameEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit NameEdit(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    // Puts in what the filter leaves of the event's commit; false when it
    // left something out.
    bool commitFiltered(const QInputMethodEvent &event);

    const LetterCase letterCase;
};
