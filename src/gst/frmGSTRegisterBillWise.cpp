/*
 * Lists GST bills for a period, one set of columns per load, filtered by four classes of customer
 * and place. The loader returns the columns along with the rows; the window keeps the columns so
 * that the export can write the headings that belong to the list shown. The base window holds the
 * rows, and opening a voucher or exporting reads them from there.
 */
#include "gst/frmGSTRegisterBillWise.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>

#include "common/ErrorBox.h"
#include "common/VoucherOpeners.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"

GARNAVO_REGISTER_WINDOW(frmGSTRegisterBillWise)

frmGSTRegisterBillWise::frmGSTRegisterBillWise()
    : GstSectionWindow({"frmGSTRegisterBillWise", QStringLiteral("GST REGISTER"), QStringLiteral("GST BILL REGISTER"),
                        "lblHeader1", QStringLiteral("Tax % Wise GST Bill Register"),
                        GstRegisters::BillWiseInitialColumns().headings, GstRegisters::BillWiseInitialColumns().widths,
                        GstRegisters::BillWiseInitialColumns().alignment, {}, QString()}),
      m_columns(GstRegisters::BillWiseInitialColumns())
{
    lblHeader1 = Label1;
    // The boxes come back in the order of the names given, and at() needs all four to be there.
    // Changing the order of the names means changing the indexes below.
    const QList<QCheckBox *> classes = addClassBoxes({"chkB2b", "chkB2CS", "chkB2BC", "chkB2CSC"});
    chkB2b = classes.at(0);
    chkB2CS = classes.at(1);
    chkB2BC = classes.at(2);
    chkB2CSC = classes.at(3);
    txtTranType = addKindBox();
    cmdExcel = addButton("cmdExcel", QStringLiteral("&Excel"));
    cmdClose = addButton("cmdClose", QStringLiteral("&Close"));
    connect(cmdOK, &QPushButton::clicked, this, &frmGSTRegisterBillWise::Lv1Load);
    connect(cmdExcel, &QPushButton::clicked, this, [this] { ExportWorkbook(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
    connect(Lv1, &QTableView::doubleClicked, this, [this] { OpenSelectedRecord(); });
}

void frmGSTRegisterBillWise::Lv1Load()
{
    // The box names do not spell out their meaning, so this mapping is what counts: chkB2CS is
    // local B2C, chkB2BC is interstate B2B and chkB2CSC is interstate B2C.
    GstRegisters::ClassFilter f;
    f.b2bLocal = chkB2b->isChecked();
    f.b2cLocal = chkB2CS->isChecked();
    f.b2bInterstate = chkB2BC->isChecked();
    f.b2cInterstate = chkB2CSC->isChecked();
    try {
        GstRegisters::BillWise r = GstRegisters::BillWiseLoad(gCompanyDb, fromDate(), toDate(), txtTranType->text(), f);
        // Reached only when the load has succeeded, so after an exception the old headings and
        // rows stay paired. The columns go in before the rows, as the rows are laid out for them.
        m_columns = r.columns;
        setColumns(m_columns.headings, m_columns.widths, m_columns.alignment);
        setRows(std::move(r.rows));
    } catch (const std::exception &e) {
        ShowInfoError(e);
    }
}

// Column 0 holds the id handed to the voucher opener, so it has to stay first in every column set
// the loader returns.
void frmGSTRegisterBillWise::OpenSelectedRecord()
{
    const QModelIndex at = Lv1->currentIndex();
    if (!at.isValid() || rows().isEmpty())
        return;
    ::OpenVoucherForEdit(cell(at.row(), 0));
}

// Uses the headings kept from the last successful load and the rows in the table, so filter boxes
// or dates changed since then do not affect the workbook.
QString frmGSTRegisterBillWise::ExportWorkbook()
{
    const QStringList headings = m_columns.headings;
    const GstRegisters::Rows lines = rows();
    return writeAndOpen(QStringLiteral("GST Register Bill Wise"),
                        [&](const QString &path) { GstRegisters::WriteBillWiseWorkbook(path, headings, lines); });
}
