// The credit and debit notes of GSTR-1: notes to registered and unregistered
// parties shown positive, their files, and the register of one kind of note
// with its totals.
#include "GstFixture.h"
#include "gst/Gstr1Notes.h"
#include "gst/Gstr1Sections.h"
#include "support/StatementLog.h"

namespace gst_test {

using namespace Gstr1Notes;

namespace {

class NotesTest : public GstTest {
protected:
    void note(qint64 id, const char *kind, const char *itc, const char *date, const QVariant &state, double total,
              double rate, double taxable, double cess = 0, QVariantMap more = {})
    {
        QVariantMap m{{"VoucherID", id},        {"TransactionType", kind},  {"TaxSystem", "GST"},
                      {"InputTaxCredit", itc},  {"EntryDate", date},        {"StateCode", state},
                      {"TotalAmount", total},   {"IGSTPercentage", rate},   {"TaxableAmt", taxable},
                      {"AdditionalTaxAmount", cess}, {"PurchaseBillNo", QString("CN-%1").arg(id)},
                      {"GSTIN", "24AAAAA0000A1Z5"}, {"PartyName", "Patel, Sons"}, {"VchNo", id}};
        for (auto it = more.cbegin(); it != more.cend(); ++it)
            m.insert(it.key(), it.value());
        vat(m);
    }
};

}  // namespace

TEST_F(NotesTest, RegisteredAndUnregisteredNotesShowPositiveOnePerTaxRow)
{
    voucher({{"VoucherID", 1}, {"TransactionType", "Credit Note"}, {"OriginalInvoiceNo", "S-9"},
             {"OriginalInvoiceDate", "02-05-2024"}});
    note(1, "Credit Note", "Y", "2024-05-01", "24", -1180, 18, -1000);
    note(2, "Sale Return", "Y", "2024-05-10", "7", -1200, 5, -800, -10);
    note(2, "Sale Return", "Y", "2024-05-10", "7", -1200, 18, -300);  // second rate of the same note
    note(3, "CREDIT NOTE", "Y", "2024-05-15", "97", 500, 12, 400);       // stored positive, odd spelling
    note(4, "Credit-Note", "Y", "2024-05-31", "", -100, 0, -100);        // last day, empty state
    note(5, "Credit.Note", "Y", "2024-05-20", QVariant(), -50, 0, -50);  // no state code at all
    note(6, "Debit Note", "Y", "2024-05-20", "24", 100, 18, 80);         // never listed
    note(7, "Purchase Return", "Y", "2024-05-20", "24", -100, 18, -80);
    note(8, "Credit Note", "Y", "2024-06-01", "24", -100, 18, -80);      // after the period
    note(9, "Credit Note", "N", "2024-05-05", "24", -590, 18, -500);     // unregistered

    const Rows r = ListOfCDNR(gCompanyDb, QDate(2024, 5, 1), QDate(2024, 5, 31));
    ASSERT_EQ(r.size(), 6);
    EXPECT_EQ(r[0], (QStringList{"1", "24AAAAA0000A1Z5", "Patel, Sons", "S-9", "02-May-2024", "CN-1", "01-May-2024", "C",
                                 "24-Gujarat", "1180.00", "18.00", "1000.00", "0.00", "N", "0.00", "0.00", "0.00", "N"}));
    EXPECT_EQ(r[1][CdnrPlace], QStringLiteral("07-Delhi"));
    EXPECT_EQ(r[1][CdnrCess], QStringLiteral("10.00"));
    EXPECT_EQ(r[2][CdnrNoteNo], r[1][CdnrNoteNo]);
    EXPECT_EQ(r[2][CdnrValue], QStringLiteral("1200.00"));
    EXPECT_EQ(r[2][CdnrRate], QStringLiteral("18.00"));
    EXPECT_EQ(r[2][CdnrInvoiceNo], QString());  // a note without its Voucher row
    EXPECT_EQ(r[3][CdnrDocType], QStringLiteral("C"));
    EXPECT_EQ(r[3][CdnrValue], QStringLiteral("-500.00"));
    EXPECT_EQ(r[3][CdnrPlace], QStringLiteral("97-"));
    EXPECT_EQ(r[4][CdnrPlace], QString());      // the note of the 20th: no code
    EXPECT_EQ(r[5][CdnrPlace], QString());      // the last day: empty code
    EXPECT_EQ(r[5][CdnrNoteDate], QStringLiteral("31-May-2024"));

    const Rows u = Lv1Load(gCompanyDb, QDate(2024, 5, 1), QDate(2024, 5, 31));
    ASSERT_EQ(u.size(), 1);
    EXPECT_EQ(u[0], (QStringList{"9", "", "", "", "C", "CN-9", "05-May-2024", "24-Gujarat", "590.00", "18.00",
                                 "500.00", "0.00", "N", "0.00", "0.00", "0.00"}));

    // Files: 14 fields with the tenth empty, or 12; the comma is the writer's to quote.
    const Rows csv = CdnrCsvRows(r);
    EXPECT_EQ(CdnrCsvHeadings().size(), 14);
    for (const QStringList &line : csv) {
        ASSERT_EQ(line.size(), 14);
        EXPECT_TRUE(line[9].isEmpty());
    }
    EXPECT_EQ(csv[0][10], QStringLiteral("18.00"));
    EXPECT_EQ(CdnurCsvHeadings().size(), 12);
    EXPECT_EQ(CdnurCsvRows(u)[0].size(), 12);
    EXPECT_EQ(CdnrSheetRows(r)[0].size(), 13);
    EXPECT_DOUBLE_EQ(CdnrSheetRows(r)[0][8].toDouble(), 1180.0);
    EXPECT_EQ(CdnurSheetRows(u)[0].size(), 12);
    EXPECT_TRUE(ListOfCDNR(gCompanyDb, QDate(2024, 7, 1), QDate(2024, 7, 31)).isEmpty());

    // The original invoice's date shows as the note's own does, the stored
    // form of a note saved by the voucher window too; a text that is no date
    // as it stands.
    for (const auto &[stored, shown] : {std::pair{"2024-04-28", "28-Apr-2024"}, std::pair{"as per list", "as per list"}}) {
        gCompanyDb.exec(QStringLiteral("UPDATE Voucher SET OriginalInvoiceDate = ? WHERE VoucherID = 1"),
                        {QString::fromLatin1(stored)});
        EXPECT_EQ(ListOfCDNR(gCompanyDb, QDate(2024, 5, 1), QDate(2024, 5, 31))[0][CdnrInvoiceDate], QString::fromLatin1(shown));
    }
}

TEST_F(NotesTest, RegisterListsOneKindWithExactTotals)
{
    voucher({{"VoucherID", 1}, {"TransactionType", "Credit Note"}, {"OriginalInvoiceNo", "S-1"}});
    auto reg = [this](qint64 id, const char *kind, const char *date, double igst, QVariant total = -118.0) {
        vat({{"VoucherID", id}, {"TransactionType", kind}, {"EntryDate", date}, {"PurchaseBillNo", QString("N-%1").arg(id)},
             {"TotalAmount", total}, {"IGSTPercentage", 18.0}, {"IGSTAmount", igst}, {"TaxableAmt", -100.0}});
    };
    reg(1, "Credit Note", "2024-05-01", 0.004);
    reg(1, "Credit Note", "2024-05-01", 0.004);
    reg(2, "Credit-Note", "2024-05-20", 0.004, QVariant());
    reg(3, "CREDIT-NOTE", "2024-05-31", -18);
    reg(4, "Sale Return", "2024-05-10", -18);
    reg(5, "Credit.Note", "2024-05-10", -18);
    reg(6, "Debit Note", "2024-05-10", 9);
    reg(7, "DEBIT-NOTE", "2024-05-11", 9);
    reg(8, "Purchase Return", "2024-05-12", 9);
    reg(9, "Credit Note", "2024-06-01", -18);  // a day outside

    EXPECT_EQ(KindOfCaption("Details of Credit Notes"), NoteKind::Credit);
    EXPECT_EQ(KindOfCaption("Details of Debit Notes"), NoteKind::Debit);
    const Rows credit = Lvwload(gCompanyDb, QDate(2024, 5, 1), QDate(2024, 5, 31), NoteKind::Credit);
    ASSERT_EQ(credit.size(), 4);
    EXPECT_EQ(credit[0][RegVoucherId], QStringLiteral("1"));
    EXPECT_EQ(credit[0][RegInvoiceNo], QStringLiteral("S-1"));
    EXPECT_EQ(credit[0][RegDated], QStringLiteral("01-May-2024"));
    EXPECT_EQ(credit[0][RegValue], QStringLiteral("-118.00"));
    EXPECT_EQ(credit[0][RegIgstRate], QStringLiteral("18"));
    EXPECT_EQ(credit[0][RegCgst], QStringLiteral("0"));   // empty tax values
    EXPECT_EQ(credit[2][RegValue], QStringLiteral("0.00"));  // an empty total
    EXPECT_EQ(credit[3][RegVoucherId], QStringLiteral("3"));
    const RegisterTotals t = RegisterTotal(credit);
    EXPECT_EQ(t.igst, QStringLiteral("-17.99"));  // 0.012 - 18, rounded once
    EXPECT_EQ(t.taxable, QStringLiteral("-400.00"));
    EXPECT_EQ(t.bills, QStringLiteral("-354.00"));
    EXPECT_EQ(t.tax, QStringLiteral("-17.99"));
    // Three lines of 0.004 give 0.01.
    EXPECT_EQ(RegisterTotal(credit.mid(0, 3)).igst, QStringLiteral("0.01"));

    const Rows debit = Lvwload(gCompanyDb, QDate(2024, 5, 1), QDate(2024, 5, 31), NoteKind::Debit);
    ASSERT_EQ(debit.size(), 2);
    EXPECT_EQ(debit[1][RegNoteNo], QStringLiteral("N-7"));

    const RegisterTotals none = RegisterTotal({});
    EXPECT_EQ(none.bills, QStringLiteral("0"));
    EXPECT_EQ(none.additional, QStringLiteral("0"));
    EXPECT_EQ(none.tax, QStringLiteral("0.00"));
    EXPECT_EQ(RegisterFileHeadings(NoteKind::Debit).first(), QStringLiteral("Dr. Note No."));
    EXPECT_EQ(RegisterFileRows(credit)[0].size(), RegisterFileHeadings(NoteKind::Credit).size());
}

TEST_F(NotesTest, EveryNoteLoaderThrowsOnAFailure)
{
    gCompanyDb.exec(QStringLiteral("ALTER TABLE VAT RENAME TO VAT_gone"));
    const QDate a(2024, 4, 1), b(2024, 4, 30);
    EXPECT_THROW(ListOfCDNR(gCompanyDb, a, b), DbError);
    EXPECT_THROW(Lv1Load(gCompanyDb, a, b), DbError);
    EXPECT_THROW(Lvwload(gCompanyDb, a, b, NoteKind::Credit), DbError);
    gCompanyDb.exec(QStringLiteral("ALTER TABLE VAT_gone RENAME TO VAT"));
}

TEST(NoteColumnsTest, IndexesReadByTheReturnWriters)
{
    // The file's tax heads and reverse-charge switch follow the visible columns.
    EXPECT_EQ(CdnrHeadings().size(), int(CdnrColumnCount));
    EXPECT_EQ(int(CdnrIgst), 14);
    EXPECT_EQ(int(CdnrRcm), 17);
    EXPECT_EQ(int(CdnrGstin), 1);
    EXPECT_EQ(int(CdnrNoteNo), 5);
    EXPECT_EQ(int(CdnrNoteDate), 6);
    EXPECT_EQ(int(CdnrDocType), 7);
    EXPECT_EQ(int(CdnrPlace), 8);
    EXPECT_EQ(int(CdnrValue), 9);
    EXPECT_EQ(int(CdnrRate), 10);
    EXPECT_EQ(int(CdnrTaxable), 11);
    EXPECT_EQ(int(CdnrCess), 12);
    EXPECT_EQ(int(CdnrPreGst), 13);
    EXPECT_EQ(CdnurHeadings().size(), 16);  // the last three, the tax heads, hidden
    EXPECT_EQ(RegisterHeadings().size(), 15);
}

}  // namespace gst_test

namespace gst_test {

// Company files are never analysed: whether a note's original invoice is a
// large one is still found from the note's own number (the bill of that
// number, then its tax rows), never by reading every sale's tax rows for
// each note, in the notes' list and in B2C small alike.
TEST_F(NotesTest, LargeInvoiceOfANoteIsFoundByItsNumberWithoutStatistics)
{
    ASSERT_FALSE(gCompanyDb.tableExists(QStringLiteral("sqlite_stat1")));
    voucher({{"VoucherID", 1}, {"TransactionType", "Credit Note"}, {"OriginalInvoiceNo", "S-9"}});
    note(1, "Credit Note", "N", "2024-05-05", "24", -590, 18, -500);
    const QDate from(2024, 5, 1), to(2024, 5, 31);
    QStringList statements;
    {
        StatementLog log(gCompanyDb);
        Lv1Load(gCompanyDb, from, to);
        Gstr1Sections::B2csOptions filing;
        filing.forFiling = true;
        Gstr1Sections::B2csload(gCompanyDb, from, to, QStringLiteral("24"), filing);
        statements = log.take();
    }
    int checked = 0;
    for (const QString &sql : statements) {
        if (!sql.contains(QLatin1String("OriginalInvoiceNo")))
            continue;
        ++checked;
        SCOPED_TRACE(sql.toStdString());
        for (const QString &line : QueryPlan(gCompanyDb, sql)) {
            if (line.contains(QLatin1String(" ob ")))
                EXPECT_TRUE(line.contains(QLatin1String("PurchaseBillNo=?"))) << line.toStdString();
            if (line.contains(QLatin1String(" ov ")))
                EXPECT_TRUE(line.contains(QLatin1String("VoucherID=?"))) << line.toStdString();
        }
    }
    EXPECT_EQ(checked, 2);
}

}  // namespace gst_test
