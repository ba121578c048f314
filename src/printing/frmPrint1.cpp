/*
 * Shows a report page by page and sends it on to a printer, a PDF file, an e-mail or the WhatsApp
 * queue. ShowReport and load both end in loadReport, which builds m_report from a layout and its
 * rows; every view and output works on that one object. Pages are counted in slices by a
 * zero-interval timer, so the first page appears before the total is known. Printing and PDF
 * export stop the timer, count for themselves and restart it if the count is unfinished. An error
 * while counting drops m_report, so methods that use it test it first.
 */
#include "printing/frmPrint1.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtPrintSupport/QPrinter>
#include <QtPrintSupport/QPrinterInfo>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>

#include "common/Db.h"
#include "common/Facades.h"
#include "common/ProgramFolder.h"
#include "common/Settings.h"
#include "common/SmtpMailSender.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "printing/ReportLayouts.h"
#include "printing/ReportSending.h"
#include "printing/ReportSteps.h"
#include "ui/controls/progress/WorkProgress.h"

GARNAVO_REGISTER_WINDOW(frmPrint1)

namespace frmPrint1Parts {
// Put before the layout's name in the label and removed again by loadReport and
// lblRPTFileName_DblClick, for which the label is the source of that name.
const QString kPrefix = QStringLiteral("RPT File :");
// Percentages offered at the start; setZoom adds any other value it is given.
const int kZooms[] = {50, 75, 100, 110, 115, 125, 150, 200};

// The step a print or a PDF tells its pages to: the progress window's line,
// and the page label going on with the count as the preview's own does.
WorkStep pageSteps(WorkProgress &work, const QString &done, std::function<void()> label)
{
    // A total of 0 means that the pages are still being counted: n = 120 gives "120 pages counted
    // ...", while n = 3 of 12 with "printed" gives "Page 3 of 12 printed". The label callback runs
    // first, so the page label keeps pace with the progress line.
    return work.stepper([done, label = std::move(label)](qint64 n, qint64 total) {
        label();
        return total ? QStringLiteral("Page %1 of %2 %3").arg(n).arg(total).arg(done)
                     : QStringLiteral("%1 pages counted ...").arg(n);
    });
}
}  // namespace frmPrint1Parts

frmPrint1::frmPrint1()
{
    setObjectName(QStringLiteral("frmPrint1"));
    setWindowTitle(QStringLiteral("PRINT PREVIEW"));
    // Closing the window deletes it. Work that lets events through, such as printing and PDF
    // export, must therefore check that the window still exists before touching a member.
    setAttribute(Qt::WA_DeleteOnClose);

    auto *top = new QVBoxLayout(this);
    top->setContentsMargins(6, 6, 6, 6);

    auto *bar = new QHBoxLayout;
    cmdPrint = new QPushButton(QStringLiteral("&Print"), this);
    cmdPrinterSetup = new QPushButton(QStringLiteral("Printer Setup"), this);
    cmdPDF = new QPushButton(QStringLiteral("PDF &File"), this);
    cmdEmail = new QPushButton(QStringLiteral("&Email"), this);
    cmdWhatsapp = new QPushButton(QStringLiteral("&Whatsapp"), this);
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdFirst = new QPushButton(QStringLiteral("|<"), this);
    cmdPrevious = new QPushButton(QStringLiteral("<"), this);
    cmdNext = new QPushButton(QStringLiteral(">"), this);
    cmdLast = new QPushButton(QStringLiteral(">|"), this);
    lblPage = new QLabel(this);
    cboZoom = new QComboBox(this);
    // The percentage is also stored as item data, which setZoom searches and the activated handler
    // reads back, so the shown text is never parsed.
    for (int z : frmPrint1Parts::kZooms)
        cboZoom->addItem(QStringLiteral("%1%").arg(z), z);
    const QList<QPushButton *> named = {cmdPrint, cmdPrinterSetup, cmdPDF, cmdEmail, cmdWhatsapp, cmdClose,
                                        cmdFirst, cmdPrevious, cmdNext, cmdLast};
    // Paired with the list above by position; a button added to one list needs its name at the
    // same place in the other.
    const QStringList names = {QStringLiteral("cmdPrint"),    QStringLiteral("cmdPrinterSetup"), QStringLiteral("cmdPDF"),
                               QStringLiteral("cmdEmail"),    QStringLiteral("cmdWhatsapp"),     QStringLiteral("cmdClose"),
                               QStringLiteral("cmdFirst"),    QStringLiteral("cmdPrevious"),     QStringLiteral("cmdNext"),
                               QStringLiteral("cmdLast")};
    for (int i = 0; i < named.size(); ++i)
        named[i]->setObjectName(names[i]);
    for (QPushButton *b : {cmdFirst, cmdPrevious, cmdNext, cmdLast})
        b->setFixedWidth(34);
    lblPage->setObjectName(QStringLiteral("lblPage"));
    lblPage->setMinimumWidth(90);
    cboZoom->setObjectName(QStringLiteral("cboZoom"));
    for (QWidget *w : {static_cast<QWidget *>(cmdFirst), static_cast<QWidget *>(cmdPrevious), static_cast<QWidget *>(lblPage),
                       static_cast<QWidget *>(cmdNext), static_cast<QWidget *>(cmdLast), static_cast<QWidget *>(cboZoom)})
        bar->addWidget(w);
    bar->addStretch(1);
    for (QPushButton *b : {cmdPrint, cmdPrinterSetup, cmdPDF, cmdEmail, cmdWhatsapp, cmdClose})
        bar->addWidget(b);
    top->addLayout(bar);

    fraFile = new QFrame(this);
    fraFile->setObjectName(QStringLiteral("fraFile"));
    fraFile->setFrameShape(QFrame::StyledPanel);
    auto *fileRow = new QHBoxLayout(fraFile);
    fileRow->setContentsMargins(4, 2, 4, 2);
    lblRPTFileName = new QLabel(kPrefixText(), fraFile);
    lblRPTFileName->setObjectName(QStringLiteral("lblRPTFileName"));
    lblRPTFileName->setToolTip(QStringLiteral("Double-click to open the layout in the designer"));
    lblRPTFileName->installEventFilter(this);
    fileRow->addWidget(lblRPTFileName, 1);
    top->addWidget(fraFile);

    CRViewer1 = new QScrollArea(this);
    CRViewer1->setObjectName(QStringLiteral("CRViewer1"));
    CRViewer1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    CRViewer1->setBackgroundRole(QPalette::Dark);
    // Created without a parent because the scroll area takes ownership in setWidget.
    picPage = new QLabel;
    picPage->setObjectName(QStringLiteral("picPage"));
    CRViewer1->setWidget(picPage);
    // The label keeps the size showPage gives it, that of the page image; a resizable widget would
    // be stretched to the view instead.
    CRViewer1->setWidgetResizable(false);
    top->addWidget(CRViewer1, 1);

    // Values carried between the sending commands; the user does not work with them.
    fraData = new QFrame(this);
    fraData->setObjectName(QStringLiteral("fraData"));
    auto *dataRow = new QHBoxLayout(fraData);
    // Takes the member pointer by reference, so one call creates the box, stores it in the member
    // and names it.
    auto box = [&](QLineEdit *&e, const char *name) {
        e = new QLineEdit(fraData);
        e->setObjectName(QLatin1String(name));
        dataRow->addWidget(e);
    };
    box(txtToEmail, "txtToEmail");
    box(txtMobile, "txtMobile");
    box(txtFromPartyMessage, "txtFromPartyMessage");
    box(txtDetails, "txtDetails");
    box(txtBrandingWebsite, "txtBrandingWebsite");
    box(txtBrandingMobile, "txtBrandingMobile");
    box(txtJSON, "txtJSON");
    fraData->hide();
    top->addWidget(fraData);

    connect(cmdPrint, &QPushButton::clicked, this, &frmPrint1::cmdPrint_Click);
    connect(cmdPrinterSetup, &QPushButton::clicked, this, &frmPrint1::cmdPrinterSetup_Click);
    connect(cmdPDF, &QPushButton::clicked, this, &frmPrint1::cmdPDF_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmPrint1::cmdClose_Click);
    connect(cmdEmail, &QPushButton::clicked, this, &frmPrint1::cmdEmail_Click);
    connect(cmdWhatsapp, &QPushButton::clicked, this, &frmPrint1::cmdWhatsapp_Click);
    connect(cmdFirst, &QPushButton::clicked, this, [this] { showPage(0); });
    connect(cmdPrevious, &QPushButton::clicked, this, [this] { showPage(m_page - 1); });
    connect(cmdNext, &QPushButton::clicked, this, [this] { showPage(m_page + 1); });
    connect(cmdLast, &QPushButton::clicked, this, &frmPrint1::showLastPage);
    // The activated signal comes only from a choice by the user. The setCurrentIndex call in
    // setZoom does not raise it, so the two do not call each other.
    connect(cboZoom, &QComboBox::activated, this, [this](int i) { setZoom(cboZoom->itemData(i).toInt()); });
    // The pages are counted a slice at a time, the window answering between.
    m_counting = new QTimer(this);
    // An interval of 0 fires whenever the event loop has handled its waiting events, which keeps
    // clicks and painting ahead of the counting.
    m_counting->setInterval(0);
    connect(m_counting, &QTimer::timeout, this, &frmPrint1::countOn);
    CRViewer1->installEventFilter(this);
    cboZoom->installEventFilter(this);
    // Selects the starting zoom. It goes on into showPage, so the page label and the buttons must
    // already exist; with no report yet it leaves an empty page.
    setZoom(115);
    resize(1000, 700);
}

frmPrint1::~frmPrint1() = default;

QString frmPrint1::kPrefixText()
{
    return frmPrint1Parts::kPrefix;
}

// Finishes the count in one go and blocks until it is done. Gives 0 when there is no report or
// when counting fails; use pagesKnown for a number without waiting.
int frmPrint1::pageCount()
{
    if (!m_report)
        return 0;
    if (!m_report->counted()) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        try {
            m_report->pageCount();
        } catch (const std::exception &e) {
            // Override cursors stack, so each way out has to take back the one set above, or the
            // wait cursor would stay.
            QApplication::restoreOverrideCursor();
            m_counting->stop();
            m_report.reset();
            ShowError(e);
            showPage(0);
            return 0;
        }
        QApplication::restoreOverrideCursor();
        // The count is complete by now, so this call stops the timer and redraws a page that was
        // drawn before the total was known.
        countOn();
    }
    return m_report->pagesKnown();
}

// The number grows while counting goes on and is final only once busy returns false.
int frmPrint1::pagesKnown() const
{
    return m_report ? m_report->pagesKnown() : 0;
}

bool frmPrint1::busy() const
{
    return m_report && !m_report->counted();
}

// The whole document is built at the first request and kept in m_whole until loadReport clears it.
// The window owns the result, so a caller must not keep the pointer across another load or past
// the window's life.
const Report::Document *frmPrint1::document() const
{
    if (!m_report)
        return nullptr;
    if (!m_whole)
        m_whole = std::make_unique<Report::Document>(m_report->whole());
    return m_whole.get();
}

// One slice of the count, run by the timer and also called directly after a full count, a print or
// an export. It may drop m_report on an error, so callers have to test the pointer again
// afterwards.
void frmPrint1::countOn()
{
    if (!m_report) {
        m_counting->stop();
        return;
    }
    try {
        // A true result means that the count is complete and the timer has nothing left to do.
        if (m_report->countOn(40)) {
            m_counting->stop();
            // The page shown waited for the page count.
            if (!m_shownFinal)
                showPage(m_page);
        }
    } catch (const std::exception &e) {
        // The timer stops before the report goes; showPage then finds no report and empties the
        // view.
        m_counting->stop();
        m_report.reset();
        ShowError(e);
        showPage(0);
        return;
    }
    showPageLabel();
}

void frmPrint1::showPageLabel()
{
    const int n = pagesKnown();
    const bool all = m_report && m_report->counted();
    // m_page counts from 0 and the label from 1. With m_page 2 and 40 pages known it reads "Page 3
    // of 40...", and the dots go once the count is complete. No pages give an empty label.
    lblPage->setText(n ? (all ? QStringLiteral("Page %1 of %2").arg(m_page + 1).arg(n)
                              : QStringLiteral("Page %1 of %2...").arg(m_page + 1).arg(n))
                       : QString());
    cmdFirst->setEnabled(m_page > 0);
    cmdPrevious->setEnabled(m_page > 0);
    cmdNext->setEnabled(m_page + 1 < n);
    // While counting goes on there may be pages beyond those known, so this button stays usable
    // even on the last known page.
    cmdLast->setEnabled(m_page + 1 < n || !all);
}

void frmPrint1::setZoom(int percent)
{
    // Values outside 10 to 400 percent are pulled to the nearer limit.
    m_zoom = qBound(10, percent, 400);
    int idx = cboZoom->findData(m_zoom);
    // A zoom that is not listed is added once and then selected: 90 becomes a new last entry
    // "90%", and the next call with 90 finds it.
    if (idx < 0) {
        cboZoom->addItem(QStringLiteral("%1%").arg(m_zoom), m_zoom);
        idx = cboZoom->count() - 1;
    }
    cboZoom->setCurrentIndex(idx);
    showPage(m_page);
}

void frmPrint1::showLastPage()
{
    // The last page is known only after a full count, so this may take a while on a long report. A
    // result of 0 passes -1 on, which showPage raises to 0.
    const int n = pageCount();
    showPage(n - 1);
}

// Accepts any index and corrects it, so callers pass m_page - 1 or m_page + 1 without checking the
// ends.
void frmPrint1::showPage(int page)
{
    m_page = qMax(0, page);
    if (m_report) {
        try {
            // A page past those counted is counted on to first.
            m_report->countTo(m_page + 1);
        } catch (const std::exception &e) {
            m_counting->stop();
            m_report.reset();
            ShowError(e);
        }
    }
    const int n = pagesKnown();
    // The upper limit can be applied only after counting: index 12 in a report of 10 pages becomes
    // 9. With no pages, qMax keeps the limit at 0 instead of -1.
    m_page = qBound(0, m_page, qMax(0, n - 1));
    showPageLabel();
    if (!n) {
        picPage->clear();
        picPage->resize(1, 1);
        return;
    }
    try {
        // Records whether the total was known when this page was drawn. If it was not, countOn
        // draws the page once more when the count ends, so that a printed total is right.
        m_shownFinal = m_report->counted();
        // The zoom is passed as a factor, so 115 percent becomes 1.15.
        const QImage img = Report::RenderPage(m_report->page(m_page), 0, m_zoom / 100.0);
        picPage->setPixmap(QPixmap::fromImage(img));
        picPage->resize(img.size());
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

// Takes over everything a caller hands on and then loads. The layout is resolved first, so a
// layout that cannot be found returns false before the label or any other state has changed.
bool frmPrint1::ShowReport(const ReportPrintPipeline::HandOver &h)
{
    QString path;
    try {
        path = ReportLayouts::Resolve(h.layout);
    } catch (const std::exception &e) {
        ShowError(e);
        return false;
    }
    lblRPTFileName->setText(ReportPrintPipeline::LabelText(path));
    m_orderByN1 = h.orderByN1;
    // Stored without limits here; loadReport passes it through setZoom, which applies them.
    m_zoom = h.zoom;
    // An empty address or number does not wipe one entered earlier.
    if (!h.toEmail.isEmpty())
        txtToEmail->setText(h.toEmail);
    if (!h.mobile.isEmpty())
        txtMobile->setText(h.mobile);
    if (h.hidePrint)
        cmdPrint->hide();  // stays hidden until the window is closed
    m_hook = h.bandHook;
    m_rows = h.rows;
    return loadReport();
}

// The label must already hold the layout's name, as loadReport reads it from there.
bool frmPrint1::load()
{
    // A report handed over by its label alone: plain order, no band hook,
    // the staged rows.
    m_hook = {};
    m_rows = {};
    m_orderByN1 = false;
    return loadReport();
}

bool frmPrint1::loadReport()
{
    QString named = lblRPTFileName->text();
    named.remove(frmPrint1Parts::kPrefix);
    try {
        const QString path = ReportLayouts::Resolve(named);
        const Report::Layout layout = Report::LoadLayout(path);
        // The layout names its table, and that name alone picks the database the rows are read
        // from.
        const Db &source = layout.table == QLatin1String("Cake") ? gLabelDb : gCatalogDb;
        // Reached only once the layout has loaded, so a missing or unreadable layout leaves the
        // earlier report in place. The timer stops before its report is destroyed, and m_whole
        // goes too, or document would return the old pages.
        m_counting->stop();
        m_report.reset();
        m_whole.reset();
        if (m_rows) {
            // The rows come straight from the report; a sub-band's are staged.
            Report::ReportData sub;
            // The staged rows are read only when the layout has a sub-detail band; otherwise sub
            // stays empty.
            for (const Report::Band &b : layout.bands)
                if (b.kind == Report::BandKind::SubDetail)
                    sub = Report::Snapshot(source, layout, m_orderByN1);
            // The same column list goes to m_rows and to the paged report, so that the values and
            // the names they are found by keep one order.
            const QStringList columns = layout.columnsOf(QStringLiteral("printing"));
            m_report = std::make_unique<Report::PagedReport>(layout, columns, m_rows(columns), std::move(sub.sub), m_hook);
        } else {
            // The staged rows are taken whole: another print stages over them.
            Report::ReportData data = Report::Snapshot(source, layout, m_orderByN1);
            // Copied before data.main is moved away in the next statement, since its columns
            // cannot be relied on after the move.
            const QStringList columns = data.main.columns;
            m_report = std::make_unique<Report::PagedReport>(layout, columns, Report::SourceOf(std::move(data.main)),
                                                             std::move(data.sub), m_hook);
        }
        m_layoutPath = path;
        lblRPTFileName->setText(ReportPrintPipeline::LabelText(path));
    } catch (const std::exception &e) {
        ShowError(e);
        return false;
    }
    m_page = 0;
    try {
        // A first slice is counted at once, so the page can be shown without waiting for the
        // timer. A failure here empties the view and returns false.
        m_report->countOn(40);
    } catch (const std::exception &e) {
        m_report.reset();
        ShowError(e);
        setZoom(m_zoom);
        return false;
    }
    setZoom(m_zoom);
    // setZoom draws the page and may drop the report on an error, hence the renewed test. A short
    // report is fully counted by now and needs no timer.
    if (m_report && !m_report->counted())
        m_counting->start();
    return true;
}

void frmPrint1::printOn(bool prompt)
{
    if (!m_report) {
        ShowError(0, QStringLiteral("There is no report to print."));
        return;
    }
    try {
        std::unique_ptr<QPrinter> printer;
        // With m_printToFile set, the print goes into that file as a PDF and no printer has to be
        // installed.
        if (!m_printToFile.isEmpty()) {
            printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(m_printToFile);
        } else {
            const QPrinterInfo info = QPrinterInfo::defaultPrinter();
            // An error is shown only when there is no printer at all. If just the default is
            // missing, the first available printer is used.
            if (info.isNull() && QPrinterInfo::availablePrinters().isEmpty()) {
                ShowError(0, QStringLiteral("No printer is installed. Add a printer, or save the report as a PDF file."));
                return;
            }
            printer = std::make_unique<QPrinter>(info.isNull() ? QPrinterInfo::availablePrinters().first() : info, QPrinter::HighResolution);
        }
        printer->setCopyCount(1);
        printer->setDocName(QFileInfo(m_layoutPath).completeBaseName());
        if (prompt && !FileDialogs::Print(this, printer.get()))
            return;  // the dialog was cancelled: nothing is printed
        // The windows keep answering while the pages print, so this one may be closed and deleted
        // meanwhile; self turns null then.
        QPointer<frmPrint1> self(this);
        // A count the work stopped short of goes on as before.
        auto resumeCount = [this] {
            // Runs one slice and starts the timer only if the report survived it and pages remain.
            countOn();
            if (m_report && !m_report->counted())
                m_counting->start();
        };
        // A cancelled print is caught inside and ends without a message, then continues to the
        // resumed count. Other errors leave this block and are shown by the outer handler. The
        // progress object also ends with this block, before counting resumes.
        try {
            m_counting->stop();  // the work counts the pages on itself
            WorkProgress work(QStringLiteral("Printing %1").arg(printer->docName()), this);
            Report::PrintDocument(*m_report, *printer,
                                  frmPrint1Parts::pageSteps(work, QStringLiteral("printed"), [this] { showPageLabel(); }));
        } catch (const WorkCancelled &) {
        }
        if (self)
            resumeCount();
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

void frmPrint1::cmdPrint_Click()
{
    printOn(false);
}

void frmPrint1::cmdPrinterSetup_Click()
{
    printOn(true);
}

// Returns a free file name but does not create the file. Only the digits of numberPart are used,
// so a typed "+91 98-76" adds "_919876".
QString frmPrint1::NewPdfPath(const QString &numberPart)
{
    const QString dir = ProgramFolder::path(QStringLiteral("PDFs"));
    ProgramFolder::MakeOwnerOnlyDir(dir);
    QString digits;
    for (const QChar c : numberPart)
        if (c.isDigit())
            digits += c;
    // Day, month and time make the stem: 5 March, 14:07:09, gives 0503140709. The year is not part
    // of it.
    const QString stem = Clock::now().toString(QStringLiteral("ddMMHHmmss")) + (digits.isEmpty() ? QString() : QLatin1Char('_') + digits);
    QString path = dir + QLatin1Char('/') + stem + QStringLiteral(".pdf");
    // A name already taken gets "-2", then "-3" and so on, so an existing PDF is not overwritten.
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = dir + QLatin1Char('/') + stem + QStringLiteral("-%1.pdf").arg(n);
    return path;
}

// True means that the file is written and this window still exists. After false, callers must stop
// without using any member, because the window may be gone.
bool frmPrint1::exportPdf(const QString &path)
{
    if (!m_report) {
        ShowError(0, QStringLiteral("There is no report to export."));
        return false;
    }
    // A year's pages take a while: they are counted and written with the
    // progress shown and the windows answering; Cancel leaves no file.
    QPointer<frmPrint1> self(this);
    // A count the work stopped short of goes on as before.
    auto resumeCount = [this] {
        countOn();
        if (m_report && !m_report->counted())
            m_counting->start();
    };
    try {
        m_counting->stop();  // the work counts the pages on itself
        WorkProgress work(QStringLiteral("Writing the PDF file %1").arg(QDir::toNativeSeparators(path)), this);
        Report::WritePdf(*m_report, path,
                         frmPrint1Parts::pageSteps(work, QStringLiteral("written"), [this] { showPageLabel(); }));
    } catch (const WorkCancelled &) {
        if (self)
            resumeCount();
        // Cancelling is the user's own choice, so no error is shown; false alone keeps the callers
        // from opening or sending the file.
        return false;
    } catch (const std::exception &e) {
        ShowError(e);
        if (self)
            resumeCount();
        return false;
    }
    // The file may be complete, but the window was closed during the work, so m_lastPdf and the
    // timer can no longer be touched.
    if (!self)
        return false;
    resumeCount();
    m_lastPdf = path;
    return true;
}

void frmPrint1::cmdPDF_Click()
{
    const QString path = NewPdfPath();
    if (exportPdf(path))
        UrlOpener::OpenWritten(path);
}

void frmPrint1::cmdClose_Click()
{
    Windows::Close(this);
}

void frmPrint1::lblRPTFileName_DblClick()
{
    QString named = lblRPTFileName->text();
    named.remove(frmPrint1Parts::kPrefix);
    ReportLayouts::OpenInDesigner(named);
}

void frmPrint1::PartnerInfo()
{
    // Fills the hidden boxes from which cmdWhatsapp_Click composes its message, so it has to run
    // before the parts are gathered.
    const ReportSending::DealerBranding b = ReportSending::ReadDealerBranding();
    txtBrandingMobile->setText(b.mobile);
    txtBrandingWebsite->setText(b.website);
    txtDetails->setText(b.details);
}

// Home, End, Page Up and Page Down turn the pages, wherever the focus is
// in the window.
bool frmPrint1::pageKey(QKeyEvent *event)
{
    // Combinations with Alt or Shift are left to the widgets; Ctrl is not tested, so Ctrl+Home
    // turns to the first page as well.
    if (event->modifiers() & (Qt::AltModifier | Qt::ShiftModifier))
        return false;
    switch (event->key()) {
    case Qt::Key_Home: showPage(0); return true;
    case Qt::Key_End: showLastPage(); return true;
    // At either end showPage corrects the index and the same page is drawn again. The key still
    // counts as handled, so the view does not scroll instead.
    case Qt::Key_PageUp: showPage(m_page - 1); return true;
    case Qt::Key_PageDown: showPage(m_page + 1); return true;
    default: return false;
    }
}

void frmPrint1::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        Windows::Close(this);
        return;
    }
    if (pageKey(event))
        return;
    QWidget::keyPressEvent(event);
}

bool frmPrint1::eventFilter(QObject *watched, QEvent *event)
{
    // The page view would scroll on them: they turn the pages.
    if ((watched == CRViewer1 || watched == cboZoom) && event->type() == QEvent::KeyPress &&
        pageKey(static_cast<QKeyEvent *>(event)))
        return true;
    if (watched == lblRPTFileName && event->type() == QEvent::MouseButtonDblClick) {
        lblRPTFileName_DblClick();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmPrint1::cmdEmail_Click()
{
    const QString path = NewPdfPath();
    if (!exportPdf(path))
        return;  // nothing is sent
    // SendMailmod takes the file from this member, so it is set only after the export has
    // succeeded.
    m_attachment = path;
    // The user is asked only when no address was handed over or entered before. A cancelled
    // question leaves the box empty, and the address check in SendMailmod then deals with it.
    if (txtToEmail->text().isEmpty()) {
        const QString answer = InputBox::Show(QStringLiteral("Enter Email ID"), QStringLiteral("Email ID"), QString());
        if (!answer.isEmpty())
            txtToEmail->setText(answer);
    }
    SendMailmod();
}

void frmPrint1::SendMailmod()
{
    const QString to = txtToEmail->text();
    QString notice;
    // The check answers in two ways: a notice is shown and sending goes on, while a non-empty stop
    // text is shown and ends the method before any mail is built.
    const QString stop = ReportSending::CheckMailAddresses(gMailUser, to, &notice);
    if (!notice.isEmpty())
        MsgBox::Show(notice, MsgBox::vbOKOnly);
    if (!stop.isEmpty()) {
        MsgBox::Show(stop, MsgBox::vbCritical);
        return;
    }
    const Smtp::Result r = ReportSending::SendMail(ReportSending::BuildReportMail(to, m_attachment));
    if (r.ok)
        MsgBox::Show(SmtpMailSender::SuccessText(), MsgBox::vbInformation, SmtpMailSender::SuccessTitle());
    else
        MsgBox::Show(SmtpMailSender::FailureText(),
                     MsgBox::vbCritical, QStringLiteral("Error"));
}

void frmPrint1::cmdWhatsapp_Click()
{
    const QString queueFile = ProgramFolder::path(QStringLiteral("wa/WaDB.mdb"));
    // Without the queue database nothing can be queued, so this is tested before the user is asked
    // for a number or a PDF is made.
    if (!QFileInfo::exists(queueFile)) {
        MsgBox::Show(QStringLiteral("Wa Folder doesn't exist in your application Folder\r\rConsult your software vendor for more details"),
                     MsgBox::vbInformation, QString());
        return;
    }
    // Offers the number known so far. An empty answer, as after a cancel, ends the command; any
    // other is kept in txtMobile and offered next time.
    const QString answer = InputBox::Show(QStringLiteral("Enter Whatsapp Without CountryCode"), QStringLiteral("Whatsapp No."), txtMobile->text());
    if (answer.isEmpty())
        return;
    txtMobile->setText(answer);
    PartnerInfo();
    // The PDF is made first: a failed export leaves the queue as it was.
    const QString pdf = NewPdfPath(answer);
    if (!exportPdf(pdf))
        return;
    try {
        ReportSending::WhatsAppParts parts;
        parts.fromPartyMessage = txtFromPartyMessage->text();
        parts.details = txtDetails->text();
        parts.brandingWebsite = txtBrandingWebsite->text();
        // The program's name in the message is that of the running executable without its
        // extension, so renaming the executable changes the message.
        parts.programName = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
        const QString message = ReportSending::BuildWhatsAppMessage(&gCompanyDb, parts);
        // The user types the number without a country code; the company's code is passed beside it
        // to form the number that is queued.
        const QString number = ReportSending::WhatsAppNumber(gCompanyISDCode, answer);
        ReportSending::QueueAndStartSender(number, message, pdf);
    } catch (const std::exception &e) {
        ShowError(e);
        return;
    }
}
