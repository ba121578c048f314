/*
 * Turns a GST voucher draft into rows of the Printing table for the bill formats, and works out
 * the title the bill is headed with. The firm, the party and the bill-level columns are read from
 * the company database and built once; then, inside one transaction on the catalog database, the
 * table is emptied and a row is added per tax line. Header values repeat on each row, while the
 * tax, description and quantity columns change with the line. The values are bound by position, so
 * the order in which they are appended must match the column list of the INSERT.
 */
#include "vouchers/GstVoucherPrint.h"

#include "common/Db.h"
#include "common/modAmountInWords.h"
#include "common/modFormat.h"
#include "masters/VoucherTypes.h"
#include "printing/TaxInvoice.h"
#include "vouchers/GstVoucherDraft.h"

#include <QtSql/QSqlQuery>

namespace GstVouchers {

QString BillTitle(const Db &companyDb, const QString &entryKind, const QString &typeName)
{
    // A note keeps its own title whatever its series is headed: a sale
    // series' "TAX INVOICE" is not the title of a credit note.
    if (entryKind == QLatin1String("Sale Return") || entryKind == QLatin1String("Credit Note"))
        return QStringLiteral("CREDIT NOTE");
    if (entryKind == QLatin1String("Purchase Return") || entryKind == QLatin1String("Debit Note"))
        return QStringLiteral("DEBIT NOTE");
    // A kind that is not in the table, or that stands on neither side, is headed with its own name
    // in capitals and no series is read for it.
    const EntryKind *kind = FindEntryKind(entryKind);
    if (!kind || kind->side == Side::None)
        return entryKind.toUpper();
    const bool sale = kind->side == Side::Sales;
    // A kind that is not on the sales side looks its series up among the purchase types. A series
    // that is not found is no error: the result is empty and the built-in titles below apply.
    const std::optional<VoucherTypes::TypeForm> type = VoucherTypes::LoadTypeNamed(
        companyDb, sale ? VoucherTypes::TypeKind::Sale : VoucherTypes::TypeKind::Purchase, typeName);
    if (type && !type->invoiceHeading.trimmed().isEmpty())
        return type->invoiceHeading.trimmed();
    // The retail title needs a series that was found and whose inputTaxCredit is "N"; a sale with
    // an unknown series is headed "TAX INVOICE".
    if (sale)
        return type && type->inputTaxCredit == QLatin1String("N") ? QStringLiteral("RETAIL INVOICE")
                                                                   : QStringLiteral("TAX INVOICE");
    return entryKind == QLatin1String("Exp. Voucher") ? QStringLiteral("EXPENSE VOUCHER") : QStringLiteral("PURCHASE VOUCHER");
}

// All reading is done before the staging table is touched, so a party that is not found leaves the
// rows of the previous print in place.
void GetPrintRecord(const Db &catalogDb, const Db &companyDb, const GstVoucherDraft &d)
{
    QVariantList firm;
    {
        QSqlQuery c = companyDb.query(QStringLiteral("SELECT CompanyName, Address, Address2, City, phone, mobile, "
                                                     "TINNo, DutyType, ITPAN, email, SubName FROM Company LIMIT 1"));
        const bool has = c.next();
        // The 11 values fill c1 to c11 in the order of the SELECT. Without a Company row the first
        // eight are bound as null and the last three as empty text, so the count stays the same.
        for (int k = 0; k < 11; ++k) {
            const QVariant v = has ? c.value(k) : QVariant();
            // The firm's name to GSTIN go as stored; the rest never null.
            firm << (k < 8 ? v : QVariant(v.toString()));
        }
    }
    QVariantList party;
    {
        // Names are compared without regard to case; when several accounts share the name, the one
        // with the lowest AccountID is printed.
        QSqlQuery a = companyDb.query(
            QStringLiteral("SELECT Address, Address2, City, State, OT23, OT21, AccountsGroupName, phone, mobile, "
                           "email, DlNo1, DLNo2, OT22, ITPAN, OT24 FROM Account WHERE AccountName = ? COLLATE NOCASE "
                           "ORDER BY AccountID LIMIT 1"),
            {d.partyName});
        const bool found = a.next();
        // A draft without lines does not throw here: it goes on with empty party texts and ends
        // with an empty staging table.
        if (!found && !d.lines.empty())
            throw DbError(3021, QStringLiteral("No current record."));
        for (int k = 0; k < 15; ++k)
            party << (found ? a.value(k).toString() : QString());
    }
    QString m2, m3;
    // Labels and amounts are two parallel texts, each entry led by a carriage return. Both must
    // grow together, or an amount would stand beside the label of another charge.
    for (const GstCharge &c : d.charges) {
        m2 += QLatin1Char('\r') + c.type + QLatin1Char(' ') + c.name;
        m3 += QLatin1Char('\r') + AmountText::Shown(c.amount);
    }
    // The round off becomes one more entry of both texts, and a zero adds none. A negative one is
    // passed to Format2 with its sign, beside the "(-)" label.
    const double roundOff = AmountText::Rupees(d.totals.roundOff);
    if (roundOff > 0) {
        m2 += QStringLiteral("\r(+) Round Off");
        m3 += QLatin1Char('\r') + Format2(roundOff);
    } else if (roundOff < 0) {
        m2 += QStringLiteral("\r(-) Round Off");
        m3 += QLatin1Char('\r') + Format2(roundOff);
    }
    const Totals &t = d.totals;
    // The taxes of the bill's place of supply: IGST across states, CGST and
    // SGST within the state. A bill whose party has no place yet is placed
    // by the taxes its lines carry.
    const bool interState = TaxInvoice::InterState(d.partyRegion, AmountText::Rupees(t.sgstAmount),
                                                   AmountText::Rupees(t.cgstAmount), AmountText::Rupees(t.igstAmount));
    // Party: Address, Address2, City, State, OT23 (its state code), OT24 (its PIN).
    const TaxInvoice::Recipient to{party[0].toString(), party[1].toString(), party[2].toString(), party[3].toString(),
                                   party[4].toString(), party[14].toString()};
    QVariantList invoice;
    for (const auto &[column, value] : TaxInvoice::BillColumns(companyDb, to, interState))
        invoice << value;
    const QString reference = NamesOriginalInvoice(d.entryKind)
                                  ? TaxInvoice::NoteReference(d.originalInvoiceNo, d.originalInvoiceDate)
                                  : QString();
    const double cess = AmountText::Rupees(TotalCess(d));
    const QVariant none;
    // These four fill T41 to T44 in the order SGST, CGST, IGST, cess; a null holds the place of a
    // tax that is not charged.
    const QVariantList byKind{interState ? none : QVariant(AmountText::Shown(t.sgstAmount)),
                              interState ? none : QVariant(AmountText::Shown(t.cgstAmount)),
                              interState ? QVariant(AmountText::Shown(t.igstAmount)) : none,
                              cess != 0 ? QVariant(Format2(cess)) : none};
    const QString title = BillTitle(companyDb, d.entryKind, d.saleTypeName);
    const QString words = AmountInWords(AmountText::Rupees(t.totalAmount));
    const QString sql = QStringLiteral(
        "INSERT INTO Printing (N1, FromDate, t1, t2, t3, t4, T5, T6, T7, T8, OT21, OT22, OT23, OT39, OT40, T59, T60, "
        "t9, t10, T11, T15, T16, T17, N2, N3, N4, N5, N6, N7, N8, N9, N10, N11, N12, N13, T40, "
        "T25, T26, T27, T28, T29, T30, M2, M3, c1, c2, c3, c4, c5, c6, c7, c8, c9, c10, c11, c12, "
        "T32, M7, T41, T42, T43, T44, OM1, OT41, OM2, OT42, OT43, OT44, OT45, OT46, N14, T20, N15, T21, N16, N17) "
        "VALUES (%1)");
    QStringList marks;
    // One mark per column, 76 in all. For the count to hold, BillColumns has to give seven values
    // (OM1 to OT45) and LineColumns four (N14 to T21); a new column needs its name, its mark and
    // its value at the same position.
    for (int k = 0; k < 76; ++k)
        marks << QStringLiteral("?");
    const QString insert = sql.arg(marks.join(QLatin1Char(',')));

    DbTransaction tx(catalogDb);
    // The whole table is cleared, not just this voucher's rows, so it holds one voucher at a time.
    catalogDb.exec(QStringLiteral("DELETE FROM Printing"));
    qint64 order = 0;
    for (const GstLine &l : d.lines) {
        QVariantList p{++order, d.date.toString(QStringLiteral("dd-MMM-yy")), d.partyName};
        // Fourteen of the fifteen party columns are bound here; the last, OT24, reaches the row
        // through the recipient given to BillColumns.
        p << party[0] << party[1] << party[2] << party[3] << party[4] << party[5] << party[6];
        p << party[7] << party[8] << party[9] << party[10] << party[11] << party[12] << party[13];
        p << d.date.toString(QStringLiteral("dd-MM-yyyy")) << d.billNo << d.paymentTerms;
        // The list shows the line with its head; the bill, what was sold.
        p << l.slabName << BareDescription(l.description, l.accountName) << l.hsnCode;
        using AmountText::Rupees;
        p << Rupees(l.taxableAmt) << l.sgstRate << Rupees(l.sgstAmt) << l.cgstRate << Rupees(l.cgstAmt) << l.igstRate
          << Rupees(l.igstAmt) << l.cessRate << Rupees(l.cessAmt) << l.taxRate.value_or(0) << Rupees(l.taxAmt)
          << Rupees(l.netAmt) << l.accountName;
        for (const AmountText::Paise total : {t.taxableAmt, t.vatAmount, t.subTotal, t.subAmount1, t.taxOnCharges,
                                              t.totalAmount})
            p << AmountText::ShownPlain(total);
        p << m2 << m3;
        p << firm << d.saleTypeName;
        p << title << words << byKind << invoice << (reference.isEmpty() ? QVariant() : QVariant(reference));
        const TaxInvoice::LineTaxes taxes{l.sgstRate, Rupees(l.sgstAmt), l.cgstRate,
                                          Rupees(l.cgstAmt), l.igstRate,        Rupees(l.igstAmt)};
        for (const auto &[column, value] : TaxInvoice::LineColumns(taxes, interState))
            p << value;
        // The quantity of the line (its Unit box) and the rate it gives.
        const double qty = l.unit;
        // A line without a quantity leaves both columns null, which also avoids dividing by zero.
        // With a taxable value of 500.00 and a Unit of 4 the rate is 125.
        p << (qty != 0 ? QVariant(qty) : QVariant())
          << (qty != 0 ? QVariant(Round15(Rupees(l.taxableAmt) / qty)) : QVariant());
        catalogDb.exec(insert, p);
    }
    tx.commit();
}

}  // namespace GstVouchers
