#include "printing/frmPrintBill.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtPrintSupport/QPrinter>
#include <QtPrintSupport/QPrinterInfo>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <memory>
#include <vector>

#include "common/modWindowHelpers.h"
#include "common/Db.h"
#include "common/ErrorBox.h"
#include "common/Facades.h"
#include "common/ProgramFolder.h"
#include "common/Settings.h"
#include "common/SmtpMailSender.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modFormat.h"
#include "common/modQRCode.h"
#include "common/modSystem.h"
#include "printing/BillWorkbook.h"
#include "printing/ReportEngine.h"
#include "printing/ReportLayouts.h"
#include "printing/ReportPrintPipeline.h"
#include "printing/ReportSending.h"
#include "printing/frmPrint1.h"

GARNAVO_REGISTER_WINDOW(frmPrintBill)

namespace frmPrintBillParts {
const QString kPrefix = QStringLiteral("Report File :");

// The section hook of the bill preview: the picture object "picCake" of the
// chosen section shows a bare file name of Images/ (the dialog's picture name,
// else the value of the section's sixth object).
Report::BandHook SectionPictureHook(int sectNumber, const QString &sectName, const QString &pictureName)
{
    return [=](Report::BandFormat &f) {
        const bool isSect = sectName.isEmpty() ? f.band->number == sectNumber
                                               : f.band->name.compare(sectName, Qt::CaseInsensitive) == 0;
        if (!isSect)
            return;
        Report::FormattedObject *pic = f.object(QStringLiteral("picCake"));
        if (!pic)
            return;
        QString name = pictureName;
        if (name.isEmpty())
            if (const Report::FormattedObject *sixth = f.object(5))
                name = sixth->text;
        name = name.trimmed();
        if (name.isEmpty() || name != ProgramFolder::SafeFileName(name))
            return;  // a missing or unsafe name leaves the object as the layout has it
        const QImage img(ProgramFolder::path(QStringLiteral("Images/") + name));
        if (!img.isNull())
            pic->picture = img;
    };
}
std::vector<frmPrintBill::PanelHook> &panelHooks()
{
    static std::vector<frmPrintBill::PanelHook> hooks;
    return hooks;
}
}  // namespace frmPrintBillParts

bool frmPrintBill::AddPanelHook(PanelHook hook)
{
    frmPrintBillParts::panelHooks().push_back(hook);
    return true;
}

frmPrintBill::frmPrintBill()
{
    setObjectName(QStringLiteral("frmPrintBill"));
    setWindowTitle(QStringLiteral("Print Bill"));
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    auto *top = new QVBoxLayout(this);
    lblHeader = new QLabel(QStringLiteral("PRINT BILL"), this);
    lblHeader->setObjectName(QStringLiteral("lblHeader"));
    lblHeader->setAlignment(Qt::AlignCenter);
    lblHeader->setStyleSheet(QStringLiteral("font-weight:bold; font-size:14pt; color:#1F3B73;"));
    top->addWidget(lblHeader);

    auto *tabs = new QHBoxLayout;
    // Every button takes Alt and a letter of its own, the tabs too.
    const char *tabCaptions[] = {"&Whatsapp", "E-Bi&ll", "E-Way &Bill", "E-I&nvoice "};
    for (int i = 0; i < 4; ++i) {
        cmdFreePDF[i] = new QPushButton(QLatin1String(tabCaptions[i]), this);
        cmdFreePDF[i]->setObjectName(QStringLiteral("cmdFreePDF%1").arg(i));
        connect(cmdFreePDF[i], &QPushButton::clicked, this, [this, i] { cmdFreePDF_Click(i); });
        tabs->addWidget(cmdFreePDF[i]);
    }
    top->addLayout(tabs);

    fraCopies = new QFrame(this);
    fraCopies->setObjectName(QStringLiteral("fraCopies"));
    fraCopies->setFrameShape(QFrame::StyledPanel);
    auto *copies = new QGridLayout(fraCopies);
    chkOriginalCopy = new QCheckBox(QStringLiteral("&Original Copy"), fraCopies);
    chkTransporterCopy = new QCheckBox(QStringLiteral("&Transporter Copy"), fraCopies);
    chkDuplicatecopy = new QCheckBox(QStringLiteral("&Duplicate Copy"), fraCopies);
    chkBlankCopy = new QCheckBox(QStringLiteral("Blan&k Copy"), fraCopies);
    chkOriginalCopy->setObjectName(QStringLiteral("chkOriginalCopy"));
    chkTransporterCopy->setObjectName(QStringLiteral("chkTransporterCopy"));
    chkDuplicatecopy->setObjectName(QStringLiteral("chkDuplicatecopy"));
    chkBlankCopy->setObjectName(QStringLiteral("chkBlankCopy"));
    cmdClose = new QPushButton(QStringLiteral("X"), fraCopies);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setFixedWidth(30);
    lblJSON = new QLabel(QStringLiteral("Create E-Way Bill JSON File"), fraCopies);
    lblJSON->setObjectName(QStringLiteral("lblJSON"));
    lblJSON->setStyleSheet(QStringLiteral("color:#1F3B73; text-decoration:underline;"));
    lblJSON->setCursor(Qt::PointingHandCursor);
    lblJSON->setFocusPolicy(Qt::StrongFocus);
    lblJSON->installEventFilter(this);
    copies->addWidget(chkOriginalCopy, 0, 0);
    copies->addWidget(chkTransporterCopy, 0, 1);
    copies->addWidget(cmdClose, 0, 2);
    copies->addWidget(chkDuplicatecopy, 1, 0);
    copies->addWidget(chkBlankCopy, 1, 1);
    copies->addWidget(lblJSON, 2, 0, 1, 3);
    top->addWidget(fraCopies);

    fraFormat = new QFrame(this);
    fraFormat->setObjectName(QStringLiteral("fraFormat"));
    fraFormat->setFrameShape(QFrame::StyledPanel);
    auto *fmt = new QGridLayout(fraFormat);
    chkUPIQRCode = new QCheckBox(QStringLiteral("Generate &UPI QR Code"), fraFormat);
    chkUPIQRCode->setObjectName(QStringLiteral("chkUPIQRCode"));
    chkPrintPhoto = new QCheckBox(QStringLiteral("Print Wit&h Items Images"), fraFormat);
    chkPrintPhoto->setObjectName(QStringLiteral("chkPrintPhoto"));
    cboFormat = new QComboBox(fraFormat);
    cboFormat->setObjectName(QStringLiteral("cboFormat"));
    cboFormat->setEditable(true);
    cboFormat->setMinimumWidth(220);
    cboFormat->installEventFilter(this);
    DropListOnFocus(cboFormat);
    cmdPrint = new QPushButton(QStringLiteral("&Print"), fraFormat);
    cmdPreview = new QPushButton(QStringLiteral("Pre&view"), fraFormat);
    cmdEmail = new QPushButton(QStringLiteral("&Email"), fraFormat);
    cmdExcel = new QPushButton(QStringLiteral("E&xcel"), fraFormat);
    // Captions that say what the two Edit buttons open: the list of formats
    // (added, changed and removed there) and the chosen format's layout.
    cmdEdit0 = new QPushButton(QStringLiteral("&Customise"), fraFormat);
    cmdEdit1 = new QPushButton(QStringLiteral("La&yout"), fraFormat);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdPreview->setObjectName(QStringLiteral("cmdPreview"));
    cmdEmail->setObjectName(QStringLiteral("cmdEmail"));
    cmdExcel->setObjectName(QStringLiteral("cmdExcel"));
    cmdEdit0->setObjectName(QStringLiteral("cmdEdit0"));
    cmdEdit1->setObjectName(QStringLiteral("cmdEdit1"));
    cmdEdit0->setToolTip(QStringLiteral("Add, change or remove the bill formats"));
    cmdEdit1->setToolTip(QStringLiteral("Open the chosen format's layout in the designer"));
    lblReportFileName = new QLabel(QStringLiteral("Report File: "), fraFormat);
    lblReportFileName->setObjectName(QStringLiteral("lblReportFileName"));
    fmt->addWidget(chkUPIQRCode, 0, 0, 1, 2);
    fmt->addWidget(chkPrintPhoto, 0, 2, 1, 2);
    fmt->addWidget(new QLabel(QStringLiteral("Format"), fraFormat), 1, 0);
    fmt->addWidget(cboFormat, 1, 1, 1, 3);
    fmt->addWidget(cmdPrint, 2, 0);
    fmt->addWidget(cmdPreview, 2, 1);
    fmt->addWidget(cmdEmail, 2, 2);
    fmt->addWidget(cmdExcel, 2, 3);
    auto *edit = new QHBoxLayout;
    edit->addWidget(new QLabel(QStringLiteral("Edit"), fraFormat));
    edit->addWidget(cmdEdit0);
    edit->addWidget(cmdEdit1);
    edit->addStretch(1);
    fmt->addLayout(edit, 3, 0, 1, 4);
    fmt->addWidget(lblReportFileName, 4, 0, 1, 4);
    top->addWidget(fraFormat);

    fraWhatsapp = new QFrame(this);
    fraWhatsapp->setObjectName(QStringLiteral("fraWhatsapp"));
    auto *wa = new QGridLayout(fraWhatsapp);
    txtMobile = new QLineEdit(fraWhatsapp);
    txtMobile->setObjectName(QStringLiteral("txtMobile"));
    imgWhatsapp = new QPushButton(QStringLiteral("&Send Invoice On Whatsapp"), fraWhatsapp);
    imgWhatsapp->setObjectName(QStringLiteral("imgWhatsapp"));
    cmdPDFSMS = new QPushButton(QStringLiteral("Send PDF S&MS"), fraWhatsapp);
    cmdPDFSMS->setObjectName(QStringLiteral("cmdPDFSMS"));
    wa->addWidget(new QLabel(QStringLiteral("Whatsapp No. of Customer"), fraWhatsapp), 0, 0);
    wa->addWidget(txtMobile, 0, 1);
    wa->addWidget(imgWhatsapp, 1, 0);
    wa->addWidget(cmdPDFSMS, 1, 1);
    top->addWidget(fraWhatsapp);
    for (auto [frame, name] : {std::pair{&fraEBill, "fraEBill"}, std::pair{&fraEway, "fraEway"}, std::pair{&fraEInvoice, "fraEInvoice"}}) {
        *frame = new QFrame(this);
        (*frame)->setObjectName(QLatin1String(name));
        (*frame)->hide();
        top->addWidget(*frame);
    }
    const auto button = [](QWidget *parent, const QString &caption, const char *name) {
        auto *b = new QPushButton(caption, parent);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    const auto resultBox = [](QWidget *parent, const char *name) {
        auto *t = new QPlainTextEdit(parent);
        t->setObjectName(QLatin1String(name));
        t->setReadOnly(true);
        t->setMaximumHeight(96);
        return t;
    };
    {
        auto *v = new QVBoxLayout(fraEBill);
        cmdGenerateEBill = button(fraEBill, QStringLiteral("Generate &Free E-Bill"), "cmdGenerateEBill");
        lblEBill = new QLabel(fraEBill);
        lblEBill->setObjectName(QStringLiteral("lblEBill"));
        lblEBill->setTextInteractionFlags(Qt::TextSelectableByMouse);
        lblEBill->setStyleSheet(QStringLiteral("font-weight:bold; color:#1F3B73;"));
        v->addWidget(new QLabel(QStringLiteral("Send E-Bill to parties using same software"), fraEBill));
        v->addWidget(cmdGenerateEBill);
        v->addWidget(lblEBill);
        for (const char *t : {"Tell E-Bill ID to your customers and  help them input this bill easily as purchase entry  and save their valuable time",
                              "For your Customers:  In Purchase Entry Press Alt + x to input this E-Bill  ID and directly input all the items without any data punching"}) {
            auto *l = new QLabel(QLatin1String(t), fraEBill);
            l->setWordWrap(true);
            v->addWidget(l);
        }
    }
    {
        auto *v = new QVBoxLayout(fraEway);
        cmdAutoEwayBill = button(fraEway, QStringLiteral("Gene&rate E-Way Bill"), "cmdAutoEwayBill");
        txtEwayError = resultBox(fraEway, "txtEwayError");
        txtEwayError->hide();
        v->addWidget(new QLabel(QStringLiteral("Upload Direct E-Way Bill On Govt. Portal"), fraEway));
        v->addWidget(cmdAutoEwayBill);
        v->addWidget(txtEwayError);
    }
    {
        auto *v = new QVBoxLayout(fraEInvoice);
        cmdGenerate = button(fraEInvoice, QStringLiteral("Generate E-&Invoice"), "cmdGenerate");
        chkEway = new QCheckBox(QStringLiteral("&Generate With E-way Bill"), fraEInvoice);
        chkEway->setObjectName(QStringLiteral("chkEway"));
        fraEInvQRCode = new QFrame(fraEInvoice);
        fraEInvQRCode->setObjectName(QStringLiteral("fraEInvQRCode"));
        auto *qr = new QHBoxLayout(fraEInvQRCode);
        qr->setContentsMargins(0, 0, 0, 0);
        txtEInvError[0] = resultBox(fraEInvQRCode, "txtEInvError0");
        imgQRCode = new QLabel(fraEInvQRCode);
        imgQRCode->setObjectName(QStringLiteral("imgQRCode"));
        imgQRCode->setFixedSize(96, 96);
        imgQRCode->setScaledContents(true);
        imgQRCode->hide();
        qr->addWidget(txtEInvError[0], 1);
        qr->addWidget(imgQRCode);
        fraEInvQRCode->hide();
        txtEInvError[1] = resultBox(fraEInvoice, "txtEInvError1");
        txtEInvError[1]->setMaximumHeight(48);
        auto *row = new QHBoxLayout;
        row->addWidget(cmdGenerate);
        row->addWidget(chkEway);
        row->addStretch(1);
        v->addWidget(new QLabel(QStringLiteral("Upload Direct E-Invoice Bill On Govt. Portal"), fraEInvoice));
        v->addLayout(row);
        v->addWidget(fraEInvQRCode);
        v->addWidget(txtEInvError[1]);
    }
    top->addStretch(1);

    auto hidden = [this](QLineEdit *&e, const char *name) {
        e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        e->hide();
    };
    hidden(txtRPTName, "txtRPTName");
    hidden(txtVoucherID, "txtVoucherID");
    hidden(txtEmail, "txtEmail");
    hidden(txtTransactionType, "txtTransactionType");
    hidden(txtBrandingMobile, "txtBrandingMobile");
    hidden(txtBrandingWebsite, "txtBrandingWebsite");
    hidden(txtDetails, "txtDetails");

    lblAttachment = new QLabel(this);
    lblAttachment->setObjectName(QStringLiteral("lblAttachment"));
    lblAttachment->hide();

    connect(cmdPreview, &QPushButton::clicked, this, &frmPrintBill::cmdPreview_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmPrintBill::cmdPrint_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmPrintBill::cmdClose_Click);
    connect(imgWhatsapp, &QPushButton::clicked, this, &frmPrintBill::imgWhatsapp_Click);
    connect(cmdEmail, &QPushButton::clicked, this, &frmPrintBill::cmdEmail_Click);
    connect(cmdExcel, &QPushButton::clicked, this, &frmPrintBill::cmdExcel_Click);
    connect(cmdPDFSMS, &QPushButton::clicked, this, &frmPrintBill::cmdPDFSMS_Click);
    connect(cmdEdit0, &QPushButton::clicked, this, [this] { cmdEdit_Click(0); });
    connect(cmdEdit1, &QPushButton::clicked, this, [this] { cmdEdit_Click(1); });
    connect(chkUPIQRCode, &QCheckBox::clicked, this, &frmPrintBill::chkUPIQRCode_Click);
    connect(cboFormat, &QComboBox::currentTextChanged, this, &frmPrintBill::formatlocation);
    connect(cboFormat, &QComboBox::activated, this, &frmPrintBill::formatlocation);

    // The settings come first, so the formats are listed from the source
    // they name; the direct prints run once the caller's hand-over is done.
    GetEwayBillStatus();
    loadformat();
    GetPackageDetail();
    cmdFreePDF_Click(0);
    for (PanelHook hook : frmPrintBillParts::panelHooks())
        hook(this);
    if (m_direct != BillPrinting::DirectPrint::None)
        QTimer::singleShot(0, this, [this] {
            if (m_direct == BillPrinting::DirectPrint::OneCopy) {
                GetContinueBillDirectPrint();
                Windows::Close(this);
            } else {
                GetContinueBillDirectPrintOrg_Dup();
            }
        });
}

const Db &frmPrintBill::formatDb() const
{
    return m_formatSource == 1 ? gCompanyDb : gCatalogDb;
}

void frmPrintBill::loadformat()
{
    try {
        const QStringList names = BillPrinting::FormatNames(formatDb(), gPrintFormatType);
        {
            const QSignalBlocker block(cboFormat);
            cboFormat->clear();
            cboFormat->addItems(names);
            cboFormat->setCurrentIndex(names.isEmpty() ? -1 : 0);
        }
        // The entry shown selected is the one Preview and Print use, as when
        // the user picks it.
        if (!names.isEmpty())
            formatlocation();
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

void frmPrintBill::formatlocation()
{
    try {
        const std::optional<QString> path = BillPrinting::FormatPath(formatDb(), cboFormat->currentText());
        if (!path)
            return;
        // The file the prints open, by its real path: the format names its
        // layout, which always lies in the program's Reports folder.
        QString shown;
        try {
            shown = QDir::toNativeSeparators(ReportLayouts::Resolve(*path));
        } catch (const std::exception &) {
            shown = ProgramFolder::root() + QLatin1Char('/') + *path;  // no layout name: shown as stored
        }
        lblReportFileName->setText(frmPrintBillParts::kPrefix + shown);
        txtRPTName->setText(*path);
    } catch (...) {
    }
}

void frmPrintBill::GetEwayBillStatus()
{
    try {
        QSqlQuery q = gCompanyDb.query(QStringLiteral("SELECT coalesce(YN1, 0), coalesce(ON13, 0), coalesce(ON48, 0) FROM Options LIMIT 1"));
        if (q.next()) {
            lblJSON->setVisible(q.value(0).toInt() != 0);
            m_printWhat = q.value(1).toInt();
            m_formatSource = q.value(2).toInt();
        } else {
            lblJSON->hide();
        }
    } catch (...) {
        lblJSON->hide();
    }
    const BillPrinting::CopyChoice c = BillPrinting::ChoiceForPrintWhat(m_printWhat);
    // The dialog only ticks boxes; it never clears one.
    if (c.original)
        chkOriginalCopy->setChecked(true);
    if (c.transporter)
        chkTransporterCopy->setChecked(true);
    if (c.duplicate)
        chkDuplicatecopy->setChecked(true);
    if (c.blank)
        chkBlankCopy->setChecked(true);
    if (!c.printMode.isEmpty())
        m_printMode = c.printMode;
    m_direct = c.direct;
    try {
        const QVariant on3 = gCompanyDb.scalar(QStringLiteral("SELECT coalesce(ON3, 0) FROM Options1 LIMIT 1"));
        if (on3.isValid()) {
            m_settingUpi = true;
            chkUPIQRCode->setChecked(on3.toInt() != 0);
            m_settingUpi = false;
        }
    } catch (...) {
    }
}

void frmPrintBill::PartnerInfo()
{
    const ReportSending::DealerBranding b = ReportSending::ReadDealerBranding();
    txtBrandingMobile->setText(b.mobile);
    txtBrandingWebsite->setText(b.website);
    txtDetails->setText(b.details);
}

void frmPrintBill::GetPackageDetail()
{
    try {
        QSqlQuery q = gPackageDb.query(QStringLiteral("SELECT coalesce(OM1, ''), coalesce(OT3, ''), coalesce(OT4, '') FROM Develop ORDER BY rowid"));
        while (q.next()) {
            m_dealerSmsUrl = q.value(0).toString();
            m_dealerSmsMobileParam = q.value(1).toString();
            m_dealerSmsMessageParam = q.value(2).toString();
        }
    } catch (...) {
    }
    PartnerInfo();
}

void frmPrintBill::imgWhatsapp_Click()
{
    if (chkUPIQRCode->isChecked()) {
        try {
            GetGenerateUPIQrCode();
        } catch (const std::exception &e) {
            ShowError(e);
            return;
        }
    }
    GetSendDirectWhatsapp();
}

void frmPrintBill::GetSendDirectWhatsapp()
{
    const QString queueFile = ProgramFolder::path(QStringLiteral("wa/WaDB.mdb"));
    if (!QFileInfo::exists(queueFile)) {
        MsgBox::Show(QStringLiteral("Wa Folder doesn't exist in your application Folder\r\rConsult your software vendor for more details"),
                     MsgBox::vbInformation, QString());
        return;
    }
    try {
        // The PDF is made first: a failed export leaves the queue as it was.
        formatlocation();
        const QString pdf = frmPrint1::NewPdfPath(txtMobile->text());
        Report::WritePdf(billDocument(), pdf);
        ReportSending::WhatsAppParts parts;
        parts.details = txtDetails->text();
        parts.brandingWebsite = txtBrandingWebsite->text();
        parts.programName = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
        const QString message = ReportSending::BuildBillWhatsAppMessage(gCompanyDb, qint64(Val(txtVoucherID->text())),
                                                                        txtTransactionType->text(), parts);
        const QString number = ReportSending::WhatsAppNumber(gCompanyISDCode, txtMobile->text());
        ReportSending::QueueAndStartSender(number, message, pdf);
    } catch (const std::exception &e) {
        ShowError(e);
        return;
    }
}

void frmPrintBill::cmdEmail_Click()
{
    try {
        formatlocation();
        const QString pdf = frmPrint1::NewPdfPath();
        Report::WritePdf(billDocument(), pdf);
        lblAttachment->setText(pdf);
    } catch (const std::exception &e) {
        ShowError(e);
        return;
    }
    SendMailmod();
}

void frmPrintBill::SendMailmod()
{
    // The bill goes to the e-mail its caller handed over with it, never to
    // a party picked last in some other window.
    const QString to = txtEmail->text().trimmed();
    QString notice;
    const QString stop = ReportSending::CheckMailAddresses(gMailUser, to, &notice);
    if (!notice.isEmpty())
        MsgBox::Show(notice, MsgBox::vbOKOnly);
    if (!stop.isEmpty()) {
        MsgBox::Show(stop, MsgBox::vbCritical);
        return;
    }
    QString billNo;
    try {
        billNo = ReportSending::ReadBillValues(gCompanyDb, qint64(Val(txtVoucherID->text()))).number;
    } catch (...) {
    }
    const Smtp::Result r = ReportSending::SendMail(ReportSending::BuildBillMail(to, billNo, txtBrandingWebsite->text(), lblAttachment->text()));
    if (r.ok)
        MsgBox::Show(SmtpMailSender::SuccessText(), MsgBox::vbInformation, SmtpMailSender::SuccessTitle());
    else
        MsgBox::Show(SmtpMailSender::FailureText(),
                     MsgBox::vbCritical, QStringLiteral("Error"));
}

void frmPrintBill::cmdPDFSMS_Click()
{
    try {
        formatlocation();
        const QString pdf = frmPrint1::NewPdfPath();
        Report::WritePdf(billDocument(), pdf);
        PartnerInfo();
        const ReportSending::BillValues bill = ReportSending::ReadBillValues(gCompanyDb, qint64(Val(txtVoucherID->text())));
        const QString answer = ReportSending::SharePdfBySms(pdf, QFileInfo(pdf).completeBaseName(), txtMobile->text(), bill,
                                                            txtBrandingWebsite->text(),
                                                            {m_dealerSmsUrl, m_dealerSmsMobileParam, m_dealerSmsMessageParam});
        MsgBox::Show(answer, MsgBox::vbOKOnly);
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

void frmPrintBill::cmdExcel_Click()
{
    try {
        BillWorkbook::ExportAndOpen(gCompanyDb, qint64(Val(txtVoucherID->text())));
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

bool frmPrintBill::IsProcessRunning() const
{
    return ::IsProcessRunning(QStringLiteral("QR Code Generator.exe"));
}

void frmPrintBill::chkUPIQRCode_Click()
{
    if (m_settingUpi)
        return;
    try {
        gCompanyDb.exec(QStringLiteral("UPDATE Options1 SET ON3 = ?"), {chkUPIQRCode->isChecked() ? 1 : 0});
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

BillPrinting::CopyChoice frmPrintBill::ticked() const
{
    BillPrinting::CopyChoice c;
    c.original = chkOriginalCopy->isChecked();
    c.transporter = chkTransporterCopy->isChecked();
    c.duplicate = chkDuplicatecopy->isChecked();
    c.blank = chkBlankCopy->isChecked();
    c.printMode = m_printMode;
    return c;
}

QString frmPrintBill::templatePath() const
{
    QString p = lblReportFileName->text();
    p.remove(frmPrintBillParts::kPrefix);
    return ReportLayouts::Resolve(p);
}

void frmPrintBill::showInfoError(const std::exception &e)
{
    MsgBox::Show(InfoText(e), MsgBox::vbInformation, QString());
}

void frmPrintBill::GetGenerateUPIQrCode()
{
    QString upiId, payee;
    {
        QSqlQuery q = gCompanyDb.query(QStringLiteral("SELECT coalesce(Add25, ''), coalesce(Add26, '') FROM Company LIMIT 1"));
        if (q.next()) {
            upiId = q.value(0).toString();
            payee = q.value(1).toString();
        }
    }
    const qint64 voucherId = qint64(Val(txtVoucherID->text()));
    if (voucherId == 0) {
        MsgBox::Show(QStringLiteral("Select Invalid Voucher\rPlease Retry to another print"), MsgBox::vbInformation, QString());
        return;
    }
    const auto completeCompany = [](const QString &what) {
        MsgBox::Show(what + QStringLiteral("\rUPI Can't be Blank"), MsgBox::vbInformation, QString());
        if (Windows::IsRegistered(QStringLiteral("frmCompany")))
            Windows::Show(QStringLiteral("frmCompany"));
    };
    if (payee.isEmpty()) {
        completeCompany(QStringLiteral("Enter Payee Name"));
        return;
    }
    if (upiId.isEmpty()) {
        completeCompany(QStringLiteral("Enter UPI ID"));
        return;
    }
    // The amount payable is the bill's total.
    const double amount = gCompanyDb.scalar(QStringLiteral("SELECT coalesce(TotalAmount, 0) FROM Voucher WHERE VoucherID = ?"), {voucherId}).toDouble();
    const QString file = ProgramFolder::path(QStringLiteral("Images/R.jpg"));
    if (!MakeQRCodeBitmap(file, BillPrinting::UpiPaymentLink(payee, upiId, amount)))
        throw ReportError(QStringLiteral("The UPI QR code could not be written."));
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        throw ReportError(QStringLiteral("%1: the UPI QR code could not be read.").arg(file));
    BillPrinting::StoreUpiPicture(gCatalogDb, f.readAll());
}

void frmPrintBill::cmdPreview_Click()
{
    try {
        if (chkUPIQRCode->isChecked())
            GetGenerateUPIQrCode();
        const QString path = templatePath();
        const bool photos = chkPrintPhoto->isChecked();
        if (!photos)
            if (const auto caption = BillPrinting::FirstTickedCaption(ticked()))
                BillPrinting::WriteCopyCaption(gCatalogDb, *caption);
        QSqlQuery q = gCatalogDb.query(photos ? QStringLiteral("SELECT coalesce(OM26, '') FROM Printing ORDER BY rowid LIMIT 1")
                                              : QStringLiteral("SELECT coalesce(OM26, '') FROM Printing ORDER BY N1, rowid LIMIT 1"));
        if (!q.next())
            throw ReportError(QStringLiteral("There is no bill to show."));
        m_sectionPicture = q.value(0).toString();
        ReportPrintPipeline::HandOver h;
        h.layout = path;
        if (photos) {
            h.zoom = 100;
            h.hidePrint = true;
            h.bandHook = m_sectionPicture.isEmpty() ? frmPrintBillParts::SectionPictureHook(0, QStringLiteral("Section5"), m_sectionPicture)
                                                    : frmPrintBillParts::SectionPictureHook(2, QString(), m_sectionPicture);
        } else {
            h.zoom = 110;
            h.orderByN1 = true;
            h.bandHook = frmPrintBillParts::SectionPictureHook(2, QString(), m_sectionPicture);
        }
        ReportPrintPipeline::Show(h);
    } catch (const std::exception &e) {
        showInfoError(e);
    }
}

Report::Document frmPrintBill::billDocument() const
{
    const Report::Layout layout = Report::LoadLayout(templatePath());
    const Report::ReportData data = Report::Snapshot(gCatalogDb, layout, true);
    return Report::Paginate(layout, data, frmPrintBillParts::SectionPictureHook(2, QString(), m_sectionPicture));
}

void frmPrintBill::printCopy()
{
    const Report::Document doc = billDocument();
    std::unique_ptr<QPrinter> printer;
    if (!m_printToFile.isEmpty()) {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(QStringLiteral("%1-%2.pdf").arg(m_printToFile).arg(++m_printed));
    } else {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull())
            throw ReportError(QStringLiteral("No printer is installed. Add a printer, or save the bill as a PDF file."));
        printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    }
    Report::PrintDocument(doc, *printer);
    Q_EMIT copyPrinted(gCatalogDb.scalar(QStringLiteral("SELECT coalesce(T33, '') FROM Printing LIMIT 1")).toString());
}

void frmPrintBill::cmdPrint_Click()
{
    if (chkUPIQRCode->isChecked()) {
        try {
            GetGenerateUPIQrCode();
        } catch (const std::exception &e) {
            showInfoError(e);
            return;
        }
    }
    GetDirectPrint();
}

void frmPrintBill::GetDirectPrint()
{
    formatlocation();
    const BillPrinting::CopyChoice c = ticked();
    try {
        if (m_printMode == QLatin1String("Y")) {
            // One copy, captioned as the original, whatever boxes are ticked.
            BillPrinting::WriteCopyCaption(gCatalogDb, BillPrinting::OriginalCaption());
            printCopy();
        } else if (m_printMode == QLatin1String("U")) {
            if (c.original) {
                BillPrinting::WriteCopyCaption(gCatalogDb, BillPrinting::OriginalCaption());
                printCopy();
            }
            if (c.duplicate) {
                BillPrinting::WriteCopyCaption(gCatalogDb, BillPrinting::DuplicateCaption());
                printCopy();
            }
        } else {
            BillPrinting::WritePrintBillHandOver(gCatalogDb, txtRPTName->text(), c);
            const QString program = ProgramFolder::path(QStringLiteral("Print Bill.exe"));
            if (!QFileInfo::exists(program) || !Companions::StartDetached(program, {}, ProgramFolder::root()))
                MsgBox::Show(QStringLiteral("The bill printer \"Print Bill.exe\" could not be started from the program folder; nothing was printed."),
                             MsgBox::vbExclamation, QString());
        }
    } catch (const std::exception &e) {
        showInfoError(e);
    }
}

void frmPrintBill::GetContinueBillDirectPrint()
{
    formatlocation();
    try {
        printCopy();
    } catch (...) {
        // A direct print reports nothing; a failed copy is simply not printed.
    }
}

void frmPrintBill::GetContinueBillDirectPrintOrg_Dup()
{
    formatlocation();
    for (const QString &caption : {BillPrinting::OriginalCaption(), BillPrinting::DuplicateCaption()}) {
        try {
            BillPrinting::WriteCopyCaption(gCatalogDb, caption);
            printCopy();
        } catch (...) {
        }
    }
}

void frmPrintBill::cmdFreePDF_Click(int index)
{
    QFrame *frames[] = {fraWhatsapp, fraEBill, fraEway, fraEInvoice};
    for (int i = 0; i < 4; ++i) {
        frames[i]->setVisible(i == index);
        cmdFreePDF[i]->setStyleSheet(i == index ? QStringLiteral("background-color:#2787B6; color:#FFFFFF;")
                                                : QStringLiteral("background-color:#FFFFFF; color:#000000;"));
    }
}

void frmPrintBill::cmdEdit_Click(int index)
{
    if (index == 0) {
        if (Windows::IsRegistered(QStringLiteral("frmDesign")))
            Windows::Show(QStringLiteral("frmDesign"));
        return;
    }
    QString p = lblReportFileName->text();
    p.remove(frmPrintBillParts::kPrefix);
    ReportLayouts::OpenInDesigner(p);
}

void frmPrintBill::cmdClose_Click()
{
    Windows::Close(this);
}

void frmPrintBill::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        Windows::Close(this);
        return;
    }
    QWidget::keyPressEvent(event);
}

bool frmPrintBill::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lblJSON) {
        if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            Q_EMIT lblJSONClicked();
            return true;
        }
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
                Q_EMIT lblJSONClicked();
                return true;
            }
        }
    }
    if (watched == cboFormat) {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            formatlocation();
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // Enter never prints: it only moves on to Print.
                formatlocation();
                cmdPrint->setFocus();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}
