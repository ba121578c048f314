#pragma once
// The filing status of the GSTR-3B returns of a financial year, as the GST
// provider's return tracking reports them: one row per month (April to
// March), each with its status, date of filing, acknowledgement number and
// the period key ("MMyyyy") the provider's entries are matched against.
// Only entries of return type "GSTR3B" count; a later entry for a period
// overwrites an earlier one; once the reply holds any such entry, the months
// without one read "Pending". A failed request, a non-2xx answer or an
// unreadable reply is an error for the user, never an empty year.

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>

namespace Gstr3b {

struct StatusRow {
    QString period;  // "Apr-2024"
    QString status, filedOn, arn;
    QString key;  // "042024"
};

// The twelve month rows of the year from fyStartYear to fyEndYear.
QList<StatusRow> MonthRows(const QString &fyStartYear, const QString &fyEndYear);
// "2024-25" for 2024 and 2025.
QString FinancialYearText(const QString &fyStartYear, const QString &fyEndYear);

struct StatusFill {
    bool ok = false;       // false: error holds the message for the user
    QString error;
    bool cancelled = false;  // the failure is the user's own Cancel of the wait
    bool success = false;  // the provider said success; rows are filled
    QList<StatusRow> rows;
};
// Reads the provider's tracking reply into the month rows.
StatusFill FillStatus(const QByteArray &reply, const QString &fyStartYear, const QString &fyEndYear);
// Asks the provider (token, then tracking) and fills the rows.
StatusFill FetchStatus(const QString &gstin, const QString &fyStartYear, const QString &fyEndYear);

// Writes the rows to a workbook: the company name in row 1 and the title in
// row 2 (each merged over A to I and centred), the headings in row 3 and the
// rows from row 4. Throws std::runtime_error.
void WriteStatusWorkbook(const QString &path, const QString &companyName, const QString &title,
                         const QList<StatusRow> &rows);
// The column headings of the status list.
QStringList StatusHeadings();

}  // namespace Gstr3b
