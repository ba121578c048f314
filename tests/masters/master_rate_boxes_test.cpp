// Every rate, percentage and figure box of a master, typed key by key as a
// shop types it: a text that is no figure, a figure past what the books
// hold, a minus or a rate with a "%" is told beside the box at once, in the
// words its save refuses it with; the save (or Add) refuses it naming the
// box, puts the cursor back in it and writes nothing. The slab's halves
// follow only a rate; a charge head's default is money where the head is an
// absolute amount; an update of a slab is told as one; a slab an earlier
// release stored with a rate nobody typed opens as stored and is refused.

#include <QtCore/QCoreApplication>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTreeWidget>

#include <functional>
#include <memory>

#include "app/MDIForm1.h"
#include "common/AmountText.h"
#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "masters/BillSundries.h"
#include "masters/TradingTitles.h"
#include "masters/VoucherTypes.h"
#include "masters/frmBillSundry.h"
#include "masters/frmDefaultBillSundry.h"
#include "masters/frmGSTSlab.h"
#include "masters/frmPurchaseType.h"
#include "masters/frmSaleType.h"
#include "masters/frmTradingSettings.h"
#include "support/TestEnv.h"
#include "ui/controls/etextbox/AmountBox.h"

namespace master_rate_boxes_test {

void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

// Types into a box emptied first, key by key as the keyboard sends them.
void type(QLineEdit *box, const QString &text)
{
    box->clear();
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
    }
}

void enter(QWidget *w)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

int count(const char *sql)
{
    return gCompanyDb.scalar(QString::fromLatin1(sql)).toInt();
}

class MasterRateBoxesTest : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        if (HasFatalFailure())
            return;
        Facades::setTestMode(true);
        main = std::make_unique<MDIForm1>();
        main->show();
        main->MnuItemEnable();
        gCompanyDb.exec(QStringLiteral("INSERT INTO BillSundry (BillSundryID, BillSundryName, BillSundryType, ApplyOn, AccountName, "
                                       "Symbol) VALUES (1, 'Freight', '+', 'Net', 'Round Off', '0'), "
                                       "(2, 'Packing', '-', 'Basic Amount', 'Discount', '%')"));
        MsgBox::History().clear();
        AmountBox::Told().clear();
    }
    void TearDown() override
    {
        Windows::CloseAll();
        settle();
        main.reset();
        CompanyTest::TearDown();
    }
public:
    template <class W>
    W *openFromMenu(const char *command)
    {
        if (!main->RunMenuCommand(QLatin1String(command)))
            return nullptr;
        settle();
        return Windows::Find<W>();
    }
    std::unique_ptr<MDIForm1> main;
};

// One box of a master: how its window is reached with the entry face up and
// everything but the box filled, the rule the box keeps, what refuses it
// (Save, or Add) and the count of what that writes.
struct MasterBox {
    const char *window, *box;
    AmountText::Field rule;  // its text unused
    std::function<QWidget *(MasterRateBoxesTest &)> open;
    std::function<void(QWidget *)> refuse;
    const char *written;  // a count of rows the refusal leaves as it was
};

TEST_F(MasterRateBoxesTest, EveryRateBoxOfAMasterTellsAtOnceAndItsSaveRefusesNamingIt)
{
    using AmountText::Field;
    using AmountText::Rate;
    const auto slab = [](const char *system) {
        return [system](MasterRateBoxesTest &t) -> QWidget * {
            auto *w = t.openFromMenu<frmGSTSlab>("mnuvatsalb");
            if (!w)
                return nullptr;
            w->cmdNew->click();
            w->txtVatSlabName->setText(QStringLiteral("GST 5"));
            w->cboSystem->setCurrentText(QLatin1String(system));
            w->txtIGSTPercentage->setText(QStringLiteral("5"));
            return w;
        };
    };
    const auto charge = [](MasterRateBoxesTest &t) -> QWidget * {
        auto *w = t.openFromMenu<frmBillSundry>("mnubillsundry");
        if (!w)
            return nullptr;
        w->cmdNew->click();
        w->txtBillSundryName->setText(QStringLiteral("Cartage"));
        w->option(QStringLiteral("optPercentage"))->setChecked(true);
        return w;
    };
    const auto saleType = [](MasterRateBoxesTest &t) -> QWidget * {
        auto *w = static_cast<frmSaleType *>(Windows::Show(QStringLiteral("frmSaleType")));
        if (w)
            w->txtTypeName->setText(QStringLiteral("Counter"));
        (void)t;
        return w;
    };
    const auto purchaseType = [](MasterRateBoxesTest &t) -> QWidget * {
        auto *w = static_cast<frmPurchaseType *>(Windows::Show(QStringLiteral("frmPurchaseType")));
        if (w)
            w->txtTypeName->setText(QStringLiteral("Local Purchase"));
        (void)t;
        return w;
    };
    const auto trading = [](MasterRateBoxesTest &t) -> QWidget * {
        auto *w = t.openFromMenu<frmTradingSettings>("mnuTradingSettings");
        if (!w)
            return nullptr;
        w->cmdNew->click();
        w->txtTitleName->setText(QStringLiteral("Trading A/c"));
        w->cboAccountName->setCurrentIndex(w->cboAccountName->findText(QStringLiteral("Sales")));
        w->cmdAddItem->click();
        return w;
    };
    const auto defaults = [](MasterRateBoxesTest &t) -> QWidget * {
        auto *w = t.openFromMenu<frmDefaultBillSundry>("mnuSetting");
        if (!w)
            return nullptr;
        w->cmdNew->click();
        w->cboBillSundryName->setCurrentText(QStringLiteral("Packing"));
        return w;
    };
    const auto save = [](QWidget *w) { w->findChild<QPushButton *>(QStringLiteral("cmdNew"))->click(); };
    const auto add = [](QWidget *w) { w->findChild<QPushButton *>(QStringLiteral("cmdAddItem"))->click(); };
    const Field figure{QString(), QString(), AmountText::Sign::NotNegative};
    const auto named = [](const Field &rule, const char *name) {
        Field f = rule;
        f.name = QLatin1String(name);
        return f;
    };
    const MasterBox boxes[] = {
        {"frmGSTSlab", "txtIGSTPercentage", Rate(QStringLiteral("IGST %"), {}), slab("GST"), save, "SELECT count(*) FROM VatSlab"},
        {"frmGSTSlab", "txtAdditionalTaxPercentage", Rate(QStringLiteral("Cess (%)"), {}), slab("GST"), save, "SELECT count(*) FROM VatSlab"},
        {"frmGSTSlab", "txtSpecialCess", Rate(QStringLiteral("Special Cess"), {}), slab("GST"), save, "SELECT count(*) FROM VatSlab"},
        {"frmGSTSlab", "txtVatPercentage", Rate(QStringLiteral("Tax Percentage (%)"), {}), slab("VAT"), save, "SELECT count(*) FROM VatSlab"},
        {"frmGSTSlab", "txtSurchargePercentage", Rate(QStringLiteral("Surcharge %"), {}), slab("VAT"), save, "SELECT count(*) FROM VatSlab"},
        {"frmBillSundry", "txtPercentage", Rate(QStringLiteral("Calculate @"), {}), charge, save, "SELECT count(*) FROM BillSundry"},
        {"frmBillSundry", "txtApplyOnPercentage", Rate(QStringLiteral("Apply On"), {}), charge, save, "SELECT count(*) FROM BillSundry"},
        {"frmSaleType", "txtON1", named(figure, "Start From"), saleType, save, "SELECT count(*) FROM SaleType"},
        {"frmSaleType", "txtON3", named(figure, "Days to Delivery Date"), saleType, save, "SELECT count(*) FROM SaleType"},
        {"frmSaleType", "txtON4", named(figure, "Days to Try Date"), saleType, save, "SELECT count(*) FROM SaleType"},
        {"frmPurchaseType", "txtTaxPercentage", Rate(QStringLiteral("Tax (In %)"), {}), purchaseType, save,
         "SELECT count(*) FROM PurchaseType"},
        {"frmTradingSettings", "txtGPRatio", Rate(QStringLiteral("GP Ratio"), {}), trading, save,
         "SELECT count(*) FROM TradingSettings"},
        {"frmDefaultBillSundry", "txtPercentage", Rate(QStringLiteral("Calculate @"), {}), defaults, add, nullptr},
    };
    const QString nines17(17, QLatin1Char('9'));
    for (const MasterBox &b : boxes) {
        for (const QString &text : {QStringLiteral("1,2,00"), QStringLiteral("-5"), nines17, QStringLiteral("12.5%"),
                                    QStringLiteral("1 234")}) {
            SCOPED_TRACE(std::string(b.window) + " " + b.box + " \"" + text.toStdString() + "\"");
            QWidget *w = b.open(*this);
            ASSERT_NE(w, nullptr);
            auto *box = w->findChild<QLineEdit *>(QLatin1String(b.box));
            ASSERT_NE(box, nullptr);
            const int before = b.written ? count(b.written) : 0;
            AmountBox::Told().clear();
            box->setFocus();
            type(box, text);
            EXPECT_EQ(box->text(), text);  // every key kept
            Field rule = b.rule;
            rule.text = text;
            const QString refusal = AmountText::Refusal({rule});
            ASSERT_FALSE(refusal.isEmpty());
            ASSERT_FALSE(AmountBox::Told().empty());
            EXPECT_EQ(AmountBox::Told().back(), refusal);
            EXPECT_TRUE(MsgBox::History().empty());  // no message box took the keys
            w->findChild<QPushButton *>(QStringLiteral("cmdNew"))->setFocus();
            b.refuse(w);
            EXPECT_EQ(MsgBox::LastText(), refusal);
            EXPECT_EQ(w->focusWidget(), box);
            if (b.written)
                EXPECT_EQ(count(b.written), before);
            else
                EXPECT_TRUE(static_cast<frmDefaultBillSundry *>(w)->Lines().isEmpty());
            if (text == nines17)
                SaveWindowPng(w, QStringLiteral("%1_%2_refused").arg(QLatin1String(b.window), QLatin1String(b.box)));
            MsgBox::History().clear();
            Windows::CloseAll();
            settle();
        }
    }
}

// The halves are worked from a rate alone: "-5", "1,2,00" and "1 234"
// leave SGST and CGST empty (never -2.5, 0.5 or 617), and a text that is no
// rate offers no zero tax type. A slab saved is told as added, one updated as
// updated; a slab an earlier release stored with a rate of 1E+17 opens as
// stored and its update is refused naming the box, the row left as it was.
TEST_F(MasterRateBoxesTest, TheSlabsHalvesFollowOnlyARateAndAnUpdateIsToldAsOne)
{
    auto *w = openFromMenu<frmGSTSlab>("mnuvatsalb");
    ASSERT_NE(w, nullptr);
    w->cmdNew->click();
    w->txtVatSlabName->setText(QStringLiteral("GST 5"));
    const struct {
        const char *typed, *half;
    } cases[] = {{"18", "9"}, {"-5", ""}, {"1,2,00", ""}, {"1 234", ""}, {"0.25", "0.125"}, {"1,200", "600"}};
    for (const auto &c : cases) {
        type(w->txtIGSTPercentage, QLatin1String(c.typed));
        EXPECT_EQ(w->txtSGSTPercentage->text(), QLatin1String(c.half)) << c.typed;
        EXPECT_EQ(w->txtCGSTPercentage->text(), QLatin1String(c.half)) << c.typed;
    }
    type(w->txtIGSTPercentage, QStringLiteral("abc"));
    enter(w->txtIGSTPercentage);
    EXPECT_TRUE(w->cboZeroTaxType->isHidden());
    type(w->txtIGSTPercentage, QStringLiteral("0"));
    enter(w->txtIGSTPercentage);
    EXPECT_FALSE(w->cboZeroTaxType->isHidden());
    type(w->txtIGSTPercentage, QStringLiteral("5"));
    enter(w->txtIGSTPercentage);
    w->cmdNew->click();
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("New Slab has been Added"));
    const qint64 id = gCompanyDb.scalar(QStringLiteral("SELECT VatSlabID FROM VatSlab WHERE VatSlabName = 'GST 5'")).toLongLong();
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT IGSTPercentage || '/' || SGSTPercentage || '/' || CGSTPercentage "
                                               "FROM VatSlab WHERE VatSlabID = ?"),
                                {id})
                  .toString(),
              QStringLiteral("5.0/2.5/2.5"));
    gOpenContext.clear();
    gOpenRecordID = id;
    w->LoadTaxSlabForEdit();
    ASSERT_EQ(w->cmdNew->text(), QStringLiteral("&Update"));
    w->cmdNew->click();
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("Slab has been Updated"));

    gCompanyDb.exec(QStringLiteral("INSERT INTO VatSlab (VatSlabID, VatSlabName, OT6, IGSTPercentage, SGSTPercentage, "
                                   "CGSTPercentage) VALUES (40, 'GST Old', 'GST', 1e17, 5e16, 5e16)"));
    gOpenRecordID = 40;
    w->LoadTaxSlabForEdit();
    EXPECT_EQ(w->txtIGSTPercentage->text(), QStringLiteral("1E+17"));
    MsgBox::History().clear();
    w->cmdNew->setFocus();
    w->cmdNew->click();
    EXPECT_EQ(MsgBox::LastText(), AmountText::Refusal({AmountText::Rate(QStringLiteral("IGST %"), QStringLiteral("1E+17"))}));
    EXPECT_EQ(w->focusWidget(), w->txtIGSTPercentage);
    EXPECT_DOUBLE_EQ(gCompanyDb.scalar(QStringLiteral("SELECT IGSTPercentage FROM VatSlab WHERE VatSlabID = 40")).toDouble(), 1e17);
    SaveWindowPng(w, QStringLiteral("frmGSTSlab_earlier_rate_refused"));
}

// A charge head's Calculate @ is money where the head is an absolute
// amount (paise at most: "0.005" is told and refused, never stored to be
// proposed on every charge of the head), a rate where it is figured: the
// box follows the choice. A default charge line's rate follows its head.
TEST_F(MasterRateBoxesTest, TheDefaultOfAnAbsoluteChargeIsMoney)
{
    auto *w = openFromMenu<frmBillSundry>("mnubillsundry");
    ASSERT_NE(w, nullptr);
    w->cmdNew->click();
    w->txtBillSundryName->setText(QStringLiteral("Cartage"));
    w->option(QStringLiteral("optAbsoluteAmount"))->setChecked(true);
    type(w->txtPercentage, QStringLiteral("0.005"));
    const QString places = AmountText::TooManyPlacesMessage(QStringLiteral("Calculate @"), QStringLiteral("0.005"), 2);
    ASSERT_FALSE(AmountBox::Told().empty());
    EXPECT_EQ(AmountBox::Told().back(), places);
    w->cmdNew->click();
    EXPECT_EQ(MsgBox::LastText(), places);
    EXPECT_EQ(w->focusWidget(), w->txtPercentage);
    EXPECT_EQ(count("SELECT count(*) FROM BillSundry WHERE BillSundryName = 'Cartage'"), 0);
    w->option(QStringLiteral("optPercentage"))->setChecked(true);
    AmountBox::Told().clear();
    type(w->txtPercentage, QStringLiteral("0.005"));
    EXPECT_TRUE(AmountBox::Told().empty());
    w->cmdNew->click();
    EXPECT_DOUBLE_EQ(gCompanyDb.scalar(QStringLiteral("SELECT Percentage FROM BillSundry WHERE BillSundryName = 'Cartage'")).toDouble(),
                     0.005);
    Windows::CloseAll();
    settle();

    auto *d = openFromMenu<frmDefaultBillSundry>("mnuSetting");
    ASSERT_NE(d, nullptr);
    d->cmdNew->click();
    d->cboBillSundryName->setCurrentText(QStringLiteral("Freight"));
    AmountBox::Told().clear();
    type(d->txtPercentage, QStringLiteral("0.005"));
    ASSERT_FALSE(AmountBox::Told().empty());
    EXPECT_EQ(AmountBox::Told().back(), places);
    MsgBox::History().clear();
    d->cmdAddItem->click();
    EXPECT_EQ(MsgBox::LastText(), places);
    EXPECT_TRUE(d->Lines().isEmpty());
    d->cboBillSundryName->setCurrentText(QStringLiteral("Packing"));
    AmountBox::Told().clear();
    type(d->txtPercentage, QStringLiteral("0.005"));
    EXPECT_TRUE(AmountBox::Told().empty());
    d->cmdAddItem->click();
    ASSERT_EQ(d->Lines().size(), 1);
    EXPECT_DOUBLE_EQ(d->Lines()[0].percentage, 0.005);
}

}  // namespace master_rate_boxes_test
