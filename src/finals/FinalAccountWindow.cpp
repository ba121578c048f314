/*
 * Turns a chosen period into a two-sided account on screen and lets the user print it, export it
 * or drill into it. OK builds a request from the pickers and the loaded methods, the subclass's
 * compute() answers it with a statement, and show() stores that in m_statement before filling the
 * lists and totals. Print and Excel read m_statement, not the widgets, so they follow the last OK
 * even if the dates have been changed since. When compute() throws, an empty statement replaces
 * the old one, so stale figures cannot be printed. A double-click or Enter on a row goes through
 * lineOf() and FinalAccounts::DrillDown to the ledger.
 */
#include "finals/FinalAccountWindow.h"

#include <QtCore/QDateTime>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include "books/DayBookWindowParts.h"
#include "books/frmLedger.h"
#include "common/Db.h"
#include "common/Facades.h"
#include "common/ProgramFolder.h"
#include "common/SaveNotice.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modFormat.h"
#include "common/modTradingAccount.h"
#include "common/modWindowHelpers.h"
#include "finals/FinalAccountsOutput.h"
#include "ui/controls/period/PeriodPanel.h"

namespace final_account_window {

constexpr unsigned int kStripeWhite = 0xFFFFFFu;
constexpr unsigned int kStripeGrey = 0xF3F3EDu;

// The column order id, name, amount is shared by three places: these headers, the items made in
// fill() and the indexes read in lineOf(). Change them together.
QTreeWidget *sideList(QWidget *parent, const char *name)
{
    auto *l = new QTreeWidget(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setRootIsDecorated(false);
    l->setUniformRowHeights(true);
    l->setHeaderLabels({QStringLiteral("Account ID"), QStringLiteral("Name"), QStringLiteral("Amount")});
    l->setColumnHidden(0, true);  // zero width: the row's account id, never seen
    // The name column takes the spare width. Stretching of the last section has to be off, or the
    // amount column would not keep its 130 pixels.
    l->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    l->header()->setStretchLastSection(false);
    l->setColumnWidth(2, 130);
    l->headerItem()->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    SetListStripes(l, nullptr, kStripeWhite, kStripeGrey);
    return l;
}

// Read-only because the text is the statement's ready-made total; nothing reads these boxes back.
QLineEdit *totalBox(QWidget *parent, const char *name)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    e->setMaximumWidth(180);
    return e;
}

// An ampersand in the caption marks the shortcut letter, so "&Print" answers to Alt+P.
QPushButton *button(QWidget *parent, const char *name, const char *caption)
{
    auto *b = new QPushButton(QString::fromLatin1(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

// Replaces all rows. clear() deletes the old items, so no item pointer may be kept across a call.
// The new items have no parent until addTopLevelItems() hands them to the list, and the first one
// is made current so that Enter has a row to act on. An empty statement leaves the list without a
// current row.
void fill(QTreeWidget *list, const QList<FinalAccounts::Line> &lines)
{
    list->clear();
    QList<QTreeWidgetItem *> items;
    for (const FinalAccounts::Line &l : lines) {
        auto *it = new QTreeWidgetItem(QStringList{l.accountId, l.name, l.amount});
        it->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        items << it;
    }
    list->addTopLevelItems(items);
    if (!items.isEmpty())
        list->setCurrentItem(items.first());
}

}  // namespace final_account_window

namespace fa_window = final_account_window;

// Builds the widgets, connects them and only then loads the period and the methods. compute() must
// not be called from here: it is pure virtual, and the subclass does not exist yet while this
// constructor runs.
FinalAccountWindow::FinalAccountWindow(const Kind &kind) : m_kind(kind)
{
    setObjectName(kind.className);
    // "&&" shows as one ampersand.
    setWindowTitle(QString(kind.caption).replace(QStringLiteral("&&"), QStringLiteral("&")));
    auto *root = new QVBoxLayout(this);

    auto *top = new QHBoxLayout;
    lblHeader = new QLabel(kind.caption, this);
    lblHeader->setObjectName(kind.trading ? QStringLiteral("lblHeader") : QStringLiteral("Label1"));
    lblHeader->setTextFormat(Qt::PlainText);
    // The title already has its doubled ampersands reduced, so a caption "A && B" reads "A & B" in
    // the header as well.
    lblHeader->setText(windowTitle());
    QFont hf = lblHeader->font();
    hf.setBold(true);
    hf.setPointSize(hf.pointSize() + 4);
    lblHeader->setFont(hf);
    top->addWidget(lblHeader, 1);

    // className is both the object name and the key that selects the panel's variant, so it cannot
    // be changed as a mere label.
    period = new PeriodPanel(PeriodVariants::Of(kind.className), this);
    period->setObjectName(QStringLiteral("PeriodPanel"));
    // The OK button belongs to the period panel; the window only keeps a pointer to it.
    cmdOK = period->cmdOK;
    top->addWidget(period);
    auto *buttons = new QVBoxLayout;
    cmdPrint = fa_window::button(this, "cmdPrint", "&Print");
    cmdExcel = fa_window::button(this, "cmdExcel", "&Excel");
    cmdClose = fa_window::button(this, "cmdClose", "&Close");
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdExcel);
    buttons->addWidget(cmdClose);
    top->addLayout(buttons);
    root->addLayout(top);

    auto *lists = new QGridLayout;
    Lv1 = fa_window::sideList(this, "Lv1");
    Lv2 = fa_window::sideList(this, "Lv2");
    txtTotalDr = fa_window::totalBox(this, "txtTotalDr");
    txtTotalCr = fa_window::totalBox(this, "txtTotalCr");
    // The grid has four columns: each list spans two of them, with its total's label and box
    // below. Columns 0 and 2 share the stretch, which keeps the two lists growing together.
    lists->addWidget(Lv1, 0, 0, 1, 2);
    lists->addWidget(Lv2, 0, 2, 1, 2);
    auto *drLabel = new QLabel(kind.trading ? QStringLiteral("Total Dr.") : QStringLiteral("Tota Dr."), this);
    auto *crLabel = new QLabel(QStringLiteral("Total Cr."), this);
    if (!kind.trading)
        crLabel->setObjectName(QStringLiteral("lblTotalCr"));
    lists->addWidget(drLabel, 1, 0, Qt::AlignRight);
    lists->addWidget(txtTotalDr, 1, 1);
    lists->addWidget(crLabel, 1, 2, Qt::AlignRight);
    lists->addWidget(txtTotalCr, 1, 3);
    lists->setColumnStretch(0, 1);
    lists->setColumnStretch(2, 1);
    root->addLayout(lists, 1);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setMaximumHeight(8);
    root->addWidget(ProgressBar1);

    setTabOrder(period->txtFromDate, period->txtToDate);
    setTabOrder(period->txtToDate, cmdOK);

    // OK is followed through the panel's accepted signal, not through the button's clicked signal.
    connect(period, &PeriodPanel::accepted, this, &FinalAccountWindow::cmdOK_Click);
    SaveNotice::Follow(this, cmdOK);
    connect(cmdPrint, &QPushButton::clicked, this, &FinalAccountWindow::cmdPrint_Click);
    connect(cmdExcel, &QPushButton::clicked, this, [this] { cmdExcel_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
    connect(Lv1, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *) { LedgerEdit(Lv1); });
    connect(Lv2, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *it) { Lv2DoubleClick(it); });
    // The lists receive their key presses themselves, so the window has to filter them to catch
    // Enter.
    Lv1->installEventFilter(this);
    Lv2->installEventFilter(this);

    // Loading: the period bounds and default, then the methods, read once.
    period->setUp();
    // A failed read is reported but does not stop the window from opening; m_methods then keeps
    // its default values.
    try {
        m_methods = FinalAccounts::ReadMethods(gCompanyDb);
    } catch (const std::exception &e) {
        ShowError(e);
    }
    period->txtFromDate->setFocus();
    resize(1100, 640);
}

// The opening and closing methods stay as loaded, while the valuation method is taken afresh from
// the global on each call. An empty global leaves the loaded one in force.
FinalAccounts::Request FinalAccountWindow::request() const
{
    FinalAccounts::Methods m = m_methods;
    // The engine values by the company's method as it stands now.
    if (!gItemValuationPrice.isEmpty())
        m.valuation = gItemValuationPrice;
    return FinalAccounts::MakeRequest(period->fromDate(), period->toDate(), m);
}

// m_statement is set together with the widgets, so the output commands and the lists agree. This
// overload hides QWidget::show() for anyone holding the derived type, who must go through QWidget
// to show the window itself.
void FinalAccountWindow::show(const FinalAccounts::Statement &s)
{
    m_statement = s;
    fa_window::fill(Lv1, s.left);
    fa_window::fill(Lv2, s.right);
    txtTotalDr->setText(s.totalDr);
    txtTotalCr->setText(s.totalCr);
    SetListStripes(Lv1, nullptr, fa_window::kStripeWhite, fa_window::kStripeGrey);
    SetListStripes(Lv2, nullptr, fa_window::kStripeWhite, fa_window::kStripeGrey);
}

// The statement is computed in full before anything on screen changes. The valuation handler
// stands first because handlers are tried in order and it has its own wording. Methods without a
// rule are no failure: the account is shown first, then the message about them.
void FinalAccountWindow::cmdOK_Click()
{
    try {
        const FinalAccounts::Statement s = compute(request());
        show(s);
        if (!s.unruledMessage.isEmpty())
            MsgBox::Show(s.unruledMessage, MsgBox::vbInformation);
    } catch (const ValuationMethodError &e) {
        show(FinalAccounts::Statement());
        MsgBox::Show(ValuationMethodMessage(e.method()), MsgBox::vbInformation);
    } catch (const std::exception &e) {
        show(FinalAccounts::Statement());
        ShowError(e);
    }
}

// The callback captures the window, not a copy of the statement, so it stages whatever m_statement
// holds when it runs.
void FinalAccountWindow::cmdPrint_Click()
{
    DayBookWindowParts::ShowPrint(m_kind.layout, [this] {
        FinalAccountsOutput::Stage(gCatalogDb, gCompanyDb, m_statement, m_kind.printHeading);
    });
}

// The path is returned only after both the writing and the opening got through; an exception from
// either gives an empty string.
QString FinalAccountWindow::cmdExcel_Click()
{
    try {
        const QString path =
            ProgramFolder::NewTempFile(m_kind.trading ? QStringLiteral("Trading Account") : QStringLiteral("Profit Loss"));
        FinalAccountsOutput::WriteWorkbook(path, m_statement, gCompanyName, FinalAccountsOutput::AddressLine(gCompanyDb),
                                           FinalAccountsOutput::WorkbookTitle(m_kind.workbookTitle, m_statement));
        UrlOpener::Open(path);
        return path;
    } catch (const std::exception &e) {
        ShowError(e);
        return QString();
    }
}

// Accepts null, because LedgerEdit() passes currentItem(), which is null when no row is current.
FinalAccounts::Line FinalAccountWindow::lineOf(const QTreeWidgetItem *item) const
{
    if (!item)
        return {};
    return {item->text(0), item->text(1), item->text(2)};
}

// With all three flags false, DrillDown() comes down to the test for a non-zero account id, so
// stock and result rows, which carry "0", do nothing. The ledger gets the dates now in the
// pickers, not those of the statement.
void FinalAccountWindow::LedgerEdit(QTreeWidget *list)
{
    if (!list || list->topLevelItemCount() == 0)
        return;
    const FinalAccounts::Line line = lineOf(list->currentItem());
    if (FinalAccounts::DrillDown(line, false, false, false, QString()) != FinalAccounts::DrillTarget::Ledger)
        return;
    try {
        // The account is found again by its name, as the row shows it.
        const std::optional<qint64> id = FinalAccounts::AccountIdByName(gCompanyDb, line.name);
        if (!id) {
            MsgBox::Show(QStringLiteral("The account \"%1\" is not in the books any more.").arg(line.name),
                         MsgBox::vbInformation);
            return;
        }
        LedgerWindow::OpenLedger(*id, period->fromDate(), period->toDate(), QStringLiteral("N.A"));
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

// The base version ignores the clicked item and acts on the current row, just as Lv1 does.
// Subclasses override it to treat some rows differently.
void FinalAccountWindow::Lv2DoubleClick(QTreeWidgetItem *)
{
    LedgerEdit(Lv2);
}

void FinalAccountWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        Windows::Close(this);
        return;
    }
    QWidget::keyPressEvent(event);
}

// Returning true keeps Enter from reaching the list's own handling. The casts hold because the
// watched object and the event type are tested first.
bool FinalAccountWindow::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == Lv1 || watched == Lv2) && event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // Enter opens a ledger only: the stock windows open by double-click.
            LedgerEdit(static_cast<QTreeWidget *>(watched));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
