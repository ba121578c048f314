#pragma once
// The number and text rules every screen shares: how a text box's number is
// read, how amounts are rounded and written ("0.00", the plain shortest form,
// Indian digit grouping, " Dr."/" Cr."), GST state codes and the short labels
// of voucher kinds. Amounts are doubles; exactness is kept here by working on
// the value's 15-significant-digit decimal form, so 1.005 rounds as the user
// sees it (1.01), not as the binary fraction lies (1.00).

#include <QtCore/QString>
#include <optional>
#include <stdexcept>

// Named rounding rules. Amounts shown with decimals round halves away from
// zero (0.125 -> 0.13, -0.125 -> -0.13); whole-rupee rounding and the reading
// of whole numbers round halves to even (2.5 -> 2, 3.5 -> 4).
enum class RoundMode { HalfAwayFromZero, HalfEven };

// A text that should hold a number and does not ("Type mismatch", error 13).
class NumberError : public std::runtime_error {
public:
    explicit NumberError(const QString &text);
    int number() const { return 13; }
};

// ---- Reading numbers ----

// How a figure may be written: as a person types it into a box or a cell
// (Typed), or also in the exponent form the program itself writes for very
// large or very small numbers ("1E+15", "1E-05": Written).
enum class FigureForm { Typed, Written };

// The one reading of a figure from a text, by which every amount typed,
// pasted, imported or stored as text becomes a number: blanks around it,
// a sign only in front, whole figures plain ("150000") or grouped by commas
// as shops write them, Indian ("1,50,000": a first group of one or two
// figures, then groups of two, then three) or western ("150,000": groups
// of three), a point and the figures after it (".5", "1200.50"). A comma
// that groups nothing ("1,2,00", "1,000,00", "123,45,678", "1.234,56",
// ",100"), a sign behind ("1,234-") or any other character is no figure.
// No value for empty text.
std::optional<double> ReadFigure(QStringView text, FigureForm form = FigureForm::Typed);
std::optional<double> ReadFigure(QLatin1StringView text, FigureForm form = FigureForm::Typed);

// The number at the start of a text: blanks (no-break ones included), tabs
// and line breaks are ignored wherever they stand. A text that is a figure
// as a whole (ReadFigure, Written) is that figure ("1,50,000.50" ->
// 150000.5); any other reads as the figure it begins with, by the same
// rule: an optional sign, whole figures plain or grouped by commas as a
// figure is ("1,50,000 Dr." -> 150000, "2,500 m cloth" -> 2500), a point,
// digits and, after plain figures, an exponent (E or D), taken until the
// first other character; a comma that groups nothing ends it ("1,2,00" ->
// 1, "12abc" -> 12); "&H" and "&O" give hexadecimal and octal whole
// numbers. A text that does not begin with a number reads as 0 ("abc").
// A box of money is never read by it: its drafts read it as the box checks
// it (AmountText::ReadPaise).
double Val(const QString &text);

// Whether whole figures are grouped by commas as an amount is written:
// Indian (a first group of one or two figures, then groups of two, then
// three: "1,50,000") or western (a first group of one to three figures,
// then groups of three: "150,000"). Figures with no comma are no grouping.
bool IsDigitGrouping(QStringView figures);

// A whole text read as a figure (ReadFigure, Written). False for empty text
// or anything else.
bool TryParseNumber(const QString &text, double *out);
// The same, throwing NumberError when the text holds no number.
double ParseNumber(const QString &text);

// ---- Rounding ----

// The value rounded to 15 significant digits: removes floating-point noise
// (0.1 + 0.2 -> 0.3).
double Round15(double value);
// The value rounded to the given number of decimals (0 = whole number), on
// its 15-significant-digit decimal form.
double RoundTo(double value, int decimals, RoundMode mode);
// Amounts to two decimals, halves away from zero.
inline double Round2(double value) { return RoundTo(value, 2, RoundMode::HalfAwayFromZero); }
// Whole rupees, halves to even.
inline double RoundRupee(double value) { return RoundTo(value, 0, RoundMode::HalfEven); }
// Whole number of a value, halves to even, as a 64-bit integer.
qint64 RoundToInteger(double value);

// ---- Writing numbers ----

// Fixed decimals, no grouping: FormatFixed(1234.5, 2) = "1234.50". Halves
// away from zero on the 15-digit form. A value that rounds to zero is written
// without a sign ("0.00", never "-0.00").
QString FormatFixed(double value, int decimals, RoundMode mode = RoundMode::HalfAwayFromZero);
// The "0.00" form of amounts.
inline QString Format2(double value) { return FormatFixed(value, 2); }
// The "##0.00#" form: two decimals, a third only when it is not zero
// (1234.5 -> "1234.50", 1234.567 -> "1234.567").
QString FormatTwoOrThreeDecimals(double value);

// The plain shortest form: at most 15 significant digits, no trailing zeros,
// a point as decimal separator whatever the locale, and an exponent form
// ("1E+15", "1E-05") only for very large or very small magnitudes.
QString PlainNumber(double value);
// The same written into a buffer of at least 32 characters; gives the length.
int PlainNumberChars(double value, char *buffer);

// Indian digit grouping with two decimals: 1234567.891 -> "12,34,567.89",
// -12345 -> "-12,345.00". At most five commas are written; from the
// fourteenth integer digit on the surplus digits stay in front of the first
// comma. A negative value that rounds to zero is written "0.00".
QString FormatIndianAmount(double value);
// The same for a text holding a number (a total box's text, commas allowed);
// throws NumberError for a text that holds none, empty text included.
QString FormatIndianAmount(const QString &valueText);
// Indian grouping of a whole number's digits, without decimals ("1,23,456").
QString GroupIndianDigits(const QString &integerDigits);
// Western grouping (threes) with two decimals, the "#,##0.00" mask:
// 1234567 -> "1,234,567.00", -1234.5 -> "-1,234.50".
QString FormatThousands(double value);

// ---- Balances with their side ----

// Which side a zero balance is written on.
enum class ZeroSide { Credit, Debit };
// A signed balance (debit positive) as its absolute value and " Dr." or
// " Cr.": 1500 -> "1500.00 Dr.", -250 -> "250.00 Cr.". A zero balance takes the
// side given (most screens write "0.00 Cr."). With grouped = true the amount
// takes Indian digit grouping.
QString FormatDrCr(double balance, ZeroSide zero = ZeroSide::Credit, bool grouped = false);
// Just the side: " Dr." or " Cr.".
QString DrCrSuffix(double balance, ZeroSide zero = ZeroSide::Credit);

// ---- GST state codes ----

// The state of a GST state code, read from the start of the text (so a
// GSTIN gives its state): "07", "7" and " 7" give "Delhi"; 1 to 38 are known,
// anything else gives empty text.
QString StateCodeToName(const QString &code);
// The two-digit code of a state name, spelled exactly as the state table
// writes it (letter case included): "Delhi" -> "07". The older spelling
// "Andrapradesh(New)" is still accepted for 37. Anything else gives empty text.
QString StateNameToCode(const QString &name);
// Number of state rows (codes 1..StateCount()).
int StateCount();

// ---- Voucher kinds ----

// The short label of a voucher kind for narrow list columns ("Quick Payment"
// -> "Pmnt"); a kind without a label comes back unchanged. Exact, case
// sensitive.
QString GetShortVchType(const QString &kind);
