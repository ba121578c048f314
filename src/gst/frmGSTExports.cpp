/*
 * Lists a period's export invoices and writes them to a CSV file or a workbook. OK runs
 * LoadAllExportInvoice, which refills rows(). The CSV rows come from a ready-made function, while
 * the workbook rows are put together in this window from the same list, cell by cell.
 */
#include "gst/frmGSTExports.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modFormat.h"

GARNAVO_REGISTER_WINDOW(frmGSTExports)

using namespace Gstr1Sections;

frmGSTExports::frmGSTExports()
    : GstSectionWindow({"frmGSTExports", QStringLiteral("EXPORT INVOICES"), QStringLiteral("LIST OF EXPORT INVOICES"),
                        "Label1", QString(), ExportHeadings(),
                        {0, 1400, 1400, 1400, 1500, 1200, 1700, 1700, 1000, 1700, 1500}, QStringLiteral("llllrlllcrr"),
                        {}, QString()})
{
    Label1->hide();
    cmdExcel = addButton("cmdExcel", QStringLiteral("C&SV Format"));
    cmdExport = addButton("cmdExport", QStringLiteral("&xlsx Format"));
    cmdClose = addButton("cmdClose", QStringLiteral("&Close"));
    connect(cmdOK, &QPushButton::clicked, this, &frmGSTExports::LoadAllExportInvoice);
    connect(cmdExcel, &QPushButton::clicked, this,
            [this] { exportCsv(QStringLiteral("exp"), ExportCsvHeadings(), ExportCsvRows(rows())); });
    connect(cmdExport, &QPushButton::clicked, this, [this] {
        SectionFiles::Sheet s = sheet(QStringLiteral("exp"), QStringLiteral("exp"), QStringLiteral("Summary For EXP(6)"));
        s.headers = ExportCsvHeadings();
        // The ten cells have to follow the order of ExportCsvHeadings, since nothing here ties a
        // cell to its heading. Invoice value, rate and taxable amount go through Val to be stored
        // as numbers; the others, the cess among them, stay text.
        for (const QStringList &r : rows())
            s.rows.append({r.at(ExpType), r.at(ExpInvoiceNo), r.at(ExpDate), Val(r.at(ExpValue)), r.at(ExpPort),
                           r.at(ExpShippingBillNo), r.at(ExpShippingBillDate), Val(r.at(ExpRate)), Val(r.at(ExpTaxable)),
                           r.at(ExpCess)});
        exportWorkbook(s);
    });
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
}

void frmGSTExports::LoadAllExportInvoice()
{
    const QDate from = fromDate(), to = toDate();
    // The namespace picks the query function over this method, which has the same name but takes
    // no arguments.
    load([&] { return Gstr1Sections::LoadAllExportInvoice(gCompanyDb, from, to); });
}
