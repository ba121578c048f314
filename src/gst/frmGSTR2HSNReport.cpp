#include "gst/frmGSTR2HSNReport.h"

#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>

#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "gst/HsnSummaries.h"

GARNAVO_REGISTER_WINDOW(frmGSTR2HSNReport)

frmGSTR2HSNReport::frmGSTR2HSNReport()
    : Gstr2Window({"frmGSTR2HSNReport", QStringLiteral("HSN REPORT"), QStringLiteral("HSN REPORT"),
                   QStringLiteral("HSN Code Wise GST Purchase Register"), Gstr2Sections::HsnColumns(), Gstr2Sections::HsnTotalLabels()})
{
    cmdcsv = addButton("cmdcsv", QStringLiteral("C&SV Format"));
    cmdclose = addButton("cmdclose", QStringLiteral("&Close"));
    // The whole summary is one grouped query, so the bar only shows while
    // the rows are being placed.
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->hide();
    connect(cmdOK, &QPushButton::clicked, this, &frmGSTR2HSNReport::HSNCodeload);
    connect(cmdcsv, &QPushButton::clicked, this, &frmGSTR2HSNReport::cmdcsv_Click);
    connect(cmdclose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
}

void frmGSTR2HSNReport::HSNCodeload()
{
    ProgressBar1->setValue(0);
    loadSection([](const Gstr2Sections::Period &p) { return Gstr2Sections::HsnLoad(gCompanyDb, p); });
    ProgressBar1->hide();
}

void frmGSTR2HSNReport::cmdcsv_Click()
{
    // The file holds the list as it stands, without a new load.
    exportCsv(QStringLiteral("hsn"), HsnSummaries::HsnCsvHeadings(), HsnSummaries::HsnCsvRows(rows()));
}
