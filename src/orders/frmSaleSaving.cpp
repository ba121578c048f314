#include "orders/frmSaleSaving.h"

#include "common/Db.h"
#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "orders/OrderPosting.h"
#include "orders/frmSale.h"
#include "ui/controls/datebox/EntryDateBox.h"

#include <QtCore/QMetaMethod>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

namespace OrderSaving {

namespace {

void salesavingFocus(frmSale *w, const QString &control)
{
    if (control.isEmpty())
        return;
    if (auto *c = w->findChild<QWidget *>(control))
        c->setFocus();
}

// Fills the print buffer with the order on the screen through the screen's
// own PrintRecord when the printing part provides one. False only when it
// ran and failed (it has reported the failure itself).
bool salesavingPrintRecord(frmSale *w)
{
    const int index = w->metaObject()->indexOfMethod("PrintRecord()");
    if (index < 0)
        return true;  // no print buffer in this build
    const QMetaMethod m = w->metaObject()->method(index);
    if (m.returnType() == QMetaType::Bool) {
        bool ok = false;
        m.invoke(w, Qt::DirectConnection, Q_RETURN_ARG(bool, ok));
        return ok;
    }
    m.invoke(w, Qt::DirectConnection);
    return true;
}

}  // namespace

void OpenPrintDialog(qint64 voucherId, const QString &email)
{
    if (!Windows::IsRegistered(QStringLiteral("frmPrintBill")))
        return;
    QWidget *dialog = Windows::Show(QStringLiteral("frmPrintBill"));
    if (!dialog)
        return;
    Windows::Call(dialog, "loadformat");
    Windows::SetControlText(dialog, QStringLiteral("txtVoucherID"), QString::number(voucherId));
    Windows::SetControlText(dialog, QStringLiteral("txtEmail"), email);
    if (auto *format = dialog->findChild<QWidget *>(QStringLiteral("cboFormat")))
        format->setFocus();
}

void SaveRecord(frmSale *w)
{
    // The date on the screen, however its box was left.
    if (!EntryDateBox::Take(w->txtDate))
        return;
    Orders::OrderDraft d = w->Draft();
    const Orders::PostingOutcome out = Orders::SaveOrder(d, gCompanyDb);
    if (!out.done) {
        // The bill worked out again with the party and series its boxes
        // name, for the user to check before saving again.
        if (out.reworked)
            w->TakePartyAndSeries();
        salesavingFocus(w, out.focus);
        return;
    }
    // Committed: the screen holds the saved key; until the print buffer is
    // filled the order stays in update mode, so a second Save rewrites it
    // instead of copying it.
    w->txtVoucherID->setText(QString::number(out.voucherId));
    w->txtAccountID->setText(d.accountId);
    // The numbers stored, which the messages, the print buffer and a print
    // asked later read from the screen.
    w->ShowSavedNumbers(d);
    try {
        Orders::GetBalance(d, gCompanyDb);
        w->lblPartyBal->setText(d.balanceLabel);
    } catch (const std::exception &e) {
        ShowError(e);
    }
    w->cmdSave->setText(QStringLiteral("&Update"));
    if (!salesavingPrintRecord(w))
        return;
    w->cmdSave->setText(QStringLiteral("&Save"));
    gPrintFormatType = d.tranType;
    MsgBox::Show(d.tranType + QStringLiteral(" Entry Saved") + (out.notice.isEmpty() ? QString() : QStringLiteral("\r") + out.notice),
                 MsgBox::vbInformation, QString());
    const int answer = MsgBox::Show(QStringLiteral("Do You Want to Print"), MsgBox::vbYesNo | MsgBox::vbQuestion, QString());
    w->CleanBox();
    w->txtDate->setFocus();
    if (answer == MsgBox::vbYes)
        OpenPrintDialog(out.voucherId, d.partyEmail);
}

void cmdDelete_Click(frmSale *w)
{
    Orders::OrderDraft d = w->Draft();
    if (MsgBox::Show(Orders::DeleteQuestion(d), MsgBox::vbYesNo | MsgBox::vbCritical, QString()) != MsgBox::vbYes) {
        w->cmdDelete->setEnabled(false);
        return;
    }
    if (!Orders::DeleteOrder(d, gCompanyDb).done)
        return;
    MsgBox::Show(QStringLiteral("Entry Delete"), MsgBox::vbInformation, QString());
    w->CleanBox();
    w->fraCharges->hide();
    w->cmdDelete->setEnabled(false);
    w->cmdSave->setText(QStringLiteral("&Save"));
    w->txtDate->setFocus();
}

void Wire(frmSale *w)
{
    QObject::connect(w->cmdSave, &QPushButton::clicked, w, [w] { SaveRecord(w); });
    QObject::connect(w->cmdDelete, &QPushButton::clicked, w, [w] { cmdDelete_Click(w); });
    w->cmdSave->setEnabled(true);
}

}  // namespace OrderSaving
