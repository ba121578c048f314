/*
 * Stages printed lists for the report preview and supplies the heading, dates and date box of the
 * account windows. PrintList writes its rows to the Printing table of the catalog database before
 * it opens the preview, which is then given only the report's file name. The two date functions
 * read the company database and fall back on a default when it gives no usable date.
 */
#include "masters/MastersUi.h"

#include <QtWidgets/QLabel>

#include "common/Db.h"
#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modDates.h"

namespace MastersUi {

QLabel *Header(QWidget *parent, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QStringLiteral("lblHeader"));
    l->setStyleSheet(QStringLiteral("font-weight:bold; font-size:14pt; color:#1F3B73;"));
    return l;
}

void PrintList(const QString &reportFile, const QList<PrintRow> &rows)
{
    // Staging comes first, so the rows are in the table even when no preview window is registered.
    StagePrinting(rows);
    // The preview window of the report pipeline shows the staged rows.
    if (!Windows::IsRegistered(QStringLiteral("frmPrint1"))) {
        MsgBox::Show(QStringLiteral("The report preview is not available in this installation."), MsgBox::vbInformation, QString());
        return;
    }
    QWidget *preview = Windows::Show(QStringLiteral("frmPrint1"));
    Windows::SetControlText(preview, QStringLiteral("lblRPTFileName"), QStringLiteral("RPT File :") + reportFile);
    Windows::Call(preview, "load");
}

void StagePrinting(const QList<PrintRow> &rows)
{
    QStringList company;
    {
        QSqlQuery q = gCompanyDb.query(QStringLiteral("SELECT CompanyName, Address, Address2, City, phone, mobile, TINNo FROM Company LIMIT 1"));
        if (q.next())
            for (int i = 0; i < 7; ++i)
                company << q.value(i).toString();
    }
    // Pads a missing company row to seven empty texts, so that company[i] below stays within
    // range.
    while (company.size() < 7)
        company << QString();
    // Clearing the table and filling it belong to one transaction, committed after the last row.
    DbTransaction tx(gCatalogDb);
    gCatalogDb.exec(QStringLiteral("DELETE FROM Printing"));
    for (const PrintRow &r : rows) {
        QStringList cols;
        QVariantList vals;
        // Each row builds its own column list, so rows may differ in their columns. The names go
        // into the SQL text as they are and must be columns of Printing; the values are bound.
        for (const auto &[c, v] : r.values) {
            cols << c;
            vals << v;
        }
        for (int i = 0; i < 7; ++i) {
            cols << QStringLiteral("c%1").arg(i + 1);
            vals << company[i];
        }
        QStringList marks;
        for (int i = 0; i < cols.size(); ++i)
            marks << QStringLiteral("?");
        gCatalogDb.exec(QStringLiteral("INSERT INTO Printing (%1) VALUES (%2)").arg(cols.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
                        vals);
    }
    tx.commit();
}

QPair<QDate, QDate> FinancialYearBounds()
{
    QDate from = gFYStart, to = gFYEnd;
    try {
        QSqlQuery q = gCompanyDb.query(QStringLiteral("SELECT StartDate, EndDate FROM FinancialYear"));
        while (q.next()) {
            const QDate a = DbValue::fromStoredDate(q.value(0));
            const QDate b = DbValue::fromStoredDate(q.value(1));
            // A row counts only when both dates are readable, so the bounds are never mixed from
            // two sources. With several such rows the last one read wins.
            if (a.isValid() && b.isValid()) {
                from = a;
                to = b;
            }
        }
    } catch (...) {
    }
    return {from, to};
}

QDate LatestVoucherDate()
{
    try {
        const QDate d = DbValue::fromStoredDate(gCompanyDb.scalar(QStringLiteral("SELECT max(EntryDate) FROM Voucher")));
        // An empty Voucher table gives a null maximum, hence no valid date, and today is used.
        if (d.isValid())
            return d;
    } catch (...) {
    }
    return Clock::today();
}

}  // namespace MastersUi

MastersDateBox::MastersDateBox(QWidget *parent) : QDateEdit(parent)
{
    setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    setCalendarPopup(true);
}

QString MastersDateBox::dateText() const
{
    return date().toString(QStringLiteral("dd-MM-yyyy"));
}

void MastersDateBox::setDateText(const QString &text)
{
    const QDate d = ParseUserDate(text);
    // Text that cannot be read as a date leaves the box at its present date.
    if (d.isValid())
        setDate(d);
}
