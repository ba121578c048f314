#pragma once
// The freeze settings of the open year, kept in the one FinancialYear row:
// four kinds of entry frozen up to a date each (a switch "Y"/"N" and a date
// that stays when the switch goes off), and two switches that lock the
// opening balances of accounts and of items. Apply writes the row in one
// transaction and only then puts the four dates into the freeze globals, so
// the checks of the entry screens act on what is stored, at once. Every
// writer of a freeze (the freeze window, the GSTR-1 question) goes through
// here. Database failures come back as DbError with nothing changed.

#include <QtCore/QDate>
#include <QtCore/QString>

class Db;

namespace FreezeSettings {

struct Row {
    bool sale = false, accounts = false, items = false, payment = false, bank = false, journal = false;
    // The pickers' dates: the stored date, or the year's last day when none
    // is stored.
    QDate saleDate, paymentDate, bankDate, journalDate;
};

// The stored settings (with several rows, the last one read). Throws DbError.
Row Read(const Db &db);

// Writes every switch, and the date of each ticked kind (an unticked kind
// keeps its stored date), in one transaction, then sets the four freeze
// globals from the row: a ticked kind's date, else none. Throws DbError;
// the row and the globals then stay as they were. A company without its
// FinancialYear row is refused (DbError with NoYearRowRefusal): a freeze that
// could not be stored is never put into the globals alone.
void Apply(const Db &db, const Row &row);

// Freezes sales and purchases up to the date (switch on, date stored) and
// sets gFreezeSaleDate; no other freeze column changes. Throws DbError (also
// when there is no FinancialYear row, with nothing changed).
void FreezeSalesUpTo(const Db &db, const QDate &date);

// The refusal of a freeze in a company without its FinancialYear row.
QString NoYearRowRefusal();

// The two opening switches ("Y" on; a row that can't be read: off).
bool AccountOpeningsFrozen(const Db &db);
bool ItemOpeningsFrozen(const Db &db);
// The refusal texts of a change to a locked opening.
QString AccountOpeningsRefusal();
QString ItemOpeningsRefusal();

}  // namespace FreezeSettings
