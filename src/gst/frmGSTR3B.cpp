/*
 * Shows the GSTR-3B statement of a chosen period as lines of text, and prints or exports it. The
 * window opens on the period panel; its OK button builds the statement, fills the list and hides
 * the panel, and the statement bar's Close brings the panel back. Printing uses the lines kept
 * from the last OK, while the exports take their period from the panel's pickers at the moment
 * they run. The panel, the pop-ups and the statement share one window, so showing or hiding the
 * panel must be followed by stackFrames, which sets what lies in front and what is enabled.
 */
#include "gst/frmGSTR3B.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtGui/QKeyEvent>
#include <QtGui/QStandardItemModel>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListView>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include "common/Db.h"
#include "common/ErrorBox.h"
#include "common/Facades.h"
#include "common/ProgramFolder.h"
#include "common/SaveNotice.h"
#include "common/Settings.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modDates.h"
#include "common/modWindowHelpers.h"
#include "gst/EfileFrame.h"
#include "gst/Gstr3bExport.h"
#include "gst/ReturnWidgets.h"
#include "gst/Gstr3bStatus.h"
#include "gst/PortalCheck.h"
#include "gst/ReturnFiles.h"
#include "gst/SectionFiles.h"
#include "printing/ReportPrintPipeline.h"
#include "ui/controls/period/PeriodPanel.h"

GARNAVO_REGISTER_WINDOW(frmGSTR3B)

namespace frmGSTR3BParts {

// Colours carry blue in the high byte and red in the low one, the order VbColor takes: 0xDFB33E is
// blue DF, green B3, red 3E. Typed in the usual red-first order, the panel's blue would come out a
// sandy yellow.
constexpr unsigned int kPanelBlue = 0xDFB33E;
constexpr unsigned int kBoxBlue = 0xB68727;
constexpr unsigned int kPopup = 0xFBDCA8;
constexpr unsigned int kBand = 0xA6793E;

void paint(QWidget *w, unsigned int bgr)
{
    // Without this flag a plain child widget lets its parent's background show through, and the
    // Window colour set below would not be seen.
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, VbColor(bgr));
    w->setPalette(p);
}

QLabel *label(QWidget *parent, const QString &text, const char *name = nullptr, unsigned int fore = 0xFFFFFF,
              bool bold = true)
{
    auto *l = new QLabel(text, parent);
    if (name)
        l->setObjectName(QString::fromLatin1(name));
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, VbColor(fore));
    l->setPalette(p);
    if (bold) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

QPushButton *button(QWidget *parent, const QString &text, const QString &name)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    return b;
}

QFrame *frame(QWidget *parent, const char *name, unsigned int bgr)
{
    auto *f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(name));
    paint(f, bgr);
    return f;
}

// Months are calendar numbers, 1 for January. A first month of 4 or more lies in the year the
// financial year starts, 1 to 3 in the year it ends; SetPeriodButton relies on this.
struct PeriodButton {
    const char *name, *caption;
    int firstMonth, lastMonth;
};
// The order is part of the layout: entries 0 to 11 are the months from April to March and 12 to 15
// the quarters. The index places the button in the grid and is what SetPeriodButton receives. The
// sixteen access letters all differ, so that Alt with a letter presses one button.
const PeriodButton kPeriodButtons[16] = {
    {"cmdApr", "&Apr", 4, 4},    {"cmdMay", "Ma&y", 5, 5},      {"cmdJun", "&Jun", 6, 6},      {"cmdJul", "Ju&l", 7, 7},
    {"cmdAug", "A&ug", 8, 8},   {"cmdSep", "&Sep", 9, 9},      {"cmdQct", "Oc&t", 10, 10},    {"cmdNov", "No&v", 11, 11},
    {"cmdDec", "D&ec", 12, 12},  {"cmdJan", "Ja&n", 1, 1},      {"cmdFeb", "&Feb", 2, 2},      {"cmdMar", "Ma&r", 3, 3},
    {"cmdQtr1", "Qtr-&1", 4, 6}, {"cmdQtr2", "Qtr-&2", 7, 9},   {"cmdQtr3", "Qtr-&3", 10, 12}, {"cmdQtr4", "Qtr-&4", 1, 3},
};

PeriodVariant gstr3bVariant()
{
    PeriodVariant v;
    v.opening = PeriodVariant::Default::MaxDateRecord;
    v.fromCopiesOnLeave = true;
    v.toCopiesOnLeave = true;
    return v;
}

}  // namespace frmGSTR3BParts

frmGSTR3B::frmGSTR3B()
{
    // The order of the steps matters: loadYear writes into labels and pickers that build creates,
    // and findChildren finds just the widgets that exist by then. A control created later would
    // need the event filter installed on it separately.
    setObjectName(QStringLiteral("frmGSTR3B"));
    setWindowTitle(QStringLiteral("GSTR-3B"));
    build();
    loadYear();
    // Every key reaches the window before the control that has the focus.
    installEventFilter(this);
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
    resize(1016, 653);
    stackFrames();
    txtFromDate->setFocus();
}

void frmGSTR3B::build()
{
    buildStatementView();
    buildPopups();
    buildPeriodPanel();
}

void frmGSTR3B::buildStatementView()
{
    using namespace frmGSTR3BParts;
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    Frame8 = frame(this, "Frame8", kPanelBlue);
    auto *bar = new QHBoxLayout(Frame8);
    bar->addWidget(label(Frame8, QStringLiteral("GSTR-3B"), "lblTitle"));
    bar->addSpacing(20);
    bar->addWidget(label(Frame8, QStringLiteral("From")));
    txtFromDate1 = new QLineEdit(Frame8);
    txtFromDate1->setObjectName(QStringLiteral("txtFromDate1"));
    dtpFromDate1 = new PeriodPicker(Frame8);
    dtpFromDate1->setObjectName(QStringLiteral("dtpFromDate1"));
    bar->addWidget(txtFromDate1);
    bar->addWidget(dtpFromDate1);
    bar->addWidget(label(Frame8, QStringLiteral("To")));
    txtToDate1 = new QLineEdit(Frame8);
    txtToDate1->setObjectName(QStringLiteral("txtToDate1"));
    dtpToDate1 = new PeriodPicker(Frame8);
    dtpToDate1->setObjectName(QStringLiteral("dtpToDate1"));
    bar->addWidget(txtToDate1);
    bar->addWidget(dtpToDate1);
    for (QLineEdit *e : {txtFromDate1, txtToDate1}) {
        e->setMaxLength(10);
        e->setFixedWidth(100);
    }
    for (PeriodPicker *p : {dtpFromDate1, dtpToDate1})
        p->setFocusPolicy(Qt::NoFocus);
    bar->addStretch(1);
    cmdPrint = button(Frame8, QStringLiteral("Generate 3B F&iles Format's"), QStringLiteral("cmdPrint"));
    cmdClose = button(Frame8, QStringLiteral("Cl&ose"), QStringLiteral("cmdClose"));
    bar->addWidget(cmdPrint);
    bar->addWidget(cmdClose);
    root->addWidget(Frame8);

    L1 = new QListView(this);
    L1->setObjectName(QStringLiteral("L1"));
    m_model = new QStandardItemModel(this);
    L1->setModel(m_model);
    L1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    L1->setUniformItemSizes(true);
    L1->setTextElideMode(Qt::ElideNone);  // a long line scrolls; it is never cut
    // Where Courier New is not installed, the style hint and the fixed pitch ask for another
    // typewriter face, so that characters keep one width from line to line.
    QFont mono(QStringLiteral("Courier New"));
    mono.setStyleHint(QFont::TypeWriter);
    mono.setFixedPitch(true);
    mono.setPointSize(11);
    mono.setBold(true);
    L1->setFont(mono);
    QPalette lp = L1->palette();
    lp.setColor(QPalette::Text, VbColor(0x404040));
    L1->setPalette(lp);
    L1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    SetListStripes(L1, nullptr, 0xFFFFFFu, 0xF3F3EDu);
    root->addWidget(L1, 1);

    fraStatusBar = frame(this, "fraStatusBar", kPanelBlue);
    auto *legend = new QHBoxLayout(fraStatusBar);
    legend->setContentsMargins(4, 2, 4, 2);
    auto *legendText = label(fraStatusBar,
                             // Only keys that this window acts on are named.
                             QStringLiteral("[F2 - Print] [F3 - Export to Excel] [Ctrl + J - Export to JSON]  [F4 - GSTR3 Status]"),
                             "lblLegend");
    legendText->setAlignment(Qt::AlignCenter);
    legendText->setWordWrap(true);
    legend->addWidget(legendText);
    root->addWidget(fraStatusBar);

    // Not shown to the user: GetCreateFolder keeps the path of the output folder here and clears
    // it when the folder could not be made.
    txtPathName = new QLineEdit(this);
    txtPathName->setObjectName(QStringLiteral("txtPathName"));
    txtPathName->hide();

    connect(cmdPrint, &QPushButton::clicked, this, &frmGSTR3B::cmdPrint_Click);
    // This Close leaves the statement and returns to the period panel; the window itself is closed
    // by cmdClose1 on that panel.
    connect(cmdClose, &QPushButton::clicked, this, &frmGSTR3B::showPeriodPanel);
}

void frmGSTR3B::buildPopups()
{
    using namespace frmGSTR3BParts;
    // Print and export formats.
    fraPrint = frame(this, "fraPrint", kPopup);
    fraPrint->setFrameShape(QFrame::Box);
    auto *pl = new QVBoxLayout(fraPrint);
    lblHeader2 = new ReturnWidgets::ClickLabel(QStringLiteral("Printing Format's"), fraPrint, [this] { hideFormats(); });
    lblHeader2->setObjectName(QStringLiteral("lblHeader2"));
    lblHeader2->setAlignment(Qt::AlignCenter);
    lblHeader2->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    lblHeader2->setAutoFillBackground(true);
    paint(lblHeader2, kBand);
    {
        QPalette p = lblHeader2->palette();
        p.setColor(QPalette::WindowText, Qt::white);
        lblHeader2->setPalette(p);
        lblHeader2->setToolTip(QStringLiteral("Click to close"));
    }
    pl->addWidget(lblHeader2);
    // The position of a caption is the number cmdExcel_Click switches on: 0 the government
    // workbook, 1 Smart GST, 2 CompuTax, 3 JSON, 4 print. Reordering the captions without the
    // switch would make a button write a different file.
    const char *captions[5] = {"&Excel File For Govt Format", "Generate File For &Smart - GST Portal",
                               "Generate File For &Computax Portal", "Generate &JSON Format", "&Print Out"};
    for (int i = 0; i < 5; ++i) {
        cmdExcel[i] = button(fraPrint, QString::fromLatin1(captions[i]), QStringLiteral("cmdExcel_%1").arg(i));
        pl->addWidget(cmdExcel[i]);
        // The index is captured by value, because the loop variable is gone by the time a button
        // is clicked.
        connect(cmdExcel[i], &QPushButton::clicked, this, [this, i] { cmdExcel_Click(i); });
    }
    cmdPrintClose = button(fraPrint, QStringLiteral("Close  [Esc]"), QStringLiteral("cmdPrintClose"));
    pl->addWidget(cmdPrintClose);
    connect(cmdPrintClose, &QPushButton::clicked, this, [this] { hideFormats(); });
    // The pop-ups are children of the window in no layout; unless hidden here, they would appear
    // together with the window.
    fraPrint->hide();

    // Filing status.
    fraStatus = frame(this, "fraStatus", kPopup);
    fraStatus->setFrameShape(QFrame::Box);
    auto *sl = new QVBoxLayout(fraStatus);
    auto *band = frame(fraStatus, "fraStatusBand", kBand);
    auto *bl = new QHBoxLayout(band);
    bl->setContentsMargins(6, 2, 6, 2);
    lblHeader1 = label(band, QString(), "lblHeader1");
    lblHeader1->setAlignment(Qt::AlignCenter);
    lblClose1 = new ReturnWidgets::ClickLabel(QStringLiteral("X"), band, [this] { fraStatus->hide(); });
    lblClose1->setObjectName(QStringLiteral("lblClose1"));
    {
        QPalette p = lblClose1->palette();
        p.setColor(QPalette::WindowText, Qt::white);
        lblClose1->setPalette(p);
    }
    bl->addWidget(lblHeader1, 1);
    bl->addWidget(lblClose1);
    sl->addWidget(band);
    LvStatus = new QTreeWidget(fraStatus);
    LvStatus->setObjectName(QStringLiteral("LvStatus"));
    LvStatus->setRootIsDecorated(false);
    LvStatus->setHeaderLabels(Gstr3b::StatusHeadings());
    LvStatus->setColumnWidth(0, 107);
    LvStatus->setColumnWidth(1, 107);
    LvStatus->setColumnWidth(2, 113);
    LvStatus->setColumnWidth(3, 200);
    // The hidden fifth column holds each row's key, so that lblExport_Click can rebuild complete
    // rows from the list alone.
    LvStatus->setColumnHidden(4, true);
    SetListStripes(LvStatus, nullptr, 0xFFFFFFu, 0xF3F3EDu);
    sl->addWidget(LvStatus, 1);
    lblExport = new ReturnWidgets::ClickLabel(QStringLiteral("Export To Excel Status"), fraStatus, [this] { lblExport_Click(); });
    lblExport->setObjectName(QStringLiteral("lblExport"));
    {
        QFont f = lblExport->font();
        f.setBold(true);
        f.setUnderline(true);
        lblExport->setFont(f);
        QPalette p = lblExport->palette();
        p.setColor(QPalette::WindowText, VbColor(0x800000));
        lblExport->setPalette(p);
    }
    sl->addWidget(lblExport, 0, Qt::AlignLeft);
    fraStatus->hide();

    // E-filing panel.
    auto *efile = new EfileFrame(this);
    // The frame belongs to the window as its Qt parent. fraEfile keeps it as a plain frame, and
    // later casts back to EfileFrame rely on this assignment. The members set below point to the
    // frame's own controls and own nothing.
    fraEfile = efile;
    Label2 = efile->Label2;
    txtGSTIN = efile->txtGSTIN;
    txtJSON = efile->txtJSON;
    for (int i = 0; i < 4; ++i)
        cmdeFileGuide[i] = efile->cmdeFileGuide[i];
    for (int i = 0; i < 2; ++i)
        cmdEdit[i] = efile->cmdEdit[i];
}

void frmGSTR3B::buildPeriodPanel()
{
    using namespace frmGSTR3BParts;
    fra1 = frame(this, "fra1", kPanelBlue);
    auto *root = new QVBoxLayout(fra1);
    auto *top = new QHBoxLayout;
    auto *title = label(fra1, QStringLiteral("CREATE GSTR-3B REPORT VIEW"), "lblPanelTitle");
    QFont tf = title->font();
    tf.setPointSize(tf.pointSize() + 4);
    title->setFont(tf);
    top->addWidget(title, 1, Qt::AlignCenter);
    cmdClose1 = button(fra1, QStringLiteral("&Close"), QStringLiteral("cmdClose1"));
    top->addWidget(cmdClose1);
    root->addLayout(top);
    root->addStretch(1);

    auto *boxes = new QHBoxLayout;
    fraMonth = frame(fra1, "fraMonth", kBoxBlue);
    auto *mg = new QGridLayout(fraMonth);
    auto *selectPeriod = label(fraMonth, QStringLiteral("SELECT PERIOD"), "lblSelectPeriod");
    selectPeriod->setAlignment(Qt::AlignCenter);
    selectPeriod->setAutoFillBackground(true);
    paint(selectPeriod, 0x0000C0);
    mg->addWidget(selectPeriod, 0, 0, 1, 4);
    for (int i = 0; i < 16; ++i) {
        const PeriodButton &b = kPeriodButtons[i];
        cmdMonth[i] = button(fraMonth, QString::fromLatin1(b.caption), QString::fromLatin1(b.name));
        // Columns are the quarters of the April to March year: three months
        // above their quarter.
        const int column = i < 12 ? i / 3 : i - 12;
        // August, i = 4, lands in column 4 / 3 = 1 and row 1 + 4 % 3 = 2, between July and
        // September; Qtr-2, i = 13, lands in column 1 and row 4, under them. Row 0 holds the
        // heading.
        const int row = i < 12 ? 1 + i % 3 : 4;
        mg->addWidget(cmdMonth[i], row, column);
        connect(cmdMonth[i], &QPushButton::clicked, this, [this, i] { SetPeriodButton(i); });
    }
    boxes->addStretch(1);
    boxes->addWidget(fraMonth);
    boxes->addSpacing(40);

    Frame4 = frame(fra1, "Frame4", kBoxBlue);
    auto *fl = new QVBoxLayout(Frame4);
    lblFinancial = label(Frame4, QString(), "lblFinancial");
    lblFinancial->setAlignment(Qt::AlignCenter);
    lblFinancial->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    lblFinancial->setAutoFillBackground(true);
    paint(lblFinancial, 0x0000C0);
    fl->addWidget(lblFinancial);
    period = new PeriodPanel(gstr3bVariant(), Frame4);
    period->setObjectName(QStringLiteral("period"));
    // These members are second names for the panel's own controls, so a date set through either
    // name is the same date.
    txtFromDate = period->txtFromDate;
    txtToDate = period->txtToDate;
    dtpFromDate = period->dtpFromDate;
    dtpToDate = period->dtpToDate;
    cmdOK1 = period->cmdOK;
    cmdOK1->setObjectName(QStringLiteral("cmdOK1"));
    cmdOK1->setText(QStringLiteral("&Generate 3B Report"));
    for (QLineEdit *e : {txtFromDate, txtToDate}) {
        QPalette p = e->palette();
        p.setColor(QPalette::Base, VbColor(0xF3F3ED));
        e->setPalette(p);
    }
    for (QLabel *l : {period->lblFromDate, period->lblToDate}) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, Qt::white);
        l->setPalette(p);
    }
    fl->addWidget(period);
    boxes->addWidget(Frame4);
    boxes->addStretch(1);
    root->addLayout(boxes);

    auto *links = new QVBoxLayout;
    QLabel *downloadFrom = label(fra1, QStringLiteral("Excel File Download From"), "Label8");
    links->addWidget(downloadFrom, 0, Qt::AlignCenter);
    lblLink = label(fra1, QString(), "lblLink");
    links->addWidget(lblLink, 0, Qt::AlignCenter);
    ReturnWidgets::ShowTemplateLink(downloadFrom, lblLink);
    // The real folder the workbooks go to, not a Windows-style hint.
    links->addWidget(label(fra1, ReturnFiles::FolderLine(ProgramFolder::root(), gCompanyNameText, gFYCode), "Label6"), 0,
                     Qt::AlignCenter);
    auto *caution = label(fra1,
                          QStringLiteral("Step of rewrite books to be taken only under guidance of technical engineer. "
                                         "if you are not sure about the outcome of this step, then do not proceed "
                                         "with this."),
                          "Label7");
    caution->setWordWrap(true);
    caution->setAlignment(Qt::AlignCenter);
    links->addWidget(caution);
    root->addLayout(links);
    root->addStretch(1);
    lbLockBooks = label(fra1, QString(), "lbLockBooks");
    root->addWidget(lbLockBooks, 0, Qt::AlignLeft);

    connect(cmdOK1, &QPushButton::clicked, this, &frmGSTR3B::cmdOK1_Click);
    // The OK button is handed over as the one that reads the statement again after a save made
    // elsewhere, so cmdOK1_Click can run without the user pressing it.
    SaveNotice::Follow(this, cmdOK1);
    connect(cmdClose1, &QPushButton::clicked, this, [this] { Windows::Close(this); });
}

void frmGSTR3B::loadYear()
{
    lblFinancial->setText(QStringLiteral("Financial Year : ") + gFYStartYear + QStringLiteral(" - ") + gFYEndYear);
    lblHeader1->setText(QStringLiteral("GST-3B Return Filling Status (") + gCompanyGSTIN + QLatin1Char(')'));
    // The pickers' range and the default period (the latest voucher's date).
    period->setUp();
    try {
        // The values are read by position below, so the order of the columns in this SELECT must
        // stay in step with value(0) to value(3).
        QSqlQuery q = gCompanyDb.query(QStringLiteral("SELECT StartDate, EndDate, OT1, OD1 FROM FinancialYear"));
        while (q.next()) {
            const QDate start = DbValue::fromStoredDate(q.value(0));
            const QDate end = DbValue::fromStoredDate(q.value(1));
            // A row lacking either date leaves the range of the bar's pickers as it was.
            if (start.isValid() && end.isValid())
                for (PeriodPicker *p : {dtpFromDate1, dtpToDate1})
                    p->setDateRange(start, end);
            const QDate frozen = DbValue::fromStoredDate(q.value(3));
            // Both conditions are needed, a "Y" in OT1 and a valid date in OD1. Otherwise the
            // label is set to empty text, so that nothing from an earlier row stays in it.
            lbLockBooks->setText(q.value(2).toString() == QLatin1String("Y") && frozen.isValid()
                                     ? QStringLiteral("Lock Books Upto : ") + FormatDMY(frozen)
                                     : QString());
        }
    } catch (const std::exception &) {
        // The lock-books line and the bar's pickers keep their defaults.
    }
}

void frmGSTR3B::SetPeriodButton(int index)
{
    using namespace frmGSTR3BParts;
    if (index < 0 || index >= 16)
        return;
    const PeriodButton &b = kPeriodButtons[index];
    // With a financial year of 2024 to 2025, Qtr-3 starts in month 10 and gives 1 October to 31
    // December 2024; Qtr-4 starts in month 1 and gives 1 January to 31 March 2025. No button
    // crosses the new year, so one year serves both ends.
    const int year = (b.firstMonth >= 4 ? gFYStartYear : gFYEndYear).toInt();
    const QDate first(year, b.firstMonth, 1);
    const QDate lastMonth(year, b.lastMonth, 1);
    // The month's own last day: 29 February in a leap year.
    const QDate last(year, b.lastMonth, lastMonth.daysInMonth());
    // The test comes before anything is set, so a refused period leaves the pickers and the boxes
    // as they were.
    if (first < dtpFromDate->minimumDate() || last > dtpToDate->maximumDate()) {
        MsgBox::Show(QStringLiteral("%1 to %2 lies outside the financial year's dates.")
                         .arg(FormatDMY(first), FormatDMY(last)),
                     MsgBox::vbInformation);
        return;
    }
    dtpFromDate->setDate(first);
    dtpToDate->setDate(last);
    // The text boxes are filled as well as the pickers: the user reads the boxes, while
    // cmdOK1_Click and the exports read the pickers.
    txtFromDate->setText(FormatDMY(first));
    txtToDate->setText(FormatDMY(last));
    if (!fra1->isHidden())
        txtFromDate->setFocus();
}

void frmGSTR3B::cmdOK1_Click()
{
    // The period comes from the pickers, not from the text in the boxes.
    const QDate from = dtpFromDate->date(), to = dtpToDate->date();
    Gstr3b::Lines lines;
    try {
        // The result goes into a local first, so m_lines is replaced in one step once the whole
        // statement has been built.
        lines = Gstr3b::Statement(gCompanyDb, from, to, gCompanyGSTIN, gCompanyName);
    } catch (const std::exception &e) {
        // No part of a statement is shown or printed after a failure.
        m_lines.clear();
        // Clearing the dates along with the lines keeps the two in step. The list is then emptied
        // before the error box opens, so no old figures stand behind the message.
        m_generatedFrom = m_generatedTo = QDate();
        showLines();
        ::ShowError(e);
        return;
    }
    // A new statement is never covered by the formats of the one before.
    // The statement takes the focus before the period panel goes: the
    // panel's box or button leaving with the focus would leave it nowhere,
    // and Esc and the window's letters with it.
    fraPrint->hide();
    // While the panel was up, stackFrames had disabled the list, and a disabled widget cannot take
    // the focus, so it is enabled before setFocus.
    L1->setEnabled(true);
    L1->setFocus();
    fra1->hide();
    // Has to follow the hide, because stackFrames asks whether fra1 is hidden to decide if the
    // statement's controls are enabled.
    stackFrames();
    txtFromDate1->setText(FormatDMY(from));
    dtpFromDate1->setDate(from);
    txtToDate1->setText(FormatDMY(to));
    dtpToDate1->setDate(to);
    m_lines = std::move(lines);
    // The period is kept apart from the pickers, which may be moved afterwards; GetPrintFile needs
    // the dates these lines were built for.
    m_generatedFrom = from;
    m_generatedTo = to;
    showLines();
    // A new statement is read from its first line. (Read again after a save
    // elsewhere, the list is put back where the user was.)
    L1->scrollToTop();
    // scrollToTop moves the list vertically, so the sideways position is reset separately.
    L1->horizontalScrollBar()->setValue(0);
    L1->setFocus();
}

void frmGSTR3B::showLines()
{
    // The list is rebuilt from m_lines with one row per line; empty m_lines therefore leave an
    // empty list. appendRow gives each item to the model, whose clear deletes it the next time.
    m_model->clear();
    const QBrush red(VbColor(192));
    for (const Gstr3b::Line &l : m_lines) {
        auto *item = new QStandardItem(l.text);
        if (l.red)
            item->setForeground(red);
        m_model->appendRow(item);
    }
    SetListStripes(L1, nullptr, 0xFFFFFFu, 0xF3F3EDu);
}

QStringList frmGSTR3B::ShownLines() const
{
    // Reads the model rather than m_lines, so the result is what the list holds. Each row was
    // appended with an item, so item(r) is not null here.
    QStringList out;
    for (int r = 0; r < m_model->rowCount(); ++r)
        out << m_model->item(r)->text();
    return out;
}

void frmGSTR3B::showPeriodPanel()
{
    fra1->show();
    stackFrames();
    txtFromDate->setFocus();
}

void frmGSTR3B::showPopup(QFrame *frame)
{
    // The frame is shown first and then put in its fixed place in the stack, so a pop-up opened
    // last does not cover one that ranks in front of it.
    frame->show();
    stackFrames();
}

// The pop-ups lie over the statement, the formats in front of the filing
// status in front of the e-filing panel; the period panel, while shown,
// covers everything (a pop-up opened meanwhile waits behind it).
void frmGSTR3B::stackFrames()
{
    // Each raise puts its frame above the ones before, so the list runs from back to front and
    // fraPrint ends on top.
    for (QFrame *f : {fraEfile, fraStatus, fraPrint})
        f->raise();
    // isHidden and not isVisible: during the constructor the window is not shown yet, so isVisible
    // would be false for the panel too, and the covered controls would be left enabled.
    const bool panel = !fra1->isHidden();
    if (panel)
        fra1->raise();
    // What the panel covers takes neither the focus nor an access key, so
    // that Tab and Alt keys stay on the controls the user sees.
    for (QWidget *w : std::initializer_list<QWidget *>{Frame8, L1, fraStatusBar, fraPrint, fraStatus, fraEfile})
        w->setEnabled(!panel);
}

void frmGSTR3B::placeFrames()
{
    // The panel and the pop-ups are in no layout, so their geometry comes from here alone, on each
    // resize.
    const QRect area = rect();
    fra1->setGeometry(area);
    auto place = [&area](QFrame *f, int x, int y, int w, int h) {
        w = std::min(w, area.width());
        h = std::min(h, area.height());
        // The size is limited first and the position then moved to fit it. In an area 900 wide,
        // fraPrint keeps its width of 347 and its left edge moves from 648 to 553; in one 300 wide
        // it becomes 300 wide at 0.
        x = std::max(0, std::min(x, area.width() - w));
        y = std::max(0, std::min(y, area.height() - h));
        f->setGeometry(x, y, w, h);
    };
    // Positions of the pop-ups in the window, as the statement view has them;
    // the e-filing panel stands clear of the formats, which stay beside it
    // with their letters for the next file.
    place(fraPrint, 648, 64, 347, 290);
    place(fraStatus, 192, 144, 601, 369);
    // The left edge is 231 and the right edge 640, which leaves 8 pixels before fraPrint at 648
    // when the window is wide enough for both at their own positions.
    place(fraEfile, 648 - 8 - 409, 168, 409, 313);
}

void frmGSTR3B::resizeEvent(QResizeEvent *event)
{
    // The base class goes first, then the frames outside the layout are fitted to the new size.
    QWidget::resizeEvent(event);
    placeFrames();
}

bool frmGSTR3B::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        // Returning true ends the key here. A key left alone goes on to its control, and if that
        // ignores it, to the parent, whose filter comes back here; handleKey must therefore do
        // nothing for the keys it refuses.
        auto *k = static_cast<QKeyEvent *>(event);
        if (handleKey(k))
            return true;
        // The statement is read as a page of text: Page Down and Page Up turn
        // a page at once (a list's own first Page Down only walks to the
        // foot of the lines in view), the current line the top one shown.
        // With no page left to turn, Page Down goes to the last line, as a
        // list's does at its end.
        if (watched == L1 && (k->key() == Qt::Key_PageDown || k->key() == Qt::Key_PageUp) && k->modifiers() == Qt::NoModifier) {
            QScrollBar *bar = L1->verticalScrollBar();
            const bool down = k->key() == Qt::Key_PageDown;
            QModelIndex line;
            if (down && bar->value() >= bar->maximum()) {
                line = m_model->index(m_model->rowCount() - 1, 0);
            } else {
                bar->triggerAction(down ? QAbstractSlider::SliderPageStepAdd : QAbstractSlider::SliderPageStepSub);
                // The point just inside the corner lies on the top line in view, read after the
                // scroll so that it is the new page's first line.
                line = L1->indexAt(QPoint(1, 1));
            }
            // An empty statement gives row -1 and so an invalid index: the current line is left
            // alone.
            if (line.isValid())
                L1->selectionModel()->setCurrentIndex(line, QItemSelectionModel::ClearAndSelect);
            // The key is taken even when nothing moved; passed on, it would make the list turn a
            // page of its own as well.
            return true;
        }
        if (watched == txtFromDate1 || watched == txtToDate1)
            return barDateKey(static_cast<QLineEdit *>(watched), k);
    } else if (event->type() == QEvent::FocusIn && (watched == txtFromDate1 || watched == txtToDate1)) {
        // Selecting the text lets a newly typed date replace the old one. The event is not
        // consumed, so the box still handles gaining the focus.
        SelectAllText(static_cast<QWidget *>(watched));
    }
    return QWidget::eventFilter(watched, event);
}

bool frmGSTR3B::handleKey(QKeyEvent *k)
{
    // Masking drops flags such as the keypad one, so the comparisons for J see just Shift, Ctrl
    // and Alt.
    const Qt::KeyboardModifiers mods = k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    switch (k->key()) {
    case Qt::Key_Escape:
        // One press takes away one layer: the e-filing panel, then the filing status, then the
        // formats. With none of them open, Esc goes from the statement to the period panel, and
        // from the panel it closes the window. A pop-up waiting behind the panel is thus closed
        // before the window is.
        if (!fraEfile->isHidden())
            fraEfile->hide();
        else if (!fraStatus->isHidden())
            fraStatus->hide();
        else if (!fraPrint->isHidden())
            hideFormats();
        else if (!fra1->isHidden())
            Windows::Close(this);
        else
            showPeriodPanel();
        return true;
    case Qt::Key_F1:
        // The period panel comes back first, so its from-box can take the focus.
        if (fra1->isHidden())
            showPeriodPanel();
        txtFromDate->setFocus();
        return true;
    case Qt::Key_F2: GetPrintFile(); return true;
    case Qt::Key_F3: GetExportStatement(); return true;
    case Qt::Key_F4: ShowFilingStatus(); return true;
    case Qt::Key_J:
        // The legend names Ctrl + J; Shift+J stays for those used to it.
        if (mods == Qt::ControlModifier || mods == Qt::ShiftModifier) {
            GetGenrateJSON();
            return true;
        }
        // A plain J, or one with Ctrl and Shift together, matches neither comparison and goes on
        // to the control with the focus.
        return false;
    default: return false;
    }
}

// The statement bar's boxes complete typed dates into the period panel's
// pickers; the focus stays in the box.
bool frmGSTR3B::barDateKey(QLineEdit *box, QKeyEvent *k)
{
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    if (!enter) {
        // Keys that carry no text, such as the arrows, and Backspace go through to the box. This
        // also guarantees a first character for the test below.
        if (k->text().isEmpty() || k->key() == Qt::Key_Backspace)
            return false;
        // The sense is turned round: true from the filter swallows the key, so a character that
        // KeyAllowed accepts must give false.
        return !PeriodDates::KeyAllowed(k->text().at(0).toUpper());
    }
    const bool toBox = box == txtToDate1;
    // The completed date goes into the panel's picker, which the exports read. It changes the
    // period of the next export at once, while the lines shown and their kept dates stay until OK
    // runs again.
    PeriodPicker *picker = toBox ? dtpToDate : dtpFromDate;
    const PeriodDates::Completion c =
        PeriodDates::Complete(box->text(), toBox, picker->minimumDate(), picker->maximumDate(), picker->date(),
                              gFYStartYear.toInt(), gFYEndYear.toInt());
    if (!c.valid) {
        MsgBox::Show(QStringLiteral("Date not valid!!!"), MsgBox::vbInformation);
        box->setFocus();
        // Enter counts as handled after a refused date too; the picker and the typed text are left
        // as they were.
        return true;
    }
    picker->setDate(c.pickerDate);
    box->setText(c.boxText);
    return true;
}

// ---- Print and output folder ----

QString frmGSTR3B::GetCreateFolder()
{
    // The folder of the period's return month, shared with the GSTR-1
    // workbooks; empty text when it could not be made (the error box shows).
    try {
        const QString path =
            ReturnFiles::MakePeriodFolder(ProgramFolder::root(), gCompanyNameText, gFYCode, dtpToDate->date()) +
            QLatin1Char('/');
        // The path ends in a slash because callers append the file name directly to it.
        txtPathName->setText(path);
        return path;
    } catch (const std::exception &e) {
        // Without this the box would still name the folder of an earlier, successful call. Callers
        // recognise the failure by the empty result.
        txtPathName->clear();
        ::ShowError(e);
        return {};
    }
}

void frmGSTR3B::cmdPrint_Click()
{
    // The returned path is not used here; the workbook exports call this again and stop on an
    // empty result.
    GetCreateFolder();
    // The button works as a switch: a second click takes the formats away again.
    if (!fraPrint->isHidden()) {
        hideFormats();
        return;
    }
    showPopup(fraPrint);
    cmdExcel[0]->setFocus();
}

// The index is the button's position in cmdExcel, 0 to 4. It selects the action and afterwards the
// button that gets the focus back, so callers must stay within that range.
void frmGSTR3B::cmdExcel_Click(int index)
{
    // The panel stays for the next file, its button keeping the focus, so
    // the next letter is the panel's; its Close and Esc take it away. The
    // e-filing panel a JSON file brings stands beside it and takes the
    // focus; the panel's letters still reach its buttons.
    switch (index) {
    case 0: GetExportToExcel(); break;
    case 1: GetExportToSmartGSTExcel(); break;
    case 2: GetExportToCompuTax(); break;
    case 3: GetGenrateJSON(); break;
    case 4: GetPrintFile(); break;
    default: break;
    }
    // After a JSON file the e-filing panel takes the focus if it is open. Otherwise the button
    // gets it back, provided the formats are still shown and the focus is nowhere or within this
    // window.
    if (!fraEfile->isHidden() && index == 3) {
        cmdeFileGuide[0]->setFocus();
    } else if (QWidget *focus = QApplication::focusWidget();
               !fraPrint->isHidden() && (!focus || focus == this || isAncestorOf(focus))) {
        cmdExcel[index]->setFocus();  // not where a preview opened in front has it
    }
}

void frmGSTR3B::hideFormats()
{
    // The focus of the panel would go with it, leaving the window's keys
    // (Esc, its letters) to the main window: it goes back to the statement.
    const bool focusInside = fraPrint->isAncestorOf(focusWidget());
    // The place of the focus was read before this line because hiding the panel moves the focus
    // away, and the answer would then be lost.
    fraPrint->hide();
    if (focusInside)
        L1->setFocus();
}

void frmGSTR3B::GetPrintFile()
{
    // The rows carry the period the statement was generated for.
    const QDate from = m_generatedFrom.isValid() ? m_generatedFrom : dtpFromDate->date();
    const QDate to = m_generatedTo.isValid() ? m_generatedTo : dtpToDate->date();
    try {
        // Staging comes before Show, and a failure returns, so no preview opens for rows that
        // could not be staged.
        Gstr3b::StagePrint(gCatalogDb, gCompanyDb, m_lines, from, to, gCompanyName, gCompanyGSTIN);
    } catch (const std::exception &e) {
        ::ShowError(e);
        return;
    }
    ReportPrintPipeline::HandOver h;
    h.layout = Gstr3b::PrintLayout();
    h.orderByN1 = true;
    ReportPrintPipeline::Show(h);
}

// ---- Exports ----

QString frmGSTR3B::exportWorkbook(int book)
{
    // The number must be a value of Gstr3b::Book; the three callers below convert theirs from that
    // type.
    const auto kind = static_cast<Gstr3b::Book>(book);
    const QDate from = dtpFromDate->date(), to = dtpToDate->date();
    Gstr3b::Figures f;
    try {
        // The check runs before the figures are computed and before a folder or file is touched.
        // It refuses by throwing, so a refused period and a failed computation both end in the
        // same handler.
        PortalCheck::Require(QStringLiteral("GSTR-3B workbook"), gCompanyDb, from, to, gCompanyGSTIN,
                             PortalCheck::Supplies::All);
        f = Gstr3b::Gstr3bFigures(gCompanyDb, from, to);
    } catch (const std::exception &e) {
        PortalCheck::ShowFailure(e);
        return {};
    }
    const QString folder = GetCreateFolder();
    if (folder.isEmpty())
        return {};
    // The file name is built from the last day of the period, while WriteWorkbook receives the
    // first. For April to June 2024 the name gets 30 June and the workbook 1 April.
    const QString name = Gstr3b::WorkbookName(kind, gCompanyGSTIN, gCompanyName, to);
    const QString path = folder + name;
    // Asked before writing: on a refusal the function ends with an empty result, and a file
    // already there is left alone.
    if (!Gstr3b::MayReplaceFile(folder, name))
        return {};
    try {
        Gstr3b::WriteWorkbook(kind, path, f, gCompanyGSTIN, gCompanyName, from);
    } catch (const std::exception &e) {
        ::ShowError(e);
        return {};
    }
    // Reached after a successful write, so the user is not told of a file that failed. The
    // returned path likewise means success, and empty text means that nothing was finished.
    ReturnFiles::TellWritten(path);
    return path;
}

QString frmGSTR3B::GetExportStatement()
{
    const QDate from = dtpFromDate->date(), to = dtpToDate->date();
    Gstr3b::Lines lines;
    try {
        // The statement is computed again from the pickers instead of taken from m_lines, so this
        // works before any statement has been shown, and it follows a period changed since.
        lines = Gstr3b::Statement(gCompanyDb, from, to, gCompanyGSTIN, gCompanyName);
    } catch (const std::exception &e) {
        ::ShowError(e);
        return {};
    }
    const QString folder = GetCreateFolder();
    if (folder.isEmpty())
        return {};
    const QString name = Gstr3b::StatementWorkbookName(gCompanyGSTIN, gCompanyName, to);
    if (!Gstr3b::MayReplaceFile(folder, name))
        return {};
    const QString path = folder + name;
    try {
        Gstr3b::WriteStatementWorkbook(path, lines);
    } catch (const std::exception &e) {
        ::ShowError(e);
        return {};
    }
    ReturnFiles::TellWritten(path);
    return path;
}

QString frmGSTR3B::GetExportToExcel()
{
    return exportWorkbook(int(Gstr3b::Book::Government));
}

QString frmGSTR3B::GetExportToSmartGSTExcel()
{
    return exportWorkbook(int(Gstr3b::Book::SmartGst));
}

QString frmGSTR3B::GetExportToCompuTax()
{
    return exportWorkbook(int(Gstr3b::Book::CompuTax));
}

QString frmGSTR3B::GetGenrateJSON()
{
    // The cast is valid because buildPopups stores an EfileFrame in fraEfile.
    const QString path = static_cast<EfileFrame *>(fraEfile)->WriteJson(dtpFromDate->date(), dtpToDate->date(), Gstr3b::JsonReturn::Gstr3b);
    // The e-filing panel may have come up during the call; this puts it back behind the other
    // pop-ups, and behind the period panel if that is showing.
    stackFrames();
    return path;
}

void frmGSTR3B::cmdeFileGuide_Click(int index)
{
    static_cast<EfileFrame *>(fraEfile)->cmdeFileGuide_Click(index);
}

// ---- Filing status ----

void frmGSTR3B::ShowFilingStatus()
{
    // Only the length is tested, 15 characters being the length of a GSTIN; its content is not
    // examined here.
    if (gCompanyGSTIN.isEmpty() || gCompanyGSTIN.size() != 15) {
        MsgBox::Show(QStringLiteral("GST No. is not Valid"), MsgBox::vbInformation, QStringLiteral(""));
        return;
    }
    // The pop-up opens before the status is fetched and stays open if that fails.
    showPopup(fraStatus);
    GetGST3BStatus();
}

void frmGSTR3B::GetGST3BStatus()
{
    // Cleared before the fetch, so that rows of an earlier one do not remain when this one fails.
    LvStatus->clear();
    const Gstr3b::StatusFill fill = Gstr3b::FetchStatus(gCompanyGSTIN, gFYStartYear, gFYEndYear);
    for (const Gstr3b::StatusRow &r : fill.rows) {
        // Giving the tree as parent adds the row and makes the tree its owner. The five texts
        // follow the column order, which lblExport_Click reads back.
        auto *item = new QTreeWidgetItem(LvStatus, {r.period, r.status, r.filedOn, r.arn, r.key});
        item->setTextAlignment(1, Qt::AlignCenter);
        item->setTextAlignment(2, Qt::AlignCenter);
    }
    // Tested after the rows are placed, so whatever rows came with a failed fetch are still
    // listed.
    if (!fill.ok)
        ShowWebFailure(fill.error, fill.cancelled);
}

QString frmGSTR3B::lblExport_Click()
{
    QList<Gstr3b::StatusRow> rows;
    for (int i = 0; i < LvStatus->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *it = LvStatus->topLevelItem(i);
        // The rows come from the list as shown, without a new fetch. The order must match the one
        // GetGST3BStatus used, or the values would land under other headings.
        rows.append({it->text(0), it->text(1), it->text(2), it->text(3), it->text(4)});
    }
    const QString folder = ProgramFolder::path(QStringLiteral("Temp"));
    const QString path = QDir(folder).filePath(QStringLiteral("GSTR3B Filing Status ") +
                                               Gstr3b::SafeNamePart(gCompanyGSTIN) + QLatin1Char(' ') +
                                               Gstr3b::FinancialYearText(gFYStartYear, gFYEndYear) +
                                               QStringLiteral(".xlsx"));
    try {
        // MakeFolder reports failure by its result; throwing here sends it to the same error box
        // as a failed write.
        if (!Gstr3b::MakeFolder(folder))
            throw std::runtime_error(QStringLiteral("The folder %1 could not be made.").arg(folder).toStdString());
        Gstr3b::WriteStatusWorkbook(path, gCompanyName, lblHeader1->text(), rows);
    } catch (const std::exception &e) {
        ::ShowError(e);
        return {};
    }
    // The workbook is opened after it has been written completely; on an error the function has
    // already returned empty text.
    SectionFiles::OpenForUser(path);
    return path;
}
