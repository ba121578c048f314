#include "books/LedgerPrint.h"

#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include "common/Db.h"
#include "common/XlsxBook.h"
#include "common/modDates.h"
#include "common/modFormat.h"

namespace LedgerPrint {

namespace LedgerPrintParts {

// A stored value as the print writes it: text, a NULL as empty text.
QVariant asText(const QVariant &v)
{
    if (v.isNull())
        return QString(QLatin1String(""));
    if (v.typeId() == QMetaType::Double)
        return PlainNumber(v.toDouble());
    return v.toString();
}

}  // namespace LedgerPrintParts

QStringList CompanyColumns()
{
    return {QStringLiteral("CompanyName"), QStringLiteral("Address"), QStringLiteral("Address2"), QStringLiteral("City"),
            QStringLiteral("phone"),       QStringLiteral("mobile"),  QStringLiteral("DutyType"), QStringLiteral("email")};
}

QList<ReportPrintPipeline::StageRow> PrintRows(const Db &company, const Shown &shown)
{
    using LedgerPrintParts::asText;
    using namespace LedgerView;
    // The account's columns are the same on every row: read once.
    QList<QPair<QString, QVariant>> account;
    {
        QSqlQuery a = company.query(QStringLiteral("SELECT Address, Address2, City, phone, mobile, email, OT23, OT21, "
                                                   "OT22, OT20 FROM Account WHERE AccountID = ?"),
                                    {shown.accountId});
        if (a.next()) {
            static const char *const kCols[] = {"T20", "t21", "T22", "t23", "T24", "T25", "T26", "T27", "T28", "T29"};
            for (int i = 0; i < 10; ++i)
                account << qMakePair(QString::fromLatin1(kCols[i]), asText(a.value(i)));
        }
    }
    QSqlQuery vq(company.database());
    vq.setForwardOnly(true);
    if (!vq.prepare(QStringLiteral("SELECT OT11, OT12, OT13, OT14, OT15, OT16 FROM Voucher WHERE VoucherID = ?")))
        throw DbError(0, vq.lastError().text());

    const QString heading = QStringLiteral("Account of ") + shown.accountName + QStringLiteral("    From  ") + shown.dateText;
    QList<ReportPrintPipeline::StageRow> rows;
    rows.reserve(shown.lines.size());
    int position = 0;
    for (const Line &l : shown.lines) {
        ReportPrintPipeline::StageRow r;
        auto &v = r.values;
        v << qMakePair(QStringLiteral("t1"), DbValue::text(l.cells[Date])) << qMakePair(QStringLiteral("t3"), DbValue::text(l.cells[Type]))
          << qMakePair(QStringLiteral("M1"), DbValue::text(l.cells[Name]));
        if (!l.cells[Particulars].isEmpty())
            v << qMakePair(QStringLiteral("M2"), QVariant(QStringLiteral("(") + l.cells[Particulars] + QStringLiteral(")")));
        v << qMakePair(QStringLiteral("T5"), DbValue::text(l.cells[Unit])) << qMakePair(QStringLiteral("T6"), DbValue::text(l.cells[Weight]))
          << qMakePair(QStringLiteral("T7"), DbValue::text(l.cells[Debit])) << qMakePair(QStringLiteral("T8"), DbValue::text(l.cells[Credit]))
          << qMakePair(QStringLiteral("t9"), DbValue::text(l.cells[RunningBalance])) << qMakePair(QStringLiteral("M3"), QVariant(heading))
          << qMakePair(QStringLiteral("T13"), QVariant(Format2(Val(shown.totals.debit))))
          << qMakePair(QStringLiteral("T14"), QVariant(Format2(Val(shown.totals.credit))))
          << qMakePair(QStringLiteral("T15"), DbValue::text(shown.balance)) << qMakePair(QStringLiteral("T16"), DbValue::text(shown.totals.unit))
          << qMakePair(QStringLiteral("T17"), DbValue::text(shown.totals.weight));
        v += account;
        if (l.voucherId != 0) {
            vq.bindValue(0, l.voucherId);
            if (!vq.exec())
                throw DbError(0, vq.lastError().text());
            if (vq.next())
                for (int i = 0; i < 6; ++i)
                    v << qMakePair(QStringLiteral("T%1").arg(30 + i), asText(vq.value(i)));
            vq.finish();
        }
        v << qMakePair(QStringLiteral("N1"), QVariant(++position));
        rows << r;
    }
    return rows;
}

void StagePrint(const Db &catalog, const Db &company, const Shown &shown)
{
    ReportPrintPipeline::StageHeader head;
    head.companyColumns = CompanyColumns();
    ReportPrintPipeline::Stage(catalog, &company, PrintRows(company, shown), head);
}

QString WorkbookTitle(const Shown &shown)
{
    return shown.header + QStringLiteral(" FROM ") + FormatDMY(shown.from) + QStringLiteral(" To ") + FormatDMY(shown.to);
}

void WriteWorkbook(const QString &path, const QString &companyName, const Shown &shown)
{
    XlsxBook book(path);
    XlsxCellStyle title;
    title.bold = true;
    title.fontSize = 12;
    title.border = true;
    // Written plainly first so that column A is fitted to the titles too.
    book.text(1, 1, companyName, &title);
    book.text(2, 1, WorkbookTitle(shown));
    XlsxCellStyle head;
    head.bold = true;
    head.fontSize = 12;
    head.fontColourSet = true;
    head.fontColour = 0xFFFFFF;
    head.fill = true;
    head.fillColour = 0xB18D30;
    head.border = true;
    for (int c = 1; c < shown.headings.size(); ++c)
        book.text(3, c, shown.headings.at(c), &head);
    XlsxCellStyle cell;
    cell.border = true;
    int row = 4;
    for (const LedgerView::Line &l : shown.lines) {
        for (int c = 1; c < 10; ++c)
            book.text(row, c, l.cells[c], &cell);
        ++row;
    }
    book.fitColumns();
    book.merged(1, 1, 9, companyName, &title);
    book.merged(2, 1, 9, WorkbookTitle(shown));
    book.close();
}

}  // namespace LedgerPrint
