/*
 * Converts through the system's ANSI code page in two Win32 passes: one call measures the result
 * and a second fills a buffer of exactly that size.
 */
#include "codepage.h"

#include <qt_windows.h>

QByteArray toAnsiCodePage(const QString &text)
{
    // The Win32 conversion calls fail on a zero length, so empty input returns here.
    if (text.isEmpty())
        return {};
    const auto *wide = reinterpret_cast<const wchar_t *>(text.utf16());
    const int length = WideCharToMultiByte(CP_ACP, 0, wide, int(text.size()), nullptr, 0, nullptr, nullptr);
    QByteArray bytes(length, Qt::Uninitialized);
    WideCharToMultiByte(CP_ACP, 0, wide, int(text.size()), bytes.data(), length, nullptr, nullptr);
    return bytes;
}

QString fromAnsiCodePage(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return {};
    const int length = MultiByteToWideChar(CP_ACP, 0, bytes.constData(), int(bytes.size()), nullptr, 0);
    QString text(length, Qt::Uninitialized);
    MultiByteToWideChar(CP_ACP, 0, bytes.constData(), int(bytes.size()),
                        reinterpret_cast<wchar_t *>(text.data()), length);
    return text;
}
