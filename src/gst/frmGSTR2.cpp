/*
 * Lists purchases from registered suppliers on top of Gstr2Window, which supplies the period and
 * the loading. OK passes loadSection a function that queries one period, and a double-click opens
 * the voucher of a loaded row.
 */
#include "gst/frmGSTR2.h"

#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>

#include "common/VoucherOpeners.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"

GARNAVO_REGISTER_WINDOW(frmGSTR2)

frmGSTR2::frmGSTR2()
    : Gstr2Window({"frmGSTR2", QStringLiteral("GSTR-2"), QStringLiteral("GSTR-2"),
                   QStringLiteral("Purchase Invoices From Taxable Person"), Gstr2Sections::B2bColumns(), Gstr2Sections::TaxTotalLabels()})
{
    addRegionChecks();
    addExcelAndClose();
    connect(cmdOK, &QPushButton::clicked, this, &frmGSTR2::cmdOK_Click);
    connect(Lv1, &QTableView::doubleClicked, this, &frmGSTR2::Lvw1_DblClick);
}

void frmGSTR2::cmdOK_Click()
{
    loadSection([](const Gstr2Sections::Period &p) { return Gstr2Sections::B2bLoad(gCompanyDb, p); });
}

void frmGSTR2::Lvw1_DblClick()
{
    if (rows().isEmpty())
        return;
    // Without a current cell the first row is taken. The empty check above makes row 0 valid here.
    const int row = Lv1->currentIndex().isValid() ? Lv1->currentIndex().row() : 0;
    // The id goes into gOpenRecordID as its whole-number part; the voucher
    // opens in the entry window of its kind.
    OpenVoucherForEdit(cell(row, Gstr2Sections::B2bVoucherId));
}
