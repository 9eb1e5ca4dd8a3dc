#include "settingsstore.h"

#include "codepage.h"

#include <QCoreApplication>
#include <QSettings>

namespace {

constexpr int shift = 85;

QString shifted(const QString &text, int by)
{
    const QByteArray codes = toAnsiCodePage(text);
    QByteArray result;
    result.reserve(codes.size());
    for (const char byte : codes) {
        const int code = static_cast<unsigned char>(byte) + by;
        if (code >= 0 && code <= 0xff)
            result.append(static_cast<char>(code));
    }
    return fromAnsiCodePage(result);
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
    const auto store = openSettingsStore(QCoreApplication::applicationName());
    return modHelp::DecodeSettingText(store->value(sectionKey(key)).toString());
}

void WriteSetting(const QString &key, const QString &value)
{
    openSettingsStore(QCoreApplication::applicationName())->setValue(sectionKey(key),
                                                                     modHelp::EncodeSettingText(value));
}
