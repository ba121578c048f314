#pragma once
// The registers of the plain vouchers ("PAYMENT REGISTER" ... "CREDIT NOTE
// REGISTER"): the header label written by the opener selects the kind; OK
// fills the list for the period of the pickers (and the search rows); a
// double-click reopens the row's voucher in the voucher screen; Print stages
// the list for the "DayBook" layout. A list once shown follows every save.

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
    // After a save anywhere (a voucher opened from the list and updated,
    // among others): a list already shown is read again in place.
    Q_INVOKABLE void FollowSaves();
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
    bool m_filled = false;  // OK has shown the list
};
