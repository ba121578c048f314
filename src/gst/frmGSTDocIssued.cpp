/*
 * Lists the ranges of documents issued in a period and exports them. OK runs LISTOFDOCS, which
 * refills rows() from the database; the CSV and workbook buttons each turn those rows into their
 * own layout under the same set of headings.
 */
#include "gst/frmGSTDocIssued.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include "common/WindowRegistry.h"
#include "common/globals.h"

GARNAVO_REGISTER_WINDOW(frmGSTDocIssued)

using namespace Gstr1Sections;

frmGSTDocIssued::frmGSTDocIssued()
    : GstSectionWindow({"frmGSTDocIssued", QStringLiteral("DOCS ISSUED"), QStringLiteral("LIST OF DOCS ISSUED"),
                        // The count of cancelled documents is a number as the total is:
                        // both right-aligned, so their headings never run together.
                        "Label1", QString(), DocsHeadings(), {4500, 2500, 2500, 2500, 2500, 0}, QStringLiteral("lllrrl"),
                        {}, QString()})
{
    // This window shows no second heading line, so the base class's label for it is hidden.
    Label1->hide();
    cmdExcel = addButton("cmdExcel", QStringLiteral("C&SV Format"));
    cmdExport = addButton("cmdExport", QStringLiteral("&xlsx Format"));
    cmdClose = addButton("cmdClose", QStringLiteral("&Close"));
    connect(cmdOK, &QPushButton::clicked, this, &frmGSTDocIssued::LISTOFDOCS);
    connect(cmdExcel, &QPushButton::clicked, this,
            [this] { exportCsv(QStringLiteral("docs"), DocsCsvHeadings(), DocsCsvRows(rows())); });
    connect(cmdExport, &QPushButton::clicked, this, [this] {
        // Two different names go in here, "doc_issue" and "docs", while the CSV export uses "docs"
        // alone. Keep both when copying this block from or to another section.
        SectionFiles::Sheet s = sheet(QStringLiteral("doc_issue"), QStringLiteral("docs"),
                                      QStringLiteral("Summary of documents issued during the tax period (13)"));
        s.headers = DocsCsvHeadings();
        s.rows = DocsSheetRows(rows());
        exportWorkbook(s);
    });
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
}

void frmGSTDocIssued::LISTOFDOCS()
{
    const QDate from = fromDate(), to = toDate();
    // Without the namespace the name would mean this method itself, which takes no arguments.
    load([&] { return Gstr1Sections::LISTOFDOCS(gCompanyDb, from, to); });
}
