// Membership cards: the list and its search, the card's proposals and date
// rules, the save of a new member and the update in place with every copy
// of its name, the guarded delete, the sales summary, the card rows and the
// cards' preview with each member's photograph.

#include <QtCore/QDir>
#include <QtGui/QImage>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>

#include "common/Db.h"
#include "common/globals.h"
#include "common/Facades.h"
#include "common/ProgramFolder.h"
#include "common/WindowRegistry.h"
#include "masters/MemberCards.h"
#include "masters/frmMember.h"
#include "printing/ReportEngine.h"
#include "printing/frmPrint1.h"
#include "support/TestEnv.h"
#include "PreviewTexts.h"

namespace {

// Runs the MemberCards functions, and at the end the frmMember window, against the database that
// CompanyTest supplies. Most tests build a card with card(), store it with add() and use the
// returned account ID to plant related rows by SQL, then call the function under test and read the
// tables back. A member is an Account row with OT40 = 'Member', and its AccountName joins card
// number and name, so "C7" and "Asha" give "C7-Asha". For printing, the chosen members are copied
// into the Cake table of gLabelDb, which both the staging test and the preview test inspect.
class MemberCardsTest : public CompanyTest {
protected:
    // The three arguments are all strings, so a swapped order compiles: membership number, card
    // number, name. The rest is fixed, and later tests expect these very values, such as the
    // discount of 5 and the dates 01-04-2025 and 02-04-2026.
    MemberCards::Card card(const QString &no, const QString &cardNo, const QString &name)
    {
        MemberCards::Card c;
        c.membershipNo = no;
        c.cardNo = cardNo;
        c.name = name;
        c.title = QStringLiteral("Ms.");
        c.city = QStringLiteral("Pune");
        c.mobile = QStringLiteral("9822000001");
        c.discount = QStringLiteral("5");
        c.validFrom = QDate(2025, 4, 1);
        c.validUpto = QDate(2026, 4, 2);
        return c;
    }
    // Stores the card as a new member. A refusal is reported with EXPECT, because ASSERT cannot be
    // used in a function that returns a value; the test then goes on with whatever ID the result
    // holds.
    qint64 add(const MemberCards::Card &c)
    {
        const MemberCards::SaveResult r = MemberCards::SaveMember(gCompanyDb, c, true, QStringLiteral("27"));
        EXPECT_TRUE(r.ok) << r.message.toStdString();
        return r.accountId;
    }
    // Gives the single value of a query. When no row matches, the result is an invalid QVariant,
    // which the delete test uses to see that a row is gone.
    QVariant value(const QString &sql, const QVariantList &p = {}) { return gCompanyDb.scalar(sql, p); }
};

// Only day and month of the typed text count: "15-06-2031" becomes 15 June 2025, the same as
// "15.06". Dot, hyphen and slash all separate, and text that names no real day, such as "31-04",
// gives no date.
TEST_F(MemberCardsTest, ValidFromTakesTheYearsStartYearAndProposesAYearAndADay)
{
    struct Case {
        const char *typed;
        QDate expected;
    };
    const QList<Case> cases = {
        {"15.06", QDate(2025, 6, 15)},      {"15-06-2031", QDate(2025, 6, 15)}, {"1/4", QDate(2025, 4, 1)},
        {"29-02", QDate(2028, 2, 29)},      {"", QDate()},                      {"31-04", QDate()},
        {"abc", QDate()},
    };
    for (const Case &c : cases) {
        // 2025 has no 29 February, so that case alone passes 2028 as the last argument and expects
        // the day in 2028. An invalid QDate has year 0, so the cases without a date pass 2026.
        const auto d = MemberCards::CompleteValidFrom(c.typed, 2025, c.expected.year() == 2028 ? 2028 : 2026);
        // value_or makes an empty optional equal to the invalid QDate used as the expected value.
        EXPECT_EQ(d.value_or(QDate()), c.expected) << c.typed;
    }
    // The proposal lies 366 days ahead. From 1 April 2024 that is 2 April 2025, but from 1 April
    // 2023 the span takes in 29 February 2024 and ends on 1 April 2024.
    EXPECT_EQ(MemberCards::ProposedValidUpto(QDate(2024, 4, 1)), QDate(2025, 4, 2));
    EXPECT_EQ(MemberCards::ProposedValidUpto(QDate(2023, 4, 1)), QDate(2024, 4, 1));
    bool ok = false;
    EXPECT_EQ(MemberCards::ReadCardDate("5/4/1990", &ok), QDate(1990, 4, 5));
    EXPECT_TRUE(ok);
    // Blank input is allowed: the date is invalid but ok stays true. The flag, not the date, tells
    // an empty field from an unreadable one.
    EXPECT_FALSE(MemberCards::ReadCardDate("  ", &ok).isValid());
    EXPECT_TRUE(ok);
    MemberCards::ReadCardDate("32-13-1990", &ok);
    EXPECT_FALSE(ok);
}

// The proposed number is the highest one in use plus one, starting at 1 without members. After 1,
// 2 and 7 it is 8, so the gap from 3 to 6 is not filled.
TEST_F(MemberCardsTest, MembershipNumberProposalAndCardCheck)
{
    EXPECT_EQ(MemberCards::NextMembershipNumber(gCompanyDb), 1);
    add(card("1", "C1", "Asha"));
    add(card("2", "C2", "Bina"));
    // Stored in lower case so that the search for "C7" below has to ignore case to find it.
    add(card("7", "c7", "Chitra"));
    EXPECT_EQ(MemberCards::NextMembershipNumber(gCompanyDb), 8);
    // The card number is compared whole, letter case aside; its pattern
    // characters are plain.
    EXPECT_TRUE(MemberCards::CardHolder(gCompanyDb, "C7").has_value());
    // Taken as a wildcard, "C*" would match all three stored cards.
    EXPECT_FALSE(MemberCards::CardHolder(gCompanyDb, "C*").has_value());
    EXPECT_FALSE(MemberCards::CardHolder(gCompanyDb, "").has_value());
    // Number and name are new here, which leaves the card number as the only clash.
    const MemberCards::SaveResult dup = MemberCards::SaveMember(gCompanyDb, card("9", "C2", "Dup"), true, "27");
    EXPECT_FALSE(dup.ok);
    EXPECT_EQ(dup.message, "Card Already Exits");
}

TEST_F(MemberCardsTest, SaveChecksInOrderAndWritesTheMemberRow)
{
    struct Refusal {
        MemberCards::Card c;
        const char *message;
        const char *focus;
    };
    MemberCards::Card noName = card("1", "C1", "");
    MemberCards::Card noCard = card("1", "", "Asha");
    MemberCards::Card noNumber = card("", "C1", "Asha");
    // Each card lacks exactly one field. Besides the message, the result names the control
    // belonging to that field.
    for (const Refusal &r : {Refusal{noName, "Fill Up Member Name", "txtAccountName"}, Refusal{noCard, "Enter Card No.", "txtDLNo1"},
                             Refusal{noNumber, "Enter Membership No.", "txtON10"}}) {
        const MemberCards::SaveResult s = MemberCards::SaveMember(gCompanyDb, r.c, true, "27");
        EXPECT_FALSE(s.ok);
        EXPECT_EQ(s.message, r.message);
        EXPECT_EQ(s.focus, r.focus);
    }
    MemberCards::Card c = card("7", "C7", "Asha");
    c.birthday = QDate(1990, 4, 5);
    c.photo = "/tmp/asha.jpg";
    const qint64 id = add(c);
    // UnderGroupName = AccountsGroupName is a comparison made by the database; it yields 1 when
    // both names agree, so the test need not know the group's name.
    QSqlQuery q = gCompanyDb.query(
        QStringLiteral("SELECT AccountName, PrintName, AccountsGroupID, UnderGroupID, UnderGroupName = AccountsGroupName, DC, Tag, DlNo1, "
                       "BillByBill, PartyType, OT23, OD1, OD2, Birthday, Anniversary, OM1, ON10, ON5, Amount1, DiscountRate, OT39, OT40 "
                       "FROM Account WHERE AccountID = ?"),
        {id});
    ASSERT_TRUE(q.next());
    // The order follows the SELECT list. Dates are stored as year-month-day text, and the
    // anniversary that was never set is stored as empty text.
    const QVariantList expected{"C7-Asha", "Asha", 16, 16, 1, "D", "Y", "C7", 0, "N.A.", "27", "2025-04-01", "2026-04-02",
                                "1990-04-05", "", "/tmp/asha.jpg", 7.0, 1.0, 0.0, 5.0, "Ms.", "Member"};
    // Comparing as text evens out the number types: 7.0 and 7 both read "7".
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(q.value(i).toString(), expected[i].toString()) << i;
    // The new row received the highest AccountID in the table.
    EXPECT_EQ(id, value("SELECT max(AccountID) FROM Account").toLongLong());
}

// An update must keep the account's ID and the columns the card does not carry, while the joined
// name changes in each table that holds a copy of it.
TEST_F(MemberCardsTest, UpdateEditsInPlaceAndRenamesEveryCopy)
{
    const qint64 id = add(card("3", "C3", "Asha"));
    // These amounts are not part of a Card. An update that deleted and reinserted the row would
    // lose them, which the checks for 345, 100 and 9 would show.
    gCompanyDb.exec(QStringLiteral("UPDATE Account SET Amount1 = 345, OpBal = 100, OpBal1 = 100, ON3 = 9 WHERE AccountID = ?"), {id});
    gCompanyDb.exec(QStringLiteral("INSERT INTO Voucher (VoucherID, AccountID, AccountName, PartyID, PartyName) VALUES (1, ?, 'C3-Asha', ?, 'C3-Asha')"),
                    {id, id});
    gCompanyDb.exec(QStringLiteral("INSERT INTO Ledger (VoucherID, AccountID, AccountName) VALUES (1, ?, 'C3-Asha')"), {id});
    gCompanyDb.exec(QStringLiteral("INSERT INTO VAT (VoucherID, AccountID, AccountName, PartyID, PartyName) VALUES (1, ?, 'C3-Asha', ?, 'C3-Asha')"),
                    {id, id});
    // The copies here read 'x' instead of the old name, so the rename has to find its rows by
    // AccountID and PartyID; matching on the old name would miss them.
    gCompanyDb.exec(QStringLiteral("INSERT INTO Inventory (VoucherID, AccountID, AccountName, PartyID, PartyName) VALUES (1, ?, 'x', ?, 'x')"),
                    {id, id});
    gCompanyDb.exec(QStringLiteral("INSERT INTO Ref (RefID, AccountID, AccountName) VALUES (5, ?, 'C3-Asha')"), {id});
    MemberCards::Card c = card("3", "C33", "Asha Rao");
    c.accountId = id;
    const MemberCards::SaveResult r = MemberCards::SaveMember(gCompanyDb, c, false, "27");
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    EXPECT_EQ(r.accountId, id);
    // Still one member, so the save changed the row and added none.
    EXPECT_EQ(value("SELECT count(*) FROM Account WHERE OT40 = 'Member'").toInt(), 1);
    EXPECT_EQ(value("SELECT AccountName FROM Account WHERE AccountID = ?", {id}).toString(), "C33-Asha Rao");
    EXPECT_EQ(value("SELECT Amount1 FROM Account WHERE AccountID = ?", {id}).toDouble(), 345.0);
    EXPECT_EQ(value("SELECT OpBal1 FROM Account WHERE AccountID = ?", {id}).toDouble(), 100.0);
    EXPECT_EQ(value("SELECT ON3 FROM Account WHERE AccountID = ?", {id}).toDouble(), 9.0);
    for (const char *sql : {"SELECT AccountName FROM Voucher", "SELECT PartyName FROM Voucher", "SELECT AccountName FROM Ledger",
                            "SELECT AccountName FROM VAT", "SELECT PartyName FROM VAT", "SELECT AccountName FROM Inventory",
                            "SELECT PartyName FROM Inventory", "SELECT AccountName FROM Ref"})
        EXPECT_EQ(value(sql).toString(), "C33-Asha Rao") << sql;
    // The card number is not checked against itself on an update.
    EXPECT_TRUE(MemberCards::SaveMember(gCompanyDb, c, false, "27").ok);
    // An update with account ID 0 has no row to change and is refused.
    c.accountId = 0;
    EXPECT_FALSE(MemberCards::SaveMember(gCompanyDb, c, false, "27").ok);
}

// Each of the first two members is used in one table only, so each guard is met alone and answers
// with its own message. The third is used nowhere and can go.
TEST_F(MemberCardsTest, DeleteIsRefusedForAMemberInUse)
{
    const qint64 onVoucher = add(card("1", "C1", "Asha"));
    const qint64 onLedger = add(card("2", "C2", "Bina"));
    const qint64 free = add(card("3", "C3", "Chitra"));
    gCompanyDb.exec(QStringLiteral("INSERT INTO Voucher (VoucherID, AccountID) VALUES (1, ?)"), {onVoucher});
    gCompanyDb.exec(QStringLiteral("INSERT INTO Ledger (VoucherID, AccountID) VALUES (2, ?)"), {onLedger});
    EXPECT_EQ(MemberCards::DeleteMember(gCompanyDb, onVoucher).message, "This Master has been use in Transaction Can't be Deleted");
    EXPECT_EQ(MemberCards::DeleteMember(gCompanyDb, onLedger).message, "This Master has been use in Ledger Can't be Deleted");
    EXPECT_TRUE(MemberCards::DeleteMember(gCompanyDb, free).deleted);
    // An invalid value means that no row was found.
    EXPECT_FALSE(value("SELECT 1 FROM Account WHERE AccountID = ?", {free}).isValid());
    EXPECT_TRUE(value("SELECT 1 FROM Account WHERE AccountID = ?", {onVoucher}).isValid());
}

TEST_F(MemberCardsTest, ListSearchesWithLiveWildcardsInMembershipOrder)
{
    // Added out of order on purpose. The list sorts by number, giving 2, 10, 19, 21, 100, where a
    // text sort would put 10 and 100 before 2.
    for (int n : {10, 1, 2, 19, 100, 21})
        add(card(QString::number(n), QStringLiteral("K%1").arg(n), QStringLiteral("Name %1").arg(n)));
    // This account shares the members' group and has number 1, but its OT40 is empty. It must
    // appear neither in the full list nor in the search for "1".
    gCompanyDb.exec(QStringLiteral("INSERT INTO Account (AccountID, AccountName, AccountsGroupID, OT40, ON10) VALUES (900, 'Not Member', 16, '', 1)"));
    auto numbers = [](const QList<MemberCards::ListRow> &rows) {
        QStringList out;
        for (const auto &r : rows)
            out << r.number;
        return out;
    };
    EXPECT_EQ(numbers(MemberCards::LoadMembers(gCompanyDb, {})), QStringList({"1", "2", "10", "19", "21", "100"}));
    MemberCards::Search s;
    // The search text matches from the start of the number: "1" finds 1, 10, 19 and 100 but not
    // 21.
    s.number = "1";
    EXPECT_EQ(numbers(MemberCards::LoadMembers(gCompanyDb, s)), QStringList({"1", "10", "19", "100"}));
    s = {};
    // The question mark stands for exactly one character: "K10-" and "K19-" fit, whereas "K1-" has
    // none to spare before the hyphen and "K100-" has one too many.
    s.name = "K1?-";
    EXPECT_EQ(numbers(MemberCards::LoadMembers(gCompanyDb, s)), QStringList({"10", "19"}));
    s = {};
    s.name = "name";  // the name alone is not the start of the account name
    EXPECT_TRUE(MemberCards::LoadMembers(gCompanyDb, s).isEmpty());
    s = {};
    // Lower case finds "K2" and "K21", so this search ignores case and also matches from the
    // start.
    s.card = "k2";
    EXPECT_EQ(numbers(MemberCards::LoadMembers(gCompanyDb, s)), QStringList({"2", "21"}));
    const auto rows = MemberCards::LoadMembers(gCompanyDb, {});
    EXPECT_EQ(rows[0].name, "K1-Name 1");
    EXPECT_EQ(rows[0].validFrom, "01-04-2025");
    EXPECT_EQ(rows[0].validUpto, "02-04-2026");
}

// Only vouchers of type 'Sale' count. The order of 5000 is dated a day after the last sale, so
// counting it would change both the totals and the last sale date.
TEST_F(MemberCardsTest, SummaryTotalsSalesOfThisMonthAndInAll)
{
    const qint64 id = add(card("1", "C1", "Asha"));
    gCompanyDb.exec(QStringLiteral("UPDATE Account SET Birthday = '1990-03-05' WHERE AccountID = ?"), {id});
    gCompanyDb.exec(QStringLiteral("INSERT INTO Voucher (VoucherID, PartyID, TransactionType, EntryDate, TotalAmount) VALUES "
                                   "(1, ?, 'Sale', '2025-11-03', 1200), (2, ?, 'Sale', '2025-11-20', 350.5), "
                                   "(3, ?, 'Sale', '2025-06-01', 1000), (4, ?, 'Order', '2025-11-21', 5000)"),
                    {id, id, id, id});
    // The date passed in stands for today and selects November 2025: 1200 + 350.50 = 1550.50 for
    // the month. The June sale of 1000 joins only the overall total, 2550.50.
    const auto s = MemberCards::LoadSummary(gCompanyDb, id, QDate(2025, 11, 25));
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(s->labels[0], "C1-Asha");
    EXPECT_EQ(s->labels[1], "C1");
    EXPECT_EQ(s->labels[4], "05-Mar-90");
    EXPECT_EQ(s->labels[5], "");
    EXPECT_EQ(s->labels[6], "20-11-2025");
    EXPECT_EQ(s->labels[7], "01-04-2025");
    // The two leading spaces belong to the label's text.
    EXPECT_EQ(s->labels[9], "  1550.50");
    EXPECT_EQ(s->labels[10], "");
    EXPECT_EQ(s->labels[11], "  2550.50");
    const qint64 other = add(card("2", "C2", "Bina"));
    const auto none = MemberCards::LoadSummary(gCompanyDb, other, QDate(2025, 11, 25));
    EXPECT_EQ(none->labels[6], "");
    // Without sales the totals read zero, while the last sale date stays empty.
    EXPECT_EQ(none->labels[9], "  0.00");
    EXPECT_EQ(none->labels[11], "  0.00");
    // An unknown account gives no summary at all, unlike a member without sales.
    EXPECT_FALSE(MemberCards::LoadSummary(gCompanyDb, 99999, QDate(2025, 11, 25)).has_value());
}

TEST_F(MemberCardsTest, CardRowsAreStagedInListOrderWithTheShopsDetails)
{
    gCompanyDb.exec(QStringLiteral("DELETE FROM Company"));
    gCompanyDb.exec(QStringLiteral("INSERT INTO Company (CompanyName, Address, Address2, City, phone, mobile, email, DutyType) "
                                   "VALUES ('Test Tailors', 'Main Rd', 'Near Stand', 'Pune', '020', '98', 'shop@x.in', '27AAA')"));
    MemberCards::Card a = card("7", "C7", "Asha");
    a.photo = "/photos/asha.jpg";
    a.birthday = QDate(1990, 4, 5);
    const qint64 ida = add(a);
    MemberCards::Card b = card("2", "C2", "Bina");
    // An empty discount must reach the card row as 0, checked in ON1 below.
    b.discount.clear();
    const qint64 idb = add(b);
    // A leftover row from an earlier run: staging has to empty Cake first, or the count and the
    // order below would be off.
    gLabelDb.exec(QStringLiteral("INSERT INTO Cake (t1) VALUES ('old')"));
    // Bina was added second and so has the higher ID, yet comes first: rows keep the order of the
    // IDs passed in. The reads below rely on it by sorting on rowid.
    EXPECT_EQ(MemberCards::StageCards(gCompanyDb, gLabelDb, {idb, ida}), 2);
    QSqlQuery q = gLabelDb.query(QStringLiteral("SELECT t1, t2, t3, FileName, T7, t9, T13, T17, t18, ON1, ON2, T20, c1, c7, c8 FROM Cake ORDER BY rowid"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "C2");
    EXPECT_EQ(q.value(3).toString(), "");
    EXPECT_EQ(q.value(9).toDouble(), 0.0);
    ASSERT_TRUE(q.next());
    const QStringList expected{"C7", "01-04-2025", "C7-Asha", "/photos/asha.jpg", "Pune", "9822000001", "02-04-2026", "05-04-1990", "",
                               "5", "7", "Ms.", "Test Tailors", "shop@x.in", "27AAA"};
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(q.value(i).toString(), expected[i]) << i;
    EXPECT_FALSE(q.next());
    // An empty selection still clears the table, so cards staged before cannot show up in the next
    // preview.
    EXPECT_EQ(MemberCards::StageCards(gCompanyDb, gLabelDb, {}), 0);
    EXPECT_EQ(gLabelDb.scalar(QStringLiteral("SELECT count(*) FROM Cake")).toInt(), 0);
}

TEST_F(MemberCardsTest, CardsOfTheTickedMembersCarryTheirPhotographs)
{
    gCompanyDb.exec("DELETE FROM Company");
    gCompanyDb.exec("INSERT INTO Company (CompanyName, Address, City, mobile, email) "
                    "VALUES ('Test Tailors', 'Main Rd', 'Pune', '9800000001', 'shop@x.in')");
    QDir().mkpath(ProgramFolder::path("Images"));
    // A real picture file is needed, as the preview has to load it for the image count below.
    QImage photo(60, 80, QImage::Format_RGB32);
    photo.fill(Qt::darkGreen);
    ASSERT_TRUE(photo.save(ProgramFolder::path("Images/asha.jpg")));
    auto member = [this](const char *no, const char *cardNo, const char *name, const QString &photoPath) {
        MemberCards::Card c = card(no, cardNo, name);
        c.photo = photoPath;
        add(c);
    };
    // The stored path may name another folder or machine: the bare name is
    // looked up in Images.
    member("1", "C1", "Asha", "C:\\Photos\\asha.jpg");
    member("2", "C2", "Bina", QString());
    // This path names a file that is not in Images; the card must still print, without a picture.
    member("3", "C3", "Chitra", "/elsewhere/missing.jpg");
    member("4", "C4", "Devi", QString());

    auto *w = Windows::Show<frmMember>();
    ASSERT_TRUE(w->cmdPrint->isEnabled());
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 4);
    // The list is in membership order, so the first three rows are Asha, Bina and Chitra, and Devi
    // stays unticked.
    for (int i = 0; i < 3; ++i)
        w->Lv1->topLevelItem(i)->setCheckState(0, Qt::Checked);
    w->cmdPrint->click();
    auto *preview = Windows::Find<frmPrint1>();
    ASSERT_NE(preview, nullptr) << MsgBox::LastText().toStdString();
    EXPECT_TRUE(preview->layoutPath().endsWith("Reports/MemberShipCard.rpt"));
    EXPECT_EQ(preview->zoom(), 100);
    EXPECT_TRUE(preview->cmdPrint->isHidden());
    const QStringList texts = PreviewTexts(*preview->document());
    for (const char *t : {"C1-Asha", "C2-Bina", "C3-Chitra", "Test Tailors", "MEMBERSHIP CARD"})
        EXPECT_TRUE(texts.contains(QString::fromLatin1(t))) << t;
    EXPECT_FALSE(texts.contains("C4-Devi"));
    // The heading is printed once per card, so its count is the number of cards.
    EXPECT_EQ(texts.count("MEMBERSHIP CARD"), 3);
    EXPECT_EQ(PreviewImages(*preview->document()), 1);  // Asha's only
    EXPECT_FALSE(texts.contains("C:\\Photos\\asha.jpg"));  // the path object is not painted
    SaveWindowPng(preview, "frmPrint1_member_cards");
    EXPECT_TRUE(Report::RenderPage(*preview->document(), 0, 1.0).save(TestOutputDir() + "/member_cards_page1.png"));

    // Nothing ticked: the preview comes up without a card.
    Windows::CloseAll();
    // The newly opened window has no ticks, so the print button stages an empty selection.
    w = Windows::Show<frmMember>();
    w->cmdPrint->click();
    preview = Windows::Find<frmPrint1>();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(PreviewTexts(*preview->document()).count("MEMBERSHIP CARD"), 0);
    // The three rows of the first preview are gone, which shows that staging ran and cleared them.
    EXPECT_EQ(gLabelDb.scalar("SELECT count(*) FROM Cake").toInt(), 0);
    Windows::CloseAll();
}

}  // namespace
