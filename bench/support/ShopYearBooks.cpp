/*
 * Builds the books once, in function-local statics; dir stands first because the generator needs
 * its path.
 */
#include "support/ShopYearBooks.h"

#include <QtCore/QTemporaryDir>

const ShopYearBooks &OpenShopYearBooks()
{
    static QTemporaryDir dir;
    static const ShopYearBooks books = [] {
        BooksPlan plan = MillionLinePlan();
        plan.parties = 1980;
        return ShopYearBooks{dir.path(), OpenGeneratedCompany(dir.path(), plan)};
    }();
    return books;
}
