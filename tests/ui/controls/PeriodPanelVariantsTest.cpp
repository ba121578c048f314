// The period panel on a company: every window's variant, the default period
// (no voucher, the last voucher, "Show Current Date" with today inside and
// outside the year), the picker that refuses a date outside its bounds, a
// calendar pick reaching its box, and the keys of the date boxes.

#include <gtest/gtest.h>

#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCalendarWidget>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "common/Db.h"
#include "common/Facades.h"
#include "common/globals.h"
#include "support/TestEnv.h"
#include "ui/controls/period/PeriodPanel.h"

namespace PeriodPanelVariantsTest {

// Holds the complete table of window variants, so a changed flag shows up under the name of its
// window. A new window needs a row here as well, because the list of names is compared at the end.
TEST(PeriodPanelVariants, EveryWindowOfTheBooksAndRegistersNamesItsOwn)
{
    using D = PeriodVariant::Default;
    using R = PeriodDates::Rule;
    struct Row {
        const char *window;
        // Where the opening period comes from. DefaultPeriods below shows the effect: None opens
        // on the whole year, MaxDateRecord on the last voucher whatever the report mode says, and
        // DatePicker follows the mode.
        D opening;
        // With toDateOnly the from-box opens at the start of the year and only the to-box takes
        // the last voucher's date. currentDateBoth decides whether today's date, when it is used,
        // goes into both boxes or into the to-box alone.
        bool toDateOnly, currentDateBoth, yearAsValues, fromLeave, toLeave, enterInPickers, oneDate;
        R rule;
        // Object name of the widget that gets the focus after the to-box, empty where the variant
        // names none.
        const char *focusAfterTo;
    };
    const Row rows[] = {
        {"frmDayBook", D::DatePicker, false, true, false, false, true, true, false, R::FromBox, ""},
        {"frmCashBankBook", D::DatePicker, true, true, false, true, true, false, false, R::FromBox, ""},
        {"frmDayBookDetailed", D::MaxDateRecord, false, true, false, false, false, false, false, R::FromBox, "chkPrintItemDetails"},
        {"frmCashBookSummary", D::DatePicker, true, true, false, false, false, true, false, R::FromBox, ""},
        {"frmOtherChargeReport", D::MaxDateRecord, true, true, false, false, false, false, false, R::FromBox, ""},
        {"frmLedger", D::None, false, true, true, false, false, false, false, R::FromBox, "cmdOK1"},
        {"frmLedgerList", D::None, false, true, true, false, false, false, false, R::FromBox, "cmdOK1"},
        {"frmContinueLedger", D::MaxDateRecord, true, true, false, false, false, false, false, R::FromBox, "chkPrintNewPage"},
        {"frmAllLedger", D::None, false, true, true, false, false, false, false, R::FromBox, ""},
        {"frmGroupLedger", D::MaxDateRecord, true, true, false, false, false, false, false, R::FromBox, ""},
        {"frmCapitalLedger", D::MaxDateRecord, true, true, false, false, false, false, false, R::FromBox, ""},
        {"frmLogBook", D::DatePicker, true, false, false, false, false, false, false, R::FromBox, ""},
        {"frmCollectionRegisterAuto", D::MaxDateRecord, false, true, false, true, false, false, true, R::BareDay, ""},
        {"frmOutstanding", D::MaxDateRecord, false, true, false, true, false, false, true, R::AnyYear, ""},
        {"frmTradingAccount", D::MaxDateRecord, true, true, false, true, true, false, false, R::FromBox, ""},
        {"frmProfitLoss", D::MaxDateRecord, true, true, false, true, true, false, false, R::FromBox, ""},
        {"frmRewriteBooks", D::MaxDateRecord, false, true, false, false, false, false, false, R::FromBox, ""},
        {"frmSelfDiagnostic", D::MaxDateRecord, false, true, false, false, false, false, false, R::FromBox, ""},
    };
    QStringList named;
    for (const Row &r : rows) {
        const PeriodVariant v = PeriodVariants::Of(QString::fromLatin1(r.window));
        named << QString::fromLatin1(r.window);
        EXPECT_EQ(v.opening, r.opening) << r.window;
        EXPECT_EQ(v.toDateOnly, r.toDateOnly) << r.window;
        EXPECT_EQ(v.currentDateBoth, r.currentDateBoth) << r.window;
        EXPECT_EQ(v.yearAsValues, r.yearAsValues) << r.window;
        EXPECT_EQ(v.fromCopiesOnLeave, r.fromLeave) << r.window;
        EXPECT_EQ(v.toCopiesOnLeave, r.toLeave) << r.window;
        EXPECT_EQ(v.enterInPickers, r.enterInPickers) << r.window;
        EXPECT_EQ(v.oneDate, r.oneDate) << r.window;
        // The rule is compared only for one-date windows. In the other rows FromBox merely fills
        // the column.
        if (r.oneDate)
            EXPECT_EQ(v.oneDateRule, r.rule) << r.window;
        EXPECT_EQ(v.focusAfterTo, QString::fromLatin1(r.focusAfterTo)) << r.window;
        // The final accounts complete both boxes by the from-box's test.
        EXPECT_EQ(v.toBoxUsesFromTest, QByteArray(r.window) == "frmTradingAccount" || QByteArray(r.window) == "frmProfitLoss")
            << r.window;
    }
    // Windows() has to return its names in sorted order, since the lists are compared element by
    // element. A window missing on either side fails here too.
    named.sort();
    EXPECT_EQ(PeriodVariants::Windows(), named);
}

// Gives each test a company with one financial year, April 2024 to March 2025, and no vouchers. It
// also saves and restores the global report mode, which the tests overwrite.
class PeriodPanelOnCompany : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        // Emptied first, so that the year inserted next is the only one.
        gCompanyDb.exec(QStringLiteral("DELETE FROM FinancialYear"));
        gCompanyDb.exec(QStringLiteral("INSERT INTO FinancialYear (StartDate, EndDate) VALUES ('2024-04-01', '2025-03-31')"));
        gCompanyDb.exec(QStringLiteral("DELETE FROM Voucher"));
        // The globals repeat the years of the row just inserted. Both must be changed together, or
        // the year bounds and the year given to a short entry would disagree.
        gFYStartYear = QStringLiteral("2024");
        gFYEndYear = QStringLiteral("2025");
        m_mode = gReportDateMode;
        // The key test counts the messages and expects exactly one, so none may be left over from
        // an earlier test.
        MsgBox::History().clear();
    }
    void TearDown() override
    {
        gReportDateMode = m_mode;
        // A null time replaces the fixed one set by the default period cases, so no later test
        // runs on their date.
        Clock::setNow(QDateTime());
        CompanyTest::TearDown();
    }
    QString m_mode;
};

// Crosses the window's variant with the report mode, the last voucher and today's date. The mode
// text is matched with its case, so "show current date" acts like "Show Max Date". When today lies
// outside the year, the day book falls back to the start of the year, not to the last voucher.
TEST_F(PeriodPanelOnCompany, DefaultPeriods)
{
    struct Case {
        const char *window;
        const char *mode;
        QDate lastVoucher;  // invalid: no voucher
        QDate today;
        // A null "to" marks a one-date window, whose to-box is hidden.
        const char *from, *to;
    };
    const QDate last(2025, 3, 15), inside(2025, 1, 5), outside(2026, 6, 10);
    const Case cases[] = {
        {"frmDayBook", "Show Max Date", QDate(), inside, "01-04-2024", "01-04-2024"},
        {"frmDayBook", "Show Max Date", last, inside, "15-03-2025", "15-03-2025"},
        {"frmDayBook", "Show Current Date", last, outside, "01-04-2024", "01-04-2024"},
        {"frmDayBook", "Show Current Date", last, inside, "05-01-2025", "05-01-2025"},
        {"frmDayBook", "show current date", last, inside, "15-03-2025", "15-03-2025"},
        {"frmCashBankBook", "Show Max Date", last, inside, "01-04-2024", "15-03-2025"},
        {"frmCashBankBook", "Show Current Date", last, inside, "05-01-2025", "05-01-2025"},
        {"frmLogBook", "Show Current Date", last, inside, "01-04-2024", "05-01-2025"},
        {"frmDayBookDetailed", "Show Current Date", last, inside, "15-03-2025", "15-03-2025"},
        {"frmOtherChargeReport", "Show Current Date", last, inside, "01-04-2024", "15-03-2025"},
        {"frmLedger", "Show Max Date", last, inside, "01-04-2024", "31-03-2025"},
        {"frmCollectionRegisterAuto", "Show Max Date", last, inside, "15-03-2025", nullptr},
    };
    for (const Case &c : cases) {
        // The table is emptied for each case because every voucher is inserted with the same
        // VoucherID 1. An invalid lastVoucher leaves it empty.
        gCompanyDb.exec(QStringLiteral("DELETE FROM Voucher"));
        if (c.lastVoucher.isValid())
            gCompanyDb.exec(QStringLiteral("INSERT INTO Voucher (VoucherID, EntryDate, TransactionType) VALUES (1, ?, 'Sale')"),
                            {DbValue::isoDate(c.lastVoucher)});
        gReportDateMode = QString::fromLatin1(c.mode);
        // Voucher, mode and clock must all be in place before setUp(), which works out the opening
        // period from them.
        Clock::setNow(QDateTime(c.today, QTime(10, 0)));
        PeriodPanel panel(PeriodVariants::Of(QString::fromLatin1(c.window)), nullptr);
        panel.setUp();
        const QString what = QStringLiteral("%1 %2 %3").arg(c.window, c.mode, FormatDMY(c.lastVoucher));
        // Box and picker are checked separately, since they are two widgets that have to show the
        // same date.
        EXPECT_EQ(panel.txtFromDate->text(), QString::fromLatin1(c.from)) << what.toStdString();
        EXPECT_EQ(panel.dtpFromDate->text(), QString::fromLatin1(c.from)) << what.toStdString();
        if (c.to) {
            EXPECT_EQ(panel.txtToDate->text(), QString::fromLatin1(c.to)) << what.toStdString();
            EXPECT_EQ(panel.dtpToDate->text(), QString::fromLatin1(c.to)) << what.toStdString();
        } else {
            // The panel is never shown here, so isVisible() would be false for every child.
            // isVisibleTo() asks whether the box would appear if the panel did.
            EXPECT_FALSE(panel.txtToDate->isVisibleTo(&panel));
            // With one date the end of the period equals its start, so callers can still ask for
            // both.
            EXPECT_EQ(panel.toDate(), panel.fromDate());
        }
    }
}

TEST_F(PeriodPanelOnCompany, PickerRefusesDatesOutsideItsBoundsAndReadsItsTextAsDayMonthYear)
{
    PeriodPanel panel(PeriodVariants::Of(QStringLiteral("frmOtherChargeReport")), nullptr);
    panel.setUp();
    PeriodPicker *p = panel.dtpToDate;
    // setDate() reports whether the date was taken. A refused date leaves the previous one
    // standing, as the next two checks show.
    EXPECT_TRUE(p->setDate(QDate(2024, 12, 15)));
    EXPECT_FALSE(p->setDate(QDate(2025, 5, 7)));  // a plain date edit would clamp it to 31-03-2025
    EXPECT_EQ(p->date(), QDate(2024, 12, 15));
    // Day first: this is 7 May, not 5 July.
    EXPECT_TRUE(p->setProperty("text", QStringLiteral("07-05-2024")));
    EXPECT_EQ(p->property("text").toString(), QStringLiteral("07-05-2024"));
    // The result is not checked because setProperty() tells whether the property could be set, not
    // whether the picker accepted the date. The unchanged date on the next line proves the
    // refusal.
    p->setProperty("text", QStringLiteral("07-05-2026"));
    EXPECT_EQ(p->date(), QDate(2024, 5, 7));

    // This window copies nothing on leaving a picker, yet a calendar pick
    // reaches its box at once.
    Q_EMIT p->calendarWidget()->clicked(QDate(2024, 9, 9));
    EXPECT_EQ(panel.txtToDate->text(), QStringLiteral("09-09-2024"));
}

TEST_F(PeriodPanelOnCompany, DateBoxKeysCompleteRefuseAndMoveTheFocus)
{
    // The panel and the check box share one parent window, so the focus can pass from the to-box
    // to a widget outside the panel. The window owns both and deletes them.
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *panel = new PeriodPanel(PeriodVariants::Of(QStringLiteral("frmDayBookDetailed")), &window);
    auto *next = new QCheckBox(QStringLiteral("Print Item Details"), &window);
    // Must match the focusAfterTo name of this window's variant, otherwise the last focus check
    // fails.
    next->setObjectName(QStringLiteral("chkPrintItemDetails"));
    layout->addWidget(panel);
    layout->addWidget(next);
    window.show();
    panel->setUp();
    // Sends the key press straight to the widget and returns once it has been handled, so the box
    // can be read on the next line. Key code and text are separate: plain characters go in with
    // code 0 and are judged by their text.
    auto type = [](QWidget *w, int key, const QString &text = QString(), Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QKeyEvent press(QEvent::KeyPress, key, mods, text);
        QApplication::sendEvent(w, &press);
    };
    QLineEdit *from = panel->txtFromDate, *to = panel->txtToDate;
    // setUp() has already filled the box with the default date.
    from->clear();
    for (const QString &t : {QStringLiteral("7"), QStringLiteral("a"), QStringLiteral(" "), QStringLiteral("*"),
                             QStringLiteral("-"), QStringLiteral("5")})
        type(from, 0, t);
    // With Ctrl held, the keys carry the control characters 3 and 22 as their text, and these are
    // what the box must swallow.
    type(from, Qt::Key_C, QString(QChar(3)), Qt::ControlModifier);
    type(from, Qt::Key_V, QString(QChar(22)), Qt::ControlModifier);
    EXPECT_EQ(from->text(), "7-5");  // letters, blanks, "*" and Ctrl+C / Ctrl+V swallowed
    type(from, Qt::Key_Return);
    // May belongs to the first calendar year of the financial year, hence 2024.
    EXPECT_EQ(from->text(), "07-05-2024");
    EXPECT_EQ(panel->fromDate(), QDate(2024, 5, 7));
    // Asking the window for its focus widget works even when the window is not the active one on
    // the desktop.
    EXPECT_EQ(window.focusWidget(), static_cast<QWidget *>(to));

    // Outside the year even with the picker's year: refused, the focus stays.
    panel->dtpToDate->setDate(QDate(2025, 2, 15));
    to->setText(QStringLiteral("7-5"));
    to->setFocus();
    type(to, Qt::Key_Return);
    // Asserted, not just expected, because the next line reads the first entry and would run off
    // an empty history.
    ASSERT_EQ(MsgBox::History().size(), 1u);
    EXPECT_EQ(MsgBox::History()[0].text, "Date not valid!!!");
    // A refusal leaves the typed text for the user to correct, and the picker keeps its date.
    EXPECT_EQ(to->text(), "7-5");
    EXPECT_EQ(panel->toDate(), QDate(2025, 2, 15));
    EXPECT_EQ(window.focusWidget(), static_cast<QWidget *>(to));

    to->setText(QStringLiteral("7-2"));
    type(to, Qt::Key_Return);
    EXPECT_EQ(to->text(), "07-02-2025");
    EXPECT_EQ(window.focusWidget(), static_cast<QWidget *>(next));  // this window's to-box hands over to its first option
}

// A box full with its date and no selection (a click into the box that
// already had the focus puts the cursor in it): the character typed starts
// a new date in its place instead of being lost; a selection typed over is
// replaced alone, and a box with room takes the character where it is typed.
TEST_F(PeriodPanelOnCompany, TypingIntoAFullBoxStartsANewDate)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *panel = new PeriodPanel(&window);
    layout->addWidget(panel);
    window.show();
    panel->setUp();
    QLineEdit *from = panel->txtFromDate;
    // Sends one key press per character, so each one meets the box as the character before it left
    // it.
    auto type = [](QWidget *w, const QString &text) {
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &press);
        }
    };
    from->setText(QStringLiteral("01-04-2024"));
    // Full box, no selection, cursor in the middle. The first "1" replaces the whole date, and the
    // remaining characters then find room and are added behind it: "1", "15", "15-" and so on up
    // to "15-11".
    from->deselect();
    from->setCursorPosition(3);
    type(from, QStringLiteral("15-11"));
    EXPECT_EQ(from->text(), QStringLiteral("15-11"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(from, &enter);
    EXPECT_EQ(from->text(), QStringLiteral("15-11-2024"));
    EXPECT_EQ(panel->fromDate(), QDate(2024, 11, 15));

    // The "2" replaces the selected "15" and leaves "2-11-2024", nine characters. The "0" then has
    // room and goes in behind it, so the month and year survive.
    from->setSelection(0, 2);  // the day alone
    type(from, QStringLiteral("20"));
    EXPECT_EQ(from->text(), QStringLiteral("20-11-2024"));
    // Nine characters leave room for one more, so the "4" is added at the cursor and does not
    // start a new date.
    from->setText(QStringLiteral("20-11-202"));
    from->setCursorPosition(9);
    type(from, QStringLiteral("4"));
    EXPECT_EQ(from->text(), QStringLiteral("20-11-2024"));
}

}  // namespace PeriodPanelVariantsTest
