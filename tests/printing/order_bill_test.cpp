// The order bill's print buffer: the charges block of the worked example,
// measurements last first, the caption by the party's GSTIN, the amount in
// words, the party and firm columns, and the measurement rows of each line.

#include <QtGui/QImage>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include "common/Db.h"
#include "common/globals.h"
#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "printing/OrderBillBuffer.h"
#include "printing/ReportEngine.h"
#include "printing/frmPrint1.h"
#include "printing/frmPrintBill.h"
#include "support/TestEnv.h"

namespace {

// Checks the order bill in three stages: the texts built by ChargesBlock and LineMeasurements, the
// Printing and Printing1 rows that Stage writes from them, and the page the preview paints from
// those rows. Each test starts from its own copy of this sample order and may change it before
// staging. The sample's figures reappear as literal text in the expectations, so a change here has
// to be carried through to them.
OrderBillBuffer::Order sampleOrder()
{
    OrderBillBuffer::Order o;
    o.date = QDate(2026, 12, 5);
    o.partyName = QStringLiteral("Ravi Kumar");
    // Must equal the AccountID inserted by the database tests, where the party's city, GSTIN and
    // mobile come from.
    o.accountId = 501;
    o.billNo = QStringLiteral("O-7");
    o.vchNo = QStringLiteral("7");
    o.tryDate = QStringLiteral("10-12-2026");
    o.deliveryDate = QStringLiteral("15-12-2026");
    o.balanceCaption = QStringLiteral("Balance : 500.00 Dr.");
    o.netAmount = QStringLiteral("1580");
    o.totalBasic = QStringLiteral("1500");
    o.totalQty = QStringLiteral("2.50");
    o.roundOff = QStringLiteral("0.4");
    // Packing is 2% of 1500, which gives 30, and prints with its basis and rate. Freight has no
    // basis and a rate of 0, so it prints as a bare name with its sign.
    o.charges = {{QStringLiteral("Packing"), QStringLiteral("1500"), QStringLiteral("2"), QStringLiteral("%"), QStringLiteral("+"), QStringLiteral("30")},
                 {QStringLiteral("Freight"), QString(), QString(), QStringLiteral("0"), QStringLiteral("+"), QStringLiteral("50")}};
    OrderBillBuffer::Line shirt;
    shirt.kind = QStringLiteral("O");
    shirt.itemName = QStringLiteral("Shirt");
    shirt.qty = QStringLiteral("1");
    shirt.amount = QStringLiteral("1000");
    shirt.taxableAmt = QStringLiteral("952.38");
    shirt.itemId = QStringLiteral("11");
    shirt.transactionId = QStringLiteral("1");
    // The copy keeps item 11, so both lines are for the same item and only the transaction id
    // tells them apart.
    OrderBillBuffer::Line trouser = shirt;
    trouser.itemName = QStringLiteral("Trouser");
    trouser.transactionId = QStringLiteral("2");
    o.lines = {shirt, trouser};
    // The first value is the item id and the last the transaction id. Chest and Length therefore
    // belong to the shirt (1) and Waist to the trouser (2).
    o.measurements = {{QStringLiteral("11"), QStringLiteral("Chest"), QStringLiteral("40"), QStringLiteral("Slim"), QStringLiteral("1")},
                      {QStringLiteral("11"), QStringLiteral("Length"), QStringLiteral("28"), QStringLiteral("Regular"), QStringLiteral("1")},
                      {QStringLiteral("11"), QStringLiteral("Waist"), QStringLiteral("32"), QString(), QStringLiteral("2")}};
    return o;
}

}  // namespace

// Calls the text builders directly, without a database, so a failure here points at the formatting
// and not at the staging.
TEST(OrderBillBufferRules, ChargesBlockAndMeasurementsLastFirst)
{
    const OrderBillBuffer::Order o = sampleOrder();
    const auto [names, amounts] = OrderBillBuffer::ChargesBlock(o.charges, o.roundOff);
    // Each entry starts with a carriage return in both texts, so the third name, Round Off, stands
    // level with the third amount, 0.40. An entry missing from one text would shift the rest.
    EXPECT_EQ(names, QStringLiteral("\r(+) Packing 1500 X 2%\r+ Freight\r(+) Round Off"));
    EXPECT_EQ(amounts, QStringLiteral("\r30.00\r50.00\r0.40"));
    // A negative round off changes the caption to (-), and the amount keeps its own minus sign as
    // well.
    EXPECT_EQ(OrderBillBuffer::ChargesBlock({}, QStringLiteral("-0.3")).first, QStringLiteral("\r(-) Round Off"));
    EXPECT_EQ(OrderBillBuffer::ChargesBlock({}, QStringLiteral("-0.3")).second, QStringLiteral("\r-0.30"));
    // A zero round off adds no entry at all, not even the leading carriage return.
    EXPECT_EQ(OrderBillBuffer::ChargesBlock({}, QStringLiteral("0")).first, QString());
    const auto m = OrderBillBuffer::LineMeasurements(o.lines[0], o.measurements);
    // Here the carriage return follows each entry, unlike in the charges block. Waist is absent
    // because its transaction id is 2.
    EXPECT_EQ(m.parameters, QStringLiteral("Length\rChest\r"));
    EXPECT_EQ(m.values, QStringLiteral("28\r40\r"));
    EXPECT_EQ(m.styles, QStringLiteral("Regular\rSlim\r"));
    // The texts the shipped formats print keep the order the measurements were taken in.
    EXPECT_EQ(m.parametersAsTaken, QStringLiteral("Chest\rLength\r"));
    EXPECT_EQ(m.valuesAsTaken, QStringLiteral("40\r28\r"));
    EXPECT_EQ(m.stylesAsTaken, QStringLiteral("Slim\rRegular\r"));
}

class OrderBillTest : public CompanyTest {};

// Fills the firm and party tables, stages the sample and reads both buffer tables back, then
// stages again with the GSTIN flag set to see the caption change and the old rows replaced.
TEST_F(OrderBillTest, StagesOneRowPerLineWithTheWholeBillAndTheLinesMeasurements)
{
    // Clears the firm rows already there, so the firm columns can only come from the row inserted
    // next.
    gCompanyDb.exec(QStringLiteral("DELETE FROM Company"));
    // ITPAN is NULL so that the check of c9 can show how a missing value is staged.
    gCompanyDb.exec(QStringLiteral("INSERT INTO Company (CompanyName, Address, City, DutyType, ITPAN, SubName) "
                                   "VALUES ('Test Tailors', 'Main Road', 'Pune', '27AAAAA0000A1Z5', NULL, '27')"));
    gCompanyDb.exec(QStringLiteral("INSERT INTO Account (AccountID, AccountName, Address, City, OT21, mobile) "
                                   "VALUES (501, 'Ravi Kumar', 'Camp', 'Pune', '27ABCDE1234F1Z5', '9800000002')"));
    // A leftover row from an earlier bill. The exact list of Printing1 rows compared further down
    // fails if Stage leaves it in place.
    gCatalogDb.exec(QStringLiteral("INSERT INTO Printing1 (N1, T16) VALUES (9, 'old')"));
    OrderBillBuffer::Order o = sampleOrder();
    OrderBillBuffer::Stage(gCatalogDb, gCompanyDb, o);
    // The checks below read values by position, so a column added in the middle of this list
    // shifts the indexes after it.
    QSqlQuery q = gCatalogDb.query(QStringLiteral("SELECT N1, T16, t1, t4, T6, OT22, t9, T32, M2, M3, M7, M15, T35, T45, c1, c7, c9, c11, N13, T27, FromDate "
                                                  "FROM Printing ORDER BY N1"));
    // M20 to M22 hold the measurements as taken, while M15, checked below, holds the same names
    // last first.
    EXPECT_EQ(gCatalogDb.scalar(QStringLiteral("SELECT M20 || '|' || M21 || '|' || M22 FROM Printing WHERE N1 = 1")).toString(),
              QStringLiteral("Chest\rLength\r|40\r28\r|Slim\rRegular\r"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 1);
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("Shirt"));
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("Ravi Kumar"));
    EXPECT_EQ(q.value(3).toString(), QStringLiteral("Pune"));
    EXPECT_EQ(q.value(4).toString(), QStringLiteral("27ABCDE1234F1Z5"));
    EXPECT_EQ(q.value(5).toString(), QStringLiteral("9800000002"));
    // The order date is staged twice: day first as text here, and in ISO form in FromDate, checked
    // at index 20.
    EXPECT_EQ(q.value(6).toString(), QStringLiteral("05-12-2026"));
    // The account does have a GSTIN, yet the caption is the retail one because the order's
    // partyHasGstin was not set. The flag decides, not the account row.
    EXPECT_EQ(q.value(7).toString(), QStringLiteral("RETAIL INVOICE"));
    EXPECT_EQ(q.value(8).toString(), QStringLiteral("\r(+) Packing 1500 X 2%\r+ Freight\r(+) Round Off"));
    EXPECT_EQ(q.value(9).toString(), QStringLiteral("\r30.00\r50.00\r0.40"));
    // Only one word of 1580 in words is checked, so the exact phrasing is left open.
    EXPECT_TRUE(q.value(10).toString().contains(QStringLiteral("Thousand")));
    EXPECT_EQ(q.value(11).toString(), QStringLiteral("Length\rChest\r"));
    // The net amount is brought to two decimals, from 1580 to 1580.00, whereas the quantity
    // checked next loses its trailing zero, from 2.50 to 2.5.
    EXPECT_EQ(q.value(12).toString(), QStringLiteral("1580.00"));
    EXPECT_EQ(q.value(13).toString(), QStringLiteral("2.5"));
    EXPECT_EQ(q.value(14).toString(), QStringLiteral("Test Tailors"));
    EXPECT_EQ(q.value(15).toString(), QStringLiteral("27AAAAA0000A1Z5"));
    EXPECT_EQ(q.value(16).toString(), QString());  // as text: empty, not null
    EXPECT_FALSE(q.value(16).isNull());
    EXPECT_EQ(q.value(17).toString(), QStringLiteral("27"));
    EXPECT_EQ(q.value(18).toInt(), 7);
    EXPECT_EQ(q.value(19).toString(), QStringLiteral("952.38"));
    EXPECT_EQ(q.value(20).toString(), QStringLiteral("2026-12-05"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("Trouser"));
    EXPECT_EQ(q.value(11).toString(), QStringLiteral("Waist\r"));
    // Two order lines give exactly two rows, with the bill's own columns repeated on each.
    EXPECT_FALSE(q.next());

    // Printing1: only this order's measurement rows, each under the line it belongs to.
    QSqlQuery m = gCatalogDb.query(QStringLiteral("SELECT N1, T15, T16, T17, T18, T19, N13 FROM Printing1 ORDER BY rowid"));
    QStringList rows;
    while (m.next())
        rows << QStringLiteral("%1|%2|%3|%4|%5|%6|%7").arg(m.value(0).toInt()).arg(m.value(1).toString(), m.value(2).toString(), m.value(3).toString(),
                                                             m.value(4).toString(), m.value(5).toString()).arg(m.value(6).toInt());
    // Rows are read in the order they were inserted, which is the order the measurements were
    // taken in. The first number is the line's N1 in Printing, and the missing style of Waist
    // shows as an empty field.
    EXPECT_EQ(rows, (QStringList{QStringLiteral("1|Shirt|Chest|40|Slim|O|7"), QStringLiteral("1|Shirt|Length|28|Regular|O|7"),
                                 QStringLiteral("2|Trouser|Waist|32||O|7")}));

    o.partyHasGstin = true;
    // The second staging replaces the first: Printing1 still counts 3 rows below, not 6.
    OrderBillBuffer::Stage(gCatalogDb, gCompanyDb, o);
    EXPECT_EQ(gCatalogDb.scalar(QStringLiteral("SELECT T32 FROM Printing LIMIT 1")).toString(), QStringLiteral("TAX INVOICE"));
    EXPECT_EQ(gCatalogDb.scalar(QStringLiteral("SELECT count(*) FROM Printing1")).toInt(), 3);
}

// Goes the user's way from a staged bill through the format dialog to the preview, then checks the
// texts painted on the first page.
TEST_F(OrderBillTest, ShippedOrderFormatsPreviewTheBillAtOneHundredTenPercent)
{
    gCompanyDb.exec(QStringLiteral("DELETE FROM Company"));
    gCompanyDb.exec(QStringLiteral("INSERT INTO Company (CompanyName, Address, City, mobile, DutyType) "
                                   "VALUES ('Test Tailors', 'Main Road', 'Pune', '9800000001', '27AAAAA0000A1Z5')"));
    gCompanyDb.exec(QStringLiteral("INSERT INTO Account (AccountID, AccountName, Address, City, OT21) VALUES (501, 'Ravi Kumar', 'Camp', 'Pune', '27ABCDE1234F1Z5')"));
    gCompanyDb.exec(QStringLiteral("UPDATE Options SET ON13 = 0"));
    gCompanyDb.exec(QStringLiteral("UPDATE Options1 SET ON3 = 0"));
    OrderBillBuffer::Order o = sampleOrder();
    o.partyHasGstin = true;
    o.lines[0].description = QStringLiteral("Full sleeve, two pockets");
    // The prices 1000 and 500 add up to the sample's basic total of 1500.
    o.lines[0].price = QStringLiteral("1000");
    o.lines[1].price = QStringLiteral("500");
    o.lines[1].amount = QStringLiteral("500");
    o.receipt = QStringLiteral("1000");
    // The net amount of 1580 less the receipt of 1000 leaves 580, which the page must show as
    // 580.00.
    o.balance = QStringLiteral("580");
    OrderBillBuffer::Stage(gCatalogDb, gCompanyDb, o);

    // Set before the dialog is shown, since the format list is expected to hold the order formats
    // as soon as it opens.
    gPrintFormatType = QStringLiteral("Order");
    auto *dlg = Windows::Show<frmPrintBill>();
    ASSERT_GE(dlg->cboFormat->count(), 2);
    EXPECT_EQ(dlg->cboFormat->itemText(0), QStringLiteral("Order A4"));
    EXPECT_EQ(dlg->cboFormat->itemText(1), QStringLiteral("Order A5"));
    dlg->txtVoucherID->setText(QStringLiteral("7"));
    dlg->formatlocation();
    dlg->cmdPreview->click();
    auto *preview = Windows::Find<frmPrint1>();
    // If no preview opened, the last message box text is printed as the likely reason.
    ASSERT_TRUE(preview) << MsgBox::LastText().toStdString();
    EXPECT_EQ(preview->zoom(), 110);
    QStringList texts;
    // Collects each painted text whole. The search below needs exact matches, so a charge must be
    // painted as its own text, without the carriage return that joins the entries in the buffer.
    for (const Report::PaintOp &op : preview->document()->pages[0].ops)
        if (op.kind == Report::PaintOp::Text)
            texts << op.text;
    for (const QString &t : {QStringLiteral("Original For Buyer"), QStringLiteral("TAX INVOICE"), QStringLiteral("Ravi Kumar"), QStringLiteral("Shirt"),
                             QStringLiteral("Length"), QStringLiteral("Chest"), QStringLiteral("(+) Packing 1500 X 2%"), QStringLiteral("0.40"),
                             QStringLiteral("1580.00"), QStringLiteral("580.00")})
        EXPECT_TRUE(texts.contains(t)) << t.toStdString();
    // The bill prints the measurements in the order they were taken.
    EXPECT_EQ(texts.indexOf(QStringLiteral("Chest")) + 1, texts.indexOf(QStringLiteral("Length")));
    SaveWindowPng(dlg, QStringLiteral("frmPrintBill_order"));
    SaveWindowPng(preview, QStringLiteral("frmPrint1_order_bill"));
    // Scale 1.1 is the same 110 percent the preview opens at.
    EXPECT_TRUE(Report::RenderPage(*preview->document(), 0, 1.1).save(TestOutputDir() + QStringLiteral("/order_bill_page1.png")));
    // The format type is a global, so it is emptied to keep it from reaching later tests.
    gPrintFormatType.clear();
}
