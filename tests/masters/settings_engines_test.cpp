// The settings kept beside the options: additional fields, bill and report
// formats, voucher numbering with the renumbering of GST sale vouchers,
// trading account titles and the GST return settings.

#include <QtSql/QSqlQuery>

#include "common/Db.h"
#include "common/Settings.h"
#include "common/globals.h"
#include "masters/AdditionalFields.h"
#include "masters/BillFormats.h"
#include "masters/GstReturnSettings.h"
#include "masters/TradingTitles.h"
#include "masters/VoucherNumberingStore.h"
#include "support/TestEnv.h"

namespace {

using SettingsEnginesTest = CompanyTest;

// Runs the settings engines directly, with no window, and checks both what they return and what
// they leave in the tables. A typical test writes through an engine's Apply or Save, then reads
// back through Load, or past the engine with raw SQL through one(), so that a wrong Load can't
// cover up a wrong write. Report formats live in gCatalogDb, the other settings in gCompanyDb.
// Steps within a test build on each other: later counts and keys hold only because of the rows
// that earlier steps stored or deleted.
QVariant one(const QString &sql, const QVariantList &p = {})
{
    return gCompanyDb.scalar(sql, p);
}

// ---- additional fields ----

TEST_F(SettingsEnginesTest, AdditionalApplyReplacesTheKindsRowAndKeepsHiddenCaptions)
{
    using namespace AdditionalFields;
    // One Definition is changed and applied again throughout the test, so whatever a step doesn't
    // touch carries over from the step before.
    Definition d;
    d.count = 5;
    for (int k = 0; k < kFields; ++k)
        d.captions[k] = QStringLiteral("Cap %1").arg(k + 1);
    d.numeric[1] = true;
    // Arrays count from 0 but references from 1: formulas[2] belongs to the third field, and it
    // multiplies the first by the second. The pieces join to "{F01}*{F02}".
    d.formulas[2] = FieldReference(1) + Token(Operator::Multiply) + FieldReference(2);
    Apply(gCompanyDb, QStringLiteral("Items"), d);
    d.count = 3;  // rows 4 and 5 hidden, their captions still stored
    // A caption of 60 characters is not refused. It comes back cut to kCaptionLength, as the size
    // check below shows.
    d.captions[0] = QString(60, QLatin1Char('x'));
    Apply(gCompanyDb, QStringLiteral("Items"), d);
    // Two Apply calls for one kind must leave one row. With a second row, Load would have two
    // definitions to pick from.
    EXPECT_EQ(one(QStringLiteral("SELECT count(*) FROM Additional WHERE MasterType = 'Items'")).toInt(), 1);
    const std::optional<Definition> back = Load(gCompanyDb, QStringLiteral("Items"));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->count, 3);
    EXPECT_EQ(back->captions[0].size(), kCaptionLength);
    // Captions are stored past the count: with count 3, indexes 3 and 4 are out of use, yet their
    // text is still there to be read.
    EXPECT_EQ(back->captions[3], QStringLiteral("Cap 4"));
    EXPECT_EQ(back->captions[4], QStringLiteral("Cap 5"));
    EXPECT_TRUE(back->numeric[1]);
    EXPECT_FALSE(back->numeric[0]);
    EXPECT_EQ(back->formulas[2], QStringLiteral("{F01}*{F02}"));

    // A second kind is stored first, so that the removal of Items can be seen to stop at its own
    // row.
    Apply(gCompanyDb, QStringLiteral("Accounts"), d);
    d.count = 0;  // removes the row, leaves other kinds
    Apply(gCompanyDb, QStringLiteral("Items"), d);
    EXPECT_FALSE(Load(gCompanyDb, QStringLiteral("Items")).has_value());
    EXPECT_TRUE(Load(gCompanyDb, QStringLiteral("Accounts")).has_value());
}

TEST_F(SettingsEnginesTest, AdditionalApplyIsAllOrNothing)
{
    using namespace AdditionalFields;
    Definition d;
    d.count = 2;
    Apply(gCompanyDb, QStringLiteral("Sale"), d);
    // From here each insert into Additional fails while deletes still work, so the first Apply has
    // to come before the trigger. ABORT undoes just the failing statement and leaves an open
    // transaction open. The row deleted earlier therefore comes back only if Apply rolls the whole
    // transaction back.
    gCompanyDb.exec(QStringLiteral("CREATE TRIGGER noAdd BEFORE INSERT ON Additional BEGIN SELECT RAISE(ABORT, 'full'); END"));
    d.count = 4;
    EXPECT_THROW(Apply(gCompanyDb, QStringLiteral("Sale"), d), DbError);
    // The delete rolled back with the failed add: the old definition stands.
    ASSERT_TRUE(Load(gCompanyDb, QStringLiteral("Sale")).has_value());
    EXPECT_EQ(Load(gCompanyDb, QStringLiteral("Sale"))->count, 2);
}

TEST_F(SettingsEnginesTest, FormulaTokensAndFieldReferences)
{
    using namespace AdditionalFields;
    // The word operator carries its own spaces, since "{F02}mod2" would run together. The sign
    // operators need none.
    EXPECT_EQ(Token(Operator::Mod), QStringLiteral(" mod "));
    EXPECT_EQ(Token(Operator::Multiply), QStringLiteral("*"));
    EXPECT_EQ(Token(Operator::Power), QStringLiteral("^"));
    EXPECT_EQ(Token(Operator::Percent), QStringLiteral("%"));
    // The number is padded to two digits, so 3 gives F03 and 10 gives F10.
    EXPECT_EQ(FieldReference(3), QStringLiteral("{F03}"));
    EXPECT_EQ(FieldReference(10), QStringLiteral("{F10}"));
    EXPECT_EQ(FieldListLine(3, QStringLiteral("Width")), QStringLiteral("F03 - Width"));
    // The reference is taken from the number at the head of the line; the caption after it has no
    // say. An empty line gives an empty reference, not a pair of empty braces.
    EXPECT_EQ(ReferenceOfLine(FieldListLine(3, QStringLiteral("anything"))), QStringLiteral("{F03}"));
    EXPECT_EQ(ReferenceOfLine(QString()), QString());
    // Size and both ends are fixed here. Adding a kind means raising the 28, and the additional
    // fields window expects to open on Items.
    EXPECT_EQ(MasterTypes().size(), 28);
    EXPECT_EQ(MasterTypes().first(), QStringLiteral("Items"));
    EXPECT_EQ(MasterTypes().last(), QStringLiteral("Quotation"));
}

// ---- bill and report formats ----

TEST_F(SettingsEnginesTest, FormatPathIsABareFileName)
{
    // One call of StoredPath: the format's kind, the path as typed and the text that should be
    // stored.
    struct Case {
        const char *kind, *typed, *stored;
    };
    // What follows the last slash or backslash is kept, so "Reports/" leaves nothing, and ".."
    // counts as no file name either. Barcode formats then get "Report/" in front. As the folder is
    // dropped first, "Report\Catalogue.rpt" doesn't end up with the prefix twice.
    const Case cases[] = {
        {"Order", "/home/shop/layouts/Bill.rpt", "Bill.rpt"},
        {"Order", "C:\\Reports\\Bill.rpt", "Bill.rpt"},
        {"Order", "../../etc/passwd", "passwd"},
        {"Order", "..", ""},
        {"Order", "Reports/", ""},
        {"Order", "", ""},
        {"Barcode", "/tmp/Catalogue.rpt", "Report/Catalogue.rpt"},
        {"Barcode", "Report\\Catalogue.rpt", "Report/Catalogue.rpt"},
        {"Sale", "Bill A.rpt", "Bill A.rpt"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(BillFormats::StoredPath(QString::fromUtf8(c.kind), QString::fromUtf8(c.typed)), QString::fromUtf8(c.stored))
            << c.kind << " " << c.typed;
    for (const char *k : {"Sale", "GST Voucher", "Stock Receive", "Labels", "Barcode", "Cheque"})
        EXPECT_TRUE(BillFormats::Kinds().contains(QString::fromLatin1(k))) << k;
    // The formats window starts on the first kind, so the order of this list can be seen by the
    // user.
    EXPECT_EQ(BillFormats::Kinds().first(), QStringLiteral("Order"));
}

TEST_F(SettingsEnginesTest, FormatUpdateKeepsItsKeyAndSearchTakesTextLiterally)
{
    gCatalogDb.exec(QStringLiteral("DELETE FROM Design"));  // without the shipped order formats
    using namespace BillFormats;
    // Key 0 stands for a format not yet stored. This one is given a folder on purpose: Save itself
    // must strip it, as the path read back is "a.rpt".
    Format a{0, QStringLiteral("100% Bill"), QStringLiteral("Order"), true, QStringLiteral("/x/a.rpt")};
    Format b{0, QStringLiteral("100x Bill"), QStringLiteral("Order"), true, QStringLiteral("b.rpt")};
    Format c{0, QStringLiteral("My_Bill"), QStringLiteral("GST Voucher"), false, QStringLiteral("c.rpt")};
    Format d{0, QStringLiteral("MyXBill"), QStringLiteral("GST Voucher"), false, QStringLiteral("d.rpt")};
    // Goes through pointers because Save writes the new key into the Format it is given. With
    // copies, the ids used below would stay 0.
    for (Format *f : {&a, &b, &c, &d})
        ASSERT_EQ(Save(gCatalogDb, *f, false), SaveOutcome::Saved);
    EXPECT_EQ(b.id, a.id + 1);
    EXPECT_EQ(Load(gCatalogDb, a.id)->path, QStringLiteral("a.rpt"));

    // A format without a title is refused before anything is written; the count of 4 further down
    // would otherwise be 5.
    Format none{0, QString(), QStringLiteral("Order"), false, QString()};
    EXPECT_EQ(Save(gCatalogDb, none, false), SaveOutcome::NoTitle);

    // Name and kind both change while the id stays, so the row must be found by its key alone. An
    // unchanged count shows that it was updated and not added again.
    b.name = QStringLiteral("Renamed");
    b.kind = QStringLiteral("Cheque");
    ASSERT_EQ(Save(gCatalogDb, b, true), SaveOutcome::Saved);
    const std::optional<Format> back = Load(gCatalogDb, b.id);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->name, QStringLiteral("Renamed"));
    EXPECT_EQ(back->kind, QStringLiteral("Cheque"));
    EXPECT_EQ(gCatalogDb.scalar(QStringLiteral("SELECT count(*) FROM Design")).toInt(), 4);

    // Both marked default; '%' and '_' match only themselves.
    EXPECT_EQ(Search(gCatalogDb, QString(), QString(), QStringLiteral("Y")).size(), 2);
    const QList<Format> pct = Search(gCatalogDb, QStringLiteral("100%"), QString(), QString());
    ASSERT_EQ(pct.size(), 1);
    EXPECT_EQ(pct.first().name, QStringLiteral("100% Bill"));
    // Lower-case "my_" and "gst" find "My_Bill" of kind "GST Voucher": case is ignored and part of
    // the kind is enough. "MyXBill" has the same kind and would be a second hit if the underscore
    // stood for any character.
    const QList<Format> under = Search(gCatalogDb, QStringLiteral("my_"), QStringLiteral("gst"), QString());
    ASSERT_EQ(under.size(), 1);
    EXPECT_EQ(under.first().name, QStringLiteral("My_Bill"));

    Delete(gCatalogDb, c.id);
    EXPECT_FALSE(Load(gCatalogDb, c.id).has_value());
    // Key 0 belongs to no stored row, so this delete changes nothing: four rows less the one
    // deleted above leave three.
    Delete(gCatalogDb, 0);
    EXPECT_EQ(gCatalogDb.scalar(QStringLiteral("SELECT count(*) FROM Design")).toInt(), 3);
}

// ---- voucher numbering ----

TEST_F(SettingsEnginesTest, EachVoucherTypeToItsColumnOrNone)
{
    using namespace VoucherNumberingStore;
    // Types missing from this table have no column. value() then gives an empty string, which is
    // what ColumnOf must return for them. Two columns don't bear the name of their type: "Stock
    // Issue" uses OT4 and "POS" uses CashPayment.
    const QHash<QString, QString> expected{
        {"Purchase", "Purchase"},     {"Sale", "Sale"},           {"PurchaseReturn", "PurchaseReturn"},
        {"SaleReturn", "SaleReturn"}, {"SaleChallan", "SaleChallan"}, {"Stock Issue", "OT4"},
        {"Payment", "Payment"},       {"Receipt", "Receipt"},     {"Journal", "Journal"},
        {"POS", "CashPayment"}};
    ASSERT_EQ(VoucherNumberingStore::VoucherTypes().size(), 20);
    int withColumn = 0;
    for (const QString &type : VoucherNumberingStore::VoucherTypes()) {
        EXPECT_EQ(ColumnOf(type), expected.value(type)) << type.toStdString();
        if (ColumnOf(type).isEmpty()) {
            // For a type without a column, the store reports failure and the read gives no value,
            // so a caller can tell this from a stored mode.
            EXPECT_FALSE(StoreMode(gCompanyDb, type, QStringLiteral("Manual")));
            EXPECT_FALSE(ModeOf(gCompanyDb, type).has_value());
        } else {
            ++withColumn;
            // Steps through the modes so that types in a row don't all get the same one. The
            // remainder keeps the index inside the list when there are more types than modes.
            const QString mode = Modes().at(withColumn % Modes().size());
            EXPECT_TRUE(StoreMode(gCompanyDb, type, mode));
            EXPECT_EQ(ModeOf(gCompanyDb, type).value_or(QString()), mode) << type.toStdString();
        }
    }
    EXPECT_EQ(withColumn, 10);
    // All modes share a single row with one column for each type, so ten stores must not add rows.
    EXPECT_EQ(one(QStringLiteral("SELECT count(*) FROM VoucherNumbering")).toInt(), 1);
}

TEST_F(SettingsEnginesTest, NumberingTableWithoutItsRowGetsIt)
{
    // An UPDATE on an empty table changes no row and raises no error, so the mode would be lost
    // unseen. StoreMode has to create the row itself.
    gCompanyDb.exec(QStringLiteral("DELETE FROM VoucherNumbering"));
    EXPECT_TRUE(VoucherNumberingStore::StoreMode(gCompanyDb, QStringLiteral("SaleReturn"), QStringLiteral("TypeWise")));
    EXPECT_EQ(one(QStringLiteral("SELECT count(*) FROM VoucherNumbering")).toInt(), 1);
    EXPECT_EQ(one(QStringLiteral("SELECT SaleReturn FROM VoucherNumbering")).toString(), QStringLiteral("TypeWise"));
}

TEST_F(SettingsEnginesTest, RenumberingPassword)
{
    using namespace VoucherNumberingStore;
    Settings::setValue(PasswordSettingKey(), QString());
    // While no password is set, a typed answer is told apart from a wrong one.
    EXPECT_EQ(CheckPassword(QStringLiteral("anything")), PasswordCheck::NotSetUp);
    // The empty answer equals the empty setting here, yet it is not accepted. Blank input has to
    // be sorted out before the comparison.
    EXPECT_EQ(CheckPassword(QString()), PasswordCheck::Silent);
    Settings::setValue(PasswordSettingKey(), QStringLiteral("s3cret"));
    // "0" is treated like an empty answer: nothing is accepted and nothing is reported as invalid.
    EXPECT_EQ(CheckPassword(QStringLiteral("0")), PasswordCheck::Silent);
    EXPECT_EQ(CheckPassword(QString()), PasswordCheck::Silent);
    // The comparison is exact, so a difference in case alone makes the answer invalid.
    EXPECT_EQ(CheckPassword(QStringLiteral("S3CRET")), PasswordCheck::Invalid);
    EXPECT_EQ(CheckPassword(QStringLiteral("s3cret")), PasswordCheck::Accepted);
}

TEST_F(SettingsEnginesTest, LeadingBillNumbers)
{
    using VoucherNumberingStore::LeadingBillNumber;
    struct Case {
        const char *bill;
        // No value means that the bill doesn't begin with a number, which is not the same as
        // beginning with 0.
        std::optional<double> n;
    };
    // Leading spaces are skipped and reading stops at the first character that can't belong to the
    // number: "  42/A" gives 42 and "12.5x" gives 12.5. A letter in front gives no value, even if
    // digits follow.
    const Case cases[] = {{"17", 17.0},         {"  42/A", 42.0},    {"12.5x", 12.5},
                          {"INV-5", std::nullopt}, {"", std::nullopt}, {"A17", std::nullopt},
                          {".5", 0.5}};
    for (const Case &c : cases)
        EXPECT_EQ(LeadingBillNumber(QString::fromLatin1(c.bill)), c.n) << c.bill;
}

TEST_F(SettingsEnginesTest, RenumberingWritesSaleVouchersAndTheirLinesOnly)
{
    // A voucher before renumbering; vchNo is the number it starts with.
    struct V {
        qint64 id;
        const char *kind;
        const char *bill;
        qint64 vchNo;
    };
    // The ids run from 1 to 5 because expected[] below is indexed by id - 1. Voucher 1 goes from 3
    // to 17 and voucher 5 from 7 to 23. Voucher 2 keeps 4, as "INV-5" has no leading number.
    // Vouchers 3 and 4 have usable bill numbers but are not sales, so they stay at 5 and 6.
    const V vouchers[] = {{1, "Sale", "17", 3}, {2, "Sale", "INV-5", 4}, {3, "Order", "9", 5}, {4, "Purchase", "88", 6},
                          {5, "Sale", " 23B", 7}};
    for (const V &v : vouchers) {
        gCompanyDb.exec(QStringLiteral("INSERT INTO Voucher (VoucherID, TransactionType, PurchaseBillNo, VchNo) VALUES (?,?,?,?)"),
                        {v.id, QString::fromLatin1(v.kind), QString::fromLatin1(v.bill), v.vchNo});
        // Two lines for each voucher, so that an update reaching just one of them would show.
        for (int line = 0; line < 2; ++line)
            gCompanyDb.exec(QStringLiteral("INSERT INTO Inventory (VoucherID, TransactionType, VchNo) VALUES (?,?,?)"),
                            {v.id, QString::fromLatin1(v.kind), v.vchNo});
    }
    const VoucherNumberingStore::RenumberResult r = VoucherNumberingStore::RenumberSaleVouchers(gCompanyDb);
    EXPECT_EQ(r.renumbered, 2);
    // Counts sales left as they were, here voucher 2; the order and the purchase are in neither
    // figure.
    EXPECT_EQ(r.kept, 1);
    const qint64 expected[] = {17, 4, 5, 6, 23};
    for (qint64 id = 1; id <= 5; ++id) {
        EXPECT_EQ(one(QStringLiteral("SELECT VchNo FROM Voucher WHERE VoucherID = ?"), {id}).toLongLong(), expected[id - 1]);
        // Asks for voucher and number together: a line left with the old number drops out, and the
        // count falls below 2.
        EXPECT_EQ(one(QStringLiteral("SELECT count(*) FROM Inventory WHERE VoucherID = ? AND VchNo = ?"), {id, expected[id - 1]})
                      .toInt(),
                  2)
            << id;
    }
    EXPECT_TRUE(VoucherNumberingStore::RenumberMessage(r).startsWith(QStringLiteral("Update Sucessfully")));
    EXPECT_TRUE(VoucherNumberingStore::RenumberMessage(r).contains(QLatin1String("1 voucher")));
    // With nothing kept, the message is the bare sentence without a remark about kept vouchers.
    EXPECT_EQ(VoucherNumberingStore::RenumberMessage({3, 0}), QStringLiteral("Update Sucessfully"));
}

// ---- trading account titles ----

TEST_F(SettingsEnginesTest, TradingTitleSaveUpdateAndDelete)
{
    using namespace TradingTitles;
    // Text that is no number reads as 0 here, without complaint. A ratio must therefore pass
    // GpRatioRefusal first, or "abc" would be taken for a ratio of 0.
    EXPECT_EQ(BoxNumber(QStringLiteral("12.5")), 12.5);
    EXPECT_EQ(BoxNumber(QStringLiteral("")), 0.0);
    EXPECT_EQ(BoxNumber(QStringLiteral("abc")), 0.0);
    // The ratio is a rate, read as the amount boxes read a figure: a text
    // that is none is refused naming the box, never read as the number it
    // begins with.
    EXPECT_TRUE(GpRatioRefusal(QStringLiteral("12.5")).isEmpty());
    EXPECT_EQ(GpRatioRefusal(QStringLiteral("12.5%")), AmountText::NotARateMessage(QStringLiteral("GP Ratio"), QStringLiteral("12.5%")));
    // Commas are checked for their places: "1,2,00" is not read as 1200.
    EXPECT_EQ(GpRatioRefusal(QStringLiteral("1,2,00")), AmountText::NotARateMessage(QStringLiteral("GP Ratio"), QStringLiteral("1,2,00")));
    EXPECT_EQ(GpRatioRefusal(QStringLiteral("-5")), AmountText::BelowZeroMessage(QStringLiteral("GP Ratio")));
    // The account is listed as "Sales", so the look-up ignores case.
    const std::optional<qint64> sales = AccountIdByName(gCompanyDb, QStringLiteral("SALES"));
    ASSERT_TRUE(sales.has_value());
    EXPECT_FALSE(AccountIdByName(gCompanyDb, QStringLiteral("No Such Account")).has_value());

    Title empty{0, QStringLiteral("Nothing"), 0, {}};
    EXPECT_EQ(Save(gCompanyDb, empty, false), SaveOutcome::NoLines);
    EXPECT_EQ(one(QStringLiteral("SELECT count(*) FROM TradingSettings")).toInt(), 0);

    // The serial numbers 2, 0, 1 are out of order and one account appears twice. Both must be
    // stored as given, neither sorted nor merged.
    Title t{0, QStringLiteral("Trading A/c 12.5%"), BoxNumber(QStringLiteral("12.5")),
            {{*sales, QStringLiteral("Right"), 2, QStringLiteral("Sales")},
             {5, QStringLiteral("Left"), 0, QStringLiteral("Purchase")},
             {*sales, QStringLiteral("Right"), 1, QStringLiteral("Sales")}}};
    ASSERT_EQ(Save(gCompanyDb, t, false), SaveOutcome::Saved);
    EXPECT_EQ(t.id, 1);
    Title second{0, QStringLiteral("A 4%"), 4, {{5, QStringLiteral("Left"), 0, QStringLiteral("Purchase")}}};
    Save(gCompanyDb, second, false);
    EXPECT_EQ(second.id, 2);

    t.name = QStringLiteral("Renamed");
    // Drops the line with serial number 1. The update has to replace the stored lines: adding the
    // two that remain to the old three would give five.
    t.lines.removeLast();
    ASSERT_EQ(Save(gCompanyDb, t, true), SaveOutcome::Saved);
    EXPECT_EQ(t.id, 1);
    const std::optional<Title> back = Load(gCompanyDb, 1);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->name, QStringLiteral("Renamed"));
    EXPECT_EQ(back->gpRatio, 12.5);
    ASSERT_EQ(back->lines.size(), 2);
    EXPECT_EQ(back->lines[0].srNo, 2);  // list order, whatever the serial numbers
    EXPECT_EQ(back->lines[1].side, QStringLiteral("Left"));

    const QList<TitleRow> list = List(gCompanyDb);
    ASSERT_EQ(list.size(), 2);
    // The list doesn't follow the keys: "A 4%" has key 2 but stands before "Renamed" with key 1,
    // which fits an order by name.
    EXPECT_EQ(list[0].name, QStringLiteral("A 4%"));

    // An update whose lines were all removed keeps the stored rows.
    t.lines.clear();
    EXPECT_EQ(Save(gCompanyDb, t, true), SaveOutcome::NoLines);
    EXPECT_EQ(Load(gCompanyDb, 1)->lines.size(), 2);

    // Once 2 is gone the highest key is 1, so the next title gets 1 + 1 = 2. A key remembered from
    // before the delete would now lead to another title.
    Delete(gCompanyDb, 2);
    Title third{0, QStringLiteral("Again"), 0, {{5, QStringLiteral("Left"), 0, QStringLiteral("Purchase")}}};
    Save(gCompanyDb, third, false);
    EXPECT_EQ(third.id, 2);  // the highest key deleted is taken again
}

// ---- GST return settings ----

TEST_F(SettingsEnginesTest, GstSettingsCopyTheConsultantsMailAndLeaveTheQrSwitch)
{
    using namespace GstReturnSettings;
    // The choices come from the Salesman table, where OT1 holds the mail address. It is emptied so
    // that the list below can be compared whole.
    gCompanyDb.exec(QStringLiteral("DELETE FROM Salesman"));
    gCompanyDb.exec(QStringLiteral("INSERT INTO Salesman (SalesmanName, OT1) VALUES ('Mehta & Co', 'ca@mehta.in'), "
                                   "('No Mail', NULL)"));
    // ON3 is in the same row that Apply writes. It is set to 1 as a marker and must still be 1
    // after three calls.
    gCompanyDb.exec(QStringLiteral("UPDATE Options1 SET ON3 = 1"));
    EXPECT_EQ(ConsultantChoices(gCompanyDb),
              (QStringList{kNoConsultant, QStringLiteral("Mehta & Co"), QStringLiteral("No Mail")}));

    // The consultant is found whatever the case of the name, and Apply returns the address it
    // copied.
    EXPECT_EQ(Apply(gCompanyDb, true, QStringLiteral("mehta & co")), QStringLiteral("ca@mehta.in"));
    std::optional<Stored> s = Read(gCompanyDb);
    ASSERT_TRUE(s.has_value());
    EXPECT_TRUE(s->askFreeze);
    EXPECT_EQ(s->email, QStringLiteral("ca@mehta.in"));

    // Choosing no consultant must also clear the copied address, or the previous consultant's mail
    // would stay behind.
    Apply(gCompanyDb, false, kNoConsultant);
    s = Read(gCompanyDb);
    EXPECT_FALSE(s->askFreeze);
    EXPECT_EQ(s->consultant, kNoConsultant);
    EXPECT_EQ(s->email, QString());
    Apply(gCompanyDb, false, QStringLiteral("No Mail"));
    EXPECT_EQ(Read(gCompanyDb)->email, QString());
    EXPECT_EQ(one(QStringLiteral("SELECT ON3 FROM Options1")).toInt(), 1);
    EXPECT_EQ(one(QStringLiteral("SELECT count(*) FROM Options1")).toInt(), 1);

    // Any stored value but "N" or empty asks to freeze.
    for (const char *v : {"Y", "x"}) {
        // OT1 of Options1 holds the freeze answer; it has nothing to do with OT1 of Salesman,
        // which holds the mail.
        gCompanyDb.exec(QStringLiteral("UPDATE Options1 SET OT1 = ?"), {QString::fromLatin1(v)});
        EXPECT_TRUE(Read(gCompanyDb)->askFreeze) << v;
    }
    gCompanyDb.exec(QStringLiteral("UPDATE Options1 SET OT1 = ''"));
    EXPECT_FALSE(Read(gCompanyDb)->askFreeze);

    // Without its row, Read gives no value, so callers must test before using the result. Apply
    // then adds the row, and a plain UPDATE would not be enough.
    gCompanyDb.exec(QStringLiteral("DELETE FROM Options1"));
    EXPECT_FALSE(Read(gCompanyDb).has_value());
    Apply(gCompanyDb, true, kNoConsultant);
    EXPECT_EQ(one(QStringLiteral("SELECT count(*) FROM Options1")).toInt(), 1);
}

}  // namespace
