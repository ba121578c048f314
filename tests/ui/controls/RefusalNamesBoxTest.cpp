// A refusal puts the cursor back in the box it names: the refusals of the
// amount boxes name their field first, and the window finds among its
// amount boxes the one named, shown and enabled. A field whose name begins
// another's ("Tax Amt", "Taxable Amt"; "Amount", "Charge Amount") is never
// taken for it.
#include <gtest/gtest.h>

#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

#include "common/AmountText.h"
#include "ui/controls/etextbox/AmountBox.h"

namespace refusal_names_box_test {

TEST(RefusalNamesBox, TheBoxARefusalNamesTakesTheCursor)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    const auto box = [&](const char *field, bool shown = true, bool enabled = true) {
        auto *e = new QLineEdit(&window);
        e->setObjectName(QString::fromLatin1(field));
        AmountBox::Attach(e, QString::fromLatin1(field));
        e->setVisible(shown);
        e->setEnabled(enabled);
        layout->addWidget(e);
        return e;
    };
    QLineEdit *amount = box("Amount");
    QLineEdit *charge = box("Charge Amount");
    QLineEdit *tax = box("Tax Amt");
    QLineEdit *taxable = box("Taxable Amt");
    box("Cess", false);
    box("Weight", true, false);
    auto *plain = new QLineEdit(&window);  // a box that is no amount box
    plain->setObjectName(QStringLiteral("Narration"));
    layout->addWidget(plain);
    window.show();
    QApplication::processEvents();

    const struct {
        QString refusal;
        QLineEdit *named;
    } cases[] = {
        {AmountText::BelowZeroMessage(QStringLiteral("Charge Amount")), charge},
        {AmountText::NotAnAmountMessage(QStringLiteral("Amount"), QStringLiteral("1,2,3")), amount},
        {AmountText::TooLargeMessage(QStringLiteral("Taxable Amt"), QStringLiteral("1e20")), taxable},
        {AmountText::TooManyPlacesMessage(QStringLiteral("Tax Amt"), QStringLiteral("0.005"), 2), tax},
        {AmountText::Refusal({{QStringLiteral("Tax Amt"), QStringLiteral("-5"), AmountText::Sign::NotNegative}}), tax},
        // A box hidden or disabled takes no cursor; a box no amount box is
        // not named by these words; other words name no box.
        {AmountText::BelowZeroMessage(QStringLiteral("Cess")), nullptr},
        {AmountText::NotAnAmountMessage(QStringLiteral("Weight"), QStringLiteral("x")), nullptr},
        {AmountText::NotAnAmountMessage(QStringLiteral("Narration"), QStringLiteral("x")), nullptr},
        {QStringLiteral("Pls Enter Adj Amount"), nullptr},
        {QStringLiteral("Amount of the bill"), nullptr},
        {QString(), nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.refusal.toStdString());
        EXPECT_EQ(AmountBox::NamedBy(&window, c.refusal), c.named);
    }
}

}  // namespace refusal_names_box_test
