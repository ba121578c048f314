#pragma once
// Small pieces the account windows share: the heading label, a date box that
// callers can write as "dd-MM-yyyy" text by its name, the report staging of a
// printed list, and the company's financial-year bounds.

#include <QtCore/QDate>
#include <QtWidgets/QDateEdit>

class QLabel;
class QWidget;

namespace MastersUi {

QLabel *Header(QWidget *parent, const QString &text);

// Empties the print staging table and fills it: one row per list row with
// the given columns, plus the company header c1..c7. Then hands the named
// report to the preview window when one is present; otherwise says so.
// Throws DbError.
struct PrintRow {
    QList<QPair<QString, QVariant>> values;  // staging column -> value
};
void PrintList(const QString &reportFile, const QList<PrintRow> &rows);
// The staging alone, in one transaction (a print dialog shows the rows).
void StagePrinting(const QList<PrintRow> &rows);

// The open financial year (FinancialYear row; the globals when it is empty).
QPair<QDate, QDate> FinancialYearBounds();
// The latest voucher date, or today.
QDate LatestVoucherDate();

}  // namespace MastersUi

// A date picker shown as "dd-MM-yyyy" whose text callers can write.
class MastersDateBox : public QDateEdit {
    Q_OBJECT
    Q_PROPERTY(QString text READ dateText WRITE setDateText)
public:
    explicit MastersDateBox(QWidget *parent = nullptr);
    QString dateText() const;
    void setDateText(const QString &text);
};
