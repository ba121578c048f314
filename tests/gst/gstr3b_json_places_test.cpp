// Table 3.2 of GSTR-3B (inter-state supplies to unregistered persons and to
// composition dealers) reaches the portal file as the statement shows it,
// with two-digit places of supply.
#include <gtest/gtest.h>

#include "Gstr3bFixture.h"
#include "PortalJsonLayout.h"
#include "gst/Gstr3bExport.h"
#include "gst/Gstr3bStatement.h"
#include "gst/PortalCheck.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

namespace gstr3b_json_places_test {

using namespace gstr3b_fixture;

class Gstr3bPlacesTest : public Gstr3bBooks {};

TEST_F(Gstr3bPlacesTest, InterStateSuppliesReachTheFile)
{
    const QDate d(2024, 10, 5), from(2024, 10, 1), to(2024, 10, 31);
    // "7" and "07" are one place; a group of nothing stays out.
    vatRow("Sale", "", "Taxable", "Central", d, {100, 18}, "N", "7", 9003);
    vatRow("Sale", "", "Taxable", "Central", d, {100.5, 18.09}, "N", "07", 9003);
    vatRow("Sale", "", "Taxable", "Central", d, {1000, 180}, "N", "29", 9003);
    vatRow("Sale", "", "Taxable", "Central", d, {300, 54}, "N", "33", 9003);
    vatRow("Sale", "", "Taxable", "Central", d, {-300, -54}, "N", "33", 9003);
    // Within the state, to a registered party, a note: not in table 3.2.
    vatRow("Sale", "", "Taxable", "Local", d, {100, 0, 9, 9}, "N", "27", 9003);
    vatRow("Sale", "", "Taxable", "Central", d, {100, 18}, "Y", "24", 9002);
    // A composition dealer with a GSTIN.
    gCompanyDb.exec("UPDATE Account SET OT21 = '30ABCDE1234F1ZD' WHERE AccountID = 9004");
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

    EXPECT_TRUE(places.unfiled.isEmpty());

    // A period without such sales keeps the empty lists.
    const QDate nov(2024, 11, 1), novEnd(2024, 11, 30);
    EXPECT_TRUE(Gstr3b::Gstr3bJsonText(Gstr3b::Gstr3bFigures(gCompanyDb, nov, novEnd), gstin, nov, novEnd,
                                       Gstr3b::InterStateSuppliesOf(gCompanyDb, nov, novEnd))
                    .contains(R"("inter_sup":{"unreg_details":[],"comp_details":[],"uin_details":[]}})"));
}

// A supply to a composition dealer is filed once, under the composition
// dealers, whatever the credit switch of its tax rows or its GSTIN; so table
// 3.2 never sums more than its part of 3.1(a).
TEST_F(Gstr3bPlacesTest, ACompositionDealersSupplyIsFiledOnce)
{
    const QDate d(2024, 10, 5), from(2024, 10, 1), to(2024, 10, 31);
    gCompanyDb.exec("INSERT INTO Account (AccountID, AccountName, AccountsGroupID, AccountsGroupName, UnderGroupID, OT23, "
                    "OT21, PartyType, BillByBill, OpBal, DC, OpBal1, Amount1) VALUES (9006, 'Karnataka Composition', "
                    "16, 'Sundry Debtors', 16, '29', '29ABCDE1234F1ZW', 'Composition Dealer', 0, 0, 'D', 0, 0)");
    struct Case {
        const char *name;
        qint64 party;
        const char *credit, *place;
        double taxable, igst;
    };
    const Case cases[] = {
        {"a composition dealer without GSTIN, credit N", 9004, "N", "30", 2000, 360},
        {"a composition dealer with GSTIN, credit N", 9006, "N", "29", 1000, 180},
        {"a composition dealer with GSTIN, credit Y", 9006, "Y", "29", 500, 90},
        {"an unregistered person", 9003, "N", "07", 300, 54},
    };
    for (const Case &c : cases)
        vatRow("Sale", "", "Taxable", "Central", d, {c.taxable, c.igst}, QString::fromLatin1(c.credit),
               QString::fromLatin1(c.place), c.party);
    const Gstr3b::InterStateSupplies places = Gstr3b::InterStateSuppliesOf(gCompanyDb, from, to);
    ASSERT_EQ(places.unregistered.size(), 1);
    EXPECT_EQ(places.unregistered[0].code, QStringLiteral("07"));
    EXPECT_DOUBLE_EQ(places.unregistered[0].taxable, 300);
    ASSERT_EQ(places.composition.size(), 2);
    EXPECT_EQ(places.composition[0].code, QStringLiteral("29"));
    EXPECT_DOUBLE_EQ(places.composition[0].taxable, 1500);
    EXPECT_EQ(places.composition[1].code, QStringLiteral("30"));
    EXPECT_DOUBLE_EQ(places.composition[1].taxable, 2000);

    // Table 3.2 within 3.1(a): the file's lists add up to the inter-state sales.
    const Gstr3b::Figures f = Gstr3b::Gstr3bFigures(gCompanyDb, from, to);
    double filed = 0;
    for (const auto *list : {&places.unregistered, &places.composition})
        for (const Gstr3b::PlaceSums &p : *list)
            filed += p.taxable;
    EXPECT_DOUBLE_EQ(filed, f.osupDet.taxable);

    // The statement shows each supply once too.
    QString shown;
    for (const Gstr3b::Line &l : Gstr3b::Table32(gCompanyDb, from, to))
        shown += l.text + QLatin1Char('\n');
    EXPECT_EQ(shown.count(QStringLiteral("30-Goa")), 1) << shown.toStdString();
    EXPECT_EQ(shown.count(QStringLiteral("29-Karnataka")), 1) << shown.toStdString();
}

// Table 3.2 is a part of 3.1(a): each place's figures are net of the notes
// and returns to the same kind of buyer there, and take in nothing 3.1(a)
// leaves out (nil-rated, exempt, zero-rated or non-GST supplies), so its
// integrated tax never passes 3.1(a)'s and the portal takes the file.
TEST_F(Gstr3bPlacesTest, EachPlaceIsNetOfTheNotesToTheSameKindOfBuyer)
{
    const QDate d(2024, 10, 5), from(2024, 10, 1), to(2024, 10, 31);
    vatRow("Sale", "", "Taxable", "Central", d, {5000, 900}, "N", "07", 9003);
    vatRow("Credit Note", "", "Taxable", "Central", d, {-500, -90}, "N", "07", 9003);
    vatRow("Sale Return", "", "Taxable", "Central", d, {-100, -18}, "N", "07", 9003);
    vatRow("CREDIT-NOTE", "", "Taxable", "Central", d, {-50, -9}, "N", "07", 9003);
    vatRow("Sale", "", "Taxable", "Central", d, {2000, 360}, "N", "30", 9004);
    vatRow("Sale Return", "", "Taxable", "Central", d, {-1000, -180}, "N", "30", 9004);
    // A registered buyer's note is no note of these buyers.
    vatRow("Sale", "", "Taxable", "Central", d, {1000, 180}, "Y", "24", 9002);
    vatRow("Credit Note", "", "Taxable", "Central", d, {-300, -54}, "Y", "24", 9002);
    // Supplies 3.1(a) leaves out: not in 3.2 either.
    vatRow("Sale", "Nil Rated", "Taxable", "Central", d, {700}, "N", "07", 9003);
    vatRow("Sale", "Exempt", "Taxable", "Central", d, {400}, "N", "30", 9004);
    // A note of a kind of supply 3.1(a) does not hold stays out too.
    vatRow("Sale Return", "Non GST", "Taxable", "Central", d, {-80}, "N", "07", 9003);

    const Gstr3b::InterStateSupplies places = Gstr3b::InterStateSuppliesOf(gCompanyDb, from, to);
    ASSERT_EQ(places.unregistered.size(), 1);
    EXPECT_DOUBLE_EQ(places.unregistered[0].taxable, 4350);
    EXPECT_DOUBLE_EQ(places.unregistered[0].igst, 783);
    ASSERT_EQ(places.composition.size(), 1);
    EXPECT_DOUBLE_EQ(places.composition[0].taxable, 1000);
    EXPECT_DOUBLE_EQ(places.composition[0].igst, 180);
    const Gstr3b::Figures f = Gstr3b::Gstr3bFigures(gCompanyDb, from, to);
    EXPECT_DOUBLE_EQ(f.osupDet.igst, 1089);  // and the registered buyer's 180 less 54
    EXPECT_LE(places.unregistered[0].igst + places.composition[0].igst, f.osupDet.igst);

    // The statement shows the net figures; the file holds them and passes.
    QString shown;
    for (const Gstr3b::Line &l : Gstr3b::Table32(gCompanyDb, from, to))
        shown += l.text + QLatin1Char('\n');
    EXPECT_TRUE(shown.contains(QStringLiteral("4350.00"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("783.00"))) << shown.toStdString();
    EXPECT_FALSE(shown.contains(QStringLiteral("5000.00"))) << shown.toStdString();
    const QString path = Gstr3b::WriteJsonFile(gCompanyDb, home(), QStringLiteral("27AAPFU0939F1ZV"), from, to);
    EXPECT_EQ(portal_layout::KeepReturnFile(path, QString()).join(QLatin1Char('\n')).toStdString(), "");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains(R"("unreg_details":[{"pos":"07","txval":4350,"iamt":783}],)"
                                        R"("comp_details":[{"pos":"30","txval":1000,"iamt":180}])"));

    // Where the registered buyers' notes outweigh their sales, 3.1(a) holds
    // less than 3.2 lists: the file the portal would refuse is not written.
    const QDate nov(2024, 11, 5), novFrom(2024, 11, 1), novTo(2024, 11, 30);
    vatRow("Sale", "", "Taxable", "Central", nov, {1000, 180}, "N", "07", 9003);
    vatRow("Credit Note", "", "Taxable", "Central", nov, {-500, -90}, "Y", "24", 9002);
    try {
        Gstr3b::WriteJsonFile(gCompanyDb, home(), QStringLiteral("27AAPFU0939F1ZV"), novFrom, novTo);
        ADD_FAILURE() << "a table 3.2 beyond 3.1(a) was written";
    } catch (const PortalCheck::Refused &r) {
        EXPECT_TRUE(r.text().contains(QStringLiteral("integrated tax of 180.00, more than the 90.00 of table 3.1(a)")))
            << r.text().toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(home() + "/JSON/" + Gstr3b::JsonFileName(novFrom, QStringLiteral("27AAPFU0939F1ZV"))));
}

// A group the file cannot carry (no place of supply, or a code that is no
// state) stops the export with a message naming it; nothing is written.
TEST_F(Gstr3bPlacesTest, AGroupWithoutAStateStopsTheFile)
{
    const QDate d(2024, 10, 5), from(2024, 10, 1), to(2024, 10, 31);
    vatRow("Sale", "", "Taxable", "Central", d, {1000, 180}, "N", "29", 9003);
    vatRow("Sale", "", "Taxable", "Central", d, {50, 9}, "N", "", 9003);
    vatRow("Sale", "", "Taxable", "Central", d, {70, 12.6}, "N", "45", 9004);
    const Gstr3b::InterStateSupplies places = Gstr3b::InterStateSuppliesOf(gCompanyDb, from, to);
    ASSERT_EQ(places.unfiled.size(), 2) << places.unfiled.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(places.unfiled[0].contains(QStringLiteral("unregistered persons, place of supply \"(none)\": taxable 50.00")))
        << places.unfiled[0].toStdString();
    EXPECT_TRUE(places.unfiled[1].contains(QStringLiteral("composition dealers, place of supply \"45\": taxable 70.00")))
        << places.unfiled[1].toStdString();
    try {
        Gstr3b::WriteJsonFile(gCompanyDb, home(), QStringLiteral("27AAPFU0939F1ZV"), from, to);
        ADD_FAILURE() << "a supply without a state was left out of the file";
    } catch (const PortalCheck::Refused &r) {
        EXPECT_TRUE(r.text().contains(QStringLiteral("table 3.2"))) << r.text().toStdString();
        EXPECT_TRUE(r.text().contains(QStringLiteral("\"(none)\": taxable 50.00, IGST 9.00"))) << r.text().toStdString();
    }
    EXPECT_TRUE(QDir(home() + "/JSON").entryList(QDir::Files).isEmpty());
}

}  // namespace gstr3b_json_places_test
