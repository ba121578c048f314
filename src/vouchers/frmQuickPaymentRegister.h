#pragma once
// The quick payment and receipt register: one kind over a period, eleven
// search boxes, three totals, F9 between the quick kind and its simple twin,
// a double-click reopens the voucher in the quick voucher screen, Print
// previews the list. A list once shown follows every save.

#include <QtWidgets/QWidget>
#include <vector>

#include "vouchers/QuickVoucherRegister.h"

class PeriodPanel;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

class frmQuickPaymentRegister : public QWidget {
    Q_OBJECT
public:
    frmQuickPaymentRegister();

    Q_INVOKABLE void cmdOK_Click();
    // After a save anywhere (a voucher opened from the list and updated,
    // among others): a list already shown is read again in place.
    Q_INVOKABLE void FollowSaves();
    Q_INVOKABLE void cmdPrint_Click();
    Q_INVOKABLE void OpenSelectedRecord();
    Q_INVOKABLE void ToggleBooks();

    QLabel *lblHeader;
    PeriodPanel *period;
    QLineEdit *txtSearch, *txtSearch1, *txtSearch9, *txtSearch2, *txtSearch3, *txtSearch4, *txtSearch8, *txtSearch10;
    QLineEdit *txtSearch5, *txtSearch6, *txtSearch7;
    QLineEdit *txtTotalAmount, *txtTotalDiscountAmt, *txtTotalPaymentAmt;
    QPushButton *cmdPrint, *cmdClose;
    QTreeWidget *Lv1;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::vector<QuickRegister::Row> m_rows;
    bool m_filled = false;  // OK has shown the list
};
