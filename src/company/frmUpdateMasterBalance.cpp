/*
 * Recalculates the stored balance of the accounts in the company database when Apply is pressed.
 * The window does no arithmetic itself: UpdateBalances passes today's date to
 * UpdateAllBalancesChecked, then reports the number of accounts or the error. The work runs inside
 * that one call, so the progress bar knows no steps in between.
 */
#include "company/frmUpdateMasterBalance.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "common/Db.h"
#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modUpdateMasterBalance.h"
#include "common/HeadingFont.h"

GARNAVO_REGISTER_WINDOW(frmUpdateMasterBalance)

frmUpdateMasterBalance::frmUpdateMasterBalance(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmUpdateMasterBalance"));
    setWindowTitle(QStringLiteral("UPDATE MASTER"));
    auto *v = new QVBoxLayout(this);
    // HeadingBar sets lblHeader and cmdclose, which are null until then, so it must run before
    // cmdclose is connected below.
    v->addLayout(HeadingBar(this, QStringLiteral("Re-Indexing Master Balance"), lblHeader, cmdclose));
    Label3 = new QLabel(QStringLiteral("Click Apply Button Start Process of Balance Updation"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    v->addWidget(Label3);
    lblPercentage = new QLabel(this);
    lblPercentage->setObjectName(QStringLiteral("lblPercentage"));
    v->addWidget(lblPercentage);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    // The bar has two states, 0 before and during the update and 1 after it has succeeded.
    ProgressBar1->setRange(0, 1);
    ProgressBar1->setValue(0);
    v->addWidget(ProgressBar1);
    cmdUpdate = new QPushButton(QStringLiteral("&Apply"), this);
    cmdUpdate->setObjectName(QStringLiteral("cmdUpdate"));
    auto *b = new QHBoxLayout;
    b->addStretch(1);
    b->addWidget(cmdUpdate);
    v->addLayout(b);
    connect(cmdUpdate, &QPushButton::clicked, this, [this] { UpdateBalances(); });
    connect(cmdclose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
    resize(460, 200);
}

// Clears the traces of an earlier run first, so after a failure the bar stands at 0 and the count
// is blank. The result tells a caller that invokes this by name whether the update went through;
// true comes after the user has closed the message.
bool frmUpdateMasterBalance::UpdateBalances()
{
    ProgressBar1->setValue(0);
    lblPercentage->clear();
    int accounts = 0;
    try {
        accounts = UpdateAllBalancesChecked(gCompanyDb, Clock::today());
    } catch (const std::exception &e) {
        ShowError(e);
        return false;
    }
    ProgressBar1->setValue(1);
    lblPercentage->setText(QStringLiteral("%1 accounts updated").arg(accounts));
    MsgBox::Show(QStringLiteral("Master Balances Updated Scuessfully"), MsgBox::vbInformation,
                 QStringLiteral("Update Master Balances"));
    return true;
}

void frmUpdateMasterBalance::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        Windows::Close(this);
        return;
    }
    QWidget::keyPressEvent(event);
}
