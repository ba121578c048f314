#pragma once
// A company with the main window open at 1366x768 and its menus enabled, for
// tests that drive windows through the real menu wiring. Set-up that the main
// window must see when it opens (the clock, rows it reads) goes into
// BeforeMainWindow. Tear-down closes every window, then the main window, and
// clears the clock.

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtWidgets/QApplication>
#include <memory>

#include "app/MDIForm1.h"
#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "support/TestEnv.h"

// The main window shown at a screen size with its menus enabled, for a test
// that walks its windows at each size.
inline std::unique_ptr<MDIForm1> OpenMainWindow(const QSize &screen)
{
    auto main = std::make_unique<MDIForm1>();
    main->resize(screen);
    main->show();
    main->MnuItemEnable();
    return main;
}

class MainWindowTest : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        if (HasFatalFailure())
            return;
        Facades::setTestMode(true);
        BeforeMainWindow();
        main = std::make_unique<MDIForm1>();
        main->resize(1366, 768);
        main->show();
        main->MnuItemEnable();
    }
    void TearDown() override
    {
        Windows::CloseAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        main.reset();
        Clock::setNow(QDateTime());
        CompanyTest::TearDown();
    }
    virtual void BeforeMainWindow() {}
    // Lets queued events (window shows, deferred focus) run.
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }
    std::unique_ptr<MDIForm1> main;
};
