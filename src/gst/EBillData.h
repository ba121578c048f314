#pragma once
// What the bill print dialog's e-invoice, e-way bill and E-Bill documents
// read of one saved bill: the company row, the voucher, its party and its
// item lines (in the order they were saved), with the value rules the
// documents share: a column's text (NULL is empty), its number (a text read
// by its leading number, blanks skipped; NULL is 0), its stored form (a
// number column as a number, a text column as text, NULL as the number 0),
// the GST unit code of a line and the place of supply of the e-way
// documents. Every read is a bound query; a failing read throws DbError.

#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtSql/QSqlRecord>
#include <optional>
#include <vector>

class Db;
class JsonValue;

namespace EBillData {

struct Bill {
    std::optional<QSqlRecord> company;  // the Company row (the table's first)
    std::optional<QSqlRecord> voucher;  // the Voucher row of the bill
    std::optional<QSqlRecord> party;    // the Account row of the voucher's PartyID
    std::vector<QSqlRecord> lines;      // the Inventory rows, in saved order
};

// Reads the bill. The party and lines are read only when the voucher exists.
Bill Read(const Db &company, qint64 voucherId);
// The first Company row, or none.
std::optional<QSqlRecord> CompanyRow(const Db &company);

QString Text(const std::optional<QSqlRecord> &row, const char *column);
QString Text(const QSqlRecord &row, const char *column);
double Number(const QSqlRecord &row, const char *column);
double Number(const std::optional<QSqlRecord> &row, const char *column);
// True when the column holds no value or the empty text.
bool IsEmpty(const QSqlRecord &row, const char *column);
// A number column as a JSON number, a text column as a JSON string, NULL as
// the number 0.
JsonValue Stored(const QSqlRecord &row, const char *column);
// The text of a stored number as the books write it back (no grouping, at
// most 15 significant digits): 2.5 gives "2.5", 9 gives "9".
QString NumberText(const QSqlRecord &row, const char *column);

// The GST unit code of a unit's OT1 ("code-description"): the part before
// the first "-", the whole text without one, "PCS" for an empty or missing
// unit.
QString UnitCode(const std::optional<QString> &unitOt1);

// Unit OT1 texts by UnitID (a small table: read once per document).
QHash<qint64, QString> UnitCodes(const Db &company);

// A state code as the number its text begins with ("07" gives 7, empty 0).
int StateNumber(const QString &code);
// The e-way documents' place of supply: intra-state only when both codes
// hold a state number and the numbers agree; an empty party code is
// inter-state.
bool IsIntraState(const QString &partyCode, const QString &companyCode);

// The bill number with every blank removed.
QString BillNumberWithoutBlanks(const QString &billNo);
// A stored date as "dd/MM/yyyy" (empty when it cannot be read).
QString SlashDate(const QSqlRecord &row, const char *column);

}  // namespace EBillData
