#pragma once

#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QWidget>

// A stand-in for the bill print dialog when the printing part is not in the
// build: the boxes the order screen writes, and a format loader that counts.
class FakePrintBill : public QWidget {
    Q_OBJECT
public:
    FakePrintBill()
    {
        setObjectName("frmPrintBill");
        txtVoucherID = new QLineEdit(this);
        txtVoucherID->setObjectName("txtVoucherID");
        txtEmail = new QLineEdit(this);
        txtEmail->setObjectName("txtEmail");
        txtEmail->move(0, 30);
        cboFormat = new QComboBox(this);
        cboFormat->setObjectName("cboFormat");
        cboFormat->move(0, 60);
    }
    Q_INVOKABLE void loadformat() { ++loads; }
    QLineEdit *txtVoucherID, *txtEmail;
    QComboBox *cboFormat;
    int loads = 0;
};
