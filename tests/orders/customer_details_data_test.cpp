// Customer details: the look-up taking typed characters literally, the
// exact-name id, orders newest first, the profile lines, stitching lines,
// photographs and the refusal of a photograph name that is not a bare name.

#include "common/Db.h"
#include "common/ProgramFolder.h"
#include "common/globals.h"
#include "order_registers_fixture.h"
#include "orders/CustomerDetailsData.h"

namespace customer_details_data_test {
using namespace order_book_fixture;
using namespace order_registers_fixture;

// Checks the customer look-up, the profile text, the order, stitching and photograph lists, and
// the path check, against a small set of accounts whose names contain characters with a meaning in
// SQL or in patterns. The accounts are made afresh in SetUp and go into the global company
// database, which the functions under test are handed as an argument. Tests add orders, lines and
// photograph rows to these accounts and compare the formatted columns as text, so a change of
// format shows up here as well as a change of data.
class CustomerDetailsData : public CompanyTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first, since the rows below are written to the company database it
        // deals with.
        CompanyTest::SetUp();
        const Db &db = gCompanyDb;
        // The names come in pairs that a wildcard would confuse: an unescaped "_" in "A_" would
        // also find AxB, and a "*" in "Star*" would also find Stark. The quote in D'Souza would
        // end an SQL string that was not bound.
        AddParty(db, 2001, "D'Souza", "9876500001", "Pune");
        AddParty(db, 2002, "50% Off", "9811100002", "Pune");
        AddParty(db, 2003, "A_B", QVariant(), "Pune");
        AddParty(db, 2004, "AxB", "5550000004", "Pune");
        AddParty(db, 2005, "Star*", "", "Pune");
        AddParty(db, 2006, "Stark", "9800000006", "Pune");
        // This mobile starts with 98 too, but the account is in group 33, so the look-up must
        // leave it out.
        db.exec("INSERT INTO Account (AccountID, AccountName, AccountsGroupID, mobile) VALUES (2007, 'Agent Dsouza', 33, '98')");
    }
    QStringList names(const QString &typed)
    {
        QStringList out;
        for (const auto &c : CustomerDetails::Lookup(gCompanyDb, typed))
            out << c.name;
        return out;
    }
};

TEST_F(CustomerDetailsData, LookUpByTheStartOfANameOrMobileTakesEveryCharacterLiterally)
{
    // For "98" the mobiles 9811100002, 9876500001 and 9800000006 match, and the result is sorted
    // by name, not by number. Empty text lists the six parties, including those with a null or
    // blank mobile.
    const struct {
        const char *typed;
        QStringList expected;
    } cases[] = {
        {"", {"50% Off", "A_B", "AxB", "D'Souza", "Star*", "Stark"}},
        {"d'", {"D'Souza"}},
        {"50%", {"50% Off"}},
        {"%", {}},
        {"A_", {"A_B"}},
        {"Star*", {"Star*"}},
        {"star", {"Star*", "Stark"}},
        {"98", {"50% Off", "D'Souza", "Stark"}},  // by mobile; accounts outside the groups never show
        {"555", {"AxB"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(names(QString::fromLatin1(c.typed)), c.expected) << c.typed;
    EXPECT_EQ(CustomerDetails::ExactAccountId(gCompanyDb, "d'souza"), 2001);
    EXPECT_EQ(CustomerDetails::ExactAccountId(gCompanyDb, "Agent Dsouza"), 2007);  // OK takes any group
    // "A%" would fit A_B and AxB as a pattern; as an exact name it fits none, and the result is
    // empty rather than 0.
    EXPECT_FALSE(CustomerDetails::ExactAccountId(gCompanyDb, "A%").has_value());
}

TEST_F(CustomerDetailsData, ProfileOrdersLinesAndPhotographs)
{
    const Db &db = gCompanyDb;
    db.exec("UPDATE Account SET phone = '020-1', OT21 = '27AAA', Birthday = '1990-08-15', Anniversary = NULL "
            "WHERE AccountID = 2001");
    AddOrder(db, {101, QDate(2025, 3, 5), "S1", 2001, 1000.5});
    AddOrder(db, {103, QDate(2026, 3, 5), "S3", 2001, QVariant()});
    // Added after 103 but with the same date, so the tie must be settled by the higher id: 103,
    // 102, 101.
    AddOrder(db, {102, QDate(2026, 3, 5), "S2", 2001});
    // A receipt is not an order and stays out of the list, yet it counts as a visit: three orders
    // and this one make the 4 below.
    db.exec("INSERT INTO Voucher (VoucherID, TransactionType, PartyID, EntryDate) VALUES (104, 'Receipt', 2001, '2025-07-01')");
    QList<qint64> order;
    for (const auto &o : CustomerDetails::Orders(db, 2001))
        order << o.voucherId;
    EXPECT_EQ(order, (QList<qint64>{103, 102, 101}));
    // Order 103 was added with a null amount, which is shown as 0.00.
    EXPECT_EQ(CustomerDetails::Orders(db, 2001)[0].columns, (QStringList{"103", "05-03-2026", "S3", "0.00"}));
    // A null anniversary keeps its label with nothing after it, so the account part is always
    // seven lines long; the mid(7) below relies on that to skip to the rule.
    EXPECT_EQ(CustomerDetails::Profile(db, 2001),
              (QStringList{"Name : D'Souza", "City : Pune", "Mobile : 9876500001", "Phone : 020-1", "GST No : 27AAA",
                           "Birthday : 15-Aug-90", "Anniversary : ", QString(64, '-'), "Last Order Dt : 05-03, Ordr No. : S3",
                           "Total Visit : 4"}));
    // A customer without orders: no last-order line; an unknown id: the rule and the count only.
    EXPECT_EQ(CustomerDetails::Profile(db, 2004).mid(7), (QStringList{QString(64, '-'), "Total Visit : 0"}));
    EXPECT_EQ(CustomerDetails::Profile(db, 9999), (QStringList{QString(64, '-'), "Total Visit : 0"}));

    AddLine(db, 101, 1, 11, "O", "Due", 2);
    // The "S" line must not appear among the stitching lines, which leaves one.
    AddLine(db, 101, 2, 12, "S", "Sale");
    const auto lines = CustomerDetails::StitchLines(db, 101);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].columns, (QStringList{"101", "11", "Item 11 (O)", "", "2", "500.00", "1"}));

    // ItemID holds the order's voucher id here, so the third row belongs to order 102 and must not
    // be listed.
    db.exec("INSERT INTO Barcode (ItemID, OT1, OM1) VALUES (101, 'Front', '101_0503_Front.jpg'), (101, 'Back', 'b.jpg'), "
            "(102, 'Other', 'c.jpg')");
    const auto photos = CustomerDetails::Photos(db, 101);
    ASSERT_EQ(photos.size(), 2);
    // The number is the position counted from 1, so index 1 shows "2".
    EXPECT_EQ(photos[1].number, "2");
    EXPECT_EQ(photos[1].title, "Back");
    EXPECT_EQ(photos[0].file, "101_0503_Front.jpg");
}

TEST_F(CustomerDetailsData, OnlyABareFileNameInsideImagesIsOpened)
{
    EXPECT_EQ(CustomerDetails::PhotoPath("a.jpg"), ProgramFolder::path("Images/a.jpg"));
    // An empty path means refusal. The names cover steps to the parent folder, both kinds of
    // slash, no name, and a drive letter, which needs no slash to leave the folder.
    for (const char *bad : {"../x.jpg", "..", "", "a/b.jpg", "a\\b.jpg", "/etc/passwd", "C:x.jpg"})
        EXPECT_TRUE(CustomerDetails::PhotoPath(QString::fromLatin1(bad)).isEmpty()) << bad;
}

}  // namespace customer_details_data_test
