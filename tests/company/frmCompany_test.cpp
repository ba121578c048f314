#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <gtest/gtest.h>

#include "CompanyFixtures.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "company/frmCompany.h"
#include "company/modCompanyInfo.h"
#include "support/TestEnv.h"

namespace {

class CompanyInfoTest : public CompanyTest {};

TEST_F(CompanyInfoTest, SavedAndReadBackWithPasswordsProtected)
{
    gCompanyDb.exec(QStringLiteral("INSERT INTO Company (CompanyName, City, OT3) VALUES ('Old Name', 'Pune', 'clearpw')"));
    auto *w = Windows::Show<frmCompany>();
    EXPECT_EQ(w->txtCompanyName->text(), QStringLiteral("Old Name"));
    EXPECT_TRUE(w->txtEmailPassword->text().isEmpty());  // never loaded back
    EXPECT_EQ(w->cboCountry->currentIndex(), 0);
    w->txtCompanyName->setText(QStringLiteral("New Name Tailors"));
    w->txtGSTNo->setText(QStringLiteral("29ABCDE1234F1Z5"));
    w->txtSubName->setText(QStringLiteral("29"));
    w->cboCountry->setCurrentIndex(220);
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
    const QString eway = gCompanyDb.scalar(QStringLiteral("SELECT Add28 FROM Company")).toString();
    EXPECT_NE(eway, QStringLiteral("eway-secret"));
    EXPECT_EQ(CompanyInfo::Unprotect(eway), QStringLiteral("eway-secret"));
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT BEDRate FROM Company")).toInt(), 12);
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT Country || '|' || Add3 FROM Company")).toString(),
              QStringLiteral("UnitedStatesofAmerica|220"));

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

}  // namespace
