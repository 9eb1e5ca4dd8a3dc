#include "shellopen.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

void shellOpen(const QString &address)
{
    const QUrl url(address, QUrl::TolerantMode);
    // The desktop's opener, detached and without a shell, so the address is
    // never read as a command. What it prints goes nowhere: a referral
    // address carries the user's and the friend's e-mail addresses.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        QDesktopServices::openUrl(url);
        return;
    }
    QProcess process;
    process.setProgram(opener);
    process.setArguments({url.toString(QUrl::FullyEncoded)});
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.startDetached();
}
