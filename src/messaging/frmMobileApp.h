#pragma once
// "MOBILE APP": links the open company to the maker's mobile and cloud
// companion service (id check, then the company's settings; the link is
// stored only once the service has taken them), sets the automatic
// synchronisation switches, hands a run to the companion program, and
// deactivates a link (the service deletes the company's data). The stored app
// password never comes back into the box.

#include <QtWidgets/QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmMobileApp : public QWidget {
    Q_OBJECT
public:
    explicit frmMobileApp(QWidget *parent = nullptr);

    Q_INVOKABLE void GetOptions();
    Q_INVOKABLE void cmdSendRequest_Click();
    Q_INVOKABLE void GetDataSynch();
    Q_INVOKABLE void lblRecheckStatus_Click();
    void ToggleMask(bool passwordBox);

    QLabel *lblClose1 = nullptr;
    QLineEdit *txtOrganizationID = nullptr, *txtPassword = nullptr;
    QLabel *lblSee = nullptr, *lblSee1 = nullptr, *lblRecheckStatus = nullptr, *lblStatus = nullptr;
    QPushButton *cmdSendRequest = nullptr, *cmdSynchronize = nullptr;
    QCheckBox *chkLedger = nullptr, *chkStock = nullptr, *chkReminder = nullptr;
    QCheckBox *chkCompanyOpen = nullptr, *chkCompanyClose = nullptr, *chkUserActivity = nullptr;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
