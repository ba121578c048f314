#include "gst/frmGSTRegisterDateWiseSale.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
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

namespace {
QCheckBox *dateWiseClassBox(QWidget *parent, const char *name, const QString &caption)
{
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setChecked(true);
    return box;
}
}  // namespace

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
    chkB2b = dateWiseClassBox(this, "chkB2b", QStringLiteral("B2B Local"));
    chkB2C = dateWiseClassBox(this, "chkB2C", QStringLiteral("B2C (S) Local"));
    chkB2BInterstate = dateWiseClassBox(this, "chkB2BInterstate", QStringLiteral("B2B Interstate"));
    chkB2CSInterstate = dateWiseClassBox(this, "chkB2CSInterstate", QStringLiteral("B2C (S) Interstate"));
    auto *classes = new QGridLayout;
    classes->addWidget(chkB2b, 0, 0);
    classes->addWidget(chkB2C, 1, 0);
    classes->addWidget(chkB2BInterstate, 0, 1);
    classes->addWidget(chkB2CSInterstate, 1, 1);
    addOption(classes);
    // The kind a menu hands over; none until a menu writes it.
    txtTranType = new QLineEdit(this);
    txtTranType->setObjectName(QStringLiteral("txtTranType"));
    txtTranType->hide();
    cmdExcel = addButton("cmdExcel", QStringLiteral("&Excel"));
    cmdClose = addButton("cmdClose", QStringLiteral("&Close"));
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->hide();
    layout()->addWidget(ProgressBar1);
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
