/*
 * Carries a finished Statement to two outputs without recalculating anything: rows for the print
 * pipeline and cells of an xlsx workbook. Stage builds its rows with StageRows and its heading
 * with PrintHeading, then hands both to ReportPrintPipeline. WriteWorkbook expects its texts ready
 * made; AddressLine and WorkbookTitle produce the address and the title. Amounts pass through as
 * the text the Statement already holds.
 */
#include "finals/FinalAccountsOutput.h"

#include <QtSql/QSqlQuery>

#include "common/Db.h"
#include "common/XlsxBook.h"

namespace FinalAccountsOutput {

namespace final_accounts_output_detail {
QString dmy(const QDate &d)
{
    return d.toString(QStringLiteral("dd-MM-yyyy"));
}
// RGB(96, 73, 123) as an Excel colour value (blue in the high byte).
constexpr unsigned int kHeaderFill = 96u + 73u * 256u + 123u * 65536u;
constexpr unsigned int kWhite = 16777215u;
}  // namespace final_accounts_output_detail

namespace fa_output = final_accounts_output_detail;

// Pairs the sides by position only, so names on one row need not relate. With 3 debit and 5 credit
// lines the result has 5 rows, the last two holding just t1 and t3. Two empty sides give no rows.
QList<ReportPrintPipeline::StageRow> StageRows(const FinalAccounts::Statement &s)
{
    QList<ReportPrintPipeline::StageRow> rows;
    const qsizetype n = qMax(s.left.size(), s.right.size());
    for (qsizetype k = 0; k < n; ++k) {
        ReportPrintPipeline::StageRow r;
        if (k < s.right.size())
            r.values << qMakePair(QStringLiteral("t1"), QVariant(s.right[k].name))
                     << qMakePair(QStringLiteral("t3"), QVariant(s.right[k].amount));
        if (k < s.left.size())
            r.values << qMakePair(QStringLiteral("t4"), QVariant(s.left[k].name))
                     << qMakePair(QStringLiteral("T5"), QVariant(s.left[k].amount));
        rows << r;
    }
    return rows;
}

QString PrintHeading(const QString &headingText, const FinalAccounts::Statement &s)
{
    return headingText + fa_output::dmy(s.to);
}

void Stage(const Db &catalog, const Db &company, const FinalAccounts::Statement &s, const QString &headingText)
{
    ReportPrintPipeline::StageHeader h;
    h.heading = PrintHeading(headingText, s);
    // A statement missing either date leaves the period at its default instead of printing half a
    // range.
    if (s.from.isValid() && s.to.isValid())
        h.period = fa_output::dmy(s.from) + QStringLiteral(" To ") + fa_output::dmy(s.to);
    h.extra << qMakePair(QStringLiteral("T6"), QVariant(s.totalCr)) << qMakePair(QStringLiteral("T7"), QVariant(s.totalDr));
    ReportPrintPipeline::Stage(catalog, &company, StageRows(s), h);
}

QString AddressLine(const Db &company)
{
    QSqlQuery q = company.query(QStringLiteral("SELECT Address, City FROM Company LIMIT 1"));
    // With no Company row the result is the bare separator, the same text a row with both columns
    // Null gives.
    if (!q.next())
        return QStringLiteral(", ");
    return q.value(0).toString() + QStringLiteral(", ") + q.value(1).toString();
}

QString WorkbookTitle(const QString &title, const FinalAccounts::Statement &s)
{
    return title + fa_output::dmy(s.from) + QStringLiteral(" To ") + fa_output::dmy(s.to);
}

void WriteWorkbook(const QString &path, const FinalAccounts::Statement &s, const QString &companyName,
                   const QString &addressLine, const QString &title)
{
    XlsxBook book(path);
    XlsxCellStyle titleStyle;
    titleStyle.fontSize = 12;
    titleStyle.bold = true;
    titleStyle.border = true;
    titleStyle.centred = true;
    XlsxCellStyle plainTitle;
    plainTitle.centred = true;
    XlsxCellStyle head;
    head.fill = true;
    head.fillColour = fa_output::kHeaderFill;
    head.fontColourSet = true;
    head.fontColour = fa_output::kWhite;
    head.fontSize = 12;
    head.bold = true;
    head.border = true;
    XlsxCellStyle cell;
    cell.border = true;

    // Writes one side into two adjacent columns, headings in row 4 and line k (from 0) in row 5 +
    // k. Called with 1 it fills A and B, with 4 it fills D and E, so column C stays as a gap. An
    // empty side still gets its headings.
    auto side = [&](const QList<FinalAccounts::Line> &lines, int firstColumn) {
        book.text(4, firstColumn, QStringLiteral("Name"), &head);
        book.text(4, firstColumn + 1, QStringLiteral("Amount"), &head);
        for (qsizetype k = 0; k < lines.size(); ++k) {
            book.text(5 + int(k), firstColumn, lines[k].name, &cell);
            book.figure(5 + int(k), firstColumn + 1, lines[k].amount, &cell);
        }
    };
    side(s.left, 1);
    side(s.right, 4);
    // The columns fit the sides; the titles then span A:F.
    book.fitColumns();
    // Titles are written after fitColumns so that a long company name or address doesn't count
    // towards the column widths.
    book.merged(1, 1, 6, companyName, &titleStyle);
    book.merged(2, 1, 6, addressLine, &titleStyle);
    book.merged(3, 1, 6, title, &plainTitle);
    book.close();
}

}  // namespace FinalAccountsOutput
