#pragma once
// The login state every part of the program reads: the year values derived
// from the company's FinancialYear row and the main window's caption.

#include <QtCore/QString>

class Db;

namespace LoginLogic {

// The year globals (dates, texts, years, code, caption year) from the first
// FinancialYear row; nothing changes when the table is empty.
void LoadYearGlobals(const Db &company);

// The main window's caption after a login.
QString MainCaption(const QString &programName);

// The program file's name without its extension.
QString ProgramName();

}  // namespace LoginLogic
