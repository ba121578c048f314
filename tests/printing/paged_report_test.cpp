// A report laid out a page at a time: every page the same as the whole
// layout lays it out, whichever page is asked for first, the first page
// shown having read only its own rows, and the preview's page keys.

#include <gtest/gtest.h>

#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>

#include "common/Db.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "printing/ReportEngine.h"
#include "printing/ReportLayout.h"
#include "printing/ReportPrintPipeline.h"
#include "printing/frmPrint1.h"
#include "support/TestEnv.h"

namespace paged_report_test {

// Groups kept with their first row, rows that grow with their wrapped
// text, group, page and report sums, and the page count in the footer.
Report::Layout groupedLayout()
{
    return Report::ParseLayout(R"(<report version="1" name="T">
<page size="A5" left="10" top="10" right="10" bottom="10"/>
<font family="DejaVu Sans" size="9"/>
<group column="T2"/>
<band kind="reportHeader" height="8"><text x="0" y="0" w="100" h="5">LIST</text></band>
<band kind="pageHeader" height="8"><field column="c1" x="0" y="0" w="100" h="5"/></band>
<band kind="groupHeader" group="T2" height="7" keepTogether="1"><groupValue x="0" y="0" w="60" h="5"/></band>
<band kind="detail" height="5" canGrow="1">
  <field column="t1" x="0" y="0" w="30" h="5" wrap="1"/>
  <field column="N2" x="60" y="0" w="40" h="5" align="right" format="indian"/>
</band>
<band kind="groupFooter" group="T2" height="7">
  <sum column="N2" scope="group" x="60" y="0" w="40" h="5" format="indian"/>
  <count scope="group" x="0" y="0" w="20" h="5"/>
</band>
<band kind="reportFooter" height="30"><sum column="n2" x="60" y="0" w="40" h="5" format="indian"/></band>
<band kind="pageFooter" height="8">
  <sum column="N2" scope="page" x="0" y="0" w="40" h="5" format="0.00"/>
  <pageOfPages x="50" y="0" w="50" h="5" align="right"/>
</band>
</report>)",
                               QStringLiteral("g.rpt"));
}

Report::Rows groupedRows(int n)
{
    Report::Rows r;
    r.setColumns({QStringLiteral("c1"), QStringLiteral("t2"), QStringLiteral("t1"), QStringLiteral("n2")});
    for (int i = 1; i <= n; ++i) {
        // Every seventh row wraps to two or three lines; groups of varying length.
        const QString text = i % 7 == 0 ? QStringLiteral("a long description of item %1 that wraps").arg(i) : QStringLiteral("item%1").arg(i);
        r.rows.push_back({QStringLiteral("Shop"), QStringLiteral("G%1").arg((i * i) / 97), text, 10.5 * i});
    }
    return r;
}

// What a page paints: each op's kind, text, place and font.
QStringList opsOf(const Report::Document &doc, int page)
{
    QStringList out;
    for (const Report::PaintOp &op : doc.pages[size_t(page)].ops)
        out << QStringLiteral("%1|%2|%3|%4|%5|%6").arg(int(op.kind)).arg(op.text).arg(op.x).arg(op.y).arg(op.w).arg(
                   doc.fonts[size_t(op.font)].size);
    return out;
}

// A source that counts the rows read from it.
class Counted : public Report::RowSource {
public:
    Counted(Report::Rows rows, int *read) : m_rows(std::move(rows)), m_read(read) {}
    bool next(QVector<QVariant> &row) override
    {
        if (size_t(*m_read) >= m_rows.rows.size())
            return false;
        row = m_rows.rows[size_t((*m_read)++)];
        return true;
    }

private:
    Report::Rows m_rows;
    int *m_read;
};

TEST(PagedReport, EveryPageIsTheOneTheWholeLayoutLaysOutAskedForInAnyOrder)
{
    const Report::Layout l = groupedLayout();
    for (int n : {0, 1, 17, 400}) {
        SCOPED_TRACE(n);
        Report::ReportData d;
        d.main = groupedRows(n);
        const Report::Document whole = Report::Paginate(l, d);
        int read = 0;
        Report::PagedReport paged(l, d.main.columns, std::make_unique<Counted>(d.main, &read));
        const int pages = int(whole.pages.size());
        // The last page first (counting every page), then the first, then the rest backwards.
        std::vector<int> order{pages - 1, 0};
        for (int k = pages - 2; k > 0; --k)
            order.push_back(k);
        for (int k : order) {
            SCOPED_TRACE(k);
            EXPECT_EQ(opsOf(paged.page(k), 0), opsOf(whole, k));
        }
        EXPECT_EQ(paged.pageCount(), pages);
        EXPECT_EQ(read, n);  // each row read from the source once
        EXPECT_THROW(paged.page(pages), ReportError);
        const Report::Document again = paged.whole();
        ASSERT_EQ(again.pages.size(), whole.pages.size());
        for (int k = 0; k < pages; ++k)
            EXPECT_EQ(opsOf(again, k), opsOf(whole, k));
    }
}

TEST(PagedReport, TheFirstPageReadsItsOwnRowsAndWaitsForThePageCount)
{
    const Report::Layout l = groupedLayout();
    Report::ReportData d;
    d.main = groupedRows(3000);
    const Report::Document whole = Report::Paginate(l, d);
    int read = 0;
    Report::PagedReport paged(l, d.main.columns, std::make_unique<Counted>(d.main, &read));
    const Report::Document &first = paged.page(0);
    EXPECT_LT(read, 200);
    EXPECT_FALSE(paged.counted());
    QStringList shown = opsOf(first, 0), want = opsOf(whole, 0);
    ASSERT_EQ(shown.size(), want.size());
    EXPECT_TRUE(shown.last().contains(QStringLiteral("Page 1 of ...")));
    EXPECT_TRUE(want.last().contains(QStringLiteral("Page 1 of %1").arg(whole.pages.size())));
    while (!paged.countOn(5)) {
    }
    EXPECT_EQ(opsOf(paged.page(0), 0), want);
    EXPECT_EQ(read, 3000);
}

class PreviewPages : public CompanyTest {};

// Home, End, Page Up and Page Down turn the preview's pages, from the page
// view and from the zoom box; End goes to the last page before the pages
// are all counted.
TEST_F(PreviewPages, PageKeysTurnThePages)
{
    ReportPrintPipeline::HandOver h;
    h.layout = QStringLiteral("DayBook.rpt");
    h.rows = [](const QStringList &columns) -> std::unique_ptr<Report::RowSource> {
        Report::Rows r;
        r.setColumns(columns);
        for (int i = 0; i < 3000; ++i) {
            QVector<QVariant> row(columns.size());
            const int at = int(columns.indexOf(QStringLiteral("t3")));
            if (at >= 0)
                row[at] = QStringLiteral("Party %1").arg(i);
            r.rows.push_back(row);
        }
        return Report::SourceOf(std::move(r));
    };
    auto *w = static_cast<frmPrint1 *>(ReportPrintPipeline::Show(h));
    ASSERT_NE(w, nullptr);
    auto press = [&](QWidget *to, int key) {
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(to, &e);
    };
    for (QWidget *to : {static_cast<QWidget *>(w->CRViewer1), static_cast<QWidget *>(w->cboZoom)}) {
        press(to, Qt::Key_PageDown);
        press(to, Qt::Key_PageDown);
        EXPECT_EQ(w->currentPage(), 2);
        press(to, Qt::Key_PageUp);
        EXPECT_EQ(w->currentPage(), 1);
        press(to, Qt::Key_End);
        EXPECT_FALSE(w->busy());
        EXPECT_EQ(w->currentPage(), w->pageCount() - 1);
        EXPECT_GT(w->pageCount(), 5);
        EXPECT_EQ(w->lblPage->text(), QStringLiteral("Page %1 of %1").arg(w->pageCount()));
        press(to, Qt::Key_Home);
        EXPECT_EQ(w->currentPage(), 0);
    }
    EXPECT_EQ(w->zoom(), 115);
    SaveWindowPng(w, QStringLiteral("preview_pages"));
    Windows::CloseAll();
}

}  // namespace paged_report_test
