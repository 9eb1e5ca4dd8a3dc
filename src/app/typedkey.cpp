/*
 * Turns a key press into the character code a text box's filter expects, or nothing for keys that
 * type no character.
 */
#include "typedkey.h"

#include <QKeyEvent>

std::optional<char32_t> typedCharacter(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Delete:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return std::nullopt;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    default:
        break;
    }
    const Qt::KeyboardModifiers chord = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // Ctrl must be the only chord key: Ctrl+C gives 3, while Ctrl+Alt+C falls through to the
    // event's text.
    if (chord == Qt::ControlModifier && event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z)
        return static_cast<char32_t>(event->key() - Qt::Key_A + 1);
    const QString text = event->text();
    if (!text.isEmpty())
        return text.toUcs4().value(0);
    return std::nullopt;
}
