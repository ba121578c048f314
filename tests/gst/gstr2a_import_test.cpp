// The GSTR-2A workbook import on workbooks made for the test: sheet "b2b"
// with the portal's six heading rows, texts as shared strings, number, date
// and text cells. What is taken, how cells read, and that no failure (a
// missing sheet, a bad date, a hostile file, a failing insert) leaves the
// table anything but what the previous import left.

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <cstdio>
#include <functional>

#include "GstFixture.h"
#include "common/XlsxBook.h"
#include "common/XlsxReader.h"
#include "gst/Gstr2aImport.h"
#include "support/PeakMemory.h"
#include "support/XlsxTestBook.h"

namespace gstr2a_import_test {

using Gstr2aImport::ImportError;

// One invoice line of a test sheet: the columns written, by number.
struct Line {
    // The defaults agree with each other: 1000 at 18% is 90 + 90 tax and 1180 in all. A test
    // changes just the fields it is about. The function fields write their cell themselves and
    // name its column, so one placed in the wrong field would write to the wrong column.
    QString gstin = QStringLiteral("27AAACB1234C1Z5");
    QString inum = QStringLiteral("INV-1");
    std::function<void(XlsxBook &, int)> date;  // column C; none: a date cell of 5 July 2019
    double val = 1180;
    QString pos = QStringLiteral("27-Maharashtra");
    std::function<void(XlsxBook &, int)> rate;  // column H; none: 18
    std::function<void(XlsxBook &, int)> txval;  // column I; none: 1000
    double iamt = 0, samt = 90, camt = 90, csamt = 0;
};

// Writes small workbooks into a folder of its own and reads back the GSTR2A table. Each test gets
// a new fixture, so its folder and its book numbers start afresh.
class Gstr2aImportTest : public gst_test::GstTest {
protected:
    // Writes one book and returns its path. The counter gives each call a new file, so several
    // books can exist side by side, as the table of failing cases needs.
    QString book(const QList<Line> &lines, const QString &sheet = QStringLiteral("b2b"), int firstRow = 7)
    {
        const QString path = m_dir.filePath(QStringLiteral("b%1.xlsx").arg(++m_books));
        XlsxBook b(path, sheet);
        b.text(1, 1, QStringLiteral("Goods and Services Tax - GSTR 2A"));
        for (int r = 2; r <= 6; ++r)
            b.text(r, 1, QStringLiteral("Heading %1").arg(r));
        // Puts a real heading into the taxable value column above the first line; it must not be
        // taken for an invoice.
        b.text(5, 9, QStringLiteral("Taxable Value (₹)"));
        int r = firstRow;
        for (const Line &l : lines) {
            b.text(r, 1, l.gstin);
            b.text(r, 2, l.inum);
            // An unset function means the default cell. A function made by nothing() is set but
            // writes no cell, which is how a test gets an empty one.
            if (l.date)
                l.date(b, r);
            else
                b.date(r, 3, QDate(2019, 7, 5));
            b.number(r, 4, l.val);
            b.text(r, 5, l.pos);
            // This text appears in no expected row; the ten-line test compares the stored columns
            // and would show it if column F were read.
            b.text(r, 6, QStringLiteral("never read"));
            b.text(r, 7, QStringLiteral("R"));
            if (l.rate)
                l.rate(b, r);
            else
                b.number(r, 8, 18);
            if (l.txval)
                l.txval(b, r);
            else
                b.number(r, 9, 1000);
            // The sheet has the integrated tax first, in column J, followed by samt, camt and
            // csamt. The queries below list iamt third, so the orders differ.
            b.number(r, 10, l.iamt);
            b.number(r, 11, l.samt);
            b.number(r, 12, l.camt);
            b.number(r, 13, l.csamt);
            ++r;
        }
        // The book is closed before its path is handed out, so the importer meets a finished file.
        b.close();
        return path;
    }
    // Makes lines INV-1, INV-2 and so on. Line i lands in sheet row 6 + i, so list index 5 is row
    // 12.
    QList<Line> numbered(int count)
    {
        QList<Line> lines;
        for (int i = 1; i <= count; ++i) {
            Line l;
            l.inum = QStringLiteral("INV-%1").arg(i);
            lines << l;
        }
        return lines;
    }
    // The table's contents as one text, in the order they were stored, for comparing before and
    // after. The row ids themselves are not part of it.
    std::string table() const
    {
        return gst_test::QueryText(gCompanyDb, QStringLiteral("SELECT GSTIN, title, val, inv_typ, pos, idt, rchrg, inum, rt, txval, "
                                                    "samt, camt, iamt, csamt FROM GSTR2A ORDER BY rowid"));
    }
    int count() const { return gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM GSTR2A")).toInt(); }
    // Binds a column and a value now and writes the cell later, when book() knows the row. The
    // text is captured by copy, so it outlives the call.
    static std::function<void(XlsxBook &, int)> text(int column, const QString &t)
    {
        return [column, t](XlsxBook &b, int r) { b.text(r, column, t); };
    }
    static std::function<void(XlsxBook &, int)> number(int column, double v)
    {
        return [column, v](XlsxBook &b, int r) { b.number(r, column, v); };
    }
    static std::function<void(XlsxBook &, int)> nothing()
    {
        return [](XlsxBook &, int) {};
    }
    QTemporaryDir m_dir;
    int m_books = 0;
};

TEST_F(Gstr2aImportTest, TenInvoiceLinesInSheetOrderWithEveryColumn)
{
    QList<Line> lines = numbered(10);
    // The first line carries integrated tax and cess in place of the two halves, so amounts stored
    // in the wrong columns would show in the full comparison below.
    lines[0].iamt = 180;
    lines[0].samt = lines[0].camt = 0;
    lines[0].csamt = 12.5;
    EXPECT_EQ(Gstr2aImport::Import(gCompanyDb, book(lines)), 10);
    EXPECT_EQ(Gstr2aImport::SuccessText(10), QStringLiteral("10 Record Import Sucessfully"));
    const auto rows = gst_test::QueryText(gCompanyDb, QStringLiteral("SELECT inum FROM GSTR2A ORDER BY rowid"));
    // INV-10 comes last: the order is that of the sheet, not of the text.
    EXPECT_EQ(rows, "INV-1\nINV-2\nINV-3\nINV-4\nINV-5\nINV-6\nINV-7\nINV-8\nINV-9\nINV-10\n");
    // Takes the lowest row id, so it does not matter where numbering starts. The sheet name lands
    // in title, the R of column G in inv_typ with rchrg left empty, and the date cell as
    // year-month-day text. The last four are samt, camt, iamt and csamt: 0, 0, 180, 12.5.
    EXPECT_EQ(gst_test::QueryText(gCompanyDb, QStringLiteral("SELECT GSTIN, title, val, inv_typ, pos, idt, rchrg, inum, rt, txval, "
                                                   "samt, camt, iamt, csamt FROM GSTR2A WHERE rowid = (SELECT min(rowid) FROM GSTR2A)")),
              "27AAACB1234C1Z5|b2b|1180|R|27-Maharashtra|2019-07-05||INV-1|18|1000|0|0|180|12.5\n");
}

TEST_F(Gstr2aImportTest, TheTaxableValueDecidesWhichRowsAreTaken)
{
    struct Case {
        const char *what;
        std::function<void(XlsxBook &, int)> txval;
        bool taken;
        double stored;
    };
    // A cell that is empty, zero or without a leading figure drops its row. A negative value is a
    // real amount and is kept. Commas are passed over wherever they stand before the decimal
    // point, so 12,34,567.5 gives 1234567.5, and text after the figure is ignored.
    const Case cases[] = {
        {"empty", nothing(), false, 0},
        {"zero", number(9, 0), false, 0},
        {"heading text", text(9, QStringLiteral("Taxable Value")), false, 0},
        {"negative", number(9, -250), true, -250},
        {"grouped text", text(9, QStringLiteral("1,250.00")), true, 1250},
        {"Indian grouping", text(9, QStringLiteral("12,34,567.5")), true, 1234567.5},
        {"text with a leading figure", text(9, QStringLiteral(" 99 rupees")), true, 99},
    };
    // Each book holds one line and replaces the import before it, so the count is 0 or 1. A
    // dropped row is no error: the import must not throw.
    for (const Case &c : cases) {
        Line l;
        l.txval = c.txval;
        ASSERT_NO_THROW(Gstr2aImport::Import(gCompanyDb, book({l}))) << c.what;
        EXPECT_EQ(count(), c.taken ? 1 : 0) << c.what;
        if (c.taken)
            EXPECT_DOUBLE_EQ(gCompanyDb.scalar(QStringLiteral("SELECT txval FROM GSTR2A")).toDouble(), c.stored) << c.what;
    }
}

TEST_F(Gstr2aImportTest, RatesAndDatesInEveryFormTheyCome)
{
    Line percent;
    percent.rate = text(8, QStringLiteral("18%"));
    Line typed;
    // Read with the day first: 5 July, not 7 May.
    typed.date = text(3, QStringLiteral("05-07-2019"));
    Line serial;
    // Excel keeps a date as a count of days, and 43651 is 5 July 2019. The cell holds a plain
    // number, so the importer has to convert it.
    serial.date = number(3, 43651);
    Line grouped;
    grouped.rate = text(8, QStringLiteral("1,2"));  // not a rate; read as the figure it spells
    // All four lines go through one import. What a line does not override keeps its default, hence
    // the 18 and the same day throughout.
    EXPECT_EQ(Gstr2aImport::Import(gCompanyDb, book({percent, typed, serial, grouped})), 4);
    EXPECT_EQ(gst_test::QueryText(gCompanyDb, QStringLiteral("SELECT rt, idt FROM GSTR2A ORDER BY rowid")),
              "18|2019-07-05\n18|2019-07-05\n18|2019-07-05\n12|2019-07-05\n");
}

TEST_F(Gstr2aImportTest, TwoRatesOfOneInvoiceGiveTwoRows)
{
    Line a, b;
    // Both lines share GSTIN, number and date and differ in rate and amounts. They must neither be
    // merged nor refused as duplicates.
    a.inum = b.inum = QStringLiteral("SB/77");
    b.rate = number(8, 5);
    b.txval = number(9, 400);
    b.samt = b.camt = 10;
    EXPECT_EQ(Gstr2aImport::Import(gCompanyDb, book({a, b})), 2);
    EXPECT_EQ(gst_test::QueryText(gCompanyDb, QStringLiteral("SELECT inum, rt, txval, samt FROM GSTR2A ORDER BY rowid")),
              "SB/77|18|1000|90\nSB/77|5|400|10\n");
}

TEST_F(Gstr2aImportTest, SheetNameCaseAndAUsedRangeEndingAboveTheFirstLine)
{
    // The sheet is found by name without regard to case.
    EXPECT_EQ(Gstr2aImport::Import(gCompanyDb, book(numbered(2), QStringLiteral("B2B"))), 2);
    // Only the headings: row 7 is still looked at, and nothing is taken.
    EXPECT_EQ(Gstr2aImport::Import(gCompanyDb, book({})), 0);
    // A sheet without invoice lines is a successful import of nothing, so the two rows stored
    // before it are gone.
    EXPECT_EQ(count(), 0);
    // A line in row 7 of a sheet whose other sheets come first.
    const QString path = m_dir.filePath(QStringLiteral("two-sheets.xlsx"));
    {
        XlsxBook b(path, QStringLiteral("Read me"));
        // A bait: the first sheet has 5000 in the very cell that decides whether row 7 is taken.
        // The 700 expected below shows that the sheet was chosen by name and not by position.
        b.number(7, 9, 5000);
        b.addSheet(QStringLiteral("b2b"));
        b.text(7, 1, QStringLiteral("29AAACB1234C1Z5"));
        b.number(7, 9, 700);
        b.close();
    }
    EXPECT_EQ(Gstr2aImport::Import(gCompanyDb, path), 1);
    EXPECT_EQ(gst_test::QueryText(gCompanyDb, QStringLiteral("SELECT GSTIN, inum, idt IS NULL, txval FROM GSTR2A")), "29AAACB1234C1Z5||1|700\n");
}

TEST_F(Gstr2aImportTest, ASecondImportLeavesOnlyItsRows)
{
    // Five rows first, so that anything left over from them would show beside the single new one.
    Gstr2aImport::Import(gCompanyDb, book(numbered(5)));
    Line l;
    l.inum = QStringLiteral("NEW-1");
    EXPECT_EQ(Gstr2aImport::Import(gCompanyDb, book({l})), 1);
    EXPECT_EQ(gst_test::QueryText(gCompanyDb, QStringLiteral("SELECT inum FROM GSTR2A")), "NEW-1\n");
}

TEST_F(Gstr2aImportTest, AFailureLeavesThePreviousImportWhole)
{
    // Three good rows are stored first and must survive all the failures below unchanged. Each
    // case is expected to end in an ImportError.
    Gstr2aImport::Import(gCompanyDb, book(numbered(3)));
    const std::string before = table();
    ASSERT_EQ(count(), 3);

    QList<Line> badDate = numbered(8);
    // February has no 31st. Five good lines come before this one and two after it, so the failure
    // falls in the middle of the sheet.
    badDate[5].date = text(3, QStringLiteral("31-02-2019"));  // sheet row 12

    const QString garbage = m_dir.filePath(QStringLiteral("garbage.xlsx"));
    {
        QFile f(garbage);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("this is no workbook at all");
    }
    const QString big = m_dir.filePath(QStringLiteral("big.xlsx"));
    {
        QFile f(big);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Resizing gives a file one byte over the limit without writing its contents by hand.
        ASSERT_TRUE(f.resize(Gstr2aImport::kMaxFileBytes + 1));
    }
    Line huge;
    huge.val = 1e20;
    Line endless;
    // 1e400 is beyond the largest double, about 1.8e308, so it cannot be read as a finite amount.
    endless.txval = text(9, QStringLiteral("1e400"));
    Line longText;
    // One character over the limit of 100 that the message names.
    longText.inum = QString(101, QLatin1Char('x'));
    Line farDay;
    farDay.date = number(3, 1e12);

    // A workbook and a part of the message it must cause. Where a cell is at fault, the message
    // names its row and column letter, so the user can find it.
    struct Case {
        const char *what;
        QString path;
        const char *says;
    };
    const Case cases[] = {
        {"no b2b sheet", book(numbered(2), QStringLiteral("b2ba")), "no worksheet b2b"},
        {"a date that is no date", book(badDate), "Row 12 of the sheet b2b, column C"},
        {"no file", m_dir.filePath(QStringLiteral("missing.xlsx")), "was not found"},
        {"no file chosen", QString(), "was not found"},
        {"not a workbook", garbage, ""},
        {"too large", big, "larger than 64 MiB"},
        {"an amount beyond the books", book({huge}), "Row 7 of the sheet b2b, column D"},
        {"a figure without end", book({endless}), "Row 7 of the sheet b2b, column I"},
        {"a text too long", book({longText}), "longer than 100 characters"},
        {"a day number beyond the calendar", book({farDay}), "is not a date"},
        // 2.5 KB whose one cell nests 200,000 elements deep.
        {"elements nested past the limit", QStringLiteral(GARNAVO_SOURCE_DIR "/fuzz/gstr2a_workbook_corpus/hostile-nested.xlsx"),
         "nested more than 256 levels deep"},
    };
    // An import that succeeds is reported as a failure here. An exception of another type is not
    // caught by this handler and would fail the test as well.
    for (const Case &c : cases) {
        try {
            Gstr2aImport::Import(gCompanyDb, c.path);
            ADD_FAILURE() << c.what << ": imported";
        } catch (const ImportError &e) {
            EXPECT_TRUE(e.text().contains(QString::fromUtf8(c.says))) << c.what << ": " << e.text().toStdString();
        }
        // Compared after each case, so a failure that damages the table is reported under the case
        // that did it.
        EXPECT_EQ(table(), before) << c.what;
    }
}

// The portal's sheet of so many invoice lines, written part by part (the
// workbook writer would take long over 200,000 lines).
QString PortalWorkbook(const QString &path, int lines)
{
    QByteArray x = "<worksheet><sheetData>";
    // 480 bytes is about the length of one row, so the string starts near its final size, some 96
    // MB for 200,000 lines, instead of being copied again and again as it grows.
    x.reserve(qsizetype(lines) * 480 + 4096);
    for (int r = 1; r <= 6; ++r)
        x += "<row r=\"" + QByteArray::number(r) + "\"><c r=\"A" + QByteArray::number(r) +
             "\" t=\"inlineStr\"><is><t>Heading</t></is></c></row>";
    // One row of the portal's columns (F is never read), made in place.
    char row[640];
    for (int i = 0; i < lines; ++i) {
        const int r = 7 + i;
        // The arguments follow the cells in order: the row, A, B, the invoice number, then C to M
        // without F. The result n is used as the length to append, which holds only while a row
        // fits the 640-byte buffer; a longer template needs a larger one.
        const int n = std::snprintf(
            row, sizeof row,
            "<row r=\"%d\"><c r=\"A%d\" t=\"inlineStr\"><is><t>27AAACB1234C1Z5</t></is></c>"
            "<c r=\"B%d\" t=\"inlineStr\"><is><t>INV-%d</t></is></c><c r=\"C%d\"><v>43651</v></c>"
            "<c r=\"D%d\"><v>1180</v></c><c r=\"E%d\" t=\"inlineStr\"><is><t>27-Maharashtra</t></is></c>"
            "<c r=\"G%d\" t=\"inlineStr\"><is><t>R</t></is></c><c r=\"H%d\"><v>18</v></c><c r=\"I%d\"><v>1000</v></c>"
            "<c r=\"J%d\"><v>0</v></c><c r=\"K%d\"><v>90</v></c><c r=\"L%d\"><v>90</v></c><c r=\"M%d\"><v>0</v></c></row>",
            r, r, r, i + 1, r, r, r, r, r, r, r, r, r, r);
        x.append(row, n);
    }
    x += "</sheetData></worksheet>";
    XlsxTestBook::Write(path, {{"xl/workbook.xml", "<?xml version=\"1.0\"?><workbook xmlns:r=\"http://schemas.openxmlformats.org/"
                                                   "officeDocument/2006/relationships\"><sheets><sheet name=\"b2b\" sheetId=\"1\" "
                                                   "r:id=\"rId1\"/></sheets></workbook>"},
                               {"xl/worksheets/sheet1.xml", x, 0, true}});
    return path;
}

// A sheet of one line more than are taken is refused as that line is read,
// having held no more than the lines taken (it once peaked at 425 MB before
// the refusal); the most lines taken still read, in the same memory.
TEST_F(Gstr2aImportTest, ASheetOfMoreLinesThanAreTakenIsRefusedAsItIsRead)
{
    // The limit for the growth in memory, in KB: 300 MB.
    constexpr qint64 kBoundKb = 300 * 1024;
    const struct {
        // The two sides of the limit: one line too many gives the refusal, exactly the limit gives
        // the count and the last line. INV-200000 in row 200006 also shows that no line was lost.
        int lines;
        const char *says;
    } cases[] = {
        {Gstr2aImport::kMaxRows + 1, "The sheet b2b holds more than 200000 invoice lines; nothing was imported."},
        {Gstr2aImport::kMaxRows, "200000 lines, the last INV-200000 in row 200006"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.lines);
        const QString path = PortalWorkbook(m_dir.filePath(QStringLiteral("lines-%1.xlsx").arg(c.lines)), c.lines);
        // The sheet repeats itself and has to come out smaller than the file limit. Otherwise the
        // file would be refused for its size and the line count would never be tested.
        ASSERT_LT(QFileInfo(path).size(), Gstr2aImport::kMaxFileBytes);
        // The read runs in a child and answers with text, either the count or the refusal, so the
        // same comparison serves both cases.
        const PeakMemory::ChildRun run = PeakMemory::RunInChild([&] {
            try {
                // Calls the reading step alone, with no database, which is why the table must
                // still be empty at the end.
                const QList<Gstr2aImport::PortalRow> rows = Gstr2aImport::ReadWorkbook(path);
                return QStringLiteral("%1 lines, the last %2 in row %3")
                    .arg(rows.size())
                    .arg(rows.isEmpty() ? QString() : rows.last().inum)
                    .arg(rows.isEmpty() ? 0 : rows.last().sheetRow)
                    .toUtf8();
            } catch (const ImportError &e) {
                return e.text().toUtf8();
            }
        });
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.said.toStdString(), c.says);
        // A negative growth would pass the upper bound unnoticed, so it is ruled out separately.
        EXPECT_GE(run.peakGrowthKb, 0);
        EXPECT_LT(run.peakGrowthKb, kBoundKb) << "the peak grew by " << run.peakGrowthKb / 1024 << " MB";
        // Removes the workbook before the next one is made, so the two do not take up disk space
        // together.
        QFile::remove(path);
    }
    EXPECT_EQ(count(), 0);
}

TEST_F(Gstr2aImportTest, AnInsertFailingHalfwayStoresNothing)
{
    Gstr2aImport::Import(gCompanyDb, book(numbered(3)));
    const std::string before = table();
    QList<Line> lines = numbered(6);
    // The fifth of six lines, so four inserts have gone through when the trigger strikes.
    lines[4].inum = QStringLiteral("REFUSED");
    // ABORT undoes just the failing statement in SQLite. The four rows already inserted and the
    // removal of the old three have to be undone by the import itself. The trigger is temporary
    // and belongs to this connection.
    gCompanyDb.exec(QStringLiteral("CREATE TEMP TRIGGER refuse_line BEFORE INSERT ON GSTR2A WHEN NEW.inum = 'REFUSED' "
                                   "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    // A failing database surfaces as DbError, not as the ImportError used for a workbook that
    // cannot be taken.
    EXPECT_THROW(Gstr2aImport::Import(gCompanyDb, book(lines)), DbError);
    gCompanyDb.exec(QStringLiteral("DROP TRIGGER refuse_line"));
    EXPECT_EQ(table(), before);
}

TEST_F(Gstr2aImportTest, CellNumbersReadAsTheShopMeansThem)
{
    // The text cells have 0 as their number, so a result other than 0 must come from the text. A
    // text that does not start with a figure, such as Rs. 100 or ,5, reads as 0 and raises no
    // error; in the taxable value column such a 0 drops the row.
    const struct {
        XlsxCell cell;
        double expected;
    } cases[] = {
        {{XlsxCell::Kind::Number, QStringLiteral("1250.5"), 1250.5, {}}, 1250.5},
        {{XlsxCell::Kind::Text, QStringLiteral("1,250.00"), 0, {}}, 1250},
        {{XlsxCell::Kind::Text, QStringLiteral("18%"), 0, {}}, 18},
        {{XlsxCell::Kind::Text, QStringLiteral("-1,000"), 0, {}}, -1000},
        {{XlsxCell::Kind::Text, QStringLiteral("1.5,2"), 0, {}}, 1.5},  // a comma after the point ends it
        {{XlsxCell::Kind::Text, QStringLiteral(",5"), 0, {}}, 0},
        {{XlsxCell::Kind::Text, QStringLiteral("Rs. 100"), 0, {}}, 0},
        {{XlsxCell::Kind::Empty, QString(), 0, {}}, 0},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(Gstr2aImport::CellNumber(c.cell), c.expected) << c.cell.text.toStdString();
}

}  // namespace gstr2a_import_test
