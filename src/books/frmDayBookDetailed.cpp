/*
 * Builds a window of two stacked pages: the options page decides what DayBookDetailed::Build
 * reads, and the list page shows the rows it returns. cmdOK_Click keeps those rows in m_rows with
 * the period they were built for, then resets the model with callbacks that read cells straight
 * out of m_rows. Opening a voucher and printing start from the same m_rows, so what is opened or
 * printed belongs to the last successful build, whatever the panel says by then. Any change to
 * m_rows has to be followed by a model reset, or the callbacks would index rows that are gone.
 */
#include "books/frmDayBookDetailed.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedLayout>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

#include "books/DayBookRowsModel.h"
#include "books/DayBookWindowParts.h"
#include "common/Db.h"
#include "common/Facades.h"
#include "common/SaveNotice.h"
#include "common/VoucherOpeners.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modDates.h"
#include "common/modWindowHelpers.h"
#include "printing/ReportPrintPipeline.h"
#include "ui/controls/period/PeriodPanel.h"

GARNAVO_REGISTER_WINDOW(frmDayBookDetailed)

namespace frmDayBookDetailedParts {
// Both pages carry the same caption, so the two labels are made here and differ only in parent and
// object name.
QLabel *title(QWidget *parent, const char *name)
{
    auto *l = new QLabel(QStringLiteral("DAY BOOK CUM CASH BOOK"), parent);
    l->setObjectName(QString::fromLatin1(name));
    QFont f = l->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 3);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, VbColor(0xC00000));
    l->setPalette(p);
    return l;
}
QCheckBox *option(QWidget *parent, const char *name, const char *caption, bool ticked)
{
    auto *c = new QCheckBox(QString::fromLatin1(caption), parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setChecked(ticked);
    QPalette p = c->palette();
    p.setColor(QPalette::WindowText, VbColor(0x0000C0));
    c->setPalette(p);
    return c;
}
// A row's printing-side colour for the grey narration lines.
const QColor kNarrationGrey = VbColor(0x404040);
}  // namespace frmDayBookDetailedParts

frmDayBookDetailed::frmDayBookDetailed()
{
    using namespace frmDayBookDetailedParts;
    setObjectName(QStringLiteral("frmDayBookDetailed"));
    setWindowTitle(QStringLiteral("DAY BOOK DETAILED"));
    // Given the window as its parent, the stacked layout becomes the window's own layout and shows
    // one page at a time. Both pages live as long as the window, so the option boxes keep their
    // ticks while the list is in front.
    m_layers = new QStackedLayout(this);

    // The options panel.
    fraDetails = new QFrame(this);
    fraDetails->setObjectName(QStringLiteral("fraDetails"));
    // A child widget does not paint its palette's Window colour by itself; without this flag the
    // colour set below would not show. The same holds for fraJForm.
    fraDetails->setAutoFillBackground(true);
    QPalette pal = fraDetails->palette();
    pal.setColor(QPalette::Window, VbColor(0xF3F3ED));
    fraDetails->setPalette(pal);
    auto *options = new QHBoxLayout(fraDetails);
    fraJForm = new QFrame(fraDetails);
    fraJForm->setObjectName(QStringLiteral("fraJForm"));
    fraJForm->setFixedWidth(60);
    fraJForm->setAutoFillBackground(true);
    QPalette white = fraJForm->palette();
    white.setColor(QPalette::Window, Qt::white);
    fraJForm->setPalette(white);
    options->addWidget(fraJForm);
    auto *panel = new QVBoxLayout;
    lblHeader1 = title(fraDetails, "lblHeader1");
    panel->addWidget(lblHeader1);
    panel->addWidget(new QLabel(QStringLiteral("Select Date Range"), fraDetails));
    period = new PeriodPanel(PeriodVariants::Of(QStringLiteral("frmDayBookDetailed")), fraDetails);
    period->setObjectName(QStringLiteral("period"));
    // The OK button belongs to the period panel; this pointer only gives it a name here, for the
    // connection below and for the last step of the Enter order in eventFilter.
    cmdOK = period->cmdOK;
    panel->addWidget(period);
    chkPrintItemDetails = option(fraDetails, "chkPrintItemDetails", "Print Item Details", true);
    // The one box that starts unticked: Build is asked for narration rows only once the user wants
    // them.
    chkPrintBillNo = option(fraDetails, "chkPrintBillNo", "Show Bill No. && Narration Each Entry", false);
    chkCompanyName = option(fraDetails, "chkCompanyName", "Print Company Name on every Page", true);
    chkPrintDailySalePurchase = option(fraDetails, "chkPrintDailySalePurchase", "Print Daily Sale and Purchase Summary", true);
    chkShowCashEntries = option(fraDetails, "chkShowCashEntries", "Show Cash Entries", true);
    chkShowCreditEntries = option(fraDetails, "chkShowCreditEntries", "Show Credit Entries", true);
    // The caption's "&&" shows one ampersand.
    chkPrintBillNo->setText(QStringLiteral("Show Bill No. && Narration Each Entry"));
    // The filter lets Enter step through the boxes. The order of the steps is kept in eventFilter,
    // so a new box has to be added in both places.
    for (QCheckBox *c : {chkPrintItemDetails, chkPrintBillNo, chkCompanyName, chkPrintDailySalePurchase, chkShowCashEntries,
                         chkShowCreditEntries}) {
        panel->addWidget(c);
        c->installEventFilter(this);
    }
    cmdClose = new QPushButton(QStringLiteral("&Close"), fraDetails);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdClose);
    panel->addLayout(buttons);
    panel->addStretch(1);
    options->addLayout(panel);
    options->addStretch(1);

    // The list with its top bar.
    m_listPage = new QWidget(this);
    m_listPage->setObjectName(QStringLiteral("picList"));
    auto *listLayout = new QVBoxLayout(m_listPage);
    fraTop = new QFrame(m_listPage);
    fraTop->setObjectName(QStringLiteral("fraTop"));
    auto *top = new QHBoxLayout(fraTop);
    lblHeader = title(fraTop, "lblHeader");
    lblDate = new QLabel(fraTop);
    lblDate->setObjectName(QStringLiteral("lblDate"));
    cmdPrint = new QPushButton(QStringLiteral("&Print"), fraTop);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdClose1 = new QPushButton(QStringLiteral("&Back"), fraTop);
    cmdClose1->setObjectName(QStringLiteral("cmdClose1"));
    top->addWidget(lblHeader);
    top->addWidget(lblDate, 1);
    top->addWidget(cmdPrint);
    top->addWidget(cmdClose1);
    listLayout->addWidget(fraTop);
    QStringList headings;
    QList<int> widths;
    // Headings and widths are filled in one pass over kColumns, so entry c of either list belongs
    // to column c.
    for (int c = 0; c < DayBookDetailed::kColumns; ++c) {
        headings << DayBookDetailed::Heading(c);
        widths << DayBookDetailed::WidthTwips(c);
    }
    model = new DayBookRowsModel(headings, this);
    // The columns repeat at a distance of five: 3 and 4 on the left match 8 and 9 on the right,
    // just as the grey cells in cmdOK_Click sit in columns 1 and 6.
    for (int c : {3, 4, 8, 9})
        model->setRightAligned(c);
    Lv1 = MakeBookListView(m_listPage, "Lv1", model, widths);
    Lv1->installEventFilter(this);
    listLayout->addWidget(Lv1, 1);
    ProgressBar1 = new QProgressBar(m_listPage);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setVisible(false);
    listLayout->addWidget(ProgressBar1);

    m_layers->addWidget(fraDetails);
    m_layers->addWidget(m_listPage);
    m_layers->setCurrentWidget(fraDetails);

    connect(cmdOK, &QPushButton::clicked, this, &frmDayBookDetailed::cmdOK_Click);
    SaveNotice::Follow(this, cmdOK);
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
    connect(cmdClose1, &QPushButton::clicked, this, [this] {
        ShowOptions();
        period->txtFromDate->setFocus();
    });
    connect(cmdPrint, &QPushButton::clicked, this, &frmDayBookDetailed::PrintList);
    connect(Lv1, &QTableView::doubleClicked, this, [this] { OpenSelectedRecord(); });
    period->setUp();
    resize(1100, 620);
}

void frmDayBookDetailed::ShowOptions()
{
    m_layers->setCurrentWidget(fraDetails);
}

// Runs the whole build before it returns. The dates are read once into from and to, so the
// caption, the query and the remembered period cannot differ within one run.
void frmDayBookDetailed::cmdOK_Click()
{
    m_layers->setCurrentWidget(m_listPage);
    const QDate from = period->fromDate(), to = period->toDate();
    lblDate->setText(QStringLiteral("From ") + FormatDMY(from) + QStringLiteral(" To ") + FormatDMY(to));
    ProgressBar1->setVisible(true);
    ProgressBar1->setValue(0);
    // chkCompanyName is left out of the options because it does not affect the rows; PrintList
    // reads it when the report is staged, so changing it needs no new build.
    DayBookDetailed::Options o;
    o.itemDetails = chkPrintItemDetails->isChecked();
    o.narrationRows = chkPrintBillNo->isChecked();
    o.dailySummary = chkPrintDailySalePurchase->isChecked();
    o.cashEntries = chkShowCashEntries->isChecked();
    o.creditEntries = chkShowCreditEntries->isChecked();
    try {
        // The assignment happens only if Build returns. When it throws, m_rows, the loaded dates
        // and the model all stay those of the previous build and still fit each other.
        m_rows = DayBookDetailed::Build(gCompanyDb, from, to, o);
    } catch (const std::exception &e) {
        ::ShowError(e);
        return;
    }
    // Stored only after a successful build, because PrintList takes a valid m_loadedFrom as the
    // sign that a list has been loaded.
    m_loadedFrom = from;
    m_loadedTo = to;
    // The callbacks capture this and look up m_rows at each call, so they need the row count given
    // here to match m_rows. The second one picks the text colour.
    model->reset(
        int(m_rows.size()), [this](int row, int column) { return m_rows[size_t(row)].cells[size_t(column)]; },
        [this](int row, int column) {
            const DayBookDetailed::Row &r = m_rows[size_t(row)];
            // Each side has its own flag: a row with greyLeft set and greyRight clear is grey in
            // column 1 but not in column 6. Other cells get an invalid QColor, meaning no colour
            // of their own.
            if ((column == 1 && r.greyLeft) || (column == 6 && r.greyRight))
                return frmDayBookDetailedParts::kNarrationGrey;
            return QColor();
        });
    ProgressBar1->setVisible(false);
}

void frmDayBookDetailed::OpenSelectedRecord()
{
    const QModelIndex at = Lv1->currentIndex();
    // With nothing selected the index is invalid, and the row is checked against m_rows before it
    // is used as a subscript.
    if (!at.isValid() || size_t(at.row()) >= m_rows.size())
        return;
    // The voucher is looked up by cell, not by row alone, so the column the user is on counts. An
    // id of 0 means there is no voucher to open there.
    const qint64 id = DayBookDetailed::VoucherAt(m_rows[size_t(at.row())], at.column());
    if (!id)
        return;
    // OpenVoucherForEdit takes no argument; the id reaches it through this global, which must be
    // set first.
    gOpenRecordID = id;
    ::OpenVoucherForEdit();
}

void frmDayBookDetailed::PrintList()
{
    // The company name heads every page, or only the first.
    auto companyOnce = [](Report::BandFormat &f) {
        // Anything but "N" counts as every page, an empty value included.
        const bool everyPage = f.value(QStringLiteral("T17")).toString() != QLatin1String("N");
        const bool pageHeader = f.band->kind == Report::BandKind::PageHeader;
        const bool reportHeader = f.band->kind == Report::BandKind::ReportHeader;
        // Bands of other kinds pass through untouched.
        if (!pageHeader && !reportHeader)
            return;
        // Exactly one of the two headers shows the company objects. With T17 at "N" those in the
        // page header are hidden and those in the report header shown; otherwise it is the other
        // way round. Objects without a definition are skipped, as they have no name to test.
        for (Report::FormattedObject &o : f.objects)
            if (o.def && o.def->name.startsWith(QLatin1String("company")))
                o.visible = pageHeader ? everyPage : !everyPage;
    };
    DayBookWindowParts::ShowPrint(
        QStringLiteral("daybookcumcashbook.rpt"),
        [this] {
            // Before the first build m_loadedFrom is still a null date, so an empty list is staged
            // for the panel's period. Later the loaded dates are used, even if the panel has been
            // changed since.
            const bool loaded = m_loadedFrom.isValid();
            DayBookDetailed::StagePrint(gCatalogDb, gCompanyDb, m_rows, loaded ? m_loadedFrom : period->fromDate(),
                                        loaded ? m_loadedTo : period->toDate(), chkCompanyName->isChecked());
        },
        companyOnce);
}

bool frmDayBookDetailed::eventFilter(QObject *watched, QEvent *event)
{
    if (DayBookWindowParts::IsEnter(event)) {
        if (watched == Lv1) {
            OpenSelectedRecord();
            return true;
        }
        // Enter moves to the next entry: from chkShowCreditEntries, at index 5, it goes to cmdOK
        // at index 6. A widget not in the list gives -1 and keeps its normal handling. Returning
        // true stops the key from reaching the box as well.
        const QList<QWidget *> order{chkPrintItemDetails, chkPrintBillNo,     chkCompanyName, chkPrintDailySalePurchase,
                                     chkShowCashEntries,  chkShowCreditEntries, cmdOK};
        const int at = order.indexOf(qobject_cast<QWidget *>(watched));
        if (at >= 0 && at + 1 < order.size()) {
            order[at + 1]->setFocus();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmDayBookDetailed::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        // The current page decides what Esc leaves, so from the list it takes two presses to close
        // the window.
        if (m_layers->currentWidget() == fraDetails)
            Windows::Close(this);
        else
            ShowOptions();
        return;
    }
    QWidget::keyPressEvent(event);
}
