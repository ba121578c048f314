#include "company/frmCompanyList.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QVBoxLayout>

#include "common/Db.h"
#include "common/Facades.h"
#include "common/ProgramFolder.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "company/frmChangeFinancialYear.h"
#include "company/modCompanyControls.h"
#include "company/modCompanyMessages.h"
#include "company/modCompanyPaths.h"
#include "company/modOpenCompany.h"
#include "company/modYearChange.h"
#include "company/UpgradeProgressWindow.h"
#include "ui/controls/button/lvButtons_H.h"
#include "ui/grid/LynxGrid.h"
#include "ui/controls/place/FitToText.h"

GARNAVO_REGISTER_WINDOW(frmCompanyList)

namespace {
lvButtons_H *button(QWidget *parent, const QString &name, const QString &caption)
{
    return CompanyControls::MakeButton(parent, name, caption);
}

QLabel *label(QWidget *parent, const QString &name, const QString &text = {})
{
    auto *l = new QLabel(text, parent);
    if (!name.isEmpty())
        l->setObjectName(name);
    return l;
}

QComboBox *combo(QWidget *parent, const QString &name, const QStringList &items, bool editable = false)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(editable);
    c->addItems(items);
    return c;
}

void informError(const DbError &e)
{
    CompanyMessages::InformError(e);
}

// The list's name for a folder whose company file can't be read.
QString unreadableName(const CompanyListRow &r)
{
    return r.companyName + QStringLiteral(" - the books can't be read (") + r.unreadable + QStringLiteral(")");
}

QString unreadableText(const CompanyListRow &r)
{
    return QStringLiteral("The books in %1 can't be read (%2). F6 restores them from a backup.").arg(r.folder, r.unreadable);
}

// The list's name for a folder whose company file was busy when it was read
// (a restore or another program holding it), and what its keys say: the
// books are whole, so nothing offers to restore them.
QString busyName(const CompanyListRow &r)
{
    return r.companyName + QStringLiteral(" - the books are busy, try again");
}

QString busyText(const CompanyListRow &r)
{
    return QStringLiteral("The books in %1 are busy: a restore or another program has them to itself just now. "
                          "Try again in a moment.")
        .arg(r.folder);
}

// The list's name for a folder whose books a killed save left with its
// journal beside them, which the list could not play back, and what its
// keys say: the books are whole, the next opening plays the journal back,
// and nothing offers to restore them. Books that can't be read here at all
// (see PrivateCopyOfBooks) are named so, their keys saying why.
QString leftMidSaveName(const CompanyListRow &r)
{
    if (!r.notReadHere.isEmpty())
        return r.companyName + QStringLiteral(" - left in the middle of a save: whole, but can't be read here");
    return r.companyName + QStringLiteral(" - left in the middle of a save: opened whole on the next open");
}

QString leftMidSaveText(const CompanyListRow &r)
{
    if (!r.notReadHere.isEmpty())
        return r.notReadHere;
    return QStringLiteral("The books in %1 were left in the middle of a save when a program ended: they are whole, "
                          "and opening them (Enter) plays the unfinished save back out. Nothing needs restoring.")
        .arg(r.folder);
}

// The name a row shows in the list.
QString listedName(const CompanyListRow &r)
{
    if (r.busy)
        return busyName(r);
    if (r.leftMidSave)
        return leftMidSaveName(r);
    return r.unreadable.isEmpty() ? r.companyName : unreadableName(r);
}

// A row that can't be used for what a key asks says why, once; true when it
// did. Books left in the middle of a save open (which makes them whole).
bool toldWhyNot(const CompanyListRow &r, bool opening = false)
{
    if (r.leftMidSave) {
        if (opening)
            return false;
        MsgBox::Show(leftMidSaveText(r), MsgBox::vbExclamation, CompanyMessages::NoTitle());
        return true;
    }
    if (r.busy) {
        MsgBox::Show(busyText(r), MsgBox::vbExclamation, CompanyMessages::NoTitle());
        return true;
    }
    if (!r.unreadable.isEmpty()) {
        MsgBox::Show(unreadableText(r), MsgBox::vbExclamation, CompanyMessages::NoTitle());
        return true;
    }
    return false;
}
}  // namespace

frmCompanyList::frmCompanyList(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmCompanyList"));
    setWindowTitle(QStringLiteral("SELECT COMPANY"));
    resize(1320, 640);

    auto *outer = new QVBoxLayout(this);
    lblHeader = label(this, QStringLiteral("lblHeader"), QStringLiteral("SELECT COMPANY"));
    QFont hf = lblHeader->font();
    hf.setPointSize(hf.pointSize() + 6);
    hf.setBold(true);
    lblHeader->setFont(hf);
    lblHeader->setStyleSheet(QStringLiteral("color: white; background: #1f4e79; padding: 6px;"));
    outer->addWidget(lblHeader);

    auto *pathRow = new QHBoxLayout;
    pathRow->addWidget(label(this, {}, QStringLiteral("Look in Data Path : ")));
    txtPath = new QLineEdit(this);
    txtPath->setObjectName(QStringLiteral("txtPath"));
    pathRow->addWidget(txtPath, 1);
    cmdEdit0 = button(this, QStringLiteral("cmdEdit0"), QStringLiteral("..."));
    cmdEdit0->setToolTip(QStringLiteral("Set Database Path"));
    cmdEdit1 = button(this, QStringLiteral("cmdEdit1"), QStringLiteral("Browse"));
    cmdEdit1->setToolTip(QStringLiteral("Want to browse for Folder?"));
    pathRow->addWidget(cmdEdit0);
    pathRow->addWidget(cmdEdit1);
    outer->addLayout(pathRow);

    lblSearch = label(this, QStringLiteral("lblSearch"));
    txtSearch2 = new QLineEdit(this);
    txtSearch2->setObjectName(QStringLiteral("txtSearch2"));
    txtSearch2->hide();
    outer->addWidget(lblSearch);

    auto *middle = new QHBoxLayout;
    // Twelve columns, three in sight; column 10 is the GST status and 11 the sort key.
    // The widths are shares of the list's width: the columns are kept fitted
    // to it, so the list never scrolls sideways on a 1024x768 screen, and the
    // year ("01-04-2025 To 31-03-2026") keeps room to show whole.
    Lv1 = CompanyControls::MakeCompanyGrid(this, {{"Company Name", 5600}, {"CompanyID", 0}, {"Path", 0},
                                                  {"City", 2500}, {"F.Y From", 2900}, {"GSTNo", 0}, {"PANo", 0},
                                                  {"State", 0}, {"StateCode", 0}, {"Bank", 0}, {"", 0}, {"", 0}});
    Lv1->setKeepColumnsFitted(true);
    Lv1->installEventFilter(this);
    middle->addWidget(Lv1, 1);

    // Side panels.
    // The side panels keep a fixed width, so the list gets the rest.
    auto *sidePanel = new QWidget(this);
    sidePanel->setFixedWidth(320);
    auto *side = new QVBoxLayout(sidePanel);
    side->setContentsMargins(0, 0, 0, 0);
    auto *detail = new QFrame(this);
    detail->setObjectName(QStringLiteral("fraDetail"));
    detail->setFrameShape(QFrame::StyledPanel);
    auto *dl = new QVBoxLayout(detail);
    dl->addWidget(label(detail, {}, QStringLiteral("Company Database Path : ")));
    txtSearch = new QLineEdit(detail);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    txtSearch->setReadOnly(true);
    dl->addWidget(txtSearch);
    for (QLabel **l : {&lblBankName, &lblState, &lblGSTNo, &lblITPAN, &lblGSTReturnStatus, &lblLastEntry,
                       &lblAdvocateName}) {
        *l = label(detail, {});
        (*l)->setWordWrap(true);
        dl->addWidget(*l);
    }
    lblBankName->setObjectName(QStringLiteral("lblBankName"));
    lblState->setObjectName(QStringLiteral("lblState"));
    lblGSTNo->setObjectName(QStringLiteral("lblGSTNo"));
    lblITPAN->setObjectName(QStringLiteral("lblITPAN"));
    lblGSTReturnStatus->setObjectName(QStringLiteral("lblGSTReturnStatus"));
    lblLastEntry->setObjectName(QStringLiteral("lblLastEntry"));
    lblAdvocateName->setObjectName(QStringLiteral("lblAdvocateName"));
    dl->addStretch(1);
    side->addWidget(detail, 1);

    fraSortBy = new QFrame(this);
    fraSortBy->setObjectName(QStringLiteral("fraSortBy"));
    fraSortBy->setFrameShape(QFrame::StyledPanel);
    auto *sl = new QHBoxLayout(fraSortBy);
    sl->addWidget(label(fraSortBy, {}, QStringLiteral("Firm Sorting By")));
    cboSortBy = combo(fraSortBy, QStringLiteral("cboSortBy"),
                      {QStringLiteral("CompanyName"), QStringLiteral("Year"), QStringLiteral("Folder")});
    sl->addWidget(cboSortBy, 1);
    cmdOK1 = button(fraSortBy, QStringLiteral("cmdOK1"), QStringLiteral("&Apply"));
    sl->addWidget(cmdOK1);
    fraSortBy->hide();
    side->addWidget(fraSortBy);

    fraSearch = new QFrame(this);
    fraSearch->setObjectName(QStringLiteral("fraSearch"));
    fraSearch->setFrameShape(QFrame::StyledPanel);
    auto *fl = new QGridLayout(fraSearch);
    const QStringList filterLabels{QStringLiteral("Search Returns Status"), QStringLiteral("Search Audit/Non Audit"),
                                   QStringLiteral("Search Audit Status"), QStringLiteral("Search Advocate Name")};
    for (int i = 0; i < 4; ++i) {
        fl->addWidget(label(fraSearch, {}, filterLabels[i]), i, 0);
        txtFilter[i] = new QLineEdit(fraSearch);
        txtFilter[i]->setObjectName(QStringLiteral("txtFilter%1").arg(i));
        fl->addWidget(txtFilter[i], i, 1);
        connect(txtFilter[i], &QLineEdit::textChanged, this, [this] { refill(); });
        connect(txtFilter[i], &QLineEdit::returnPressed, this, [this, i] {
            if (i < 3)
                txtFilter[i + 1]->setFocus();
        });
    }
    fraSearch->hide();
    side->addWidget(fraSearch);

    fraCompanyAnother = new QFrame(this);
    fraCompanyAnother->setObjectName(QStringLiteral("fraCompanyAnother"));
    fraCompanyAnother->setFrameShape(QFrame::StyledPanel);
    auto *cl = new QGridLayout(fraCompanyAnother);
    lblStatusTitle = label(fraCompanyAnother, QStringLiteral("lblStatusTitle"),
                           QStringLiteral("Company GST Status                          X"));
    lblStatusTitle->setStyleSheet(QStringLiteral("color: white; background: #7b2c2c; padding: 3px;"));
    lblStatusTitle->installEventFilter(this);
    cl->addWidget(lblStatusTitle, 0, 0, 1, 2);
    lblCompanyName = label(fraCompanyAnother, QStringLiteral("lblCompanyName"));
    lblDbPath = label(fraCompanyAnother, QStringLiteral("lblDbPath"));
    lblDbPath->setWordWrap(true);
    cl->addWidget(lblCompanyName, 1, 0, 1, 2);
    cl->addWidget(lblDbPath, 2, 0, 1, 2);
    cboReturnTime = combo(fraCompanyAnother, QStringLiteral("cboReturnTime"),
                          {QStringLiteral("Monthly"), QStringLiteral("Quaterly"), QStringLiteral("Not Applicable"),
                           QStringLiteral("Others")});
    cboAudit = combo(fraCompanyAnother, QStringLiteral("cboAudit"),
                     {QStringLiteral("Audit"), QStringLiteral("Non Audit"), QStringLiteral("Other")});
    cboAuditStatus = combo(fraCompanyAnother, QStringLiteral("cboAuditStatus"),
                           {QStringLiteral("Audit Pending"), QStringLiteral("Audit Complete"), QStringLiteral("Other")});
    cboAdvocateName = combo(fraCompanyAnother, QStringLiteral("cboAdvocateName"), {QStringLiteral(" ----N.A----")});
    const QStringList statusLabels{QStringLiteral("GST Return  : "), QStringLiteral("Audit / Non Audit : "),
                                   QStringLiteral("Audit Status : "), QStringLiteral("Advocate Name : ")};
    QComboBox *boxes[4] = {cboReturnTime, cboAudit, cboAuditStatus, cboAdvocateName};
    for (int i = 0; i < 4; ++i) {
        cl->addWidget(label(fraCompanyAnother, {}, statusLabels[i]), 3 + i, 0);
        cl->addWidget(boxes[i], 3 + i, 1);
        boxes[i]->installEventFilter(this);
    }
    cmdApply = button(fraCompanyAnother, QStringLiteral("cmdApply"), QStringLiteral("&Apply"));
    cl->addWidget(cmdApply, 7, 1);
    fraCompanyAnother->hide();
    side->addWidget(fraCompanyAnother);
    middle->addWidget(sidePanel);
    outer->addLayout(middle, 1);

    auto *keys = label(this, QStringLiteral("lblKeys"),
                       QStringLiteral("[F3 - Create a New Company]  [F4 - Set Database Path]  [F5 - Backup My Data]  "
                                      "[F6 - Restore My Data]  [F8 - Change Financial Year]  [F7 - Other Settings]"));
    outer->addWidget(keys);
    WrapBetweenKeys(keys);
    auto *buttons = new QHBoxLayout;
    cmdNew = button(this, QStringLiteral("cmdNew"), QStringLiteral("F3 - Create A &New Company"));
    cmdclose = button(this, QStringLiteral("cmdclose"), QStringLiteral("&Close"));
    buttons->addWidget(cmdNew);
    buttons->addStretch(1);
    buttons->addWidget(cmdclose);
    outer->addLayout(buttons);

    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(1);
    connect(Timer2, &QTimer::timeout, this, &frmCompanyList::ScanPending);

    connect(cmdNew, &QAbstractButton::clicked, this, &frmCompanyList::CreateNewCompany);
    connect(cmdclose, &QAbstractButton::clicked, this, [this] {
        if (gMainWindow)
            gMainWindow->close();
        else
            Windows::Close(this);
    });
    connect(cmdEdit0, &QAbstractButton::clicked, this, &frmCompanyList::ShowDatabasePath);
    connect(cmdEdit1, &QAbstractButton::clicked, this, &frmCompanyList::BrowseForFolder);
    connect(cmdOK1, &QAbstractButton::clicked, this, &frmCompanyList::ApplySortOrder);
    connect(cmdApply, &QAbstractButton::clicked, this, &frmCompanyList::ApplyStatus);
    connect(txtPath, &QLineEdit::returnPressed, this, &frmCompanyList::FindFilesAPI);
    connect(Lv1, &LynxGrid::DblClick, this, [this] {
        if (Lv1->Rows() > 0)
            GetLoadCompany();
    });
    connect(Lv1, &LynxGrid::RowColChanged, this, [this] { showDetail(); });

    // Loading: the sort order starts as "Year"; the status boxes on their
    // first entries; no hidden id; then the data path and the first reload.
    cboSortBy->setCurrentText(QStringLiteral("Year"));
    pathload();
    // What a change of financial year killed halfway left in the data folder.
    YearChange::TidyInterruptedChanges(CompanyPaths::ResolveDataFolder(txtPath->text()));
    GetLoadAllCompany();
    // Typing starts in the list: its keys search and open.
    Lv1->setFocus();
}

void frmCompanyList::pathload()
{
    try {
        const CompanyPaths::PathRow row = CompanyPaths::ReadPathRow();
        if (!row.found)
            return;
        txtPath->setText(row.defaultPath);
        cboSortBy->setCurrentText(row.sortOrder.isEmpty() ? QStringLiteral("Year") : row.sortOrder);
    } catch (const DbError &) {
        // A Path row that cannot be read leaves the box and the order as they were.
    }
}

void frmCompanyList::GetLoadAllCompany()
{
    FindFilesAPI();
}

void frmCompanyList::FindFilesAPI()
{
    m_folders.clear();
    m_rows.clear();
    m_shown.clear();
    m_scanPos = 0;
    m_detailRow = -1;
    // The detail panel showed a row of the list read before.
    txtSearch->clear();
    for (QLabel *l : {lblBankName, lblState, lblGSTNo, lblITPAN, lblGSTReturnStatus, lblLastEntry, lblAdvocateName})
        l->clear();
    Lv1->Clear();
    Lv1->setRedraw(true);
    const QString root = CompanyPaths::ResolveDataFolder(txtPath->text());
    QString error;
    m_folders = CompanyScan::WalkFolders(root, &error);
    if (!error.isEmpty())
        CompanyMessages::Inform(QStringLiteral("Error 76\n") + error);
    Timer2->start();
}

void frmCompanyList::ScanPending()
{
    Timer2->stop();
    QStringList errors;
    if (m_scanPos < m_folders.size()) {
        // A file that can't be read keeps a row of its folder, which tells
        // what is wrong and from which F6 restores it.
        QList<CompanyListRow> unreadable;
        m_rows << CompanyScan::ReadCompanyFiles(m_folders.mid(m_scanPos), &errors, nullptr, &unreadable);
        m_rows << unreadable;
        m_scanPos = m_folders.size();
    }
    refill();
    for (const QString &e : errors)
        MsgBox::Show(e, MsgBox::vbInformation, CompanyMessages::NoTitle());
}

void frmCompanyList::refill()
{
    m_shown.clear();
    const double hidden = CompanyScan::HiddenIdValue(m_hiddenId);
    const QString search = txtSearch2->text();
    QStringList filters;
    for (auto *f : txtFilter)
        filters << f->text();
    for (const CompanyListRow &r : std::as_const(m_rows)) {
        if (!CompanyScan::PassesFilter(r, search, hidden))
            continue;
        // The side search boxes narrow the list by the status fields.
        if ((!filters[0].isEmpty() && !r.add12.startsWith(filters[0], Qt::CaseInsensitive)) ||
            (!filters[1].isEmpty() && !r.add14.startsWith(filters[1], Qt::CaseInsensitive)) ||
            (!filters[2].isEmpty() && !r.add15.startsWith(filters[2], Qt::CaseInsensitive)) ||
            (!filters[3].isEmpty() && !r.add16.startsWith(filters[3], Qt::CaseInsensitive)))
            continue;
        m_shown << r;
    }
    CompanyScan::SortRows(m_shown, cboSortBy->currentText());
    Lv1->Clear();  // also turns Redraw off until the list is filled
    m_detailRow = -1;
    for (const CompanyListRow &r : std::as_const(m_shown))
        showCells(Lv1->AddItem(), r);
    Lv1->setRedraw(true);
}

void frmCompanyList::showCells(int row, const CompanyListRow &r)
{
    const QString sortOrder = cboSortBy->currentText();
    QString sortKey;
    if (sortOrder == QLatin1String("CompanyName"))
        sortKey = r.companyName;
    else if (sortOrder == QLatin1String("Year"))
        sortKey = r.sortYear;
    const QString name = listedName(r);
    const QString cells[12] = {name,  r.dbFile, r.folder,    r.city, r.yearText,       r.gstin,
                               r.pan, r.state,  r.stateCode, r.bank, r.gstStatusText(), sortKey};
    for (int c = 0; c < 12; ++c)
        Lv1->setCellText(row, c, cells[c]);
}

const CompanyListRow *frmCompanyList::readSelectedAgain()
{
    const int i = selectedIndex();
    if (i < 0 || i >= m_shown.size())
        return nullptr;
    // A file damaged, restored or replaced since the list read it: its row
    // says what the file is now (a file that is gone keeps its row, and
    // opening it says so).
    QList<CompanyListRow> unreadable;
    QList<CompanyListRow> read = CompanyScan::ReadCompanyFiles({m_shown.at(i).folder}, nullptr, nullptr, &unreadable);
    read << unreadable;
    if (read.isEmpty())
        return &m_shown.at(i);
    const CompanyListRow now = read.constFirst();
    for (CompanyListRow &r : m_rows)
        if (r.folder == now.folder)
            r = now;
    m_shown[i] = now;
    showCells(i, now);
    if (m_detailRow == i) {
        m_detailRow = -1;
        showDetail();
    }
    return &m_shown.at(i);
}

int frmCompanyList::selectedIndex() const
{
    const int row = Lv1->Row();
    return (row >= 0 && row < Lv1->Rows()) ? row : -1;
}

QString frmCompanyList::rowText(int row, int column) const
{
    if (row < 0 || row >= Lv1->Rows())
        return {};
    return Lv1->CellText(row, column);
}

const CompanyListRow *frmCompanyList::selectedRow() const
{
    const int i = selectedIndex();
    return (i >= 0 && i < m_shown.size()) ? &m_shown.at(i) : nullptr;
}

void frmCompanyList::SelectRow(int row)
{
    if (row >= 0 && row < Lv1->Rows())
        Lv1->setRow(row);
}

void frmCompanyList::showDetail()
{
    const CompanyListRow *r = selectedRow();
    // The grid tells of a move more than once; the panel is read once a row.
    if (!r || selectedIndex() == m_detailRow)
        return;
    m_detailRow = selectedIndex();
    txtSearch->setText(r->folder);
    // Books left in the middle of a save whose company was read from a
    // private copy show what the copy holds, the panel's reads included.
    const bool readFromCopy = r->leftMidSave && r->notReadHere.isEmpty() && r->startDate.isValid();
    if (r->busy || (r->leftMidSave && !readFromCopy) || !r->unreadable.isEmpty()) {
        for (QLabel *l : {lblBankName, lblState, lblGSTNo, lblITPAN, lblGSTReturnStatus, lblAdvocateName})
            l->clear();
        lblLastEntry->setText(r->busy ? busyText(*r) : r->leftMidSave ? leftMidSaveText(*r) : unreadableText(*r));
        return;
    }
    lblBankName->setText(QStringLiteral("Bank Details :   ") + r->bank);
    lblState->setText(QStringLiteral("State :   ") + r->state + QStringLiteral(" (") + r->stateCode +
                      QStringLiteral(")"));
    lblGSTNo->setText(QStringLiteral("GST No. :   ") + r->gstin);
    lblITPAN->setText(QStringLiteral("PAN No. :   ") + r->pan);
    lblGSTReturnStatus->setText(r->gstStatusText());
    const CompanyDetail d = CompanyScan::ReadCompanyDetail(r->folder);
    if (d.yearRead)
        gFYCode = d.fyCode;
    if (d.voucherRead)
        lblLastEntry->setText(d.lastEntry);
    else if (readFromCopy)
        lblLastEntry->setText(leftMidSaveText(*r));
    if (d.companyRead)
        lblAdvocateName->setText(QStringLiteral("Advocate Name :   ") + d.advocate);
}

bool frmCompanyList::GetLoadCompany()
{
    if (Lv1->Rows() == 0)
        return false;
    QCoreApplication::processEvents();
    if (!selectedRow())
        SelectRow(0);
    const CompanyListRow *r = readSelectedAgain();
    if (!r || toldWhyNot(*r, true))
        return false;
    try {
        // The first open of an older file brings it up to date, which on
        // large books takes a while: a window names the company and shows
        // how far it is.
        const QString folder = r->folder;
        UpgradeProgressWindow progress(r->companyName, this);
        OpenCompany::OpenCompanyFolder(folder, progress.reporter());
    } catch (const DbError &e) {
        informError(e);
        return false;
    }
    Windows::Close(this);
    // A restore offered from the list is done with once a company is open.
    if (QWidget *restore = Windows::Find(QStringLiteral("frmRestore")))
        Windows::Close(restore);
    if (Windows::IsRegistered(QStringLiteral("frmLogin")))
        Windows::Show(QStringLiteral("frmLogin"));
    return true;
}

void frmCompanyList::TypeSearch(const QString &typed)
{
    QString search = txtSearch2->text();
    for (const QChar c : typed) {
        if (c == QLatin1Char('\b')) {
            search.clear();
        } else if ((c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                   (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char(' ')) {
            search += c;
        } else {
            continue;
        }
    }
    if (search == txtSearch2->text() && !typed.contains(QLatin1Char('\b')))
        return;
    txtSearch2->setText(search);
    lblSearch->setText(search.isEmpty() ? QString() : QStringLiteral("Search : ") + search);
    // The rows found at the last reload are kept, so a keystroke filters them
    // instead of opening every company file again.
    refill();
}

void frmCompanyList::AskHiddenId()
{
    const QString answer =
        InputBox::Show(QStringLiteral("Enter Hidden ID No."), QStringLiteral("Enter Hidden ID No."), QStringLiteral("0"));
    if (!answer.isEmpty())
        m_hiddenId = answer;
    refill();
    Lv1->setFocus();
}

void frmCompanyList::CreateNewCompany()
{
    Windows::Close(this);
    Windows::Show(QStringLiteral("frmCreateCompany"));
}

void frmCompanyList::ShowDatabasePath()
{
    Windows::Show(QStringLiteral("frmChangeDatabasePath"));
}

void frmCompanyList::ShowAllCompanyBackup()
{
    if (Windows::IsRegistered(QStringLiteral("frmAllCompanyBackup")))
        Windows::Show(QStringLiteral("frmAllCompanyBackup"));
}

void frmCompanyList::PrepareRestore()
{
    if (!selectedRow()) {
        offerArchiveRestore();
        return;
    }
    const CompanyListRow listed = *selectedRow();
    const CompanyListRow *r = readSelectedAgain();
    if (!r)
        return;
    if (r->busy || r->leftMidSave) {
        toldWhyNot(*r);
        return;
    }
    try {
        CompanyDetail d = CompanyScan::ReadCompanyDetail(r->folder);
        QString companyName = r->companyName, yearText = r->yearText;
        if (!r->unreadable.isEmpty()) {
            // Books that can't be read can't say whose they are: the
            // catalogue says, else the backup chosen does.
            CompanyPaths::CatalogueCompany c;
            if (CompanyPaths::FindCatalogueCompany(r->folder, &c)) {
                companyName = c.name;
                d.fyCode = CompanyScan::YearCode(c.start, c.end);
                d.yearRead = !d.fyCode.isEmpty();
                yearText = c.start.toString(QStringLiteral("dd-MM-yyyy")) + QStringLiteral(" To ") +
                           c.end.toString(QStringLiteral("dd-MM-yyyy"));
            } else if (listed.unreadable.isEmpty() && listed.folder == r->folder) {
                // Damaged since the list read it: whose books they were,
                // and of which year, the list still knows.
                companyName = listed.companyName;
                d.fyCode = CompanyScan::YearCode(listed.startDate, listed.endDate);
                d.yearRead = !d.fyCode.isEmpty();
                yearText = listed.yearText;
            } else {
                companyName.clear();
                yearText = QStringLiteral("not known");
            }
        }
        if (d.yearRead)
            gFYCode = d.fyCode;
        // The folder the backup of the company writes into (a company name
        // never steers the path: it is reduced to a plain name); for a
        // company not known, the program's backup folder, where the user
        // picks the company's own.
        m_restoreFolder = companyName.isEmpty() ? ProgramFolder::path(QStringLiteral("Backup"))
                                                : ProgramFolder::CompanyBackupFolder(companyName, d.fyCode);
        m_restoreCaption = QStringLiteral("Restore Co. Name : ") +
                           (companyName.isEmpty() ? r->companyName + QStringLiteral(" (the books can't be read)") : companyName) +
                           QStringLiteral("  F.Y : ") + yearText;
        if (Windows::IsRegistered(QStringLiteral("frmRestore"))) {
            QWidget *w = Windows::Show(QStringLiteral("frmRestore"));
            Windows::SetControlText(w, QStringLiteral("txtSelectedPath"), r->folder);
            Windows::SetControlText(w, QStringLiteral("lblCompany"), m_restoreCaption);
            Windows::SetControlText(w, QStringLiteral("txtPath"), m_restoreFolder);
            Windows::SetControlText(w, QStringLiteral("txtCompanyName"), companyName);
            Windows::SetControlText(w, QStringLiteral("txtFYCode"), d.fyCode);
            Windows::SetControlText(w, QStringLiteral("txtGSTNo"), r->gstin);
            Windows::Call(w, "GetLoadAllCompany");
        } else {
            MsgBox::Show(m_restoreCaption + QStringLiteral("\nBackups are kept in: ") + m_restoreFolder,
                         MsgBox::vbInformation, CompanyMessages::NoTitle());
        }
    } catch (...) {
    }
}

void frmCompanyList::offerArchiveRestore()
{
    // No company chosen (none listed yet on a new computer): the restore
    // window lists the program's backups and offers an archive from
    // anywhere, restored as the company and year it holds.
    if (!Windows::IsRegistered(QStringLiteral("frmRestore"))) {
        MsgBox::Show(QStringLiteral("Select the company to restore."), MsgBox::vbInformation, CompanyMessages::NoTitle());
        return;
    }
    const QString backups = ProgramFolder::path(QStringLiteral("Backup"));
    QWidget *w = Windows::Show(QStringLiteral("frmRestore"));
    Windows::SetControlText(w, QStringLiteral("txtSelectedPath"), QString());
    Windows::SetControlText(w, QStringLiteral("lblCompany"),
                            QStringLiteral("No company chosen: the backup picked is restored as the company and year it holds"));
    Windows::SetControlText(w, QStringLiteral("txtPath"), backups);
    for (const char *box : {"txtCompanyName", "txtFYCode", "txtGSTNo"})
        Windows::SetControlText(w, QLatin1String(box), QString());
    Windows::Call(w, "GetLoadAllCompany");
    // With none of the program's own, the file dialog comes at once.
    if (Windows::ControlText(w, QStringLiteral("lblCount")).startsWith(QStringLiteral("No backups")))
        Windows::Call(w, "PickArchive");
}

void frmCompanyList::ShowStatusPanel()
{
    const CompanyListRow *r = readSelectedAgain();
    if (!r || toldWhyNot(*r))
        return;
    lblCompanyName->setText(r->companyName);
    lblDbPath->setText(r->folder);
    cboAdvocateName->clear();
    cboAdvocateName->addItem(QStringLiteral(" ----N.A----"));
    try {
        cboAdvocateName->addItems(CompanyScan::ReadAdvocates(r->folder));
    } catch (const DbError &e) {
        informError(e);
    }
    cboAdvocateName->setCurrentIndex(0);
    try {
        const CompanyScan::CompanyStatus s = CompanyScan::ReadCompanyStatus(r->folder);
        auto pick = [](QComboBox *box, const QString &value) {
            const int i = box->findText(value, Qt::MatchExactly);
            if (!value.isEmpty() && i >= 0)
                box->setCurrentIndex(i);
        };
        pick(cboAdvocateName, s.advocate);
        pick(cboReturnTime, s.returnTime);
        pick(cboAudit, s.audit);
        pick(cboAuditStatus, s.auditStatus);
    } catch (const DbError &) {
    }
    fraCompanyAnother->show();
    cboReturnTime->setFocus();
}

void frmCompanyList::ApplyStatus()
{
    try {
        CompanyScan::WriteCompanyStatus(lblDbPath->text(), {cboReturnTime->currentText(), cboAudit->currentText(),
                                                            cboAuditStatus->currentText(), cboAdvocateName->currentText()});
    } catch (const DbError &e) {
        informError(e);
        return;
    }
    MsgBox::Show(QStringLiteral("Company Status Update Successully"), MsgBox::vbInformation, CompanyMessages::NoTitle());
    fraCompanyAnother->hide();
}

void frmCompanyList::HandOverToYearChange()
{
    if (txtSearch->text().isEmpty()) {
        MsgBox::Show(QStringLiteral("Select Firm Name which u want to change Financial Year"), MsgBox::vbInformation,
                     CompanyMessages::NoTitle());
        return;
    }
    try {
        const CompanyListRow *r = selectedRow() ? readSelectedAgain() : nullptr;
        if (!r || r->folder != txtSearch->text())
            throw DbError(91, QStringLiteral("Object variable or With block variable not set"));
        if (toldWhyNot(*r))
            return;
        QDate start, end;
        CompanyScan::ReadFinancialYear(r->folder, &start, &end);
        auto *w = Windows::Show<frmChangeFinancialYear>();
        w->HandOver(r->companyName, r->folder, start, end);
    } catch (const DbError &e) {
        informError(e);
    }
}

void frmCompanyList::OpenSelectedFolder()
{
    if (const CompanyListRow *r = selectedRow())
        UrlOpener::Open(r->folder);
}

void frmCompanyList::OpenSelectedFile()
{
    // The file manager is given the file's folder as a path, never a command line.
    if (const CompanyListRow *r = selectedRow())
        UrlOpener::Open(r->dbFile);
}

void frmCompanyList::BrowseForFolder()
{
    const QString folder = FileDialogs::Folder(this, QStringLiteral("Want to browse for Folder?"), QString());
    if (folder.isEmpty())
        return;
    txtPath->setText(folder);
    FindFilesAPI();
}

void frmCompanyList::ApplySortOrder()
{
    try {
        CompanyPaths::WriteSortOrder(cboSortBy->currentText());
    } catch (const DbError &) {
    }
    fraSortBy->hide();
    GetLoadAllCompany();
}

bool frmCompanyList::EscapePressed()
{
    if (fraCompanyAnother->isVisible()) {
        fraCompanyAnother->hide();
        return true;
    }
    if (fraSearch->isVisible()) {
        fraSearch->hide();
        return true;
    }
    if (fraSortBy->isVisible()) {
        fraSortBy->hide();
        return true;
    }
    if (gMainWindow)
        gMainWindow->close();
    else
        Windows::Close(this);
    return false;
}

bool frmCompanyList::windowKey(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_F1:
        fraSearch->show();
        txtFilter[0]->setFocus();
        return true;
    case Qt::Key_F2:
        AskHiddenId();
        return true;
    case Qt::Key_F3:
        CreateNewCompany();
        return true;
    case Qt::Key_F4:
        ShowDatabasePath();
        return true;
    case Qt::Key_F5:
        ShowAllCompanyBackup();
        return true;
    case Qt::Key_F9:
        fraSortBy->show();
        cboSortBy->setFocus();
        return true;
    case Qt::Key_Escape:
        EscapePressed();
        return true;
    default:
        return false;
    }
}

bool frmCompanyList::listKey(QKeyEvent *event)
{
    const bool empty = Lv1->Rows() == 0;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!empty)
            GetLoadCompany();
        return true;
    case Qt::Key_Backspace:
        TypeSearch(QStringLiteral("\b"));
        return true;
    case Qt::Key_F6:
        // Without a row (none listed yet) it restores a backup picked.
        PrepareRestore();
        return true;
    case Qt::Key_F7:
        if (!empty)
            ShowStatusPanel();
        return true;
    case Qt::Key_F8:
        HandOverToYearChange();
        return true;
    case Qt::Key_F11:
        if (!empty)
            OpenSelectedFolder();
        return true;
    case Qt::Key_F12:
        if (!empty)
            OpenSelectedFile();
        return true;
    default:
        break;
    }
    // The grid takes every key it is given, so the window's own keys are
    // handled here before it sees them.
    if (windowKey(event))
        return true;
    const QString text = event->text();
    if (!text.isEmpty() && text.at(0).isPrint() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        TypeSearch(text);
        return true;  // typed characters never move the selection
    }
    return false;  // arrows and pages move through the list
}

void frmCompanyList::keyPressEvent(QKeyEvent *event)
{
    if (windowKey(event))
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

bool frmCompanyList::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lblStatusTitle && event->type() == QEvent::MouseButtonPress) {
        fraCompanyAnother->hide();
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto *ke = static_cast<QKeyEvent *>(event);
    if (watched == Lv1)
        return listKey(ke);
    // Enter moves through the status panel's boxes and on to its Apply.
    if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) {
        QComboBox *chain[4] = {cboReturnTime, cboAudit, cboAuditStatus, cboAdvocateName};
        for (int i = 0; i < 4; ++i) {
            if (watched == chain[i]) {
                if (i < 3)
                    chain[i + 1]->setFocus();
                else
                    cmdApply->setFocus();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}
