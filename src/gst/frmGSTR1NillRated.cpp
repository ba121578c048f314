/*
 * Lists nil-rated, exempt and non-GST supplies for a period and exports them as a CSV file or a
 * workbook. OK runs l1Load, which passes the query to the inherited load; there is no totals step
 * after it.
 */
#include "gst/frmGSTR1NillRated.h"

#include <QtWidgets/QPushButton>

#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modFormat.h"

GARNAVO_REGISTER_WINDOW(frmGSTR1NillRated)

using namespace Gstr1Sections;

// The empty list stands where other sections give their total captions.
frmGSTR1NillRated::frmGSTR1NillRated()
    : GstSectionWindow({"frmGSTR1NillRated", QStringLiteral("GSTR-1"), QStringLiteral("GSTR-1"), "lblHeader1",
                        QStringLiteral("Nill Rated,Exmp. And Non-GST Outward"), NilHeadings(), {6500, 2800, 2800, 2800},
                        QStringLiteral("lrrr"), {}, QString()})
{
    // Go by the captions here, not the member names: cmdPrint writes the CSV file and cmdJSON the
    // workbook.
    cmdPrint = addButton("cmdPrint", QStringLiteral("C&SV"));
    cmdJSON = addButton("cmdJSON", QStringLiteral("&XLSX"));
    cmdClose = addButton("cmdClose", QStringLiteral("&Close"));
    connect(cmdOK, &QPushButton::clicked, this, &frmGSTR1NillRated::l1Load);
    connect(cmdPrint, &QPushButton::clicked, this,
            [this] { exportCsv(QStringLiteral("exemp"), NilCsvHeadings(), rows()); });
    connect(cmdJSON, &QPushButton::clicked, this, [this] {
        SectionFiles::Sheet s = sheet(QStringLiteral("exemp"), QStringLiteral("exemp"),
                                      QStringLiteral("Summary For Nil rated, exempted and non GST outward supplies (8)"));
        s.headers = NilCsvHeadings();
        // The CSV takes the rows as text, but the workbook needs its three amounts as numbers,
        // hence Val on all but the description.
        for (const QStringList &r : rows())
            s.rows.append({r.at(NilDescription), Val(r.at(NilNilRated)), Val(r.at(NilExempted)), Val(r.at(NilNonGst))});
        exportWorkbook(s);
    });
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
}

void frmGSTR1NillRated::l1Load()
{
    const QDate from = fromDate(), to = toDate();
    load([&] { return Gstr1Sections::l1Load(gCompanyDb, from, to); });
}
