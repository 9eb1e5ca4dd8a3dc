/*
 * Converts through Latin-1, mapping each byte to the character of equal code.
 */
#include "codepage.h"

QByteArray toAnsiCodePage(const QString &text)
{
    return text.toLatin1();
}

QString fromAnsiCodePage(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes);
}
