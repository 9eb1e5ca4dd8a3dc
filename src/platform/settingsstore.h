#pragma once

// The per-user settings store, section "Settings" of the application named
// after the executable. On Windows it is the registry, where Windows keeps
// settings of that layout:
//     HKEY_CURRENT_USER\Software\VB and VBA Program Settings\HXFreeQelvaris\Settings
// elsewhere one INI file in the user's configuration folder
// (HXFreeQelvaris.ini). Keys and values are kept shifted by 85 in the
// system's single-byte code page; plain text never appears in the store. A
// value whose shifted codes the code page would not give back (a date in the
// Japanese, Traditional Chinese and Korean ones) is kept as its UTF-16 code units
// shifted by 85 instead.

#include <QString>

#include <memory>

class QSettings;

namespace modHelp {

// Adds 85 to each character's single-byte code; a character whose sum passes
// 255 is dropped. A character the code page lacks counts as "?".
QString EncodeSettingText(const QString &text);
// Subtracts 85; a character whose code would fall below 0 is dropped.
QString DecodeSettingText(const QString &text);

} // namespace modHelp

// Whether a value written reads back as the same text: false when it holds
// characters the store drops.
bool keepsSettingText(const QString &value);

// The decoded value of a plain key, or empty text when there is none.
QString ReadSetting(const QString &key);
void WriteSetting(const QString &key, const QString &value);

// The store of one application name, as the platform keeps it.
std::unique_ptr<QSettings> openSettingsStore(const QString &applicationName);

// Moves every application's store below `location` (a folder, or on Windows
// a registry key), so tests never touch the user's own settings.
void setSettingsStoreLocation(const QString &location);
