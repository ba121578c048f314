// The number reader, cell values, formats, the totals line text and the CSV
// text the export writes.
#include "GridFixture.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>

#include "common/AmountText.h"
#include "common/Facades.h"

namespace {

TEST(GridValues, rValReadsLikeTheGridDoes)
{
    // Some rows traced: "&H1G" stops at the G and gives 1, "&O17" is 8 + 7, and the slashes of
    // "12/05/2024" are passed over. Letters in front make the value 0, letters behind do not. A
    // minus inside gives 0, while a plus inside ends the figure, so "1+2" is 1.
    struct Case {
        const char *text;
        double value;
    } cases[] = {
        {"", 0}, {"   ", 0}, {"ABC", 0}, {"-", 0}, {"E", 0}, {"YES", 0}, {"TRUE", -1}, {"true", -1},
        {"  42  ", 42}, {"&H1G", 1}, {"&HFF", 255}, {"&O17", 15}, {"Rs 1,250.50", 0},
        {"$ 1,250.50", 1250.5}, {"12/05/2024", 12052024}, {"50%", 50}, {"1E3", 1000}, {"12-3", 0},
        {"-12.5", -12.5}, {"1,200.50", 1200.5}, {"\xA3" "5", 5}, {"0.5", 0.5}, {"7.5 kg", 7.5},
        // A cell reads a figure as an amount box does: a sign in front, no-break
        // blanks around it; figures split by a blank are none.
        {"+1,234", 1234}, {"\xA0" "1,234", 1234}, {"1,234\xA0", 1234}, {"1,50,000 Dr.", 150000}, {"1 234", 0},
        {"1,2,00", 0}, {"1+2", 1},
    };
    // Latin-1 turns the byte A3 into the pound sign and A0 into the no-break space. The pound
    // literal is split above so that the 5 does not become part of the hex escape.
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(LynxGrid::rVal(QString::fromLatin1(c.text)), c.value) << c.text;
}

// Every blank a figure may carry is read as the amount box reads it: the
// plain space, the no-break and narrow no-break spaces copied from a bill,
// a thin space and a tab. Around a figure it is no part of it; between
// figures it makes the cell no figure, never the figures before it.
TEST(GridValues, EveryKindOfSpaceIsReadAsTheBoxReadsIt)
{
    const struct {
        const char *name;
        QChar blank;
    } blanks[] = {{"space", QChar(u' ')},
                  {"no-break space", QChar(0x00A0)},
                  {"narrow no-break space", QChar(0x202F)},
                  {"thin space", QChar(0x2009)},
                  {"tab", QChar(u'\t')}};
    for (const auto &b : blanks) {
        const QString sp(b.blank);
        // The value 0 marks the three texts whose figures are split by the blank; the check below
        // relies on that.
        const struct {
            QString text;
            double value;
        } cases[] = {
            {QStringLiteral("1") + sp + QStringLiteral("234"), 0},
            {QStringLiteral("1,234") + sp + QStringLiteral("567"), 0},
            {QStringLiteral("12.50") + sp + sp + QStringLiteral("3"), 0},
            {sp + QStringLiteral("1,234") + sp, 1234},
            {QStringLiteral("1,50,000") + sp + QStringLiteral("Dr."), 150000},
            {QStringLiteral("7.5") + sp + QStringLiteral("kg"), 7.5},
        };
        for (const auto &c : cases) {
            EXPECT_DOUBLE_EQ(LynxGrid::rVal(c.text), c.value) << b.name << ": " << qPrintable(c.text);
            // Where the box takes the text as an amount, the cell holds that
            // amount; a text split by a blank the box takes as no amount.
            if (AmountText::IsAmount(c.text))
                EXPECT_DOUBLE_EQ(LynxGrid::rVal(c.text), AmountText::Value(c.text)) << b.name;
            else if (c.value == 0)
                EXPECT_FALSE(AmountText::IsAmount(c.text)) << b.name;
        }
    }
}

// 0.125 becomes 0.13, so a half is rounded up here and not to the even digit. Grouping is by
// lakhs: three digits, then twos. A "#" after the point is a digit shown only when needed. Text
// that is no number, and an empty text, come back unchanged.
TEST(GridValues, FormatsNumbersAndDates)
{
    EXPECT_EQ(LynxGrid::FormatText("12.5", "0.00"), "12.50");
    EXPECT_EQ(LynxGrid::FormatText("0.125", "0.00"), "0.13");
    EXPECT_EQ(LynxGrid::FormatText("-3", "0.00"), "-3.00");
    EXPECT_EQ(LynxGrid::FormatText("1234567.5", "#,##0.00"), "12,34,567.50");
    EXPECT_EQ(LynxGrid::FormatText("2.5", "##0.00#"), "2.50");
    EXPECT_EQ(LynxGrid::FormatText("2.1234", "##0.00#"), "2.123");
    EXPECT_EQ(LynxGrid::FormatText("abc", "0.00"), "abc");
    EXPECT_EQ(LynxGrid::FormatText("", "0.00"), "");
    EXPECT_EQ(LynxGrid::FormatText("15-01-2024", "dd-MMM-yy"), "15-Jan-24");
    EXPECT_EQ(LynxGrid::FormatText("2024-01-15", "dd-MM-yyyy"), "15-01-2024");
}

TEST(GridValues, ReadsDatesDayFirst)
{
    // The two variables are used twice: first for two different days, then for one day in two
    // spellings, which must give the same value. A day that its month does not have, such as 31
    // February, is refused.
    double a = 0, b = 0;
    ASSERT_TRUE(LynxGrid::ReadDate("01-02-2024", a));
    ASSERT_TRUE(LynxGrid::ReadDate("15-01-2024", b));
    EXPECT_LT(b, a);  // 1 February comes after 15 January
    EXPECT_TRUE(LynxGrid::ReadDate("15-Jan-24", b));
    EXPECT_TRUE(LynxGrid::ReadDate("2024-01-15", a));
    EXPECT_DOUBLE_EQ(a, b);
    EXPECT_FALSE(LynxGrid::ReadDate("abc", a));
    EXPECT_FALSE(LynxGrid::ReadDate("31-02-2024", a));
}

using ValuesTest = GridFixture;

TEST_F(ValuesTest, CellValueReadsAndWritesNumbers)
{
    fill({QStringLiteral("a\t\t"), QStringLiteral("b\t10")});
    EXPECT_EQ(grid->CellValue(0, 1).toDouble(), 0.0);
    // The value is stored as a plain number, so the grouping comma and the last zero go. A text
    // that is no number is written as 0, even into the text column Name.
    grid->setCellValue(1, 1, QStringLiteral("1,200.50"));
    EXPECT_EQ(grid->CellText(1, 1), "1200.5");
    EXPECT_DOUBLE_EQ(grid->TotalsCol(1), 1200.5);
    grid->setCellValue(0, 0, QStringLiteral("abc"));
    EXPECT_EQ(grid->CellText(0, 0), "0");
}

TEST_F(ValuesTest, TotalsLineTextSumAverageAndCaption)
{
    fill({QStringLiteral("a\t10"), QStringLiteral("b\t20"), QStringLiteral("c\t30")});
    EXPECT_EQ(grid->TotalsText(1), "60");
    grid->setTotalsLineColAvg(1, true);
    EXPECT_EQ(grid->TotalsText(1), "20");
    grid->setTotalsLineColAvg(1, false);
    grid->setTotalsLineCaption(1, QStringLiteral("Total"));
    EXPECT_EQ(grid->TotalsText(1), "Total 60");
    grid->setColFormat(1, QStringLiteral("0.00"));
    EXPECT_EQ(grid->TotalsText(1), "Total 60.00");
    // A text column without a caption has an empty totals text and not "0"; with a caption it
    // shows the caption alone.
    EXPECT_EQ(grid->TotalsText(0), "");
    grid->setTotalsLineCaption(0, QStringLiteral("Rows"));
    EXPECT_EQ(grid->TotalsText(0), "Rows");
    // A column that does not exist is treated in three ways: reading the caption throws, setting
    // it does nothing, and the total is 0.
    EXPECT_THROW(grid->TotalsLineCaption(99), LynxGridError);
    grid->setTotalsLineCaption(99, QStringLiteral("x"));  // ignored
    EXPECT_EQ(grid->TotalsCol(99), 0.0);
    // Hidden rows still count, in the sum and in the average's row count.
    grid->setRowVisible(0, false);
    // 60 over 3 rows is 20. Leaving the hidden row out of the count only would give 30, and out of
    // both sum and count 25.
    grid->setTotalsLineColAvg(1, true);
    EXPECT_EQ(grid->TotalsText(1), "Total 20.00");
}

TEST_F(ValuesTest, CsvTextHasTheExactLayout)
{
    grid->AddColumn(QStringLiteral("Name"), 1500);
    grid->AddColumn(QStringLiteral("Amount"), 1200, 6, LynxGrid::dtNumber);
    grid->AddItem(QStringLiteral("Shirt\t100"));
    grid->AddItem(QStringLiteral("Trouser\t250.5"));
    // A comma follows each field, the last one included, and lines end in CR LF.
    EXPECT_EQ(grid->ExportText(), "Name,Amount,\r\nShirt,100,\r\nTrouser,250.5,\r\n");
    grid->setCellText(0, 0, QStringLiteral("1,200"));
    grid->AddColumn(QStringLiteral("Hidden"), 500, 4, 0, QString(), QString(), 4, false, 0, false);
    grid->AddColumn(QStringLiteral("Tick"), 500, 5, LynxGrid::dtBoolean);
    grid->setCellChecked(0, 3, true);
    grid->setCellChecked(1, 3, false);
    grid->setRowVisible(1, false);
    grid->setCaption(QStringLiteral("Sales, March"));
    // By default hidden rows are written, hidden columns are not, and ticks read True or False. A
    // comma inside a cell becomes a blank so that it starts no new field; the caption keeps its
    // comma.
    EXPECT_EQ(grid->ExportText(), "Sales, March\r\nName,Amount,Tick,\r\n1 200,100,True,\r\nTrouser,250.5,False,\r\n");
    EXPECT_EQ(grid->ExportText(true, false, false), "Sales, March\r\nName,Amount,Tick,\r\n1 200,100,-1,\r\nTrouser,250.5,0,\r\n");
    // The first argument turned off drops the hidden row's fields but not its line end, hence the
    // empty line at the close. The second brings in the hidden column, and the third chooses words
    // over -1 and 0 for ticks.
    EXPECT_EQ(grid->ExportText(false, true, true), "Sales, March\r\nName,Amount,Hidden,Tick,\r\n1 200,100,,True,\r\n\r\n");
    grid->setCaption(QString());
    grid->setTotalsLineShow(true);
    grid->setTotalsLineColAvg(1, true);
    // The average is (100 + 250.5) / 2. The totals line has a field for each of the three columns
    // written and no line end after it.
    EXPECT_TRUE(grid->ExportText().endsWith("\r\n,175.25,,"));
    // The file holds the plain number; only the screen shows the column's format.
    grid->setTotalsLineColAvg(1, false);
    grid->setColFormat(1, QStringLiteral("0.00"));
    EXPECT_EQ(grid->TotalsText(1), "350.50");
    EXPECT_TRUE(grid->ExportText().endsWith("\r\n,350.5,,")) << grid->ExportText().toStdString();
    grid->setTotalsLineCaption(1, QStringLiteral("Total"));
    EXPECT_EQ(grid->TotalsText(1), "Total 350.50");
    EXPECT_TRUE(grid->ExportText().endsWith("\r\n,Total 350.5,,")) << grid->ExportText().toStdString();
}

TEST_F(ValuesTest, CsvFieldsThatWouldActAsFormulasAreWrittenAsText)
{
    grid->AddColumn(QStringLiteral("Party"));
    grid->AddColumn(QStringLiteral("Amount"), 500, 6, LynxGrid::dtNumber);
    grid->AddItem(QStringLiteral("=HYPERLINK(\"http://x\")\t-12.5"));
    grid->AddItem(QStringLiteral("@SUM(A1)\t+5"));
    grid->AddItem(QStringLiteral("-cmd\t1"));
    // An apostrophe goes before a text that starts with =, @ or a minus. Signed figures such as
    // -12.5 and +5 stay bare, so they can still be read as numbers.
    EXPECT_EQ(grid->ExportText(), "Party,Amount,\r\n'=HYPERLINK(\"http://x\"),-12.5,\r\n'@SUM(A1),+5,\r\n'-cmd,1,\r\n");
}

TEST_F(ValuesTest, ExportGridWritesTheFileAndOffersToOpenIt)
{
    QTemporaryDir home;
    // The desktop path is derived from HOME, so this has to be set before the path is asked for;
    // the file then lands in the temporary folder.
    qputenv("HOME", home.path().toUtf8());
    QStandardPaths::setTestModeEnabled(false);
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    QDir().mkpath(desktop);
    MsgBox::History().clear();
    grid->ExportGrid(QStringLiteral("Register"));
    // The history was emptied just before, so the count shows that a grid without rows gives this
    // one message and asks no question.
    ASSERT_EQ(MsgBox::History().size(), 1u);
    EXPECT_EQ(MsgBox::History().back().text, "No grid rows to export.");
    fill({QStringLiteral("a\t1")});
    // The answer is queued before the export, which asks its question during the call. "No" keeps
    // the file from being opened.
    MsgBox::ScriptAnswer(MsgBox::vbNo);
    grid->ExportGrid(QStringLiteral("Register"));
    EXPECT_EQ(MsgBox::History().back().text,
              "File Register.csv was saved to your desktop.\r\nDo you want to open it?");
    QFile f(QDir(desktop).filePath(QStringLiteral("Register.csv")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("Name,Amount,Date,\r\na,1,,\r\n"));
}

}  // namespace
