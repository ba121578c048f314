#pragma once
// What the bill print dialog's e-invoice, e-way bill, JSON file and E-Bill
// presses do, apart from the dialog: each takes the bill's id and the
// databases and gives what the dialog shows (a message box, the panel's
// text, the picture). The company's provider login is read afresh at every
// press (the password stored encrypted) and goes only into the request's
// header.
//
// Nothing generated is lost: after the provider's success the voucher's
// columns are written in one transaction, then the print staging rows in
// another; a write that fails is told with the numbers the provider gave,
// so they can be noted by hand.

#include <QtCore/QString>

class Db;

namespace EBillActions {

// A message box to show after a press (an empty text shows none).
struct Box {
    QString text;
    int style = 0;
    QString title;
};

struct ProviderOutcome {
    Box box;
    bool refused = false;  // the provider answered with another message
    bool done = false;     // generated (and what could be stored, stored)
    QString message;       // the answer's message (refused)
    QString panelText;     // the success text (done)
    QString qrPath;        // the QR picture file (done, when one was written)
    QString number, date, irn;  // AckNo/AckDt/Irn, or e-way number and date
};

// The e-invoice of the bill (with its e-way bill when asked).
ProviderOutcome GenerateEInvoice(const Db &company, const Db &catalog, qint64 voucherId, bool withEwayBill);
// The e-way bill of the bill through the provider.
ProviderOutcome GenerateEwayBill(const Db &company, const Db &catalog, qint64 voucherId);

// The e-way bill JSON file: the checks' box, or the file written and the
// question whether to open it (the path to open on Yes).
struct FileOutcome {
    Box box;
    QString openPath;  // set when the file was written
};
FileOutcome WriteEwayJsonFile(const Db &company, qint64 voucherId);

// The E-Bill: sheet, upload, registration. label is the new text of the
// result label (empty: keep the old one).
struct EBillOutcome {
    Box box;
    QString label;
    QString sheetPath;
};
EBillOutcome GenerateEBill(const Db &company, qint64 voucherId);

}  // namespace EBillActions
