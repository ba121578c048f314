#include "printing/ModVoucherUpdateDesign.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include "common/ErrorBox.h"
#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "company/UserRights.h"
#include "masters/ModVoucherUpdate.h"
#include "printing/ReportDesigns.h"
#include "printing/frmDesignMyReport.h"
#include "ui/grid/LynxGrid.h"

namespace ModVoucherUpdate {

void LoadReportDesignForEdit()
{
    if (!UserRights::CanOpenWindow(QStringLiteral("frmDesignMyReport")))
        return;
    ReportDesigns::DesignForEdit design;
    try {
        design = ReportDesigns::ReadDesignForEdit(gReportDesignDb, gOpenRecordID);
    } catch (const std::exception &e) {
        ShowInfoError(e);
        return;
    }
    auto *w = static_cast<frmDesignMyReport *>(Windows::Show(QStringLiteral("frmDesignMyReport")));
    if (!w)
        return;
    if (design.header) {
        const ReportDesigns::DesignHeader &h = *design.header;
        QString format = h.format;
        if (h.format == ReportDesigns::kStockReportFormat) {
            w->GridLoadStockReport();
            w->cboTransactionType->clear();
            w->cboTransactionType->addItem(ReportDesigns::kStockReportFormat);
            w->cboTransactionType->setCurrentIndex(0);
        } else {
            // Every other design is a register design, also one saved without
            // a format: its own id, name and file are written, so the coming
            // update replaces this design and no other, and it is saved back
            // as a "Register" design that its menu item opens.
            w->GridLoadRegister();
            w->LoadAllCboSaleRegister();
            const int i = w->cboTransactionType->findText(h.kind, Qt::MatchFixedString | Qt::MatchCaseSensitive);
            if (i >= 0)
                w->cboTransactionType->setCurrentIndex(i);
            format = ReportDesigns::kRegisterFormat;
        }
        w->txtPath->setText(h.path);
        w->txtReportName->setText(h.name);
        w->txtReportID->setText(h.id);
        w->txtFormat->setText(format);
    } else {
        // No design row under the id: the coming update may only write that
        // id, never the design the box named before.
        w->txtReportID->setText(QString::number(gOpenRecordID));
    }
    const QSignalBlocker quietPicker(w->Grid);
    w->Grid1->setRedraw(false);
    w->Grid1->Clear();
    for (const ReportDesigns::DesignColumn &c : design.columns) {
        const int row = w->Grid1->AddItem(c.original);
        w->Grid1->setCellText(row, 1, c.writeAs);
        w->Grid1->setCellText(row, 2, c.width);
        w->Grid1->setCellText(row, 3, c.alignment);
        w->Grid1->setCellText(row, 4, c.type);
        for (int r = 0; r < w->Grid->ItemCount(); ++r)
            if (w->Grid->CellText(r, 0) == c.original)
                w->Grid->setRowChecked(r, true);
    }
    // Drawing comes back on also when a Null column name ends the loading.
    w->Grid1->setRedraw(true);
    if (design.stoppedAtNullColumn) {
        ShowInvalidNull();
        return;
    }
    w->cmdSaveReport->setText(QStringLiteral("&Update Design Report"));
    w->fraList->hide();
    w->fraSave->show();
    // Fitted once, after the last row, at the width the shown panel gives it.
    if (w->layout())
        w->layout()->activate();
    w->Grid1->ColForceFit();
}

}  // namespace ModVoucherUpdate
