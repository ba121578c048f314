/*
 * Flattens one order into print rows: what the whole bill shares is worked out once, then copied
 * into the row of each line. Stage first reads the party, the firm and the items from the company
 * database and builds the rows in memory; only then does it open a transaction on the catalog
 * database and write. ChargesBlock and LineMeasurements make the multi-line texts that go into
 * single columns. Figures arrive as text and pass through Val before they are compared, stored as
 * numbers or formatted.
 */
#include "printing/OrderBillBuffer.h"

#include <QtSql/QSqlQuery>

#include "common/Db.h"
#include "common/modAmountInWords.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "printing/ReportPrintPipeline.h"
#include "printing/TaxInvoice.h"

#include <QtCore/QHash>

namespace OrderBillBuffer {

namespace OrderBillBufferText {
const QChar kCr(13);
QString fixed2(const QString &t) { return Format2(Val(t)); }
}  // namespace OrderBillBufferText

// Both texts gain one entry per charge, so the nth description stands beside the nth amount. A "%"
// charge of type "+" named Packing on 1000 at 5 gives "(+) Packing 1000 X 5%"; other symbols give
// just type and particulars.
QPair<QString, QString> ChargesBlock(const QList<Charge> &charges, const QString &roundOff)
{
    using OrderBillBufferText::kCr;
    QString names, amounts;
    for (const Charge &c : charges) {
        if (c.symbol == QLatin1String("%"))
            names += kCr + QStringLiteral("(") + c.type + QStringLiteral(") ") + c.particulars + QLatin1Char(' ') + PlainNumber(Val(c.onValue)) +
                     QStringLiteral(" X ") + PlainNumber(Val(c.rate)) + QLatin1Char('%');
        else
            names += kCr + c.type + QLatin1Char(' ') + c.particulars;
        amounts += kCr + Format2(Val(c.amount));
    }
    // The test is on the number, so a round off of "0.00" adds no entry to either text. For -0.40
    // the caption is "(-) Round Off" and the amount keeps its own minus sign.
    const double r = Val(roundOff);
    if (r != 0) {
        names += kCr + (r > 0 ? QStringLiteral("(+) Round Off") : QStringLiteral("(-) Round Off"));
        amounts += kCr + Format2(r);
    }
    return {names, amounts};
}

MeasurementTexts LineMeasurements(const Line &line, const QList<Measurement> &measurements)
{
    using OrderBillBufferText::kCr;
    MeasurementTexts t;
    // Each measurement goes in front: the last row of the list comes first.
    for (const Measurement &m : measurements) {
        // Ids are compared as numbers, so differently written texts of one number still match. The
        // item id is not looked at: two lines of the same item keep their own measurements.
        if (Val(m.transactionId) != Val(line.transactionId))
            continue;
        // With Chest taken before Waist, parameters ends as Waist, Chest and parametersAsTaken as
        // Chest, Waist. All six texts grow together, so entries at the same position belong to one
        // measurement.
        t.parameters = m.parameter + kCr + t.parameters;
        t.values = m.value + kCr + t.values;
        t.styles = m.style + kCr + t.styles;
        t.parametersAsTaken += m.parameter + kCr;
        t.valuesAsTaken += m.value + kCr;
        t.stylesAsTaken += m.style + kCr;
    }
    return t;
}

void Stage(const Db &catalog, const Db &company, const Order &o)
{
    using OrderBillBufferText::fixed2;
    // The party's and the firm's rows are read once, outside the transaction.
    QList<QPair<QString, QVariant>> party;
    // Stays empty when the account has no row; BillColumns still receives it.
    TaxInvoice::Recipient recipient;
    {
        QSqlQuery q = company.query(QStringLiteral("SELECT Address, Address2, City, State, OT21, DlNo1, DLNo2, mobile, email, ITPAN, OT22, phone, OT23, "
                                                   "OT24 FROM Account WHERE AccountID = ?"),
                                    {o.accountId});
        if (q.next()) {
            // Pairs by position with the first twelve selected fields, so both lists must change
            // together. The names cross over: the account's OT22 lands in print column T56, while
            // print column OT22 holds the mobile number.
            const char *cols[] = {"t2", "t3", "t4", "T5", "T6", "T7", "T8", "OT22", "OT23", "T55", "T56", "T65"};
            for (int i = 0; i < 12; ++i)
                party << qMakePair(QString::fromLatin1(cols[i]), QVariant(q.value(i).isNull() ? QString() : q.value(i).toString()));
            // The last two selected fields, OT23 and OT24, go only here and not into the party
            // columns.
            recipient = {q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                         q.value(12).toString(), q.value(13).toString()};
        }
    }
    QList<QPair<QString, QVariant>> firm;
    {
        QSqlQuery q = company.query(QStringLiteral("SELECT CompanyName, Address, Address2, City, phone, mobile, DutyType, OT4, ITPAN, email, SubName "
                                                   "FROM Company LIMIT 1"));
        // Fields become c1 to c11 in the order selected. The first eight keep their database
        // value, Null included; phone and later ones in the list from ITPAN on are turned into
        // text, with Null as empty. Without a company row no c columns are added.
        if (q.next())
            for (int i = 0; i < 11; ++i)
                firm << qMakePair(QStringLiteral("c%1").arg(i + 1),
                                  i < 8 ? q.value(i) : QVariant(q.value(i).isNull() ? QString() : q.value(i).toString()));
    }
    const auto [chargeNames, chargeAmounts] = ChargesBlock(o.charges, o.roundOff);
    // The line's HSN or SAC code and unit, from its item.
    QHash<qint64, QPair<QString, QString>> items;
    for (const Line &l : o.lines) {
        const qint64 id = static_cast<qint64>(Val(l.itemId));
        // Each item is read once, however many lines use it. An item that isn't found is
        // remembered too, as two empty texts, so it is not queried again.
        if (items.contains(id))
            continue;
        QSqlQuery q = company.query(QStringLiteral("SELECT coalesce(HSNCode, ''), coalesce(PrimaryUnitName, '') FROM Items "
                                                   "WHERE ItemID = ?"),
                                    {id});
        items.insert(id, q.next() ? qMakePair(q.value(0).toString(), q.value(1).toString()) : QPair<QString, QString>());
    }
    // Decided once for the bill and passed to both BillColumns and LineColumns, so that the bill's
    // columns and its lines' columns follow the same tax split.
    const bool interState =
        TaxInvoice::InterState(o.region, Val(o.totalSgst), Val(o.totalCgst), Val(o.totalIgst));
    const TaxInvoice::Columns invoice = TaxInvoice::BillColumns(company, recipient, interState);

    QList<ReportPrintPipeline::StageRow> rows;
    for (int n = 0; n < o.lines.size(); ++n) {
        const Line &l = o.lines[n];
        ReportPrintPipeline::StageRow r;
        // A reference: what is appended to v lands in the row itself, which is added to rows at
        // the end of the pass.
        auto &v = r.values;
        v << qMakePair(QStringLiteral("FromDate"), QVariant(DbValue::isoDate(o.date))) << qMakePair(QStringLiteral("t1"), QVariant(o.partyName));
        v << party;
        v << qMakePair(QStringLiteral("t9"), QVariant(FormatDMY(o.date))) << qMakePair(QStringLiteral("t10"), QVariant(o.billNo))
          << qMakePair(QStringLiteral("T12"), QVariant(o.deliveryDate)) << qMakePair(QStringLiteral("T13"), QVariant(o.tryDate))
          << qMakePair(QStringLiteral("M19"), QVariant(o.balanceCaption)) << qMakePair(QStringLiteral("N13"), QVariant(Val(o.vchNo)))
          << qMakePair(QStringLiteral("T44"), QVariant(o.deliveryMode));
        // N1 counts the lines from 1. The measurement rows written to Printing1 below repeat this
        // number, so both must be derived from n in the same way.
        v << qMakePair(QStringLiteral("N1"), QVariant(n + 1)) << qMakePair(QStringLiteral("T15"), QVariant(l.kind))
          << qMakePair(QStringLiteral("T16"), QVariant(l.itemName)) << qMakePair(QStringLiteral("T17"), QVariant(l.description));
        // The position picks the column: qty goes to N4, price to N5, and so on to basicPrice in
        // N12. N13 is already taken by the voucher number, so the list can't simply grow.
        const QString *numbers[] = {&l.qty, &l.price, &l.basicAmt, &l.discountRate, &l.discountAmt, &l.taxRate, &l.taxAmt, &l.amount, &l.basicPrice};
        for (int i = 0; i < 9; ++i)
            v << qMakePair(QStringLiteral("N%1").arg(i + 4), QVariant(Val(*numbers[i])));
        // value(i) gives an empty text past the end of the list, so OT1 to OT10 are filled even
        // when the line has fewer additional fields.
        for (int i = 0; i < 10; ++i)
            v << qMakePair(QStringLiteral("OT%1").arg(i + 1), QVariant(l.extra.value(i)));
        // Fills ON16 to ON21 in this order: sgstRate is ON16, igstAmt is ON21.
        const QString *gst[] = {&l.sgstRate, &l.sgstAmt, &l.cgstRate, &l.cgstAmt, &l.igstRate, &l.igstAmt};
        for (int i = 0; i < 6; ++i)
            v << qMakePair(QStringLiteral("ON%1").arg(i + 16), QVariant(Val(*gst[i])));
        v << qMakePair(QStringLiteral("T27"), QVariant(PlainNumber(Val(l.taxableAmt))));
        // The order's own fields follow the line's, in OT11 to OT20, again with empty texts where
        // the list is short.
        for (int i = 0; i < 10; ++i)
            v << qMakePair(QStringLiteral("OT%1").arg(i + 11), QVariant(o.voucherFields.value(i)));
        // These column names follow no running number, so each is written beside its total. OT21
        // here is the total tax, not the account field of that name read above.
        const std::pair<const char *, const QString *> totals[] = {
            {"T28", &o.totalBasic}, {"T29", &o.totalCgst},    {"T30", &o.totalIgst},     {"T31", &o.totalSgst},
            {"T34", &o.chargesNet}, {"T35", &o.netAmount},    {"OT21", &o.totalTax},     {"T36", &o.totalDiscount},
            {"T37", &o.totalTaxable}, {"T38", &o.receipt},    {"T39", &o.balance},       {"T40", &o.cash},
            {"T41", &o.card},       {"T42", &o.eWallet},      {"T43", &o.cheque}};
        for (const auto &[c, t] : totals)
            v << qMakePair(QString::fromLatin1(c), QVariant(fixed2(*t)));
        v << qMakePair(QStringLiteral("T45"), QVariant(PlainNumber(Val(o.totalQty))))
          << qMakePair(QStringLiteral("M7"), QVariant(AmountInWords(o.netAmount)))
          << qMakePair(QStringLiteral("T32"), QVariant(o.partyHasGstin ? QStringLiteral("TAX INVOICE") : QStringLiteral("RETAIL INVOICE")))
          << qMakePair(QStringLiteral("M2"), QVariant(chargeNames)) << qMakePair(QStringLiteral("M3"), QVariant(chargeAmounts));
        const MeasurementTexts m = LineMeasurements(l, o.measurements);
        v << qMakePair(QStringLiteral("M15"), QVariant(m.parameters)) << qMakePair(QStringLiteral("M16"), QVariant(m.values))
          << qMakePair(QStringLiteral("M17"), QVariant(m.styles));
        v << qMakePair(QStringLiteral("M20"), QVariant(m.parametersAsTaken))
          << qMakePair(QStringLiteral("M21"), QVariant(m.valuesAsTaken))
          << qMakePair(QStringLiteral("M22"), QVariant(m.stylesAsTaken));
        v << firm;
        // The key must be formed exactly as in the loop that filled items; then every line finds
        // its entry.
        const QPair<QString, QString> item = items.value(static_cast<qint64>(Val(l.itemId)));
        v << qMakePair(QStringLiteral("T18"), QVariant(item.first)) << qMakePair(QStringLiteral("T19"), QVariant(item.second));
        v << TaxInvoice::LineColumns({Val(l.sgstRate), Val(l.sgstAmt), Val(l.cgstRate), Val(l.cgstAmt), Val(l.igstRate),
                                      Val(l.igstAmt)},
                                     interState);
        v << invoice;
        rows << r;
    }
    ReportPrintPipeline::StageHeader header;
    header.companyColumns.clear();  // the bill's own firm columns above
    // Opened only after the reads and the row building, which keeps the transaction down to the
    // writes.
    DbTransaction tx(catalog);
    // Cleared inside the transaction, so the previous bill's measurement rows and the new ones
    // change over together at the commit.
    catalog.exec(QStringLiteral("DELETE FROM Printing1"));
    ReportPrintPipeline::Stage(catalog, nullptr, rows, header);
    // The measurement rows follow the line they belong to (its link number),
    // like the line's own measurement texts.
    for (int n = 0; n < o.lines.size(); ++n) {
        // Uses the same id test as LineMeasurements, so a line's rows here agree with its M
        // columns. They are written in the order taken; a measurement that matches no line is not
        // written.
        const Line &l = o.lines[n];
        for (const Measurement &m : o.measurements)
            if (Val(m.transactionId) == Val(l.transactionId))
                catalog.exec(QStringLiteral("INSERT INTO Printing1 (N1, N13, T15, T16, T17, T18, T19) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                             {n + 1, Val(o.vchNo), l.itemName, m.parameter, m.value, m.style, l.kind});
    }
    tx.commit();
}

}  // namespace OrderBillBuffer
