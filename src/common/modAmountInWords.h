#pragma once
// A rupee amount in English words on the Indian scale (crores and lakhs),
// with the paise after an ampersand and the closing word Only, as printed on
// bills and slips. The blanks of the result are part of the printed text and
// are kept exactly.

#include <QtCore/QString>

// "Twenty One & Fifty  Paise Only " for 21.50. Paise beyond two decimals are
// dropped, not rounded. A negative amount is spelled "Minus " and its words.
// Every size stays on the Indian scale: 10^12 is " One Lakh  Crores  Only ".
QString AmountInWords(double amount);
// The same for the text of an amount box or list cell ("1,23,456.50"); a
// text that holds no number reads as its leading number (empty text is 0).
QString AmountInWords(const QString &amountText);

// The word of one digit 1..9; nothing for any other.
QString DigitInWords(const QString &digit);
// Two digits: "05" -> "Five", "20" -> "Twenty ", "21" -> "Twenty One".
QString TensInWords(const QString &twoDigits);
// Up to three digits: "100" -> "One Hundred ", "105" -> "One Hundred Five";
// nothing for 0.
QString HundredsInWords(const QString &digits);
