/*
 * Sums the VAT table by slab, region and month and lays the result out as a two-sheet workbook.
 * Compute first lists the slabs, then gives each sheet its own copy of that list to fill, so both
 * have the same columns in the same order. Write only places and rounds the finished figures and
 * does not query the database. Generate joins the two for the open company, passing Write to
 * SectionFiles as the writer of a temporary file, and turns any std::exception into an error box
 * and empty text.
 */
#include "gst/TaxSlabWorkbook.h"

#include <QtCore/QHash>
#include <stdexcept>

#include "common/Db.h"
#include "common/ErrorBox.h"
#include "common/Facades.h"
#include "common/XlsxBook.h"
#include "common/globals.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "gst/GstKinds.h"
#include "gst/SectionFiles.h"

namespace TaxSlabWorkbook {

// No kind is in both this list and PurchaseKinds, so a VAT row counts on one sheet at most.
QStringList SaleKinds()
{
    return {QStringLiteral("Sale"), QStringLiteral("Sale Return"), QStringLiteral("Credit Note")};
}

QStringList PurchaseKinds()
{
    return {QStringLiteral("Purchase"), QStringLiteral("Purchase Return"), QStringLiteral("Debit Note")};
}

// April (4) gives 0, December (12) gives 8, January (1) gives 9 and March (3) gives 11. The number
// is not checked here; fillSheet tests the range before it uses the result as an array index.
int MonthIndex(int month)
{
    return month >= 4 ? month - 4 : month + 8;
}

QStringList MonthLabels(const QDate &fyStart, const QDate &fyEnd)
{
    static const char *const names[12] = {"Apr-", "May-", "Jun-", "Jul-", "Aug-", "Sep-",
                                          "Oct-", "Nov-", "Dec-", "Jan-", "Feb-", "Mar-"};
    QStringList labels;
    // The first nine labels, April to December, take the starting year and the last three the
    // ending year: for 2024 to 2025, "Dec-2024" is followed by "Jan-2025".
    for (int i = 0; i < 12; ++i)
        labels.append(QString::fromLatin1(names[i]) + QString::number(i < 9 ? fyStart.year() : fyEnd.year()));
    return labels;
}

namespace {

// Adds one sheet's sums to a fresh copy of the slab list, whose amounts must still be zero as
// everything here is added on. Slabs without a matching row stay in the list with zeros.
void fillSheet(const Db &db, SheetFigures &sheet, const QStringList &kinds, const std::vector<SlabFigures> &slabs)
{
    sheet.slabs = slabs;
    // Leads from a slab's ID to its place in the list, so the query's rows may come in any order.
    QHash<qint64, size_t> at;
    for (size_t i = 0; i < sheet.slabs.size(); ++i)
        at.insert(sheet.slabs[i].slabId, i);
    QVariantList params;
    const QString kindTest = GstKinds::InFilter(QStringLiteral("TransactionType"), kinds, params);
    // Each sum has its own coalesce because in SQL one NULL term would make the whole tax figure
    // NULL. Rows of a region other than the two named are left out of the totals as well.
    QSqlQuery q = db.query(
        QStringLiteral("SELECT TaxSlabID, Region, CAST(strftime('%m', EntryDate) AS INTEGER), "
                       "coalesce(sum(TaxableAmt), 0), "
                       "coalesce(sum(IGSTAmount), 0) + coalesce(sum(SGSTAmount), 0) + coalesce(sum(CGSTAmount), 0) + "
                       "coalesce(sum(SpecialCessAmt), 0) + coalesce(sum(AdditionalTaxAmount), 0) "
                       "FROM VAT WHERE ") +
            kindTest + QStringLiteral(" AND Region IN ('Local', 'Central') GROUP BY 1, 2, 3"),
        params);
    while (q.next()) {
        const auto it = at.constFind(q.value(0).toLongLong());
        // A NULL ID reads as 0 and could match a slab numbered 0, hence the separate test. IDs
        // missing from the slab list are passed over.
        if (it == at.constEnd() || q.value(0).isNull())
            continue;
        SlabFigures &slab = sheet.slabs[*it];
        const bool local = q.value(1).toString().compare(QLatin1String("Local"), Qt::CaseInsensitive) == 0;
        const double amount = q.value(3).toDouble(), tax = q.value(4).toDouble();
        auto add = [&](Block &b) {
            (local ? b.localAmount : b.centralAmount) += amount;
            (local ? b.localTax : b.centralTax) += tax;
        };
        // The total grows with every group, dated or not. Local groups of 1000 for April and 200
        // without a date give April 1000 and a total of 1200.
        add(slab.total);
        // A missing or unreadable date gives a NULL month, turned into 0 so that the range test
        // below keeps it out of the months.
        const int month = q.value(2).isNull() ? 0 : q.value(2).toInt();
        if (month >= 1 && month <= 12)
            add(slab.months[size_t(MonthIndex(month))]);
    }
}

// Excel colour values (red in the low byte) of the sheet's fills.
constexpr unsigned int rgb(unsigned int r, unsigned int g, unsigned int b)
{
    return r | (g << 8) | (b << 16);
}

XlsxCellStyle style(double size, bool bold, unsigned int fill, bool border = true, bool centred = false,
                    const char *format = nullptr)
{
    XlsxCellStyle s;
    s.fontColourSet = true;
    s.fontColour = 0;
    s.fontSize = size;
    s.bold = bold;
    s.fill = true;
    s.fillColour = fill;
    s.border = border;
    s.centred = centred;
    s.numFormat = format;
    return s;
}

// Fills the book's current sheet. Column 1 holds the month labels and each slab takes four columns
// from column 2 on, so the third slab starts at column 10. Rows 6 to 8 are headings, 9 to 20 the
// months and 21 the total.
void writeSheet(XlsxBook &book, const Figures &f, const SheetFigures &sheet)
{
    const char *money = "#,##0.00";
    const XlsxCellStyle title = style(14, true, rgb(255, 255, 128), false, true);
    XlsxCellStyle titleEnd = title;
    titleEnd.border = true;
    const XlsxCellStyle slabHeading = style(11, true, rgb(204, 204, 255), true, true);
    const XlsxCellStyle withinHeading = style(11, true, rgb(255, 0, 255), true, true);
    // 65535 equals rgb(255, 255, 0), yellow.
    const XlsxCellStyle outHeading = style(11, true, 65535, true, true);
    const XlsxCellStyle columnHeading = style(11, true, rgb(0, 255, 255), true, true);
    const XlsxCellStyle amount = style(11, false, rgb(189, 239, 249), true, false, money);
    const XlsxCellStyle tax = style(11, false, rgb(255, 255, 128), true, false, money);
    const XlsxCellStyle total = style(11, true, rgb(147, 205, 221), true, false, money);
    XlsxCellStyle monthLabel = style(11, false, rgb(147, 205, 221));
    XlsxCellStyle monthHeading = monthLabel;
    monthHeading.bold = true;
    monthHeading.centred = true;
    XlsxCellStyle monthTop = monthLabel;
    monthTop.centred = true;
    const XlsxCellStyle totalLabel = style(11, true, rgb(204, 204, 255));

    // The title spans A1:N1 whatever the number of slabs; N1 alone carries a border.
    book.merged(1, 1, 14, QStringLiteral("TAX SLAB WISE MONTHLY SUMMARY"), &title);
    book.text(1, 14, QString(), &titleEnd);
    // Without a company these rows stay empty; the table below keeps its place.
    if (f.hasCompany) {
        book.text(2, 1, QStringLiteral("Firm Name"));
        book.text(2, 2, f.firmName);
        book.text(3, 1, QStringLiteral("GSTIN : "));
        book.text(3, 2, f.gstin);
        book.text(4, 1, QStringLiteral("Report Period: "));
        book.text(4, 2, FormatDMY(f.fyStart) + QStringLiteral(" To ") + FormatDMY(f.fyEnd));
    }
    int c = 2;
    for (const SlabFigures &slab : sheet.slabs) {
        book.merged(6, c, c + 3, slab.name, &slabHeading);
        book.merged(7, c, c + 1, QStringLiteral("Within State"), &withinHeading);
        book.merged(7, c + 2, c + 3, QStringLiteral("Out of State"), &outHeading);
        book.text(8, c, QStringLiteral("Amt"), &columnHeading);
        book.text(8, c + 1, QStringLiteral("Tax"), &columnHeading);
        book.text(8, c + 2, QStringLiteral("Amt"), &columnHeading);
        book.text(8, c + 3, QStringLiteral("Tax"), &columnHeading);
        for (int m = 0; m < 12; ++m) {
            const Block &b = slab.months[size_t(m)];
            book.number(9 + m, c, Round2(b.localAmount), &amount);
            book.number(9 + m, c + 1, Round2(b.localTax), &tax);
            book.number(9 + m, c + 2, Round2(b.centralAmount), &amount);
            book.number(9 + m, c + 3, Round2(b.centralTax), &tax);
        }
        // Taken from the slab's own total, not from the cells above, so undated rows are included.
        // Rounding comes last: twelve months of 10.004 each show 10.00, yet the total shows
        // 120.05, not 120.00.
        book.number(21, c, Round2(slab.total.localAmount), &total);
        book.number(21, c + 1, Round2(slab.total.localTax), &total);
        book.number(21, c + 2, Round2(slab.total.centralAmount), &total);
        book.number(21, c + 3, Round2(slab.total.centralTax), &total);
        c += 4;
    }
    book.text(7, 1, QString(), &monthTop);
    book.text(8, 1, QStringLiteral("Month"), &monthHeading);
    const QStringList labels = MonthLabels(f.fyStart, f.fyEnd);
    for (int m = 0; m < 12; ++m)
        book.text(9 + m, 1, labels.at(m), &monthLabel);
    book.text(21, 1, QStringLiteral("Total"), &totalLabel);
    book.fitColumns();
}

}  // namespace

Figures Compute(const Db &db, const QString &firmName, const QString &gstin, const QDate &fyStart, const QDate &fyEnd)
{
    Figures f;
    f.firmName = firmName;
    f.gstin = gstin;
    f.fyStart = fyStart;
    f.fyEnd = fyEnd;
    f.hasCompany = db.scalar(QStringLiteral("SELECT 1 FROM Company LIMIT 1")).isValid();
    std::vector<SlabFigures> slabs;
    // Any VAT row brings its slab in, whatever its kind or region, so a slab can show zeros on
    // both sheets.
    QSqlQuery q = db.query(QStringLiteral("SELECT VatSlabID, VatSlabName FROM VatSlab "
                                          "WHERE VatSlabID IN (SELECT TaxSlabID FROM VAT) ORDER BY VatSlabName"));
    while (q.next()) {
        SlabFigures s;
        s.slabId = q.value(0).toLongLong();
        s.name = q.value(1).toString();
        slabs.push_back(s);
    }
    f.sale.name = QStringLiteral("Sale");
    f.purchase.name = QStringLiteral("Purchase");
    fillSheet(db, f.sale, SaleKinds(), slabs);
    fillSheet(db, f.purchase, PurchaseKinds(), slabs);
    return f;
}

void Write(const Figures &figures, const QString &path, const std::function<void(const QString &sheet)> &beforeSheet)
{
    // The book opens with the Sale sheet. Cell calls name no sheet, so Sale has to be filled
    // before the Purchase sheet is added.
    XlsxBook book(path, figures.sale.name);
    if (beforeSheet)
        beforeSheet(figures.sale.name);
    writeSheet(book, figures, figures.sale);
    book.addSheet(figures.purchase.name);
    if (beforeSheet)
        beforeSheet(figures.purchase.name);
    writeSheet(book, figures, figures.purchase);
    book.close();
}

QString Generate(const std::function<void(const QString &sheet)> &beforeSheet)
{
    try {
        // Figures are computed before the temporary file is begun, so a failing query leaves
        // nothing to remove.
        const Figures f = Compute(gCompanyDb, gCompanyName, gCompanyGSTIN, gFYStart, gFYEnd);
        const QString path = SectionFiles::WriteTempFile(QStringLiteral("TaxSlabWiseSummary"), QStringLiteral(".xlsx"),
                                                         [&](const QString &partial) { Write(f, partial, beforeSheet); });
        // The result is not used: when the desktop cannot open the workbook, it is still written
        // and its path is still given.
        SectionFiles::OpenForUser(path);
        return path;
    } catch (const std::exception &e) {
        ShowInfoError(e);
        return QString();
    }
}

}  // namespace TaxSlabWorkbook
