/*
 * Puts the registered-party notes into the shared section window and wires its buttons. OK runs
 * ListOfCDNR, which refills rows(). The CSV and workbook buttons reshape those same rows through
 * separate functions, so neither queries the database here.
 */
#include "gst/frmGSTCDNR.h"

#include <QtWidgets/QPushButton>

#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modFormat.h"
#include "gst/Gstr1Notes.h"

GARNAVO_REGISTER_WINDOW(frmGSTCDNR)

using namespace Gstr1Notes;

frmGSTCDNR::frmGSTCDNR()
    : GstSectionWindow({"frmGSTCDNR", QStringLiteral("List of Cr./Dr. Notes"), QStringLiteral("List of Cr./Dr. Notes"),
                        "lblHeader1", QStringLiteral("With Registered Parties"), CdnrHeadings(),
                        {0, 1500, 2500, 1400, 1400, 1400, 1400, 1800, 1500, 1500, 1200, 1500, 1000, 1000, 0, 0, 0, 0},
                        QStringLiteral("lllllllllrrrrrrrrl"), {}, QString()})
{
    cmdExcel = addButton("cmdExcel", QStringLiteral("C&SV Format"));
    cmdExport = addButton("cmdExport", QStringLiteral("&xlsx Format"));
    cmdClose = addButton("cmdClose", QStringLiteral("&Close"));
    connect(cmdOK, &QPushButton::clicked, this, &frmGSTCDNR::ListOfCDNR);
    connect(cmdExcel, &QPushButton::clicked, this,
            [this] { exportCsv(QStringLiteral("cdnr"), CdnrCsvHeadings(), CdnrCsvRows(rows())); });
    connect(cmdExport, &QPushButton::clicked, this, [this] {
        SectionFiles::Sheet s = sheet(QStringLiteral("cdnr"), QStringLiteral("cdnr"), QStringLiteral("Summary For CDNR(9B)"));
        s.headers = CdnrCsvHeadings();
        // Index 9 is the tenth heading. CdnrSheetRows has to leave out the same column, or the
        // values after it would stand under the wrong headings.
        s.headers.removeAt(9);  // the sheet has no "Applicable % of Tax Rate" column
        s.rows = CdnrSheetRows(rows());
        exportWorkbook(s);
    });
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
}

void frmGSTCDNR::ListOfCDNR()
{
    const QDate from = fromDate(), to = toDate();
    // The namespace is needed: the bare name would find this method, which takes no arguments.
    load([&] { return Gstr1Notes::ListOfCDNR(gCompanyDb, from, to); });
}
