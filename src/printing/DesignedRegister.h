#pragma once
// Designed registers: the sale lines of a period shown under the columns of a
// saved register design. One field vocabulary (catalogue caption -> level,
// column, text form) serves the register's loader and GetFiledNameValue; the
// loader reads the design once and lists the lines with one query that joins
// each line to its own voucher, item and batch. Search texts are literal,
// case-blind prefixes; an empty box adds no condition. The window
// frmSaleGridRegister gathers its boxes into a Selection and fills its grid
// with the rows of texts these functions give; tests call them directly.

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <array>

class Db;

namespace DesignedRegister {

// Where a field's value is read: the sale line itself, its voucher, the
// line's own item or the line's own batch.
enum class Level { Line, Voucher, Item, Batch };
// How a value becomes cell text: "dd-MM-yyyy"; text (NULL -> empty); plain
// number (NULL -> "0"); "0.00" (NULL -> "0.00").
enum class Form { Date, Text, Number, Amount };

struct Field {
    QString caption;  // the catalogue name a design column carries (OT4)
    Level level;
    QString column;   // column of the level's table
    Form form;
};

// The vocabulary in the order captions are compared. Captions are compared
// exactly, case and blanks included: the stored OT4 column ignores case, so
// the comparison is made here, never in SQL.
const QList<Field> &Fields();
// The field of a caption, or nullptr: such a column shows empty cells.
const Field *FieldOf(const QString &caption);

// One column row of a design as the register reads it, in position order.
struct RegisterColumn {
    QString caption;    // OT4
    QString heading;    // OT5
    QString type;       // OT6
    QString width;      // OT7
    QString alignment;  // OT8
    bool operator==(const RegisterColumn &) const = default;
};
// The column rows of the design named `designName` (bound), by position: of
// several designs of one name, the one the menu opens. Throws DbError.
QList<RegisterColumn> ReadRegisterColumns(const Db &designDb, const QString &designName);

// Grid settings of a design column: alignment 4 left (also for any unknown
// word), 5 "Center", 6 "Right"; data type 2 "Date", 1 "Numeric", else 0;
// the width in twips, 1200 for a stored width that is not a whole number
// above 0.
int AlignmentOf(const QString &word);
int DataTypeOf(const QString &word);
double WidthOf(const QString &text);
inline constexpr double kDefaultWidth = 1200;

// The choices of the three search lines, in the order the lists show them.
const QStringList &SearchChoices(int line);

struct Search {
    QString choice;
    QString text;
};
struct Selection {
    QDate from, to;
    std::array<Search, 3> searches;
    QList<qint64> itemIds;  // empty: every item
};

struct RegisterRow {
    QString voucherId;
    QStringList cells;  // one per design column, in the design's order
};
// The "Sale"/"Target" lines of the selection, by date, number and line, each
// with the text of every design column. Throws DbError.
QList<RegisterRow> LoadRows(const Db &companyDb, const QList<RegisterColumn> &design, const Selection &selection);

// The ten totals boxes: bills and rows listed (the caller's counts), then the
// period's sums of Qty and AltQty (plain) and Free, BasicAmount, DiscountAmt,
// TaxableAmt, TaxAmount, SubTotal ("0.00") over every "Sale"/"Target" line of
// the period, searches and item choice not applied. Throws DbError.
std::array<QString, 10> TotQtyAmt(const Db &companyDb, const QDate &from, const QDate &to, qint64 bills = 0,
                                  qint64 rows = 0);

// The text of one field for a voucher: its first line (by line number), the
// line's item and batch, the voucher row. Empty for a caption outside the
// vocabulary or a voucher id without a Voucher row. Throws DbError.
QString GetFiledNameValue(const Db &companyDb, const QString &fieldName, qint64 voucherId);

// The items of every line of the period (any kind), by name.
struct ItemChoice {
    qint64 id = 0;
    QString name;
};
QList<ItemChoice> ItemsOfPeriod(const Db &companyDb, const QDate &from, const QDate &to);

}  // namespace DesignedRegister
