/*
 * Split turns a setting's text into program and arguments, Start launches the result, and
 * ReportFailure shows the box when that fails.
 */
#include "app/StartProgram.h"

#include <QtCore/QProcess>

#include "common/Facades.h"
#include "common/ErrorBox.h"

namespace StartProgram {

CommandLine Split(const QString &commandLine)
{
    // Blank text gives no parts and so an empty command; otherwise the first part is the program.
    QStringList parts = QProcess::splitCommand(commandLine.trimmed());
    CommandLine c;
    if (parts.isEmpty())
        return c;
    c.program = parts.takeFirst();
    c.arguments = parts;
    return c;
}

bool Start(const CommandLine &command)
{
    // An empty command gives false without a box, so a caller that wants a message must show its
    // own.
    if (command.isEmpty())
        return false;
    if (Companions::StartDetached(command.program, command.arguments))
        return true;
    ReportFailure(53, QStringLiteral("File not found: ") + command.program);
    return false;
}

void ReportFailure(int number, const QString &description)
{
    MsgBox::Show(ErrorText(number, description + QLatin1Char(' ')), MsgBox::vbInformation, QString());
}

}  // namespace StartProgram
