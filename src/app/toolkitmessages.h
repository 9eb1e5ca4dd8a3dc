#pragma once

// What the toolkit reports. The program has no log, and page addresses carry
// what the user typed, so everything it would print goes nowhere but for
// what explains a failure that stops the program:
// - warnings and errors of the platform integration (categories "qt.qpa."),
//   such as "could not connect to display :97": they name displays, plugins
//   and protocol errors, never text of the program's windows;
// - the end of the program: a fatal message, or the connection to the
//   display broken ("The X11 connection broke: ...", "The Wayland connection
//   broke. ..."), after which the toolkit would end the process by itself. It
//   is printed unless an earlier line has said why already, and the process
//   ends there with status 1: no abort, no core file.
// Each message is one line on standard error, after the program's name.
// Debug and information messages never pass, whatever the logging rules.

#include <QtGlobal>

#include <string>

class QString;

// Whether the message ends the program.
bool toolkitMessageEndsProgram(QtMsgType type, const QString &text);

// The line printed for a message, or nothing when it is dropped. `explained`
// says whether an earlier line already gave the cause.
std::string toolkitMessageLine(QtMsgType type, const char *category, const QString &text, bool explained,
                               const std::string &program);

// Installs the handler; `program` names the program in each line.
void installToolkitMessageHandler(const char *program);
