/*
 * Lists the large inter-state B2C invoices of a period and words its heading by the limit in force
 * on the dates chosen. B2clload gets rows and totals in one result: the rows go to the inherited
 * load, the totals to the strip. Both exports read rows() and so repeat the loaded list without a
 * new query.
 */
#include "gst/frmGSTR1A.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modFormat.h"

GARNAVO_REGISTER_WINDOW(frmGSTR1A)

using namespace Gstr1Sections;

namespace frm_gstr1a_detail {

// The heading with the limit the period's invoices are measured by
// ("> 1 Lac" from August 2024; both limits for a period across the change).
QString LimitHeading(const QDate &from, const QDate &to)
{
    // Format 'g' drops trailing zeros: a limit of 250000 reads "2.5" and one of 100000 reads "1".
    // The divisor is a floating-point number so that the half is kept.
    const auto lakh = [](const QDate &d) { return QString::number(B2clLimit(d) / 100000.0, 'g', 3); };
    // Only the two end dates are looked at. A period from a 250000 date to a 100000 date gives
    // "2.5 / 1"; equal limits are written once.
    const QString limit = lakh(from) == lakh(to) ? lakh(from) : lakh(from) + QStringLiteral(" / ") + lakh(to);
    return QStringLiteral("B2C Large Invoices > %1 Lac (Interstate)").arg(limit);
}

}  // namespace frm_gstr1a_detail

frmGSTR1A::frmGSTR1A()
    : GstSectionWindow({"frmGSTR1A", QStringLiteral("GSTR-1"), QStringLiteral("GSTR-1"), "Label1",
                        QStringLiteral("B2C Large Invoices > 2.5 Lac (Interstate)"), B2clHeadings(),
                        {0, 1740, 2200, 2100, 1450, 1450, 1700, 2150, 2000, 0, 0, 0}, QStringLiteral("llllccrrrrrr"),
                        GstSectionWindow::FiveTotalLabels(),
                        QString()})
{
    cmdExcel = addButton("cmdExcel", QStringLiteral("C&SV Format"));
    cmdxlsx = addButton("cmdxlsx", QStringLiteral("&xlsx Format"));
    cmdClose = addButton("cmdClose", QStringLiteral("&Close"));
    connect(cmdOK, &QPushButton::clicked, this, &frmGSTR1A::B2clload);
    connect(cmdExcel, &QPushButton::clicked, this,
            [this] { exportCsv(QStringLiteral("b2cl"), B2clCsvHeadings(), B2clCsvRows(rows())); });
    connect(cmdxlsx, &QPushButton::clicked, this, [this] {
        SectionFiles::Sheet s = sheet(QStringLiteral("b2cl"), QStringLiteral("b2cl"), QStringLiteral("Summary For B2CL(5)"));
        s.headers = B2clCsvHeadings();
        // Each sheet row has nine cells in a fixed order. The empty fifth and ninth keep their
        // columns in place, and Val turns the amounts and the rate from text into numbers.
        for (const QStringList &r : rows())
            s.rows.append({r.at(B2clInvoiceNo), r.at(B2clDate), Val(r.at(B2clValue)), r.at(B2clPlace), QString(),
                           Val(r.at(B2clRate)), Val(r.at(B2clTaxable)), Val(r.at(B2clCess)), QString()});
        exportWorkbook(s);
    });
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
}

void frmGSTR1A::B2clload()
{
    const QDate from = fromDate(), to = toDate();
    // Kept outside the lambda because load takes the rows alone, while the totals are still needed
    // once it has returned.
    B2clResult result;
    const bool loaded = load([&] {
        result = Gstr1Sections::B2clload(gCompanyDb, from, to);
        return result.rows;
    });
    if (!loaded)
        return;
    // Five values in the order of FiveTotalLabels. CGST and SGST are absent because inter-state
    // sales bear IGST.
    setTotals({result.bills, result.taxable, result.igst, result.additional, result.tax});
    Label1->setText(frm_gstr1a_detail::LimitHeading(from, to));
}
