#pragma once
// User report designs: a register or stock report layout the user composes
// from a catalogue of columns, kept in the report design database. One
// ByProducts row per design (ProcessID, OT1 name, OT2 report file, OT3
// register kind, OT9 design kind) and one RawMaterial row per chosen column
// (OT4 catalogue name, OT5 caption, OT7 width, OT8 alignment, OT6 type, ON1
// and ON2 its position from 0, OT1/OT2/OT3/OT9 copied from the design).
// The designer window gathers its grids into a ReportDesign; tests call these.

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

class Db;

namespace ReportDesigns {

// A selectable column: catalogue name and type ("Date", "Text", "Numeric").
using CatalogueColumn = QPair<QString, QString>;
const QList<CatalogueColumn> &RegisterCatalogue();     // 90 columns
const QList<CatalogueColumn> &StockReportCatalogue();  // 53 columns
// The fourteen register kinds, "Sale Register" first.
const QStringList &RegisterKinds();

inline const QString kRegisterFormat = QStringLiteral("Register");
inline const QString kStockReportFormat = QStringLiteral("Stock Report");

struct DesignColumn {
    QString original;   // OT4
    QString writeAs;    // OT5
    QString width;      // OT7
    QString alignment;  // OT8
    QString type;       // OT6
};

struct ReportDesign {
    qint64 id = 0;
    QString name;    // OT1
    QString path;    // OT2
    QString kind;    // OT3
    QString format;  // OT9
    QList<DesignColumn> columns;
};

struct DesignListRow {
    qint64 id = 0;
    QString name, file;
};
// The saved designs by name (the designer's list).
QList<DesignListRow> ListReportDesigns(const Db &db);

// A "Column Width" the designer accepts: a whole number of twips above 0.
bool IsColumnWidth(const QString &width);

struct SaveResult {
    bool ok = false;
    qint64 id = 0;
    QString message;  // refusal text
};
// Saves a new design under max+1 (update false), or removes the design
// `design.id` with its columns and writes it again under that id, all in one
// transaction: a failure keeps the old design. Refuses, in this order, an
// empty name or one that another design bears, ignoring case ("Input a
// unique report name": the menu and the register find a design by name), an
// empty report file ("Select a rpt file to Print"), a design without columns
// ("Select Field First") and a width that is not a whole number above 0
// (naming the row). Throws DbError.
SaveResult SaveReportDesign(const Db &db, const ReportDesign &design, bool update);

// Removes the design and its columns in one transaction; no other design is
// touched. Throws DbError.
void DeleteReportDesign(const Db &db, qint64 id);

// ---- designs carried to another program folder ------------------------------

struct DesignMerge {
    QStringList added;    // names as they are now in the database merged into
    QStringList renamed;  // "<name> as <new name>": a name already given to another design
    int alreadyThere = 0; // the same design (name, file, kind, format, columns)
};
// Brings every design of `from` (a backup's copy of the report design
// database) into `into`, in one transaction of `into`: a design `into` has
// already is left as it is; one whose name `into` gives to another design
// comes under the first free "<name> (2)", "<name> (3)", ...; each comes
// under the next free number of `into` with its columns in their order.
// Nothing of `into` is changed or removed. Throws DbError.
DesignMerge MergeReportDesigns(const Db &into, const Db &from);

// ---- reopening a design -----------------------------------------------------

// The design row as the loader writes it (Null columns as empty text).
struct DesignHeader {
    QString id, name, path, kind, format;
};
struct DesignForEdit {
    std::optional<DesignHeader> header;  // no ByProducts row: none
    QList<DesignColumn> columns;         // in their stored position (ON1)
    // A column whose catalogue name is Null ends the loading there; the
    // columns before it are kept.
    bool stoppedAtNullColumn = false;
};
// Throws DbError.
DesignForEdit ReadDesignForEdit(const Db &db, qint64 id);

}  // namespace ReportDesigns
