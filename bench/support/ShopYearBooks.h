#pragma once
// The books of the maintenance and scheduler benchmarks: the million-line
// plan with 1,980 parties (about 2,000 accounts with the template's own),
// made on the first call in a temporary folder that lasts the run, and open
// as gCompanyDb.

#include <QtCore/QString>

#include "support/BooksGenerator.h"

struct ShopYearBooks {
    QString folder;
    BooksSummary summary;
};
const ShopYearBooks &OpenShopYearBooks();
