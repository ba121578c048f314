#pragma once
// The party, the voucher type ("Book Series") and the bill number of a GST
// voucher: the lists, the look-ups that set the values the window keeps, the
// party's balance, the state-code check of the save and the bill number's
// proposal and duplicate check.

#include <QtCore/QDate>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <optional>
#include <vector>

class Db;

namespace GstVouchers {

struct GstVoucherDraft;

// Accounts offered as parties: "Credit" groups 16, 17, 12, 28 and their
// sub-groups; "Cash" also group 11. Name order.
QStringList PartyList(const Db &db, const QString &terms);

struct PartyRecord {
    qint64 id = 0;
    QString name, stateCode, gstin, partyType;
    bool billByBill = false;
};
std::optional<PartyRecord> LookupParty(const Db &db, const QString &name);
// The party into the draft and the party globals. A name that found no row
// clears the party's id, so the save refuses it rather than booking the
// previous party.
// A reopened bill whose party is still the one it was made for keeps its own
// place of supply (region, state code, GSTIN, registration), whatever the
// master holds now; any other party, and every party of a new bill, brings
// the master's.
void ApplyParty(GstVoucherDraft &d, const std::optional<PartyRecord> &party, const QString &companyStateCode);
bool KeepsOwnPlaceOfSupply(const GstVoucherDraft &d, qint64 partyId);

// The party's balance over both books, debit positive, opening included:
// the lines dated on or before the entry date, every line when no date is
// given.
double GetPartyBalance(const Db &db, qint64 accountId, const QDate &onOrBefore = {});
// "(Bal = 600.00 Dr.)"; zero shows as Cr.
QString BalanceLabel(double balance);

// The types of the kind's side: sale types or purchase types, by name.
QStringList TypeList(const Db &db, const QString &kind);
struct TypeRecord {
    qint64 id = 0;
    QString name, taxationType, prefix;
};
std::optional<TypeRecord> LookupType(const Db &db, const QString &kind, const QString &name);
// A sale type sets the prefix too; a name that found no row clears the id.
void ApplyType(GstVoucherDraft &d, const std::optional<TypeRecord> &type);

// The save's state-code check: the message, or empty when it may be saved.
QString StateCodeMessage(const QString &companyCountry, const QString &companyStateCodeText,
                         const QString &partyStateCode);

// Whether the kind's bill number is the shop's own, proposed by the program
// and never saved empty: every kind but "Purchase".
bool ProposesBillNo(const QString &kind);

// The bill number proposed on focus of the bill box (new vouchers only, and
// only while the box is empty or still holds the last proposal). With the
// database the bill number is one the series does not hold yet.
void ProposeBillNo(GstVoucherDraft &d, qint64 vchNo, const Db *db = nullptr);

struct DuplicateBill {
    QDate date;
    QString partyName;
    double totalAmount = 0;
};
// Another voucher of the kind and party with the bill number (the voucher
// itself, excludeVoucherId, left out).
std::optional<DuplicateBill> FindDuplicateBill(const Db &db, const QString &billNo, const QString &kind,
                                               const QString &partyName, qint64 excludeVoucherId);
QString DuplicateBillQuestion(const DuplicateBill &dup);

// ---- A note's original invoice ----
// The kinds that name the invoice they correct: sale returns, credit notes,
// purchase returns and debit notes.
bool NamesOriginalInvoice(const QString &kind);
struct PartyBill {
    QString billNo;
    QDate date;
    double total = 0;
};
// The party's bills a note of the kind may correct, latest first: its orders
// and sales for a sale return or credit note, its purchases for a purchase
// return or debit note (at most limit of them).
std::vector<PartyBill> OriginalInvoiceChoices(const Db &db, const QString &kind, qint64 partyId, int limit = 500);
// The bill of that number among the choices (letter case ignored).
std::optional<PartyBill> FindPartyBill(const std::vector<PartyBill> &bills, const QString &billNo);
// The save's refusal of a note's original invoice: a date without a number,
// or a date after the note's own. Empty when it may be saved.
QString OriginalInvoiceRefusal(const GstVoucherDraft &d);
// The question asked before a note without its original invoice is saved
// (a note may correct several bills, so it is asked, not refused); empty
// when the note names one, or the kind names none.
QString OriginalInvoiceQuestion(const GstVoucherDraft &d);

}  // namespace GstVouchers
