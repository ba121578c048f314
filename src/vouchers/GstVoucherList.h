#pragma once
// The register of GST vouchers: a period's vouchers narrowed by kind and a
// prefix search on one column, the rows as the list shows them, the four
// totals, and the list's print staging rows.

#include <QtCore/QDate>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <vector>

class Db;

namespace GstVouchers {

const QStringList &ListKindChoices();    // "---All Voucher---" first
const QStringList &ListSearchChoices();  // "PartyName" first

struct ListRow {
    qint64 voucherId = 0;
    QString kind;  // as stored ("Purchase"); entry is how the list shows it
    QString date, entry, terms, partyName, billNo;
    QString taxableAmt, taxAmt, charges, totalAmt;  // "0.00"
};

// The boxes add every listed voucher's figures as the list shows them,
// whatever its kind: a credit note or a purchase return is added in as a
// sale is. What they add is said (sums) once the list holds more than one
// kind; empty while it holds one kind or none.
struct ListTotals {
    QString taxable = QStringLiteral("0"), tax = QStringLiteral("0"), charges = QStringLiteral("0"),
            total = QStringLiteral("0");
    QString sums;
};

struct ListQuery {
    QDate from, to;
    QString kind;        // a kind, or "---All Voucher---"
    QString searchColumn = QStringLiteral("PartyName");
    QString searchText;  // pattern characters keep their meaning
};

// "Purchase" shows as "Prch".
QString ListEntryText(const QString &kind);
// The "##0.00#" form of the totals.
QString FormatListTotal(double value);

std::vector<ListRow> LoadList(const Db &db, const ListQuery &query);
ListTotals TotalList(const std::vector<ListRow> &rows);

// Empties the staging table and writes one row per list row, in list order,
// in one transaction; the last row carries in T18 what the Total row adds
// (ListTotals::sums of the same rows), printed under it.
void StageListPrint(const Db &catalogDb, const Db &companyDb, const std::vector<ListRow> &rows, const QDate &from,
                    const QDate &to);

}  // namespace GstVouchers
