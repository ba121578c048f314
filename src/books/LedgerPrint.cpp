#include "books/LedgerPrint.h"

#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include <memory>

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

namespace LedgerPrintParts {
// The postings read at a time when the lines are read again.
constexpr qsizetype kStretch = 2048;
qsizetype gStretch = kStretch;
}  // namespace LedgerPrintParts

qsizetype SetStretchForTests(qsizetype postings)
{
    const qsizetype was = LedgerPrintParts::gStretch;
    LedgerPrintParts::gStretch = postings > 0 ? postings : LedgerPrintParts::kStretch;
    return was;
}

std::function<bool(LedgerView::Line &)> LinesOf(const Db &company, const Shown &shown)
{
    using namespace LedgerView;
    if (!shown.lines.isEmpty() || shown.request.accountId == 0) {
        auto at = std::make_shared<qsizetype>(0);
        const QList<Line> lines = shown.lines;
        return [lines, at](Line &out) {
            if (*at >= lines.size())
                return false;
            out = lines.at((*at)++);
            return true;
        };
    }
    struct Reading {
        Reading(const Db &db, const Shown &s) : pager(db, s.request, s.openingValue), opening(s.opening) {}
        Pager pager;
        Line opening;
        bool openingGiven = false;
        QList<Line> stretch;
        qsizetype at = 0;
    };
    auto r = std::make_shared<Reading>(company, shown);
    return [r](Line &out) {
        if (!r->openingGiven) {
            r->openingGiven = true;
            out = r->opening;
            return true;
        }
        while (r->at >= r->stretch.size()) {
            r->stretch.clear();
            r->at = 0;
            if (!r->pager.fetch(&r->stretch, LedgerPrintParts::gStretch))
                return false;
        }
        out = r->stretch.at(r->at++);
        return true;
    };
}

namespace LedgerPrintParts {

// The voucher fields each print row may carry.
const char *const kVoucherColumns[] = {"T30", "T31", "T32", "T33", "T34", "T35"};

// Whether a print of these columns shows a voucher field (no columns: a
// staging, which writes every field).
bool showsVoucherFields(const QStringList *columns)
{
    if (!columns)
        return true;
    for (const QString &c : *columns)
        for (const char *v : kVoucherColumns)
            if (c.trimmed().compare(QLatin1String(v), Qt::CaseInsensitive) == 0)
                return true;
    return false;
}

// The figures under a ledger's lines, the print's footer and the
// workbook's Total row: the totals of the lines handed over so far and the
// running balance of the last that shows one.
struct Footing {
    LedgerView::LineSums sums;
    QString balance;
    void add(const LedgerView::Line &l)
    {
        sums.add(l);
        if (!l.cells[LedgerView::RunningBalance].isEmpty())
            balance = l.cells[LedgerView::RunningBalance];
    }
};

// The lines read for a print, and the totals and closing balance of the
// lines handed over so far: the lines are read again a stretch at a time
// and another counter may save between two stretches, so the footer's
// figures are summed from the lines printed above it.
struct Reading {
    std::function<bool(LedgerView::Line &)> lines;
    // The cells the same on every row, made once: the heading and the
    // account's row.
    QList<QPair<QString, QVariant>> heading, account;
    QSqlQuery voucher;
    bool voucherFields = true;
    int position = 0;
    LedgerView::Line line;
    Footing footing;
};

// The footer's cells: the totals and the closing balance of the lines given.
QList<QPair<QString, QVariant>> closingOf(const Reading &r)
{
    const LedgerView::Totals t = r.footing.sums.totals();
    return {qMakePair(QStringLiteral("T13"), QVariant(t.debit)), qMakePair(QStringLiteral("T14"), QVariant(t.credit)),
            qMakePair(QStringLiteral("T15"), DbValue::text(r.footing.balance)), qMakePair(QStringLiteral("T16"), DbValue::text(t.unit)),
            qMakePair(QStringLiteral("T17"), DbValue::text(t.weight))};
}

// The print rows of the lines, one at a time; each line's voucher row is
// read only for a print that shows its fields.
std::function<bool(ReportPrintPipeline::StageRow &)> rowsOf(const Db &company, const Shown &shown, bool voucherFields,
                                                            const std::shared_ptr<Reading> &r)
{
    using namespace LedgerView;
    r->lines = LinesOf(company, shown);
    r->footing.balance = shown.balance;
    r->voucherFields = voucherFields;
    {
        QSqlQuery a = company.query(QStringLiteral("SELECT Address, Address2, City, phone, mobile, email, OT23, OT21, "
                                                   "OT22, OT20 FROM Account WHERE AccountID = ?"),
                                    {shown.accountId});
        if (a.next()) {
            static const char *const kCols[] = {"T20", "t21", "T22", "t23", "T24", "T25", "T26", "T27", "T28", "T29"};
            for (int i = 0; i < 10; ++i)
                r->account << qMakePair(QString::fromLatin1(kCols[i]), asText(a.value(i)));
        }
    }
    r->heading << qMakePair(QStringLiteral("M3"), QVariant(QStringLiteral("Account of ") + shown.accountName +
                                                           QStringLiteral("    From  ") + shown.dateText));
    if (voucherFields) {
        r->voucher = QSqlQuery(company.database());
        r->voucher.setForwardOnly(true);
        if (!r->voucher.prepare(QStringLiteral("SELECT OT11, OT12, OT13, OT14, OT15, OT16 FROM Voucher WHERE VoucherID = ?")))
            throw DbError(0, r->voucher.lastError().text());
    }
    return [r](ReportPrintPipeline::StageRow &row) {
        if (!r->lines(r->line))
            return false;
        const Line &l = r->line;
        r->footing.add(l);
        auto &v = row.values;
        v.clear();
        v << qMakePair(QStringLiteral("t1"), DbValue::text(l.cells[Date])) << qMakePair(QStringLiteral("t3"), DbValue::text(l.cells[Type]))
          << qMakePair(QStringLiteral("M1"), DbValue::text(l.cells[Name]));
        if (!l.cells[Particulars].isEmpty())
            v << qMakePair(QStringLiteral("M2"), QVariant(QStringLiteral("(") + l.cells[Particulars] + QStringLiteral(")")));
        v << qMakePair(QStringLiteral("T5"), DbValue::text(l.cells[Unit])) << qMakePair(QStringLiteral("T6"), DbValue::text(l.cells[Weight]))
          << qMakePair(QStringLiteral("T7"), DbValue::text(l.cells[Debit])) << qMakePair(QStringLiteral("T8"), DbValue::text(l.cells[Credit]))
          << qMakePair(QStringLiteral("t9"), DbValue::text(l.cells[RunningBalance]));
        v += r->heading;
        v += r->account;
        if (r->voucherFields && l.voucherId != 0) {
            QSqlQuery &vq = r->voucher;
            vq.bindValue(0, l.voucherId);
            if (!vq.exec())
                throw DbError(0, vq.lastError().text());
            if (vq.next())
                for (int i = 0; i < 6; ++i)
                    v << qMakePair(QString::fromLatin1(kVoucherColumns[i]), asText(vq.value(i)));
            vq.finish();
        }
        v << qMakePair(QStringLiteral("N1"), QVariant(++r->position));
        return true;
    };
}

}  // namespace LedgerPrintParts

void StagePrint(const Db &catalog, const Db &company, const Shown &shown)
{
    ReportPrintPipeline::StageHeader head;
    head.companyColumns = CompanyColumns();
    auto reading = std::make_shared<LedgerPrintParts::Reading>();
    head.closing = [reading] { return LedgerPrintParts::closingOf(*reading); };
    ReportPrintPipeline::Stage(catalog, &company, LedgerPrintParts::rowsOf(company, shown, true, reading), head);
}

std::function<std::unique_ptr<Report::RowSource>(const QStringList &)> PrintSource(const Db &catalog, const Db &company,
                                                                                   const Shown &shown)
{
    ReportPrintPipeline::StageHeader head;
    head.companyColumns = CompanyColumns();
    // The rows are made once the layout's columns are known: a layout that
    // shows no voucher field reads no voucher row a line.
    const Db *cat = &catalog, *db = &company;
    return [cat, db, shown, head](const QStringList &columns) {
        auto reading = std::make_shared<LedgerPrintParts::Reading>();
        ReportPrintPipeline::StageHeader withEnd = head;
        withEnd.closing = [reading] { return LedgerPrintParts::closingOf(*reading); };
        return ReportPrintPipeline::StreamedRows(
            *cat, db, LedgerPrintParts::rowsOf(*db, shown, LedgerPrintParts::showsVoucherFields(&columns), reading), withEnd)(columns);
    };
}

QString WorkbookTitle(const Shown &shown)
{
    return shown.header + QStringLiteral(" FROM ") + FormatDMY(shown.from) + QStringLiteral(" To ") + FormatDMY(shown.to);
}

namespace LedgerPrintParts {
void writeWorkbook(XlsxBook &book, const QString &companyName, const Shown &shown, const std::function<bool(LedgerView::Line &)> &lines,
                   const WorkStep &step = {})
{
    XlsxCellStyle title;
    title.bold = true;
    title.fontSize = 12;
    title.border = true;
    XlsxCellStyle head;
    head.bold = true;
    head.fontSize = 12;
    head.fontColourSet = true;
    head.fontColour = 0xFFFFFF;
    head.fill = true;
    head.fillColour = 0xB18D30;
    head.border = true;
    // Every sheet begins with the titles and the headings. The rows go out
    // in order: the merged titles first, counted in column A's width as
    // the titles' own text.
    XlsxListSheets sheets(book, 3, [&](XlsxBook &b) {
        b.merged(1, 1, 9, companyName, &title);
        b.widen(1, int(companyName.size()));
        b.merged(2, 1, 9, WorkbookTitle(shown));
        b.widen(1, int(WorkbookTitle(shown).size()));
        for (int c = 1; c < shown.headings.size(); ++c)
            b.text(3, c, shown.headings.at(c), &head);
    });
    XlsxCellStyle cell;
    cell.border = true;
    // The totals and the closing under the lines are those of the lines
    // written, as the print's footer: they are read again as they are
    // written, and another counter may save meanwhile.
    Footing footing;
    LedgerView::Line l;
    // The posting's leading cells, shown again when its item lines run
    // over a sheet's end.
    LedgerView::Line posting;
    qint64 written = 0;
    // The bar's whole: the lines the load counted, or as many as are written.
    auto whole = [&shown, &written] { return std::max<qint64>(shown.lineCount, written + 1); };
    while (lines(l)) {
        TellStep(step, written, whole());
        ++written;
        const int row = sheets.next();
        const bool item = l.kind == LedgerView::LineKind::Item;
        if (!item)
            posting = l;
        const bool leads = item && sheets.leads(false);
        for (int c = 1; c < 10; ++c) {
            const bool lead = c == LedgerView::Date || c == LedgerView::Type || c == LedgerView::Name;
            const QString &shown = leads && lead ? posting.cells[c] : l.cells[c];
            if (c >= LedgerView::Unit)
                book.figure(row, c, shown, &cell);
            else
                book.text(row, c, shown, &cell);
        }
        footing.add(l);
    }
    XlsxCellStyle total = cell;
    total.bold = true;
    const LedgerView::Totals t = footing.sums.totals();
    const int row = sheets.next();
    book.text(row, LedgerView::Name, QStringLiteral("Total"), &total);
    book.figure(row, LedgerView::Unit, t.unit, &total);
    book.figure(row, LedgerView::Weight, t.weight, &total);
    book.figure(row, LedgerView::Debit, t.debit, &total);
    book.figure(row, LedgerView::Credit, t.credit, &total);
    book.figure(row, LedgerView::RunningBalance, footing.balance, &total);
    book.fitColumns();
    // The book's last write (the whole file packed) runs with the windows
    // answering.
    WaitInSteps(step, whole(), whole(), [&book] { book.close(); });
}
}  // namespace LedgerPrintParts

void WriteWorkbook(const QString &path, const QString &companyName, const Shown &shown)
{
    XlsxBook book(path, QString(), true);
    qsizetype at = 0;
    LedgerPrintParts::writeWorkbook(book, companyName, shown, [&](LedgerView::Line &l) {
        if (at >= shown.lines.size())
            return false;
        l = shown.lines.at(at++);
        return true;
    });
}

void WriteWorkbook(const QString &path, const QString &companyName, const Db &company, const Shown &shown,
                   const WorkStep &step)
{
    XlsxBook book(path, QString(), true);
    LedgerPrintParts::writeWorkbook(book, companyName, shown, LinesOf(company, shown), step);
}

}  // namespace LedgerPrint
