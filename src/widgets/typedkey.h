#pragma once

// What a key press types, as a text box's key filter sees it.

#include <QString>
#include <optional>

class QKeyEvent;

// The text a key press types: its whole text, every character of it.
// Ctrl with a letter types the control characters 1 to 26 (Ctrl+V is
// "\x16"), Ctrl+Backspace "\x7f", Backspace "\b", Enter "\r". Nothing for
// keys that type no character (arrows, Delete, Tab, Esc, Shift, ...),
// which the box or the window handle, nor for Alt or logo-key chords.
std::optional<QString> typedText(const QKeyEvent *event);

// True for an Alt or logo-key chord: an access key or nothing, never typing.
bool isChord(const QKeyEvent *event);
