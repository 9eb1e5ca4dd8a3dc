#include "settingsstore.h"

#include "codepage.h"

#include <QCoreApplication>
#include <QSettings>

namespace {

constexpr int shift = 85;

// Each code of `codes` moved by `by`; a code that leaves 0 to 255 is dropped.
QByteArray shiftedCodes(const QByteArray &codes, int by)
{
    QByteArray result;
    result.reserve(codes.size());
    for (const char byte : codes) {
        const int code = static_cast<unsigned char>(byte) + by;
        if (code >= 0 && code <= 0xff)
            result.append(static_cast<char>(code));
    }
    return result;
}

QString shifted(const QString &text, int by)
{
    return fromAnsiCodePage(shiftedCodes(toAnsiCodePage(text), by));
}

// Each UTF-16 code unit moved by `by`; one that leaves their range is
// dropped.
QString shiftedUnits(const QString &text, int by)
{
    QString result;
    result.reserve(text.size());
    for (const QChar character : text) {
        const int code = character.unicode() + by;
        if (code >= 0 && code <= 0xffff)
            result.append(QChar(char16_t(code)));
    }
    return result;
}

// A value is stored as its shifted code-page text wherever that text comes
// back from the code page as the same codes. In the double-byte code pages
// the shifted codes of a date are lead bytes of double-byte characters: its
// digits in the Japanese and Traditional Chinese ones, mostly undefined; the
// closing dot of the Korean short date, with nothing after it. The date would
// be lost; there the text's UTF-16 code units are shifted instead, which the
// store keeps as they are. Reading tells the two apart the same way: a text the code page
// gives back unchanged is in the first form.
QString storedValue(const QString &value)
{
    const QByteArray codes = shiftedCodes(toAnsiCodePage(value), shift);
    const QString text = fromAnsiCodePage(codes);
    return toAnsiCodePage(text) == codes ? text : shiftedUnits(value, shift);
}

QString valueFromStore(const QString &stored)
{
    return fromAnsiCodePage(toAnsiCodePage(stored)) == stored ? modHelp::DecodeSettingText(stored)
                                                              : shiftedUnits(stored, -shift);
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

bool keepsSettingText(const QString &value)
{
    return valueFromStore(storedValue(value)) == value;
}

QString ReadSetting(const QString &key)
{
    const auto store = openSettingsStore(QCoreApplication::applicationName());
    return valueFromStore(store->value(sectionKey(key)).toString());
}

void WriteSetting(const QString &key, const QString &value)
{
    openSettingsStore(QCoreApplication::applicationName())->setValue(sectionKey(key), storedValue(value));
}
