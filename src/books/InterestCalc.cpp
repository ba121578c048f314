/*
 * Builds an account's interest statement as display text and reads that text back in each later
 * step. Load puts down an opening line, appends the previous year's postings when those books are
 * given, then this year's, and sends the list through ComputeAll and TotInterestAmt; JournalLines
 * and StagePrint work from the resulting texts. ComputeLine and ApplyOwnGrace share one day count
 * and one interest formula, so changing a single line and recomputing all of them agree. Neither
 * touches the totals, so TotInterestAmt must run again after a line or its tick changes.
 */
#include "books/InterestCalc.h"

#include <cmath>

#include <QtSql/QSqlQuery>

#include "common/Db.h"
#include "common/modFormat.h"
#include "printing/ReportPrintPipeline.h"

namespace InterestCalc {

namespace {

// Amounts as shown hold at most three decimals: totals are kept in
// thousandths of a rupee, so adding tens of thousands of shown figures stays
// exact and a tick recomputes them without any formatting.
qint64 interestCalcMilli(const QString &shown)
{
    // Rounding to an integer drops the binary error of the parsed double: "12.345" becomes 12345.
    // An empty cell counts as 0.
    return shown.isEmpty() ? 0 : std::llround(Val(shown) * 1000.0);
}

// A running total written back as "0.00" after each addition: rounded to
// paise, halves away from zero.
qint64 interestCalcToPaise(qint64 milli)
{
    // The remainder keeps the sign of milli, so base is first cut toward zero on both sides of 0.
    // 12345 leaves r = 5 and base 12340, which becomes 12350; -12345 becomes -12350, and 12344
    // stays at 12340.
    const qint64 r = milli % 10;
    qint64 base = milli - r;
    if (r >= 5)
        base += 10;
    else if (r <= -5)
        base -= 10;
    return base;
}

QString interestCalcShowMilli(qint64 milli) { return Format2(double(milli) / 1000.0); }

// The account's postings of the period in one book, in date order (lines of
// one date in the order they were written).
void interestCalcAppendPostings(const Db &db, qint64 accountId, const LogBook::Period &period, bool previousYear,
                                QList<Line> &lines)
{
    // The upper bound is exclusive and lies one day past the period: a period ending 31 March asks
    // for dates below 1 April, which keeps a last-day value that carries a time.
    QSqlQuery q = db.query(QStringLiteral(
        "SELECT EntryDate, TranType, VoucherID, OT5, DC, Amount FROM Ledger "
        "WHERE AccountID = ? AND EntryDate >= ? AND EntryDate < ? ORDER BY EntryDate, rowid"),
        {accountId, DbValue::isoDate(period.from), DbValue::isoDate(period.to.addDays(1))});
    while (q.next()) {
        Line l;
        l.date = LogBook::StoredDay(q.value(0).toString());
        l.type = GetShortVchType(q.value(1).toString());
        // Ids of the previous year's books belong to that file.
        l.voucherId = previousYear ? 0 : q.value(2).toLongLong();
        l.name = q.value(3).toString();
        const double amount = q.value(5).isNull() ? 0.0 : q.value(5).toDouble();
        // Exactly one side receives text, because isDebit() later reads an empty Credit as a debit
        // line. A DC other than "D", NULL included, goes to Credit, and a NULL amount is still
        // written as a zero figure so that the line keeps its side.
        if (q.value(4).toString() == QLatin1String("D"))
            l.debit = Format2(amount);
        else
            l.credit = Format2(amount);
        lines.append(l);
    }
}

}  // namespace

namespace {
// A text that parses to infinity or NaN counts as no number here, as it does in YearDays.
bool interestCalcIsNumber(const QString &text)
{
    double v = 0;
    return TryParseNumber(text, &v) && std::isfinite(v);
}
QString interestCalcYearDaysText(const QString &yearDays)
{
    // Meant for a text that YearDays has refused: if it is still a finite number, it can only be
    // 0, hence the division message.
    return interestCalcIsNumber(yearDays)
               ? QStringLiteral("Division by zero: the year days must be a number other than 0.")
               : QStringLiteral("Type mismatch: the year days \"%1\" are not a number.").arg(yearDays);
}
}  // namespace

YearDaysError::YearDaysError(const QString &yearDays)
    : std::runtime_error(interestCalcYearDaysText(yearDays).toStdString()),
      m_number(interestCalcIsNumber(yearDays) ? 11 : 13),
      m_text(interestCalcYearDaysText(yearDays))
{
}

std::optional<double> YearDays(const QString &text)
{
    double v = 0;
    // The result is parsed, finite and not 0, so callers divide by it without another check.
    if (!TryParseNumber(text, &v) || v == 0 || !std::isfinite(v))
        return std::nullopt;
    return v;
}

Line OpeningLine(const QDate &from, double balance)
{
    Line l;
    l.date = from;
    l.name = QStringLiteral("Opening Balance");
    if (balance > 0)
        l.debit = FormatTwoOrThreeDecimals(balance);
    else
        l.credit = FormatTwoOrThreeDecimals(-balance);
    return l;
}

namespace {

double interestCalcDays(const Line &line, const Options &options, double grace)
{
    // 1 April to 30 April is 29 days, or 30 with countLastDate; 5 grace days make that 24 or 25.
    // Grace longer than the span gives a negative count, which is kept or raised to 0 by
    // allowNegativeDays. daysTo gives 0 when either date is invalid.
    const double days = double(line.date.daysTo(options.toDate)) - grace + (options.countLastDate ? 1.0 : 0.0);
    return days < 0 && !options.allowNegativeDays ? 0.0 : days;
}

void interestCalcInterest(Line &line, const Options &options, double yearDays, double days)
{
    const bool debit = line.isDebit();
    const double amount = Val(debit ? line.debit : line.credit);
    const double rate = Val(debit ? options.drRate : options.crRate);
    // 10000 at 12 per cent for 30 days of a 365-day year: 10000 / 365 * 0.12 * 30 = 98.63.
    // Negative days give negative interest on the same side.
    const QString shown = Format2(amount / yearDays * (rate / 100.0) * days);
    // The opposite cell is emptied as well, so a recomputed line never carries interest on both
    // sides.
    line.drInt = debit ? shown : QString();
    line.crInt = debit ? QString() : shown;
}

}  // namespace

void ComputeLine(Line &line, const Options &options, double yearDays)
{
    // The optional is tested for presence, not value, so an own grace of 0 still overrides the
    // side's box.
    const double grace = line.ownGrace ? *line.ownGrace : Val(line.isDebit() ? options.drGrace : options.crGrace);
    const double days = interestCalcDays(line, options, grace);
    line.days = PlainNumber(days);
    interestCalcInterest(line, options, yearDays, days);
}

void ComputeAll(QList<Line> &lines, const Options &options)
{
    const auto yd = YearDays(options.yearDays);
    if (!yd)
        throw YearDaysError(options.yearDays);
    for (Line &l : lines)
        ComputeLine(l, options, *yd);
}

Totals TotInterestAmt(const QList<Line> &lines)
{
    Totals t;
    qint64 totalDr = 0, totalCr = 0, intDr = 0, intCr = 0;
    for (const Line &l : lines) {
        // Rounding happens at each addition, so a third decimal is settled as soon as its line is
        // added: an opening of 100.125 enters as 100125 and is kept as 100130 before the next line
        // comes.
        totalDr = interestCalcToPaise(totalDr + interestCalcMilli(l.debit));
        totalCr = interestCalcToPaise(totalCr + interestCalcMilli(l.credit));
        if (l.ticked) {
            intDr = interestCalcToPaise(intDr + interestCalcMilli(l.drInt));
            intCr = interestCalcToPaise(intCr + interestCalcMilli(l.crInt));
        }
    }
    // The boxes start at "0" and take the "0.00" form once there is a line
    // (unticking every line shows "0.00" interest, not a bare "0").
    if (!lines.isEmpty()) {
        t.totalDr = interestCalcShowMilli(totalDr);
        t.totalCr = interestCalcShowMilli(totalCr);
        t.intDr = interestCalcShowMilli(intDr);
        t.intCr = interestCalcShowMilli(intCr);
    }
    // The net is taken from the integer sums, not from the texts above: 120500 less 20250 is
    // 100250, shown as 100.25 Dr. A net of 0 takes the Cr. branch, also for an empty list.
    const qint64 net = intDr - intCr;
    t.net = net > 0 ? FormatTwoOrThreeDecimals(double(net) / 1000.0) + QStringLiteral(" Dr.")
                    : FormatTwoOrThreeDecimals(double(-net) / 1000.0) + QStringLiteral(" Cr.");
    return t;
}

QString GraceDaysPrompt(const Line &line)
{
    return Val(line.debit) != 0 ? QStringLiteral("Enter Grace Days (Dr. Balance)")
                                : QStringLiteral("Enter Grace Days (Cr. Balance)");
}

void ApplyOwnGrace(Line &line, const QString &answer, const Options &options)
{
    // Kept in the line, the answer outlives this call: a later ComputeAll prefers it to the side's
    // box.
    line.ownGrace = Val(answer);
    const double days = interestCalcDays(line, options, *line.ownGrace);
    line.days = PlainNumber(days);
    if (const auto yd = YearDays(options.yearDays))
        interestCalcInterest(line, options, *yd, days);
}

std::optional<QString> AccountRate(const Db &db, const QString &accountName)
{
    const auto account = LogBook::ResolveAccount(db, accountName);
    if (!account)
        return std::nullopt;
    const QString rate = db.scalar(QStringLiteral("SELECT CSTNo FROM Account WHERE AccountID = ?"), {account->id}).toString();
    return rate.isEmpty() ? QStringLiteral("0") : rate;
}

View Load(const Db &db, const LogBook::AccountRef &account, const LogBook::Period &period, const Options &options,
          const Db *prevYear)
{
    // ComputeAll makes the same test, but only after the postings have been read.
    if (!YearDays(options.yearDays))
        throw YearDaysError(options.yearDays);
    View v;
    if (prevYear) {
        // The account is looked up separately in the previous books, so their postings are read by
        // old.id and this year's by account.id.
        const auto [old, opening] = LogBook::PreviousYearStart(db, *prevYear, account, period.from);
        v.lines.append(OpeningLine(period.from, opening));
        interestCalcAppendPostings(*prevYear, old.id, period, true, v.lines);
    } else {
        v.lines.append(OpeningLine(period.from, LogBook::OpeningAt(db, account, period.from)));
    }
    // Nothing sorts the list afterwards, so the order of these appends is the order of the
    // statement.
    interestCalcAppendPostings(db, account.id, period, false, v.lines);
    // Interest runs to the end of the loaded period whatever toDate the caller passed, and the
    // copy leaves the caller's options alone. A later ApplyOwnGrace uses the toDate of the options
    // it is given, so that must be the same day for the line to match the others.
    Options o = options;
    o.toDate = period.to;
    ComputeAll(v.lines, o);
    v.totals = TotInterestAmt(v.lines);
    return v;
}

QList<JournalLine> JournalLines(const Db &db, const QString &partyName, const QString &intDr, const QString &intCr)
{
    const LogBook::AccountRef party = LogBook::RequireAccount(db, partyName);
    // Rounded before the sign is tested, so side and amount rest on the same figure. "150.50"
    // against "30.25" gives 120.25: party debited, income account credited. Equal interests give n
    // = 0, which takes the credit branch and still yields two lines.
    const double n = Round2(Val(intDr) - Val(intCr));
    const bool charged = n > 0;
    const qint64 otherId = charged ? kInterestIncomeAccount : kInterestExpenseAccount;
    QSqlQuery q = db.query(QStringLiteral("SELECT AccountName FROM Account WHERE AccountID = ?"), {otherId});
    if (!q.next())
        throw DbError(3021, QStringLiteral("The interest account %1 is missing from the books.").arg(otherId));
    const QString amount = PlainNumber(std::abs(n));
    JournalLine first{QString::number(party.id), charged ? QStringLiteral("D") : QStringLiteral("C"), party.name, {}, {}};
    JournalLine second{QString::number(otherId), charged ? QStringLiteral("C") : QStringLiteral("D"), q.value(0).toString(),
                       {}, {}};
    (charged ? first.debit : first.credit) = amount;
    (charged ? second.credit : second.debit) = amount;
    return {first, second};
}

void StagePrint(const Db &catalog, const Db &company, const QString &accountName, const LogBook::Period &period,
                const QList<Line> &lines, const Totals &totals, const Options &options)
{
    ReportPrintPipeline::StageHeader header;
    header.heading = accountName;
    header.period = QStringLiteral("From : ") + period.from.toString(QStringLiteral("dd-MM-yyyy")) + QStringLiteral(" To ")
                    + period.to.toString(QStringLiteral("dd-MM-yyyy"));
    header.extra << qMakePair(QStringLiteral("t18"), QVariant(Val(options.drRate)))
                 << qMakePair(QStringLiteral("T19"), QVariant(Val(options.crRate)))
                 << qMakePair(QStringLiteral("T11"), QVariant(Val(totals.totalDr)))
                 << qMakePair(QStringLiteral("T12"), QVariant(Val(totals.totalCr)))
                 << qMakePair(QStringLiteral("T13"), QVariant(Val(totals.intDr)))
                 << qMakePair(QStringLiteral("T14"), QVariant(Val(totals.intCr)))
                 << qMakePair(QStringLiteral("T15"), QVariant(Val(totals.net)));
    // The two arrays are matched by index and the loop's 8 is their length; a further caption
    // needs an entry in both and a higher bound.
    const char *captions[] = {"Date", "Type", "Account", "Dr Amt", "Cr Amt", "Days", "Dr Int", "Cr Int"};
    const char *captionColumns[] = {"t23", "T24", "T25", "T26", "T27", "T28", "T29", "T30"};
    for (int i = 0; i < 8; ++i)
        header.extra << qMakePair(QString::fromLatin1(captionColumns[i]), QVariant(QString::fromLatin1(captions[i])));
    QList<ReportPrintPipeline::StageRow> rows;
    rows.reserve(lines.size());
    for (const Line &l : lines) {
        ReportPrintPipeline::StageRow s;
        // Amounts are staged as numbers, while days and interest go as their shown text, so an
        // empty interest cell stays empty.
        s.values = {{"t1", l.dateText()}, {"t2", l.type}, {"t3", l.name}, {"t4", Val(l.debit)}, {"T5", Val(l.credit)},
                    {"T6", l.days}, {"T7", l.drInt}, {"T8", l.crInt}};
        rows << s;
    }
    ReportPrintPipeline::Stage(catalog, &company, rows, header);
}

}  // namespace InterestCalc
