/*
 * Lists the accounts of one group with their balances up to a chosen date, each on the debit or
 * the credit side, and totals both sides. The group's id comes from a hidden box that the
 * constructor leaves empty, so it has to be filled before Lv1Load runs; OK runs the same load
 * again for another date. Lv1Load ends in TotalSum, and the totals and the printed rows are taken
 * from the texts in the list, not from a second query. A double click or Enter on a row opens that
 * account's ledger window, whose controls are filled by name.
 */
#include "masters/frmAccountsGroupDetails.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modFormat.h"
#include "masters/AccountGroups.h"
#include "masters/MastersUi.h"

GARNAVO_REGISTER_WINDOW(frmAccountsGroupDetails)

frmAccountsGroupDetails::frmAccountsGroupDetails()
{
    setObjectName(QStringLiteral("frmAccountsGroupDetails"));
    setWindowTitle(QStringLiteral("GROUP WISE"));
    auto *outer = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    lblHeader = MastersUi::Header(this, QStringLiteral("GROUP DETAILS"));
    top->addWidget(lblHeader, 1);
    top->addWidget(new QLabel(QStringLiteral("To Date"), this));
    dtpToDate = new MastersDateBox(this);
    dtpToDate->setObjectName(QStringLiteral("dtpToDate"));
    top->addWidget(dtpToDate);
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    top->addWidget(cmdOK);
    outer->addLayout(top);

    // These boxes carry the group's id and name and take no input from the user. Their object
    // names let them be reached by name, the way OpenSelectedLedger fills the ledger window.
    auto *hidden = new QWidget(this);
    auto *hl = new QHBoxLayout(hidden);
    txtAccountsGroupID = new QLineEdit(hidden);
    txtAccountsGroupID->setObjectName(QStringLiteral("txtAccountsGroupID"));
    txtAccountsGroupName = new QLineEdit(hidden);
    txtAccountsGroupName->setObjectName(QStringLiteral("txtAccountsGroupName"));
    hl->addWidget(txtAccountsGroupID);
    hl->addWidget(txtAccountsGroupName);
    hidden->hide();
    outer->addWidget(hidden);

    Lv1 = new QTreeWidget(this);
    Lv1->setObjectName(QStringLiteral("Lv1"));
    Lv1->setRootIsDecorated(false);
    Lv1->setAlternatingRowColors(true);
    Lv1->setStyleSheet(QStringLiteral("QTreeWidget{alternate-background-color:#EDF3F3; background:#FFFFFF;}"));
    Lv1->setHeaderLabels({QStringLiteral("Account ID"), QStringLiteral("Name"), QStringLiteral("Debit "), QStringLiteral("Credit")});
    // The account id stays in the row but out of sight, and OpenSelectedLedger reads it back from
    // there. Hiding the column leaves the other indexes as they are: 1 for the name, 2 for debit,
    // 3 for credit.
    Lv1->setColumnHidden(0, true);
    Lv1->setColumnWidth(1, 520);
    Lv1->setColumnWidth(2, 120);
    Lv1->headerItem()->setTextAlignment(2, Qt::AlignRight);
    Lv1->headerItem()->setTextAlignment(3, Qt::AlignRight);
    // While the list has the focus it gets the key presses before the window does, so Enter is
    // caught in eventFilter.
    Lv1->installEventFilter(this);
    outer->addWidget(Lv1, 1);

    auto *totals = new QHBoxLayout;
    // Makes a read-only box with its caption and puts both into the row at once, so the order of
    // the calls below is the order on screen.
    auto box = [&](const char *name, const QString &caption) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->setReadOnly(true);
        e->setAlignment(Qt::AlignRight);
        totals->addWidget(new QLabel(caption, this));
        totals->addWidget(e);
        return e;
    };
    txtTotalDr = box("txtTotalDr", QStringLiteral("Total Dr."));
    txtTotalCr = box("txtTotalCr", QStringLiteral("Total Cr."));
    txtBalance = box("txtBalance", QStringLiteral("Balance"));
    cmdPrint = new QPushButton(QStringLiteral("&Print"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    totals->addWidget(cmdPrint);
    totals->addWidget(cmdClose);
    outer->addLayout(totals);

    // Lv1Load lets a database error through, and an exception must not travel from a slot into
    // Qt's event loop. Code that calls Lv1Load by itself has to catch the error too.
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        try {
            Lv1Load();
        } catch (const std::exception &e) {
            ShowError(e);
        }
    });
    connect(cmdPrint, &QPushButton::clicked, this, &frmAccountsGroupDetails::cmdPrint_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(Lv1, &QTreeWidget::itemDoubleClicked, this, &frmAccountsGroupDetails::OpenSelectedLedger);

    const auto [from, to] = MastersUi::FinancialYearBounds();
    if (from.isValid() && to.isValid())
        dtpToDate->setDateRange(from, to);
    dtpToDate->setDate(MastersUi::LatestVoucherDate());
    resize(1000, 560);
}

void frmAccountsGroupDetails::Lv1Load()
{
    const qint64 group = static_cast<qint64>(Val(txtAccountsGroupID->text()));
    // The query runs before the list is cleared, so one that fails leaves the old rows and totals
    // standing.
    const QList<AccountGroups::AccountBalanceRow> rows = AccountGroups::GroupAccountsWithBalances(gCompanyDb, group, dtpToDate->date());
    Lv1->clear();
    for (const auto &r : rows) {
        auto *item = new QTreeWidgetItem(Lv1);
        item->setText(0, QString::number(r.accountId));
        item->setText(1, r.name);
        // The sign picks the column and the figure is shown without it: a balance of 250 puts 250
        // under Debit, one of -80 puts 80 under Credit. A balance of zero takes the second branch
        // and stands under Credit.
        if (r.balance > 0)
            item->setText(2, Format2(r.balance));
        else
            item->setText(3, Format2(-r.balance));
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    }
    TotalSum();
}

// Adds the figures as the list shows them, so the totals agree with the rows even where Format2
// has rounded. The two boxes serve as the running sums, which is why both start at 0. Debits of
// 150 and 50 with a credit of 80 end as 200 and 80.
void frmAccountsGroupDetails::TotalSum()
{
    txtTotalDr->setText(QStringLiteral("0"));
    txtTotalCr->setText(QStringLiteral("0"));
    for (int i = 0; i < Lv1->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *it = Lv1->topLevelItem(i);
        txtTotalDr->setText(Format2(Val(txtTotalDr->text()) + Val(it->text(2))));
        txtTotalCr->setText(Format2(Val(txtTotalCr->text()) + Val(it->text(3))));
    }
    // The difference is shown without a sign and with its side named: 200 against 80 gives 120
    // Dr., 80 against 200 gives 120 Cr. Equal totals fall on the Cr. side.
    const double d = Val(txtTotalDr->text()) - Val(txtTotalCr->text());
    txtBalance->setText(d > 0 ? Format2(d) + QStringLiteral(" Dr.") : Format2(-d) + QStringLiteral(" Cr."));
}

void frmAccountsGroupDetails::OpenSelectedLedger()
{
    const QTreeWidgetItem *it = Lv1->currentItem();
    if (!it)
        return;
    // The row holds the account's id: the ledger is opened by it, so an
    // account renamed since the list was loaded still opens.
    const qint64 id = it->text(0).toLongLong();
    try {
        // The heading's group is not enough here, because an account in the list may belong to a
        // group under it. The account's own group is looked up instead.
        const QString group = gCompanyDb.scalar(QStringLiteral("SELECT coalesce(AccountsGroupName,'') FROM Account WHERE AccountID = ?"),
                                                {id})
                                  .toString();
        if (!Windows::IsRegistered(QStringLiteral("frmLedger"))) {
            MsgBox::Show(QStringLiteral("The ledger window is not available in this installation."), MsgBox::vbInformation, QString());
            return;
        }
        const auto [from, to] = MastersUi::FinancialYearBounds();
        // The window must exist before its controls can be filled, and "load" is called last so
        // that it finds the account and the dates in place. The period runs from the first day of
        // the financial year to the date chosen here.
        QWidget *ledger = Windows::Show(QStringLiteral("frmLedger"));
        const QString fromText = from.toString(QStringLiteral("dd-MM-yyyy"));
        Windows::SetControlText(ledger, QStringLiteral("txtAccountName"), it->text(1));
        Windows::SetControlText(ledger, QStringLiteral("lblGroupName"), group);
        Windows::SetControlText(ledger, QStringLiteral("txtAccountID"), QString::number(id));
        Windows::SetControlText(ledger, QStringLiteral("lblHeader"), QStringLiteral("LEDGER : ") + it->text(1));
        Windows::SetControlText(ledger, QStringLiteral("lblDate"), fromText + QStringLiteral(" To : ") + dtpToDate->dateText());
        Windows::SetControlText(ledger, QStringLiteral("txtEntryType"), QStringLiteral("N.A"));
        Windows::SetControlText(ledger, QStringLiteral("dtpFromDate"), fromText);
        Windows::SetControlText(ledger, QStringLiteral("dtpToDate"), dtpToDate->dateText());
        Windows::Call(ledger, "load");
    } catch (const std::exception &e) {
        MsgBox::Show(QStringLiteral("Error 0\n ") + QString::fromStdString(e.what()), MsgBox::vbInformation, QString());
    }
}

void frmAccountsGroupDetails::cmdPrint_Click()
{
    QList<MastersUi::PrintRow> rows;
    const QString heading = lblHeader->text() + QStringLiteral(" AS ON Date : ") + dtpToDate->dateText();
    for (int i = 0; i < Lv1->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *it = Lv1->topLevelItem(i);
        // Every row repeats the heading and carries its own number, counted from 1. The amounts
        // are turned back from text into numbers for the report.
        rows << MastersUi::PrintRow{{{QStringLiteral("t1"), it->text(1)},
                                     {QStringLiteral("N2"), Val(it->text(2))},
                                     {QStringLiteral("N3"), Val(it->text(3))},
                                     {QStringLiteral("T17"), heading},
                                     {QStringLiteral("N1"), i + 1}}};
    }
    try {
        MastersUi::PrintList(QStringLiteral("Trial Balance.rpt"), rows);
    } catch (const std::exception &e) {
        MsgBox::Show(QStringLiteral("Error 0\n ") + QString::fromStdString(e.what()), MsgBox::vbInformation, QString());
    }
}

bool frmAccountsGroupDetails::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Lv1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            OpenSelectedLedger();
            // Returning true ends the key here, so the tree does not act on Enter as well.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmAccountsGroupDetails::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
