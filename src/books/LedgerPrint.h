#pragma once
// The ledger as shown, printed through the report pipeline (layout
// "Ledger") and written as a workbook. Both work from the last load and the
// headings it was loaded under (account, view and period), so a view
// switched or a period typed since changes neither; its lines are read
// again a stretch at a time, and the print's totals and closing are summed
// from the lines printed. The print adds the account's address and tax
// columns and each line's voucher fields.

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>
#include <memory>

#include "books/LedgerView.h"
#include "common/WorkSteps.h"
#include "printing/ReportPrintPipeline.h"

class Db;

namespace LedgerPrint {

// What a load put on screen, with the headings it was loaded under.
struct Shown {
    qint64 accountId = 0;
    QString accountName;  // txtAccountName
    QString header;       // lblHeader: view prefix and account name
    QString dateText;     // lblDate: "dd-MM-yyyy To : dd-MM-yyyy"
    QDate from, to;
    QStringList headings;  // the ten list headings, counts included
    QList<LedgerView::Line> lines;
    LedgerView::Totals totals;
    QString balance;
    // The load itself: with no lines given, the print and the workbook read
    // the opening line and every line after it again, a stretch at a time.
    LedgerView::Request request;
    LedgerView::Line opening;
    double openingValue = 0;
    // The lines the load counted (the opening, the postings and their item
    // lines); 0 when not known. A workbook's progress goes by it.
    int lineCount = 0;
};

// The lines of what was shown, one at a time: the lines given, else the
// opening line and every line of the load read a stretch at a time.
std::function<bool(LedgerView::Line &)> LinesOf(const Db &company, const Shown &shown);
// The print rows handed straight to the preview, read as its pages are
// counted and shown (nothing staged). The footer's totals and closing
// balance are those of the lines printed (summed as they are read), not
// the load's: other counters may save meanwhile. Throws DbError /
// ReportError.
std::function<std::unique_ptr<Report::RowSource>(const QStringList &)> PrintSource(const Db &catalog, const Db &company,
                                                                                   const Shown &shown);

// Company columns c1..c8 of the print.
QStringList CompanyColumns();
// Stages the print (Printing emptied first): one row per list line, in list
// order, with the account's row and each line's voucher fields. Throws
// DbError / ReportError.
void StagePrint(const Db &catalog, const Db &company, const Shown &shown);

// Writes the workbook: the company name and the title in merged rows 1 and
// 2, the nine visible headings in row 3, one row per list line from row 4,
// every cell the list's text; more lines than a sheet holds go on over
// further sheets, each with the same three heading rows; under the last
// line a Total row with the totals of the lines written and the last
// line's running balance, as the print's footer. Throws std::runtime_error.
void WriteWorkbook(const QString &path, const QString &companyName, const Shown &shown);
// The same written row by row as the lines are read (LinesOf), the rows
// going to disk as they are written. The step hears of the lines written
// of the load's count as they are written; when it stops the work,
// WorkCancelled is thrown and nothing is left at the path.
void WriteWorkbook(const QString &path, const QString &companyName, const Db &company, const Shown &shown,
                   const WorkStep &step = {});
// The title of row 2: the header, " FROM ", the from date, " To ", the to date.
QString WorkbookTitle(const Shown &shown);

// The postings read at a time when the lines are read again (0: the
// usual); gives the number before. For tests.
qsizetype SetStretchForTests(qsizetype postings);

}  // namespace LedgerPrint
