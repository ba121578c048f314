#pragma once
// The date an entry screen proposes for a new voucher, by the company's
// setting Options.OT15: "Show Max Date" takes the latest voucher date of the
// books, "Show Last Voucher Date" the latest of the screen's own kind, "Show
// Current Date" today; any other setting proposes nothing. A proposal the
// screen's picker can't hold (outside the year) is no proposal: the picker
// keeps its date. With several Options rows each is applied in turn.

#include <QtCore/QDate>
#include <QtCore/QString>
#include <optional>
#include <utility>

class Db;

namespace EntryDatePolicy {

// The bounds of an entry screen's date picker: StartDate and EndDate of the
// FinancialYear row (the last one with both dates). No value when there is
// none or it can't be read.
std::optional<std::pair<QDate, QDate>> YearBounds(const Db &db);

// The latest EntryDate of all vouchers, or of the vouchers of one kind
// (kind empty: all). No value when there is none or it can't be read.
std::optional<QDate> LatestVoucherDate(const Db &db, const QString &kind = QString());

// The date the picker should take, or no value to keep its date. The kind is
// the screen's voucher kind as it stands when the policy runs; minDate and
// maxDate are the picker's bounds. With "Show Last Voucher Date" and no
// voucher of the kind the year's first day (the picker's lower bound) stands.
std::optional<QDate> ProposedDate(const Db &db, const QString &kind, const QDate &minDate, const QDate &maxDate,
                                  const QDate &today);
// The same for a screen that names its own fallback for "Show Max Date" and
// "Show Last Voucher Date" when the books hold no such voucher (the plain
// voucher screen takes today).
std::optional<QDate> ProposedDate(const Db &db, const QString &kind, const QDate &minDate, const QDate &maxDate,
                                  const QDate &today, const QDate &noVoucherFallback);

// The one-box typed date of an entry screen: a day typed alone (one or two
// digits; "." is read as "-") gets "-" and the current month appended, so
// that the usual completion then adds the year ("5" in December -> "5-12").
QString WithCurrentMonth(const QString &typed, const QDate &today);

}  // namespace EntryDatePolicy
