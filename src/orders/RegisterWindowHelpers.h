#pragma once
// Helpers the order registers and the statement share: the blue header band,
// striping a list, and a list whose Enter or double-click opens the voucher
// named by its first column through the reopening registry.

#include <QtCore/QString>

class QLabel;
class QTreeWidget;
class QWidget;

namespace RegisterWindowHelpers {

// The header label lblHeader in the registers' blue band style.
QLabel *MakeHeader(QWidget *parent, const QString &text);

// White and &HF3F3ED rows.
void Stripe(QTreeWidget *list);

// The list's selected row names a voucher in its first column: its number
// value goes into gOpenRecordID and OpenVoucherForEdit opens it. Nothing
// happens on an empty list or without a selected row.
bool OpenSelectedVoucher(QTreeWidget *list);

// Enter on the list and a double-click on a row open its voucher.
void OpenVouchersFrom(QTreeWidget *list);

}  // namespace RegisterWindowHelpers
