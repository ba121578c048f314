/*
 * Lists the accounts of one group with their balances for a chosen date, split into debit and
 * credit, and totals them below. The heading text doubles as the group name of the query, and the
 * date box supplies the date. The constructor loads the list once and the OK button loads it
 * again. After a successful load TotQtyAmt() adds up the amounts as they stand in the list.
 */
#include "masters/frmGroupInLedger.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QHBoxLayout>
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

GARNAVO_REGISTER_WINDOW(frmGroupInLedger)

frmGroupInLedger::frmGroupInLedger()
{
    setObjectName(QStringLiteral("frmGroupInLedger"));
    setWindowTitle(QStringLiteral("GROUP LEDGER"));
    auto *outer = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    // Lvwload() passes this text to the query as the group, so changing the caption changes which
    // accounts are listed.
    c1 = MastersUi::Header(this, QStringLiteral("BANK ACCOUNTS"));
    c1->setObjectName(QStringLiteral("c1"));
    top->addWidget(c1, 1);
    top->addWidget(new QLabel(QStringLiteral("To Date"), this));
    dtp2 = new MastersDateBox(this);
    dtp2->setObjectName(QStringLiteral("dtp2"));
    dtp2->setDate(Clock::today());
    top->addWidget(dtp2);
    cmdok = new QPushButton(QStringLiteral("&OK"), this);
    cmdok->setObjectName(QStringLiteral("cmdok"));
    top->addWidget(cmdok);
    outer->addLayout(top);

    Lvw1 = new QTreeWidget(this);
    Lvw1->setObjectName(QStringLiteral("Lvw1"));
    Lvw1->setRootIsDecorated(false);
    Lvw1->setAlternatingRowColors(true);
    Lvw1->setStyleSheet(QStringLiteral("QTreeWidget{alternate-background-color:#EDF3F3; background:#FFFFFF;}"));
    Lvw1->setHeaderLabels({QStringLiteral("AccountID"), QStringLiteral("Name"), QStringLiteral("Debit"), QStringLiteral("Credit")});
    // The account id travels with the row but stays out of sight. The column numbers are fixed:
    // Lvwload() fills 2 for debit and 3 for credit, and TotQtyAmt() reads them back.
    Lvw1->setColumnHidden(0, true);
    Lvw1->setColumnWidth(1, 520);
    outer->addWidget(Lvw1, 1);

    auto *bottom = new QHBoxLayout;
    auto box = [&](const char *name, const QString &caption) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->setReadOnly(true);
        e->setAlignment(Qt::AlignRight);
        bottom->addWidget(new QLabel(caption, this));
        bottom->addWidget(e);
        return e;
    };
    txttotdr = box("txttotdr", QStringLiteral("Total Dr."));
    txttotalcr = box("txttotalcr", QStringLiteral("Total Cr."));
    txtbalance = box("txtbalance", QStringLiteral("Balance "));
    cmdprint = new QPushButton(QStringLiteral("&Print"), this);
    cmdprint->setObjectName(QStringLiteral("cmdprint"));
    cmdclose = new QPushButton(QStringLiteral("&Close"), this);
    cmdclose->setObjectName(QStringLiteral("cmdclose"));
    bottom->addWidget(cmdprint);
    bottom->addWidget(cmdclose);
    outer->addLayout(bottom);

    connect(cmdok, &QPushButton::clicked, this, &frmGroupInLedger::Lvwload);
    connect(cmdclose, &QPushButton::clicked, this, &QWidget::close);
    // This must follow the building of the date box, the list and the total boxes, because the
    // load uses them all.
    Lvwload();
    resize(900, 500);
}

void frmGroupInLedger::Lvwload()
{
    Lvw1->clear();
    try {
        for (const auto &r : AccountGroups::GroupLedgerBalances(gCompanyDb, c1->text(), dtp2->date())) {
            auto *it = new QTreeWidgetItem(Lvw1);
            it->setText(0, QString::number(r.accountId));
            it->setText(1, r.name);
            // A row fills one amount column and the sign is dropped: 1500 goes under Debit, -250
            // goes under Credit as 250, and a zero balance also lands under Credit.
            it->setText(r.balance > 0 ? 2 : 3, Format2(r.balance > 0 ? r.balance : -r.balance));
            it->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
            it->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
        }
    } catch (const std::exception &e) {
        ShowError(e);
        return;
    }
    TotQtyAmt();
}

void frmGroupInLedger::TotQtyAmt()
{
    // The boxes themselves hold the running sums, so they must start at 0 or a reload would add to
    // the old totals. Summing the formatted cells keeps the totals in line with the amounts on
    // screen.
    txttotalcr->setText(QStringLiteral("0"));
    txttotdr->setText(QStringLiteral("0"));
    for (int i = 0; i < Lvw1->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *it = Lvw1->topLevelItem(i);
        txttotalcr->setText(Format2(Val(txttotalcr->text()) + Val(it->text(3))));
        txttotdr->setText(Format2(Val(txttotdr->text()) + Val(it->text(2))));
    }
    // With 1500 debit and 250 credit, d is 1250 and the box is marked Dr. With the two exchanged,
    // d is -1250 and 1250 is shown as Cr. Equal totals also take the Cr. side.
    const double d = Val(txttotdr->text()) - Val(txttotalcr->text());
    txtbalance->setText(d > 0 ? Format2(d) + QStringLiteral(" Dr.") : Format2(-d) + QStringLiteral(" Cr."));
}

void frmGroupInLedger::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
