#pragma once
// The rows of the System Settings window: folders of the program and of the
// open company, opened with the configured file manager, and the system's
// settings pages, each started by a command line held in a setting. A row
// whose program is not configured has no command and is not offered.

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>

#include "app/StartProgram.h"

namespace SystemShortcuts {

struct Row {
    int number;           // shown in the first column
    const char *caption;  // the row's caption
};

// The seventeen rows, in their order.
const QList<Row> &Rows();

struct Command {
    StartProgram::CommandLine line;  // empty: the row is not configured
    QString folder;                  // the folder a folder row opens (else empty)
    bool isEmpty() const { return line.isEmpty(); }
};

// The command of row `index` (0 for the first row) as things stand: the
// program folder, the open company's folder and name, and `today` for the
// weekday folder of the company's backups.
Command CommandFor(int index, const QDate &today);

// The folder of the open company's backups for a day: Backup, the company's
// name (as a plain folder name), the weekday's short name.
QString CompanyBackupFolder(const QDate &today);

}  // namespace SystemShortcuts
