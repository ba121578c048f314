#pragma once
// The GST self audits: one line per bill of a period with the classification
// booked on its VAT rows (state code, GSTIN, region, input-tax flag,
// taxation type) beside its taxable value and taxes summed over its rows and
// the bill's total taken once (every row of a voucher carries the whole
// total). The sale side reads orders, GST sales, sale returns and credit
// notes; the purchase side purchases, purchase returns, debit notes and
// expense vouchers. Returns and notes keep their negative amounts.
//
// Lines come in bill-number order (as text: "1", "10", "2"), then by date.
// The suspect cells are flags on the line: a missing state code (sale side
// only), on a line whose input-tax flag is not "N" a GSTIN that is not
// exactly 15 characters long, and (purchase side) the tax of a bill whose tax
// on the input tax accounts is not the credit the returns count for it, or a
// purchase under reverse charge that does not hold its lines' tax
// (InputTaxPosted: bills an earlier release saved, taken right by saving
// them again). The class boxes drop the lines of an unticked class; a line
// whose flag and region form no class stays.

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>

#include "gst/InputTaxPosted.h"

class Db;

namespace GstSelfAudit {

enum class Side { Sale, Purchase };

struct Line {
    QString billNo;
    qint64 voucherId = 0;
    QDate date;
    QString party, stateCode, gstin, region, itc, taxation;
    double taxable = 0, igst = 0, cgst = 0, sgst = 0, billAmount = 0;
    bool stateMarked = false;  // the State cell is painted
    bool gstinMarked = false;  // the GST No. cell is painted
    bool taxMarked = false;    // the IGST, CGST and SGST cells are painted
};

// The four classes by (input-tax flag, region), compared exactly:
// B2B Local ("Y", "Local"), B2C (S) Local ("N", "Local"), B2B Interstate
// ("Y", "Central"), B2C (S) Interstate ("N", "Central").
struct Classes {
    bool b2bLocal = true, b2csLocal = true, b2bInterstate = true, b2csInterstate = true;
    // Only lines without a state code (the sale audit's "Blank  State Code").
    bool blankStateOnly = false;
};

// The transaction kinds each side reads.
QStringList Kinds(Side side);

// The lines of the period (none when the first day lies after the last).
// On the purchase side, the bills of the period whose tax on the input tax
// accounts is not their credit go to postedOtherwise, and the purchases
// under reverse charge that do not hold their lines' tax (placed by the
// company's state code) to withoutReverseChargeTax, where one is given,
// whether the class boxes keep their lines or not.
QList<Line> Load(const Db &db, Side side, const QDate &from, const QDate &to, const Classes &classes = {},
                 QList<InputTaxPosted::Bill> *postedOtherwise = nullptr,
                 QList<InputTaxPosted::Bill> *withoutReverseChargeTax = nullptr);

// Whether a line of this flag and region passes the class boxes.
bool ClassTicked(const Classes &classes, const QString &itc, const QString &region);

// Cells of a line, columns 0 to 13 of the grid.
QStringList Cells(const Line &line);

}  // namespace GstSelfAudit
