/*
 * Draws a run of dated expense entries and posts them as two-sided journals against account 1.
 * GenerateEntries checks the typed range, steps through the dates and hands back display rows that
 * also carry their amounts in paise. SaveEntries takes such rows, sets aside the total block and
 * the zero amounts, tests every remaining date and then writes the vouchers inside one outer
 * transaction. SavedMessage words the two counts that the save gives back.
 */
#include "vouchers/PlainVoucherAutoExp.h"

#include "common/AmountText.h"
#include "common/Db.h"
#include "common/Facades.h"
#include "common/VoucherStore.h"
#include "common/globals.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "vouchers/PlainVoucherDraft.h"

#include <cmath>

namespace PlainVouchers {

namespace plain_voucher_auto_exp {

// A fraction 0 <= r < 1 of single precision, drawn from the top 24 bits.
float fraction(std::mt19937 &random)
{
    // A float holds every 24-bit integer exactly, so the largest draw is 16777215/16777216 and
    // never rounds up to 1. The amount formula relies on that to stay below its upper edge.
    return float(random() >> 8) * (1.0f / 16777216.0f);
}

}  // namespace plain_voucher_auto_exp

std::vector<AutoExpRow> GenerateEntries(const AutoExpInput &in, std::mt19937 &random)
{
    // The range is typed: a text that is no amount is refused rather than
    // read as 0 (a run of nothing) or as the number it begins with.
    const struct {
        const char *field;
        const QString &text;
    } typed[] = {{"Minimum Amount", in.minAmt}, {"Maximum Amount", in.maxAmt}, {"M.Factor", in.factor}};
    for (const auto &t : typed)
        if (const QString refusal =
                AmountText::Refusal({{QString::fromLatin1(t.field), t.text, AmountText::Sign::NotNegative}});
            !refusal.isEmpty())
            throw VoucherStore::VoucherError(refusal);
    const double maxAmt = AmountText::Value(in.maxAmt), minAmt = AmountText::Value(in.minAmt),
                 factor = AmountText::Value(in.factor);
    if (minAmt > 0 && RoundToInteger(minAmt) > RoundToInteger(maxAmt))
        throw VoucherStore::VoucherError(QStringLiteral("The minimum amount is above the maximum amount."));
    // A fractional gap is cut down to whole days: 2.7 steps by 2, and 0.9 becomes 0 and is
    // refused. A gap of 0 would leave the date standing still in the loop below.
    const qint64 gap = qint64(std::floor(Val(in.maxDay)));
    if (gap < 1)
        throw VoucherStore::VoucherError(QStringLiteral("The day difference between entries must be at least 1."));

    std::vector<AutoExpRow> rows;
    // Starting one day before the year puts the first entry on the last day of the first gap. With
    // a year starting on 1 April and a gap of 2, the entries fall on 2 April, 4 April and so on.
    QDate previous = in.yearStart.addDays(-1);
    qint64 n = 1;
    double sum = 0;
    for (;;) {
        AutoExpRow r;
        r.sn = QString::number(n);
        const QDate date = previous.addDays(gap);
        if (!date.isValid())
            throw VoucherStore::VoucherError(QStringLiteral("Date not valid!!!"));
        r.date = FormatDMY(date);
        r.narration = in.narration;
        const float f = plain_voucher_auto_exp::fraction(random);
        // The floor gives whole amounts. With minimum 100, maximum 200 and factor 1 the product
        // runs from 0 to just under 101, so both 100 and 200 can be drawn; without the factor 200
        // could not.
        const double amount = std::floor(((maxAmt - minAmt) + factor) * double(f) + minAmt);
        r.amount = Format2(amount);
        r.paise = AmountText::ToPaise(amount);
        sum += amount;
        rows.push_back(r);
        previous = date;
        ++n;
        // The next entry would fall one day after this cursor, so the run goes on only while the
        // end date reaches it. After 2 April with a gap of 2, an end date of 3 April stops and 4
        // April gives one more entry. The first entry is laid out before this test, and an invalid
        // end date stops after it.
        const QDate cursor = date.addDays(gap - 1);
        if (!in.endDate.isValid() || in.endDate <= cursor)
            break;
    }
    if (sum > 0) {
        const QString line(49, QLatin1Char('-')), under(16, QLatin1Char('-'));
        // The block's rows have no serial number, which is how isEntry() keeps them out of the
        // save.
        rows.push_back({QString(), QString(), line, under});
        rows.push_back({QString(), QString(), QStringLiteral("     Total : "), Format2(sum), AmountText::ToPaise(sum)});
        rows.push_back({QString(), QString(), line, under});
    }
    return rows;
}

int SaveEntries(const Db &db, const std::vector<AutoExpRow> &rows, const QString &accountName, const QString &side,
                int *zeroLeftOut)
{
    // Cleared first so that every early return reports none left out; the real count is set after
    // the run has committed.
    if (zeroLeftOut)
        *zeroLeftOut = 0;
    if (rows.empty()) {
        MsgBox::Show(QStringLiteral("No Item to Save"), MsgBox::vbInformation, QString());
        return 0;
    }
    const auto account = VoucherStore::ReadAccountByName(db, accountName);
    if (!account) {
        MsgBox::Show(QStringLiteral("Please select a valid account"), MsgBox::vbInformation, QString());
        return 0;
    }
    const auto cash = VoucherStore::ReadAccount(db, 1);
    if (!cash)
        throw VoucherStore::VoucherError(QStringLiteral("The cash account (1) is missing."));
    // Every date is tested before anything is written. Entries of 0.00 are
    // no vouchers: they are left out, and the run goes on without them.
    std::vector<QDate> dates;
    // These point into the caller's rows and run parallel to dates: entry k belongs to date k, so
    // both lists must grow together.
    std::vector<const AutoExpRow *> entries;
    int zero = 0;
    for (const AutoExpRow &r : rows) {
        if (!r.isEntry())
            continue;
        // Tested ahead of the date, so a zero entry can't stop the run through a date that fails.
        if (r.paise == 0) {
            ++zero;
            continue;
        }
        const QDate d = ParseUserDate(r.date);
        if (!d.isValid()) {
            MsgBox::Show(QStringLiteral("Date not valid!!!"), MsgBox::vbInformation, QString());
            return 0;
        }
        if (!IsDateInFinancialYear(d) || !CheckJournalFreeze(d))
            return 0;
        dates.push_back(d);
        entries.push_back(&r);
    }
    if (entries.empty()) {
        MsgBox::Show(QStringLiteral("Every amount of this run is 0.00: nothing is saved."), MsgBox::vbInformation,
                     QString());
        return 0;
    }
    // Any side other than "C" is taken as a debit of the chosen account.
    const QString mine = side == QLatin1String("C") ? QStringLiteral("C") : QStringLiteral("D");
    const QString other = mine == QLatin1String("D") ? QStringLiteral("C") : QStringLiteral("D");
    const QString kind = QStringLiteral("Journal");
    // One transaction for the run: a failure at any entry writes none, so
    // saving again never posts an entry twice.
    DbTransaction run(db);
    int written = 0;
    for (size_t k = 0; k < entries.size(); ++k) {
        const AutoExpRow &r = *entries[k];
        const QDate date = dates[k];
        // Posted from the paise figure, not from the formatted cell, so display formatting can't
        // change the amount.
        const double amount = AmountText::Rupees(r.paise);
        VoucherStore::VoucherWriter w(db);
        const qint64 id = w.takeNewId();
        w.insert(QStringLiteral("Voucher"), {{QStringLiteral("VoucherID"), id},
                                             {QStringLiteral("TransactionType"), kind},
                                             {QStringLiteral("VchNo"), qint64(Val(r.sn))},
                                             {QStringLiteral("EntryDate"), DbValue::isoDate(date)},
                                             {QStringLiteral("LongNarration"), QString("")},
                                             {QStringLiteral("UserID"), DbValue::text(gUserID)},
                                             {QStringLiteral("UserName"), DbValue::text(gUserName)}});
        const VoucherStore::VoucherHead head{id, date, kind};
        const VoucherStore::Row users{{QStringLiteral("UserID"), DbValue::text(gUserID)},
                                      {QStringLiteral("UserName"), DbValue::text(gUserName)}};
        // Both lines carry the same amount on opposite sides, which balances the voucher, and each
        // names the other's account in ot5.
        VoucherStore::Posting mineLine;
        mineLine.account = *account;
        mineLine.account.name = accountName;
        mineLine.amount = amount;
        mineLine.dc = mine;
        mineLine.ot5 = QStringLiteral("Cash");
        mineLine.om6 = r.narration;
        mineLine.shortNarration = r.narration;
        mineLine.extra = users;
        w.post(head, mineLine);
        VoucherStore::Posting cashLine;
        cashLine.account = *cash;
        cashLine.amount = amount;
        cashLine.dc = other;
        cashLine.ot5 = accountName;
        cashLine.om6 = r.narration;
        cashLine.shortNarration = r.narration;
        cashLine.extra = users;
        w.post(head, cashLine);
        w.commit();
        ++written;
    }
    // The entries' own commits come before this one; the count is handed back after the whole run
    // is kept.
    run.commit();
    if (zeroLeftOut)
        *zeroLeftOut = zero;
    return written;
}

QString SavedMessage(int written, int zeroLeftOut)
{
    QString text = QString::number(written) + QStringLiteral(" Enties Saved");
    if (zeroLeftOut == 1)
        text += QStringLiteral("\n1 entry of 0.00 was left out: a voucher of nothing is not saved.");
    else if (zeroLeftOut > 1)
        text += QStringLiteral("\n%1 entries of 0.00 were left out: a voucher of nothing is not saved.").arg(zeroLeftOut);
    return text;
}

QStringList ExpenseAccounts(const Db &db)
{
    return TextColumn(db, QStringLiteral("SELECT AccountName FROM Account WHERE AccountsGroupID IN (25) ORDER BY AccountName"));
}

}  // namespace PlainVouchers
