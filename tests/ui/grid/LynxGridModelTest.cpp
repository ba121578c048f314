// The grid's tables: adding, inserting and removing rows and columns, the
// addressing conventions and the invariants that hold after each change.
#include "GridFixture.h"

namespace {

// Every row has one cell per column; RowOrder is a permutation of the slots;
// ColumnOrder a permutation of the column indexes; the style use counts
// match the cells that name them; the totals match the cells.
void expectInvariants(const LynxGrid &g)
{
    // The max keeps a negative row count from becoming a huge size_t, which would ask the vector
    // for an enormous size.
    std::vector<int> seen(size_t(std::max(g.Rows(), 0)), 0);
    for (int p = 0; p < g.Rows(); ++p) {
        const int s = g.RowOrderAt(p);
        // These two are fatal because s indexes seen next: a bad slot ends the helper before it
        // writes outside the vector. The calling test still carries on after that.
        ASSERT_GE(s, 0);
        ASSERT_LT(s, g.Rows());
        ++seen[size_t(s)];
    }
    // Rows() hits spread over Rows() counters: a slot named twice shows as 2 and leaves some other
    // slot at 0, so all ones proves the permutation.
    for (int n : seen) EXPECT_EQ(n, 1);
    std::vector<int> cseen(size_t(g.Cols()), 0);
    for (int p = 0; p < g.Cols(); ++p) ++cseen[size_t(g.ColumnOrderAt(p))];
    for (int n : cseen) EXPECT_EQ(n, 1);
    std::vector<int> uses(size_t(g.StyleCount()), 0);
    for (int r = 0; r < g.Rows(); ++r)
        for (int c = 0; c < g.Cols(); ++c) {
            const int s = g.CellStyleIndex(r, c);
            // A negative index means the cell names no style, so it counts towards none.
            if (s >= 0) ++uses[size_t(s)];
        }
    for (int i = 0; i < g.StyleCount(); ++i) EXPECT_EQ(g.StyleUseCount(i), uses[size_t(i)]) << "style " << i;
    for (int c = 0; c < g.Cols(); ++c) {
        double sum = 0;
        // The sum is rebuilt from the cell texts through rVal, so a total left stale by an insert,
        // removal or rewrite shows up here.
        for (int r = 0; r < g.Rows(); ++r) sum += LynxGrid::rVal(g.CellText(r, c));
        EXPECT_DOUBLE_EQ(g.TotalsCol(c), sum) << "column " << c;
    }
}

using ModelTest = GridFixture;

TEST_F(ModelTest, AddItemSplitsAtTabsAndIgnoresExtraParts)
{
    fill({QStringLiteral("a\tb")});
    EXPECT_EQ(grid->CellText(0, 0), "a");
    EXPECT_EQ(grid->CellText(0, 1), "b");
    EXPECT_EQ(grid->CellText(0, 2), "");
    // ClearAll drops the columns as well as the rows, so the grid has exactly the one column added
    // next and the second part "b" has no cell to go to.
    grid->ClearAll();
    grid->AddColumn(QStringLiteral("Only"));
    grid->AddItem(QStringLiteral("a\tb"));
    EXPECT_EQ(grid->Cols(), 1);
    EXPECT_EQ(grid->CellText(0, 0), "a");
    // Empty parts at the start, in the middle and at the end are cells of
    // their own.
    grid->ClearAll();
    for (const char *c : {"A", "B", "C"})
        grid->AddColumn(QString::fromLatin1(c));
    // Two tabs make three parts: empty, "2", empty.
    grid->AddItem(QStringLiteral("\t2\t"));
    grid->AddItem(QStringLiteral("1\t\t3"));
    for (const auto &[row, texts] : {std::pair{0, QStringList{"", "2", ""}}, std::pair{1, QStringList{"1", "", "3"}}})
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(grid->CellText(row, c), texts[c]) << row << "," << c;
            // A null QString compares equal to "", so the comparison above cannot tell them apart;
            // an empty part must give an empty text that is not null.
            EXPECT_FALSE(grid->CellText(row, c).isNull()) << row << "," << c;
        }
    expectInvariants(*grid);
}

TEST_F(ModelTest, AddItemWithoutColumnsMakesOneAsWideAsTheGrid)
{
    // The return value is the new row's position, 0 for the first row.
    EXPECT_EQ(grid->AddItem(QStringLiteral("x")), 0);
    EXPECT_EQ(grid->Cols(), 1);
    EXPECT_EQ(grid->ColHeading(0), "");
    EXPECT_NEAR(grid->ColWidth(0), grid->VisibleWidth() + 1, 1);
}

TEST_F(ModelTest, InsertAndAppendPositions)
{
    fill({QStringLiteral("r0"), QStringLiteral("r1"), QStringLiteral("r2")});
    grid->setRow(1);
    EXPECT_EQ(grid->AddItem(QStringLiteral("new"), 0), 0);
    EXPECT_EQ(column(0), (std::vector<QString>{"new", "r0", "r1", "r2"}));
    EXPECT_EQ(grid->Row(), 1);  // the number stays; it now names r0
    EXPECT_EQ(grid->AddItem(QStringLiteral("end")), 4);
    // A position equal to the row count, 5 here, is accepted and appends.
    EXPECT_EQ(grid->AddItem(QStringLiteral("end2"), 5), 5);
    // Inserting at the top moves no stored row: r0 to r2 keep slots 0 to 2, "new" takes slot 3,
    // and only the order changes to 3, 0, 1, 2.
    EXPECT_EQ(grid->RowOrderAt(0), 3);
    expectInvariants(*grid);
}

TEST_F(ModelTest, RemoveRowKeepsOrderSlotsAndTotals)
{
    fill({QStringLiteral("a\t10"), QStringLiteral("b\t20"), QStringLiteral("c\t30"), QStringLiteral("d\t40")});
    grid->Sort(1, 1);  // descending: d c b a
    EXPECT_EQ(column(0), (std::vector<QString>{"d", "c", "b", "a"}));
    // Rows are addressed by shown position, so 1 is c, stored in slot 2 and not slot 1. The total
    // drops from 100 to 70, and the slots left must again run from 0 to 2 without a gap.
    grid->RemoveRow(1);  // c
    EXPECT_EQ(column(0), (std::vector<QString>{"d", "b", "a"}));
    EXPECT_DOUBLE_EQ(grid->TotalsCol(1), 70);
    expectInvariants(*grid);
    // A row added into the freed slot carries nothing of the removed one.
    grid->setRowTag(0, QStringLiteral("tag"));
    grid->setRowChecked(0, true);
    // Takes away d with its tag and tick. Two rows remain, so "e" lands at position 2.
    grid->RemoveRow(0);
    grid->AddItem(QStringLiteral("e"));
    EXPECT_EQ(grid->RowTag(2), "");
    EXPECT_FALSE(grid->RowChecked(2));
    expectInvariants(*grid);
}

TEST_F(ModelTest, RemovingTheCurrentLastRowMovesTheCurrentRowUp)
{
    fill({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    grid->setRow(2);
    // The counters are connected after setRow(2), so they hear the removal alone.
    int rowColChanged = 0, countChanged = 0;
    QObject::connect(grid.get(), &LynxGrid::RowColChanged, [&] { ++rowColChanged; });
    QObject::connect(grid.get(), &LynxGrid::RowCountChanged, [&] { ++countChanged; });
    grid->RemoveRow(2);
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_EQ(rowColChanged, 1);
    EXPECT_EQ(countChanged, 1);
    EXPECT_TRUE(grid->RowSelected(1));  // single selection: the row taking its place
    grid->RemoveRow(0);
    grid->RemoveRow(0);
    EXPECT_EQ(grid->ItemCount(), 0);
    EXPECT_EQ(grid->Row(), -1);
    // Removing the last remaining row also leaves Redraw off.
    EXPECT_FALSE(grid->Redraw());
    grid->RemoveRow(5);  // nothing to remove on an empty grid
    grid->AddItem(QStringLiteral("a"));
    // With a row present the same number is an error, and the failed call leaves the row in place.
    EXPECT_THROW(grid->RemoveRow(5), LynxGridError);
    EXPECT_EQ(grid->ItemCount(), 1);
}

TEST_F(ModelTest, AddColumnPlacesAndFillsExistingRows)
{
    fill({QStringLiteral("a\t1"), QStringLiteral("b\t2")});
    EXPECT_EQ(grid->AddColumn(QStringLiteral("Last")), 3);
    // The result is the position asked for, 1, while the column's own index is 4, the next free
    // one. Cells are addressed by that index, hence the 4 in the checks below.
    EXPECT_EQ(grid->AddColumn(QStringLiteral("Second"), 500, 6, 0, QString(), QString(), 4, false, 1), 1);
    EXPECT_EQ(grid->ColumnOrderAt(1), 4);
    EXPECT_EQ(grid->CellAlignment(0, 4), 6);
    EXPECT_EQ(grid->CellForeColor(0, 4), grid->ForeColor());
    EXPECT_EQ(grid->ColInputFilter(1), "1234567890.-,");
    EXPECT_EQ(grid->ColInputFilter(2), "1234567890./-");
    expectInvariants(*grid);
}

TEST_F(ModelTest, FixRefResolvesDefaultsAndClamps)
{
    int r = 999, c = -1;
    // FixRef takes both arguments by reference and corrects them in place, so each case sets them
    // again first.
    EXPECT_FALSE(grid->FixRef(r, c));  // no rows
    fill(std::vector<QString>(10, QStringLiteral("x")));
    r = 999;
    c = 0;
    EXPECT_TRUE(grid->FixRef(r, c));
    EXPECT_EQ(r, 9);
    r = -5;
    c = -1;
    EXPECT_TRUE(grid->FixRef(r, c));
    EXPECT_EQ(r, 0);
    EXPECT_EQ(c, 0);
    r = 0;
    c = 3;
    // Rows past the end are brought back to the last one, but a column past the end is refused.
    // CellText shows the same split below: column 7 reads as empty, row 50 still gives a text.
    EXPECT_FALSE(grid->FixRef(r, c));
    EXPECT_EQ(grid->CellText(0, 7), "");
    EXPECT_EQ(grid->CellText(50, 0), "x");
}

TEST_F(ModelTest, CellTextKeepsTotalsAndMarksChanges)
{
    fill({QStringLiteral("a\t10")});
    // Filling marks nothing, so the marks checked below come from setCellText.
    EXPECT_FALSE(grid->CellsChanged());
    grid->setCellText(0, 1, QStringLiteral("12.5"));
    EXPECT_DOUBLE_EQ(grid->TotalsCol(1), 12.5);
    EXPECT_TRUE(grid->CellsChanged());
    EXPECT_TRUE(grid->CellChanged(0, 1));
    EXPECT_TRUE(grid->RowChanged(0));
    // Unlike CellText, which accepts row 50 in a grid of ten, this query throws for a row that
    // does not exist.
    EXPECT_THROW(grid->CellChanged(3, 1), LynxGridError);
}

TEST_F(ModelTest, BooleanColumnsFollowTheirTexts)
{
    grid->AddColumn(QStringLiteral("Tick"), 500, 5, LynxGrid::dtBoolean);
    grid->AddItem(QStringLiteral("1"));
    grid->AddItem(QStringLiteral("True"));
    // Inserted at the top, so "1" moves to row 1 and "True" to row 2; the empty text then becomes
    // row 3.
    grid->AddItem(QStringLiteral("0"), 0);
    grid->AddItem(QStringLiteral(""));
    EXPECT_FALSE(grid->CellChecked(0, 0));
    EXPECT_TRUE(grid->CellChecked(1, 0));
    EXPECT_TRUE(grid->CellChecked(2, 0));
    EXPECT_FALSE(grid->CellChecked(3, 0));
    grid->setCellText(1, 0, QStringLiteral("abc"));
    EXPECT_FALSE(grid->CellChecked(1, 0));
    grid->setCellChecked(1, 0, true);
    EXPECT_EQ(grid->CellText(1, 0), "True");
    EXPECT_EQ(grid->CellValue(1, 0).toBool(), true);
    grid->setCellText(1, 0, QStringLiteral("maybe"));
    // An invalid QVariant also gives false from toBool, so only isValid shows that "maybe" has no
    // boolean value.
    EXPECT_FALSE(grid->CellValue(1, 0).isValid());
    EXPECT_EQ(grid->CellValue(3, 0).toBool(), false);
}

TEST_F(ModelTest, StylesAreSharedAndCounted)
{
    fill({QStringLiteral("a"), QStringLiteral("b")});
    const int def = grid->CellStyleIndex(0, 0);
    const int before = grid->StyleUseCount(def);
    grid->setCellBackColor(0, 0, 0x0000FF);
    EXPECT_NE(grid->CellStyleIndex(0, 0), def);
    EXPECT_EQ(grid->StyleUseCount(grid->CellStyleIndex(0, 0)), 1);
    EXPECT_EQ(grid->StyleUseCount(def), before - 1);
    // Going back to the grid's own colour must find the existing style again and not add an equal
    // one, so the index returns to def.
    grid->setCellBackColor(0, 0, grid->BackColor());
    EXPECT_EQ(grid->CellStyleIndex(0, 0), def);
    EXPECT_EQ(grid->CellBackColor(0, 0), grid->BackColor());
    expectInvariants(*grid);
}

TEST_F(ModelTest, RedrawPaintsOncePendingWork)
{
    grid->AddColumn(QStringLiteral("A"));
    grid->setRedraw(true);
    // Taken after the first setRedraw(true), so painting owed for the new column is already
    // counted.
    const int p0 = grid->PaintCount();
    grid->setRedraw(true);
    EXPECT_EQ(grid->PaintCount(), p0);  // nothing pending, nothing painted
    // Clear switches Redraw off, so the five rows added below only leave a repaint pending, and
    // switching it on again paints once for all of them.
    grid->Clear();
    EXPECT_FALSE(grid->Redraw());
    const int p1 = grid->PaintCount();
    for (int i = 0; i < 5; ++i) grid->AddItem(QString::number(i));
    EXPECT_EQ(grid->PaintCount(), p1);
    EXPECT_TRUE(grid->RepaintPending());
    grid->setRedraw(true);
    EXPECT_EQ(grid->PaintCount(), p1 + 1);
}

}  // namespace
