/*
 * Maps a key press to the characters it types, or to nothing, for a text box's key filter.
 */
#include "typedkey.h"

#include <QKeyEvent>

std::optional<QString> typedText(const QKeyEvent *event)
{
    // Shift is left out of the chord, so Ctrl+Shift counts as Ctrl alone.
    const Qt::KeyboardModifiers chord = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Delete:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return std::nullopt;
    case Qt::Key_Backspace:
        return QString(QChar(chord == Qt::ControlModifier ? 127 : 8));
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QStringLiteral("\r");
    default:
        break;
    }
    // Checked after the switch, so Alt+Enter still types a carriage return.
    if (isChord(event))
        return std::nullopt;
    // For Ctrl+V, Key_V minus Key_A plus 1 gives 22.
    if (chord == Qt::ControlModifier && event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z)
        return QString(QChar(event->key() - Qt::Key_A + 1));
    if (!event->text().isEmpty())
        return event->text();
    return std::nullopt;
}

bool isChord(const QKeyEvent *event)
{
    return event->modifiers() & (Qt::AltModifier | Qt::MetaModifier);
}
