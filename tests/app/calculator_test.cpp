/*
 * Checks the calculator at two levels: the evaluator alone, comparing formatted text, and the
 * window, driven by key events sent to its input box.
 */
#include <gtest/gtest.h>

#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiSubWindow>

#include "app/CalculatorEval.h"
#include "app/MDIForm1.h"
#include "app/frmCalculator.h"
#include "common/WindowRegistry.h"
#include "support/TestEnv.h"

namespace {

QString calc(const char *expression)
{
    const auto v = CalculatorEval::Evaluate(QString::fromLatin1(expression));
    return v ? CalculatorEval::FormatValue(*v) : QStringLiteral("<none>");
}

TEST(CalculatorEval, ArithmeticAsTheCalculatorsUsersKnowIt)
{
    const std::pair<const char *, const char *> cases[] = {
        {"2+3*4", "14"},          {"10/4", "2.5"},        {"7\\2", "3"},         {"2^10", "1024"},
        {"(2+3)*4", "20"},        {"-2^2", "-4"},         {"2^-1", "0.5"},       {"2^3^2", "64"},
        {"10 Mod 3", "1"},        {"-7 mod 3", "-1"},     {"7.5\\2", "4"},       {"6.5\\2", "3"},
        {"1/3", "0.333333333333333"}, {"1e3+1", "1001"},  {"Abs(-5)+Int(2.7)", "7"}, {"Fix(-2.7)", "-2"},
        {"Round(2.5)", "2"},      {"Round(3.14159, 2)", "3.14"}, {"Sqr(16)", "4"}, {"10^16", "1E+16"},
        {"1500*18/100", "270"},   {"  12 + 8 ", "20"},    {"--3", "3"},          {"8/2*2", "8"},
        {"12\\5*2", "1"},         // \ binds looser than *
    };
    for (const auto &c : cases)
        EXPECT_EQ(calc(c.first), QString::fromLatin1(c.second)) << c.first;
}

TEST(CalculatorEval, AnythingButArithmeticGivesNothing)
{
    // Covers empty input, broken syntax, division by zero in all three forms, a root of a negative
    // number, and names or strings that are not arithmetic.
    for (const char *bad : {"", "   ", "2+", "(1+2", "1/0", "5 Mod 0", "7\\0", "CreateObject(\"WScript.Shell\")",
                            "Shell(\"rm -rf /\")", "x+1", "2 3", "Sqr(-1)", "Round(1,2,3)", "\"a\"&\"b\"", "Modx"})
        EXPECT_EQ(calc(bad), QStringLiteral("<none>")) << bad;
}

using CalculatorWindowTest = ProgramFolderTest;

TEST_F(CalculatorWindowTest, EnterShowsTheValueAndABadExpressionKeepsTheLastOne)
{
    MDIForm1 main;
    main.show();
    auto *w = qobject_cast<frmCalculator *>(Windows::Show("frmCalculator"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Calculator"));
    auto press = [w](int key) {
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(w->txtType, &e);
    };
    w->txtType->setText("2+3*4");
    press(Qt::Key_Return);
    EXPECT_EQ(w->txtResult->text(), QStringLiteral("14"));
    // The result box must still show the 14 from the expression before.
    w->txtType->setText("2+*");
    press(Qt::Key_Return);
    EXPECT_EQ(w->txtResult->text(), QStringLiteral("14"));
    // The arrows move the window; Left stops at the left edge.
    QWidget *frame = w->parentWidget();
    // Starts at the left edge, so Left has no room to move.
    frame->move(0, 10);
    press(Qt::Key_Left);
    EXPECT_EQ(frame->x(), 0);
    press(Qt::Key_Right);
    press(Qt::Key_Down);
    // One Right and one Down of 3 pixels each, from (0, 10).
    EXPECT_EQ(frame->pos(), QPoint(3, 13));
    SaveWindowPng(&main, "frmCalculator");
}

}  // namespace
