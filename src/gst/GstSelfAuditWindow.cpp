/*
 * Shows the self audit of one side in a grid, with suspect cells painted, and opens the voucher of
 * a double-clicked line. OK and a save made elsewhere both lead to list, which loads with the
 * period and the ticked classes and only then replaces the grid's content. The two differ in one
 * point: after OK the posting findings are also told in a message. Column positions tie this
 * window to GstSelfAudit::Cells, so the two have to change together.
 */
#include "gst/GstSelfAuditWindow.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "common/ErrorBox.h"
#include "common/Facades.h"
#include "common/SaveNotice.h"
#include "common/VoucherOpeners.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "gst/GstAuditLook.h"
#include "ui/controls/period/PeriodPanel.h"
#include "ui/grid/LynxGrid.h"

namespace GstSelfAuditWindowParts {

QCheckBox *box(QWidget *parent, QHBoxLayout *row, const char *name, const char *caption, bool ticked)
{
    auto *b = new QCheckBox(QString::fromLatin1(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setChecked(ticked);
    row->addWidget(b);
    return b;
}

}  // namespace GstSelfAuditWindowParts

// The side decides which boxes exist: "B2C (L)" and "Adv. Paid" are made for purchases only,
// "Blank  State Code" for sales only. The pointers of the others are not set here, so code serving
// both sides must test them.
GstSelfAuditWindow::GstSelfAuditWindow(GstSelfAudit::Side side, const char *objectName, const QString &heading)
    : m_side(side)
{
    using namespace GstSelfAuditWindowParts;
    setObjectName(QString::fromLatin1(objectName));
    setWindowTitle(QStringLiteral("GST SELF AUDIT"));
    auto *root = new QVBoxLayout(this);

    auto *top = new QHBoxLayout;
    auto *titles = new QVBoxLayout;
    GstAuditLook::AddHeading(this, titles, heading, "lblHeader1", QStringLiteral("Locate Mismatch entries in GST"));
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setVisible(false);
    titles->addWidget(ProgressBar1);
    titles->addStretch(1);
    top->addLayout(titles);
    top->addStretch(1);
    // The call also fills cmdExcel and cmdClose through the addresses passed, so it has to come
    // before cmdExcel is connected below.
    period = GstAuditLook::AddPeriod(this, top, &cmdExcel, &cmdClose);
    cmdOK = period->cmdOK;
    root->addLayout(top);

    auto *boxes = new QHBoxLayout;
    chkB2b = box(this, boxes, "chkB2b", "B2B Local", true);
    chkB2CS = box(this, boxes, "chkB2CS", "B2C (S) Local", true);
    if (side == GstSelfAudit::Side::Purchase) {
        // No purchase line is a large consumer sale or an advance paid, so
        // these two boxes narrow nothing and are shown disabled.
        chkB2CL = box(this, boxes, "chkB2CL", "B2C (L)", true);
        chkAdvance = box(this, boxes, "chkAdvance", "Adv. Paid", true);
        chkB2CL->setEnabled(false);
        chkAdvance->setEnabled(false);
    }
    chkB2BC = box(this, boxes, "chkB2BC", "B2B Interstate", true);
    chkB2CSC = box(this, boxes, "chkB2CSC", "B2C (S) Interstate", true);
    if (side == GstSelfAudit::Side::Sale)
        chkBlankStateCode = box(this, boxes, "chkBlankStateCode", "Blank  State Code", false);
    boxes->addStretch(1);
    root->addLayout(boxes);

    Grid = new LynxGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    // The columns are fitted to the grid's width; the party gives up some
    // room so that a whole GSTIN and date show on a 1024-pixel screen.
    const int textLeft = 4, right = 6;
    // Columns are added in the order of GstSelfAudit::Cells, since a line is put in as one row of
    // texts by position. A column inserted here shifts the painted cells and the voucher number as
    // well.
    Grid->AddColumn(QStringLiteral("Bill No."), 850, textLeft, 0, QString(), QString(), textLeft, true);
    // Width 0 keeps the voucher number out of sight, yet the column must remain: Grid_DblClick
    // reads it to know which voucher to open.
    Grid->AddColumn(QStringLiteral("VoucherID"), 0, 4, 0, {}, {}, 4, false, 0, false);
    Grid->AddColumn(QStringLiteral("Date"), 1300);
    Grid->AddColumn(QStringLiteral("Party"), 2400, textLeft, 0, QString(), QString(), textLeft, true);
    Grid->AddColumn(QStringLiteral("State"), 700);
    Grid->AddColumn(QStringLiteral("GST No."), 2300);
    Grid->AddColumn(QStringLiteral("Region"), 900);
    Grid->AddColumn(QStringLiteral("ITC"), 500);
    Grid->AddColumn(QStringLiteral("Taxation"), 1000);
    // These five become columns 9 to 13, so IGST, CGST and SGST are 10, 11 and 12, the ones
    // painted for a tax mark.
    for (const char *c : {"Taxable Amt", "IGST", "CGST", "SGST", "Bill Amt"})
        Grid->AddColumn(QString::fromLatin1(c), 1400, right, 1, QStringLiteral("0.00"));
    GstAuditLook::StyleGrid(Grid, 5);
    Grid->setTotalsLineShow(true);
    Grid->ColForceFit();
    root->addWidget(Grid, 1);

    connect(period, &PeriodPanel::accepted, this, &GstSelfAuditWindow::cmdOK_Click);
    // A save elsewhere lists again without the words OK gives.
    SaveNotice::Follow(this, [this] { list(false); }, cmdOK);
    connect(cmdExcel, &QPushButton::clicked, this, &GstSelfAuditWindow::cmdExcel_Click);
    connect(Grid, &LynxGrid::DblClick, this, &GstSelfAuditWindow::Grid_DblClick);
    period->setUp();
    resize(1000, 600);
}

// The two disabled purchase boxes are not read, as Classes has no member for them.
GstSelfAudit::Classes GstSelfAuditWindow::classes() const
{
    GstSelfAudit::Classes c;
    c.b2bLocal = chkB2b->isChecked();
    c.b2csLocal = chkB2CS->isChecked();
    c.b2bInterstate = chkB2BC->isChecked();
    c.b2csInterstate = chkB2CSC->isChecked();
    // The box is missing on the purchase side; testing the pointer first makes the answer false
    // there.
    c.blankStateOnly = chkBlankStateCode && chkBlankStateCode->isChecked();
    return c;
}

void GstSelfAuditWindow::cmdOK_Click()
{
    list(true);
}

// With tell false the grid is filled in the same way but no findings are announced, so a save in
// another window does not bring up a message here.
void GstSelfAuditWindow::list(bool tell)
{
    ProgressBar1->setValue(0);
    ProgressBar1->setVisible(true);
    QList<GstSelfAudit::Line> lines;
    QList<InputTaxPosted::Bill> postedOtherwise, withoutReverseChargeTax;
    // The load runs before the grid is touched. If it throws, the handler hides the bar and shows
    // the error, and the earlier lines and m_lines still belong together.
    try {
        lines = GstSelfAudit::Load(gCompanyDb, m_side, period->fromDate(), period->toDate(), classes(), &postedOtherwise,
                                   &withoutReverseChargeTax);
    } catch (const std::exception &e) {
        // The lines shown stay as they were.
        ProgressBar1->setVisible(false);
        Grid->setRedraw(true);
        Grid->Refresh();
        ShowInfoError(e);
        return;
    }
    // Drawing is held back while the rows are replaced and coloured, and must be switched on again
    // below, or the new lines would not appear.
    Grid->setRedraw(false);
    Grid->Clear();
    for (const GstSelfAudit::Line &l : lines) {
        const QStringList cells = GstSelfAudit::Cells(l);
        const int row = Grid->AddItem(GstAuditLook::RowText(cells));
        // The marks were decided in Load; here they are only turned into colour. Columns 4 and 5
        // are State and GST No., and one line can carry several marks.
        if (l.stateMarked)
            Grid->setCellBackColor(row, 4, GstAuditLook::kSuspect);
        if (l.gstinMarked)
            Grid->setCellBackColor(row, 5, GstAuditLook::kSuspect);
        if (l.taxMarked)
            for (int col : {10, 11, 12})
                Grid->setCellBackColor(row, col, GstAuditLook::kSuspect);
    }
    // Taken over only after a successful load, together with the rows of the grid and in the same
    // order.
    m_lines = lines;
    // The columns take the widths their texts need, then share the grid's
    // width in that proportion: on a 1024-pixel screen a bill number, date,
    // GSTIN or amount shows whole instead of cut to the designed widths.
    if (!lines.isEmpty()) {
        Grid->ColWidthAutoSize();
        Grid->ColForceFit();
    }
    Grid->setRedraw(true);
    Grid->Refresh();
    ProgressBar1->setVisible(false);
    // The painted tax cells are told in words, with what to do.
    const QString told = tell ? InputTaxPosted::Notice(postedOtherwise, withoutReverseChargeTax) : QString();
    // Comes last because the message waits for the user: by then the grid is drawn and the bar is
    // gone, so the painted cells can be seen behind it. On the sale side Load leaves both bill
    // lists empty.
    if (!told.isEmpty())
        MsgBox::Show(told, MsgBox::vbInformation, QString());
}

void GstSelfAuditWindow::cmdExcel_Click()
{
    Grid->ExportGrid(QStringLiteral("SelfAuditTool"));
}

void GstSelfAuditWindow::Grid_DblClick()
{
    // A negative row means that no line is current, as in an empty grid, and there is no voucher
    // to open.
    if (Grid->Row() < 0)
        return;
    OpenVoucherForEdit(Grid->CellText(Grid->Row(), 1));
}

void GstSelfAuditWindow::keyPressEvent(QKeyEvent *event)
{
    // EscCloses reports whether it has dealt with the key; only keys it leaves alone go on to the
    // base class.
    if (!GstAuditLook::EscCloses(this, event))
        QWidget::keyPressEvent(event);
}
