#pragma once
// Two years of generated books for the log book's benchmarks: the previous
// year (1-Apr-2024 to 31-Mar-2025) in <folder>/prev and the current year in
// <folder>, each of the million-line plan, with the sale vouchers' tax and
// two charges each so the statement has texts to read. The current year is
// left open as gCompanyDb and the previous year's file closed.

#include <QtCore/QString>

#include "support/BooksGenerator.h"

struct LogBookYears {
    BooksSummary current;
    BooksSummary previous;
    QString previousFolder;
};

LogBookYears OpenLogBookYears(const QString &folder);
