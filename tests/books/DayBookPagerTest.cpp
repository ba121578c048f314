// The day book read a stretch of days at a time, its totals from the stored
// sums and its print written as it reads, against the whole period read at
// once and sorted, over generated books with days stored with a time, lines
// of the second books' kinds (one in another case) and a line of an odd side.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QTimer>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtSql/QSqlQuery>
#include <QtGui/QKeyEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTableView>
#include <algorithm>
#include <iostream>
#include <limits>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include "books/DayBookData.h"
#include "books/DayBookRowsModel.h"
#include "books/DayBookSql.h"
#include "books/frmDayBook.h"
#include "books/frmLedger.h"
#include "books/LedgerView.h"
#include "common/BackgroundRead.h"
#include "common/Db.h"
#include "common/globals.h"
#include "common/modUpdateMasterBalance.h"
#include "common/ProgramFolder.h"
#include "common/XlsxReader.h"
#include "common/WindowRegistry.h"
#include "printing/frmPrint1.h"
#include "ui/controls/progress/WorkProgress.h"
#include "printing/ReportEngine.h"
#include "printing/ReportLayout.h"
#include "support/BooksGenerator.h"
#include "support/StatementLog.h"
#include "support/TestEnv.h"
#include "ui/controls/period/PeriodPanel.h"
#include "support/XlsxShown.h"

namespace DayBookPagerTest {

const char *const kMyBookKinds = "('Stock Issue', 'Stock Receive', 'Simple Payment', 'Simple Receipt')";

// The period's lines read in one statement and put in the list's order
// afterwards, as the day book read them before it read by stretches.
std::vector<DayBook::Line> wholePeriod(const Db &db, const DayBook::Query &query)
{
    QString sql = QStringLiteral(
        "SELECT l.VoucherID, l.EntryDate, l.TranType, l.AccountName, l.OM6, l.DC, l.Amount, l.rowid FROM Ledger l "
        "NOT INDEXED WHERE l.EntryDate >= ? AND l.EntryDate < ?");
    QVariantList params{DbValue::toIsoDate(query.from), DbValue::toIsoDate(query.to.addDays(1))};
    if (query.view == QLatin1String("DAY BOOK"))
        sql += QStringLiteral(" AND coalesce(l.TranType, '') NOT IN ") + QLatin1String(kMyBookKinds);
    else if (query.view == QLatin1String("MY DAY BOOK"))
        sql += QStringLiteral(" AND l.TranType IN ") + QLatin1String(kMyBookKinds);
    QStringList match;
    auto box = [&](const QString &text, const char *column) {
        if (text.isEmpty())
            return;
        match << QStringLiteral("ACCESSLIKE(?, %1)").arg(QLatin1String(column));
        params << text + QLatin1Char('*');
    };
    box(query.account, "s.AccountName");
    box(query.kind, "s.TranType");
    box(query.narration, "s.OM6");
    box(query.amount, "PLAINNUMBER(s.Amount)");
    if (!match.isEmpty())
        sql += QStringLiteral(" AND EXISTS (SELECT 1 FROM Ledger s WHERE s.VoucherID = l.VoucherID AND ") +
               match.join(QStringLiteral(" AND ")) + QLatin1Char(')');
    std::vector<DayBook::Line> lines;
    DayBookSql::Reader r(db, sql, params);
    while (r.next()) {
        DayBook::Line &l = lines.emplace_back();
        l.voucherId = r.int64(0);
        l.date = r.date(1);
        l.tranType = r.text(2);
        l.accountName = r.text(3);
        if (!r.isNull(4))
            l.narration = r.text(4);
        const std::string_view dc = r.raw(5);
        l.side = dc.empty() ? 0 : ushort(QChar::toUpper(uint(uchar(dc.front()))));
        l.debit = dc == "D";
        l.amount = r.number(6);
        l.stored = r.int64(7);
    }
    std::sort(lines.begin(), lines.end(), [](const DayBook::Line &a, const DayBook::Line &b) {
        return std::tie(a.date, a.voucherId, a.side, a.stored) < std::tie(b.date, b.voucherId, b.side, b.stored);
    });
    for (size_t i = 0; i < lines.size(); ++i)
        lines[i].firstOfVoucher = i == 0 || lines[i].voucherId != lines[i - 1].voucherId;
    return lines;
}

// Every column the list shows, with the line's place in its voucher.
QStringList shown(const std::vector<DayBook::Line> &lines)
{
    QStringList out;
    for (const DayBook::Line &l : lines) {
        QStringList cells;
        for (int c = 0; c < DayBook::kColumns; ++c)
            cells << DayBook::ColumnText(l, c);
        out << cells.join(QLatin1Char('|')) + QStringLiteral("|%1|%2").arg(l.stored).arg(l.firstOfVoucher);
    }
    return out;
}

class DayBookPager : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        if (HasFatalFailure())
            return;
        BooksPlan plan;
        plan.parties = 40;
        plan.expenseAccounts = 5;
        plan.items = 4;
        plan.batchesPerItem = 1;
        plan.vouchers = 2500;
        plan.myBooksShare = 0.2;
        GenerateBooks(gCompanyDb, plan);
        // Vouchers of the second books' kinds, one kind written in another
        // case, and days stored with a time of day (one on a month's last day).
        gCompanyDb.exec(QStringLiteral("UPDATE Ledger SET TranType = 'Simple Payment' WHERE VoucherID % 13 = 0"));
        gCompanyDb.exec(QStringLiteral("UPDATE Ledger SET TranType = 'Stock Issue' WHERE VoucherID % 17 = 0"));
        gCompanyDb.exec(QStringLiteral("UPDATE Ledger SET TranType = 'simple receipt' WHERE VoucherID % 19 = 0"));
        gCompanyDb.exec(QStringLiteral("UPDATE Ledger SET EntryDate = EntryDate || ' 10:30:00' WHERE VoucherID % 7 = 0"));
        gCompanyDb.exec(QStringLiteral("UPDATE Ledger SET EntryDate = '2025-06-30 18:00:00' WHERE VoucherID % 29 = 0"));
        // A day below a month's first, which the month's sums hold and a
        // period from the first leaves out.
        gCompanyDb.exec(QStringLiteral("UPDATE Ledger SET EntryDate = '2025-04-00' WHERE VoucherID = (SELECT min(VoucherID) "
                                       "FROM Ledger WHERE EntryDate >= '2025-04-05')"));
    }
};

struct Case {
    const char *name;
    QDate from, to;
    const char *view;
    const char *account = "", *kind = "", *amount = "";
};

const Case kCases[] = {
    {"year", {2025, 4, 1}, {2026, 3, 31}, "DAY BOOK"},
    {"year of the second books", {2025, 4, 1}, {2026, 3, 31}, "MY DAY BOOK"},
    {"year of both", {2025, 4, 1}, {2026, 3, 31}, "FULL DAY BOOK"},
    {"a month", {2025, 6, 1}, {2025, 6, 30}, "DAY BOOK"},
    {"parts of three months", {2025, 6, 10}, {2025, 8, 17}, "FULL DAY BOOK"},
    {"a day with times", {2025, 6, 30}, {2025, 6, 30}, "DAY BOOK"},
    {"an account searched", {2025, 4, 1}, {2026, 3, 31}, "DAY BOOK", "party 1"},
    {"a kind and an amount", {2025, 5, 1}, {2025, 9, 30}, "FULL DAY BOOK", "", "sa", "1"},
    {"an account searched in a week", {2025, 6, 1}, {2025, 6, 7}, "DAY BOOK", "party 1"},
    {"a kind searched in a week of the second books", {2025, 6, 1}, {2025, 6, 7}, "MY DAY BOOK", "", "s"},
    {"before the books", {2024, 4, 1}, {2024, 4, 30}, "DAY BOOK"},
    {"backwards", {2025, 6, 30}, {2025, 6, 1}, "DAY BOOK"},
};

DayBook::Query queryOf(const Case &c)
{
    DayBook::Query q;
    q.from = c.from;
    q.to = c.to;
    q.view = QString::fromLatin1(c.view);
    q.account = QString::fromLatin1(c.account);
    q.kind = QString::fromLatin1(c.kind);
    q.amount = QString::fromLatin1(c.amount);
    return q;
}

// The rows a print hands straight to the preview, asked for every column
// of Printing, the figures of the end laid on the last row as the footers
// read it, and written as QueryRows writes the table's rows; *count the
// rows.
std::string sourceRows(const PrintRowsSource &print, qint64 *count)
{
    QStringList columns;
    QSqlQuery q = gCatalogDb.query(QStringLiteral("SELECT name FROM pragma_table_info('Printing') ORDER BY cid"));
    while (q.next())
        columns << q.value(0).toString();
    const std::unique_ptr<Report::RowSource> source = print(columns);
    std::vector<QVector<QVariant>> rows;
    QVector<QVariant> row;
    while (source->next(row))
        rows.push_back(row);
    if (!rows.empty())
        for (const auto &[column, value] : source->closing())
            rows.back()[column] = value;
    *count = qint64(rows.size());
    QStringList out;
    for (const QVector<QVariant> &r : rows) {
        QStringList cells;
        for (int i = 0; i < columns.size(); ++i) {
            const QVariant v = r.value(i);
            cells << columns[i] + QLatin1Char('=') +
                         (v.isNull() ? QStringLiteral("NULL") : QString::fromLatin1(v.typeName()) + QLatin1Char(':') + v.toString());
        }
        out << cells.join(QStringLiteral(", "));
    }
    return out.join(QLatin1Char('\n')).toStdString();
}

TEST_F(DayBookPager, StretchesTotalsAndPrintAreThoseOfThePeriodReadAtOnce)
{
    // Once with the sums as kept, once with a line of an odd side, which the
    // sums can't place (its figures then come from the lines).
    for (const bool oddSide : {false, true}) {
        if (oddSide)
            gCompanyDb.exec(QStringLiteral("UPDATE Ledger SET DC = 'd' WHERE rowid = (SELECT min(rowid) FROM Ledger "
                                           "WHERE EntryDate >= '2025-06-01' AND DC = 'D')"));
        for (const Case &c : kCases) {
            SCOPED_TRACE(std::string(c.name) + (oddSide ? " (odd side)" : ""));
            const DayBook::Query q = queryOf(c);
            const std::vector<DayBook::Line> want = wholePeriod(gCompanyDb, q);
            if (c.from < c.to && c.from.year() == 2025)
                EXPECT_GT(want.size(), 0u);
            const QStringList wantShown = shown(want);
            const std::vector<DayBook::Line> loaded = DayBook::Load(gCompanyDb, q);
            EXPECT_EQ(shown(loaded), wantShown);
            // A list that keeps a part of the period's lines takes no room
            // for all of them.
            if (!q.account.isEmpty() || !q.kind.isEmpty() || q.view == QLatin1String("MY DAY BOOK"))
                EXPECT_LE(loaded.capacity(), std::max<size_t>(2 * want.size(), 64));

            // A few lines at a time, the stretches joined, and whole days each.
            DayBook::Pager pager(gCompanyDb, q);
            std::vector<DayBook::Line> joined;
            int fetches = 0;
            while (true) {
                const size_t before = joined.size();
                if (!pager.fetch(&joined, 50))
                    break;
                ++fetches;
                if (!pager.atEnd())
                    EXPECT_NE(joined.back().date, want[joined.size()].date);
                EXPECT_GT(joined.size(), before);
            }
            EXPECT_TRUE(pager.atEnd());
            EXPECT_FALSE(pager.fetch(&joined, 50));
            EXPECT_EQ(shown(joined), wantShown);
            if (want.size() > 500)
                EXPECT_GT(fetches, 3);

            const DayBook::Totals total = DayBook::Total(gCompanyDb, q), wantTotal = DayBook::Total(want);
            EXPECT_EQ(total.debit, wantTotal.debit);
            EXPECT_EQ(total.credit, wantTotal.credit);

            // The print read by stretches writes the rows the whole list writes.
            if (!q.account.isEmpty() || q.view == QLatin1String("MY DAY BOOK") || c.from > c.to) {
                qint64 rows = 0;
                const std::string streamed = sourceRows(DayBook::PrintRows(gCatalogDb, gCompanyDb, q, q.view), &rows);
                DayBook::StagePrint(gCatalogDb, gCompanyDb, want, wantTotal, q.view, q.from, q.to);
                EXPECT_EQ(streamed, QueryRows(gCatalogDb, QStringLiteral("SELECT * FROM Printing ORDER BY N1")));
                EXPECT_EQ(rows, qint64(want.size()));
            }
        }
    }
}

// The sums answer the totals of the books without a search; the totals stay
// the lines' when the sums can't answer (a line without a whole-number
// account, a file without the sums).
TEST_F(DayBookPager, TotalsFromTheSumsOrTheLines)
{
    const DayBook::Query q = queryOf(kCases[0]);
    const DayBook::Totals want = DayBook::Total(wholePeriod(gCompanyDb, q));
    ASSERT_TRUE(Balance::SidesFromSums(gCompanyDb, q.from, q.to).has_value());
    const char *const breaks[] = {
        "INSERT INTO Ledger (VoucherID, EntryDate, AccountID, AccountName, DC, Amount, Amount1, TranType) "
        "VALUES (900001, '2025-07-01', NULL, 'Nobody', 'D', 12.5, 12.5, 'Journal')",
        "UPDATE Ledger SET AccountID = 'x' WHERE VoucherID = 900001",
        "DROP TRIGGER trLedgerMonthUpdate",
    };
    DayBook::Totals shifted = want;
    for (const char *sql : breaks) {
        SCOPED_TRACE(sql);
        gCompanyDb.exec(QString::fromLatin1(sql));
        EXPECT_FALSE(Balance::SidesFromSums(gCompanyDb, q.from, q.to).has_value());
        const DayBook::Totals wantNow = DayBook::Total(wholePeriod(gCompanyDb, q));
        const DayBook::Totals got = DayBook::Total(gCompanyDb, q);
        EXPECT_EQ(got.debit, wantNow.debit);
        EXPECT_EQ(got.credit, wantNow.credit);
        shifted = got;
    }
    EXPECT_NE(shifted.debit, want.debit);  // the added line counts
}

// The totals of a list read in part are those of the whole list, in every
// case (searched or not), whatever a fetch asks for (a few lines, read
// ahead of a stretch, or more than a stretch), at several points of its
// reading, and from a pager going on from the place as the window's does.
TEST_F(DayBookPager, TheTotalsOfAListReadInPartAreTheWholeLists)
{
    bool sawAhead = false, sawAheadSearched = false;
    for (const Case &c : kCases) {
        const DayBook::Query q = queryOf(c);
        const DayBook::Totals want = DayBook::Total(wholePeriod(gCompanyDb, q));
        for (const size_t ask : {size_t(1), size_t(50), size_t(200), size_t(1100)}) {
            SCOPED_TRACE(QStringLiteral("%1, fetches of %2").arg(QLatin1String(c.name)).arg(ask).toStdString());
            auto pager = std::make_unique<DayBook::Pager>(gCompanyDb, q);
            std::vector<DayBook::Line> listed;
            // Asked at the first fetches, then at every doubling, and at the end.
            for (int fetches = 0;; ++fetches) {
                const bool ends = pager->atEnd();
                if (fetches <= 4 || (fetches & (fetches - 1)) == 0 || ends) {
                    const DayBook::Pager::Place place = pager->place();
                    if (place.ahead && !place.ahead->empty()) {
                        sawAhead = true;
                        sawAheadSearched = sawAheadSearched || DayBook::Searched(q);
                    }
                    const DayBook::Totals got = DayBook::Total(gCompanyDb, q, listed, place);
                    EXPECT_EQ(got.debit.toStdString(), want.debit.toStdString()) << "after " << fetches << " fetches";
                    EXPECT_EQ(got.credit.toStdString(), want.credit.toStdString()) << "after " << fetches << " fetches";
                    if (fetches == 2)  // the window's next pager goes on from its place
                        pager = std::make_unique<DayBook::Pager>(gCompanyDb, q, place);
                }
                if (!pager->fetch(&listed, ask))
                    break;
            }
            EXPECT_TRUE(pager->atEnd());
        }
    }
    EXPECT_TRUE(sawAhead);
    EXPECT_TRUE(sawAheadSearched);
}

// The window reads its first screens only, more as the list is scrolled to
// its end, and its totals and print are the whole period's.
TEST_F(DayBookPager, WindowReadsAsItIsScrolledAndPrintsTheWholePeriod)
{
    gFYStart = QDate(2025, 4, 1);
    gFYEnd = QDate(2026, 3, 31);
    const DayBook::Query q = queryOf(kCases[0]);
    const std::vector<DayBook::Line> want = wholePeriod(gCompanyDb, q);
    const DayBook::Totals wantTotal = DayBook::Total(want);

    auto *w = new frmDayBook;
    w->show();
    w->period->dtpFromDate->setDate(q.from);
    w->period->dtpToDate->setDate(q.to);
    w->cmdOK->click();
    QApplication::processEvents();
    const int first = w->model->rowCount();
    EXPECT_GT(first, 0);
    EXPECT_LT(size_t(first), want.size() / 4);
    EXPECT_EQ(w->txtV1->text(), wantTotal.debit);
    EXPECT_EQ(w->txtV2->text(), wantTotal.credit);
    SaveWindowPng(w, "frmDayBook_year");

    // Scrolled to the end of what is read: the view asks for more.
    w->Lv1->scrollToBottom();
    QApplication::processEvents();
    w->Lv1->verticalScrollBar()->setValue(w->Lv1->verticalScrollBar()->maximum());
    QApplication::processEvents();
    const int scrolled = w->model->rowCount();
    EXPECT_GT(scrolled, first);
    for (int i = 0; i < 3; ++i) {
        w->cmdOK->click();
        EXPECT_EQ(w->model->rowCount(), scrolled);
    }

    // Ctrl+End goes to the period's last line.
    w->Lv1->setCurrentIndex(w->model->index(0, 4));
    QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
    QApplication::sendEvent(w->Lv1, &end);
    ASSERT_EQ(size_t(w->model->rowCount()), want.size());
    EXPECT_EQ(w->Lv1->currentIndex().row(), w->model->rowCount() - 1);
    w->FetchAll();
    ASSERT_EQ(size_t(w->model->rowCount()), want.size());
    EXPECT_EQ(shown(w->lines()), shown(want));
    EXPECT_EQ(w->model->text(w->model->rowCount() - 1, 4), want.back().accountName);

    // The same list loaded again (as after a save elsewhere) reads as far
    // as it had been read; another period starts at its first lines.
    w->cmdOK->click();
    EXPECT_EQ(size_t(w->model->rowCount()), want.size());
    w->period->dtpToDate->setDate(q.to.addDays(-1));
    w->cmdOK->click();
    EXPECT_LT(w->model->rowCount(), first + 50);
    EXPECT_EQ(w->Lv1->verticalScrollBar()->value(), 0);
    w->period->dtpToDate->setDate(q.to);
    w->cmdOK->click();
    EXPECT_EQ(w->model->rowCount(), first);

    // The print the window hands over reads every line of the period.
    const QStringList columns{QStringLiteral("T11"), QStringLiteral("N1")};
    const auto printed = DayBook::PrintRows(gCatalogDb, gCompanyDb, q, q.view)(columns);
    QVector<QVariant> row;
    qint64 rows = 0;
    while (printed->next(row)) {
        ++rows;
        EXPECT_EQ(row[1].toLongLong(), rows);
    }
    EXPECT_EQ(rows, qint64(want.size()));
    // The total under the lines is given once they are all read.
    const auto closing = printed->closing();
    ASSERT_EQ(closing.size(), 1u);
    EXPECT_EQ(closing[0].first, 0);
    EXPECT_EQ(closing[0].second.toString(), wantTotal.debit);
    delete w;
}

// The texts and places painted on every page, page by page.
QStringList paintedPages(const std::function<Report::Document(int)> &page, int pages)
{
    QStringList out;
    for (int k = 0; k < pages; ++k) {
        Report::PaintLog log;
        const Report::Document doc = page(k);
        Report::RenderPage(doc, 0, 1.0, &log);
        for (const auto &e : log)
            out << QStringLiteral("%1 %2 %3 %4 %5").arg(k).arg(e.kind, e.text).arg(e.x).arg(e.y);
    }
    return out;
}

// The rows handed straight to the preview print the pages the staged rows
// print, in each view, with and without a search.
TEST_F(DayBookPager, ThePrintReadAsItsPagesAreShownIsTheStagedOne)
{
    const Report::Layout layout = Report::LoadLayout(ProgramFolder::path(QStringLiteral("Reports/DayBook.rpt")));
    for (const Case &c : kCases) {
        const DayBook::Query q = queryOf(c);
        SCOPED_TRACE((q.view + QLatin1Char(' ') + q.account).toStdString());
        const DayBook::Totals total = DayBook::Total(gCompanyDb, q);
        DayBook::StagePrint(gCatalogDb, gCompanyDb, wholePeriod(gCompanyDb, q), total, q.view, q.from, q.to);
        const Report::Document staged = Report::Paginate(layout, Report::Snapshot(gCatalogDb, layout, true));
        gCatalogDb.exec(QStringLiteral("DELETE FROM Printing"));
        const QStringList columns = layout.columnsOf(QStringLiteral("printing"));
        Report::PagedReport paged(layout, columns, DayBook::PrintRows(gCatalogDb, gCompanyDb, q, q.view)(columns));
        ASSERT_EQ(paged.pageCount(), int(staged.pages.size()));
        const QStringList want = paintedPages(
            [&](int k) {
                Report::Document one = staged;
                one.pages = {staged.pages[size_t(k)]};
                return one;
            },
            int(staged.pages.size()));
        EXPECT_EQ(paintedPages([&](int k) { return paged.page(k); }, paged.pageCount()), want);
    }
}

// Alt+E writes every line of the loaded list as a workbook, the list's
// texts under its headings and the totals under them.
TEST_F(DayBookPager, AltEWritesTheLoadedListAsAWorkbook)
{
    const DayBook::Query q = queryOf(kCases[0]);
    const std::vector<DayBook::Line> want = wholePeriod(gCompanyDb, q);
    ASSERT_GT(want.size(), 500u);
    auto *w = new frmDayBook;
    w->period->dtpFromDate->setDate(q.from);
    w->period->dtpToDate->setDate(q.to);
    w->lblHeader->setText(q.view);
    w->cmdOK->click();
    ASSERT_LT(w->lines().size(), want.size());  // the list has read its first screens only
    QKeyEvent alt(QEvent::KeyPress, Qt::Key_E, Qt::AltModifier);
    QApplication::sendEvent(w, &alt);
    const QString path = w->LastWorkbook();
    ASSERT_FALSE(path.isEmpty());
    EXPECT_TRUE(path.startsWith(ProgramFolder::path(QStringLiteral("Temp"))));
    const XlsxReader x(path);
    ASSERT_EQ(x.usedRowCount(), int(want.size()) + 4);
    EXPECT_EQ(x.text(3, 4), QStringLiteral("Account"));
    for (size_t i = 0; i < want.size(); i += 97)
        for (int c = 1; c <= 7; ++c)
            if (c >= 6)  // the figures are numbers
                EXPECT_TRUE(CellShows(x, int(i) + 4, c, DayBook::ColumnText(want[i], c))) << i << " " << c;
            else
                EXPECT_EQ(x.text(int(i) + 4, c), DayBook::ColumnText(want[i], c)) << i << " " << c;
    const DayBook::Totals t = DayBook::Total(want);
    EXPECT_TRUE(CellShows(x, x.usedRowCount(), 6, t.debit));
    EXPECT_TRUE(CellShows(x, x.usedRowCount(), 7, t.credit));
    delete w;
}

// The day book shown over the first case's period, in the year of the
// generated books; nothing read yet.
frmDayBook *windowOfFirstCase(const DayBook::Query &q)
{
    gFYStart = QDate(2025, 4, 1);
    gFYEnd = QDate(2026, 3, 31);
    auto *w = new frmDayBook;
    w->show();
    w->period->dtpFromDate->setDate(q.from);
    w->period->dtpToDate->setDate(q.to);
    return w;
}

// The window's footer is the whole list's as it opens, as it is scrolled
// and as it is loaded again as far as it was read, with a search and
// without.
TEST_F(DayBookPager, TheWindowsFooterIsTheWholeListsWhereverItIsScrolled)
{
    DayBook::Query q = queryOf(kCases[0]);
    frmDayBook *w = windowOfFirstCase(q);
    auto settled = [&] {
        QElapsedTimer t;
        t.start();
        while (w->Searching() && t.elapsed() < 30000)
            QTest::qWait(5);
        QApplication::processEvents();
        return !w->Searching();
    };
    for (const char *account : {"", "party 1"}) {
        SCOPED_TRACE(account);
        q.account = QString::fromLatin1(account);
        const std::vector<DayBook::Line> lines = wholePeriod(gCompanyDb, q);
        const DayBook::Totals want = DayBook::Total(lines);
        w->txtSearch->setText(q.account);
        w->cmdOK->click();
        ASSERT_TRUE(settled());
        ASSERT_LT(size_t(w->model->rowCount()), lines.size());
        for (int screen = 0; screen < 4; ++screen) {
            SCOPED_TRACE(screen);
            EXPECT_EQ(w->txtV1->text(), want.debit);
            EXPECT_EQ(w->txtV2->text(), want.credit);
            // Loaded again as far as it was read (as after a save elsewhere).
            w->cmdOK->click();
            ASSERT_TRUE(settled());
            EXPECT_EQ(w->txtV1->text(), want.debit);
            EXPECT_EQ(w->txtV2->text(), want.credit);
            w->Lv1->scrollToBottom();
            QApplication::processEvents();
        }
        w->FetchAll();
        EXPECT_EQ(w->lines().size(), lines.size());
        EXPECT_EQ(w->txtV1->text(), want.debit);
        EXPECT_EQ(w->txtV2->text(), want.credit);
    }
    delete w;
}

// Keys typed quickly into the search boxes, the window's events running
// between them as a shop's typing leaves them: each box holds exactly what
// was typed, the window answers every key at once, a search waits for the
// typing to pause, one a newer key made stale hands nothing back, and the
// list and totals shown are those of the text typed.
TEST_F(DayBookPager, TypingFastGivesTheTextTypedAndItsList)
{
    DayBook::Query q = queryOf(kCases[0]);
    frmDayBook *w = windowOfFirstCase(q);
    w->cmdOK->click();
    const int unsearched = w->model->rowCount();
    ASSERT_GT(unsearched, 0);
    auto searched = [&] {
        QElapsedTimer t;
        t.start();
        while (w->Searching() && t.elapsed() < 30000)
            QTest::qWait(5);
        return !w->Searching();
    };
    auto expectList = [&](const DayBook::Query &want) {
        const std::vector<DayBook::Line> lines = wholePeriod(gCompanyDb, want);
        w->FetchAll();
        EXPECT_EQ(shown(w->lines()), shown(lines));
        const DayBook::Totals total = DayBook::Total(lines);
        EXPECT_EQ(w->txtV1->text(), total.debit);
        EXPECT_EQ(w->txtV2->text(), total.credit);
        return lines.size();
    };
    struct Typing {
        QLineEdit *box;
        const char *keys;
    };
    const Typing typings[] = {{w->txtSearch, "party 1"}, {w->txtSearch3, "1"}, {w->txtSearch1, "sal"}};
    for (const Typing &t : typings) {
        SCOPED_TRACE(t.keys);
        t.box->setFocus();
        for (const char *k = t.keys; *k; ++k) {
            QTest::keyClick(t.box, *k);
            EXPECT_TRUE(w->Searching());  // the key is answered; its search comes later
            QTest::qWait(20);             // quicker than the pause a search waits for
        }
        EXPECT_EQ(t.box->text(), QString::fromLatin1(t.keys));
        ASSERT_TRUE(searched());
    }
    q.account = QStringLiteral("party 1");
    q.amount = QStringLiteral("1");
    q.kind = QStringLiteral("sal");
    const size_t found = expectList(q);
    EXPECT_GT(found, 0u);
    EXPECT_LT(found, size_t(unsearched) * 100);
    SaveWindowPng(w, "frmDayBook_searched");

    // A search under way when a key makes it stale: the key's search is the
    // one shown. Taken back to an empty box, the whole period is listed.
    w->txtSearch1->setFocus();
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(w->txtSearch1, Qt::Key_Backspace);
        QTest::qWait(20);
    }
    EXPECT_EQ(w->txtSearch1->text(), QString());
    ASSERT_TRUE(searched());
    q.kind.clear();
    expectList(q);
    w->txtSearch->selectAll();
    QTest::keyClick(w->txtSearch, Qt::Key_Delete);
    w->txtSearch3->clear();
    ASSERT_TRUE(searched());
    q.account.clear();
    q.amount.clear();
    expectList(q);
    delete w;
}

// A search that a key makes stale while it is being read stops there and
// leaves the list to the newer one.
TEST_F(DayBookPager, AKeyStopsTheSearchItMadeStale)
{
    DayBook::Query q = queryOf(kCases[0]);
    frmDayBook *w = windowOfFirstCase(q);
    // Each search tests its lines slowly enough to be caught under way.
    gCompanyDb.exec(QStringLiteral("UPDATE Ledger SET OM6 = 'note ' || VoucherID"));
    int stale = 0;
    for (int round = 0; round < 20 && stale == 0; ++round) {
        w->txtSearch2->setText(QStringLiteral("note"));
        w->GetSimpleSearch();  // the pause over: the search starts
        ASSERT_TRUE(w->Searching());
        w->txtSearch2->setText(QStringLiteral("note 1"));
        stale = w->StaleSearches();
        QElapsedTimer t;
        t.start();
        while (w->Searching() && t.elapsed() < 30000)
            QTest::qWait(5);
    }
    EXPECT_GT(stale, 0);
    q.narration = QStringLiteral("note 1");
    const std::vector<DayBook::Line> lines = wholePeriod(gCompanyDb, q);
    w->FetchAll();
    EXPECT_EQ(shown(w->lines()), shown(lines));
    delete w;
}

// Another counter saving over and over until told to stop: prints how many
// saves it made and the longest one took (each from its begin to its
// commit), in microseconds.
const char *const kBesideFileVar = "GARNAVO_DAYBOOK_BESIDE_FILE";
const char *const kBesideStopVar = "GARNAVO_DAYBOOK_BESIDE_STOP";

TEST(DayBookSearchChild, SavesUntilTold)
{
    const QString file = qEnvironmentVariable(kBesideFileVar);
    if (file.isEmpty())
        GTEST_SKIP() << "started by the day book's search tests only";
    const QString stop = qEnvironmentVariable(kBesideStopVar);
    Db db(QStringLiteral("search-beside"));
    db.open(file);
    // The save's own writing to the disk is left out: what it waits for is
    // the read's lock.
    db.exec(QStringLiteral("PRAGMA synchronous=OFF"));
    qint64 longest = 0;
    int saves = 0;
    while (!QFileInfo::exists(stop)) {
        QElapsedTimer t;
        t.start();
        DbTransaction save(db);
        db.exec(QStringLiteral("INSERT INTO SaveProbe (n) VALUES (?)"), {saves});
        save.commit();
        longest = std::max(longest, t.nsecsElapsed() / 1000);
        if (++saves == 1)
            std::cout << "saving" << std::endl;
        QThread::msleep(2);
    }
    std::cout << "saves " << saves << " longest " << longest << std::endl;
}

// Books large enough that a pass over their lines takes many times what a
// save does.
class DayBookSearchBeside : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        if (HasFatalFailure())
            return;
        BooksPlan plan;
        plan.parties = 200;
        plan.expenseAccounts = 5;
        plan.items = 4;
        plan.batchesPerItem = 1;
        plan.vouchers = 20000;
        GenerateBooks(gCompanyDb, plan);
        // Narrations of a few hundred letters: a search for a word within
        // them tests every letter of every line.
        gCompanyDb.exec(QStringLiteral("UPDATE Ledger SET OM6 = 'paid against bill ' || VoucherID || ' ' || "
                                       "replace(hex(zeroblob(150)), '0', 'ab ')"));
        gCompanyDb.exec(QStringLiteral("CREATE TABLE SaveProbe (n INTEGER)"));
    }
};

// A year-long read of the day book (a search, or every line of the year)
// reads the table in slices, each a read of its own: another process's save
// made meanwhile waits for one slice, not for the whole read.
TEST_F(DayBookSearchBeside, ASaveOfAnotherCounterWaitsForOneSliceOfAYearsRead)
{
    const struct {
        const char *name;
        const char *account, *narration;
        bool told = false;  // read with its progress told, as a window's list read to its end
    } cases[] = {
        {"an account searched over the year", "party 1", ""},
        {"a word no narration holds", "", "*no such note"},
        {"every line of the year", "", ""},
        {"every line of the year read to its end with its progress told", "", "", true},
    };
    const QString file = gCompanyDb.path();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        DayBook::Query q;
        q.from = QDate(2025, 4, 1);
        q.to = QDate(2026, 3, 31);
        q.view = QStringLiteral("FULL DAY BOOK");
        q.account = QString::fromLatin1(c.account);
        q.narration = QString::fromLatin1(c.narration);
        Db reader(QStringLiteral("day-book-beside"));
        reader.open(file, false, true);
        auto load = [&] {
            if (!c.told)
                return DayBook::Load(reader, q);
            std::vector<DayBook::Line> read;
            DayBook::Pager pager(reader, q);
            pager.setStep([](qint64, qint64) { return true; });
            pager.fetch(&read, std::numeric_limits<size_t>::max());
            return read;
        };
        const size_t lines = load().size();  // the pages read once before timing

        QTemporaryDir dir;
        const QString stop = dir.filePath(QStringLiteral("stop"));
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kBesideFileVar), file);
        env.insert(QString::fromLatin1(kBesideStopVar), stop);
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=DayBookSearchChild.SavesUntilTold"), QStringLiteral("--gtest_color=no")});
        ASSERT_TRUE(child.waitForStarted(10000));
        QByteArray said;
        QElapsedTimer waited;
        waited.start();
        while (!said.contains("saving") && waited.elapsed() < 30000 && child.state() == QProcess::Running) {
            child.waitForReadyRead(100);
            said += child.readAllStandardOutput();
        }
        ASSERT_TRUE(said.contains("saving")) << said.toStdString() << child.readAllStandardError().toStdString();

        // The read again and again while the other counter saves.
        qint64 shortest = std::numeric_limits<qint64>::max();
        QElapsedTimer all;
        all.start();
        for (int round = 0; round < 3 || all.elapsed() < 1500; ++round) {
            QElapsedTimer t;
            t.start();
            EXPECT_EQ(load().size(), lines);
            shortest = std::min(shortest, t.nsecsElapsed() / 1000);
        }
        QFile(stop).open(QIODevice::WriteOnly);
        ASSERT_TRUE(child.waitForFinished(30000));
        said += child.readAllStandardOutput();
        const QList<QByteArray> words = said.mid(said.indexOf("saves ")).simplified().split(' ');
        ASSERT_GE(words.size(), 4) << said.toStdString();
        const int saves = words[1].toInt();
        const qint64 longest = words[3].toLongLong();
        RecordProperty(std::string("read_us_") + std::to_string(&c - cases), std::to_string(shortest));
        RecordProperty(std::string("longest_save_us_") + std::to_string(&c - cases), std::to_string(longest));
        std::cout << c.name << ": read " << shortest << " us, " << saves << " saves, the longest " << longest << " us"
                  << std::endl;
        EXPECT_GT(saves, 10);
        // A read held over the whole pass would keep a save waiting for
        // about all of it.
        EXPECT_LT(longest * 2, shortest);
    }
}

// The progress window of a long piece of work as it was seen while the work
// ran: the lines it said, and a Cancel pressed at its first showing when
// asked to. The window is looked for at every turn of the events.
class ProgressWatch : public QObject {
public:
    explicit ProgressWatch(bool cancel, std::function<void()> eachTurn = {}) : m_cancel(cancel)
    {
        WorkProgress::SetIntervalMs(0);
        WorkProgress::SetShowDelayMs(0);
        connect(&m_look, &QTimer::timeout, this, [this, eachTurn] {
            if (eachTurn)
                eachTurn();
            for (QWidget *top : QApplication::topLevelWidgets()) {
                if (top->objectName() != QLatin1String(WorkProgress::kDialogName) || !top->isVisible())
                    continue;
                if (auto *line = top->findChild<QLabel *>(QLatin1String(WorkProgress::kTextName)); line && !line->text().isEmpty())
                    lines << line->text();
                if (lines.size() == 1 && !m_saved) {
                    m_saved = true;
                    top->grab().save(TestOutputDir() + QStringLiteral("/WorkProgress.png"));
                }
                auto *cancel = top->findChild<QPushButton *>(QLatin1String(WorkProgress::kCancelName));
                if (m_cancel && cancel && cancel->isEnabled() && !lines.isEmpty())
                    cancel->click();
            }
        });
        m_look.start(0);
    }
    ~ProgressWatch() override
    {
        WorkProgress::SetIntervalMs(-1);
        WorkProgress::SetShowDelayMs(-1);
    }
    QStringList lines;

private:
    bool m_cancel;
    bool m_saved = false;
    QTimer m_look;
};

// The files in a folder, the hidden ones with them.
QStringList filesIn(const QString &dir)
{
    return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

// Alt+E over the year in the day book and in the cash account's ledger
// shows how far the workbook has been written, and a Cancel leaves no
// workbook, nor its working file, in Temp; not cancelled, the same
// progress, then the whole workbook, its Total row last.
TEST_F(DayBookPager, TheYearsWorkbooksShowTheirProgressAndACancelLeavesNoFile)
{
    const DayBook::Query q = queryOf(kCases[0]);
    const QString temp = ProgramFolder::path(QStringLiteral("Temp"));
    gFYStart = q.from;
    gFYEnd = q.to;
    struct Book {
        const char *name;
        std::function<QWidget *()> open;
        std::function<void(QWidget *)> write;
        std::function<QString(QWidget *)> written;
        const char *firstLine;
        int rows;  // the lines written, heading rows and the Total row left out
        int totalColumn;
    };
    const Book books[] = {
        {"the day book",
         [&] {
             auto *w = new frmDayBook;
             w->period->dtpFromDate->setDate(q.from);
             w->period->dtpToDate->setDate(q.to);
             w->cmdOK->click();
             return w;
         },
         [](QWidget *w) { static_cast<frmDayBook *>(w)->Lv1ExportToExcel(); },
         [](QWidget *w) { return static_cast<frmDayBook *>(w)->LastWorkbook(); }, "Written to ",
         int(wholePeriod(gCompanyDb, q).size()), 4},
        {"the cash ledger", [&] { return LedgerWindow::OpenLedger(1, q.from, q.to); },
         [](QWidget *w) { static_cast<frmLedger *>(w)->Lv1ExportToExcel(); },
         [](QWidget *w) { return static_cast<frmLedger *>(w)->LastWorkbook(); }, "Written ",
         LedgerView::Summarize(gCompanyDb, LedgerView::Request{1, q.from, q.to, LedgerView::View::Main, false}).lines, 3},
    };
    for (const Book &book : books) {
        SCOPED_TRACE(book.name);
        ASSERT_GT(book.rows, 500);
        QWidget *w = book.open();
        ASSERT_NE(w, nullptr);
        const QStringList before = filesIn(temp);
        {
            ProgressWatch watch(true);
            book.write(w);
            EXPECT_FALSE(watch.lines.isEmpty());
            EXPECT_TRUE(watch.lines.value(0).startsWith(QLatin1String(book.firstLine))) << watch.lines.value(0).toStdString();
        }
        EXPECT_EQ(book.written(w), QString());
        EXPECT_EQ(filesIn(temp), before);

        {
            ProgressWatch watch(false);
            book.write(w);
            EXPECT_FALSE(watch.lines.isEmpty());
        }
        ASSERT_FALSE(book.written(w).isEmpty());
        const XlsxReader x(book.written(w));
        EXPECT_EQ(x.usedRowCount(), book.rows + 4);
        EXPECT_EQ(x.text(x.usedRowCount(), book.totalColumn), QStringLiteral("Total"));
        EXPECT_EQ(filesIn(temp).size(), before.size() + 1);
        delete w;
    }
}

// PDF File in the preview of the year's print shows the pages counted and
// written, and a Cancel leaves no PDF at its name nor a working file.
TEST_F(DayBookPager, TheYearsPdfShowsItsProgressAndACancelLeavesNoFile)
{
    gFYStart = QDate(2025, 4, 1);
    gFYEnd = QDate(2026, 3, 31);
    const DayBook::Query q = queryOf(kCases[0]);
    auto *w = new frmDayBook;
    w->show();
    w->period->dtpFromDate->setDate(q.from);
    w->period->dtpToDate->setDate(q.to);
    w->cmdOK->click();
    w->cmdPrint->click();
    auto *p = static_cast<frmPrint1 *>(Windows::Find(QStringLiteral("frmPrint1")));
    ASSERT_TRUE(p);
    const QString pdfs = ProgramFolder::path(QStringLiteral("PDFs"));
    const QStringList before = filesIn(pdfs);
    {
        ProgressWatch watch(true);
        p->cmdPDF->click();
        EXPECT_FALSE(watch.lines.isEmpty());
    }
    EXPECT_EQ(p->lastPdf(), QString());
    EXPECT_EQ(filesIn(pdfs), before);

    {
        ProgressWatch watch(false);
        p->cmdPDF->click();
        ASSERT_FALSE(watch.lines.isEmpty());
        EXPECT_TRUE(watch.lines.last().startsWith(QStringLiteral("Page "))) << watch.lines.last().toStdString();
        EXPECT_TRUE(watch.lines.last().endsWith(QStringLiteral(" written"))) << watch.lines.last().toStdString();
    }
    ASSERT_FALSE(p->lastPdf().isEmpty());
    EXPECT_TRUE(QFileInfo(p->lastPdf()).size() > 0);
    EXPECT_EQ(filesIn(pdfs).size(), before.size() + 1);
    EXPECT_EQ(p->pagesKnown(), p->pageCount());
    Windows::CloseAll();
    QApplication::processEvents();
    delete w;
}

// The first Ctrl+End over the year reads the rest with its progress shown;
// a Cancel keeps the lines read before (and a later Ctrl+End reads on).
TEST_F(DayBookPager, CtrlEndShowsItsProgressAndACancelKeepsTheLinesRead)
{
    const DayBook::Query q = queryOf(kCases[0]);
    const std::vector<DayBook::Line> want = wholePeriod(gCompanyDb, q);
    frmDayBook *w = windowOfFirstCase(q);
    w->cmdOK->click();
    const int first = w->model->rowCount();
    ASSERT_LT(size_t(first), want.size());
    QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
    {
        ProgressWatch watch(true);
        QApplication::sendEvent(w->Lv1, &end);
        EXPECT_FALSE(watch.lines.isEmpty());
    }
    EXPECT_EQ(w->model->rowCount(), first);
    EXPECT_EQ(shown(w->lines()), shown(std::vector<DayBook::Line>(want.begin(), want.begin() + first)));
    {
        ProgressWatch watch(false, [w] { w->model->fetchMore(QModelIndex()); });  // the view asking for more meanwhile
        QApplication::sendEvent(w->Lv1, &end);
        EXPECT_FALSE(watch.lines.isEmpty());
    }
    ASSERT_EQ(size_t(w->model->rowCount()), want.size());
    EXPECT_EQ(shown(w->lines()), shown(want));
    EXPECT_EQ(w->Lv1->currentIndex().row(), w->model->rowCount() - 1);
    delete w;
}

// A key's search starts with the key, not after a pause: the next key,
// typed as soon as the first one's events have run, finds it under way and
// makes it stale; the list is then that of the text typed.
TEST_F(DayBookPager, ASearchStartsWithItsKeyWithoutAPause)
{
    DayBook::Query q = queryOf(kCases[0]);
    frmDayBook *w = windowOfFirstCase(q);
    w->cmdOK->click();
    // Each search tests its lines slowly enough to be caught under way.
    gCompanyDb.exec(QStringLiteral("UPDATE Ledger SET OM6 = 'note ' || VoucherID"));
    w->txtSearch2->setFocus();
    QTest::keyClick(w->txtSearch2, 'n');
    QCoreApplication::processEvents();
    EXPECT_EQ(w->StaleSearches(), 0);
    QTest::keyClick(w->txtSearch2, 'o');
    EXPECT_EQ(w->StaleSearches(), 1);
    QElapsedTimer t;
    t.start();
    while (w->Searching() && t.elapsed() < 30000)
        QTest::qWait(5);
    q.narration = QStringLiteral("no");
    const std::vector<DayBook::Line> lines = wholePeriod(gCompanyDb, q);
    w->FetchAll();
    EXPECT_EQ(shown(w->lines()), shown(lines));
    delete w;
}

// Another counter saving every 0.5-2 ms until told to stop, each save
// leaving the books balanced: a voucher whose lines lie apart in the table
// changed on both sides in place, a voucher given one more line, a voucher
// moved to another day (one of the period's first days to a later one, or
// back, or one of its last days to its first), a new journal, a voucher
// deleted (never the last: a number is not given again). Prints how many
// saves it made.
const char *const kMomentFileVar = "GARNAVO_DAYBOOK_MOMENT_FILE";
const char *const kMomentStopVar = "GARNAVO_DAYBOOK_MOMENT_STOP";

TEST(DayBookMomentChild, SavesUntilTold)
{
    const QString file = qEnvironmentVariable(kMomentFileVar);
    if (file.isEmpty())
        GTEST_SKIP() << "started by the day book's tests of a list read beside a save only";
    const QString stop = qEnvironmentVariable(kMomentStopVar);
    Db db(QStringLiteral("moment-beside"));
    db.open(file);
    db.exec(QStringLiteral("PRAGMA synchronous=OFF"));
    std::mt19937 random(11);
    const QDate first(2025, 4, 1);
    auto day = [&](int from, int days) { return DbValue::toIsoDate(first.addDays(from + int(random() % unsigned(days)))); };
    int saves = 0;
    while (!QFileInfo::exists(stop)) {
        const qint64 last = db.scalar(QStringLiteral("SELECT max(VoucherID) FROM Ledger")).toLongLong();
        const qint64 v = 1 + qint64(random() % quint64(last));
        DbTransaction save(db);
        switch (saves % 7) {
        case 0: {
            // Lines apart (see the books' setup): a debit and a credit line made 5.00 more.
            const qint64 apart = v - v % 40 + 3;
            db.exec(QStringLiteral("UPDATE Ledger SET Amount = Amount + 5 WHERE rowid = (SELECT min(rowid) FROM Ledger "
                                   "WHERE VoucherID = ? AND DC = 'D') OR rowid = (SELECT max(rowid) FROM Ledger WHERE "
                                   "VoucherID = ? AND DC = 'C')"),
                    {apart, apart});
            break;
        }
        case 1: {
            // One more line: 1.00 of a debit line split off, at the table's end.
            const QVariant line = db.scalar(
                QStringLiteral("SELECT min(rowid) FROM Ledger WHERE VoucherID = ? AND DC = 'D' AND Amount > 1"), {v});
            if (line.isNull())
                break;
            db.exec(QStringLiteral("INSERT INTO Ledger SELECT * FROM Ledger WHERE rowid = ?"), {line});
            db.exec(QStringLiteral("UPDATE Ledger SET Amount = 1 WHERE rowid = last_insert_rowid()"));
            db.exec(QStringLiteral("UPDATE Ledger SET Amount = Amount - 1 WHERE rowid = ?"), {line});
            break;
        }
        case 2:
        case 3: {
            // A voucher of the period's first days to a later day, or one back there.
            const bool out = saves % 7 == 2;
            const QVariant moved =
                out ? db.scalar(QStringLiteral("SELECT VoucherID FROM Ledger WHERE EntryDate >= ? AND EntryDate < ? "
                                               "ORDER BY random() LIMIT 1"),
                                {DbValue::toIsoDate(first), DbValue::toIsoDate(first.addDays(3))})
                    : QVariant(v);
            db.exec(QStringLiteral("UPDATE Ledger SET EntryDate = ? WHERE VoucherID = ?"),
                    {out ? day(30, 300) : day(0, 3), moved});
            break;
        }
        case 4: {
            const QString date = day(0, 365);
            db.exec(QStringLiteral("INSERT INTO Ledger (VoucherID, EntryDate, AccountID, AccountName, Amount, DC, Amount1, "
                                   "ON5, TranType) VALUES (?, ?, 1, 'Cash', 250, 'D', 250, 0, 'Journal'), "
                                   "(?, ?, 4, 'Sales', 250, 'C', -250, 0, 'Journal')"),
                    {last + 1, date, last + 1, date});
            break;
        }
        case 5: {
            // A voucher of the period's last days, which a read reaches last, to its first days.
            const QVariant moved = db.scalar(QStringLiteral("SELECT VoucherID FROM Ledger WHERE EntryDate >= ? "
                                                            "ORDER BY random() LIMIT 1"),
                                             {DbValue::toIsoDate(first.addDays(300))});
            db.exec(QStringLiteral("UPDATE Ledger SET EntryDate = ? WHERE VoucherID = ?"), {day(0, 3), moved});
            break;
        }
        default:
            db.exec(QStringLiteral("DELETE FROM Ledger WHERE VoucherID = ? AND VoucherID < ?"), {v, last});
        }
        save.commit();
        if (++saves == 1)
            std::cout << "saving" << std::endl;
        QThread::usleep(500 + random() % 1500);
    }
    std::cout << "saves " << saves << std::endl;
}

// The child above started beside: began() once it has saved; stop() tells
// it to stop and gives the number of saves it made (0 when it said none).
class MomentChild {
public:
    explicit MomentChild(const QString &file)
    {
        m_stop = m_dir.filePath(QStringLiteral("stop"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kMomentFileVar), file);
        env.insert(QString::fromLatin1(kMomentStopVar), m_stop);
        m_child.setProcessEnvironment(env);
        m_child.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--gtest_filter=DayBookMomentChild.SavesUntilTold"), QStringLiteral("--gtest_color=no")});
        if (!m_child.waitForStarted(10000))
            return;
        QElapsedTimer waited;
        waited.start();
        while (!m_said.contains("saving") && waited.elapsed() < 30000 && m_child.state() == QProcess::Running) {
            m_child.waitForReadyRead(100);
            m_said += m_child.readAllStandardOutput();
        }
    }
    ~MomentChild()
    {
        if (m_child.state() != QProcess::NotRunning)
            stop();
    }
    bool began() const { return m_said.contains("saving"); }
    std::string said() { return (m_said + m_child.readAllStandardError()).toStdString(); }
    int stop()
    {
        QFile(m_stop).open(QIODevice::WriteOnly);
        if (!m_child.waitForFinished(30000))
            m_child.kill();
        m_said += m_child.readAllStandardOutput();
        const QList<QByteArray> words = m_said.mid(m_said.indexOf("saves ")).simplified().split(' ');
        return words.size() >= 2 && words[0] == "saves" ? words[1].toInt() : 0;
    }

private:
    QTemporaryDir m_dir;
    QString m_stop;
    QProcess m_child;
    QByteArray m_said;
};

// Books whose list takes many reads; every fortieth voucher has its credit
// lines moved to the table's end, as a line given to a voucher later lies.
class DayBookBesideASave : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        if (HasFatalFailure())
            return;
        BooksPlan plan;
        plan.parties = 200;
        plan.expenseAccounts = 5;
        plan.items = 4;
        plan.batchesPerItem = 1;
        plan.vouchers = 30000;
        GenerateBooks(gCompanyDb, plan);
        DbTransaction move(gCompanyDb);
        gCompanyDb.exec(QStringLiteral("CREATE TEMP TABLE Apart AS SELECT rowid AS r FROM Ledger WHERE VoucherID % 40 = 3 "
                                       "AND DC = 'C'"));
        gCompanyDb.exec(QStringLiteral("INSERT INTO Ledger SELECT * FROM Ledger WHERE rowid IN (SELECT r FROM Apart)"));
        gCompanyDb.exec(QStringLiteral("DELETE FROM Ledger WHERE rowid IN (SELECT r FROM Apart)"));
        gCompanyDb.exec(QStringLiteral("DROP TABLE Apart"));
        move.commit();
    }
};

// What is wrong with a list as the books of one moment: a voucher whose
// lines don't balance, a line listed twice, a voucher listed in two places,
// totals apart, a voucher missing that stood in the books all along (one of
// `stood`); empty when nothing is.
std::string faultsOf(const std::vector<DayBook::Line> &lines, const std::set<qint64> &stood = {})
{
    struct Voucher {
        qint64 debit = 0, credit = 0;
        int lines = 0;
        size_t lastAt = 0;
        bool twice = false;
    };
    std::map<qint64, Voucher> vouchers;
    std::set<qint64> stored;
    std::ostringstream out;
    qint64 debit = 0, credit = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const DayBook::Line &l = lines[i];
        if (!stored.insert(l.stored).second)
            out << "line " << l.stored << " of voucher " << l.voucherId << " listed twice\n";
        Voucher &v = vouchers[l.voucherId];
        if (v.lines > 0 && v.lastAt + 1 != i)
            v.twice = true;
        v.lastAt = i;
        ++v.lines;
        (l.debit ? v.debit : v.credit) += DayBookSql::Paise(l.amount);
        (l.debit ? debit : credit) += DayBookSql::Paise(l.amount);
    }
    for (const auto &[id, v] : vouchers) {
        if (v.debit != v.credit)
            out << "voucher " << id << ": Dr " << v.debit << " Cr " << v.credit << ", " << v.lines << " lines\n";
        if (v.twice)
            out << "voucher " << id << " listed in two places\n";
    }
    if (debit != credit)
        out << "totals Dr " << debit << " Cr " << credit << "\n";
    for (const qint64 id : stood)
        if (!vouchers.count(id))
            out << "voucher " << id << " missing\n";
    return out.str();
}

// The year's day book read to its end while another process saves: as
// Ctrl+End reads it (its first screens, then the rest on threads), at once
// on one connection, and a stretch at a time as a print, a workbook or the
// totals of the rest read it. Each read is the books of one moment: every
// voucher whole, once, balanced, the totals equal, none missing that was in
// the books before the read and after it (one moved from the period's last
// days to its first as the read runs); and the other counter's saves get in
// meanwhile.
TEST_F(DayBookBesideASave, AListReadWhileAnotherCounterSavesHasEveryVoucherWholeAndOnce)
{
    const QString file = gCompanyDb.path();
    DayBook::Query q;
    q.from = QDate(2025, 4, 1);
    q.to = QDate(2026, 3, 31);
    q.view = QStringLiteral("FULL DAY BOOK");
    ASSERT_EQ(faultsOf(DayBook::Load(gCompanyDb, q)), "");
    const struct {
        const char *name;
        std::function<std::vector<DayBook::Line>(const Db &)> read;
    } cases[] = {
        {"read to its end as Ctrl+End reads it",
         [&](const Db &db) {
             std::vector<DayBook::Line> lines;
             DayBook::Pager pager(db, q);
             pager.fetch(&lines, 200);
             QThread::msleep(5);
             DayBook::Pager rest(db, q, pager.place());
             rest.setStep([](qint64, qint64) { return true; });
             rest.fetch(&lines, std::numeric_limits<size_t>::max());
             return lines;
         }},
        {"scrolled a screen at a time, another pager going on from its place",
         [&](const Db &db) {
             // A screen's lines come from a stretch read ahead of them; the
             // rest of it goes with the place.
             std::vector<DayBook::Line> lines;
             auto pager = std::make_unique<DayBook::Pager>(db, q);
             for (int screen = 0; pager->fetch(&lines, 200); ++screen)
                 if (screen == 3)
                     pager = std::make_unique<DayBook::Pager>(db, q, pager->place());
             return lines;
         }},
        {"read at once on one connection", [&](const Db &db) { return DayBook::Load(db, q); }},
        {"read a stretch at a time", [&](const Db &db) {
             std::vector<DayBook::Line> lines, stretch;
             DayBook::Pager pager(db, q);
             while (pager.fetch(&stretch, 2048)) {
                 lines.insert(lines.end(), stretch.begin(), stretch.end());
                 stretch.clear();
             }
             return lines;
         }},
    };
    MomentChild child(file);
    ASSERT_TRUE(child.began()) << child.said();
    Db reader(QStringLiteral("day-book-moment"));
    reader.open(file, false, true);
    auto vouchersInPeriod = [&] {
        std::set<qint64> ids;
        DayBookSql::Reader r(reader,
                             QStringLiteral("SELECT DISTINCT VoucherID FROM Ledger WHERE EntryDate >= ? AND EntryDate < ? "
                                            "AND VoucherID IS NOT NULL"),
                             {DbValue::toIsoDate(q.from), DbValue::toIsoDate(q.to.addDays(1))});
        while (r.next())
            ids.insert(r.int64(0));
        return ids;
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QElapsedTimer all;
        all.start();
        int rounds = 0;
        for (; rounds < 4 || all.elapsed() < 1500; ++rounds) {
            const std::set<qint64> before = vouchersInPeriod();
            const std::vector<DayBook::Line> lines = c.read(reader);
            // The vouchers in the books before the read and after it.
            std::set<qint64> stood;
            const std::set<qint64> after = vouchersInPeriod();
            std::set_intersection(before.begin(), before.end(), after.begin(), after.end(),
                                  std::inserter(stood, stood.end()));
            EXPECT_GT(lines.size(), 50000u);
            const std::string faults = faultsOf(lines, stood);
            EXPECT_EQ(faults, "") << "round " << rounds;
            if (!faults.empty())
                break;
        }
        std::cout << c.name << ": " << rounds << " reads" << std::endl;
    }
    const int saves = child.stop();
    std::cout << "saves beside: " << saves << std::endl;
    EXPECT_GT(saves, 100);
    // A single read after: the books every save left.
    EXPECT_EQ(faultsOf(DayBook::Load(gCompanyDb, q)), "");
}

// The year's day book read again and again, a stretch at a time, while
// another process saves (a voucher moved, one more line, a new journal...)
// between the stretches: as a print or a workbook reads it (stretches of
// 2,048 lines) and as the window's list scrolled to its end reads it (200).
// Each stretch after a save reads the vouchers written since the stretch
// before, not every day read already again: the rows the reads give are
// about the lines listed, and every statement of a stretch finds its rows
// by an index. The list is still the books of one moment.
TEST_F(DayBookBesideASave, AStretchAfterASaveReadsWhatMovedNotEveryDayAgain)
{
    const QString file = gCompanyDb.path();
    DayBook::Query q;
    q.from = QDate(2025, 4, 1);
    q.to = QDate(2026, 3, 31);
    q.view = QStringLiteral("FULL DAY BOOK");
    Db reader(QStringLiteral("day-book-stretches"));
    reader.open(file, false, true);
    // The rows the engine hands the reader, statement by statement.
    struct Rows {
        qint64 rows = 0;
        static int onRow(unsigned, void *self, void *, void *)
        {
            ++static_cast<Rows *>(self)->rows;
            return 0;
        }
    };
    // The lines written by the other counter, as the books' log counts them.
    auto logTop = [&]() -> qint64 {
        try {
            return reader.scalar(QStringLiteral("SELECT coalesce(max(Seq), 0) FROM LedgerChange")).toLongLong();
        } catch (const DbError &) {
            return 0;
        }
    };
    MomentChild child(file);
    ASSERT_TRUE(child.began()) << child.said();
    for (const size_t stretchLines : {size_t(2048), size_t(200)}) {
        SCOPED_TRACE(stretchLines);
        const qint64 logBefore = logTop();
        Rows counted;
        std::vector<DayBook::Line> lines;
        QStringList statements;
        std::pair<Rows *, QStringList *> both(&counted, &statements);
        {
            sqlite3_trace_v2(reader.handle(), SQLITE_TRACE_STMT | SQLITE_TRACE_ROW,
                             [](unsigned kind, void *self, void *statement, void *) {
                                 auto *both = static_cast<std::pair<Rows *, QStringList *> *>(self);
                                 if (kind == SQLITE_TRACE_ROW)
                                     return Rows::onRow(kind, both->first, statement, nullptr);
                                 if (const char *sql = sqlite3_sql(static_cast<sqlite3_stmt *>(statement)))
                                     *both->second << QString::fromUtf8(sql);
                                 return 0;
                             },
                             &both);
            DayBook::Pager pager(reader, q);
            // A save or more between two stretches.
            while (pager.fetch(&lines, stretchLines))
                QThread::msleep(3);
            sqlite3_trace_v2(reader.handle(), 0, nullptr, nullptr);
        }
        const qint64 written = logTop() - logBefore;
        EXPECT_EQ(faultsOf(lines), "");
        EXPECT_GT(lines.size(), 50000u);
        EXPECT_GT(written, 20) << "the other counter saved too little meanwhile to tell";
        // Each line once, and the lines of the vouchers written meanwhile
        // on the days read already (a few lines each); reading every day
        // again after each save gave many times the lines.
        EXPECT_LT(counted.rows, qint64(lines.size()) + 3 * qint64(lines.size()) / 10 + 20 * written)
            << lines.size() << " lines, " << written << " lines written beside";
        statements.removeDuplicates();
        for (const QString &sql : statements) {
            if (sql.startsWith(QLatin1String("PRAGMA")) || sql.contains(QLatin1String("sqlite_master")))
                continue;
            for (const QString &step : QueryPlan(reader, sql))
                EXPECT_FALSE(step.startsWith(QLatin1String("SCAN")) && !step.contains(QLatin1String("CONSTANT ROW")))
                    << step.toStdString() << " in " << sql.toStdString();
        }
        std::cout << stretchLines << "-line stretches: " << lines.size() << " lines, " << counted.rows
                  << " rows read, " << written << " lines written beside" << std::endl;
    }
    std::cout << "saves beside: " << child.stop() << std::endl;
}

// A voucher of the year's last day moved to its first while a list read a
// stretch at a time has read that day: listed once, whole, at the head of
// the next stretch, however much else was written meanwhile -- a few lines
// (read with the stretch), more than the list takes in one read (taken a
// share at a time first), or more than the books' log keeps (the days read
// already read again) -- and when the books' log was emptied before the
// move and more lines than the list had seen were written after it.
TEST_F(DayBookBesideASave, AVoucherMovedToADayReadIsListedOnceHoweverMuchWasWrittenMeanwhile)
{
    DayBook::Query q;
    q.from = QDate(2025, 4, 1);
    q.to = QDate(2026, 3, 31);
    q.view = QStringLiteral("FULL DAY BOOK");
    const struct {
        const char *name;
        int written;  // lines given another narration besides the move
        // The log emptied, and 50 lines written, before the list's first
        // read; emptied again before the move, the lines written after it.
        bool emptied = false;
    } cases[] = {{"a few lines written", 10},
                 {"more than one read takes", 9000},
                 {"more than the log keeps", 70000},
                 {"the log emptied, then more written than it had seen", 200, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto write = [&](qint64 except, int lines) {
            gCompanyDb.exec(QStringLiteral("UPDATE Ledger SET OM6 = coalesce(OM6, '') || '.' WHERE rowid IN (SELECT "
                                           "rowid FROM Ledger WHERE VoucherID <> ? ORDER BY rowid DESC LIMIT ?)"),
                            {except, lines});
        };
        if (c.emptied) {
            DbTransaction save(gCompanyDb);
            gCompanyDb.exec(QStringLiteral("DELETE FROM LedgerChange"));
            write(0, 50);
            save.commit();
        }
        Db reader(QStringLiteral("day-book-moved-back"));
        reader.open(gCompanyDb.path(), false, true);
        std::vector<DayBook::Line> lines;
        DayBook::Pager pager(reader, q);
        ASSERT_TRUE(pager.fetch(&lines, 2048));
        const qint64 moved =
            gCompanyDb.scalar(QStringLiteral("SELECT VoucherID FROM Ledger WHERE EntryDate = (SELECT max(EntryDate) FROM "
                                             "Ledger) ORDER BY VoucherID LIMIT 1"))
                .toLongLong();
        {
            DbTransaction save(gCompanyDb);
            if (c.emptied)
                gCompanyDb.exec(QStringLiteral("DELETE FROM LedgerChange"));
            else
                write(moved, c.written);
            gCompanyDb.exec(QStringLiteral("UPDATE Ledger SET EntryDate = ? WHERE VoucherID = ?"),
                            {DbValue::toIsoDate(q.from), moved});
            if (c.emptied)
                write(moved, c.written);
            save.commit();
        }
        const size_t first = lines.size();
        while (pager.fetch(&lines, 2048)) {
        }
        EXPECT_EQ(faultsOf(lines, {moved}), "");
        ASSERT_GT(lines.size(), first);
        EXPECT_EQ(lines[first].voucherId, moved) << "at the head of the stretch after the move";
        EXPECT_EQ(lines[first].date, q.from);
        const auto listed = std::count_if(lines.begin(), lines.end(), [&](const DayBook::Line &l) {
            return l.voucherId == moved && l.firstOfVoucher;
        });
        EXPECT_EQ(listed, 1);
    }
}

}  // namespace DayBookPagerTest
