// Cell texts as rows give them (empty items, empty cells, trailing tabs, more
// or fewer cells than columns), and everything read from them afterwards:
// sort orders of every column type, edits after a sort, totals, ticks,
// filters, finds and the CSV text. A transcript of a generated grid is kept
// as a digest: how rows are stored may change, what the grid shows may not.
#include "GridFixture.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QFile>
#include <QtCore/QRandomGenerator>
#include <map>

namespace {

using RowTextTest = GridFixture;

// The rule a row's item is cut by: the item's tab-separated parts go to the
// columns in order; parts past the last column are dropped; a column past
// the last part, and every column of an empty item, has a null text.
QString expectedCell(const QString &item, int col)
{
    if (item.isEmpty()) return QString();
    const QStringList parts = item.split(QLatin1Char('\t'));
    return col < parts.size() ? parts[col] : QString();
}

QString item(QRandomGenerator &rng)
{
    static const char *const pool[] = {"",           " ",          "12",         "-3.5",       "1,234.50",
                                       "&H1F",       "abc",        "Abc",        "b c",        "x-y",
                                       "01-02-2024", "15-Jan-24",  "2024-03-05", "31-02-2024", "10:30 PM",
                                       "True",       "False",      "0",          "1",          "12",
                                       " 7 ",        "$5",         "1e3",        "abc",        "zz"};
    const int parts = int(rng.bounded(9));  // 0 (an empty item) to 8 (more than the columns)
    QString out;
    for (int p = 0; p < parts; ++p) {
        if (p) out += QLatin1Char('\t');
        const int k = int(rng.bounded(int(std::size(pool)) + 1));
        out += k == int(std::size(pool)) ? QStringLiteral("\u00e9t\u00e9 %1").arg(rng.bounded(5))
                                         : QString::fromLatin1(pool[k]);
    }
    if (rng.bounded(6) == 0) out += QLatin1Char('\t');  // a trailing tab
    return out;
}

class Transcript {
public:
    explicit Transcript(LynxGrid &g) : g(g) {}
    void texts()
    {
        for (int r = 0; r < g.Rows(); ++r) {
            out += QString::number(g.RowData(r)) + QLatin1Char(':');
            for (int c = 0; c < g.Cols(); ++c) {
                const QString t = g.CellText(r, c);
                out += (t.isNull() ? QStringLiteral("~") : QLatin1Char('[') + t + QLatin1Char(']'));
                out += g.CellChecked(r, c) ? QLatin1Char('v') : QLatin1Char('.');
            }
            out += QLatin1Char('\n');
        }
        for (int c = 0; c < g.Cols(); ++c) out += QString::number(g.TotalsCol(c), 'g', 17) + QLatin1Char(' ');
        out += QLatin1Char('\n');
    }
    void order(const char *what)
    {
        out += QLatin1String(what) + QLatin1Char(':');
        for (int r = 0; r < g.Rows(); ++r) out += QString::number(g.RowData(r)) + QLatin1Char(',');
        out += QLatin1Char('\n');
    }
    void sorts()
    {
        for (int c = 0; c < g.Cols(); ++c)
            for (int dir : {2, 1}) {
                g.Sort(c, dir);
                order("sort");
            }
        g.Sort(0, 2, 2, 1);
        order("sort2");
        g.Sort(3, 1, 1, 2);
        order("sort2");
    }
    std::string digest() const
    {
        return QCryptographicHash::hash(out.toUtf8(), QCryptographicHash::Sha1).toHex().toStdString();
    }

    LynxGrid &g;
    QString out;
};

TEST_F(RowTextTest, GeneratedRowsReadSortEditAndFilterAsBefore)
{
    QRandomGenerator rng(83);
    grid->setRedraw(false);
    grid->AddColumn(QStringLiteral("Name"), 1200);
    grid->AddColumn(QStringLiteral("Qty"), 700, 6, LynxGrid::dtNumber);
    grid->AddColumn(QStringLiteral("Date"), 1000, 4, LynxGrid::dtDate);
    grid->AddColumn(QStringLiteral("Paid"), 500, 5, LynxGrid::dtBoolean);
    grid->AddColumn(QStringLiteral("Amount"), 900, 6, LynxGrid::dtNumber, QStringLiteral("0.00"));
    grid->AddColumn(QStringLiteral("Note"), 900);
    std::vector<QString> items;
    for (int i = 0; i < 600; ++i) {
        items.push_back(item(rng));
        // Some rows are put in between others: storage and display differ.
        const int at = rng.bounded(4) == 0 && grid->Rows() > 0 ? int(rng.bounded(grid->Rows())) : -1;
        grid->AddItem(items.back(), at, false, false, false, true, i);
    }
    grid->setRedraw(true);

    for (int r = 0; r < grid->Rows(); ++r)
        for (int c = 0; c < grid->Cols(); ++c) {
            const QString want = expectedCell(items[size_t(grid->RowData(r))], c);
            const QString got = grid->CellText(r, c);
            ASSERT_EQ(got, want) << "row " << grid->RowData(r) << " col " << c;
            ASSERT_EQ(got.isNull(), want.isNull()) << "row " << grid->RowData(r) << " col " << c;
        }

    Transcript t(*grid);
    t.texts();
    t.sorts();
    // Edits after a sort land on the row shown there, whatever its slot.
    grid->Sort(1, 2);
    for (int k = 0; k < 60; ++k) {
        const int r = int(rng.bounded(grid->Rows())), c = int(rng.bounded(grid->Cols()));
        switch (k % 6) {
        case 0: grid->setCellText(r, c, QStringLiteral("%1.25").arg(k)); break;
        case 1: grid->setCellText(r, c, QString()); break;
        case 2: grid->setCellText(r, c, QStringLiteral("")); break;
        case 3: grid->setCellText(r, c, QStringLiteral("p\tq")); break;
        case 4: grid->setCellChecked(r, 3, k % 4 == 0); break;
        default: grid->setCellValue(r, c, double(k) / 8); break;
        }
    }
    grid->setCellTag(5, 2, QStringLiteral("tag"));
    t.texts();
    t.sorts();
    // A column added to filled rows starts empty, even for rows whose item
    // had more parts than there were columns.
    grid->AddColumn(QStringLiteral("Extra"), 600, 6, LynxGrid::dtNumber);
    grid->setCellText(7, 6, QStringLiteral("42"));
    t.texts();
    t.sorts();
    for (int mode : {LynxGrid::smEquals, LynxGrid::smGreaterOrEqual, LynxGrid::smContains, LynxGrid::smTypeAhead,
                     LynxGrid::smBeginsWith, LynxGrid::smEndsWith})
        for (bool matchCase : {false, true})
            for (const char *what : {"abc", "b", "1"}) {
                const QString text = QString::fromLatin1(what);
                t.out += QString::number(grid->FindItem(text, 0, mode, matchCase, 0)) + QLatin1Char(' ') +
                         QString::number(grid->FindItem(text, 5, mode, matchCase, 3)) + QLatin1Char(' ');
                grid->FilterOn(text, mode == LynxGrid::smContains ? 5 : 0, mode, matchCase);
                for (int r = 0; r < grid->Rows(); ++r) t.out += grid->RowVisible(r) ? QLatin1Char('1') : QLatin1Char('0');
                t.out += QLatin1Char('\n');
                grid->FilterOff();
            }
    for (int k = 0; k < 40; ++k) grid->RemoveRow(int(rng.bounded(grid->Rows())));
    t.texts();
    t.out += grid->ExportText(false, false, true);
    grid->Sort(0, 0);
    t.order("natural");

    // GRID_TRANSCRIPT=<file> writes the transcript out, to compare two builds.
    if (qEnvironmentVariableIsSet("GRID_TRANSCRIPT")) {
        QFile f(qEnvironmentVariable("GRID_TRANSCRIPT"));
        if (f.open(QIODevice::WriteOnly)) f.write(t.out.toUtf8());
    }
    // "15-Jan-24" in a number or tick column is no figure (a sign stands
    // only in front), never -15.
    EXPECT_EQ(t.digest(), "85d225b6f8ebe2a813c866887bf30b9b7d954930");
}

// A cell's alignment and colour stay with its row through inserts in
// between, removals, a column added to filled rows and sorts.
TEST_F(RowTextTest, CellFormatsFollowTheirRows)
{
    struct Look {
        int align;
        OleColor back;
    };
    grid->AddColumn(QStringLiteral("Name"), 1200);
    grid->AddColumn(QStringLiteral("Qty"), 700, 6, LynxGrid::dtNumber);
    std::map<int, std::vector<Look>> want;  // by RowData
    const OleColor plain = grid->BackColor();
    for (int i = 0; i < 40; ++i) {
        const int at = i % 3 == 2 ? i / 2 : -1;
        const int r = grid->AddItem(QStringLiteral("n%1\t%2").arg(39 - i).arg(i), at, false, false, false, true, i);
        grid->setCellAlignment(r, i % 2, i % 9);
        grid->setCellBackColor(r, (i + 1) % 2, OleColor(0x100 + i));
        want[i] = {{i % 2 == 0 ? i % 9 : 4, i % 2 == 1 ? OleColor(0x100 + i) : plain},
                   {i % 2 == 1 ? i % 9 : 6, i % 2 == 0 ? OleColor(0x100 + i) : plain}};
    }
    auto check = [&](const char *step) {
        ASSERT_EQ(grid->Rows(), int(want.size())) << step;
        for (int r = 0; r < grid->Rows(); ++r)
            for (int c = 0; c < grid->Cols(); ++c) {
                const Look &l = want.at(grid->RowData(r))[size_t(c)];
                EXPECT_EQ(grid->CellAlignment(r, c), l.align) << step << " row " << grid->RowData(r) << " col " << c;
                EXPECT_EQ(grid->CellBackColor(r, c), l.back) << step << " row " << grid->RowData(r) << " col " << c;
            }
    };
    check("filled");
    for (int r : {0, 17, 5, 30}) {
        want.erase(grid->RowData(r));
        grid->RemoveRow(r);
    }
    check("removed");
    grid->AddColumn(QStringLiteral("Note"), 600, 2);
    for (auto &[id, looks] : want) looks.push_back({2, plain});
    check("column added");
    grid->Sort(0, 2);
    check("sorted");
    const int r = grid->AddItem(QStringLiteral("new"), 3, false, false, false, true, 99);
    want[99] = {{4, plain}, {6, plain}, {2, plain}};
    grid->setCellAlignment(r, 2, 8);
    want[99][2].align = 8;
    check("added after");
}

// The grid keeps a row's item; one held in memory the string does not own
// is copied, so the host may reuse that memory.
TEST_F(RowTextTest, ItemInBorrowedMemoryIsCopied)
{
    char16_t buffer[] = u"one\t2\tthree";
    fill({QString::fromRawData(reinterpret_cast<const QChar *>(buffer), 11)});
    std::fill(std::begin(buffer), std::end(buffer), u'x');
    EXPECT_EQ(column(0), std::vector<QString>{"one"});
    EXPECT_EQ(column(1), std::vector<QString>{"2"});
    EXPECT_EQ(column(2), std::vector<QString>{"three"});
}

}  // namespace
