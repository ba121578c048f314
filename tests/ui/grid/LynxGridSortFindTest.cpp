// Sort orders (numbers, texts, dates, check boxes, secondary columns, the
// host's comparison), and FindItem / FilterOn in every search mode.
#include "GridFixture.h"

#include <cmath>
#include <functional>

namespace {

using SortTest = GridFixture;

// The same digits stand in both columns. As numbers 9 comes before 10 and 100; as texts 9 comes
// last, because its first character is greater than "1". Direction 2 is ascending, 1 descending.
TEST_F(SortTest, NumberAndTextColumnsOrderDifferently)
{
    fill({QStringLiteral("10\t10"), QStringLiteral("9\t9"), QStringLiteral("100\t100")});
    grid->Sort(1, 2);
    EXPECT_EQ(column(1), (std::vector<QString>{"9", "10", "100"}));
    grid->Sort(0, 2);
    EXPECT_EQ(column(0), (std::vector<QString>{"10", "100", "9"}));
    EXPECT_EQ(grid->SortCol1(), 0);
}

// Day-first reading decides the order here: 15-01 is January and 01-02 is 1 February. Read month
// first, 01-02 would be 2 January and would change places with the other date.
TEST_F(SortTest, DatesPutNonDatesFirstAscendingAndLastDescending)
{
    fill({QStringLiteral("a\t\t01-02-2024"), QStringLiteral("b\t\tabc"), QStringLiteral("c\t\t15-01-2024")});
    grid->Sort(2, 2);
    EXPECT_EQ(column(2), (std::vector<QString>{"abc", "15-01-2024", "01-02-2024"}));
    grid->Sort(2, 1);
    EXPECT_EQ(column(2), (std::vector<QString>{"01-02-2024", "15-01-2024", "abc"}));
}

// Only the ticks are asserted, not the names, since the order of rows with equal ticks follows the
// pivot rule tested further down.
TEST_F(SortTest, CheckBoxesAscendingPutCheckedFirst)
{
    grid->AddColumn(QStringLiteral("Tick"), 500, 5, LynxGrid::dtBoolean);
    grid->AddColumn(QStringLiteral("Name"));
    for (const char *r : {"0\ta", "1\tb", "0\tc", "1\td"}) grid->AddItem(QString::fromLatin1(r));
    grid->Sort(0, 2);
    EXPECT_TRUE(grid->CellChecked(0, 0));
    EXPECT_TRUE(grid->CellChecked(1, 0));
    EXPECT_FALSE(grid->CellChecked(2, 0));
}

// Sort without a direction steps the column through 2, 1 and 0. State 0 brings back the order in
// which the rows were added (b, a, c) and leaves no sort column, so SortCol1 is -1. That third
// step emits SortComplete too.
TEST_F(SortTest, HeaderCycleAndNaturalOrder)
{
    fill({QStringLiteral("b\t2"), QStringLiteral("a\t1"), QStringLiteral("c\t3")});
    int completes = 0;
    QObject::connect(grid.get(), &LynxGrid::SortComplete, [&] { ++completes; });
    grid->Sort(0);
    EXPECT_EQ(grid->ColSortState(0), 2);
    EXPECT_EQ(column(0), (std::vector<QString>{"a", "b", "c"}));
    grid->Sort(0);
    EXPECT_EQ(grid->ColSortState(0), 1);
    EXPECT_EQ(column(0), (std::vector<QString>{"c", "b", "a"}));
    grid->Sort(0);
    EXPECT_EQ(grid->ColSortState(0), 0);
    EXPECT_EQ(column(0), (std::vector<QString>{"b", "a", "c"}));
    EXPECT_EQ(grid->SortCol1(), -1);
    EXPECT_EQ(completes, 3);
}

TEST_F(SortTest, SecondaryColumnOrdersRunsOfEqualKeys)
{
    grid->AddColumn(QStringLiteral("C0"));
    grid->AddColumn(QStringLiteral("C1"));
    grid->AddColumn(QStringLiteral("C2"));
    for (const char *r : {"1\t\tB", "2\t\tA", "2\t\tB", "1\t\tA"}) grid->AddItem(QString::fromLatin1(r));
    // Column 2 leads and column 0 orders only the rows that share a text there.
    grid->Sort(2, 2, 0, 2);
    std::vector<QString> got;
    for (int r = 0; r < 4; ++r) got.push_back(grid->CellText(r, 2) + "/" + grid->CellText(r, 0));
    EXPECT_EQ(got, (std::vector<QString>{"A/1", "A/2", "B/1", "B/2"}));
    // Clear takes the rows and keeps the three columns. In this second set the run of equal keys
    // lies between two single rows, so both of its ends matter: 9 has to stay first with its A,
    // although it is the largest text in column 0.
    grid->Clear();
    for (const char *r : {"9\t\tA", "2\t\tB", "1\t\tB", "5\t\tC"}) grid->AddItem(QString::fromLatin1(r));
    grid->Sort(2, 2, 0, 2);
    got.clear();
    for (int r = 0; r < 4; ++r) got.push_back(grid->CellText(r, 2) + "/" + grid->CellText(r, 0));
    EXPECT_EQ(got, (std::vector<QString>{"A/9", "B/1", "B/2", "C/5"}));
}

TEST_F(SortTest, EqualKeysFollowThePivotRule)
{
    // A host comparison that never swaps: each range's middle row moves to
    // the front (rows 0,1,2,3 become 2,0,1,3).
    grid->AddColumn(QStringLiteral("Custom"), 500, 4, LynxGrid::dtCustom);
    for (const char *r : {"0", "1", "2", "3"}) grid->AddItem(QString::fromLatin1(r));
    // Traced: positions 0 to 3 have their middle at 2, which gives 2,1,0,3. Positions 1 to 3 have
    // theirs at 2 again, which gives 2,0,1,3. Positions 2 to 3 round to 2, so nothing moves.
    grid->Sort(0, 2);
    EXPECT_EQ(column(0), (std::vector<QString>{"2", "0", "1", "3"}));
    // The same order for equal keys of a built-in type.
    grid->ClearAll();
    // ClearAll took the columns as well, so they are added anew. The Id column shows where each
    // row went, as the keys are all alike.
    grid->AddColumn(QStringLiteral("Key"));
    grid->AddColumn(QStringLiteral("Id"));
    for (const char *r : {"x\t0", "x\t1", "x\t2", "x\t3"}) grid->AddItem(QString::fromLatin1(r));
    grid->Sort(0, 2);
    EXPECT_EQ(column(1), (std::vector<QString>{"2", "0", "1", "3"}));
}

TEST_F(SortTest, CustomSortAsksTheHost)
{
    grid->AddColumn(QStringLiteral("Custom"), 500, 4, LynxGrid::dtCustom);
    for (const char *r : {"bb", "a", "ccc"}) grid->AddItem(QString::fromLatin1(r));
    // The handler answers through the swap reference: true puts the row of v1 ahead of the row of
    // v2, so shorter texts come first.
    QObject::connect(grid.get(), &LynxGrid::CustomSort,
                     [](bool &, int &, QString &v1, QString &v2, bool &swap) { swap = v1.size() < v2.size(); });
    grid->Sort(0, 2);
    EXPECT_EQ(column(0), (std::vector<QString>{"a", "bb", "ccc"}));
}

// Row numbers are places in the shown order and hidden rows keep theirs. After the sort to a, b, c
// the current record "c" is at 2, and the hidden "a" is at 0.
TEST_F(SortTest, CurrentRowFollowsItsRecordAndHiddenRowsStayHidden)
{
    fill({QStringLiteral("c\t3"), QStringLiteral("a\t1"), QStringLiteral("b\t2")});
    grid->setRow(0);  // "c"
    grid->setRowVisible(1, false);  // "a"
    grid->Sort(0, 2);
    EXPECT_EQ(grid->CellText(grid->Row(), 0), "c");
    EXPECT_EQ(grid->Row(), 2);
    EXPECT_FALSE(grid->RowVisible(0));
    EXPECT_EQ(grid->CellText(0, 0), "a");
}

// With equal keys a quicksort splits off just the pivot at each step, so plain recursion would go
// about as many levels deep as there are rows.
TEST_F(SortTest, LargeRunsOfEqualKeysDoNotExhaustTheStack)
{
    grid->AddColumn(QStringLiteral("Key"));
    grid->setRedraw(false);
    for (int i = 0; i < 3000; ++i) grid->AddItem(QStringLiteral("same"));
    grid->Sort(0, 2);
    EXPECT_EQ(grid->Rows(), 3000);
}

using FindTest = GridFixture;

TEST_F(FindTest, EveryMode)
{
    fill({QStringLiteral("APPLE"), QStringLiteral("apricot"), QStringLiteral("Banana"), QString()});
    // The start row counts: "ap" from row 1 finds row 1, and a start of 4, past the last row,
    // finds row 0 again. An empty text finds nothing, even though row 3 is empty, and the unknown
    // mode 9 gives -1 instead of an error.
    struct Case {
        QString text;
        int mode;
        bool matchCase;
        int start;
        int expected;
    } cases[] = {
        {"ap", 5, false, 0, 0},     {"ap", 5, true, 0, 1},      {"AZ", 4, false, 0, -1},
        {"AP", 4, false, 0, 0},     {"banana", 0, false, 0, 2}, {"banana", 0, true, 0, -1},
        {"B", 1, false, 0, 2},      {"NAN", 2, false, 0, 2},    {"pp", 2, true, 0, -1},
        {"x", 3, false, 0, -1},     {"COT", 6, false, 0, 1},    {"ap", 5, false, 1, 1},
        {"ap", 5, false, 4, 0},     {"", 0, false, 0, -1},      {"ap", 9, false, 0, -1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(grid->FindItem(c.text, 0, c.mode, c.matchCase, c.start), c.expected)
            << c.text.toStdString() << " mode " << c.mode;
    // Column -1 stands for the search column set here, while a column past the last one throws.
    grid->setSearchColumn(0);
    EXPECT_EQ(grid->FindItem(QStringLiteral("ban"), -1, 5), 2);
    EXPECT_THROW(grid->FindItem(QStringLiteral("x"), 7), LynxGridError);
}

TEST_F(FindTest, FilterNarrowsAndFilterOffShowsAll)
{
    fill({QStringLiteral("APPLE\t1"), QStringLiteral("apricot\t2"), QStringLiteral("Banana\t1"), QStringLiteral("\t1")});
    grid->FilterOn(QStringLiteral("A"), 0, 5);
    EXPECT_TRUE(grid->RowVisible(0));
    EXPECT_TRUE(grid->RowVisible(1));
    EXPECT_FALSE(grid->RowVisible(2));
    EXPECT_FALSE(grid->RowVisible(3));
    grid->FilterOn(QStringLiteral("1"), 1, 0);
    EXPECT_TRUE(grid->RowVisible(0));
    EXPECT_FALSE(grid->RowVisible(1));
    grid->FilterOff();
    for (int r = 0; r < 4; ++r) EXPECT_TRUE(grid->RowVisible(r));
    // Unlike FindItem, a filter on an empty text does match in mode 0: it shows the row with the
    // empty name.
    grid->FilterOn(QString(), 0, 0);
    EXPECT_FALSE(grid->RowVisible(0));
    EXPECT_TRUE(grid->RowVisible(3));
    grid->FilterOff();
    // With 2 as the last argument rows 0 and 1 stay shown though neither name holds the text; the
    // filter leaves the rows before that index alone.
    grid->FilterOn(QStringLiteral("zzz"), 0, 3, false, 2);
    EXPECT_TRUE(grid->RowVisible(0));
    EXPECT_TRUE(grid->RowVisible(1));
    EXPECT_FALSE(grid->RowVisible(2));
    grid->FilterOff();
    grid->FilterOn(QString(), 0, 4);
    for (int r = 0; r < 4; ++r) EXPECT_FALSE(grid->RowVisible(r));
    EXPECT_THROW(grid->FilterOn(QStringLiteral("x"), -1), LynxGridError);
}

}  // namespace

namespace {

// The quicksort exactly as the grid's order is defined, comparing every time.
void referenceSort(std::vector<int> &order, int first, int last, const std::function<bool(int, int)> &before)
{
    if (first >= last) return;
    // nearbyint rounds a half to the even number: 1.5 gives 2 and 2.5 gives 2. Integer division
    // would pick 1 for the range 0 to 3 and so give equal keys another order.
    const int mid = int(std::nearbyint((first + last) / 2.0));
    std::swap(order[first], order[mid]);
    // The pivot waits at first; the positions from first + 1 to lastSmall hold the rows that go
    // before it.
    int lastSmall = first;
    for (int i = first + 1; i <= last; ++i)
        if (before(order[i], order[first])) std::swap(order[++lastSmall], order[i]);
    std::swap(order[first], order[lastSmall]);
    // The pivot's own place is left out of both parts, so each range is shorter than its parent
    // and the recursion ends even when no row goes before another.
    referenceSort(order, first, lastSmall - 1, before);
    referenceSort(order, lastSmall + 1, last, before);
}

TEST_F(SortTest, ManyEqualKeysGiveTheSameOrderAsTheDefinition)
{
    grid->AddColumn(QStringLiteral("Key"), 500, 4, LynxGrid::dtNumber);
    grid->AddColumn(QStringLiteral("Date"), 500, 4, LynxGrid::dtDate);
    grid->setRedraw(false);
    std::vector<double> num;
    std::vector<int> dates;  // 0 = not a date
    unsigned seed = 7;
    for (int i = 0; i < 400; ++i) {
        // A fixed seed gives the same rows on every run, and unsigned overflow simply wraps. Four
        // number keys and three date keys over 400 rows make long runs of equals.
        seed = seed * 1103515245u + 12345u;
        const int k = int((seed >> 16) % 4);
        const int d = int((seed >> 8) % 3);
        num.push_back(k);
        dates.push_back(d);
        grid->AddItem(QStringLiteral("%1\t%2").arg(k).arg(d == 0 ? QString() : QStringLiteral("0%1-01-2024").arg(d)));
    }
    for (int dir : {2, 1}) {
        // The order of equal keys depends on the order the sort starts from, so each sort begins
        // with rows 0 to 399, just as expected does.
        grid->Sort(0, 0);  // natural order again
        grid->Sort(0, dir);
        std::vector<int> expected(400);
        for (int i = 0; i < 400; ++i) expected[size_t(i)] = i;
        referenceSort(expected, 0, 399, [&](int a, int b) { return dir == 1 ? num[a] > num[b] : num[a] < num[b]; });
        for (int p = 0; p < 400; ++p) ASSERT_EQ(grid->RowOrderAt(p), expected[size_t(p)]) << "number, position " << p;
        grid->Sort(0, 0);
        grid->Sort(1, dir);
        for (int i = 0; i < 400; ++i) expected[size_t(i)] = i;
        referenceSort(expected, 0, 399, [&](int a, int b) {
            if (dir == 1) {
                if (!dates[a]) return false;
                if (!dates[b]) return true;
                return dates[a] > dates[b];
            }
            // A row without a date answers true even against another such row, whereas descending
            // answers false. The two directions therefore place undated rows differently, and this
            // is no strict ordering for std::sort.
            if (!dates[a]) return true;
            if (!dates[b]) return false;
            return dates[a] < dates[b];
        });
        for (int p = 0; p < 400; ++p) ASSERT_EQ(grid->RowOrderAt(p), expected[size_t(p)]) << "date, position " << p;
    }
}

}  // namespace
