#pragma once

// What the toolkit reports. The program has no log, and page addresses carry
// what the user typed, so nothing the toolkit says is printed but the cause
// of a failure that ends the program: a fatal message, or the connection to
// the display broken ("The X11 connection broke: ...", "The Wayland
// connection broke. ..."), after which the toolkit would end the process by
// itself. The cause printed is the last warning of the platform integration
// before it (categories "qt.qpa.", such as "could not connect to display
// :97": they name displays, plugins and protocol errors, never text of the
// program's windows), or else the ending message itself; one line on
// standard error after the program's name. The process then ends with
// status 1: no abort, no core file. Warnings that no failure follows (a
// missing Wayland platform before the fall-back to X11) print nothing, and
// debug and information messages are never even kept.

#include <QString>
#include <QtGlobal>

#include <optional>
#include <string>

class ToolkitMessageFilter
{
public:
    explicit ToolkitMessageFilter(std::string program);

    // Takes one message; gives the line to print when it ends the program.
    std::optional<std::string> take(QtMsgType type, const char *category, const QString &text);

    static bool endsProgram(QtMsgType type, const QString &text);

    // The line's cause in the user's language: `wording` holds %1 for the
    // toolkit's own words, which are English. Empty: the cause alone.
    void setCauseWording(const QString &wording) { causeWording = wording; }

private:
    std::string program;
    QString platformWarning;
    QString causeWording;
};

// Reports the line where the user sees it (standard error; on Windows, where
// a program started from its menu has none, also a message box) and ends the
// process with status 1 at once: no half-run clean-up against a display
// that is gone.
[[noreturn]] void endWithFailure(const std::string &line);

// Installs the handler; `program` (argv[0]) names the program in its line,
// and `causeWording` words its cause (see setCauseWording).
void installToolkitMessageHandler(const char *program, const QString &causeWording = {});
