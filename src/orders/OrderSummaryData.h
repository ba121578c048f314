#pragma once
// The order summary as plain functions over the company database: the
// garment items (Items.SrNo "Y") that moved in a period with the quantity
// booked on orders, the four totals under that list, and the booking
// summary (stitching lines booked, their quantity, the advance received).
// The opening and delivery columns are part of the window but carry no
// figures: only bookings are summed.

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <array>

class Db;

namespace OrderSummary {

// One item row: ItemID, Item Name, Op. Bal (empty), Order Rec., Delivery
// (empty), Balance.
using ItemRow = QStringList;

// The garment items with at least one stock line of any kind in the period,
// by name, with the stitching quantity booked on orders. Throws DbError.
QList<ItemRow> LoadItems(const Db &db, const QDate &from, const QDate &to);

// The boxes under the list: sums of columns 2..5 as plain numbers ("0" each
// for an empty list).
std::array<QString, 4> Totals(const QList<ItemRow> &rows);

// The summary list: Particulars and Value, seven rows.
QList<QStringList> LoadBookings(const Db &db, const QDate &from, const QDate &to);

}  // namespace OrderSummary
