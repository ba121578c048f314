// Closing a window brings back the window used before it, not the home
// panel opened first.

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>

#include "app/MDIForm1.h"
#include "common/WindowRegistry.h"
#include "support/TestEnv.h"

namespace mdi_activation_test {

class MdiActivation : public CompanyTest {};

TEST_F(MdiActivation, ClosingAWindowRaisesTheOneBeneathIt)
{
    MDIForm1 main;
    main.show();
    QApplication::setActiveWindow(&main);
    QMdiArea *area = Windows::MdiArea();
    ASSERT_NE(area, nullptr);
    for (const char *name : {"frmCalender", "frmUnit", "frmItemGroup", "frmStdNarration"})
        ASSERT_NE(Windows::Show(QString::fromLatin1(name)), nullptr) << name;
    auto subOf = [](const char *name) { return qobject_cast<QMdiSubWindow *>(Windows::Find(QString::fromLatin1(name))->parentWidget()); };
    // Used in the order unit, narration, item group: closing the item group
    // brings back the narration, closing that the unit.
    area->setActiveSubWindow(subOf("frmUnit"));
    area->setActiveSubWindow(subOf("frmStdNarration"));
    area->setActiveSubWindow(subOf("frmItemGroup"));
    const struct {
        const char *closed, *active;
    } steps[] = {{"frmItemGroup", "frmStdNarration"}, {"frmStdNarration", "frmUnit"}, {"frmUnit", "frmCalender"}};
    for (const auto &s : steps) {
        SCOPED_TRACE(s.closed);
        Windows::Close(QString::fromLatin1(s.closed));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        ASSERT_NE(area->activeSubWindow(), nullptr);
        EXPECT_EQ(area->activeSubWindow()->widget()->objectName(), QLatin1String(s.active));
    }
    Windows::CloseAll();
}

}  // namespace mdi_activation_test
