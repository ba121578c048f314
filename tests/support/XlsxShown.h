#pragma once
// A workbook's cell against the text the window shows in its place: a
// figure ("1,23,456.50", "1120.00 Dr.") is a number cell of its value, any
// other text a text cell of that text.

#include <gtest/gtest.h>

#include <QtCore/QString>

#include "common/XlsxBook.h"
#include "common/XlsxReader.h"

inline ::testing::AssertionResult CellShows(const XlsxReader &x, int row, int column, const QString &shown)
{
    const XlsxCell cell = x.cell(row, column);
    if (const std::optional<double> figure = XlsxFigureOf(shown)) {
        if (cell.kind == XlsxCell::Kind::Number && cell.number == *figure)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "row " << row << " column " << column << ": \"" << shown.toStdString()
                                             << "\" wanted as the number " << *figure << ", the cell holds \""
                                             << cell.text.toStdString() << "\"";
    }
    if (cell.kind != XlsxCell::Kind::Number && x.text(row, column) == shown)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "row " << row << " column " << column << ": \"" << shown.toStdString()
                                         << "\" wanted as text, the cell holds \"" << x.text(row, column).toStdString() << "\"";
}
