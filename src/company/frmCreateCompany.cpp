/*
 * Takes in the details of a new company, its financial year and its first user, and has the
 * company created under the stored data path. The constructor builds the controls, joins the entry
 * fields into one Enter chain, connects the signals and then loads the defaults, in that order,
 * because the handlers and the event filter use controls that must exist by then. State code, tax
 * captions and closing date follow other fields through small handlers run by signals or by the
 * event filter. Creating gathers the fields into one input, checks it and hands it on; success,
 * the close button and Escape lead back to the company list.
 */
#include "company/frmCreateCompany.h"

#include <QtGui/QFocusEvent>
#include <QtGui/QKeyEvent>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "common/Gstin.h"
#include "common/Db.h"
#include "common/ErrorBox.h"
#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "company/modCompanyControls.h"
#include "company/modCompanyDetails.h"
#include "company/modCompanyMessages.h"
#include "company/modCompanyPaths.h"
#include "company/modCreateCompany.h"
#include "company/modEnterChain.h"
#include "ui/controls/button/lvButtons_H.h"
#include "ui/controls/statebox/StateBox.h"

GARNAVO_REGISTER_WINDOW(frmCreateCompany)

namespace {
// The object name matters beyond styling: when an entry is refused, the field to focus is looked
// up by it. The length limit holds for setText as well as for typing, so a longer text put in by
// code is cut to fit.
QLineEdit *box(QWidget *parent, const QString &name, int length)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMaxLength(length);
    return e;
}
}  // namespace

// The controls made with new are children of the window or of one of its boxes, so Qt deletes them
// with the window and the member pointers own nothing. Layouts made without a parent get theirs
// when addLayout takes them in.
frmCreateCompany::frmCreateCompany(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmCreateCompany"));
    setWindowTitle(QStringLiteral("CREATE COMPANY"));
    resize(1000, 640);
    auto *outer = new QVBoxLayout(this);
    lblHeader = new QLabel(QStringLiteral("Create a New Organization"), this);
    lblHeader->setObjectName(QStringLiteral("lblHeader"));
    QFont hf = lblHeader->font();
    hf.setPointSize(hf.pointSize() + 5);
    hf.setBold(true);
    lblHeader->setFont(hf);
    lblHeader->setStyleSheet(QStringLiteral("color: white; background: #1f4e79; padding: 6px;"));
    outer->addWidget(lblHeader);

    auto *columns = new QHBoxLayout;
    auto *basic = new QGroupBox(QStringLiteral(" Basic Details"), this);
    auto *bl = new QGridLayout(basic);
    txtCompanyName = box(basic, QStringLiteral("txtCompanyName"), 50);
    txtAddress = box(basic, QStringLiteral("txtAddress"), 50);
    txtAddress2 = box(basic, QStringLiteral("txtAddress2"), 50);
    txtCity = box(basic, QStringLiteral("txtCity"), 50);
    txtPincode = box(basic, QStringLiteral("txtPincode"), 255);
    cboCountry = new QComboBox(basic);
    cboCountry->setObjectName(QStringLiteral("cboCountry"));
    // The order of this list counts: kIndiaIndex, kPakistanIndex and LabelsFor pick a country by
    // its position, so an entry added or moved must be matched there.
    cboCountry->addItems(CompanyDetails::CountryList());
    // The longest country names widen the drop-down list, not the box, so
    // the window fits a 1024-pixel screen whatever the font.
    cboCountry->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cboCountry->setMinimumContentsLength(12);
    cboState = new StateBox(basic);
    cboState->setObjectName(QStringLiteral("cboState"));
    txtStateCode = box(basic, QStringLiteral("txtStateCode"), 255);
    txtDistt = box(basic, QStringLiteral("txtDistt"), 255);
    txtMobile = box(basic, QStringLiteral("txtMobile"), 255);
    txtPhone = box(basic, QStringLiteral("txtPhone"), 255);
    txtEmail = box(basic, QStringLiteral("txtEmail"), 255);
    txtWebsite = box(basic, QStringLiteral("txtWebsite"), 255);
    // The position in this list is the grid row, so moving an entry moves it on screen. The Enter
    // and Tab order comes from m_chain and has to be changed along with it.
    const QList<QPair<QString, QWidget *>> basicRows{
        {QStringLiteral("Enter Name of Company / Firm / Organization "), txtCompanyName},
        {QStringLiteral("Address Line 1"), txtAddress},
        {QStringLiteral("Address Line 2"), txtAddress2},
        {QStringLiteral("City"), txtCity},
        {QStringLiteral("Pin Code"), txtPincode},
        {QStringLiteral("Country {ISD}"), cboCountry},
        {QStringLiteral("State"), cboState},
        {QStringLiteral("State Code"), txtStateCode},
        {QStringLiteral("Distt"), txtDistt},
        {QStringLiteral("Mobile"), txtMobile},
        {QStringLiteral("Phone"), txtPhone},
        {QStringLiteral("Email"), txtEmail},
        {QStringLiteral("Website"), txtWebsite}};
    for (int i = 0; i < basicRows.size(); ++i) {
        bl->addWidget(new QLabel(basicRows[i].first, basic), i, 0);
        bl->addWidget(basicRows[i].second, i, 1);
    }
    // The link has no real target. QLabel does not open links itself by default but emits
    // linkActivated, which is connected below to show the GST search panel.
    lblAuto = new QLabel(QStringLiteral("<a href=\"#\">Get Auto Party Detail by GST No.</a>"), basic);
    lblAuto->setObjectName(QStringLiteral("lblAuto"));
    // The 13 entries fill rows 0 to 12, so their count, 13, is the first free row.
    bl->addWidget(lblAuto, basicRows.size(), 1);
    // Two columns of about the same height, so the window fits a screen of
    // 768 lines without squeezing a section: each section keeps its rows'
    // height and the columns take what is left.
    auto *left = new QVBoxLayout;
    left->addWidget(basic);

    auto *right = new QVBoxLayout;
    auto *reg = new QGroupBox(QStringLiteral(" Registration Details"), this);
    auto *rl = new QGridLayout(reg);
    txtGSTNo = box(reg, QStringLiteral("txtGSTNo"), 255);
    txtTinNo = box(reg, QStringLiteral("txtTinNo"), 255);
    txtITPAN = box(reg, QStringLiteral("txtITPAN"), 255);
    txtCSTNo = box(reg, QStringLiteral("txtCSTNo"), 255);
    txtDLNo1 = box(reg, QStringLiteral("txtDLNo1"), 255);
    txtDLNo2 = box(reg, QStringLiteral("txtDLNo2"), 255);
    txtDealsIn = box(reg, QStringLiteral("txtDealsIn"), 50);
    cboTaxSystem = new QComboBox(reg);
    cboTaxSystem->setObjectName(QStringLiteral("cboTaxSystem"));
    cboTaxSystem->addItems({QStringLiteral("GST"), QStringLiteral("VAT")});
    // These three captions are starting texts; CountryLeft replaces them with the ones for the
    // chosen country, which is why the labels are members while the others in this box are not.
    lblVATName = new QLabel(QStringLiteral("VAT No."), reg);
    lblVATName->setObjectName(QStringLiteral("lblVATName"));
    lblPANNo = new QLabel(QStringLiteral("PAN No./PIN"), reg);
    lblPANNo->setObjectName(QStringLiteral("lblPANNo"));
    lblCSTNo = new QLabel(QStringLiteral("Tan No."), reg);
    lblCSTNo->setObjectName(QStringLiteral("lblCSTNo"));
    rl->addWidget(new QLabel(QStringLiteral("GST No."), reg), 0, 0);
    rl->addWidget(txtGSTNo, 0, 1);
    rl->addWidget(lblVATName, 1, 0);
    rl->addWidget(txtTinNo, 1, 1);
    rl->addWidget(lblPANNo, 2, 0);
    rl->addWidget(txtITPAN, 2, 1);
    rl->addWidget(lblCSTNo, 3, 0);
    rl->addWidget(txtCSTNo, 3, 1);
    rl->addWidget(new QLabel(QStringLiteral("DL No. 1"), reg), 4, 0);
    rl->addWidget(txtDLNo1, 4, 1);
    rl->addWidget(new QLabel(QStringLiteral("DL No. 2"), reg), 5, 0);
    rl->addWidget(txtDLNo2, 5, 1);
    rl->addWidget(new QLabel(QStringLiteral("Deals In"), reg), 6, 0);
    rl->addWidget(txtDealsIn, 6, 1);
    rl->addWidget(new QLabel(QStringLiteral("Tax System"), reg), 7, 0);
    rl->addWidget(cboTaxSystem, 7, 1);
    right->addWidget(reg);

    auto *year = new QGroupBox(QStringLiteral(" Financial Year Date Range"), this);
    auto *yl = new QGridLayout(year);
    dtpStartDate = new QDateEdit(year);
    dtpStartDate->setObjectName(QStringLiteral("dtpStartDate"));
    dtpEndDate = new QDateEdit(year);
    dtpEndDate->setObjectName(QStringLiteral("dtpEndDate"));
    for (auto *d : {dtpStartDate, dtpEndDate}) {
        d->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
        d->setCalendarPopup(true);
    }
    yl->addWidget(new QLabel(QStringLiteral("Financial Year Starting Date"), year), 0, 0);
    yl->addWidget(dtpStartDate, 0, 1);
    yl->addWidget(new QLabel(QStringLiteral("Financial Year Will Close On"), year), 1, 0);
    yl->addWidget(dtpEndDate, 1, 1);
    right->addWidget(year);

    auto *eng = new QGroupBox(QStringLiteral(" Guidance and Training Engineer Details"), this);
    auto *el = new QGridLayout(eng);
    txtInstalledBy = box(eng, QStringLiteral("txtInstalledBy"), 255);
    txtInstalledByMobile = box(eng, QStringLiteral("txtInstalledByMobile"), 255);
    el->addWidget(new QLabel(QStringLiteral("Engineer Name"), eng), 0, 0);
    el->addWidget(txtInstalledBy, 0, 1);
    el->addWidget(new QLabel(QStringLiteral("Engineer Contact No."), eng), 1, 0);
    el->addWidget(txtInstalledByMobile, 1, 1);
    right->addWidget(eng);

    auto *bank = new QGroupBox(QStringLiteral(" Bank Account Details"), this);
    auto *bkl = new QVBoxLayout(bank);
    auto *bankNote = new QLabel(QStringLiteral("Our Bank Account Details  (Press Ctrl + Enter for Next Line)"), bank);
    bankNote->setWordWrap(true);
    bkl->addWidget(bankNote);
    txtStockist = new QPlainTextEdit(bank);
    txtStockist->setObjectName(QStringLiteral("txtStockist"));
    txtStockist->setMaximumHeight(60);
    bkl->addWidget(txtStockist);
    left->addWidget(bank);
    left->addStretch(1);
    columns->addLayout(left, 1);

    auto *su = new QGroupBox(QStringLiteral(" Make a Super User for this company"), this);
    auto *sl = new QGridLayout(su);
    txtUserName = box(su, QStringLiteral("txtUserName"), 15);
    txtUserName->setText(QStringLiteral("1"));
    txtPassword = box(su, QStringLiteral("txtPassword"), 15);
    // The echo mode hides the characters on screen only; text() still returns what was typed, and
    // that is what CreateCompany passes on.
    txtPassword->setEchoMode(QLineEdit::Password);
    sl->addWidget(new QLabel(QStringLiteral("User Name:"), su), 0, 0);
    sl->addWidget(txtUserName, 0, 1);
    sl->addWidget(new QLabel(QStringLiteral("Password:"), su), 1, 0);
    sl->addWidget(txtPassword, 1, 1);
    auto *suNote = new QLabel(QStringLiteral("The super user signs in with this name and password (default name 1)."), su);
    suNote->setWordWrap(true);
    sl->addWidget(suNote, 2, 0, 1, 2);
    right->addWidget(su);
    right->addStretch(1);
    columns->addLayout(right, 1);
    outer->addLayout(columns, 1);

    fraGST = new QFrame(this);
    fraGST->setObjectName(QStringLiteral("fraGST"));
    fraGST->setFrameShape(QFrame::StyledPanel);
    auto *gl = new QHBoxLayout(fraGST);
    gl->addWidget(new QLabel(QStringLiteral("GST No."), fraGST));
    txtSearch = box(fraGST, QStringLiteral("txtSearch"), 50);
    gl->addWidget(txtSearch, 1);
    auto *close4 = new QPushButton(QStringLiteral("X"), fraGST);
    close4->setObjectName(QStringLiteral("lblClose4"));
    gl->addWidget(close4);
    // A hidden widget takes no room in its layout, so the panel costs no height until the link
    // shows it.
    fraGST->hide();
    outer->addWidget(fraGST);

    // Two hidden boxes serve as storage: txtCompanyID receives the number of the company just
    // created, and txtPath holds the data path that GetDataPath reads and CreateCompany hands to
    // Create.
    txtCompanyID = new QLineEdit(this);
    txtCompanyID->setObjectName(QStringLiteral("txtCompanyID"));
    txtCompanyID->hide();
    txtPath = new QLineEdit(this);
    txtPath->setObjectName(QStringLiteral("txtPath"));
    txtPath->hide();
    lblDataPath = new QLabel(this);
    lblDataPath->setObjectName(QStringLiteral("lblDataPath"));
    outer->addWidget(lblDataPath);

    auto *buttons = new QHBoxLayout;
    cmdNew = CompanyControls::MakeButton(this, QStringLiteral("cmdNew"), QStringLiteral("&Create Company"));
    cmdClose = CompanyControls::MakeButton(this, QStringLiteral("cmdClose"), QStringLiteral("&No thanks, Close it"));
    buttons->addStretch(1);
    buttons->addWidget(cmdNew);
    buttons->addWidget(cmdClose);
    outer->addLayout(buttons);

    // One list gives both the Enter order and the Tab order. A new entry field has to be added
    // here, or it is left out of both. The search box of the GST panel stays outside, as Enter
    // starts a lookup there.
    m_chain = {txtCompanyName, txtAddress, txtAddress2, txtCity, txtPincode, cboCountry, cboState, txtStateCode,
               txtDistt, txtMobile, txtPhone, txtEmail, txtWebsite, txtGSTNo, txtTinNo, txtITPAN, txtCSTNo,
               txtDLNo1, txtDLNo2, txtDealsIn, cboTaxSystem, dtpStartDate, dtpEndDate, txtInstalledBy,
               txtInstalledByMobile, txtStockist, txtUserName, txtPassword};
    // The event filter reads cboState on a focus change of whatever control it watches, so
    // watching may start only once the controls exist.
    EnterChain::Watch(m_chain, this);
    // Tab walks the fields in the order Enter does (State, then State Code).
    for (qsizetype i = 1; i < m_chain.size(); ++i)
        QWidget::setTabOrder(m_chain[i - 1], m_chain[i]);
    // The search box is not in the chain, so it needs the filter installed separately; without it
    // Enter would not start the lookup.
    txtSearch->installEventFilter(this);

    connect(cmdNew, &QAbstractButton::clicked, this, [this] { CreateCompany(); });
    connect(cmdClose, &QAbstractButton::clicked, this, &frmCreateCompany::CloseToList);
    // A state clicked in the list is chosen with its code, as one typed and left is.
    connect(cboState, &QComboBox::activated, this, [this] { StateLeft(); });
    // A state typed and taken by Enter, Tab or leaving the box proposes its code.
    connect(cboState, &StateBox::stateTaken, this, [this] { StateLeft(); });
    // A GSTIN typed or pasted proposes its own state at once, as the account
    // master's does.
    connect(txtGSTNo, &QLineEdit::textEdited, this, [this] { StateFromGstin(); });
    connect(lblAuto, &QLabel::linkActivated, this, [this] {
        fraGST->show();
        txtSearch->setFocus();
    });
    // Closing the panel hides it without clearing it, so a number typed earlier is there again
    // when the link is next clicked.
    connect(close4, &QPushButton::clicked, fraGST, &QWidget::hide);

    // Loading.
    cboTaxSystem->setCurrentIndex(0);
    // India is set before PartnerInfo runs, since that may change the country to Pakistan; the
    // other way round its choice would be lost.
    cboCountry->setCurrentIndex(CompanyDetails::kIndiaIndex);
    GetDataPath();
    PartnerInfo();
    QDate start, end;
    CreateCompany::DefaultYear(Clock::today(), &start, &end);
    // The closing day follows the starting day however it is changed (typed,
    // stepped, picked from the calendar).
    connect(dtpStartDate, &QDateEdit::dateChanged, this,
            [this](const QDate &d) { dtpEndDate->setDate(CreateCompany::YearEnd(d)); });
    // This runs after the connection above, so a changed starting date already moves the closing
    // date through YearEnd. The next line then sets the closing date from DefaultYear, which also
    // covers the case where the starting date was the same and no signal came.
    dtpStartDate->setDate(start);
    dtpEndDate->setDate(end);
    cboState->addItems(CompanyDetails::CreationStateList());
    // QComboBox makes the first entry current when an empty list is filled, so the choice is taken
    // back here; otherwise a new company would start with a state nobody chose.
    cboState->setCurrentIndex(-1);
    cboState->setStateText(QString());
}

// When the path row cannot be read, the DbError is swallowed and the path box and label keep what
// they held, so the window still opens.
void frmCreateCompany::GetDataPath()
{
    try {
        const CompanyPaths::PathRow row = CompanyPaths::ReadPathRow();
        txtPath->setText(row.defaultPath);
        lblDataPath->setText(QStringLiteral("Current Database Path = ") + row.defaultPath);
    } catch (const DbError &) {
    }
}

// Changes the country when the first row of Develop has exactly PAKISTAN, in capitals, in OT2.
// With no row, another text or a failed query the country set before the call stays.
void frmCreateCompany::PartnerInfo()
{
    try {
        QSqlQuery q = gPackageDb.query(QStringLiteral("SELECT OT2 FROM Develop LIMIT 1"));
        if (q.next() && q.value(0).toString() == QLatin1String("PAKISTAN")) {
            cboCountry->setCurrentIndex(CompanyDetails::kPakistanIndex);
            // Setting the index from code causes no focus change, which is what normally updates
            // the captions, so the update is called directly.
            CountryLeft();
        }
    } catch (const std::exception &) {
    }
}

// Runs on textEdited, which setText does not emit, so a lookup that fills the GST box does not
// start it; GetGSTNoStatus sets state and code itself. The code search is passed in as a function,
// so the proposal is limited to names this window's state list offers.
void frmCreateCompany::StateFromGstin()
{
    // The first state of the creation list whose code the GSTIN begins with.
    const auto s = Gstin::ProposedState(txtGSTNo->text(), [](const QString &code) {
        for (const QString &name : CompanyDetails::CreationStateList())
            if (CompanyDetails::StateCodeOf(name) == code)
                return name;
        // An empty name tells the caller that no state in the list has this code.
        return QString();
    });
    // Without a proposal the state and its code stay as they are, so an entry made by hand is not
    // wiped while the number is being typed.
    if (!s)
        return;
    cboState->setStateText(s->name);
    txtStateCode->setText(s->code);
}

// Derives the code from the state's name. It can run more than once for a single move out of the
// box, from the signals, the Enter key and the focus change, which does no harm because the same
// name gives the same code.
void frmCreateCompany::StateLeft()
{
    const QString code = CompanyDetails::StateCodeOf(cboState->currentText());
    // A name without a known code leaves the code box alone, so a code typed for such a state
    // survives. For a known state, leaving the box again puts its own code back over a typed one.
    if (!code.isEmpty())
        txtStateCode->setText(code);
}

// Called when the country box loses the focus, not when its index changes; code that sets the
// country must call it too, as PartnerInfo does.
void frmCreateCompany::CountryLeft()
{
    const auto labels = CompanyDetails::LabelsFor(cboCountry->currentIndex());
    lblPANNo->setText(labels.pan);
    lblCSTNo->setText(labels.cst);
    lblVATName->setText(labels.vat);
}

// Returns true once the fields are filled from the lookup. On an unknown number or an error it
// returns false before touching a field, and the panel stays open for another try.
bool frmCreateCompany::GetGSTNoStatus(const QString &gstin)
{
    CompanyDetails::GstinDetails d;
    try {
        if (!CompanyDetails::LookUpGstin(gstin, &d)) {
            MsgBox::Show(QStringLiteral("Invalid GST No.\nTry another GST No."), MsgBox::vbCritical,
                         CompanyMessages::NoTitle());
            return false;
        }
    } catch (const std::exception &e) {
        CompanyMessages::InformError(e);
        return false;
    }
    txtCompanyName->setText(d.tradeName);
    txtCity->setText(d.jurisdictionCity);
    // Must come before the state code and PAN below, because both are cut out of this box's text.
    txtGSTNo->setText(d.gstin);
    txtAddress->setText(d.address1);
    txtAddress2->setText(d.address2);
    txtCity->setText(d.district);
    cboState->setStateText(d.state);
    // The first two characters of a GSTIN are the state code and the next ten the PAN:
    // 22AAAAA0000A1Z5 gives 22 here and AAAAA0000A for the PAN box. The code comes from the number
    // itself, so it does not depend on the state's name being found in the list.
    txtStateCode->setText(txtGSTNo->text().left(2));
    txtPincode->setText(d.pincode);
    txtITPAN->setText(txtGSTNo->text().mid(2, 10));
    fraGST->hide();
    return true;
}

// Returns true when the company was created and the window has gone back to the list. After a
// refusal or an error it returns false with the window open and the entries intact, so they can be
// corrected and sent again.
bool frmCreateCompany::CreateCompany()
{
    // The method and the namespace share a name. Before a double colon C++ looks for namespaces
    // and types and passes over functions, so CreateCompany:: means the namespace even inside this
    // method.
    CreateCompany::Input in;
    in.companyName = txtCompanyName->text();
    in.address = txtAddress->text();
    in.address2 = txtAddress2->text();
    in.city = txtCity->text();
    in.pincode = txtPincode->text();
    // The country goes along both as shown text and as list position.
    in.countryEntry = cboCountry->currentText();
    in.countryIndex = cboCountry->currentIndex();
    in.state = cboState->currentText();
    in.stateCode = txtStateCode->text();
    in.district = txtDistt->text();
    in.mobile = txtMobile->text();
    in.phone = txtPhone->text();
    in.email = txtEmail->text();
    in.website = txtWebsite->text();
    in.gstNo = txtGSTNo->text();
    in.tinNo = txtTinNo->text();
    in.itPan = txtITPAN->text();
    in.cstNo = txtCSTNo->text();
    in.dlNo1 = txtDLNo1->text();
    in.dlNo2 = txtDLNo2->text();
    in.dealsIn = txtDealsIn->text();
    in.taxSystem = cboTaxSystem->currentText();
    in.startDate = dtpStartDate->date();
    in.endDate = dtpEndDate->date();
    in.installedBy = txtInstalledBy->text();
    in.installedByMobile = txtInstalledByMobile->text();
    in.bankDetails = txtStockist->toPlainText();
    in.userName = txtUserName->text();
    in.password = txtPassword->text();
    // An empty message means the entries were accepted. Otherwise the refusal carries the reason
    // and the object name of the field it concerns.
    const CreateCompany::Refusal refusal = CreateCompany::Check(in);
    if (!refusal.message.isEmpty()) {
        MsgBox::Show(refusal.message, MsgBox::vbInformation, QStringLiteral("Don't Create Company"));
        // The search goes down through the group boxes to the control with that object name.
        // Renaming a control without changing the name used by Check would still show the message
        // but no longer move the focus.
        if (auto *w = findChild<QWidget *>(refusal.field))
            w->setFocus();
        return false;
    }
    try {
        // Create gets the path held in the hidden box, not one read afresh, so a data path changed
        // while this window is open counts only after GetDataPath has run again.
        const CreateCompany::Result r = CreateCompany::Create(in, txtPath->text());
        txtCompanyID->setText(QString::number(r.companyId));
    } catch (const std::exception &e) {
        CompanyMessages::Inform(ErrorBoxText(e) + QStringLiteral(" \n\r\nPlease Contact Your Programvendor"));
        return false;
    }
    MsgBox::Show(QStringLiteral("New Company has been sucessfully created\n\nIt is now in the list of companies: "
                                "choose it there to open it and log in\n\nBy Default Username = ") +
                     in.userName,
                 MsgBox::vbInformation, QStringLiteral("Company Created Sucessfully"));
    // Closing comes last, after the message; nothing below it uses the window's members.
    CloseToList();
    return true;
}

// The list is asked for by its registered name, so this code needs no header of the list window,
// but the text must match that name.
void frmCreateCompany::CloseToList()
{
    Windows::Close(this);
    Windows::Show(QStringLiteral("frmCompanyList"));
}

void frmCreateCompany::keyPressEvent(QKeyEvent *event)
{
    // Escape arrives here when the focused control has not used it up. It leaves the window
    // without asking, and the entries are dropped.
    if (event->key() == Qt::Key_Escape) {
        CloseToList();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Sees events before the watched controls do. Returning true consumes the event; handing it to the
// base class, or returning false, lets the control act on it as usual. The order of the branches
// matters: focus events are settled first, and the state box and search box take their keys before
// the common Enter chain.
bool frmCreateCompany::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        // The state box is editable and has an inner line edit, so both objects are compared, here
        // and for the keys below.
        if (watched == cboState || watched == cboState->lineEdit())
            StateLeft();
        else if (watched == cboCountry)
            CountryLeft();
        return QWidget::eventFilter(watched, event);
    }
    if (event->type() == QEvent::FocusIn && watched == cboState &&
        static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason) {
        // The list is filled afresh each time, never holding more than its
        // entries; not as the focus comes back from the list itself, whose
        // clicked row is taken only after it closes.
        const QString text = cboState->currentText();
        // Clearing also empties the text and refilling makes the first entry current, so the text
        // was saved above and is put back after the refill.
        cboState->clear();
        cboState->addItems(CompanyDetails::CreationStateList());
        cboState->setStateText(text);
        return QWidget::eventFilter(watched, event);
    }
    // From here on only key presses are left, which makes the cast to QKeyEvent below valid.
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto *ke = static_cast<QKeyEvent *>(event);
    const bool enter = ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter;
    if (watched == cboState || watched == cboState->lineEdit()) {
        if (enter) {
            // The code is filled in before the focus moves, so the user arrives at a box that
            // already shows it. Consuming the key keeps the chain from moving the focus a second
            // time.
            StateLeft();
            txtStateCode->setFocus();
            return true;
        }
        // Other keys go straight to the box for typing and list movement and skip the chain.
        return false;
    }
    if (watched == txtSearch && enter) {
        // With 14 characters the message appears; with 15 the lookup starts. Either way Enter is
        // consumed here.
        if (txtSearch->text().size() < 15)
            CompanyMessages::Inform(QStringLiteral("Enter 15 Digit"));
        else
            GetGSTNoStatus(txtSearch->text());
        return true;
    }
    // The name is recased before the chain moves on, and on Enter only; a name left by Tab or a
    // click stays as typed.
    if (enter && watched == txtCompanyName)
        txtCompanyName->setText(CreateCompany::ProperCaseName(txtCompanyName->text()));
    if (EnterChain::HandleEnter(m_chain, watched, ke, cmdNew))
        return true;
    return QWidget::eventFilter(watched, event);
}
