#pragma once
// Reopening saved masters for modification. An opener writes the context
// word into gOpenContext and the record's id into gOpenRecordID (or its name
// into gOpenRecordName) and calls the loader of the record's kind; the loader
// looks the record up (by name only for its own context word, compared
// exactly; by id for any other), resets its master window, fills every box
// the window's save writes back and turns Save into "&Update". A lookup that
// finds nothing leaves the window out of the update state. Loaders are window
// openers and go through the rights check.

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <optional>
#include <stdexcept>

#include "masters/ItemMasters.h"

class Db;
class QWidget;
class frmAccounts;

namespace ModVoucherUpdate {

// The number value of an id as openers hand it: the number at the start of
// the text ("12abc" -> 12, "" -> 0).
qint64 RecordIdValue(const QString &text);

// True when the loader looks its record up by name: the context word is the
// loader's own word, letter case included.
bool LooksUpByName(const QString &context, const QString &loaderWord);

// The account word of the name lookup ("Ledger").
inline const QString kAccountNameWord = QStringLiteral("Ledger");

// The account a request names: by the whole name (letter case aside; "*",
// "?", "#" and "[" are plain characters) for "Ledger", by id for any other
// word. No value when none matches. Throws DbError.
std::optional<qint64> FindAccountForEdit(const Db &db, const QString &context, const QString &name, qint64 id);

// The account master's boxes filled from a stored account, in the order they
// are written, by the loader's rules: numbers in their plain form, NULL as
// "0" for the id, the balance, the profit share, the under group and the
// three opening figures and as empty text elsewhere, "Dr." exactly for "D",
// "N.A." for a missing or "0" party type, dates in the short form.
using AccountBoxes = QList<QPair<QString, QString>>;
std::optional<AccountBoxes> AccountBoxesForEdit(const Db &db, qint64 accountId);

// A stored date as the account master shows it: "dd-MMM-yy", or with four
// year digits when two would read back as another century.
QString ShortDateText(const QDate &date);

// Resets the window and fills it with the account, in the update state.
// False (window untouched) when no account has the id.
bool FillAccountWindow(frmAccounts *window, const Db &db, qint64 accountId);

// Opens the account of gOpenContext / gOpenRecordID / gOpenRecordName in the
// account master for modification.
void LoadAccountForEdit();

// ---- group, item and voucher-type masters -----------------------------------

// The record a loader opens: the last row (in key order) whose name column
// holds the whole name, letter case aside and wildcards plain, when the
// context word is the loader's own word (an empty word never is); else the
// row whose key is the id. Throws DbError.
std::optional<qint64> FindMasterForEdit(const Db &db, const QString &table, const QString &idColumn,
                                        const QString &nameColumn, const QString &loaderWord, const QString &context,
                                        const QString &name, qint64 id);

// A loading stopped by a value it cannot show (a Null key or name where the
// loader's rule is that errors end the loading). The text is the error box's
// description.
class LoadStopped : public std::runtime_error {
public:
    explicit LoadStopped(const QString &what);
};
// Shows the master window a loader fills (loading it when needed). When the
// loader found no record, a window this call opened stays a new record with
// its cmdDelete off; an open window stays as it was.
QWidget *ShowLoaderWindow(const QString &window, bool found);
// The error box of a loading ended by a Null the loader cannot show
// ("Error 94", "Invalid use of Null"; information icon, no title).
void ShowInvalidNull();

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
// the zero tax type box shown exactly when the slab has one.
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

// ---- sale and purchase types, bill sundries ----------------------------------

// The words of the types' and the bill sundry's lookups by name.
inline const QString kTypeNameWord = QStringLiteral("Voucher");
inline const QString kBillSundryNameWord = QStringLiteral("VoucherName");

std::optional<qint64> FindSaleTypeForEdit(const Db &db, const QString &context, const QString &name, qint64 id);
std::optional<qint64> FindPurchaseTypeForEdit(const Db &db, const QString &context, const QString &name, qint64 id);
std::optional<qint64> FindBillSundryForEdit(const Db &db, const QString &context, const QString &name, qint64 id);
// Open the record of the hand-over globals in frmSaleType, frmPurchaseType
// or frmBillSundry: the window resets, shows the record through the same
// value-to-option maps its save uses, and turns Save into "&Update". The
// lists of these masters reach them through MasterReopen.
void LoadSaleTypeForEdit();
void LoadPurchaseTypeForEdit();
void LoadBillSundryForEdit();

}  // namespace ModVoucherUpdate
