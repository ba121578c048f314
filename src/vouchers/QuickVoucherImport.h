#pragma once
// Quick vouchers from a workbook: the first sheet, one voucher per row from
// row 2 (date, payment mode, receipt number, party, total, discount, cash
// amount, remarks). Every row is first checked as the save checks a voucher
// (freeze date, year, names, amounts, cash = total less discount); the first
// bad row is named and nothing is written. Then all rows are saved as new
// vouchers of the screen's kind, without bill adjustments, in one
// transaction.

#include <QtCore/QString>
#include <vector>

#include "vouchers/QuickVoucherDraft.h"

class Db;

namespace QuickVoucherImport {

struct Outcome {
    bool ok = false;
    int saved = 0;
    QString message;  // the refusal ("Row 5: ...") or the success text
};

// Reads rows 2 to count + 1 into drafts of the kind; a row that can't be
// read is a refusal naming it.
struct ReadResult {
    std::vector<QuickVoucher::Draft> drafts;
    QString error;
};
ReadResult ReadWorkbook(const QString &path, int count, const QString &kind, bool requireAgent = false);

// Checks every draft, then saves all in one transaction. Dates outside the
// year or not after the payment freeze date refuse their row.
Outcome Import(const Db &db, const QString &path, int count, const QString &kind);

}  // namespace QuickVoucherImport
