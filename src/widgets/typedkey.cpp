#include "typedkey.h"

#include <QKeyEvent>

std::optional<char32_t> typedCharacter(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers chord = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Delete:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return std::nullopt;
    case Qt::Key_Backspace:
        return chord == Qt::ControlModifier ? 127 : 8;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    default:
        break;
    }
    if (isChord(event))
        return std::nullopt;
    if (chord == Qt::ControlModifier && event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z)
        return static_cast<char32_t>(event->key() - Qt::Key_A + 1);
    const QString text = event->text();
    if (!text.isEmpty())
        return text.toUcs4().value(0);
    return std::nullopt;
}

bool isChord(const QKeyEvent *event)
{
    return event->modifiers() & (Qt::AltModifier | Qt::MetaModifier);
}
