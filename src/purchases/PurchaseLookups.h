#pragma once
// What the purchase screen reads from the company's books: the supplier list
// and the confirmed supplier with its balance, the item list and the picked
// item with its tax slab, the purchase types, the charge heads, the voucher
// numbers, the duplicate supplier bill check, the checks before a save and
// the delete of a saved bill. Look-ups are bound queries capped at 100 rows;
// a typed prefix is matched literally, a name exactly, both without regard to
// case. Every function throws DbError when the books can't be read.

#include "purchases/PurchaseDraft.h"

#include <QtCore/QDate>
#include <QtCore/QHash>
#include <QtCore/QVariant>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

class Db;

namespace Purchases {

inline constexpr int kLookupCap = 100;

// ---- Supplier ----------------------------------------------------------------

struct SupplierRow {
    qint64 id = 0;
    QString name, groupName, city, closingBal;  // closingBal: "300.00 Dr."
    QString address, address2, phone, mobile, gstin, pan, aadhaar, stateCode;
    double amount1 = 0;
};
// The pick list: accounts of the terms' groups ("Credit": 16, 17; "Cash":
// 11, 12, 16, 17, 28) and of the groups directly under them, whose name
// begins with the prefix, by name, at most 100.
QList<SupplierRow> SupplierList(const Db &db, const QString &terms, const QString &prefix);

struct Supplier {
    qint64 id = 0;
    QString name;  // as stored
    QString city, stateCode, gstin, email, partyType;
    double discountRate = 0;
    QString region;            // "Local" or "Central"
    QString inputTaxCredit;    // "Y" or "N"
    QString gstLine;           // "GST No.: ..."
    QString partyTypeLine;     // "Party Type : (W)" / "(O)"
    QString taxCaption;        // "SGST + CGST" / "IGST"
};
// The account named exactly (any case), with the bill values its state code
// and GSTIN give against the company's state code.
std::optional<Supplier> FindSupplier(const Db &db, const QString &name, const QString &companyStateCode);
// The same of many names in one read, by the name as given; a name no
// account has is not in the result.
QHash<QString, Supplier> FindSuppliers(const Db &db, const QStringList &names, const QString &companyStateCode);
// Writes a confirmed supplier into the bill (id, name, bill values).
void ConfirmSupplier(PurchaseDraft &draft, const Supplier &s, bool newBill, QString *discountRateBox);
// The place of supply and input tax credit the bill takes from the supplier
// the party box names: a saved bill keeps the place it was made with while
// its party is the one it was made for (draft.madeRegion, madePartyId);
// a new bill, or another party chosen, takes the supplier's. The listed
// lines are taxed again when the place moves. Writes the supplier's id.
void TakeSupplierPlace(PurchaseDraft &draft, const Supplier &s);

// The place of supply a saved bill was made with, read from what the bill
// stored: the region its VAT rows carry; where they carry none, the one its
// lines' taxes show (IGST: "Central", SGST or CGST: "Local"); else its
// stored state code against the company's. With the party the bill was made
// for and the state code it stored. No value for a bill that shows none.
struct BillPlace {
    QString region;     // "Local" or "Central"
    QString stateCode;  // as stored with the bill (may be empty)
    qint64 partyId = 0;
};
std::optional<BillPlace> StoredBillPlace(const Db &db, qint64 voucherId, const QString &companyStateCode);
// The same of many bills in one read: ids is an SQL query giving their
// VoucherIDs in a column named id ("SELECT value AS id FROM json_each(?)"),
// params its values. A bill that shows no place is not in the result.
QHash<qint64, BillPlace> StoredBillPlaces(const Db &db, const QString &ids, const QVariantList &params,
                                          const QString &companyStateCode);

// The supplier's balance on the bill's date: opening by side plus the
// ledger lines of both books dated on or before the day (every line when the
// day is not given), the lines of the bill on screen left out. No value for
// no account.
std::optional<double> SupplierBalance(const Db &db, const QString &name, const QString &voucherIdText,
                                      const QDate &onOrBefore = {});
// "Balance : 300.00 Dr." / "Balance : 0.00 Cr."
QString BalanceLine(double balance);

// ---- Items -------------------------------------------------------------------

struct ItemListRow {
    qint64 id = 0;
    QString name, shortName, slabName;
};
// Items whose name or short name begins with the prefix, by name, at most 100.
QList<ItemListRow> ItemList(const Db &db, const QString &prefix);
// The first item whose name begins with the prefix (Enter in the item box).
std::optional<ItemRecord> PickItemByPrefix(const Db &db, const QString &prefix);
std::optional<ItemRecord> ItemById(const Db &db, qint64 id);
// The item named exactly (any case).
std::optional<ItemRecord> ItemNamed(const Db &db, const QString &name);
// The information lines of a picked item: "Sale Price.= 120HSN : 6205" and
// "Group.: Shirting".
QString ItemPriceLine(const Db &db, qint64 id);

// ---- Purchase types and charge heads -------------------------------------------

QStringList PurchaseTypeNames(const Db &db);
struct PurchaseTypeRef {
    qint64 id = 0;
    QString name, taxationType;
    QString priceChoice;  // the price a new line proposes
};
std::optional<PurchaseTypeRef> PurchaseTypeNamed(const Db &db, const QString &name);

QStringList ChargeNames(const Db &db);
std::optional<ChargeHead> ChargeHeadNamed(const Db &db, const QString &name);

// ---- Numbers, duplicates, checks -------------------------------------------------

// The next VchNo of the kind (its highest plus one, 1 for none).
qint64 NextVchNo(const Db &db, const QString &kind);
// Whether the kind's bill number is the supplier's (a purchase's, a stock
// receipt's), not one of the shop's own series.
bool CarriesSuppliersNumber(const QString &kind);
// A supplier's bill number taken by another bill of the kind and the same
// supplier, or a number of another kind (a return's or a note's, the shop's
// own) the kind's series holds or a deleted document of another kind held
// (VoucherNumberingStore::BillNoRefusal): the message ("Same Bill No. has
// been already issued to" ...), or none. exceptVoucherId leaves out the
// bill's own row; a stored bill saved again with its number passes. The
// save's check under the write lock and the window's early one both ask here.
std::optional<QString> DuplicateBillMessage(const Db &db, const QString &billNo, const QString &kind,
                                            const QString &party, qint64 exceptVoucherId);
inline const QString kDuplicateTitle = QStringLiteral("Duplicate Bill No. Not Allowed");

// The bill number box gets the focus: on a new bill it takes the proposed
// voucher number while it is empty or still holds the last proposal.
void ProposeBillNo(PurchaseDraft &draft, qint64 nextVchNo, bool newBill, const Db *db = nullptr);

// Dates as Enter in their boxes completes them. valid false: "Date not valid!!!".
struct DateEntry {
    bool valid = false;
    QString text;
    QDate date;
};
// The bill date: a day alone takes the system month first ("7" -> "7-12").
DateEntry CompleteBillDate(const QString &typed, const QDate &minDate, const QDate &maxDate, const QDate &current,
                           const QDate &today, int fyStartYear, int fyEndYear);
// The due date: its year is always the year's first year when the day and
// month fall within the bill date's bounds then, else the last year.
DateEntry CompleteDueDate(const QString &typed, const QDate &minDate, const QDate &maxDate, int fyStartYear,
                          int fyEndYear);

struct SaveCheck {
    bool ok = true;
    QString message;
    QString title;
    QString focus;  // the box that takes the focus ("txtBillNo" ...), empty: stays
};
// The checks before a bill is handed to the posting, in order.
SaveCheck CheckBeforeSave(const Db &db, PurchaseDraft &draft, bool newBill, const QDate &minDate,
                          const QDate &maxDate, int fyStartYear, int fyEndYear);

// The purchase kind's additional fields: their number (0 without a
// definition) and the ten captions.
struct AdditionalDefinition {
    int count = 0;
    QStringList captions;  // always ten
};
AdditionalDefinition ReadAdditionalDefinition(const Db &db);
// The frame height (twips) for 1 to 10 fields; 0 for any other count.
int AdditionalFrameTwips(int count);
// Enter in e-way box i leads to this box; -1: to the save button.
int NextEwayBox(int i);

// The voucher key of the bill on screen (txtVoucherID's whole number); no
// value when the box holds none.
std::optional<qint64> VoucherKey(const QString &voucherIdText);

// The "Are You Sure To Delete Voucher" question.
QString DeleteQuestion(const PurchaseDraft &draft);
// Deletes the bill's rows from the six tables in one transaction and brings
// the stored balances of the accounts it posted back to the truth.
void DeletePurchase(const Db &db, qint64 voucherId);

}  // namespace Purchases
