#pragma once
// The numbering window "VOUCHER NUMBERING": shows and changes the numbering
// mode of each voucher type, and carries the password-guarded tool that gives
// GST sale vouchers the number their bill number begins with. The data rules
// live in VoucherNumberingStore.

#include <QtWidgets/QWidget>

class QLabel;
class QListWidget;
class QLineEdit;
class QComboBox;
class QPushButton;

class frmVoucherNumbering : public QWidget {
    Q_OBJECT
public:
    frmVoucherNumbering();

    QLabel *lblHeader, *lblSame;
    QListWidget *lstVoucherType;
    QLineEdit *txtVoucherNumbering;
    QComboBox *cboVoucherNumbering;
    QPushButton *cmdChange, *cmdOK, *cmdClose, *cmdRefreshNumbering;

public Q_SLOTS:
    void GetVchNumber();
    void cmdChange_Click();
    void cmdOK_Click();
    void lblSame_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void typeChosen();
};
