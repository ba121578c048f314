// Every return, register, book and summary that reads a period of vouchers
// takes a voucher by its day, whatever time the voucher's rows were stored
// with: a voucher stored "2025-04-30 18:45:00" is April's, one stored
// "2025-05-01 09:30:00" is May's and not April's. Each reader of the table
// reads April and May of generated books with one voucher moved to the last
// day of April and then to the first of May, once with bare dates (as the
// program stores them) and once with the same days and a time (as older
// files and outside tools may hold them); both must show the same.
#include <QtCore/QRegularExpression>
#include <functional>

#include "GstFixture.h"
#include "books/ContinueLedgerData.h"
#include "books/DayBookData.h"
#include "books/DayBookDetailedData.h"
#include "books/OtherChargeReportData.h"
#include "common/Db.h"
#include "common/globals.h"
#include "company/MaintenanceTools.h"
#include "gst/Anx1Tables.h"
#include "gst/Cmp08.h"
#include "gst/GstRegisters.h"
#include "gst/GstSelfAudit.h"
#include "gst/GstSummary.h"
#include "gst/Gstr1Notes.h"
#include "gst/Gstr1Sections.h"
#include "gst/Gstr2Sections.h"
#include "gst/Gstr3bFigures.h"
#include "gst/Gstr3bStatement.h"
#include "gst/Gstr4.h"
#include "gst/Gstr9.h"
#include "gst/HsnSummaries.h"
#include "masters/AccountGroups.h"
#include "orders/OrderBookData.h"
#include "orders/OrderSummaryData.h"
#include "printing/DesignedRegister.h"
#include "purchases/PurchaseBillList.h"
#include "support/BooksGenerator.h"
#include "support/GstReturnBooks.h"
#include "support/StatementLog.h"
#include "vouchers/GstVoucherList.h"
#include "vouchers/PlainVoucherRegister.h"
#include "vouchers/QuickVoucherRegister.h"

namespace gst_test {
namespace {

// Each row becomes one line, its cells joined by a bar: {{"a","b"},{"c"}} gives "a|b" and "c",
// each closed by a newline. Shown splits on that newline, so a row is compared as a whole, and
// lists put one after the other don't run together. An empty list gives an empty text.
QString Cells(const QList<QStringList> &rows)
{
    QString out;
    for (const QStringList &r : rows)
        out += r.join(QLatin1Char('|')) + QLatin1Char('\n');
    return out;
}

// The closing semicolon makes the five amounts one piece for Shown. Fixed two decimals keep the
// text free of rounding noise far behind the point.
QString Sums(const Gstr3b::Sums &s)
{
    return QStringLiteral("%1 %2 %3 %4 %5;").arg(s.taxable, 0, 'f', 2).arg(s.igst, 0, 'f', 2).arg(s.cgst, 0, 'f', 2).arg(s.sgst, 0, 'f', 2).arg(s.cess, 0, 'f', 2);
}

// What a reader shows, its rows in sorted order: a voucher stored with a time
// lists after the others of its day, which is no change of what is shown.
std::string Shown(const QString &text)
{
    // Both separators the readers use are split here: "7;3;" gives "7", "3" and an empty piece,
    // sorted as "", "3", "7". Sorting drops nothing, so a row shown twice still differs from one
    // shown once. Text inside a piece keeps its order; a reader whose source has no fixed order
    // must sort that itself.
    QStringList pieces = text.split(QRegularExpression(QStringLiteral("[;\n]")));
    pieces.sort();
    return pieces.join(QLatin1Char('\n')).toStdString();
}

using Reader = std::function<QString(const Db &, const QDate &, const QDate &)>;

// One reader under test and the voucher that proves it reads the period. The voucher's SQL must
// give a single id of a kind the reader shows, or the moved voucher changes nothing in its text.
// The prepare statement takes the id as its only bound value, and its change stays in the books
// for the cases that follow.
struct Case {
    const char *name;
    // The voucher the case moves: the first of these.
    const char *voucher;
    // Gets the first and last day, both belonging to the period, and returns text whose pieces end
    // in a semicolon or a newline.
    Reader read;
    // Run once on the voucher (its id bound) before it is read.
    const char *prepare = nullptr;
};

// Taking min() picks the same voucher however the rows are ordered, and gives one row even when
// nothing matches: a NULL, which reads as id 0 and is caught by the test before any case work is
// done.
const char *const kGstSale = "SELECT min(VoucherID) FROM VAT WHERE TransactionType = 'Sale' AND InputTaxCredit = 'Y'";
// Table 3.2 of GSTR-3B is for inter-state supplies to unregistered persons, so the sale needs the
// mark 'N', the region 'Central' and an IGST rate other than zero.
const char *const kGstUnregisteredSale =
    "SELECT min(VoucherID) FROM VAT WHERE TransactionType = 'Sale' AND InputTaxCredit = 'N' AND IGSTPercentage <> 0 "
    "AND Region = 'Central'";
const char *const kGstEntrySale = "SELECT min(VoucherID) FROM Voucher WHERE TransactionType = 'Sale' AND SubType = 'GST Entry'";
const char *const kGstPurchase =
    "SELECT min(VoucherID) FROM VAT WHERE TransactionType = 'Purchase' AND InputTaxCredit = 'Y'";
const char *const kCreditNote = "SELECT min(VoucherID) FROM VAT WHERE TransactionType = 'Credit Note'";
// The sale must have Inventory rows as well: the item texts of the continuous ledger need them,
// and the designed register's prepare statement updates them, which would change no row on a
// voucher without items.
const char *const kPlainSale =
    "SELECT min(VoucherID) FROM Voucher WHERE TransactionType = 'Sale' AND SubType = 'Target' "
    "AND VoucherID IN (SELECT VoucherID FROM Inventory)";
const char *const kPlainPurchase = "SELECT min(VoucherID) FROM Voucher WHERE TransactionType = 'Purchase' AND SubType = 'Target'";
const char *const kPayment = "SELECT min(VoucherID) FROM Ledger WHERE TranType = 'Payment'";
const char *const kOrder = "SELECT min(VoucherID) FROM Voucher WHERE TransactionType = 'Order'";

// The table both tests walk, built once on the first call. The readers capture nothing and take
// the database as an argument, so a case holds no state between calls. The order matters little: a
// case compares only its own readings, and what earlier cases left in the books is the same in all
// of them.
const QList<Case> &Cases()
{
    static const QList<Case> cases = {
        {"GSTR-3B figures", kGstSale,
         [](const Db &db, const QDate &f, const QDate &t) {
             // The sections are put in one text because the moved sale need only show in one of
             // them: any section that gains or loses it changes the whole.
             const Gstr3b::Figures x = Gstr3b::Gstr3bFigures(db, f, t);
             return Sums(x.osupDet) + Sums(x.osupZero) + Sums(x.osupNilExmp) + Sums(x.osupNonGst) + Sums(x.isupRev) +
                    Sums(x.itcAllKinds);
         }},
        {"GSTR-3B table 3.2", kGstUnregisteredSale,
         [](const Db &db, const QDate &f, const QDate &t) {
             QString out;
             for (const Gstr3b::PlaceSums &p : Gstr3b::Table32Groups(db, f, t, false))
                 out += QStringLiteral("%1 %2 %3;").arg(p.code).arg(p.taxable, 0, 'f', 2).arg(p.igst, 0, 'f', 2);
             return out;
         }},
        {"GSTR-1 B2B", kGstSale,
         [](const Db &db, const QDate &f, const QDate &t) { return Cells(Gstr1Sections::B2bload(db, f, t, true)); }},
        {"GSTR-1 B2CS", kGstUnregisteredSale,
         [](const Db &db, const QDate &f, const QDate &t) {
             return Cells(Gstr1Sections::B2csload(db, f, t, QStringLiteral("24"), {}));
         }},
        {"GSTR-1 documents", kGstSale,
         [](const Db &db, const QDate &f, const QDate &t) { return Cells(Gstr1Sections::LISTOFDOCS(db, f, t)); }},
        {"GSTR-1 credit notes", kCreditNote,
         [](const Db &db, const QDate &f, const QDate &t) {
             return Cells(Gstr1Notes::ListOfCDNR(db, f, t)) + Cells(Gstr1Notes::Lv1Load(db, f, t)) +
                    Cells(Gstr1Notes::Lvwload(db, f, t, Gstr1Notes::NoteKind::Credit));
         }},
        {"HSN summary", kGstSale,
         [](const Db &db, const QDate &f, const QDate &t) {
             // The kind is passed with its SQL quotes inside the string, unlike the bare
             // "Purchase" the bill list's query takes.
             return Cells(HsnSummaries::HSNCodeload(db, f, t).rows) +
                    Cells(HsnSummaries::DateWiseLoad(db, f, t, QStringLiteral("'Sale'"))) +
                    Cells(HsnSummaries::SimpleLoad(db, f, t, QStringLiteral("'Sale'")));
         }},
        {"GSTR-2 B2B and HSN", kGstPurchase,
         [](const Db &db, const QDate &f, const QDate &t) {
             // One period serves both loads; the members after the two dates keep their defaults.
             const Gstr2Sections::Period p{f, t};
             return Cells(Gstr2Sections::B2bLoad(db, p).rows) + Cells(Gstr2Sections::HsnLoad(db, p).rows);
         }},
        {"GSTR-4", kGstPurchase,
         [](const Db &db, const QDate &f, const QDate &t) {
             QString out;
             // The sum of the two row lists is a new list that lives as long as the loop, so the
             // pages themselves may be gone by then.
             for (const Gstr4::Row &r : Gstr4::InwardPage(db, f, t).rows + Gstr4::PartyPage(db, f, t).rows)
                 out += r.cells.join(QLatin1Char('|')) + QLatin1Char('\n');
             return out;
         }},
        {"GSTR-9", kGstSale,
         [](const Db &db, const QDate &f, const QDate &t) {
             return Cells(Gstr9::Table4(db, f, t)) + Cells(Gstr9::HsnTable(db, Gstr9::Hsn::Outward, f, t));
         }},
        {"CMP-08", kGstSale,
         [](const Db &db, const QDate &f, const QDate &t) {
             QString out;
             for (const Cmp08::StatementRow &r : Cmp08::Statement(db, f, t))
                 out += QStringLiteral("%1 %2 %3 %4;").arg(r.particulars).arg(r.taxable, 0, 'f', 2).arg(r.cgst, 0, 'f', 2).arg(r.sgst, 0, 'f', 2);
             return out;
         }},
        {"ANX-1", kGstSale,
         [](const Db &db, const QDate &f, const QDate &t) {
             return Cells(Anx1Tables::B2bLoad(db, f, t)) + Cells(Anx1Tables::B2cLoad(db, f, t));
         }},
        {"GST summary", kGstSale,
         [](const Db &db, const QDate &f, const QDate &t) {
             QString out;
             for (const GstSummary::Row &r : GstSummary::Compute(db, f, t).rows)
                 out += r.cells.join(QLatin1Char('|')) + QLatin1Char('\n');
             return out;
         }},
        {"GST sale register", kGstSale,
         [](const Db &db, const QDate &f, const QDate &t) {
             // Three views of the same sales are read in one case, so a failure names the register
             // and not which of the three loads took the wrong day.
             return Cells(GstRegisters::SimpleLoad(db, f, t, QStringLiteral("'Sale'"), true).rows) +
                    Cells(GstRegisters::ExpandLoad(db, f, t, QStringLiteral("'Sale'"), true).rows) +
                    Cells(GstRegisters::DateWiseLoad(db, f, t, QStringLiteral("'Sale'"), {}));
         }},
        {"GST self audit", kGstSale,
         [](const Db &db, const QDate &f, const QDate &t) {
             QString out;
             for (const GstSelfAudit::Line &l : GstSelfAudit::Load(db, GstSelfAudit::Side::Sale, f, t))
                 out += QStringLiteral("%1 %2;").arg(l.voucherId).arg(l.taxable, 0, 'f', 2);
             return out;
         }},
        {"GST voucher list", kGstEntrySale,
         [](const Db &db, const QDate &f, const QDate &t) {
             GstVouchers::ListQuery q;
             q.from = f;
             q.to = t;
             QString out;
             // Only the ids are compared: the period decides whether a voucher is listed, and a
             // date cell would differ between the bare and the timed storing.
             for (const GstVouchers::ListRow &r : GstVouchers::LoadList(db, q))
                 out += QString::number(r.voucherId) + QLatin1Char(';');
             return out;
         }},
        {"day book", kPlainSale,
         [](const Db &db, const QDate &f, const QDate &t) {
             DayBook::Query q;
             q.from = f;
             q.to = t;
             q.view = QStringLiteral("FULL DAY BOOK");
             QString out;
             for (const DayBook::Line &l : DayBook::Load(db, q))
                 out += QStringLiteral("%1 %2;").arg(l.voucherId).arg(l.amount, 0, 'f', 2);
             return out;
         }},
        {"detailed day book", kPlainSale,
         [](const Db &db, const QDate &f, const QDate &t) {
             QString out;
             // A row pairs a credit with a debit of its day in the order of
             // each side: its cells are compared, not its pairs.
             for (const DayBookDetailed::Row &r : DayBookDetailed::Build(db, f, t, {}))
                 for (const QString &c : r.cells)
                     out += c + QLatin1Char(';');
             return out;
         }},
        {"continuous ledger", kPlainSale,
         [](const Db &db, const QDate &f, const QDate &t) {
             QString out;
             for (const ContinueLedgerData::Posting &p : ContinueLedgerData::PeriodPostings(db, {}, f, t))
                 out += QStringLiteral("%1 %2;").arg(p.voucherId).arg(p.accountId);
             // A QHash has no fixed order, so the ids are sorted before their texts are joined.
             // Shown could not put this right: no separator is added between the items, and it
             // reorders only whole pieces.
             const QHash<qint64, QString> items = ContinueLedgerData::ItemDetails(db, f, t);
             QList<qint64> ids = items.keys();
             std::sort(ids.begin(), ids.end());
             for (qint64 id : ids)
                 out += QString::number(id) + items.value(id);
             return out;
         }},
        {"designed register", kPlainSale,
         [](const Db &db, const QDate &f, const QDate &t) {
             QString out;
             // No separator follows the totals, so they share a piece with the first item's id;
             // the order of the totals is therefore compared as given.
             for (const QString &b : DesignedRegister::TotQtyAmt(db, f, t, 0, 0))
                 out += b + QLatin1Char('|');
             for (const DesignedRegister::ItemChoice &i : DesignedRegister::ItemsOfPeriod(db, f, t))
                 out += QString::number(i.id) + QLatin1Char(';');
             return out;
         },
         "UPDATE Inventory SET SubType = 'Target' WHERE VoucherID = ?"},
        {"purchase bill list", kPlainPurchase,
         [](const Db &db, const QDate &f, const QDate &t) {
             Purchases::BillListQuery q;
             q.kind = QStringLiteral("Purchase");
             q.from = f;
             q.to = t;
             QString out;
             for (const Purchases::BillListRow &r : Purchases::LoadBillList(db, q))
                 out += QString::number(r.id) + QLatin1Char(';');
             return out;
         }},
        {"payment register", kPayment,
         [](const Db &db, const QDate &f, const QDate &t) {
             QString out;
             for (const PlainVouchers::RegisterRow &r : PlainVouchers::ReadRegister(db, QStringLiteral("PAYMENT REGISTER"), f, t))
                 out += QString::number(r.voucherId) + QLatin1Char(';');
             return out;
         }},
        {"vouchers by kind", kPlainSale,
         [](const Db &db, const QDate &f, const QDate &t) {
             QString out;
             // Only counts are shown, so the moved voucher appears as a difference of one: a kind
             // with 12 vouchers in April while it is there has 11 once it is placed in May.
             for (const RewriteBooks::CountRow &r : RewriteBooks::CountByKind(db, f, t))
                 out += QStringLiteral("%1 %2 %3;").arg(r.kind, r.subType).arg(r.count);
             return out;
         }},
        {"other-charge report", kPlainSale,
         [](const Db &db, const QDate &f, const QDate &t) {
             QString out;
             // The name asked for must be the one the prepare statement writes: that line of 40 is
             // what puts the chosen sale in this report.
             for (const OtherChargeReport::Row &r : OtherChargeReport::Load(db, QStringLiteral("Freight"), f, t))
                 out += QStringLiteral("%1 %2;").arg(r.voucherId).arg(r.amount, 0, 'f', 2);
             return out;
         },
         "INSERT INTO BillSundryTransaction (VoucherID, BillSundryName, BillSundryType, OnValue, Amount) "
         "VALUES (?, 'Freight', 'Additive', 0, 40)"},
        {"unbalanced vouchers", kPlainSale,
         [](const Db &db, const QDate &f, const QDate &t) {
             QString out;
             // The prepare statement adds 1 to the voucher's first ledger row, so a voucher that
             // balanced is now out by 1 and is listed. It stays so for later cases on the same
             // sale, in the expected and the compared reading alike.
             for (const RewriteBooks::MismatchRow &r : RewriteBooks::Mismatches(db, f, t))
                 out += QStringLiteral("%1 %2 %3;").arg(r.voucherId).arg(r.lines).arg(r.diff, 0, 'f', 2);
             return out;
         },
         "UPDATE Ledger SET Amount1 = Amount1 + 1 WHERE rowid = (SELECT min(rowid) FROM Ledger WHERE VoucherID = ?)"},
        {"group balances on the last day", kPlainSale,
         [](const Db &db, const QDate &, const QDate &t) {
             // A balance runs up to a day and has no first one, so the start is left unnamed. A
             // voucher of 30 April thus counts in the balances of 31 May too, while one of 1 May
             // is missing from those of 30 April, which is the difference the test looks for.
             QString out;
             QSqlQuery groups = db.query(QStringLiteral("SELECT DISTINCT AccountsGroupName FROM Account"));
             while (groups.next())
                 for (const AccountGroups::AccountBalanceRow &r :
                      AccountGroups::GroupLedgerBalances(db, groups.value(0).toString(), t))
                     out += QStringLiteral("%1 %2;").arg(r.accountId).arg(r.balance, 0, 'f', 2);
             return out;
         }},
        {"order book", kOrder,
         [](const Db &db, const QDate &f, const QDate &t) {
             Orders::OrderBookFilter q;
             q.from = f;
             q.to = t;
             QString out;
             for (const Orders::OrderBookRow &r : Orders::LoadOrderBook(db, q))
                 out += r.columns.join(QLatin1Char('|')) + QLatin1Char('\n');
             return out;
         }},
        {"order summary", kOrder,
         [](const Db &db, const QDate &f, const QDate &t) {
             QString out;
             for (const OrderSummary::ItemRow &r : OrderSummary::LoadItems(db, f, t))
                 out += r.join(QLatin1Char('|')) + QLatin1Char('\n');
             return out + Cells(OrderSummary::LoadBookings(db, f, t));
         }},
    };
    return cases;
}

// Builds the books afresh for each test, so the vouchers one test moves or alters don't reach the
// other.
class PeriodDays : public CompanyTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first, as the generator writes to the company database. The plan
        // has to be large enough to hold a voucher for each query of the case table; a smaller one
        // stops the test at its check for an id above zero. The dressing for the returns needs the
        // summary the generator gives, so it comes last.
        CompanyTest::SetUp();
        BooksPlan plan;
        plan.parties = 30;
        plan.items = 10;
        plan.vouchers = 600;
        plan.orders = 60;
        const BooksSummary books = GenerateBooks(gCompanyDb, plan);
        DressBooksForGstReturns(gCompanyDb, books, 300);
    }

    // Stores every row of the voucher with the date text.
    static void Place(qint64 voucherId, const QString &stored)
    {
        // The readers don't all take the day from the same table, so a table left out here would
        // keep the voucher on its old day for some of them. A table without rows of the voucher is
        // simply unchanged. The date is bound as text, which keeps the time exactly as written.
        for (const char *table : {"Voucher", "VAT", "Ledger", "Inventory"})
            gCompanyDb.exec(QStringLiteral("UPDATE %1 SET EntryDate = ? WHERE VoucherID = ?").arg(QLatin1String(table)),
                            {stored, voucherId});
    }
};

TEST_F(PeriodDays, ATimedVoucherIsReadOnItsDayByEveryReader)
{
    const QDate april(2025, 4, 1), aprilEnd(2025, 4, 30), may(2025, 5, 1), mayEnd(2025, 5, 31);
    for (const Case &c : Cases()) {
        SCOPED_TRACE(c.name);
        auto read = [&](const QDate &from, const QDate &to) { return Shown(c.read(gCompanyDb, from, to)); };
        // No matching voucher gives 0, and the ASSERT then ends the whole test, so the cases after
        // it are not run.
        const qint64 id = gCompanyDb.scalar(QString::fromLatin1(c.voucher)).toLongLong();
        ASSERT_GT(id, 0) << "the books hold no voucher for the case";
        // Run before the first reading and only once: repeated between readings, it would add a
        // second charge of 40 or another 1 to the ledger row, and the texts would differ for a
        // reason other than the day.
        if (c.prepare)
            gCompanyDb.exec(QString::fromLatin1(c.prepare), {id});
        // The bare date gives the expected texts, and the same day with a time must give them
        // again. As text, "2025-04-30 18:45:00" sorts after "2025-04-30", so a range closed with
        // <= on the last day would lose the voucher; "before 2025-05-01" keeps it.
        Place(id, QStringLiteral("2025-04-30"));
        const std::string aprilWith = read(april, aprilEnd), mayWithout = read(may, mayEnd);
        Place(id, QStringLiteral("2025-04-30 18:45:00"));
        EXPECT_EQ(read(april, aprilEnd), aprilWith) << "a voucher timed on the last day is of the period";
        EXPECT_EQ(read(may, mayEnd), mayWithout) << "and of no later one";

        Place(id, QStringLiteral("2025-05-01"));
        const std::string aprilWithout = read(april, aprilEnd), mayWith = read(may, mayEnd);
        // Without this check a reader that left the voucher out altogether would pass all the
        // comparisons for equality.
        EXPECT_NE(aprilWithout, aprilWith) << "the reader does not show the voucher at all";
        Place(id, QStringLiteral("2025-05-01 09:30:00"));
        EXPECT_EQ(read(april, aprilEnd), aprilWithout) << "a voucher timed on the day after is not of the period";
        EXPECT_EQ(read(may, mayEnd), mayWith) << "but of the next";
    }
}

// The statement with each period's days written as the closed range it
// replaces ("column BETWEEN first AND last"), or a statement of the days up
// to one as "column <= last".
QString AsBetween(QString sql)
{
    // The back reference asks for the same column on both sides, which may carry a table alias or
    // a leading plus. The dates must stand in the text as literals; a statement with placeholders
    // is not matched. "v.EntryDate >= '2025-04-01' AND v.EntryDate < '2025-07-01'" becomes
    // "v.EntryDate BETWEEN '2025-04-01' AND '2025-06-30'".
    static const QRegularExpression days(
        QStringLiteral("([\\w.+]+) >= '(\\d{4}-\\d\\d-\\d\\d)' AND \\1 < '(\\d{4}-\\d\\d-\\d\\d)'"));
    static const QRegularExpression upTo(QStringLiteral("([\\w.+]+) < '(\\d{4}-\\d\\d-\\d\\d)'"));
    const QString given = sql;
    // The search starts again from the beginning after each replacement, because the new text has
    // another length. It ends since a rewritten range no longer has the form looked for.
    for (QRegularExpressionMatch m = days.match(sql); m.hasMatch(); m = days.match(sql)) {
        // The day after the period goes back to its last day: 2025-05-01 gives 2025-04-30, with
        // month ends left to QDate.
        const QDate last = QDate::fromString(m.captured(3), Qt::ISODate).addDays(-1);
        sql.replace(m.capturedStart(), m.capturedLength(),
                    QStringLiteral("%1 BETWEEN '%2' AND '%3'").arg(m.captured(1), m.captured(2), last.toString(Qt::ISODate)));
    }
    // A statement that had a range is done. A lone "before the first day" condition beside it, as
    // for an opening balance, stays as it is and so is the same in both plans.
    if (sql != given)
        return sql;
    // "EntryDate < '2025-07-01'" becomes "EntryDate <= '2025-06-30'". The pattern wants a blank
    // after the "<", so the result is not matched again and the loop ends.
    for (QRegularExpressionMatch m = upTo.match(sql); m.hasMatch(); m = upTo.match(sql)) {
        const QDate last = QDate::fromString(m.captured(2), Qt::ISODate).addDays(-1);
        sql.replace(m.capturedStart(), m.capturedLength(),
                    QStringLiteral("%1 <= '%2'").arg(m.captured(1), last.toString(Qt::ISODate)));
    }
    // A text returned unchanged tells the caller that the statement reads no period.
    return sql;
}

// The steps of a plan that read a table or an index (a sort it no longer
// needs is no worse).
std::string Reads(const QStringList &plan)
{
    // SQLite starts these steps with SEARCH or SCAN; others, such as a temporary B-tree for
    // sorting, are dropped. The steps are not sorted, so tables read in another order count as a
    // difference.
    QStringList reads;
    for (const QString &step : plan)
        if (step.startsWith(QLatin1String("SEARCH")) || step.startsWith(QLatin1String("SCAN")))
            reads << step;
    return reads.join(QLatin1Char('\n')).toStdString();
}

// The days read as "before the next day" keep every statement on the index
// the closed range took: the plan reads the same tables through the same
// indexes.
TEST_F(PeriodDays, TheDaysKeepTheStatementsOnTheirIndexes)
{
    // Gives SQLite's planner statistics of the generated books, so both forms of a statement are
    // planned from real row counts.
    gCompanyDb.exec(QStringLiteral("ANALYZE"));
    for (const Case &c : Cases()) {
        SCOPED_TRACE(c.name);
        QStringList statements;
        {
            // The inner block ends the log before the plans are asked for. What the reader returns
            // is not used, only the statements it ran, so no voucher is moved or prepared here.
            StatementLog log(gCompanyDb);
            c.read(gCompanyDb, QDate(2025, 4, 1), QDate(2025, 6, 30));
            statements = log.take();
        }
        int compared = 0;
        for (const QString &sql : statements) {
            const QString between = AsBetween(sql);
            if (between == sql)
                continue;
            ++compared;
            // SQLite describes both forms alike, as a range with a lower and an upper bound on the
            // column, so equal text means the same table, index and use of the bounds.
            EXPECT_EQ(Reads(QueryPlan(gCompanyDb, sql)), Reads(QueryPlan(gCompanyDb, between))) << sql.toStdString();
        }
        // Guards against a case that passes by comparing nothing, as when a reader writes its days
        // in a form AsBetween does not know.
        EXPECT_GT(compared, 0) << "the reader reads no period";
    }
}

}  // namespace
}  // namespace gst_test
