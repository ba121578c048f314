#pragma once
// Reopening the group, item and voucher-type masters for modification (the
// account master's loader lives beside these in the same namespace). Each
// loader reads the hand-over globals (gOpenContext, gOpenRecordID,
// gOpenRecordName), looks the record up (by its whole name, letter case
// aside and wildcards plain, only for the loader's own context word; by id
// for any other word), checks the opener's right, resets the master window,
// writes every box the window's save writes back and puts the window into
// its update state. A lookup that finds nothing leaves a window this call
// opened as a fresh new record and an open window as it was.
//
// The column rules are plain functions over the database, so tests can check
// them without a window.

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <optional>
#include <stdexcept>

#include "masters/ItemMasters.h"

class Db;

namespace ModVoucherUpdate {

// A loading stopped by a value it cannot show (a Null key or name where the
// loader's rule is that errors end the loading). The text is the error box's
// description.
class LoadStopped : public std::runtime_error {
public:
    explicit LoadStopped(const QString &what);
};

// ---- account groups ---------------------------------------------------------

inline const QString kAccountGroupNameWord = QStringLiteral("Master");

// How the parent box is filled.
enum class ParentList {
    OnlyNone,   // the single entry "N.A." (UnderGroup "N.A." or empty)
    FullNone,   // every group, "N.A." selected (UnderGroup Null)
    FullNamed,  // every group, the parent's name in the box
};

struct AccountGroupBoxes {
    QString id, name, tag;
    bool primary = false;     // only "Y" ticks
    ParentList parent = ParentList::OnlyNone;
    QString underGroup;       // with FullNamed
    bool annexure = false;    // OT1 "Annexure" without regard to case
};

// The group a request names; no value when none. Throws DbError.
std::optional<qint64> FindAccountGroupForEdit(const Db &db, const QString &context, const QString &name, qint64 id);
// The group's boxes by the loader's rules. Throws LoadStopped for a Null id
// or name, DbError on a database failure.
std::optional<AccountGroupBoxes> AccountGroupBoxesForEdit(const Db &db, qint64 id);

// Opens the group of the hand-over globals in frmAccountsGroup.
void LoadAccountGroupForEdit();

// ---- item groups, tax slabs, items ------------------------------------------

// The word of the tax slab's and the item's lookup by name.
inline const QString kItemNameWord = QStringLiteral("ITEM ENTRY");

// The item group of an id (item groups are always opened by id).
std::optional<qint64> FindItemGroupForEdit(const Db &db, qint64 id);
// Opens the item group of gOpenRecordID in frmItemGroup.
void LoadItemGroupForEdit();

std::optional<qint64> FindTaxSlabForEdit(const Db &db, const QString &context, const QString &name, qint64 id);
// A stored slab as the loader writes it: the GST layout unless the system
// is "VAT" (or empty); the GST rates, the price range, the cess and the
// special cess "0" when they hold nothing, the VAT rate and surcharge empty;
// the zero tax type box shown
// exactly when the slab has one.
struct TaxSlabBoxes {
    ItemMasters::SlabForm form;
    bool gstLayout = true;
};
std::optional<TaxSlabBoxes> TaxSlabBoxesForEdit(const Db &db, qint64 id);  // throws DbError
// Opens the slab of the hand-over globals in frmGSTSlab's entry panel.
void LoadTaxSlabForEdit();

std::optional<qint64> FindItemForEdit(const Db &db, const QString &context, const QString &name, qint64 id);
// Opens the item of the hand-over globals in frmItems with its measurement
// parameters in their stored order.
void LoadItemForEdit();

}  // namespace ModVoucherUpdate
