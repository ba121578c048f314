/*
 * Builds the register window, fills its list from the company database and hands the listed rows
 * on to print or to a voucher screen. The text of lblHeader is the window's record of which kind
 * of voucher it shows: loading, printing and opening read it back, and F9 changes it. A click on
 * the period panel's OK collects the boxes into a query, and the rows it gives are kept in m_rows,
 * which feeds the list, the totals and the print. A refresh after a save goes through that same
 * load, so the list is filled in one place.
 */
#include "vouchers/frmQuickPaymentRegister.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include "common/Db.h"
#include "common/Facades.h"
#include "common/ListPlace.h"
#include "common/VoucherOpeners.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "company/UserRights.h"
#include "printing/ReportPrintPipeline.h"
#include "ui/controls/period/PeriodPanel.h"
#include "vouchers/QuickVoucherPrint.h"

GARNAVO_REGISTER_WINDOW(frmQuickPaymentRegister)

namespace {
// The object name given is the member's own name, so a box can be found by name from outside; the
// parent owns the box and deletes it.
QLineEdit *quickRegisterBox(QWidget *parent, const char *name)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    return e;
}
}  // namespace

frmQuickPaymentRegister::frmQuickPaymentRegister()
{
    setObjectName(QStringLiteral("frmQuickPaymentRegister"));
    setWindowTitle(QStringLiteral("QUICK PAYMENT"));
    auto *root = new QVBoxLayout(this);

    auto *top = new QHBoxLayout;
    lblHeader = new QLabel(QStringLiteral("QUICK PAYMENT REGISTER"), this);
    lblHeader->setObjectName(QStringLiteral("lblHeader"));
    QFont hf = lblHeader->font();
    hf.setBold(true);
    hf.setPointSize(hf.pointSize() + 3);
    lblHeader->setFont(hf);
    period = new PeriodPanel(this);
    period->setObjectName(QStringLiteral("period"));
    cmdPrint = new QPushButton(QStringLiteral("&Print"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    top->addWidget(lblHeader);
    top->addStretch(1);
    top->addWidget(period);
    top->addWidget(cmdPrint);
    top->addWidget(cmdClose);
    root->addLayout(top);

    // The boxes are made in the order they stand on screen, not by number, because Qt's Tab order
    // follows creation order: txtSearch9 comes between txtSearch1 and txtSearch2.
    auto *search = new QGridLayout;
    txtSearch = quickRegisterBox(this, "txtSearch");
    txtSearch1 = quickRegisterBox(this, "txtSearch1");
    txtSearch9 = quickRegisterBox(this, "txtSearch9");
    txtSearch2 = quickRegisterBox(this, "txtSearch2");
    txtSearch3 = quickRegisterBox(this, "txtSearch3");
    txtSearch4 = quickRegisterBox(this, "txtSearch4");
    txtSearch8 = quickRegisterBox(this, "txtSearch8");
    txtSearch10 = quickRegisterBox(this, "txtSearch10");
    const char *captions[8] = {"Payment Mode", "Party Name", "A/c Group", "Cheque No.",
                               "Bank",         "Slip No.",   "Remarks",   "Agent Name"};
    // Paired with captions by index: entry 2 is "A/c Group" over txtSearch9. Moving an entry in
    // one array alone would put a caption over the wrong box.
    QLineEdit *boxes[8] = {txtSearch, txtSearch1, txtSearch9, txtSearch2, txtSearch3, txtSearch4, txtSearch8, txtSearch10};
    for (int k = 0; k < 8; ++k) {
        search->addWidget(new QLabel(QString::fromLatin1(captions[k]), this), 0, k);
        search->addWidget(boxes[k], 1, k);
        // Lets eventFilter see Enter in these eight boxes; the amount boxes below are not watched.
        boxes[k]->installEventFilter(this);
    }
    root->addLayout(search);

    Lv1 = new QTreeWidget(this);
    Lv1->setObjectName(QStringLiteral("Lv1"));
    Lv1->setRootIsDecorated(false);
    Lv1->setAlternatingRowColors(true);
    Lv1->setHeaderLabels({"ID", "Date", "Mode", "#", "Party", "Chq No.", "Chq Dt.", "Bank", "Total Amt.", "Disc Amt.",
                          "Cash Amt.", "Remarks", "Bills Adj.", "Against Details", "Agent", "PartyID"});
    // A width of 0 marks a hidden column: here 0 (ID), 12, 13 and 15 (PartyID). Hidden cells still
    // hold their text, and OpenSelectedRecord reads the voucher's ID from column 0.
    const int widths[16] = {0, 85, 110, 45, 170, 70, 75, 80, 90, 80, 90, 140, 0, 0, 90, 0};
    for (int k = 0; k < 16; ++k) {
        Lv1->setColumnWidth(k, widths[k]);
        Lv1->setColumnHidden(k, widths[k] == 0);
    }
    root->addWidget(Lv1, 1);

    auto *bottom = new QGridLayout;
    txtSearch5 = quickRegisterBox(this, "txtSearch5");
    txtSearch6 = quickRegisterBox(this, "txtSearch6");
    txtSearch7 = quickRegisterBox(this, "txtSearch7");
    txtTotalAmount = quickRegisterBox(this, "txtTotalAmount");
    txtTotalDiscountAmt = quickRegisterBox(this, "txtTotalDiscountAmt");
    txtTotalPaymentAmt = quickRegisterBox(this, "txtTotalPaymentAmt");
    const char *amountCaptions[3] = {"Amount", "Discount", "Cash Amt"};
    QLineEdit *amountBoxes[3] = {txtSearch5, txtSearch6, txtSearch7};
    const char *totalCaptions[3] = {"Total Amount", "Total Discount Amt", "Total Cash Amt."};
    QLineEdit *totalBoxes[3] = {txtTotalAmount, txtTotalDiscountAmt, txtTotalPaymentAmt};
    for (int k = 0; k < 3; ++k) {
        bottom->addWidget(new QLabel(QString::fromLatin1(amountCaptions[k]), this), 0, k);
        bottom->addWidget(amountBoxes[k], 1, k);
        // Totals start at grid column 4; column 3 stays empty and takes the stretch, which pushes
        // them to the right edge.
        bottom->addWidget(new QLabel(QString::fromLatin1(totalCaptions[k]), this), 0, 4 + k);
        bottom->addWidget(totalBoxes[k], 1, 4 + k);
        totalBoxes[k]->setReadOnly(true);
        totalBoxes[k]->setAlignment(Qt::AlignRight);
        totalBoxes[k]->setText(QStringLiteral("0"));
    }
    auto *help = new QLabel(QStringLiteral("Search Examples   >1000,  <=500,  <>500   1000-5000,    60,70,80,85"), this);
    bottom->addWidget(help, 2, 0, 1, 3);
    bottom->setColumnStretch(3, 1);
    root->addLayout(bottom);

    period->datepickaa();
    period->datepicker();
    connect(period->cmdOK, &QPushButton::clicked, this, &frmQuickPaymentRegister::cmdOK_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmQuickPaymentRegister::cmdPrint_Click);
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
    // The lambda drops the item and column the signal carries; the double click has already made
    // its row the current one, which is what OpenSelectedRecord looks at.
    connect(Lv1, &QTreeWidget::itemDoubleClicked, this, [this] { OpenSelectedRecord(); });
    resize(1000, 600);
}

// Loads first and redraws after, so the list, the totals and m_rows change together or not at all.
void frmQuickPaymentRegister::cmdOK_Click()
{
    QuickRegister::Query q;
    q.kind = QuickRegister::KindOfHeading(lblHeader->text());
    q.from = period->fromDate();
    q.to = period->toDate();
    q.paymentMode = txtSearch->text();
    q.party = txtSearch1->text();
    q.group = txtSearch9->text();
    q.chequeNo = txtSearch2->text();
    q.bank = txtSearch3->text();
    q.slipNo = txtSearch4->text();
    q.remarks = txtSearch8->text();
    q.agent = txtSearch10->text();
    q.amount = txtSearch5->text();
    q.discount = txtSearch6->text();
    q.cash = txtSearch7->text();
    // When Load throws, the assignment never happens: the earlier rows, list and totals stay as
    // they were, and m_filled keeps its value.
    try {
        m_rows = QuickRegister::Load(gCompanyDb, q);
    } catch (const std::exception &e) {
        ShowError(e);
        return;
    }
    // Set only after a load that worked, even one that found no rows, so FollowSaves reads nothing
    // before the first good OK.
    m_filled = true;
    // Deletes the old items, so no pointer to a row may be kept across a reload.
    Lv1->clear();
    QList<QTreeWidgetItem *> items;
    for (const QuickRegister::Row &r : m_rows) {
        // The cells follow the header labels one for one. The two empty strings fill hidden
        // columns 12 and 13; without them the agent and the party's ID would slip out of columns
        // 14 and 15.
        auto *it = new QTreeWidgetItem(QStringList{QString::number(r.voucherId), r.date, r.mode, r.vchNo, r.party,
                                                   r.chequeNo, r.chequeDate, r.bank, r.total, r.discount, r.cash,
                                                   r.remarks, QString(), QString(), r.agent, QString::number(r.partyId)});
        // Total, discount and cash amounts, right-aligned so that the figures line up.
        for (int c : {8, 9, 10})
            it->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        items << it;
    }
    // The tree takes ownership of the items here; adding them in one call spares it an insertion
    // for each row.
    Lv1->addTopLevelItems(items);
    const QuickRegister::Totals t = QuickRegister::TotalsOf(m_rows);
    txtTotalAmount->setText(t.total);
    txtTotalDiscountAmt->setText(t.discount);
    txtTotalPaymentAmt->setText(t.cash);
}

// The reload runs cmdOK_Click, so it takes the period, boxes and heading as they stand at that
// moment.
void frmQuickPaymentRegister::FollowSaves()
{
    if (m_filled)
        ListPlace::Reload(Lv1, [this] { cmdOK_Click(); });
}

// The right to print is asked for before anything is staged, so a refusal leaves no trace in the
// databases.
void frmQuickPaymentRegister::cmdPrint_Click()
{
    if (!UserRights::RequireAction(UserRights::kAccountVoucher, UserRights::Right::Print))
        return;
    try {
        // Prints the rows of the last good load, not a new query. Staging comes before Show, and
        // if it throws, no preview opens.
        QuickRegister::Stage(gCatalogDb, gCompanyDb, m_rows, lblHeader->text());
        ReportPrintPipeline::HandOver h;
        h.layout = QuickVoucherPrint::kRegisterLayout;
        h.orderByN1 = true;
        ReportPrintPipeline::Show(h);
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

// Does nothing when no row is current, as in an empty list.
void frmQuickPaymentRegister::OpenSelectedRecord()
{
    QTreeWidgetItem *it = Lv1->currentItem();
    if (!it)
        return;
    // The global is set before the opener is called, and the same ID is passed along as an
    // argument.
    gOpenRecordID = it->text(0).toLongLong();
    VoucherOpeners::OpenWithLoader(QuickRegister::KindOfHeading(lblHeader->text()), gOpenRecordID);
}

// The heading is the only place the kind is kept, so changing its text is the whole switch; the
// next cmdOK_Click loads by it.
void frmQuickPaymentRegister::ToggleBooks()
{
    lblHeader->setText(QuickRegister::ToggledHeading(lblHeader->text()));
}

// Gets the keys the focused control left unused. Returning without the base call keeps Escape and
// F9 from travelling on to the parent.
void frmQuickPaymentRegister::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        Windows::Close(this);
        return;
    }
    if (event->key() == Qt::Key_F9) {
        ToggleBooks();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Enter moves along the search boxes: from txtSearch1 (1) to txtSearch9 (2), and from txtSearch10
// (7) to the period's OK button (8).
bool frmQuickPaymentRegister::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            QWidget *order[9] = {txtSearch, txtSearch1, txtSearch9, txtSearch2, txtSearch3,
                                 txtSearch4, txtSearch8, txtSearch10, period->cmdOK};
            // Stops at 7 because i + 1 must stay inside the nine entries; OK is only ever a
            // target.
            for (int i = 0; i < 8; ++i)
                if (watched == order[i]) {
                    order[i + 1]->setFocus();
                    // True swallows the key, so the box left does not handle Enter as well.
                    return true;
                }
        }
    }
    return QWidget::eventFilter(watched, event);
}
