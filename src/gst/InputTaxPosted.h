#pragma once
// The input tax a purchase-side bill posts beside the credit the returns
// count for it. The books post a bill's tax to the input tax accounts (SGST
// 901, CGST 902, IGST 903, Cess 906) only where it is input tax credit
// (InputCredit::TaxIsCost), so those accounts hold what the returns set off.
// Bills an earlier release saved may not: it posted the tax on a bill from a
// supplier without a GSTIN there too, and took a GSTIN of blanks for one
// (whose bills the upgrade marks as from a supplier without one). Such a
// bill is found by comparing, for each bill with rows of a mark whose tax the
// returns do not count, what it posts to those accounts with the credit the
// returns' own rows (Gstr3b::InwardTaxRowsSql, the rule InputCredit) count
// for it; a bill under reverse charge posts its tax there and is counted. The
// first open after the update and the GST self audit (purchase) name them,
// and each is taken right by opening it and saving it again.
//
// They name too the purchase bills an earlier release's purchase window
// saved under a reverse-charge series without their tax (it worked out none
// for such a series): such a bill posts nothing to the input tax accounts or
// to GST Payable (Reverse Charge), and the returns read its value with no
// tax, so the comparison above passes it. A bill is such a one when the
// purchase window, opening it, works out tax its lines do not hold
// (Purchases::ReadPurchaseForEdit, by the rule the save asks); Update then
// posts it. So is a bill under such a series whose tax was typed on it and
// posted as though its supplier were owed it, with nothing owed on GST
// Payable (Reverse Charge): the returns count its tax, the books owe it to
// the supplier. Nothing here writes. Database failures throw DbError.

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>

class Db;

namespace InputTaxPosted {

struct Tax {
    double sgst = 0, cgst = 0, igst = 0, cess = 0;  // cess and special cess together
};

struct Bill {
    qint64 voucherId = 0;
    QString kind;    // its TransactionType
    QString billNo;  // the bill number, else the voucher number
    QString party;
    QDate date;
    Tax posted;  // on the input tax accounts, debits less credits
    Tax credit;  // what the returns count as input tax credit
    // A purchase under reverse charge: the tax its lines' own rates give
    // that the bill does not hold, and the whole tax it owes by reverse
    // charge (its lines' and charges') that it owes nowhere.
    Tax notHeld;
    Tax owedNowhere;
};

// The bills of the days from..to (every day where both are invalid) whose
// tax on the input tax accounts differs from the credit the returns count
// for them, oldest first.
QList<Bill> BillsPostedOtherwise(const Db &db, const QDate &from = {}, const QDate &to = {});

// The purchase bills of the days (every day where both are invalid) the
// shop pays by reverse charge that owe none of their tax on GST Payable
// (Reverse Charge): those whose lines do not hold the tax their own rates
// give, and those that hold it but were posted as though the supplier were
// owed it, as the purchase window finds them when it opens them (the
// company's state code places a bill that stored no place of supply),
// oldest first.
QList<Bill> BillsWithoutReverseChargeTax(const Db &db, const QString &companyStateCode, const QDate &from = {},
                                         const QDate &to = {});

// What the shop is told of such bills: which they are (the first ones by
// name, with the tax each keeps on those accounts beyond its credit, or the
// tax it does not hold) and how to take them right. Empty for no bills.
QString Notice(const QList<Bill> &postedOtherwise, const QList<Bill> &withoutReverseChargeTax);
// The same of the bills posted otherwise alone.
QString Notice(const QList<Bill> &bills);

}  // namespace InputTaxPosted
