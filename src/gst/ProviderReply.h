#pragma once
// The values a provider's success answer gives to be stored on a bill (the
// e-invoice's acknowledgement and IRN, the e-way bill's number and dates),
// each checked against its format before anything is stored. The answer
// comes from outside: a value past its form (an IRN of 880 KB, an
// acknowledgement number of 20,000 digits, a date that is no date) makes
// the whole answer a failure whose message names the value, and nothing of
// it is stored, shown as a number or made into a picture.

#include <QtCore/QString>

#include "common/JsonValue.h"

namespace ProviderReply {

enum class Field {
    Irn,          // 64 hexadecimal characters (a SHA-256 digest)
    AckNo,        // the acknowledgement number: 1 to 20 digits
    AckDate,      // a date, with or without its time
    EwayBillNo,   // 12 digits
    EwayBillDate  // a date, with or without its time
};

// The name of a field in messages ("IRN", "acknowledgement number", ...).
QString FieldName(Field f);
// Empty when the value has the field's form, else why not ("is not 64
// hexadecimal characters (880,000 characters given)").
QString Problem(Field f, const QString &value);

// The values of an e-invoice success answer ("result": AckNo, AckDt, Irn,
// and EwbNo, EwbDt when the e-way bill was asked for; the provider may give
// the IRN without an e-way bill, so those two may be both absent).
struct EInvoice {
    bool ok = false;
    QString error;  // the message of the first value out of form (not ok)
    QString ackNo, ackDate, irn, ewbNo, ewbDate;
};
EInvoice ReadEInvoice(const JsonValue &answer, bool withEwayBill);

// The values of an e-way bill success answer ("result": ewayBillNo,
// ewayBillDate).
struct EwayBill {
    bool ok = false;
    QString error;
    QString number, date;
};
EwayBill ReadEwayBill(const JsonValue &answer);

}  // namespace ProviderReply
