// Every registered window, opened as the user first meets it in the MDI
// area of the two screens, and the form its New button brings: the keys and
// clicks do what they show. No underlined letter is claimed twice, each
// reaches its own control; no box holds its hint as text; every drop-down
// list takes the row clicked. The windows come from the registry, as the
// layout test takes them, so a window is checked the day it lands.
#include <gtest/gtest.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QPointer>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <ostream>
#include <vector>

#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "support/TestEnv.h"
#include "support/WindowCases.h"
#include "support/WindowLayoutCheck.h"

namespace window_keys_test {

using namespace WindowLayoutCheck;
using namespace WindowCases;

class WindowKeysTest : public SweepTest {
protected:
    void SetUp() override
    {
        SweepTest::SetUp();
        QApplication::setActiveWindow(host.get());
        // A drop-down list ignores a release that comes within a double
        // click's time of its opening; the test's clicks come at once.
        doubleClick = QApplication::doubleClickInterval();
        QApplication::setDoubleClickInterval(1);
    }
    void TearDown() override
    {
        QApplication::setDoubleClickInterval(doubleClick);
        SweepTest::TearDown();
    }
    int doubleClick = 0;
};

QStringList KeyFaults(QWidget *window)
{
    QPointer<QWidget> alive(window);
    QStringList faults = HintTextFaults(window) + AccessKeyFaults(window);
    if (alive)
        faults += ListClickFaults(window);
    return faults;
}

TEST_P(WindowKeysTest, KeysAndClicksDoWhatTheyShow)
{
    const Case &c = GetParam();
    checkWindowAndNewForm(c.name.toStdString() + " at " + c.sizeText().toStdString(), KeyFaults);
}

INSTANTIATE_TEST_SUITE_P(AllWindows, WindowKeysTest, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<Case> &info) {
                             return (info.param.name + QLatin1Char('_') + info.param.sizeText()).toStdString();
                         });

}  // namespace window_keys_test
