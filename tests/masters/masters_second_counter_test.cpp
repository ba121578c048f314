// Master saves while another program writes the same company file: the
// unique name (or card) is checked once the save holds the write lock, so a
// name the other counter stored a moment ago is refused instead of being
// stored twice.

#include <functional>

#include "common/Facades.h"
#include "common/globals.h"
#include "masters/ItemMasters.h"
#include "masters/MemberCards.h"
#include "support/SecondCounter.h"
#include "support/TestEnv.h"

namespace {

class MastersSecondCounterTest : public CompanyTest {};

struct Refusal {
    bool saved = false;
    QString message;
};

TEST_F(MastersSecondCounterTest, ANameStoredByTheOtherCounterMeanwhileIsRefused)
{
    const struct Case {
        const char *what;
        const char *otherSql;   // what the other counter stores
        const char *countSql;   // how many rows carry the name afterwards
        std::function<Refusal()> save;
        const char *refusal;
    } cases[] = {
        {"item group", "INSERT INTO ItemGroup (ItemGroupID, ItemGroupName) VALUES (900, 'Linen')",
         "SELECT count(*) FROM ItemGroup WHERE ItemGroupName = 'Linen'",
         [] {
             const auto o = ItemMasters::SaveItemGroup(gCompanyDb, 0, QStringLiteral("Linen"));
             return Refusal{o.ok, o.message};
         },
         "ItemGroup Master Already Exits"},
        {"unit", "INSERT INTO Unit (UnitID, UnitName, OT1) VALUES (900, 'Metre', 'MTR-METERS')",
         "SELECT count(*) FROM Unit WHERE UnitName = 'Metre'",
         [] {
             const auto o = ItemMasters::SaveUnit(gCompanyDb, 0, QStringLiteral("Metre"), QStringLiteral("MTR-METERS"));
             return Refusal{o.ok, o.message};
         },
         "Master Already Exits"},
        {"tax slab", "INSERT INTO VatSlab (VatSlabID, VatSlabName, IGSTPercentage) VALUES (900, 'GST 18', 18)",
         "SELECT count(*) FROM VatSlab WHERE VatSlabName = 'GST 18'",
         [] {
             ItemMasters::SlabForm f;
             f.name = QStringLiteral("GST 18");
             f.igst = QStringLiteral("18");
             f.sgst = f.cgst = QStringLiteral("9");
             f.taxCategory = QStringLiteral("Goods");
             const auto o = ItemMasters::SaveSlab(gCompanyDb, f, false);
             return Refusal{o.ok, o.message};
         },
         "Tax Slab already exits"},
        {"member card", "INSERT INTO Account (AccountID, AccountName, DlNo1, AccountsGroupID) VALUES (9900, 'C-77-Asha', 'C-77', 16)",
         "SELECT count(*) FROM Account WHERE DlNo1 = 'C-77'",
         [] {
             MemberCards::Card c;
             c.name = QStringLiteral("Meera");
             c.cardNo = QStringLiteral("C-77");
             c.membershipNo = QStringLiteral("12");
             const auto r = MemberCards::SaveMember(gCompanyDb, c, true, QStringLiteral("27"));
             return Refusal{r.ok, r.message};
         },
         "Card Already Exits"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SecondCounter other(gCompanyDb.path(), QString::fromLatin1(c.otherSql));
        // The save starts while the other counter still holds its write.
        const Refusal r = c.save();
        EXPECT_EQ(other.finish(), QString());
        EXPECT_FALSE(r.saved);
        EXPECT_EQ(r.message, QString::fromLatin1(c.refusal));
        EXPECT_EQ(gCompanyDb.scalar(QString::fromLatin1(c.countSql)).toInt(), 1);
    }
}

}  // namespace
