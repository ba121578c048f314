#pragma once
// The generated million-line year with an interest party and a bill-wise
// party added: "Interest Party" with 20,000 postings over the year, and
// "Bill Party" with 5,000 bills ('New Ref') and 20,000 adjustments, among
// 40,000 bills and adjustments of other parties. Left open as gCompanyDb.

#include <QtCore/QString>

#include "support/BooksGenerator.h"

struct InterestYear {
    BooksSummary books;
    qint64 interestParty = 0;
    qint64 billParty = 0;
};

InterestYear OpenInterestYear(const QString &folder);
