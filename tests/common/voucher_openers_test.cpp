// The dispatch of a reopened voucher: each stored kind to the loader key
// that opens it, texts compared exactly; the kinds without a loader told
// so; an empty id, an id without a row and text that is no number; the id
// handed over as text.

#include "common/Db.h"
#include "common/Facades.h"
#include "common/VoucherOpeners.h"
#include "common/globals.h"
#include "support/TestEnv.h"

#include <QtCore/QHash>

namespace voucher_openers_test {

// Each key here gets a recording loader for the length of a test. A key left out would keep its
// real loader, and a case reaching it would run that loader and leave no trace in m_opened.
const char *const kKeys[] = {"Chq Issd",     "Chq Recd",      "Deposit",        "Withdrawl",     "Bank Exp.",
                             "Online Trf",   "DD Issd",       "Journal",        "Payment",       "Receipt",
                             "Contra",       "Debit Note",    "Credit Note",    "Order",         "Quick Payment",
                             "Simple Payment", "Quick Receipt", "Simple Receipt", "Purchase",     "GST Entry",
                             "Copy Journal"};

// Records what each key's loader was handed; puts the real loaders back.
class VoucherOpenersTest : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        // The loader in place is saved before the recorder replaces it. The recorder holds this
        // fixture's pointer, so it must not stay registered once the test is over.
        for (const char *k : kKeys) {
            m_saved.insert(k, VoucherOpeners::LoaderOf(k));
            VoucherOpeners::RegisterLoader(k, [this, key = QString::fromLatin1(k)](qint64 id) {
                m_opened << key + QLatin1Char('/') + QString::number(id) + QLatin1Char('/') + QString::number(gOpenRecordID);
            });
        }
        // Messages shown while the company was set up must not count as the dispatch's own.
        MsgBox::History().clear();
    }
    void TearDown() override
    {
        // Also gives back a loader that a test emptied, as the one for "Order" is below.
        for (auto it = m_saved.cbegin(); it != m_saved.cend(); ++it)
            VoucherOpeners::RegisterLoader(it.key(), it.value());
        CompanyTest::TearDown();
    }
    // The kind and subtype are variants so that a case can store NULL, given as QVariant(), as
    // well as the empty text.
    void voucher(qint64 id, const QVariant &kind, const QVariant &subType)
    {
        gCompanyDb.exec("INSERT INTO Voucher (VoucherID, TransactionType, SubType) VALUES (?, ?, ?)", {id, kind, subType});
    }
    QHash<QString, VoucherOpeners::Loader> m_saved;
    // One text for each load: key, id handed to the loader, then gOpenRecordID as it stood at that
    // moment, such as "Journal/15/15".
    QStringList m_opened;
};

TEST_F(VoucherOpenersTest, EachStoredKindOpensThroughItsLoaderOrIsRefused)
{
    // The same kind can end three ways by its subtype: "Purchase" opens as itself with "Target",
    // as "GST Entry" with that subtype, and is refused with an empty one.
    const struct {
        const char *kind;
        QVariant subType;
        const char *key;  // "" refused
    } cases[] = {
        {"Chq Issd", "", "Chq Issd"},
        {"Withdrawl", "", "Withdrawl"},
        {"DD Issd", QVariant(), "DD Issd"},
        {"Journal", "", "Journal"},
        {"Payment", "", "Payment"},
        {"Receipt", "Other", "Receipt"},
        {"Order", "Target", "Order"},
        {"Quick Payment", "", "Quick Payment"},
        {"Simple Payment", "", "Simple Payment"},
        {"Simple Receipt", "", "Simple Receipt"},
        {"Purchase", "Target", "Purchase"},
        {"Purchase", "GST Entry", "GST Entry"},
        {"Sale", "GST Entry", "GST Entry"},
        {"Credit Note", "GST Entry", "GST Entry"},
        // The kinds the payment window and the purchase window write.
        {"Contra", "", "Contra"},
        {"Debit Note", "", "Debit Note"},
        {"Credit Note", QVariant(), "Credit Note"},
        {"Stock Receive", "Target", "Purchase"},
        // Nothing opens these.
        {"Delivery", "", ""},
        {"Purchase", "", ""},
        {"Debit Note", "Other", ""},
        {"order", "Target", ""},
        {"Purchase", "target", ""},
        {"Sale", "gst entry", ""},
        {"Journal ", "", ""},
        {"", "", ""},
    };
    // Raised before each insert, so the first case is voucher 101 and a load recorded for another
    // case's voucher can't match.
    qint64 id = 100;
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " / " + c.subType.toString().toStdString());
        voucher(++id, c.kind, c.subType);
        m_opened.clear();
        MsgBox::History().clear();
        // The call without arguments is given its voucher through this global.
        gOpenRecordID = id;
        const bool opened = OpenVoucherForEdit();
        if (*c.key) {
            EXPECT_TRUE(opened);
            // Both %2 marks take the id, so the first case expects "Chq Issd/101/101".
            EXPECT_EQ(m_opened, QStringList{QStringLiteral("%1/%2/%2").arg(QLatin1String(c.key)).arg(id)});
            EXPECT_TRUE(MsgBox::History().empty());
        } else {
            EXPECT_FALSE(opened);
            EXPECT_TRUE(m_opened.isEmpty());
            ASSERT_EQ(MsgBox::History().size(), 1u);
            EXPECT_EQ(MsgBox::History()[0].text, VoucherOpeners::kCannotOpen);
        }
    }
}

TEST_F(VoucherOpenersTest, AKindWhoseLoaderIsNotRegisteredIsRefused)
{
    voucher(7, "Order", "");
    VoucherOpeners::RegisterLoader("Order", {});
    EXPECT_FALSE(VoucherOpeners::OpenVoucherForEdit(gCompanyDb, 7));
    EXPECT_EQ(MsgBox::LastText(), VoucherOpeners::kCannotOpen);
    EXPECT_FALSE(VoucherOpeners::OpenWithLoader("Order", 7));
    // The key alone picks the loader here: voucher 7 is stored as an Order and still opens under
    // "Copy Journal".
    EXPECT_TRUE(VoucherOpeners::OpenWithLoader("Copy Journal", 7));
    ASSERT_EQ(m_opened.size(), 1);
    // The last part is left unchecked, as this test never sets gOpenRecordID.
    EXPECT_TRUE(m_opened[0].startsWith("Copy Journal/7/"));
}

// No case sets gOpenRecordID, so the third part of each expected text shows that the call stored
// the id there before the loader ran. "15.7" is cut to 15; rounded, it would be 16, which has no
// row. A number that finds nothing is refused silently, and only text that is no number brings a
// message.
TEST_F(VoucherOpenersTest, TheIdHandedOverAsText)
{
    voucher(15, "Journal", "");
    voucher(57, "Payment", "");
    const struct {
        const char *text;
        bool opens;
        const char *opened;
        const char *message;
    } cases[] = {
        {"15", true, "Journal/15/15", ""},
        {"15.7", true, "Journal/15/15", ""},
        {" 0057 ", true, "Payment/57/57", ""},
        {"", false, "", ""},        // nothing handed over
        {"0", false, "", ""},
        {"16", false, "", ""},      // no such voucher (or deleted)
        {"-15", false, "", ""},
        {"abc", false, "", "Error 13"},
        {"15abc", false, "", "Error 13"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        m_opened.clear();
        MsgBox::History().clear();
        EXPECT_EQ(OpenVoucherForEdit(QString::fromLatin1(c.text)), c.opens);
        // An empty list joins to the empty text, so this one check covers the refused cases too.
        EXPECT_EQ(m_opened.join(","), QString::fromLatin1(c.opened));
        if (*c.message) {
            ASSERT_EQ(MsgBox::History().size(), 1u);
            EXPECT_TRUE(MsgBox::History()[0].text.startsWith(QLatin1String(c.message)));
        } else {
            EXPECT_TRUE(MsgBox::History().empty());
        }
    }
    // This is 2^53 + 1, which a double can't hold: read through one, it would come back as
    // 9007199254740992.
    EXPECT_EQ(VoucherOpeners::WholeNumberId("9007199254740993"), qint64(9007199254740993));
    // The fraction is cut towards zero, not down to -3.
    EXPECT_EQ(VoucherOpeners::WholeNumberId("-2.9"), qint64(-2));
    // Far above the largest 64-bit id, about 9.2e18, so there is no id to give.
    EXPECT_FALSE(VoucherOpeners::WholeNumberId("1e30"));
}

TEST_F(VoucherOpenersTest, ADatabaseFailureShowsTheErrorAndOpensNothing)
{
    // With the table away the lookup itself fails. Voucher 3 was never stored, but a missing row
    // is refused without a message, so the "Error " text tells the two apart.
    gCompanyDb.exec("ALTER TABLE Voucher RENAME TO VoucherAway");
    EXPECT_FALSE(VoucherOpeners::OpenVoucherForEdit(gCompanyDb, 3));
    // Put back before the ASSERT, which leaves the test at once when it fails.
    gCompanyDb.exec("ALTER TABLE VoucherAway RENAME TO Voucher");
    ASSERT_EQ(MsgBox::History().size(), 1u);
    EXPECT_TRUE(MsgBox::History()[0].text.startsWith("Error "));
    EXPECT_TRUE(m_opened.isEmpty());
}

}  // namespace voucher_openers_test
