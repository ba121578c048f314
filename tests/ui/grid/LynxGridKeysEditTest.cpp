// Keys, selection and the cell editor: moves, multi-selection, check boxes,
// insert and delete, type-ahead, edit triggers, commit, cancel and EditMove.
#include "GridFixture.h"

namespace {

using KeysTest = GridFixture;

TEST_F(KeysTest, DownMovesAndSelectsAndTheHostSeesTheKey)
{
    fill({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    std::vector<int> keys;
    QObject::connect(grid.get(), &LynxGrid::KeyDown, [&](int &k, int &) {
        keys.push_back(k);
        k = 0;  // changing the code does not undo the move
    });
    grid->setRow(1);
    key(Qt::Key_Down);
    EXPECT_EQ(grid->Row(), 2);
    EXPECT_TRUE(grid->RowSelected(2));
    EXPECT_FALSE(grid->RowSelected(1));
    key(Qt::Key_Down);  // on the last row: stays
    EXPECT_EQ(grid->Row(), 2);
    EXPECT_EQ(keys, (std::vector<int>{40, 40}));
}

TEST_F(KeysTest, DownSkipsHiddenAndLockedRows)
{
    fill({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")});
    grid->setRow(0);
    grid->setRowVisible(1, false);
    grid->setRowLocked(2, true);
    key(Qt::Key_Down);
    EXPECT_EQ(grid->Row(), 3);
}

TEST_F(KeysTest, ShiftDownAddsToTheSelectionWithMultiSelectOne)
{
    fill(std::vector<QString>(8, QStringLiteral("x")));
    grid->setMultiSelect(1);
    grid->setRow(2);
    for (int i = 0; i < 3; ++i) key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(grid->Row(), 5);
    EXPECT_EQ(grid->SelectedCount(), 4);
    grid->setMultiSelect(2);
    grid->setRow(2);
    for (int i = 0; i < 3; ++i) key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(grid->SelectedCount(), 1);
    EXPECT_TRUE(grid->RowSelected(5));
}

TEST_F(KeysTest, CtrlASelectsAllOnlyWithMultiSelectTwo)
{
    fill(std::vector<QString>(7, QStringLiteral("x")));
    int changes = 0;
    QObject::connect(grid.get(), &LynxGrid::SelectionChanged, [&] { ++changes; });
    grid->setMultiSelect(1);
    key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(grid->SelectedCount(), 0);
    grid->setMultiSelect(2);
    changes = 0;
    key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(grid->SelectedCount(), 7);
    EXPECT_EQ(changes, 1);
    grid->SelectedClearAll();
    EXPECT_EQ(grid->SelectedCount(), 0);
}

TEST_F(KeysTest, ShiftEndSelectsToTheLastRow)
{
    fill(std::vector<QString>(10, QStringLiteral("x")));
    grid->setMultiSelect(1);
    grid->setRow(3);
    key(Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(grid->Row(), 9);
    EXPECT_EQ(grid->SelectedCount(), 7);
}

TEST_F(KeysTest, InsertKeyAddsARowAtTheCurrentPosition)
{
    fill({QStringLiteral("r0"), QStringLiteral("r1"), QStringLiteral("r2"), QStringLiteral("r3"), QStringLiteral("r4")});
    grid->setAllowInsert(true);
    grid->RowColSet(4, 2);
    std::vector<QString> events;
    QObject::connect(grid.get(), &LynxGrid::BeforeInsert, [&](int r, bool &) { events.push_back(QStringLiteral("BeforeInsert%1").arg(r)); });
    QObject::connect(grid.get(), &LynxGrid::AfterInsert, [&](int r) { events.push_back(QStringLiteral("AfterInsert%1").arg(r)); });
    QObject::connect(grid.get(), &LynxGrid::RowCountChanged, [&] { events.push_back("RowCountChanged"); });
    QObject::connect(grid.get(), &LynxGrid::KeyDown, [&](int &k, int &) { events.push_back(QStringLiteral("KeyDown%1").arg(k)); });
    key(Qt::Key_Insert);
    EXPECT_EQ(grid->CellText(4, 0), "");
    EXPECT_EQ(grid->CellText(5, 0), "r4");
    EXPECT_EQ(grid->Row(), 4);
    EXPECT_EQ(grid->Col(), 2);
    EXPECT_TRUE(grid->RowAdded(4));
    EXPECT_EQ(events, (std::vector<QString>{"BeforeInsert4", "RowCountChanged", "AfterInsert4", "KeyDown45"}));
}

TEST_F(KeysTest, DeleteKeyRemovesRowsOrClearsCells)
{
    fill({QStringLiteral("a\t12.5"), QStringLiteral("b\t1")});
    grid->setAllowDelete(true);
    grid->setFocusRectMode(2);
    grid->RowColSet(0, 1);
    std::vector<QString> events;
    QObject::connect(grid.get(), &LynxGrid::BeforeEdit, [&](int, int, bool &) { events.push_back("BeforeEdit"); });
    QObject::connect(grid.get(), &LynxGrid::BeforeDelete, [&](int, bool &) { events.push_back("BeforeDelete"); });
    QObject::connect(grid.get(), &LynxGrid::AfterEdit, [&](int, int, QString &v, bool &) { events.push_back("AfterEdit:" + v); });
    QObject::connect(grid.get(), &LynxGrid::AfterDelete, [&] { events.push_back("AfterDelete"); });
    key(Qt::Key_Delete);
    EXPECT_EQ(grid->CellText(0, 1), "");
    EXPECT_DOUBLE_EQ(grid->TotalsCol(1), 1);
    EXPECT_EQ(events, (std::vector<QString>{"BeforeEdit", "BeforeDelete", "AfterEdit:", "AfterDelete"}));
    // The cleared cell is marked changed, as a host write would be.
    EXPECT_TRUE(grid->CellChanged(0, 1));
    EXPECT_TRUE(grid->RowChanged(0));
    EXPECT_TRUE(grid->CellsChanged());
    // Row mode: the current (last) row goes and no row stays current.
    grid->setFocusRectMode(1);
    grid->setRow(1);
    key(Qt::Key_Delete);
    EXPECT_EQ(grid->Rows(), 1);
    EXPECT_EQ(grid->Row(), -1);
}

TEST_F(KeysTest, SpaceTogglesRowAndCellCheckBoxes)
{
    grid->AddColumn(QStringLiteral("Tick"), 600, 5, LynxGrid::dtBoolean);
    grid->AddColumn(QStringLiteral("Name"));
    grid->AddItem(QStringLiteral("0\ta"));
    grid->setRedraw(true);
    grid->RowColSet(0, 0);
    key(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    EXPECT_FALSE(grid->CellChecked(0, 0));  // AllowEdit off
    grid->setAllowEdit(true);
    key(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    EXPECT_TRUE(grid->CellChecked(0, 0));
    EXPECT_EQ(grid->CellText(0, 0), "True");
    EXPECT_TRUE(grid->CellsChanged());
    grid->setRowCheckBoxes(true);
    int checks = 0;
    QObject::connect(grid.get(), &LynxGrid::RowCheckChanged, [&](int r) { checks += r + 1; });
    key(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    EXPECT_TRUE(grid->RowChecked(0));
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(grid->CheckedCount(), 1);
}

TEST_F(KeysTest, TypeAheadFindsRowsWithoutSelectingThem)
{
    fill({QStringLiteral("Abacus"), QStringLiteral("Baker"), QStringLiteral("Bread")});
    grid->setRow(0);
    type(QStringLiteral("br"));
    EXPECT_EQ(grid->Row(), 2);
    EXPECT_TRUE(grid->RowSelected(0));
    EXPECT_FALSE(grid->RowSelected(2));
}

// A list whose rows open (a host hears its double click) is walked by the
// keys as by the mouse: focused by the keys it shows its first row shown as
// current (a click makes its own row current), Enter on the current row
// opens it as a double click does, and Esc with no cell being edited is the
// window's. A grid that takes editing keeps Enter for its cells, and the Esc
// that ends an edit; a list nobody opens gets no double click from Enter.
TEST_F(KeysTest, AListsRowsOpenByEnterAndItsFocusShowsTheRow)
{
    const struct {
        const char *name;
        bool editable;
        bool opens;  // a host hears the double click
        Qt::FocusReason reason;
        int firstShown;  // the rows above it are hidden
        int current;     // the row current once focused (-1: none)
        int opened;      // double clicks heard after Enter
    } cases[] = {
        {"a list focused by Tab", false, true, Qt::TabFocusReason, 0, 0, 1},
        {"a list focused by Shift+Tab past hidden rows", false, true, Qt::BacktabFocusReason, 1, 1, 1},
        {"a list focused as its window opens", false, true, Qt::OtherFocusReason, 0, 0, 1},
        {"a list focused by a click on a row", false, true, Qt::MouseFocusReason, 0, -1, 1},
        {"a list nobody opens", false, false, Qt::TabFocusReason, 0, 0, 0},
        {"a grid that takes editing", true, true, Qt::TabFocusReason, 0, -1, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        grid = std::make_unique<LynxGrid>();
        grid->resize(420, 260);
        grid->show();
        fill({QStringLiteral("Freight"), QStringLiteral("Packing"), QStringLiteral("Cartage")});
        for (int r = 0; r < c.firstShown; ++r)
            grid->setRowVisible(r, false);
        grid->setAllowEdit(c.editable);
        int opened = 0;
        if (c.opens)
            QObject::connect(grid.get(), &LynxGrid::DblClick, [&] { ++opened; });
        ASSERT_EQ(grid->Row(), -1);
        QFocusEvent focus(QEvent::FocusIn, c.reason);
        QApplication::sendEvent(grid.get(), &focus);
        EXPECT_EQ(grid->Row(), c.current);
        if (grid->Row() < 0)
            grid->setRow(c.firstShown);  // as the click's row
        key(Qt::Key_Return);
        EXPECT_EQ(opened, c.opened);
        if (c.editable) {
            grid->RowColSet(grid->Row(), 0);
            key(Qt::Key_F2);
            ASSERT_TRUE(grid->EditPending());
            key(Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
            EXPECT_FALSE(grid->EditPending()) << "Esc ends the edit";
        }
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(grid.get(), &esc);
        EXPECT_FALSE(esc.isAccepted()) << "Esc is kept from the window";
    }
}

using EditTest = GridFixture;

TEST_F(EditTest, F2OpensTheEditorAndEnterCommits)
{
    fill({QStringLiteral("a\t40"), QStringLiteral("b\t1")});
    grid->setAllowEdit(true);
    grid->setEditTrigger(4);  // F2 only
    grid->RowColSet(0, 1);
    int requests = 0;
    QObject::connect(grid.get(), &LynxGrid::RequestEdit, [&](int r, int c, bool &) {
        EXPECT_EQ(r, 0);
        EXPECT_EQ(c, 1);
        ++requests;
    });
    key(Qt::Key_F2);
    ASSERT_TRUE(grid->EditPending());
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(grid->editBox()->text(), "40");
    EXPECT_EQ(grid->editBox()->selectedText(), "40");
    grid->editBox()->setText(QStringLiteral("45"));
    key(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    EXPECT_FALSE(grid->EditPending());
    EXPECT_EQ(grid->CellText(0, 1), "45");
    EXPECT_DOUBLE_EQ(grid->TotalsCol(1), 46);
    // The user's edit marks the cell, its row and the grid changed.
    EXPECT_TRUE(grid->CellChanged(0, 1));
    EXPECT_TRUE(grid->RowChanged(0));
    EXPECT_TRUE(grid->CellsChanged());
}

TEST_F(EditTest, TypingOpensTheEditorWithTheCharacterAndTheFilterHolds)
{
    fill({QStringLiteral("a\t40"), QStringLiteral("b\t1")});
    grid->setAllowEdit(true);
    grid->RowColSet(0, 0);
    std::vector<int> keys;
    QObject::connect(grid.get(), &LynxGrid::EditKeyPress, [&](int, int &k) { keys.push_back(k); });
    type(QStringLiteral("x"));
    ASSERT_TRUE(grid->EditPending());
    EXPECT_EQ(grid->editBox()->text(), "x");
    EXPECT_EQ(keys, (std::vector<int>{'x'}));
    key(Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
    EXPECT_FALSE(grid->EditPending());
    EXPECT_EQ(grid->CellText(0, 0), "a");
    // A number column refuses letters; backspace and the point always pass.
    grid->RowColSet(0, 1);
    keys.clear();
    type(QStringLiteral("5a."));
    EXPECT_EQ(grid->editBox()->text(), "5.");
    EXPECT_EQ(keys, (std::vector<int>{'5', 0, '.'}));
}

// What is typed into a cell is the cell's text whichever keys type it,
// on a cell chosen and in its open editor alike: the characters whose keys
// Qt numbers where the grid's moving keys are ('-' Insert, '.' Delete, '('
// Down, '%' Left, '\'' Right, '&' Up, '$' Home, '#' End, '!' and '"' the
// page keys) type as any other, and insert, delete or move nothing.
// Backspace on a chosen cell empties it, leaving no character behind.
TEST_F(EditTest, EveryCharacterTypedIsKeptAndBackspaceEmptiesTheCell)
{
    fill({QStringLiteral("a\t40"), QStringLiteral("b\t1"), QStringLiteral("c\t2")});
    grid->setAllowEdit(true);
    grid->setAllowInsert(true);
    grid->setAllowDelete(true);
    const struct {
        int col;
        const char *typed;
        bool openFirst;  // F2 opens the editor before the typing
    } cases[] = {
        {1, "-50", false},          {1, "-50", true},   {1, ".5", false},       {1, "1,50,000.50", false},
        {1, "12-.5", true},         {0, "(a-b)'s 50% & $5 #1 \"x\" !", false},
        {0, "(a-b)'s 50% & $5 #1 \"x\" !", true},      {0, "-", false},        {0, ".", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.openFirst ? " in the open editor" : " on the cell"));
        grid->RowColSet(1, c.col);
        if (c.openFirst) {
            key(Qt::Key_F2);
            ASSERT_TRUE(grid->EditPending());
            grid->editBox()->clear();
        }
        type(QString::fromLatin1(c.typed));
        ASSERT_TRUE(grid->EditPending());
        EXPECT_EQ(grid->editBox()->text(), QLatin1String(c.typed));
        key(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        EXPECT_FALSE(grid->EditPending());
        EXPECT_EQ(grid->CellText(1, c.col), QLatin1String(c.typed));
        EXPECT_EQ(grid->Rows(), 3);  // no row inserted nor removed
        EXPECT_EQ(grid->Row(), 1);
        EXPECT_EQ(grid->CellText(0, 0), QStringLiteral("a"));
        EXPECT_EQ(grid->CellText(2, 0), QStringLiteral("c"));
    }
    for (const int col : {0, 1}) {
        SCOPED_TRACE(col);
        grid->RowColSet(1, col);
        key(Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
        ASSERT_TRUE(grid->EditPending());
        EXPECT_EQ(grid->editBox()->text(), QString());
        type(QStringLiteral("7"));
        key(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        EXPECT_EQ(grid->CellText(1, col), QStringLiteral("7"));
        grid->RowColSet(1, col);
        key(Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
        key(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        EXPECT_EQ(grid->CellText(1, col), QString());
    }
}

TEST_F(EditTest, EnterMovesByEditMove)
{
    fill({QStringLiteral("a\t40"), QStringLiteral("b\t1"), QStringLiteral("c\t2")});
    grid->setAllowEdit(true);
    grid->setEditMove(2);
    grid->RowColSet(0, 1);
    int selections = 0;
    QObject::connect(grid.get(), &LynxGrid::SelectionChanged, [&] { ++selections; });
    type(QStringLiteral("45"));
    key(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    EXPECT_EQ(grid->CellText(0, 1), "45");
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_TRUE(grid->RowSelected(1));
    EXPECT_GE(selections, 1);
    grid->setEditMove(1);
    grid->RowColSet(1, 2);  // last editable column wraps to the first
    type(QStringLiteral("7"));
    key(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_EQ(grid->Col(), 0);
}

TEST_F(EditTest, AfterEditCanRewriteOrRefuse)
{
    fill({QStringLiteral("a\t40"), QStringLiteral("b\t1")});
    grid->setAllowEdit(true);
    grid->RowColSet(0, 1);
    bool refuse = true;
    QObject::connect(grid.get(), &LynxGrid::AfterEdit, [&](int, int, QString &v, bool &cancel) {
        if (refuse) cancel = true;
        else v = QStringLiteral("100");
    });
    type(QStringLiteral("5"));
    key(Qt::Key_Down);
    EXPECT_TRUE(grid->EditPending());  // refused: the editor stays and nothing moves
    EXPECT_EQ(grid->Row(), 0);
    EXPECT_EQ(grid->CellText(0, 1), "40");
    refuse = false;
    EXPECT_TRUE(grid->UpdateCell());
    EXPECT_EQ(grid->CellText(0, 1), "100");
    // Committing the text unchanged raises nothing and marks nothing.
    grid->Clear();
    fill({QStringLiteral("a\t40")});
    grid->RowColSet(0, 1);
    key(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    ASSERT_TRUE(grid->EditPending());
    key(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    EXPECT_FALSE(grid->CellChanged(0, 1));
}

TEST_F(EditTest, ForceCellEditOpensEvenWithoutAllowEdit)
{
    fill(std::vector<QString>(5, QStringLiteral("a\t1\tz")));
    grid->ForceCellEdit(3, 2, true);
    ASSERT_TRUE(grid->EditPending());
    EXPECT_EQ(grid->editBox()->text(), "");
    EXPECT_EQ(grid->Row(), 3);
    EXPECT_FALSE(grid->AllowEdit());
    EXPECT_EQ(grid->LastKeyCode(), 113);
}

TEST_F(EditTest, AllowEditTurnsOnTheCellFocusRectangle)
{
    EXPECT_EQ(grid->FocusRectMode(), 0);
    grid->setAllowEdit(true);
    EXPECT_EQ(grid->FocusRectMode(), 2);
    grid->setAllowEdit(false);
    grid->setFocusRectMode(1);
    grid->setAllowEdit(true);
    EXPECT_EQ(grid->FocusRectMode(), 1);
}

}  // namespace
