#include "masters/frmOpeningBalances.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QVBoxLayout>

#include "common/Facades.h"
#include "common/FreezeSettings.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "masters/MastersHooks.h"
#include "masters/MastersUi.h"
#include "masters/OpeningBalances.h"
#include "ui/controls/etextbox/AmountBox.h"

GARNAVO_REGISTER_WINDOW(frmOpeningBalances)


namespace {
const QString kMain = QStringLiteral("OPENING BALANCE EDITOR");
const QString kMy = QStringLiteral("MY OPENING BALANCE EDITOR");
const QStringList kFields = {QStringLiteral("AccountName"), QStringLiteral("Group"), QStringLiteral("Address"),
                             QStringLiteral("City"),        QStringLiteral("OpBal"), QStringLiteral("DC")};
constexpr int kColumns = 9;

// The editor of a balance cell is an amount box of its column: what is
// typed is kept as typed and told at once where the save refuses it.
class BalanceCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto *box = qobject_cast<QLineEdit *>(editor))
            AmountBox::Attach(box, index.model()->headerData(index.column(), Qt::Horizontal).toString(),
                              AmountText::Sign::NotNegative, AmountBox::kPaise);
        return editor;
    }
};

QLabel *link(QWidget *parent, const char *name, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setStyleSheet(QStringLiteral("color:#0645AD; text-decoration:underline;"));
    l->setCursor(Qt::PointingHandCursor);
    return l;
}
}  // namespace

frmOpeningBalances::frmOpeningBalances()
{
    setObjectName(QStringLiteral("frmOpeningBalances"));
    setWindowTitle(kMain);
    auto *outer = new QVBoxLayout(this);
    lblHeader = MastersUi::Header(this, kMain);
    outer->addWidget(lblHeader);

    auto *search = new QGridLayout;
    QComboBox **lists[] = {&cboSearch, &cboSearch1, &cboSearch2};
    QLineEdit **boxes[] = {&txtSearch, &txtSearch1, &txtSearch2};
    const char *listNames[] = {"cboSearch", "cboSearch1", "cboSearch2"};
    const char *boxNames[] = {"txtSearch", "txtSearch1", "txtSearch2"};
    for (int i = 0; i < 3; ++i) {
        *lists[i] = new QComboBox(this);
        (*lists[i])->setObjectName(QString::fromLatin1(listNames[i]));
        (*lists[i])->addItems(kFields);
        *boxes[i] = new QLineEdit(this);
        (*boxes[i])->setObjectName(QString::fromLatin1(boxNames[i]));
        search->addWidget(*lists[i], 0, i * 2);
        search->addWidget(*boxes[i], 0, i * 2 + 1);
    }
    cboSearch->setCurrentText(QStringLiteral("AccountName"));
    cboSearch1->setCurrentText(QStringLiteral("Group"));
    cboSearch2->setCurrentText(QStringLiteral("Address"));
    outer->addLayout(search);

    Grid = new QTableWidget(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setAlternatingRowColors(true);
    Grid->setSortingEnabled(false);
    Grid->installEventFilter(this);
    Grid->setItemDelegate(new BalanceCellDelegate(Grid));
    outer->addWidget(Grid, 1);

    fraTotals = new QFrame(this);
    fraTotals->setObjectName(QStringLiteral("fraTotals"));
    auto *tl = new QHBoxLayout(fraTotals);
    lblAutoUpdate = link(fraTotals, "lblAutoUpdate",
                         QStringLiteral("Click here to Automatically Update From Previous Year Closing Balances"));
    lblAutoUpdate1 = link(fraTotals, "lblAutoUpdate1", QStringLiteral("Update Bill By Bill Balances From Previous Year"));
    auto *links = new QVBoxLayout;
    links->addWidget(lblAutoUpdate);
    links->addWidget(lblAutoUpdate1);
    tl->addLayout(links);
    ProgressBar1 = new QProgressBar(fraTotals);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->hide();
    tl->addWidget(ProgressBar1);
    tl->addStretch();
    tl->addWidget(new QLabel(QStringLiteral("Dr. Balance"), fraTotals));
    txtDr = new QLineEdit(fraTotals);
    txtDr->setObjectName(QStringLiteral("txtDr"));
    txtDr->setReadOnly(true);
    txtDr->setAlignment(Qt::AlignRight);
    tl->addWidget(txtDr);
    tl->addWidget(new QLabel(QStringLiteral("Cr. Balance"), fraTotals));
    txtCr = new QLineEdit(fraTotals);
    txtCr->setObjectName(QStringLiteral("txtCr"));
    txtCr->setReadOnly(true);
    txtCr->setAlignment(Qt::AlignRight);
    tl->addWidget(txtCr);
    outer->addWidget(fraTotals);

    auto *buttons = new QHBoxLayout;
    cmdExcel = new QPushButton(QStringLiteral("Excel"), this);
    cmdExcel->setObjectName(QStringLiteral("cmdExcel"));
    cmdExcel->setEnabled(false);  // no export is bound to it
    cmdSave = new QPushButton(QStringLiteral("&Save"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    buttons->addWidget(new QLabel(QStringLiteral("F9 : Main / My Books"), this));
    buttons->addStretch();
    buttons->addWidget(cmdExcel);
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdClose);
    outer->addLayout(buttons);

    connect(cmdSave, &QPushButton::clicked, this, &frmOpeningBalances::GetSaveRecord);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    for (QLineEdit *b : {txtSearch, txtSearch1, txtSearch2})
        connect(b, &QLineEdit::textChanged, this, [this, b] { searchChanged(b); });
    connect(Grid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (m_filling || item->column() < 5)
            return;
        m_dirty = true;
        TotAmt();
        // A cell typed with what the save refuses (a figure below zero, no
        // figure) is told at once, in the save's words.
        OpeningBalances::Row r;
        QString *cells[] = {&r.dr, &r.cr, &r.myDr, &r.myCr};
        if (item->column() - 5 < 4) {
            *cells[item->column() - 5] = item->text();
            // Told beside the cell, which keeps the text once its editor goes.
            if (const auto bad = OpeningBalances::CheckCells({r}))
                AmountBox::TellAt(Grid->viewport(), Grid->visualItemRect(item), bad->cellMessage());
        }
    });
    lblAutoUpdate->installEventFilter(this);
    lblAutoUpdate1->installEventFilter(this);

    GetGridColLoad();
    Lvwload();
    lblAutoUpdate->setVisible(!gPrevYearPath.isEmpty());
    lblAutoUpdate1->setVisible(!gPrevYearPath.isEmpty());
    // The window opens on the first account's "Dr. Balance", ready for a
    // figure; without accounts, on the first search box, never on a list
    // of fields.
    if (Grid->rowCount() > 0) {
        Grid->setCurrentCell(0, 5);
        Grid->setFocus();
    } else {
        txtSearch->setFocus();
    }
    resize(1100, 600);
}

void frmOpeningBalances::GetGridColLoad()
{
    Grid->setColumnCount(kColumns);
    Grid->setHorizontalHeaderLabels({QStringLiteral("AccountName"), QStringLiteral("AccountID"), QStringLiteral("Group"),
                                     QStringLiteral("City"), QStringLiteral("Mobile No."), QStringLiteral("Dr. Balance"),
                                     QStringLiteral("Cr. Balance"), QStringLiteral("My Dr. Bal"), QStringLiteral("My Cr. Bal")});
    const int widths[kColumns] = {4000, 0, 2400, 1500, 2000, 1900, 1900, 1900, 1900};
    for (int c = 0; c < kColumns; ++c)
        Grid->setColumnWidth(c, widths[c] / 15);
    Grid->setColumnHidden(1, true);
    Grid->setColumnHidden(7, true);
    Grid->setColumnHidden(8, true);
    Grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    Grid->verticalHeader()->show();  // row numbers
}

bool frmOpeningBalances::myBooksOnView() const
{
    return lblHeader->text() != kMain;
}

void frmOpeningBalances::searchChanged(QLineEdit *box)
{
    if (m_filling)
        return;
    if (m_dirty && MsgBox::Show(QStringLiteral("The opening balances typed and not saved will be lost.\nSearch anyway?"),
                                MsgBox::vbYesNo | MsgBox::vbExclamation | MsgBox::vbDefaultButton2,
                                QStringLiteral("Unsaved opening balances")) != MsgBox::vbYes) {
        // Keep the typed amounts: the search text goes back to what it was.
        const int i = box == txtSearch ? 0 : box == txtSearch1 ? 1 : 2;
        QSignalBlocker b(box);
        box->setText(m_lastSearch.value(i).second);
        return;
    }
    Lvwload();
}

void frmOpeningBalances::Lvwload()
{
    QList<OpeningBalances::Search> searches = {{cboSearch->currentText(), txtSearch->text(), false},
                              {cboSearch1->currentText(), txtSearch1->text(), false},
                              {cboSearch2->currentText(), txtSearch2->text(), true}};
    QList<OpeningBalances::Row> rows;
    try {
        rows = OpeningBalances::Load(gCompanyDb, searches);
    } catch (const std::exception &e) {
        ShowError(e);
        return;
    }
    m_lastSearch.clear();
    for (const OpeningBalances::Search &s : searches)
        m_lastSearch << qMakePair(s.field, s.text);
    m_filling = true;
    Grid->setUpdatesEnabled(false);
    Grid->setRowCount(0);
    Grid->setRowCount(rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        const OpeningBalances::Row &r = rows[i];
        const QString cells[kColumns] = {r.name, QString::number(r.accountId), r.group, r.city, r.mobile, r.dr, r.cr, r.myDr, r.myCr};
        for (int c = 0; c < kColumns; ++c) {
            auto *item = new QTableWidgetItem(cells[c]);
            if (c < 5)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            else
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            Grid->setItem(i, c, item);
        }
    }
    Grid->setUpdatesEnabled(true);
    m_filling = false;
    m_dirty = false;
    TotAmt();
}

namespace {
QList<OpeningBalances::Row> rowsOf(QTableWidget *g)
{
    QList<OpeningBalances::Row> rows;
    for (int i = 0; i < g->rowCount(); ++i) {
        auto cell = [&](int c) { return g->item(i, c) ? g->item(i, c)->text() : QString(); };
        if (cell(1).isEmpty())
            continue;
        OpeningBalances::Row r;
        r.accountId = cell(1).toLongLong();
        r.name = cell(0);
        r.dr = cell(5);
        r.cr = cell(6);
        r.myDr = cell(7);
        r.myCr = cell(8);
        rows << r;
    }
    return rows;
}
}  // namespace

void frmOpeningBalances::TotAmt()
{
    const auto t = OpeningBalances::Totals(rowsOf(Grid), myBooksOnView());
    txtDr->setText(t.first);
    txtCr->setText(t.second);
}

bool frmOpeningBalances::GetSaveRecord()
{
    if (!MastersHooks::RequireAccountsRight(MastersHooks::AccountAction::Modify))
        return false;
    if (FreezeSettings::AccountOpeningsFrozen(gCompanyDb)) {
        MsgBox::Show(FreezeSettings::AccountOpeningsRefusal(), MsgBox::vbCritical);
        return false;
    }
    try {
        const QList<OpeningBalances::Row> rows = rowsOf(Grid);
        if (const auto bad = OpeningBalances::Save(gCompanyDb, rows)) {
            MsgBox::Show(bad->message(), MsgBox::vbInformation);
            return false;
        }
    } catch (const std::exception &e) {
        ShowError(e);
        return false;
    }
    m_dirty = false;
    MsgBox::Show(QStringLiteral("Opening Balance Updated Sucessfully"), MsgBox::vbOKOnly);
    return true;
}

void frmOpeningBalances::SwitchBooks()
{
    const bool toMy = !myBooksOnView();
    lblHeader->setText(toMy ? kMy : kMain);
    Grid->setColumnHidden(5, toMy);
    Grid->setColumnHidden(6, toMy);
    Grid->setColumnHidden(7, !toMy);
    Grid->setColumnHidden(8, !toMy);
    TotAmt();
}

bool frmOpeningBalances::confirmPickUp()
{
    const QString text = QStringLiteral(
        "Are you sure to pick Opening Balances from last year's Closing\rBalances\rIt may take several minutes to complete\r"
        "DO NOT STOP THIS PROCESS ONCE IT STARTS\rDon't Click Anywhere on the screen or Close Button\r\rAre you  sure to Continue.....?");
    return MsgBox::Show(text, MsgBox::vbYesNo | MsgBox::vbQuestion,
                        QStringLiteral("Are you sure to pick Last Year Closing Balance....?")) == MsgBox::vbYes;
}

bool frmOpeningBalances::openPreviousYear()
{
    try {
        gPrevYearDb.close();
        gPrevYearDb.open(gPrevYearPath + QStringLiteral("/Razidudiru12.mdb"));
        return true;
    } catch (const std::exception &e) {
        ShowError(e);
        return false;
    }
}

void frmOpeningBalances::lblAutoUpdate_Click()
{
    if (!confirmPickUp() || !openPreviousYear())
        return;
    try {
        QList<qint64> ids;
        for (int i = 0; i < Grid->rowCount(); ++i)
            if (Grid->item(i, 1) && !Grid->item(i, 1)->text().isEmpty())
                ids << Grid->item(i, 1)->text().toLongLong();
        ProgressBar1->setRange(0, qMax(1, Grid->rowCount()));
        ProgressBar1->setValue(0);
        ProgressBar1->show();
        const QHash<qint64, OpeningBalances::Closing> closing = OpeningBalances::PreviousYearClosing(gPrevYearDb, ids);
        m_filling = true;
        for (int i = 0; i < Grid->rowCount(); ++i) {
            const qint64 id = Grid->item(i, 1) ? Grid->item(i, 1)->text().toLongLong() : 0;
            if (const auto it = closing.constFind(id); it != closing.constEnd()) {
                OpeningBalances::Row r;
                OpeningBalances::PutClosing(r, *it);
                Grid->item(i, 5)->setText(r.dr);
                Grid->item(i, 6)->setText(r.cr);
                Grid->item(i, 7)->setText(r.myDr);
                Grid->item(i, 8)->setText(r.myCr);
            }
            ProgressBar1->setValue(i + 1);
        }
        m_filling = false;
        ProgressBar1->hide();
        TotAmt();
        if (GetSaveRecord())
            MsgBox::Show(QStringLiteral("Opening Balances has been sucessfully picked from Last year's Closing Balances"),
                         MsgBox::vbInformation, QStringLiteral("Opening Balnces changed"));
    } catch (const std::exception &e) {
        m_filling = false;
        ShowError(e);
    }
    gPrevYearDb.close();
}

void frmOpeningBalances::lblAutoUpdate1_Click()
{
    if (!confirmPickUp() || !openPreviousYear())
        return;
    try {
        ProgressBar1->setRange(0, 0);
        ProgressBar1->show();
        OpeningBalances::CarryOpenBills(gCompanyDb, gPrevYearDb);
        ProgressBar1->hide();
        MsgBox::Show(QStringLiteral("Bill By Bill Balances has been sucessfully picked from Last year's Closing Balances"),
                     MsgBox::vbInformation, QStringLiteral("Bill By Bill Balnces changed"));
    } catch (const std::exception &e) {
        ShowError(e);
    }
    gPrevYearDb.close();
}

bool frmOpeningBalances::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == lblAutoUpdate) {
            lblAutoUpdate_Click();
            return true;
        }
        if (watched == lblAutoUpdate1) {
            lblAutoUpdate1_Click();
            return true;
        }
    }
    if (watched == Grid && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_F9) {
            SwitchBooks();
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            TotAmt();
    }
    return QWidget::eventFilter(watched, event);
}

void frmOpeningBalances::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if (event->key() == Qt::Key_F9) {
        SwitchBooks();
        return;
    }
    QWidget::keyPressEvent(event);
}
