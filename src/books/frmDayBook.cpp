#include "books/frmDayBook.h"

#include <QtCore/QPointer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>
#include <limits>

#include "books/DayBookRowsModel.h"
#include "books/DayBookWindowParts.h"
#include "common/Db.h"
#include "common/Facades.h"
#include "common/SaveNotice.h"
#include "common/TypedSearch.h"
#include "common/VoucherOpeners.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modDates.h"
#include "printing/ReportPrintPipeline.h"
#include "ui/controls/period/PeriodPanel.h"
#include "ui/controls/progress/WorkProgress.h"

GARNAVO_REGISTER_WINDOW(frmDayBook)

namespace frmDayBookParts {
QLineEdit *searchBox(QWidget *parent, const char *name)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    return e;
}
// The lines read at a time: some screens of the list, whole days.
constexpr size_t kScreens = 200;

bool sameQuery(const DayBook::Query &a, const DayBook::Query &b)
{
    return a.from == b.from && a.to == b.to && a.view == b.view && a.account == b.account && a.kind == b.kind &&
           a.narration == b.narration && a.amount == b.amount;
}

// How far a reload reads: the first screens, every day before the one the
// list had not read yet, or the whole period.
struct Reach {
    bool all = false;
    QDate before;
};
}  // namespace frmDayBookParts

// What a load reads: the first lines, where its pager has come to, and the
// totals of every line the query lists.
struct frmDayBook::Read {
    std::vector<DayBook::Line> lines;
    DayBook::Pager::Place place;
    DayBook::Totals totals;

    static Read Of(const Db &db, const DayBook::Query &q, const frmDayBookParts::Reach &reach)
    {
        Read r;
        DayBook::Pager pager(db, q);
        if (reach.before.isValid())
            pager.fetchBefore(&r.lines, reach.before);
        if (reach.all)
            pager.fetch(&r.lines, std::numeric_limits<size_t>::max());
        if (r.lines.size() < frmDayBookParts::kScreens)
            pager.fetch(&r.lines, frmDayBookParts::kScreens - r.lines.size());
        r.place = pager.place();
        // The totals of the lines read and of the days still to read.
        r.totals = DayBook::Total(db, q, r.lines, r.place);
        return r;
    }
};

frmDayBook::frmDayBook()
{
    using namespace frmDayBookParts;
    using namespace DayBookWindowParts;
    setObjectName(QStringLiteral("frmDayBook"));
    setWindowTitle(QStringLiteral("DAY BOOK"));
    auto *root = new QVBoxLayout(this);

    auto *top = new QHBoxLayout;
    lblHeader = Header(this, QStringLiteral("DAY BOOK"));
    period = new PeriodPanel(PeriodVariants::Of(QStringLiteral("frmDayBook")), this);
    period->setObjectName(QStringLiteral("period"));
    cmdOK = period->cmdOK;
    cmdPrint = Button(this, "cmdPrint", QStringLiteral("&Print"));
    cmdClose = Button(this, "cmdClose", QStringLiteral("&Close"));
    top->addWidget(lblHeader);
    top->addStretch(1);
    top->addWidget(period);
    top->addWidget(cmdPrint, 0, Qt::AlignBottom);
    top->addWidget(cmdClose, 0, Qt::AlignBottom);
    root->addLayout(top);

    // A search tests every line of the period on a connection of its own:
    // it starts with the key that asks for it (no pause), and a newer key
    // stops it, so the list of the last key comes as soon as it is read.
    m_search = new TypedSearch(this, [this] { GetSimpleSearch(); }, 0);
    auto *search = new QGridLayout;
    txtSearch = searchBox(this, "txtSearch");
    txtSearch1 = searchBox(this, "txtSearch1");
    txtSearch2 = searchBox(this, "txtSearch2");
    txtSearch3 = searchBox(this, "txtSearch3");
    const char *captions[4] = {"Account Name", "TransactionType", "Narration", "Amount"};
    QLineEdit *boxes[4] = {txtSearch, txtSearch1, txtSearch2, txtSearch3};
    for (int k = 0; k < 4; ++k) {
        search->addWidget(new QLabel(QString::fromLatin1(captions[k]), this), 0, k);
        search->addWidget(boxes[k], 1, k);
        m_search->follow(boxes[k]);
    }
    auto *examples = new QVBoxLayout;
    const char *const exampleNames[3] = {"Label9", "Label10", "Label11"};
    const char *const exampleTexts[3] = {"Search Example", ">1000 , <=500 <>500", "1000-5000    60,70,80,85"};
    for (int k = 0; k < 3; ++k) {
        auto *l = new QLabel(QString::fromLatin1(exampleTexts[k]), this);
        l->setObjectName(QString::fromLatin1(exampleNames[k]));
        examples->addWidget(l);
    }
    search->addLayout(examples, 0, 4, 2, 1);
    search->setColumnStretch(5, 1);
    root->addLayout(search);

    model = new DayBookRowsModel({QStringLiteral("ID"), QStringLiteral("Date"), QStringLiteral("Type"),
                                  QStringLiteral("VoucherID"), QStringLiteral("Account"), QStringLiteral("Remarks"),
                                  QStringLiteral("Debit"), QStringLiteral("Credit")},
                                 this);
    model->setCentred(2);
    model->setRightAligned(6);
    model->setRightAligned(7);
    Lv1 = MakeBookListView(this, "Lv1", model, {0, 1500, 1200, 0, 4000, 3500, 2000, 2000});
    Lv1->installEventFilter(this);
    root->addWidget(Lv1, 1);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setVisible(false);
    root->addWidget(ProgressBar1);

    txtV1 = ValueBox(this, "txtV1");
    txtV2 = ValueBox(this, "txtV2");
    root->addLayout(Totals(this, {{QStringLiteral("Total Dr."), txtV1}, {QStringLiteral("Total Cr."), txtV2}}));

    connect(cmdOK, &QPushButton::clicked, this, &frmDayBook::GetSimpleSearch);
    SaveNotice::Follow(this, cmdOK);
    connect(cmdPrint, &QPushButton::clicked, this, &frmDayBook::PrintList);
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
    connect(Lv1, &QTableView::doubleClicked, this, [this] { OpenSelectedRecord(); });
    period->setUp();
    resize(1000, 600);
}

bool frmDayBook::Searching() const
{
    return m_search->searching();
}

int frmDayBook::StaleSearches() const
{
    return m_search->staleCount();
}

void frmDayBook::GetSimpleSearch()
{
    // The list's pager is reading the rest of the period: the reload follows.
    if (m_readingAll) {
        m_reloadWaiting = true;
        return;
    }
    m_search->now();
    DayBook::Query q;
    q.from = period->fromDate();
    q.to = period->toDate();
    q.view = lblHeader->text();
    q.account = txtSearch->text();
    q.kind = txtSearch1->text();
    q.narration = txtSearch2->text();
    q.amount = txtSearch3->text();
    ProgressBar1->setVisible(true);
    ProgressBar1->setValue(0);
    // The totals come from the ledger's sums and the list reads its lines a
    // few screens at a time, so a year of lines opens as quickly as a day.
    const bool sameList = m_pager && frmDayBookParts::sameQuery(q, m_loaded);
    // The same list again (after a save elsewhere) reads as far as the
    // user had read, so it stays where it was; another starts at its top.
    frmDayBookParts::Reach reach;
    if (sameList && !m_pager->atEnd())
        reach.before = m_pager->nextDay();
    reach.all = sameList && m_pager->atEnd();
    auto failed = [this](const std::exception &e) {
        ProgressBar1->setVisible(false);
        ::ShowError(e);
    };
    if (!DayBook::Searched(q)) {
        Read read;
        try {
            read = Read::Of(gCompanyDb, q, reach);
        } catch (const std::exception &e) {
            failed(e);
            return;
        }
        showRead(q, std::move(read));
        return;
    }
    // A search tests every line of the period: it is read on a connection
    // of its own, and the window stays live while it runs.
    m_search->read(
        gCompanyDb.path(),
        [this, q, reach](const Db &db) -> std::function<void()> {
            auto read = std::make_shared<Read>(Read::Of(db, q, reach));
            return [this, q, read] { showRead(q, std::move(*read)); };
        },
        failed);
}

void frmDayBook::showRead(const DayBook::Query &q, Read &&read)
{
    const bool sameList = m_pager && frmDayBookParts::sameQuery(q, m_loaded);
    m_lines = std::move(read.lines);
    m_pager = std::make_unique<DayBook::Pager>(gCompanyDb, q, read.place);
    m_loaded = q;
    m_totals = read.totals;
    model->reset(
        int(m_lines.size()), [this](int row, int column) { return DayBook::ColumnText(m_lines[size_t(row)], column); }, {},
        {}, [this](bool all) -> int {
            // While Ctrl+End reads the rest with the windows answering, the view
            // may ask for more as it lays itself out: that waits for the read.
            if (m_readingAll && !all)
                return -1;
            if (!m_pager || m_pager->atEnd())
                return 0;
            const size_t before = m_lines.size();
            try {
                m_pager->fetch(&m_lines, all ? std::numeric_limits<size_t>::max() : frmDayBookParts::kScreens);
            } catch (const WorkCancelled &) {
                // The user stopped the read: the lines read before stay, the
                // rest is read when asked for again.
                m_lines.resize(before);
                return -1;
            } catch (const std::exception &e) {
                // The lines read stay listed; the rest waits for a reload.
                m_lines.resize(before);
                m_pager.reset();
                ::ShowError(e);
                return 0;
            }
            showTotals();
            return int(m_lines.size() - before);
        });
    if (!sameList)
        Lv1->scrollToTop();
    txtV1->setText(m_totals.debit);
    txtV2->setText(m_totals.credit);
    ProgressBar1->setVisible(false);
}

void frmDayBook::showTotals()
{
    // The list has read more of its lines: its totals are those of the
    // lines as they are now listed (another counter may have saved since
    // the load) and of the days still to read. A search's rest is not read
    // again for every screen: its totals follow once it is read to its end.
    if (!m_pager || (DayBook::Searched(m_loaded) && !m_pager->atEnd()))
        return;
    try {
        m_totals = DayBook::Total(gCompanyDb, m_loaded, m_lines, m_pager->place());
    } catch (const std::exception &e) {
        ::ShowError(e);
        return;
    }
    txtV1->setText(m_totals.debit);
    txtV2->setText(m_totals.credit);
}

frmDayBook::~frmDayBook()
{
    // The list lets go of the lines and their reader before they go: the
    // view still lays itself out as the window is taken down.
    model->reset(0, {});
    m_search->now();
}

void frmDayBook::FetchAll()
{
    model->fetchAll();
}

void frmDayBook::ReadToEnd()
{
    if (!m_pager || m_pager->atEnd()) {
        model->fetchAll();
        return;
    }
    QPointer<frmDayBook> self(this);
    {
        WorkProgress work(QStringLiteral("Reading the day book to the end of the period ..."), this);
        m_pager->setStep(work.stepper([](qint64, qint64) {
            return QStringLiteral("The list goes to its last line once every line is read.");
        }));
        m_readingAll = true;
        model->fetchAll();
        if (!self)
            return;
        m_readingAll = false;
        if (m_pager)
            m_pager->setStep({});
    }
    if (m_reloadWaiting) {
        m_reloadWaiting = false;
        GetSimpleSearch();
    }
}

void frmDayBook::BookViewToggle()
{
    lblHeader->setText(DayBook::NextViewTitle(lblHeader->text()));
}

void frmDayBook::OpenSelectedRecord()
{
    const QModelIndex at = Lv1->currentIndex();
    if (!at.isValid() || size_t(at.row()) >= m_lines.size())
        return;
    gOpenRecordID = m_lines[size_t(at.row())].voucherId;
    ::OpenVoucherForEdit();
}

void frmDayBook::PrintList()
{
    // The print is headed with the view and period the list was loaded for.
    const DayBook::Query shown = m_loaded;
    if (!shown.from.isValid()) {  // nothing loaded yet: an empty list of the panel's period
        DayBookWindowParts::ShowPrint(QStringLiteral("DayBook.rpt"), [this, shown] {
            DayBook::StagePrint(gCatalogDb, gCompanyDb, {}, m_totals, shown.view, period->fromDate(), period->toDate());
        });
        return;
    }
    // Every line of the loaded period, read a stretch at a time as the
    // preview's pages are counted and shown.
    DayBookWindowParts::ShowRows(QStringLiteral("DayBook.rpt"), [this, shown] {
        return DayBook::PrintRows(gCatalogDb, gCompanyDb, shown, shown.view);
    });
}

void frmDayBook::Lv1ExportToExcel()
{
    const DayBook::Query shown = m_loaded;
    if (!shown.from.isValid()) {
        ::ShowError(0, QStringLiteral("Load the day book first (OK), then export it."));
        return;
    }
    QPointer<frmDayBook> self(this);
    const QString path = DayBookWindowParts::WriteWorkbook(
        this, QStringLiteral("Day Book"),
        [shown](const QString &at, const WorkStep &step) {
            DayBook::WriteWorkbook(at, gCompanyName, gCompanyDb, shown, shown.view, step);
        },
        [shown](qint64 done, qint64 total) {
            return done >= total ? QStringLiteral("Finishing the workbook ...")
                                 : QStringLiteral("Written to %1").arg(FormatDMY(shown.from.addDays(done - 1)));
        });
    if (self && !path.isEmpty())
        m_lastWorkbook = path;
}

bool frmDayBook::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Lv1 && DayBookWindowParts::IsEnter(event)) {
        OpenSelectedRecord();
        return true;
    }
    // To the period's last line: the rest is read first.
    if (watched == Lv1 && event->type() == QEvent::KeyPress) {
        const auto *k = static_cast<QKeyEvent *>(event);
        if (k->key() == Qt::Key_End && (k->modifiers() & Qt::ControlModifier))
            ReadToEnd();
    }
    return QWidget::eventFilter(watched, event);
}

void frmDayBook::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        Windows::Close(this);
        return;
    }
    if (event->key() == Qt::Key_F9) {
        BookViewToggle();
        return;
    }
    if (event->key() == Qt::Key_E && (event->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::ShiftModifier)) == Qt::AltModifier) {
        Lv1ExportToExcel();
        return;
    }
    QWidget::keyPressEvent(event);
}
