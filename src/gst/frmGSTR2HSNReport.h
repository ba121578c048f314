#pragma once
// GSTR-2 purchase HSN summary: one row per HSN code with its description, UQC,
// purchased quantity and amounts, and the portal's HSN summary CSV file.

#include "gst/Gstr2Window.h"

class QProgressBar;

class frmGSTR2HSNReport : public Gstr2Window {
    Q_OBJECT
public:
    frmGSTR2HSNReport();
    QPushButton *cmdcsv, *cmdclose;
    QProgressBar *ProgressBar1;
public Q_SLOTS:
    void HSNCodeload();
    void cmdcsv_Click();
};
