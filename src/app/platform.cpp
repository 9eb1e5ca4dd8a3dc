#include "platform.h"

#include "forms.h"

#include <QApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QUrl>

namespace Platform {

namespace {

struct Seams {
    MessageHandler message;
    AddressHandler address;
    DateSource date;
    RandomSource random;
    ProcessEnd end;
};

Seams &seams()
{
    static Seams instance;
    return instance;
}

QRandomGenerator &generator()
{
    static QRandomGenerator instance;
    return instance;
}

QMessageBox::StandardButton realMessage(const Message &message)
{
    // Texts join their lines with a bare carriage return; a label breaks
    // lines only on a line feed.
    QString text = message.text;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(message.icon, applicationTitle, text, message.buttons,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    if (message.defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(message.defaultButton);
    return static_cast<QMessageBox::StandardButton>(Forms::execModal(box));
}

} // namespace

QMessageBox::StandardButton showMessage(const Message &message)
{
    return seams().message ? seams().message(message) : realMessage(message);
}

void openAddress(const QString &address)
{
    if (seams().address) {
        seams().address(address);
        return;
    }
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

QDate today()
{
    return seams().date ? seams().date() : QDate::currentDate();
}

void seedRandom()
{
    generator().seed(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()));
}

float drawRandom()
{
    if (seams().random)
        return seams().random();
    // 24 random bits fill a float's mantissa exactly, so the draw can never
    // round up to 1.
    return static_cast<float>(generator().generate() >> 8) / 16777216.0f;
}

void endProcess()
{
    if (seams().end)
        seams().end();
    else
        QCoreApplication::exit(0);
}

void setMessageHandler(MessageHandler handler) { seams().message = std::move(handler); }
void setAddressHandler(AddressHandler handler) { seams().address = std::move(handler); }
void setDateSource(DateSource source) { seams().date = std::move(source); }
void setRandomSource(RandomSource source) { seams().random = std::move(source); }
void setProcessEnd(ProcessEnd handler) { seams().end = std::move(handler); }

} // namespace Platform
