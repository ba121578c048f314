#pragma once
// The users of a company ("User's Information"): each person logs in as a
// user that holds a position; the position's rights decide what the user may
// do. Passwords are stored as salted hashes and never shown again; an empty
// password box on an update keeps the stored password.

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtWidgets/QWidget>
#include <optional>
#include <vector>

class Db;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace UserAccounts {

struct User {
    qint64 id = 0;
    QString name;
    QString position;
    QString password;  // as typed; empty on an update keeps the stored one
    QString code;
};

struct StoredUser {
    qint64 id = 0;
    QString name;
    QString position;
    QString code;
};

// The positions a user acting under actorPosition may give: every position
// in order of name, and "SUPER USER" last for a super user.
QStringList PositionChoices(const Db &db, const QString &actorPosition);

// Gives the message that refuses the save, or an empty text.
QString CheckSave(const Db &db, const User &user, bool update, const QString &actorPosition);
// Adds a user under a new id; updates a stored user in place (the id, the
// full name and, with an empty password box, the password are kept). Both
// run in one transaction and throw std::invalid_argument with the refusal
// text (see CheckSave), DbError on a database error.
qint64 Add(const Db &db, const User &user, const QString &actorPosition);
void Update(const Db &db, const User &user, const QString &actorPosition);
QString CheckRemove(const Db &db, qint64 id, const QString &actorPosition);
void Remove(const Db &db, qint64 id, const QString &actorPosition);

std::optional<StoredUser> Load(const Db &db, qint64 id);
// Users whose name begins with the text (no regard to case), by name.
std::vector<StoredUser> List(const Db &db, const QString &namePrefix);

}  // namespace UserAccounts

class frmUsers : public QWidget {
    Q_OBJECT
public:
    explicit frmUsers(QWidget *parent = nullptr);

    QLabel *lblHeader = nullptr;
    QGroupBox *fraUserList = nullptr;
    QLineEdit *txtSearch = nullptr;
    QTreeWidget *Lv1 = nullptr;
    QLabel *lblCount = nullptr;
    QGroupBox *fraUser = nullptr;
    QLineEdit *txtUserName = nullptr;
    QComboBox *cboPosition = nullptr;
    QLineEdit *txtPassword = nullptr;
    QLineEdit *txtUserCode = nullptr;
    QLabel *lblShow = nullptr;
    QLineEdit *txtUserID = nullptr;
    QPushButton *cmdAdd = nullptr;
    QPushButton *cmdDelete = nullptr;
    QPushButton *cmdClose = nullptr;

public slots:
    void LoadAllPosition();
    void Lv1Load();
    void ida();
    void GetUserPositionAdd();
    void GetUserPositionModify();
    void cmdAdd_Click();
    void cmdDelete_Click();
    void Lv1_DblClick(QTreeWidgetItem *item);
    void OpenListItem(int index);  // loads the list's item at the index (tests, keys)
    void lblShow_Click();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void clearBoxes();
    bool m_loaded = false;  // a stored user is in the boxes
};
