#pragma once

// A label that works as a link: a pointing-hand pointer while the mouse is
// over it, and clicked() on a single click. Screen readers see it as a link
// named by its text, with a press action. Tab reaches it (a click does not
// take the focus), it shows a focus frame while it has the keyboard, and
// Enter or Space follows it as a click does.

#include <QLabel>

class LinkLabel : public QLabel
{
    Q_OBJECT

public:
    explicit LinkLabel(const QString &text, QWidget *parent = nullptr);

    // What a click does; the accessible press action calls it too.
    void activate();

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool pressed = false;
};

// Puts the links of `window` in its keyboard order right after `last`, the
// last of its own controls, in the order they were made: its own order
// stays first and unchanged, and every page a click opens is reachable
// from the keyboard too.
void appendLinksToTabOrder(QWidget *window, QWidget *last);
