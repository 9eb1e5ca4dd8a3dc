/*
 * Writes a fatal message to stderr, then shows it trimmed in a modal error box, and exits with
 * status 1 once the box is dismissed.
 */
#include "toolkitmessages.h"

#include <QString>

#include <cstdio>
#include <cstdlib>

#include <qt_windows.h>

void endWithFailure(const std::string &line)
{
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
    const QString text = QString::fromStdString(line).trimmed();
    MessageBoxW(nullptr, reinterpret_cast<const wchar_t *>(text.utf16()), L"HX Qelvaris",
                MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
    std::_Exit(1);
}
