#pragma once
// The try-date and delivery-date register as plain functions over the
// company database: the orders to try on or deliver on one day that still
// have a line "Due", the stitching lines of an order, the measurements of one
// line (by the line's own TransactionID, so two lines of one item keep their
// own), the one-date completer of the register's date box, the starting
// date, the print staging and the WhatsApp reminder rows.

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

class Db;

namespace TryRegister {

enum class Mode { TryDate, DeliveryDate };
// "TRY DATE REGISTER" / "DELIVERY DATE REG.": the caption and header of a mode.
QString ModeCaption(Mode mode);

struct OrderRow {
    qint64 voucherId = 0;
    // ID, Date, No., Customer, Del. Mode, Try. Dt., Del. Dt., Order Amt,
    // Rect Amt, Bal Amt, Mobile (hidden).
    QStringList columns;
};
// The choices of the two search fields under the lists.
const QStringList &SearchChoices();
struct Search {
    QString choice;  // one of SearchChoices()
    QString text;    // the start of the value, taken literally; empty: no condition
};

// The orders whose try date (or delivery date) is the day and that still
// have a line "Due", narrowed by the searches, by order date and number.
// Throws DbError.
QList<OrderRow> LoadOrders(const Db &db, Mode mode, const QDate &day, const QList<Search> &searches = {});

struct LineRow {
    qint64 voucherId = 0, itemId = 0, transactionId = 0;
    // vId, ItemID, Item, Desc., Qty, Price, Basic, D.%, Dis. Amt, Net Amt,
    // TransactionID (hidden).
    QStringList columns;
};
// The order's stitching lines ("O"), delivered or not, in stored order.
QList<LineRow> LoadStitchLines(const Db &db, qint64 voucherId);

struct MeasurementRow {
    QString itemId, parameter, value, style;
};
// The measurements taken for one line of an order (Transaction1.ON1 is the
// line's TransactionID), in stored order.
QList<MeasurementRow> LoadLineMeasurements(const Db &db, qint64 voucherId, qint64 transactionId);

// Enter in the register's date box: the typed day and month are kept and the
// year replaced, whatever was typed: the year's start year when that date
// lies within the picker's bounds, else its end year.
struct DateEntry {
    bool valid = false;  // false: "Date not valid!!!"
    QDate date;
    QString boxText;     // "dd-MM-yyyy"
};
DateEntry CompleteDate(const QString &typed, const QDate &minDate, const QDate &maxDate, int fyStartYear, int fyEndYear);

// The date the register opens on: the latest delivery date of any voucher,
// or today (within the year) when there is none or it lies outside the year.
QDate StartDate(const Db &db, const QDate &fyStart, const QDate &fyEnd, const QDate &today);

// Fills Printing with one row per listed order (N1 its position), the
// heading "<header> Date : dd-MM-yyyy" of the load, the first item of each
// order in M2 and the company header with its GSTIN. Gives the rows written.
int StagePrint(const Db &catalog, const Db &company, const QList<OrderRow> &rows, const QString &header,
               const QDate &day);

// One queued reminder.
struct Reminder {
    QString number, message;
};
// The reminders of the ticked orders that have a mobile: the dialling code
// ("91" when none is set) before each number, the same message for all.
QList<Reminder> BuildReminders(const QList<OrderRow> &tickedRows, const QString &message, const QString &isdCode);

}  // namespace TryRegister
