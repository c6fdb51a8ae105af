#pragma once
// Numbers to and from text, the same way for every label and for the
// clipboard: "." as decimal point, no grouping, no locale, no trailing zeros.

#include "numbers/currency.h"
#include <QString>

// The leading decimal number of a text: optional leading blanks (spaces and
// tabs), an optional sign, digits, and an optional "." followed by digits.
// Nothing else is read (no exponent, "inf", "nan" or hex). 0 when the text
// does not begin with a number. Never infinite or NaN.
double textToNumber(const QString& text);

// "2000", "62.5", "3.91", "0", "-7.82": exact, no trailing zeros.
QString numberToText(Currency value);
// A double rounded to at most four decimals first, so no base-2 residue
// shows: 136.365 + (17.05 + 34.1) is written "187.515". NaN is written "NaN".
QString numberToText(double value);

// ceiling(x * 100) / 100 in doubles, in exactly that order.
double roundUpHundredths(double value);
// ceiling(x * 1000) / 1000 in doubles, in exactly that order.
double roundUpThousandths(double value);
// The exact value rounded up to the next hundredth: x * 100 as Currency,
// to double, ceiling, / 100 in double, back to Currency.
Currency roundUpHundredths(Currency value);
