#include "shellopen.h"

#include <QUrl>

#include <qt_windows.h>
#include <shellapi.h>

void shellOpen(const QString &address)
{
    // Escaped as a browser would, so the shell is only ever handed one
    // address and never words it could take for a program or its arguments.
    const QString url = QUrl(address, QUrl::TolerantMode).toString(QUrl::FullyEncoded);
    ShellExecuteW(nullptr, L"open", reinterpret_cast<const wchar_t *>(url.utf16()), nullptr, L"C:\\",
                  SW_SHOWNORMAL);
}
