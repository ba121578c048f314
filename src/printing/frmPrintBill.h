#pragma once
// The bill print dialog "Print Bill": a caller stages the bill (Printing,
// Printing1), sets gPrintFormatType to the document's kind and shows the
// dialog. It lists the kind's formats (Design), ticks the copies and sets the
// print mode from the what-to-print option, previews one copy in the report
// preview at 110 % (item images: 100 %, no Print there), prints the ticked
// copies by mode Y, U or N (N hands over to the companion "Print Bill.exe"),
// and runs the direct prints of options 8 and 9 once the caller's hand-over
// is done. The rules live in BillPrinting.

#include <QtWidgets/QWidget>

#include "printing/BillPrinting.h"
#include "printing/ReportEngine.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class frmPrintBill : public QWidget {
    Q_OBJECT
public:
    frmPrintBill();

    QLabel *lblHeader;
    QPushButton *cmdFreePDF[4];
    QFrame *fraCopies, *fraFormat;
    QCheckBox *chkOriginalCopy, *chkTransporterCopy, *chkDuplicatecopy, *chkBlankCopy;
    QPushButton *cmdClose;
    QLabel *lblJSON;
    QCheckBox *chkUPIQRCode, *chkPrintPhoto;
    QComboBox *cboFormat;
    QPushButton *cmdPrint, *cmdPreview, *cmdEmail, *cmdExcel;
    QPushButton *cmdEdit0, *cmdEdit1;
    QLabel *lblReportFileName, *lblAttachment;
    QFrame *fraWhatsapp, *fraEBill, *fraEway, *fraEInvoice;
    QLineEdit *txtMobile;
    QPushButton *imgWhatsapp, *cmdPDFSMS;
    // The e-invoice panel: the press, the e-way switch, the result frame
    // (success text 0 and the QR picture) and the refusal box 1.
    QPushButton *cmdGenerate;
    QCheckBox *chkEway;
    QFrame *fraEInvQRCode;
    QPlainTextEdit *txtEInvError[2];
    QLabel *imgQRCode;
    // The e-way bill panel.
    QPushButton *cmdAutoEwayBill;
    QPlainTextEdit *txtEwayError;
    // The E-Bill panel.
    QPushButton *cmdGenerateEBill;
    QLabel *lblEBill;
    QLineEdit *txtRPTName, *txtVoucherID, *txtEmail, *txtTransactionType, *txtBrandingMobile, *txtBrandingWebsite, *txtDetails;

    int PrintWhat() const { return m_printWhat; }
    int FormatSource() const { return m_formatSource; }
    QString PrintMode() const { return m_printMode; }
    QString SectionPictureName() const { return m_sectionPicture; }
    QString DealerSmsUrl() const { return m_dealerSmsUrl; }
    QString DealerSmsMobileParam() const { return m_dealerSmsMobileParam; }
    QString DealerSmsMessageParam() const { return m_dealerSmsMessageParam; }
    // True while the companion QR code generator ("QR Code Generator.exe")
    // runs for this user.
    bool IsProcessRunning() const;
    // Print to files (a PDF printer) named after this stem and the copy's
    // number instead of the default printer.
    void setPrintToFile(const QString &stem) { m_printToFile = stem; }

    // Folders linked above this one give the e-invoice, e-way bill and
    // E-Bill panels their actions: each hook runs at the end of the
    // dialog's construction.
    using PanelHook = void (*)(frmPrintBill *);
    static bool AddPanelHook(PanelHook hook);

public Q_SLOTS:
    void loadformat();
    void formatlocation();
    void GetEwayBillStatus();
    void PartnerInfo();
    void cmdPreview_Click();
    void cmdPrint_Click();
    void GetDirectPrint();
    void GetContinueBillDirectPrint();
    void GetContinueBillDirectPrintOrg_Dup();
    void cmdFreePDF_Click(int index);
    void cmdEdit_Click(int index);
    void chkUPIQRCode_Click();
    void cmdClose_Click();
    // The bill's PDF queued for the WhatsApp sender with the bill's message.
    void GetSendDirectWhatsapp();
    void imgWhatsapp_Click();
    // The dealer's SMS gateway parts (last Develop row), then the branding.
    void GetPackageDetail();
    // The bill's PDF mailed to the e-mail its caller handed over (txtEmail).
    void cmdEmail_Click();
    void SendMailmod();
    // The bill's PDF uploaded, a short link to it, and the link by SMS.
    void cmdPDFSMS_Click();
    // The bill's item lines in a workbook opened in the spreadsheet program.
    void cmdExcel_Click();
    // The bill's UPI payment QR into Printing1 (when the box is ticked).
    void GetGenerateUPIQrCode();

Q_SIGNALS:
    // A copy went to the printer, with the caption its rows carried.
    void copyPrinted(const QString &caption);
    // The label "Create E-Way Bill JSON File" was clicked (or Enter/Space
    // pressed on it).
    void lblJSONClicked();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    BillPrinting::CopyChoice ticked() const;
    QString templatePath() const;
    const class Db &formatDb() const;
    void printCopy();  // throws
    // The bill laid out from the staged rows in N1 order (throws).
    Report::Document billDocument() const;
    void showInfoError(const std::exception &e);

    int m_printWhat = 0;
    int m_formatSource = 0;
    QString m_printMode;
    QString m_sectionPicture;
    QString m_printToFile;
    QString m_dealerSmsUrl, m_dealerSmsMobileParam, m_dealerSmsMessageParam;
    int m_printed = 0;
    BillPrinting::DirectPrint m_direct = BillPrinting::DirectPrint::None;
    bool m_settingUpi = false;
};
