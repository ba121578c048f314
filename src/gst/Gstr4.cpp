#include "gst/Gstr4.h"

#include <QtCore/QLocale>
#include <QtCore/QSet>
#include <QtSql/QSqlQuery>

#include "common/Db.h"
#include "common/ProgramFolder.h"
#include "common/XlsxBook.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "common/modUpdateMasterBalance.h"
#include "gst/Gstr3bExport.h"
#include "printing/ReportPrintPipeline.h"

namespace Gstr4 {

namespace Gstr4Parts {

// A rate or amount as stored, converted to text as it is ("5", "2.5",
// "-1234.5"); Null reads 0.
QString asStored(const QVariant &v)
{
    return PlainNumber(v.isNull() ? 0.0 : v.toDouble());
}

QString fixed(const QVariant &v)
{
    return Format2(v.isNull() ? 0.0 : v.toDouble());
}

QString dateText(const QVariant &v)
{
    const QDate d = DbValue::fromStoredDate(v);
    return d.isValid() ? FormatDMY(d) : v.toString();
}

// The list's "0.00" text read back, as the totals add what the list shows.
double shown(const QVariant &v)
{
    return Round2(v.isNull() ? 0.0 : v.toDouble());
}

// "Apr" or "Apr To Jun", then "-" and the from date's year.
QString periodPart(const QDate &from, const QDate &to)
{
    const QLocale c = QLocale::c();
    QString out = c.toString(from, QStringLiteral("MMM"));
    const QString last = c.toString(to, QStringLiteral("MMM"));
    if (last != out)
        out += QStringLiteral(" To ") + last;
    return out + QLatin1Char('-') + from.toString(QStringLiteral("yyyy"));
}

// Inward notes only: the suppliers' side of a return. A credit note in any
// spelling is the shop's own note to a customer, an outward supply that the
// sales side of the return carries.
const char *const kNoteKinds = "'Debit.Note','Debit Note','DEBIT-NOTE','Purchase Return'";

}  // namespace Gstr4Parts

QStringList InwardHeadings()
{
    return {QStringLiteral("ID"),          QStringLiteral("GSTIN"), QStringLiteral("Inv. No."), QStringLiteral("Inv. Dt."),
            QStringLiteral("Value"),       QStringLiteral("Tax %"), QStringLiteral("Taxable Amt"), QStringLiteral("IGST"),
            QStringLiteral("CGST"),        QStringLiteral("SGST"),  QStringLiteral("Cess"),     QStringLiteral("POS")};
}

QStringList NotesHeadings()
{
    return {QStringLiteral("VoucherID"),    QStringLiteral("GSTIN"),        QStringLiteral("Orig. Inv. No."),
            QStringLiteral("Orig. Inv. Dt."), QStringLiteral("Note Vch No."), QStringLiteral("Note Vch Dt."),
            QStringLiteral("Rate"),         QStringLiteral("Taxable Amt"),  QStringLiteral("IGST"),
            QStringLiteral("CGST"),         QStringLiteral("SGST"),         QStringLiteral("Cess"),
            QStringLiteral("POS")};
}

QStringList TaxHeadings()
{
    return {QStringLiteral("Tax %"), QStringLiteral("Taxable Amt"), QStringLiteral("CGST Amt"), QStringLiteral("SGST Amt")};
}

QStringList PartyHeadings()
{
    return {QStringLiteral("GSTIN"), QStringLiteral("Party"), QStringLiteral("Value"),
            QStringLiteral("Tax %"), QStringLiteral("Taxable Amt"), QStringLiteral("IGST"),
            QStringLiteral("CGST"),  QStringLiteral("SGST"),  QStringLiteral("Cess")};
}

QString PlaceOfSupply(const QVariant &stateCode)
{
    if (stateCode.isNull())
        return QStringLiteral("0-");
    const QString code = stateCode.toString();
    if (code.isEmpty())
        return {};
    return code + QLatin1Char('-') + StateCodeToName(code);
}

Page InwardPage(const Db &db, const QDate &from, const QDate &to)
{
    using namespace Gstr4Parts;
    const Balance::DaySpan days = Balance::DaysOf(QStringLiteral("v.EntryDate"), from, to);
    QSqlQuery q = db.query(
        QStringLiteral("SELECT v.VoucherID, a.OT21, v.PurchaseBillNo, v.EntryDate, v.TotalAmount, v.IGSTPercentage, "
                       "v.TaxableAmt, v.IGSTAmount, v.CGSTAmount, v.SGSTAmount, v.AdditionalTaxAmount, v.StateCode "
                       "FROM VAT v LEFT JOIN Account a ON a.AccountID = v.AccountID "
                       "WHERE v.TransactionType IN ('Purchase', 'Exp. Voucher') AND %1 "
                       "ORDER BY v.Date, v.VchNo, v.EntryDate, v.VoucherID, v.rowid")
            .arg(days.condition),
        days.values);
    Page p;
    double bills = 0, taxable = 0, igst = 0, cgst = 0, sgst = 0, cess = 0;
    QSet<QString> counted;
    while (q.next()) {
        Row r;
        const QString id = q.value(0).toString();
        r.cells = {id,
                   q.value(1).toString(),
                   q.value(2).toString(),
                   dateText(q.value(3)),
                   fixed(q.value(4)),
                   asStored(q.value(5)),
                   fixed(q.value(6)),
                   fixed(q.value(7)),
                   fixed(q.value(8)),
                   fixed(q.value(9)),
                   fixed(q.value(10)),
                   PlaceOfSupply(q.value(11))};
        // The bill's total stands on each of its tax rows; it counts once.
        if (!counted.contains(id) || id.isEmpty()) {
            counted.insert(id);
            bills += shown(q.value(4));
        }
        taxable += shown(q.value(6));
        igst += shown(q.value(7));
        cgst += shown(q.value(8));
        sgst += shown(q.value(9));
        cess += shown(q.value(10));
        p.rows.append(std::move(r));
    }
    // The cess box reads "0" until a row is added, as the other boxes would
    // without their grouping.
    p.boxes = {FormatIndianAmount(bills), FormatIndianAmount(taxable), FormatIndianAmount(igst),
               FormatIndianAmount(cgst),  FormatIndianAmount(sgst),    p.rows.isEmpty() ? QStringLiteral("0") : Format2(cess),
               FormatIndianAmount(igst + cgst + sgst)};
    return p;
}

Page NotesPage(const Db &db, const QDate &from, const QDate &to)
{
    using namespace Gstr4Parts;
    const Balance::DaySpan days = Balance::DaysOf(QStringLiteral("v.EntryDate"), from, to);
    QSqlQuery q = db.query(
        QStringLiteral("SELECT v.VoucherID, a.OT21, h.OriginalInvoiceNo, h.OriginalInvoiceDate, v.VchNo, v.EntryDate, "
                       "v.IGSTPercentage, v.TaxableAmt, v.IGSTAmount, v.CGSTAmount, v.SGSTAmount, v.AdditionalTaxAmount, "
                       "v.StateCode FROM VAT v LEFT JOIN Account a ON a.AccountID = v.AccountID "
                       "LEFT JOIN Voucher h ON h.VoucherID = v.VoucherID "
                       "WHERE v.TransactionType IN (%1) AND %2 AND v.TaxSystem = 'GST' "
                       "ORDER BY v.VoucherID, v.VchNo, v.rowid")
            .arg(QLatin1String(kNoteKinds), days.condition),
        days.values);
    Page p;
    double taxable = 0, igst = 0, cgst = 0, sgst = 0, cess = 0;
    while (q.next()) {
        Row r;
        r.cells = {q.value(0).toString(),
                   q.value(1).toString(),
                   q.value(2).toString(),
                   dateText(q.value(3)),
                   q.value(4).toString(),
                   dateText(q.value(5)),
                   asStored(q.value(6)),
                   asStored(q.value(7)),
                   asStored(q.value(8)),
                   asStored(q.value(9)),
                   asStored(q.value(10)),
                   asStored(q.value(11)),
                   PlaceOfSupply(q.value(12))};
        taxable += Val(r.cells[7]);
        igst += Val(r.cells[8]);
        cgst += Val(r.cells[9]);
        sgst += Val(r.cells[10]);
        cess += Val(r.cells[11]);
        p.rows.append(std::move(r));
    }
    const double tax = Format2(igst).toDouble() + Format2(cgst).toDouble() + Format2(sgst).toDouble() +
                       Format2(cess).toDouble();
    const double total = Format2(taxable).toDouble() + Format2(tax).toDouble();
    if (p.rows.isEmpty())
        p.boxes = {Format2(total), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                   QStringLiteral("0"), QStringLiteral("0"), Format2(tax)};
    else
        p.boxes = {Format2(total), Format2(taxable), Format2(igst), Format2(cgst),
                   Format2(sgst),  Format2(cess),    Format2(tax)};
    return p;
}

Rows TaxRows(const Db &db, const QDate &from, const QDate &to)
{
    using namespace Gstr4Parts;
    const Balance::DaySpan days = Balance::DaysOf(QStringLiteral("EntryDate"), from, to);
    QSqlQuery q = db.query(QStringLiteral("SELECT IGSTPercentage, coalesce(sum(TaxableAmt),0), coalesce(sum(CGSTAmount),0), "
                                          "coalesce(sum(SGSTAmount),0) FROM VAT WHERE TransactionType = 'Sale' "
                                          "AND %1 AND TaxSystem = 'GST' "
                                          "GROUP BY IGSTPercentage ORDER BY IGSTPercentage")
                               .arg(days.condition),
                           days.values);
    Rows out;
    while (q.next())
        out.append({{asStored(q.value(0)), fixed(q.value(1)), fixed(q.value(2)), fixed(q.value(3))}, false});
    return out;
}

Page PartyPage(const Db &db, const QDate &from, const QDate &to)
{
    using namespace Gstr4Parts;
    const Balance::DaySpan days = Balance::DaysOf(QStringLiteral("v.EntryDate"), from, to);
    QSqlQuery q = db.query(
        QStringLiteral("SELECT a.OT21, a.AccountName, v.IGSTPercentage, coalesce(sum(v.TaxableAmt),0), "
                       "coalesce(sum(v.IGSTAmount),0), coalesce(sum(v.CGSTAmount),0), coalesce(sum(v.SGSTAmount),0), "
                       "coalesce(sum(v.AdditionalTaxAmount),0) + coalesce(sum(v.SpecialCessAmt),0) "
                       "FROM VAT v JOIN Account a ON a.AccountID = v.PartyID "
                       "WHERE v.TransactionType IN ('Purchase', 'Exp. Voucher') AND %1 "
                       "GROUP BY a.AccountID, v.IGSTPercentage ORDER BY a.AccountName, a.AccountID, v.IGSTPercentage")
            .arg(days.condition),
        days.values);
    Page p;
    double value = 0, taxable = 0, igst = 0, cgst = 0, sgst = 0, cess = 0;
    while (q.next()) {
        Row r;
        const double t = shown(q.value(3)), i = shown(q.value(4)), c = shown(q.value(5)), s = shown(q.value(6)),
                     cs = shown(q.value(7));
        r.cells = {q.value(0).toString(), q.value(1).toString(), Format2(t + i + c + s + cs), asStored(q.value(2)),
                   Format2(t), Format2(i), Format2(c), Format2(s), Format2(cs)};
        r.red = r.cells[0].isEmpty();
        value += Val(r.cells[2]);
        taxable += t;
        igst += i;
        cgst += c;
        sgst += s;
        cess += cs;
        p.rows.append(std::move(r));
    }
    auto plain = [](double v) { return PlainNumber(Round2(v)); };
    p.boxes = {plain(value), plain(taxable), plain(igst), plain(cgst), plain(sgst), plain(cess),
               plain(igst + cgst + sgst + cess)};
    return p;
}

// ---- Workbooks ----

QString NamePiece(const QString &text)
{
    QString s = text;
    s.remove(QLatin1Char('/'));
    return s.trimmed().isEmpty() ? QString() : ProgramFolder::SafeFileName(s);
}

QString UtilityWorkbookName(const QString &gstin, const QString &companyName, const QDate &from, const QDate &to)
{
    using namespace Gstr4Parts;
    return QStringLiteral("GSTR4_") + NamePiece(gstin) + QLatin1Char('_') + NamePiece(companyName) + QLatin1Char('_') +
           periodPart(from, to) + QStringLiteral(".xlsx");
}

QString PartyWorkbookName(const QString &gstin, const QString &companyName, const QDate &from, const QDate &to)
{
    using namespace Gstr4Parts;
    return QStringLiteral("GSTR4_Party_Summary_") + NamePiece(gstin) + QLatin1Char('_') + NamePiece(companyName) +
           QLatin1Char('_') + periodPart(from, to) + QStringLiteral(".xlsx");
}

void WriteUtilityWorkbook(const QString &path, const QString &gstin, const Rows &inward)
{
    XlsxCellStyle bold;
    bold.bold = true;
    Gstr3b::WriteWorkbookWhole(path, [&](const QString &part) {
        XlsxBook wb(part, QStringLiteral("Home"));
        wb.text(7, 1, QStringLiteral("GSTIN of Taxpayer"), &bold);
        wb.text(7, 2, gstin);
        wb.fitColumns();
        wb.addSheet(QStringLiteral("4-A&B(B2B)"));
        // The utility's heading row stands above the first row of data (7).
        const struct {
            int col;
            const char *caption;
        } headings[] = {{2, "GSTIN of Supplier"}, {3, "Invoice Number"}, {4, "Invoice date"},
                        {5, "Invoice Value"},     {6, "Place Of Supply"}, {7, "Supply Attract Reverse Charge"},
                        {8, "Invoice Type"},      {9, "Rate"},            {10, "Taxable Value"},
                        {11, "Integrated Tax"},   {12, "Central Tax"},    {13, "State/UT Tax"},
                        {14, "Cess"}};
        for (const auto &h : headings)
            wb.text(6, h.col, QString::fromLatin1(h.caption), &bold);
        int row = 7;
        for (const Row &r : inward) {
            wb.text(row, 2, r.cells.value(1));
            wb.text(row, 3, r.cells.value(2));
            wb.text(row, 4, r.cells.value(3));
            wb.text(row, 5, r.cells.value(4));
            wb.text(row, 6, r.cells.value(11));
            wb.text(row, 7, QStringLiteral("Yes"));
            wb.text(row, 8, QStringLiteral("Regular"));
            wb.number(row, 9, Val(r.cells.value(5)));
            wb.number(row, 10, Val(r.cells.value(6)));
            wb.number(row, 14, Val(r.cells.value(10)));
            ++row;
        }
        wb.fitColumns();
        wb.close();
    });
}

void WritePartyWorkbook(const QString &path, const QString &companyName, const QDate &from, const QDate &to,
                        const QStringList &headings, const Rows &party)
{
    const QString title = QStringLiteral("GSTR4 PARTY SUMMARY FROM ") + FormatDMY(from) + QStringLiteral(" To ") +
                          FormatDMY(to);
    const XlsxCellStyle titleStyle = [] {
        XlsxCellStyle s = XlsxReportStyle::Title();
        s.centred = true;
        return s;
    }();
    XlsxCellStyle centred;
    centred.centred = true;
    const XlsxCellStyle heading = XlsxReportStyle::Heading(0xB18D30);
    const XlsxCellStyle cell = XlsxReportStyle::Cell();
    const int lastColumn = int(std::max<qsizetype>(headings.size(), 9));
    Gstr3b::WriteWorkbookWhole(path, [&](const QString &part) {
        XlsxBook wb(part);
        // The two title rows are merged across the columns; the texts stand
        // in column B, where the reader of the summary looks for them.
        wb.merged(1, 1, lastColumn, companyName, &titleStyle);
        wb.text(1, 2, companyName, &titleStyle);
        wb.merged(2, 1, lastColumn, title, &centred);
        wb.text(2, 2, title, &centred);
        for (int c = 0; c < headings.size(); ++c)
            wb.text(3, c + 1, headings[c], &heading);
        int row = 4;
        for (const Row &r : party) {
            // The GSTIN and the party are text; the value, the rate and the
            // taxes are figures.
            for (int c = 0; c < headings.size(); ++c) {
                if (c >= 2)
                    wb.figure(row, c + 1, r.cells.value(c), &cell);
                else
                    wb.text(row, c + 1, r.cells.value(c), &cell);
            }
            ++row;
        }
        wb.fitColumns();
        wb.close();
    });
}

// ---- Print ----

QString PrintLayout()
{
    return QStringLiteral("GSTR4.rpt");
}

void StagePrint(const Db &catalog, const Db &company, const Rows &inward, const Rows &notes)
{
    using ReportPrintPipeline::StageRow;
    // The notes' columns, the last note first, each value closed by a CR.
    const struct {
        const char *column;
        int cell;
    } memo[] = {{"M1", 1},  {"M2", 2},  {"M3", 3},   {"M4", 1},   {"M5", 4},   {"M6", 5},   {"m8", 6},
                {"m9", 7},  {"M10", 8}, {"M11", 9},  {"M12", 10}, {"M13", 11}, {"M14", 12}};
    QList<QPair<QString, QVariant>> memos;
    for (const auto &m : memo) {
        QString text;
        for (qsizetype i = notes.size() - 1; i >= 0; --i)
            text += notes[i].cells.value(m.cell) + QChar(13);
        memos.append({QString::fromLatin1(m.column), text});
    }
    const struct {
        const char *column;
        int cell;
    } lines[] = {{"t1", 1}, {"t3", 2}, {"t4", 3},  {"T5", 4},   {"T6", 5},   {"T7", 6},
                 {"T8", 7}, {"t9", 8}, {"t10", 9}, {"T11", 10}, {"T12", 11}};
    QList<StageRow> rows;
    rows.reserve(inward.size());
    for (const Row &r : inward) {
        StageRow s;
        for (const auto &l : lines)
            s.values.append({QString::fromLatin1(l.column), r.cells.value(l.cell)});
        s.values += memos;
        rows.append(std::move(s));
    }
    ReportPrintPipeline::StageHeader header;
    header.companyColumns.clear();
    const QStringList own =
        ReportPrintPipeline::CompanyHeaderValues(company, {QStringLiteral("CompanyName"), QStringLiteral("DutyType")});
    header.extra = {{QStringLiteral("c1"), own.value(0)}, {QStringLiteral("c10"), own.value(1)}};
    ReportPrintPipeline::Stage(catalog, nullptr, rows, header);
}

}  // namespace Gstr4
