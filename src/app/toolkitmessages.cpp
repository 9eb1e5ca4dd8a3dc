/*
 * Sends every Qt message through one handler. The handler prints at most one line on standard
 * error, and only for platform-integration problems or for messages that end the program.
 * toolkitMessageLine builds the line and toolkitMessageEndsProgram decides the exit. A shared flag
 * lets a program-ending message print only when no earlier line was printed.
 * installToolkitMessageHandler must run first so that each line starts with the program's name.
 */
#include "toolkitmessages.h"

#include <QString>

#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

std::string &programName()
{
    // A static local, so the name exists before the handler first reads it.
    static std::string name;
    return name;
}

bool causeGiven = false;

void handleMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    const std::string line = toolkitMessageLine(type, context.category, text, causeGiven, programName());
    if (!line.empty()) {
        std::fputs(line.c_str(), stderr);
        std::fflush(stderr);
        // Any printed line, a platform warning included, counts as the cause of a later end.
        causeGiven = true;
    }
    if (toolkitMessageEndsProgram(type, text))
        ::_exit(1); // no half-run clean-up against a display that is gone
}

} // namespace

bool toolkitMessageEndsProgram(QtMsgType type, const QString &text)
{
    return type == QtFatalMsg || text.startsWith(QLatin1String("The X11 connection broke"))
        || text.startsWith(QLatin1String("The Wayland connection"));
}

std::string toolkitMessageLine(QtMsgType type, const char *category, const QString &text, bool explained,
                               const std::string &program)
{
    const bool platformProblem = (type == QtWarningMsg || type == QtCriticalMsg) && category
        && std::strncmp(category, "qt.qpa.", 7) == 0;
    const bool unexplainedEnd = toolkitMessageEndsProgram(type, text) && !explained;
    if (!platformProblem && !unexplainedEnd)
        return {};
    // One line: the first line of the text.
    QString cause = text.section(QLatin1Char('\n'), 0, 0).trimmed();
    if (cause.isEmpty())
        cause = QStringLiteral("the toolkit stopped");
    return program + ": " + cause.toStdString() + '\n';
}

void installToolkitMessageHandler(const char *program)
{
    const char *slash = program ? std::strrchr(program, '/') : nullptr;
    // "/usr/bin/x" gives "x"; a null or empty argument falls back to the fixed name.
    programName() = slash ? slash + 1 : (program && *program ? program : "HXFreeQelvaris");
    qInstallMessageHandler(handleMessage);
}
