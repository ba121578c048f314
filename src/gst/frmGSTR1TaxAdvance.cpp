/*
 * Lays out the advances section with four columns and the five shared total captions, and connects
 * nothing but the close button. No query is run and no rows are set here.
 */
#include "gst/frmGSTR1TaxAdvance.h"

#include <QtWidgets/QPushButton>

#include "common/WindowRegistry.h"

GARNAVO_REGISTER_WINDOW(frmGSTR1TaxAdvance)

frmGSTR1TaxAdvance::frmGSTR1TaxAdvance()
    : GstSectionWindow({"frmGSTR1TaxAdvance", QStringLiteral("GSTR-1"), QStringLiteral("GSTR-1"), "Label1",
                        QStringLiteral("Details of Advance Receipts"),
                        {QStringLiteral("State Code"), QStringLiteral("GST %"), QStringLiteral("Advance Received"),
                         QStringLiteral("Cess")},
                        {2500, 3000, 4000, 4000}, QStringLiteral("lcrr"),
                        GstSectionWindow::FiveTotalLabels(),
                        QString()})
{
    cmdExcel = addButton("cmdExcel", QStringLiteral("C&SV Format"));
    cmdxlsx = addButton("cmdxlsx", QStringLiteral("&xlsx Format"));
    cmdClose = addButton("cmdClose", QStringLiteral("&Close"));
    // Both exports stay disabled because no click handler is connected to them; enabling one needs
    // a handler as well.
    cmdExcel->setEnabled(false);
    cmdxlsx->setEnabled(false);
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
}
