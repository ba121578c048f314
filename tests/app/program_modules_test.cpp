#include <gtest/gtest.h>

#include <QtWidgets/QWidget>

#include "common/ProgramModules.h"
#include "common/WindowRegistry.h"
#include "support/TestEnv.h"

namespace {

using ProgramModulesTest = CompanyTest;

// The item-wise trading window is in a module of its own that this program
// does not link: asking for the window by name loads the module, and the
// window that comes is the module's.
TEST_F(ProgramModulesTest, AWindowOfAModuleOpensByItsName)
{
    QWidget *w = Windows::Show(QStringLiteral("frmItemTrading"));
    ASSERT_NE(w, nullptr);
    EXPECT_STREQ(w->metaObject()->className(), "frmItemTrading");
    EXPECT_EQ(Windows::Show(QStringLiteral("frmItemTrading")), w);
    Windows::CloseAll();
}

TEST(ProgramModules, AModuleThatIsNotThereIsNamedWithItsFile)
{
    try {
        ProgramModules::Load(QStringLiteral("garnavo_no_such_part"));
        FAIL() << "loaded a module that does not exist";
    } catch (const std::exception &e) {
        EXPECT_NE(std::string(e.what()).find("libgarnavo_no_such_part.so"), std::string::npos) << e.what();
    }
}

}  // namespace
