/*
 * Builds the window that lists the accounts, narrows them by seven search boxes and leads from a
 * row to that account's ledger. A change in a box runs LoadAllAccount, which reads the matching
 * rows and resets the model behind the tree view, and moving to a row fills the details panel.
 * Choosing a row copies the account into hidden boxes and shows the period dialog; accepting the
 * period opens the ledger from those boxes, not from the current row. Keys arrive through one
 * event filter set on the child widgets, so the filter goes on after they have all been built. The
 * rows, search rules and balances come from LedgerList, read through the shared gCompanyDb.
 */
#include "books/frmLedgerList.h"

#include <QtCore/QAbstractTableModel>
#include <QtCore/QDateTime>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeView>
#include <QtWidgets/QVBoxLayout>

#include "books/LedgerWidgets.h"
#include "books/frmLedger.h"
#include "common/Db.h"
#include "common/Facades.h"
#include "common/ProgramFolder.h"
#include "common/SaveNotice.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modWindowHelpers.h"
#include "company/UserRights.h"
#include "masters/ModVoucherUpdate.h"
#include "ui/controls/period/PeriodPanel.h"

GARNAVO_REGISTER_WINDOW(frmLedgerList)

class frmLedgerListModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;
    // The rows in the order shown. No sorting proxy stands between model and view, so a view row
    // number indexes this list directly; CurrentRow, showDetails and ChooseAccount rely on that.
    QList<LedgerList::Row> rows;

    // Swaps in a whole new list. The begin and end calls tell the view that its indexes are void;
    // without them it would keep pointing at rows that may be gone. The current row and the
    // selection are lost with each call, which is why markCurrentRow exists.
    void reset(QList<LedgerList::Row> fresh)
    {
        beginResetModel();
        rows = std::move(fresh);
        endResetModel();
    }
    // Does not check the row, so callers must: data does it for the view and RowText for everyone
    // else. A column outside 0 to 5 falls to the measurement, which ChooseAccount reads as column
    // 6.
    QString text(int row, int column) const
    {
        const LedgerList::Row &r = rows.at(row);
        switch (column) {
        case 0:
            return QString::number(r.id);
        case 1:
            return r.name;
        case 2:
            return r.group;
        case 3:
            return r.area;
        case 4:
            return r.city;
        case 5:
            return r.balance;
        default:
            return r.measurement;
        }
    }
    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        // A valid parent has no children, which keeps the list flat; a tree view asks this of the
        // rows themselves too.
        return parent.isValid() ? 0 : static_cast<int>(rows.size());
    }
    int columnCount(const QModelIndex &parent = QModelIndex()) const override { return parent.isValid() ? 0 : 7; }
    QVariant data(const QModelIndex &i, int role) const override
    {
        // An index past the end gives an empty value instead of reaching the unchecked text().
        if (!i.isValid() || i.row() >= rows.size())
            return {};
        if (role == Qt::DisplayRole)
            return text(i.row(), i.column());
        if (role == Qt::TextAlignmentRole && i.column() == 5)
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (o != Qt::Horizontal || section < 0 || section >= 7)
            return {};
        if (role == Qt::DisplayRole)
            return LedgerList::Headings().at(section);
        if (role == Qt::TextAlignmentRole && section == 5)
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }
};

// Builds the widgets from top to bottom, then makes the connections, then installs the event
// filter, and only then loads. The first load reads the search boxes and writes the header and the
// model, so it has to come last.
frmLedgerList::frmLedgerList()
{
    using namespace LedgerWidgets;
    setObjectName(QStringLiteral("frmLedgerList"));
    setWindowTitle(QStringLiteral("LEDGER"));
    resize(1000, 640);
    auto *root = new QVBoxLayout(this);

    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("fraTop"));
    Paint(bar, 0xDFB33E);
    auto *barLayout = new QHBoxLayout(bar);
    lblHeader = Label(bar, QStringLiteral("LIST OF ALL ACCOUNTS"), "lblHeader");
    QFont hf = lblHeader->font();
    hf.setBold(true);
    hf.setPointSizeF(12);
    lblHeader->setFont(hf);
    barLayout->addWidget(lblHeader, 1);
    cmdRefresh = Button(bar, QStringLiteral("&Refresh Balance"), "cmdRefresh");
    cmdSearch = Button(bar, QStringLiteral("&Search"), "cmdSearch");
    cmdClose = Button(bar, QStringLiteral("&Close"), "cmdClose");
    barLayout->addWidget(cmdRefresh);
    barLayout->addWidget(cmdSearch);
    barLayout->addWidget(cmdClose);
    // Hidden and in no layout; it is there to be handed to SetListStripes with the list further
    // down.
    Picture1 = new QWidget(bar);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->hide();
    root->addWidget(bar);

    // The search frame.
    fraSearch = new QFrame(this);
    fraSearch->setObjectName(QStringLiteral("fraSearch"));
    fraSearch->setFrameShape(QFrame::StyledPanel);
    Paint(fraSearch, 0xFDF5E1);
    auto *sg = new QGridLayout(fraSearch);
    lblClose1 = Label(fraSearch, QStringLiteral("                      Search Account Name              X    "), "lblClose1");
    lblClose1->setCursor(Qt::PointingHandCursor);
    lblClose1->installEventFilter(this);
    sg->addWidget(lblClose1, 0, 0, 1, 8);
    const char *captions[] = {"Account Name", "Group Name", "City", "Area", "Mobile", "GST No.", "State"};
    const char *names[] = {"txtSearch1", "txtSearch2", "txtSearch3", "txtSearch4", "txtSearch5", "txtSearch6", "txtSearch7"};
    // Addresses of the members, so that the loop can fill them. The three arrays are matched by
    // position: moving an entry in one means moving it in the other two.
    QLineEdit **boxes[] = {&txtSearch1, &txtSearch2, &txtSearch3, &txtSearch4, &txtSearch5, &txtSearch6, &txtSearch7};
    for (int i = 0; i < 7; ++i) {
        // Four caption and box pairs to a grid row, beneath the title in row 0. Box 5, for
        // example, goes to row 1 + 5 / 4 = 2, with its caption in column (5 % 4) * 2 = 2 and the
        // box in column 3.
        sg->addWidget(Label(fraSearch, QString::fromLatin1(captions[i])), 1 + i / 4, (i % 4) * 2);
        *boxes[i] = Box(fraSearch, names[i]);
        sg->addWidget(*boxes[i], 1 + i / 4, (i % 4) * 2 + 1);
    }
    cmdOK = Button(fraSearch, QStringLiteral("&OK"), "cmdOK");
    // The seven boxes end at row 2, column 5, so the last column of that row is free for the
    // button.
    sg->addWidget(cmdOK, 2, 7);
    fraSearch->hide();
    root->addWidget(fraSearch);

    // The period dialog.
    fraDateRange = new QFrame(this);
    fraDateRange->setObjectName(QStringLiteral("fraDateRange"));
    fraDateRange->setFrameShape(QFrame::StyledPanel);
    Paint(fraDateRange, 0xFDF5E1);
    auto *dg = new QGridLayout(fraDateRange);
    dg->addWidget(Label(fraDateRange, QStringLiteral("Select Date Range"), "lblDateRangeCaption"), 0, 0);
    lblName = Label(fraDateRange, QString(), "lblName");
    dg->addWidget(lblName, 0, 1, 1, 2);
    period = new PeriodPanel(fraDateRange);
    period->setObjectName(QStringLiteral("period"));
    period->setYearAsPeriod(true);
    // These members are the panel's own widgets under a second name, not new ones. What the user
    // picks in the panel is therefore what cmdOK1_Click reads from dtpFromDate and dtpToDate.
    txtFromDate = period->txtFromDate;
    txtToDate = period->txtToDate;
    dtpFromDate = period->dtpFromDate;
    dtpToDate = period->dtpToDate;
    cmdOK1 = period->cmdOK;
    cmdOK1->setObjectName(QStringLiteral("cmdOK1"));
    dg->addWidget(period, 1, 0, 1, 2);
    cmdClose1 = Button(fraDateRange, QStringLiteral("C&lose"), "cmdClose1");
    dg->addWidget(cmdClose1, 1, 2, Qt::AlignBottom);
    fraDateRange->hide();
    root->addWidget(fraDateRange);

    // The list and the details panel beside it.
    auto *middle = new QHBoxLayout;
    m_model = new frmLedgerListModel(this);
    Lv1 = new QTreeView(this);
    Lv1->setObjectName(QStringLiteral("Lv1"));
    Lv1->setModel(m_model);
    Lv1->setRootIsDecorated(false);
    Lv1->setUniformRowHeights(true);
    Lv1->setAllColumnsShowFocus(true);
    Lv1->setSelectionBehavior(QAbstractItemView::SelectRows);
    Lv1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // One width for each column, with 0 meaning hidden. The rest are divided by 15 to give pixels,
    // so 1500 becomes 100. A hidden column still exists in the model, and RowText can read it.
    const QList<int> &twips = LedgerList::ColumnTwips();
    for (int c = 0; c < twips.size(); ++c) {
        Lv1->setColumnHidden(c, twips.at(c) == 0);
        if (twips.at(c) > 0)
            Lv1->setColumnWidth(c, twips.at(c) / 15);
    }
    SetListStripes(Lv1, Picture1, 0xFFFFFFu, 0xF3F3EDu);
    middle->addWidget(Lv1, 3);

    auto *details = new QFrame(this);
    details->setObjectName(QStringLiteral("fraDetails"));
    Paint(details, 0xFDF5E1);
    auto *dl = new QGridLayout(details);
    // Captions, object names and members run in parallel, as in the search frame: entry i of each
    // makes row i of the panel.
    const char *detailCaptions[] = {"Account Name :", "Group Name :", "GST No. :",      "PAN No. :",         "City : ",
                                    "Phone :",        "Mobile No. :", "Cont. Person :", "Email ID :",        "Total Debit : ",
                                    "Total Credit : ", "Balance Amt : ", "Account No. :", "Bank Detail :"};
    const char *detailNames[] = {"lblAccountName", "lblGroupName", "lblGSTNo",      "lblITPan",      "lblCity",
                                 "lblPhone",       "lblMobile",    "lblContactPerson", "lblEmailID", "lblTotalDebit",
                                 "lblTotalCredit", "lblBalanceAmt", "lblAccountNo", "lblBankDetail"};
    QLabel **values[] = {&lblAccountName, &lblGroupName, &lblGSTNo,     &lblITPan,       &lblCity,
                         &lblPhone,       &lblMobile,    &lblContactPerson, &lblEmailID, &lblTotalDebit,
                         &lblTotalCredit, &lblBalanceAmt, &lblAccountNo, &lblBankDetail};
    for (int i = 0; i < 14; ++i) {
        dl->addWidget(Label(details, QString::fromLatin1(detailCaptions[i])), i, 0);
        *values[i] = Label(details, QString(), detailNames[i]);
        (*values[i])->setMinimumWidth(150);
        dl->addWidget(*values[i], i, 1);
    }
    // Rows 0 to 13 hold the labels. The empty row 14 takes the spare height, so they stay together
    // at the top.
    dl->setRowStretch(14, 1);
    middle->addWidget(details, 1);
    root->addLayout(middle, 1);

    Label15 = Label(this,
                        QStringLiteral("  [Enter-See Particulars Ledger] [F8-Show All Ledger] [F1-Edit Account] "
                                       "[Alt+S-Search Another Mode] [Alt+x-Export To Excel] [Esc-Close]"),
                        "Label15");
    Label15->setWordWrap(true);
    Paint(Label15, 0xDFB33E);
    root->addWidget(Label15);

    // A hidden frame whose boxes carry the chosen account from ChooseAccount to cmdOK1_Click while
    // the period is being asked for.
    auto *handOver = new QFrame(this);
    handOver->setObjectName(QStringLiteral("fraHandOver"));
    handOver->hide();
    txtAccountID = Box(handOver, "txtAccountID");
    txtAccountName = Box(handOver, "txtAccountName");
    txtAccountGroupName = Box(handOver, "txtAccountGroupName");
    txtMeaserment = Box(handOver, "txtMeaserment");

    connect(cmdRefresh, &QPushButton::clicked, this, &frmLedgerList::RefreshBalance);
    connect(cmdSearch, &QPushButton::clicked, this, &frmLedgerList::ShowSearch);
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        LoadAllAccount();
        fraSearch->hide();
        Lv1->setFocus();
    });
    // The list is read again on each change of text, whether typed in the box or set by the key
    // handling on the list.
    for (QLineEdit *b : searchBoxes())
        connect(b, &QLineEdit::textChanged, this, &frmLedgerList::LoadAllAccount);
    SaveNotice::Follow(this, [this] { LoadAllAccount(); });
    connect(period, &PeriodPanel::accepted, this, &frmLedgerList::cmdOK1_Click);
    connect(cmdClose1, &QPushButton::clicked, fraDateRange, &QWidget::hide);
    connect(Lv1, &QAbstractItemView::doubleClicked, this, &frmLedgerList::ChooseAccount);
    // The selection model belongs to the view and is made by setModel, so this connection has to
    // follow that call. No current row is passed on as -1.
    connect(Lv1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { showDetails(current.isValid() ? current.row() : -1); });

    // Takes in the children that exist now, those inside the period panel included. A widget
    // created after this loop would not have its keys seen by eventFilter.
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);

    Clear();
    LoadAllAccount();
    datepickaa();
}

// The order matters: Enter in one box moves the focus to the next in this list.
QList<QLineEdit *> frmLedgerList::searchBoxes() const
{
    return {txtSearch1, txtSearch2, txtSearch3, txtSearch4, txtSearch5, txtSearch6, txtSearch7};
}

// Paints the background of the details labels and leaves their text as it is.
void frmLedgerList::Clear()
{
    for (QLabel *l : {lblAccountName, lblGroupName, lblGSTNo, lblITPan, lblCity, lblPhone, lblMobile, lblContactPerson,
                      lblEmailID, lblTotalDebit, lblTotalCredit, lblBalanceAmt, lblAccountNo, lblBankDetail})
        LedgerWidgets::Paint(l, 0xFDF5E1);
}

void frmLedgerList::datepickaa()
{
    period->datepickaa();
}

int frmLedgerList::RowCount() const
{
    return static_cast<int>(m_model->rows.size());
}

// An out-of-range row gives an empty string, so callers may pass -1.
QString frmLedgerList::RowText(int row, int column) const
{
    if (row < 0 || row >= RowCount())
        return {};
    return m_model->text(row, column);
}

// Ignores a row outside the list. Making a row current also fills the details panel, through the
// currentRowChanged connection.
void frmLedgerList::SelectRow(int row)
{
    if (row >= 0 && row < RowCount())
        Lv1->setCurrentIndex(m_model->index(row, 1));
}

void frmLedgerList::markCurrentRow()
{
    // A list entered by keys shows its current row marked, the first when
    // none is current (a reload lets the current row go): Down then moves
    // on from it to the next, as in any list, instead of first marking the
    // first row.
    if (RowCount() == 0)
        return;
    const QModelIndex current = Lv1->currentIndex();
    // With no current row, making the first one current also fills the details panel. When a row
    // is current but not selected, the selection alone is put back and the current row stays where
    // it was.
    if (!current.isValid())
        Lv1->setCurrentIndex(m_model->index(0, 1));
    else if (!Lv1->selectionModel()->isRowSelected(current.row(), current.parent()))
        Lv1->selectionModel()->select(current, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

int frmLedgerList::CurrentRow() const
{
    const QModelIndex i = Lv1->currentIndex();
    return i.isValid() ? i.row() : -1;
}

// Runs from the constructor, the search boxes, the OK button, a save notice and RefreshBalance,
// each time with the text of all seven boxes.
void frmLedgerList::LoadAllAccount()
{
    LedgerList::Search s{txtSearch1->text(), txtSearch2->text(), txtSearch3->text(), txtSearch4->text(),
                         txtSearch5->text(), txtSearch6->text(), txtSearch7->text()};
    try {
        // The read finishes before reset begins, so if it throws, the old rows stay on show and
        // the header, set further down, still matches them.
        m_model->reset(LedgerList::LoadAllAccount(gCompanyDb, s));
    } catch (const std::exception &e) {
        ShowError(e);
        return;
    }
    // Comes after the reset because the header is worked out from the new row count.
    lblHeader->setText(LedgerList::HeaderText(RowCount()));
}

// With no row, or no details found, the labels keep what they last showed.
void frmLedgerList::showDetails(int row)
{
    if (row < 0)
        return;
    std::optional<LedgerList::Details> d;
    try {
        // Looked up by the account's id, so the panel is read from the database and not from the
        // list's row.
        d = LedgerList::DetailsOf(gCompanyDb, m_model->rows.at(row).id);
    } catch (const std::exception &) {
        // The panel passes over what it cannot read.
    }
    if (!d)
        return;
    lblAccountName->setText(d->accountName);
    lblGroupName->setText(d->groupName);
    lblGSTNo->setText(d->gstNo);
    lblITPan->setText(d->pan);
    lblCity->setText(d->city);
    lblPhone->setText(d->phone);
    lblMobile->setText(d->mobile);
    lblContactPerson->setText(d->contactPerson);
    lblEmailID->setText(d->email);
    lblTotalDebit->setText(d->totalDebit);
    lblTotalCredit->setText(d->totalCredit);
    lblBalanceAmt->setText(d->balance);
    lblAccountNo->setText(d->accountNo);
    lblBankDetail->setText(d->bankDetail);
}

// The balances on show are copies held by the model, so the list is loaded again once the update
// is done. A failed update shows its error and leaves the list alone.
void frmLedgerList::RefreshBalance()
{
    try {
        LedgerList::RefreshBalances(gCompanyDb, Clock::today());
    } catch (const std::exception &e) {
        ShowError(e);
        return;
    }
    MsgBox::Show(QStringLiteral("Master Balances Updated Scuessfully"), MsgBox::vbInformation,
                 QStringLiteral("Update Master Balances"));
    LoadAllAccount();
}

void frmLedgerList::GetExportToExcel()
{
    try {
        const QString dir = ProgramFolder::path(QStringLiteral("Temp"));
        ProgramFolder::MakeOwnerOnlyDir(dir);
        // The time down to the millisecond keeps the names of successive exports apart:
        // 14:07:09.045 ends the name with 140709-045.
        const QString path = dir + QStringLiteral("/Ledger List ") +
                             Clock::now().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")) + QStringLiteral(".xlsx");
        // Writes the rows now in the model, so an active search limits the workbook too.
        LedgerList::WriteWorkbook(path, gCompanyName, lblHeader->text(), m_model->rows);
        // Set only once the workbook is written, and before it is opened: a failed write keeps the
        // earlier path, while a failure to open still leaves the new one.
        m_lastWorkbook = path;
        UrlOpener::Open(path);
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

void frmLedgerList::ShowSearch()
{
    fraSearch->show();
    txtSearch1->setFocus();
}

// First half of opening a ledger: stores the account and asks for the period. cmdOK1_Click does
// the rest when the panel is accepted.
void frmLedgerList::ChooseAccount()
{
    const int row = CurrentRow();
    if (row < 0) {
        ShowError(91, QStringLiteral("Object variable or With block variable not set"));
        return;
    }
    // Copied now because a reload, from a save notice for instance, can drop the current row while
    // the period dialog is open.
    txtAccountID->setText(QString::number(m_model->rows.at(row).id));
    txtAccountName->setText(RowText(row, 1));
    // The measurement travels on to OpenLedger as its entryType.
    txtMeaserment->setText(RowText(row, 6));
    txtAccountGroupName->setText(RowText(row, 2));
    lblName->setText(RowText(row, 1));
    fraDateRange->show();
    txtFromDate->setFocus();
}

// Works from the hand-over boxes alone, so ChooseAccount must have filled them first.
void frmLedgerList::cmdOK1_Click()
{
    const qint64 id = ModVoucherUpdate::RecordIdValue(txtAccountID->text());
    QWidget *ledger = LedgerWindow::OpenLedger(id, dtpFromDate->date(), dtpToDate->date(), txtMeaserment->text(),
                                               QStringLiteral("LEDGER"));
    // OpenLedger gives nullptr when the window is not allowed; the period dialog then stays open.
    if (!ledger)
        return;
    // Written after OpenLedger has loaded the window. The casts here and below hold because
    // OpenLedger shows an frmLedger. An account without details leaves the label as it is.
    if (const auto d = LedgerList::DetailsOf(gCompanyDb, id))
        static_cast<frmLedger *>(ledger)->lblAuditDt->setText(d->auditUpto);
    fraDateRange->hide();
    static_cast<frmLedger *>(ledger)->Lv1->setFocus();
}

void frmLedgerList::EditAccount()
{
    const int row = CurrentRow();
    if (row < 0) {
        ShowError(91, QStringLiteral("Object variable or With block variable not set"));
        return;
    }
    // LoadAccountForEdit takes no arguments, so the record is passed in globals that must be set
    // before the call.
    gOpenContext.clear();
    gOpenRecordID = m_model->rows.at(row).id;
    ModVoucherUpdate::LoadAccountForEdit();
}

// Keys that work wherever the focus is: eventFilter calls this for the children and keyPressEvent
// for the window itself. True means the key is used up.
bool frmLedgerList::windowKey(QKeyEvent *k)
{
    // Keeps only Shift, Ctrl and Alt, so that other flags, such as the keypad's, do not spoil the
    // exact comparison with Alt.
    const Qt::KeyboardModifiers mods = k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    switch (k->key()) {
    case Qt::Key_Escape:
        // Esc goes one step at a time: with the search frame open it closes that and keeps the
        // window, and the next Esc closes the window.
        if (fraSearch->isVisible()) {
            fraSearch->hide();
            Lv1->setFocus();
        } else {
            Windows::Close(this);
        }
        return true;
    case Qt::Key_F3:
        // F3 counts as handled even when the rights or the registration keep the window from
        // opening.
        if (UserRights::CanOpenWindow(QStringLiteral("frmAccounts")) && Windows::IsRegistered(QStringLiteral("frmAccounts")))
            Windows::Show(QStringLiteral("frmAccounts"));
        return true;
    case Qt::Key_X:
        if (mods == Qt::AltModifier) {
            GetExportToExcel();
            return true;
        }
        // X without Alt alone is passed on, so it can still be typed into a box or used to search
        // from the list.
        break;
    default:
        break;
    }
    return false;
}

bool frmLedgerList::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lblClose1 && event->type() == QEvent::MouseButtonRelease) {
        fraSearch->hide();
        Lv1->setFocus();
        return true;
    }
    // A mouse click picks its own row, so only focus gained in other ways marks one. The event is
    // not used up here; the view still gets it.
    if (watched == Lv1 && event->type() == QEvent::FocusIn &&
        static_cast<QFocusEvent *>(event)->reason() != Qt::MouseFocusReason)
        markCurrentRow();
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto *k = static_cast<QKeyEvent *>(event);
    // Window keys come first, before a box or the list can take them.
    if (windowKey(k))
        return true;
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    const QList<QLineEdit *> boxes = searchBoxes();
    // The cast is used only to compare pointers, so it does not matter that the watched object may
    // be some other widget.
    if (enter && boxes.contains(static_cast<QLineEdit *>(watched))) {
        const int i = static_cast<int>(boxes.indexOf(static_cast<QLineEdit *>(watched)));
        // Boxes 0 to 5 pass the focus on to the next one; the last, 6, passes it to OK.
        if (i < 6)
            boxes.at(i + 1)->setFocus();
        else
            cmdOK->setFocus();
        return true;
    }
    if (watched == Lv1) {
        if (enter) {
            ChooseAccount();
            return true;
        }
        if (k->key() == Qt::Key_F1) {
            EditAccount();
            return true;
        }
        if (k->key() == Qt::Key_Backspace) {
            // Typing on the list edits the account name search without leaving the list. Setting
            // the text fires textChanged, which reloads the rows.
            txtSearch1->setText(LedgerList::TypeAhead(txtSearch1->text(), QChar(), true));
            return true;
        }
        const QString t = k->text();
        // Only a key that yields exactly one character counts, so arrows and the like go on to the
        // view. Ctrl and Alt combinations are left out; Shift is allowed, for capitals.
        if (t.size() == 1 && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            const QString next = LedgerList::TypeAhead(txtSearch1->text(), t.at(0), false);
            // A character that leaves the search text unchanged is not used up and goes to the
            // view as an ordinary key.
            if (next != txtSearch1->text()) {
                txtSearch1->setText(next);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Receives keys sent to the window itself, which the filter on the children does not see.
void frmLedgerList::keyPressEvent(QKeyEvent *event)
{
    if (!windowKey(event))
        QWidget::keyPressEvent(event);
}
