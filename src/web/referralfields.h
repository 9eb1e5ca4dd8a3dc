#pragma once

// The refer-a-friend form's fields: each shows a placeholder that clears when
// the field takes the focus and comes back when it is left empty; the e-mail
// fields refuse a typed space.

#include <QLineEdit>
#include <QPlainTextEdit>

// Keeps a field's placeholder: installed as an event filter on the field.
class PlaceholderKeeper : public QObject
{
    Q_OBJECT

public:
    PlaceholderKeeper(QWidget *field, const QString &placeholder);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void clearPending(QWidget *field);

    QString placeholder;
    bool pending = false; // focused with the placeholder in it, not yet emptied
};

class EmailEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit EmailEdit(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

// Text of a single- or multi-line field; a multi-line field's line breaks read
// as carriage return and line feed.
QString fieldText(const QWidget *field);
void setFieldText(QWidget *field, const QString &text);
