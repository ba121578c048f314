/*
 * Manages the open company's link to an online service and starts the companion program that
 * synchronises its data. GetOptions reads the stored CloudLink::State and sets the controls from
 * it; it runs at the end of the constructor and again after the handlers that change that state,
 * so the window follows the database and not the last click. Whether the state is linked decides
 * what is offered: without a link the id can be typed and a request sent, with one the id is
 * locked and can be deactivated. Requests to the service run inside try blocks here, with web
 * errors reported separately from others.
 */
#include "messaging/frmMobileApp.h"

#include <QtCore/QFileInfo>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "common/Db.h"
#include "common/ErrorBox.h"
#include "common/Facades.h"
#include "common/Settings.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modWeb.h"
#include "messaging/CloudLink.h"
#include "messaging/MessagingUi.h"

GARNAVO_REGISTER_WINDOW(frmMobileApp)

namespace frm_mobile_app_detail {
void showWebError(const WebError &e)
{
    ShowWebFailure(e.text(), e.cancelled());
}
void info(const QString &text)
{
    MsgBox::Show(text, MsgBox::vbInformation, QLatin1String(""));
}
// The companion service's address, or empty after saying why there is none.
QString serviceBase()
{
    QString error;
    const QString base = CloudLink::ServiceBase(QStringLiteral("Services/CompanionServiceUrl"), &error);
    if (base.isEmpty())
        info(error);
    return base;
}
// Ties the wait cursor to a scope, so an early return or an exception restores it too. When an
// exception is thrown, the destructor runs before the catch block, and the error message appears
// with the normal cursor. It needs a named variable; an unnamed temporary would restore the cursor
// at once.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};
}  // namespace frm_mobile_app_detail

frmMobileApp::frmMobileApp(QWidget *parent) : QWidget(parent)
{
    using frm_mobile_app_detail::info;
    setObjectName(QStringLiteral("frmMobileApp"));
    setWindowTitle(QStringLiteral("MOBILE APP"));
    auto *v = new QVBoxLayout(this);
    lblClose1 = MessagingUi::TitleStrip(this, QStringLiteral("Steps to Get your Data on Mobile App & Cloud"), {},
                                        QStringLiteral("lblClose1"));
    v->addWidget(lblClose1);

    auto *step1 = new QGroupBox(QStringLiteral("Step 1"), this);
    auto *g1 = new QGridLayout(step1);
    txtOrganizationID = new QLineEdit(step1);
    txtOrganizationID->setObjectName(QStringLiteral("txtOrganizationID"));
    // The limit also cuts text set from code, so it applies to the stored id that GetOptions puts
    // here as well as to typing.
    txtOrganizationID->setMaxLength(50);
    txtPassword = new QLineEdit(step1);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setMaxLength(50);
    txtPassword->setEchoMode(QLineEdit::Password);
    // Mind the names: lblSee1 belongs to the Organization ID box and lblSee to the password box.
    // ToggleMask pairs them the same way.
    lblSee1 = new QLabel(QStringLiteral("Show"), step1);
    lblSee1->setObjectName(QStringLiteral("lblSee1"));
    lblSee = new QLabel(QStringLiteral("Show"), step1);
    lblSee->setObjectName(QStringLiteral("lblSee"));
    cmdSendRequest = new QPushButton(QStringLiteral("Send Activation Request"), step1);
    cmdSendRequest->setObjectName(QStringLiteral("cmdSendRequest"));
    lblRecheckStatus = new QLabel(QStringLiteral("Deactivate"), step1);
    lblRecheckStatus->setObjectName(QStringLiteral("lblRecheckStatus"));
    lblRecheckStatus->setStyleSheet(QStringLiteral("color:#B00000;text-decoration:underline;"));
    g1->addWidget(new QLabel(QStringLiteral("Organization ID"), step1), 0, 0);
    g1->addWidget(txtOrganizationID, 0, 1);
    g1->addWidget(lblSee1, 0, 2);
    g1->addWidget(lblRecheckStatus, 0, 3);
    g1->addWidget(new QLabel(QStringLiteral("Enter App Login Password"), step1), 1, 0);
    g1->addWidget(txtPassword, 1, 1);
    g1->addWidget(lblSee, 1, 2);
    g1->addWidget(cmdSendRequest, 2, 1);
    v->addWidget(step1);

    auto *step2 = new QGroupBox(QStringLiteral("Step 2"), this);
    auto *h2 = new QHBoxLayout(step2);
    h2->addWidget(new QLabel(QStringLiteral("Choose Whats You want to see on App"), step2));
    chkLedger = new QCheckBox(QStringLiteral("Ledgers"), step2);
    chkLedger->setObjectName(QStringLiteral("chkLedger"));
    chkStock = new QCheckBox(QStringLiteral("Stock"), step2);
    chkStock->setObjectName(QStringLiteral("chkStock"));
    chkReminder = new QCheckBox(QStringLiteral("Reminders"), step2);
    chkReminder->setObjectName(QStringLiteral("chkReminder"));
    // These three start ticked whenever the window is created. GetOptions does not touch them;
    // GetDataSynch reads them at the moment a run is started.
    for (QCheckBox *c : {chkLedger, chkStock, chkReminder}) {
        c->setChecked(true);
        h2->addWidget(c);
    }
    h2->addStretch(1);
    v->addWidget(step2);

    auto *step3 = new QGroupBox(QStringLiteral("Step 3"), this);
    auto *h3 = new QHBoxLayout(step3);
    h3->addWidget(new QLabel(QStringLiteral("Synchronize Automatically on"), step3));
    chkCompanyOpen = new QCheckBox(QStringLiteral("Company Open"), step3);
    chkCompanyOpen->setObjectName(QStringLiteral("chkCompanyOpen"));
    chkCompanyClose = new QCheckBox(QStringLiteral("Company Close"), step3);
    chkCompanyClose->setObjectName(QStringLiteral("chkCompanyClose"));
    h3->addWidget(chkCompanyOpen);
    h3->addWidget(chkCompanyClose);
    h3->addStretch(1);
    v->addWidget(step3);

    auto *step4 = new QGroupBox(QStringLiteral("Step 4"), this);
    auto *h4 = new QHBoxLayout(step4);
    lblStatus = new QLabel(step4);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    cmdSynchronize = new QPushButton(QStringLiteral("Synchronize Data on Mobile App"), step4);
    cmdSynchronize->setObjectName(QStringLiteral("cmdSynchronize"));
    h4->addWidget(lblStatus, 1);
    h4->addWidget(cmdSynchronize);
    v->addWidget(step4);

    auto *side = new QHBoxLayout;
    auto *see = new QLabel(QStringLiteral("Mobile App See (Ledger,Stock,Outstanding)"), this);
    auto *link = new QLabel(QStringLiteral("Send App Link to mobile"), this);
    side->addWidget(see);
    side->addStretch(1);
    side->addWidget(link);
    v->addLayout(side);
    chkUserActivity = new QCheckBox(QStringLiteral("User Activity"), this);
    chkUserActivity->setObjectName(QStringLiteral("chkUserActivity"));
    chkUserActivity->setChecked(true);
    // Ticked and hidden, so the user cannot change it; GetDataSynch still reads it and passes it
    // on with the other choices.
    chkUserActivity->hide();
    resize(600, 420);

    connect(cmdSendRequest, &QPushButton::clicked, this, [this] { cmdSendRequest_Click(); });
    connect(cmdSynchronize, &QPushButton::clicked, this, [this] { GetDataSynch(); });
    MessagingUi::OnClick(lblRecheckStatus, [this] { lblRecheckStatus_Click(); });
    MessagingUi::OnClick(lblSee, [this] { ToggleMask(true); });
    MessagingUi::OnClick(lblSee1, [this] { ToggleMask(false); });
    // Uses clicked rather than toggled: GetOptions calls setChecked on this box, which would emit
    // toggled and write the value back to the database.
    connect(chkCompanyOpen, &QCheckBox::clicked, this, [this](bool on) {
        try {
            CloudLink::SetSyncOnOpen(gCompanyDb, on);
        } catch (const std::exception &e) {
            ShowInfoError(e);
        }
        // Runs after a failed write too, so the tick returns to the value that is really stored.
        GetOptions();
    });
    // Same pattern as the switch for opening: write, report an error, then read the stored state
    // again.
    connect(chkCompanyClose, &QCheckBox::clicked, this, [this](bool on) {
        try {
            CloudLink::SetSyncOnClose(gCompanyDb, on);
        } catch (const std::exception &e) {
            ShowInfoError(e);
        }
        GetOptions();
    });
    // Must come after all the controls exist, since it sets boxes, labels and buttons from every
    // part of the window.
    GetOptions();
}

void frmMobileApp::GetOptions()
{
    // If the read fails, the function leaves before touching a control, so the window keeps what
    // it showed before.
    CloudLink::State s;
    try {
        s = CloudLink::Read(gCompanyDb);
    } catch (const std::exception &e) {
        ShowInfoError(e);
        return;
    }
    txtOrganizationID->setText(s.id);
    // The stored password stays stored: the box is for typing a new one.
    txtPassword->clear();
    // The placeholder tells the user that a password is stored without showing it or its length.
    txtPassword->setPlaceholderText(s.password.isEmpty() ? QString() : QStringLiteral("(saved)"));
    lblStatus->setText(s.status);
    // GetDataSynch and lblRecheckStatus_Click take the id from this box, so while a link exists it
    // must keep showing the stored one.
    txtOrganizationID->setReadOnly(s.linked());
    lblRecheckStatus->setVisible(s.linked());
    lblRecheckStatus->setEnabled(s.linked());
    // The button's enabled state is also the test for "not linked" in lblRecheckStatus_Click;
    // enabling it for another reason would block deactivation.
    cmdSendRequest->setEnabled(!s.linked());
    chkCompanyOpen->setChecked(s.companyOpen);
    chkCompanyClose->setChecked(s.companyClose);
}

void frmMobileApp::cmdSendRequest_Click()
{
    using frm_mobile_app_detail::info;
    try {
        // The checks that need no network come first: company record with a mobile number, id,
        // password. The first one that fails shows its message and ends the request.
        const CloudLink::CompanyFields company = CloudLink::ReadCompany(gCompanyDb);
        if (!company.found || company.mobile.isEmpty()) {
            info(QStringLiteral("Enter Regd. Mobile No."));
            // The company window is opened so that the number can be entered, but only if a window
            // of that name is registered. The request is not resumed afterwards; the user has to
            // send it again.
            if (Windows::IsRegistered(QStringLiteral("frmCompany")))
                Windows::Show(QStringLiteral("frmCompany"));
            return;
        }
        const QString id = txtOrganizationID->text();
        if (id.isEmpty()) {
            info(QStringLiteral("Enter Organization ID"));
            return;
        }
        const QString password = txtPassword->text();
        if (password.isEmpty()) {
            info(QStringLiteral("Enter Mobile App Login Password"));
            txtPassword->setFocus();
            return;
        }
        // serviceBase has already told the user why there is no address, so an empty result just
        // ends the handler.
        const QString base = frm_mobile_app_detail::serviceBase();
        if (base.isEmpty())
            return;
        // Set only after the input checks and their messages; from here on the calls go to the
        // service.
        const frm_mobile_app_detail::WaitCursor wait;
        // A refused id comes back as false and gets its own message; web errors arrive as
        // exceptions and are handled below.
        if (!CloudLink::CheckId(base, id)) {
            info(QStringLiteral("Invalid Request\nOrganization ID not valid Pls Check your Organization id"));
            return;
        }
        CloudLink::SettingsQuery q;
        q.id = id;
        q.password = password;
        q.company = company;
        // Joins the two years with a hyphen: 2024 and 2025 give "2024-2025".
        q.fy = gFYStartYear + QLatin1Char('-') + gFYEndYear;
        q.gstin = gCompanyGSTIN;
        q.dealer = CloudLink::DealerText(gPackageDb);
        // The link is kept only once the service has the settings, so a
        // failed request leaves the company unlinked and can be sent again.
        CloudLink::SendSettings(base, q);
        CloudLink::StoreLink(gCompanyDb, id, password);
    } catch (const WebError &e) {
        frm_mobile_app_detail::showWebError(e);
        return;
    } catch (const std::exception &e) {
        ShowInfoError(e);
        return;
    }
    // Reached only when the settings were sent and the link was stored, because both handlers
    // above return.
    info(QStringLiteral("Request Received Successfully\nYour request for Online Cloud service has been processed successfully\n"
                        "Your CompanyID is shown here = ") +
         txtOrganizationID->text());
    // Reads the new link back, which locks the id, disables the request button, shows "Deactivate"
    // and empties the password box.
    GetOptions();
}

void frmMobileApp::GetDataSynch()
{
    using frm_mobile_app_detail::info;
    CloudLink::RunParameters p;
    p.id = CloudLink::NumericId(txtOrganizationID->text());
    // 0 stands for "no usable id", so nothing is written or started in that case.
    if (p.id == 0) {
        info(QStringLiteral("Activate your company first"));
        return;
    }
    // StartCompanion gets no arguments; the choices for the run are written to gDbInfoDb instead.
    // This has to happen before the start, and a failed write ends the handler so that no run
    // begins with older values.
    try {
        p.yearStart = CloudLink::YearStartText(gCompanyDb);
        p.folder = gCompanyPath;
        p.ledgers = chkLedger->isChecked();
        p.stock = chkStock->isChecked();
        p.reminders = chkReminder->isChecked();
        p.userActivity = chkUserActivity->isChecked();
        CloudLink::WriteRunParameters(gDbInfoDb, p);
    } catch (const std::exception &e) {
        ShowInfoError(e);
        return;
    }
    // isFile is false both for a missing path and for a folder of that name, so either one ends
    // here with a message before a start is announced.
    if (!QFileInfo(CloudLink::CompanionPath()).isFile()) {
        info(QStringLiteral("The cloud synchroniser \"Kelvo Synch.exe\" is not in the program folder."));
        return;
    }
    info(QStringLiteral("Synchronization process has been started in the background."));
    if (!CloudLink::StartCompanion())
        info(QStringLiteral("The cloud synchroniser \"Kelvo Synch.exe\" could not be started."));
}

void frmMobileApp::lblRecheckStatus_Click()
{
    using frm_mobile_app_detail::info;
    // Repeats the condition under which the label is shown, because this method can also be
    // invoked without a click on it. An enabled request button means there is no link to remove.
    if (cmdSendRequest->isEnabled() || txtOrganizationID->text().isEmpty())
        return;
    // The code comes from the settings and is shown in the prompt, so typing it serves as a
    // deliberate confirmation of the deletion.
    const QString code = Settings::text(QStringLiteral("Access/CloudDeactivateCode"));
    const QString answer = InputBox::Show(QStringLiteral("if you sure to deactivate your app and refresh all the entries\nEnter ") + code +
                                              QStringLiteral(" as password (captcha) to deativate"),
                                          QLatin1String(""), QString());
    // The test for an empty code is needed: with no code set, an empty answer would equal it and
    // the deletion would go ahead. The comparison is exact, including upper and lower case.
    if (code.isEmpty() || answer != code)
        return;
    try {
        const QString base = frm_mobile_app_detail::serviceBase();
        if (base.isEmpty())
            return;
        const frm_mobile_app_detail::WaitCursor wait;
        // The service is asked first and the local link cleared after it. If the request throws,
        // ClearLink is not reached, the id stays stored and the user can try again.
        CloudLink::SendDelete(base, CloudLink::NumericId(txtOrganizationID->text()));
        CloudLink::ClearLink(gCompanyDb);
    } catch (const WebError &e) {
        frm_mobile_app_detail::showWebError(e);
        return;
    } catch (const std::exception &e) {
        ShowInfoError(e);
        return;
    }
    info(QStringLiteral("Company id Deactivated successfully\nData will not be synchronized further"));
    // With the link gone, this unlocks the id box, hides "Deactivate" and enables the request
    // button again.
    GetOptions();
}

void frmMobileApp::ToggleMask(bool passwordBox)
{
    QLineEdit *box = passwordBox ? txtPassword : txtOrganizationID;
    QLabel *toggle = passwordBox ? lblSee : lblSee1;
    // The box's own echo mode is the only record of the state, so no separate flag can drift from
    // it. The password starts masked: the first click shows it and sets the label to "Hide". The
    // id starts readable, so its first click masks it and the label becomes "See".
    const bool masked = box->echoMode() == QLineEdit::Password;
    box->setEchoMode(masked ? QLineEdit::Normal : QLineEdit::Password);
    toggle->setText(masked ? QStringLiteral("Hide") : QStringLiteral("See"));
}

void frmMobileApp::keyPressEvent(QKeyEvent *event)
{
    // Escape closes the window at once, without asking; other keys go on to the base class.
    if (event->key() == Qt::Key_Escape) {
        Windows::Close(this);
        return;
    }
    QWidget::keyPressEvent(event);
}
