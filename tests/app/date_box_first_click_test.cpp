// A date typed into a window's period box and followed at once by a click
// on a button of the window: that first click acts, with the date typed.

#include <gtest/gtest.h>

#include <QtCore/QPointer>
#include <QtGui/QWindow>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include "common/WindowRegistry.h"
#include "common/modDates.h"
#include "support/MainWindowTest.h"
#include "support/PassTime.h"

namespace date_box_first_click_test {

struct Click {
    const char *menu;
    const char *window;
    const char *box;     // the date box typed into
    const char *picker;  // the date the window reads
    const char *button;  // the button clicked straight after
};

const Click kClicks[] = {
    {"mnuPurchase", "frmPurchaseBillList", "txtFromDate", "dtpFromDate", "cmdOK"},
    {"mnuPurchase", "frmPurchaseBillList", "txtFromDate", "dtpFromDate", "cmdNew"},
    {"mnuPurchase", "frmPurchaseBillList", "txtToDate", "dtpToDate", "cmdOK"},
    {"mnuStock(1)", "frmStockReport", "txtFromDate", "dtpFromDate", "cmdOK"},
    {"mnuStock(1)", "frmStockReport", "txtToDate", "dtpToDate", "cmdOK"},
    {"mnudaybook", "frmDayBook", "txtFromDate", "dtpFromDate", "cmdOK"},
};

class DateBoxFirstClick : public ::MainWindowTest {};

TEST_F(DateBoxFirstClick, TheFirstClickAfterATypedDateActsWithThatDate)
{
    for (const Click &c : kClicks) {
        SCOPED_TRACE(std::string(c.window) + " " + c.box + " then " + c.button);
        ASSERT_TRUE(main->RunMenuCommand(QString::fromLatin1(c.menu)));
        settle();
        QWidget *w = Windows::Find(QString::fromLatin1(c.window));
        ASSERT_NE(w, nullptr);
        auto *box = w->findChild<QLineEdit *>(QString::fromLatin1(c.box));
        auto *picker = w->findChild<QDateEdit *>(QString::fromLatin1(c.picker));
        auto *button = w->findChild<QPushButton *>(QString::fromLatin1(c.button));
        ASSERT_NE(box, nullptr);
        ASSERT_NE(picker, nullptr);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(box->isVisible());
        ASSERT_TRUE(button->isVisible());

        // A day of the year other than the one shown, typed short.
        const QDate shown = picker->date();
        const QDate day = shown.day() == 10 ? shown.addDays(1) : QDate(shown.year(), shown.month(), 10);
        main->activateWindow();
        QTest::mouseClick(main->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          box->mapTo(main.get(), QPoint(box->width() / 2, box->height() / 2)));
        settle();
        ASSERT_TRUE(box->hasFocus());
        QTest::keyClicks(box, day.toString(QStringLiteral("d-M")));
        PassTime(QApplication::doubleClickInterval() + 50);

        QPointer<QLineEdit> boxLeft = box;
        QSignalSpy clicked(button, &QPushButton::clicked);
        QDate dateAtClick;
        QObject::connect(button, &QPushButton::clicked, w, [&] { dateAtClick = picker->date(); });
        const QPoint at = button->mapTo(main.get(), QPoint(button->width() / 2, button->height() / 2));
        QTest::mousePress(main->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        settle();
        QTest::mouseRelease(main->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        settle();
        EXPECT_EQ(clicked.count(), 1) << "the first click acts";
        EXPECT_EQ(dateAtClick, day) << "with the date typed";
        if (boxLeft)  // New goes on to the entry window; the list may be gone
            EXPECT_EQ(boxLeft->text(), FormatDMY(day));
        Windows::CloseAll();
        settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace date_box_first_click_test
