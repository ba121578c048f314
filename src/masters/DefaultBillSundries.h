#pragma once
// The default bill sundries: named sets ("settings") of charge lines for one
// entry type ("Sales" or "Purchase"), each line a charge head, the sale or
// purchase type it goes with and its rate. A setting is the rows of Setting
// that share a SettingID, numbered 1..n in SerialOrder. The save writes the
// lines of a new setting under max+1, or rewrites a held setting under its id
// (delete and re-add in one transaction); a save without lines writes nothing.

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

#include "common/AmountText.h"

class Db;

namespace DefaultBillSundries {

const QStringList &EntryTypes();  // "Sales", "Purchase"

struct Line {
    qint64 billSundryId = 0;
    QString billSundryName;
    qint64 voucherTypeId = 0;
    QString voucherTypeName;
    double percentage = 0;
};

// The rule of a line's rate, the "Calculate @" of its head's way of
// figuring the amount (symbol): money for an absolute amount, a rate
// otherwise (BillSundries::FigureRule).
AmountText::Field RateRule(const QString &symbol, const QString &typed = QString());
// The rate a typed text stands for, read as the amount boxes read a figure
// (0 for a text that is none: RateRefusal refuses it first).
double RateOf(const QString &typed);
// The refusal of a typed rate by its rule ("1,2,00" is no rate, never the 1
// it begins with; a head takes off by its Type, never by a minus rate),
// naming the box; empty for a rate it takes.
QString RateRefusal(const QString &typed, const QString &symbol);
QString RateRefusal(double rate);

// The charge heads by name, and the voucher types of an entry type by name
// (sale types for "Sales", purchase types otherwise).
QStringList ChargeNames(const Db &db);
QStringList VoucherTypeNames(const Db &db, const QString &entryType);

// What the detail labels show of a charge head.
struct ChargeInfo {
    qint64 id = 0;
    QString accountName, sign, applyOn, symbol;
};
std::optional<ChargeInfo> ChargeNamed(const Db &db, const QString &name);
// The id of the voucher type of an entry type bearing the name.
std::optional<qint64> VoucherTypeNamed(const Db &db, const QString &entryType, const QString &name);

// Whether a charge head is among the lines already (by name, exactly as the
// list shows it).
bool HasCharge(const QList<Line> &lines, const QString &name);

struct Setting {
    qint64 id = 0;
    QString entryType;
    QList<Line> lines;
};
// The setting's lines in SerialOrder; no value when no row has the id.
std::optional<Setting> LoadSetting(const Db &db, qint64 settingId);

// Saves the lines: with update and a held id, the setting is rewritten under
// that id; else a new setting under max+1. Gives the id, or no value when
// there are no lines or a line's rate is below zero (refused: its words,
// naming the line's head); nothing is then written. Throws DbError.
std::optional<qint64> SaveSetting(const Db &db, const QString &entryType, const QList<Line> &lines, bool update, qint64 heldId,
                                  QString *refused = nullptr);
void DeleteSetting(const Db &db, qint64 settingId);

// One row of the list page: every stored line, as the database returns them.
struct SettingRow {
    qint64 settingId = 0;
    QString entryType, billSundryName, voucherTypeName;
    double percentage = 0;
};
QList<SettingRow> SettingRows(const Db &db);

}  // namespace DefaultBillSundries
