#pragma once
// Positions and their rights ("USER PROFILE"): the company's positions in
// Position1 and, per position, one UserProfile row per entry saying which of
// add, modify, delete, print and view it may do, and which top menus of the
// main window it sees. The rights service (UserRights.h) reads what is
// written here; a change takes effect at the user's following login (menus)
// or the next time an entry screen checks.

#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtWidgets/QWidget>
#include <array>
#include <vector>

class Db;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace PositionProfile {

// Columns of a rights row, in the order Add, Modify, Delete, Print, View.
enum Column { Add = 0, Modify, Delete, Print, View, ColumnCount };

struct EntryDef {
    QString entry;     // the Entry stored
    QString caption;   // the row or box caption in the window
    QString boxPrefix; // chk + prefix + column name; for a menu box, the box's full name
    std::array<bool, ColumnCount> columns;  // which columns the entry stores
    bool menu;
};
// Every entry in the order its rows are written.
const std::vector<EntryDef> &Entries();

// The ticks of one position: per entry, the five columns ("Y" ticked).
using Ticks = QHash<QString, std::array<bool, ColumnCount>>;

struct Position {
    qint64 id = 0;  // 0: a new position
    QString name;
    Ticks ticks;
};

// The defaults a new position starts from.
Ticks DefaultTicks();

// Checks the name; gives the message that refuses it, or an empty text.
QString CheckName(const Db &db, const QString &name, qint64 ownId);
// Saves a new position (id 0) or rewrites a stored one, in one transaction:
// the Position1 row is kept in place, the position's rights rows are replaced
// by fresh ones, and a renamed position carries its users with it. Gives the
// position's id. Throws std::invalid_argument with the message for a refused
// name, DbError on a database error.
qint64 Save(const Db &db, const Position &position);
// Deletes the position with every rights row stored under its id or name.
void Remove(const Db &db, qint64 id);
// The stored position with the ticks in force (an entry without a row shows
// no ticks, as it grants nothing).
Position Load(const Db &db, qint64 id);

struct ListRow {
    qint64 id;
    QString name;
};
std::vector<ListRow> List(const Db &db);

}  // namespace PositionProfile

class frmPosition : public QWidget {
    Q_OBJECT
public:
    explicit frmPosition(QWidget *parent = nullptr);

    QLabel *lblHeader = nullptr;
    QGroupBox *fraPositionInformation = nullptr;
    QLineEdit *txtPositionName = nullptr;
    QGroupBox *fraRights = nullptr;
    QLineEdit *txtPositionID = nullptr;
    QPushButton *cmdNew = nullptr;
    QPushButton *cmdDelete = nullptr;
    QPushButton *cmdExport = nullptr;
    QPushButton *cmdClose = nullptr;
    QGroupBox *fraList = nullptr;
    QLabel *lblList = nullptr;
    QTreeWidget *lv1 = nullptr;

    // The box of an entry's column (nullptr when the entry has no such box).
    QCheckBox *box(const QString &entry, PositionProfile::Column column) const;

public slots:
    void Lvwload();
    void GetCheckBoxOn();
    void Getida();
    void cmdNew_Click();
    void cmdDelete_Click();
    void cmdExport_Click();
    void Lv1_DblClick(QTreeWidgetItem *item);
    void OpenListItem(int index);  // reopens the list's item at the index (tests, keys)

protected:
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    PositionProfile::Ticks ticksFromBoxes() const;
    void setBoxes(const PositionProfile::Ticks &ticks);
    void setFramesEnabled(bool on);
    QHash<QString, std::array<QCheckBox *, PositionProfile::ColumnCount>> m_boxes;
};
