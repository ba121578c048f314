#pragma once
// Resetting the open company's year dates and deleting a company's files.

#include <QtCore/QDate>
#include <QtCore/QString>

namespace CompanyYear {

// Writes the year's first and last day into every FinancialYear row of the
// open company and recomputes every year value of the login state. Refuses
// (returns a message) a last day before the first; empty text on success.
QString ResetFinancialYear(const QDate &start, const QDate &end);

}  // namespace CompanyYear

namespace DeleteCompany {

// Why a deletion is refused, or empty text when it may go ahead: the super
// user only, the access word from the settings, never the data folder, a
// folder holding other companies or the open company.
QString Refusal(const QString &folder, const QString &typedWord);
// Deletes the catalogue rows that name exactly this folder, then the folder.
// Throws DbError / std::runtime_error.
void Delete(const QString &folder);

}  // namespace DeleteCompany
