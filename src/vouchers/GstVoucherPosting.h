#pragma once
// The double entry of a GST voucher. Each entry kind posts by its own table
// of lines (which line, when, on which account and side, with which amount,
// other side, sub-type and narration); one writer reads the table of the
// voucher's kind and turns the voucher's figures into Ledger rows and, for a
// party kept bill by bill, its Ref row. The tables are data: a kind differs
// from another only by its rows.
//
// Planning is separate from writing: PlanGstPosting gives every row with the
// account id it needs, so the save can check every account before the first
// write and only then add the rows.

#include "common/VoucherStore.h"

#include <QtCore/QHash>
#include <QtCore/QString>

#include <functional>
#include <vector>

namespace GstVouchers {

enum class GstPostFamily { Party, Fixed, Heads, Charges, BillRef };
// Which figure of the voucher a line carries.
enum class GstPostAmount { PartyTotal, Sgst, Cgst, Igst, Cess, VatTotal, LineRoundOff, BillRoundOff, HeadTaxable, None };
enum class GstPostWhen { Always, Positive, NotZero, ReverseCharge };
enum class GstNarration { Party, Bill, Charge };

struct GstPostingLine {
    int line;               // the line's number in its kind's table
    GstPostFamily family;
    GstPostWhen when;       // tested on the amount after the factor
    int account;            // the fixed account of a Fixed line
    char side;              // 'D' or 'C' for a positive amount
    GstPostAmount amount;
    int factor;             // +1 or -1 on the figure
    bool sideBySign;        // a negative amount is posted, unsigned, on the other side
    const char *ot5;        // a fixed word, or nullptr for the party's name
    const char *subType;
    GstNarration narration;
    char chargeSign;        // charges: the sign posted on `side`; any other text takes the other side
};

// The table of an entry kind; empty for a kind that posts nothing.
const std::vector<GstPostingLine> &GstPostingTable(const QString &kind);
// True when the voucher's tax is owed by the buyer: a purchase or an expense
// voucher whose type is of "Unregistered Dealer" (InputCredit::PaysReverseCharge).
bool IsReverseCharge(const QString &kind, const QString &taxationType);

// The figures a posting reads, taken from the voucher as saved.
struct GstPostingInput {
    QString kind;
    qint64 voucherId = 0, vchNo = 0;
    qint64 partyId = 0;
    QString partyName, billNo, firstDescription;
    double total = 0, taxable = 0, vat = 0, sgst = 0, cgst = 0, igst = 0;
    double cess = 0;  // the lines' cess and special cess together
    double lineRoundOff = 0, billRoundOff = 0, qty = 0, weight = 0;
    bool reverseCharge = false, billByBill = false;
    // The voucher's tax is no input tax credit (InputCredit::TaxIsCost): each
    // head carries its lines' tax with their value, and no line goes to the
    // tax accounts.
    bool taxIsCost = false;
    struct Head {
        qint64 id = 0;
        QString name;
        double taxable = 0, qty = 0, weight = 0;  // taxable signed as stored in VAT
        double tax = 0;  // the head's lines' tax, cess and special cess, signed as the taxable
    };
    std::vector<Head> heads;
    struct Charge {
        qint64 accountId = 0;
        QString accountName, name, type;
        double amount = 0;
    };
    std::vector<Charge> charges;
};

// One row of the posting: a Ledger line (account id and name as the line
// names them; the group columns come from the account at writing time) or
// the bill reference.
struct GstPlannedRow {
    GstPostFamily family = GstPostFamily::Party;
    int line = 0;
    qint64 accountId = 0;
    QString accountName;   // empty: the account's own name
    QString chargeName;    // the charge a charge line belongs to
    double amount = 0;
    QString dc, subType, ot5, om6;
    bool withQuantity = false;
    double qty = 0, weight = 0;
};

// The party line's amount: the bill total, or under reverse charge the bill
// less its tax, so that the account-90 line balances it.
double PartyLineAmount(const GstPostingInput &in);
std::vector<GstPlannedRow> PlanGstPosting(const GstPostingInput &in);

// The fixed accounts the lines use, with the names a refusal gives them.
QString FixedAccountLabel(int accountId);

// Writes the planned rows through the writer in order. `accounts` holds the
// Account row of every account id the plan uses; `afterRow` (may be empty)
// runs after each row is added.
void WriteGstPosting(VoucherStore::VoucherWriter &writer, const VoucherStore::VoucherHead &head,
                     const GstPostingInput &in, const std::vector<GstPlannedRow> &rows,
                     const QHash<qint64, VoucherStore::AccountCopy> &accounts,
                     const std::function<void()> &afterRow = {});

}  // namespace GstVouchers
