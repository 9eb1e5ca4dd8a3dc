#pragma once

// A label that works as a link: a pointing-hand pointer while the mouse is
// over it, and clicked() on a single click. Screen readers see it as a link
// named by its text, with a press action; it takes no keyboard focus.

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

private:
    bool pressed = false;
};
