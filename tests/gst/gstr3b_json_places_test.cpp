// Table 3.2 of GSTR-3B (inter-state supplies to unregistered persons and to
// composition dealers) reaches the portal file as the statement shows it,
// with two-digit places of supply.
#include <gtest/gtest.h>

#include "Gstr3bFixture.h"
#include "PortalJsonLayout.h"
#include "gst/Gstr3bExport.h"
#include "gst/Gstr3bStatement.h"

namespace gstr3b_json_places_test {

using namespace gstr3b_fixture;

class Gstr3bPlacesTest : public Gstr3bBooks {};

TEST_F(Gstr3bPlacesTest, InterStateSuppliesReachTheFile)
{
    const QDate d(2024, 10, 5), from(2024, 10, 1), to(2024, 10, 31);
    // "7" and "07" are one place; a group of nothing and a code-less group stay out.
    vatRow("Sale", "", "Taxable", "Central", d, {100, 18}, "N", "7", 9003);
    vatRow("Sale", "", "Taxable", "Central", d, {100.5, 18.09}, "N", "07", 9003);
    vatRow("Sale", "", "Taxable", "Central", d, {1000, 180}, "N", "29", 9003);
    vatRow("Sale", "", "Taxable", "Central", d, {300, 54}, "N", "33", 9003);
    vatRow("Sale", "", "Taxable", "Central", d, {-300, -54}, "N", "33", 9003);
    vatRow("Sale", "", "Taxable", "Central", d, {50, 9}, "N", "", 9003);
    // Within the state, to a registered party, a note: not in table 3.2.
    vatRow("Sale", "", "Taxable", "Local", d, {100, 0, 9, 9}, "N", "27", 9003);
    vatRow("Sale", "", "Taxable", "Central", d, {100, 18}, "Y", "24", 9002);
    // A composition dealer with a GSTIN.
    gCompanyDb.exec("UPDATE Account SET OT21 = '30ABCDE1234F1Z5' WHERE AccountID = 9004");
    vatRow("Sale", "", "Taxable", "Central", d, {2000, 360}, "Y", "30", 9004);

    const Gstr3b::InterStateSupplies places = Gstr3b::InterStateSuppliesOf(gCompanyDb, from, to);
    ASSERT_EQ(places.unregistered.size(), 2);
    EXPECT_EQ(places.unregistered[0].code, QStringLiteral("07"));
    EXPECT_DOUBLE_EQ(places.unregistered[0].taxable, 200.5);
    EXPECT_EQ(places.unregistered[1].code, QStringLiteral("29"));
    ASSERT_EQ(places.composition.size(), 1);
    EXPECT_EQ(places.composition[0].code, QStringLiteral("30"));

    const QString gstin = QStringLiteral("27AAPFU0939F1ZV");
    const QByteArray text =
        Gstr3b::Gstr3bJsonText(Gstr3b::Gstr3bFigures(gCompanyDb, from, to), gstin, from, to, places);
    EXPECT_TRUE(text.contains(R"("inter_sup":{"unreg_details":[{"pos":"07","txval":200.5,"iamt":36.09}, )"
                              R"({"pos":"29","txval":1000,"iamt":180}],"comp_details":[{"pos":"30","txval":2000,"iamt":360}],)"
                              R"("uin_details":[]}})"))
        << text.toStdString();
    EXPECT_EQ(portal_layout::Gstr3bProblems(text, from, to).join(QLatin1Char('\n')).toStdString(), "");

    // The statement shows the same sums for the place.
    const QStringList shown = [&] {
        QStringList out;
        for (const Gstr3b::Line &l : Gstr3b::Table32(gCompanyDb, from, to))
            out << l.text;
        return out;
    }();
    EXPECT_TRUE(shown.join(QLatin1Char('\n')).contains(QStringLiteral("29-Karnataka")));
    EXPECT_TRUE(shown.join(QLatin1Char('\n')).contains(QStringLiteral("1000.00")));

    // A period without such sales keeps the empty lists.
    const QDate nov(2024, 11, 1), novEnd(2024, 11, 30);
    EXPECT_TRUE(Gstr3b::Gstr3bJsonText(Gstr3b::Gstr3bFigures(gCompanyDb, nov, novEnd), gstin, nov, novEnd,
                                       Gstr3b::InterStateSuppliesOf(gCompanyDb, nov, novEnd))
                    .contains(R"("inter_sup":{"unreg_details":[],"comp_details":[],"uin_details":[]}})"));
}

}  // namespace gstr3b_json_places_test
