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

class Db;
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

}  // namespace ModVoucherUpdate
