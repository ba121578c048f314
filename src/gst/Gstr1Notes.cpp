/*
 * Two GSTR-1 note lists come from one shared query: ListOfCDNR asks noteQuery for the tax rows
 * flagged "Y" and Lv1Load for those flagged "N", and both turn the sign of the stored amounts.
 * Lvwload runs a query of its own for the register and keeps the signs. Each loader returns rows
 * of text cells, and the CSV, sheet, filter and total functions work on those rows without going
 * back to the database. Cells are reached by position, so the SELECT, the enum, the headings and
 * the slices must change together.
 */
#include "gst/Gstr1Notes.h"

#include <QtSql/QSqlQuery>

#include "common/Db.h"
#include "common/Gstin.h"
#include "common/modFormat.h"
#include "common/modUpdateMasterBalance.h"
#include "gst/GstKinds.h"
#include "gst/Gstr1Sections.h"
#include "gst/PlaceOfSupply.h"

namespace Gstr1Notes {

namespace gstr1_notes_detail {

QString noteText(const QVariant &v)
{
    return v.isNull() ? QString() : v.toString();
}

// The original invoice's date as the note's own date is shown
// ("20-May-2025"); a stored text that is no date, as it stands.
QString invoiceDate(const QVariant &v)
{
    // A null gives an invalid date here and so ends as an empty text through noteText.
    const QDate d = v.isNull() ? QDate() : DbValue::fromStoredDate(v);
    return d.isValid() ? Gstr1Sections::LongDate(d) : noteText(v);
}

double noteNumber(const QVariant &v)
{
    return v.isNull() ? 0.0 : v.toDouble();
}

// The columns both note sections read, from the note's tax row and its
// Voucher row (joined: a missing header gives empty texts).
// The party's GSTIN is its account's, else the one its tax row carries; the
// cess is the additional tax plus the cess typed by hand on the line.
const char *const kNoteSelect =
    "SELECT v.VoucherID, coalesce(nullif(%2, ''), %3), v.PartyName, h.OriginalInvoiceNo, "
    "h.OriginalInvoiceDate, v.PurchaseBillNo, v.EntryDate, v.StateCode, v.TotalAmount, v.IGSTPercentage, v.TaxableAmt, "
    "coalesce(v.AdditionalTaxAmount, 0) + coalesce(v.SpecialCessAmt, 0), v.IGSTAmount, v.CGSTAmount, v.SGSTAmount, "
    "v.TaxationType, %1 "
    "FROM VAT v LEFT JOIN Voucher h ON h.VoucherID = v.VoucherID LEFT JOIN Account a ON a.AccountID = v.AccountID "
    "WHERE v.TaxSystem = 'GST' AND v.InputTaxCredit = ? AND ";

// The flag "Y" or "N" is both the first bound value and the switch for the large-invoice test.
// With "Y" result column 16 is the constant 0, so the nested look-ups of that test are not run for
// registered parties.
QSqlQuery noteQuery(const Db &db, const char *registered, const QDate &from, const QDate &to)
{
    const Balance::DaySpan days = Balance::DaysOf(QStringLiteral("v.EntryDate"), from, to);
    QVariantList params{QString::fromLatin1(registered)};
    params << days.values;
    // InFilter adds its values to params, so it must run after the flag and the days are in: the
    // placeholders stand in the text in that same order.
    const QString kinds = GstKinds::InFilter(
        QStringLiteral("v.TransactionType"),
        QStringList{"Credit-Note", "Credit.Note", "Sale Return", "Credit Note"}, params);
    // Only a note to an unregistered party is filed by the invoice it names.
    const QString select = QString::fromLatin1(kNoteSelect)
                               .arg(*registered == 'N' ? Gstr1Sections::B2clNoteTest(QStringLiteral("v")) : QStringLiteral("0"),
                                    Gstin::OfSql(QStringLiteral("a.OT21")), Gstin::OfSql(QStringLiteral("v.GSTIN")));
    // kNoteSelect ends in an open AND, which the day condition completes. The rowid comes last in
    // the order so that the tax rows of one note keep a fixed sequence.
    return db.query(select + days.condition + QStringLiteral(" AND ") + kinds +
                        QStringLiteral(" ORDER BY v.EntryDate, v.VchNo, v.rowid"),
                    params);
}

// A stored -1180 lists as 1180, and a stored positive amount would list as negative. Rates do not
// go through here, as they carry no sign to turn.
QString negated(const QVariant &v)
{
    return Format2(-noteNumber(v));
}

// The sheet's cells of each row: columns first to last, the amounts as numbers.
QList<QVariantList> sheetRows(const Rows &rows, int first, int last, const QList<int> &amounts)
{
    // The amounts are named by their list columns, not by their place among the cells. With first
    // = 1, CdnrValue is looked up as 9 though it lands in cell 8. Both ends of the range are
    // included, so each row must reach at least to last.
    QList<QVariantList> out;
    for (const QStringList &r : rows) {
        QVariantList cells;
        for (int c = first; c <= last; ++c)
            cells << (amounts.contains(c) ? QVariant(Val(r.at(c))) : QVariant(r.at(c)));
        out.append(cells);
    }
    return out;
}

}  // namespace gstr1_notes_detail

using namespace gstr1_notes_detail;

// The eighteen names follow CdnrCol, as do the cells ListOfCDNR appends.
QStringList CdnrHeadings()
{
    return {"VoucherID", "GST No.", "Receipient Name", "Invoice/Rcpt No.", "Invoice/Rcpt Dt.", "Note No.",
            "Note/Refund Dt.", "Doc. Type", "POS", "Value", "Rate", "Taxable Amt", "Cess Amt", "Pre GST",
            "IGST", "CGST", "SGST", "RCM"};
}

// Every kind selected is a credit-side kind (the test ignores letter case),
// so every row is filed as a credit note.
Rows ListOfCDNR(const Db &db, const QDate &from, const QDate &to)
{
    // The query does not group, so a note taxed at 5 and at 18 percent gives two rows with the
    // same VoucherID.
    QSqlQuery q = noteQuery(db, "Y", from, to);
    Rows rows;
    while (q.next()) {
        // The cells are in CdnrCol order while the value numbers follow kNoteSelect: value 5 is
        // the note's own number and value 3 that of the original invoice. "C" and the "N" for Pre
        // GST are constants, not read from the books.
        rows.append({QString::number(q.value(0).toLongLong()), noteText(q.value(1)), noteText(q.value(2)),
                     noteText(q.value(3)), invoiceDate(q.value(4)), noteText(q.value(5)),
                     Gstr1Sections::LongDate(DbValue::fromStoredDate(q.value(6))), QStringLiteral("C"),
                     PlaceOfSupply::Text(noteText(q.value(7))), negated(q.value(8)), Format2(noteNumber(q.value(9))),
                     negated(q.value(10)), negated(q.value(11)), QStringLiteral("N"), negated(q.value(12)),
                     negated(q.value(13)), negated(q.value(14)),
                     noteText(q.value(15)).compare(QLatin1String("RCM"), Qt::CaseInsensitive) == 0 ? QStringLiteral("Y")
                                                                                                 : QStringLiteral("N")});
    }
    return rows;
}

QStringList CdnrCsvHeadings()
{
    return {"GSTIN/UIN of Recipient", "Receiver Name", "Invoice/Advance Receipt Number", "Invoice/Advance Receipt date",
            "Note/Refund Voucher Number", "Note/Refund Voucher date", "Document Type", "Place Of Supply",
            "Note/Refund Voucher Value", "Applicable % of Tax Rate", "Rate", "Taxable Value", "Cess Amount", "Pre GST"};
}

Rows CdnrCsvRows(const Rows &rows)
{
    Rows out;
    for (const QStringList &r : rows) {
        // Nine cells from column 1 run from the GSTIN to the note's value.
        QStringList f = r.mid(CdnrGstin, 9);
        // The list has no "Applicable % of Tax Rate", so an empty cell holds its place. The four
        // cells from the rate to Pre GST follow, and 9 + 1 + 4 match the 14 headings.
        f << QString() << r.mid(CdnrRate, 4);
        out.append(f);
    }
    return out;
}

QList<QVariantList> CdnrSheetRows(const Rows &rows)
{
    // Only these four columns become numbers. A note number such as "007" stays text and keeps its
    // zeros.
    return sheetRows(rows, CdnrGstin, CdnrPreGst, {CdnrValue, CdnrRate, CdnrTaxable, CdnrCess});
}

// The order is not that of the registered list: here the document type stands before the note's
// number and date, so the two enums cannot be exchanged.
QStringList CdnurHeadings()
{
    return {"VoucherID", "UR Type.", "Invoice/Rcpt No.", "Invoice/Rcpt Dt.", "Doc. Type", "Note No.", "Note/Refund Dt.",
            "POS", "Value", "Rate", "Taxable Amt", "Cess Amt", "Pre GST", "IGST", "CGST", "SGST"};
}

Rows Lv1Load(const Db &db, const QDate &from, const QDate &to)
{
    // The rows include the notes that are not filed here; FiledCdnur drops them later by their
    // empty type.
    QSqlQuery q = noteQuery(db, "N", from, to);
    Rows rows;
    while (q.next()) {
        // A note against a large invoice is filed as "B2CL"; the others are
        // netted in B2C small and keep the type empty.
        const QString type = q.value(16).toBool() ? QStringLiteral("B2CL") : QString();
        rows.append({QString::number(q.value(0).toLongLong()), type, noteText(q.value(3)), invoiceDate(q.value(4)),
                     QStringLiteral("C"), noteText(q.value(5)),
                     Gstr1Sections::LongDate(DbValue::fromStoredDate(q.value(6))),
                     PlaceOfSupply::Text(noteText(q.value(7))), negated(q.value(8)), Format2(noteNumber(q.value(9))),
                     negated(q.value(10)), negated(q.value(11)), QStringLiteral("N"), negated(q.value(12)),
                     negated(q.value(13)), negated(q.value(14))});
    }
    return rows;
}

QStringList CdnurCsvHeadings()
{
    return {"UR Type", "Invoice/Advance Receipt Number", "Invoice/Advance Receipt date", "Document Type",
            "Note/Refund Voucher Number", "Note/Refund Voucher date", "Place Of Supply", "Note/Refund Voucher Value",
            "Rate", "Taxable Value", "Cess Amount", "Pre GST"};
}

Rows CdnurCsvRows(const Rows &rows)
{
    Rows out;
    for (const QStringList &r : rows)
        out.append(r.mid(CdnurType, 12));
    // Columns 1 to 12, from the type to Pre GST, already stand in the order of CdnurCsvHeadings,
    // so one slice is enough.
    return out;
}

Rows FiledCdnur(const Rows &rows)
{
    Rows out;
    for (const QStringList &r : rows)
        if (!r.at(CdnurType).isEmpty())
            out.append(r);
    return out;
}

// The count is of tax rows, not of notes: 1 reads "1 line of notes" and 3 reads "3 lines of
// notes".
QString NettedNotesText(qsizetype rows)
{
    if (rows <= 0)
        return {};
    return QStringLiteral("%1 %2 of notes against small bills not listed: netted into B2C Small, not filed here.")
        .arg(rows)
        .arg(rows == 1 ? QStringLiteral("line") : QStringLiteral("lines"));
}

QList<QVariantList> CdnurSheetRows(const Rows &rows)
{
    return sheetRows(rows, CdnurType, CdnurPreGst, {CdnurValue, CdnurRate, CdnurTaxable, CdnurCess});
}

// The match is exact, letter case included, so "details of debit notes" gives the credit register.
NoteKind KindOfCaption(const QString &caption)
{
    return caption == QLatin1String("Details of Debit Notes") ? NoteKind::Debit : NoteKind::Credit;
}

QString NoteNoHeading(NoteKind kind)
{
    return kind == NoteKind::Debit ? QStringLiteral("Dr. Note No.") : QStringLiteral("Cr. Note No.");
}

// The second name is the credit one whatever the kind; RegisterFileHeadings replaces it for the
// files.
QStringList RegisterHeadings()
{
    return {"VoucherID", "Cr. Note No.", "Dated", "Org. Inv. No.", "Org. Inv. Dt.", "Diff. Value", "IGST %", "IGST Amt",
            "CGST %", "CGST Amt", "SGST %", "SGST Amt", "Add. Tax %", "Add. Tax Amt", "TxbleAmt"};
}

Rows Lvwload(const Db &db, const QDate &from, const QDate &to, NoteKind kind)
{
    // Letter case is not compared, so "Credit-Note" stands for "CREDIT-NOTE" too.
    const QStringList kinds = kind == NoteKind::Debit ? QStringList{"Debit-Note", "Debit Note"}
                                                      : QStringList{"Credit-Note", "Credit Note"};
    // Unlike noteQuery, this register does not test InputTaxCredit or TaxSystem, so notes to
    // registered and unregistered parties list together. Sale returns are not among its kinds.
    const Balance::DaySpan days = Balance::DaysOf(QStringLiteral("v.EntryDate"), from, to);
    // The day condition opens the WHERE clause here, so its values come first and the kinds are
    // added behind them.
    QVariantList params = days.values;
    const QString kindTest = GstKinds::InFilter(QStringLiteral("v.TransactionType"), kinds, params);
    QSqlQuery q = db.query(
        QStringLiteral("SELECT v.VoucherID, v.PurchaseBillNo, v.EntryDate, h.OriginalInvoiceNo, h.OriginalInvoiceDate, "
                       "v.TotalAmount, v.IGSTPercentage, v.IGSTAmount, v.CGSTPercentage, v.CGSTAmount, "
                       "v.SGSTPercentage, v.SGSTAmount, v.AdditionalTaxPercentage, v.AdditionalTaxAmount, v.TaxableAmt "
                       "FROM VAT v LEFT JOIN Voucher h ON h.VoucherID = v.VoucherID WHERE ") +
            days.condition + QStringLiteral(" AND ") + kindTest + QStringLiteral(" ORDER BY v.EntryDate, v.VoucherID, v.rowid"),
        params);
    Rows rows;
    while (q.next()) {
        QStringList r{QString::number(q.value(0).toLongLong()), noteText(q.value(1)),
                      Gstr1Sections::LongDate(DbValue::fromStoredDate(q.value(2))), noteText(q.value(3)),
                      invoiceDate(q.value(4)), Format2(noteNumber(q.value(5)))};
        // From column 6 on, the SELECT and RegisterCol run in step, each rate followed by its
        // amount and the taxable value last. Moving a column in one of them alone would put
        // figures under the wrong heading.
        for (int c = 6; c <= 14; ++c)
            r << PlainNumber(noteNumber(q.value(c)));
        rows.append(r);
    }
    return rows;
}

RegisterTotals RegisterTotal(const Rows &rows)
{
    RegisterTotals t;
    if (rows.isEmpty()) {
        t.bills = t.taxable = t.igst = t.cgst = t.sgst = t.additional = QStringLiteral("0");
        t.tax = QStringLiteral("0.00");
        return t;
    }
    // The sums come back in the order of this list, not of the enum: 0 is the value, 1 the taxable
    // amount and 2 to 5 the taxes.
    const QList<double> sums =
        Gstr1Sections::RoundedSums(rows, {RegValue, RegTaxable, RegIgst, RegCgst, RegSgst, RegAdd});
    t.bills = Format2(sums[0]);
    t.taxable = Format2(sums[1]);
    t.igst = Format2(sums[2]);
    t.cgst = Format2(sums[3]);
    t.sgst = Format2(sums[4]);
    t.additional = Format2(sums[5]);
    // The tax adds the four rounded sums, so it agrees with the totals shown beside it: IGST 0,
    // CGST 90, SGST 90 and additional tax 10 give 190.
    t.tax = Format2(sums[2] + sums[3] + sums[4] + sums[5]);
    return t;
}

QStringList RegisterFileHeadings(NoteKind kind)
{
    // The length is 13 - 1 + 1 = 13 columns, which leaves out the VoucherID in front and the
    // taxable amount at the end. RegisterFileRows must cut the same slice.
    QStringList h = RegisterHeadings().mid(RegNoteNo, RegAdd - RegNoteNo + 1);
    h[0] = NoteNoHeading(kind);
    return h;
}

Rows RegisterFileRows(const Rows &rows)
{
    Rows out;
    for (const QStringList &r : rows)
        out.append(r.mid(RegNoteNo, RegAdd - RegNoteNo + 1));
    return out;
}

}  // namespace Gstr1Notes
