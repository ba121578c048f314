/*
 * Drives the company details window through its own boxes and buttons, then checks what reached
 * the open company database, the program's globals and the logs of messages and opened pages. Each
 * test inserts a Company row before it shows the window, because the boxes are filled from that
 * row. From there the tests part: one saves and reads back in a second window, one walks the focus
 * with Enter and leaves with Esc, and one takes a folder from the picker. Answers to questions are
 * queued before the action that asks them.
 */
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

#include "CompanyFixtures.h"
#include "common/Facades.h"
#include "common/Settings.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "company/frmCompany.h"
#include "company/frmSelectCompany.h"
#include "company/modCompanyInfo.h"
#include "support/TestEnv.h"
#include "ui/controls/button/lvButtons_H.h"
#include "ui/grid/LynxGrid.h"

namespace {

class CompanyInfoTest : public CompanyTest {};

TEST_F(CompanyInfoTest, SavedAndReadBackWithPasswordsProtected)
{
    // OT3 is given a recognisable value here so that the check after Apply can tell an untouched
    // password from one overwritten with the empty box.
    gCompanyDb.exec(QStringLiteral("INSERT INTO Company (CompanyName, City, OT3) VALUES ('Old Name', 'Pune', 'clearpw')"));
    auto *w = Windows::Show<frmCompany>();
    EXPECT_EQ(w->txtCompanyName->text(), QStringLiteral("Old Name"));
    EXPECT_TRUE(w->txtEmailPassword->text().isEmpty());  // never loaded back
    EXPECT_EQ(w->cboCountry->currentIndex(), 0);
    w->txtCompanyName->setText(QStringLiteral("New Name Tailors"));
    w->txtGSTNo->setText(QStringLiteral("29ABCDE1234F1Z5"));
    w->txtSubName->setText(QStringLiteral("29"));
    // Position 220 is followed through three results below: the ISD code 1, the stored name
    // UnitedStatesofAmerica and the stored position 220.
    w->cboCountry->setCurrentIndex(220);
    // Only the leading number of this box survives: "12a" is stored as 12 in BEDRate and comes
    // back as "12" in the second window.
    w->txtHiddenID->setText(QStringLiteral("12a"));
    w->txtEwayUserName->setText(QStringLiteral("eway-user"));
    w->txtEwayPassword->setText(QStringLiteral("eway-secret"));
    w->txtUPIID->setText(QStringLiteral("shop@upi"));
    w->txtUPIName->setText(QStringLiteral("New Name Tailors"));
    SaveWindowPng(w, QStringLiteral("frmCompany"));
    ASSERT_TRUE(w->Apply());
    EXPECT_EQ(gCompanyGSTIN, QStringLiteral("29ABCDE1234F1Z5"));
    EXPECT_EQ(gCompanyStateCode, QStringLiteral("29"));
    EXPECT_EQ(gCompanyISDCode, QStringLiteral("1"));
    // The mail password left empty keeps what was stored.
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT OT3 FROM Company")).toString(), QStringLiteral("clearpw"));
    // Two checks are needed here: the stored text must differ from the typed one, and Unprotect
    // must still turn it back into the typed one. Either alone would pass for a password stored in
    // clear or for one damaged beyond use.
    const QString eway = gCompanyDb.scalar(QStringLiteral("SELECT Add28 FROM Company")).toString();
    EXPECT_NE(eway, QStringLiteral("eway-secret"));
    EXPECT_EQ(CompanyInfo::Unprotect(eway), QStringLiteral("eway-secret"));
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT BEDRate FROM Company")).toInt(), 12);
    // The country is kept twice, by name and by list position; the position is what the reopened
    // window is checked against below.
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT Country || '|' || Add3 FROM Company")).toString(),
              QStringLiteral("UnitedStatesofAmerica|220"));

    // The second window has to take its values from the database, so the first is closed and its
    // pending events are run before Show is called again.
    Windows::Close(w);
    QApplication::processEvents();
    auto *again = Windows::Show<frmCompany>();
    EXPECT_EQ(again->txtCompanyName->text(), QStringLiteral("New Name Tailors"));
    EXPECT_EQ(again->cboCountry->currentIndex(), 220);
    EXPECT_EQ(again->txtEwayUserName->text(), QStringLiteral("eway-user"));
    EXPECT_EQ(again->txtUPIID->text(), QStringLiteral("shop@upi"));
    EXPECT_EQ(again->txtHiddenID->text(), QStringLiteral("12"));
    EXPECT_TRUE(again->txtEwayPassword->text().isEmpty());
}

TEST_F(CompanyInfoTest, EnterWalksTheFieldsAndTheMailButtonOpensTheProvidersPage)
{
    gCompanyDb.exec(QStringLiteral("INSERT INTO Company (CompanyName) VALUES ('Chain Tailors')"));
    auto *w = Windows::Show<frmCompany>();
    // The key goes straight to the target with sendEvent, which returns after the key has been
    // handled, so the focus can be checked on the next line. The checks read the window's own
    // focusWidget(), which is kept even while the window is not the active one.
    auto key = [](QObject *target, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_Return, mods, QStringLiteral("\r"));
        QApplication::sendEvent(target, &e);
    };
    const QList<QWidget *> expected{w->txtCompanyName, w->txtAddress, w->txtAddress2, w->txtCity, w->txtPincode,
                                    w->cboState, w->txtSubName, w->cboCountry, w->txtMobile, w->txtPhone,
                                    w->txtEmail, w->txtEmailPassword, w->txtWebsite, w->txtGSTNo, w->txtITPAN,
                                    w->txtTinNo, w->txtCSTNo, w->txtDLNo1, w->txtDLNo2, w->txtDealsIn,
                                    w->txtStockist, w->txtEwayUserName, w->txtEwayPassword, w->txtUPIID,
                                    w->txtUPIName, w->txtPreviousYearPath};
    // Asserted rather than expected, because the loop below uses the same list to know which box
    // follows which.
    ASSERT_EQ(w->enterChain(), expected);
    for (qsizetype i = 0; i < expected.size(); ++i) {
        // The state box is typed in: its line edit gets the key.
        QObject *target = expected[i] == w->cboState ? static_cast<QObject *>(w->cboState->lineEdit()) : expected[i];
        // This box holds several lines, so Enter has two meanings in it: with Ctrl it breaks the
        // line, alone it moves on like elsewhere. The cursor is put at the end first, since the
        // new line is expected after "SBI".
        if (expected[i] == w->txtStockist) {
            w->txtStockist->setPlainText(QStringLiteral("SBI"));
            w->txtStockist->moveCursor(QTextCursor::End);
            key(target, Qt::ControlModifier);  // a new line, the focus stays
            EXPECT_EQ(w->txtStockist->toPlainText(), QStringLiteral("SBI\n"));
            EXPECT_EQ(w->focusWidget(), w->txtStockist);
        }
        key(target);
        // The last of the 26 fields, index 25, has no successor in the list; from there Enter must
        // land on the Apply button.
        QWidget *next = i + 1 < expected.size() ? expected[i + 1] : static_cast<QWidget *>(w->cmdApply);
        // An editable combo box may give its focus to the line edit inside it, so that line edit
        // is counted as the combo box itself before comparing.
        EXPECT_EQ(w->focusWidget() == w->cboState->lineEdit() ? w->cboState : w->focusWidget(), next)
            << "after " << expected[i]->objectName().toStdString();
    }

    Settings::setValue(QStringLiteral("Mail/AccountSecurityPage"), QStringLiteral("https://mail.example.test/security"));
    w->cmdSetting->click();
    ASSERT_FALSE(UrlOpener::History().empty());
    EXPECT_EQ(UrlOpener::History().back(), QStringLiteral("https://mail.example.test/security"));
    Settings::setValue(QStringLiteral("Mail/AccountSecurityPage"), QString());
    // The count is taken before the click because the earlier page is still in the history:
    // looking at the last entry could not show that nothing new was opened.
    const auto opened = UrlOpener::History().size();
    w->cmdSetting->click();
    EXPECT_EQ(UrlOpener::History().size(), opened);
    EXPECT_EQ(MsgBox::History().back().text,
              QStringLiteral("No page of the mail provider's account settings is set up."));
    // Esc closes the window; with the bank details typed and not applied,
    // after "Do You Want to Cancel Entry?" and Yes.
    MsgBox::History().clear();
    // The answer is queued before the key is sent, as the question is asked and answered while Esc
    // is being handled.
    MsgBox::ScriptAnswer(MsgBox::vbYes);
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(w, &esc);
    QApplication::processEvents();
    ASSERT_FALSE(MsgBox::History().empty());
    EXPECT_EQ(MsgBox::History().back().text, QStringLiteral("Do You Want to Cancel Entry?"));
    EXPECT_EQ(Windows::Find<frmCompany>(), nullptr);
}

TEST_F(CompanyInfoTest, PickerHandsThePreviousYearFolderBackWithoutSaving)
{
    // OM1 starts with a path that differs from the one picked, so the last check can show that the
    // row was left alone.
    gCompanyDb.exec(QStringLiteral("INSERT INTO Company (CompanyName, OM1) VALUES ('Picker Tailors', 'old/place')"));
    auto *w = Windows::Show<frmCompany>();
    w->lblSelect->click();
    auto *picker = Windows::Find<frmSelectCompany>();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->txtEntryFocus->text(), QStringLiteral("CompanyInfo"));
    ASSERT_EQ(picker->Lv1->Rows(), 1);
    picker->show();
    CompanyFixtures::DoubleClickRow(picker->Lv1, 0);
    QApplication::processEvents();
    EXPECT_EQ(Windows::Find<frmSelectCompany>(), nullptr);
    // The picked folder reaches the box only. Apply is not called here, so the stored path must
    // still be the old one.
    EXPECT_EQ(w->txtPreviousYearPath->text(), gCompanyPath);
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT OM1 FROM Company")).toString(), QStringLiteral("old/place"));
}

}  // namespace
