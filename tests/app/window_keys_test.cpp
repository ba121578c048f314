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
    // The window in front of the area.
    QWidget *front() const
    {
        QMdiSubWindow *sub = host->area->activeSubWindow();
        return sub ? sub->widget() : nullptr;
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

// The window's New button, where it has one.
QAbstractButton *newButton(QWidget *window)
{
    for (QAbstractButton *b : window->findChildren<QAbstractButton *>())
        if (b->isVisible() && b->isEnabled() && MnemonicShownText(b->text()).trimmed().compare(QLatin1String("New"), Qt::CaseInsensitive) == 0)
            return b;
    return nullptr;
}

TEST_P(WindowKeysTest, KeysAndClicksDoWhatTheyShow)
{
    const Case &c = GetParam();
    const std::string where = c.name.toStdString() + " at " + c.sizeText().toStdString();
    std::string failure;
    QWidget *window = openBare(failure);
    ASSERT_NE(window, nullptr) << where << " " << failure;
    settle();
    QPointer<QWidget> alive(window);
    // The New button is found first: the checks press other controls.
    QPointer<QAbstractButton> makeNew = newButton(window);
    const QStringList faults = KeyFaults(window);
    EXPECT_TRUE(faults.isEmpty()) << where << ":\n  " << faults.join(QStringLiteral("\n  ")).toStdString();
    if (!alive || !makeNew || !makeNew->isVisible() || !makeNew->isEnabled())
        return;
    makeNew->click();
    settle();
    QWidget *form = front();
    ASSERT_NE(form, nullptr) << where << ", New";
    const QStringList formFaults = KeyFaults(form);
    EXPECT_TRUE(formFaults.isEmpty()) << where << ", after New (" << form->objectName().toStdString() << "):\n  "
                                      << formFaults.join(QStringLiteral("\n  ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(AllWindows, WindowKeysTest, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<Case> &info) {
                             return (info.param.name + QLatin1Char('_') + info.param.sizeText()).toStdString();
                         });

}  // namespace window_keys_test
