#pragma once
// The order bill's print buffer: the order as the order screen shows it,
// gathered into a plain struct by the screen, staged into Printing (one row
// per line, each carrying the whole bill) and Printing1 (the measurement
// rows) in one transaction. The bill formats of kind "Order" read these
// rows; beside the columns of the order screen each row carries the fields
// of a tax invoice (printing/TaxInvoice.h) and the line's HSN or SAC code
// (T18) and unit (T19), from its item.

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

class Db;

namespace OrderBillBuffer {

struct Line {
    QString kind;  // "O" stitching, "S" sale
    QString itemName, description;
    QString qty, price, basicAmt, discountRate, discountAmt, taxRate, taxAmt, amount, basicPrice;
    QString sgstRate, sgstAmt, cgstRate, cgstAmt, igstRate, igstAmt, taxableAmt;
    QStringList extra;  // the line's additional fields 1 to 10
    QString itemId, transactionId;
};
struct Charge {
    QString particulars, onValue, rate, symbol, type, amount;
};
struct Measurement {
    QString itemId, parameter, value, style, transactionId;
};
struct Order {
    QDate date;
    QString partyName, billNo, deliveryDate, tryDate, balanceCaption, vchNo, deliveryMode;
    qint64 accountId = 0;
    bool partyHasGstin = false;  // the input-tax-credit flag of the party
    // The place of supply of the order's tax: "Local" (CGST and SGST) or
    // "Central" (IGST); empty places the bill by the taxes it carries.
    QString region;
    QStringList voucherFields;   // the order's additional fields 1 to 10
    QString totalBasic, totalCgst, totalIgst, totalSgst, chargesNet, netAmount, totalTax, totalDiscount, totalTaxable;
    QString receipt, balance, cash, card, eWallet, cheque, totalQty, roundOff;
    QList<Line> lines;
    QList<Charge> charges;
    QList<Measurement> measurements;
};

// The charges block: descriptions and amounts, line for line, each line
// after a carriage return; the round off last.
QPair<QString, QString> ChargesBlock(const QList<Charge> &charges, const QString &roundOff);
// A line's measurements (parameters, values, styles), the last one first,
// each followed by a carriage return.
// The same texts in the order the measurements were taken go along in
// M20, M21 and M22: the shipped bill formats print those.
struct MeasurementTexts {
    QString parameters, values, styles;
    QString parametersAsTaken, valuesAsTaken, stylesAsTaken;
};
MeasurementTexts LineMeasurements(const Line &line, const QList<Measurement> &measurements);

// Empties Printing and Printing1 and writes the order, in one transaction.
void Stage(const Db &catalog, const Db &company, const Order &order);

}  // namespace OrderBillBuffer
