#include "company/frmUsers.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>
#include <stdexcept>

#include "common/Db.h"
#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "company/UserRights.h"

GARNAVO_REGISTER_WINDOW(frmUsers)

namespace UserAccounts {

using UserRights::Right;

namespace {

QString storedPosition(const Db &db, qint64 id)
{
    return db.scalar(QStringLiteral("SELECT coalesce(UserPosition,'') FROM Users WHERE UserID = ?"), {id}).toString();
}

bool userExists(const Db &db, qint64 id)
{
    return db.scalar(QStringLiteral("SELECT count(*) FROM Users WHERE UserID = ?"), {id}).toLongLong() > 0;
}

// The hash of a password; a hash that could not be made is never stored (an
// empty stored value would accept an empty password).
QString hashed(const QString &plain)
{
    const QString h = HashUserPassword(plain);
    if (h.isEmpty())
        throw std::runtime_error("the password could not be hashed");
    return h;
}

// A password kept in clear by an older database is stored hashed from now on.
QString keptPassword(const QString &stored)
{
    return IsHashedUserPassword(stored) ? stored : hashed(stored);
}

}  // namespace

QStringList PositionChoices(const Db &db, const QString &actorPosition)
{
    QStringList names;
    QSqlQuery q = db.query(QStringLiteral("SELECT coalesce(PositionName,'') FROM Position1 ORDER BY PositionName"));
    while (q.next())
        names << q.value(0).toString();
    if (UserRights::IsSuperUser(actorPosition))
        names << UserRights::kSuperUser;
    return names;
}

QString CheckSave(const Db &db, const User &user, bool update, const QString &actorPosition)
{
    const auto rights = UserRights::UserRightsCheck(db, actorPosition, UserRights::kUser);
    const bool actorSuper = UserRights::IsSuperUser(actorPosition);
    if (update) {
        if (!rights.allows(Right::Modify))
            return UserRights::RefusalText(UserRights::kUser, Right::Modify);
        if (user.id <= 0 || !userExists(db, user.id))
            return QStringLiteral("Select a user from the list first.");
        if (!actorSuper && UserRights::IsSuperUser(storedPosition(db, user.id)))
            return QStringLiteral("Only a super user can change a super user.");
    } else if (!rights.allows(Right::Add)) {
        return UserRights::RefusalText(UserRights::kUser, Right::Add);
    }
    const QString name = user.name.trimmed();
    if (name.isEmpty())
        return QStringLiteral("Enter User Name");
    if (db.scalar(QStringLiteral("SELECT count(*) FROM Users WHERE UserName = ? COLLATE NOCASE AND UserID <> ?"),
                  {name, update ? user.id : qint64(-1)})
            .toLongLong() > 0)
        return QStringLiteral("A user named %1 already exists.").arg(name);
    if (user.position.trimmed().isEmpty())
        return QStringLiteral("Select Position");
    if (UserRights::IsSuperUser(user.position)) {
        if (!actorSuper)
            return QStringLiteral("Only a super user can give the SUPER USER position.");
    } else if (!PositionChoices(db, actorPosition).contains(user.position, Qt::CaseInsensitive)) {
        return QStringLiteral("Select Position");
    }
    if (!update && user.password.isEmpty())
        return QStringLiteral("Enter Password");
    return {};
}

qint64 Add(const Db &db, const User &user, const QString &actorPosition)
{
    const QString refused = CheckSave(db, user, false, actorPosition);
    if (!refused.isEmpty())
        throw std::invalid_argument(refused.toStdString());
    const QString hash = hashed(user.password);
    DbTransaction tx(db);
    const qint64 id = db.NextIdMaxPlusOne(QStringLiteral("Users"), QStringLiteral("UserID"));
    db.exec(QStringLiteral("INSERT INTO Users (UserID, UserName, UserPosition, Password, Password1, OT1)"
                           " VALUES (?,?,?,?,?,?)"),
            {id, user.name.trimmed(), user.position, hash, hash, DbValue::text(user.code)});
    tx.commit();
    return id;
}

void Update(const Db &db, const User &user, const QString &actorPosition)
{
    const QString refused = CheckSave(db, user, true, actorPosition);
    if (!refused.isEmpty())
        throw std::invalid_argument(refused.toStdString());
    DbTransaction tx(db);
    QString password, password1;
    if (!user.password.isEmpty()) {
        password = password1 = hashed(user.password);
    } else {
        QSqlQuery q = db.query(
            QStringLiteral("SELECT coalesce(Password,''), coalesce(Password1,'') FROM Users WHERE UserID = ?"),
            {user.id});
        if (q.next()) {
            password = keptPassword(q.value(0).toString());
            password1 = q.value(1).toString() == q.value(0).toString() ? password : keptPassword(q.value(1).toString());
        }
    }
    db.exec(QStringLiteral("UPDATE Users SET UserName = ?, UserPosition = ?, Password = ?, Password1 = ?, OT1 = ?"
                           " WHERE UserID = ?"),
            {user.name.trimmed(), user.position, password, password1, DbValue::text(user.code), user.id});
    tx.commit();
}

QString CheckRemove(const Db &db, qint64 id, const QString &actorPosition)
{
    if (!UserRights::UserRightsCheck(db, actorPosition, UserRights::kUser).allows(Right::Delete))
        return UserRights::RefusalText(UserRights::kUser, Right::Delete);
    if (id <= 0 || !userExists(db, id))
        return QStringLiteral("Select a user from the list first.");
    if (!UserRights::IsSuperUser(actorPosition) && UserRights::IsSuperUser(storedPosition(db, id)))
        return QStringLiteral("Only a super user can delete a super user.");
    return {};
}

void Remove(const Db &db, qint64 id, const QString &actorPosition)
{
    const QString refused = CheckRemove(db, id, actorPosition);
    if (!refused.isEmpty())
        throw std::invalid_argument(refused.toStdString());
    DbTransaction tx(db);
    db.exec(QStringLiteral("DELETE FROM Users WHERE UserID = ?"), {id});
    tx.commit();
}

std::optional<StoredUser> Load(const Db &db, qint64 id)
{
    QSqlQuery q = db.query(QStringLiteral("SELECT UserID, coalesce(UserName,''), coalesce(UserPosition,''),"
                                          " coalesce(OT1,'') FROM Users WHERE UserID = ?"),
                           {id});
    if (!q.next())
        return std::nullopt;
    return StoredUser{q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString()};
}

std::vector<StoredUser> List(const Db &db, const QString &namePrefix)
{
    std::vector<StoredUser> users;
    QSqlQuery q = db.query(QStringLiteral("SELECT UserID, coalesce(UserName,''), coalesce(UserPosition,''),"
                                          " coalesce(OT1,'') FROM Users WHERE coalesce(UserName,'') LIKE ? ESCAPE '\\'"
                                          " ORDER BY UserName, UserID"),
                           {DbPattern::likeLiteral(namePrefix) + QLatin1Char('%')});
    while (q.next())
        users.push_back(
            {q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString()});
    return users;
}

}  // namespace UserAccounts

// ---------------------------------------------------------------------------

using UserRights::Right;

frmUsers::frmUsers(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmUsers"));
    setWindowTitle(QStringLiteral("User's Information"));
    auto *main = new QVBoxLayout(this);
    lblHeader = new QLabel(QStringLiteral("User's Information"), this);
    lblHeader->setObjectName(QStringLiteral("lblHeader"));
    QFont hf = lblHeader->font();
    hf.setBold(true);
    hf.setPointSize(hf.pointSize() + 4);
    lblHeader->setFont(hf);
    main->addWidget(lblHeader);

    auto *body = new QHBoxLayout;
    main->addLayout(body, 1);

    fraUserList = new QGroupBox(QStringLiteral("User's List"), this);
    fraUserList->setObjectName(QStringLiteral("fraUserList"));
    auto *listLay = new QVBoxLayout(fraUserList);
    auto *searchRow = new QHBoxLayout;
    searchRow->addWidget(new QLabel(QStringLiteral("User Name : "), fraUserList));
    txtSearch = new QLineEdit(fraUserList);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    searchRow->addWidget(txtSearch, 1);
    listLay->addLayout(searchRow);
    Lv1 = new QTreeWidget(fraUserList);
    Lv1->setObjectName(QStringLiteral("Lv1"));
    Lv1->setHeaderLabels({QStringLiteral("ID"), QStringLiteral("S.N"), QStringLiteral("User Name"),
                          QStringLiteral("Position")});
    Lv1->setRootIsDecorated(false);
    Lv1->setAlternatingRowColors(true);
    QPalette pal = Lv1->palette();
    pal.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xFF));
    pal.setColor(QPalette::AlternateBase, QColor(0xED, 0xF3, 0xF3));
    Lv1->setPalette(pal);
    Lv1->header()->resizeSection(0, 40);
    Lv1->header()->resizeSection(1, 40);
    Lv1->header()->resizeSection(2, 160);
    Lv1->setMinimumWidth(380);
    listLay->addWidget(Lv1, 1);
    lblCount = new QLabel(QStringLiteral("#Count : 0"), fraUserList);
    lblCount->setObjectName(QStringLiteral("lblCount"));
    listLay->addWidget(lblCount);
    body->addWidget(fraUserList, 1);

    auto *right = new QVBoxLayout;
    fraUser = new QGroupBox(this);
    fraUser->setObjectName(QStringLiteral("fraUser"));
    auto *form = new QFormLayout(fraUser);
    txtUserName = new QLineEdit(fraUser);
    txtUserName->setObjectName(QStringLiteral("txtUserName"));
    txtUserName->setMaxLength(50);
    form->addRow(QStringLiteral("User Name:"), txtUserName);
    cboPosition = new QComboBox(fraUser);
    cboPosition->setObjectName(QStringLiteral("cboPosition"));
    form->addRow(QStringLiteral("Position:"), cboPosition);
    txtPassword = new QLineEdit(fraUser);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    form->addRow(QStringLiteral("Password:"), txtPassword);
    txtUserCode = new QLineEdit(fraUser);
    txtUserCode->setObjectName(QStringLiteral("txtUserCode"));
    form->addRow(QStringLiteral("User Code : "), txtUserCode);
    lblShow = new QLabel(QStringLiteral("<u>Show Password</u>"), fraUser);
    lblShow->setObjectName(QStringLiteral("lblShow"));
    lblShow->setCursor(Qt::PointingHandCursor);
    form->addRow(QString(), lblShow);
    right->addWidget(fraUser);
    right->addStretch(1);

    auto *bar = new QHBoxLayout;
    txtUserID = new QLineEdit(this);
    txtUserID->setObjectName(QStringLiteral("txtUserID"));
    txtUserID->setReadOnly(true);
    txtUserID->setMaximumWidth(50);
    bar->addWidget(txtUserID);
    auto makeButton = [&](QPushButton *&b, const char *name, const QString &caption) {
        b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        bar->addWidget(b);
    };
    makeButton(cmdAdd, "cmdAdd", QStringLiteral("&New"));
    makeButton(cmdDelete, "cmdDelete", QStringLiteral("De&lete"));
    makeButton(cmdClose, "cmdClose", QStringLiteral("&Close"));
    right->addLayout(bar);
    body->addLayout(right);

    for (QWidget *w : {static_cast<QWidget *>(txtUserName), static_cast<QWidget *>(cboPosition),
                       static_cast<QWidget *>(txtPassword), static_cast<QWidget *>(txtUserCode),
                       static_cast<QWidget *>(lblShow)})
        w->installEventFilter(this);
    connect(txtSearch, &QLineEdit::textChanged, this, &frmUsers::Lv1Load);
    connect(cmdAdd, &QPushButton::clicked, this, &frmUsers::cmdAdd_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmUsers::cmdDelete_Click);
    connect(cmdClose, &QPushButton::clicked, this, [this] { Windows::Close(this); });
    connect(Lv1, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *it, int) { Lv1_DblClick(it); });

    // Opening.
    fraUser->setEnabled(false);
    cmdDelete->setEnabled(false);  // acts only on a user loaded from the list
    LoadAllPosition();
    Lv1Load();
    GetUserPositionAdd();
    Windows::GuardForm(this, {txtSearch});
}

void frmUsers::LoadAllPosition()
{
    cboPosition->clear();
    try {
        cboPosition->addItems(UserAccounts::PositionChoices(gCompanyDb, gUserPosition));
    } catch (const DbError &e) {
        ShowError(e);
    }
    if (cboPosition->count() > 0)
        cboPosition->setCurrentIndex(0);
}

void frmUsers::Lv1Load()
{
    Lv1->clear();
    int n = 0;
    try {
        for (const auto &u : UserAccounts::List(gCompanyDb, txtSearch->text())) {
            ++n;
            auto *item = new QTreeWidgetItem(Lv1, {QString::number(u.id), QString::number(n), u.name, u.position});
            item->setData(0, Qt::UserRole, u.id);
        }
    } catch (const DbError &e) {
        ShowError(e);
    }
    lblCount->setText(QStringLiteral("#Count : %1").arg(n));
}

void frmUsers::ida()
{
    try {
        txtUserID->setText(QString::number(gCompanyDb.NextIdMaxPlusOne(QStringLiteral("Users"), QStringLiteral("UserID"))));
    } catch (const DbError &e) {
        ShowError(e);
    }
}

void frmUsers::GetUserPositionAdd()
{
    UserRights::GetUserPositionAdd(UserRights::kUser, cmdAdd);
    const bool super = UserRights::IsSuperUser();
    lblShow->setVisible(super);
    if (!super)
        cmdDelete->setVisible(UserRights::AllowAction(UserRights::kUser, Right::Delete));
}

void frmUsers::GetUserPositionModify()
{
    if (UserRights::IsSuperUser())
        return;
    const auto rights = UserRights::UserRightsCheck(UserRights::kUser);
    const bool loadedSuper = UserRights::IsSuperUser(cboPosition->currentText());
    if (rights.allows(Right::Modify) && !loadedSuper) {
        cmdAdd->setText(QStringLiteral("&Update"));
        cmdAdd->setVisible(true);
    } else {
        cmdAdd->setVisible(false);
    }
    cmdDelete->setVisible(rights.allows(Right::Delete) && !loadedSuper);
    cmdDelete->setEnabled(cmdDelete->isVisibleTo(this));
}

void frmUsers::clearBoxes()
{
    txtUserName->clear();
    txtPassword->clear();
    txtUserCode->clear();
}

void frmUsers::cmdAdd_Click()
{
    const QString mode = cmdAdd->text();
    if (mode == QLatin1String("&New")) {
        fraUser->setEnabled(true);
        txtUserName->setFocus();
        cmdAdd->setText(QStringLiteral("&Save"));
        m_loaded = false;
        cmdDelete->setEnabled(false);
        return;
    }
    const bool update = mode == QLatin1String("&Update");
    UserAccounts::User u;
    u.id = update ? txtUserID->text().toLongLong() : 0;
    u.name = txtUserName->text();
    u.position = cboPosition->currentText();
    u.password = txtPassword->text();
    u.code = txtUserCode->text();
    try {
        const QString refused = UserAccounts::CheckSave(gCompanyDb, u, update, gUserPosition);
        if (!refused.isEmpty()) {
            MsgBox::Show(refused, MsgBox::vbInformation);
            return;
        }
        if (update)
            UserAccounts::Update(gCompanyDb, u, gUserPosition);
        else
            txtUserID->setText(QString::number(UserAccounts::Add(gCompanyDb, u, gUserPosition)));
    } catch (const std::exception &e) {
        ShowError(e);
        return;
    }
    MsgBox::Show(update ? QStringLiteral("User has been Updated") : QStringLiteral("New User has been Added"),
                 MsgBox::vbInformation, QString());
    clearBoxes();
    cmdAdd->setText(QStringLiteral("&New"));
    cmdAdd->setFocus();
    m_loaded = false;
    cmdDelete->setEnabled(false);
    Lv1Load();
    Windows::SettleForm(this);
}

void frmUsers::OpenListItem(int index)
{
    Lv1_DblClick(Lv1->topLevelItem(index));
}

void frmUsers::Lv1_DblClick(QTreeWidgetItem *item)
{
    // A record opened over the form being filled: what was typed goes
    // only after Yes.
    if (!item || !Windows::MayDropEntry(this))
        return;
    try {
        const auto u = UserAccounts::Load(gCompanyDb, item->data(0, Qt::UserRole).toLongLong());
        if (!u)
            return;
        txtUserID->setText(QString::number(u->id));
        txtUserName->setText(u->name);
        if (cboPosition->findText(u->position, Qt::MatchFixedString) < 0)
            cboPosition->addItem(u->position);  // a position since deleted
        cboPosition->setCurrentIndex(cboPosition->findText(u->position, Qt::MatchFixedString));
        txtUserCode->setText(u->code);
        txtPassword->clear();  // a stored password is never shown; empty keeps it
        fraUser->setEnabled(true);
        txtUserName->setFocus();
        m_loaded = true;
        if (UserRights::IsSuperUser()) {
            cmdAdd->setText(QStringLiteral("&Update"));
            lblShow->setVisible(true);
            cmdDelete->setVisible(true);
            cmdDelete->setEnabled(true);
        } else {
            lblShow->setVisible(false);
            cmdDelete->setVisible(false);
        }
        GetUserPositionModify();
        Windows::SettleForm(this);
    } catch (const std::exception &e) {
        ShowError(e);
    }
}

void frmUsers::cmdDelete_Click()
{
    if (!m_loaded) {
        MsgBox::Show(QStringLiteral("Select a user from the list first."), MsgBox::vbInformation);
        return;
    }
    if (MsgBox::Show(QStringLiteral("Are You Sure To Delete User"), MsgBox::vbYesNo | MsgBox::vbQuestion, QString()) !=
        MsgBox::vbYes)
        return;
    const qint64 id = txtUserID->text().toLongLong();
    try {
        const QString refused = UserAccounts::CheckRemove(gCompanyDb, id, gUserPosition);
        if (!refused.isEmpty()) {
            MsgBox::Show(refused, MsgBox::vbInformation);
            return;
        }
        UserAccounts::Remove(gCompanyDb, id, gUserPosition);
    } catch (const std::exception &e) {
        ShowError(e);
        return;
    }
    cmdAdd->setText(QStringLiteral("&New"));
    fraUser->setEnabled(true);
    MsgBox::Show(QStringLiteral("User Delete"), MsgBox::vbInformation, QString());
    clearBoxes();
    m_loaded = false;
    cmdDelete->setEnabled(false);
    Lv1Load();
    Windows::SettleForm(this);
}

void frmUsers::lblShow_Click()
{
    txtPassword->setEchoMode(QLineEdit::Normal);
    txtUserName->setFocus();
}

void frmUsers::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        Windows::Close(this);
        return;
    }
    QWidget::keyPressEvent(e);
}

bool frmUsers::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lblShow && event->type() == QEvent::MouseButtonRelease) {
        lblShow_Click();
        return true;
    }
    if (watched == txtPassword && event->type() == QEvent::FocusIn)
        txtPassword->setEchoMode(QLineEdit::Password);
    if (event->type() == QEvent::KeyPress) {
        const auto *k = static_cast<QKeyEvent *>(event);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            if (watched == txtUserName) {
                cboPosition->setFocus();
                return true;
            }
            if (watched == cboPosition) {
                txtPassword->setFocus();
                return true;
            }
            if (watched == txtPassword) {
                txtUserCode->setFocus();
                return true;
            }
            if (watched == txtUserCode) {
                if (cmdAdd->isVisible())
                    cmdAdd->setFocus();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}
