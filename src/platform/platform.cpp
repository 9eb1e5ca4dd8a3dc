/*
 * Each desktop call first looks at its seam in one function-local Seams record and, when a handler
 * is set there, calls it in place of the real toolkit or shell action. The record and the
 * generator are function-local statics, built on first use. Real message boxes run through
 * execModal, which gives the keyboard back to the owner window once the box is answered.
 */
#include "platform.h"

#include "shellopen.h"

#include <QApplication>
#include <QDateTime>
#include <QPointer>
#include <QRandomGenerator>

namespace Platform {

namespace {

struct Seams {
    MessageHandler message;
    AddressHandler address;
    DateSource date;
    FormatSource format;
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
    // The pair is replaced first, so "\r\n" becomes one line feed rather than two.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(message.icon, applicationTitle, text, message.buttons,
                    QApplication::activeWindow());
    // Plain text keeps a message that contains "<" from being read as rich text.
    box.setTextFormat(Qt::PlainText);
    if (message.defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(message.defaultButton);
    return static_cast<QMessageBox::StandardButton>(execModal(box));
}

} // namespace

QMessageBox::StandardButton showMessage(const Message &message)
{
    return seams().message ? seams().message(message) : realMessage(message);
}

int execModal(QDialog &box)
{
    // The QPointer becomes null if the owner window is deleted while the box runs.
    const QPointer<QWidget> owner = box.parentWidget() ? box.parentWidget()->window() : nullptr;
    const int answer = box.exec();
    // While another modal box is still open, the keyboard is left with it.
    if (owner && owner->isVisible() && !QApplication::activeModalWidget())
        owner->activateWindow();
    return answer;
}

void openAddress(const QString &address)
{
    if (seams().address) {
        seams().address(address);
        return;
    }
    shellOpen(address);
}

QDate today()
{
    return seams().date ? seams().date() : QDate::currentDate();
}

QLocale regionalFormat()
{
    return seams().format ? seams().format() : QLocale::system();
}

void seedRandom()
{
    // Milliseconds since the epoch, cut to their low 32 bits.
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
void setFormatSource(FormatSource source) { seams().format = std::move(source); }
void setRandomSource(RandomSource source) { seams().random = std::move(source); }
void setProcessEnd(ProcessEnd handler) { seams().end = std::move(handler); }

} // namespace Platform
