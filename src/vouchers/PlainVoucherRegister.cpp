/*
 * Turns the ledger lines of one voucher kind and period into display rows, adds them up and stages
 * them for printing. The register's heading picks the kind, and the SQL text grows condition by
 * condition alongside a list of values bound by position. Each row carries its amount twice, as
 * text to show and as whole paise, so the totals add integers and don't parse the shown text.
 * Printing takes the rows and totals it is handed and does not query the ledger itself.
 */
#include "vouchers/PlainVoucherRegister.h"

#include "common/Db.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "common/modUpdateMasterBalance.h"
#include "printing/ReportPrintPipeline.h"
#include "vouchers/PlainVoucherDraft.h"

#include <sqlite3.h>

#include <cmath>
#include <memory>

namespace PlainVouchers {

namespace plain_voucher_register {

struct RegisterKindEntry {
    const char *heading;
    const char *kind;
    bool plainOnly;  // notes: the GST notes of the same kind stay out
};

// The match is exact, case included. The pointer leads into a static table, so it stays valid
// after the call; null means the heading is no register.
const RegisterKindEntry *findKind(const QString &heading)
{
    static const RegisterKindEntry kinds[] = {
        {"PAYMENT REGISTER", "Payment", false},        {"RECEIPT REGISTER", "Receipt", false},
        {"JOURNAL REGISTER", "Journal", false},        {"CONTRA REGISTER", "Contra", false},
        {"DEBIT NOTE REGISTER", "Debit Note", true},   {"CREDIT NOTE REGISTER", "Credit Note", true}};
    for (const auto &k : kinds)
        if (heading == QLatin1String(k.heading))
            return &k;
    return nullptr;
}

// The result goes into the SQL text itself, because an operator cannot be a bound value. Only
// literals of this table can therefore reach the query.
const char *amountOperator(const QString &choice)
{
    static const std::pair<const char *, const char *> ops[] = {
        {"Equal To [=]", "="},
        {"Greater Than [>]", ">"},
        {"Less Than [<]", "<"},
        {"Greater Than / Equal To [>=]", ">="},
        {"Less Than / Equal To [<=]", "<="},
        {"Not Equal To [<>]", "<>"}};
    for (const auto &[name, op] : ops)
        if (choice == QLatin1String(name))
            return op;
    return nullptr;
}

// "##0.00#": two decimals at least, a third only when it is not zero.
QString totalForm(double value)
{
    // Just one zero is dropped: 12.500 becomes 12.50 and 12.000 becomes 12.00, while 12.345 stays
    // whole.
    const QString three = FormatFixed(value, 3);
    return three.endsWith(QLatin1Char('0')) ? three.left(three.size() - 1) : three;
}

// The "dd-MM-yyyy" form of a stored date; an ISO date is rearranged as it
// stands (a year's register shows tens of thousands of them).
QString shownDate(const QString &stored)
{
    // Only the length and the two hyphens are tested, not the digits: 2024-03-05 becomes
    // 05-03-2024.
    if (stored.size() == 10 && stored[4] == QLatin1Char('-') && stored[7] == QLatin1Char('-'))
        return stored.mid(8, 2) + QLatin1Char('-') + stored.mid(5, 2) + QLatin1Char('-') + stored.left(4);
    return FormatDMY(DbValue::fromStoredDate(stored));
}

// The "0.00" form of an amount and its paise. An amount stored with at most
// two decimals is written from its paise directly; any other goes through
// the general rounding.
QString shownAmount(double amount, qint64 *paise)
{
    const double hundredfold = amount * 100.0;
    // The bound keeps the cast to qint64 in range and the whole number exact in a double. A NaN
    // fails the comparison too and takes the general path.
    if (std::fabs(hundredfold) < 1e15) {
        const double whole = std::nearbyint(hundredfold);
        // The tolerance absorbs binary error: 1.15 * 100 comes out just below 115 and still counts
        // as 115 paise. 0.125 gives 12.5, is half a paisa off and falls through.
        if (std::fabs(hundredfold - whole) < 1e-6) {
            const qint64 p = qint64(whole);
            *paise = p;
            // The sign is taken off first because division and remainder of a negative would spoil
            // the digits. For -5 paise the rupee part is 0, so the minus has to be put back by
            // hand to give -0.05.
            const qint64 a = p < 0 ? -p : p;
            QString t = QString::number(a / 100) + QLatin1Char('.') + QLatin1Char(char('0' + (a % 100) / 10)) +
                        QLatin1Char(char('0' + a % 10));
            return p < 0 ? QLatin1Char('-') + t : t;
        }
    }
    const QString t = Format2(amount);
    *paise = RoundToInteger(Round2(amount) * 100.0);
    return t;
}

}  // namespace plain_voucher_register

QString RegisterKind(const QString &heading)
{
    const auto *k = plain_voucher_register::findKind(heading);
    return k ? QString::fromLatin1(k->kind) : QString();
}

std::vector<RegisterRow> ReadRegister(const Db &db, const QString &heading, const QDate &from, const QDate &to,
                                      const RegisterSearch &search)
{
    std::vector<RegisterRow> rows;
    const auto *k = plain_voucher_register::findKind(heading);
    if (!k)
        return rows;
    const Balance::DaySpan days = Balance::DaysOf(QStringLiteral("EntryDate"), from, to);
    QString sql = QStringLiteral(
        "SELECT VoucherID, EntryDate, TranType, AccountName, DC, Amount, OM6 FROM Ledger "
        "WHERE TranType = ? AND ") + days.condition;
    // Values must be appended in the order of their question marks. The kind and then the period
    // come first, and the count further down relies on that when it reuses the first three.
    QVariantList params{QString::fromLatin1(k->kind)};
    params << days.values;
    if (k->plainOnly)
        sql += QStringLiteral(" AND coalesce(SubType, '') = ''");
    if (!search.text.isEmpty()) {
        // The trailing % makes this a match on the beginning of the field. A search field other
        // than the three below adds no condition.
        const QString pattern = DbPattern::likeLiteral(search.text) + QLatin1Char('%');
        if (search.on == QLatin1String("AccountName")) {
            sql += QStringLiteral(" AND AccountName LIKE ? ESCAPE '\\'");
            params << pattern;
        } else if (search.on == QLatin1String("LongNarration")) {
            sql += QStringLiteral(" AND OM6 LIKE ? ESCAPE '\\'");
            params << pattern;
        } else if (search.on == QLatin1String("No.")) {
            // The number is looked up in Voucher, within the same kind, and compared as text: 12
            // finds 12, 120 and 1205.
            sql += QStringLiteral(" AND VoucherID IN (SELECT VoucherID FROM Voucher WHERE TransactionType = ? AND "
                                  "CAST(VchNo AS TEXT) LIKE ? ESCAPE '\\')");
            params << QString::fromLatin1(k->kind) << pattern;
        }
    }
    if (!search.amountText.trimmed().isEmpty()) {
        // An operator choice outside the table leaves the amount out of the search.
        if (const char *op = plain_voucher_register::amountOperator(search.amountOp)) {
            // Compared on the paisa, as the list shows the amounts.
            sql += QStringLiteral(" AND round(coalesce(Amount, 0), 2) %1 round(?, 2)").arg(QLatin1String(op));
            params << Val(search.amountText);
        }
    }
    // Keeps a voucher's lines of one date together, which the date and type test in the loop
    // needs. "C" sorts before "D", so credits come first, and rowid settles ties.
    sql += QStringLiteral(" ORDER BY EntryDate, VoucherID, DC, rowid");
    // A year's register holds a line for every posting of the kind: the rows
    // are read straight from the engine, without a value object per cell.
    sqlite3 *h = db.handle();
    if (!h)
        throw DbError(0, QStringLiteral("No database"));
    sqlite3_stmt *st = nullptr;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(h, text.constData(), int(text.size()), &st, nullptr) != SQLITE_OK)
        throw DbError(sqlite3_errcode(h), QString::fromUtf8(sqlite3_errmsg(h)));
    // Finalizes the statement on every way out, including the throws below.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt *)> guard(st, sqlite3_finalize);
    for (int i = 0; i < params.size(); ++i) {
        const QVariant &v = params[i];
        if (v.typeId() == QMetaType::Double) {
            sqlite3_bind_double(st, i + 1, v.toDouble());
        } else {
            const QString t = v.toString();
            // SQLite must take its own copy, since t is gone before the statement runs. Parameters
            // count from 1, and the length is in bytes, two for each UTF-16 unit.
            sqlite3_bind_text16(st, i + 1, t.utf16(), int(t.size() * 2), SQLITE_TRANSIENT);
        }
    }
    auto textOf = [st](int col) {
        const char *p = reinterpret_cast<const char *>(sqlite3_column_text(st, col));
        // The byte count is asked for after the text, so that it is the length of the UTF-8 form.
        // A NULL column gives an empty string.
        return p ? QString::fromUtf8(p, sqlite3_column_bytes(st, col)) : QString();
    };
    // The period's lines of the kind, counted on the index alone, size the
    // list at once (an upper bound when a search row narrows it).
    rows.reserve(size_t(db.scalar(QStringLiteral("SELECT count(*) FROM Ledger WHERE TranType = ? AND ") + days.condition,
                                  {params[0], params[1], params[2]})
                            .toLongLong()));
    // A separate flag, so that a first voucher with id 0 is not mistaken for a repeat of the
    // starting value of last.
    bool first = true;
    qint64 last = 0;
    int rc;
    while ((rc = db.step(st)) == SQLITE_ROW) {
        RegisterRow r;
        r.voucherId = sqlite3_column_int64(st, 0);
        // Date and type are filled only where the voucher changes; its following lines leave them
        // blank.
        if (first || r.voucherId != last) {
            r.date = plain_voucher_register::shownDate(textOf(1));
            r.type = textOf(2);
            last = r.voucherId;
            first = false;
        }
        r.account = textOf(3);
        qint64 p = 0;
        const QString shown = plain_voucher_register::shownAmount(sqlite3_column_double(st, 5), &p);
        const char *dc = reinterpret_cast<const char *>(sqlite3_column_text(st, 4));
        // Only the exact text "D" is a debit. Any other side, NULL included, lands in the credit
        // column, as in a voucher's own lines.
        if (dc && dc[0] == 'D' && dc[1] == 0) {
            r.debit = shown;
            r.debitPaise = p;
        } else {
            r.credit = shown;
            r.creditPaise = p;
        }
        r.narration = textOf(6);
        rows.push_back(std::move(r));
    }
    // The loop also ends on an error; without this test a list cut short would pass as complete.
    if (rc != SQLITE_DONE)
        throw DbError(sqlite3_errcode(h), QString::fromUtf8(sqlite3_errmsg(h)));
    return rows;
}

RegisterTotals TotalsOf(const std::vector<RegisterRow> &rows)
{
    // No rows give "0", whereas rows that add up to nothing give "0.00".
    if (rows.empty())
        return {QStringLiteral("0"), QStringLiteral("0")};
    qint64 dr = 0, cr = 0;
    for (const RegisterRow &r : rows) {
        dr += r.debitPaise;
        cr += r.creditPaise;
    }
    // Rupees appear only here, after the whole sum: 123450 paise become 1234.50.
    return {plain_voucher_register::totalForm(double(dr) / 100.0),
            plain_voucher_register::totalForm(double(cr) / 100.0)};
}

void StageRegisterPrint(const Db &catalogDb, const Db &companyDb, const std::vector<RegisterRow> &rows,
                        const QString &heading, const QDate &from, const QDate &to, const RegisterTotals &totals)
{
    QList<ReportPrintPipeline::StageRow> staged;
    for (const RegisterRow &r : rows) {
        ReportPrintPipeline::StageRow s;
        // Blank dates and types of follow-on lines are staged blank, so the print groups vouchers
        // as the rows do.
        s.values = {{QStringLiteral("t1"), r.date},    {QStringLiteral("t2"), r.type},
                    {QStringLiteral("t3"), r.account}, {QStringLiteral("t4"), r.debit},
                    {QStringLiteral("T5"), r.credit},  {QStringLiteral("T6"), r.narration}};
        staged << s;
    }
    ReportPrintPipeline::StageHeader h;
    h.heading = heading;
    h.period = FormatDMY(from) + QStringLiteral(" To ") + FormatDMY(to);
    h.companyColumns = PrintCompanyColumns();
    h.extra = {{QStringLiteral("T11"), totals.debit}, {QStringLiteral("T12"), totals.credit}};
    ReportPrintPipeline::Stage(catalogDb, &companyDb, staged, h);
}

}  // namespace PlainVouchers
