/*
 * Edits the company's details as one CompanyInfo::Row. GetCompanyInfo spreads the loaded row over
 * the boxes, and Apply gathers the boxes into a new row for CompanyInfo::Save, so a new field
 * needs a line in both. The constructor has to create the boxes before it lists them in m_chain,
 * which eventFilter uses to move on Enter, and it fills them before Windows::GuardForm gets the
 * window. The two passwords travel one way: they are typed and saved, but never loaded back into
 * their boxes.
 */
#include "company/frmCompany.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "common/Db.h"
#include "common/ErrorBox.h"
#include "common/Facades.h"
#include "common/Settings.h"
#include "common/WindowRegistry.h"
#include "company/modCompanyControls.h"
#include "company/modCompanyDetails.h"
#include "company/modCompanyInfo.h"
#include "company/modCompanyMessages.h"
#include "company/modEnterChain.h"
#include "ui/controls/button/lvButtons_H.h"
#include "ui/controls/statebox/StateBox.h"

GARNAVO_REGISTER_WINDOW(frmCompany)

frmCompany::frmCompany(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmCompany"));
    setWindowTitle(QStringLiteral("COMPANY INFO."));
    resize(980, 640);
    auto *outer = new QVBoxLayout(this);
    auto *bar = new QHBoxLayout;
    auto *head = new QLabel(QStringLiteral("COMPANY INFORMATION"), this);
    head->setObjectName(QStringLiteral("lblHeader"));
    head->setStyleSheet(QStringLiteral("color: white; background: #1f4e79; padding: 6px; font-weight: bold;"));
    bar->addWidget(head, 1);
    cmdApply = CompanyControls::MakeButton(this, QStringLiteral("cmdApply"), QStringLiteral("&Apply"));
    cmdClose = CompanyControls::MakeButton(this, QStringLiteral("cmdClose"), QStringLiteral("X"));
    cmdClose->setToolTip(QStringLiteral("Close"));
    bar->addWidget(cmdApply);
    bar->addWidget(cmdClose);
    outer->addLayout(bar);
    auto *cols = new QHBoxLayout;
    auto *left = new QFormLayout;
    auto *right = new QFormLayout;
    // A limit of 0 leaves Qt's own maximum length in place. A positive limit cuts text set by code
    // as well as typed text: with 50, a loaded name of 60 characters shows its first 50, and Apply
    // then passes on those 50.
    auto box = [this](const char *name, int limit) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        if (limit > 0)
            e->setMaxLength(limit);
        return e;
    };
    txtCompanyName = box("txtCompanyName", 50);
    txtAddress = box("txtAddress", 50);
    txtAddress2 = box("txtAddress2", 50);
    txtCity = box("txtCity", 255);
    txtPincode = box("txtPincode", 255);
    cboState = new StateBox(this);
    cboState->setObjectName(QStringLiteral("cboState"));
    cboState->addItems(CompanyDetails::InfoStateList());
    txtSubName = box("txtSubName", 255);
    cboCountry = new QComboBox(this);
    cboCountry->setObjectName(QStringLiteral("cboCountry"));
    // The row carries the country as a position in this list, not as text, so the order of the
    // entries matters to both GetCompanyInfo and Apply.
    cboCountry->addItems(CompanyDetails::CountryList());
    txtMobile = box("txtMobile", 255);
    txtPhone = box("txtPhone", 255);
    txtEmail = box("txtEmail", 255);
    txtEmailPassword = box("txtEmailPassword", 255);
    // Masks the display only; text() still returns the typed password, which Apply relies on.
    txtEmailPassword->setEchoMode(QLineEdit::Password);
    cmdShow = CompanyControls::MakeButton(this, QStringLiteral("cmdShow"), QStringLiteral("Show"));
    cmdShow->setToolTip(QStringLiteral("Show or hide the password typed here"));
    txtWebsite = box("txtWebsite", 255);
    txtGSTNo = box("txtGSTNo", 255);
    txtITPAN = box("txtITPAN", 255);
    cmdSetting = CompanyControls::MakeButton(this, QStringLiteral("cmdSetting"), QStringLiteral("Mail Settings"));
    cmdSetting->setToolTip(QStringLiteral("Open the mail provider's page where this account allows sign-in by "
                                          "other mail programs"));
    auto *pw = new QHBoxLayout;
    pw->addWidget(txtEmailPassword, 1);
    pw->addWidget(cmdShow);
    pw->addWidget(cmdSetting);
    left->addRow(QStringLiteral("Company Name"), txtCompanyName);
    left->addRow(QStringLiteral("Address"), txtAddress);
    left->addRow(QStringLiteral("Address 2"), txtAddress2);
    left->addRow(QStringLiteral("City"), txtCity);
    left->addRow(QStringLiteral("Pin Code"), txtPincode);
    left->addRow(QStringLiteral("State / Province"), cboState);
    left->addRow(QStringLiteral("State Code"), txtSubName);
    left->addRow(QStringLiteral("Country {ISD}"), cboCountry);
    left->addRow(QStringLiteral("Mobile"), txtMobile);
    left->addRow(QStringLiteral("Phone"), txtPhone);
    left->addRow(QStringLiteral("Email ID"), txtEmail);
    left->addRow(QStringLiteral("Email Password"), pw);
    left->addRow(QStringLiteral("Website"), txtWebsite);
    left->addRow(QStringLiteral("GST No."), txtGSTNo);
    left->addRow(QStringLiteral("PAN No. / PIN"), txtITPAN);
    txtTinNo = box("txtTinNo", 255);
    txtCSTNo = box("txtCSTNo", 255);
    txtDLNo1 = box("txtDLNo1", 255);
    txtDLNo2 = box("txtDLNo2", 255);
    // No limit is set here, nor for the e-way login and the previous year's path.
    txtDealsIn = box("txtDealsIn", 0);
    // A multi-line box, because the bank details may run over several lines. It is the one plain
    // text edit in the Enter chain, so its text is set and read by other calls than the line
    // edits.
    txtStockist = new QPlainTextEdit(this);
    txtStockist->setObjectName(QStringLiteral("txtStockist"));
    txtStockist->setMaximumHeight(60);
    txtHiddenID = box("txtHiddenID", 255);
    cboTaxSystem = new QComboBox(this);
    cboTaxSystem->setObjectName(QStringLiteral("cboTaxSystem"));
    // GetCompanyInfo selects by text, so these words have to match the taxSystem values of the
    // row.
    cboTaxSystem->addItems({QStringLiteral("GST"), QStringLiteral("VAT")});
    txtEwayUserName = box("txtEwayUserName", 0);
    txtEwayPassword = box("txtEwayPassword", 0);
    txtEwayPassword->setEchoMode(QLineEdit::Password);
    txtUPIID = box("txtUPIID", 255);
    txtUPIName = box("txtUPIName", 255);
    right->addRow(QStringLiteral("VAT No."), txtTinNo);
    right->addRow(QStringLiteral("Tan No"), txtCSTNo);
    right->addRow(QStringLiteral("DL No. 1"), txtDLNo1);
    right->addRow(QStringLiteral("DL No. 2"), txtDLNo2);
    right->addRow(QStringLiteral("Deals In"), txtDealsIn);
    right->addRow(QStringLiteral("Our Bank (Press Ctrl + Enter for Next Line)"), txtStockist);
    right->addRow(QStringLiteral("Hidden ID"), txtHiddenID);
    right->addRow(QStringLiteral("Tax System"), cboTaxSystem);
    auto *eway = new QGroupBox(QStringLiteral("E-Way Bill Login Details"), this);
    eway->setObjectName(QStringLiteral("fraEway"));
    auto *el = new QFormLayout(eway);
    el->addRow(QStringLiteral("User Name : "), txtEwayUserName);
    el->addRow(QStringLiteral("Password  :"), txtEwayPassword);
    right->addRow(eway);
    // The bill print's payment QR code reads these two.
    auto *upi = new QGroupBox(QStringLiteral("UPI Payment Details"), this);
    upi->setObjectName(QStringLiteral("fraUPI"));
    auto *ul = new QFormLayout(upi);
    ul->addRow(QStringLiteral("UPI ID : "), txtUPIID);
    ul->addRow(QStringLiteral("Payee Name : "), txtUPIName);
    right->addRow(upi);
    cols->addLayout(left, 1);
    cols->addLayout(right, 1);
    outer->addLayout(cols, 1);
    auto *prev = new QHBoxLayout;
    prev->addWidget(new QLabel(QStringLiteral("Previous Year Database Path"), this));
    // Can be typed by hand and is the last box of the Enter chain, right before Apply.
    txtPreviousYearPath = box("txtPreviousYearPath", 0);
    prev->addWidget(txtPreviousYearPath, 1);
    lblSelect = new QPushButton(QStringLiteral("Select"), this);
    lblSelect->setObjectName(QStringLiteral("lblSelect"));
    prev->addWidget(lblSelect);
    outer->addLayout(prev);

    connect(cmdApply, &QAbstractButton::clicked, this, [this] { Apply(); });
    connect(cmdClose, &QAbstractButton::clicked, this, [this] { Windows::Close(this); });
    // Flips between masked and readable text. As the stored password is never loaded, this reveals
    // only what was typed since the window opened or was last saved. The e-way password has no
    // such switch.
    connect(cmdShow, &QAbstractButton::clicked, this, [this] {
        txtEmailPassword->setEchoMode(txtEmailPassword->echoMode() == QLineEdit::Password ? QLineEdit::Normal
                                                                                          : QLineEdit::Password);
    });
    connect(cmdSetting, &QAbstractButton::clicked, this, &frmCompany::OpenMailSettings);
    connect(lblSelect, &QPushButton::clicked, this, [] {
        // The picker has to be shown first, because its txtEntryFocus box is reached through the
        // window that Show returns. This handler reads no path back itself; it leaves the picker
        // with the text "CompanyInfo".
        QWidget *picker = Windows::Show(QStringLiteral("frmSelectCompany"));
        Windows::SetControlText(picker, QStringLiteral("txtEntryFocus"), QStringLiteral("CompanyInfo"));
    });
    // Enter moves through the boxes in this order and on to Apply; "Tax
    // System" and "Hidden ID" are left out. The UPI boxes follow the e-way
    // login, in the order of the window.
    m_chain = {txtCompanyName, txtAddress,  txtAddress2, txtCity,  txtPincode,      cboState,        txtSubName,
               cboCountry,     txtMobile,   txtPhone,    txtEmail, txtEmailPassword, txtWebsite,     txtGSTNo,
               txtITPAN,       txtTinNo,    txtCSTNo,    txtDLNo1, txtDLNo2,         txtDealsIn,      txtStockist,
               txtEwayUserName, txtEwayPassword, txtUPIID, txtUPIName, txtPreviousYearPath};
    // Names this window as the watcher, so key presses of the listed boxes reach eventFilter. The
    // chain holds plain pointers copied when it was filled; a box created after that point would
    // be in it as null.
    EnterChain::Watch(m_chain, this);
    // Loading comes before GuardForm, so the guard starts with the stored values in the boxes and
    // not with an empty form.
    GetCompanyInfo();
    Windows::GuardForm(this);
}

void frmCompany::OpenMailSettings()
{
    const QString page = Settings::text(QStringLiteral("Mail/AccountSecurityPage"));
    // An empty setting is caught before Open is called. A page that cannot be opened ends in the
    // same message, so the user gets an answer in both cases.
    if (page.isEmpty() || !UrlOpener::Open(page))
        CompanyMessages::Inform(QStringLiteral("No page of the mail provider's account settings is set up."));
}

bool frmCompany::eventFilter(QObject *watched, QEvent *event)
{
    // The type test has to come first, since the cast to QKeyEvent is valid only for a key event.
    // When HandleEnter reports the key as used, returning true keeps it from the box; other keys
    // go on as usual. cmdApply is passed as the stop after the last box.
    if (event->type() == QEvent::KeyPress &&
        EnterChain::HandleEnter(m_chain, watched, static_cast<QKeyEvent *>(event), cmdApply))
        return true;
    return QWidget::eventFilter(watched, event);
}

void frmCompany::keyPressEvent(QKeyEvent *event)
{
    // Closes through Windows::Close, the same way as the X button, without calling Apply.
    if (event->key() == Qt::Key_Escape) {
        Windows::Close(this);
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmCompany::GetCompanyInfo()
{
    try {
        // The row is read completely before the first box is touched, so a failing Load leaves the
        // boxes as they were and no mix of old and new values.
        const CompanyInfo::Row r = CompanyInfo::Load();
        txtCompanyName->setText(r.companyName);
        txtAddress->setText(r.address);
        txtAddress2->setText(r.address2);
        txtCity->setText(r.city);
        txtPincode->setText(r.pincode);
        cboState->setStateText(r.state);
        txtSubName->setText(r.stateCode);
        // Keeps a stored position inside the list: with 200 countries, 250 becomes 199 and -1
        // becomes 0. The list must hold at least one entry for these bounds to make sense.
        cboCountry->setCurrentIndex(qBound(0, r.countryIndex, static_cast<int>(cboCountry->count()) - 1));
        txtMobile->setText(r.mobile);
        txtPhone->setText(r.phone);
        // The mail password is left out on purpose of display: its box stays empty after loading,
        // and so does the e-way password box below.
        txtEmail->setText(r.email);
        txtWebsite->setText(r.website);
        txtGSTNo->setText(r.gstNo);
        txtITPAN->setText(r.itPan);
        txtTinNo->setText(r.tinNo);
        txtCSTNo->setText(r.cstNo);
        txtDLNo1->setText(r.dlNo1);
        txtDLNo2->setText(r.dlNo2);
        txtDealsIn->setText(r.dealsIn);
        txtStockist->setPlainText(r.bank);
        txtHiddenID->setText(r.hiddenId);
        // The combo is not editable, so a text other than its two entries changes nothing; in a
        // newly opened window that leaves "GST", the first entry.
        cboTaxSystem->setCurrentText(r.taxSystem);
        txtEwayUserName->setText(r.ewayUser);
        txtUPIID->setText(r.upiId);
        txtUPIName->setText(r.upiPayee);
        txtPreviousYearPath->setText(r.previousYearPath);
    } catch (const std::exception &e) {
        CompanyMessages::InformError(e);
    }
}

bool frmCompany::Apply()
{
    // Starts from an empty row and not from the loaded one, so a Row field without a line below
    // reaches Save with its default value.
    CompanyInfo::Row r;
    r.companyName = txtCompanyName->text();
    r.address = txtAddress->text();
    r.address2 = txtAddress2->text();
    r.city = txtCity->text();
    r.pincode = txtPincode->text();
    r.state = cboState->currentText();
    r.stateCode = txtSubName->text();
    // The position is passed on, matching how GetCompanyInfo selects the country; the state above
    // goes by its text instead.
    r.countryIndex = cboCountry->currentIndex();
    r.mobile = txtMobile->text();
    r.phone = txtPhone->text();
    r.email = txtEmail->text();
    // Empty unless the user typed a password since the window opened or was last saved. Save
    // therefore receives an empty text when the password was left alone, and the same holds for
    // ewayPassword.
    r.mailPassword = txtEmailPassword->text();
    r.website = txtWebsite->text();
    r.gstNo = txtGSTNo->text();
    r.itPan = txtITPAN->text();
    r.tinNo = txtTinNo->text();
    r.cstNo = txtCSTNo->text();
    r.dlNo1 = txtDLNo1->text();
    r.dlNo2 = txtDLNo2->text();
    r.dealsIn = txtDealsIn->text();
    // Line breaks come back as newline characters, so the row's bank text may span several lines.
    r.bank = txtStockist->toPlainText();
    r.hiddenId = txtHiddenID->text();
    r.taxSystem = cboTaxSystem->currentText();
    r.ewayUser = txtEwayUserName->text();
    r.ewayPassword = txtEwayPassword->text();
    r.upiId = txtUPIID->text();
    r.upiPayee = txtUPIName->text();
    r.previousYearPath = txtPreviousYearPath->text();
    try {
        // On an exception the method returns before anything is cleared or settled: the boxes,
        // typed passwords included, keep their content for another try.
        CompanyInfo::Save(r);
    } catch (const std::exception &e) {
        CompanyMessages::Inform(QString::fromStdString(e.what()) + QStringLiteral(" \n"));
        return false;
    }
    // Both passwords leave the screen once they are saved. This comes before SettleForm, because
    // clearing the boxes afterwards would change the form again after it was settled.
    txtEmailPassword->clear();
    txtEwayPassword->clear();
    Windows::SettleForm(this);
    // Unlike the path and year windows, this one stays open after a successful save, so further
    // changes can be applied.
    CompanyMessages::Inform(QStringLiteral("Company Update"));
    return true;
}
