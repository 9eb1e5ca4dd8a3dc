#pragma once

// The per-user settings store: one INI file in the user's configuration
// folder named after the executable (HXFreeQelvaris.ini), section "Settings".
// Keys and values are kept shifted by 85 in a single-byte character set
// (Latin-1 standing in for the system code page); plain text never appears in
// the file.

#include <QString>

namespace modHelp {

// Adds 85 to each character's single-byte code; a character whose sum passes
// 255 is dropped. Characters outside Latin-1 count as "?".
QString EncodeSettingText(const QString &text);
// Subtracts 85; a character whose code would fall below 0 is dropped.
QString DecodeSettingText(const QString &text);

} // namespace modHelp

// The decoded value of a plain key, or empty text when there is none.
QString ReadSetting(const QString &key);
void WriteSetting(const QString &key, const QString &value);
