// The annexure tables: the B2B and B2C loads over hand-made VAT rows, their
// totals, and the CSV files and workbooks written from their rows.
#include <QtCore/QDir>
#include <QtCore/QFile>

#include "GstFixture.h"
#include "common/ProgramFolder.h"
#include "common/XlsxReader.h"
#include "gst/Anx1Tables.h"
#include "gst/SectionFiles.h"

namespace gst_test {
namespace anx1_tables {

// Inside its own namespace: the folder's tests are compiled together.
using namespace Anx1Tables;

namespace {

// Most tests write accounts and tax rows into gCompanyDb, load them with B2bLoad or B2cLoad and
// compare the text cells that come back with fixed strings. The totals functions take those same
// cells, not the database, so a change in how a cell is written can reach the totals too. The CSV
// and workbook tests fill the cells by hand and need no load, so a failure there points at the
// writing side.
class Anx1Test : public GstTest {
protected:
    // One financial year, given to both loads. The row dated 2026-04-01 below lies one day past
    // its end.
    const QDate from{2025, 4, 1}, to{2026, 3, 31};
    // OT21 holds the GSTIN and OT23 the state code. A B2B row takes its place of supply from this
    // account, while a B2C row takes it from StateCode on the tax line itself.
    void party(qint64 id, const char *name, const char *gstin, QVariant state)
    {
        Insert(gCompanyDb, "Account", {{"AccountID", id}, {"AccountName", name}, {"OT21", gstin}, {"OT23", state}});
    }
    // A tax line; the kind, the buyer's registration and the rest by name.
    void line(qint64 voucher, const char *date, const char *kind, const char *itc, QVariantMap more)
    {
        // InputTaxCredit decides the table here: "Y" lines are candidates for the B2B load and "N"
        // lines for the B2C load.
        QVariantMap m{{"VoucherID", voucher}, {"EntryDate", date}, {"TransactionType", kind},
                      {"TaxSystem", "GST"},   {"InputTaxCredit", itc}};
        // QMap::insert replaces the value of a key already present, so a caller can override the
        // defaults above. Voucher 23 relies on this to turn TaxSystem from "GST" into "VAT".
        for (auto it = more.cbegin(); it != more.cend(); ++it)
            m.insert(it.key(), it.value());
        vat(m);
    }
    // A file that can't be opened gives empty bytes, which then fail the comparison with the
    // expected text instead of stopping the test.
    static QByteArray fileBytes(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

}  // namespace

// Five sale-side lines go in and five rows must come out: two for voucher 10, which differ only in
// HSN code, and one each for vouchers 11, 12 and 13. The rows are expected in voucher order, which
// is what lets the cases below address them by index.
TEST_F(Anx1Test, B2bRowsByVoucherHsnAndRateOfTheSaleSideOnly)
{
    party(501, "Kapoor Textiles", "27AAAAA0000A1Z5", "27");
    // An account with an empty state gives an empty place of supply, yet its voucher is still
    // listed.
    party(502, "No State Traders", "24BBBBB0000B1Z5", "");
    // Code 99 finds no state name, so the place becomes the code and the dash alone, "99-".
    party(503, "Far Away", "99CCCCC0000C1Z5", "99");
    // Voucher 10: two HSN codes at one rate, a local supply (CGST and SGST).
    for (const char *hsn : {"6205", "6206"})
        line(10, "2025-05-02", "Sale", "Y",
             {{"AccountID", 501}, {"HSNCode", hsn}, {"PurchaseBillNo", "S-10"}, {"TotalAmount", 2360.0},
              {"IGSTPercentage", 18.0}, {"CGSTPercentage", 9.0}, {"SGSTPercentage", 9.0}, {"TaxableAmt", 1000.0},
              {"CGSTAmount", 90.0}, {"SGSTAmount", 90.0}});
    // A return is stored with negative amounts and the load keeps the sign, so -200 shows as
    // "-200.00" and lowers the totals without further work.
    line(11, "2025-05-03", "Sale Return", "Y",
         {{"AccountID", 502}, {"HSNCode", "6205"}, {"PurchaseBillNo", "SR-11"}, {"TotalAmount", -236.0},
          {"IGSTPercentage", 18.0}, {"TaxableAmt", -200.0}, {"IGSTAmount", -36.0}});
    // The cess cell adds two fields: AdditionalTaxAmount 1.0 and SpecialCessAmt 0.5 give "1.50".
    // The line also has no HSN code and must show an empty cell for it.
    line(12, "2025-05-04", "Credit Note", "Y",
         {{"AccountID", 503}, {"PurchaseBillNo", "CN-12"}, {"TotalAmount", 112.5}, {"IGSTPercentage", 12.5},
          {"TaxableAmt", 100.0}, {"IGSTAmount", 12.5}, {"AdditionalTaxAmount", 1.0}, {"SpecialCessAmt", 0.5}});
    // No account 9999 exists. The line must still be listed, with empty GSTIN, name and place,
    // because dropping it would make the totals too low.
    line(13, "2025-05-05", "Sale", "Y", {{"AccountID", 9999}, {"TotalAmount", 50.0}, {"TaxableAmt", 50.0}});
    // Never listed: a purchase and a debit note of a registered supplier, an
    // unregistered buyer, a row outside GST, a row outside the period.
    line(20, "2025-05-06", "Purchase", "Y", {{"AccountID", 501}, {"TaxableAmt", 700.0}});
    line(21, "2025-05-06", "Debit Note", "Y", {{"AccountID", 501}, {"TaxableAmt", 70.0}});
    line(22, "2025-05-06", "Sale", "N", {{"AccountID", 501}, {"TaxableAmt", 7.0}});
    line(23, "2025-05-06", "Sale", "Y", {{"AccountID", 501}, {"TaxableAmt", 7.0}, {"TaxSystem", "VAT"}});
    line(24, "2026-04-01", "Sale", "Y", {{"AccountID", 501}, {"TaxableAmt", 7.0}});

    const Rows rows = B2bLoad(gCompanyDb, from, to);
    // ASSERT rather than EXPECT, since the checks below index into these rows and would read past
    // the end of a shorter list.
    ASSERT_EQ(rows.size(), 5);
    for (const QStringList &r : rows)
        ASSERT_EQ(r.size(), int(B2bColumnCount));
    struct Expect {
        int row;
        int column;
        const char *text;
    } cases[] = {
        {0, B2bGstin, "27AAAAA0000A1Z5"}, {0, B2bName, "Kapoor Textiles"}, {0, B2bDocType, "Sale"},
        {0, B2bInvoiceNo, "S-10"}, {0, B2bDate, "02-May-2025"}, {0, B2bBillAmount, "2360.00"},
        {0, B2bPlace, "27-Maharashtra"}, {0, B2bRate, "18"}, {0, B2bTaxable, "1000.00"}, {0, B2bIgstRate, "18"},
        {0, B2bIgst, "0.00"}, {0, B2bCgstRate, "9"}, {0, B2bCgst, "90.00"}, {0, B2bSgstRate, "9"},
        {0, B2bSgst, "90.00"}, {0, B2bCess, "0.00"}, {0, B2bVoucherId, "10"},
        {1, B2bVoucherId, "10"}, {1, B2bBillAmount, "2360.00"},
        {2, B2bDocType, "Sale Return"}, {2, B2bPlace, ""}, {2, B2bTaxable, "-200.00"}, {2, B2bIgst, "-36.00"},
        {2, B2bBillAmount, "-236.00"},
        {3, B2bPlace, "99-"}, {3, B2bRate, "12.5"}, {3, B2bCess, "1.50"}, {3, B2bHsn, ""},
        {4, B2bGstin, ""}, {4, B2bName, ""}, {4, B2bPlace, ""}, {4, B2bVoucherId, "13"},
    };
    for (const Expect &e : cases)
        EXPECT_EQ(rows[e.row][e.column], QString::fromLatin1(e.text)) << "row " << e.row << " column " << e.column;
    // The two rows of voucher 10 are compared as a set, so the test doesn't depend on which HSN
    // code comes first.
    EXPECT_EQ(QSet<QString>({rows[0][B2bHsn], rows[1][B2bHsn]}), QSet<QString>({"6205", "6206"}));

    // The bill of voucher 10 counts once: 2360 - 236 + 112.50 + 50.
    const QStringList t = B2bTotals(rows);
    // Taxable is 2000 - 200 + 100 + 50 = 1,950 and IGST is -36 + 12.50 = -23.50. The last figure
    // is the tax, -23.50 + 180 + 180 = 336.50, with the cess of 1.50 left out. Adding the bill
    // amount per row instead of per voucher would count 2360 twice.
    EXPECT_EQ(t, QStringList({"2,286.50", "1,950.00", "-23.50", "180.00", "180.00", "1.50", "336.50"}));
    // A second load lists the same.
    EXPECT_EQ(B2bLoad(gCompanyDb, from, to), rows);
    // A From date after the To date lists nothing.
    EXPECT_TRUE(B2bLoad(gCompanyDb, to, from).isEmpty());
}

TEST_F(Anx1Test, B2bTotalsOfAnEmptyPeriodAndLargeAmounts)
{
    // With no rows the B2B cess total is a bare "0", unlike its neighbours; B2cTotals gives "0.00"
    // in the same case.
    EXPECT_EQ(B2bTotals({}), QStringList({"0.00", "0.00", "0.00", "0.00", "0.00", "0", "0.00"}));
    party(501, "Kapoor Textiles", "27AAAAA0000A1Z5", "27");
    // Amounts above a lakh show the difference between cell and total: cells carry no grouping
    // commas, while totals group in the Indian way, as in 12,34,567.50.
    line(10, "2025-06-01", "Sale", "Y",
         {{"AccountID", 501}, {"TotalAmount", 1234567.5}, {"IGSTPercentage", 18.0}, {"TaxableAmt", 1234567.5},
          {"IGSTAmount", 1000000.0}, {"AdditionalTaxAmount", 12000.0}, {"SpecialCessAmt", 345.0}});
    const Rows rows = B2bLoad(gCompanyDb, from, to);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0][B2bTaxable], QStringLiteral("1234567.50"));
    const QStringList t = B2bTotals(rows);
    EXPECT_EQ(t[0], QStringLiteral("12,34,567.50"));
    EXPECT_EQ(t[1], QStringLiteral("12,34,567.50"));
    EXPECT_EQ(t[2], QStringLiteral("10,00,000.00"));
    // The cess is 12000 + 345 and is the one B2B total written without grouping commas.
    EXPECT_EQ(t[5], QStringLiteral("12345.00"));
    EXPECT_EQ(t[6], QStringLiteral("10,00,000.00"));  // the cess stays out
}

// Lines are summed when place, rate and additional tax percentage all agree. Returns and credit
// notes carry negative amounts, so plain addition nets them, and a group may end below zero.
TEST_F(Anx1Test, B2cSumsByPlaceAndRateSetNettingReturns)
{
    // The three named values are inserted last and so win over the same keys in the map. The
    // helper passes "N" for the tax credit flag, which is why voucher 9, the buyer with a GSTIN,
    // calls line() directly.
    auto b2c = [this](qint64 voucher, const char *kind, QVariant state, double rate, double taxable, QVariantMap more = {}) {
        more.insert("StateCode", state);
        more.insert("IGSTPercentage", rate);
        more.insert("TaxableAmt", taxable);
        line(voucher, "2025-07-01", kind, "N", more);
    };
    b2c(1, "Sale", "27", 18, 1000, {{"CGSTAmount", 90.0}, {"SGSTAmount", 90.0}});
    // Nets against voucher 1 in the same group: taxable 1000 - 400 = 600, and CGST and SGST 90 -
    // 36 = 54 each.
    b2c(2, "Sale Return", "27", 18, -400, {{"CGSTAmount", -36.0}, {"SGSTAmount", -36.0}});
    // The kind is in capitals with a hyphen here and must still count as a credit note. With no
    // sale beside it, the group stays at -100.
    b2c(3, "CREDIT-NOTE", "24", 5, -100, {{"IGSTAmount", -5.0}});  // returns only
    b2c(4, "Sale", "27", 12, 500, {{"AdditionalTaxPercentage", 1.0}, {"AdditionalTaxAmount", 5.0}});
    // Same place and rate as voucher 4, but an additional tax of 2 % instead of 1 %, so the two
    // stay separate rows. This one's cess is 6 + 1 = 7.
    b2c(5, "Sale", "27", 12, 300, {{"AdditionalTaxPercentage", 2.0}, {"AdditionalTaxAmount", 6.0},
                                    {"SpecialCessAmt", 1.0}});
    b2c(6, "Sale", "", 18, 10, {{"IGSTAmount", 1.8}});
    // A state with no value is kept apart from an empty one: this line becomes the "0-" row with
    // 20.00, and voucher 6 the row with an empty place and 10.00.
    b2c(7, "Sale", QVariant(), 18, 20, {{"IGSTAmount", 3.6}});
    // Never listed: a 0 % rate, a buyer with a GSTIN, a debit note, a purchase.
    b2c(8, "Sale", "27", 0, 999);
    line(9, "2025-07-01", "Sale", "Y", {{"StateCode", "27"}, {"IGSTPercentage", 18.0}, {"TaxableAmt", 999.0}});
    b2c(10, "Debit Note", "27", 18, 999);
    b2c(11, "Purchase", "27", 18, 999);

    const Rows rows = B2cLoad(gCompanyDb, from, to);
    // The order is part of the check: the row without a state first, then the empty one, then the
    // state codes upwards, and within a state the rates upwards. Between the two 12 % rows, the
    // lower additional tax percentage comes first.
    const Rows expected = {
        {"", "0-", "100", "No", "18", "20.00", "3.60", "0.00", "0.00", "0.00"},
        {"", "", "100", "No", "18", "10.00", "1.80", "0.00", "0.00", "0.00"},
        {"", "24-Gujarat", "100", "No", "5", "-100.00", "-5.00", "0.00", "0.00", "0.00"},
        {"", "27-Maharashtra", "100", "No", "12", "500.00", "0.00", "0.00", "0.00", "5.00"},
        {"", "27-Maharashtra", "100", "No", "12", "300.00", "0.00", "0.00", "0.00", "7.00"},
        {"", "27-Maharashtra", "100", "No", "18", "600.00", "0.00", "54.00", "54.00", "0.00"},
    };
    EXPECT_EQ(rows, expected);
    // The tax total leaves out the cess (12.00).
    EXPECT_EQ(B2cTotals(rows), QStringList({"1,330.00", "0.40", "54.00", "54.00", "12.00", "108.40"}));
    EXPECT_EQ(B2cTotals({}), QStringList({"0.00", "0.00", "0.00", "0.00", "0.00", "0.00"}));
}

TEST_F(Anx1Test, B2cLargeTaxableInTheCellAndTheBox)
{
    line(1, "2025-07-01", "Sale", "N", {{"StateCode", "27"}, {"IGSTPercentage", 5.0}, {"TaxableAmt", 1234567.5}});
    const Rows rows = B2cLoad(gCompanyDb, from, to);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0][B2cTaxable], QStringLiteral("1234567.50"));
    EXPECT_EQ(B2cTotals(rows)[0], QStringLiteral("12,34,567.50"));
}

TEST_F(Anx1Test, CsvFilesWritePlainNumbersQuotedNamesAndEmptyPlaces)
{
    // The list starts with one empty string per column, so cells can be set by their enum index
    // and the rest stay empty.
    QStringList row(B2bColumnCount);
    row[B2bGstin] = "27AAAAA0000A1Z5";
    row[B2bName] = "Shah, Sons";
    row[B2bInvoiceNo] = "S-1";
    row[B2bDate] = "02-May-2025";
    row[B2bBillAmount] = "1180.00";
    row[B2bRate] = "18";
    row[B2bTaxable] = "1000.00";
    row[B2bCess] = "0.00";
    QStringList ret = row;
    ret[B2bName] = "Kapoor";
    ret[B2bPlace] = "27-Maharashtra";
    ret[B2bBillAmount] = "-236.00";
    ret[B2bRate] = "12.50";
    ret[B2bTaxable] = "-200.00";
    const QString b2b = SectionFiles::WriteCsv(QStringLiteral("b2b"), B2bCsvHeadings(), B2bCsvRows({row, ret}));
    // The digits after the section name are a stamp, so this exact match holds only while the
    // fixture gives the same stamp on every run.
    EXPECT_EQ(QFileInfo(b2b).fileName(), QStringLiteral("b2b1812103015.csv"));
    // The whole file is compared, including the line ending after the last row. B2B numbers lose
    // trailing zeros (1180.00 becomes 1180, 12.50 becomes 12.5), a name holding a comma is quoted,
    // and an empty place leaves an empty field so later columns don't shift.
    EXPECT_EQ(fileBytes(b2b),
              "GSTIN/UIN of Recipient,Receiver Name,Invoice Number,Invoice date,Invoice Value,Place Of Supply,"
              "Reverse Charge,Applicable % of Tax Rate,Invoice Type,E-Commerce GSTIN,Rate,Taxable Value,Cess Amount\r\n"
              "27AAAAA0000A1Z5,\"Shah, Sons\",S-1,02-May-2025,1180,,N,,Regular,,18,1000,0\r\n"
              "27AAAAA0000A1Z5,Kapoor,S-1,02-May-2025,-236,27-Maharashtra,N,,Regular,,12.5,-200,0\r\n");

    const Rows b2cRows = {{"", "", "100", "No", "18", "-10.00", "0.00", "0.00", "0.00", "0.00"},
                          {"", "27-Maharashtra", "100", "No", "2.5", "400.00", "0.00", "5.00", "5.00", "1.25"}};
    const QString b2cs = SectionFiles::WriteCsv(QStringLiteral("b2cs"), B2cCsvHeadings(), B2cCsvRows(b2cRows));
    // The B2C file writes its amounts with both decimals, as in -10.00, unlike the B2B file. "OE"
    // is supplied by B2cCsvRows, as the first cell of the rows is empty, and the IGST, CGST and
    // SGST cells are left out.
    EXPECT_EQ(fileBytes(b2cs), "Type,Place Of Supply,Rate,Taxable Value,Cess Amount,E-Commerce GSTIN\r\n"
                               "OE,,18,-10.00,0.00,\r\n"
                               "OE,27-Maharashtra,2.5,400.00,1.25,\r\n");

    // An empty list: the header line alone; the same stamp takes a suffix.
    const QString empty = SectionFiles::WriteCsv(QStringLiteral("b2cs"), B2cCsvHeadings(), B2cCsvRows({}));
    EXPECT_EQ(QFileInfo(empty).fileName(), QStringLiteral("b2cs1812103015-2.csv"));
    EXPECT_EQ(fileBytes(empty), "Type,Place Of Supply,Rate,Taxable Value,Cess Amount,E-Commerce GSTIN\r\n");
}

TEST_F(Anx1Test, WorkbooksTakeRowsFromRowFiveSkippingEmptyKeys)
{
    QStringList a(B2bColumnCount), b(B2bColumnCount), c(B2bColumnCount);
    a[B2bGstin] = "27AAAAA0000A1Z5";
    // Leading zeros must survive: an invoice number stored as a number would come back as 7.
    a[B2bInvoiceNo] = "007";
    a[B2bDate] = "02-May-2025";
    a[B2bName] = "Kapoor";
    a[B2bPlace] = "27-Maharashtra";
    a[B2bBillAmount] = "-236.00";
    a[B2bRate] = "18";
    a[B2bTaxable] = "-200.00";
    a[B2bCess] = "1.50";
    b = a;
    b[B2bDate] = QString();  // no invoice date: left out, no gap
    c = a;
    c[B2bInvoiceNo] = "S-2";
    // The sheet's columns are not in the CSV's order: the invoice number is column 2 and the place
    // comes before the bill amount, so CSV positions can't be reused here.
    SectionFiles::Sheet s{QStringLiteral("b2b"), QStringLiteral("b2b"), QStringLiteral("GSTR-1 (B2B)"),
                          SectionFiles::PeriodText(from, to), B2bSheetHeadings(), B2bSheetRows({a, b, c})};
    const QString path = SectionFiles::WriteWorkbook(s);
    XlsxReader book(path, QStringLiteral("b2b"));
    EXPECT_EQ(book.cell(4, 1).text, QStringLiteral("GSTIN/UIN of Recipient"));
    EXPECT_EQ(book.cell(5, 2).text, QStringLiteral("007"));
    EXPECT_EQ(book.cell(5, 3).text, QStringLiteral("02-May-2025"));
    EXPECT_EQ(book.cell(5, 5).text, QStringLiteral("27-Maharashtra"));
    // The amount has to be a real number cell, since text that merely looks like a number would
    // not add up in a spreadsheet.
    EXPECT_EQ(book.cell(5, 6).kind, XlsxCell::Kind::Number);
    EXPECT_DOUBLE_EQ(book.cell(5, 6).number, -236);
    EXPECT_EQ(book.cell(5, 7).text, QStringLiteral("N"));
    EXPECT_EQ(book.cell(5, 8).text, QStringLiteral("Regular"));
    EXPECT_DOUBLE_EQ(book.cell(5, 10).number, 18);
    EXPECT_DOUBLE_EQ(book.cell(5, 11).number, -200);
    EXPECT_DOUBLE_EQ(book.cell(5, 12).number, 1.5);  // the cess, not a constant
    EXPECT_EQ(book.cell(6, 2).text, QStringLiteral("S-2"));
    // Four heading rows and two data rows: the row without a date takes no line, so S-2 directly
    // follows 007.
    EXPECT_EQ(book.usedRowCount(), 6);

    const Rows b2c = {{"", "27-Maharashtra", "100", "No", "2.5", "400.00", "0.00", "5.00", "5.00", "1.25"},
                      {"", "", "100", "No", "18", "-10.00", "0.00", "0.00", "0.00", "0.00"},
                      {"", "24-Gujarat", "100", "No", "18", "-10.00", "0.00", "0.00", "0.00", "0.00"}};
    s = {QStringLiteral("b2cs"), QStringLiteral("b2cs"), QStringLiteral("B2C Small Invoices"),
         SectionFiles::PeriodText(from, to), B2cSheetHeadings(), B2cSheetRows(b2c)};
    XlsxReader small(SectionFiles::WriteWorkbook(s), QStringLiteral("b2cs"));
    EXPECT_EQ(small.cell(5, 1).text, QStringLiteral("OE"));
    EXPECT_DOUBLE_EQ(small.cell(5, 2).number, 2.5);  // the rate
    EXPECT_DOUBLE_EQ(small.cell(5, 3).number, 400);
    EXPECT_EQ(small.cell(5, 4).text, QStringLiteral("27-Maharashtra"));
    EXPECT_DOUBLE_EQ(small.cell(5, 5).number, 1.25);  // the cess
    EXPECT_EQ(small.cell(6, 4).text, QStringLiteral("24-Gujarat"));
    EXPECT_DOUBLE_EQ(small.cell(6, 3).number, -10);
    EXPECT_EQ(small.usedRowCount(), 6);

    // An empty list: the heading rows alone, row 5 untouched.
    s.rows = B2cSheetRows({});
    XlsxReader none(SectionFiles::WriteWorkbook(s), QStringLiteral("b2cs"));
    EXPECT_TRUE(none.cell(5, 1).isEmpty());
    EXPECT_EQ(none.usedRowCount(), 4);
}

// The CSV goes to "gst returns" and the workbook to "Temp", so both names are blocked before
// either export is tried.
TEST_F(Anx1Test, AFolderThatCannotBeWrittenStopsTheExportWithoutAFile)
{
    const QString root = ProgramFolder::root();
    // A file where the folder should be: no folder can be made or written.
    for (const char *name : {"gst returns", "Temp"}) {
        QDir(ProgramFolder::path(QString::fromLatin1(name))).removeRecursively();
        // The file object closes at the end of each pass but the file stays on disk, holding the
        // folder's name.
        QFile blocker(ProgramFolder::path(QString::fromLatin1(name)));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    EXPECT_THROW(SectionFiles::WriteCsv(QStringLiteral("b2b"), B2bCsvHeadings(), {}), SectionFiles::ExportError);
    SectionFiles::Sheet s{QStringLiteral("b2cs"), QStringLiteral("b2cs"), QStringLiteral("B2C Small Invoices"),
                          QString(), B2cSheetHeadings(), {}};
    EXPECT_THROW(SectionFiles::WriteWorkbook(s), SectionFiles::ExportError);
    // Looks directly in the program folder, to show that a refused export did not drop its file
    // there instead.
    EXPECT_TRUE(QDir(root).entryList({"b2b*", "b2cs*"}, QDir::Files).isEmpty());
}

// Needs no fixture, as the function works on the text alone. "27-Maharashtra" starts with digits
// yet stays text, so the whole string has to be a number, and an empty string stays empty instead
// of becoming 0.
TEST(Anx1TypedEntry, NumbersBecomeNumbersOtherTextStays)
{
    struct Case {
        const char *text;
        QVariant expected;
    } cases[] = {{"1180.00", 1180.0}, {"-236", -236.0}, {"12.5", 12.5}, {"", QString()},
                 {"27-Maharashtra", QStringLiteral("27-Maharashtra")}, {"N", QStringLiteral("N")}};
    for (const Case &c : cases)
        EXPECT_EQ(TypedEntry(QString::fromLatin1(c.text)), c.expected) << c.text;
}

}  // namespace anx1_tables
}  // namespace gst_test
