#pragma once
// The data rules of the charge heads (bill sundries): the extra charges and
// deductions a bill carries below its lines. Here live the value-to-option
// maps of the sign and of the way the amount is figured (shared by the
// window's save and the loader that reopens a charge head), the lists the
// window offers, the save (a new head under max+1, or the rewrite of a loaded
// head under its id, in one transaction with its look-ups first) and the
// delete with its two in-use guards. A rename rewrites no copy: rows that
// point at a head by BillSundryID follow it, name copies keep the old name.

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

#include "common/AmountText.h"
#include "masters/VoucherTypes.h"

class Db;

namespace BillSundries {

using VoucherTypes::OptionValue;

// "Plus (+)" / "Minus (-)" stored as BillSundryType "+" / "-".
const QList<OptionValue> &SignOptions();
// "Absolute Amount" "0", "Percentage" "%", "On Qty" "1", "On Bags / Alt Qty"
// "2", "On Weight / Nugs" "3", stored in Symbol.
const QList<OptionValue> &AmountOptions();
// The 14 bases of a percentage charge, in list order.
const QStringList &ApplyOnChoices();

// The costing column OT1 carries the round-off switch the purchase screen
// reads: "Y" rounds the charge to whole rupees, "N.A." (the costing the
// window never shows) does not.
QString RoundOffValue(bool roundOff);
bool RoundOffOf(const QString &ot1);

struct ChargeForm {
    qint64 id = 0;
    QString name;
    QString printName;
    QString accountName;
    QString sign = QStringLiteral("+");
    QString symbol = QStringLiteral("0");
    QString applyOnPercentage;  // "% of", a rate (ON1)
    QString applyOn = QStringLiteral("Net");
    QString percentage;         // "Calculate @": money for an absolute amount, a rate otherwise
    bool roundOff = false;
    bool gstApplicable = false;
    QString vatSlabName;
    QString hsnCode;
};

// The accounts of groups 11, 24, 25, 27 and 18, and the tax slabs, by name.
QStringList AccountChoices(const Db &db);
QStringList SlabChoices(const Db &db);

std::optional<ChargeForm> LoadCharge(const Db &db, qint64 id);
// The first charge head bearing the name (whole name, no regard to case).
std::optional<qint64> ChargeNamed(const Db &db, const QString &name);
// What a window that puts no GST on a charge (the GST voucher, the order)
// tells the shop as it adds a charge whose head is GST applicable: the charge
// went in without tax, and a service that bears GST goes in as a line of its
// slab. Empty for a head without GST, or no head of the id.
QString NoGstOnChargeNotice(const Db &db, qint64 id);

struct SaveResult {
    bool ok = false;
    qint64 id = 0;
    bool added = false;
    QString message;
    QString focus;  // the box the refusal is about, when it is one box
};
// The head's figures, as the box takes them and the save checks them, read
// as the amount boxes read a figure and never below zero (the head's Type
// says whether it adds or takes off): the share of the base is a rate, and
// the default "Calculate @" is money (paise at most) where the head is an
// absolute amount, a rate otherwise.
struct FigureBox {
    const char *control;
    const char *caption;
    QString ChargeForm::*text;
};
const QList<FigureBox> &FigureBoxes();
// The rule of a figure box for the way the head's amount is figured
// (symbol, as AmountOptions stores it).
AmountText::Field FigureRule(const FigureBox &box, const QString &symbol, const QString &text = QString());
// Saves a new head, or with update set rewrites the stored head form.id
// under its id; a key no head has any more saves a new head. A figure box
// its rule refuses is refused (focus names it) with nothing written; a head
// an earlier release stored with such a figure opens as stored and is
// refused until the shop puts it right. With GST
// unticked the slab, its rates, tax category and HSN code are left empty.
// Throws DbError (nothing is then written).
SaveResult SaveCharge(const Db &db, const ChargeForm &form, bool update);

// The in-use guards in their order (saved charges, then the form settings);
// at most one refusal.
std::optional<QString> ChargeInUse(const Db &db, qint64 id);
std::optional<QString> DeleteCharge(const Db &db, qint64 id);

struct ChargeRow {
    qint64 id = 0;
    QString name, accountName, sign;
};
QList<ChargeRow> ChargeRows(const Db &db);
QStringList ChargeNames(const Db &db);

}  // namespace BillSundries
