#pragma once
// The GST summary of a period: input tax of purchases, output tax of sales
// and tax on reverse-charge purchases, by rate, with the party and total
// lines of each side and the six boxes ending in the balance to pay or the
// credit left over.
//
// One pass reads the period's VAT rows grouped by every column a section
// tests or groups by; the sections are then told apart in code. A purchase
// with no taxation type counts as an ordinary purchase (a missing text is an
// empty text). Rate rows within a section are ordered by rate, then slab
// name or category. Amounts are written "0.00".

#include <QtCore/QDate>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <array>
#include <vector>

class Db;

namespace GstSummary {

enum class RowKind { Header, Rate, Party, Total, Blank, Rule };

struct Row {
    RowKind kind = RowKind::Blank;
    // The nine list cells: Details, Taxable Amt, IGST, CGST, SGST, Cess,
    // Tax Amt., Type (hidden), ON2 (hidden).
    QStringList cells;
    bool red() const { return kind == RowKind::Header; }
};

struct Result {
    QDate from, to;  // the period computed
    std::vector<Row> rows;
    std::array<QString, 6> boxes;  // txtV1 .. txtV6
};

// The list's column headers.
QStringList Headers();

// Throws DbError when the rows cannot be read.
Result Compute(const Db &company, const QDate &from, const QDate &to);

}  // namespace GstSummary
