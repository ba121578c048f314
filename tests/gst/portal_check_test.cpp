// The checks every return file passes before it is written (the portal's
// rates, the company's own GSTIN with its check character), the one folder
// and naming scheme of the return workbooks, and the freeze that a company
// without its year row cannot store.
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

#include "GstFixture.h"
#include "PortalJsonLayout.h"
#include "common/FreezeSettings.h"
#include "common/Gstin.h"
#include "gst/Gstr1Filing.h"
#include "gst/Gstr3bExport.h"
#include "gst/PortalCheck.h"
#include "gst/ReturnFiles.h"
#include "masters/AccountMaster.h"

namespace portal_check_test {

using gst_test::GstTest;

TEST(PortalCheckRates, OnlyThePortalsRates)
{
    for (double r : {0.0, 0.1, 0.25, 1.0, 1.5, 3.0, 5.0, 6.0, 7.5, 12.0, 18.0, 28.0, 40.0, 18.000000001})
        EXPECT_TRUE(PortalCheck::PortalRate(r)) << r;
    for (double r : {12.5, 2.5, 14.0, 4.0, 0.5, -5.0, 41.0, 0.05, 28.01})
        EXPECT_FALSE(PortalCheck::PortalRate(r)) << r;
}

// The account master and the return files check a GSTIN by one function.
TEST(PortalCheckGstin, OneCheckCharacterForEveryCaller)
{
    struct Case {
        const char *gstin;
        bool wellFormed, checkFits;
    };
    const Case cases[] = {
        {"27AAPFU0939F1ZV", true, true},    {"27AAACT1234A1Z1", true, true},
        {"27AAACT1234A1Z5", false, false},  // the older tests' number: wrong check character
        {"77AAPFU0939F1ZV", false, false},  // no state, and the check character no longer fits
        {"27aapfu0939f1zv", false, false},  {"27AAPFU0939F1Z", false, false},
        {"", false, false},
    };
    for (const Case &c : cases) {
        const QString g = QString::fromLatin1(c.gstin);
        EXPECT_EQ(Gstin::WellFormed(g), c.wellFormed) << c.gstin;
        EXPECT_EQ(AccountMaster::GstinWellFormed(g), c.wellFormed) << c.gstin;
        EXPECT_EQ(Gstin::CheckCharacterFits(g), c.checkFits) << c.gstin;
        EXPECT_EQ(Gstr1Filing::ValidGstin(g), c.checkFits) << c.gstin;
    }
    EXPECT_EQ(Gstin::CheckCharacter(QStringLiteral("27AAACT1234A1Z")), QLatin1Char('1'));
    EXPECT_TRUE(PortalCheck::OwnGstinProblem(QStringLiteral("27AAPFU0939F1ZV")).isEmpty());
    EXPECT_TRUE(PortalCheck::OwnGstinProblem(QStringLiteral("27AAACT1234A1Z5")).contains(QStringLiteral("27AAACT1234A1Z5")));
    EXPECT_FALSE(PortalCheck::OwnGstinProblem(QString()).isEmpty());
}

class PortalCheckTest : public GstTest {};

// A 12.5 % slab is named with the bills that carry it, in every return
// file's refusal; rows of the portal's rates and rows outside the period are
// not.
TEST_F(PortalCheckTest, ARateThePortalDoesNotTakeIsNamedWithItsBills)
{
    const QDate from(2024, 6, 1), to(2024, 6, 30);
    vat({{"VoucherID", 1}, {"TransactionType", "Sale"}, {"PurchaseBillNo", "ST-7"}, {"EntryDate", "2024-06-05"},
         {"IGSTPercentage", 12.5}, {"TaxableAmt", 1000}});
    vat({{"VoucherID", 2}, {"TransactionType", "Purchase"}, {"PurchaseBillNo", "P/9"}, {"EntryDate", "2024-06-07"},
         {"IGSTPercentage", 12.5}, {"TaxableAmt", 500}});
    vat({{"VoucherID", 3}, {"TransactionType", "Sale"}, {"VchNo", 4}, {"EntryDate", "2024-06-08"}, {"IGSTPercentage", 2.5},
         {"TaxableAmt", 100}});
    vat({{"VoucherID", 4}, {"TransactionType", "Sale"}, {"PurchaseBillNo", "ST-8"}, {"EntryDate", "2024-06-09"},
         {"IGSTPercentage", 18}, {"TaxableAmt", 100}});
    vat({{"VoucherID", 5}, {"TransactionType", "Sale"}, {"PurchaseBillNo", "ST-9"}, {"EntryDate", "2024-07-01"},
         {"IGSTPercentage", 14}, {"TaxableAmt", 100}});
    vat({{"VoucherID", 6}, {"TransactionType", "Sale"}, {"PurchaseBillNo", "ST-10"}, {"EntryDate", "2024-06-10"},
         {"TaxableAmt", 100}});
    using PortalCheck::Supplies;
    EXPECT_EQ(PortalCheck::RateProblems(gCompanyDb, from, to, Supplies::All),
              QStringList({"2.5 %: Sale 4 of 08-06-2024", "12.5 %: Sale ST-7 of 05-06-2024, Purchase P/9 of 07-06-2024"}));
    // Each return checks its own rows.
    EXPECT_EQ(PortalCheck::RateProblems(gCompanyDb, from, to, Supplies::Outward),
              QStringList({"2.5 %: Sale 4 of 08-06-2024", "12.5 %: Sale ST-7 of 05-06-2024"}));
    EXPECT_EQ(PortalCheck::RateProblems(gCompanyDb, from, to, Supplies::Inward),
              QStringList({"12.5 %: Purchase P/9 of 07-06-2024"}));

    const QString why = PortalCheck::Problems(gCompanyDb, from, to, QStringLiteral("27AAACT1234A1Z5"), Supplies::All);
    EXPECT_TRUE(why.contains(QStringLiteral("27AAACT1234A1Z5"))) << why.toStdString();
    EXPECT_TRUE(why.contains(QStringLiteral("12.5 %: Sale ST-7"))) << why.toStdString();
    EXPECT_TRUE(why.contains(QStringLiteral("0, 0.1, 0.25, 1, 1.5, 3, 5, 6, 7.5, 12, 18, 28, 40"))) << why.toStdString();
    EXPECT_TRUE(PortalCheck::Problems(gCompanyDb, QDate(2024, 5, 1), QDate(2024, 5, 31), QStringLiteral("27AAPFU0939F1ZV"),
                                      Supplies::All)
                    .isEmpty());

    // Every return file refuses it: the GSTR-1 and GSTR-3B files write nothing.
    gCompanyGSTIN = QStringLiteral("27AAPFU0939F1ZV");
    try {
        Gstr1Filing::BuildGstr1Json(gCompanyDb, from, to);
        ADD_FAILURE() << "a 12.5 % slab went into the GSTR-1 file";
    } catch (const Gstr1Filing::Refusal &r) {
        EXPECT_TRUE(r.text().contains(QStringLiteral("12.5 %: Sale ST-7"))) << r.text().toStdString();
    }
    try {
        Gstr3b::WriteJsonFile(gCompanyDb, home(), gCompanyGSTIN, from, to);
        ADD_FAILURE() << "a 12.5 % slab went into the GSTR-3B file";
    } catch (const PortalCheck::Refused &r) {
        EXPECT_TRUE(r.text().startsWith(QStringLiteral("The GSTR-3B file of 01-06-2024 to 30-06-2024 was not written")))
            << r.text().toStdString();
        EXPECT_TRUE(r.text().contains(QStringLiteral("2.5 %: Sale 4 of 08-06-2024"))) << r.text().toStdString();
    }
    EXPECT_TRUE(QDir(home() + "/JSON").entryList(QDir::Files).isEmpty());
}

// A purchase at a rate the portal does not list stops the returns that carry
// purchases (GSTR-3B), not the GSTR-1 file and workbook, which carry none; a
// note to a buyer of every spelling is an outward row and stops GSTR-1.
TEST_F(PortalCheckTest, EachReturnChecksTheRatesOfItsOwnRows)
{
    const QDate from(2024, 6, 1), to(2024, 6, 30);
    gCompanyGSTIN = QStringLiteral("27AAPFU0939F1ZV");
    vat({{"VoucherID", 1}, {"TransactionType", "Sale"}, {"PurchaseBillNo", "ST-7"}, {"EntryDate", "2024-06-05"},
         {"IGSTPercentage", 18}, {"TaxableAmt", 1000}, {"CGSTAmount", 90}, {"SGSTAmount", 90}, {"Region", "Local"},
         {"InputTaxCredit", "N"}, {"StateCode", "27"}, {"TaxSystem", "GST"}, {"HSNCode", "6203"}});
    for (const char *kind : {"Purchase", "Purchase Return", "Debit.Note", "DEBIT-NOTE", "Exp. Voucher"})
        vat({{"VoucherID", 2}, {"TransactionType", kind}, {"PurchaseBillNo", "P/9"}, {"EntryDate", "2024-06-07"},
             {"IGSTPercentage", 12.5}, {"TaxableAmt", 500}});
    EXPECT_TRUE(PortalCheck::RateProblems(gCompanyDb, from, to, PortalCheck::Supplies::Outward).isEmpty());
    EXPECT_EQ(PortalCheck::RateProblems(gCompanyDb, from, to, PortalCheck::Supplies::Inward).size(), 1);
    EXPECT_NO_THROW(Gstr1Filing::BuildGstr1Json(gCompanyDb, from, to));
    Gstr1Filing::WorkbookPeriod wp{from, to, QDate(2024, 4, 1), QDate(2025, 3, 31)};
    EXPECT_NO_THROW(Gstr1Filing::WriteGstr1Workbook(gCompanyDb, wp, Gstr1Filing::TemplateSet::Government,
                                                    home() + "/g.xlsx"));
    EXPECT_TRUE(QFileInfo::exists(home() + "/g.xlsx"));
    EXPECT_THROW(Gstr3b::WriteJsonFile(gCompanyDb, home(), gCompanyGSTIN, from, to), PortalCheck::Refused);

    for (const char *kind : {"Credit.Note", "CREDIT-NOTE", "Sale Return"}) {
        gCompanyDb.exec(QStringLiteral("DELETE FROM VAT WHERE VoucherID = 3"));
        vat({{"VoucherID", 3}, {"TransactionType", kind}, {"PurchaseBillNo", "CN/1"}, {"EntryDate", "2024-06-08"},
             {"IGSTPercentage", 12.5}, {"TaxableAmt", -100}});
        EXPECT_EQ(PortalCheck::RateProblems(gCompanyDb, from, to, PortalCheck::Supplies::Outward),
                  QStringList({QStringLiteral("12.5 %: %1 CN/1 of 08-06-2024").arg(QLatin1String(kind))}))
            << kind;
        EXPECT_THROW(Gstr1Filing::BuildGstr1Json(gCompanyDb, from, to), Gstr1Filing::Refusal) << kind;
    }
}

// A GSTR-3B file is never written under the company's GSTIN with a wrong
// check character (the portal takes none).
TEST_F(PortalCheckTest, TheOwnGstinWithAWrongCheckCharacterWritesNoFile)
{
    const QDate from(2024, 6, 1), to(2024, 6, 30);
    vat({{"VoucherID", 1}, {"TransactionType", "Sale"}, {"PurchaseBillNo", "ST-7"}, {"EntryDate", "2024-06-05"},
         {"IGSTPercentage", 18}, {"TaxableAmt", 1000}, {"CGSTAmount", 90}, {"SGSTAmount", 90}, {"Region", "Local"}});
    EXPECT_THROW(Gstr3b::WriteJsonFile(gCompanyDb, home(), QStringLiteral("27AAACT1234A1Z5"), from, to),
                 PortalCheck::Refused);
    EXPECT_TRUE(QDir(home() + "/JSON").entryList(QDir::Files).isEmpty());
    const QString path = Gstr3b::WriteJsonFile(gCompanyDb, home(), QStringLiteral("27AAACT1234A1Z1"), from, to);
    EXPECT_TRUE(QFileInfo(path).isFile());
    EXPECT_EQ(portal_layout::KeepReturnFile(path, QString()).join(QLatin1Char('\n')).toStdString(), "");
}

// One folder per company, year and return month for every return's
// workbooks, each format its own name.
TEST_F(PortalCheckTest, OneFolderSchemeAndANameForEachFormat)
{
    struct Case {
        const char *company, *fy;
        QDate to;
        const char *folder;
    };
    const Case cases[] = {
        {"A/B Traders and Sons", "2425", QDate(2024, 6, 30), "gst returns/A_B_Traders_and_Sons_2425/Jun-2024"},
        {"City Fashion / Studio", "2425", QDate(2025, 3, 31), "gst returns/City_Fashion___Studio_2425/Mar-2025"},
        {"..", "2425", QDate(2024, 4, 30), "gst returns/___2425/Apr-2024"},
        {"Shop: 1\\2", "2526", QDate(2025, 4, 30), "gst returns/Shop__1_2_2526/Apr-2025"},
    };
    for (const Case &c : cases) {
        const QString made = ReturnFiles::MakePeriodFolder(home(), QString::fromUtf8(c.company), QString::fromLatin1(c.fy), c.to);
        EXPECT_EQ(made, home() + "/" + c.folder);
        EXPECT_TRUE(QFileInfo(made).isDir()) << made.toStdString();
        EXPECT_EQ(QFileInfo(made).permissions() & (QFile::ReadOther | QFile::WriteOther), QFile::Permissions());
    }
    // An existing folder is used again.
    EXPECT_EQ(ReturnFiles::MakePeriodFolder(home(), "A/B Traders and Sons", "2425", QDate(2024, 6, 1)),
              home() + "/gst returns/A_B_Traders_and_Sons_2425/Jun-2024");
    // A folder that cannot be made is named.
    QFile block(home() + "/gst returns/Blocked_2425");
    ASSERT_TRUE(block.open(QIODevice::WriteOnly));
    block.close();
    try {
        ReturnFiles::MakePeriodFolder(home(), "Blocked", "2425", QDate(2024, 6, 30));
        ADD_FAILURE() << "a folder under a file was made";
    } catch (const std::exception &e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("Blocked_2425"))) << e.what();
    }

    // Every format of a period has a name of its own.
    const QDate june(2024, 6, 30);
    const QString g = QStringLiteral("27AAPFU0939F1ZV"), c = QStringLiteral("A/B Traders");
    const QStringList names = {Gstr1Filing::WorkbookName(0, g, c, june), Gstr1Filing::WorkbookName(2, g, c, june),
                               Gstr1Filing::WorkbookName(3, g, c, june), Gstr1Filing::WorkbookName(4, g, c, june),
                               Gstr3b::WorkbookName(Gstr3b::Book::Government, g, c, june),
                               Gstr3b::WorkbookName(Gstr3b::Book::SmartGst, g, c, june),
                               Gstr3b::WorkbookName(Gstr3b::Book::CompuTax, g, c, june)};
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size()) << names.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(names[0], QStringLiteral("GSTR1_27AAPFU0939F1ZV_A_B_Traders_Jun-2024.xlsx"));
    EXPECT_EQ(names[2], QStringLiteral("GSTR1_Govt_27AAPFU0939F1ZV_A_B_Traders_Jun-2024.xlsx"));
    EXPECT_EQ(names[6], QStringLiteral("GSTR3B_Computax_27AAPFU0939F1ZV_A_B_Traders_Jun-2024.xlsx"));
    EXPECT_EQ(ReturnFiles::WrittenText(QStringLiteral("/p/gst returns/x.xlsx")),
              QStringLiteral("The file has been written:\r/p/gst returns/x.xlsx"));
}

// A freeze needs the year's row to be stored in; without one it is refused,
// and the freeze globals are left as they were.
TEST_F(PortalCheckTest, AFreezeWithoutAYearRowIsRefused)
{
    gCompanyDb.exec(QStringLiteral("DELETE FROM FinancialYear"));
    gFreezeSaleDate = QDate();
    try {
        FreezeSettings::FreezeSalesUpTo(gCompanyDb, QDate(2024, 6, 30));
        ADD_FAILURE() << "a freeze with no row to keep it";
    } catch (const DbError &e) {
        EXPECT_EQ(e.text(), FreezeSettings::NoYearRowRefusal());
    }
    EXPECT_FALSE(gFreezeSaleDate.isValid());
    EXPECT_THROW(Gstr1Filing::FreezeUpTo(gCompanyDb, QDate(2024, 6, 30)), DbError);
    EXPECT_FALSE(gFreezeSaleDate.isValid());
    FreezeSettings::Row r;
    r.sale = true;
    r.saleDate = QDate(2024, 6, 30);
    r.payment = true;
    r.paymentDate = QDate(2024, 6, 30);
    EXPECT_THROW(FreezeSettings::Apply(gCompanyDb, r), DbError);
    EXPECT_FALSE(gFreezeSaleDate.isValid());
    EXPECT_FALSE(gFreezePaymentDate.isValid());
}

}  // namespace portal_check_test
