// The registers' and lists' workbooks of more lines than a sheet holds go on
// over further sheets, each beginning with the same heading rows; the
// bill-wise register's totals after the last line sum the lines of every
// sheet.

#include <gtest/gtest.h>

#include <QtCore/QDate>
#include <functional>

#include "books/LedgerList.h"
#include "common/XlsxBook.h"
#include "common/XlsxReader.h"
#include "common/modWindowHelpers.h"
#include "gst/GstRegisters.h"
#include "purchases/PurchaseBillList.h"
#include "support/TestEnv.h"

namespace register_workbook_sheets_test {

struct Case {
    const char *name;
    int headingRows;
    int column;  // the column holding each line's own text ("Line 1" ...)
    std::function<void(const QString &path, int lines)> write;
};

QString lineText(int i)
{
    return QStringLiteral("Line %1").arg(i + 1);
}

const QStringList kBillHeadings{"ID", "Bill No.", "Date", "Party", "GST No.", "Bill Amt"};

GstRegisters::Rows billRows(int lines)
{
    GstRegisters::Rows rows;
    for (int i = 0; i < lines; ++i)
        rows << QStringList{QString::number(i + 1), lineText(i), QStringLiteral("01-04-2025"), QStringLiteral("Party"),
                            QStringLiteral("27AAAAA0000A1Z5"), QStringLiteral("100.50")};
    return rows;
}

const Case kCases[] = {
    {"ledger list", 3, 1,
     [](const QString &path, int lines) {
         QList<LedgerList::Row> rows;
         for (int i = 0; i < lines; ++i)
             rows.push_back({i + 1, lineText(i), QStringLiteral("Sundry Debtors"), QString(), QStringLiteral("Pune"),
                             QStringLiteral("10.00 Dr."), QString()});
         LedgerList::WriteWorkbook(path, QStringLiteral("Test Tailors"), QStringLiteral("LEDGER LIST"), rows);
     }},
    {"GST register", 3, 1,
     [](const QString &path, int lines) {
         GstRegisters::WriteBillRegisterWorkbook(path, QStringLiteral("Test Tailors"), QDate(2025, 4, 1), QDate(2026, 3, 31),
                                                 kBillHeadings, billRows(lines));
     }},
    {"bill-wise register", 1, 1,
     [](const QString &path, int lines) { GstRegisters::WriteBillWiseWorkbook(path, kBillHeadings, billRows(lines)); }},
    {"purchase bill list", 3, 2,
     [](const QString &path, int lines) {
         QList<Purchases::BillListRow> rows;
         for (int i = 0; i < lines; ++i) {
             Purchases::BillListRow r;
             r.date = QStringLiteral("01-04-2025");
             r.id = i + 1;
             r.billNo = lineText(i);
             r.party = QStringLiteral("Party");
             rows.push_back(r);
         }
         Purchases::WriteBillListWorkbook(path, QStringLiteral("Test Tailors"), QStringLiteral("PURCHASE"), QDate(2025, 4, 1),
                               QDate(2026, 3, 31), rows);
     }},
    {"a list's rows", 2, 1,
     [](const QString &path, int lines) {
         QList<QStringList> rows;
         for (int i = 0; i < lines; ++i)
             rows << QStringList{lineText(i), QStringLiteral("12.5")};
         WriteListWorkbook(path, {QStringLiteral("Name"), QStringLiteral("Amount")}, rows, ListCells::Typed);
     }},
};

TEST(RegisterWorkbookSheets, MoreLinesThanASheetHoldsGoOnOverSheetsUnderTheHeadings)
{
    const int lines = 23;
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        const QString path = TestOutputDir() + QStringLiteral("/sheets-%1.xlsx").arg(&c - kCases);
        SetSheetRowsForTests(8);
        c.write(path, lines);
        SetSheetRowsForTests(0);
        QStringList written;
        QList<QStringList> headings;
        int sheets = 0;
        for (int n = 1; n < 50; ++n) {
            std::unique_ptr<XlsxReader> x;
            try {
                x = std::make_unique<XlsxReader>(path, QStringLiteral("Sheet%1").arg(n));
            } catch (const std::exception &) {
                break;
            }
            ++sheets;
            EXPECT_LE(x->usedRowCount(), 8);
            QStringList heads;
            for (int r = 1; r <= c.headingRows; ++r)
                for (int col = 1; col <= 5; ++col)
                    heads << x->text(r, col);
            headings << heads;
            for (int r = c.headingRows + 1; r <= x->usedRowCount(); ++r)
                if (x->text(r, c.column).startsWith(QLatin1String("Line ")))
                    written << x->text(r, c.column);
        }
        QStringList want;
        for (int i = 0; i < lines; ++i)
            want << lineText(i);
        EXPECT_EQ(written, want);
        const int perSheet = 8 - c.headingRows;
        EXPECT_EQ(sheets, (lines + perSheet - 1) / perSheet + (QLatin1String(c.name) == QLatin1String("bill-wise register") &&
                                                                        lines % perSheet == 0));
        for (const QStringList &h : headings)
            EXPECT_EQ(h, headings.front());
        if (QLatin1String(c.name) == QLatin1String("bill-wise register")) {
            // 7 lines a sheet: the total's formula over the lines of all four sheets.
            const QByteArray last = ZipEntry(path, "xl/worksheets/sheet4.xml");
            EXPECT_TRUE(last.contains("SUM('Sheet1'!$E$2:$E$8,'Sheet2'!$E$2:$E$8,'Sheet3'!$E$2:$E$8,'Sheet4'!$E$2:$E$3)"))
                << last.toStdString();
        }
    }
}

// A list that fits on one sheet is written as before: one sheet, its
// total's formula over its own rows.
TEST(RegisterWorkbookSheets, AListThatFitsKeepsOneSheet)
{
    const QString path = TestOutputDir() + QStringLiteral("/sheets-one.xlsx");
    GstRegisters::WriteBillWiseWorkbook(path, kBillHeadings, billRows(5));
    EXPECT_TRUE(ZipEntry(path, "xl/worksheets/sheet1.xml").contains("SUM($E$2:$E$6)"));
    EXPECT_TRUE(ZipEntry(path, "xl/worksheets/sheet2.xml").isEmpty());
}

}  // namespace register_workbook_sheets_test
