#pragma once
// The registers of the plain vouchers ("PAYMENT REGISTER" ... "CREDIT NOTE
// REGISTER"): the header label written by the opener selects the kind; OK
// fills the list for the period of the pickers (and the search rows); a
// double-click reopens the row's voucher in the voucher screen; Print stages
// the list for the "DayBook" layout.

#include <QtWidgets/QWidget>

#include <vector>

#include "vouchers/PlainVoucherRegister.h"

class PeriodPanel;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTreeWidget;

class frmPaymentRegister : public QWidget {
    Q_OBJECT
public:
    frmPaymentRegister();

    Q_INVOKABLE void Fill();
    Q_INVOKABLE void Print();
    void OpenRow(int row);

    QLabel *lblHeader;
    PeriodPanel *period;
    QComboBox *cboSearch, *cboSearch2;
    QLineEdit *txtSearch, *txtSearch2, *txtTotalDr, *txtTotalCr;
    QTreeWidget *Lv1;
    QProgressBar *ProgressBar1;
    QPushButton *cmdPrint, *cmdClose;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    std::vector<PlainVouchers::RegisterRow> m_rows;
};
