// The ORDER screen played through generated sequences of what a user does,
// from a seeded generator: party, series, items and amounts in different
// orders; lines taken by Enter through the boxes, by a click in the Amount
// box and Enter, and by Add; lines taken up and changed; a tax typed where
// the series takes one; the party or the series changed after the lines; a
// bill number left to the program, typed, or typed as one the year has used;
// saved orders reopened, changed and saved again, while a party's state code
// changes between them. Every saved voucher is checked against the rules:
// each line's basic amount from its quantity and price, its taxable value
// the basic less the discount, its tax from its rate, value and the order's
// place of supply (as typed where the series takes a typed tax), the place
// of supply the one the order was made with, a bill number present and used
// by no other voucher of the series, and the voucher balanced.

#include "common/Db.h"
#include "common/Facades.h"
#include "common/VoucherStore.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modFormat.h"
#include "orders/OrderReopen.h"
#include "orders/frmSale.h"
#include "support/TestEnv.h"
#include "FakePrintBill.h"

#include <QtCore/QElapsedTimer>
#include <QtGui/QKeyEvent>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableWidget>
#include <map>
#include <optional>
#include <random>

namespace frm_sale_generated_test {

void key(QWidget *w, int k, const QString &text = QString())
{
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier, text);
    QApplication::sendEvent(w, &release);
}

void enter(QWidget *w) { key(w, Qt::Key_Return); }

void settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// Keys typed into a box, which takes the focus and is emptied first.
void type(QLineEdit *e, const QString &text)
{
    e->setFocus();
    e->clear();
    for (const QChar c : text)
        key(e, 0, QString(c));
}

double paise(double v) { return Val(Format2(v)); }

struct Party {
    const char *name;
    qint64 id;
};
const Party kParties[] = {{"Ravi Kumar", 500}, {"Mehta Sons", 501}, {"Gupta Stores", 502}};

struct Series {
    const char *name, *taxation;
    bool typed;  // the series takes a typed tax
};
const Series kSeries[] = {{"Counter", "Taxable", false}, {"Manual", "Tax Manual", true}, {"Tax Free", "Tax Free", true}};

const char *const kItems[] = {"Trouser", "Coat", "Collar", "Stole"};

// What the user meant a line to be.
struct ModelLine {
    int qty = 0;
    std::optional<double> typedTax;  // the tax typed, while it stands
};

// What the test knows of a saved order.
struct ModelOrder {
    qint64 id = 0, partyId = 0;
    QString region;  // the place of supply it was made with
    std::vector<ModelLine> lines;
};

class FrmSaleGenerated : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        const Db &db = gCompanyDb;
        db.exec("DELETE FROM FinancialYear");
        db.exec("INSERT INTO FinancialYear (StartDate, EndDate) VALUES ('2025-04-01', '2026-03-31')");
        db.exec("INSERT INTO SaleType (SaleTypeID, SaleTypeName, OT1, TaxationType, ON3, ON4) VALUES "
                "(1, 'Counter', 'ORD/', 'Taxable', 7, 3), (2, 'Manual', 'M/', 'Tax Manual', 0, 0), "
                "(3, 'Tax Free', 'ORD/', 'Tax Free', 0, 0)");
        db.exec("INSERT INTO Account (AccountID, AccountName, AccountsGroupID, OT23, OpBal1, Amount1) VALUES "
                "(500, 'Ravi Kumar', 16, '07', 0, 0), (501, 'Mehta Sons', 16, '27', 0, 0), "
                "(502, 'Gupta Stores', 16, '07', 0, 0)");
        db.exec("INSERT INTO VatSlab (VatSlabID, VatSlabName, IGSTPercentage, SGSTPercentage, CGSTPercentage) VALUES "
                "(1, 'GST 5', 5, 2.5, 2.5), (2, 'GST 12', 12, 6, 6), (3, 'GST 0', 0, 0, 0)");
        db.exec("INSERT INTO Items (ItemID, ItemName, SalePrice, VatSlabID, SrNo, SaleAccountID, SaleAccountName) VALUES "
                "(1, 'Trouser', 900, 1, 'N', 4, 'Sales'), (2, 'Coat', 1000, 2, 'N', 4, 'Sales'), "
                "(3, 'Collar', 99.5, 1, 'N', 4, 'Sales'), (4, 'Stole', 300, 3, 'N', 4, 'Sales')");
        gCompanyStateCode = "07";
        gCompanyCountry = "India";
        Clock::setNow(QDateTime(QDate(2025, 6, 10), QTime(10, 0)));
        if (!Windows::IsRegistered("frmPrintBill"))
            Windows::Register("frmPrintBill", [] { return static_cast<QWidget *>(new FakePrintBill); });
        MsgBox::History().clear();
    }
    void TearDown() override
    {
        Windows::CloseAll();
        settle();
        Clock::setNow(QDateTime());
        CompanyTest::TearDown();
    }
    QVariant value(const QString &sql, const QVariantList &p = {}) { return gCompanyDb.scalar(sql, p); }
    QString regionOf(qint64 partyId)
    {
        return value("SELECT OT23 FROM Account WHERE AccountID = ?", {partyId}).toString() == "07" ? "Local" : "Central";
    }

    std::mt19937 rng{20251219};
    int pick(int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); }
    bool chance(int percent) { return pick(100) < percent; }

    frmSale *w = nullptr;
    const Series *series = &kSeries[0];
    qint64 partyId = 0;
    std::vector<ModelLine> lines;
    std::vector<ModelOrder> orders;
    QStringList usedBills;
    QString trace;  // what the sequence did, for a failure's message
    QString refusal;  // the first message of the last save

    void choosePartyAt(int i)
    {
        w->txtAccount->setFocus();
        w->txtAccount->setText(QString::fromLatin1(kParties[i].name));
        enter(w->txtAccount);
        partyId = kParties[i].id;
        trace += QStringLiteral(" party:%1").arg(i);
    }
    void chooseSeriesAt(int i)
    {
        w->cboSaleTypeName->setEditText(QString::fromLatin1(kSeries[i].name));
        enter(w->cboSaleTypeName);
        const bool wasTyped = series->typed;
        series = &kSeries[i];
        // A series that computes works the lines' tax out; one taking typed
        // tax keeps what the lines carry.
        if (!series->typed || !wasTyped)
            for (ModelLine &l : lines)
                l.typedTax.reset();
        trace += QStringLiteral(" series:%1").arg(i);
    }
    // Quantity, maybe a price, a discount and a typed tax, then the line
    // taken by one of the three ways.
    void fillAndTake(ModelLine &l)
    {
        l.qty = 1 + pick(4);
        l.typedTax.reset();
        const int way = pick(3);
        const bool price = chance(40), discount = chance(30);
        const bool typedTax = series->typed && chance(60);
        const double tax = (1 + pick(2000)) / 100.0;
        type(w->txtQty, QString::number(l.qty));
        if (way == 0) {
            // Enter through the boxes, the figures typed on the way.
            enter(w->txtQty);
            if (price)
                type(w->txtSelectedPrice, Format2((50 + pick(200000)) / 100.0));
            enter(w->txtSelectedPrice);
            enter(w->txtBasicAmount);
            if (discount)
                type(w->txtDiscountRate, QString::number(5 * (1 + pick(3))));
            enter(w->txtDiscountRate);
            enter(w->txtDiscountAmt);
            if (typedTax) {
                type(w->txtTaxAmt, Format2(tax));
                enter(w->txtTaxAmt);
            }
            enter(w->txtSubtotal);
        } else {
            if (price)
                type(w->txtSelectedPrice, Format2((50 + pick(200000)) / 100.0));
            if (discount)
                type(w->txtDiscountRate, QString::number(5 * (1 + pick(3))));
            if (typedTax)
                type(w->txtTaxAmt, Format2(tax));
            if (way == 1) {
                w->txtSubtotal->setFocus(Qt::MouseFocusReason);  // a click in the Amount box
                settle();
                enter(w->txtSubtotal);
            } else {
                w->AddValue();
            }
        }
        if (typedTax)
            l.typedTax = tax;
        trace += QStringLiteral(" line(q%1,w%2%3%4%5)").arg(l.qty).arg(way).arg(price ? ",p" : "").arg(discount ? ",d" : "")
                     .arg(typedTax ? ",t" : "");
    }
    void addLine()
    {
        w->txtItemName->setFocus();
        w->txtItemName->setText(QString::fromLatin1(kItems[pick(4)]));
        enter(w->txtItemName);
        ModelLine l;
        fillAndTake(l);
        lines.push_back(l);
    }
    void changeLine()
    {
        const int row = pick(static_cast<int>(lines.size()));
        emit w->Lv1->cellDoubleClicked(row, 2);
        trace += QStringLiteral(" takeUp:%1").arg(row);
        fillAndTake(lines[row]);
    }
    // Save with the message taken and printing declined; a refusal shows
    // one box only, and the answer left over is taken up.
    bool save()
    {
        MsgBox::History().clear();
        MsgBox::ScriptAnswer(MsgBox::vbOK);
        MsgBox::ScriptAnswer(MsgBox::vbNo);
        w->cmdSave->click();
        settle();
        refusal = MsgBox::History().empty() ? QString() : MsgBox::History().front().text;
        const bool done = refusal == "Order Entry Saved";
        if (MsgBox::History().size() < 2)
            MsgBox::Show(QString());
        return done;
    }

    // The stored voucher against the rules.
    void check(const ModelOrder &o)
    {
        SCOPED_TRACE(QStringLiteral("order %1:%2").arg(o.id).arg(trace).toStdString());
        const qint64 id = o.id;
        const QString region = value("SELECT Region FROM VAT WHERE VoucherID = ? LIMIT 1", {id}).toString();
        EXPECT_EQ(region.toStdString(), o.region.toStdString()) << "place of supply";
        const QString taxation =
            value("SELECT s.TaxationType FROM Voucher v JOIN SaleType s ON s.SaleTypeID = v.SaleTypeID WHERE v.VoucherID = ?", {id})
                .toString();
        const bool typedSeries = taxation == "Tax Manual" || taxation == "Tax Free";
        QSqlQuery q = gCompanyDb.query("SELECT Qty, SelectedPrice, BasicAmount, DiscountAmt, TaxableAmt, SGSTPercentage, "
                                       "CGSTPercentage, IGSTPercentage, SGSTAmount, CGSTAmount, IGSTAmount, TaxAmount, "
                                       "Subtotal FROM Inventory WHERE VoucherID = ? ORDER BY TransactionID",
                                       {id});
        size_t n = 0;
        while (q.next()) {
            SCOPED_TRACE(n);
            double v[13];
            for (int i = 0; i < 13; ++i)
                v[i] = q.value(i).toDouble();
            const double qty = v[0], price = v[1], basic = v[2], discount = v[3], taxable = v[4];
            const double sgst = v[8], cgst = v[9], igst = v[10], tax = v[11], amount = v[12];
            if (qty != 0 && price != 0)
                EXPECT_DOUBLE_EQ(basic, paise(qty * price)) << "basic of " << qty << " x " << price;
            EXPECT_DOUBLE_EQ(paise(taxable), paise(basic - discount));
            EXPECT_DOUBLE_EQ(paise(sgst + cgst + igst), paise(tax));
            if (region == "Local")
                EXPECT_EQ(igst, 0);
            else
                EXPECT_EQ(sgst + cgst, 0);
            if (!typedSeries) {
                const double rule = region == "Local" ? paise(taxable * v[5] / 100) + paise(taxable * v[6] / 100)
                                                      : paise(taxable * v[7] / 100);
                EXPECT_DOUBLE_EQ(paise(tax), paise(rule)) << "tax of " << taxable << " at " << v[7] << " %";
            } else if (n < o.lines.size() && o.lines[n].typedTax) {
                EXPECT_DOUBLE_EQ(paise(tax), *o.lines[n].typedTax) << "the tax typed";
            }
            EXPECT_DOUBLE_EQ(amount, paise(taxable + tax));
            if (n < o.lines.size())
                EXPECT_EQ(qty, o.lines[n].qty);
            ++n;
        }
        EXPECT_EQ(n, o.lines.size());
        const QString bill = value("SELECT PurchaseBillNo FROM Voucher WHERE VoucherID = ?", {id}).toString();
        EXPECT_FALSE(bill.trimmed().isEmpty());
        EXPECT_EQ(value("SELECT count(*) FROM Voucher WHERE PurchaseBillNo = ? COLLATE NOCASE AND TransactionType IN "
                        "('Order', 'Sale', 'Sale Return', 'Credit Note')",
                        {bill})
                      .toInt(),
                  1)
            << bill.toStdString();
        EXPECT_NEAR(value("SELECT coalesce(sum(Amount1), 0) FROM Ledger WHERE VoucherID = ?", {id}).toDouble(), 0, 0.001);
    }

    void newOrder()
    {
        lines.clear();
        partyId = 0;
        const int lineCount = 1 + pick(3);
        const int partyAt = pick(lineCount + 1), seriesAt = pick(lineCount + 1);
        const bool partyAgain = chance(25), seriesAgain = chance(25);
        for (int i = 0; i <= lineCount; ++i) {
            if (i == seriesAt)
                chooseSeriesAt(pick(3));
            if (i == partyAt)
                choosePartyAt(pick(3));
            if (i == lineCount)
                break;
            addLine();
            if (!lines.empty() && chance(20))
                changeLine();
        }
        if (partyAgain)
            choosePartyAt(pick(3));
        if (seriesAgain)
            chooseSeriesAt(pick(3));
        ASSERT_EQ(w->Lv1->rowCount(), static_cast<int>(lines.size())) << trace.toStdString();
        // The bill number: the proposal, a number typed, or one the year
        // has used (refused, then left to the program).
        const int numbering = usedBills.isEmpty() ? pick(2) : pick(3);
        if (numbering == 1) {
            w->txtBillNo->setText(QStringLiteral("T-%1").arg(usedBills.size() + 1));
        } else if (numbering == 2) {
            w->txtBillNo->setText(usedBills[pick(static_cast<int>(usedBills.size()))]);
            ASSERT_FALSE(save()) << trace.toStdString();
            EXPECT_EQ(refusal.toStdString().substr(0, 40), "Same Bill No. has been already issued to");
            // Emptied, the box proposes a number again as it takes the focus.
            w->txtBillNo->clear();
            w->txtItemName->setFocus();
            w->txtBillNo->setFocus();
        }
        trace += QStringLiteral(" bill:%1").arg(numbering);
        const qint64 before = value("SELECT count(*) FROM Voucher").toLongLong();
        ASSERT_TRUE(save()) << refusal.toStdString() << trace.toStdString();
        ASSERT_EQ(value("SELECT count(*) FROM Voucher").toLongLong(), before + 1);
        ModelOrder o;
        o.id = value("SELECT max(VoucherID) FROM Voucher").toLongLong();
        o.partyId = partyId;
        o.region = regionOf(partyId);
        o.lines = lines;
        usedBills << value("SELECT PurchaseBillNo FROM Voucher WHERE VoucherID = ?", {o.id}).toString();
        check(o);
        orders.push_back(o);
    }

    void reopenOrder()
    {
        ModelOrder &o = orders[pick(static_cast<int>(orders.size()))];
        trace += QStringLiteral(" reopen:%1").arg(o.id);
        ASSERT_TRUE(Orders::OpenOrderForEdit(gCompanyDb, o.id));
        settle();
        ASSERT_EQ(w->cmdSave->text(), "&Update");
        lines = o.lines;
        series = &kSeries[value("SELECT SaleTypeID FROM Voucher WHERE VoucherID = ?", {o.id}).toInt() - 1];
        if (chance(40))
            changeLine();
        if (chance(25)) {
            // Another party moves the place to that party's; its own party
            // chosen again leaves it as made.
            const int i = pick(3);
            choosePartyAt(i);
            if (kParties[i].id != o.partyId)
                o.region = regionOf(kParties[i].id);
            o.partyId = kParties[i].id;
        }
        if (chance(50)) {
            w->cboVehicleNo->setEditText(QStringLiteral("MH12 %1").arg(pick(9999)));
            trace += " vehicle";
        }
        ASSERT_TRUE(save()) << refusal.toStdString() << trace.toStdString();
        o.lines = lines;
        check(o);
    }
};

TEST_F(FrmSaleGenerated, EverySavedOrderKeepsTheRules)
{
    w = Windows::Show<frmSale>();
    ASSERT_NE(w, nullptr);
    w->resize(1366, 768);
    w->activateWindow();
    QApplication::setActiveWindow(w);
    settle();
    QElapsedTimer clock;
    clock.start();
    int sequences = 0;
    for (; sequences < 36 && clock.elapsed() < 60000; ++sequences) {
        trace = QStringLiteral("#%1").arg(sequences);
        // A party moves to another state now and then: its orders keep
        // the place of supply they were made with.
        if (chance(15)) {
            gCompanyDb.exec("UPDATE Account SET OT23 = CASE OT23 WHEN '07' THEN '24' ELSE '07' END WHERE AccountID = 502");
            trace += " gupta-moves";
        }
        if (!orders.empty() && chance(35))
            reopenOrder();
        else
            newOrder();
        if (HasFatalFailure())
            break;
    }
    SaveWindowPng(w, "frmSale_generated_sequences");
    EXPECT_GE(sequences, 20);
    EXPECT_GE(orders.size(), 10u);
}

}  // namespace frm_sale_generated_test
