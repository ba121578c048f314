#pragma once
// The register of one other-charges head (bill sundry) over a period: every
// charge row of the head whose voucher is dated in the period, with the bill
// it sits on and the charge itself, three totals and the print rows. The
// head is matched by its whole name in any letter case: heads are picked
// from the stored names, so no character of a name acts as a wildcard.

#include <QtCore/QDate>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <vector>

class Db;

namespace OtherChargeReport {

// The heads, by name. Throws DbError.
QStringList Heads(const Db &db);

struct Row {
    qint64 voucherId = 0;
    QDate date;
    QString type, billNo, party, sign;
    double billAmount = 0, onValue = 0, percentage = 0, amount = 0;
};

// Rows by voucher date, then voucher, then as stored. Throws DbError.
std::vector<Row> Load(const Db &db, const QString &head, const QDate &from, const QDate &to);

// The list's ten column texts.
QString ColumnText(const Row &row, int column);
constexpr int kColumns = 10;

struct Totals {
    QString billAmount = QStringLiteral("0"), onValue = QStringLiteral("0"), amount = QStringLiteral("0");
};
// Plain sums of the Bill Amt, On Value and Amt columns (a "-" charge adds
// its stored amount like a "+" one).
Totals Total(const std::vector<Row> &rows);

// The print rows of "OtherChargesReport", headed with the head and period
// the list was loaded for. Throws.
void StagePrint(const Db &catalog, const Db &company, const std::vector<Row> &rows, const Totals &totals, const QString &head,
                const QDate &from, const QDate &to);

}  // namespace OtherChargeReport
