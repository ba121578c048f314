// The month's books go in through the program's own saves: every voucher of
// the month stands, by kind, the cancelled order is gone, its number unused,
// the double entry balances and a quarter is three months of the same.

#include "MonthEndBooks.h"

#include <QtCore/QFile>
#include <QtSql/QSqlQuery>

#include "common/Db.h"
#include "common/globals.h"
#include "common/modFormat.h"
#include "gst/Gstr1Sections.h"
#include "vouchers/GstVoucherDraft.h"
#include "vouchers/GstVoucherParty.h"
#include "vouchers/GstVoucherSave.h"

namespace month_end {

namespace {

QString kindsOf(const Db &db)
{
    QStringList out;
    QSqlQuery q = db.query(QStringLiteral("SELECT TransactionType, count(*) FROM Voucher GROUP BY 1 ORDER BY 1"));
    while (q.next())
        out << q.value(0).toString() + QLatin1Char('=') + q.value(1).toString();
    return out.join(QLatin1Char(' '));
}

}  // namespace

TEST_F(MonthEndTest, AMonthPostsEveryVoucherThroughTheSaves)
{
    const Posted p = PostMonth(gCompanyDb, QDate(2025, 5, 1));
    ASSERT_TRUE(p.errors.isEmpty()) << p.errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(p.orders, 8);
    EXPECT_EQ(p.firstBill, "ST-1");
    EXPECT_EQ(p.lastBill, "ST-11");  // typed past "ST-9"
    EXPECT_EQ(p.cancelledBill, "ST-7");
    EXPECT_EQ(kindsOf(gCompanyDb), "Credit Note=1 Exp. Voucher=1 Order=8 Purchase=3 Sale Return=1");
    EXPECT_EQ(gCompanyDb.scalar("SELECT count(*) FROM Voucher WHERE PurchaseBillNo = 'ST-7'").toInt(), 0);
    EXPECT_EQ(gCompanyDb.scalar("SELECT count(*) FROM VAT WHERE PurchaseBillNo = 'ST-7'").toInt(), 0);
    // The delete logged the bill it removed; the skipped numbers were never held.
    EXPECT_EQ(gCompanyDb.scalar("SELECT group_concat(TransactionType || ' ' || VchNo || ' ' || PurchaseBillNo || ' ' || "
                                "EntryDate) FROM DeletedVoucher")
                  .toString(),
              "Order 7 ST-7 2025-05-14");
    EXPECT_EQ(gCompanyDb.scalar("SELECT count(*) FROM Voucher WHERE PurchaseBillNo IN ('ST-9', 'ST-10')").toInt(), 0);
    // Every voucher balances: the debits of the month equal its credits.
    EXPECT_NEAR(gCompanyDb.scalar("SELECT coalesce(sum(Amount1), 0) FROM Ledger").toDouble(), 0, 0.005);
    EXPECT_EQ(gCompanyDb.scalar("SELECT count(*) FROM VAT WHERE EntryDate NOT BETWEEN '2025-05-01' AND '2025-05-31'")
                  .toInt(),
              0);
    EXPECT_EQ(gCompanyDb.scalar("SELECT Add12 FROM Company").toString(), "Monthly");
}

TEST_F(MonthEndTest, AQuarterIsThreeMonthsNumberedOnFromEachOther)
{
    SetFiler(gCompanyDb, Filer::Quarterly);
    QStringList bills;
    for (int month : {4, 5, 6}) {
        const Posted p = PostMonth(gCompanyDb, QDate(2025, month, 1));
        ASSERT_TRUE(p.errors.isEmpty()) << month << ": " << p.errors.join(QLatin1Char('\n')).toStdString();
        bills << p.firstBill + QLatin1Char('/') + p.cancelledBill + QLatin1Char('/') + p.lastBill;
    }
    EXPECT_EQ(bills.join(QLatin1Char(' ')), "ST-1/ST-7/ST-11 ST-12/ST-18/ST-22 ST-23/ST-29/ST-33");
    EXPECT_EQ(kindsOf(gCompanyDb), "Credit Note=3 Exp. Voucher=3 Order=24 Purchase=9 Sale Return=3");
    EXPECT_EQ(gCompanyDb.scalar("SELECT Add12 FROM Company").toString(), "Quaterly");
}

// A credit note of the sales series after the month's orders and its
// cancelled order: the number proposed for it, and the one it is saved
// with, goes on above every number the series printed (ST-11, the orders'
// last), never the deleted ST-7; no other note holds it; the documents
// issued then file ST-7 once, as cancelled, and the note.
TEST_F(MonthEndTest, ACreditNoteAfterTheMonthsOrdersTakesTheNextNumberOfTheNotes)
{
    const Posted p = PostMonth(gCompanyDb, QDate(2025, 5, 1));
    ASSERT_TRUE(p.errors.isEmpty()) << p.errors.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(p.cancelledBill, "ST-7");

    using namespace GstVouchers;
    GstVoucherDraft d;
    d.entryKind = QStringLiteral("Credit Note");
    d.partyName = QStringLiteral("Style House");
    d.saleTypeName = QStringLiteral("Main");
    d.date = QDate(2025, 5, 28);
    d.paymentTerms = QStringLiteral("Credit");
    d.roundBillTotal = QStringLiteral("N");
    ApplyParty(d, LookupParty(gCompanyDb, d.partyName), gCompanyStateCode);
    ApplyType(d, LookupType(gCompanyDb, d.entryKind, d.saleTypeName));
    ProposeBillNo(d, NextVchNo(gCompanyDb, d.entryKind, NumberingMode(gCompanyDb, d.entryKind), d.saleTypeId),
                  &gCompanyDb);
    EXPECT_NE(d.billNo, QStringLiteral("ST-7"));
    d.entry.slabName = QStringLiteral("GST 12%");
    const std::optional<SlabRecord> slab = LookupSlab(gCompanyDb, d.entry.slabName);
    ApplySlab(d, slab);
    d.entry.hsnCode = QStringLiteral("6203");
    d.entry.accountName = QStringLiteral("Stitching Sales");
    d.entry.taxableAmt = Format2(500);
    CalculateTax(d);
    ASSERT_EQ(AddLine(d, slab, LookupAccountId(gCompanyDb, d.entry.accountName)), QString());
    GstSaveContext c;
    c.companyStateCode = c.companyStateCodeText = gCompanyStateCode;
    c.companyCountry = gCompanyCountry;
    c.yearStart = gFYStart;
    c.yearEnd = gFYEnd;
    c.userName = gUserName;
    const GstSaveOutcome o = SaveGstVoucher(gCompanyDb, d, c);
    ASSERT_TRUE(o.saved) << o.refusal.toStdString();
    EXPECT_EQ(o.vchNo, 2);
    EXPECT_EQ(o.billNo, QStringLiteral("ST-12"));  // above every number the series printed
    EXPECT_EQ(gCompanyDb.scalar("SELECT count(*) FROM Voucher WHERE PurchaseBillNo = ? AND TransactionType = "
                                "'Credit Note'",
                                {o.billNo})
                  .toInt(),
              1);
    EXPECT_EQ(gCompanyDb.scalar("SELECT count(*) FROM DeletedVoucher WHERE PurchaseBillNo = ? AND TransactionType = "
                                "'Credit Note'",
                                {o.billNo})
                  .toInt(),
              0);

    // The documents issued: one cancelled document, ST-7, in the month; the
    // notes' own run beside the month's other note.
    int cancelled = 0;
    QStringList notes;
    for (const QStringList &r : Gstr1Sections::LISTOFDOCS(gCompanyDb, QDate(2025, 5, 1), QDate(2025, 5, 31))) {
        cancelled += r.at(Gstr1Sections::DocsCancelled).toInt();
        if (r.at(Gstr1Sections::DocsNature) == QLatin1String("Credit Note"))
            notes << r.at(Gstr1Sections::DocsFrom) + QLatin1Char('-') + r.at(Gstr1Sections::DocsTo);
    }
    EXPECT_EQ(cancelled, 1);
    EXPECT_TRUE(notes.contains(QStringLiteral("ST-12-ST-12"))) << notes.join(QLatin1Char(' ')).toStdString();
}

}  // namespace month_end

namespace month_end {

// The whole company for a walk under the real program, in a folder of its own.
class MonthEndCompany : public ProgramFolderTest {};

TEST_F(MonthEndCompany, MakeCompanyInWritesTheBooksIntoTheFolder)
{
    const QString folder = home() + QStringLiteral("/Data/Data 7");
    const QStringList errors = MakeCompanyIn(folder, {QDate(2025, 5, 1)});
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/Razidudiru12.mdb")));
    EXPECT_EQ(gCompanyPath, folder);
    EXPECT_EQ(gCompanyDb.scalar("SELECT count(*) FROM Voucher WHERE TransactionType = 'Order'").toInt(), 8);
}

}  // namespace month_end
