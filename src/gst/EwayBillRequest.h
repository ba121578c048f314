#pragma once
// The e-way bill request (operation GENEWAYBILL) of one saved bill, built
// from the database alone: the fixed supply members, the bill, the company
// (when it has a row), the party (when its account exists), the voucher's
// values and transport, and one item object per line in saved order. A bill
// of the company's own state sends CGST and SGST rates (as "0.000" texts when
// the SGST rate has a fraction), any other bill the IGST rate. The shared
// current-party state code is not touched.

#include <QtCore/QString>

#include "common/JsonValue.h"

class Db;

namespace EwayBillRequest {

struct Document {
    bool voucherFound = false;
    bool billNoMissing = false;  // the voucher holds no bill number: not sent
    JsonValue value;
};

// companyStateCode is the login's state code. Throws DbError.
Document Build(const Db &company, qint64 voucherId, const QString &companyStateCode);
// MakeJsonText with one blank per level, CR LF line ends.
QString RequestText(const Document &d);

// The panel's text after a success.
QString SuccessText(const QString &message, const QString &number, const QString &date);

}  // namespace EwayBillRequest
