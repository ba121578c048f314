#include "gst/InputTaxPosted.h"

#include <QtCore/QStringList>
#include <QtSql/QSqlQuery>

#include <cmath>

#include "common/Db.h"
#include "common/InputCredit.h"
#include "common/modFormat.h"
#include "common/modUpdateMasterBalance.h"
#include "gst/Gstr3bFigures.h"

namespace InputTaxPosted {

namespace {

// The four accounts in the order of Tax's figures.
constexpr qint64 kAccounts[] = {901, 902, 903, 906};
const char *const kNames[] = {"SGST", "CGST", "IGST", "Cess"};

double &figure(Tax &t, int i)
{
    return i == 0 ? t.sgst : i == 1 ? t.cgst : i == 2 ? t.igst : t.cess;
}

double figure(const Tax &t, int i)
{
    return i == 0 ? t.sgst : i == 1 ? t.cgst : i == 2 ? t.igst : t.cess;
}

bool differs(double a, double b)
{
    return std::abs(Round2(a) - Round2(b)) >= 0.005;
}

}  // namespace

QList<Bill> BillsPostedOtherwise(const Db &db, const QDate &from, const QDate &to)
{
    QVariantList params;
    QStringList kinds;
    for (const char *k : {"Purchase", "Purchase Return", "Debit Note", "Exp. Voucher"}) {
        Q_ASSERT(InputCredit::PurchaseSideKind(QLatin1String(k)));
        kinds << QStringLiteral("?");
        params << QString::fromLatin1(k);
    }
    QString days = QStringLiteral("1 = 1");
    if (from.isValid() || to.isValid()) {
        const Balance::DaySpan span = Balance::DaysOf(QStringLiteral("EntryDate"), from, to);
        days = span.condition;
        params << span.values;
    }
    const QString party = InputCredit::PartySql();
    const QString cess = QStringLiteral("(coalesce(AdditionalTaxAmount,0) + coalesce(SpecialCessAmt,0))");
    const QString taxes[] = {QStringLiteral("coalesce(SGSTAmount,0)"), QStringLiteral("coalesce(CGSTAmount,0)"),
                             QStringLiteral("coalesce(IGSTAmount,0)"), cess};
    QStringList credit, posted;
    for (int i = 0; i < 4; ++i) {
        credit << QStringLiteral("sum(CASE WHEN %1 THEN %2 ELSE 0 END) AS c%3").arg(party, taxes[i]).arg(i);
        posted << QStringLiteral("sum(CASE WHEN AccountID = %1 THEN coalesce(Amount1,0) ELSE 0 END)").arg(kAccounts[i]);
    }
    // The returns' rows of a bill are its VAT rows and its charges' tax
    // rows (Gstr3b::InwardTaxRowsSql), which carry the marks of its first VAT
    // row: a bill with tax the returns do not count has a VAT row of such a
    // mark. Only those bills are read whole, each table by its voucher index
    // (the charges' too), not every purchase of the days.
    const QString sql =
        QStringLiteral("WITH cand AS MATERIALIZED (SELECT DISTINCT VoucherID FROM VAT WHERE TransactionType IN (%1) "
                       "AND %2 AND NOT %3), "
                       "billRows AS (SELECT VoucherID, min(TransactionType) AS kind, min(EntryDate) AS day, "
                       "max(coalesce(PurchaseBillNo,'')) AS billNo, max(coalesce(PartyName,'')) AS party, %4 "
                       "FROM VAT WHERE VoucherID IN (SELECT VoucherID FROM cand) GROUP BY VoucherID), "
                       "chargeRows AS (SELECT VoucherID, %4 FROM (%5) GROUP BY VoucherID), "
                       "posted AS (SELECT VoucherID, %6 FROM Ledger WHERE VoucherID IN (SELECT VoucherID FROM cand) "
                       "AND AccountID IN (901, 902, 903, 906) GROUP BY VoucherID) "
                       "SELECT r.VoucherID, r.kind, r.day, r.billNo, r.party, "
                       "r.c0 + coalesce(c.c0,0), r.c1 + coalesce(c.c1,0), r.c2 + coalesce(c.c2,0), r.c3 + coalesce(c.c3,0), "
                       "p.*, (SELECT VchNo FROM Voucher WHERE VoucherID = r.VoucherID) "
                       "FROM billRows r LEFT JOIN chargeRows c ON c.VoucherID = r.VoucherID "
                       "LEFT JOIN posted p ON p.VoucherID = r.VoucherID ORDER BY r.day, r.VoucherID")
            .arg(kinds.join(QLatin1Char(',')), days, party, credit.join(QStringLiteral(", ")),
                 Gstr3b::ChargeTaxRowsSql(QStringLiteral("SELECT VoucherID FROM cand")), posted.join(QStringLiteral(", ")));
    QSqlQuery q = db.query(sql, params);
    QList<Bill> out;
    while (q.next()) {
        Bill b;
        b.voucherId = q.value(0).toLongLong();
        b.kind = q.value(1).toString();
        b.date = DbValue::fromStoredDate(q.value(2));
        b.billNo = q.value(3).toString().trimmed();
        if (b.billNo.isEmpty())
            b.billNo = QString::number(q.value(14).toLongLong());
        b.party = q.value(4).toString().trimmed();
        bool other = false;
        for (int i = 0; i < 4; ++i) {
            figure(b.credit, i) = Round2(q.value(5 + i).toDouble());
            figure(b.posted, i) = Round2(q.value(10 + i).toDouble());
            other = other || differs(figure(b.posted, i), figure(b.credit, i));
        }
        if (other)
            out << b;
    }
    return out;
}

QString Notice(const QList<Bill> &bills)
{
    if (bills.isEmpty())
        return {};
    // What the accounts hold beyond the credit, as the shop reads them off
    // the accounts: a return or a note lowers it.
    const auto beyond = [](const Tax &posted, const Tax &credit) {
        QStringList parts;
        for (int i = 0; i < 4; ++i)
            if (differs(figure(posted, i), figure(credit, i)))
                parts << QStringLiteral("%1 %2").arg(QLatin1String(kNames[i]), Format2(Round2(figure(posted, i) - figure(credit, i))));
        return parts.join(QStringLiteral(", "));
    };
    constexpr int kNamed = 20;
    QStringList lines;
    Tax posted, credit;
    for (int i = 0; i < bills.size(); ++i) {
        const Bill &b = bills.at(i);
        for (int t = 0; t < 4; ++t) {
            figure(posted, t) += figure(b.posted, t);
            figure(credit, t) += figure(b.credit, t);
        }
        if (i < kNamed)
            lines << QStringLiteral("    %1 %2 of %3, %4: %5")
                         .arg(b.kind, b.billNo, b.date.toString(QStringLiteral("dd-MM-yyyy")), b.party,
                              beyond(b.posted, b.credit));
    }
    if (bills.size() > kNamed)
        lines << QStringLiteral("    and %1 more, from %2 to %3: the GST self audit (purchase) of those days lists them all")
                     .arg(bills.size() - kNamed)
                     .arg(bills.at(kNamed).date.toString(QStringLiteral("dd-MM-yyyy")),
                          bills.last().date.toString(QStringLiteral("dd-MM-yyyy")));
    const QString count = bills.size() == 1 ? QStringLiteral("1 saved bill keeps")
                                            : QStringLiteral("%1 saved bills keep").arg(bills.size());
    return count +
           QStringLiteral(" tax on the input tax accounts that no return counts as input tax credit (%1 in all):\n")
               .arg(beyond(posted, credit)) +
           lines.join(QLatin1Char('\n')) +
           QStringLiteral("\nAn earlier release of the program posted the tax on a bill from a supplier without a "
                          "GSTIN to those accounts, and took a GSTIN of blanks for one. A supplier without one "
                          "issues no tax invoice, so the tax on such a bill is no input tax credit: GSTR-3B leaves it "
                          "out of table 4 and GSTR-2 reads it \"Ineligible\", though a return filed for its month "
                          "before the update may have counted it. Open each bill and save it again: its tax is then "
                          "posted with the cost of the goods or expense it was paid on, and the input tax accounts "
                          "hold the credit the returns count. The GST self audit (purchase) names such bills while "
                          "any remain.");
}

}  // namespace InputTaxPosted
