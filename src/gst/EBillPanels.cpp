// The e-invoice, e-way bill, JSON file and E-Bill actions of the bill print
// dialog. They act under the right that opened the dialog (the bill's
// print); a button stays disabled while its press runs, so a second click
// cannot send the bill twice.

#include <QtCore/QFileInfo>
#include <QtGui/QPixmap>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>

#include "common/Facades.h"
#include "common/globals.h"
#include "common/modFormat.h"
#include "gst/EBillActions.h"
#include "printing/frmPrintBill.h"

namespace EBillPanels {

namespace {

// Disables a control for the length of a press.
class PressGuard {
public:
    // The widget must not be null and must outlive the guard.
    explicit PressGuard(QWidget *w) : m_w(w) { m_w->setEnabled(false); }
    // Runs on every way out of the press, an exception included, so the control cannot stay
    // disabled. It enables the control whatever its state was before the press.
    ~PressGuard() { m_w->setEnabled(true); }
    // A copy would enable the control when the first of the two ends, while the press is still
    // running.
    PressGuard(const PressGuard &) = delete;
    PressGuard &operator=(const PressGuard &) = delete;

private:
    QWidget *m_w;
};

qint64 billId(const frmPrintBill *w)
{
    return static_cast<qint64>(Val(w->txtVoucherID->text()));
}

int showBox(const EBillActions::Box &b)
{
    // The 0 for an unshown box keeps writeJsonFile from taking it for a Yes.
    return b.text.isEmpty() ? 0 : MsgBox::Show(b.text, b.style, b.title);
}

void generateEInvoice(frmPrintBill *w)
{
    const PressGuard guard(w->cmdGenerate);
    const EBillActions::ProviderOutcome o = EBillActions::GenerateEInvoice(gCompanyDb, gCatalogDb, billId(w), w->chkEway->isChecked());
    // A refusal and a success have separate fields, and each press writes only the one it has news
    // for. With neither flag set the panel stays as it was and only the box tells the result.
    if (o.refused)
        w->txtEInvError[1]->setPlainText(o.message);
    if (o.done) {
        w->txtEInvError[0]->setPlainText(o.panelText);
        // An empty path and a file that does not load both end in a null picture. The label is
        // then cleared and hidden, so the code of an earlier press does not remain.
        const QPixmap picture = o.qrPath.isEmpty() ? QPixmap() : QPixmap(o.qrPath);
        w->imgQRCode->setPixmap(picture);
        w->imgQRCode->setVisible(!picture.isNull());
        w->fraEInvQRCode->show();
    }
    // The guard lives to the end of the function, so the button is still disabled while the box is
    // open.
    showBox(o.box);
}

void generateEwayBill(frmPrintBill *w)
{
    const PressGuard guard(w->cmdAutoEwayBill);
    const EBillActions::ProviderOutcome o = EBillActions::GenerateEwayBill(gCompanyDb, gCatalogDb, billId(w));
    if (o.refused || o.done) {
        w->txtEwayError->show();
        // One field serves both outcomes here, so a refusal replaces the text of an earlier
        // success and the other way round.
        w->txtEwayError->setPlainText(o.done ? o.panelText : o.message);
    }
    showBox(o.box);
}

void writeJsonFile(frmPrintBill *w)
{
    const PressGuard guard(w->lblJSON);
    const EBillActions::FileOutcome o = EBillActions::WriteEwayJsonFile(gCompanyDb, billId(w));
    const int answer = showBox(o.box);
    // The path is set only when a file was written, so a Yes to another box opens nothing.
    if (!o.openPath.isEmpty() && answer == MsgBox::vbYes)
        UrlOpener::Open(o.openPath);
}

void generateEBill(frmPrintBill *w)
{
    const PressGuard guard(w->cmdGenerateEBill);
    const EBillActions::EBillOutcome o = EBillActions::GenerateEBill(gCompanyDb, billId(w));
    if (!o.label.isEmpty())
        w->lblEBill->setText(o.label);
    showBox(o.box);
}

void attach(frmPrintBill *w)
{
    // Passing w as the context ends the connections with the dialog, so the lambdas cannot run on
    // a deleted pointer.
    QObject::connect(w->cmdGenerate, &QPushButton::clicked, w, [w] { generateEInvoice(w); });
    QObject::connect(w->cmdAutoEwayBill, &QPushButton::clicked, w, [w] { generateEwayBill(w); });
    QObject::connect(w, &frmPrintBill::lblJSONClicked, w, [w] { writeJsonFile(w); });
    QObject::connect(w->cmdGenerateEBill, &QPushButton::clicked, w, [w] { generateEBill(w); });
}

// Nothing reads this constant; it exists so that its initialiser registers attach when the
// program's statics are set up.
[[maybe_unused]] const bool eBillPanelsAttached = frmPrintBill::AddPanelHook(&attach);

}  // namespace

}  // namespace EBillPanels
