/*
 * Lists the unregistered-party notes that are filed in this section and tells how many rows were
 * left out. OK runs Lv1Load, which reads all the notes, filters them inside the load callback and
 * then sets the label. Both exports start from rows(), so they carry the filtered list and not
 * everything that was read.
 */
#include "gst/frmGSTCDNUR.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modFormat.h"
#include "gst/Gstr1Notes.h"

GARNAVO_REGISTER_WINDOW(frmGSTCDNUR)

using namespace Gstr1Notes;

frmGSTCDNUR::frmGSTCDNUR()
    : GstSectionWindow({"frmGSTCDNUR", QStringLiteral("LIST OF CR./DR. NOTES"), QStringLiteral("List of Cr./Dr. Notes"),
                        "lblHeader1", QStringLiteral("With Unregistered Parties"), CdnurHeadings(),
                        {0, 1500, 2500, 1400, 1400, 1400, 1400, 1500, 1500, 1200, 1500, 1000, 1000, 0, 0, 0},
                        QStringLiteral("llllllllrrrrrrrr"), {}, QString()})
{
    // The label has no text until a load has succeeded.
    lblNetted = new QLabel(this);
    lblNetted->setObjectName(QStringLiteral("lblNetted"));
    lblNetted->setWordWrap(true);
    addOption(lblNetted);
    cmdExcel = addButton("cmdExcel", QStringLiteral("C&SV Format"));
    cmdExport = addButton("cmdExport", QStringLiteral("&xlsx Format"));
    cmdClose = addButton("cmdClose", QStringLiteral("&Close"));
    connect(cmdOK, &QPushButton::clicked, this, &frmGSTCDNUR::Lv1Load);
    connect(cmdExcel, &QPushButton::clicked, this,
            [this] { exportCsv(QStringLiteral("cdnur"), CdnurCsvHeadings(), CdnurCsvRows(rows())); });
    connect(cmdExport, &QPushButton::clicked, this, [this] {
        SectionFiles::Sheet s =
            sheet(QStringLiteral("cdnur"), QStringLiteral("cdnur"), QStringLiteral("Summary For CDNUR(9B)"));
        s.headers = CdnurCsvHeadings();
        s.rows = CdnurSheetRows(rows());
        exportWorkbook(s);
    });
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
}

void frmGSTCDNUR::Lv1Load()
{
    const QDate from = fromDate(), to = toDate();
    // The list is what the return files here: the notes against large
    // invoices ("B2CL"). A note against a small bill is netted into B2C
    // small, so it is left out of the list and of its files, and said so.
    qsizetype netted = 0;
    // The label changes only when load succeeds; after a failure it keeps its earlier text instead
    // of showing a zero that no query gave.
    if (load([&] {
            const Rows all = Gstr1Notes::Lv1Load(gCompanyDb, from, to);
            Rows filed = FiledCdnur(all);
            // Counts list rows: with 12 read and 9 kept, netted is 3. It is declared outside the
            // lambda because load takes only the rows.
            netted = all.size() - filed.size();
            return filed;
        }))
        lblNetted->setText(NettedNotesText(netted));
}
