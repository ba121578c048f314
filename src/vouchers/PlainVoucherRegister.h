#pragma once
// The registers of the plain vouchers: the posting lines of one kind for a
// period, selected by the register's heading ("JOURNAL REGISTER"), ordered by
// date, voucher and side (so a voucher's credit lines come before its debit
// lines), with the date and type on a voucher's first row only; the two
// totals as the list shows them; the optional search rows; and the staging
// of the list for the "DayBook" layout.

#include <QtCore/QDate>
#include <QtCore/QString>

#include <optional>
#include <vector>

class Db;

namespace PlainVouchers {

struct RegisterRow {
    qint64 voucherId = 0;
    QString date;    // "dd-MM-yyyy" on a voucher's first row, else empty
    QString type;    // the kind on a voucher's first row, else empty
    QString account;
    QString debit;   // "0.00" when DC is "D", else empty
    QString credit;  // "0.00" for any other DC, else empty
    QString narration;
    qint64 debitPaise = 0, creditPaise = 0;  // the two cells as shown, in paise
};

// The search rows of the register. An empty box adds no condition.
struct RegisterSearch {
    QString on;  // "AccountName", "LongNarration" or "No."
    QString text;     // a literal prefix, without case
    QString amountOp;  // "Equal To [=]", "Greater Than [>]", ...
    QString amountText;
};

// The kind a register heading lists; empty for any other heading.
QString RegisterKind(const QString &heading);

// The rows of the register for the period, both days included. An unknown
// heading gives no rows. Throws DbError.
std::vector<RegisterRow> ReadRegister(const Db &db, const QString &heading, const QDate &from, const QDate &to,
                                      const RegisterSearch &search = {});

// The totals of the Debit and Credit columns in the "##0.00#" form; "0"
// for an empty list.
struct RegisterTotals {
    QString debit, credit;
};
RegisterTotals TotalsOf(const std::vector<RegisterRow> &rows);

// Stages the list as it stands, with the heading, the period and the totals
// shown, for the "DayBook" layout.
void StageRegisterPrint(const Db &catalogDb, const Db &companyDb, const std::vector<RegisterRow> &rows,
                        const QString &heading, const QDate &from, const QDate &to, const RegisterTotals &totals);

}  // namespace PlainVouchers
