// The GSTR-1 return workbook, written by the program in the layout of the
// portal's offline tool: per set the header sheet "Main" (government and IFF)
// and the data sheets, each with its heading rows 1 to 4 and the rows from
// row 5 as the section lists give them. A cell's text is stored as a typed
// entry would be (a plain number as a number, anything else as text), save
// in the columns the template keeps as text (numbers of bills, notes and
// documents, HSN codes).
#include <QtCore/QLocale>
#include <QtCore/QRegularExpression>

#include "common/Db.h"
#include "common/XlsxBook.h"
#include "common/globals.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "gst/Gstr1Filing.h"
#include "gst/Gstr1Notes.h"
#include "gst/Gstr1Sections.h"
#include "gst/GstSummaryOutputs.h"
#include "gst/Gstr3bExport.h"
#include "gst/HsnSummaries.h"
#include "gst/PortalCheck.h"
#include "gst/ReturnFiles.h"

namespace Gstr1Filing {

namespace gstr1_workbook_detail {

// A cell value as the sheet receives it: a text, or the empty value.
struct Cell {
    QString text;
    // Set, the text is stored exactly as given, so a bill number such as "0012" is not turned into
    // 12.
    bool keepText = false;  // the template's text column
    bool isNumber = false;  // given as a number (computed here)
    // Read only while isNumber is set; text is then left empty and not looked at.
    double number = 0;
};
// An empty text made this way writes nothing but holds its place in the row, so the cells after it
// stay under their headings.
Cell txt(const QString &t) { return {t, true, false, 0}; }
// Leaves the choice to writeSheet: "18.00" is stored as the number 18, while "1,200" stays text
// because of its comma.
Cell typed(const QString &t) { return {t, false, false, 0}; }
// For figures computed here. Unlike an empty text, a zero given this way is written to the sheet.
Cell num(double v) { return {QString(), false, true, v}; }

// One sheet held in memory. The builders below only fill this and touch no file, which lets the
// writer gather every sheet before it opens the book.
struct SheetData {
    QString name, title;
    QStringList headings;
    // Cells go by position: cell i of a row lands under heading i, so a change in the headings
    // needs the same change in the builder's row.
    QList<QList<Cell>> rows;
};

// Tells whether the whole text is one plain decimal number and, if so, puts it in *value. A text
// of another shape returns false and leaves *value as it was.
bool plainNumber(const QString &t, double *value)
{
    // Passes "12", "-0.5", "5." and ".5" but not "1e5" or "24-Gujarat". The pattern is needed
    // besides the conversion, which would take "1e5" as a number too.
    static const QRegularExpression re(QStringLiteral("^\\s*[-+]?(\\d+\\.?\\d*|\\.\\d+)\\s*$"));
    if (!re.match(t).hasMatch())
        return false;
    // The C locale keeps the point as the decimal sign whatever the regional settings of the
    // machine.
    bool ok = false;
    *value = QLocale::c().toDouble(t.trimmed(), &ok);
    // Digits too many for a double pass the pattern but fail here, and writeSheet then stores them
    // as text.
    return ok;
}

// Writes to the sheet the book is currently on, so the caller adds the sheet first. The book
// counts rows and columns from 1, hence the c + 1 for a list index.
void writeSheet(XlsxBook &book, const SheetData &s)
{
    XlsxCellStyle title = XlsxReportStyle::Title();
    XlsxCellStyle heading = XlsxReportStyle::Heading(0x7F3F00);
    book.text(1, 1, s.title, &title);
    for (int c = 0; c < s.headings.size(); ++c)
        book.text(4, c + 1, s.headings.at(c), &heading);
    // Rows 2 and 3 are left unwritten; the data starts right under the headings of row 4.
    int r = 5;
    for (const QList<Cell> &row : s.rows) {
        for (int c = 0; c < row.size(); ++c) {
            const Cell &cell = row.at(c);
            double v = 0;
            // The order of these tests matters. A computed cell has an empty text, so asking for
            // emptiness first would drop it. keepText is asked before plainNumber, or
            // numeric-looking bill numbers would be converted.
            if (cell.isNumber)
                book.number(r, c + 1, cell.number);
            else if (cell.text.isEmpty())
                continue;
            else if (!cell.keepText && plainNumber(cell.text, &v))
                book.number(r, c + 1, v);
            else
                book.text(r, c + 1, cell.text);
        }
        // Moves on even when all cells of the row were empty, so such a row leaves a blank line.
        ++r;
    }
    book.fitColumns();
}

// Takes out the spaces inside the text as well as those at its ends; other white space such as
// tabs stays. The parameter is a copy, so the caller's text is unchanged.
QString noBlanks(QString t)
{
    return t.remove(QLatin1Char(' '));
}

// Every row is given the type "Regular B2B". The applicable percentage and the e-commerce GSTIN
// are not filled, but keep empty cells so that the rate and the amounts stay in their columns.
SheetData b2bSheet(const Gstr1Sections::Rows &rows)
{
    using namespace Gstr1Sections;
    SheetData s{QStringLiteral("b2b,sez,de"), QStringLiteral("Summary For B2B, SEZ, DE (4A, 4B, 6B, 6C)"),
                {"GSTIN/UIN of Recipient", "Receiver Name", "Invoice Number", "Invoice date", "Invoice Value",
                 "Place Of Supply", "Reverse Charge", "Applicable % of Tax Rate", "Invoice Type", "E-Commerce GSTIN",
                 "Rate", "Taxable Value", "Cess Amount"},
                {}};
    for (const QStringList &r : rows) {
        if (r.at(B2bDate).isEmpty())
            continue;  // a group without a date files nothing
        s.rows.append({txt(r.at(B2bGstin)), txt(r.at(B2bName)), txt(r.at(B2bInvoiceNo)), txt(r.at(B2bDate)),
                       typed(r.at(B2bBillAmount)), txt(r.at(B2bPlace)), txt(r.at(B2bRcm)), txt(QString()),
                       txt(QStringLiteral("Regular B2B")), txt(QString()), typed(r.at(B2bIgstRate)),
                       typed(r.at(B2bTaxable)), typed(r.at(B2bCess))});
    }
    return s;
}

SheetData b2csSheet(const Gstr1Sections::Rows &rows)
{
    using namespace Gstr1Sections;
    SheetData s{QStringLiteral("b2cs"), QStringLiteral("Summary For B2CS(7)"),
                {"Type", "Place Of Supply", "Applicable % of Tax Rate", "Rate", "Taxable Value", "Cess Amount",
                 "E-Commerce GSTIN"},
                {}};
    // Six cells for seven headings: the last column, the e-commerce GSTIN, gets no cell, which
    // comes out the same as an empty one.
    for (const QStringList &r : rows)
        s.rows.append({txt(QStringLiteral("OE")), txt(r.at(B2csPlace)), txt(QString()), typed(r.at(B2csIgstRate)),
                       typed(r.at(B2csTaxable)), typed(r.at(B2csAddAmount))});
    return s;
}

// Inter-state invoices to unregistered parties above the limit, invoice by
// invoice and rate, as the JSON file's "b2cl" files them.
SheetData b2clSheet(const Gstr1Sections::Rows &rows)
{
    using namespace Gstr1Sections;
    SheetData s{QStringLiteral("b2cl"), QStringLiteral("Summary For B2CL(5)"),
                {"Invoice Number", "Invoice date", "Invoice Value", "Place Of Supply", "Applicable % of Tax Rate", "Rate",
                 "Taxable Value", "Cess Amount", "E-Commerce GSTIN"},
                {}};
    // As on the "b2cs" sheet, the trailing e-commerce column has a heading but no cell.
    for (const QStringList &r : rows)
        s.rows.append({txt(r.at(B2clInvoiceNo)), txt(r.at(B2clDate)), typed(r.at(B2clValue)), txt(r.at(B2clPlace)),
                       txt(QString()), typed(r.at(B2clRate)), typed(r.at(B2clTaxable)), typed(r.at(B2clCess))});
    return s;
}

// Reverse charge "N" and the supply type "Regular B2B" are the same for every note and are not
// read from the rows.
SheetData cdnrSheet(const Gstr1Notes::Rows &rows)
{
    using namespace Gstr1Notes;
    SheetData s{QStringLiteral("cdnr"), QStringLiteral("Summary For CDNR(9B)"),
                {"GSTIN/UIN of Recipient", "Receiver Name", "Note Number", "Note Date", "Note Type", "Place Of Supply",
                 "Reverse Charge", "Note Supply Type", "Note Value", "Applicable % of Tax Rate", "Rate", "Taxable Value",
                 "Cess Amount"},
                {}};
    for (const QStringList &r : rows)
        s.rows.append({txt(r.at(CdnrGstin)), txt(r.at(CdnrName)), txt(r.at(CdnrNoteNo)), txt(r.at(CdnrNoteDate)),
                       txt(r.at(CdnrDocType)), txt(r.at(CdnrPlace)), txt(QStringLiteral("N")),
                       txt(QStringLiteral("Regular B2B")), typed(r.at(CdnrValue)), txt(QString()),
                       typed(r.at(CdnrRate)), typed(r.at(CdnrTaxable)), typed(r.at(CdnrCess))});
    return s;
}

// Notes to unregistered parties against large invoices, as the JSON
// file's "cdnur" files them.
SheetData cdnurSheet(const Gstr1Notes::Rows &rows)
{
    using namespace Gstr1Notes;
    SheetData s{QStringLiteral("cdnur"), QStringLiteral("Summary For CDNUR(9B)"),
                {"UR Type", "Note Number", "Note Date", "Note Type", "Place Of Supply", "Note Value",
                 "Applicable % of Tax Rate", "Rate", "Taxable Value", "Cess Amount"},
                {}};
    // Built from what FiledCdnur returns, not from the rows as loaded; the "cdnr" sheet takes its
    // list as it comes.
    for (const QStringList &r : FiledCdnur(rows))
        s.rows.append({txt(r.at(CdnurType)), txt(r.at(CdnurNoteNo)), txt(r.at(CdnurNoteDate)), txt(r.at(CdnurDocType)),
                       txt(r.at(CdnurPlace)), typed(r.at(CdnurValue)), txt(QString()), typed(r.at(CdnurRate)),
                       typed(r.at(CdnurTaxable)), typed(r.at(CdnurCess))});
    return s;
}

// The port code and the shipping bill number are kept as text, so leading zeros survive.
SheetData expSheet(const Gstr1Sections::Rows &rows)
{
    using namespace Gstr1Sections;
    SheetData s{QStringLiteral("exp"), QStringLiteral("Summary For EXP(6)"),
                {"Export Type", "Invoice Number", "Invoice date", "Invoice Value", "Port Code", "Shipping Bill Number",
                 "Shipping Bill Date", "Rate", "Taxable Value", "Cess Amount"},
                {}};
    for (const QStringList &r : rows)
        s.rows.append({txt(r.at(ExpType)), txt(r.at(ExpInvoiceNo)), txt(r.at(ExpDate)), typed(r.at(ExpValue)),
                       txt(r.at(ExpPort)), txt(r.at(ExpShippingBillNo)), txt(r.at(ExpShippingBillDate)),
                       typed(r.at(ExpRate)), typed(r.at(ExpTaxable)), typed(r.at(ExpCess))});
    return s;
}

// An amount given as "0.00" is written as the number 0; only an empty text leaves the cell blank.
SheetData exempSheet(const Gstr1Sections::Rows &rows)
{
    using namespace Gstr1Sections;
    SheetData s{QStringLiteral("exemp"), QStringLiteral("Summary For Nil rated, exempted and non GST outward supplies (8)"),
                {"Description", "Nil Rated Supplies", "Exempted(other than nil rated/non GST supply)", "Non-GST Supplies"},
                {}};
    for (const QStringList &r : rows)
        s.rows.append({txt(r.at(NilDescription)), typed(r.at(NilNilRated)), typed(r.at(NilExempted)),
                       typed(r.at(NilNonGst))});
    return s;
}

// Shared by the single HSN sheet and its two halves, so both builders must append these eleven
// cells in this order.
QStringList hsnHeadings()
{
    return {"HSN", "Description", "UQC", "Total Quantity", "Total Value", "Rate", "Taxable Value",
            "Integrated Tax Amount", "Central Tax Amount", "State/UT Tax Amount", "Cess Amount"};
}

SheetData hsnSheet(const HsnSummaries::Rows &rows)
{
    using namespace HsnSummaries;
    SheetData s{QStringLiteral("hsn"), QStringLiteral("Summary For HSN(12)"), hsnHeadings(), {}};
    for (const QStringList &r : rows) {
        // A row without a unit is not filed; hsnHalfSheet keeps the same rule.
        if (r.at(HsnUqc).isEmpty())
            continue;
        s.rows.append({txt(r.at(HsnCode)), txt(r.at(HsnDescription)), txt(r.at(HsnUqc)), typed(r.at(HsnQty)),
                       typed(r.at(HsnTotalValue)), typed(r.at(HsnRate)), typed(r.at(HsnTaxable)), typed(r.at(HsnIgst)),
                       typed(r.at(HsnCgst)), typed(r.at(HsnSgst)), typed(r.at(HsnCess))});
    }
    return s;
}

// Called once for each value of registered over the same list, so a row that has a unit lands on
// exactly one of the two sheets.
SheetData hsnHalfSheet(const QList<HsnSummaries::HsnFilingRow> &rows, bool registered)
{
    SheetData s{registered ? QStringLiteral("hsn(b2b)") : QStringLiteral("hsn(b2c)"),
                registered ? QStringLiteral("Summary For HSN(12) - B2B") : QStringLiteral("Summary For HSN(12) - B2C"),
                hsnHeadings(), {}};
    for (const HsnSummaries::HsnFilingRow &r : rows) {
        if (r.registered != registered || r.uqc.isEmpty())
            continue;
        // The total is rounded once, from the unrounded parts, and can differ by a hundredth from
        // the sum of the cells beside it: 100.004 taxable and 0.004 IGST show as 100.00 and 0.00,
        // with a total of 100.01. Quantity and rate go in unrounded.
        s.rows.append({txt(r.code), txt(r.description), txt(r.uqc), num(r.qty),
                       num(Round2(r.taxable + r.igst + r.cgst + r.sgst + r.cess)), num(r.rate), num(Round2(r.taxable)),
                       num(Round2(r.igst)), num(Round2(r.cgst)), num(Round2(r.sgst)), num(Round2(r.cess))});
    }
    return s;
}

// The first and last numbers lose their spaces, so "GST 001" is filed as "GST001", and stay text;
// the two counts become numbers.
SheetData docsSheet(const Gstr1Sections::Rows &rows)
{
    using namespace Gstr1Sections;
    SheetData s{QStringLiteral("docs"), QStringLiteral("Summary of documents issued during the tax period (13)"),
                {"Nature of Document", "Sr. No. From", "Sr. No. To", "Total Number", "Cancelled"},
                {}};
    for (const QStringList &r : rows)
        s.rows.append({txt(r.at(DocsNature)), txt(noBlanks(r.at(DocsFrom))), txt(noBlanks(r.at(DocsTo))),
                       typed(r.at(DocsTotal)), typed(r.at(DocsCancelled))});
    return s;
}

}  // namespace gstr1_workbook_detail

using namespace gstr1_workbook_detail;

// A backslash would separate folders in a Windows path, so "A\B Traders" is handed on as "A_B
// Traders".
QString CompanyPart(const QString &companyNameText)
{
    QString t = companyNameText;
    t.replace(QLatin1Char('\\'), QLatin1Char('_'));
    return GstSummaryOutputs::CompanyPart(t);
}

QString WorkbookName(int button, const QString &gstin, const QString &companyNameText, const QDate &to)
{
    static const char *const prefixes[5] = {"GSTR1_", "GSTR1_SmartGST_", "GSTR1_Computax_", "GSTR1_Govt_", "GSTR1_IFF_"};
    // The position in the list is the button's number: 3 gives "GSTR1_Govt_". A number outside 0
    // to 4 falls back to the plain "GSTR1_".
    const int at = button >= 0 && button < 5 ? button : 0;
    return ReturnFiles::WorkbookName(QString::fromLatin1(prefixes[at]), gstin, CompanyPart(companyNameText), to);
}

// Must name the sheets that WriteGstr1Workbook creates, in the same order; the two lists are kept
// in step by hand. With "Main" and a split HSN summary there are eleven, without either nine.
QStringList SheetNames(TemplateSet set, const QDate &to)
{
    QStringList names;
    if (set != TemplateSet::CompuTax)
        names << QStringLiteral("Main");
    names << QStringLiteral("b2b,sez,de") << QStringLiteral("b2cl") << QStringLiteral("b2cs") << QStringLiteral("cdnr") << QStringLiteral("cdnur") << QStringLiteral("exp")
          << QStringLiteral("exemp");
    // The end date alone decides, so a period has either the single HSN sheet or the two halves,
    // never both.
    if (SplitHsn(to))
        names << QStringLiteral("hsn(b2b)") << QStringLiteral("hsn(b2c)");
    else
        names << QStringLiteral("hsn");
    names << QStringLiteral("docs");
    return names;
}

// Works in three steps: the portal check, the reading of all sections, the writing of the book.
// The company's GSTIN, state code and name come from the globals, not from the parameters.
void WriteGstr1Workbook(const Db &db, const WorkbookPeriod &period, TemplateSet set, const QString &path)
{
    const QDate from = period.from, to = period.to;
    // Comes before any section is read. No result is looked at, so the export goes on whenever
    // this call returns.
    PortalCheck::Require(QStringLiteral("GSTR-1 workbook"), db, from, to, gCompanyGSTIN, PortalCheck::Supplies::Outward);
    // Every section is read before the file is begun: a failing one leaves
    // no workbook.
    QList<SheetData> sheets;
    // As in the JSON file: the nil-rated, exempt and non-GST supplies go to
    // "exemp" only and the invoices above the B2C large limit to "b2cl",
    // or the sheets would count them twice.
    sheets << b2bSheet(Gstr1Sections::B2bload(db, from, to, true, true));
    sheets << b2clSheet(Gstr1Sections::B2clload(db, from, to).rows);
    Gstr1Sections::B2csOptions b2cs;
    b2cs.zeroRate = true;
    b2cs.forFiling = true;
    sheets << b2csSheet(Gstr1Sections::B2csload(db, from, to, gCompanyStateCode, b2cs));
    sheets << cdnrSheet(Gstr1Notes::ListOfCDNR(db, from, to));
    sheets << cdnurSheet(Gstr1Notes::Lv1Load(db, from, to));
    sheets << expSheet(Gstr1Sections::LoadAllExportInvoice(db, from, to));
    sheets << exempSheet(Gstr1Sections::l1Load(db, from, to));
    if (SplitHsn(to)) {
        // Read once for both halves, so the two sheets rest on the same figures.
        const QList<HsnSummaries::HsnFilingRow> rows = HsnSummaries::HsnFilingLoad(db, from, to);
        sheets << hsnHalfSheet(rows, true) << hsnHalfSheet(rows, false);
    } else {
        sheets << hsnSheet(HsnSummaries::HSNCodeload(db, from, to).rows);
    }
    sheets << docsSheet(Gstr1Sections::LISTOFDOCS(db, from, to));

    // The book is opened under the name handed to the callback, not under path.
    Gstr3b::WriteWorkbookWhole(path, [&](const QString &file) {
        const bool withMain = set != TemplateSet::CompuTax;
        // The constructor already makes the first sheet, which is why it needs that sheet's name:
        // "Main", or "b2b,sez,de" for the set without it.
        XlsxBook book(file, withMain ? QStringLiteral("Main") : sheets.first().name);
        if (withMain) {
            XlsxCellStyle title = XlsxReportStyle::Title();
            XlsxCellStyle bold;
            bold.bold = true;
            book.text(1, 1, set == TemplateSet::Iff ? QStringLiteral("GSTR-1 IFF") : QStringLiteral("GSTR-1"), &title);
            book.text(3, 1, QStringLiteral("Name of the Taxpayer"), &bold);
            book.text(3, 2, gCompanyName);
            book.text(4, 1, QStringLiteral("GSTIN"), &bold);
            book.text(4, 2, gCompanyGSTIN);
            book.text(5, 1, QStringLiteral("Financial Year"), &bold);
            // A year from April 2024 to March 2025 shows as "2024-2025".
            book.text(5, 2, QString::number(period.yearStart.year()) + QLatin1Char('-') +
                                QString::number(period.yearEnd.year()));
            book.text(6, 1, QStringLiteral("Tax Period"), &bold);
            book.text(6, 2, QStringLiteral("From ") + FormatDMY(from) + QStringLiteral(" To ") + FormatDMY(to));
            book.fitColumns();
        }
        for (int i = 0; i < sheets.size(); ++i) {
            // Without "Main" the first data sheet exists since the book was made; adding it again
            // would repeat its name.
            if (withMain || i > 0)
                book.addSheet(sheets.at(i).name);
            writeSheet(book, sheets.at(i));
        }
        // Closed within the callback, so the book is finished before WriteWorkbookWhole carries
        // on.
        book.close();
    });
}

}  // namespace Gstr1Filing
