// The purchase window played through generated sequences of what a user
// does, seeded and bounded: party, series, bill number and lines in
// different orders; lines taken by Enter through the boxes, by a click into
// the Amount box and by Add; lines taken up and changed; the party or the
// series changed after the lines; parties moving to another state between
// bills; bills reopened, changed and saved again. Every save must go through,
// and every saved voucher must hold: each line's basic amount its quantity x
// price where it has both, its taxable value the basic less the discount,
// its tax from its rates, value and the bill's place of supply (typed where
// the series says so), its amount the value plus the tax; the place of
// supply the one the bill was made with (or its new party's); a bill
// number; a balanced voucher.
#include "purchases/frmPurchaseGST.h"

#include <QtCore/QRandomGenerator>
#include <QtGui/QKeyEvent>
#include <QtSql/QSqlQuery>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>

#include "common/AmountText.h"
#include "common/Db.h"
#include "common/Facades.h"
#include "common/VoucherStore.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modFormat.h"
#include "purchases/PurchaseReopen.h"
#include "support/TestEnv.h"

#include <cmath>
#include <map>

namespace purchase_window_property_test {

void key(QWidget *w, int k, const QString &text = QString())
{
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
}

void focusIn(QWidget *w)
{
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(w, &in);
}

void type(QLineEdit *e, const QString &text)
{
    e->clear();
    for (const QChar c : text)
        key(e, 0, QString(c));
}

// Paise, half away from zero, worked out here and not by the screen's rule.
double paise(double v)
{
    const double scaled = std::fabs(v) * 100.0;
    return std::copysign(std::floor(scaled + 0.5 + 1e-7), v) / 100.0;
}

struct Party {
    QString name;
    qint64 id;
    QString stateCode;
};

struct Series {
    QString name;
    QString taxation;  // "Taxable", "Tax Manual" or "Exempt"
};

// What the model expects of a saved bill.
struct Expected {
    QString region;  // the place of supply the bill was made with
    QString billNo;
};

class PurchaseWindowPropertyTest : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        if (HasFatalFailure())
            return;
        Facades::setTestMode(true);
        gCompanyStateCode = QStringLiteral("27");
        exec("UPDATE Options SET OT15 = 'Show Last Voucher Date'");
        exec("INSERT INTO Account (AccountID, AccountName, AccountsGroupID, AccountsGroupName, OT23, OT21, OpBal, DC, OpBal1, "
             "Amount1) VALUES (5001, 'Mehta Mills', 17, 'Sundry Creditors', '27', '27ABCDE1234F1Z5', 0, 'C', 0, 0), "
             "(5002, 'Rao Textiles', 17, 'Sundry Creditors', '29', '29ABCDE1234F1Z5', 0, 'C', 0, 0), "
             "(5003, 'Nair Cloth', 17, 'Sundry Creditors', '27', '', 0, 'C', 0, 0)");
        exec("INSERT INTO PurchaseType (PurchaseTypeID, PurchaseTypeName, TaxationType) VALUES (41, 'GST Purchase', 'Taxable'), "
             "(42, 'Manual Tax', 'Tax Manual'), (43, 'Exempt Purchase', 'Exempt')");
        exec("INSERT INTO VatSlab (VatSlabID, VatSlabName, TaxSystem, SGSTPercentage, CGSTPercentage, IGSTPercentage, "
             "AdditionalTaxPercentage) VALUES (61, 'GST 5%', 'GST', 2.5, 2.5, 5, 0), (62, 'GST 12% + 1', 'GST', 6, 6, 12, 1), "
             "(63, 'Nil', 'GST', 0, 0, 0, 0)");
        exec("INSERT INTO Items (ItemID, ItemName, OM2, VatSlabID, VatSlabName, SalePrice, HSNCode, ItemGroupID, ItemGroupName) "
             "VALUES (71, 'Shirting', 'SH', 61, 'GST 5%', 120, '5208', 3, 'Cloth'), "
             "(72, 'Suiting', 'SU', 62, 'GST 12% + 1', 333.33, '5407', 3, 'Cloth'), "
             "(73, 'Buttons', 'BT', 63, 'Nil', 0.75, '9606', 4, 'Trims')");
        m_parties = {{"Mehta Mills", 5001, "27"}, {"Rao Textiles", 5002, "29"}, {"Nair Cloth", 5003, "27"}};
        m_series = {{"GST Purchase", "Taxable"}, {"Manual Tax", "Tax Manual"}, {"Exempt Purchase", "Exempt"}};
    }
    void TearDown() override
    {
        Windows::CloseAll();
        CompanyTest::TearDown();
    }
    void exec(const char *sql) { gCompanyDb.exec(QString::fromLatin1(sql)); }

    frmPurchaseGST *window()
    {
        if (auto *w = Windows::Find<frmPurchaseGST>())
            return w;
        auto *w = static_cast<frmPurchaseGST *>(Windows::Show(QStringLiteral("frmPurchaseGST")));
        if (w)
            w->txtTranType->setText(QStringLiteral("Purchase"));
        return w;
    }
    QString regionOf(const Party &p) const
    {
        const QString code = gCompanyDb.scalar(QStringLiteral("SELECT OT23 FROM Account WHERE AccountID = ?"), {p.id}).toString();
        return code == gCompanyStateCode ? QStringLiteral("Local") : QStringLiteral("Central");
    }
    QString lastMessage() const { return MsgBox::History().empty() ? QString() : MsgBox::History().back().text; }
    void step(const QString &s) { m_steps << s; }
    std::string trace() const { return m_steps.join(QStringLiteral(" | ")).toStdString(); }

    void chooseParty(frmPurchaseGST *w, const Party &p)
    {
        step(QStringLiteral("party ") + p.name);
        focusIn(w->txtAccount);
        // Typed in part or whole, in any letter case.
        type(w->txtAccount, m_rng.bounded(2) ? p.name.toLower() : p.name);
        key(w->txtAccount, Qt::Key_Return);
        ASSERT_EQ(w->draft().accountName, p.name) << trace();
    }
    void chooseSeries(frmPurchaseGST *w, const Series &s)
    {
        step(QStringLiteral("series ") + s.name);
        w->cboPurchaseType->setCurrentText(s.name);
        key(w->cboPurchaseType, Qt::Key_Return);
        ASSERT_EQ(w->draft().billTaxationType, s.taxation) << trace();
    }
    void billNumber(frmPurchaseGST *w, const QString &number)
    {
        step(QStringLiteral("bill no ") + number);
        focusIn(w->txtBillNo);
        if (!number.isEmpty())
            w->txtBillNo->setText(number);
        key(w->txtBillNo, Qt::Key_Return);
    }

    // Fills the row as a user might: quantity, perhaps another price, a
    // discount rate or amount, a basic amount typed over quantity x price,
    // a tax typed where the series takes typed tax.
    void fillRow(frmPurchaseGST *w, bool typedTaxAllowed)
    {
        const int qty = m_rng.bounded(6);  // 0: a value typed without a count
        if (qty == 0) {
            w->txtQty->clear();
            type(w->txtBasicAmount, QString::number(50 + m_rng.bounded(500)));
            step(QStringLiteral("no qty, basic ") + w->txtBasicAmount->text());
        } else {
            type(w->txtQty, QString::number(qty));
            step(QStringLiteral("qty %1").arg(qty));
        }
        if (m_rng.bounded(3) == 0) {
            const QString price = QString::number(1 + m_rng.bounded(99999) / 100.0, 'f', 2);
            type(w->txtSelectedPrice, price);
            step(QStringLiteral("price ") + price);
        }
        switch (m_rng.bounded(5)) {
        case 0:
            type(w->txtDiscountRate, QString::number(m_rng.bounded(20)));
            step(QStringLiteral("disc % ") + w->txtDiscountRate->text());
            break;
        case 1: {
            // A discount takes off at most the basic amount (a line never
            // goes below zero; the window refuses more).
            const int most = std::min(29, int(AmountText::Value(w->txtBasicAmount->text())));
            type(w->txtDiscountAmt, QString::number(m_rng.bounded(most + 1)));
            step(QStringLiteral("disc amt ") + w->txtDiscountAmt->text());
            break;
        }
        case 2:
            if (qty != 0) {
                type(w->txtBasicAmount, QString::number(10 + m_rng.bounded(900)));
                step(QStringLiteral("basic typed ") + w->txtBasicAmount->text());
            }
            break;
        default:
            break;
        }
        if (typedTaxAllowed && m_rng.bounded(2)) {
            w->txtTaxAmt->setText(QString::number(m_rng.bounded(5000) / 100.0, 'f', 2));
            step(QStringLiteral("tax typed ") + w->txtTaxAmt->text());
        }
    }
    // Takes the row by one of the three ways; the typed tax, when any, is
    // typed after the price's Enter, as a user does.
    void takeRow(frmPurchaseGST *w, bool typedTaxAllowed)
    {
        const int way = m_rng.bounded(3);
        if (way == 0) {
            step(QStringLiteral("take by Enter"));
            const QString typedTax = w->txtTaxAmt->text();
            for (QLineEdit *e : {w->txtQty, w->txtSelectedPrice, w->txtBasicAmount, w->txtDiscountRate, w->txtDiscountAmt})
                key(e, Qt::Key_Return);
            if (typedTaxAllowed && !typedTax.isEmpty()) {
                w->txtTaxAmt->setText(typedTax);
                key(w->txtTaxAmt, Qt::Key_Return);
            }
            key(w->txtSubtotal, Qt::Key_Return);
        } else if (way == 1) {
            step(QStringLiteral("take by Amount box"));
            QTest::mouseClick(w->txtSubtotal, Qt::LeftButton);
            focusIn(w->txtSubtotal);
            key(w->txtSubtotal, Qt::Key_Return);
        } else {
            step(QStringLiteral("take by Add"));
            w->AddValue();
        }
    }
    void newLine(frmPurchaseGST *w, bool typedTaxAllowed)
    {
        const int before = w->Lv1->topLevelItemCount();
        static const char *const prefixes[] = {"shi", "Suit", "butt"};
        const char *prefix = prefixes[m_rng.bounded(3)];
        step(QStringLiteral("item ") + QLatin1String(prefix));
        focusIn(w->txtItemName);
        type(w->txtItemName, QLatin1String(prefix));
        key(w->txtItemName, Qt::Key_Return);
        fillRow(w, typedTaxAllowed);
        MsgBox::History().clear();
        takeRow(w, typedTaxAllowed);
        ASSERT_EQ(w->Lv1->topLevelItemCount(), before + 1) << lastMessage().toStdString() << "\n" << trace();
    }
    void changeLine(frmPurchaseGST *w, bool typedTaxAllowed)
    {
        const int count = w->Lv1->topLevelItemCount();
        if (count == 0)
            return;
        const int row = m_rng.bounded(count);
        step(QStringLiteral("take up line %1").arg(row + 1));
        w->TakeLineBack(row);
        if (m_rng.bounded(4) != 0)
            fillRow(w, typedTaxAllowed);
        MsgBox::History().clear();
        takeRow(w, typedTaxAllowed);
        ASSERT_EQ(w->Lv1->topLevelItemCount(), count) << lastMessage().toStdString() << "\n" << trace();
    }
    // The save goes through; gives the voucher saved.
    qint64 save(frmPurchaseGST *w, qint64 updating)
    {
        step(QStringLiteral("save"));
        MsgBox::History().clear();
        w->cmdSave->click();
        EXPECT_EQ(lastMessage().toStdString(), "Purchase Entry Saved") << trace();
        if (updating)
            return updating;
        return gCompanyDb.scalar(QStringLiteral("SELECT max(VoucherID) FROM Voucher WHERE TransactionType = 'Purchase'")).toLongLong();
    }

    void checkVoucher(qint64 id, const Expected &e)
    {
        SCOPED_TRACE(trace());
        const QString billNo = gCompanyDb.scalar(QStringLiteral("SELECT PurchaseBillNo FROM Voucher WHERE VoucherID = ?"), {id}).toString();
        EXPECT_FALSE(billNo.trimmed().isEmpty()) << id;
        if (!e.billNo.isEmpty())
            EXPECT_EQ(billNo, e.billNo);
        EXPECT_TRUE(VoucherStore::VoucherTotals(gCompanyDb, id).balanced()) << id;
        QSqlQuery v = gCompanyDb.query(QStringLiteral("SELECT group_concat(DISTINCT Region), group_concat(DISTINCT TaxationType) "
                                                      "FROM VAT WHERE VoucherID = ?"),
                                       {id});
        ASSERT_TRUE(v.next());
        const QString region = v.value(0).toString();
        const QString taxation = v.value(1).toString();
        EXPECT_EQ(region, e.region) << id;
        QSqlQuery q = gCompanyDb.query(QStringLiteral(
            "SELECT TransactionID, ItemName, Qty, SelectedPrice, BasicAmount, DiscountAmt, TaxableAmt, SGSTPercentage, "
            "CGSTPercentage, IGSTPercentage, AdditionalTaxPercentage, SGSTAmount, CGSTAmount, IGSTAmount, "
            "AdditionalTaxAmount, TaxAmount, Subtotal FROM Inventory WHERE VoucherID = ? ORDER BY TransactionID"),
                                       {id});
        int lines = 0;
        while (q.next()) {
            ++lines;
            const auto n = [&q](int i) { return q.value(i).toDouble(); };
            const std::string line = QStringLiteral("voucher %1 line %2 %3").arg(id).arg(q.value(0).toInt()).arg(q.value(1).toString()).toStdString();
            const double qty = n(2), price = n(3), basic = n(4), discount = n(5), taxable = n(6);
            if (qty != 0 && price != 0)
                EXPECT_DOUBLE_EQ(basic, paise(qty * price)) << line;
            EXPECT_DOUBLE_EQ(paise(taxable), paise(basic - discount)) << line;
            EXPECT_DOUBLE_EQ(paise(n(16)), paise(taxable + n(15))) << line;
            // Whoever worked the tax out, it is split by the place of supply.
            EXPECT_DOUBLE_EQ(paise(n(11) + n(12) + n(13) + n(14)), paise(n(15))) << line;
            if (region == QLatin1String("Local"))
                EXPECT_EQ(n(13), 0) << line;
            else
                EXPECT_EQ(n(11) + n(12), 0) << line;
            if (taxation != QLatin1String("Taxable"))
                continue;  // "Tax Manual" and "Exempt" amounts are the user's
            const double sgst = region == QLatin1String("Local") ? paise(taxable * n(7) / 100) : 0;
            const double cgst = region == QLatin1String("Local") ? paise(taxable * n(8) / 100) : 0;
            const double igst = region == QLatin1String("Central") ? paise(taxable * n(9) / 100) : 0;
            const double cess = paise(taxable * n(10) / 100);
            EXPECT_DOUBLE_EQ(paise(n(11)), sgst) << line;
            EXPECT_DOUBLE_EQ(paise(n(12)), cgst) << line;
            EXPECT_DOUBLE_EQ(paise(n(13)), igst) << line;
            EXPECT_DOUBLE_EQ(paise(n(14)), cess) << line;
            EXPECT_DOUBLE_EQ(paise(n(15)), paise(sgst + cgst + igst + cess)) << line;
        }
        EXPECT_GT(lines, 0) << id;
    }

    QRandomGenerator m_rng;
    QList<Party> m_parties;
    QList<Series> m_series;
    QStringList m_steps;
};

TEST_F(PurchaseWindowPropertyTest, GeneratedSequencesSaveVouchersThatFollowTheRules)
{
    for (const quint32 seed : {11u, 2026u, 424242u, 7u, 99u}) {
        SCOPED_TRACE(seed);
        m_rng.seed(seed);
        std::map<qint64, Expected> saved;
        int billCount = 0;
        for (int bill = 0; bill < 7; ++bill) {
            m_steps = {QStringLiteral("seed %1 bill %2").arg(seed).arg(bill)};
            frmPurchaseGST *w = window();
            ASSERT_NE(w, nullptr);
            const bool reopen = !saved.empty() && m_rng.bounded(3) == 0;
            qint64 updating = 0;
            Expected e;
            const Party *party = nullptr;
            const Series *series = nullptr;
            if (reopen) {
                auto it = saved.begin();
                std::advance(it, m_rng.bounded(int(saved.size())));
                updating = it->first;
                e = it->second;
                step(QStringLiteral("reopen %1").arg(updating));
                ASSERT_TRUE(Purchases::OpenPurchaseForEdit(gCompanyDb, updating)) << trace();
                w = window();
                ASSERT_EQ(w->draft().billRegion, e.region) << trace();
                for (const Series &s : m_series)
                    if (s.name == w->draft().purchaseTypeName)
                        series = &s;
                ASSERT_NE(series, nullptr) << trace();
            } else {
                // Party, series and bill number in any order; now and then a
                // line tried before the party, which the row refuses.
                if (m_rng.bounded(5) == 0) {
                    focusIn(w->txtItemName);
                    type(w->txtItemName, QStringLiteral("shi"));
                    key(w->txtItemName, Qt::Key_Return);
                    type(w->txtQty, QStringLiteral("2"));
                    MsgBox::History().clear();
                    w->AddValue();
                    EXPECT_EQ(lastMessage().toStdString(), "Party Name is not Valid") << trace();
                    EXPECT_EQ(w->Lv1->topLevelItemCount(), 0);
                }
                party = &m_parties[m_rng.bounded(m_parties.size())];
                series = &m_series[m_rng.bounded(m_series.size())];
                e.billNo = m_rng.bounded(3) ? QStringLiteral("P-%1-%2").arg(seed).arg(++billCount) : QString();
                const int order = m_rng.bounded(3);
                if (order == 0) {
                    chooseParty(w, *party);
                    chooseSeries(w, *series);
                    billNumber(w, e.billNo);
                } else if (order == 1) {
                    chooseSeries(w, *series);
                    billNumber(w, e.billNo);
                    chooseParty(w, *party);
                } else {
                    billNumber(w, e.billNo);
                    chooseParty(w, *party);
                    chooseSeries(w, *series);
                }
                if (HasFatalFailure())
                    return;
                e.region = regionOf(*party);
                for (int i = 0, n = 1 + m_rng.bounded(4); i < n; ++i) {
                    newLine(w, series->taxation != QLatin1String("Taxable"));
                    if (HasFatalFailure())
                        return;
                }
            }
            // Lines taken up and changed, a line added, the party or the
            // series changed after the lines.
            for (int i = 0, n = m_rng.bounded(3); i < n; ++i) {
                changeLine(w, series->taxation != QLatin1String("Taxable"));
                if (HasFatalFailure())
                    return;
            }
            if (reopen && m_rng.bounded(2)) {
                newLine(w, series->taxation != QLatin1String("Taxable"));
                if (HasFatalFailure())
                    return;
            }
            if (m_rng.bounded(4) == 0) {
                party = &m_parties[m_rng.bounded(m_parties.size())];
                const bool another = QString::number(party->id) != w->draft().accountId;
                chooseParty(w, *party);
                if (HasFatalFailure())
                    return;
                // Only another party moves a saved bill's place of supply.
                if (!reopen || another)
                    e.region = regionOf(*party);
            }
            if (m_rng.bounded(4) == 0) {
                series = &m_series[m_rng.bounded(m_series.size())];
                chooseSeries(w, *series);
                if (HasFatalFailure())
                    return;
            }
            EXPECT_EQ(w->draft().billRegion, e.region) << trace();
            const qint64 id = save(w, updating);
            if (HasFailure())
                return;
            if (e.billNo.isEmpty())
                e.billNo = gCompanyDb.scalar(QStringLiteral("SELECT PurchaseBillNo FROM Voucher WHERE VoucherID = ?"), {id}).toString();
            saved[id] = e;
            for (const auto &[v, expected] : saved)
                checkVoucher(v, expected);
            if (HasFailure())
                return;
            // Between bills a party moves to another state; the bills made
            // for it keep their place of supply.
            if (m_rng.bounded(3) == 0) {
                const QString code = m_rng.bounded(2) ? QStringLiteral("32") : QStringLiteral("27");
                gCompanyDb.exec(QStringLiteral("UPDATE Account SET OT23 = ? WHERE AccountID = 5003"), {code});
                m_steps << QStringLiteral("Nair Cloth moves to ") + code;
            }
        }
        Windows::CloseAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_NEAR(gCompanyDb.scalar(QStringLiteral("SELECT coalesce(sum(Amount1), 0) FROM Ledger")).toDouble(), 0, 0.005);
}

}  // namespace purchase_window_property_test
