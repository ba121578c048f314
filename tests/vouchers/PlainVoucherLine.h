#pragma once
// A line typed into the plain voucher screen as the user types it: the side
// and Enter, the account and Enter, the amount, and Enter in the narration
// box, which adds the line.
#include "vouchers/frmPayment.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

namespace plain_voucher_fixture {

inline void TypeLine(frmPayment *w, const char *dc, const char *account, const char *amount)
{
    const auto enter = [](QWidget *box) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(box, &press);
    };
    w->cboDC->setCurrentText(QString::fromLatin1(dc));
    enter(w->cboDC);
    w->cboAccountName->setCurrentText(QString::fromLatin1(account));
    enter(w->cboAccountName);
    w->txtAmount->setText(QString::fromLatin1(amount));
    enter(w->cboShortNarration);
}

}  // namespace plain_voucher_fixture
