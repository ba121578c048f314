/*
 * Draws a depreciation chart of the fixed assets for one as-on date and passes it on to journal
 * vouchers, a printed report, a workbook or the account windows. OK stores the computed chart in
 * m_chart with its date in m_chartDate, and showChart copies the rows and totals into the widgets.
 * Printing and exporting read the stored chart, while posting and the ledger and account shortcuts
 * read cells of Lv1 by Depreciation column number. The half-year date that enters the calculation
 * is set once, by datepickaa, before the window can take a click.
 */
#include "finals/frmDepriciation.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include "books/DayBookWindowParts.h"
#include "books/frmLedger.h"
#include "common/Db.h"
#include "common/EntryDatePolicy.h"
#include "common/ErrorBox.h"
#include "common/Facades.h"
#include "common/SaveNotice.h"
#include "common/VoucherStore.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modDates.h"
#include "common/modWindowHelpers.h"
#include "finals/FinalsWindowParts.h"
#include "masters/ItemsUi.h"
#include "masters/ModVoucherUpdate.h"
#include "ui/controls/period/PeriodPanel.h"

GARNAVO_REGISTER_WINDOW(frmDepriciation)

namespace frm_depriciation {

// The constructor sets up the list from these columns and showChart fills rows by them, so both
// follow a change here. Their order must agree with the Depreciation column numbers, by which the
// other methods read the cells back. The static list is built on the first call, and the returned
// reference stays valid afterwards.
const QList<ItemsUi::ListColumn> &chartColumns()
{
    // The column without a heading carries the tick box that lblPost_Click reads. Net has width 0
    // but keeps its place, so that the columns after it keep their numbers.
    static const QList<ItemsUi::ListColumn> c{
        {QString(), 280},           {"Account", 3400},         {"Op Bal", 1600, true},    {"Purchase Bef.", 1500, true},
        {"Purchase Aft.", 1500, true}, {"Total", 1500, true},  {"Sold", 1400, true},      {"Net", 0, true},
        {"Dep. @", 900, false, true}, {"Dep. Amt", 1300, true}, {"Balance", 1500, true}};
    return c;
}

// The as-on date's panel: one box and its picker, any typed year replaced
// by the open year's; a picked date reaches the box when its calendar closes.
PeriodVariant asOnVariant()
{
    PeriodVariant v;
    // No opening default is asked of the panel, because the window's own datepickaa sets the as-on
    // date when it finds the year's bounds.
    v.opening = PeriodVariant::Default::None;
    v.oneDate = true;
    v.oneDateRule = PeriodDates::Rule::AnyYear;
    v.fromCopiesOnLeave = v.toCopiesOnLeave = false;
    v.enterInPickers = false;
    return v;
}

// Puts the caption in row 0 and the box in row 1 of the same grid column. Only the box is
// returned; a caller that needs the caption has to find it by its cell. Both belong to the parent,
// which deletes them.
QLineEdit *totalBox(QWidget *parent, QGridLayout *grid, int column, const char *name, const char *label)
{
    auto *box = new QLineEdit(QStringLiteral("0"), parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignRight);
    box->setMinimumWidth(80);
    auto *l = new QLabel(QString::fromLatin1(label), parent);
    grid->addWidget(l, 0, column);
    grid->addWidget(box, 1, column);
    return box;
}

}  // namespace frm_depriciation

frmDepriciation::frmDepriciation()
{
    namespace fd = frm_depriciation;
    setObjectName(QStringLiteral("frmDepriciation"));
    setWindowTitle(QStringLiteral("DEPRICIATION CHART"));
    auto *main = new QVBoxLayout(this);

    lblHeader = FinalsWindowParts::TitleBand(this, "lblHeader", QStringLiteral("DEPRICIATION CHART"));
    main->addWidget(lblHeader);

    auto *top = new QHBoxLayout;
    period = new PeriodPanel(fd::asOnVariant(), this);
    period->setObjectName(QStringLiteral("PeriodPanel"));
    // These pointers are shortcuts to controls that the panel created. They exist only as long as
    // the panel does, and replacing the panel means setting all three again.
    txtDate = period->txtFromDate;
    dtpDate = period->dtpFromDate;
    cmdOK = period->cmdOK;
    top->addWidget(period);
    const FinalsWindowParts::ReportCommands commands = FinalsWindowParts::AddReportCommands(this, top);
    cmdPrint = commands.print;
    cmdExcel = commands.excel;
    cmdClose = commands.close;
    main->addLayout(top);

    Lv1 = new QTreeWidget(this);
    Lv1->setObjectName(QStringLiteral("Lv1"));
    ItemsUi::SetUpList(Lv1, fd::chartColumns());
    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->hide();
    SetListStripes(Lv1, Picture1, 0xFFFFFFu, 0xEDF3F3u);
    main->addWidget(Lv1, 1);

    // The rate chart, over the list while it is shown.
    fraInfo = new QFrame(this);
    fraInfo->setObjectName(QStringLiteral("fraInfo"));
    fraInfo->setFrameShape(QFrame::Box);
    auto *info = new QVBoxLayout(fraInfo);
    auto *infoTitle = new QLabel(QStringLiteral("Deprication Ratio Chart"), fraInfo);
    infoTitle->setObjectName(QStringLiteral("lblInfoTitle"));
    infoTitle->setStyleSheet(QStringLiteral("QLabel { font: bold 11pt; color: #800000; }"));
    info->addWidget(infoTitle);
    lvRates = new QTreeWidget(fraInfo);
    lvRates->setObjectName(QStringLiteral("lvRates"));
    ItemsUi::SetUpList(lvRates, {{QStringLiteral("Rate"), 900}, {QStringLiteral("Assets"), 7000}});
    // Giving an item the tree as its parent also appends it and hands it over, so the pointer need
    // not be kept.
    for (const Depreciation::RateLine &r : Depreciation::RateChart())
        new QTreeWidgetItem(lvRates, {r.rate, r.assets});
    lvRates->setMinimumHeight(200);
    info->addWidget(lvRates);
    info->addWidget(new QLabel(QString::fromLatin1(Depreciation::kRateChartNote1) + QLatin1Char('\n') +
                                   QString::fromLatin1(Depreciation::kRateChartNote2),
                               fraInfo));
    fraInfo->hide();
    main->addWidget(fraInfo);

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto *totals = new QGridLayout(Frame1);
    txtopvalue = fd::totalBox(Frame1, totals, 0, "txtopvalue", "Op. Value");
    txtaddition = fd::totalBox(Frame1, totals, 1, "txtaddition", "Prch Before");
    txtAdd1 = fd::totalBox(Frame1, totals, 2, "txtAdd1", "Prch After");
    txttotal = fd::totalBox(Frame1, totals, 3, "txttotal", "Total");
    txtsold = fd::totalBox(Frame1, totals, 4, "txtsold", "Sold");
    txtnetbalance = fd::totalBox(Frame1, totals, 5, "txtnetbalance", "Net Balance");
    txtdepriciation = fd::totalBox(Frame1, totals, 6, "txtdepriciation", "Depriciation");
    txtbalance = fd::totalBox(Frame1, totals, 7, "txtbalance", "Balance");
    // The net balance stays out of sight, as its column does.
    txtnetbalance->hide();
    // The caption has no pointer of its own, so it is found by its cell: row 0, column 5, the
    // column given to txtnetbalance above. Moving that box to another column needs the same change
    // here.
    totals->itemAtPosition(0, 5)->widget()->hide();
    lblPost = new QPushButton(QStringLiteral("Post Depriciation Journal Entry to Accounts"), Frame1);
    lblPost->setObjectName(QStringLiteral("lblPost"));
    lblPost->setFlat(true);
    lblPost->setCursor(Qt::PointingHandCursor);
    lblPost->setStyleSheet(QStringLiteral("QPushButton { color: #0000C0; text-decoration: underline; border: none; padding: 0px 4px; }"));
    totals->addWidget(lblPost, 2, 0, 1, 8, Qt::AlignLeft);
    main->addWidget(Frame1);

    // This frame stays out of sight and serves as storage: lblPost_Click writes the number and id
    // of the last posted voucher into its boxes.
    Frame2 = new QFrame(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto *hidden = new QHBoxLayout(Frame2);
    txtTranType = new QLineEdit(QStringLiteral("Journal"), Frame2);
    txtTranType->setObjectName(QStringLiteral("txtTranType"));
    txtVchNo = new QLineEdit(Frame2);
    txtVchNo->setObjectName(QStringLiteral("txtVchNo"));
    txtVoucherID = new QLineEdit(Frame2);
    txtVoucherID->setObjectName(QStringLiteral("txtVoucherID"));
    for (QLineEdit *e : {txtTranType, txtVchNo, txtVoucherID})
        hidden->addWidget(e);
    Frame2->hide();
    main->addWidget(Frame2);

    FraShortcut = new QFrame(this);
    FraShortcut->setObjectName(QStringLiteral("FraShortcut"));
    auto *strip = new QHBoxLayout(FraShortcut);
    strip->setContentsMargins(2, 2, 2, 2);
    Label15 = new QLabel(QStringLiteral("[Alt+ P - Print]  [F1-Edit Account]  [Alt+E - Export to Excel]  "
                                        "[F2 - Display Depriciation Chart]  [Esc-Close]"),
                         FraShortcut);
    Label15->setObjectName(QStringLiteral("Label15"));
    strip->addWidget(Label15);
    main->addWidget(FraShortcut);

    connect(cmdOK, &QPushButton::clicked, this, &frmDepriciation::cmdOK_Click);
    SaveNotice::Follow(this, cmdOK);
    connect(cmdPrint, &QPushButton::clicked, this, &frmDepriciation::cmdPrint_Click);
    connect(cmdExcel, &QPushButton::clicked, this, &frmDepriciation::cmdExcel_Click);
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
    connect(lblPost, &QPushButton::clicked, this, &frmDepriciation::lblPost_Click);
    connect(Lv1, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *, int) { OpenSelectedLedger(); });
    // Sends the list's own events through eventFilter, where F1 and Enter act on a row only when
    // the watched object is Lv1.
    Lv1->installEventFilter(this);
    ItemsUi::WatchKeys(this, this);

    resize(1100, 600);
    // The picker gets its date first, because the next line copies that date into the box; in the
    // reverse order the two could differ when the window opens.
    datepickaa();
    txtDate->setText(FormatDMY(dtpDate->date()));
}

// Runs the panel's routine first, so that the date set here is the one that stands. For a year
// from 1 April 2024 to 31 March 2025 the picker goes to 31 March 2025 and the half-year date
// becomes 1 October 2024. Without year bounds only the half-year date is set, from gFYStart, and
// the picker keeps the date it had.
void frmDepriciation::datepickaa()
{
    period->datepickaa();
    // The as-on date starts on the year's last day; the half-year date is
    // 1 October of the year's first year.
    if (const auto year = EntryDatePolicy::YearBounds(gCompanyDb)) {
        dtpDate->setDate(year->second);
        m_halfYear = Depreciation::HalfYearDate(year->first);
    } else {
        m_halfYear = Depreciation::HalfYearDate(gFYStart);
    }
}

void frmDepriciation::cmdOK_Click()
{
    Lv1->clear();
    try {
        // The date is read once and stored only after DepreciationChart has returned. When the
        // calculation throws, m_chart and m_chartDate are both left as they were and still belong
        // together.
        const QDate asOn = dtpDate->date();
        m_chart = Depreciation::DepreciationChart(gCompanyDb, asOn, m_halfYear);
        m_chartDate = asOn;
        showChart();
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

// Rebuilds the list from m_chart without calculating anything, so ticks set on the earlier rows
// are gone afterwards. Painting is switched off during the loop, so that a long chart is drawn
// once and not row by row.
void frmDepriciation::showChart()
{
    const QList<ItemsUi::ListColumn> &cols = frm_depriciation::chartColumns();
    Lv1->setUpdatesEnabled(false);
    Lv1->clear();
    for (const Depreciation::ChartRow &r : m_chart.rows) {
        ItemsUi::AddListRow(Lv1, cols, r.cells);
        // An item shows no tick box until it is given a check state, so this line creates the box
        // as well as clearing it. Fetching the last item relies on AddListRow appending its row at
        // the end.
        Lv1->topLevelItem(Lv1->topLevelItemCount() - 1)->setCheckState(0, Qt::Unchecked);
    }
    Lv1->setUpdatesEnabled(true);
    // The totals arrive as finished text with the chart; they are not added up from the list's
    // cells.
    const Depreciation::Totals &t = m_chart.totals;
    txtopvalue->setText(t.opValue);
    txtaddition->setText(t.addition);
    txtAdd1->setText(t.add1);
    txttotal->setText(t.total);
    txtsold->setText(t.sold);
    txtnetbalance->setText(t.net);
    txtdepriciation->setText(t.depreciation);
    txtbalance->setText(t.balance);
}

// Collects the ticked rows, posts them in one call and then updates the ticks. The journals take
// the date of the drawn chart: with a chart as on 31 March and the picker since moved to 15
// February, they are dated 31 March. The picker's date is used only while no chart has been drawn.
// If PostingAllowed refuses the date, no row is even collected.
void frmDepriciation::lblPost_Click()
{
    using Depreciation::Column;
    const QDate date = m_chartDate.isValid() ? m_chartDate : dtpDate->date();
    if (!Depreciation::PostingAllowed(date))
        return;
    QList<Depreciation::PostRow> rows;
    for (int i = 0; i < Lv1->topLevelItemCount(); ++i) {
        QTreeWidgetItem *it = Lv1->topLevelItem(i);
        if (it->checkState(0) != Qt::Checked)
            continue;
        Depreciation::PostRow r;
        // The position in the list travels with the row, so that the result can be matched to its
        // line again. Ticking the first and fourth rows gives 0 and 3, not 0 and 1, so the list
        // must not be rebuilt before the ticks are cleared.
        r.listIndex = i;
        // The cells hold text. A cell that is no whole number gives account id 0, while the rate
        // and amount are passed on just as the list shows them.
        r.accountId = it->text(Depreciation::Id).toLongLong();
        r.accountName = it->text(Depreciation::Account);
        r.rate = it->text(Depreciation::Rate);
        r.amount = it->text(Depreciation::DepAmount);
        rows << r;
    }
    try {
        const QList<Depreciation::Posted> posted =
            Depreciation::PostDepreciation(gCompanyDb, rows, date, gUserID, gUserName);
        // A posted row is unticked, so a second click cannot book it twice.
        for (const Depreciation::Posted &p : posted) {
            Lv1->topLevelItem(p.listIndex)->setCheckState(0, Qt::Unchecked);
            // With several vouchers each pass overwrites these boxes, so they end up with the last
            // one in the returned list.
            txtVoucherID->setText(QString::number(p.voucherId));
            txtVchNo->setText(QString::number(p.vchNo));
        }
        // The count is that of the entries PostDepreciation returned, not of the rows that were
        // ticked.
        MsgBox::Show(Depreciation::PostedMessage(int(posted.size())), MsgBox::vbInformation, QLatin1String(""));
    } catch (const VoucherStore::VoucherError &e) {
        MsgBox::Show(e.text(), MsgBox::vbInformation);
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

// ShowPrint receives the staging step as a function, which reads m_chart when it runs. The report
// therefore carries the rows and totals of the last successful OK, whatever is ticked in the list.
void frmDepriciation::cmdPrint_Click()
{
    DayBookWindowParts::ShowPrint(QString::fromLatin1(Depreciation::kChartLayout), [this] {
        const QDate asOn = m_chartDate.isValid() ? m_chartDate : dtpDate->date();
        Depreciation::StageChart(gCatalogDb, gCompanyDb, m_chart.rows, m_chart.totals, asOn);
    });
}

void frmDepriciation::cmdExcel_Click()
{
    const QString written =
        FinalsWindowParts::WriteAndOpenWorkbook(QStringLiteral("Depriciation Chart "), [this](const QString &path) {
            Depreciation::WriteChartWorkbook(path, gCompanyName, m_chart.rows,
                                             m_chartDate.isValid() ? m_chartDate : dtpDate->date());
        });
    // An empty result leaves m_lastWorkbook alone, so it goes on naming the last workbook that was
    // written.
    if (!written.isEmpty())
        m_lastWorkbook = written;
}

// The ledger runs from the start of the financial year to the date now in the picker, which can
// differ from the date of the chart. Without a current row nothing happens.
void frmDepriciation::OpenSelectedLedger()
{
    QTreeWidgetItem *it = Lv1->currentItem();
    if (!it)
        return;
    const qint64 id = it->text(Depreciation::Id).toLongLong();
    auto *w = qobject_cast<frmLedger *>(LedgerWindow::OpenLedger(id, gFYStart, dtpDate->date(), QStringLiteral("N.A")));
    // The cast gives null when no window came back or it is of another type, and the group caption
    // is then left alone.
    if (w)
        w->lblGroupName->setText(QStringLiteral("Fixed Assets"));
}

void frmDepriciation::OpenSelectedAccount()
{
    QTreeWidgetItem *it = Lv1->currentItem();
    if (!it)
        return;
    // LoadAccountForEdit takes no arguments, so the context and the record id are left in globals,
    // and both must be set before the call.
    gOpenContext = QStringLiteral("AddressBook");
    gOpenRecordID = it->text(Depreciation::Id).toLongLong();
    ModVoucherUpdate::LoadAccountForEdit();
}

void frmDepriciation::ToggleRateChart()
{
    fraInfo->setVisible(!fraInfo->isVisible());
}

// Returning true ends the key's journey here, while false from the base class lets the widget
// handle it. F2 and Escape work from each watched widget; F1 and Enter are taken only from the
// list, so that other controls keep their own use of them.
bool frmDepriciation::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto *k = static_cast<QKeyEvent *>(event);
    switch (k->key()) {
    case Qt::Key_F2:
        ToggleRateChart();
        return true;
    case Qt::Key_Escape:
        // With the rate chart open, the first Escape only hides it and a second one closes the
        // window.
        if (fraInfo->isVisible())
            fraInfo->hide();
        else
            Windows::Close(this);
        return true;
    case Qt::Key_F1:
        if (watched == Lv1) {
            OpenSelectedAccount();
            return true;
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (watched == Lv1) {
            OpenSelectedLedger();
            return true;
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}
