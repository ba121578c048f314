#pragma once
// The calculator's own arithmetic: numbers, + - * / \ Mod ^, parentheses and
// the usual numeric functions, with the precedence and rounding of the
// desktop scripting language users know from the calculator. Nothing but
// arithmetic is evaluated.

#include <QtCore/QString>
#include <optional>

namespace CalculatorEval {

// The value of the expression, or nothing when it is empty, malformed,
// names an unknown function or divides by zero.
std::optional<double> Evaluate(const QString &expression);
// The value as the calculator shows it (15 significant digits, no trailing
// zeros, "1E+16" for large values).
QString FormatValue(double value);

}  // namespace CalculatorEval
