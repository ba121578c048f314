#include "books/frmLedger.h"
#include "books/LedgerWidgets.h"
#include "books/DayBookWindowParts.h"

#include <QtCore/QAbstractTableModel>
#include <QtCore/QDateTime>
#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QFontMetrics>
#include <QtGui/QKeyEvent>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QApplication>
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
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyle>
#include <QtWidgets/QTreeView>
#include <QtWidgets/QVBoxLayout>
#include <limits>
#include <memory>

#include "common/BackgroundRead.h"
#include "common/Db.h"
#include "common/Facades.h"
#include "common/SaveNotice.h"
#include "common/VoucherOpeners.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "common/modWindowHelpers.h"
#include "company/UserRights.h"
#include "masters/ModVoucherUpdate.h"
#include "printing/ReportPrintPipeline.h"
#include "ui/controls/period/PeriodPanel.h"

GARNAVO_REGISTER_WINDOW(frmLedger)

// The ledger lines as the list shows them: the first screens of a period,
// more as the list is scrolled to its end.
class frmLedgerLinesModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;
    QList<LedgerView::Line> lines;
    QStringList headings = LedgerView::BaseHeadings(LedgerView::Columns::NA);
    // The rest of the period's lines; none once read.
    std::unique_ptr<LedgerView::Pager> pager;
    // Told once the rest has been read to the period's end.
    std::function<void()> readToEnd;

    void reset(QList<LedgerView::Line> fresh, std::unique_ptr<LedgerView::Pager> rest = {})
    {
        beginResetModel();
        lines = std::move(fresh);
        pager = std::move(rest);
        endResetModel();
    }
    // Asked for by the window when the list is scrolled to its end, not
    // through the view's own fetching: a tree view fetches at every layout,
    // which would read the whole period at once.
    bool hasMore() const { return pager && !pager->atEnd(); }
    void more(bool all = false)
    {
        if (!hasMore())
            return;
        QList<LedgerView::Line> more;
        try {
            pager->fetch(&more, all ? std::numeric_limits<qsizetype>::max() : kScreens);
        } catch (const std::exception &e) {
            // The lines read stay listed; the rest waits for a reload.
            pager.reset();
            ShowError(e);
            return;
        }
        if (!more.isEmpty()) {
            beginInsertRows(QModelIndex(), int(lines.size()), int(lines.size() + more.size() - 1));
            lines += more;
            endInsertRows();
        }
        if (pager->atEnd() && readToEnd)
            readToEnd();
    }
    void fetchAll()
    {
        while (hasMore())
            more(true);
    }
    // The postings read at a time: some screens of the list, whole days.
    static constexpr qsizetype kScreens = 200;
    void setHeadings(const QStringList &h)
    {
        headings = h;
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, 9);
    }
    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(lines.size());
    }
    int columnCount(const QModelIndex &parent = QModelIndex()) const override { return parent.isValid() ? 0 : 10; }
    QVariant data(const QModelIndex &i, int role) const override
    {
        if (!i.isValid() || i.row() >= lines.size())
            return {};
        const LedgerView::Line &l = lines.at(i.row());
        if (role == Qt::DisplayRole)
            return l.cells[static_cast<size_t>(i.column())];
        if (role == Qt::TextAlignmentRole && i.column() >= LedgerView::Unit)
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        // The item text is drawn in dark grey.
        if (role == Qt::ForegroundRole && l.kind == LedgerView::LineKind::Item && i.column() == LedgerView::Particulars)
            return VbColor(0x404040);
        return {};
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (o != Qt::Horizontal || section < 0 || section >= headings.size())
            return {};
        if (role == Qt::DisplayRole)
            return headings.at(section);
        if (role == Qt::TextAlignmentRole && section >= LedgerView::Unit)
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }
};

namespace frmLedgerParts {

// The totals, closing and count of a period read whole: those of its lines
// as they are listed (another counter may have saved since the load).
void summarizeLines(const QList<LedgerView::Line> &lines, const LedgerView::Pager &pager, LedgerView::Summary *summary)
{
    summary->totals = LedgerView::TotAmt(lines);
    summary->closing = pager.balance();
    summary->balance = pager.balanceText();
    summary->postings = pager.postings();
    summary->lines = int(lines.size());
}

QFrame *vline(QWidget *parent, const char *name)
{
    auto *f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setFrameShape(QFrame::VLine);
    return f;
}

void showOpenError(const std::exception &e)
{
    MsgBox::Show(QString::fromStdString(e.what()) + QStringLiteral(" \r\n"), MsgBox::vbInformation);
}

// The same ledger: the same account, period, books and item lines.
bool sameRequest(const LedgerView::Request &a, const LedgerView::Request &b)
{
    return a.accountId == b.accountId && a.from == b.from && a.to == b.to && a.view == b.view &&
           a.itemDetails == b.itemDetails;
}

}  // namespace frmLedgerParts

frmLedger::frmLedger()
{
    using namespace frmLedgerParts;
    using namespace LedgerWidgets;
    setObjectName(QStringLiteral("frmLedger"));
    setWindowTitle(QStringLiteral("LEDGER"));
    resize(1000, 660);
    auto *root = new QVBoxLayout(this);

    // Top frame: header, group and period, the item-detail tick and buttons.
    auto *top = new QGridLayout;
    lblHeader = Label(this, QStringLiteral("LEDGER"), "lblHeader");
    QFont hf = lblHeader->font();
    hf.setBold(true);
    hf.setPointSizeF(12);
    lblHeader->setFont(hf);
    top->addWidget(lblHeader, 0, 0, 1, 4);
    top->addWidget(Label(this, QStringLiteral("Group Name :")), 1, 0);
    lblGroupName = Label(this, QString(), "lblGroupName");
    lblGroupName->setMinimumWidth(200);
    top->addWidget(lblGroupName, 1, 1);
    top->addWidget(Label(this, QStringLiteral("From Date :")), 1, 2);
    lblDate = Label(this, QString(), "lblDate");
    lblDate->setMinimumWidth(200);
    top->addWidget(lblDate, 1, 3);
    lblAccountName = Label(this, QString(), "lblAccountName");
    lblAccountName->hide();
    chkItemDetail = new QCheckBox(QStringLiteral("Show Item Details"), this);
    chkItemDetail->setObjectName(QStringLiteral("chkItemDetail"));
    cmdOK2 = Button(this, QStringLiteral("&OK"), "cmdOK2");
    cmdPrint = Button(this, QStringLiteral("&Print"), "cmdPrint");
    cmdClose = Button(this, QStringLiteral("&Close"), "cmdClose");
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(chkItemDetail);
    buttons->addWidget(cmdOK2);
    buttons->addStretch(1);
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdClose);
    top->addLayout(buttons, 0, 4, 2, 1);
    top->setColumnStretch(4, 1);
    root->addLayout(top);
    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->hide();

    // The period panel, hidden until F2.
    fraDateRange = new QFrame(this);
    fraDateRange->setObjectName(QStringLiteral("fraDateRange"));
    fraDateRange->setFrameShape(QFrame::StyledPanel);
    auto *pr = new QGridLayout(fraDateRange);
    pr->addWidget(Label(fraDateRange, QStringLiteral("Select Date Range"), "lblDateRangeCaption"), 0, 0);
    lblCloseX = Label(fraDateRange, QStringLiteral("X"), "lblCloseX");
    lblCloseX->setCursor(Qt::PointingHandCursor);
    lblCloseX->installEventFilter(this);
    pr->addWidget(lblCloseX, 0, 2, Qt::AlignRight);
    lblName = Label(fraDateRange, QString(), "lblName");
    pr->addWidget(lblName, 1, 0, 1, 3);
    period = new PeriodPanel(fraDateRange);
    period->setObjectName(QStringLiteral("period"));
    period->setYearAsPeriod(true);
    txtFromDate = period->txtFromDate;
    txtToDate = period->txtToDate;
    dtpFromDate = period->dtpFromDate;
    dtpToDate = period->dtpToDate;
    cmdOK1 = period->cmdOK;
    cmdOK1->setObjectName(QStringLiteral("cmdOK1"));
    pr->addWidget(period, 2, 0, 1, 2);
    cmdClose1 = Button(fraDateRange, QStringLiteral("C&lose"), "cmdClose1");
    pr->addWidget(cmdClose1, 2, 2, Qt::AlignBottom);
    fraDateRange->hide();
    root->addWidget(fraDateRange);

    m_model = new frmLedgerLinesModel(this);
    Lv1 = new QTreeView(this);
    Lv1->setObjectName(QStringLiteral("Lv1"));
    Lv1->setModel(m_model);
    Lv1->setRootIsDecorated(false);
    Lv1->setUniformRowHeights(true);
    Lv1->setAllColumnsShowFocus(true);
    Lv1->setSelectionBehavior(QAbstractItemView::SelectRows);
    Lv1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QFont lf = Lv1->font();
    lf.setPointSizeF(11.5);
    lf.setBold(true);
    Lv1->setFont(lf);
    SetListStripes(Lv1, Picture1, 0xFFFFFFu, 0xF3F3EDu);
    root->addWidget(Lv1, 1);

    // Totals frame.
    auto *totals = new QHBoxLayout;
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    // No taller than the totals' row: the list keeps its place as the bar
    // shows and goes while a long period is summed.
    ProgressBar1->setMaximumHeight(QFontMetrics(ProgressBar1->font()).height() + 2);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->hide();
    totals->addWidget(Label(this, QStringLiteral("Total Entries : ")));
    lblTotalEntires = Label(this, QString(), "lblTotalEntires");
    lblTotalEntires->setMinimumWidth(110);
    totals->addWidget(lblTotalEntires);
    totals->addWidget(ProgressBar1, 1);
    totals->addStretch(1);
    totals->addWidget(Label(this, QStringLiteral("Total : -")));
    Line1 = vline(this, "Line1");
    totals->addWidget(Line1);
    lblTotalDebit = Label(this, QStringLiteral("0"), "lblTotalDebit");
    lblTotalCredit = Label(this, QStringLiteral("0"), "lblTotalCredit");
    lblBalance = Label(this, QStringLiteral("0"), "lblBalance");
    Line2_0 = vline(this, "Line2_0");
    Line2_1 = vline(this, "Line2_1");
    for (QLabel *l : {lblTotalDebit, lblTotalCredit, lblBalance}) {
        l->setMinimumWidth(120);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    totals->addWidget(lblTotalDebit);
    totals->addWidget(Line2_0);
    totals->addWidget(lblTotalCredit);
    totals->addWidget(Line2_1);
    totals->addWidget(lblBalance);
    root->addLayout(totals);

    // Line details panel.
    auto *details = new QGridLayout;
    lblNarration = Label(this, QString(), "lblNarration");
    lblOppositeAccountName = Label(this, QString(), "lblOppositeAccountName");
    lblUnit = Label(this, QStringLiteral("0"), "lblUnit");
    lblWeight = Label(this, QStringLiteral("0"), "lblWeight");
    lblUser = Label(this, QString(), "lblUser");
    lblAuditDt = Label(this, QString(), "lblAuditDt");
    details->addWidget(Label(this, QStringLiteral("Particulars : ")), 0, 0);
    details->addWidget(lblNarration, 0, 1, 1, 3);
    details->addWidget(Label(this, QStringLiteral("Opp. Account Name : ")), 1, 0);
    details->addWidget(lblOppositeAccountName, 1, 1);
    details->addWidget(Label(this, QStringLiteral("User Name :")), 1, 2);
    details->addWidget(lblUser, 1, 3);
    details->addWidget(Label(this, QStringLiteral("Unit :")), 2, 0);
    details->addWidget(lblUnit, 2, 1);
    details->addWidget(Label(this, QStringLiteral("Weight :")), 2, 2);
    details->addWidget(lblWeight, 2, 3);
    details->addWidget(Label(this, QStringLiteral("Last Audit Upto : ")), 3, 0);
    details->addWidget(lblAuditDt, 3, 1);
    details->setColumnStretch(1, 1);
    details->setColumnStretch(3, 1);
    root->addLayout(details);

    FraShortcut = Label(this,
                        QStringLiteral("  [F2 - Change Date]  [F1-Edit Account]  [Alt+E - Export to Excel]  [Alt+P - Print]  "
                                       "[F8-Show Summary]  [Ctrl+C -Copy Voucher]  [Esc-Close]"),
                        "FraShortcut");
    FraShortcut->setWordWrap(true);
    root->addWidget(FraShortcut);

    // Hidden hand-over boxes.
    auto *handOver = new QFrame(this);
    handOver->setObjectName(QStringLiteral("fraHandOver"));
    handOver->hide();
    txtAccountID = Box(handOver, "txtAccountID");
    txtAccountName = Box(handOver, "txtAccountName");
    txtEntryType = Box(handOver, "txtEntryType");
    txtTranType = Box(handOver, "txtTranType");

    m_sums = new BackgroundRead(this);
    // A long period read to its end shows the totals and closing of its
    // lines, in place of the sums read on their own beside them.
    m_model->readToEnd = [this] {
        if (!m_model->pager)
            return;
        m_sums->cancel();
        LedgerView::Summary summary;
        frmLedgerParts::summarizeLines(m_model->lines, *m_model->pager, &summary);
        showSummary(summary);
    };
    applyHeadings(LedgerView::BaseHeadings(LedgerView::Columns::NA));
    Clear();
    datepickaa();

    connect(cmdOK2, &QPushButton::clicked, this, &frmLedger::load);
    SaveNotice::Follow(this, cmdOK2);
    connect(cmdPrint, &QPushButton::clicked, this, &frmLedger::cmdPrint_Click);
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
    connect(period, &PeriodPanel::accepted, this, &frmLedger::cmdOK1_Click);
    // The panel's close button and its "X" hide it without reloading.
    connect(cmdClose1, &QPushButton::clicked, fraDateRange, &QWidget::hide);
    connect(Lv1, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex &index) { openLine(index.isValid() ? index.row() : -1); });
    connect(Lv1->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        // A list of a first screen (or one not laid out yet) has no range.
        if (Lv1->verticalScrollBar()->maximum() > 0 && value >= Lv1->verticalScrollBar()->maximum())
            m_model->more();
    });
    connect(Lv1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { showLineDetails(current.isValid() ? current.row() : -1); });

    // Every key reaches the window before the control that has the focus.
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
}

void frmLedger::Clear()
{
    using LedgerWidgets::Paint;
    Paint(lblDate, 0xDFB33E);
    Paint(lblGroupName, 0xDFB33E, 0xFFFFFF);
    for (QLabel *l : {lblTotalEntires, lblTotalCredit, lblTotalDebit, lblBalance})
        Paint(l, 0xFDF5E1);
    for (QLabel *l : {lblName, lblUnit, lblWeight, lblUser, lblOppositeAccountName, lblNarration, lblAuditDt})
        Paint(l, 0xF3F3ED);
}

void frmLedger::datepickaa()
{
    period->datepickaa();
}

void frmLedger::applyHeadings(const QStringList &headings)
{
    m_model->setHeadings(headings);
    const std::array<int, 10> twips = LedgerView::ColumnTwips(m_columns);
    // The list's bold font is wider than the widths were drawn for: a
    // column is at least as wide as the longest text it usually holds, a
    // money column a figure of 99 crore with its paise.
    // Each 0 of a sample stands for any figure, measured as the widest one
    // (a font's figures need not be of one width), with the room the style
    // leaves around a cell's text.
    static const char *const kSamples[] = {"", "00-00-0000", "Chq Recd", "", "", "0000", "0000", "000000000.00",
                                           "000000000.00", "000000000.00 Dr."};
    const QFontMetrics fm(Lv1->font());
    QChar widest = QLatin1Char('0');
    for (char d = '1'; d <= '9'; ++d)
        if (fm.horizontalAdvance(QLatin1Char(d)) > fm.horizontalAdvance(widest))
            widest = QLatin1Char(d);
    const int around = std::max(12, 2 * (Lv1->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, Lv1) + 1));
    for (int c = 0; c < 10; ++c) {
        const int w = twips[static_cast<size_t>(c)];
        Lv1->setColumnHidden(c, w == 0);
        if (w > 0)
            Lv1->setColumnWidth(c, std::max(w / 15, fm.horizontalAdvance(QString::fromLatin1(kSamples[c]).replace(QLatin1Char('0'), widest)) + around));
    }
    // The particulars take the room the other columns leave: the last
    // column no longer stretches over it.
    Lv1->header()->setStretchLastSection(false);
    m_particularsLeast = fm.horizontalAdvance(headings.value(LedgerView::Particulars)) + around;
    fitParticulars();
}

void frmLedger::fitParticulars()
{
    if (m_particularsLeast <= 0 || Lv1->isColumnHidden(LedgerView::Particulars))
        return;
    int others = 0;
    for (int c = 0; c < m_model->columnCount(); ++c)
        if (c != LedgerView::Particulars && !Lv1->isColumnHidden(c))
            others += Lv1->columnWidth(c);
    Lv1->setColumnWidth(LedgerView::Particulars, std::max(m_particularsLeast, Lv1->viewport()->width() - others));
}

frmLedger::~frmLedger()
{
    // The list lets go of its reader before the window's parts go: the view
    // still lays itself out as the window is taken down.
    m_sums->cancel();
    m_model->reset({});
}

const LedgerPrint::Shown &frmLedger::Shown()
{
    summarizeNow();
    m_model->fetchAll();
    m_shown.lines = m_model->lines;
    return m_shown;
}

void frmLedger::FetchAll()
{
    m_model->fetchAll();
}

int frmLedger::LineCount() const
{
    return static_cast<int>(m_model->lines.size());
}

QString frmLedger::LineText(int row, int column) const
{
    if (row < 0 || row >= LineCount() || column < 0 || column > 9)
        return {};
    return m_model->lines.at(row).cells[static_cast<size_t>(column)];
}

QString frmLedger::HeadingText(int column) const
{
    return m_model->headings.value(column);
}

void frmLedger::SelectLine(int row)
{
    if (row < 0 || row >= LineCount())
        return;
    Lv1->setCurrentIndex(m_model->index(row, 1));
}

int frmLedger::CurrentLine() const
{
    const QModelIndex i = Lv1->currentIndex();
    return i.isValid() ? i.row() : -1;
}

void frmLedger::load()
{
    using namespace LedgerView;
    if (const std::optional<Columns> c = ColumnsOf(txtEntryType->text())) {
        m_columns = *c;
        applyHeadings(BaseHeadings(m_columns));
    }
    m_sums->cancel();
    m_summing = false;
    ProgressBar1->setRange(0, 1);
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    Request req;
    req.accountId = static_cast<qint64>(Val(txtAccountID->text()));
    req.from = dtpFromDate->date();
    req.to = dtpToDate->date();
    req.view = ViewOf(txtTranType->text());
    req.itemDetails = chkItemDetail->isChecked();
    // The list reads its first screens, and more as it is scrolled. A
    // period read whole by them is totalled from its lines; a longer one's
    // totals, closing and count are summed on the ledger's index on a thread
    // of its own once the first screens show.
    const bool sameLedger = m_model->pager && frmLedgerParts::sameRequest(req, m_loaded);
    Summary summary;
    QList<Line> lines;
    std::unique_ptr<Pager> pager;
    try {
        summary.opening = OpeningLine(gCompanyDb, req, &summary.openingValue);
        lines << summary.opening;
        pager = std::make_unique<Pager>(gCompanyDb, req, summary.openingValue);
        // The same ledger again (after a save elsewhere) reads as far as the
        // user had read, so it stays where it was; another starts at its top.
        if (sameLedger && !m_model->pager->atEnd())
            pager->fetchBefore(&lines, m_model->pager->nextDay());
        if (sameLedger && m_model->pager->atEnd())
            pager->fetch(&lines, std::numeric_limits<qsizetype>::max());
        if (pager->postings() < frmLedgerLinesModel::kScreens)
            pager->fetch(&lines, frmLedgerLinesModel::kScreens - pager->postings());
    } catch (const std::exception &e) {
        ProgressBar1->hide();
        ShowError(e);
        return;
    }
    const bool whole = pager->atEnd();
    if (whole)
        frmLedgerParts::summarizeLines(lines, *pager, &summary);
    m_model->reset(lines, std::move(pager));
    m_loaded = req;
    if (!sameLedger)
        Lv1->scrollToTop();
    m_shown.accountId = req.accountId;
    m_shown.accountName = txtAccountName->text();
    m_shown.header = lblHeader->text();
    m_shown.dateText = lblDate->text();
    m_shown.from = req.from;
    m_shown.to = req.to;
    m_shown.lines.clear();
    m_shown.request = req;
    m_shown.opening = summary.opening;
    m_shown.openingValue = summary.openingValue;
    if (whole) {
        showSummary(summary);
    } else {
        // Until the sums come: the lines and their running balances show,
        // the figures of the whole period are left blank.
        m_summing = true;
        m_totals = Totals();
        m_lineCount = 0;
        for (QLabel *l : {lblTotalDebit, lblTotalCredit, lblBalance, lblUnit, lblWeight, lblTotalEntires})
            l->clear();
        QStringList shown = m_model->headings;
        const QStringList base = BaseHeadings(m_columns);
        shown[Debit] = base.at(Debit);
        shown[Credit] = base.at(Credit);
        m_model->setHeadings(shown);
        m_shown.headings = shown;
        ProgressBar1->setRange(0, 0);
        // Started once the window's pending paints are done, so the first
        // screen is not shared with the sums on a busy processor.
        QTimer::singleShot(0, this, [this, req] {
            if (!m_summing || !frmLedgerParts::sameRequest(m_loaded, req))
                return;
            // Books held in memory have no file another connection could read.
            if (!QFileInfo::exists(gCompanyDb.path())) {
                summarizeNow();
                return;
            }
            m_sums->start(
                gCompanyDb.path(),
                [this, req](const Db &db) -> std::function<void()> {
                    auto s = std::make_shared<Summary>(Summarize(db, req));
                    return [this, s] { showSummary(*s); };
                },
                [this](const std::exception &e) {
                    m_summing = false;
                    ProgressBar1->hide();
                    ShowError(e);
                });
        });
    }
    SelectLine(0);
    Lv1->setFocus();
}

bool frmLedger::Summing() const
{
    return m_summing;
}

void frmLedger::showSummary(const LedgerView::Summary &summary)
{
    using namespace LedgerView;
    m_summing = false;
    m_totals = summary.totals;
    ProgressBar1->setRange(0, std::max(1, summary.postings));
    ProgressBar1->setValue(std::max(1, summary.postings));
    ProgressBar1->hide();
    TotAmt();
    lblBalance->setText(summary.balance);
    m_shown.balance = summary.balance;
    m_lineCount = summary.lines;
    const int row = CurrentLine();
    lblTotalEntires->setText(EntriesText(row < 0 ? 1 : row + 1, std::max(m_lineCount, LineCount())));
}

// The sums of a period still being summed, read here and now (a print or
// a workbook wants them before it starts).
void frmLedger::summarizeNow()
{
    if (!m_summing)
        return;
    m_sums->cancel();
    m_summing = false;
    try {
        showSummary(LedgerView::Summarize(gCompanyDb, m_loaded));
    } catch (const std::exception &e) {
        ProgressBar1->hide();
        ShowError(e);
    }
}

void frmLedger::TotAmt()
{
    // Nothing to show until a long period's sums come.
    if (m_summing)
        return;
    // The whole period's, whether or not its lines are all read yet.
    const LedgerView::Totals t = m_totals;
    lblTotalDebit->setText(t.debit);
    lblTotalCredit->setText(t.credit);
    lblUnit->setText(t.unit);
    lblWeight->setText(t.weight);
    lblBalance->setText(QStringLiteral("0"));
    const QStringList headings = LedgerView::Headings(m_columns, t);
    // A load under a kind that keeps the headings keeps their first column too.
    QStringList shown = m_model->headings;
    shown[LedgerView::Debit] = headings.at(LedgerView::Debit);
    shown[LedgerView::Credit] = headings.at(LedgerView::Credit);
    m_model->setHeadings(shown);
    m_shown.totals = t;
    m_shown.headings = shown;
}

void frmLedger::showLineDetails(int row)
{
    if (row < 0 || LineCount() == 0)
        return;
    lblNarration->setText(LineText(row, LedgerView::Particulars));
    lblOppositeAccountName->setText(LineText(row, LedgerView::Name));
    // Of every line of the period, read or not yet (once counted).
    if (!m_summing)
        lblTotalEntires->setText(LedgerView::EntriesText(row + 1, std::max(m_lineCount, LineCount())));
}

void frmLedger::cmdOK1_Click()
{
    lblDate->setText(FormatDMY(dtpFromDate->date()) + QStringLiteral(" To : ") + FormatDMY(dtpToDate->date()));
    fraDateRange->hide();
    load();
}

LedgerPrint::Shown frmLedger::Loaded()
{
    summarizeNow();
    LedgerPrint::Shown s = m_shown;
    s.lineCount = m_lineCount;
    s.lines.clear();
    if (s.request.accountId == 0)
        s.lines = m_model->lines;  // nothing loaded: the list as it stands
    return s;
}

void frmLedger::cmdPrint_Click()
{
    try {
        // Every line of the load, read again a stretch at a time as the
        // preview's pages are counted and shown.
        ReportPrintPipeline::HandOver h;
        h.layout = QStringLiteral("Ledger.rpt");
        h.orderByN1 = true;
        h.rows = LedgerPrint::PrintSource(gCatalogDb, gCompanyDb, Loaded());
        ReportPrintPipeline::Show(h);
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

void frmLedger::Lv1ExportToExcel()
{
    LedgerPrint::Shown shown;
    try {
        shown = Loaded();
    } catch (const std::exception &e) {
        ShowError(e);
        return;
    }
    QPointer<frmLedger> self(this);
    const QString path = DayBookWindowParts::WriteWorkbook(
        this, QStringLiteral("Ledger"),
        [shown](const QString &at, const WorkStep &step) {
            LedgerPrint::WriteWorkbook(at, gCompanyName, gCompanyDb, shown, step);
        },
        [](qint64 done, qint64 total) {
            return done >= total ? QStringLiteral("Finishing the workbook ...")
                                 : QStringLiteral("Written %1 of %2 lines").arg(done).arg(total);
        });
    if (self && !path.isEmpty())
        m_lastWorkbook = path;
}

void frmLedger::OpenSelectedRecord()
{
    openLine(CurrentLine());
}

void frmLedger::openLine(int row)
{
    // The line's id as its cell holds it: the opening line's empty id opens
    // nothing.
    if (row < 0)
        return;
    try {
        OpenVoucherForEdit(LineText(row, LedgerView::Id));
    } catch (const std::exception &e) {
        frmLedgerParts::showOpenError(e);
    }
}

void frmLedger::CopyJournal()
{
    // Copying needs the payment window's loader; without it the key is off.
    static const QString kCopy = QStringLiteral("Copy Journal");
    if (!VoucherOpeners::HasLoader(kCopy))
        return;
    const int row = CurrentLine();
    if (row < 0)
        return;
    const QString idText = LineText(row, LedgerView::Id);
    if (idText.isEmpty() || idText == QLatin1String("0"))
        return;
    const qint64 id = static_cast<qint64>(Val(idText));
    try {
        QSqlQuery q = gCompanyDb.query(QStringLiteral("SELECT TransactionType FROM Voucher WHERE VoucherID = ?"), {id});
        if (!q.next() || q.value(0).toString() != QLatin1String("Journal"))
            return;
        if (!UserRights::RequireAction(UserRights::kAccountVoucher, UserRights::Right::Add))
            return;
        gOpenRecordID = id;
        VoucherOpeners::OpenWithLoader(kCopy, id);
    } catch (const std::exception &e) {
        frmLedgerParts::showOpenError(e);
    }
}

void frmLedger::ShowPeriodPanel()
{
    fraDateRange->show();
    lblName->setText(txtAccountName->text());
    txtFromDate->setFocus();
}

void frmLedger::ShowSummary()
{
    static const QString kSummary = QStringLiteral("frmMonthlySummary");
    if (!Windows::IsRegistered(kSummary) || !UserRights::CanOpenWindow(kSummary))
        return;
    // An open summary is refilled where it stands; a closed one opens filled.
    QWidget *w = Windows::Find(kSummary);
    if (!w)
        w = Windows::Show(kSummary);
    if (!w)
        return;
    QMetaObject::invokeMethod(w, "ShowAccount", Q_ARG(QString, txtAccountName->text()));
}

void frmLedger::EditAccount()
{
    gOpenContext = ModVoucherUpdate::kAccountNameWord;
    gOpenRecordName = txtAccountName->text();
    ModVoucherUpdate::LoadAccountForEdit();
}

void frmLedger::BookViewToggle()
{
    const QString next = LedgerView::NextViewText(txtTranType->text());
    if (next.isEmpty())
        return;
    txtTranType->setText(next);
    lblHeader->setText(LedgerView::HeaderPrefix(LedgerView::ViewOf(next)) + txtAccountName->text());
}

bool frmLedger::windowKey(QKeyEvent *k)
{
    const Qt::KeyboardModifiers mods = k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    switch (k->key()) {
    case Qt::Key_Escape:
        Windows::Close(this);
        return true;
    case Qt::Key_F1:
        EditAccount();
        return true;
    case Qt::Key_F2:
        ShowPeriodPanel();
        return true;
    case Qt::Key_F8:
        ShowSummary();
        return true;
    case Qt::Key_F9:
        BookViewToggle();
        return true;
    case Qt::Key_F12:
        // No window answers for an account's receivables: the key does nothing.
        return true;
    case Qt::Key_E:
        if (mods == Qt::AltModifier) {
            Lv1ExportToExcel();
            return true;
        }
        break;
    default:
        break;
    }
    return false;
}

bool frmLedger::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Lv1->viewport() && event->type() == QEvent::Resize)
        fitParticulars();
    if (watched == lblCloseX && event->type() == QEvent::MouseButtonRelease) {
        fraDateRange->hide();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        if (windowKey(k))
            return true;
        if (watched == Lv1) {
            const Qt::KeyboardModifiers mods = k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                OpenSelectedRecord();
                return true;
            }
            if (k->key() == Qt::Key_C && mods == Qt::ControlModifier) {
                CopyJournal();
                return true;
            }
            // To the period's last line: the rest is read first.
            if (k->key() == Qt::Key_End)
                m_model->fetchAll();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmLedger::keyPressEvent(QKeyEvent *event)
{
    if (!windowKey(event))
        QWidget::keyPressEvent(event);
}

namespace LedgerWindow {

QWidget *OpenLedger(qint64 accountId, const QDate &from, const QDate &to, const QString &entryType, const QString &view)
{
    static const QString kLedger = QStringLiteral("frmLedger");
    if (!Windows::IsRegistered(kLedger) || !UserRights::CanOpenWindow(kLedger))
        return nullptr;
    QString name, group;
    try {
        QSqlQuery q = gCompanyDb.query(
            QStringLiteral("SELECT AccountName, AccountsGroupName FROM Account WHERE AccountID = ?"), {accountId});
        if (q.next()) {
            name = q.value(0).toString();
            group = q.value(1).toString();
        }
    } catch (const std::exception &e) {
        ShowError(e);
        return nullptr;
    }
    auto *w = static_cast<frmLedger *>(Windows::Show(kLedger));
    if (!w)
        return nullptr;
    w->txtAccountName->setText(name);
    w->txtAccountID->setText(QString::number(accountId));
    w->lblGroupName->setText(group);
    if (!view.isEmpty())
        w->txtTranType->setText(view);
    w->lblHeader->setText(LedgerView::HeaderPrefix(LedgerView::ViewOf(w->txtTranType->text())) + name);
    w->lblDate->setText(FormatDMY(from) + QStringLiteral(" To : ") + FormatDMY(to));
    w->txtEntryType->setText(entryType);
    w->dtpFromDate->setDate(from);
    w->dtpToDate->setDate(to);
    w->load();
    return w;
}

}  // namespace LedgerWindow
