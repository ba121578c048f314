#pragma once
// The account master "CREATE ACCOUNT": creates and changes accounts with
// their GST, address and bank data. The data rules live in AccountMaster;
// this window gathers its boxes, runs the field rules as the user moves
// through them, and hands a saved account back to the screen that opened it.

#include <QtWidgets/QWidget>

#include "ui/controls/statebox/StateBox.h"

class QLabel;
class QLineEdit;
class QComboBox;
class QPushButton;
class QFrame;
class QCheckBox;

class frmAccounts : public QWidget {
    Q_OBJECT
public:
    frmAccounts();

    // Hidden and visible boxes keep the names callers use.
    QLabel *lblHeader, *lblPrintName, *lblAuto, *lblVerify, *lblClose4, *imgPhoto, *imgRemovePicture, *lblBroker;
    QLabel *labgstno, *labadharcount, *labmobcount;
    QLineEdit *txtAccountName, *txtPrintName, *txtOpBal, *txtAnnualDR, *txtHalfYearlyDR, *txtopunit, *txtopweight;
    QLineEdit *txtAddress, *txtAddress2, *txtPincode, *txtStateCode, *txtPhone, *txtMobile, *txtContactPerson;
    QLineEdit *txtEmail, *txtBirthday, *txtAnniversary, *txtBankAccountNo, *txtIFSCCode, *txtBranch;
    QLineEdit *txtChequePrintingName, *txtGSTNo, *txtAdharCardNo, *txtITPAN, *txtUCardNo, *txtCreditLimit;
    QLineEdit *txtBillLimit, *txtCreditDaysSale, *txtCreditDaysPurchase, *txtAuditDt, *txtSearch;
    QLineEdit *txtEntryFocus, *txtAccountID, *txtTag, *txtAmount1, *txtAccountsGroupID, *txtUnderGroupID;
    QLineEdit *txtUnderGroupName, *txtPhoto;
    QComboBox *cboAccountsGroupName, *cboDC, *txtCity, *cboBankName, *cboPartyType;
    StateBox *cboState;
    QComboBox *cboVA[10];
    QLabel *lblVA[10];
    QCheckBox *chkBillByBill;
    QFrame *fraUnitWeight, *fraDepriciation, *fraCapital, *fraVoucherAdditional, *fraGST, *frmmobile, *frmadhar, *frmgst;
    QPushButton *cmdAdd, *cmdDelete, *cmdlist, *cmdclose, *cmdDetail, *cmdEdit0, *cmdEdit1;

    QString SavedAccountName() const { return m_savedName; }
    int AdditionalFieldCount() const { return m_fieldCount; }

public Q_SLOTS:
    void LoadAccountsGroup();
    void LoadAllState();
    void GETGroupID();
    void GETGroupTag();
    void GetStateCode();
    // The state and state code of the GSTIN in its box, as the state table
    // names its first two digits; a GSTIN of no code the table holds leaves them.
    void StateFromGstin();
    void GetGroupSection();
    void Clean();
    bool CheckStateCode();
    bool already();
    // Fills the boxes from a saved account and turns Save into "&Update"
    // (the reopening of a saved account calls this); false when none.
    bool ShowAccount(qint64 accountId);
    void cmdAdd_Click();
    void cmdDelete_Click();
    void cmdDetail_Click();
    void lblAuto_Click();
    void lblVerify_Click();
    void GetGSTNoStatus(const QString &gstin);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void build();
    void GetFeatureOptions();
    void LoadNoOfAdditionalField();
    void LblColour();
    bool GetSaveRecord();
    void enterFrom(QWidget *w);
    void leaving(QWidget *w);
    void entering(QWidget *w);
    void focusTo(QWidget *w);
    void openGroupMaster();
    void openChosenGroup();
    void pickPhoto();
    void removePhoto();

    QString m_savedName;
    QString m_marksNotice;  // the last save's words on bills marked otherwise
    QString m_defaultStateName;
    QString m_defaultStateCode;
    int m_fieldCount = 0;
    bool m_closing = false;
};
