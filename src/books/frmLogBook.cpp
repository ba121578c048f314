/*
 * Shows one account's books in several views (ledger, statement, T-ledger, bill-wise log, interest
 * and more) that share one account box and one period. A button in the left column picks the page
 * of a stacked widget, and OK runs the loader of the checked view. A loader resolves the account,
 * reads its data before it touches the list, then fills rows and totals. The printable views also
 * keep the data, account and period they loaded, and Print works from those copies, so a view must
 * be loaded before its print has content. Ticking a last-year box widens the date range for the
 * whole window.
 */
#include "books/frmLogBook.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>
#include <QtCore/QSignalBlocker>
#include <QtCore/QTimer>
#include <QtSql/QSqlQuery>

#include "books/LogBookPrints.h"
#include "common/Db.h"
#include "common/Facades.h"
#include "common/VoucherOpeners.h"
#include "common/modFormat.h"
#include "company/UserRights.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "masters/ModVoucherUpdate.h"
#include "masters/MasterHandBack.h"
#include "printing/ReportPrintPipeline.h"
#include "ui/controls/period/PeriodPanel.h"

GARNAVO_REGISTER_WINDOW(frmLogBook)

namespace {

// Builds a list whose column widths double as visibility: a width of 0 hides the column but keeps
// its text readable. The forms below rely on that to carry ids and long texts along with a row.
// The widths are matched to the headers by position, so a new column needs an entry in both lists,
// and the right-column numbers after it must be shifted too.
QTreeWidget *logBookWinList(QWidget *parent, const char *name, const QStringList &headers, const QList<int> &widths,
                            const QList<int> &rightColumns = {})
{
    auto *lv = new QTreeWidget(parent);
    lv->setObjectName(QString::fromLatin1(name));
    lv->setRootIsDecorated(false);
    lv->setAlternatingRowColors(true);
    lv->setUniformRowHeights(true);
    lv->setHeaderLabels(headers);
    for (int k = 0; k < widths.size(); ++k) {
        lv->setColumnWidth(k, widths[k]);
        // Example: Lv1 passes 85, 70, 0, so its third column, "Voucher ID", is hidden while
        // text(2) of a row still returns the id.
        lv->setColumnHidden(k, widths[k] == 0);
    }
    for (int c : rightColumns)
        lv->headerItem()->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    // The right-aligned columns travel with the list as a dynamic property, so logBookWinAddRow
    // can align a row without each loader repeating the column numbers.
    lv->setProperty("logBookRight", QVariant::fromValue(rightColumns));
    return lv;
}

// Makes one row and puts it in the batch, not in the list; lv is read just for its alignment
// property. The row has no owner until the caller passes the batch to addTopLevelItems, so each
// loader must end with that call. Adding all rows in one go spares the view an update for every
// row.
void logBookWinAddRow(QTreeWidget *lv, const QStringList &cells, QList<QTreeWidgetItem *> &batch)
{
    auto *it = new QTreeWidgetItem(cells);
    for (int c : lv->property("logBookRight").value<QList<int>>())
        it->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    batch << it;
}

// Right-aligns the amount columns of a long list at paint time, so its rows
// are built without an alignment value in every cell.
class LogBookWinRightColumns : public QStyledItemDelegate {
public:
    // Both bounds are inclusive column numbers. The parent should be the list that uses the
    // delegate, because setItemDelegate does not take ownership.
    LogBookWinRightColumns(int first, int last, QObject *parent) : QStyledItemDelegate(parent), m_first(first), m_last(last) {}

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        // The base class fills the option from the model first; the alignment set after it
        // therefore wins over whatever the model supplied for that cell.
        QStyledItemDelegate::initStyleOption(option, index);
        if (index.column() >= m_first && index.column() <= m_last)
            option->displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
    }

private:
    int m_first, m_last;
};

// A read-only, right-aligned box for a total or balance: the loaders write it and the user can
// still select and copy the figure. Some of these texts are read back later, for example the
// interest totals when printing or posting.
QLineEdit *logBookWinBox(QWidget *parent, const char *name)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    return e;
}

QFrame *logBookWinFrame(QWidget *parent, const char *name)
{
    auto *f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(name));
    // A plain child widget does not paint its own background, so without this the Window colour
    // set below would not show.
    f->setAutoFillBackground(true);
    QPalette p = f->palette();
    p.setColor(QPalette::Window, QColor(0xED, 0xF3, 0xF3));
    f->setPalette(p);
    return f;
}

// A row of captioned boxes under a list.
void logBookWinBoxes(QVBoxLayout *into, QWidget *parent, const QList<QPair<const char *, QLineEdit *>> &boxes,
                     QWidget *leading = nullptr)
{
    // Captions go in grid row 0 and boxes in row 1, with one stretching column that pushes the
    // boxes to the right. With a leading widget and four boxes, the widget takes column 0, the
    // stretch column 1 and the boxes columns 2 to 5; without one, the stretch is column 0 and the
    // boxes start at column 1.
    auto *row = new QGridLayout;
    int col = 0;
    if (leading)
        row->addWidget(leading, 1, col++);
    row->setColumnStretch(col++, 1);
    for (const auto &[caption, box] : boxes) {
        row->addWidget(new QLabel(QString::fromLatin1(caption), parent), 0, col);
        row->addWidget(box, 1, col++);
    }
    into->addLayout(row);
}

// The description-only box the ledger and statement loaders use.
void logBookWinDescriptionBox(const std::exception &e)
{
    // A DbError supplies its own text() in place of what(); any other exception shows what() read
    // as UTF-8.
    QString text = QString::fromUtf8(e.what());
    if (const auto *db = dynamic_cast<const DbError *>(&e))
        text = db->text();
    MsgBox::Show(text + QStringLiteral(" \r\n"), MsgBox::vbInformation, QStringLiteral(" "));
}

}  // namespace

// Works in a fixed order: build the widgets, read accounts and options, set the period, connect
// the signals, and lastly show the page of the checked button. The database reads are caught one
// by one, so the window still opens when one of them fails, with an empty account list or the
// default option.
frmLogBook::frmLogBook()
{
    setObjectName(QStringLiteral("frmLogBook"));
    setWindowTitle(QStringLiteral("LOG BOOK"));
    auto *root = new QVBoxLayout(this);

    // The top band: account, period, buttons.
    auto *band = logBookWinFrame(this, "fraDisplayLedgerInformation");
    auto *top = new QGridLayout(band);
    lblHeader = new QLabel(QStringLiteral("LOG BOOK"), band);
    lblHeader->setObjectName(QStringLiteral("lblHeader"));
    QFont hf = lblHeader->font();
    hf.setBold(true);
    hf.setPointSize(hf.pointSize() + 3);
    lblHeader->setFont(hf);
    cboAccountName = new QComboBox(band);
    cboAccountName->setObjectName(QStringLiteral("cboAccountName"));
    cboAccountName->setEditable(true);
    // A name typed into the editable box is looked up as it stands and is not added to the account
    // list when Enter is pressed.
    cboAccountName->setInsertPolicy(QComboBox::NoInsert);
    cboAccountName->setMinimumWidth(220);
    period = new PeriodPanel(band);
    period->setObjectName(QStringLiteral("period"));
    // The OK button belongs to the period panel; the form keeps a pointer to it, relabels it and
    // connects it to its own handler.
    cmdOK = period->cmdOK;
    cmdOK->setText(QStringLiteral("&OK"));
    cmdPrint = new QPushButton(QStringLiteral("&Print"), band);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), band);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    ProgressBar1 = new QProgressBar(band);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setVisible(false);
    lblReplacementBalance = new QLabel(band);
    lblReplacementBalance->setObjectName(QStringLiteral("lblReplacementBalance"));
    txtAccountID = new QLineEdit(band);
    txtAccountID->setObjectName(QStringLiteral("txtAccountID"));
    // Hidden box holding the id of the account last resolved by accountOrSay or GETAccountID.
    txtAccountID->setVisible(false);
    top->addWidget(lblHeader, 0, 0, 1, 2);
    top->addWidget(lblReplacementBalance, 0, 2, 1, 2);
    top->addWidget(new QLabel(QStringLiteral("Account Name"), band), 1, 0);
    top->addWidget(cboAccountName, 1, 1);
    top->addWidget(period, 1, 2);
    top->addWidget(cmdPrint, 1, 3);
    top->addWidget(cmdClose, 1, 4);
    top->addWidget(ProgressBar1, 2, 0, 1, 5);
    top->setColumnStretch(1, 1);
    root->addWidget(band);

    auto *body = new QHBoxLayout;
    auto *buttonFrame = logBookWinFrame(this, "fraButtons");
    auto *buttonColumn = new QVBoxLayout(buttonFrame);
    viewButtons = new QButtonGroup(this);
    // Exclusive checking leaves one view button checked at a time. GetButtonValue, cmdOK_Click and
    // cmdPrint_Click all decide what to do by looking for that button.
    viewButtons->setExclusive(true);
    auto button = [&](const char *name, const char *caption) {
        auto *b = new QPushButton(QString::fromLatin1(caption), buttonFrame);
        b->setObjectName(QString::fromLatin1(name));
        b->setCheckable(true);
        b->setMinimumWidth(130);
        viewButtons->addButton(b);
        buttonColumn->addWidget(b);
        return b;
    };
    cmdLedger = button("cmdLedger", "&Ledger");
    cmdStatement = button("cmdStatement", "Statement");
    cmdTLedger = button("cmdTLedger", "T-Ledger");
    cmdHandyLedger = button("cmdHandyLedger", "Handy Ledger");
    cmdBillWiseLog = button("cmdBillWiseLog", "Bill Wise Log");
    cmdDailyBalance = button("cmdDailyBalance", "Daily Balance");
    cmdMonthlySummary = button("cmdMonthlySummary", "Monthly Summary");
    cmdInterest = button("cmdInterest", "Interest");
    cmdNutshell = button("cmdNutshell", "&Nutshell");
    buttonColumn->addStretch(1);
    cmdLedger->setChecked(true);
    body->addWidget(buttonFrame);

    frames = new QStackedWidget(this);
    frames->setObjectName(QStringLiteral("frames"));
    body->addWidget(frames, 1);
    root->addLayout(body, 1);

    // Ledger.
    fraLedger = logBookWinFrame(frames, "fraLedger");
    {
        auto *l = new QVBoxLayout(fraLedger);
        // Voucher ID, Adjustments and Receipts are hidden by width 0. The click handler connected
        // further down reads columns 4 and 9 by number, so moving a column here means changing
        // that handler and showLedger as well.
        Lv1 = logBookWinList(fraLedger, "Lv1",
                             {"Date", "Type", "Voucher ID", "Name", "Remarks", "Debit", "Credit", "Balance", "Adjustments", "Receipts"},
                             {85, 70, 0, 170, 170, 90, 90, 110, 0, 0}, {5, 6, 7});
        l->addWidget(Lv1, 1);
        lblNarration = new QLabel(fraLedger);
        lblNarration->setObjectName(QStringLiteral("lblNarration"));
        lblAdjustment1 = new QLabel(fraLedger);
        lblAdjustment1->setObjectName(QStringLiteral("lblAdjustment1"));
        l->addWidget(lblNarration);
        l->addWidget(lblAdjustment1);
        chkLastYear = new QCheckBox(QStringLiteral("Pick Entries from Last year also"), fraLedger);
        chkLastYear->setObjectName(QStringLiteral("chkLastYear"));
        txtOpBal = logBookWinBox(fraLedger, "txtOpBal");
        txtTotalDr = logBookWinBox(fraLedger, "txtTotalDr");
        txtTotalCr = logBookWinBox(fraLedger, "txtTotalCr");
        txtBalance = logBookWinBox(fraLedger, "txtBalance");
        logBookWinBoxes(l, fraLedger, {{"Opening Balance", txtOpBal}, {"Total Dr.", txtTotalDr}, {"Total Cr.", txtTotalCr},
                                       {"Balance", txtBalance}}, chkLastYear);
    }
    // Statement.
    fraStatement = logBookWinFrame(frames, "fraStatement");
    {
        auto *l = new QVBoxLayout(fraStatement);
        // Column 0 is hidden and carries the voucher id that OpenSelectedStatementLine reads to
        // open the voucher. It has to stay the first column.
        Lv2 = logBookWinList(fraStatement, "Lv2",
                             {"ID", "Date", "Type", "Name", "Item", "Qty In", "Cash Bill", "Debit", "Credit", "Balance",
                              "Long Narration", "Charges"},
                             {0, 85, 70, 200, 0, 0, 90, 90, 90, 110, 170, 0}, {6, 7, 8, 9});
        l->addWidget(Lv2, 1);
        chkLastYear2 = new QCheckBox(QStringLiteral("Pick Entries from Last year also"), fraStatement);
        chkLastYear2->setObjectName(QStringLiteral("chkLastYear2"));
        txtTotalCash = logBookWinBox(fraStatement, "txtTotalCash");
        txtTotalDr2 = logBookWinBox(fraStatement, "txtTotalDr2");
        txtTotalCr2 = logBookWinBox(fraStatement, "txtTotalCr2");
        txtBalance2 = logBookWinBox(fraStatement, "txtBalance2");
        logBookWinBoxes(l, fraStatement, {{"Total Cash", txtTotalCash}, {"Total Dr.", txtTotalDr2}, {"Total Cr.", txtTotalCr2},
                                          {"Balance", txtBalance2}}, chkLastYear2);
    }
    // T-ledger.
    fraTLedger = logBookWinFrame(frames, "fraTLedger");
    {
        auto *l = new QVBoxLayout(fraTLedger);
        // One row carries a debit entry on the left and a credit entry on the right, with column 5
        // as the dividing bar. Each side has its own hidden Remarks column, at 3 and 9.
        lvTLedger = logBookWinList(fraTLedger, "lvTLedger",
                                   {"Date", "Type", "Particulars", "Remarks", "Dr. Amt.", "|", "Date", "Type", "Particulars",
                                    "Remarks", "Cr. Amt."},
                                   {80, 60, 130, 0, 95, 20, 80, 60, 130, 0, 95}, {4, 10});
        l->addWidget(lvTLedger, 1);
        chkLastYear3 = new QCheckBox(QStringLiteral("Pick Entries from Last year also"), fraTLedger);
        chkLastYear3->setObjectName(QStringLiteral("chkLastYear3"));
        txtOpBalTL = logBookWinBox(fraTLedger, "txtOpBalTL");
        txtTotalDrTL = logBookWinBox(fraTLedger, "txtTotalDrTL");
        txtTotalCrTL = logBookWinBox(fraTLedger, "txtTotalCrTL");
        txtBalanceTL = logBookWinBox(fraTLedger, "txtBalanceTL");
        logBookWinBoxes(l, fraTLedger, {{"Opening Balance", txtOpBalTL}, {"Total Dr.", txtTotalDrTL},
                                        {"Total Cr.", txtTotalCrTL}, {"Balance", txtBalanceTL}}, chkLastYear3);
    }
    // Handy ledger.
    fraHandyLedger = logBookWinFrame(frames, "fraHandyLedger");
    {
        auto *l = new QVBoxLayout(fraHandyLedger);
        Lv3 = logBookWinList(fraHandyLedger, "Lv3", {"Date", "Type", "Debit", "Credit", "Balance"}, {120, 167, 167, 167, 167},
                             {2, 3, 4});
        l->addWidget(Lv3, 1);
        txtOpBal3 = logBookWinBox(fraHandyLedger, "txtOpBal3");
        txtTotalDr3 = logBookWinBox(fraHandyLedger, "txtTotalDr3");
        txtTotalCr3 = logBookWinBox(fraHandyLedger, "txtTotalCr3");
        txtBalance3 = logBookWinBox(fraHandyLedger, "txtBalance3");
        logBookWinBoxes(l, fraHandyLedger, {{"Opening Balance", txtOpBal3}, {"Total Dr.", txtTotalDr3},
                                            {"Total Cr.", txtTotalCr3}, {"Balance", txtBalance3}});
    }
    // Bill-wise log.
    fraBillWiseLog = logBookWinFrame(frames, "fraBillWiseLog");
    {
        auto *l = new QVBoxLayout(fraBillWiseLog);
        auto *filters = new QHBoxLayout;
        // The radio buttons share fraBillWiseLog as parent, and Qt makes radio buttons of one
        // parent exclusive by default, so no button group is needed. The captures are by
        // reference, which is fine because the lambda is used just inside this block.
        auto radio = [&](const char *name, const char *caption) {
            auto *r = new QRadioButton(QString::fromLatin1(caption), fraBillWiseLog);
            r->setObjectName(QString::fromLatin1(name));
            filters->addWidget(r);
            return r;
        };
        optPending = radio("optPending", "P&ending Only");
        optClear = radio("optClear", "Clear O&nly");
        optShowAll = radio("optShowAll", "Show &All");
        optShowAll->setChecked(true);
        filters->addSpacing(20);
        chkDueBills = new QCheckBox(QStringLiteral("Due Bills "), fraBillWiseLog);
        chkDueBills->setObjectName(QStringLiteral("chkDueBills"));
        chkUndueBills = new QCheckBox(QStringLiteral("Undue Bills "), fraBillWiseLog);
        chkUndueBills->setObjectName(QStringLiteral("chkUndueBills"));
        for (QCheckBox *c : {chkDueBills, chkUndueBills}) {
            c->setChecked(true);
            filters->addWidget(c);
        }
        filters->addStretch(1);
        l->addLayout(filters);
        lv15 = logBookWinList(fraBillWiseLog, "lv15",
                              {"RefID", "Date", "Type", "Bill No.", "Voucher ID", "Remarks /Chlns", "Total Amt.", "Adj. Amt.",
                               "Pending Amt.", "Due Date", "Days"},
                              {0, 87, 120, 67, 0, 90, 90, 90, 90, 87, 53}, {6, 7, 8});
        // The Days heading is centred by hand since logBookWinList aligns headings to the right at
        // most; GetLoadBillWise centres the matching cells in the same way.
        lv15->headerItem()->setTextAlignment(10, Qt::AlignCenter);
        // Without this the last column, Days, would stretch over the free width instead of keeping
        // its 53 pixels.
        lv15->header()->setStretchLastSection(false);
        l->addWidget(lv15, 1);
        lblBalance15 = new QLabel(fraBillWiseLog);
        lblBalance15->setObjectName(QStringLiteral("lblBalance15"));
        txtTotalDr15 = logBookWinBox(fraBillWiseLog, "txtTotalDr15");
        txtTotalCr15 = logBookWinBox(fraBillWiseLog, "txtTotalCr15");
        txtBalance15 = logBookWinBox(fraBillWiseLog, "txtBalance15");
        logBookWinBoxes(l, fraBillWiseLog, {{"Total Dr.", txtTotalDr15}, {"Total Cr.", txtTotalCr15}, {"Balance", txtBalance15}},
                        lblBalance15);
    }
    // Daily balance.
    fraDailyBalance = logBookWinFrame(frames, "fraDailyBalance");
    {
        auto *l = new QVBoxLayout(fraDailyBalance);
        lv5 = logBookWinList(fraDailyBalance, "lv5", {"Date", "Balance"}, {90, 130}, {1});
        l->addWidget(lv5, 1);
    }
    // Monthly summary.
    fraMonthlySummary = logBookWinFrame(frames, "fraMonthlySummary");
    {
        auto *l = new QVBoxLayout(fraMonthlySummary);
        Lv6 = logBookWinList(fraMonthlySummary, "Lv6", {"Month", "Debit", "Credit", "Balance"}, {300, 167, 167, 167}, {1, 2, 3});
        l->addWidget(Lv6, 1);
        txtOpBal6 = logBookWinBox(fraMonthlySummary, "txtOpBal6");
        txtTotalDr6 = logBookWinBox(fraMonthlySummary, "txtTotalDr6");
        txtTotalCr6 = logBookWinBox(fraMonthlySummary, "txtTotalCr6");
        txtBalance6 = logBookWinBox(fraMonthlySummary, "txtBalance6");
        logBookWinBoxes(l, fraMonthlySummary, {{"Opening Balance", txtOpBal6}, {"Total Dr.", txtTotalDr6},
                                               {"Total Cr.", txtTotalCr6}, {"Balance", txtBalance6}});
    }
    // Interest.
    fraInterest = logBookWinFrame(frames, "fraInterest");
    {
        auto *l = new QVBoxLayout(fraInterest);
        auto *inputs = new QGridLayout;
        auto input = [&](int col, const char *caption, const char *name) {
            auto *e = new QLineEdit(fraInterest);
            e->setObjectName(QString::fromLatin1(name));
            e->setAlignment(Qt::AlignRight);
            e->setMaximumWidth(110);
            inputs->addWidget(new QLabel(QString::fromLatin1(caption), fraInterest), 0, col);
            inputs->addWidget(e, 1, col);
            return e;
        };
        txtInterestRate = input(0, "Dr. Int.% (p.a.)", "txtInterestRate");
        txtInterestRate1 = input(1, "Cr. Int % (p.a.)", "txtInterestRate1");
        cboYearDays = new QComboBox(fraInterest);
        cboYearDays->setObjectName(QStringLiteral("cboYearDays"));
        // The year length may be typed as well as picked. It goes to InterestCalc as text, and
        // GetIntersetLoad has a handler of its own for the YearDaysError a load can raise.
        cboYearDays->setEditable(true);
        cboYearDays->setInsertPolicy(QComboBox::NoInsert);
        cboYearDays->addItems({QStringLiteral("365"), QStringLiteral("360")});
        cboYearDays->setCurrentIndex(0);
        cboYearDays->setMaximumWidth(90);
        inputs->addWidget(new QLabel(QStringLiteral("Year Days"), fraInterest), 0, 2);
        inputs->addWidget(cboYearDays, 1, 2);
        txtGraceDays = input(3, "Grace Days (Dr.)", "txtGraceDays");
        txtGraceDays1 = input(4, "Grace Days (Cr.)", "txtGraceDays1");
        inputs->setColumnStretch(5, 1);
        l->addLayout(inputs);
        lvInterest = logBookWinList(fraInterest, "lvInterest",
                                    {"Date", "Type", "Voucher ID", "Name", "Debit", "Credit", "Days", "Dr. Int.", "Cr. Int."},
                                    {100, 80, 0, 200, 93, 93, 53, 80, 80}, {4, 5, 6, 7, 8});
        lvInterest->header()->setStretchLastSection(false);
        // Covers Debit to Cr. Int., columns 4 to 8. GetIntersetLoad builds its rows without
        // logBookWinAddRow and sets no alignment on them, so the cells depend on this delegate
        // while the headings were aligned by logBookWinList.
        lvInterest->setItemDelegate(new LogBookWinRightColumns(4, 8, lvInterest));
        l->addWidget(lvInterest, 1);
        auto *ticks = new QHBoxLayout;
        chkLastYearInterest = new QCheckBox(QStringLiteral("Pick Entries from Last year also"), fraInterest);
        chkLastYearInterest->setObjectName(QStringLiteral("chkLastYearInterest"));
        chkSelectAll = new QCheckBox(QStringLiteral("Select &All"), fraInterest);
        chkSelectAll->setObjectName(QStringLiteral("chkSelectAll"));
        chkAllow = new QCheckBox(QStringLiteral("Allow (-) Days"), fraInterest);
        chkAllow->setObjectName(QStringLiteral("chkAllow"));
        chkSelectAll->setChecked(true);
        chkAllow->setChecked(true);
        // The text is a link so that the label emits linkActivated when clicked; the "post" target
        // is just a marker and the handler ignores it.
        lblPostInterest = new QLabel(QStringLiteral("<a href=\"post\">Post Interest Journal Entry</a>"), fraInterest);
        lblPostInterest->setObjectName(QStringLiteral("lblPostInterest"));
        ticks->addWidget(chkLastYearInterest);
        ticks->addWidget(chkSelectAll);
        ticks->addWidget(chkAllow);
        ticks->addStretch(1);
        ticks->addWidget(lblPostInterest);
        l->addLayout(ticks);
        txtTotalDrInt = logBookWinBox(fraInterest, "txtTotalDrInt");
        txtTotalCrInt = logBookWinBox(fraInterest, "txtTotalCrInt");
        txtIntDr = logBookWinBox(fraInterest, "txtIntDr");
        txtIntCr = logBookWinBox(fraInterest, "txtIntCr");
        txtNetInterest = logBookWinBox(fraInterest, "txtNetInterest");
        logBookWinBoxes(l, fraInterest, {{"Total Dr.", txtTotalDrInt}, {"Total Cr.", txtTotalCrInt}, {"Int. Dr.", txtIntDr},
                                         {"Int. Cr.", txtIntCr}, {"Net Interest", txtNetInterest}});
    }
    // Nutshell.
    fraNutshell = logBookWinFrame(frames, "fraNutshell");
    {
        auto *g = new QGridLayout(fraNutshell);
        // Puts a caption and a list in one grid cell. The contact list passes a rowSpan of 2 and
        // so fills the right-hand column beside both the sales row and the purchase row.
        auto titled = [&](int row, int col, const char *title, QTreeWidget *lv, int rowSpan = 1) {
            auto *box = new QVBoxLayout;
            box->addWidget(new QLabel(QString::fromUtf8(title), fraNutshell));
            box->addWidget(lv, 1);
            g->addLayout(box, row, col, rowSpan, 1);
        };
        lv8 = logBookWinList(fraNutshell, "lv8", {"Sale Details", "Value"}, {120, 75}, {1});
        lv9 = logBookWinList(fraNutshell, "lv9", {"Items Sold", "Qty", "Amt"}, {90, 40, 70}, {1, 2});
        lv10 = logBookWinList(fraNutshell, "lv10", {"Particulars", "Value"}, {110, 70}, {1});
        lv11 = logBookWinList(fraNutshell, "lv11", {"Purchase Details", "Value"}, {120, 75}, {1});
        lv12 = logBookWinList(fraNutshell, "lv12", {"Items Purchase", "Qty", "Amt"}, {90, 40, 70}, {1, 2});
        lv13 = logBookWinList(fraNutshell, "lv13", {"Particulars", "Value"}, {110, 70}, {1});
        lv14 = logBookWinList(fraNutshell, "lv14", {QString()}, {195});
        titled(0, 0, "Sales Overview", lv8);
        titled(0, 1, "Item Wise Sales", lv9);
        titled(0, 2, "Tax  Details", lv10);
        titled(1, 0, "Purchase Overview", lv11);
        titled(1, 1, "Item Wise Purchase", lv12);
        titled(1, 2, "Tax Details", lv13);
        titled(0, 3, "Contact Info & Reminders", lv14, 2);
    }
    for (QFrame *f : {fraLedger, fraStatement, fraTLedger, fraHandyLedger, fraBillWiseLog, fraDailyBalance, fraMonthlySummary,
                      fraInterest, fraNutshell})
        frames->addWidget(f);

    // Accounts in name order, the first selected.
    try {
        QSqlQuery q = gCompanyDb.query(QStringLiteral("SELECT AccountName FROM Account ORDER BY AccountName"));
        QStringList names;
        while (q.next())
            names << q.value(0).toString();
        // Filling an empty combo box makes its first entry current, so the first account by name
        // is already in the box when the window appears.
        cboAccountName->addItems(names);
    } catch (const std::exception &e) {
        ShowError(e);
    }
    // The last-year boxes only when a previous year is recorded.
    for (QCheckBox *b : {chkLastYear, chkLastYear2, chkLastYear3, chkLastYearInterest})
        b->setVisible(!gPrevYearPath.isEmpty());
    // "Consider Last Date While calculating Simple Interest", as the window
    // opens (of several rows the last one read).
    m_on19 = QStringLiteral("0");
    // The "0" set above stands when the table has no row or the query fails, and a null or blank
    // value is read as "0" too. interestOptions later turns the text into a yes or no by comparing
    // its number with 1.
    try {
        QSqlQuery q = gCompanyDb.query(QStringLiteral("SELECT ON19 FROM Options"));
        while (q.next())
            m_on19 = q.value(0).isNull() || q.value(0).toString().isEmpty() ? QStringLiteral("0") : q.value(0).toString();
    } catch (const std::exception &e) {
        ShowError(e);
    }
    // These two years are the window's own copies, used to complete typed dates. They start at the
    // login years and are moved by applyYearBounds.
    m_startYear = gFYStartYear.toInt();
    m_endYear = gFYEndYear.toInt();
    period->datepickaa();
    period->datepicker();
    for (QLineEdit *box : {period->txtFromDate, period->txtToDate})
        box->installEventFilter(this);
    cboAccountName->installEventFilter(this);
    // In an editable combo box the typing happens in the inner line edit, which gets its own key
    // and focus events. Both objects are filtered so that Enter, F1 and leaving the field are
    // noticed either way.
    cboAccountName->lineEdit()->installEventFilter(this);

    connect(cmdOK, &QPushButton::clicked, this, &frmLogBook::cmdOK_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmLogBook::cmdPrint_Click);
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
    connect(viewButtons, &QButtonGroup::buttonClicked, this, [this] { GetButtonValue(); });
    connect(chkLastYear, &QCheckBox::clicked, this, [this] { lastYearClicked(chkLastYear); });
    connect(chkLastYear2, &QCheckBox::clicked, this, [this] { lastYearClicked(chkLastYear2); });
    connect(chkLastYearInterest, &QCheckBox::clicked, this, [this] { lastYearClicked(chkLastYearInterest); });
    connect(lvInterest, &QTreeWidget::itemChanged, this, &frmLogBook::interestTicked);
    // Uses clicked, which fires for the user's action and not for a setChecked call in code.
    connect(chkSelectAll, &QCheckBox::clicked, this, [this](bool on) {
        // Ticks or unticks every line at once; one recomputation at the end.
        const QSignalBlocker quiet(lvInterest);
        for (int i = 0; i < lvInterest->topLevelItemCount(); ++i)
            lvInterest->topLevelItem(i)->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
        // With the list's signals blocked, interestTicked does not run, so the tick has to be
        // copied into the stored lines here. The totals are computed from these lines and not from
        // the check boxes.
        for (InterestCalc::Line &line : m_interest)
            line.ticked = on;
        TotInterestAmt();
    });
    // The journal goes to the voucher screen; without it the label stays off.
    lblPostInterest->setEnabled(bool(Windows::FactoryOf(QStringLiteral("frmPayment"))));
    connect(lblPostInterest, &QLabel::linkActivated, this, [this] { lblPostInterest_Click(); });
    for (QWidget *w : {static_cast<QWidget *>(txtInterestRate), static_cast<QWidget *>(txtInterestRate1),
                       static_cast<QWidget *>(cboYearDays), static_cast<QWidget *>(cboYearDays->lineEdit()),
                       static_cast<QWidget *>(txtGraceDays),
                       static_cast<QWidget *>(txtGraceDays1), static_cast<QWidget *>(lvInterest)})
        w->installEventFilter(this);
    // Shows the clicked row's Remarks (column 4) and its hidden Receipts text (column 9) under the
    // list.
    connect(Lv1, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *it) {
        lblNarration->setText(it->text(4));
        lblAdjustment1->setText(it->text(9));
    });
    connect(Lv2, &QTreeWidget::itemDoubleClicked, this, [this] { OpenSelectedStatementLine(); });
    Lv2->installEventFilter(this);
    // The Ledger button was checked above, so this brings up the ledger page without loading it;
    // the first ledger appears when OK is pressed.
    GetButtonValue();
    resize(1150, 640);
}

// Reads the panel at the moment of the call. Loaders that keep the period take it once into a
// local, so the period they store is the one they loaded, whatever is typed afterwards.
LogBook::Period frmLogBook::currentPeriod() const
{
    return {period->fromDate(), period->toDate()};
}

// Turns the typed or chosen name into an account for the loaders. Both an unknown name and a
// database error have been reported to the user by the time nullopt comes back, so callers just
// return without another message. On success the id is also written to txtAccountID.
std::optional<LogBook::AccountRef> frmLogBook::accountOrSay()
{
    try {
        auto a = LogBook::ResolveAccount(gCompanyDb, cboAccountName->currentText());
        if (!a) {
            MsgBox::Show(QStringLiteral("No account named \"%1\".").arg(cboAccountName->currentText()), MsgBox::vbInformation);
            return std::nullopt;
        }
        txtAccountID->setText(QString::number(a->id));
        return a;
    } catch (const std::exception &e) {
        ShowError(e);
        return std::nullopt;
    }
}

// The quiet counterpart of accountOrSay, run when the user leaves the account box and before
// printing. An unknown name brings no message and leaves the previous id and note in place,
// because a half-typed name is normal at that point.
void frmLogBook::GETAccountID()
{
    try {
        const auto a = LogBook::ResolveAccount(gCompanyDb, cboAccountName->currentText());
        if (!a)
            return;
        txtAccountID->setText(QString::number(a->id));
        // An account without an audit note clears the previous one's.
        lblReplacementBalance->setText(LogBook::AuditNote(*a));
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

// Opens the previous year's books into the shared gPrevYearDb connection and remembers the start
// date that comes back. If no valid start of the current year is known, the latest date of the
// From picker less one year is passed instead, for example 31-03-2024 for a limit of 31-03-2025.
// On failure the error is shown, m_prevYearStart keeps its old value and the caller gets false.
bool frmLogBook::openPreviousYear()
{
    try {
        m_prevYearStart = LogBook::OpenPreviousYearBooks(gPrevYearDb, gPrevYearPath, gFYStart.isValid() ? gFYStart : period->dtpFromDate->maximumDate().addYears(-1));
        return true;
    } catch (const std::exception &e) {
        ShowError(e);
        return false;
    }
}

// Works out the date limits afresh from the boxes and m_prevYearStart, so it can be called after
// any change and gives the same result when repeated. With a previous year starting 01-04-2023 and
// a box ticked, both pickers go back to that day and m_startYear becomes 2023, while m_endYear
// stays at the login year's end.
void frmLogBook::applyYearBounds()
{
    // Only this window's pickers and completion years move; the login
    // years stay as they are for every other window.
    if (lastYearTicked() && m_prevYearStart.isValid()) {
        period->dtpFromDate->setMinimumDate(m_prevYearStart);
        period->dtpToDate->setMinimumDate(m_prevYearStart);
        m_startYear = m_prevYearStart.year();
    } else {
        period->datepickaa();
        m_startYear = gFYStartYear.toInt();
    }
    m_endYear = gFYEndYear.toInt();
}

// Ticking a box opens the previous year before the limits move, because the new lower limit is the
// start date found by opening. If that fails the limits stay as they are; the loaders try to open
// it again when their box is ticked and the connection is closed. Unticking skips the opening and
// just recomputes the limits.
void frmLogBook::lastYearClicked(QCheckBox *box)
{
    if (box->isChecked() && !openPreviousYear())
        return;
    applyYearBounds();
}

// The limits belong to the window and not to one view, so a box ticked on one page keeps the wider
// range while another page is showing.
bool frmLogBook::lastYearTicked() const
{
    return chkLastYear->isChecked() || chkLastYear2->isChecked() || chkLastYearInterest->isChecked();
}

// Restores the wider limits that Form_Deactivate dropped. Once m_prevYearStart is valid it is
// reused, so switching between windows does not open the previous year each time. If opening fails
// here the login year's limits stay in force.
void frmLogBook::Form_Activate()
{
    if ((chkLastYear->isChecked() || chkLastYearInterest->isChecked()) && !m_prevYearStart.isValid() && !openPreviousYear())
        return;
    applyYearBounds();
}

// Puts the login year's limits back when the window loses activation. The ticks and
// m_prevYearStart are left alone, since Form_Activate needs them to rebuild the wider range.
void frmLogBook::Form_Deactivate()
{
    period->datepickaa();
    m_startYear = gFYStartYear.toInt();
    m_endYear = gFYEndYear.toInt();
}

void frmLogBook::changeEvent(QEvent *event)
{
    // Qt sends the same event for gaining and losing activation, so isActiveWindow tells the two
    // apart. A dialog that takes the activation leads here as well, once when it opens and again
    // when it closes, so both handlers must stand being run repeatedly.
    if (event->type() == QEvent::ActivationChange) {
        if (isActiveWindow())
            Form_Activate();
        else
            Form_Deactivate();
    }
    QWidget::changeEvent(event);
}

// Brings up the page of the checked button. Some views also load at once through a member function
// pointer; those with nullptr wait for OK. Clicking Statement therefore reads the books
// immediately, while clicking Interest just shows its page so that rates and grace days can be
// entered first.
void frmLogBook::GetButtonValue()
{
    const struct {
        QPushButton *button;
        QFrame *frame;
        void (frmLogBook::*immediate)();
    } views[] = {
        {cmdLedger, fraLedger, nullptr},
        {cmdStatement, fraStatement, &frmLogBook::GetStatementLoad},
        {cmdBillWiseLog, fraBillWiseLog, nullptr},
        {cmdTLedger, fraTLedger, &frmLogBook::GetLoadTLedger},
        {cmdInterest, fraInterest, nullptr},
        {cmdHandyLedger, fraHandyLedger, &frmLogBook::GetHandyLedger},
        {cmdNutshell, fraNutshell, &frmLogBook::GetNutShell},
        {cmdMonthlySummary, fraMonthlySummary, nullptr},
        {cmdDailyBalance, fraDailyBalance, nullptr},
    };
    for (const auto &v : views) {
        if (!v.button->isChecked())
            continue;
        frames->setCurrentWidget(v.frame);
        if (v.immediate)
            (this->*v.immediate)();
        // One button at most is checked, so the search can stop at the first match.
        return;
    }
}

// Unlike a click on a view button, OK runs the loader of whichever view is checked. A new view
// needs a branch here as well as a row in the GetButtonValue table.
void frmLogBook::cmdOK_Click()
{
    if (cmdLedger->isChecked())
        GetLedgerLoad();
    else if (cmdStatement->isChecked())
        GetStatementLoad();
    else if (cmdBillWiseLog->isChecked())
        GetLoadBillWise();
    else if (cmdTLedger->isChecked())
        GetLoadTLedger();
    else if (cmdInterest->isChecked())
        GetIntersetLoad();
    else if (cmdHandyLedger->isChecked())
        GetHandyLedger();
    else if (cmdNutshell->isChecked())
        GetNutShell();
    else if (cmdMonthlySummary->isChecked())
        GetMonthlySummaryLoad();
    else if (cmdDailyBalance->isChecked())
        GetDailyBalance();
}

// The cells must follow the column order given to Lv1 in the constructor. A voucher id of 0 is
// shown as blank text, and the receipts go to hidden column 9, where the click handler finds them.
void frmLogBook::showLedger(const LogBook::LedgerView &v)
{
    // Clearing deletes the old row objects, so no pointer to a row may be kept from one load to
    // the next.
    Lv1->clear();
    QList<QTreeWidgetItem *> batch;
    batch.reserve(v.rows.size());
    for (const LogBook::LedgerRow &r : v.rows)
        logBookWinAddRow(Lv1, {r.date, r.type, r.voucherId ? QString::number(r.voucherId) : QString(), r.name, r.remarks,
                               r.debit, r.credit, r.balance, QString(), r.receipts}, batch);
    Lv1->addTopLevelItems(batch);
    txtOpBal->setText(v.opening);
    txtBalance->setText(v.closing);
    txtTotalDr->setText(v.totalDr);
    txtTotalCr->setText(v.totalCr);
}

void frmLogBook::GetLedgerLoad()
{
    const auto account = accountOrSay();
    if (!account)
        return;
    const LogBook::Period p = currentPeriod();
    // The previous-year connection is shared and may be open already, so it is opened here just
    // when it is wanted and closed. Giving up on failure keeps the old list on screen instead of
    // showing a ledger that lacks the earlier year.
    if (chkLastYear->isChecked() && !gPrevYearDb.isOpen() && !openPreviousYear())
        return;
    try {
        ProgressBar1->setVisible(true);
        // A null last argument means the current year's books alone. Everything is read before the
        // list is touched, so an exception here leaves both the screen and the kept copy at the
        // previous ledger.
        const auto v = LogBook::LoadLedger(gCompanyDb, account->name, p, chkLastYear->isChecked() ? &gPrevYearDb : nullptr);
        ProgressBar1->setVisible(false);
        showLedger(v);
        // The view, account and period are stored together for cmdPrint_Click. If the user then
        // picks another account without pressing OK, the print still matches the ledger on screen.
        m_ledger = v;
        m_account = *account;
        m_period = p;
    } catch (const std::exception &e) {
        // The bar has to be hidden on this path too, since an exception from LoadLedger skips the
        // line that hides it after a good load.
        ProgressBar1->setVisible(false);
        logBookWinDescriptionBox(e);
    }
}

// Follows the same order as GetLedgerLoad but with its own tick box and its own stored account and
// period. Loading a ledger for another account therefore does not alter what the statement prints.
void frmLogBook::GetStatementLoad()
{
    const auto account = accountOrSay();
    if (!account)
        return;
    const LogBook::Period p = currentPeriod();
    if (chkLastYear2->isChecked() && !gPrevYearDb.isOpen() && !openPreviousYear())
        return;
    try {
        const auto v = LogBook::LoadStatement(gCompanyDb, account->name, p, chkLastYear2->isChecked() ? &gPrevYearDb : nullptr);
        Lv2->clear();
        QList<QTreeWidgetItem *> batch;
        batch.reserve(v.rows.size());
        for (const LogBook::StatementRow &r : v.rows)
            logBookWinAddRow(Lv2, {r.voucherId ? QString::number(r.voucherId) : QString(), r.date, r.type, r.name, r.items,
                                   r.quantities, r.cashBill, r.debit, r.credit, r.balance, r.narration, QString()}, batch);
        Lv2->addTopLevelItems(batch);
        txtTotalCash->setText(v.totalCash);
        txtTotalDr2->setText(v.totalDr);
        txtTotalCr2->setText(v.totalCr);
        txtBalance2->setText(v.closing);
        m_statement = v;
        m_statementAccount = *account;
        m_statementPeriod = p;
    } catch (const std::exception &e) {
        logBookWinDescriptionBox(e);
    }
}

void frmLogBook::OpenSelectedStatementLine()
{
    // Reached from a double click and from Enter in the list, so it works on the current item and
    // not on one handed in by a signal.
    QTreeWidgetItem *it = Lv2->currentItem();
    if (!it || Lv2->topLevelItemCount() == 0)
        return;
    // The opening line and previous-year lines hold no id: nothing opens.
    gOpenRecordID = it->text(0).toLongLong();
    if (gOpenRecordID == 0)
        return;
    try {
        VoucherOpeners::OpenVoucherForEdit(gCompanyDb, gOpenRecordID);
    } catch (const std::exception &e) {
        logBookWinDescriptionBox(e);
    }
}

void frmLogBook::GetLoadTLedger()
{
    const auto account = accountOrSay();
    if (!account)
        return;
    const LogBook::Period p = currentPeriod();
    try {
        const auto v = LogBook::LoadTLedger(gCompanyDb, account->name, p);
        lvTLedger->clear();
        QList<QTreeWidgetItem *> batch;
        // The two empty strings fill the hidden Remarks columns and the bar fills column 5.
        // Leaving one out would shift all later cells, and the credit amounts would no longer fall
        // in column 10, which is right-aligned.
        for (const LogBook::TLedgerRow &r : v.rows)
            logBookWinAddRow(lvTLedger, {r.drDate, r.drType, r.drParticulars, QString(), r.drAmount, QStringLiteral("|"),
                                         r.crDate, r.crType, r.crParticulars, QString(), r.crAmount}, batch);
        lvTLedger->addTopLevelItems(batch);
        txtOpBalTL->setText(v.opening);
        txtTotalDrTL->setText(v.totalDr);
        txtTotalCrTL->setText(v.totalCr);
        txtBalanceTL->setText(v.closing);
        m_tledger = v;
        m_tAccount = *account;
        m_tPeriod = p;
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

void frmLogBook::GetHandyLedger()
{
    const auto account = accountOrSay();
    if (!account)
        return;
    const LogBook::Period p = currentPeriod();
    try {
        const auto v = LogBook::LoadHandyLedger(gCompanyDb, account->name, p);
        Lv3->clear();
        QList<QTreeWidgetItem *> batch;
        for (const LogBook::HandyRow &r : v.rows)
            logBookWinAddRow(Lv3, {r.date, r.type, r.debit, r.credit, r.balance}, batch);
        Lv3->addTopLevelItems(batch);
        txtOpBal3->setText(v.opening);
        txtTotalDr3->setText(v.totalDr);
        txtTotalCr3->setText(v.totalCr);
        txtBalance3->setText(v.closing);
        // Kept for StageHandy, together with the account and period of this load.
        m_handy = v;
        m_handyAccount = *account;
        m_handyPeriod = p;
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

// Passes the whole account reference to the loader, where the ledger views pass its name. The
// result is not kept afterwards, because cmdPrint_Click has no print for this view.
void frmLogBook::GetDailyBalance()
{
    const auto account = accountOrSay();
    if (!account)
        return;
    try {
        const auto rows = LogBook::LoadDailyBalance(gCompanyDb, *account, currentPeriod());
        lv5->clear();
        QList<QTreeWidgetItem *> batch;
        for (const LogBook::DailyRow &r : rows)
            logBookWinAddRow(lv5, {r.date, r.balance}, batch);
        lv5->addTopLevelItems(batch);
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

// Takes no period: the months come from the login year, whatever dates are in the panel. The debit
// and credit totals are summed from the loaded rows, while the opening and closing figures come
// with the view itself.
void frmLogBook::GetMonthlySummaryLoad()
{
    const auto account = accountOrSay();
    if (!account)
        return;
    try {
        // Labelled with the open year's own years, not the window's
        // completion years.
        const auto v = MonthlySummary::MonthLoad(gCompanyDb, account->name, gFYStartYear, gFYEndYear);
        Lv6->clear();
        QList<QTreeWidgetItem *> batch;
        for (const MonthlySummary::MonthRow &r : v.rows)
            logBookWinAddRow(Lv6, {r.month, r.debit, r.credit, r.balance}, batch);
        Lv6->addTopLevelItems(batch);
        if (v.accountFound)
            txtOpBal6->setText(v.opening);
        const MonthlySummary::ColumnTotals totals = MonthlySummary::TotSum(v.rows);
        txtTotalDr6->setText(totals.debit);
        txtTotalCr6->setText(totals.credit);
        txtBalance6->setText(v.closing);
        m_monthly = v;
        m_monthAccount = *account;
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

// Passes the text of the account box straight to the loader, without accountOrSay, so the form
// gives no message of its own for an unknown name.
void frmLogBook::GetNutShell()
{
    try {
        const auto v = LogBook::LoadNutshell(gCompanyDb, cboAccountName->currentText(), currentPeriod());
        // Fills either a three-column or a two-column list from the same kind of pair. The item
        // lists lv9 and lv12 show text, value and amount; for the others the amount is left out
        // because they have no column for it.
        auto fill = [](QTreeWidget *lv, const QList<LogBook::NutshellPair> &pairs, bool three) {
            lv->clear();
            QList<QTreeWidgetItem *> batch;
            for (const auto &p : pairs)
                logBookWinAddRow(lv, three ? QStringList{p.text, p.value, p.amount} : QStringList{p.text, p.value}, batch);
            lv->addTopLevelItems(batch);
        };
        lv14->clear();
        for (const QString &line : v.contact)
            lv14->addTopLevelItem(new QTreeWidgetItem(QStringList{line}));
        fill(lv8, v.sales, false);
        fill(lv9, v.saleItems, true);
        fill(lv10, v.saleTax, false);
        fill(lv11, v.purchases, false);
        fill(lv12, v.purchaseItems, true);
        fill(lv13, v.purchaseTax, false);
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

// Prints the data last loaded for the checked view, not what the account box and dates say now;
// GETAccountID refreshes just the id and the note. Each branch stages its data and names a layout,
// and the shared Show at the end displays it.
void frmLogBook::cmdPrint_Click()
{
    GETAccountID();
    try {
        ReportPrintPipeline::HandOver h;
        h.orderByN1 = true;
        if (cmdLedger->isChecked()) {
            // Dereferencing an empty optional is undefined, so a print before the first load gets
            // an empty ledger here. The statement, T-ledger and handy branches reach the same
            // result with value_or.
            if (!m_ledger)
                m_ledger = LogBook::LedgerView{};
            h.toEmail = LogBookPrint::StageLedger(gCatalogDb, gCompanyDb, m_account, m_period, *m_ledger);
            h.layout = LogBookPrint::kLedgerLayout;
        } else if (cmdStatement->isChecked()) {
            LogBookPrint::StageStatement(gCatalogDb, gCompanyDb, m_statementAccount, m_statementPeriod,
                                         m_statement.value_or(LogBook::StatementView{}));
            h.layout = LogBookPrint::kStatementLayout;
        } else if (cmdTLedger->isChecked()) {
            LogBookPrint::StageTLedger(gCatalogDb, gCompanyDb, m_tAccount, m_tPeriod, m_tledger.value_or(LogBook::TLedgerView{}));
            h.layout = LogBookPrint::kTLedgerLayout;
        } else if (cmdInterest->isChecked()) {
            GetPrintSimpleInterest();
            // The interest and bill-wise prints build their own hand-over and show it themselves.
            // Going on from here would call Show a second time with no layout set.
            return;
        } else if (cmdBillWiseLog->isChecked()) {
            GetPrintBillWiseLog();
            return;
        } else if (cmdMonthlySummary->isChecked()) {
            MonthlySummary::StagePrint(gCatalogDb, gCompanyDb, m_monthly ? m_monthly->rows : QList<MonthlySummary::MonthRow>{},
                                       m_monthAccount.name);
            h.layout = QStringLiteral("AccountMonthlySummary.rpt");
        } else if (cmdHandyLedger->isChecked()) {
            LogBookPrint::StageHandy(gCatalogDb, gCompanyDb, m_handyAccount, m_handyPeriod, m_handy.value_or(LogBook::HandyView{}));
            h.layout = LogBookPrint::kHandyLayout;
        } else {
            return;  // nutshell and daily balance have no print
        }
        ReportPrintPipeline::Show(h);
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

void frmLogBook::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        Windows::Close(this);
        return;
    }
    QWidget::keyPressEvent(event);
}

// Gathers the keyboard behaviour of the controls that were given this filter. Returning true
// swallows the key, so the control does not act on it as well; events that are not fully handled
// fall through to the base class at the end.
bool frmLogBook::eventFilter(QObject *watched, QEvent *event)
{
    const bool combo = watched == cboAccountName || watched == cboAccountName->lineEdit();
    if (combo && event->type() == QEvent::FocusOut) {
        // The event is not swallowed, so the combo box still does its own work on losing focus.
        GETAccountID();
    } else if (combo && event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // Enter moves on to the From date and also fetches the account's interest rate.
            // Leaving the box by mouse or Tab resolves the id and note but does not touch the
            // rates.
            period->txtFromDate->setFocus();
            GETAccountID();
            GetInterestRateFromAccount();
            return true;
        }
        if (k->key() == Qt::Key_F1) {
            // LoadAccountForEdit takes no arguments; the context and the account name are handed
            // over in these globals, so they must be set before the call.
            gOpenContext = QStringLiteral("Ledger");
            gOpenRecordName = cboAccountName->currentText();
            ModVoucherUpdate::LoadAccountForEdit();
            // The master closes itself after its update; nothing comes back.
            if (QWidget *master = Windows::Find(QStringLiteral("frmAccounts")))
                Windows::SetControlText(master, QStringLiteral("txtEntryFocus"), QStringLiteral("LOGBOOK"));
            return true;
        }
    } else if (watched == lvInterest && event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        // F4 is handled before the list sees it. For other keys, such as Space on a check box, the
        // list has not acted yet at this point, which is why the totals are put off with a zero
        // timer.
        if (k->key() == Qt::Key_F4) {
            InterestGraceDays();
            return true;
        }
        // Every other key recomputes the totals once the list has handled it.
        QTimer::singleShot(0, this, [this] { TotInterestAmt(); });
    } else if (event->type() == QEvent::KeyPress
               && (watched == txtInterestRate || watched == txtInterestRate1 || watched == cboYearDays
                   || watched == cboYearDays->lineEdit() || watched == txtGraceDays || watched == txtGraceDays1)) {
        auto *k = static_cast<QKeyEvent *>(event);
        // Enter moves through the frame left to right and on to OK;
        // moving computes nothing.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // Order: debit rate, credit rate, year days, debit grace, credit grace, OK. Year days
            // is tested as two objects because the key may arrive at the combo box or at its inner
            // line edit.
            QWidget *next = watched == txtInterestRate    ? static_cast<QWidget *>(txtInterestRate1)
                            : watched == txtInterestRate1 ? static_cast<QWidget *>(cboYearDays)
                            : watched == cboYearDays || watched == cboYearDays->lineEdit()
                                ? static_cast<QWidget *>(txtGraceDays)
                            : watched == txtGraceDays     ? static_cast<QWidget *>(txtGraceDays1)
                                                          : static_cast<QWidget *>(cmdOK);
            next->setFocus();
            return true;
        }
    } else if (watched == Lv2 && event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            OpenSelectedStatementLine();
            return true;
        }
    } else if ((watched == period->txtFromDate || watched == period->txtToDate) && event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        // Enter completes a typed date with this window's years (the previous
        // year's start while a last-year box is ticked).
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            auto *box = static_cast<QLineEdit *>(watched);
            const bool toBox = box == period->txtToDate;
            // The picker supplies the limits and the current date for completing the text, so a
            // last-year tick, which lowers its minimum, also widens what can be typed here.
            QDateEdit *picker = toBox ? period->dtpToDate : period->dtpFromDate;
            const auto c = PeriodDates::Complete(box->text(), toBox, picker->minimumDate(), picker->maximumDate(),
                                                 picker->date(), m_startYear, m_endYear);
            // An invalid date leaves picker and text alone and keeps the user in the box; the key
            // is still swallowed.
            if (!c.valid) {
                MsgBox::Show(QStringLiteral("Date not valid!!!"), MsgBox::vbInformation);
                box->setFocus();
                return true;
            }
            // The picker and the text box are two controls for one date, so both get the completed
            // value. Focus then goes from the From box to the To box, and from there to OK.
            picker->setDate(c.pickerDate);
            box->setText(c.boxText);
            (toBox ? static_cast<QWidget *>(cmdOK) : period->txtToDate)->setFocus();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// ---- Interest ----

InterestCalc::Options frmLogBook::interestOptions() const
{
    InterestCalc::Options o;
    o.drRate = txtInterestRate->text();
    o.crRate = txtInterestRate1->text();
    o.drGrace = txtGraceDays->text();
    o.crGrace = txtGraceDays1->text();
    o.yearDays = cboYearDays->currentText();
    o.countLastDate = Val(m_on19) == 1;
    o.allowNegativeDays = chkAllow->isChecked();
    // Once lines are loaded, the end date is that of the loaded period and not of the panel. A
    // line recalculated after the user has edited the dates is then counted to the same day as its
    // neighbours.
    o.toDate = m_interest.isEmpty() ? period->toDate() : m_interestPeriod.to;
    return o;
}

// The index serves as both the row number and the position in m_interest. That holds because rows
// are added in the order of the lines and the list is not sorted; turning sorting on would break
// it.
void frmLogBook::showInterestLine(int index)
{
    QTreeWidgetItem *it = lvInterest->topLevelItem(index);
    const InterestCalc::Line &l = m_interest.at(index);
    it->setText(6, l.days);
    it->setText(7, l.drInt);
    it->setText(8, l.crInt);
}

void frmLogBook::GetIntersetLoad()
{
    const auto account = accountOrSay();
    if (!account)
        return;
    const LogBook::Period p = currentPeriod();
    // A previous year that cannot be opened ends the load: the list keeps
    // what it showed rather than a part of the period.
    if (chkLastYearInterest->isChecked() && !gPrevYearDb.isOpen() && !openPreviousYear())
        return;
    InterestCalc::Options o = interestOptions();
    // While an earlier load is still held, interestOptions returns that load's end date. Example:
    // interest was loaded to 30-06 and the user now asks for 31-03; without this line the days
    // would still be counted to 30-06.
    o.toDate = p.to;
    try {
        InterestCalc::View v = InterestCalc::Load(gCompanyDb, *account, p, o,
                                                  chkLastYearInterest->isChecked() ? &gPrevYearDb : nullptr);
        // Keeps interestTicked from running while the list is being replaced and m_interest still
        // holds the lines of the previous load.
        const QSignalBlocker quiet(lvInterest);
        lvInterest->clear();
        QList<QTreeWidgetItem *> batch;
        batch.reserve(v.lines.size());
        for (int i = 0; i < v.lines.size(); ++i) {
            const InterestCalc::Line &l = v.lines.at(i);
            auto *it = new QTreeWidgetItem(QStringList{l.dateText(), l.type,
                                                       l.voucherId ? QString::number(l.voucherId) : QString(), l.name,
                                                       l.debit, l.credit, l.days, l.drInt, l.crInt});
            it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
            it->setCheckState(0, Qt::Checked);
            // The line's position is stored in the row, and interestTicked and InterestGraceDays
            // use it to find the matching entry in m_interest.
            it->setData(0, Qt::UserRole, i);
            batch << it;
        }
        lvInterest->addTopLevelItems(batch);
        // The lines can be moved out now because the rows hold copies of the texts. This must stay
        // after the loop, which reads v.lines.
        m_interest = std::move(v.lines);
        m_interestAccount = *account;
        m_interestPeriod = p;
        TotInterestAmt();
    } catch (const InterestCalc::YearDaysError &e) {
        ShowError(e.number(), e.text());
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

// Recomputes the boxes from m_interest, so any change to a tick or to a line's figures must reach
// m_interest before this is called. The texts written here are read again for the print and for
// the interest journal.
void frmLogBook::TotInterestAmt()
{
    if (m_interest.isEmpty())
        return;
    const InterestCalc::Totals t = InterestCalc::TotInterestAmt(m_interest);
    txtTotalDrInt->setText(t.totalDr);
    txtTotalCrInt->setText(t.totalCr);
    txtIntDr->setText(t.intDr);
    txtIntCr->setText(t.intCr);
    txtNetInterest->setText(t.net);
}

// itemChanged fires for any change to a cell, not just for ticks. Changes outside column 0 are
// dropped, and so is a change that leaves the tick equal to the stored one, so the totals are
// recomputed for a real change of tick.
void frmLogBook::interestTicked(QTreeWidgetItem *item, int column)
{
    if (column != 0 || !item)
        return;
    const int index = item->data(0, Qt::UserRole).toInt();
    if (index < 0 || index >= m_interest.size())
        return;
    const bool ticked = item->checkState(0) == Qt::Checked;
    if (m_interest[index].ticked == ticked)
        return;
    m_interest[index].ticked = ticked;
    TotInterestAmt();
}

// Asks for grace days for the current line alone and recalculates that line with the present rates
// and settings. The other lines keep their figures; just the totals below the list are computed
// again.
void frmLogBook::InterestGraceDays()
{
    QTreeWidgetItem *it = lvInterest->currentItem();
    if (!it)
        return;
    const int index = it->data(0, Qt::UserRole).toInt();
    if (index < 0 || index >= m_interest.size())
        return;
    InterestCalc::Line &line = m_interest[index];
    const QString prompt = InterestCalc::GraceDaysPrompt(line);
    const QString answer = InputBox::Show(prompt, prompt, QStringLiteral("0"));
    InterestCalc::ApplyOwnGrace(line, answer, interestOptions());
    {
        // Rewriting the cells would send itemChanged for each one, so signals are blocked for the
        // span of these braces and are back on before the totals are computed.
        const QSignalBlocker quiet(lvInterest);
        showInterestLine(index);
    }
    TotInterestAmt();
}

void frmLogBook::GetInterestRateFromAccount()
{
    try {
        // One rate on the account fills both the debit and the credit box; a rate of 18 puts 18 in
        // each. When no rate comes back, whatever is already in the boxes stays.
        if (const auto rate = InterestCalc::AccountRate(gCompanyDb, cboAccountName->currentText())) {
            txtInterestRate->setText(*rate);
            txtInterestRate1->setText(*rate);
        }
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

// Carries the interest on screen into the voucher screen as a journal entry. Everything that can
// stop the posting comes first: loaded lines, the right to add vouchers, a voucher screen in use
// and the account lookup. The voucher screen is therefore not changed unless those checks have
// passed, and the user still has the entry in front of them to finish.
void frmLogBook::lblPostInterest_Click()
{
    // Nothing to post before the view's first load.
    if (txtNetInterest->text().isEmpty() || m_interest.isEmpty())
        return;
    if (!Windows::FactoryOf(QStringLiteral("frmPayment")))
        return;
    if (!UserRights::RequireAction(UserRights::kAccountVoucher, UserRights::Right::Add))
        return;
    // The journal starts a fresh voucher: lines of another entry, or a
    // reopened voucher, would be saved together with the interest.
    if (QWidget *open = Windows::Find(QStringLiteral("frmPayment"))) {
        // This Lv1 is the voucher screen's list, not the ledger list of this window. Rows in it
        // mean an entry is in progress, and a save button reading "&Update" means a stored voucher
        // is open; either one stops the posting.
        const auto *lines = open->findChild<QTreeWidget *>(QStringLiteral("Lv1"));
        const auto *save = open->findChild<QPushButton *>(QStringLiteral("cmdSave"));
        if ((lines && lines->topLevelItemCount() > 0) || (save && save->text() == QLatin1String("&Update"))) {
            MsgBox::Show(QStringLiteral("The voucher screen holds another entry. Save or clear it first, then post "
                                        "the interest journal."),
                         MsgBox::vbInformation);
            return;
        }
    }
    // The party of the interest on screen, and the interest account, both
    // found before the voucher screen is touched.
    QList<InterestCalc::JournalLine> journal;
    try {
        // Uses the account the interest was loaded for, since the account box may have been
        // changed since. The amounts are the Int. Dr. and Int. Cr. texts, so unticked lines and
        // own grace days are already reflected in them.
        journal = InterestCalc::JournalLines(gCompanyDb, m_interestAccount.name, txtIntDr->text(), txtIntCr->text());
    } catch (const std::exception &e) {
        ShowError(e);
        return;
    }
    QWidget *pay = Windows::Show(QStringLiteral("frmPayment"));
    if (!pay)
        return;
    pay->setWindowTitle(QStringLiteral("JOURNAL"));
    Windows::SetControlText(pay, QStringLiteral("lblHeader"), QStringLiteral("JOURNAL"));
    Windows::SetControlText(pay, QStringLiteral("txtTranType"), QStringLiteral("Journal"));
    if (auto *lv = pay->findChild<QTreeWidget *>(QStringLiteral("Lv1"))) {
        for (const InterestCalc::JournalLine &l : journal) {
            // Giving the list as parent appends the row at once and makes the list its owner, so
            // no batch is needed for these few lines.
            auto *it = new QTreeWidgetItem(lv, {l.id, l.dc, l.name, l.debit, l.credit, QString()});
            it->setTextAlignment(1, Qt::AlignCenter);
            it->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
            it->setTextAlignment(4, Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    if (auto *picker = pay->findChild<QDateEdit *>(QStringLiteral("dtpDate")))
        picker->setDate(m_interestPeriod.to);
    Windows::SetControlText(pay, QStringLiteral("txtDate"), m_interestPeriod.to.toString(QStringLiteral("dd-MM-yyyy")));
    // Called after the rows, type and date are on the voucher screen, because the call itself
    // passes nothing but the window. GetVchNo comes last for the same reason; keep this order when
    // adding fields.
    Windows::Call(pay, "TakeListedLines");
    if (QWidget *date = pay->findChild<QWidget *>(QStringLiteral("txtDate")))
        date->setFocus();
    Windows::Call(pay, "GetVchNo");
}

// Takes the totals from the boxes instead of computing them again, so the printed totals are those
// on screen. The account and period are the ones stored by the last load.
void frmLogBook::GetPrintSimpleInterest()
{
    try {
        InterestCalc::Totals t;
        t.totalDr = txtTotalDrInt->text();
        t.totalCr = txtTotalCrInt->text();
        t.intDr = txtIntDr->text();
        t.intCr = txtIntCr->text();
        t.net = txtNetInterest->text();
        InterestCalc::StagePrint(gCatalogDb, gCompanyDb, m_interestAccount.name, m_interestPeriod, m_interest, t,
                                 interestOptions());
        ReportPrintPipeline::HandOver h;
        h.orderByN1 = true;
        h.layout = InterestCalc::kLayout;
        ReportPrintPipeline::Show(h);
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

// ---- Bill-wise log ----

void frmLogBook::GetLoadBillWise()
{
    const auto account = accountOrSay();
    if (!account)
        return;
    const LogBook::Period p = currentPeriod();
    BillWiseLog::Filters f;
    // Pending and Clear are tested in turn and anything else means All, so the Show All button
    // itself is not read.
    f.settlement = optPending->isChecked() ? BillWiseLog::Settlement::PendingOnly
                   : optClear->isChecked() ? BillWiseLog::Settlement::ClearOnly
                                           : BillWiseLog::Settlement::All;
    // The two ticks are passed on separately from the settlement choice, so for example pending
    // bills can be narrowed to those that are due. Changing a filter has no effect until OK loads
    // the view again.
    f.dueBills = chkDueBills->isChecked();
    f.undueBills = chkUndueBills->isChecked();
    try {
        BillWiseLog::View v = BillWiseLog::Load(gCompanyDb, *account, p, f);
        lv15->clear();
        QList<QTreeWidgetItem *> batch;
        batch.reserve(v.rows.size());
        for (const BillWiseLog::Row &r : v.rows) {
            logBookWinAddRow(lv15, {QString::number(r.refId), r.date, r.type, r.billNo, QString::number(r.voucherId), r.remarks,
                                    r.total, r.adjusted, r.pending, r.dueDate, QString::number(r.days)}, batch);
            // The row just added is the last in the batch. Its Days cell is centred here because
            // logBookWinAddRow can only align to the right.
            batch.back()->setTextAlignment(10, Qt::AlignCenter);
        }
        lv15->addTopLevelItems(batch);
        txtTotalDr15->setText(v.totalDr);
        txtTotalCr15->setText(v.totalCr);
        txtBalance15->setText(v.balance);
        lblBalance15->setText(v.balanceLine);
        // Moved last, after the rows and totals have been read from v; any new use of v belongs
        // above this line.
        m_billWise = std::move(v);
        m_billAccount = *account;
        m_billPeriod = p;
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

// Prints the bills, account and period kept by the last load, with the filters that were set then.
// Before any load the staging gets an empty view.
void frmLogBook::GetPrintBillWiseLog()
{
    try {
        BillWiseLog::StagePrint(gCatalogDb, gCompanyDb, m_billAccount.name, m_billPeriod,
                                m_billWise.value_or(BillWiseLog::View{}));
        ReportPrintPipeline::HandOver h;
        h.orderByN1 = true;
        h.layout = BillWiseLog::kLayout;
        ReportPrintPipeline::Show(h);
    } catch (const std::exception &e) {
        ShowError(e);
    }
}
