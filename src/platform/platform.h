#pragma once

// The program's seams to the desktop: message boxes, the browser, the clock,
// the random draw and the end of the process. Everything else calls these;
// tests replace a handler to script the answers and record what was asked.

#include <QDate>
#include <QLocale>
#include <QMessageBox>
#include <QString>
#include <functional>

class QDialog;

namespace Platform {

// Caption of every message box.
inline const QString applicationTitle = QStringLiteral("HX Qelvaris");

struct Message {
    QString text;
    QMessageBox::Icon icon = QMessageBox::Information;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

// A modal message box with the application title; returns the button pressed.
QMessageBox::StandardButton showMessage(const Message &message);

// Runs a modal box and, once it is answered, gives the keyboard back to the
// window it was opened over, if that is still shown. A window manager does
// so by itself; on a display without one nothing else would, and the keys
// would go to whatever lies under the pointer.
int execModal(QDialog &box);

// Hands a web address to the default browser and returns at once; failures
// are not reported.
void openAddress(const QString &address);

QDate today();
// The user's regional settings, whose short-date format the stored reminder
// date is written in (the system's, whatever the program's language).
QLocale regionalFormat();

// The program-wide generator: seeded from the clock, drawn in [0, 1).
void seedRandom();
float drawRandom();

// Ends the event loop; what follows main()'s exec() ends the process.
void endProcess();

using MessageHandler = std::function<QMessageBox::StandardButton(const Message &)>;
using AddressHandler = std::function<void(const QString &)>;
using DateSource = std::function<QDate()>;
using FormatSource = std::function<QLocale()>;
using RandomSource = std::function<float()>;
using ProcessEnd = std::function<void()>;

// Replace one seam; an empty function restores the real one.
void setMessageHandler(MessageHandler handler);
void setAddressHandler(AddressHandler handler);
void setDateSource(DateSource source);
void setFormatSource(FormatSource source);
void setRandomSource(RandomSource source);
void setProcessEnd(ProcessEnd handler);

} // namespace Platform
