/*
 * A single function-local filter sees every toolkit message through the installed handler. It
 * remembers the latest platform-integration warning, and when a message ends the program it turns
 * that warning, or else the message's first line, into one line that endWithFailure prints before
 * ending the process.
 */
#include "toolkitmessages.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstring>

namespace {

QString firstLine(const QString &text)
{
    return text.section(QLatin1Char('\n'), 0, 0).trimmed();
}

ToolkitMessageFilter &filter()
{
    // Used as the program's name when argv[0] yields no file name.
    static ToolkitMessageFilter instance {"HXFreeQelvaris"};
    return instance;
}

void handleMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    const std::optional<std::string> line = filter().take(type, context.category, text);
    if (!line)
        return;
    endWithFailure(*line);
}

} // namespace

ToolkitMessageFilter::ToolkitMessageFilter(std::string program)
    : program(std::move(program))
{
}

bool ToolkitMessageFilter::endsProgram(QtMsgType type, const QString &text)
{
    return type == QtFatalMsg || text.startsWith(QLatin1String("The X11 connection broke"))
        || text.startsWith(QLatin1String("The Wayland connection"));
}

std::optional<std::string> ToolkitMessageFilter::take(QtMsgType type, const char *category, const QString &text)
{
    if (endsProgram(type, text)) {
        // Example: after the warning "could not connect to display :97", a fatal message yields
        // "HXFreeQelvaris: could not connect to display :97" and a line feed.
        QString cause = platformWarning.isEmpty() ? firstLine(text) : platformWarning;
        if (cause.isEmpty())
            //: after "HXFreeQelvaris: " on the error output (and in a box on Windows) when the program
            //: cannot go on and the toolkit gave no reason
            cause = QCoreApplication::translate("ToolkitMessageFilter", "the toolkit stopped");
        if (!causeWording.isEmpty())
            cause = causeWording.arg(cause);
        return program + ": " + cause.toStdString() + '\n';
    }
    // Seven is the length of "qt.qpa.", so only that prefix matches; a null category is never
    // compared.
    if ((type == QtWarningMsg || type == QtCriticalMsg) && category && std::strncmp(category, "qt.qpa.", 7) == 0)
        platformWarning = firstLine(text);
    return std::nullopt;
}

void installToolkitMessageHandler(const char *program, const QString &causeWording)
{
    // The file name alone, by the system's own separators.
    const QString name = program ? QFileInfo(QString::fromLocal8Bit(program)).fileName() : QString();
    // An empty name keeps the default filter and its name.
    if (!name.isEmpty())
        filter() = ToolkitMessageFilter(name.toStdString());
    filter().setCauseWording(causeWording);
    qInstallMessageHandler(handleMessage);
}
