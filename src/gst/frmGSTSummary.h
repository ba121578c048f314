#pragma once
// The "GST SUMMARY" window: a period, OK, and the list of input tax,
// output tax and reverse-charge tax by rate with the six boxes (GstSummary).
// "&Print" makes the output folder and opens the print panel: preview of
// the rate rows, workbook of the list, the folder, the PDF handed to the mail
// window for the tax consultant, and the PDF. The print, the PDF and the mail
// carry the period the list was computed for. Esc hides the panel first,
// then closes the window.

#include <QtWidgets/QWidget>
#include <optional>

#include "gst/GstSummary.h"

class PeriodPanel;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

class frmGSTSummary : public QWidget {
    Q_OBJECT
public:
    explicit frmGSTSummary(QWidget *parent = nullptr);

    QLabel *lblHeader, *lblHeader2;
    PeriodPanel *period;
    QPushButton *cmdOK, *cmdClose, *cmdPrint, *cmdClosePanel;
    QTreeWidget *lv1;
    QLineEdit *txtV[6];
    QFrame *fraPrint;
    QPushButton *cmdExcel[5];
    QLineEdit *txtPathName;

    QString PdfFilePath() const { return m_pdfPath; }

public Q_SLOTS:
    void cmdOK_Click();
    void cmdPrint_Click();
    void cmdExcel_Click(int index);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The computed summary, or an empty one of the pickers' period.
    GstSummary::Result shown() const;
    QString outputFile(const char *extension) const;
    void GetExportToExcel();
    void GetGenratePDFFile();
    void handToMail();

    std::optional<GstSummary::Result> m_result;
    QString m_pdfPath;
};
