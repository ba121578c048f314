/*
 * Keeps named positions and the rights that belong to them, and provides the window that edits
 * them. The PositionProfile functions do the database work on Position1 and UserProfile, while
 * frmPosition turns check boxes into Ticks and back. Entries() is the shared table behind both: it
 * decides which rows are written, which columns count and which boxes exist. A position opened
 * from the list goes through Load into the boxes, and a save goes from the boxes through CheckName
 * and Save. The caption of cmdNew holds the window's mode, so the next click depends on it.
 */
#include "company/frmPosition.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>
#include <QtCore/QSet>
#include <algorithm>
#include <stdexcept>

#include "common/Db.h"
#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "company/UserRights.h"

GARNAVO_REGISTER_WINDOW(frmPosition)

namespace PositionProfile {

namespace {

// Indexed by Column, like the tick arrays, so the order must agree with that enum and with the
// column order in the SQL of Save and Load. The texts serve as grid headings and also end the
// object names of the boxes.
const std::array<const char *, ColumnCount> kColumnNames{"Add", "Modify", "Delete", "Print", "View"};
const std::array<const char *, ColumnCount> kDbColumns{"Add1", "Modify1", "Delete1", "Print1", "View1"};

// These masks tell which columns an entry stores. A false column gets no check box, is saved as an
// empty value and is read back as off whatever the row holds.
constexpr std::array<bool, ColumnCount> kAll{true, true, true, true, true};
constexpr std::array<bool, ColumnCount> kNoPrint{true, true, true, false, true};
constexpr std::array<bool, ColumnCount> kViewOnly{false, false, false, false, true};

// Another position holds the same name (older databases allowed it): rows
// found by that name then belong to it as well and are not removed by name.
bool nameShared(const Db &db, const QString &name, qint64 id)
{
    // The position's own ID is left out, so it never counts as sharing its name with itself.
    // NOCASE treats "Clerk" and "CLERK" as the same name.
    return db.scalar(QStringLiteral("SELECT count(*) FROM Position1 WHERE PositionName = ? COLLATE NOCASE"
                                    " AND PositionID <> ?"),
                     {name, id})
               .toLongLong() > 0;
}

// Clears a position's rights rows, first by ID and then by name, since Load finds rows by name and
// one left under another ID would still be read. An empty name skips the second step, which would
// otherwise remove every row with a blank position name.
void removeRows(const Db &db, qint64 id, const QString &name)
{
    db.exec(QStringLiteral("DELETE FROM UserProfile WHERE PositionID = ?"), {id});
    if (!name.isEmpty() && !nameShared(db, name, id))
        db.exec(QStringLiteral("DELETE FROM UserProfile WHERE Position1 = ? COLLATE NOCASE"), {name});
}

}  // namespace

// The list is built on the first call and shared after that. Each line gives the stored key, the
// caption, the object name part, the column mask and whether it is a menu switch. A new menu line
// gets its box by itself; any other line must also be added to the constructor's list of shown
// rows, or it has no box and is saved with "N" in its stored columns.
const std::vector<EntryDef> &Entries()
{
    using namespace UserRights;
    static const std::vector<EntryDef> entries{
        {kOrder, QStringLiteral("Order Booking"), QStringLiteral("Order"), kAll, false},
        {kDelivery, QStringLiteral("Delivery "), QStringLiteral("Delivery"), kAll, false},
        {kPurchase, QStringLiteral("Purchase"), QStringLiteral("Purchase"), kAll, false},
        {kUser, QStringLiteral("User"), QStringLiteral("User"), kNoPrint, false},
        {kGSTVoucher, QStringLiteral("GST Voucher"), QStringLiteral("GST"), kAll, false},
        {kAccountVoucher, QStringLiteral("Account Voucher"), QStringLiteral("AV"), kAll, false},
        {kDisplayMenu, QStringLiteral("Show  Reports Menu"), QStringLiteral("chkLockDisplay"), kViewOnly, true},
        {kMasterMenu, QStringLiteral("Show Master Menu"), QStringLiteral("chkLockMaster"), kViewOnly, true},
        {kUtilitiesMenu, QStringLiteral("Show Utilities Menu"), QStringLiteral("chkLockUtilitiesMenu"), kViewOnly,
         true},
        {kStockReportMenu, QStringLiteral("Show Stock Reports"), QStringLiteral("chkLockStockReportMenu"),
         kViewOnly, true},
        {kGSTReportMenu, QStringLiteral("Show GST Reports Menu"), QStringLiteral("chkLockGSTReportMenu"),
         kViewOnly, true},
        {kSideMenubar, QStringLiteral("Show Shortcut Menubar"), QStringLiteral("chkHideSideMenuBar"), kViewOnly,
         true},
        {kItems, QStringLiteral("Items"), QStringLiteral("Items"), kNoPrint, false},
        {kAccounts, QStringLiteral("Accounts"), QStringLiteral("Accounts"), kNoPrint, false},
        {kPurchaseReturn, QStringLiteral("Purchase Return"), QStringLiteral("PurchaseReturn"), kAll, false},
    };
    return entries;
}

Ticks DefaultTicks()
{
    using namespace UserRights;
    Ticks t;
    for (const EntryDef &e : Entries())
        t[e.entry] = e.columns;  // every stored column on ...
    t[kOrder] = {false, false, false, false, false};  // ... but orders and deliveries off
    t[kDelivery] = {false, false, false, false, false};
    // With the mask already leaving Print off, the User entry starts with Add, Modify and View on.
    t[kUser][Delete] = false;
    return t;
}

// Returns the reason a name cannot be used, or an empty text when it can. ownId lets a position
// keep its present name; a new position passes 0. Spaces at the ends are dropped before the tests,
// so a name of spaces alone counts as empty.
QString CheckName(const Db &db, const QString &name, qint64 ownId)
{
    const QString n = name.trimmed();
    if (n.isEmpty())
        return QStringLiteral("Enter Position Name");
    if (n.compare(UserRights::kSuperUser, Qt::CaseInsensitive) == 0)
        return QStringLiteral("SUPER USER is the super user's own position and cannot be given to another position.");
    if (nameShared(db, n, ownId))
        return QStringLiteral("A position named %1 already exists.").arg(n);
    return {};
}

// Writes the position and its full set of rights, and returns its ID. The name is checked again
// here, whatever the caller did before, and a refusal is thrown as std::invalid_argument before
// anything is written.
qint64 Save(const Db &db, const Position &position)
{
    const QString name = position.name.trimmed();
    const QString refused = CheckName(db, name, position.id);
    if (!refused.isEmpty())
        throw std::invalid_argument(refused.toStdString());

    // The old rights are deleted before the new ones are inserted, so all the steps must take
    // effect together; an exception on the way leaves before commit is reached.
    DbTransaction tx(db);
    qint64 id = position.id;
    const QVariant stored =
        id > 0 ? db.scalar(QStringLiteral("SELECT PositionName FROM Position1 WHERE PositionID = ?"), {id}) : QVariant();
    // Covers two cases: a new position, and a positive ID that has no row. The second keeps the ID
    // it was given, and only the first takes the highest ID plus one.
    if (id <= 0 || !stored.isValid()) {
        if (id <= 0)
            id = db.NextIdMaxPlusOne(QStringLiteral("Position1"), QStringLiteral("PositionID"));
        db.exec(QStringLiteral("INSERT INTO Position1 (PositionID, PositionName) VALUES (?, ?)"), {id, name});
    } else {
        const QString oldName = stored.toString();
        // Clears by the stored name, not the new one. Renaming "Clerk" to "Cashier" removes the
        // rows under this ID and those named "Clerk", and the inserts below write them again as
        // "Cashier".
        removeRows(db, id, oldName);
        // Users are linked by name alone. If another position still holds the old name, nothing
        // tells whose users they are, so they keep it. The comparison is case-sensitive, so
        // changing "clerk" to "Clerk" also updates the users.
        db.exec(QStringLiteral("UPDATE Position1 SET PositionName = ? WHERE PositionID = ?"), {name, id});
        // Users holding the position follow its new name.
        if (oldName != name && !nameShared(db, oldName, id))
            db.exec(QStringLiteral("UPDATE Users SET UserPosition = ? WHERE UserPosition = ? COLLATE NOCASE"),
                    {name, oldName});
    }
    // CheckName has made sure that no other position holds this name, so rows still found under it
    // belong to none. They have to go first, because Load takes the earliest row of each entry and
    // would prefer them to the new ones.
    db.exec(QStringLiteral("DELETE FROM UserProfile WHERE Position1 = ? COLLATE NOCASE"), {name});

    // Writes a row for each entry, including those with nothing ticked. An entry missing from the
    // ticks counts as all off.
    for (const EntryDef &e : Entries()) {
        const auto ticks = position.ticks.value(e.entry, std::array<bool, ColumnCount>{});
        QVariantList values{id, name, e.entry};
        // A stored column becomes "Y" or "N" and a column outside the mask stays empty. User with
        // Add and View ticked gives Y, N, N, empty, Y.
        for (int c = 0; c < ColumnCount; ++c)
            values << (e.columns[c] ? QString::fromLatin1(ticks[c] ? "Y" : "N") : QString());
        db.exec(QStringLiteral("INSERT INTO UserProfile (PositionID, Position1, Entry, Add1, Modify1, Delete1,"
                               " Print1, View1) VALUES (?,?,?,?,?,?,?,?)"),
                values);
    }
    tx.commit();
    return id;
}

void Remove(const Db &db, qint64 id)
{
    DbTransaction tx(db);
    // Read before the row is deleted, because removeRows needs the name to find rows stored under
    // it. If the ID has no row the name is empty and only the delete by ID applies.
    const QString name =
        db.scalar(QStringLiteral("SELECT PositionName FROM Position1 WHERE PositionID = ?"), {id}).toString();
    removeRows(db, id, name);
    db.exec(QStringLiteral("DELETE FROM Position1 WHERE PositionID = ?"), {id});
    tx.commit();
}

Position Load(const Db &db, qint64 id)
{
    Position p;
    p.id = id;
    p.name = db.scalar(QStringLiteral("SELECT PositionName FROM Position1 WHERE PositionID = ?"), {id}).toString();
    // Puts in every entry as all off, so one without a stored row still appears in the result.
    for (const EntryDef &e : Entries())
        p.ticks[e.entry] = {};
    // The rows in force are the first ones stored under the name, as the
    // rights service reads them.
    QSet<QString> seen;
    QSqlQuery q = db.query(QStringLiteral("SELECT Entry, coalesce(Add1,''), coalesce(Modify1,''), coalesce(Delete1,''),"
                                          " coalesce(Print1,''), coalesce(View1,'') FROM UserProfile"
                                          " WHERE Position1 = ? COLLATE NOCASE ORDER BY rowid"),
                           {p.name});
    while (q.next()) {
        const QString entry = q.value(0).toString();
        auto it = std::find_if(Entries().begin(), Entries().end(),
                               [&](const EntryDef &e) { return e.entry.compare(entry, Qt::CaseInsensitive) == 0; });
        // Skips entries that are not in the table and repeats of one already taken. With two
        // Purchase rows, the one with the lower rowid decides and the later one is ignored.
        if (it == Entries().end() || seen.contains(it->entry))
            continue;
        seen.insert(it->entry);
        std::array<bool, ColumnCount> t{};
        // Only a capital "Y" in a column the entry stores counts as on; "N", an empty value and a
        // "Y" outside the mask all read as off.
        for (int c = 0; c < ColumnCount; ++c)
            t[c] = it->columns[c] && q.value(1 + c).toString() == QLatin1String("Y");
        p.ticks[it->entry] = t;
    }
    return p;
}

std::vector<ListRow> List(const Db &db)
{
    std::vector<ListRow> rows;
    // The ID is the second sort key, so positions with equal names keep a steady order.
    QSqlQuery q = db.query(QStringLiteral("SELECT PositionID, coalesce(PositionName,'') FROM Position1"
                                          " ORDER BY PositionName, PositionID"));
    while (q.next())
        rows.push_back({q.value(0).toLongLong(), q.value(1).toString()});
    return rows;
}

}  // namespace PositionProfile

// ---------------------------------------------------------------------------

using namespace PositionProfile;

frmPosition::frmPosition(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmPosition"));
    setWindowTitle(QStringLiteral("USER PROFILE"));
    auto *outer = new QHBoxLayout(this);
    auto *main = new QVBoxLayout;
    outer->addLayout(main);

    lblHeader = new QLabel(QStringLiteral("USER PROFILE"), this);
    lblHeader->setObjectName(QStringLiteral("lblHeader"));
    QFont hf = lblHeader->font();
    hf.setBold(true);
    hf.setPointSize(hf.pointSize() + 4);
    lblHeader->setFont(hf);
    main->addWidget(lblHeader);

    fraPositionInformation = new QGroupBox(QStringLiteral("Position Information"), this);
    fraPositionInformation->setObjectName(QStringLiteral("fraPositionInformation"));
    auto *infoLay = new QHBoxLayout(fraPositionInformation);
    infoLay->addWidget(new QLabel(QStringLiteral("Poistion Name"), fraPositionInformation));
    txtPositionName = new QLineEdit(fraPositionInformation);
    txtPositionName->setObjectName(QStringLiteral("txtPositionName"));
    txtPositionName->setMaxLength(50);
    infoLay->addWidget(txtPositionName, 1);
    main->addWidget(fraPositionInformation);

    fraRights = new QGroupBox(QStringLiteral("User Rights"), this);
    fraRights->setObjectName(QStringLiteral("fraRights"));
    auto *grid = new QGridLayout(fraRights);
    for (int c = 0; c < ColumnCount; ++c) {
        auto *h = new QLabel(QString::fromLatin1(kColumnNames[c]), fraRights);
        h->setAlignment(Qt::AlignCenter);
        QFont f = h->font();
        f.setBold(true);
        h->setFont(f);
        grid->addWidget(h, 0, 1 + c);
    }
    // Row 0 holds the headings. The counter runs on through the entries and the menu caption, so
    // the menu switches start right below them.
    int row = 1;
    // Rows in the order the window shows them.
    const QStringList shown{UserRights::kOrder,      UserRights::kDelivery,   UserRights::kPurchase,
                            UserRights::kPurchaseReturn, UserRights::kUser, UserRights::kGSTVoucher,
                            UserRights::kAccountVoucher, UserRights::kItems, UserRights::kAccounts};
    for (const QString &entry : shown) {
        // The search result is used without a test, so every key in the list above must exist in
        // Entries().
        const EntryDef &e = *std::find_if(Entries().begin(), Entries().end(),
                                          [&](const EntryDef &d) { return d.entry == entry; });
        grid->addWidget(new QLabel(e.caption, fraRights), row, 0);
        std::array<QCheckBox *, ColumnCount> boxes{};
        for (int c = 0; c < ColumnCount; ++c) {
            // Leaves a null pointer in the array for a column the entry does not store; the
            // methods that use m_boxes test for it.
            if (!e.columns[c])
                continue;
            auto *b = new QCheckBox(fraRights);
            // The GST Voucher entry, with the prefix GST, gives chkGSTAdd, chkGSTModify and so on.
            // For menu entries further down, the prefix is already the whole object name.
            b->setObjectName(QStringLiteral("chk") + e.boxPrefix + QString::fromLatin1(kColumnNames[c]));
            grid->addWidget(b, row, 1 + c, Qt::AlignCenter);
            boxes[c] = b;
        }
        m_boxes.insert(e.entry, boxes);
        ++row;
    }
    auto *menusLabel = new QLabel(QStringLiteral("Activate these menus"), fraRights);
    QFont mf = menusLabel->font();
    mf.setBold(true);
    menusLabel->setFont(mf);
    grid->addWidget(menusLabel, row++, 0, 1, 6);
    int menuIndex = 0;
    for (const EntryDef &e : Entries()) {
        if (!e.menu)
            continue;
        auto *b = new QCheckBox(e.caption, fraRights);
        b->setObjectName(e.boxPrefix);
        // Places two switches in a row, each three grid columns wide. The fourth one, with index
        // 3, goes to row + 1 and column 3.
        grid->addWidget(b, row + menuIndex / 2, (menuIndex % 2) * 3, 1, 3);
        std::array<QCheckBox *, ColumnCount> boxes{};
        // A menu switch uses the View place alone, in line with its view-only mask, so it is saved
        // and loaded like any other entry.
        boxes[View] = b;
        m_boxes.insert(e.entry, boxes);
        ++menuIndex;
    }
    main->addWidget(fraRights);

    auto *bar = new QHBoxLayout;
    txtPositionID = new QLineEdit(this);
    txtPositionID->setObjectName(QStringLiteral("txtPositionID"));
    txtPositionID->setReadOnly(true);
    txtPositionID->setMaximumWidth(60);
    bar->addWidget(txtPositionID);
    bar->addStretch(1);
    auto makeButton = [&](QPushButton *&b, const char *name, const QString &caption) {
        b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        bar->addWidget(b);
    };
    makeButton(cmdNew, "cmdNew", QStringLiteral("&New"));
    makeButton(cmdDelete, "cmdDelete", QStringLiteral("&Delete"));
    makeButton(cmdExport, "cmdExport", QStringLiteral("&List of Profile"));
    makeButton(cmdClose, "cmdClose", QStringLiteral("&Close"));
    main->addLayout(bar);

    fraList = new QGroupBox(QStringLiteral("Display Section"), this);
    fraList->setObjectName(QStringLiteral("fraList"));
    auto *listLay = new QVBoxLayout(fraList);
    lblList = new QLabel(QStringLiteral("List of Users                                   x"), fraList);
    lblList->setObjectName(QStringLiteral("lblList"));
    lblList->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so eventFilter catches the mouse release that hides the
    // list.
    lblList->installEventFilter(this);
    listLay->addWidget(lblList);
    lv1 = new QTreeWidget(fraList);
    lv1->setObjectName(QStringLiteral("lv1"));
    lv1->setHeaderLabels({QStringLiteral("PositionID"), QStringLiteral("Position Name")});
    lv1->setRootIsDecorated(false);
    lv1->setAlternatingRowColors(true);
    lv1->header()->resizeSection(0, 80);
    lv1->setMinimumWidth(280);
    listLay->addWidget(lv1);
    outer->addWidget(fraList);
    fraList->hide();

    txtPositionName->installEventFilter(this);
    connect(cmdNew, &QPushButton::clicked, this, &frmPosition::cmdNew_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmPosition::cmdDelete_Click);
    connect(cmdExport, &QPushButton::clicked, this, &frmPosition::cmdExport_Click);
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
    connect(lv1, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *it, int) { Lv1_DblClick(it); });

    // Form_Load
    Lvwload();
    GetCheckBoxOn();
    // The name and rights stay locked until New is clicked or a position is opened from the list.
    setFramesEnabled(false);
    cmdDelete->setEnabled(false);
    Windows::GuardForm(this);
}

// Null means either an unknown entry or a column without a box, so callers must test the result.
QCheckBox *frmPosition::box(const QString &entry, Column column) const
{
    const auto it = m_boxes.constFind(entry);
    return it == m_boxes.cend() ? nullptr : (*it)[column];
}

Ticks frmPosition::ticksFromBoxes() const
{
    Ticks t;
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it) {
        std::array<bool, ColumnCount> v{};
        // A missing box counts as not ticked, and Save leaves such a column empty through the
        // mask.
        for (int c = 0; c < ColumnCount; ++c)
            v[c] = it.value()[c] && it.value()[c]->isChecked();
        t[it.key()] = v;
    }
    return t;
}

void frmPosition::setBoxes(const Ticks &ticks)
{
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it) {
        // An entry missing from the ticks has its boxes cleared, so nothing remains from the
        // position shown before.
        const auto v = ticks.value(it.key(), std::array<bool, ColumnCount>{});
        for (int c = 0; c < ColumnCount; ++c)
            if (it.value()[c])
                it.value()[c]->setChecked(v[c]);
    }
}

void frmPosition::setFramesEnabled(bool on)
{
    fraPositionInformation->setEnabled(on);
    fraRights->setEnabled(on);
}

void frmPosition::Lvwload()
{
    // Cleared before the query, so a failed read leaves an empty list and not an outdated one.
    lv1->clear();
    try {
        for (const ListRow &r : List(gCompanyDb)) {
            auto *item = new QTreeWidgetItem(lv1, {QString::number(r.id), r.name});
            // The ID is kept as a number beside the text, and Lv1_DblClick reads it from here to
            // know which position to load.
            item->setData(0, Qt::UserRole, r.id);
        }
    } catch (const DbError &e) {
        ShowError(e);
    }
}

void frmPosition::GetCheckBoxOn()
{
    setBoxes(DefaultTicks());
}

void frmPosition::Getida()
{
    try {
        txtPositionID->setText(
            QString::number(gCompanyDb.NextIdMaxPlusOne(QStringLiteral("Position1"), QStringLiteral("PositionID"))));
    } catch (const DbError &e) {
        ShowError(e);
    }
}

// One button serves three modes, told apart by its caption. "&New" only unlocks the form and turns
// into "&Save"; "&Save" adds a position; "&Update", set by Lv1_DblClick, changes the opened one.
// The captions are compared as text, ampersand included, so a change to one must be made
// everywhere it is set or tested.
void frmPosition::cmdNew_Click()
{
    const QString mode = cmdNew->text();
    if (mode == QLatin1String("&New")) {
        cmdNew->setText(QStringLiteral("&Save"));
        setFramesEnabled(true);
        txtPositionName->setFocus();
        return;
    }
    const bool update = mode == QLatin1String("&Update");
    Position p;
    // Zero makes Save give out a new ID, even when the ID box still shows the number of an earlier
    // position.
    p.id = update ? txtPositionID->text().toLongLong() : 0;
    p.name = txtPositionName->text();
    p.ticks = ticksFromBoxes();
    try {
        // Save makes the same check but throws. Asking first lets the window show a plain message
        // and put the cursor back in the name box with everything still entered.
        const QString refused = CheckName(gCompanyDb, p.name, p.id);
        if (!refused.isEmpty()) {
            MsgBox::Show(refused, MsgBox::vbInformation);
            txtPositionName->setFocus();
            return;
        }
        const qint64 id = Save(gCompanyDb, p);
        txtPositionID->setText(QString::number(id));
    } catch (const std::exception &e) {
        ShowError(e);
        return;
    }
    // Reached only after a successful save; a refusal or an error returns earlier and keeps the
    // mode, so the user can correct the entry and click again.
    cmdNew->setText(QStringLiteral("&New"));
    setFramesEnabled(false);
    MsgBox::Show(update ? QStringLiteral("Position has been Updated") : QStringLiteral("New Position has been Added"),
                 MsgBox::vbInformation, QString());
    txtPositionName->clear();
    Lvwload();
    Windows::SettleForm(this);
}

void frmPosition::OpenListItem(int index)
{
    // For an index outside the list Qt returns null, which Lv1_DblClick ignores.
    Lv1_DblClick(lv1->topLevelItem(index));
}

void frmPosition::Lv1_DblClick(QTreeWidgetItem *item)
{
    // A record opened over the form being filled: what was typed goes
    // only after Yes.
    if (!item || !Windows::MayDropEntry(this))
        return;
    const qint64 id = item->data(0, Qt::UserRole).toLongLong();
    try {
        // Loaded before the form changes, so a failed read leaves the mode, the name and the boxes
        // as they were.
        const Position p = Load(gCompanyDb, id);
        cmdNew->setText(QStringLiteral("&Update"));
        cmdDelete->setEnabled(true);
        fraList->hide();
        setFramesEnabled(true);
        txtPositionID->setText(QString::number(id));
        // If no name could be read, the name shown in the list is used so that the box is not left
        // blank.
        txtPositionName->setText(p.name.isEmpty() ? item->text(1) : p.name);
        setBoxes(p.ticks);
        Windows::SettleForm(this);
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

void frmPosition::cmdDelete_Click()
{
    const int answer = MsgBox::Show(QStringLiteral("Position Name : ") + txtPositionName->text() +
                                        QStringLiteral("\nAre you sure you want to Delete this Position?"),
                                    MsgBox::vbYesNo | MsgBox::vbCritical, QString());
    if (answer == MsgBox::vbYes) {
        try {
            Remove(gCompanyDb, txtPositionID->text().toLongLong());
            MsgBox::Show(QStringLiteral("Position Delete"), MsgBox::vbInformation, QString());
            txtPositionName->clear();
            Lvwload();
            cmdNew->setText(QStringLiteral("&New"));
            setFramesEnabled(false);
            Windows::SettleForm(this);
        } catch (const std::exception &e) {
            ShowError(e);
        }
    }
    // Runs after Yes, after No and after an error alike, so a position must be opened from the
    // list again before it can be deleted.
    cmdDelete->setEnabled(false);
}

void frmPosition::cmdExport_Click()
{
    fraList->setVisible(!fraList->isVisible());
}

void frmPosition::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        Windows::Close(this);
        return;
    }
    QWidget::keyPressEvent(e);
}

bool frmPosition::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lblList && event->type() == QEvent::MouseButtonRelease) {
        fraList->hide();
        // Returning true ends the event here, so the label does not handle the release as well.
        return true;
    }
    if (watched == txtPositionName && event->type() == QEvent::KeyPress) {
        const auto *k = static_cast<QKeyEvent *>(event);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // Enter in the name box jumps to the Add box of Accounts, the last row of the rights
            // grid. Both the main and the keypad key do this, and the key press is used up here.
            if (QCheckBox *b = box(UserRights::kAccounts, Add))
                b->setFocus();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
