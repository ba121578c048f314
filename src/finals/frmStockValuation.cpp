/*
 * Lists stock and its value as on one date, narrowed by item, group, company and three stock
 * states, with a total beneath. OK loads into m_result, refills the list from it and calls TotSum.
 * Printing and export then work from m_result, so they repeat the last load and ignore filters
 * edited since. A typed date reaches the picker through eventFilter and AcceptTypedDate, and the
 * picker's date is the one a load uses.
 */
#include "finals/frmStockValuation.h"

#include <QtGui/QKeyEvent>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include "books/DayBookWindowParts.h"
#include "common/Db.h"
#include "common/EntryDatePolicy.h"
#include "common/Facades.h"
#include "common/SaveNotice.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modTradingAccount.h"
#include "common/modWindowHelpers.h"

GARNAVO_REGISTER_WINDOW(frmStockValuation)

namespace {
QLineEdit *stockValuationBox(QWidget *parent, const char *name)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    return e;
}

// The box starts ticked, so a first OK asks for zero, available and negative stock alike.
QCheckBox *stockValuationCheck(QWidget *parent, const char *name, const char *caption)
{
    auto *c = new QCheckBox(QString::fromLatin1(caption), parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setChecked(true);
    return c;
}
}  // namespace

frmStockValuation::frmStockValuation()
{
    setObjectName(QStringLiteral("frmStockValuation"));
    setWindowTitle(QStringLiteral("STOCK VALUATION"));
    auto *root = new QVBoxLayout(this);

    lblHeader = DayBookWindowParts::Header(this, QStringLiteral("STOCK VALUATION"));
    root->addWidget(lblHeader);

    auto *top = new QGridLayout;
    txtDate = stockValuationBox(this, "txtDate");
    dtpDate = new QDateEdit(this);
    dtpDate->setObjectName(QStringLiteral("dtpDate"));
    dtpDate->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    dtpDate->setCalendarPopup(true);
    txtSearch = stockValuationBox(this, "txtSearch");
    txtSearch1 = stockValuationBox(this, "txtSearch1");
    txtSearch2 = stockValuationBox(this, "txtSearch2");
    top->addWidget(new QLabel(QStringLiteral("Show Stock Valuation as on"), this), 0, 0, 1, 2);
    top->addWidget(txtDate, 1, 0);
    top->addWidget(dtpDate, 1, 1);
    top->addWidget(new QLabel(QStringLiteral("Item Name"), this), 0, 2);
    top->addWidget(txtSearch, 1, 2);
    top->addWidget(new QLabel(QStringLiteral("Group Name"), this), 0, 3);
    top->addWidget(txtSearch1, 1, 3);
    top->addWidget(new QLabel(QStringLiteral("Company Name"), this), 0, 4);
    top->addWidget(txtSearch2, 1, 4);
    chkZeroBalance = stockValuationCheck(this, "chkZeroBalance", "Zero Balance");
    chkAvailable = stockValuationCheck(this, "chkAvailable", "Available Stock");
    chkNegativeStock = stockValuationCheck(this, "chkNegativeStock", "Negative Stock");
    auto *checks = new QHBoxLayout;
    checks->addWidget(chkZeroBalance);
    checks->addWidget(chkAvailable);
    checks->addWidget(chkNegativeStock);
    checks->addStretch(1);
    top->addLayout(checks, 2, 0, 1, 5);
    top->setColumnStretch(2, 2);
    top->setColumnStretch(3, 1);
    top->setColumnStretch(4, 1);
    root->addLayout(top);

    lv1 = new QTreeWidget(this);
    lv1->setObjectName(QStringLiteral("lv1"));
    lv1->setRootIsDecorated(false);
    lv1->setHeaderLabels(StockValuationReport::Headings());
    // Twips / 15 as pixels; a width of 0 hides the column (it still goes to Excel).
    const int widths[10] = {0, 267, 167, 100, 67, 100, 67, 0, 0, 167};
    for (int k = 0; k < 10; ++k) {
        lv1->setColumnWidth(k, widths[k]);
        lv1->setColumnHidden(k, widths[k] == 0);
    }
    root->addWidget(lv1, 1);
    SetListStripes(lv1, nullptr, 0xFFFFFFu, 0xF3F3EDu);

    auto *bottom = new QHBoxLayout;
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdPrint = new QPushButton(QStringLiteral("&Print"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdExcel = new QPushButton(QStringLiteral("&Excel"), this);
    cmdExcel->setObjectName(QStringLiteral("cmdExcel"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    txtTotal = stockValuationBox(this, "txtTotal");
    txtTotal->setReadOnly(true);
    txtTotal->setAlignment(Qt::AlignRight);
    bottom->addWidget(cmdOK);
    bottom->addWidget(cmdPrint);
    bottom->addWidget(cmdExcel);
    bottom->addWidget(cmdClose);
    bottom->addStretch(1);
    bottom->addWidget(new QLabel(QStringLiteral("Total"), this));
    bottom->addWidget(txtTotal);
    root->addLayout(bottom);

    // The as-on date: bounded by the financial year, starting on the latest
    // voucher's date.
    QDate start = gFYStart, end = gFYEnd;
    try {
        QSqlQuery q = gCompanyDb.query(QStringLiteral("SELECT StartDate, EndDate FROM FinancialYear"));
        while (q.next()) {
            const QDate s = DbValue::fromStoredDate(q.value(0)), e = DbValue::fromStoredDate(q.value(1));
            if (s.isValid() && e.isValid()) {
                start = s;
                end = e;
            }
        }
    } catch (const std::exception &) {
        // The year of the login stays.
    }
    // The range has to be set before the date, because the picker moves a date outside its range
    // to the nearest end. With a year ending 31 March 2025 and a latest voucher of 5 April 2025,
    // it shows 31 March 2025. If either end is invalid, no range is set.
    if (start.isValid() && end.isValid())
        dtpDate->setDateRange(start, end);
    // Without any voucher the current day is used, and it is held to the same range.
    dtpDate->setDate(EntryDatePolicy::LatestVoucherDate(gCompanyDb).value_or(Clock::today()));
    txtDate->setText(dtpDate->date().toString(QStringLiteral("dd-MM-yyyy")));
    // Lets eventFilter see the box's focus and key events, which is how Enter takes over a typed
    // date.
    txtDate->installEventFilter(this);

    connect(cmdOK, &QPushButton::clicked, this, &frmStockValuation::cmdOK_Click);
    SaveNotice::Follow(this, cmdOK);
    connect(cmdPrint, &QPushButton::clicked, this, &frmStockValuation::cmdPrint_Click);
    connect(cmdExcel, &QPushButton::clicked, this, &frmStockValuation::cmdExcel_Click);
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
    resize(1000, 650);
}

void frmStockValuation::cmdOK_Click()
{
    StockValuationReport::Request r;
    r.asOn = dtpDate->date();
    r.item = txtSearch->text();
    r.group = txtSearch1->text();
    r.company = txtSearch2->text();
    r.zeroBalance = chkZeroBalance->isChecked();
    r.available = chkAvailable->isChecked();
    r.negative = chkNegativeStock->isChecked();
    lv1->clear();
    bool failed = false;
    try {
        // Load writes straight into m_result. If it throws, the code below still lists and totals
        // what m_result then holds, so the list, the total and a later printout share one source.
        StockValuationReport::Load(gCompanyDb, r, gItemValuationPrice, &m_result);
    } catch (const std::exception &e) {
        ShowError(e);
        failed = true;
    }
    QList<QTreeWidgetItem *> items;
    for (const StockValuationReport::Row &row : m_result.rows) {
        auto *it = new QTreeWidgetItem(row.columns());
        // These columns are right-aligned for figures; column 7 is among them although it is
        // hidden.
        for (int c : {3, 5, 7, 9})
            it->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        items << it;
    }
    lv1->addTopLevelItems(items);
    TotSum();
    // The note about a valuation method is held back after a failure, so that the user sees only
    // the error.
    if (!failed && !m_result.unvaluedMethod.isEmpty())
        MsgBox::Show(ValuationMethodMessage(m_result.unvaluedMethod), MsgBox::vbInformation);
}

// Adds up the rows of m_result and not the list's cells, so hidden columns and formatting in the
// list have no effect on it. The stripes are set again here because the rows have just been
// replaced.
void frmStockValuation::TotSum()
{
    txtTotal->setText(StockValuationReport::Total(m_result.rows));
    SetListStripes(lv1, nullptr, 0xFFFFFFu, 0xF3F3EDu);
}

// The staging function runs when ShowPrint calls it and takes the total as the text in the box, so
// the printed total equals the one on screen.
void frmStockValuation::cmdPrint_Click()
{
    DayBookWindowParts::ShowPrint(StockValuationReport::kLayout,
                                  [this] { StockValuationReport::Stage(gCatalogDb, gCompanyDb, m_result, txtTotal->text()); });
}

// Returns the string that ExportRowsToExcel gives back, for callers that invoke this directly; a
// click on the button ignores it.
QString frmStockValuation::cmdExcel_Click()
{
    // The list as last loaded, headed with its date.
    return ExportRowsToExcel(StockValuationReport::Headings(), StockValuationReport::WorkbookRows(m_result));
}

// Turns the typed text into the picker's date, with the picker's limits and both year numbers to
// judge it by. A refused text shows the message, brings the focus back and leaves the picker as it
// was, and the result is false. On success the focus moves to OK, so a second Enter can start the
// load.
bool frmStockValuation::AcceptTypedDate()
{
    const QDate d = StockValuationReport::TypedAsOnDate(txtDate->text(), dtpDate->minimumDate(), dtpDate->maximumDate(),
                                                        gFYStartYear.toInt(), gFYEndYear.toInt());
    if (!d.isValid()) {
        MsgBox::Show(QStringLiteral("Date not valid!!!"));
        txtDate->setFocus();
        return false;
    }
    dtpDate->setDate(d);
    // The text is read back from the picker, so both show the same date in one form: 5 January
    // 2025 becomes 05-01-2025 however it was typed.
    txtDate->setText(dtpDate->date().toString(QStringLiteral("dd-MM-yyyy")));
    cmdOK->setFocus();
    return true;
}

// Closes the window on Escape and returns at once; other keys get the normal treatment of QWidget.
void frmStockValuation::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        Windows::Close(this);
        return;
    }
    QWidget::keyPressEvent(event);
}

bool frmStockValuation::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtDate) {
        if (event->type() == QEvent::FocusIn)
            QMetaObject::invokeMethod(txtDate, &QLineEdit::selectAll, Qt::QueuedConnection);
        if (event->type() == QEvent::KeyPress) {
            auto *k = static_cast<QKeyEvent *>(event);
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                AcceptTypedDate();
                // Enter is used up whether the date was accepted or not, so the box never handles
                // it a second time.
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}
