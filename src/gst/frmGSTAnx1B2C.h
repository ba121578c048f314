#pragma once
// The B2C table of the GST annexure ANX-1 ("B2C Small Invoices"): sales,
// returns and credit notes of buyers without a GSTIN summed by place of
// supply and rate set, six totals, the CSV file and workbook. The list opens
// no voucher.

#include "gst/GstSectionWindow.h"

class frmGSTAnx1B2C : public GstSectionWindow {
    Q_OBJECT
public:
    frmGSTAnx1B2C();
    QLabel *Label16 = nullptr, *Label17 = nullptr;  // "From", "To"
    QPushButton *cmdcsv = nullptr, *cmdxlsx = nullptr, *cmdclose = nullptr;

public Q_SLOTS:
    void B2csload();
    void TotalAmt();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
};
