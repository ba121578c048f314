// The shared pieces of the GST returns: kind lists bound as values, the
// place of supply, and the section CSV and workbook writer.
#include <QtCore/QDir>
#include <QtCore/QFile>

#include "GstFixture.h"
#include "common/ProgramFolder.h"
#include "common/XlsxReader.h"
#include "gst/GstKinds.h"
#include "gst/PlaceOfSupply.h"
#include "gst/SectionFiles.h"

namespace gst_test {

// Checks the helpers the GST returns share, from the text of a kind list up to finished files on
// disk. The kind tests parse quoted lists into names and then run the resulting filter against the
// VAT table. The section tests build up from single fields and code page conversion to whole CSV
// files and workbooks, and end with the temp file step that runs a caller's writer. Expected file
// names carry the stamp 1812103015, so those tests pass only while the program's clock reads 18
// December, 10:30:15.
TEST(GstKindsTest, ParsesQuotedListsIntoNames)
{
    // Commas inside quotes do not split and a doubled quote stands for one, so 'a,b' is one name
    // and 'It''s' becomes It's. Blanks around an entry and empty entries are dropped, which is why
    // '',, gives an empty list. Quotes are optional, as Sale,Purchase shows.
    struct Case {
        QString list;
        QStringList kinds;
    } cases[] = {
        {GstKinds::kSaleList, {"Sale", "Sale Return", "Credit Note", "CREDIT-NOTE"}},
        {GstKinds::kPurchaseList, {"Purchase", "Purchase Return", "Debit Note", "Debit.Note", "DEBIT-NOTE", "Exp. Voucher"}},
        {"'Sale'", {"Sale"}},
        {" 'Sale' , 'Credit Note' ", {"Sale", "Credit Note"}},
        {"Sale,Purchase", {"Sale", "Purchase"}},
        {"'It''s'", {"It's"}},
        {"'a,b','c'", {"a,b", "c"}},
        {"", {}},
        {"'',,", {}},
        // Text that would break out of an IN list stays one odd kind name.
        {"'Sale') OR 1=1 --", {"Sale) OR 1=1 --"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(GstKinds::Parse(c.list), c.kinds) << c.list.toStdString();
}

TEST_F(GstTest, KindFilterBindsEveryKindAndMatchesCaseInsensitively)
{
    vat({{"VoucherID", 1}, {"TransactionType", "Sale"}});
    vat({{"VoucherID", 2}, {"TransactionType", "Credit-Note"}});
    vat({{"VoucherID", 3}, {"TransactionType", "credit note"}});
    vat({{"VoucherID", 4}, {"TransactionType", "Purchase"}});
    // Rows 1 to 3 match the sale list once case is ignored: Credit-Note meets CREDIT-NOTE, and
    // credit note meets Credit Note. An empty list must still give a valid condition that selects
    // nothing, because the text goes straight after WHERE.
    struct Case {
        QString list;
        qint64 count;
    } cases[] = {{GstKinds::kSaleList, 3}, {GstKinds::kPurchaseList, 1}, {"", 0}, {"'Sale') OR (1=1", 0}};
    for (const Case &c : cases) {
        // InFilter fills this list to go with the text it returns, so each case starts empty;
        // values left from an earlier case would no longer line up with the placeholders.
        QVariantList params;
        const QString test = GstKinds::InFilter(QStringLiteral("TransactionType"), c.list, params);
        EXPECT_FALSE(test.contains(QLatin1String("Sale"))) << "kinds are bound, never spliced";
        EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM VAT WHERE ") + test, params).toLongLong(), c.count)
            << c.list.toStdString();
    }
}

TEST(PlaceOfSupplyTest, WritesTwoDigitCodeAndStateName)
{
    // The code is trimmed and padded to two digits, so 7 reads as 07. A code without a known state
    // keeps its dash and an empty name (97-). Only a blank code makes TextOrLocal fall back to the
    // company's state: two spaces with company 7 give 07-Delhi, while XX stays XX-.
    struct Case {
        const char *code, *company, *text, *local;
    } cases[] = {
        {"07", "27", "07-Delhi", "07-Delhi"},
        {"7", "27", "07-Delhi", "07-Delhi"},
        {" 27 ", "27", "27-Maharashtra", "27-Maharashtra"},
        {"97", "27", "97-", "97-"},
        {"", "27", "", "27-Maharashtra"},
        {"  ", "7", "", "07-Delhi"},
        {"XX", "27", "XX-", "XX-"},
        {"", "", "", ""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(PlaceOfSupply::Text(QString::fromLatin1(c.code)), QString::fromLatin1(c.text)) << c.code;
        EXPECT_EQ(PlaceOfSupply::TextOrLocal(QString::fromLatin1(c.code), QString::fromLatin1(c.company)),
                  QString::fromLatin1(c.local))
            << c.code;
    }
}

TEST(SectionFilesTest, FieldsAreQuotedOnlyWhenTheyMustBe)
{
    // A comma, a quote or a line break forces quoting, and inner quotes are doubled. An empty
    // field stays empty and does not turn into a pair of quotes.
    struct Case {
        QString in, out;
    } cases[] = {{"B-12", "B-12"},
                 {"A, B Traders", "\"A, B Traders\""},
                 {"6\" Collar", "\"6\"\" Collar\""},
                 {"two\nlines", "\"two\nlines\""},
                 {"", ""}};
    for (const Case &c : cases)
        EXPECT_EQ(SectionFiles::CsvField(c.in), c.out);
    // Day, month, hour, minute and second take two digits each: 05 03 19 04 09. The year is not
    // part of the stamp.
    EXPECT_EQ(SectionFiles::Stamp(QDateTime(QDate(2025, 3, 5), QTime(19, 4, 9))), QStringLiteral("0503190409"));
}

TEST(SectionFilesTest, Windows1252HoldsLatinAndItsOwnSignsOnly)
{
    QByteArray bytes;
    ASSERT_TRUE(SectionFiles::ToWindows1252(QStringLiteral("Caf\u00e9 \u20ac5 \u2013 ok"), &bytes));
    // The literal is split after \x80 because a hex escape takes every hex digit that follows;
    // unsplit, the 5 would be read as part of the escape.
    EXPECT_EQ(bytes, QByteArray("Caf\xe9 \x80" "5 \x96 ok"));
    // A character the code page lacks makes the conversion return false; no replacement sign is
    // accepted.
    EXPECT_FALSE(SectionFiles::ToWindows1252(QStringLiteral("\u0930\u093e\u092e"), &bytes));  // Devanagari
    EXPECT_FALSE(SectionFiles::ToWindows1252(QStringLiteral("\u20b9 100"), &bytes));          // rupee sign
}

TEST_F(GstTest, CsvFileIsStampedQuotedCrLfAndNeverOverwritten)
{
    const QList<QStringList> rows = {{"27AAAAA0000A1Z5", "A, B Traders", "05-Apr-24"}, {"", "Plain", ""}};
    const QString first = SectionFiles::WriteCsv(QStringLiteral("b2b"), {"GSTIN", "Name", "Date"}, rows);
    EXPECT_EQ(QDir::cleanPath(first), QDir::cleanPath(ProgramFolder::path(QStringLiteral("gst returns/b2b1812103015.csv"))));
    QFile f(first);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Empty fields keep their commas, so the second row still has three columns, and the last row
    // also ends in CR LF.
    EXPECT_EQ(f.readAll(), QByteArray("GSTIN,Name,Date\r\n27AAAAA0000A1Z5,\"A, B Traders\",05-Apr-24\r\n,Plain,\r\n"));
    // The same second again: a new name, the first file untouched.
    const QString second = SectionFiles::WriteCsv(QStringLiteral("b2b"), {"GSTIN"}, {});
    EXPECT_TRUE(second.endsWith(QLatin1String("b2b1812103015-2.csv"))) << second.toStdString();
    // The second file holds only its heading, so the first can be larger only if its rows are
    // still there.
    EXPECT_GT(QFileInfo(first).size(), QFileInfo(second).size());
}

TEST_F(GstTest, CsvWithACharacterOutsideTheCodePageStopsNamingTheRow)
{
    try {
        // Rows are counted from 1 without the heading: Ok is row 1 and the Devanagari name is row
        // 2.
        SectionFiles::WriteCsv(QStringLiteral("b2cs"), {"Name"}, {{"Ok"}, {QStringLiteral("\u0930\u093e\u092e Stores")}});
        FAIL() << "no error";
    } catch (const SectionFiles::ExportError &e) {
        EXPECT_TRUE(e.text().contains(QLatin1String("Row 2"))) << e.text().toStdString();
    }
    // The good first row must not leave a partial file behind either.
    EXPECT_TRUE(QDir(ProgramFolder::path(QStringLiteral("gst returns"))).entryList({"b2cs*"}, QDir::Files).isEmpty());
}

TEST_F(GstTest, WorkbookHasTitlePeriodHeadingsAndRowsFromRowFive)
{
    SectionFiles::Sheet s;
    s.fileWord = QStringLiteral("b2b");
    s.sheetName = QStringLiteral("b2b");
    s.title = QStringLiteral("B2B Invoices");
    s.period = SectionFiles::PeriodText(QDate(2025, 4, 1), QDate(2025, 4, 30));
    s.headers = QStringList{"GSTIN", "Value"};
    // Cells keep their type: text stays text and a double must arrive as a number cell, so that
    // the sheet can calculate with it.
    s.rows = {{QStringLiteral("27AAAAA0000A1Z5"), 1180.0}, {QStringLiteral("x"), 2.5}};
    const QString path = SectionFiles::WriteWorkbook(s);
    EXPECT_TRUE(path.endsWith(QLatin1String("Temp/b2b1812103015.xlsx"))) << path.toStdString();
    // The workbook is written under a .part name first; none may remain once the path is returned.
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".part")));
    XlsxReader r(path);
    EXPECT_EQ(r.text(1, 1), QStringLiteral("B2B Invoices"));
    EXPECT_EQ(r.text(2, 1), QStringLiteral("Period: 01-04-2025 To 30-04-2025"));
    EXPECT_EQ(r.text(4, 1), QStringLiteral("GSTIN"));
    EXPECT_EQ(r.text(4, 2), QStringLiteral("Value"));
    EXPECT_EQ(r.text(5, 1), QStringLiteral("27AAAAA0000A1Z5"));
    EXPECT_EQ(r.cell(5, 2).kind, XlsxCell::Kind::Number);
    EXPECT_DOUBLE_EQ(r.cell(5, 2).number, 1180.0);
    EXPECT_DOUBLE_EQ(r.cell(6, 2).number, 2.5);
    EXPECT_NE(ZipEntry(path, "xl/workbook.xml").indexOf("name=\"b2b\""), -1);
}

}  // namespace gst_test

namespace gst_test {

TEST_F(GstTest, TempFileIsRenamedWhenWrittenAndLeavesNothingWhenTheWriterFails)
{
    const QString temp = ProgramFolder::path(QStringLiteral("Temp"));
    struct Case {
        const char *word;
        bool fails;
    } cases[] = {{"HSNQtySummary", false}, {"TaxSlabWiseSummary", true}};
    for (const Case &c : cases) {
        QString written;
        // The writer gets the temporary name, not the final one. Noting it here lets the checks
        // below compare the two after the call.
        auto write = [&](const QString &partial) {
            written = partial;
            QFile f(partial);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("half");
            f.close();
            // Thrown after the file is closed, so a filled .part file is on disk at this moment
            // and has to be cleared away.
            if (c.fails)
                throw std::runtime_error("disk full");
        };
        if (c.fails) {
            // The writer's own error goes on as it was thrown.
            try {
                SectionFiles::WriteTempFile(QString::fromLatin1(c.word), QStringLiteral(".xlsx"), write);
                ADD_FAILURE() << "no error";
            } catch (const SectionFiles::ExportError &) {
                ADD_FAILURE() << "the writer's error was replaced";
            } catch (const std::runtime_error &e) {
                EXPECT_STREQ(e.what(), "disk full");
            }
            // The pattern matches on the word alone, so it would find a leftover .part file as
            // well as a finished .xlsx.
            EXPECT_TRUE(QDir(temp).entryList({QString::fromLatin1(c.word) + "*"}, QDir::Files).isEmpty()) << c.word;
        } else {
            const QString path = SectionFiles::WriteTempFile(QString::fromLatin1(c.word), QStringLiteral(".xlsx"), write);
            EXPECT_EQ(QDir::cleanPath(path), QDir::cleanPath(temp + "/" + c.word + "1812103015.xlsx"));
            // The temporary name is the final path plus .part, in the same folder, so finishing is
            // a plain rename.
            EXPECT_EQ(written, path + QStringLiteral(".part"));
            EXPECT_TRUE(QFile::exists(path));
            EXPECT_FALSE(QFile::exists(written));
        }
    }
}

}  // namespace gst_test
