#pragma once
// The report preview window "PRINT PREVIEW": every report of the program
// ends here. It is handed a layout (label "RPT File :" and the full path,
// then load(), or ShowReport) and keeps the rows of Printing it was handed:
// page view and zoom (a page laid out as it is shown, the pages counted
// meanwhile), Print (the default printer, no prompt), Printer Setup
// (the print dialog; Cancel prints nothing), PDF File (PDFs/, then opened)
// the guarded opening of the layout in the designer, and the sending by
// e-mail and WhatsApp all use those rows, whatever another window stages
// afterwards.

#include <QtWidgets/QWidget>
#include <memory>

#include "printing/ReportEngine.h"
#include "printing/ReportPrintPipeline.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTimer;

class frmPrint1 : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int zoom READ zoom WRITE setZoom)
public:
    frmPrint1();
    ~frmPrint1() override;

    QFrame *fraFile;
    QLabel *lblRPTFileName;
    QScrollArea *CRViewer1;
    QLabel *picPage;
    QComboBox *cboZoom;
    QPushButton *cmdFirst, *cmdPrevious, *cmdNext, *cmdLast;
    QLabel *lblPage;
    QPushButton *cmdPrint, *cmdPrinterSetup, *cmdPDF, *cmdEmail, *cmdWhatsapp, *cmdClose;
    QFrame *fraData;
    QLineEdit *txtToEmail, *txtMobile, *txtFromPartyMessage, *txtDetails, *txtBrandingWebsite, *txtBrandingMobile, *txtJSON;

    // The whole hand-over of a print routine; false (after the usual error
    // message) when the layout or its rows cannot be shown.
    bool ShowReport(const ReportPrintPipeline::HandOver &handOver);

    int zoom() const { return m_zoom; }
    void setZoom(int percent);
    // Every page of the report (they are counted first).
    int pageCount();
    // The pages counted so far.
    int pagesKnown() const;
    // Whether the pages are still being counted.
    bool busy() const;
    int currentPage() const { return m_page; }
    void showPage(int page);
    void showLastPage();
    // The report shown; nullptr when there is none.
    Report::PagedReport *report() const { return m_report.get(); }
    // Every page laid out at once, kept until the next load (a short
    // report's, for a look at all of it); nullptr when there is no report.
    const Report::Document *document() const;
    QString layoutPath() const { return m_layoutPath; }
    // The last PDF made by PDF File.
    QString lastPdf() const { return m_lastPdf; }
    // The PDF made for the last e-mail.
    QString attachmentPath() const { return m_attachment; }
    // Print to this file (a PDF printer) instead of the default printer.
    void setPrintToFile(const QString &path) { m_printToFile = path; }

    // A PDF name in PDFs/ that no earlier file has: the ten-digit stamp
    // "ddmmhhmmss", an optional "_" and digits, then a suffix when taken.
    static QString NewPdfPath(const QString &numberPart = QString());

public Q_SLOTS:
    // Reads the layout named in lblRPTFileName and the rows of Printing
    // (of the label database's Cake for a layout of that buffer).
    bool load();
    void cmdPrint_Click();
    void cmdPrinterSetup_Click();
    void cmdPDF_Click();
    void cmdClose_Click();
    // The report's PDF mailed to txtToEmail (asked for when empty).
    void cmdEmail_Click();
    // The report's PDF queued for the WhatsApp sender.
    void cmdWhatsapp_Click();
    void SendMailmod();
    void lblRPTFileName_DblClick();
    void PartnerInfo();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static QString kPrefixText();
    bool loadReport();
    bool exportPdf(const QString &path);
    void printOn(bool prompt);
    void countOn();
    void showPageLabel();
    bool pageKey(QKeyEvent *event);

    std::unique_ptr<Report::PagedReport> m_report;
    Report::BandHook m_hook;
    std::function<std::unique_ptr<Report::RowSource>(const QStringList &columns)> m_rows;
    QTimer *m_counting = nullptr;
    mutable std::unique_ptr<Report::Document> m_whole;
    bool m_shownFinal = false;  // the page shown was laid out with the page count
    QString m_layoutPath;
    QString m_lastPdf;
    QString m_attachment;
    QString m_printToFile;
    bool m_orderByN1 = false;
    int m_zoom = 115;
    int m_page = 0;
};
