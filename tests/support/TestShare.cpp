#include "support/TestShare.h"

#include <gtest/gtest.h>

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <string>
#include <vector>

void RunOwnShare()
{
    const QByteArray share = qgetenv("GARNAVO_TEST_SHARD");
    qunsetenv("GARNAVO_TEST_SHARD");
    const QList<QByteArray> parts = share.split('/');
    bool okIndex = false, okCount = false;
    const int index = parts.value(0).toInt(&okIndex), count = parts.value(1).toInt(&okCount);
    if (parts.size() != 2 || !okIndex || !okCount || count < 2 || index < 0 || index >= count ||
        GTEST_FLAG_GET(filter) != "*")
        return;
    // The pieces dealt out in turn: a suite of plain tests whole, and each
    // case of a suite of cases (a test over a table of values) by itself.
    std::vector<std::string> pieces;
    const ::testing::UnitTest &all = *::testing::UnitTest::GetInstance();
    for (int i = 0; i < all.total_test_suite_count(); ++i) {
        const ::testing::TestSuite &suite = *all.GetTestSuite(i);
        bool ofCases = suite.total_test_count() > 0;
        for (int t = 0; t < suite.total_test_count(); ++t)
            ofCases = ofCases && suite.GetTestInfo(t)->value_param() != nullptr;
        if (!ofCases) {
            pieces.push_back(std::string(suite.name()) + ".*");
            continue;
        }
        for (int t = 0; t < suite.total_test_count(); ++t)
            pieces.push_back(std::string(suite.name()) + "." + suite.GetTestInfo(t)->name());
    }
    std::string filter;
    for (size_t i = static_cast<size_t>(index); i < pieces.size(); i += static_cast<size_t>(count))
        filter += (filter.empty() ? "" : ":") + pieces[i];
    // A share without a piece runs nothing.
    GTEST_FLAG_SET(filter, filter.empty() ? std::string("-*") : filter);
}
