#pragma once

// What a key press types, as a text box's key filter sees it.

#include <optional>

class QKeyEvent;

// The character code a key press types. Ctrl with a letter types the control
// characters 1 to 26 (Ctrl+V is 22), and Ctrl+Backspace types 127. Nothing
// for keys that type no character (arrows, Delete, Tab, Esc, Shift, ...),
// which the box or the window handle, nor for Alt or logo-key chords.
std::optional<char32_t> typedCharacter(const QKeyEvent *event);

// True for an Alt or logo-key chord: an access key or nothing, never typing.
bool isChord(const QKeyEvent *event);
