#pragma once

// The name box: typed characters, from key presses, input methods and
// assistive tools alike, pass through filterNameKey, so only letters (in
// upper case), blanks, backspace and Enter reach the text.

#include <QLineEdit>

class NameEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit NameEdit(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
};
