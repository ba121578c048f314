#include "vouchers/QuickVoucherImport.h"

#include "common/Db.h"
#include "common/VoucherStore.h"
#include "common/XlsxReader.h"
#include "common/globals.h"
#include "common/modDates.h"

namespace QuickVoucherImport {

ReadResult ReadWorkbook(const QString &path, int count, const QString &kind, bool requireAgent)
{
    ReadResult r;
    try {
        const XlsxReader sheet(path);
        for (int row = 2; row <= count + 1; ++row) {
            QuickVoucher::Draft d;
            d.kind = kind;
            d.requireAgent = requireAgent;
            bool ok = true;
            d.date = sheet.date(row, 1, &ok);
            if (!ok || !d.date.isValid()) {
                r.error = QStringLiteral("Row %1: the date is not valid").arg(row);
                r.drafts.clear();
                return r;
            }
            d.paymentModeName = sheet.text(row, 2).trimmed();
            d.vchNoText = sheet.text(row, 3).trimmed();
            d.partyName = sheet.text(row, 4).trimmed();
            d.total = sheet.amount(row, 5);
            d.discount = sheet.amount(row, 6);
            d.cash = sheet.amount(row, 7);
            d.narration = sheet.text(row, 8);
            r.drafts.push_back(std::move(d));
        }
    } catch (const XlsxError &e) {
        r.error = e.text();
        r.drafts.clear();
    } catch (const std::exception &e) {
        r.error = QString::fromStdString(e.what());
        r.drafts.clear();
    }
    return r;
}

Outcome Import(const Db &db, const QString &path, int count, const QString &kind)
{
    Outcome o;
    if (count < 1) {
        o.message = QStringLiteral("Enter No. of record");
        return o;
    }
    const ReadResult read = ReadWorkbook(path, count, kind);
    if (!read.error.isEmpty()) {
        o.message = read.error;
        return o;
    }
    int row = 2;
    for (const QuickVoucher::Draft &d : read.drafts) {
        // The checks of the save button, each row as if saved alone.
        if (!CheckPaymentFreeze(d.date) || !IsDateInFinancialYear(d.date)) {
            o.message = QStringLiteral("Row %1: the date can not be entered").arg(row);
            return o;
        }
        try {
            QuickVoucher::CheckDraft(db, d);
        } catch (const VoucherStore::VoucherError &e) {
            o.message = QStringLiteral("Row %1: %2").arg(row).arg(e.text());
            return o;
        }
        ++row;
    }
    const std::vector<qint64> ids = QuickVoucher::SaveNewVouchers(db, read.drafts);
    o.ok = true;
    o.saved = int(ids.size());
    o.message = QStringLiteral("%1 records sucessfully fetched").arg(o.saved);
    return o;
}

}  // namespace QuickVoucherImport
