#pragma once
// "CREATE COMPANY": a new company with its folder, catalogue row and database
// from the template, its first year and its super user.

#include <QtWidgets/QWidget>

#include "ui/controls/statebox/StateBox.h"

class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class lvButtons_H;

class frmCreateCompany : public QWidget {
    Q_OBJECT
public:
    explicit frmCreateCompany(QWidget *parent = nullptr);

    Q_INVOKABLE void GetDataPath();
    Q_INVOKABLE void PartnerInfo();
    // Creates the company; true when it was made.
    Q_INVOKABLE bool CreateCompany();
    // The GSTIN look-up of the frame's box.
    bool GetGSTNoStatus(const QString &gstin);
    void StateLeft();     // the state code from the state box
    void StateFromGstin();  // the state a typed GSTIN begins with
    void CountryLeft();   // the registration labels
    void CloseToList();

    QLabel *lblHeader = nullptr, *lblDataPath = nullptr, *lblPANNo = nullptr, *lblCSTNo = nullptr,
           *lblVATName = nullptr, *lblAuto = nullptr;
    QLineEdit *txtCompanyName = nullptr, *txtAddress = nullptr, *txtAddress2 = nullptr, *txtCity = nullptr,
              *txtPincode = nullptr, *txtStateCode = nullptr, *txtDistt = nullptr, *txtMobile = nullptr,
              *txtPhone = nullptr, *txtEmail = nullptr, *txtWebsite = nullptr, *txtGSTNo = nullptr,
              *txtTinNo = nullptr, *txtITPAN = nullptr, *txtCSTNo = nullptr, *txtDLNo1 = nullptr,
              *txtDLNo2 = nullptr, *txtDealsIn = nullptr, *txtInstalledBy = nullptr,
              *txtInstalledByMobile = nullptr, *txtUserName = nullptr, *txtPassword = nullptr,
              *txtCompanyID = nullptr, *txtPath = nullptr, *txtSearch = nullptr;
    QComboBox *cboCountry = nullptr, *cboTaxSystem = nullptr;
    StateBox *cboState = nullptr;
    QDateEdit *dtpStartDate = nullptr, *dtpEndDate = nullptr;
    QPlainTextEdit *txtStockist = nullptr;
    QFrame *fraGST = nullptr;
    lvButtons_H *cmdNew = nullptr, *cmdClose = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QList<QWidget *> m_chain;
};
