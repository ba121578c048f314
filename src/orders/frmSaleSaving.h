#pragma once
// The ORDER screen's Save and Delete buttons: gather the draft, run
// SaveOrder or DeleteOrder (OrderPosting.h), then do what the screen does
// around them: the party's balance, the print buffer, the saved message and
// the print offer, the bill print dialog holding the saved order, and a
// cleared screen. Printing is reached only through the window registry, so
// the order folder links to nothing of the printing folder.

class frmSale;

namespace OrderSaving {

// Connects the Save and Delete buttons of the screen (called once by the
// screen when it is built) and enables Save; Delete stays disabled until an
// order is loaded for modification.
void Wire(frmSale *w);

// The two handlers, callable by tests.
void SaveRecord(frmSale *w);
void cmdDelete_Click(frmSale *w);

}  // namespace OrderSaving
