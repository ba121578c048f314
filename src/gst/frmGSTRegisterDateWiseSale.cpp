#include "gst/frmGSTRegisterDateWiseSale.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>

#include "common/ErrorBox.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modWindowHelpers.h"
#include "gst/GstRegisters.h"

GARNAVO_REGISTER_WINDOW(frmGSTRegisterDateWiseSale)

frmGSTRegisterDateWiseSale::frmGSTRegisterDateWiseSale()
    : GstSectionWindow({"frmGSTRegisterDateWiseSale", QStringLiteral("GST REGISTER"),
                        QStringLiteral("GST Regsiter - Date Wise"), "lblHeader1",
                        QStringLiteral("Date Wise Tax % Wise GST Regsiter"), GstRegisters::DateWiseColumns().headings,
                        GstRegisters::DateWiseColumns().widths, GstRegisters::DateWiseColumns().alignment,
                        {QStringLiteral("Total Bills Amount"), QStringLiteral("Taxable Amount"),
                         QStringLiteral("IGST Amount"), QStringLiteral("CGST Amount"), QStringLiteral("SGST Amount"),
                         QStringLiteral("Total Additional Tax"), QStringLiteral("Total Tax Amount")},
                        QString()})
{
    lblHeader1 = Label1;
    const QList<QCheckBox *> classes = addClassBoxes({"chkB2b", "chkB2C", "chkB2BInterstate", "chkB2CSInterstate"});
    chkB2b = classes.at(0);
    chkB2C = classes.at(1);
    chkB2BInterstate = classes.at(2);
    chkB2CSInterstate = classes.at(3);
    txtTranType = addKindBox();
    cmdExcel = addButton("cmdExcel", QStringLiteral("&Excel"));
    cmdClose = addButton("cmdClose", QStringLiteral("&Close"));
    ProgressBar1 = addProgressBar();
    connect(cmdOK, &QPushButton::clicked, this, &frmGSTRegisterDateWiseSale::SimpleLoad);
    connect(cmdExcel, &QPushButton::clicked, this, [this] { ExportWorkbook(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
}

void frmGSTRegisterDateWiseSale::SimpleLoad()
{
    GstRegisters::ClassFilter f;
    f.b2bLocal = chkB2b->isChecked();
    f.b2cLocal = chkB2C->isChecked();
    f.b2bInterstate = chkB2BInterstate->isChecked();
    f.b2cInterstate = chkB2CSInterstate->isChecked();
    const QDate from = fromDate(), to = toDate();
    const QString kinds = txtTranType->text();
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    if (load([&] { return GstRegisters::DateWiseLoad(gCompanyDb, from, to, kinds, f); }))
        TotalAmt();
    ProgressBar1->hide();
}

void frmGSTRegisterDateWiseSale::TotalAmt()
{
    const GstRegisters::Totals t = GstRegisters::DateWiseTotal(rows());
    setTotals({t.bills, t.taxable, t.igst, t.cgst, t.sgst, t.additional, t.tax});
}

QString frmGSTRegisterDateWiseSale::ExportWorkbook()
{
    return ExportListToExcel(Lv1, ListCells::Typed);
}
