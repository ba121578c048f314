// The progress window of a long piece of work: Esc or its close button asks
// before the work is thrown away, No going on with it; its Cancel button
// cancels at once.

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QPushButton>
#include <functional>

#include "common/Facades.h"
#include "ui/controls/progress/WorkProgress.h"

namespace work_progress_test {

// Looks through the top-level widgets for a visible one bearing the dialog's object name. Hidden
// windows are passed over, so a dialog left from an earlier case is not taken for the current one.
// Gives null when none is up, which the caller checks before pressing anything.
QDialog *progressWindow()
{
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String(WorkProgress::kDialogName) && top->isVisible())
            return qobject_cast<QDialog *>(top);
    return nullptr;
}

// One way of stopping the work, with the answer scripted for the question and the outcome
// expected. The function is given the live dialog, so each row can reach it by key, by close or by
// its button.
struct Stop {
    const char *name;
    std::function<void(QDialog *)> press;
    int answer;         // the answer to the question (0: no question is asked)
    bool cancels;
};

// Esc and the close box each come once with No and once with Yes, since both must ask. Cancel has
// the answer 0, so the test scripts nothing and expects an empty message history.
const Stop kStops[] = {
    {"Esc, No", [](QDialog *d) { QTest::keyClick(d, Qt::Key_Escape); }, MsgBox::vbNo, false},
    {"Esc, Yes", [](QDialog *d) { QTest::keyClick(d, Qt::Key_Escape); }, MsgBox::vbYes, true},
    {"close box, No", [](QDialog *d) { d->close(); }, MsgBox::vbNo, false},
    {"close box, Yes", [](QDialog *d) { d->close(); }, MsgBox::vbYes, true},
    {"Cancel", [](QDialog *d) { d->findChild<QPushButton *>(QLatin1String(WorkProgress::kCancelName))->click(); }, 0, true},
};

TEST(WorkProgress, EscAsksBeforeCancellingAndNoGoesOn)
{
    Facades::setTestMode(true);
    // With interval and delay at zero the window is already up when the loop looks for it at part
    // 5, however fast the parts go by. Both settings are static and outlive this test, hence the
    // -1 given to each at the end.
    WorkProgress::SetIntervalMs(0);
    WorkProgress::SetShowDelayMs(0);
    for (const Stop &s : kStops) {
        SCOPED_TRACE(s.name);
        MsgBox::History().clear();
        WorkProgress work(QStringLiteral("Writing the PDF file ..."));
        constexpr int kParts = 40;
        int done = 0;
        for (; done < kParts; ++done) {
            // A false from step is how the work learns that it was cancelled; the loop then leaves
            // with done at the part that was not begun.
            if (!work.step(done, kParts, QStringLiteral("Page %1").arg(done)))
                break;
            if (done == 5) {
                QDialog *d = progressWindow();
                ASSERT_NE(d, nullptr);
                // The answer must be scripted before the press, because the question may be asked
                // and answered inside the press itself.
                if (s.answer)
                    MsgBox::ScriptAnswer(s.answer);
                s.press(d);
                QApplication::processEvents();
                if (!s.cancels) {
                    EXPECT_TRUE(d->isVisible()) << "the window stays while the work goes on";
                }
            }
        }
        if (s.answer) {
            // Exactly one question: a second would mean that one press asked twice. The assertion
            // also guards the calls of back() below.
            ASSERT_EQ(MsgBox::History().size(), 1u);
            EXPECT_EQ(MsgBox::History().back().text, QStringLiteral("Cancel writing the PDF file?"));
            EXPECT_TRUE(MsgBox::History().back().style & MsgBox::vbDefaultButton2) << "No is the default";
        } else {
            EXPECT_TRUE(MsgBox::History().empty());
        }
        EXPECT_EQ(work.cancelled(), s.cancels);
        // The press comes after step(5) has returned true, so part 5 is still finished. The loop
        // then counts to 6, step(6) gives false, and done stays 6. After a No it runs on to 40.
        EXPECT_EQ(done, s.cancels ? 6 : kParts) << (s.cancels ? "stopped at the next part" : "the work went on to its end");
    }
    WorkProgress::SetIntervalMs(-1);
    WorkProgress::SetShowDelayMs(-1);
}

}  // namespace work_progress_test
