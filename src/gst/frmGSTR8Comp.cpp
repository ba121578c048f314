/*
 * Shows the composition statement for a period in one grid and hands it on as a print, a workbook
 * or a portal file. A load reads the pickers, keeps the rows together with the dates they were
 * figured for, and redraws the grid from them. Printing works from those kept rows and dates,
 * while the workbook and the JSON read the pickers again and figure everything anew. After April
 * to June is loaded and the pickers are moved on to July, Print still gives April to June but F3
 * gives July. An event filter on the window and its controls supplies the keyboard shortcuts.
 */
#include "gst/frmGSTR8Comp.h"

#include <QtCore/QDir>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "common/Db.h"
#include "common/Facades.h"
#include "common/ProgramFolder.h"
#include "common/SaveNotice.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modWindowHelpers.h"
#include "gst/EfileFrame.h"
#include "gst/ReturnFiles.h"
#include "gst/Gstr3bExport.h"
#include "printing/ReportPrintPipeline.h"
#include "ui/controls/period/PeriodPanel.h"
#include "ui/grid/LynxGrid.h"

GARNAVO_REGISTER_WINDOW(frmGSTR8Comp)

namespace frmGSTR8CompParts {

// The lowest byte is red, as in the grid's colours below, so this is RGB(62, 179, 223); written in
// the usual RRGGBB order it would swap red and blue.
constexpr unsigned int kPanel = 0xDFB33E;

// The layout takes the button's place but the parent owns it, so nothing here deletes it. The
// ampersand in the text gives the Alt shortcut.
QPushButton *button(QWidget *parent, const char *text, const char *name)
{
    auto *b = new QPushButton(QString::fromLatin1(text), parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

}  // namespace frmGSTR8CompParts

frmGSTR8Comp::frmGSTR8Comp()
{
    using namespace frmGSTR8CompParts;
    setObjectName(QStringLiteral("frmGSTR8Comp"));
    setWindowTitle(QStringLiteral("GSTR-8 Comp"));
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);

    Frame8 = new QFrame(this);
    Frame8->setObjectName(QStringLiteral("Frame8"));
    Frame8->setAutoFillBackground(true);
    {
        QPalette p = Frame8->palette();
        p.setColor(QPalette::Window, VbColor(kPanel));
        p.setColor(QPalette::WindowText, Qt::white);
        Frame8->setPalette(p);
    }
    auto *hl = new QHBoxLayout(Frame8);
    auto *titles = new QVBoxLayout;
    lblHeader = new QLabel(QStringLiteral("GSTR - CMP -08"), Frame8);
    lblHeader->setObjectName(QStringLiteral("lblHeader"));
    QFont tf = lblHeader->font();
    tf.setBold(true);
    tf.setPointSize(tf.pointSize() + 4);
    lblHeader->setFont(tf);
    Label1_1 = new QLabel(QStringLiteral("[See Rule 62]"), Frame8);
    Label1_1->setObjectName(QStringLiteral("Label1_1"));
    titles->addWidget(lblHeader);
    titles->addWidget(Label1_1);
    hl->addLayout(titles);
    hl->addStretch(1);
    // The pickers have no handlers of their own: a date chosen from a
    // calendar counts for the next OK (and shows in its box).
    PeriodVariant v;
    v.opening = PeriodVariant::Default::MaxDateRecord;
    v.fromCopiesOnLeave = v.toCopiesOnLeave = false;
    v.enterInPickers = false;
    period = new PeriodPanel(v, Frame8);
    period->setObjectName(QStringLiteral("period"));
    period->lblFromDate->setText(QStringLiteral("From :"));
    period->lblToDate->setText(QStringLiteral("To :"));
    // These members are only short names for controls the panel owns. They stay valid as long as
    // the panel does and must not be deleted or given another parent through them.
    txtFromDate = period->txtFromDate;
    txtToDate = period->txtToDate;
    dtpFromDate = period->dtpFromDate;
    dtpToDate = period->dtpToDate;
    cmdOK = period->cmdOK;
    hl->addWidget(period);
    auto *buttons = new QGridLayout;
    cmdPrint = button(Frame8, "&Print", "cmdPrint");
    cmdJSON = button(Frame8, "&JSON", "cmdJSON");
    cmdClose = button(Frame8, "&Close", "cmdClose");
    buttons->addWidget(cmdPrint, 0, 0);
    buttons->addWidget(cmdJSON, 0, 1);
    buttons->addWidget(cmdClose, 1, 1);
    hl->addLayout(buttons);
    root->addWidget(Frame8);

    Grid = new LynxGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    const QStringList headings = Cmp08::Headings();
    // The particulars take the room their longest text needs once fitted.
    const float widths[7] = {7000, 1800, 1500, 1500, 1500, 1500, 1500};
    // Column 0 holds the text and keeps the default alignment; the other six are figures and pass
    // 6, the code for right alignment. The headings list must hold at least seven entries, since
    // it is indexed without a check.
    for (int c = 0; c < 7; ++c) {
        if (c == 0)
            Grid->AddColumn(headings[c], widths[c]);
        else
            Grid->AddColumn(headings[c], widths[c], 6);
    }
    Grid->setRedraw(true);
    Grid->setGridColor(0xAB9B9B);  // RGB(155, 155, 171)
    Grid->setThemeStyle(5);
    Grid->setShowRowNumbers(false);
    Grid->setTotalsLineShow(false);
    Grid->ColForceFit();
    root->addWidget(Grid, 1);

    // The totals strip the statement leaves empty stays hidden.
    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->hide();

    // It belongs to no layout, so resizeEvent gives it its place. Being created after the grid, it
    // is stacked above it; creating the grid later would let the grid cover it.
    fraEfile = new EfileFrame(this);

    connect(cmdOK, &QPushButton::clicked, this, &frmGSTR8Comp::Lv1Load);
    SaveNotice::Follow(this, cmdOK);
    connect(cmdPrint, &QPushButton::clicked, this, &frmGSTR8Comp::GetPrintFile);
    connect(cmdJSON, &QPushButton::clicked, this, &frmGSTR8Comp::GetGenrateJSON);
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
    // Every key reaches the window before the control that has the focus.
    installEventFilter(this);
    // The search goes down through nested controls, but finds just those that exist by now. A
    // control added after this loop needs the filter installed on it as well, or the shortcuts
    // fail while it has the focus.
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
    period->setUp();
    resize(1000, 560);
}

// The rows are first built in a local list, so the members and the grid change only once the whole
// statement has been figured. It returns nothing; a caller learns of a first success from
// m_loadedFrom having become valid.
void frmGSTR8Comp::Lv1Load()
{
    const QDate from = dtpFromDate->date(), to = dtpToDate->date();
    QList<Cmp08::StatementRow> rows;
    try {
        rows = Cmp08::Statement(gCompanyDb, from, to);
    } catch (const std::exception &e) {
        // The statement shown stays as it was.
        ::ShowError(e);
        return;
    }
    // Rows and dates change together, because GetPrintFile heads the rows with these dates without
    // looking at the pickers.
    m_rows = std::move(rows);
    m_loadedFrom = from;
    m_loadedTo = to;
    showRows();
}

// Rebuilds the whole grid from m_rows and leaves m_rows alone. Redraw is off while rows go in and
// must be on again before the refresh, so that the filling is not painted row by row.
void frmGSTR8Comp::showRows()
{
    Grid->setRedraw(false);
    Grid->Clear();
    for (const Cmp08::StatementRow &r : m_rows) {
        const QStringList cells = Cmp08::Cells(r);
        // AddItem takes the first cell and gives the new row's index, so the loop fills from
        // column 1. For a row without cells, value(0) gives empty text instead of failing.
        const int row = Grid->AddItem(cells.value(0));
        for (int c = 1; c < cells.size(); ++c)
            Grid->setCellText(row, c, cells[c]);
        // There is no default case, so a compiler that warns about unhandled enum values can point
        // here when a new style is added. Blank rows keep the grid's own colours.
        switch (r.style) {
        case Cmp08::StatementRow::Style::Heading:
            Grid->setRowFontBold(row, true);
            Grid->setRowBackColor(row, 0xF3F3ED);  // RGB(237, 243, 243)
            Grid->setRowForeColor(row, 0x000080);  // RGB(128, 0, 0)
            break;
        case Cmp08::StatementRow::Style::SubRow: Grid->setRowBackColor(row, 0xFFFFFF); break;
        case Cmp08::StatementRow::Style::Blank: break;
        }
    }
    Grid->setRedraw(true);
    Grid->Refresh();
    Grid->ColForceFit();
}

// Reads the text back from the grid and not from m_rows, so the result is what the user sees,
// including the column count.
QList<QStringList> frmGSTR8Comp::GridRows() const
{
    QList<QStringList> out;
    for (int r = 0; r < Grid->ItemCount(); ++r) {
        QStringList row;
        for (int c = 0; c < Grid->Cols(); ++c)
            row << Grid->CellText(r, c);
        out << row;
    }
    return out;
}

void frmGSTR8Comp::GetPrintFile()
{
    // An invalid date means no load has succeeded yet. The second test is needed because Lv1Load
    // reports its own error and returns normally; without it an empty statement with no period
    // would go on to print.
    if (!m_loadedFrom.isValid()) {
        Lv1Load();
        if (!m_loadedFrom.isValid())
            return;
    }
    // The lines are staged first and the preview opens only if that succeeded, so a failure cannot
    // bring up a preview of lines left from before.
    try {
        Gstr3b::StagePrint(gCatalogDb, gCompanyDb, Cmp08::PrintLines(m_rows, gCompanyGSTIN, gCompanyName), m_loadedFrom,
                           m_loadedTo, gCompanyName, gCompanyGSTIN);
    } catch (const std::exception &e) {
        ::ShowError(e);
        return;
    }
    ReportPrintPipeline::HandOver h;
    h.layout = Gstr3b::PrintLayout();
    h.orderByN1 = true;
    ReportPrintPipeline::Show(h);
}

// The figures are worked out inside the callback, from the database and not from m_rows, so no
// earlier OK is needed. The callback uses the local dates by reference and therefore must run
// before this method returns.
QString frmGSTR8Comp::GetExportToExcel()
{
    const QDate from = dtpFromDate->date(), to = dtpToDate->date();
    return ReturnFiles::WriteWorkbook(QStringLiteral("CMP-08 workbook"), gCompanyDb, from, to,
                                      Cmp08::WorkbookName(gCompanyGSTIN, gCompanyName, to), [&](const QString &path) {
                                          const Gstr3b::Figures f = Gstr3b::Gstr3bFigures(gCompanyDb, from, to);
                                          Cmp08::WriteWorkbook(path, f, gCompanyGSTIN, gCompanyName, from);
                                      });
}

QString frmGSTR8Comp::GetGenrateJSON()
{
    return fraEfile->WriteJson(dtpFromDate->date(), dtpToDate->date(), Gstr3b::JsonReturn::Cmp08);
}

// Returning true ends the key's journey, so neither the focused control nor its parents see it. A
// key that is not handled goes on as usual and may pass here again when a control ignores it and
// Qt offers it to the parent.
bool frmGSTR8Comp::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && handleKey(static_cast<QKeyEvent *>(event)))
        return true;
    return QWidget::eventFilter(watched, event);
}

// Tells the filter whether the key was used up. Escape, F2 and F3 act whatever modifiers are held;
// only J looks at them.
bool frmGSTR8Comp::handleKey(QKeyEvent *k)
{
    // The mask drops flags such as the keypad's, so the comparison below sees Shift, Ctrl and Alt
    // alone.
    const Qt::KeyboardModifiers mods = k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    switch (k->key()) {
    case Qt::Key_Escape:
        if (!fraEfile->isHidden())
            fraEfile->hide();
        else
            Windows::Close(this);
        return true;
    case Qt::Key_F2: GetPrintFile(); return true;
    case Qt::Key_F3: GetExportToExcel(); return true;
    case Qt::Key_J:
        // Shift must be the only modifier. Plain J stays free for typing, and Alt+J is left to the
        // button's own shortcut. Shift+J is taken even while a text box has the focus.
        if (mods == Qt::ShiftModifier) {
            GetGenrateJSON();
            return true;
        }
        return false;
    default: return false;
    }
}

void frmGSTR8Comp::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The pop-up stands over the grid, in the middle of the window.
    const QRect area = rect();
    // The pop-up is 409 by 250 at most and shrinks with a smaller window. At 1000 by 560 it stands
    // at x = (1000 - 409) / 2 = 295 and y = (560 - 250) / 2 = 155; at a width of 300 it is 300
    // wide and starts at 0.
    const int w = std::min(409, area.width()), h = std::min(250, area.height());
    fraEfile->setGeometry((area.width() - w) / 2, std::max(0, (area.height() - h) / 2), w, h);
    Grid->ColForceFit();
}
