/*
 * Shows the accounts as a searchable list with a tick on each row, from which they can be opened,
 * exported, labelled or sent an SMS, and imports accounts from a workbook. LoadAllAccount runs on
 * each change of a search text: it puts the result into the list model with all rows ticked, then
 * renews the count, the SMS recipients and the details. The ticks are shared state, read by the
 * labels, the recipients and the selected and PFMS exports. A row number holds only until the next
 * load, so what must outlast one is kept by account id.
 */
#include "masters/frmAddressBook.h"

#include <QtCore/QSet>

#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtCore/QAbstractTableModel>
#include <QtWidgets/QTreeView>
#include <QtWidgets/QVBoxLayout>

#include "common/Facades.h"
#include "common/ProgramFolder.h"
#include "common/WindowRegistry.h"
#include "common/XlsxReader.h"
#include "common/globals.h"
#include "common/modDates.h"
#include "common/modFormat.h"
#include "common/modWindowHelpers.h"
#include "company/UserRights.h"
#include "masters/AddressBook.h"
#include "masters/AddressBookWorkbook.h"
#include "masters/MastersHooks.h"
#include "masters/MastersUi.h"
#include "masters/ModVoucherUpdate.h"
#include "common/PrintRequest.h"
#include "ui/controls/period/PeriodPanel.h"

GARNAVO_REGISTER_WINDOW(frmAddressBook)

namespace frmAddressBookParts {

QLabel *valueLabel(QWidget *parent, const char *name)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    // A label normally lets its parent's background show through; the palette colour set below
    // needs this to be drawn.
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, VbColor(0xFDF5E1));
    l->setPalette(p);
    l->setMinimumWidth(160);
    return l;
}

QPushButton *button(QWidget *parent, const QString &caption, const char *name)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

QFrame *panel(QWidget *parent, const char *name)
{
    auto *f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setFrameShape(QFrame::StyledPanel);
    // Each panel starts hidden and takes no room in the layout until it is opened.
    f->hide();
    return f;
}

QLabel *titleLabel(QWidget *parent, const QString &text, const char *name)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setStyleSheet(QStringLiteral("background:#1F3B73; color:white; font-weight:bold; padding:2px;"));
    return l;
}

QRadioButton *option(QWidget *parent, const QString &caption, const char *name)
{
    auto *o = new QRadioButton(caption, parent);
    o->setObjectName(QString::fromLatin1(name));
    return o;
}

// Windows opened from here go through the rights check like any opener.
void openWindow(const QString &name)
{
    if (UserRights::CanOpenWindow(name))
        Windows::Show(name);
}

QLineEdit *hidden(QWidget *parent, const char *name)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->hide();
    return e;
}

}  // namespace frmAddressBookParts

// The address book's list: the rows of the last search with a tick each. A
// model rather than an item per row, so that a reload of 20,000 accounts on
// a keystroke costs the query and little more.
class frmAddressBookListModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;
    // The two lists run side by side: ticks[i] belongs to rows[i], so they must keep the same
    // length. reset replaces both together.
    QList<AddressBook::ListRow> rows;
    QList<bool> ticks;

    // Both lists change between the begin and end calls, so the view does not see rows without
    // their ticks. A reset drops the view's current row, which LoadAllAccount then restores by id.
    // The list is moved in, which spares a copy of all its rows.
    void reset(QList<AddressBook::ListRow> fresh)
    {
        beginResetModel();
        rows = std::move(fresh);
        ticks = QList<bool>(rows.size(), true);
        endResetModel();
    }
    // Sends one signal for the whole column, so the recipients are rebuilt once and not once for
    // each row. An empty list has no first and last index to report, so it sends none.
    void setAll(bool on)
    {
        ticks.fill(on);
        if (!rows.isEmpty())
            Q_EMIT dataChanged(index(0, 0), index(static_cast<int>(rows.size()) - 1, 0), {Qt::CheckStateRole});
    }
    // The row must be in range; ListText checks it before it calls. A column above 4 gives the
    // opening balance, and columnCount keeps the view to columns 0 to 5.
    QString text(int row, int column) const
    {
        const AddressBook::ListRow &r = rows.at(row);
        switch (column) {
        case 0:
            return r.name;
        case 1:
            return QString::number(r.id);
        case 2:
            return r.group;
        case 3:
            return r.city;
        case 4:
            return r.mobile;
        default:
            return r.opBal;
        }
    }
    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        // Rows have no children, so a valid parent answers 0. A tree view asks this for its rows
        // and would otherwise find the whole list again under each of them.
        return parent.isValid() ? 0 : static_cast<int>(rows.size());
    }
    int columnCount(const QModelIndex &parent = QModelIndex()) const override { return parent.isValid() ? 0 : 6; }
    QVariant data(const QModelIndex &i, int role) const override
    {
        if (!i.isValid())
            return {};
        if (role == Qt::DisplayRole)
            return text(i.row(), i.column());
        // Only the name column has a tick. An answer for this role in another column would draw a
        // check box there too.
        if (role == Qt::CheckStateRole && i.column() == 0)
            return ticks.at(i.row()) ? Qt::Checked : Qt::Unchecked;
        if (role == Qt::TextAlignmentRole && i.column() == 5)
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        // An empty value leaves the role to the view's own default.
        return {};
    }
    // Accepts nothing but a change of the tick. A click in the list and SetTicked both come
    // through here, and the signal sent is what makes the recipients follow.
    bool setData(const QModelIndex &i, const QVariant &v, int role) override
    {
        if (!i.isValid() || role != Qt::CheckStateRole || i.column() != 0)
            return false;
        ticks[i.row()] = v.toInt() == Qt::Checked;
        Q_EMIT dataChanged(i, i, {Qt::CheckStateRole});
        return true;
    }
    Qt::ItemFlags flags(const QModelIndex &i) const override
    {
        Qt::ItemFlags f = QAbstractTableModel::flags(i);
        // Without this flag the check box would be drawn but could not be changed by the user.
        if (i.column() == 0)
            f |= Qt::ItemIsUserCheckable;
        return f;
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        // The headings stand in the order of the columns in text(). A new column needs an entry in
        // both, a larger count in columnCount and the same limit in the tests below.
        static const char *heads[] = {"AccountName", "ID", "Group", "City", "Mobile", "Op. Bal."};
        if (o == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < 6)
            return QString::fromLatin1(heads[section]);
        if (o == Qt::Horizontal && role == Qt::TextAlignmentRole && section == 5)
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        return QAbstractTableModel::headerData(section, o, role);
    }
};

frmAddressBook::frmAddressBook()
{
    setObjectName(QStringLiteral("frmAddressBook"));
    setWindowTitle(QStringLiteral("ADRESS BOOK"));
    // The widgets must be there first: LoadAllAccount reads the search boxes and writes to the
    // labels, and datepickaa works on the period panel.
    build();
    resize(1000, 640);
    LoadAllAccount();
    datepickaa();
}

// The order of the parts matters. setModel gives the view a new selection model, so the model is
// set before currentRowChanged is connected, and buildDateRange must have run before cmdOK1 is
// enabled or disabled. The search boxes are connected to LoadAllAccount from buildSearch on, so
// their text must not change until m_list exists.
void frmAddressBook::build()
{
    auto *outer = new QVBoxLayout(this);
    lblHeader = MastersUi::Header(this, QStringLiteral("ADDRESS BOOK"));
    outer->addWidget(lblHeader);
    outer->addWidget(buildSearch());

    auto *middle = new QHBoxLayout;
    Lv1 = new QTreeView(this);
    Lv1->setObjectName(QStringLiteral("Lv1"));
    Lv1->setRootIsDecorated(false);
    Lv1->setUniformRowHeights(true);
    m_list = new frmAddressBookListModel(this);
    Lv1->setModel(m_list);
    // The id is hidden but stays a column of the model, so ListText(row, 1) can still give it to
    // ShowDateRange.
    Lv1->setColumnHidden(1, true);
    // The list's widths in twips (5000, 3200, 2600, 1800, 2200) scaled to fit
    // the list beside the details panel.
    Lv1->setColumnWidth(0, 230);
    Lv1->setColumnWidth(2, 150);
    Lv1->setColumnWidth(3, 115);
    Lv1->setColumnWidth(4, 90);
    Lv1->setColumnWidth(5, 95);
    SetListStripes(Lv1, nullptr, 0xFFFFFF, 0xF3F3ED);
    // The keys are taken before the tree view sees them, since its own keyboard search would
    // otherwise use up the letters meant for the search box.
    Lv1->installEventFilter(this);
    middle->addWidget(Lv1, 1);

    auto *details = new QFrame(this);
    details->setObjectName(QStringLiteral("fraDetails"));
    auto *dg = new QGridLayout(details);
    // Pairs each caption with the address of the member that is to hold its label. The names below
    // run in the same order, fourteen in each, so an entry added to one needs its partner at the
    // same place in the other.
    const QList<QPair<const char *, QLabel **>> rows = {
        {"Account Name :", &lblAccountName}, {"Group Name :", &lblGroupName},   {"GST No. :", &lblGSTNo},
        {"PAN No. :", &lblITPan},            {"City : ", &lblCity},            {"Phone :", &lblPhone},
        {"Mobile No. :", &lblMobile},        {"Cont. Person :", &lblContactPerson}, {"Email ID :", &lblEmailID},
        {"Account No. :", &lblAccountNo},    {"Bank Detail :", &lblBankDetail}, {"Total Debit : ", &lblTotalDebit},
        {"Total Credit : ", &lblTotalCredit}, {"Count : ", &lblCount},
    };
    const char *names[] = {"lblAccountName", "lblGroupName", "lblGSTNo", "lblITPan", "lblCity", "lblPhone", "lblMobile",
                           "lblContactPerson", "lblEmailID", "lblAccountNo", "lblBankDetail", "lblTotalDebit",
                           "lblTotalCredit", "lblCount"};
    for (int i = 0; i < rows.size(); ++i) {
        dg->addWidget(new QLabel(QString::fromLatin1(rows[i].first), details), i, 0);
        *rows[i].second = frmAddressBookParts::valueLabel(details, names[i]);
        dg->addWidget(*rows[i].second, i, 1);
    }
    chkSelectAll = new QCheckBox(QStringLiteral("Select &All"), details);
    chkSelectAll->setObjectName(QStringLiteral("chkSelectAll"));
    // Matches the first load, in which every row comes ticked.
    chkSelectAll->setChecked(true);
    // With fourteen details in rows 0 to 13, the box goes into row 14. Row 15 takes the spare
    // height and keeps the details together at the top.
    dg->addWidget(chkSelectAll, static_cast<int>(rows.size()), 0, 1, 2);
    dg->setRowStretch(static_cast<int>(rows.size()) + 1, 1);
    middle->addWidget(details);
    outer->addLayout(middle, 1);

    auto *panels = new QHBoxLayout;
    panels->addWidget(buildExport());
    panels->addWidget(buildImport());
    panels->addWidget(buildSms());
    panels->addWidget(buildDateRange());
    outer->addLayout(panels);

    auto *buttons = new QHBoxLayout;
    cmdNew = frmAddressBookParts::button(this, QStringLiteral("&New"), "cmdNew");
    cmdSearch = frmAddressBookParts::button(this, QStringLiteral("&Search"), "cmdSearch");
    cmdExport = frmAddressBookParts::button(this, QStringLiteral("&Export"), "cmdExport");
    cmdImport = frmAddressBookParts::button(this, QStringLiteral("&Import"), "cmdImport");
    cmdSMS = frmAddressBookParts::button(this, QStringLiteral("S&MS"), "cmdSMS");
    cmdLabel = frmAddressBookParts::button(this, QStringLiteral("La&bels"), "cmdLabel");
    cmdAPP = frmAddressBookParts::button(this, QStringLiteral("M&obile APP"), "cmdAPP");
    // "La&bels" keeps Alt+B; the birthday button has no access key of its own.
    cmdBirthday = frmAddressBookParts::button(this, QStringLiteral("Birthday"), "cmdBirthday");
    cmdClose = frmAddressBookParts::button(this, QStringLiteral("&Close"), "cmdClose");
    for (QPushButton *b : {cmdNew, cmdSearch, cmdExport, cmdImport, cmdSMS, cmdLabel, cmdAPP, cmdBirthday, cmdClose})
        buttons->addWidget(b);
    buttons->addStretch(1);
    outer->addLayout(buttons);
    Label15 = new QLabel(QStringLiteral("   [F3 - Add New Account]  [Alt+E - Export to Excel]  [Alt+S - Search]  [Alt+M - Send SMS]  "
                                        "[Alt+I - Import From Excel]  [F8 - Show Ledger]   [Esc-Quit]"),
                         this);
    Label15->setObjectName(QStringLiteral("Label15"));
    Label15->setWordWrap(true);
    outer->addWidget(Label15);

    // The boxes in this frame hold values between two steps: the recipients until they are sent
    // to, and the account of a ledger request from ShowDateRange until cmdOK1_Click.
    auto *work = new QFrame(this);
    work->setObjectName(QStringLiteral("fraHidden"));
    work->hide();
    txtMobileNumbers = frmAddressBookParts::hidden(work, "txtMobileNumbers");
    txtAccountID = frmAddressBookParts::hidden(work, "txtAccountID");
    txtAccountName = frmAddressBookParts::hidden(work, "txtAccountName");
    txtMeaserment = frmAddressBookParts::hidden(work, "txtMeaserment");
    txtAccountGroupName = frmAddressBookParts::hidden(work, "txtAccountGroupName");

    // Windows of later folders open only once they are installed.
    cmdAPP->setEnabled(Windows::IsRegistered(QStringLiteral("frmMobileApp")));
    cmdBirthday->setEnabled(Windows::IsRegistered(QStringLiteral("frmBirthdayManager")));
    cmdOK1->setEnabled(AddressBook::LedgerAvailable());

    connect(cmdNew, &QPushButton::clicked, this, [] { frmAddressBookParts::openWindow(QStringLiteral("frmAccounts")); });
    // A panel opens with the focus in its first box, where the user types.
    connect(cmdSearch, &QPushButton::clicked, this, [this] { togglePanel(fraSearch, txtSearch1); });
    connect(cmdExport, &QPushButton::clicked, this, [this] { togglePanel(fraExport, optAll); });
    connect(cmdImport, &QPushButton::clicked, this, [this] { togglePanel(fraImport, txtPath); });
    connect(cmdSMS, &QPushButton::clicked, this, &frmAddressBook::cmdSMS_Click);
    connect(cmdLabel, &QPushButton::clicked, this, &frmAddressBook::cmdLabel_Click);
    connect(cmdAPP, &QPushButton::clicked, this, [] { frmAddressBookParts::openWindow(QStringLiteral("frmMobileApp")); });
    connect(cmdBirthday, &QPushButton::clicked, this, [] { frmAddressBookParts::openWindow(QStringLiteral("frmBirthdayManager")); });
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    // The clicked signal comes from the user only, so ticking this box in code would leave the
    // rows' ticks alone.
    connect(chkSelectAll, &QCheckBox::clicked, this, [this](bool on) { m_list->setAll(on); });
    // A click on the row that is already current raises no currentRowChanged, so clicks are
    // connected as well. A click on another row may load the details twice, with the same result.
    connect(Lv1, &QTreeView::clicked, this, [this](const QModelIndex &i) { showDetails(i.row()); });
    // The details follow the row the keys make current too, the row Enter
    // opens.
    connect(Lv1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &i) { showDetails(i.row()); });
    connect(Lv1, &QTreeView::doubleClicked, this, [this] { OpenSelectedRecord(); });
    // A single tick and Select All both arrive here. A reload does not, because a model reset
    // sends no dataChanged, so LoadAllAccount rebuilds the recipients itself.
    connect(m_list, &QAbstractItemModel::dataChanged, this, [this] { rebuildRecipients(); });
    // The search panel's choosers were made before their boxes: Tab goes
    // along each row, from its chooser to its box, as the panel shows them.
    TabOrderFollowsLayout(this);
}

QFrame *frmAddressBook::buildSearch()
{
    fraSearch = frmAddressBookParts::panel(this, "fraSearch");
    auto *g = new QGridLayout(fraSearch);
    lblClose4 = frmAddressBookParts::titleLabel(fraSearch, QStringLiteral("  SEARCH ACCOUNT LIST  X"), "lblClose4");
    lblClose4->installEventFilter(this);
    g->addWidget(lblClose4, 0, 0, 1, 4);
    // The row number, counted from 1, tells AddressBook::SearchFields which of the three choosers
    // is being filled.
    auto combo = [this](const char *name, int row) {
        auto *c = new QComboBox(fraSearch);
        c->setObjectName(QString::fromLatin1(name));
        c->addItems(AddressBook::SearchFields(row));
        return c;
    };
    cboSearch = combo("cboSearch", 1);
    cboSearch1 = combo("cboSearch1", 2);
    cboSearch2 = combo("cboSearch2", 3);
    // Each chooser starts on another field, so the three boxes search by name, city and bank
    // without any choice being made. A text that is not among the entries would leave the chooser
    // where it was.
    cboSearch->setCurrentText(QStringLiteral("AccountName"));
    cboSearch1->setCurrentText(QStringLiteral("City"));
    cboSearch2->setCurrentText(QStringLiteral("BankName"));
    // The three arrays match by index: box, chooser and object name i belong together and go into
    // grid row i + 1, below the title. Each change of a text reloads the list at once.
    QLineEdit **boxes[] = {&txtSearch1, &txtSearch2, &txtSearch3};
    QComboBox *combos[] = {cboSearch, cboSearch1, cboSearch2};
    const char *boxNames[] = {"txtSearch1", "txtSearch2", "txtSearch3"};
    for (int i = 0; i < 3; ++i) {
        *boxes[i] = new QLineEdit(fraSearch);
        (*boxes[i])->setObjectName(QString::fromLatin1(boxNames[i]));
        g->addWidget(combos[i], i + 1, 0);
        g->addWidget(*boxes[i], i + 1, 1, 1, 2);
        connect(*boxes[i], &QLineEdit::textChanged, this, &frmAddressBook::LoadAllAccount);
    }
    OpName = frmAddressBookParts::option(fraSearch, QStringLiteral("Sorty By Name"), "OpName");
    OpGroupWise = frmAddressBookParts::option(fraSearch, QStringLiteral("Sorty By Group"), "OpGroupWise");
    OpCityWise = frmAddressBookParts::option(fraSearch, QStringLiteral("Sorty By City"), "OpCityWise");
    OpName->setChecked(true);
    g->addWidget(OpName, 1, 3);
    g->addWidget(OpGroupWise, 2, 3);
    g->addWidget(OpCityWise, 3, 3);
    cmdOK = frmAddressBookParts::button(fraSearch, QStringLiteral("Sea&rch"), "cmdOK");
    g->addWidget(cmdOK, 4, 3);
    // Choosing another field starts no load by itself; this button runs the search with it without
    // a change of text, then closes the panel.
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        LoadAllAccount();
        hidePanel(fraSearch);
    });
    return fraSearch;
}

QFrame *frmAddressBook::buildExport()
{
    fraExport = frmAddressBookParts::panel(this, "fraExport");
    auto *v = new QVBoxLayout(fraExport);
    lblClose1 = frmAddressBookParts::titleLabel(fraExport, QStringLiteral("  Export Accounts to Excel  X"), "lblClose1");
    lblClose1->installEventFilter(this);
    v->addWidget(lblClose1);
    // All six options have the same parent and without groups would switch each other off. Two
    // groups keep what is exported apart from which balance goes with it.
    auto *what = new QButtonGroup(fraExport);
    auto *balance = new QButtonGroup(fraExport);
    v->addWidget(new QLabel(QStringLiteral("Export what...?"), fraExport));
    optAll = frmAddressBookParts::option(fraExport, QStringLiteral("All Accounts"), "optAll");
    optSelected = frmAddressBookParts::option(fraExport, QStringLiteral("Selected Accounts Only"), "optSelected");
    optPFMSWebsite = frmAddressBookParts::option(fraExport, QStringLiteral("PFMS Website Format"), "optPFMSWebsite");
    for (QRadioButton *o : {optAll, optSelected, optPFMSWebsite}) {
        what->addButton(o);
        v->addWidget(o);
    }
    v->addWidget(new QLabel(QStringLiteral("Opening Balance"), fraExport));
    optOpening = frmAddressBookParts::option(fraExport, QStringLiteral("Pick Opening Balances"), "optOpening");
    optClosing = frmAddressBookParts::option(fraExport, QStringLiteral("Pick Closing Balances"), "optClosing");
    optNoStock = frmAddressBookParts::option(fraExport, QStringLiteral("No Balance (0 Op. Bal.)"), "optNoStock");
    for (QRadioButton *o : {optOpening, optClosing, optNoStock}) {
        balance->addButton(o);
        v->addWidget(o);
    }
    // One option in each group is set from the start. cmdExportData_Click and balanceChoice test
    // two options and take the third for granted, so each group needs a choice.
    optAll->setChecked(true);
    optOpening->setChecked(true);
    cmdExportData = frmAddressBookParts::button(fraExport, QStringLiteral("E&xport Data"), "cmdExportData");
    v->addWidget(cmdExportData);
    connect(cmdExportData, &QPushButton::clicked, this, &frmAddressBook::cmdExportData_Click);
    return fraExport;
}

QFrame *frmAddressBook::buildImport()
{
    fraImport = frmAddressBookParts::panel(this, "fraImport");
    auto *g = new QGridLayout(fraImport);
    lblClose2 = frmAddressBookParts::titleLabel(fraImport, QStringLiteral("  Import Account List From Excel Sheet  X"), "lblClose2");
    lblClose2->installEventFilter(this);
    g->addWidget(lblClose2, 0, 0, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Step 1. Select Excel File that contains Ledger Accounts Information"), fraImport), 1, 0, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Excel File Path"), fraImport), 2, 0);
    txtPath = new QLineEdit(fraImport);
    txtPath->setObjectName(QStringLiteral("txtPath"));
    g->addWidget(txtPath, 2, 1);
    cmdSelectExcelFile = frmAddressBookParts::button(fraImport, QStringLiteral("&Select"), "cmdSelectExcelFile");
    g->addWidget(cmdSelectExcelFile, 2, 2);
    g->addWidget(new QLabel(QStringLiteral("See the sample workbook \"Accounts Data Import.xls\" in the program folder."), fraImport), 3,
                 0, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Step 2. Enter No. of Records to Import"), fraImport), 4, 0, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("No. of Records"), fraImport), 5, 0);
    txtNoofRecords = new QLineEdit(fraImport);
    txtNoofRecords->setObjectName(QStringLiteral("txtNoofRecords"));
    g->addWidget(txtNoofRecords, 5, 1);
    // Two independent choices again. cmdImportData_Click reads them together, and bill by bill
    // takes effect only along with optNew.
    auto *method = new QButtonGroup(fraImport);
    auto *input = new QButtonGroup(fraImport);
    g->addWidget(new QLabel(QStringLiteral("Step 4. Select Import Account Method"), fraImport), 6, 0, 1, 3);
    OptOnlyAccount = frmAddressBookParts::option(fraImport, QStringLiteral("Import Only Account are New From Excel"), "OptOnlyAccount");
    OptBillByBill = frmAddressBookParts::option(fraImport, QStringLiteral("Import Maintain Bill By Bill Record "), "OptBillByBill");
    method->addButton(OptOnlyAccount);
    method->addButton(OptBillByBill);
    g->addWidget(OptOnlyAccount, 7, 0, 1, 3);
    g->addWidget(OptBillByBill, 8, 0, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Step 4. Input Method"), fraImport), 9, 0, 1, 3);
    optNew = frmAddressBookParts::option(fraImport, QStringLiteral("Import as All Accounts are new From Excel Sheet"), "optNew");
    optOverwrite = frmAddressBookParts::option(fraImport, QStringLiteral("Overwrite existing accounts with new account details"), "optOverwrite");
    input->addButton(optNew);
    input->addButton(optOverwrite);
    g->addWidget(optNew, 10, 0, 1, 3);
    g->addWidget(optOverwrite, 11, 0, 1, 3);
    OptOnlyAccount->setChecked(true);
    optNew->setChecked(true);
    g->addWidget(new QLabel(QStringLiteral("Step 5. Confirm and import"), fraImport), 12, 0, 1, 3);
    cmdImportData = frmAddressBookParts::button(fraImport, QStringLiteral("I&mport Data"), "cmdImportData");
    g->addWidget(cmdImportData, 13, 0);
    ProgressBar1 = new QProgressBar(fraImport);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    // The bar appears only while accounts are imported; the bill import does not use it.
    ProgressBar1->hide();
    g->addWidget(ProgressBar1, 13, 1, 1, 2);
    connect(cmdSelectExcelFile, &QPushButton::clicked, this, &frmAddressBook::cmdSelectExcelFile_Click);
    connect(cmdImportData, &QPushButton::clicked, this, &frmAddressBook::cmdImportData_Click);
    return fraImport;
}

QFrame *frmAddressBook::buildSms()
{
    fraSMS = frmAddressBookParts::panel(this, "fraSMS");
    auto *g = new QGridLayout(fraSMS);
    g->addWidget(frmAddressBookParts::titleLabel(fraSMS, QStringLiteral("SEND SMS TO SELECTED PARTIES"), "Label30"), 0, 0, 1, 4);
    txtMessage = new QPlainTextEdit(fraSMS);
    txtMessage->setObjectName(QStringLiteral("txtMessage"));
    txtMessage->setMaximumHeight(90);
    g->addWidget(txtMessage, 1, 0, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Total Characters"), fraSMS), 2, 0);
    lblLength = new QLabel(fraSMS);
    lblLength->setObjectName(QStringLiteral("lblLength"));
    g->addWidget(lblLength, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("No. of SMS"), fraSMS), 2, 2);
    lblSMS = new QLabel(fraSMS);
    lblSMS->setObjectName(QStringLiteral("lblSMS"));
    g->addWidget(lblSMS, 2, 3);
    g->addWidget(new QLabel(QStringLiteral("Send this message to the selected parties"), fraSMS), 3, 0, 1, 3);
    cmdSendSMS = frmAddressBookParts::button(fraSMS, QStringLiteral("Send SMS"), "cmdSendSMS");
    g->addWidget(cmdSendSMS, 3, 3);
    // Stays empty unless rebuildRecipients finds more numbers than fit.
    lblLeftOut = new QLabel(fraSMS);
    lblLeftOut->setObjectName(QStringLiteral("lblLeftOut"));
    g->addWidget(lblLeftOut, 4, 0, 1, 4);
    lblStatus = new QLabel(QStringLiteral("To Enable sending SMS, make sure you have correctly entered SMS API in Options"), fraSMS);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setWordWrap(true);
    g->addWidget(lblStatus, 5, 0, 1, 4);
    connect(txtMessage, &QPlainTextEdit::textChanged, this, &frmAddressBook::updateCounters);
    connect(cmdSendSMS, &QPushButton::clicked, this, &frmAddressBook::cmdSendSMS_Click);
    return fraSMS;
}

QFrame *frmAddressBook::buildDateRange()
{
    fraDateRange = frmAddressBookParts::panel(this, "fraDateRange");
    auto *v = new QVBoxLayout(fraDateRange);
    auto *title = new QLabel(QStringLiteral("Select Date Range"), fraDateRange);
    title->setObjectName(QStringLiteral("Label17"));
    v->addWidget(title);
    lblName = new QLabel(fraDateRange);
    lblName->setObjectName(QStringLiteral("lblName"));
    v->addWidget(lblName);
    period = new PeriodPanel(fraDateRange);
    period->setObjectName(QStringLiteral("period"));
    period->setYearAsPeriod(true);
    // This is the period panel's own button under a second name, not another button. Its press is
    // heard through the panel's accepted signal, so only that signal is connected below.
    cmdOK1 = period->cmdOK;
    cmdOK1->setObjectName(QStringLiteral("cmdOK1"));
    v->addWidget(period);
    cmdClose1 = frmAddressBookParts::button(fraDateRange, QStringLiteral("C&lose"), "cmdClose1");
    v->addWidget(cmdClose1);
    connect(period, &PeriodPanel::accepted, this, &frmAddressBook::cmdOK1_Click);
    connect(cmdClose1, &QPushButton::clicked, fraDateRange, &QWidget::hide);
    return fraDateRange;
}

// Besides setting up the period panel, this reads the labels flag once and keeps it for
// cmdLabel_Click. A flag changed while the window is open is not seen until this runs again.
void frmAddressBook::datepickaa()
{
    period->datepickaa();
    m_labelsFormat = AddressBook::LabelsFormatFlag(gCatalogDb);
}

// ---- the list ---------------------------------------------------------------

void frmAddressBook::LoadAllAccount()
{
    // Each chooser is paired with the box beside it, and all three terms go into one query. Its
    // result is first held in a local list, so a query that fails leaves the rows, ticks and
    // recipients as they were. One that succeeds ticks every row again; FollowSaves is the way to
    // reload and keep the unticked ones.
    QList<AddressBook::SearchTerm> terms{{cboSearch->currentText(), txtSearch1->text()},
                                         {cboSearch1->currentText(), txtSearch2->text()},
                                         {cboSearch2->currentText(), txtSearch3->text()}};
    QList<AddressBook::ListRow> rows;
    try {
        rows = AddressBook::LoadAccounts(gCompanyDb, terms);
    } catch (const std::exception &e) {
        ShowError(e);
        return;
    }
    // The model comes first because the count and the recipients are both read from it.
    m_list->reset(std::move(rows));
    lblCount->setText(QString::number(m_list->rowCount()));
    rebuildRecipients();
    // The details show an account of the list: the one shown stays current
    // where the search still lists it, else the panel is emptied.
    const qint64 shown = Lv1->property("Tag").toLongLong();
    // The Tag holds the id of the account in the details panel; empty, it reads as 0 and the loop
    // ends at once. After the reset no row is current, so making the found row current raises
    // currentRowChanged even if its number is the same, and that loads the details anew.
    for (int i = 0; shown != 0 && i < ListCount(); ++i)
        if (m_list->rows.at(i).id == shown) {
            Lv1->setCurrentIndex(m_list->index(i, 0));
            return;
        }
    clearDetails();
}

// The Tag is emptied with the labels, so the next load does not look for an account that is no
// longer shown. lblCount is left out because it counts the rows of the list and belongs to no
// account.
void frmAddressBook::clearDetails()
{
    Lv1->setProperty("Tag", QString());
    for (QLabel *l : {lblAccountName, lblGroupName, lblGSTNo, lblITPan, lblCity, lblPhone, lblMobile, lblContactPerson,
                      lblEmailID, lblAccountNo, lblBankDetail, lblTotalDebit, lblTotalCredit})
        l->clear();
}

// Reloads the list and keeps the user's unticked rows and current row. Both are remembered by id
// because rows can shift: if account 57 stands unticked in row 3 and a new account comes in above
// it, 57 moves to row 4 and is still unticked there.
void frmAddressBook::FollowSaves()
{
    QSet<qint64> unticked;
    for (int i = 0; i < ListCount(); ++i)
        if (!m_list->ticks.at(i))
            unticked.insert(m_list->rows.at(i).id);
    const int current = CurrentRow();
    // 0 stands for no current row, and the loop below then selects none.
    const qint64 currentId = current >= 0 ? m_list->rows.at(current).id : 0;
    // This ticks every row, so the unticked ones have to be collected before it. If the load
    // fails, the old rows are still there and the loop puts the same state back on them.
    LoadAllAccount();
    // An account new to the list comes ticked, as every row of a fresh load.
    for (int i = 0; i < ListCount(); ++i) {
        const qint64 id = m_list->rows.at(i).id;
        if (unticked.contains(id))
            SetTicked(i, false);
        if (currentId != 0 && id == currentId)
            SelectRow(i);
    }
}

int frmAddressBook::ListCount() const
{
    return m_list->rowCount();
}

QString frmAddressBook::ListText(int row, int column) const
{
    // A row outside the list gives an empty text, so callers may pass any row number. IsTicked and
    // SetTicked treat such a row alike, with false and with no change.
    return (row >= 0 && row < ListCount()) ? m_list->text(row, column) : QString();
}

bool frmAddressBook::IsTicked(int row) const
{
    return row >= 0 && row < ListCount() && m_list->ticks.at(row);
}

void frmAddressBook::SetTicked(int row, bool on)
{
    // Goes through the model's setData and does not write to ticks directly; the signal it sends
    // repaints the row and renews the recipients.
    if (row >= 0 && row < ListCount())
        m_list->setData(m_list->index(row, 0), on ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
}

// A row outside the list, such as -1, clears the current row. Making a row current that already
// was so raises no signal, so the details are loaded by a direct call as well.
void frmAddressBook::SelectRow(int row)
{
    if (row < 0 || row >= ListCount()) {
        Lv1->setCurrentIndex(QModelIndex());
        return;
    }
    Lv1->setCurrentIndex(m_list->index(row, 0));
    showDetails(row);
}

int frmAddressBook::CurrentRow() const
{
    const QModelIndex i = Lv1->currentIndex();
    // -1 means that no row is current; callers test for a number below 0 before they use it.
    return i.isValid() ? i.row() : -1;
}

// Gives the ids in the order of the list, and an empty list when nothing is ticked.
QList<qint64> frmAddressBook::TickedIds() const
{
    QList<qint64> ids;
    for (int i = 0; i < ListCount(); ++i)
        if (m_list->ticks.at(i))
            ids << m_list->rows.at(i).id;
    return ids;
}

// Has to run after each change of rows or ticks, because cmdSendSMS_Click sends to the text kept
// in txtMobileNumbers and does not look at the ticks. BuildRecipients makes that text and reports
// how many numbers it left out.
void frmAddressBook::rebuildRecipients()
{
    QStringList mobiles;
    for (int i = 0; i < ListCount(); ++i)
        if (m_list->ticks.at(i))
            mobiles << m_list->rows.at(i).mobile;
    const AddressBook::Recipients r = AddressBook::BuildRecipients(mobiles);
    txtMobileNumbers->setText(r.list);
    lblLeftOut->setText(r.leftOut > 0 ? QStringLiteral("%1 numbers did not fit and are left out").arg(r.leftOut) : QString());
}

void frmAddressBook::showDetails(int row)
{
    // The row is -1 when the list has lost its current row. The panel then keeps what it shows;
    // emptying it is left to clearDetails.
    if (row < 0 || row >= ListCount())
        return;
    const qint64 id = m_list->rows.at(row).id;
    // Records which account the list stands on, so LoadAllAccount can find it again after a
    // search.
    Lv1->setProperty("Tag", QString::number(id));
    std::optional<AddressBook::Details> d;
    try {
        d = AddressBook::LoadDetails(gCompanyDb, id);
    } catch (...) {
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
    lblAccountNo->setText(d->accountNo);
    lblBankDetail->setText(d->bankDetail);
    lblTotalDebit->setText(d->totalDebit);
    lblTotalCredit->setText(d->totalCredit);
}

void frmAddressBook::OpenSelectedRecord()
{
    const int row = CurrentRow();
    if (row < 0)
        return;
    // LoadAccountForEdit takes no arguments, so the request travels in these two globals and both
    // must be set before the call.
    gOpenContext = QStringLiteral("AddressBook");
    gOpenRecordID = m_list->rows.at(row).id;
    ModVoucherUpdate::LoadAccountForEdit();
}

// The first half of opening a ledger: it copies the current row into the hidden boxes and asks for
// the period. Because of the copy, a new search or another current row while the panel is open
// does not change whose ledger is opened.
void frmAddressBook::ShowDateRange()
{
    const int row = CurrentRow();
    if (row < 0)
        return;
    txtAccountID->setText(ListText(row, 1));
    txtAccountName->setText(ListText(row, 0));
    txtMeaserment->setText(QStringLiteral("N.A"));
    txtAccountGroupName->setText(ListText(row, 2));
    lblName->setText(ListText(row, 0));
    fraDateRange->show();
    period->txtFromDate->setFocus();
}

void frmAddressBook::cmdOK1_Click()
{
    // The second half of opening a ledger. The button is disabled when there is no ledger, but
    // this slot hangs on the panel's accepted signal and on no button, so it asks again.
    if (!AddressBook::LedgerAvailable())
        return;
    AddressBook::LedgerRequest r;
    // The id went into the box as text from the list and is turned back into a number here.
    r.accountId = ModVoucherUpdate::RecordIdValue(txtAccountID->text());
    r.accountName = txtAccountName->text();
    r.groupName = txtAccountGroupName->text();
    r.entryType = txtMeaserment->text();
    r.from = period->fromDate();
    r.to = period->toDate();
    try {
        AddressBook::OpenLedger(r);
        // Hidden only after the ledger has opened, so after an error the dates are still there for
        // another try.
        fraDateRange->hide();
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

// ---- panels -----------------------------------------------------------------

void frmAddressBook::togglePanel(QFrame *p, QWidget *first)
{
    // The same button opens and closes its panel. When it opens, the panel is shown first, since a
    // widget in a hidden panel does not take the focus at once.
    if (p->isVisible()) {
        hidePanel(p);
        return;
    }
    p->show();
    first->setFocus(Qt::ShortcutFocusReason);
}

void frmAddressBook::hidePanel(QFrame *p)
{
    // The focus of a panel that goes would be left nowhere, and the keys
    // typed next with it: it goes back to the list.
    const bool focusInside = p->isAncestorOf(focusWidget());
    // Where the focus is had to be asked before this line, because hiding a panel takes the focus
    // away from the widgets in it.
    p->hide();
    if (focusInside)
        Lv1->setFocus(Qt::OtherFocusReason);
}

void frmAddressBook::updateCounters()
{
    // The number of messages is worked out from the same count that is shown as the length, so the
    // two labels cannot disagree.
    const int n = AddressBook::SmsCharacters(txtMessage->toPlainText());
    lblLength->setText(QLatin1Char(' ') + QString::number(n));
    lblSMS->setText(QString::number(AddressBook::SmsParts(n)));
}

void frmAddressBook::cmdSMS_Click()
{
    if (fraSMS->isVisible()) {
        fraSMS->hide();
        return;
    }
    // This panel does not go through togglePanel because opening it also renews the recipients and
    // the note on numbers left out.
    fraSMS->show();
    rebuildRecipients();
}

void frmAddressBook::cmdSendSMS_Click()
{
    QList<AddressBook::SmsSend> sent;
    // The wait cursor has to be taken off on both ways out, and before a message box appears, or
    // the box would be shown under a busy cursor.
    setCursor(Qt::WaitCursor);
    try {
        sent = AddressBook::SendSms(gCompanyDb, txtMobileNumbers->text(), txtMessage->toPlainText());
    } catch (const std::exception &e) {
        unsetCursor();
        MsgBox::Show(AddressBook::SmsErrorText(QString::fromStdString(e.what())), MsgBox::vbOKOnly);
        return;
    }
    unsetCursor();
    // Here the call itself went through, but single sends may still have failed. Good replies go
    // to the status line, where the last one stays; each failure gets its own message box.
    for (const AddressBook::SmsSend &s : sent) {
        if (s.ok)
            lblStatus->setText(s.reply);
        else
            MsgBox::Show(AddressBook::SmsErrorText(s.error), MsgBox::vbOKOnly);
    }
}

void frmAddressBook::cmdLabel_Click()
{
    try {
        // Neither way of printing below is handed the ticked ids, so they have to be staged first.
        // If that fails, nothing is printed.
        AddressBook::StageLabels(gCompanyDb, TickedIds());
    } catch (const std::exception &e) {
        MsgBox::Show(QStringLiteral("Error 0\n ") + QString::fromStdString(e.what()), MsgBox::vbInformation, QString());
        return;
    }
    // With "Y" the user picks a layout in the print window; with any other value, an empty one
    // too, Labels.rpt is printed directly.
    if (m_labelsFormat == QLatin1String("Y")) {
        // Set before the window is shown and "loadformat" is called, so both find the kind of
        // print already in place.
        gPrintFormatType = QStringLiteral("Labels");
        QWidget *dlg = Windows::Show(QStringLiteral("frmPrintBill"));
        dlg->resize(453, dlg->height());  // 6,800 twips
        Windows::Call(dlg, "loadformat");
        if (QWidget *f = dlg->findChild<QWidget *>(QStringLiteral("cboFormat")))
            f->setFocus();
        return;
    }
    PrintRequest::Request r;
    r.layout = QStringLiteral("Labels.rpt");
    PrintRequest::Show(r);
}

// ---- export -------------------------------------------------------------------

void frmAddressBook::cmdExportData_Click()
{
    // The export of all accounts pays no heed to the ticks; the other two work on the ticked rows.
    // PFMS is what remains when neither of the first two options is set.
    if (optAll->isChecked())
        GetExportToAllAccount();
    else if (optSelected->isChecked())
        GetExportToSelectAccount();
    else
        GetExportPFMSAccount();
}

void frmAddressBook::finishExport(const QString &path)
{
    // The finished workbook is handed to the user's spreadsheet program.
    UrlOpener::Open(path);
}

namespace frmAddressBookParts {
// Used by the two account exports only; the PFMS exports take no balance choice. Opening is the
// answer when neither of the other two options is set.
AddressBookWorkbook::BalanceChoice balanceChoice(const frmAddressBook *w)
{
    if (w->optClosing->isChecked())
        return AddressBookWorkbook::BalanceChoice::Closing;
    if (w->optNoStock->isChecked())
        return AddressBookWorkbook::BalanceChoice::None;
    return AddressBookWorkbook::BalanceChoice::Opening;
}
// Runs from the year down to the second, so file names sort by time and exports made in different
// seconds get different names.
QString stamp()
{
    return Clock::now().toString(QStringLiteral("yyyyMMdd-HHmmss"));
}
}  // namespace frmAddressBookParts

void frmAddressBook::GetExportToAllAccount()
{
    try {
        const QString path = AddressBookWorkbook::TempWorkbookPath(QStringLiteral("Accounts ") + frmAddressBookParts::stamp());
        // The true asks for all accounts, so the id list stays empty. The workbook is opened only
        // after it has been written; an error on the way skips that.
        AddressBookWorkbook::WriteAccountWorkbook(path, AddressBookWorkbook::AccountRows(gCompanyDb, true, {}, frmAddressBookParts::balanceChoice(this)));
        finishExport(path);
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

void frmAddressBook::GetExportToSelectAccount()
{
    try {
        const QString path = AddressBookWorkbook::TempWorkbookPath(QStringLiteral("Selected Accounts ") + frmAddressBookParts::stamp());
        // The false keeps an empty selection apart from all accounts: with nothing ticked, the id
        // list is as empty as in the full export.
        AddressBookWorkbook::WriteAccountWorkbook(path,
                                                  AddressBookWorkbook::AccountRows(gCompanyDb, false, TickedIds(), frmAddressBookParts::balanceChoice(this)));
        finishExport(path);
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

void frmAddressBook::GetExportPFMSAccount()
{
    try {
        const QString path = AddressBookWorkbook::TempWorkbookPath(QStringLiteral("PFMS ") + frmAddressBookParts::stamp());
        // Works on the ticked accounts, like the export of selected ones, but with rows and a
        // sheet of its own.
        AddressBookWorkbook::WritePfmsWorkbook(path, AddressBookWorkbook::PfmsRows(gCompanyDb, TickedIds()));
        finishExport(path);
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

void frmAddressBook::GetExportPFMSAccount1()
{
    try {
        const QString path =
            AddressBookWorkbook::TempWorkbookPath(QStringLiteral("PFMS_FARMER_") + Clock::today().toString(QStringLiteral("ddMMyy")));
        // The same false goes to the rows and to the writer, so both work in the same form; a
        // change to one call has to be made in the other.
        AddressBookWorkbook::WritePfmsWorkbook(path, AddressBookWorkbook::PfmsRows(gCompanyDb, TickedIds(), false), false);
        finishExport(path);
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

// ---- import -------------------------------------------------------------------

void frmAddressBook::cmdSelectExcelFile_Click()
{
    const QString file = FileDialogs::OpenFile(this, QStringLiteral("Select Only Excel File"), QString(),
                                               QStringLiteral("Apps (*.xlsx);;All files (*)"));
    // A cancelled dialog gives an empty name. The path box then keeps its text, and the file named
    // there is the one read below.
    if (!file.isEmpty())
        txtPath->setText(file);
    try {
        // The workbook is opened here only to count its used rows. The number is offered as the
        // number of records and can be changed before the import. If the file cannot be read, the
        // box keeps what it had.
        const XlsxReader x(txtPath->text());
        txtNoofRecords->setText(QString::number(x.usedRowCount()));
    } catch (const XlsxError &e) {
        // An old binary workbook and one too large to take are named as such;
        // other failures pass silently (the import tells them).
        if (e.text() == XlsxReader::OldFormatMessage() || e.text().startsWith(QLatin1String("The workbook is too large")))
            MsgBox::Show(e.text(), MsgBox::vbInformation);
    } catch (const std::exception &e) {
        // Whatever else reading the file raises (memory, the platform), the
        // window stays up and tells it.
        ShowError(e);
    }
}

void frmAddressBook::cmdImportData_Click()
{
    using namespace AddressBookWorkbook;
    // Two pairs of options lead to three imports. Bill by bill counts only with optNew; once
    // overwriting is chosen it wins, whichever method is set; what remains is the import of new
    // accounts.
    const bool bills = optNew->isChecked() && OptBillByBill->isChecked();
    const bool overwrite = !optNew->isChecked();
    if (bills) {
        if (Val(txtNoofRecords->text()) == 0) {
            MsgBox::Show(QStringLiteral("Enter No. of  Row No. of Entries"), MsgBox::vbInformation);
            return;
        }
    } else if (txtNoofRecords->text().isEmpty()) {
        MsgBox::Show(QStringLiteral("Enter No. of record"), MsgBox::vbInformation);
        txtNoofRecords->setFocus();
        return;
    }
    // Asked after the inputs are checked and before any import starts. Overwriting needs the right
    // to modify accounts, the other two imports the right to add them.
    if (!MastersHooks::RequireAccountsRight(overwrite ? MastersHooks::AccountAction::Modify : MastersHooks::AccountAction::Add))
        return;
    // The number is rounded down and held between 0 and 1,000,000 before it becomes an int,
    // because converting a double that does not fit an int is undefined. So 12.7 gives 12, -5
    // gives 0 and 5,000,000 gives 1,000,000.
    const int n = static_cast<int>(std::min(1.0e6, std::max(0.0, std::floor(Val(txtNoofRecords->text())))));
    ImportResult r;
    if (bills) {
        r = ImportBills(gCompanyDb, txtPath->text());
    } else {
        // The upper end is at least 1 because a range of 0 to 0 turns the bar into a busy
        // indicator. The bar stands at 0 during the import and goes to its end when the call
        // returns.
        ProgressBar1->setRange(0, std::max(1, n));
        ProgressBar1->setValue(0);
        ProgressBar1->show();
        r = overwrite ? ImportOverwrite(gCompanyDb, txtPath->text(), n) : ImportNewAccounts(gCompanyDb, txtPath->text(), n);
        ProgressBar1->setValue(ProgressBar1->maximum());
    }
    // A failed import leaves the panel open with its settings, so the user can correct them and
    // try again.
    if (!r.ok) {
        MsgBox::Show(r.message(), MsgBox::vbInformation);
        return;
    }
    MsgBox::Show(r.message(), MsgBox::vbOKOnly);
    // Only an account import closes the panel; after a bill import it stays open.
    if (!bills) {
        ProgressBar1->hide();
        fraImport->hide();
    }
}

// ---- keys -----------------------------------------------------------------------

bool frmAddressBook::eventFilter(QObject *watched, QEvent *event)
{
    // The panel titles are labels, which have no clicked signal, so the press is caught here. The
    // whole title closes its panel, not just the X at its end.
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == lblClose4 || watched == lblClose1 || watched == lblClose2) {
            hidePanel(watched == lblClose4 ? fraSearch : watched == lblClose1 ? fraExport : fraImport);
            return true;
        }
    }
    if (watched == Lv1 && event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        // The list's keys go three ways: some are handled here, the moving and ticking keys are
        // left to the tree view, and letters go to the search.
        switch (k->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            OpenSelectedRecord();
            return true;
        case Qt::Key_F8:
            ShowDateRange();
            return true;
        case Qt::Key_Backspace:
            // Clears the whole name search, not just its last letter, and the change of text
            // reloads the list.
            txtSearch1->clear();
            return true;
        case Qt::Key_Escape:
        case Qt::Key_F3:
            // Handed to the window's own handler directly, so both keys do the same in the list as
            // elsewhere in the window.
            keyPressEvent(k);
            return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_Space:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            // False lets the tree view have these keys: they move the current row, Space changes
            // its tick and Tab leaves the list.
            return false;
        default:
            break;
        }
        const QString t = k->text();
        // A letter typed in the list is added to the first search box while the focus stays in the
        // list, so "a" and then "b" search for "ab". The test is on the text of the key, so a
        // capital stays a capital.
        if (t.size() == 1 && ((t[0] >= QLatin1Char('A') && t[0] <= QLatin1Char('Z')) || (t[0] >= QLatin1Char('a') && t[0] <= QLatin1Char('z')))) {
            txtSearch1->setText(txtSearch1->text() + t);
            return true;
        }
        // Keys without a text, such as the function keys, and those pressed with Alt or Ctrl are
        // let through, so shortcuts keep working from the list.
        if (!t.isEmpty() && !(k->modifiers() & (Qt::AltModifier | Qt::ControlModifier)))
            return true;  // other characters are swallowed
    }
    return QWidget::eventFilter(watched, event);
}

void frmAddressBook::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        // Each press closes one thing, in the order search, export, SMS. The window itself closes
        // only when none of these three is open.
        if (fraSearch->isVisible())
            hidePanel(fraSearch);
        else if (fraExport->isVisible())
            hidePanel(fraExport);
        else if (fraSMS->isVisible())
            hidePanel(fraSMS);
        else
            close();
        return;
    case Qt::Key_F3:
        // Does the same as the New button, rights check included.
        frmAddressBookParts::openWindow(QStringLiteral("frmAccounts"));
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}
