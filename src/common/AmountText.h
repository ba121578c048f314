#pragma once
// What an amount box holds, one rule for every entry screen: its text is an
// amount when it is empty (nothing typed, 0) or figures with an optional
// sign and point, the whole figures grouped by commas or not ("1200.50",
// ".5", "-15" where the amount may be below zero, "1,50,000.50" as shops in
// India write it, "150,000.50" as others do): the one reading of a figure
// (ReadFigure, as typed), by which the drafts read their boxes too
// (ReadPaise, PaiseOf). Any other text ("UTR778899", "12abc", "1,2,3") is
// no amount: the box keeps it as typed and says so, and a save refuses it,
// naming the box.

#include <QtCore/QString>
#include <initializer_list>
#include <optional>

namespace AmountText {

enum class Sign { Any, NotNegative };

// The figures after the point an amount of money may have.
inline constexpr int kPaise = 2;
// The largest amount a box takes, either way (a thousand lakh crore): its
// paise, and the sums of a bill's lines, are counted exactly.
inline constexpr double kLargest = 1e15;

// An amount of money as a draft carries it once its box is read: whole
// paise, exact, so that sums and the stored figure are the paise typed.
using Paise = qint64;
// An amount rounded to the paisa as its "0.00" text shows it (halves away
// from zero), in paise.
Paise ToPaise(double rupees);
// The rupees of an amount in paise: the double nearest to it, the figure a
// save stores and Round2 gives.
inline double Rupees(Paise paise) { return double(paise) / 100.0; }
// An amount in paise as the boxes, lists and prints show it: "1200.50", and
// the shortest form ("1200.5", "0").
QString Shown(Paise paise);
QString ShownPlain(Paise paise);
// A box's text read into paise by the reading the box checks it with
// (Read): exact, the figures past the paisa rounding it half away from zero,
// however many figures the rupees have. No value for a text that is no
// amount (or past kLargest, or below zero where the sign forbids it).
std::optional<Paise> ReadPaise(const QString &text, Sign sign = Sign::Any);
// The same, 0 for a text that is no amount: what a draft carries from a box
// (checked before it is saved) and a screen shows while the box holds no
// amount yet.
Paise PaiseOf(const QString &text);

// The value of an amount text (0 for empty text); no value for a text that
// is no amount, is past kLargest (on its figures as written, so
// "1000000000000000.01" is past it), or is below zero where the sign
// forbids it. Blanks around the figure, no-break ones included, are no part
// of it.
std::optional<double> Read(const QString &text, Sign sign = Sign::Any);
// Whether the text is a figure past kLargest either way.
bool TooLarge(const QString &text);
bool IsAmount(const QString &text, Sign sign = Sign::Any);
// The value of an amount text, 0 for anything else (the figures a screen
// shows while a box holds no amount yet).
double Value(const QString &text);

// Whether a text being typed may still become an amount: an amount, or its
// beginning ("-", ".", "-.", "1,5" on the way to "1,50,000").
bool MayBecomeAmount(const QString &text, Sign sign = Sign::Any);

// The figures after the point of a text (0 for none).
int Places(const QString &text);

// The refusal shown by a box and by a save, naming the field.
QString NotAnAmountMessage(const QString &field, const QString &text);
QString BelowZeroMessage(const QString &field);
QString TooLargeMessage(const QString &field, const QString &text);
// An amount of money has paise at most: "1000.001200" is refused, never
// taken as the 1000.00 it would be stored as.
QString TooManyPlacesMessage(const QString &field, const QString &text, int places);
// Whether a refusal is one of these about the field: each names its field
// first, so a window can put the cursor back in the box it names.
bool NamesField(const QString &refusal, const QString &field);

// A rate is told in a rate's words: no rupees and paise in them.
QString NotARateMessage(const QString &field, const QString &text);
QString RateTooManyPlacesMessage(const QString &field, const QString &text, int places);
// A figure past the most its box takes ("Dis. [%] can't be more than 100.").
QString AboveMostMessage(const QString &field, double most);
// A count is told in a count's words: whole figures, no rupees and paise.
QString NotACountMessage(const QString &field, const QString &text);
QString NotAWholeCountMessage(const QString &field, const QString &text);
// A figure past the amount another box holds, which is its most ("Dis Amt.
// can't be more than the Basic Amt (1000.00).").
QString AboveBoxMessage(const QString &field, const QString &box, double most);

// A box of a save as its check sees it: the field's caption, its text and
// the sign its amount may take.
struct Field {
    QString name;
    QString text;
    Sign sign = Sign::Any;
    int places = -1;  // the figures after the point it may have; -1: any
    double most = kLargest;  // the largest figure it may hold
    bool rate = false;       // a rate (a per cent), told in a rate's words
    QString mostOf{};        // the box whose amount is the most, when it is one
    bool count = false;      // a count of things (labels): whole, told in a count's words
};
// The refusal of the first field whose text is no amount (or is below zero
// where its sign forbids it, or has more figures after the point than it
// may, or is past its most), naming the field; empty when every text is an
// amount. The check every save runs before it reads its boxes as numbers.
QString Refusal(std::initializer_list<Field> fields);

// A price (an item's sale, purchase, cutting or sewing rate; a line's price
// and its price with tax): money for one unit, never below zero, to the
// paisa at most, as it is stored and shown ("0.00"). The one rule of every
// box that holds a price and of every save that reads one: "0.005" is
// refused, never taken as the 0.01 or 0.00 it would be shown as.
inline constexpr Sign kPriceSign = Sign::NotNegative;
inline constexpr int kPricePlaces = kPaise;
inline Field Price(const QString &name, const QString &text) { return Field{name, text, kPriceSign, kPricePlaces}; }

// A rate (a tax slab's rates, a charge head's rate and its share of the
// base, a type's tax rate, a charge's rate on a bill): read as an amount is,
// never below zero, with the figures after the point a rate is stored with
// (any: half of 0.25 % is 0.125 %). "1,2,00" is no rate, never the 1 it
// begins with.
inline constexpr Sign kRateSign = Sign::NotNegative;
inline Field Rate(const QString &name, const QString &text) { return Field{name, text, kRateSign, -1, kLargest, true}; }
// A line's discount by rate: a rate of the line's basic amount, which it
// can take off at most whole, kept to the two places its line stores.
inline constexpr double kMostDiscountRate = 100;
inline constexpr int kDiscountRatePlaces = 2;
inline Field DiscountRate(const QString &name, const QString &text)
{
    return Field{name, text, kRateSign, kDiscountRatePlaces, kMostDiscountRate, true};
}
// A count of things a print makes (labels, blank labels): a whole number,
// never below zero ("2.0" is 2; "2.5", "-1", "12abc" are no count, never the
// 2, 0 or 12 they would be rounded or cut to).
inline Field Count(const QString &name, const QString &text)
{
    Field f{name, text, Sign::NotNegative};
    f.count = true;
    return f;
}
// A line's discount amount: money, never below zero, and at most the line's
// basic amount, which it can take off whole but never pass (a line of an
// amount below zero is no line of a bill). The most is the figure the basic
// box holds where that box holds an amount never below zero; otherwise the
// basic box is refused first and the discount has no most of its own.
Field LineDiscount(const QString &name, const QString &text, const QString &basicName, const QString &basicText);

}  // namespace AmountText
