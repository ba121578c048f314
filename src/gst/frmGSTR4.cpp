/*
 * Shows the figures of a period on four tabbed pages and turns them into a print and two
 * workbooks. A tab click switches the page and loads it; the panel's OK reloads the current page,
 * except the party summary. Loading queries the company database for the panel's dates, fills the
 * page's list and, where it has them, its seven total boxes. Print and both exports take their
 * rows back out of the lists instead of querying again, so they give what was last loaded there.
 * The tab number ties everything together: button, stacked page and Gstr4::Tab value must keep the
 * same order.
 */
#include "gst/frmGSTR4.h"

#include <QtCore/QDir>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include "common/Db.h"
#include "common/Facades.h"
#include "common/ProgramFolder.h"
#include "common/SaveNotice.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modWindowHelpers.h"
#include "gst/Gstr3bStatement.h"
#include "gst/ReturnFiles.h"
#include "printing/ReportPrintPipeline.h"
#include "gst/ReturnWidgets.h"
#include "ui/controls/period/PeriodPanel.h"

GARNAVO_REGISTER_WINDOW(frmGSTR4)

namespace frmGSTR4Parts {

// Layout of one list column, matched to its heading by position. A width of 0 twips means hidden.
struct Column {
    int twips;
    bool right;
};

// Makes an empty list whose header also records which columns are right-aligned; fill() reads that
// back, so the alignment is stated in one place. The widths in cols apply from column 0 on, and
// columns beyond its end keep Qt's defaults.
QTreeWidget *list(QWidget *parent, const char *name, const QStringList &headings, std::initializer_list<Column> cols)
{
    auto *l = new QTreeWidget(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setRootIsDecorated(false);
    l->setUniformRowHeights(true);
    l->setHeaderLabels(headings);
    l->setSelectionBehavior(QAbstractItemView::SelectRows);
    int i = 0;
    for (const Column &c : cols) {
        // At 15 twips to a pixel, 1950 becomes 130 pixels and 1000 becomes 66, the fraction being
        // dropped.
        if (c.twips == 0)
            l->setColumnHidden(i, true);  // hidden, but it still holds its values
        else
            l->setColumnWidth(i, c.twips / 15);
        if (c.right)
            l->headerItem()->setTextAlignment(i, Qt::AlignRight | Qt::AlignVCenter);
        ++i;
    }
    return l;
}

// The strip of seven labelled total boxes under a list.
QWidget *totals(QWidget *parent, QLineEdit **boxes, int firstNumber)
{
    const char *captions[7] = {"Total Bills Amount", "Taxable Amount", "IGST Amount", "CGST Amount",
                               "SGST Amount",        "Cess Amount",    "Total Tax Amt"};
    // The caller's array receives the new boxes and must have room for seven; the boxes themselves
    // belong to the returned strip through Qt parenting.
    auto *w = new QWidget(parent);
    auto *g = new QGridLayout(w);
    g->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 7; ++i) {
        auto *l = new QLabel(QString::fromLatin1(captions[i]), w);
        g->addWidget(l, 0, i);
        boxes[i] = new QLineEdit(w);
        // Numbers run on from firstNumber: 41 names the boxes txtV41 to txtV47, which keeps the
        // three strips of the window apart.
        boxes[i]->setObjectName(QStringLiteral("txtV%1").arg(firstNumber + i));
        boxes[i]->setReadOnly(true);
        boxes[i]->setAlignment(Qt::AlignRight);
        g->addWidget(boxes[i], 1, i);
    }
    return w;
}

// Replaces the whole content of a list. The items are built without a parent and handed over in
// one call, which spares the view a change for each row; the tree owns them from then on.
void fill(QTreeWidget *list, const Gstr4::Rows &rows)
{
    const int columns = list->columnCount();
    QList<bool> right;
    // Worked out once per column rather than once per cell, from the alignment that list() put on
    // the header.
    for (int c = 0; c < columns; ++c)
        right << bool(list->headerItem()->textAlignment(c) & Qt::AlignRight);
    QList<QTreeWidgetItem *> items;
    items.reserve(rows.size());
    // VbColor takes the Visual Basic order, with red in the lowest byte, so 0x0000FF is red and
    // not blue as it would be in an RGB number.
    const QBrush red(VbColor(0x0000FF));
    for (const Gstr4::Row &r : rows) {
        auto *it = new QTreeWidgetItem(r.cells);
        for (int c = 0; c < columns; ++c) {
            if (right[c])
                it->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
            // Column 0 keeps its normal colour even in a red row.
            if (r.red && c > 0)
                it->setForeground(c, red);
        }
        items << it;
    }
    // Painting is held back so that the emptied list does not flash up between clear and refill.
    list->setUpdatesEnabled(false);
    list->clear();
    list->addTopLevelItems(items);
    list->setUpdatesEnabled(true);
}

void setBoxes(QLineEdit **boxes, const QStringList &texts)
{
    // value() gives an empty string past the end of the list, so a short or empty texts clears the
    // remaining boxes instead of leaving old totals.
    for (int i = 0; i < 7; ++i)
        boxes[i]->setText(texts.value(i));
}

}  // namespace frmGSTR4Parts

frmGSTR4::frmGSTR4()
{
    using namespace frmGSTR4Parts;
    setObjectName(QStringLiteral("frmGSTR4"));
    setWindowTitle(QStringLiteral("GSTR-4"));
    auto *root = new QVBoxLayout(this);

    auto *header = ReturnWidgets::HeaderBand(this);
    auto *hl = new QHBoxLayout(header);
    auto *titles = new QVBoxLayout;
    lblHeader = new QLabel(QStringLiteral("GSTR-4"), header);
    lblHeader->setObjectName(QStringLiteral("lblHeader"));
    QFont tf = lblHeader->font();
    tf.setBold(true);
    tf.setPointSize(tf.pointSize() + 4);
    lblHeader->setFont(tf);
    Label1 = new QLabel(QStringLiteral("GST Return For Composition Dealers"), header);
    Label1->setObjectName(QStringLiteral("Label1"));
    titles->addWidget(lblHeader);
    titles->addWidget(Label1);
    hl->addLayout(titles);
    hl->addStretch(1);
    PeriodVariant v;
    v.opening = PeriodVariant::Default::MaxDateRecord;
    v.fromCopiesOnLeave = v.toCopiesOnLeave = true;
    period = new PeriodPanel(v, header);
    period->setObjectName(QStringLiteral("period"));
    period->lblFromDate->setText(QStringLiteral("From"));
    period->lblToDate->setText(QStringLiteral("To"));
    // An alias, not a second button: the period panel makes it, and the window only connects to
    // it.
    cmdOK = period->cmdOK;  // Enter in the to-box moves here
    hl->addWidget(period);
    auto *buttons = new QGridLayout;
    cmdPrint1 = new QPushButton(QStringLiteral("&Print"), header);
    cmdPrint1->setObjectName(QStringLiteral("cmdPrint1"));
    cmdExcel = new QPushButton(QStringLiteral("&Excel"), header);
    cmdExcel->setObjectName(QStringLiteral("cmdExcel"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), header);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    buttons->addWidget(cmdPrint1, 0, 0);
    buttons->addWidget(cmdExcel, 0, 1);
    buttons->addWidget(cmdClose, 1, 1);
    hl->addLayout(buttons);
    root->addWidget(header);

    auto *tabs = new QHBoxLayout;
    const char *captions[4] = {"Inward Supplies", "Dr. / Cr. Notes", "Tax Calculation", "Party Summary"};
    // Addresses of the members, so the loop can store each new button in its own field. The
    // position here is the tab number handed to SelectTab.
    QPushButton **tabButtons[4] = {&cmd1, &cmd2, &cmd3, &cmd4};
    for (int i = 0; i < 4; ++i) {
        QPushButton *b = new QPushButton(QString::fromLatin1(captions[i]), this);
        b->setObjectName(QStringLiteral("cmd%1").arg(i + 1));
        b->setMinimumWidth(140);
        *tabButtons[i] = b;
        tabs->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, i] { SelectTab(i); });
        // The first tab is coloured as current because a QStackedWidget shows the first page added
        // to it. No page is loaded by this.
        ReturnWidgets::ColourTab(b, i == 0);
    }
    tabs->addStretch(1);
    root->addLayout(tabs);

    m_pages = new QStackedWidget(this);
    // Pages get their stack index from the order of these calls, and SelectTab passes the tab
    // number straight to setCurrentIndex. Moving a page("...") call would therefore show the wrong
    // page under a button.
    auto page = [this](const char *name) {
        auto *w = new QWidget(m_pages);
        w->setObjectName(QString::fromLatin1(name));
        auto *l = new QVBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        m_pages->addWidget(w);
        return w;
    };
    fraInward = page("fraInward");
    // The widths must stay in step with InwardHeadings. Columns 0 and 10 are hidden by their zero
    // width, yet ListRows still reads them for the print and the workbook.
    Lv1 = list(fraInward, "Lv1", Gstr4::InwardHeadings(),
               {{0, false}, {1950, false}, {1100, false}, {1250, false}, {1800, true}, {1000, true}, {1800, true},
                {1500, true}, {1500, true}, {1500, true}, {0, true}, {1500, false}});
    fraInward->layout()->addWidget(Lv1);
    fraInward->layout()->addWidget(totals(fraInward, txtV, 1));

    fraDrNote = page("fraDrNote");
    Lv2 = list(fraDrNote, "Lv2", Gstr4::NotesHeadings(),
               // GSTINs and dates shown whole; the amounts take what is left.
               {{0, false}, {1950, false}, {1000, false}, {1200, false}, {1000, false}, {1200, false}, {800, true},
                {1200, true}, {1000, true}, {1000, true}, {1000, true}, {1000, true}, {1300, false}});
    fraDrNote->layout()->addWidget(Lv2);
    fraDrNote->layout()->addWidget(totals(fraDrNote, txtV1x, 11));

    fraTax = page("fraTax");
    // This page gets no strip of totals, so its case in load() fills rows alone.
    LvTax = list(fraTax, "LvTax", Gstr4::TaxHeadings(), {{3500, false}, {3750, true}, {3750, true}, {3750, true}});
    fraTax->layout()->addWidget(LvTax);

    fraSummary = page("fraSummary");
    Lv4 = list(fraSummary, "Lv4", Gstr4::PartyHeadings(),
               {{1950, false}, {2500, false}, {1700, true}, {1000, true}, {1700, true}, {1500, true}, {1500, true},
                {1500, true}, {1400, true}});
    fraSummary->layout()->addWidget(Lv4);
    fraSummary->layout()->addWidget(totals(fraSummary, txtV4x, 41));
    cmdExport1 = new QPushButton(QStringLiteral("&Excel Export Summary"), fraSummary);
    cmdExport1->setObjectName(QStringLiteral("cmdExport1"));
    fraSummary->layout()->addWidget(cmdExport1);
    fraSummary->layout()->setAlignment(cmdExport1, Qt::AlignRight);
    root->addWidget(m_pages, 1);

    SetListStripes(Lv1, nullptr, 0xFFFFFFu, 0xF3F3EDu);
    SetListStripes(LvTax, nullptr, 0xFFFFFFu, 0xF3F3EDu);
    SetListStripes(Lv2, nullptr, 0xFFFFFFu, 0xF3F3EDu);
    SetListStripes(Lv4, nullptr, 0xFFFFFFu, 0xF3F3EDu);

    connect(cmdOK, &QPushButton::clicked, this, &frmGSTR4::cmdOK_Click);
    SaveNotice::Follow(this, cmdOK);
    connect(cmdPrint1, &QPushButton::clicked, this, &frmGSTR4::GetPrintLedger);
    connect(cmdExcel, &QPushButton::clicked, this, &frmGSTR4::cmdExcel_Click);
    connect(cmdExport1, &QPushButton::clicked, this, &frmGSTR4::cmdExport1_Click);
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
    period->setUp();
    resize(1000, 600);
}

// Runs on a click on any of the four tabs, the one already in front included, so clicking the
// current tab again reloads it for the panel's present dates.
void frmGSTR4::SelectTab(int tab)
{
    // The cast to the enum below relies on this range, 0 to 3; other numbers leave the window as
    // it is.
    if (tab < 0 || tab > 3)
        return;
    m_tab = static_cast<Gstr4::Tab>(tab);
    QPushButton *buttons[4] = {cmd1, cmd2, cmd3, cmd4};
    for (int i = 0; i < 4; ++i)
        ReturnWidgets::ColourTab(buttons[i], i == tab);
    m_pages->setCurrentIndex(tab);
    // The page has already been switched by now. If loading fails, the error box appears and the
    // new page keeps the rows it held before.
    load(m_tab);
}

// Reloads the front page only. With the party summary in front, new dates and OK change nothing
// until its tab button is clicked again.
void frmGSTR4::cmdOK_Click()
{
    // The party summary is refreshed only by its own button.
    if (m_tab != Gstr4::Tab::Party)
        load(m_tab);
}

// Fills one page for the panel's dates, read afresh at each call. Gives false after an exception,
// which has by then been shown to the user.
bool frmGSTR4::load(Gstr4::Tab tab)
{
    using namespace frmGSTR4Parts;
    const QDate from = period->fromDate(), to = period->toDate();
    try {
        switch (tab) {
        case Gstr4::Tab::Inward: {
            // The page is computed completely before the list is touched, so an exception from the
            // query leaves the old rows and totals standing together.
            const Gstr4::Page p = Gstr4::InwardPage(gCompanyDb, from, to);
            fill(Lv1, p.rows);
            setBoxes(txtV, p.boxes);
            break;
        }
        case Gstr4::Tab::Notes: {
            const Gstr4::Page p = Gstr4::NotesPage(gCompanyDb, from, to);
            fill(Lv2, p.rows);
            setBoxes(txtV1x, p.boxes);
            break;
        }
        case Gstr4::Tab::Tax: fill(LvTax, Gstr4::TaxRows(gCompanyDb, from, to)); break;
        case Gstr4::Tab::Party: {
            const Gstr4::Page p = Gstr4::PartyPage(gCompanyDb, from, to);
            fill(Lv4, p.rows);
            setBoxes(txtV4x, p.boxes);
            break;
        }
        }
    } catch (const std::exception &e) {
        ::ShowError(e);
        return false;
    }
    return true;
}

// Copies a list back into rows of text, hidden columns included, in display order. Only the cells
// are carried over: the red mark of a row stays at whatever a new Row starts with.
Gstr4::Rows frmGSTR4::ListRows(const QTreeWidget *list)
{
    Gstr4::Rows out;
    out.reserve(list->topLevelItemCount());
    for (int r = 0; r < list->topLevelItemCount(); ++r) {
        const QTreeWidgetItem *it = list->topLevelItem(r);
        Gstr4::Row row;
        for (int c = 0; c < list->columnCount(); ++c)
            row.cells << it->text(c);
        out << row;
    }
    return out;
}

QStringList frmGSTR4::Boxes(Gstr4::Tab tab) const
{
    // Any tab but Notes and Party, the tax page included, gets the boxes of the inward page.
    QLineEdit *const *boxes = tab == Gstr4::Tab::Notes ? txtV1x : tab == Gstr4::Tab::Party ? txtV4x : txtV;
    QStringList out;
    for (int i = 0; i < 7; ++i)
        out << boxes[i]->text();
    return out;
}

// Prints the inward and notes lists as they stand, whichever tab is in front; an empty list simply
// contributes no rows.
void frmGSTR4::GetPrintLedger()
{
    try {
        // The rows must be staged before the pipeline is shown; if staging throws, the user sees
        // the error and no print is started.
        Gstr4::StagePrint(gCatalogDb, gCompanyDb, ListRows(Lv1), ListRows(Lv2));
    } catch (const std::exception &e) {
        ::ShowError(e);
        return;
    }
    ReportPrintPipeline::HandOver h;
    h.layout = Gstr4::PrintLayout();
    h.orderByN1 = true;
    ReportPrintPipeline::Show(h);
}

QString frmGSTR4::cmdExcel_Click()
{
    // Rows come from Lv1 as last loaded, whatever tab is in front, while the dates are taken from
    // the panel at this moment.
    const Gstr4::Rows rows = ListRows(Lv1);
    const QString gstin = gCompanyGSTIN;
    const QDate from = period->fromDate(), to = period->toDate();
    // The path is chosen by the helper and passed to the lambda. The lambda holds gstin and rows
    // by reference, so it has to run before this method returns.
    return ReturnFiles::WriteWorkbook(QStringLiteral("GSTR-4 workbook"), gCompanyDb, from, to,
                                      Gstr4::UtilityWorkbookName(gstin, gCompanyName, from, to),
                                      [&](const QString &path) { Gstr4::WriteUtilityWorkbook(path, gstin, rows); });
}

QString frmGSTR4::cmdExport1_Click()
{
    const Gstr4::Rows rows = ListRows(Lv4);
    QStringList headings;
    // Headings are read off the list itself, so they match the cells of each row in number and
    // order, even if the columns are changed in the constructor.
    for (int c = 0; c < Lv4->columnCount(); ++c)
        headings << Lv4->headerItem()->text(c);
    const QDate from = period->fromDate(), to = period->toDate();
    const QString company = gCompanyName;
    // The party summary is the shop's own sheet, not a return the portal takes.
    return ReturnFiles::WriteWorkbook(
        QStringLiteral("GSTR-4 party summary"), gCompanyDb, from, to, Gstr4::PartyWorkbookName(gCompanyGSTIN, company, from, to),
        [&](const QString &path) { Gstr4::WritePartyWorkbook(path, company, from, to, headings, rows); }, false);
}

void frmGSTR4::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        Windows::Close(this);
        return;
    }
    QWidget::keyPressEvent(event);
}
