#pragma once
// The automatic expense entries: a run of dated entries, one every G days
// from the start of the financial year, each with a whole amount drawn from
// a range, closed by a total block; and their saving, each entry as a
// journal voucher between the chosen expense account and cash (account 1).
// The random source is the caller's seedable generator, so a run can be
// repeated exactly.

#include <QtCore/QDate>
#include <QtCore/QString>

#include "common/AmountText.h"

#include <random>
#include <vector>

class Db;

namespace PlainVouchers {

struct AutoExpInput {
    QDate yearStart;  // the financial year's first day
    QDate endDate;    // the end picker's date
    QString minAmt, maxAmt, factor = QStringLiteral("1"), maxDay = QStringLiteral("2"), narration;
};

// One row of the list: an entry (serial number set) or a row of the total
// block. Its amount cell is written once from its figure (a rule of dashes in
// the block), and the save posts the figure.
struct AutoExpRow {
    QString sn, date, narration, amount;
    AmountText::Paise paise = 0;  // an entry's draw; the total row's sum
    bool isEntry() const { return !sn.isEmpty(); }
};

// Lays out the entries and, when their sum is above 0, the total block.
// A minimum above the maximum or a day gap below 1 is refused with a
// VoucherStore::VoucherError (the run would never end or never draw).
std::vector<AutoExpRow> GenerateEntries(const AutoExpInput &in, std::mt19937 &random);

// Saves every entry row as a journal, all in one transaction: the account
// must exist (exact name, without case) and every date must pass the year
// and journal-freeze tests before anything is written. An entry whose amount
// is 0.00 (a draw from a range that starts at 0) is left out, since a
// voucher of nothing is not saved, and the others are saved; their number
// goes to *zeroLeftOut. Gives the number of vouchers written; 0 with a
// message when nothing was saved.
int SaveEntries(const Db &db, const std::vector<AutoExpRow> &rows, const QString &accountName, const QString &side,
                int *zeroLeftOut = nullptr);
// What the window says after a save: the vouchers written and, when some
// were, the entries of 0.00 left out.
QString SavedMessage(int written, int zeroLeftOut);

// The expense accounts offered (group 25), by name.
QStringList ExpenseAccounts(const Db &db);

}  // namespace PlainVouchers
