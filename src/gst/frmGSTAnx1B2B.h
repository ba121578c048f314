#pragma once
// The B2B table of the GST annexure ANX-1: the tax lines of registered
// parties' sales, returns and credit notes by voucher, HSN code and rate,
// seven totals, the CSV file and workbook, and a double-click that reopens
// the voucher under the cursor.

#include "gst/GstSectionWindow.h"

class QProgressBar;

class frmGSTAnx1B2B : public GstSectionWindow {
    Q_OBJECT
public:
    frmGSTAnx1B2B();
    QLabel *Label3 = nullptr, *Label2 = nullptr;  // title and subtitle
    QPushButton *cmdcsv = nullptr, *cmdxlsx = nullptr, *cmdClose = nullptr;
    QProgressBar *ProgressBar1 = nullptr;

public Q_SLOTS:
    void B2bload();
    void TotalAmt();
    void OpenSelectedRecord();
};
