// A host window with a grid, driven by the mouse and keys offscreen, and
// pictures of it in several themes with check boxes, progress cells, a button
// column, row numbers and the totals line.
#include "GridFixture.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QPainter>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

#include "support/TestEnv.h"
#include "ui/grid/GridImageList.h"

namespace {

// Puts the grid in a laid-out window, as a child widget, with six sample rows covering text,
// number, Boolean, progress and button columns. The window owns the grid, so the raw pointer is
// valid only until TearDown resets the window. The tests rely on the sample values, the column
// order and the switched-on features, so a change in SetUp can move expected totals, sort results
// and click targets.
class HostWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<QWidget>();
        window->setWindowTitle(QStringLiteral("Stock Status"));
        auto *layout = new QVBoxLayout(window.get());
        grid = new LynxGrid(window.get());
        grid->setObjectName(QStringLiteral("Lv1"));
        layout->addWidget(grid);
        window->resize(640, 330);
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(12);
        grid->setGridFont(f);
        QFont h = f;
        h.setBold(true);
        grid->setFontHeader(h);
        window->show();
        QApplication::processEvents();

        images = std::make_unique<GridImageList>(16, 16);
        QPixmap dot(16, 16);
        // A new pixmap holds undefined pixels, so it is cleared before drawing.
        dot.fill(Qt::transparent);
        QPainter p(&dot);
        p.setBrush(QColor(40, 150, 60));
        p.setPen(Qt::NoPen);
        p.drawEllipse(2, 2, 12, 12);
        // The painter would otherwise stay active on the pixmap until SetUp returns, past the
        // point where it is handed to the list.
        p.end();
        images->Add(dot, QStringLiteral("ok"));
        grid->setImageList(images.get());

        grid->setRedraw(false);
        grid->AddColumn(QStringLiteral("Item"), 2400);
        grid->AddColumn(QStringLiteral("Qty"), 900, 6, LynxGrid::dtNumber, QStringLiteral("0.00"));
        grid->AddColumn(QStringLiteral("Amount"), 1300, 6, LynxGrid::dtNumber, QStringLiteral("0.00"));
        grid->AddColumn(QStringLiteral("Paid"), 700, 5, LynxGrid::dtBoolean);
        grid->AddColumn(QStringLiteral("Stitched"), 1400, 4, LynxGrid::dtProgressBar);
        grid->AddColumn(QStringLiteral("Open"), 900, 5, LynxGrid::dtButton);
        // Tabs separate the cells. The fifth is left empty because the progress value and its text
        // are set per row below.
        const char *rows[] = {"Shirt, cotton\t2\t1250\t1\t\t...", "Trouser & belt\t1\t980.5\t0\t\t...",
                              "Kurta (silk)\t3\t4200\t1\t\t...", "Sherwani\t1\t15000\t0\t\t...",
                              "Blouse\t4\t1600\t1\t\t...",     "Safari suit\t1\t5200\t0\t\t..."};
        int progress[] = {100, 40, 75, 10, 0, 55};
        for (int i = 0; i < 6; ++i) {
            const int r = grid->AddItem(QString::fromLatin1(rows[i]));
            grid->setCellProgressValue(r, 4, progress[i]);
            grid->setCellText(r, 4, QStringLiteral("%1%").arg(progress[i]));
        }
        grid->setRowImage(0, QStringLiteral("ok"));
        grid->setCellFontBold(3, 0, true);
        grid->setCellForeColor(3, 2, 0x0000C0);
        grid->setTotalsLineShow(true);
        grid->setTotalsLineCaption(0, QStringLiteral("Total"));
        grid->setShowRowNumbers(true);
        grid->setRowCheckBoxes(true);
        grid->setAllowColumnSort(true);
        grid->setAllowEdit(true);
        grid->setRedraw(true);
        grid->setFocus();
    }
    void TearDown() override
    {
        // The window goes first and takes the grid with it, so the grid never outlives the image
        // list it was given. Left to the destructor, the order would be the reverse, since images
        // is declared after window.
        window.reset();
        images.reset();
    }
    QPointF cellCentre(int row, int colPos) const
    {
        // colPos is a place on screen, so it is mapped to a column index first; after a drag the
        // two differ. ColumnLeftPx does not count the row number band, hence RowNumberWidth.
        const int ci = grid->ColumnOrderAt(colPos);
        return QPointF(grid->RowNumberWidth() + grid->ColumnLeftPx(ci) + grid->ColumnWidthPx(ci) / 2,
                       grid->RowTop(row) + grid->RowHeight(row) / 2);
    }
    void mouse(QEvent::Type t, QPointF at, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        // Moves and releases carry no held button, so a move sent from here is a hover. Tests that
        // drag build their own move event with the left button held.
        QMouseEvent e(t, at, grid->viewport()->mapToGlobal(at), t == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      (t == QEvent::MouseButtonRelease || t == QEvent::MouseMove) ? Qt::MouseButtons() : Qt::MouseButtons(Qt::LeftButton), mods);
        QApplication::sendEvent(grid->viewport(), &e);
    }
    void click(QPointF at)
    {
        mouse(QEvent::MouseMove, at);
        mouse(QEvent::MouseButtonPress, at);
        mouse(QEvent::MouseButtonRelease, at);
    }
    void key(int k, const QString &text = QString())
    {
        // Picked before the press: a key that opens the editor still sends its release to the
        // grid, and the next call finds the editor.
        QWidget *target = grid->EditPending() ? static_cast<QWidget *>(grid->editBox()) : static_cast<QWidget *>(grid);
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier, text);
        QApplication::sendEvent(target, &release);
    }

    std::unique_ptr<QWidget> window;
    std::unique_ptr<GridImageList> images;
    LynxGrid *grid = nullptr;
};

TEST_F(HostWindowTest, ThemesCheckBoxesProgressAndTotals)
{
    grid->setRow(2);
    grid->setRowChecked(1, true);
    const struct {
        int style;
        int colour;
        const char *name;
    } looks[] = {{LynxGrid::StyleXP, LynxGrid::ColorSystem, "grid-xp-system"},
                 {LynxGrid::StyleXPOffice, LynxGrid::ColorBlue, "grid-office-blue"},
                 {LynxGrid::StyleGradientTheme, LynxGrid::ColorOlive, "grid-gradient-olive"},
                 {LynxGrid::StyleXPTheme, LynxGrid::ColorGold, "grid-xptheme-gold"},
                 {LynxGrid::StyleGradientPlain, LynxGrid::ColorSilver, "grid-gradient-plain-silver"},
                 {LynxGrid::Style3D, LynxGrid::ColorGreen, "grid-3d-green"}};
    for (const auto &look : looks) {
        grid->setThemeStyle(look.style);
        grid->setThemeColor(look.colour);
        grid->Refresh();
        QApplication::processEvents();
        // The pictures are saved for viewing; the test asks only that each one got a path.
        const QString path = SaveWindowPng(window.get(), QString::fromLatin1(look.name));
        EXPECT_FALSE(path.isEmpty());
    }
    // The totals line shows the sum of the number columns in their format.
    EXPECT_EQ(grid->TotalsText(2), "28230.50");
    EXPECT_EQ(grid->TotalsText(0), "Total");
}

TEST_F(HostWindowTest, MouseAndKeysDriveTheGrid)
{
    int clicks = 0, buttons = 0;
    QObject::connect(grid, &LynxGrid::Click, [&] { ++clicks; });
    QObject::connect(grid, &LynxGrid::CellButtonClick, [&](int r, int c) {
        EXPECT_EQ(r, 4);
        EXPECT_EQ(c, 5);
        ++buttons;
    });
    click(cellCentre(1, 0));
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_TRUE(grid->RowSelected(1));
    EXPECT_EQ(clicks, 1);
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    EXPECT_EQ(grid->Row(), 3);
    // A click on the check box of a Boolean cell toggles it.
    const QRect box = grid->CellPartRect(4, 3, grid->RowTop(4), 1);
    const bool before = grid->CellChecked(4, 3);
    click(box.center());
    EXPECT_NE(grid->CellChecked(4, 3), before);
    EXPECT_TRUE(grid->CellChanged(4, 3));
    // This comes before the sort below, while row 4 is still where SetUp put it.
    click(cellCentre(4, 5));
    EXPECT_EQ(buttons, 1);
    // A header click sorts by the column.
    const QPointF header(grid->RowNumberWidth() + grid->ColumnLeftPx(2) + 20, grid->HeaderHeight() - 5);
    mouse(QEvent::MouseMove, header);
    mouse(QEvent::MouseButtonPress, header);
    mouse(QEvent::MouseButtonRelease, header);
    EXPECT_EQ(grid->SortCol1(), 2);
    // 980.5 comes first because the column sorts as numbers; compared as text, 1250 would lead and
    // 980.5 would be last.
    EXPECT_EQ(grid->CellText(0, 2), "980.5");
    // Typing on an amount edits it; Enter commits and the total follows.
    grid->RowColSet(0, 2);
    // The 9 goes to the grid, opens the editor and replaces the old text; Enter then goes to the
    // edit box, since key looks for a pending edit each time.
    key(Qt::Key_9, QStringLiteral("9"));
    key(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(grid->CellText(0, 2), "9");
    // 28230.5 is the sum 1250 + 980.5 + 4200 + 15000 + 1600 + 5200; replacing 980.5 with 9 leaves
    // 27259.
    EXPECT_DOUBLE_EQ(grid->TotalsCol(2), 28230.5 - 980.5 + 9);
    grid->RowColSet(2, 0);
    key(Qt::Key_F2);
    ASSERT_TRUE(grid->EditPending());
    QApplication::processEvents();
    SaveWindowPng(window.get(), QStringLiteral("grid-editing"));
    key(Qt::Key_Escape, QStringLiteral("\x1b"));
    EXPECT_FALSE(grid->EditPending());
    // Column resizing by dragging the border in the header band.
    const int w0 = grid->ColumnWidthPx(0);
    // Column 0 is first and unscrolled, so its right border lies at its width plus the row number
    // band; 4 pixels up from the bottom keeps the point in the header.
    const QPointF border(grid->RowNumberWidth() + w0, grid->HeaderHeight() - 4);
    grid->setAllowColumnResizing(true);
    mouse(QEvent::MouseMove, border);
    QMouseEvent press(QEvent::MouseButtonPress, border, grid->viewport()->mapToGlobal(border), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &press);
    const QPointF to = border + QPointF(30, 0);
    // The button is in the held set here, which makes this a drag rather than a hover.
    QMouseEvent move(QEvent::MouseMove, to, grid->viewport()->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &move);
    QMouseEvent release(QEvent::MouseButtonRelease, to, grid->viewport()->mapToGlobal(to), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &release);
    EXPECT_EQ(grid->ColumnWidthPx(0), w0 + 30);
}

TEST_F(HostWindowTest, ColumnDragAndSavedLayouts)
{
    QTemporaryDir dir;
    // The file is set for the class, not for one grid, so the setting lasts beyond this test's
    // grid. It is set again at the end, before the temporary folder is deleted.
    LynxGrid::setLayoutSettingsFile(dir.filePath(QStringLiteral("layouts.ini")));
    grid->setAllowColumnDrag(true);
    int orderEvents = 0;
    QObject::connect(grid, &LynxGrid::ColumnOrderChanged, [&](int to, int from) {
        // Only the first event is the drag; restoring and loading an order later may raise the
        // signal too, with other arguments.
        if (orderEvents == 0) {
            EXPECT_EQ(to, 0);
            EXPECT_EQ(from, 2);
        }
        ++orderEvents;
    });
    const QPointF src(grid->RowNumberWidth() + grid->ColumnLeftPx(2) + 20, grid->HeaderHeight() - 5);
    const QPointF dst(grid->RowNumberWidth() + grid->ColumnLeftPx(0) + 20, grid->HeaderHeight() - 5);
    mouse(QEvent::MouseMove, src);
    QMouseEvent press(QEvent::MouseButtonPress, src, grid->viewport()->mapToGlobal(src), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &press);
    QMouseEvent move(QEvent::MouseMove, dst, grid->viewport()->mapToGlobal(dst), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &move);
    QMouseEvent release(QEvent::MouseButtonRelease, dst, grid->viewport()->mapToGlobal(dst), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &release);
    // Dropping column 2 on column 0 inserts it there and shifts the others right: 0, 1, 2 becomes
    // 2, 0, 1.
    EXPECT_EQ(grid->ColumnOrderAt(0), 2);
    EXPECT_EQ(grid->ColumnOrderAt(1), 0);
    EXPECT_EQ(grid->ColumnOrderAt(2), 1);
    EXPECT_EQ(orderEvents, 1);
    grid->setColWidth(1, 2000);
    grid->ColOrderSave(QStringLiteral("StockStatus"));
    grid->ColWidthsSave(QStringLiteral("StockStatus"));
    // Order and width are changed after saving, so the checks below can pass only if the loads
    // bring the saved values back.
    grid->ColOrderRestore();
    EXPECT_EQ(grid->ColumnOrderAt(0), 0);
    grid->setColWidth(1, 500);
    grid->ColOrderLoad(QStringLiteral("StockStatus"));
    grid->ColWidthsLoad(QStringLiteral("StockStatus"));
    EXPECT_EQ(grid->ColumnOrderAt(0), 2);
    EXPECT_FLOAT_EQ(grid->ColWidth(1), 2000);
    // An order saved for another number of columns is not applied.
    grid->AddColumn(QStringLiteral("Extra"));
    // The saved order has six columns and the grid now has seven. The count is taken here because
    // earlier steps may have raised it.
    const int before = orderEvents;
    grid->ColOrderLoad(QStringLiteral("StockStatus"));
    EXPECT_EQ(orderEvents, before);
    LynxGrid::setLayoutSettingsFile(QString());
}

TEST_F(HostWindowTest, SettingsRoundTripThroughTheBag)
{
    grid->setGridLines(2);
    grid->setMultiSelect(1);
    grid->setThemeStyle(6);
    GridMemoryPropertyBag bag;
    grid->WriteProperties(bag);
    EXPECT_EQ(bag.values.value("GridLines").toInt(), 2);
    EXPECT_EQ(bag.values.value("Checkboxes").toBool(), true);
    EXPECT_FALSE(bag.values.contains("ScrollTrack"));  // equal to its default
    EXPECT_TRUE(bag.values.contains("ShowRowNumbersVary"));  // always written
    LynxGrid other;
    // Negative stored numbers are read back as positive: -2 gives 2 and -1 gives 1.
    bag.values["GridLines"] = -2;
    bag.values["MultiSelect"] = -1;
    other.ReadProperties(bag);
    EXPECT_EQ(other.GridLines(), 2);
    EXPECT_EQ(other.MultiSelect(), 1);
    EXPECT_EQ(other.ThemeStyle(), 6);
    GridMemoryPropertyBag empty;
    LynxGrid fresh;
    // Reading an empty bag and InitProperties give different defaults: column resizing is off
    // after the first and on after the second, and ShowRowNumbersVary is the other way round.
    fresh.ReadProperties(empty);
    EXPECT_FALSE(fresh.AllowColumnResizing());
    EXPECT_TRUE(fresh.ShowRowNumbersVary());
    fresh.InitProperties();
    EXPECT_TRUE(fresh.AllowColumnResizing());
    EXPECT_FALSE(fresh.ShowRowNumbersVary());
}

}  // namespace
