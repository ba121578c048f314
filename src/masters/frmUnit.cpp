/*
 * Builds the unit window and drives it through one entry area that serves both new and existing
 * units. Which of the two a save means is kept in the caption of cmdNew, and the id of the unit
 * last opened or saved sits as text in the hidden txtUnitID. A double-click in the grid goes
 * through OpenUnit into the entry boxes; saving and deleting go through ItemsUi to ItemMasters,
 * and on success loader reads the list again. The search box only filters the rows already loaded.
 */
#include "masters/frmUnit.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modFormat.h"
#include "masters/ItemMasters.h"
#include "masters/ItemsUi.h"
#include "masters/MastersUi.h"
#include "ui/grid/LynxGrid.h"

GARNAVO_REGISTER_WINDOW(frmUnit)

namespace frmUnit_impl {
// These captions are also the form's state: cmdNew_Click compares the button's text with
// kUnitUpdate to choose between adding and updating, so the button must be given its text from
// these constants.
const QString kUnitSave = QStringLiteral("&Save");
const QString kUnitUpdate = QStringLiteral("&Update");
}  // namespace frmUnit_impl

frmUnit::frmUnit()
{
    using namespace frmUnit_impl;
    ItemsUi::RegisterHandBacks();
    setObjectName(QStringLiteral("frmUnit"));
    setWindowTitle(QStringLiteral("Unit Entry"));
    auto *outer = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    lblHeader = MastersUi::Header(this, QStringLiteral("CREATE UNIT"));
    top->addWidget(lblHeader, 1);
    cmdclose = new QPushButton(QStringLiteral("X"), this);
    cmdclose->setObjectName(QStringLiteral("cmdclose"));
    cmdclose->setFixedWidth(32);
    top->addWidget(cmdclose);
    outer->addLayout(top);

    auto *body = new QHBoxLayout;
    auto *left = new QGridLayout;
    txtUnitName = new QLineEdit(this);
    txtUnitName->setObjectName(QStringLiteral("txtUnitName"));
    cboUnderUnit = new QComboBox(this);
    cboUnderUnit->setObjectName(QStringLiteral("cboUnderUnit"));
    cboUnderUnit->addItems(ItemMasters::GstUnitCodes());
    // A new unit starts with the first code of the list; index -1 would be saved as no code.
    cboUnderUnit->setCurrentIndex(0);
    left->addWidget(new QLabel(QStringLiteral("Unit Name"), this), 0, 0, 1, 2);
    left->addWidget(txtUnitName, 1, 0, 1, 2);
    left->addWidget(new QLabel(QStringLiteral("Under (GST e-Return)"), this), 2, 0, 1, 2);
    left->addWidget(cboUnderUnit, 3, 0, 1, 2);
    cmdNew = new QPushButton(kUnitSave, this);
    cmdNew->setObjectName(QStringLiteral("cmdNew"));
    cmdDelete = new QPushButton(QStringLiteral("De&lete"), this);
    cmdDelete->setObjectName(QStringLiteral("cmdDelete"));
    left->addWidget(cmdNew, 4, 0);
    left->addWidget(cmdDelete, 4, 1);
    left->setRowStretch(5, 1);
    body->addLayout(left);

    auto *right = new QVBoxLayout;
    auto *find = new QHBoxLayout;
    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    find->addWidget(new QLabel(QStringLiteral("Find Unit Name"), this));
    find->addWidget(txtSearch, 1);
    right->addLayout(find);
    Grid = new LynxGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setMinRowHeight(200);
    // Column 0 has no width but carries the unit's id, which the double-click reads back. The name
    // must stay in column 1, because filterList searches there.
    Grid->AddColumn(QStringLiteral("ID"), 0);
    Grid->AddColumn(QStringLiteral("Unit"), 3500);
    Grid->AddColumn(QStringLiteral("GST Unit"), 2200);
    Grid->setRedraw(true);
    Grid->ColForceFit();
    Grid->setThemeStyle(7);
    Grid->setKeepColumnsFitted(true);
    right->addWidget(Grid, 1);
    right->addWidget(new QLabel(QStringLiteral("Double Click on any unit to Update or delete"), this));
    body->addLayout(right, 1);
    outer->addLayout(body, 1);

    // The hidden boxes hold values, not input. An empty txtUnitID means that no unit has been
    // opened or saved yet, and cmdDelete_Click relies on that.
    auto *hidden = new QWidget(this);
    auto *hl = new QHBoxLayout(hidden);
    txtUnitID = new QLineEdit(hidden);
    txtUnitID->setObjectName(QStringLiteral("txtUnitID"));
    txtEntryFocus = new QLineEdit(hidden);
    txtEntryFocus->setObjectName(QStringLiteral("txtEntryFocus"));
    hl->addWidget(txtUnitID);
    hl->addWidget(txtEntryFocus);
    hidden->hide();
    outer->addWidget(hidden);

    connect(cmdNew, &QPushButton::clicked, this, &frmUnit::cmdNew_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmUnit::cmdDelete_Click);
    connect(cmdclose, &QPushButton::clicked, this, &QWidget::close);
    connect(txtSearch, &QLineEdit::textChanged, this, &frmUnit::filterList);
    // A double-click that hits no row ends at the first test, before the user is asked anything.
    connect(Grid, &LynxGrid::DblClick, this, [this] {
        // A record opened over the form being filled: what was typed goes
        // only after Yes.
        if (Grid->Row() >= 0 && Windows::MayDropEntry(this))
            OpenUnit(static_cast<qint64>(Val(Grid->CellText(Grid->Row(), 0))));
    });
    txtUnitName->installEventFilter(this);
    cboUnderUnit->installEventFilter(this);
    resize(700, 420);
    // The list is loaded only now because loader ends in filterList, which needs both Grid and
    // txtSearch to exist.
    loader();
    Windows::GuardForm(this, {txtSearch});
}

// Rebuilds the grid from the company database. A failure is shown here and not passed on, so the
// callers carry on with their own steps.
void frmUnit::loader()
{
    try {
        // Read before the grid is touched: if the query throws, the old rows stay on display.
        const auto rows = ItemMasters::AllUnits(gCompanyDb);
        Grid->setRedraw(false);
        Grid->Clear();
        for (const auto &r : rows) {
            const int n = Grid->AddItem(QString::number(r.id));
            Grid->setCellText(n, 1, r.name);
            Grid->setCellText(n, 2, r.code);
        }
        Grid->setRedraw(true);
        Grid->Refresh();
        Grid->ColForceFit();
        // The rows are new, so a search text still in the box has to be applied to them again.
        filterList();
    } catch (const std::exception &e) {
        Grid->setRedraw(true);
        ShowError(e);
    }
}

// Shows the names that begin with the search text: "KI" finds "KILO" but not "10 KILO". The old
// filter is taken off first, so an emptied box brings the whole list back.
void frmUnit::filterList()
{
    Grid->FilterOff();
    if (!txtSearch->text().isEmpty())
        Grid->FilterOn(txtSearch->text(), 1, LynxGrid::smBeginsWith);
}

void frmUnit::showCode(const QString &code)
{
    if (code.isEmpty()) {
        // No selection makes cmdNew_Click pass an empty code, so a unit stored without one doesn't
        // pick up the first code when it is updated.
        cboUnderUnit->setCurrentIndex(-1);
        return;
    }
    // findText matches the whole text and its case by default, so a stored code that differs only
    // in case is added as an entry of its own.
    int i = cboUnderUnit->findText(code);
    if (i < 0) {
        cboUnderUnit->addItem(code);  // a code of an older list stays as stored
        // The new item goes to the end: with 40 codes before, the count is now 41 and its index
        // 40.
        i = cboUnderUnit->count() - 1;
    }
    cboUnderUnit->setCurrentIndex(i);
}

// Saves the boxes as a new unit with id 0, or over the unit in txtUnitID when the button reads
// Update. A zero result means nothing was saved; the entry and the caption then stay as they are
// for another try.
void frmUnit::cmdNew_Click()
{
    using namespace frmUnit_impl;
    const bool update = cmdNew->text() == kUnitUpdate;
    const qint64 id = update ? static_cast<qint64>(Val(txtUnitID->text())) : 0;
    const QString name = txtUnitName->text();
    const QString code = cboUnderUnit->currentIndex() < 0 ? QString() : cboUnderUnit->currentText();
    const qint64 saved = ItemsUi::SaveMaster(
        update, [&] { return ItemMasters::SaveUnit(gCompanyDb, id, name, code); },
        update ? QStringLiteral("Unit has been Updated") : QStringLiteral("New Unit has been Added"), txtUnitName);
    if (saved) {
        // The id is kept after the name box is cleared, so Delete can still act on the unit just
        // saved: after a save that returned 12, it works on unit 12.
        txtUnitID->setText(QString::number(saved));
        cmdNew->setText(kUnitSave);
        loader();
        // Only the name is cleared. The GST code stays selected and is offered for the next unit.
        txtUnitName->clear();
        Windows::SettleForm(this);
    }
    txtUnitName->setFocus();
}

// Fills in the steps that ItemsUi::DeleteMaster carries out. The id is captured by value, so the
// check and the removal work on the same unit whatever happens to the box meanwhile.
void frmUnit::cmdDelete_Click()
{
    const qint64 id = static_cast<qint64>(Val(txtUnitID->text()));
    ItemsUi::DeleteSteps steps;
    steps.check = [id] { return ItemMasters::CheckUnitDeletable(gCompanyDb, id); };
    steps.remove = [id] { return ItemMasters::DeleteUnit(gCompanyDb, id); };
    steps.question = QStringLiteral("Are You Sure To Delete Unit");
    steps.doneText = QStringLiteral("Unit Delete");
    steps.focus = txtUnitName;
    steps.haveRecord = !txtUnitID->text().isEmpty();  // a unit opened or saved
    if (!ItemsUi::DeleteMaster(steps))
        return;
    // The name box keeps the deleted unit's name.
    cmdNew->setText(frmUnit_impl::kUnitSave);
    // txtUnitID still holds the deleted id, so the disabled button is what stops a second delete
    // of it until OpenUnit enables it again. With the caption back on Save, the name left in the
    // box would be added as a new unit.
    cmdDelete->setEnabled(false);
    loader();
    Windows::SettleForm(this);
}

void frmUnit::OpenUnit(qint64 unitId)
{
    using namespace frmUnit_impl;
    try {
        if (const auto u = ItemMasters::UnitById(gCompanyDb, unitId)) {
            // Id, name and code are set together, since the next save writes the name and code
            // shown under this id.
            txtUnitID->setText(QString::number(u->id));
            txtUnitName->setText(u->name);
            showCode(u->code);
        }
    } catch (const std::exception &) {
        // a failing step is skipped
    }
    cmdDelete->setEnabled(true);
    cmdNew->setText(kUnitUpdate);
    Windows::SettleForm(this);
}

// Makes Enter walk from the name to the code and on to the save button, without pressing it.
bool frmUnit::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            if (watched == txtUnitName)
                cboUnderUnit->setFocus();
            else if (watched == cboUnderUnit)
                cmdNew->setFocus();
            else
                return QWidget::eventFilter(watched, event);
            // The key is used up here, so the box that had the focus doesn't act on it as well.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
