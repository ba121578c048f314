// The member window wired to its rules: a new member saved from the card,
// reopened and updated in place, a refused delete, and New after an update
// returning to a fresh card.

#include "ui/controls/etextbox/AmountBox.h"
#include <QtCore/QCoreApplication>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>

#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "masters/frmMember.h"
#include "support/TestEnv.h"

namespace {

void memberEnter(QWidget *w)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(w, &press);
}

class MemberWindowTest : public CompanyTest {
protected:
    void TearDown() override
    {
        Windows::CloseAll();
        CompanyTest::TearDown();
    }
    QVariant value(const QString &sql, const QVariantList &p = {}) { return gCompanyDb.scalar(sql, p); }
};

TEST_F(MemberWindowTest, NewSaveUpdateAndRefusedDelete)
{
    Clock::setNow(QDateTime(QDate(2025, 11, 25), QTime(10, 0)));
    auto *w = Windows::Show<frmMember>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "MEMBER LIST");
    EXPECT_EQ(w->cboTitle->currentText(), "Mr.");
    EXPECT_FALSE(w->fraCard->isVisible());

    w->cmdNew->click();
    EXPECT_TRUE(w->fraCard->isVisible());
    EXPECT_EQ(w->txtON10->text(), "1");
    EXPECT_EQ(w->txtOD1->text(), "25-11-2025");
    w->txtDLNo1->setText(QStringLiteral("C7"));
    w->txtAccountName->setText(QStringLiteral("Asha"));
    w->txtMobile->setText(QStringLiteral("9822000001"));
    w->txtOD1->setText(QStringLiteral("01.04"));
    memberEnter(w->txtOD1);
    EXPECT_EQ(w->txtOD1->text(), "01-04-2025");
    EXPECT_EQ(w->txtOD2->text(), "02-04-2026");
    // A birthday typed without Enter is completed by Save.
    w->txtBirthday->setText(QStringLiteral("5/4/1990"));
    SaveWindowPng(w, QStringLiteral("frmMember_card"));
    w->cmdSave->click();
    EXPECT_EQ(MsgBox::LastText(), "New Member has been Added");
    EXPECT_FALSE(w->fraCard->isVisible());
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 1);
    EXPECT_EQ(w->Lv1->topLevelItem(0)->text(3), "C7-Asha");
    const qint64 id = w->Lv1->topLevelItem(0)->text(0).toLongLong();
    EXPECT_EQ(value("SELECT Birthday FROM Account WHERE AccountID = ?", {id}).toString(), "1990-04-05");
    EXPECT_EQ(value("SELECT OD2 FROM Account WHERE AccountID = ?", {id}).toString(), "2026-04-02");

    // Opened from the list: update mode, saved in place.
    gCompanyDb.exec(QStringLiteral("UPDATE Account SET Amount1 = 99 WHERE AccountID = ?"), {id});
    w->Lv1->setCurrentItem(w->Lv1->topLevelItem(0));
    w->OpenSelectedMember();
    EXPECT_EQ(w->cmdSave->text(), "&Update");
    EXPECT_EQ(w->txtAccountName->text(), "Asha");
    EXPECT_EQ(w->txtBirthday->text(), "05-04-1990");
    w->txtAccountName->setText(QStringLiteral("Asha Rao"));
    w->cmdSave->click();
    EXPECT_EQ(MsgBox::LastText(), "Member has been Updated");
    EXPECT_EQ(value("SELECT count(*) FROM Account WHERE OT40 = 'Member'").toInt(), 1);
    EXPECT_EQ(value("SELECT AccountName FROM Account WHERE AccountID = ?", {id}).toString(), "C7-Asha Rao");
    EXPECT_EQ(value("SELECT Amount1 FROM Account WHERE AccountID = ?", {id}).toDouble(), 99.0);
    EXPECT_EQ(w->cmdSave->text(), "&Save");

    // A member named on a voucher is not deleted.
    gCompanyDb.exec(QStringLiteral("INSERT INTO Voucher (VoucherID, AccountID, PartyID, TransactionType) VALUES (1, ?, ?, 'Sale')"), {id, id});
    w->Lv1->setCurrentItem(w->Lv1->topLevelItem(0));
    w->OpenSelectedMember();
    w->cmdDelete->click();
    EXPECT_EQ(MsgBox::History().back().text, "This Master has been use in Transaction Can't be Deleted");
    EXPECT_EQ(MsgBox::History().back().title, "Can't be Delete");
    EXPECT_TRUE(value("SELECT 1 FROM Account WHERE AccountID = ?", {id}).isValid());

    // New after an update is a fresh card for a new member.
    w->cmdNew->click();
    EXPECT_EQ(w->cmdSave->text(), "&Save");
    EXPECT_EQ(w->txtAccountName->text(), "");
    EXPECT_EQ(w->txtON10->text(), "2");
    EXPECT_FALSE(w->cmdDelete->isEnabled());

    // A click on a member fills the summary.
    w->Lv1->itemClicked(w->Lv1->topLevelItem(0), 0);
    EXPECT_EQ(w->lblDetails[0]->text(), "C7-Asha Rao");
    EXPECT_EQ(w->lblDetails[11]->text(), "  0.00");
    Clock::setNow(QDateTime());
}

// The list stands beside the card: a member opened over a card being filled
// asks first; No keeps the card as typed, Yes opens the member.
TEST_F(MemberWindowTest, AMemberOpenedOverATypedCardAsksFirst)
{
    auto *w = Windows::Show<frmMember>();
    ASSERT_NE(w, nullptr);
    w->cmdNew->click();
    w->txtDLNo1->setText(QStringLiteral("C1"));
    w->txtAccountName->setText(QStringLiteral("Ravi"));
    w->cmdSave->click();
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 1);
    w->Lv1->setCurrentItem(w->Lv1->topLevelItem(0));

    // Nothing typed: the member opens at once.
    MsgBox::History().clear();
    w->OpenSelectedMember();
    EXPECT_TRUE(MsgBox::History().empty());
    EXPECT_EQ(w->cmdSave->text(), "&Update");

    w->cmdNew->click();
    w->txtAccountName->setText(QStringLiteral("Meena"));
    MsgBox::ScriptAnswer(MsgBox::vbNo);
    w->OpenSelectedMember();
    ASSERT_EQ(MsgBox::History().size(), 1u);
    EXPECT_EQ(MsgBox::History().back().text, QStringLiteral("Do You Want to Cancel Entry?"));
    EXPECT_EQ(w->txtAccountName->text(), "Meena");
    EXPECT_EQ(w->cmdSave->text(), "&Save");

    MsgBox::ScriptAnswer(MsgBox::vbYes);
    w->OpenSelectedMember();
    EXPECT_EQ(w->cmdSave->text(), "&Update");
    EXPECT_NE(w->txtAccountName->text(), "Meena");
}

// The member card's discount takes only an amount of zero or more: a letter
// or a minus typed is kept and told beside the box, naming it; a text that
// is no amount ("-5x", "1,5", which the leading-number reading takes as 1)
// stops the save with nothing written.
TEST_F(MemberWindowTest, ADiscountThatIsNoAmountIsRefusedNotReadAsItsLeadingNumber)
{
    Clock::setNow(QDateTime(QDate(2025, 11, 25), QTime(10, 0)));
    auto *w = Windows::Show<frmMember>();
    ASSERT_NE(w, nullptr);
    w->cmdNew->click();
    w->txtDLNo1->setText(QStringLiteral("C9"));
    w->txtAccountName->setText(QStringLiteral("Meera"));
    w->txtDiscountRate->setFocus();
    MsgBox::History().clear();
    AmountBox::Told().clear();
    for (const QString &c : {QStringLiteral("-"), QStringLiteral("5"), QStringLiteral("x")}) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, c);
        QApplication::sendEvent(w->txtDiscountRate, &press);
    }
    EXPECT_EQ(w->txtDiscountRate->text(), "-5x");
    EXPECT_TRUE(MsgBox::History().empty());
    ASSERT_EQ(AmountBox::Told().size(), 3u);
    EXPECT_EQ(AmountBox::Told().front(), "Spl. Discount [%] can't be less than zero.");
    EXPECT_EQ(AmountBox::Told().back(), "Spl. Discount [%]: \"-5x\" is not an amount. Type it in figures, such as 1200.50.");
    SaveWindowPng(w, QStringLiteral("frmMember_amount_box_tells_a_letter"));
    w->cmdSave->click();
    EXPECT_EQ(MsgBox::LastText(), "Spl. Discount [%]: \"-5x\" is not an amount. Type it in figures, such as 1200.50.");
    EXPECT_EQ(value("SELECT count(*) FROM Account WHERE OT40 = 'Member'").toInt(), 0);

    w->txtDiscountRate->setText(QStringLiteral("1,5"));
    w->cmdSave->click();
    EXPECT_EQ(MsgBox::LastText(), "Spl. Discount [%]: \"1,5\" is not an amount. Type it in figures, such as 1200.50.");
    EXPECT_EQ(value("SELECT count(*) FROM Account WHERE OT40 = 'Member'").toInt(), 0);
    w->txtDiscountRate->setText(QStringLiteral("7.5"));
    w->cmdSave->click();
    EXPECT_EQ(MsgBox::LastText(), "New Member has been Added");
    EXPECT_DOUBLE_EQ(value("SELECT DiscountRate FROM Account WHERE OT40 = 'Member'").toDouble(), 7.5);
}

}  // namespace
