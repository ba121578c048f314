#include "vouchers/QuickVoucherPrint.h"

#include <QtCore/QFileInfo>
#include <memory>
#include <stdexcept>
#include <QtPrintSupport/QPrinter>
#include <QtPrintSupport/QPrinterInfo>
#include <QtSql/QSqlQuery>

#include "common/Db.h"
#include "common/modAmountInWords.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "common/modUpdateMasterBalance.h"
#include "printing/ReportEngine.h"
#include "printing/ReportLayout.h"
#include "printing/ReportLayouts.h"
#include "printing/ReportPrintPipeline.h"

namespace QuickVoucherPrint {

QString SettledBillsText(const Db &company, qint64 voucherId)
{
    QSqlQuery q = company.query(
        QStringLiteral("SELECT coalesce(a.RefAmount, 0), coalesce(b.OT1, ''), b.EntryDate FROM Ref a LEFT JOIN Ref b "
                       "ON b.RefID = a.RefID AND b.Method = 'New Ref' WHERE a.VoucherID = ? AND a.Method = 'Adjustment' "
                       "ORDER BY a.rowid"),
        {voucherId});
    QString text;
    while (q.next())
        text += QStringLiteral(" (Amt = ") + PlainNumber(q.value(0).toDouble()) + QStringLiteral(" #") +
                q.value(1).toString() + QStringLiteral(" Dt. ") + FormatDMY(DbValue::fromStoredDate(q.value(2))) +
                QLatin1Char(')');
    return text.isEmpty() ? QString() : QStringLiteral("Against Bills : ") + text;
}

double BalanceBefore(const Db &company, qint64 partyId, qint64 voucherId, const QDate &date)
{
    Balance::Variant v{Balance::Opening::BySide, Balance::Books::Full, Balance::Bound::OnOrBefore, voucherId};
    return Balance::OfAccount(company, partyId, v, date).value_or(0.0);
}

QString StageSlips(const Db &catalog, const Db &company, const SlipContext &c, const std::vector<SlipSource> &vouchers)
{
    QString mobile;
    QList<ReportPrintPipeline::StageRow> rows;
    const QStringList header = ReportPrintPipeline::CompanyHeaderValues(company, {QStringLiteral("SubName")});
    const QString kindText = QString(c.kind).remove(QStringLiteral("Quick"));
    const bool payment = QuickVoucher::IsPaymentKind(c.kind);
    for (const SlipSource &s : vouchers) {
        const QuickVoucher::DayRow &d = s.row;
        ReportPrintPipeline::StageRow r;
        const auto party = QuickVoucher::FindAccount(company, d.account);
        QString name, address, address2, city;
        double before = 0, after = 0;
        if (party) {
            QSqlQuery a = company.query(QStringLiteral("SELECT AccountName, coalesce(Address, ''), coalesce(Address2, ''), "
                                                       "coalesce(City, ''), coalesce(mobile, '') FROM Account WHERE AccountID = ?"),
                                        {party->id});
            if (a.next()) {
                name = a.value(0).toString();
                address = a.value(1).toString();
                address2 = a.value(2).toString();
                city = a.value(3).toString();
                mobile = a.value(4).toString();
            }
            before = BalanceBefore(company, party->id, d.voucherId, c.date);
            // The slip tells the party where it stands once this voucher is
            // in the books: the balance the screen shows beside the party.
            after = QuickVoucher::PartyBalance(company, party->id, c.kind, c.date);
        }
        const double total = Val(d.total), discount = Val(d.discount), cash = Val(d.cash);
        r.values = {
            {QStringLiteral("N1"), s.listIndex},
            {QStringLiteral("t1"), name},
            {QStringLiteral("T27"), address},
            {QStringLiteral("T28"), address2},
            {QStringLiteral("T29"), city},
            {QStringLiteral("T30"), mobile},
            {QStringLiteral("T15"), d.account},
            {QStringLiteral("T35"), d.account},
            {QStringLiteral("t9"), FormatDMY(c.date)},
            {QStringLiteral("t21"), FormatDMY(c.date)},
            {QStringLiteral("t10"), d.recNo},
            {QStringLiteral("T16"), d.recNo},
            {QStringLiteral("T11"), QStringLiteral("Received With Thanks from : ")},
            {QStringLiteral("T13"), Format2(total)},
            {QStringLiteral("T24"), Format2(total)},
            {QStringLiteral("T25"), Format2(discount)},
            {QStringLiteral("T20"), d.discount},
            {QStringLiteral("T26"), Format2(cash)},
            {QStringLiteral("N2"), total},
            {QStringLiteral("N5"), total},
            {QStringLiteral("N3"), discount},
            {QStringLiteral("N6"), discount},
            {QStringLiteral("N4"), cash},
            {QStringLiteral("N7"), cash},
            {QStringLiteral("M1"), AmountInWords(d.cash)},
            {QStringLiteral("M7"), AmountInWords(d.cash)},
            {QStringLiteral("M2"), d.remarks},
            {QStringLiteral("M4"), d.remarks},
            {QStringLiteral("T22"), d.chequeNo},
            {QStringLiteral("T17"), d.chequeDate},
            {QStringLiteral("t23"), d.bank},
            {QStringLiteral("t18"), QStringLiteral("Cheques Subject to realisation")},
            {QStringLiteral("T31"), kindText},
            {QStringLiteral("T32"), payment ? QStringLiteral("PAYMENT") : QStringLiteral("RECEIPT")},
            {QStringLiteral("T34"), c.paymentMode},
            {QStringLiteral("T69"), c.userName},
            {QStringLiteral("M15"), QStringLiteral("Balance : ") + QuickVoucher::DrCrText(after)},
            {QStringLiteral("c12"), header.value(0)},
        };
        const QString bills = SettledBillsText(company, d.voucherId);
        if (!bills.isEmpty())
            r.values.append({QStringLiteral("M5"), bills});
        if (c.kind == QuickVoucher::kQuickReceipt)
            r.values.append({QStringLiteral("M16"), PlainNumber(Round15(before - total))});
        rows << r;
    }
    ReportPrintPipeline::StageHeader h;
    // The slip names the firm by its GSTIN too (c8), beside the header.
    h.companyColumns << QStringLiteral("DutyType");
    ReportPrintPipeline::Stage(catalog, &company, rows, h);
    return mobile;
}

QStringList ChequeFormats(const Db &catalog)
{
    QStringList names;
    QSqlQuery q = catalog.query(
        QStringLiteral("SELECT DesignName FROM Design WHERE TransactionType = 'Cheque' ORDER BY DesignName"));
    while (q.next())
        names << q.value(0).toString();
    return names;
}

QString ChequeFormatLayout(const Db &catalog, const QString &name)
{
    const QVariant v = catalog.scalar(
        QStringLiteral("SELECT path FROM Design WHERE TransactionType = 'Cheque' AND DesignName = ? COLLATE NOCASE LIMIT 1"),
        {name});
    if (!v.isValid() || v.toString().trimmed().isEmpty())
        return {};
    return ReportLayouts::Resolve(v.toString());
}

void PrintDirect(const Db &catalog, const QString &layoutName, const QString &toFile)
{
    const QString path = ReportLayouts::Resolve(layoutName);
    const Report::Layout layout = Report::LoadLayout(path);
    const Report::Document doc = Report::Paginate(layout, Report::Snapshot(catalog, layout, true));
    std::unique_ptr<QPrinter> printer;
    if (!toFile.isEmpty()) {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(toFile);
    } else {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull())
            throw std::runtime_error("No printer is installed. Add a printer, or preview and save the slip as a PDF file.");
        printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    }
    printer->setCopyCount(1);
    printer->setDocName(QFileInfo(path).completeBaseName());
    Report::PrintDocument(doc, *printer);
}

}  // namespace QuickVoucherPrint
