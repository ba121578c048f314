/*
 * Shows the balance sheet as two lists side by side and opens the record behind a chosen line. OK
 * turns the date pickers, the Final box and the stock methods read at opening into a request,
 * loads the sheet and keeps it in m_sheet, with its period in m_from and m_to. Print and Excel
 * take their lines from that kept sheet and drill-down reads the rows on screen, so dates changed
 * since the last load do not affect them. Until a first load the pickers supply the period.
 */
#include "finals/frmBalanceSheet.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QCheckBox>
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
#include "books/frmCapitalLedger.h"
#include "books/frmLedger.h"
#include "common/Db.h"
#include "common/ErrorBox.h"
#include "common/Facades.h"
#include "common/SaveNotice.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modDates.h"
#include "common/modWindowHelpers.h"
#include "finals/FinalsWindowParts.h"
#include "masters/ItemsUi.h"
#include "masters/MastersUi.h"
#include "masters/ModVoucherUpdate.h"
#include "masters/frmAccountsGroupDetails.h"
#include "ui/controls/period/PeriodPanel.h"

GARNAVO_REGISTER_WINDOW(frmBalanceSheet)

namespace frm_balance_sheet {

// Column positions in both lists. fillList writes the item texts in this order, LineAt reads them
// back by it and setColumns names its headings in it, so a new column has to be placed alike in
// the three. Id and Kind have size 0 in both layouts: they travel with the row for LineAt rather
// than for display.
enum ListColumn { Id, Caption, Sub, Amount, Kind };

// The year-to-date period: the To date on the last voucher's day, the From
// date on the year's first; a picker writes its box when it loses the focus.
PeriodVariant yearToDate()
{
    PeriodVariant v;
    v.opening = PeriodVariant::Default::None;
    v.toDateOnly = true;
    v.fromCopiesOnLeave = v.toCopiesOnLeave = true;
    v.enterInPickers = false;
    return v;
}

QColor colourOf(BalanceSheet::Colour c)
{
    switch (c) {
    case BalanceSheet::Colour::DarkRed: return QColor(128, 0, 0);
    case BalanceSheet::Colour::Red: return QColor(255, 0, 0);
    case BalanceSheet::Colour::List: break;
    }
    return QColor(Qt::black);
}

}  // namespace frm_balance_sheet

frmBalanceSheet::frmBalanceSheet()
{
    namespace fb = frm_balance_sheet;
    setObjectName(QStringLiteral("frmBalanceSheet"));
    setWindowTitle(QStringLiteral("BALANCE SHEET"));
    auto *main = new QVBoxLayout(this);

    Label3 = FinalsWindowParts::TitleBand(this, "Label3", QStringLiteral("BALANCE SHEET"));
    main->addWidget(Label3);

    auto *top = new QHBoxLayout;
    auto *marks = new QVBoxLayout;
    chkFinalBalanceSheet = new QCheckBox(QStringLiteral("&Final "), this);
    chkFinalBalanceSheet->setObjectName(QStringLiteral("chkFinalBalanceSheet"));
    chkExpand = new QCheckBox(QStringLiteral("E&xpand"), this);
    chkExpand->setObjectName(QStringLiteral("chkExpand"));
    chkExpand->setChecked(true);
    marks->addWidget(chkFinalBalanceSheet);
    marks->addWidget(chkExpand);
    marks->addStretch(1);
    top->addLayout(marks);
    period = new PeriodPanel(fb::yearToDate(), this);
    period->setObjectName(QStringLiteral("PeriodPanel"));
    txtFromDate = period->txtFromDate;
    txtToDate = period->txtToDate;
    dtpFromDate = period->dtpFromDate;
    dtpToDate = period->dtpToDate;
    cmdOK = period->cmdOK;
    top->addWidget(period);
    const FinalsWindowParts::ReportCommands commands = FinalsWindowParts::AddReportCommands(this, top);
    cmdPrint = commands.print;
    cmdExcel = commands.excel;
    cmdClose = commands.close;
    main->addLayout(top);

    auto *lists = new QGridLayout;
    Lv1 = new QTreeWidget(this);
    Lv1->setObjectName(QStringLiteral("Lv1"));
    Lv2 = new QTreeWidget(this);
    Lv2->setObjectName(QStringLiteral("Lv2"));
    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->hide();
    Picture2 = new QWidget(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->hide();
    for (QTreeWidget *l : {Lv1, Lv2}) {
        setColumns(l, QString(), true);
        QPalette p = l->palette();
        p.setColor(QPalette::Text, Qt::black);
        l->setPalette(p);
        // The filter sees a key before the tree does, so Enter, F1 and the Left and Right that
        // change lists are taken there ahead of the tree's own key handling.
        l->installEventFilter(this);
    }
    SetListStripes(Lv1, Picture1, 0xFFFFFFu, 0xEDF3F3u);
    SetListStripes(Lv2, Picture2, 0xFFFFFFu, 0xEDF3F3u);
    lists->addWidget(Lv1, 0, 0, 1, 2);
    lists->addWidget(Lv2, 0, 2, 1, 2);
    txtLiabilitiesTotal = new QLineEdit(this);
    txtLiabilitiesTotal->setObjectName(QStringLiteral("txtLiabilitiesTotal"));
    txtAssetsTotal = new QLineEdit(this);
    txtAssetsTotal->setObjectName(QStringLiteral("txtAssetsTotal"));
    for (QLineEdit *t : {txtLiabilitiesTotal, txtAssetsTotal}) {
        t->setReadOnly(true);
        t->setAlignment(Qt::AlignRight);
        t->setMaximumWidth(160);
    }
    lists->addWidget(new QLabel(QStringLiteral("Total "), this), 1, 0, Qt::AlignRight);
    lists->addWidget(txtLiabilitiesTotal, 1, 1, Qt::AlignRight);
    lists->addWidget(new QLabel(QStringLiteral("Total"), this), 1, 2, Qt::AlignRight);
    lists->addWidget(txtAssetsTotal, 1, 3, Qt::AlignRight);
    lists->setColumnStretch(0, 1);
    lists->setColumnStretch(2, 1);
    main->addLayout(lists, 1);

    lblDifference = new QLabel(QStringLiteral("Diff. In Opening  Balances"), this);
    lblDifference->setObjectName(QStringLiteral("lblDifference"));
    lblDifference->setStyleSheet(QStringLiteral("QLabel { color: #FF0000; font-weight: bold; }"));
    lblDifference->hide();
    main->addWidget(lblDifference);

    // The net result of the last run, read by the drill-down; never shown.
    fraNetProfit = new QFrame(this);
    fraNetProfit->setObjectName(QStringLiteral("fraNetProfit"));
    auto *hidden = new QHBoxLayout(fraNetProfit);
    txtNetProfit = new QLineEdit(fraNetProfit);
    txtNetProfit->setObjectName(QStringLiteral("txtNetProfit"));
    hidden->addWidget(txtNetProfit);
    fraNetProfit->hide();
    main->addWidget(fraNetProfit);

    connect(cmdOK, &QPushButton::clicked, this, &frmBalanceSheet::cmdOK_Click);
    SaveNotice::Follow(this, cmdOK);
    connect(cmdPrint, &QPushButton::clicked, this, &frmBalanceSheet::cmdPrint_Click);
    connect(cmdExcel, &QPushButton::clicked, this, &frmBalanceSheet::cmdExcel_Click);
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
    // clicked comes from the user and not from setChecked, so putting the stored mark into the box
    // below, or putting it back after a failed save, does not write to the database again.
    connect(chkFinalBalanceSheet, &QCheckBox::clicked, this, &frmBalanceSheet::chkFinalBalanceSheet_Click);
    connect(Lv1, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem *, int) { DrillDown(Lv1, BalanceSheet::Action::Open); });
    connect(Lv2, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem *, int) { DrillDown(Lv2, BalanceSheet::Action::Open); });
    ItemsUi::WatchKeys(this, this);

    resize(1100, 620);
    // A failed read is shown and the window still opens. If the methods cannot be read the mark is
    // not tried, so the box stays unticked and m_methods keeps its defaults.
    try {
        m_methods = FinalAccounts::ReadMethods(gCompanyDb);
        chkFinalBalanceSheet->setChecked(BalanceSheet::ReadFinalMark(gCompanyDb));
    } catch (const std::exception &e) {
        ShowError(e);
    }
    period->datepickaa();
    maxdaterecord();
    chkExpand->setEnabled(false);
}

void frmBalanceSheet::maxdaterecord()
{
    try {
        const QDate last = DbValue::fromStoredDate(gCompanyDb.scalar(QStringLiteral("SELECT max(EntryDate) FROM Voucher")));
        // Without a voucher the To date keeps its value.
        if (last.isValid())
            dtpToDate->setDate(last);
    } catch (...) {
    }
    // Both boxes are rewritten from the pickers even after a failed query, so the text agrees with
    // the dates request() will read.
    txtFromDate->setText(FormatDMY(dtpFromDate->date()));
    txtToDate->setText(FormatDMY(dtpToDate->date()));
}

// The dates come from the pickers, not from the text boxes. m_methods was filled in the
// constructor, so a stock method changed while the window is open counts from the next time it is
// opened.
BalanceSheet::Request frmBalanceSheet::request() const
{
    BalanceSheet::Request r;
    r.from = dtpFromDate->date();
    r.to = dtpToDate->date();
    r.final = chkFinalBalanceSheet->isChecked();
    r.methods = m_methods;
    return r;
}

// Sets the same five columns in one of two layouts. The constructor asks for the design layout,
// which ignores captionHeading and gives Name 5200 and Sub 0; a run narrows Name to 3400 and gives
// Sub 1700.
void frmBalanceSheet::setColumns(QTreeWidget *list, const QString &captionHeading, bool design)
{
    if (design) {
        ItemsUi::SetUpList(list, {{QStringLiteral("Account ID"), 0},
                                  {QStringLiteral("Name"), 5200},
                                  {QString(), 0, true},
                                  {QStringLiteral("Amount"), 2000, true},
                                  {QStringLiteral("Group"), 0}});
        return;
    }
    ItemsUi::SetUpList(list, {{QStringLiteral("AccountID"), 0},
                              {captionHeading, 3400},
                              {QString(), 1700, true},
                              {QStringLiteral("Amount"), 1900, true},
                              {QStringLiteral("Group"), 0}});
    list->headerItem()->setTextAlignment(frm_balance_sheet::Sub, Qt::AlignRight | Qt::AlignVCenter);
    list->headerItem()->setTextAlignment(frm_balance_sheet::Amount, Qt::AlignRight | Qt::AlignVCenter);
    QFont f(QStringLiteral("Cambria"));
    f.setPointSize(11);
    f.setBold(false);
    list->setFont(f);
}

void frmBalanceSheet::fillList(QTreeWidget *list, const QList<BalanceSheet::Line> &lines)
{
    namespace fb = frm_balance_sheet;
    list->setUpdatesEnabled(false);
    list->clear();
    for (const BalanceSheet::Line &l : lines) {
        // Creating the item with the list as parent appends it and gives the list ownership, so
        // row n shows lines[n]. The next clear() deletes these items; keep no pointer to one
        // across a run.
        auto *it = new QTreeWidgetItem(list, {l.id, l.caption, l.sub, l.amount, l.kind});
        it->setTextAlignment(fb::Sub, Qt::AlignRight | Qt::AlignVCenter);
        it->setTextAlignment(fb::Amount, Qt::AlignRight | Qt::AlignVCenter);
        it->setForeground(fb::Caption, fb::colourOf(l.captionColour));
        it->setForeground(fb::Amount, fb::colourOf(l.amountColour));
    }
    list->setUpdatesEnabled(true);
}

void frmBalanceSheet::cmdOK_Click()
{
    setColumns(Lv1, QStringLiteral("Liability"), false);
    setColumns(Lv2, QStringLiteral("Assets"), false);
    try {
        const BalanceSheet::Request r = request();
        // Load comes before any kept value is replaced. If it throws, m_sheet, m_from and m_to
        // still describe the previous sheet, and Print and Excel go on using that one.
        m_sheet = BalanceSheet::Load(gCompanyDb, r);
        m_from = r.from;
        m_to = r.to;
        fillList(Lv1, m_sheet.liabilities);
        fillList(Lv2, m_sheet.assets);
        txtNetProfit->setText(m_sheet.netResultText);
        lblDifference->setText(m_sheet.differenceCaption);
        lblDifference->setVisible(!m_sheet.differenceCaption.isEmpty());
        txtLiabilitiesTotal->setText(m_sheet.liabilitiesTotal);
        txtAssetsTotal->setText(m_sheet.assetsTotal);
        if (!m_sheet.unruledMessage.isEmpty())
            MsgBox::Show(m_sheet.unruledMessage, MsgBox::vbInformation);
    } catch (const std::exception &e) {
        ShowError(e);
    }
    // Outside the try, so the stripes are set again after a failed load as well, since setColumns
    // has run by then.
    SetListStripes(Lv1, Picture1, 0xFFFFFFu, 0xEDF3F3u);
    SetListStripes(Lv2, Picture2, 0xFFFFFFu, 0xEDF3F3u);
}

void frmBalanceSheet::chkFinalBalanceSheet_Click()
{
    // clicked arrives after the box has changed, so this is the new state. Storing the mark does
    // not redraw anything; the lists keep their lines until the next load.
    const bool wanted = chkFinalBalanceSheet->isChecked();
    try {
        BalanceSheet::StoreFinalMark(gCompanyDb, wanted);
    } catch (const std::exception &e) {
        // The box shows what is stored, not what failed to be stored.
        ShowError(e);
        // Used when the read fails as well: the state before the click. Ticking the box gives
        // wanted = true, so with both calls failing the box goes back to unticked.
        bool stored = !wanted;
        try {
            stored = BalanceSheet::ReadFinalMark(gCompanyDb);
        } catch (...) {
        }
        chkFinalBalanceSheet->setChecked(stored);
    }
}

// Rebuilds a line from the texts fillList put in the row. The two colours are not read back and
// keep the defaults of Line. A row outside the list gives a default Line, since topLevelItem
// returns null for it.
BalanceSheet::Line frmBalanceSheet::LineAt(QTreeWidget *list, int row) const
{
    namespace fb = frm_balance_sheet;
    BalanceSheet::Line l;
    QTreeWidgetItem *it = list->topLevelItem(row);
    if (!it)
        return l;
    l.id = it->text(fb::Id);
    l.caption = it->text(fb::Caption);
    l.sub = it->text(fb::Sub);
    l.amount = it->text(fb::Amount);
    l.kind = it->text(fb::Kind);
    return l;
}

// Opens what stands behind the current line. DrillOf chooses the target from the side, the line
// and the action; the switch then carries out that choice, and an exception while opening is shown
// to the user.
void frmBalanceSheet::DrillDown(QTreeWidget *list, BalanceSheet::Action action)
{
    using Kind = BalanceSheet::DrillTarget::Kind;
    QTreeWidgetItem *current = list->currentItem();
    if (!current)
        return;
    const BalanceSheet::Line line = LineAt(list, list->indexOfTopLevelItem(current));
    const BalanceSheet::Side side = list == Lv1 ? BalanceSheet::Side::Liabilities : BalanceSheet::Side::Assets;
    const BalanceSheet::DrillTarget t = BalanceSheet::DrillOf(side, line, action);
    // The period of the drawn sheet comes first, so the opened ledger covers the days behind the
    // amounts. With a sheet drawn to 31 March and the To picker since moved to 30 June, the ledger
    // still ends on 31 March. The pickers serve when no sheet has been loaded.
    const QDate from = m_from.isValid() ? m_from : dtpFromDate->date();
    const QDate to = m_to.isValid() ? m_to : dtpToDate->date();
    try {
        switch (t.kind) {
        case Kind::None:
            return;
        case Kind::Ledger: {
            const QVariant found = gCompanyDb.scalar(QStringLiteral("SELECT AccountID FROM Account WHERE AccountID = ?"), {t.id});
            if (!found.isValid())
                return;  // an account no longer in the books opens nothing
            LedgerWindow::OpenLedger(t.id, from, to, QStringLiteral("N.A"));
            return;
        }
        case Kind::Group: {
            auto *w = qobject_cast<frmAccountsGroupDetails *>(Windows::Show(QStringLiteral("frmAccountsGroupDetails")));
            if (!w)
                return;
            w->txtAccountsGroupID->setText(QString::number(t.id));
            w->txtAccountsGroupName->setText(t.caption);
            w->lblHeader->setText(t.caption);
            w->dtpToDate->setDate(to);
            w->Lv1Load();
            w->Lv1->setFocus();
            return;
        }
        case Kind::CapitalLedger: {
            auto *w = qobject_cast<frmCapitalLedger *>(Windows::Show(QStringLiteral("frmCapitalLedger")));
            if (!w)
                return;
            // txtNetProfit holds the net result text of the last load, and CapitalLedgerResult
            // turns it into the text this box takes. It is set before Lv1Load so that it is in
            // place when the load runs.
            w->txtGrossProfit->setText(BalanceSheet::CapitalLedgerResult(txtNetProfit->text()));
            w->Lv1Load();
            return;
        }
        case Kind::AccountMaster:
            // The loader takes no arguments: the context and the record id reach it through these
            // globals, which have to be set before the call.
            gOpenContext = QStringLiteral("AddressBook");
            gOpenRecordID = t.id;
            ModVoucherUpdate::LoadAccountForEdit();
            return;
        case Kind::GroupMaster:
            // The context is emptied so that one left by an earlier call, such as "AddressBook"
            // from the case above, does not reach the group loader.
            gOpenContext = QString();
            gOpenRecordID = t.id;
            ModVoucherUpdate::LoadAccountGroupForEdit();
            return;
        }
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

void frmBalanceSheet::cmdPrint_Click()
{
    // ShowPrint gets the layout and a callback that stages the rows. The lines come from m_sheet
    // and the totals from their read-only boxes; cmdOK_Click fills both from one load.
    DayBookWindowParts::ShowPrint(QString::fromLatin1(BalanceSheet::kSheetLayout), [this] {
        BalanceSheet::StageSheet(gCatalogDb, gCompanyDb, m_sheet.liabilities, m_sheet.assets, txtLiabilitiesTotal->text(),
                                 txtAssetsTotal->text(), m_to.isValid() ? m_to : dtpToDate->date());
    });
}

void frmBalanceSheet::cmdExcel_Click()
{
    // The helper supplies the path and the callback writes the workbook there. An empty result
    // means there is no new file to remember, so m_lastWorkbook keeps the earlier one.
    const QString written =
        FinalsWindowParts::WriteAndOpenWorkbook(QStringLiteral("Balance Sheet "), [this](const QString &path) {
            BalanceSheet::WriteSheetWorkbook(path, gCompanyName, gCompanyDb, m_sheet.liabilities, m_sheet.assets,
                                             m_from.isValid() ? m_from : dtpFromDate->date(),
                                             m_to.isValid() ? m_to : dtpToDate->date());
        });
    if (!written.isEmpty())
        m_lastWorkbook = written;
}

bool frmBalanceSheet::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto *k = static_cast<QKeyEvent *>(event);
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    if (k->key() == Qt::Key_Escape) {
        Windows::Close(this);
        return true;
    }
    if (watched == chkFinalBalanceSheet && enter) {
        txtFromDate->setFocus();
        return true;
    }
    if (watched == Lv1 || watched == Lv2) {
        auto *list = static_cast<QTreeWidget *>(watched);
        if (enter) {
            DrillDown(list, BalanceSheet::Action::Open);
            return true;
        }
        if (k->key() == Qt::Key_F1) {
            DrillDown(list, BalanceSheet::Action::Master);
            return true;
        }
        // The two lists behave as neighbours: Right leaves the left one and Left leaves the right
        // one. Left in Lv1 and Right in Lv2 are not taken here and go on to the tree.
        if (list == Lv1 && k->key() == Qt::Key_Right) {
            Lv2->setFocus();
            return true;
        }
        if (list == Lv2 && k->key() == Qt::Key_Left) {
            Lv1->setFocus();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
