/*
 * Fills a grid with one row per listed batch, lets the user type opening figures into it, and
 * hands the rows to OpeningStock for totals, for saving or for the take-over from last year's
 * file. Between loading and saving the grid is the working store: each of these steps rebuilds a
 * list of EditorRow from the cell texts, and the take-over writes the rows back by position. The
 * figures of both books sit in the same rows, and F9 only changes which columns are visible. Rows
 * have to be loaded with Apply before the take-over has anything to fill.
 */
#include "masters/frmOpeningStockEditor.h"

#include <QtGui/QKeyEvent>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "common/Db.h"
#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "company/UserRights.h"
#include "company/modCompanyPaths.h"
#include "masters/ItemsUi.h"
#include "masters/MastersUi.h"
#include "masters/OpeningStock.h"
#include "ui/controls/etextbox/AmountBox.h"
#include "ui/grid/LynxGrid.h"

GARNAVO_REGISTER_WINDOW(frmOpeningStockEditor)

namespace frmOpeningStockEditor_impl {
const QString kEditorMain = QStringLiteral("OPENING STOCK EDITOR");
const QString kEditorMine = QStringLiteral("MY OPENING STOCK EDITOR");

// These are grid column positions, so the order has to match the columns table in the constructor,
// the array in putRowEditor and the pointer array in the AfterEdit handler. colPacks is 6 and
// colMyValue is 12, the range the edit handlers test.
enum EditorColumn {
    colItemID, colBatchID, colName, colCompany, colBatch, colUnit, colPacks, colLoose, colValue, colFactor, colMyPacks,
    colMyLoose, colMyValue
};

// Reads the rows in grid order, hidden columns included, so both books' figures come along
// whichever view is on. An empty grid gives an empty list.
QList<OpeningStock::EditorRow> rowsOfEditor(const LynxGrid *g)
{
    QList<OpeningStock::EditorRow> rows;
    for (int r = 0; r < g->ItemCount(); ++r) {
        OpeningStock::EditorRow e;
        // The ids live as text in hidden columns; toLongLong gives 0 for a text that is no number.
        e.itemId = g->CellText(r, colItemID).toLongLong();
        e.batchId = g->CellText(r, colBatchID).toLongLong();
        e.itemName = g->CellText(r, colName);
        e.company = g->CellText(r, colCompany);
        e.batchNo = g->CellText(r, colBatch);
        e.unit = g->CellText(r, colUnit);
        // The figures go on as typed, without conversion, so that the rules in OpeningStock judge
        // the user's own text.
        e.packs = g->CellText(r, colPacks);
        e.loose = g->CellText(r, colLoose);
        e.value = g->CellText(r, colValue);
        e.factor = g->CellText(r, colFactor);
        e.myPacks = g->CellText(r, colMyPacks);
        e.myLoose = g->CellText(r, colMyLoose);
        e.myValue = g->CellText(r, colMyValue);
        rows.append(e);
    }
    return rows;
}

// The inverse of rowsOfEditor. Row r has to exist already: LoadAllItems adds it first, the
// take-over reuses the rows it read.
void putRowEditor(LynxGrid *g, int r, const OpeningStock::EditorRow &e)
{
    const QString cells[] = {QString::number(e.itemId), QString::number(e.batchId), e.itemName, e.company, e.batchNo,
                             e.unit, e.packs, e.loose, e.value, e.factor, e.myPacks, e.myLoose, e.myValue};
    // 13 is the number of entries in both cells and EditorColumn; a new column has to change all
    // three together.
    for (int c = 0; c < 13; ++c)
        g->setCellText(r, c, cells[c]);
}
}  // namespace frmOpeningStockEditor_impl

frmOpeningStockEditor::frmOpeningStockEditor()
{
    using namespace frmOpeningStockEditor_impl;
    setObjectName(QStringLiteral("frmOpeningStockEditor"));
    setWindowTitle(QStringLiteral("OPENING STOCK EDITOR"));
    auto *outer = new QVBoxLayout(this);
    auto *bar = new QHBoxLayout;
    // The caption is also the record of which books are shown: SwitchView compares it with
    // kEditorMain. The start text therefore has to agree with the visible flags in the columns
    // table below.
    lblHeader = MastersUi::Header(this, kEditorMain);
    bar->addWidget(lblHeader, 1);
    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    cmdOK = new QPushButton(QStringLiteral("&Apply"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdSave = new QPushButton(QStringLiteral("&Save"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    bar->addWidget(new QLabel(QStringLiteral("Item Name"), this));
    bar->addWidget(txtSearch, 1);
    for (QPushButton *b : {cmdOK, cmdSave, cmdClose})
        bar->addWidget(b);
    outer->addLayout(bar);

    auto *link = new QHBoxLayout;
    lblAutoUpdate = new QLabel(QStringLiteral("Click here to Automatically Update From Previous Year Closing Balances"), this);
    lblAutoUpdate->setObjectName(QStringLiteral("lblAutoUpdate"));
    lblAutoUpdate->setStyleSheet(QStringLiteral("color:#0000FF; text-decoration:underline;"));
    lblAutoUpdate->setCursor(Qt::PointingHandCursor);
    lblLastDBPath = new QLabel(this);
    lblLastDBPath->setObjectName(QStringLiteral("lblLastDBPath"));
    link->addWidget(lblAutoUpdate);
    link->addWidget(lblLastDBPath, 1);
    outer->addLayout(link);

    Grid = new LynxGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setAllowEdit(true);
    Grid->setEditMove(1);
    // Sorting may move rows freely, because each row carries its own item and batch id.
    Grid->setAllowColumnSort(true);
    Grid->setTotalsLineShow(false);
    Grid->setFocusRowHighlightStyle(1);
    // The entries stand in EditorColumn order. The two ids and the factor are locked and not
    // visible but still travel with the row, and the three "My." columns start hidden until F9
    // brings them up.
    const struct {
        const char *heading;
        int width;
        bool number, locked, visible;
    } columns[] = {{"ItemID", 0, false, true, false},      {"BatchID", 0, false, true, false},
                   {"Name of Item", 3150, false, true, true}, {"Company", 1800, false, true, true},
                   {"Batch", 1800, false, true, true},     {"Unit", 1800, false, true, true},
                   {"Op. Packs", 1800, true, false, true}, {"Op. Loose", 1800, true, false, true},
                   {"Op. Value", 2300, true, false, true}, {"Factor", 0, false, true, false},
                   {"My. Packs", 1800, true, false, false}, {"My. Loose", 1800, true, false, false},
                   {"My. Value", 2300, true, false, false}};
    for (const auto &c : columns) {
        if (c.number) {
            Grid->AddColumn(QLatin1String(c.heading), float(c.width), 6, LynxGrid::dtNumber, QString(), QString(), 4,
                            false, 0, c.visible, c.locked);
            // A figure cell takes every key and shows its text as an amount
            // box does: what the save refuses (a comma that groups nothing,
            // a letter, a blank, a value finer than a paisa) is kept and
            // shown as typed and told, never dropped or rounded into another
            // figure. The cells read from the books come in the "0.00" form.
            Grid->setColInputFilter(Grid->Cols() - 1, QString());
        } else
            Grid->AddColumn(QLatin1String(c.heading), float(c.width), 4, LynxGrid::dtText, QString(), QString(), 4, false,
                            0, c.visible, c.locked);
    }
    Grid->ColForceFit();
    Grid->setRedraw(true);
    Grid->setShowRowNumbers(true);
    Grid->setThemeStyle(5);
    Grid->setKeepColumnsFitted(true);
    outer->addWidget(Grid, 1);

    auto *foot = new QHBoxLayout;
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->hide();
    foot->addWidget(ProgressBar1, 1);
    foot->addStretch();
    foot->addWidget(new QLabel(QStringLiteral("  Packs         Loose"), this));
    txtV1 = new QLineEdit(this);
    txtV1->setObjectName(QStringLiteral("txtV1"));
    txtV2 = new QLineEdit(this);
    txtV2->setObjectName(QStringLiteral("txtV2"));
    txtV3 = new QLineEdit(this);
    txtV3->setObjectName(QStringLiteral("txtV3"));
    // The sums are output only; TotalSum overwrites them from the grid.
    for (QLineEdit *e : {txtV1, txtV2, txtV3}) {
        e->setReadOnly(true);
        e->setAlignment(Qt::AlignRight);
        e->setMaximumWidth(130);
    }
    foot->addWidget(txtV1);
    foot->addWidget(txtV2);
    foot->addWidget(new QLabel(QStringLiteral("Total Value"), this));
    foot->addWidget(txtV3);
    outer->addLayout(foot);

    connect(cmdOK, &QPushButton::clicked, this, &frmOpeningStockEditor::LoadAllItems);
    connect(cmdSave, &QPushButton::clicked, this, &frmOpeningStockEditor::cmdSave_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(Grid, &LynxGrid::SelectionChanged, this, &frmOpeningStockEditor::TotalSum);
    // The arguments are not needed, since TotalSum rereads the whole grid instead of adjusting the
    // old sums by one cell.
    connect(Grid, &LynxGrid::RequestUpdate, this, [this](int, int, QString &, bool &) { TotalSum(); });
    connect(Grid, &LynxGrid::AfterEdit, this, [this](int row, int col, QString &text, bool &) {
        // A cell typed or pasted with what the save refuses (no figure, one
        // below zero, a value finer than a paisa) is told at once, in its
        // words.
        if (row < 0 || row >= Grid->ItemCount() || col < colPacks || col > colMyValue)
            return;
        // The cell alone, the others empty: its own fault, in its column's name.
        QList<OpeningStock::EditorRow> cell(1);
        // The pointers follow EditorColumn from colPacks on: text in colLoose (7) goes to index 7
        // - 6 = 1, the loose field. The factor has to keep its place at index 3, or the "My."
        // columns would land one field off.
        QString *cells[] = {&cell[0].packs, &cell[0].loose, &cell[0].value, &cell[0].factor,
                            &cell[0].myPacks, &cell[0].myLoose, &cell[0].myValue};
        *cells[col - colPacks] = text;
        // CheckOpenings is asked only when CheckCells finds nothing, so a cell gets at most one
        // message.
        std::optional<OpeningStock::BadCell> bad = OpeningStock::CheckCells(cell);
        if (!bad)
            bad = OpeningStock::CheckOpenings(cell);
        // Told beside the cell, which keeps the text once its editor goes.
        if (bad)
            AmountBox::TellAt(Grid->viewport(), Grid->editBox()->geometry(), bad->cellMessage());
    });
    // A figure cell being typed tells at once what its save refuses, in the
    // words of an amount box with the cell's rule.
    connect(Grid->editBox(), &QLineEdit::textEdited, this, [this](const QString &t) {
        // textEdited fires for the user's typing, not for a text set by code. One edit box serves
        // the whole grid, so the current column decides whether the text is a figure at all.
        const int col = Grid->Col();
        if (col < colPacks || col > colMyValue || col == colFactor)
            return;
        // The heading names the column in the message and is also what CellPlaces gets to choose
        // the decimal places, so rewording a heading in the columns table touches the rule as
        // well.
        const QString heading = Grid->ColHeading(col);
        const QString refusal =
            AmountBox::EditRefusal(t, heading, AmountText::Sign::NotNegative, OpeningStock::CellPlaces(heading));
        if (!refusal.isEmpty())
            AmountBox::Tell(Grid->editBox(), refusal);
    });
    // A QLabel has no clicked signal; eventFilter turns the mouse release on it into the
    // take-over.
    lblAutoUpdate->installEventFilter(this);
    ItemsUi::WatchKeys(this, this);
    resize(980, 560);
    GetLastDbPath();
}

// Takes last year's folder from OM1 of the company row. No row, an empty value and a failed query
// all end with an empty folder, which hides the link and so keeps the take-over out of reach.
void frmOpeningStockEditor::GetLastDbPath()
{
    QString folder;
    try {
        QSqlQuery q = gCompanyDb.query(QStringLiteral("SELECT OM1 FROM Company LIMIT 1"));
        if (q.next())
            folder = q.value(0).toString();
    } catch (const std::exception &) {
        folder.clear();
    }
    lblAutoUpdate->setVisible(!folder.isEmpty());
    lblLastDBPath->setText(folder);
}

// Replaces the grid's rows with those found for the search text; figures typed but not saved are
// lost. The rows are fetched before the grid is cleared, so a failing query leaves the old list
// standing.
void frmOpeningStockEditor::LoadAllItems()
{
    using namespace frmOpeningStockEditor_impl;
    try {
        ProgressBar1->setValue(0);
        ProgressBar1->show();
        const auto rows = OpeningStock::LoadEditorRows(gCompanyDb, txtSearch->text());
        // Drawing stays off while the rows go in, and both the normal end and the catch block turn
        // it on again; without that the grid would stay frozen after an error.
        Grid->setRedraw(false);
        Grid->Clear();
        // A QProgressBar whose minimum and maximum are both 0 shows a busy animation, so an empty
        // result leaves the range as it was.
        if (!rows.isEmpty())
            ProgressBar1->setMaximum(int(rows.size()));
        for (int i = 0; i < rows.size(); ++i) {
            const int n = Grid->AddRow();
            putRowEditor(Grid, n, rows.at(i));
            ProgressBar1->setValue(i + 1);
        }
        Grid->setRedraw(true);
        Grid->Refresh();
        Grid->ColForceFit();
        ProgressBar1->hide();
        TotalSum();
    } catch (const std::exception &e) {
        Grid->setRedraw(true);
        ProgressBar1->hide();
        ShowError(e);
    }
}

void frmOpeningStockEditor::TotalSum()
{
    const OpeningStock::Totals t = OpeningStock::EditorTotals(frmOpeningStockEditor_impl::rowsOfEditor(Grid));
    txtV1->setText(t.packs);
    txtV2->setText(t.loose);
    txtV3->setText(t.value);
}

// The view is toggled by the caption: from kEditorMain the first three columns go and the "My."
// ones come, and the next call reverses it. Hidden cells keep their text, and nothing is loaded or
// saved here.
void frmOpeningStockEditor::SwitchView()
{
    using namespace frmOpeningStockEditor_impl;
    const bool toMine = lblHeader->text() == kEditorMain;
    lblHeader->setText(toMine ? kEditorMine : kEditorMain);
    for (int c : {colPacks, colLoose, colValue})
        Grid->setColVisible(c, !toMine);
    for (int c : {colMyPacks, colMyLoose, colMyValue})
        Grid->setColVisible(c, toMine);
    Grid->ColForceFit();
    TotalSum();
}

void frmOpeningStockEditor::cmdSave_Click()
{
    // Without the right to modify items nothing is read or written.
    if (!UserRights::RequireAction(UserRights::kItems, UserRights::Right::Modify))
        return;
    try {
        Grid->UpdateCell();  // a cell still being typed counts
        // All rows of the grid go, changed or not, with the figures of both books. Batches that
        // are not listed are not among them.
        const ItemMasters::Outcome o = OpeningStock::SaveEditorRows(gCompanyDb, frmOpeningStockEditor_impl::rowsOfEditor(Grid));
        // A refusal leaves the grid as it is, so the user can correct the figure and save again.
        if (!o.ok) {
            ItemsUi::ShowRefusal(o);
            return;
        }
        MsgBox::Show(QStringLiteral("Opening Balance Updates Scuessfully"), MsgBox::vbOKOnly);
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

void frmOpeningStockEditor::lblAutoUpdate_Click()
{
    using namespace frmOpeningStockEditor_impl;
    if (Grid->ItemCount() == 0) {
        MsgBox::Show(QStringLiteral("First Click on Apply Button"), MsgBox::vbInformation, QLatin1String(""));
        return;
    }
    const QString question = QStringLiteral(
        "Are you sure to pick Opening Stock Value from last year's Closing\rStock Balances\rIt may take several minutes "
        "to complete\rDO NOT STOP THIS PROCESS ONCE IT STARTS\rDon't Click Anywhere on the screen or Close Button\r\r"
        "Are you  sure to Continue.....?");
    // Only an explicit Yes goes on; another answer leaves the grid untouched.
    if (MsgBox::Show(question, MsgBox::vbYesNo | MsgBox::vbQuestion,
                     QStringLiteral("Are you sure to pick Last Year Closing Stock....?")) != MsgBox::vbYes)
        return;
    // gPrevYearPath wins when it is set; the folder read from the company row is the fallback.
    const QString folder = gPrevYearPath.isEmpty() ? lblLastDBPath->text() : gPrevYearPath;
    try {
        // The previous year's file is only read, on a connection of its own.
        Db previous(QStringLiteral("frmOpeningStockEditor.previousYear"));
        previous.open(CompanyPaths::CompanyFile(folder), false, true);
        // This is a copy in grid order. If opening the file or TakeOver throws, the cells still
        // hold what they held before.
        QList<OpeningStock::EditorRow> rows = rowsOfEditor(Grid);
        ProgressBar1->setMaximum(int(rows.size()));
        ProgressBar1->setValue(0);
        ProgressBar1->show();
        OpeningStock::TakeOver(previous, gCompanyDb, rows);
        for (int r = 0; r < rows.size(); ++r) {
            // Index r has to mean the row it was read from, so this relies on TakeOver keeping the
            // order and number of the rows.
            putRowEditor(Grid, r, rows.at(r));
            ProgressBar1->setValue(r + 1);
        }
        ProgressBar1->hide();
        Grid->Refresh();
        MsgBox::Show(QStringLiteral("Opening Stock has been sucessfully picked from Last year's Closing Stock"),
                     MsgBox::vbInformation, QStringLiteral("Opening Balnces changed"));
        TotalSum();
    } catch (const std::exception &e) {
        ProgressBar1->hide();
        ShowError(e);
    }
}

// Returns true when the key was used, which tells both callers to stop passing it on.
bool frmOpeningStockEditor::handleKey(int key)
{
    if (key == Qt::Key_Escape) {
        close();
        return true;
    }
    if (key == Qt::Key_F9) {
        SwitchView();
        return true;
    }
    return false;
}

bool frmOpeningStockEditor::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lblAutoUpdate && event->type() == QEvent::MouseButtonRelease) {
        lblAutoUpdate_Click();
        return true;
    }
    // A filter sees a key before the watched widget does, so Escape and F9 work here even if that
    // widget would use them itself. With a modifier held, as in Shift+F9, the key goes on
    // untouched.
    if (event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        if (k->modifiers() == Qt::NoModifier && handleKey(k->key()))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Covers keys delivered to the window itself, by the same rule as the filter.
void frmOpeningStockEditor::keyPressEvent(QKeyEvent *event)
{
    if (event->modifiers() == Qt::NoModifier && handleKey(event->key()))
        return;
    QWidget::keyPressEvent(event);
}
