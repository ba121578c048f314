/*
 * Sets up a report window by passing GstSectionWindow a description of its titles, columns and
 * total captions, then wires three buttons. OK reads the two dates and the kinds text, hands the
 * query to the inherited load, and goes on to the totals when load returns true. Excel takes what
 * rows() holds at the click and runs no query of its own.
 */
#include "gst/frmGSTHSNSummary.h"

#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>

#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modWindowHelpers.h"
#include "gst/GstKinds.h"
#include "gst/HsnSummaries.h"

GARNAVO_REGISTER_WINDOW(frmGSTHSNSummary)

using namespace HsnSummaries;

// Headings, widths and alignment letters match by position: ten widths for the ten letters, so a
// new column needs an entry in each list. The third column has width 0.
frmGSTHSNSummary::frmGSTHSNSummary()
    : GstSectionWindow({"frmGSTHSNSummary", QStringLiteral("HSN CODE SUMMARY"), QStringLiteral("HSN Codes Summary"),
                        "Label1", QStringLiteral("Date wise HSN Codes Sale Report"), DateWiseHeadings(),
                        {1400, 1900, 0, 1800, 1000, 1800, 1800, 1800, 1300, 1900}, QStringLiteral("llcrrrrrrr"),
                        {QStringLiteral("Total Qty"), QStringLiteral("Taxable Amount"), QStringLiteral("IGST Amount"),
                         QStringLiteral("CGST Amount"), QStringLiteral("SGST Amount"),
                         QStringLiteral("Total Additional Tax"), QStringLiteral("Total Tax Amount")},
                        QString()})
{
    Lv1->setObjectName(QStringLiteral("Lvw1"));
    // The kinds a menu hands over; none until a menu writes them.
    txtTranType = new QLineEdit(this);
    txtTranType->setObjectName(QStringLiteral("txtTranType"));
    txtTranType->hide();
    cmdExcel = addButton("cmdExcel", QStringLiteral("&Excel"));
    cmdClose = addButton("cmdClose", QStringLiteral("&Close"));
    connect(cmdOK, &QPushButton::clicked, this, &frmGSTHSNSummary::Lvw1Load);
    connect(cmdExcel, &QPushButton::clicked, this, [this] { ExportRowsToExcel(DateWiseHeadings(), rows()); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
}

void frmGSTHSNSummary::Lvw1Load()
{
    const QDate from = fromDate(), to = toDate();
    const QString kinds = txtTranType->text();
    if (load([&] { return DateWiseLoad(gCompanyDb, from, to, kinds); }))
        TotalSum();
}

void frmGSTHSNSummary::TotalSum()
{
    // setTotals gets bare values, so they must stand in the order of the seven captions given to
    // the constructor, quantity first and total tax last.
    const Totals t = DateWiseTotal(rows());
    setTotals({t.qty, t.taxable, t.igst, t.cgst, t.sgst, t.additional, t.tax});
}
