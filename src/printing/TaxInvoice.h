#pragma once
// What a tax invoice carries beside the figures of its lines, staged alike
// by every bill that prints as one (the order bill, the GST voucher's bill),
// so each of their layouts prints the same fields from the same columns.
// The bill's columns:
//   OM1  the supplier's address: address, address 2 and "City - PIN", one a line
//   OT41 the supplier's state with its code: "Karnataka (29)"
//   OM2  the recipient's address: address, address 2 and "City - PIN", one a line
//   OT42 the recipient's state with its code
//   OT43 the place of supply with its code: the recipient's state on a supply
//        across states, the supplier's own within its state
//   OT44 the name of the bill's first tax: "CGST" within the state, "IGST"
//        across states
//   OT45 the name of its second: "SGST" within the state, nothing across
//   OT46 on a credit or debit note, the invoice it corrects:
//        "Against Invoice No. 12 dated 05-06-2025" (empty on an invoice)
// A line's columns:
//   N14, T20  the line's first tax (CGST or IGST) and its rate ("6%")
//   N15, T21  its second (SGST) and its rate; nothing across states
// An address part left empty is left out, so a bill prints no blank line
// for it; a layout shows the bill's own taxes by the names in OT44 and OT45
// and the bands that need OT45 (within the state) or go without it.

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

class Db;

namespace TaxInvoice {

using Columns = QList<QPair<QString, QVariant>>;

struct Recipient {
    QString address, address2, city, state, stateCode;
    QString pin;  // the account's OT24
};
struct LineTaxes {
    double sgstRate = 0, sgstAmt = 0, cgstRate = 0, cgstAmt = 0, igstRate = 0, igstAmt = 0;
};

// The non-empty parts (trimmed), one a line.
QString AddressLines(const QStringList &parts);
// "Mysuru - 570001"; the city or the PIN alone when the other is missing.
QString CityWithPin(const QString &city, const QString &pin);
// The line of a note naming the invoice it corrects; empty without a number.
QString NoteReference(const QString &invoiceNo, const QDate &invoiceDate);
// "Karnataka (29)"; the state or the code alone when the other is missing.
QString StateWithCode(const QString &state, const QString &code);
// A bill is across states when its region says so ("Central"), within the
// state when it says "Local"; a bill whose region is not set is placed by
// the taxes it carries: IGST alone.
bool InterState(const QString &region, double sgst, double cgst, double igst);

// The bill's columns for the firm of the company file (its first Company
// row) and the recipient. Throws DbError when the file can't be read.
Columns BillColumns(const Db &company, const Recipient &to, bool interState);
// A line's columns.
Columns LineColumns(const LineTaxes &line, bool interState);

}  // namespace TaxInvoice
