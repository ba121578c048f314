#include "gst/frmGSTRegisterBillWise.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>

#include "common/ErrorBox.h"
#include "common/VoucherOpeners.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"

GARNAVO_REGISTER_WINDOW(frmGSTRegisterBillWise)

namespace {
QCheckBox *billWiseClassBox(QWidget *parent, const char *name, const QString &caption)
{
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setChecked(true);
    return box;
}
}  // namespace

frmGSTRegisterBillWise::frmGSTRegisterBillWise()
    : GstSectionWindow({"frmGSTRegisterBillWise", QStringLiteral("GST REGISTER"), QStringLiteral("GST BILL REGISTER"),
                        "lblHeader1", QStringLiteral("Tax % Wise GST Bill Register"),
                        GstRegisters::BillWiseInitialColumns().headings, GstRegisters::BillWiseInitialColumns().widths,
                        GstRegisters::BillWiseInitialColumns().alignment, {}, QString()}),
      m_columns(GstRegisters::BillWiseInitialColumns())
{
    lblHeader1 = Label1;
    chkB2b = billWiseClassBox(this, "chkB2b", QStringLiteral("B2B Local"));
    chkB2CS = billWiseClassBox(this, "chkB2CS", QStringLiteral("B2C (S) Local"));
    chkB2BC = billWiseClassBox(this, "chkB2BC", QStringLiteral("B2B Interstate"));
    chkB2CSC = billWiseClassBox(this, "chkB2CSC", QStringLiteral("B2C (S) Interstate"));
    auto *classes = new QGridLayout;
    classes->addWidget(chkB2b, 0, 0);
    classes->addWidget(chkB2CS, 1, 0);
    classes->addWidget(chkB2BC, 0, 1);
    classes->addWidget(chkB2CSC, 1, 1);
    addOption(classes);
    // The kinds a menu hands over; none until a menu writes them.
    txtTranType = new QLineEdit(this);
    txtTranType->setObjectName(QStringLiteral("txtTranType"));
    txtTranType->hide();
    cmdExcel = addButton("cmdExcel", QStringLiteral("&Excel"));
    cmdClose = addButton("cmdClose", QStringLiteral("&Close"));
    connect(cmdOK, &QPushButton::clicked, this, &frmGSTRegisterBillWise::Lv1Load);
    connect(cmdExcel, &QPushButton::clicked, this, [this] { ExportWorkbook(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
    connect(Lv1, &QTableView::doubleClicked, this, [this] { OpenSelectedRecord(); });
}

void frmGSTRegisterBillWise::Lv1Load()
{
    GstRegisters::ClassFilter f;
    f.b2bLocal = chkB2b->isChecked();
    f.b2cLocal = chkB2CS->isChecked();
    f.b2bInterstate = chkB2BC->isChecked();
    f.b2cInterstate = chkB2CSC->isChecked();
    try {
        GstRegisters::BillWise r = GstRegisters::BillWiseLoad(gCompanyDb, fromDate(), toDate(), txtTranType->text(), f);
        m_columns = r.columns;
        setColumns(m_columns.headings, m_columns.widths, m_columns.alignment);
        setRows(std::move(r.rows));
    } catch (const std::exception &e) {
        ShowInfoError(e);
    }
}

void frmGSTRegisterBillWise::OpenSelectedRecord()
{
    const QModelIndex at = Lv1->currentIndex();
    if (!at.isValid() || rows().isEmpty())
        return;
    ::OpenVoucherForEdit(cell(at.row(), 0));
}

QString frmGSTRegisterBillWise::ExportWorkbook()
{
    const QStringList headings = m_columns.headings;
    const GstRegisters::Rows lines = rows();
    return writeAndOpen(QStringLiteral("GST Register Bill Wise"),
                        [&](const QString &path) { GstRegisters::WriteBillWiseWorkbook(path, headings, lines); });
}
