/*
 * Shows one account's debits, credits and balance month by month for the financial year, and
 * prints them. The constructor builds the window and fills the account box. OK, or a call to
 * ShowAccount, then leads to fill, which has MonthlySummary compute the figures and puts them in
 * the list. From then on the list itself is the data: the totals and the print are both read back
 * from its cells. m_shownAccount remembers whose rows are on show, because the box can move to
 * another name without a load.
 */
#include "books/frmMonthlySummary.h"
#include "books/LedgerWidgets.h"

#include <QtGui/QKeyEvent>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include "common/Db.h"
#include "common/Facades.h"
#include "common/SaveNotice.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modWindowHelpers.h"
#include "printing/ReportPrintPipeline.h"

GARNAVO_REGISTER_WINDOW(frmMonthlySummary)

namespace frmMonthlySummaryParts {

// Makes a right-aligned box the user cannot type in, since its figure is only ever set by code
// after a load.
QLineEdit *totalBox(QWidget *parent, const char *name)
{
    QLineEdit *e = LedgerWidgets::Box(parent, name);
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    e->setMinimumWidth(130);
    return e;
}

}  // namespace frmMonthlySummaryParts

// Picture1 and Lv1 must both exist before SetListStripes takes them, and cboSearch before
// LaodAllAccount fills it. The list starts empty: the first account is selected here, but nothing
// is loaded until OK is clicked or ShowAccount is called.
frmMonthlySummary::frmMonthlySummary()
{
    using namespace frmMonthlySummaryParts;
    setObjectName(QStringLiteral("frmMonthlySummary"));
    setWindowTitle(QStringLiteral("MONTHLY SUMMARY"));
    resize(960, 560);
    auto *root = new QVBoxLayout(this);
    lblHeader = new QLabel(QStringLiteral("MONTHLY SUMMARY"), this);
    lblHeader->setObjectName(QStringLiteral("lblHeader"));
    QFont hf = lblHeader->font();
    hf.setBold(true);
    hf.setPointSizeF(12);
    lblHeader->setFont(hf);
    root->addWidget(lblHeader);

    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Account Name "), this));
    cboSearch = new QComboBox(this);
    cboSearch->setObjectName(QStringLiteral("cboSearch"));
    cboSearch->setEditable(false);
    cboSearch->setMinimumWidth(320);
    top->addWidget(cboSearch, 1);
    cmdOK = LedgerWidgets::Button(this, QStringLiteral("&OK"), "cmdOK");
    cmdPrint = LedgerWidgets::Button(this, QStringLiteral("&Print"), "cmdPrint");
    cmdClose = LedgerWidgets::Button(this, QStringLiteral("&Close"), "cmdClose");
    top->addWidget(cmdOK);
    top->addWidget(cmdPrint);
    top->addWidget(cmdClose);
    root->addLayout(top);
    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->hide();

    Lv1 = new QTreeWidget(this);
    Lv1->setObjectName(QStringLiteral("Lv1"));
    Lv1->setRootIsDecorated(false);
    Lv1->setUniformRowHeights(true);
    Lv1->setColumnCount(4);
    Lv1->setHeaderLabels({QStringLiteral("Month"), QStringLiteral("Debit"), QStringLiteral("Credit"), QStringLiteral("Balance")});
    // Integer division by 17 turns these into pixels: 6000 gives 352 for the month and 3000 gives
    // 176 for each amount column.
    const int twips[] = {6000, 3000, 3000, 3000};
    for (int c = 0; c < 4; ++c) {
        Lv1->setColumnWidth(c, twips[c] / 17);
        if (c > 0)
            Lv1->headerItem()->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
    SetListStripes(Lv1, Picture1, 0xFFFFFFu, 0xF3F3EDu);
    root->addWidget(Lv1, 1);

    auto *bottom = new QGridLayout;
    txtOpBal = totalBox(this, "txtOpBal");
    txtTotalDr = totalBox(this, "txtTotalDr");
    txtTotalCr = totalBox(this, "txtTotalCr");
    txtBalance = totalBox(this, "txtBalance");
    const char *captions[] = {"Opening Balance", "Total Dr.", "Total Cr.", "Balance"};
    QLineEdit *boxes[] = {txtOpBal, txtTotalDr, txtTotalCr, txtBalance};
    for (int i = 0; i < 4; ++i) {
        bottom->addWidget(new QLabel(QString::fromLatin1(captions[i]), this), 0, i);
        bottom->addWidget(boxes[i], 1, i);
    }
    root->addLayout(bottom);

    connect(cmdOK, &QPushButton::clicked, this, &frmMonthlySummary::MonthLoad);
    SaveNotice::Follow(this, cmdOK);
    connect(cmdPrint, &QPushButton::clicked, this, &frmMonthlySummary::cmdPrint_Click);
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
    cboSearch->installEventFilter(this);
    // The list drops as the walk comes to the box, and takes the row clicked.
    DropListOnFocus(cboSearch);
    Lv1->installEventFilter(this);
    LaodAllAccount();
}

// Refills the box and selects the first name, so an earlier selection is lost and a caller must
// set its own again. The box is cleared before the query and filled only after the last row is
// read, so a query that throws leaves it empty, not half filled.
void frmMonthlySummary::LaodAllAccount()
{
    cboSearch->clear();
    try {
        QSqlQuery q = gCompanyDb.query(QStringLiteral("SELECT AccountName FROM Account ORDER BY AccountName"));
        QStringList names;
        while (q.next())
            names << q.value(0).toString();
        cboSearch->addItems(names);
        if (!names.isEmpty())
            cboSearch->setCurrentIndex(0);
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

// Adds up the text of the list's cells, so it must run after the rows are in place.
void frmMonthlySummary::TotSum()
{
    QList<MonthlySummary::MonthRow> rows;
    for (int i = 0; i < Lv1->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *it = Lv1->topLevelItem(i);
        rows << MonthlySummary::MonthRow{it->text(0), it->text(1), it->text(2), it->text(3)};
    }
    const MonthlySummary::ColumnTotals t = MonthlySummary::TotSum(rows);
    txtTotalDr->setText(t.debit);
    txtTotalCr->setText(t.credit);
}

void frmMonthlySummary::fill(const QString &name)
{
    MonthlySummary::Summary s;
    try {
        // The year bounds are read from the globals at each load, so a later change of year shows
        // only after loading again.
        s = MonthlySummary::MonthLoad(gCompanyDb, name, gFYStartYear, gFYEndYear);
    } catch (const std::exception &e) {
        ShowError(e);
        return;
    }
    // Clearing waits until the summary has been computed. If that throws, the earlier rows, totals
    // and m_shownAccount all stay, and still agree with each other.
    Lv1->clear();
    for (const MonthlySummary::MonthRow &r : s.rows) {
        auto *it = new QTreeWidgetItem(Lv1, {r.month, r.debit, r.credit, r.balance});
        for (int c = 1; c < 4; ++c)
            it->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
    // A name no account bears leaves no opening to show.
    txtOpBal->setText(s.opening);
    txtBalance->setText(s.closing);
    m_shownAccount = name;
    TotSum();
}

void frmMonthlySummary::MonthLoad()
{
    fill(cboSearch->currentText());
}

// MatchFixedString ignores case, so "cash" finds "Cash" and the load then uses the spelling in the
// box. A name still not found after one refill is loaded as given, while the box stays on whatever
// the refill selected.
void frmMonthlySummary::ShowAccount(const QString &accountName)
{
    int i = cboSearch->findText(accountName, Qt::MatchFixedString);
    if (i < 0) {
        // An account made or renamed since the box was filled.
        LaodAllAccount();
        i = cboSearch->findText(accountName, Qt::MatchFixedString);
    }
    if (i >= 0) {
        cboSearch->setCurrentIndex(i);
        MonthLoad();
    } else {
        fill(accountName);
    }
}

// Prints the rows as they stand, without loading again. If A was loaded and B picked since without
// OK, the print holds A's rows under A's name.
void frmMonthlySummary::cmdPrint_Click()
{
    QList<MonthlySummary::MonthRow> rows;
    for (int i = 0; i < Lv1->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *it = Lv1->topLevelItem(i);
        rows << MonthlySummary::MonthRow{it->text(0), it->text(1), it->text(2), it->text(3)};
    }
    try {
        // Headed with the account the rows belong to, not a name chosen since.
        const QString account = rows.isEmpty() ? cboSearch->currentText() : m_shownAccount;
        // Staging comes before Show, and if it throws, the report is not opened.
        MonthlySummary::StagePrint(gCatalogDb, gCompanyDb, rows, account);
        ReportPrintPipeline::HandOver h;
        h.layout = QStringLiteral("AccountMonthlySummary.rpt");
        h.orderByN1 = true;
        ReportPrintPipeline::Show(h);
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

// Sees the keys of the account box and the list before they do. Returning true stops the key
// there, so Enter in the box only moves the focus to OK and loads nothing by itself.
bool frmMonthlySummary::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        if (k->key() == Qt::Key_Escape) {
            Windows::Close(this);
            return true;
        }
        if (watched == cboSearch && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
            cmdOK->setFocus();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Catches Escape when the focus is on a widget without the event filter, such as a button, and the
// key is passed up to the window.
void frmMonthlySummary::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        Windows::Close(this);
        return;
    }
    QWidget::keyPressEvent(event);
}
