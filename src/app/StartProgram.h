#pragma once
// Outside programs started from the menus and the System Settings window:
// a command line held in a setting is split into the program and its
// arguments (never run through a shell) and started without waiting for it.

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace StartProgram {

struct CommandLine {
    QString program;
    QStringList arguments;
    bool isEmpty() const { return program.isEmpty(); }
};

// Splits a command line as a shell would quote it ("a b" stays one argument).
CommandLine Split(const QString &commandLine);

// Starts the program detached. When it can't be started, shows the error box
// "Error 53", a line break, a blank, the description and a blank, with the
// information icon, and gives false.
bool Start(const CommandLine &command);

// The same error box for any failure of a command.
void ReportFailure(int number, const QString &description);

}  // namespace StartProgram
