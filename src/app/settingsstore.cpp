/*
 * Keeps per-user settings in one INI file named after the application, under "Settings/". Key
 * names and values both pass through a byte shift, so only ReadSetting and WriteSetting read each
 * other's entries.
 */
#include "settingsstore.h"

#include <QCoreApplication>
#include <QSettings>
#include <memory>

namespace {

constexpr int shift = 85;

int singleByteCode(QChar character)
{
    const char16_t code = character.unicode();
    // Codes above 0xff count as '?', so every code fed to the shift lies in 0 to 255.
    return code <= 0xff ? code : '?';
}

QString shifted(const QString &text, int by)
{
    QString result;
    result.reserve(text.size());
    for (const QChar character : text) {
        const int code = singleByteCode(character) + by;
        // A sum outside 0 to 255 drops the character: with a shift of 85, code 200 gives 285 and
        // is left out, so text can come back shorter.
        if (code >= 0 && code <= 0xff)
            result.append(QChar(code));
    }
    return result;
}

std::unique_ptr<QSettings> openStore()
{
    // A fresh store for each call; QSettings writes pending changes back when the pointer frees it
    // at the end of the calling statement.
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       QCoreApplication::applicationName());
}

QString sectionKey(const QString &key)
{
    return QStringLiteral("Settings/") + modHelp::EncodeSettingText(key);
}

} // namespace

namespace modHelp {

QString EncodeSettingText(const QString &text)
{
    return shifted(text, shift);
}

QString DecodeSettingText(const QString &text)
{
    return shifted(text, -shift);
}

} // namespace modHelp

QString ReadSetting(const QString &key)
{
    return modHelp::DecodeSettingText(openStore()->value(sectionKey(key)).toString());
}

void WriteSetting(const QString &key, const QString &value)
{
    openStore()->setValue(sectionKey(key), modHelp::EncodeSettingText(value));
}
