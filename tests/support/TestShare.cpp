#include "support/TestShare.h"

#include <gtest/gtest.h>

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <string>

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
    std::string filter;
    const ::testing::UnitTest &all = *::testing::UnitTest::GetInstance();
    for (int i = index; i < all.total_test_suite_count(); i += count)
        filter += std::string(filter.empty() ? "" : ":") + all.GetTestSuite(i)->name() + ".*";
    // A share without a suite runs nothing.
    GTEST_FLAG_SET(filter, filter.empty() ? std::string("-*") : filter);
}

