#pragma once
// Date rules shared by every screen: the financial-year and freeze checks a
// voucher's date must pass before it is saved or deleted (each shows its own
// message when the answer is no), the completer that turns a few typed digits
// into a full date, and the two written forms of a date ("dd-MM-yyyy" on
// screen, "dd-MMM-yy" as the short date form).

#include <QtCore/QDate>
#include <QtCore/QString>

class Db;

// "dd-MM-yyyy" (16-12-2026).
QString FormatDMY(const QDate &date);
// The short date form "dd-MMM-yy" with English month names (16-Dec-26),
// whatever the desktop's language.
QString FormatShortDate(const QDate &date);

// A two-digit year as the date parser reads it: 00-29 are 2000-2029,
// 30-99 are 1930-1999.
int ExpandTwoDigitYear(int twoDigitYear);

// Reads a date as the user may type or a table may store it: day, month and
// year separated by "-", "/", "." or blanks, the month as a number or an
// English name ("12/03/2026", "12-Mar-26", "12 March 2026", "5-3"), or ISO
// "2026-03-12". Day first. Without a year the current year is taken. A
// bare number is not a date. Gives an invalid QDate when the text is none.
QDate ParseUserDate(const QString &text);

// True when the date lies in the open year (gFYStart..gFYEnd, both ends
// inside). Otherwise shows the year message and gives false.
bool IsDateInFinancialYear(const QDate &date);

// True when the date is open for its kind of entry: no freeze date, or a date
// after the freeze date. Otherwise shows the freeze message and gives false.
bool CheckSaleFreeze(const QDate &date);     // sales and purchases
bool CheckPaymentFreeze(const QDate &date);  // payments and receipts
bool CheckBankFreeze(const QDate &date);     // bank entries
bool CheckJournalFreeze(const QDate &date);  // journal entries

// The freeze dates stored with the open year in FinancialYear (a kind is
// frozen when its flag is "Y"), put into the four freeze globals so a freeze
// set in an earlier run holds when the company is opened again. Returns false
// (and leaves the globals unfrozen) when the row can't be read.
bool LoadFreezeDates(const Db &companyDb);

// Completes a typed or stored day into a date of the short date form:
// "5" -> the 5th of this month, "1203" -> 12 March this year, "050326" ->
// 5 March 2026, "5032026" -> 5 March 2026; a text that is already a date is
// rewritten in the short form. With keepPast false a completed date before
// today moves one month forward. Gives empty text when the text can't be
// completed.
QString CompleteShortDate(const QString &text, const bool &keepPast);
// The same, giving the date (invalid when it can't be completed).
QDate CompleteShortDateValue(const QString &text, bool keepPast);
