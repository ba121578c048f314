// The account side's prints through the report renderer: the address book's
// labels (the shipped Labels layout, or the label formats' dialog) and the
// member window's cards (the shipped card layout over the label buffer, each
// card's photograph put on by the band hook).

#include <QtCore/QDir>
#include <QtGui/QImage>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>

#include "common/Db.h"
#include "common/Facades.h"
#include "common/ProgramFolder.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "masters/MemberCards.h"
#include "masters/frmAddressBook.h"
#include "masters/frmMember.h"
#include "printing/ReportEngine.h"
#include "printing/ReportLayout.h"
#include "printing/frmPrint1.h"
#include "printing/frmPrintBill.h"
#include "support/TestEnv.h"

namespace masters_print_test {

QStringList docTexts(const Report::Document &doc)
{
    QStringList texts;
    for (const Report::Page &p : doc.pages)
        for (const Report::PaintOp &op : p.ops)
            if (op.kind == Report::PaintOp::Text)
                texts << op.text;
    return texts;
}

int imageOps(const Report::Document &doc)
{
    int n = 0;
    for (const Report::Page &p : doc.pages)
        for (const Report::PaintOp &op : p.ops)
            n += op.kind == Report::PaintOp::Image;
    return n;
}

class MastersPrintTest : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        gCompanyDb.exec("DELETE FROM Company");
        gCompanyDb.exec("INSERT INTO Company (CompanyName, Address, City, mobile, email) "
                        "VALUES ('Test Tailors', 'Main Rd', 'Pune', '9800000001', 'shop@x.in')");
    }
    void TearDown() override
    {
        Windows::CloseAll();
        CompanyTest::TearDown();
    }
};

TEST_F(MastersPrintTest, LabelsOfTheTickedAccountsPreviewThroughTheShippedLayout)
{
    gCompanyDb.exec("DELETE FROM Account");
    QStringList names;
    for (int i = 1; i <= 25; ++i) {
        names << QStringLiteral("Party %1").arg(i, 2, 10, QLatin1Char('0'));
        gCompanyDb.exec("INSERT INTO Account (AccountID, AccountName, PrintName, AccountsGroupID, Address, City, OT24, mobile, OT21) "
                        "VALUES (?, ?, ?, 16, 'Camp Road', 'Pune', '411001', '98220000', '27ABCDE1234F1Z5')",
                        {i, names.last(), names.last()});
    }
    auto *w = Windows::Show<frmAddressBook>();
    ASSERT_TRUE(w->cmdLabel->isEnabled());
    w->SetTicked(0, false);
    w->cmdLabel->click();
    auto *preview = Windows::Find<frmPrint1>();
    ASSERT_NE(preview, nullptr) << MsgBox::LastText().toStdString();
    EXPECT_TRUE(preview->layoutPath().endsWith("Reports/Labels.rpt"));
    EXPECT_EQ(preview->zoom(), 115);
    const QStringList texts = docTexts(*preview->document());
    EXPECT_FALSE(texts.contains("Party 01"));  // not ticked
    for (int i = 1; i < names.size(); ++i)
        EXPECT_TRUE(texts.contains(names[i])) << names[i].toStdString();
    EXPECT_TRUE(texts.contains("27ABCDE1234F1Z5"));
    EXPECT_TRUE(texts.contains("Test Tailors"));
    // Twenty-four labels, three across and seven rows a sheet: two pages.
    EXPECT_EQ(preview->pageCount(), 2);
    SaveWindowPng(preview, "frmPrint1_labels");
    EXPECT_TRUE(Report::RenderPage(*preview->document(), 0, 1.0).save(TestOutputDir() + "/labels_page1.png"));
    Windows::CloseAll();

    // With a label format the dialog of the kind "Labels" takes over (read
    // when the window opens).
    gCatalogDb.exec("INSERT INTO Design (TransactionType, DesignName, path) VALUES ('Labels', 'Sheet of 21', 'Reports/Labels.rpt')");
    w = Windows::Show<frmAddressBook>();
    w->cmdLabel->click();
    EXPECT_EQ(Windows::Find<frmPrint1>(), nullptr);
    auto *dlg = Windows::Find<frmPrintBill>();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(gPrintFormatType, "Labels");
    ASSERT_EQ(dlg->cboFormat->count(), 1);
    EXPECT_EQ(dlg->cboFormat->itemText(0), "Sheet of 21");
    emit dlg->cboFormat->activated(0);  // the user picks the format
    dlg->cmdPreview->click();
    preview = Windows::Find<frmPrint1>();
    ASSERT_NE(preview, nullptr) << MsgBox::LastText().toStdString();
    EXPECT_TRUE(docTexts(*preview->document()).contains("Party 25"));
    gPrintFormatType.clear();
}

TEST_F(MastersPrintTest, CardsOfTheTickedMembersCarryTheirPhotographs)
{
    QDir().mkpath(ProgramFolder::path("Images"));
    QImage photo(60, 80, QImage::Format_RGB32);
    photo.fill(Qt::darkGreen);
    ASSERT_TRUE(photo.save(ProgramFolder::path("Images/asha.jpg")));
    auto member = [](const QString &no, const QString &card, const QString &name, const QString &photoPath) {
        MemberCards::Card c;
        c.membershipNo = no;
        c.cardNo = card;
        c.name = name;
        c.title = QStringLiteral("Ms.");
        c.city = QStringLiteral("Pune");
        c.mobile = QStringLiteral("9822000001");
        c.validFrom = QDate(2025, 4, 1);
        c.validUpto = QDate(2026, 4, 2);
        c.photo = photoPath;
        const MemberCards::SaveResult r = MemberCards::SaveMember(gCompanyDb, c, true, QStringLiteral("27"));
        EXPECT_TRUE(r.ok) << r.message.toStdString();
    };
    // The stored path may name another folder or machine: the bare name is
    // looked up in Images.
    member("1", "C1", "Asha", "C:\\Photos\\asha.jpg");
    member("2", "C2", "Bina", QString());
    member("3", "C3", "Chitra", "/elsewhere/missing.jpg");
    member("4", "C4", "Devi", QString());

    auto *w = Windows::Show<frmMember>();
    ASSERT_TRUE(w->cmdPrint->isEnabled());
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 4);
    for (int i = 0; i < 3; ++i)
        w->Lv1->topLevelItem(i)->setCheckState(0, Qt::Checked);
    w->cmdPrint->click();
    auto *preview = Windows::Find<frmPrint1>();
    ASSERT_NE(preview, nullptr) << MsgBox::LastText().toStdString();
    EXPECT_TRUE(preview->layoutPath().endsWith("Reports/MemberShipCard.rpt"));
    EXPECT_EQ(preview->zoom(), 100);
    EXPECT_TRUE(preview->cmdPrint->isHidden());
    const QStringList texts = docTexts(*preview->document());
    for (const char *t : {"C1-Asha", "C2-Bina", "C3-Chitra", "Test Tailors", "MEMBERSHIP CARD"})
        EXPECT_TRUE(texts.contains(QString::fromLatin1(t))) << t;
    EXPECT_FALSE(texts.contains("C4-Devi"));
    EXPECT_EQ(texts.count("MEMBERSHIP CARD"), 3);
    EXPECT_EQ(imageOps(*preview->document()), 1);  // Asha's only
    EXPECT_FALSE(texts.contains("C:\\Photos\\asha.jpg"));  // the path object is not painted
    SaveWindowPng(preview, "frmPrint1_member_cards");
    EXPECT_TRUE(Report::RenderPage(*preview->document(), 0, 1.0).save(TestOutputDir() + "/member_cards_page1.png"));

    // Nothing ticked: the preview comes up without a card.
    Windows::CloseAll();
    w = Windows::Show<frmMember>();
    w->cmdPrint->click();
    preview = Windows::Find<frmPrint1>();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(docTexts(*preview->document()).count("MEMBERSHIP CARD"), 0);
    EXPECT_EQ(gLabelDb.scalar("SELECT count(*) FROM Cake").toInt(), 0);
}

}  // namespace masters_print_test
