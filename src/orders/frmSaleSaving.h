#pragma once
// The ORDER screen's Save and Delete buttons: gather the draft, run
// SaveOrder or DeleteOrder (OrderPosting.h), then do what the screen does
// around them: the party's balance, the print buffer, the saved message and
// the print offer, the bill print dialog holding the saved order, and a
// cleared screen. The print dialog is reached through the window registry;
// the bill's staging is the screen's own PrintRecord.

#include <QtCore/QtGlobal>

class frmSale;
class QString;

namespace OrderSaving {

// Connects the Save and Delete buttons of the screen (called once by the
// screen when it is built) and enables Save; Delete stays disabled until an
// order is loaded for modification.
void Wire(frmSale *w);

// The two handlers, callable by tests.
void SaveRecord(frmSale *w);
void cmdDelete_Click(frmSale *w);

// The bill print dialog with the order's formats, holding the order's key
// and the party's e-mail, the focus in its format box (after a save and on
// the Print button).
void OpenPrintDialog(qint64 voucherId, const QString &email);

}  // namespace OrderSaving
