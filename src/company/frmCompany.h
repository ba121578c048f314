#pragma once
// "COMPANY INFO.": the open company's own details.

#include <QtWidgets/QWidget>

#include "ui/controls/statebox/StateBox.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class lvButtons_H;

class frmCompany : public QWidget {
    Q_OBJECT
public:
    explicit frmCompany(QWidget *parent = nullptr);
    Q_INVOKABLE void GetCompanyInfo();
    Q_INVOKABLE bool Apply();

    QLineEdit *txtCompanyName, *txtAddress, *txtAddress2, *txtCity, *txtPincode, *txtSubName, *txtMobile, *txtPhone,
        *txtEmail, *txtEmailPassword, *txtWebsite, *txtGSTNo, *txtITPAN, *txtTinNo, *txtCSTNo, *txtDLNo1, *txtDLNo2,
        *txtDealsIn, *txtHiddenID, *txtEwayUserName, *txtEwayPassword, *txtUPIID, *txtUPIName, *txtPreviousYearPath;
    QComboBox *cboCountry, *cboTaxSystem;
    StateBox *cboState;
    QPlainTextEdit *txtStockist;
    lvButtons_H *cmdApply, *cmdClose, *cmdShow, *cmdSetting;
    QPushButton *lblSelect;

    // The fields in the order Enter moves through them (to Apply after the last).
    const QList<QWidget *> &enterChain() const { return m_chain; }
    // Opens the mail provider's page of account security settings.
    void OpenMailSettings();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QList<QWidget *> m_chain;
};
