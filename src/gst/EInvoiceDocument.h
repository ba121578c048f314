#pragma once
// The GST e-invoice request (schema version 1.1) of one saved bill, built
// from the database alone: Version, TranDtls, DocDtls, SellerDtls,
// BuyerDtls, ShipDtls, ItemList, ValDtls and, when the e-way bill is asked
// for, EwbDtls, each member in the schema's order. Numbers go out as stored.
// A missing voucher or party leaves its sections empty; the provider's
// answer then tells what is wrong. The request text is MakeJsonText with one
// blank per level and CR LF line ends.

#include <QtCore/QString>

#include "common/JsonValue.h"

class Db;

namespace EInvoiceDocument {

struct Document {
    // Set when the company has no second address line: the document is not
    // sent (the provider refuses a seller without it).
    bool missingAddress2 = false;
    JsonValue value;
    QString billNo;  // the voucher's PurchaseBillNo as text
};

// Throws DbError when a read fails.
Document Build(const Db &company, qint64 voucherId, bool withEwayBill);

// The request text of a document.
QString RequestText(const Document &d);

// The document kind's code: "INV" for a sale and for an order (the shop's
// tax invoices), "CRN" for a credit note, "DBN" for a debit note, empty (the
// member is left out) for any other kind.
QString DocumentType(const QString &transactionType);

// The panel's five lines after a success.
QString SuccessText(const QString &ackNo, const QString &ackDt, const QString &irn);

}  // namespace EInvoiceDocument
