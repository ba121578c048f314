// The GST voucher window played through generated sequences of what a user
// does: the kind, party, series, slab and amounts in different orders; lines
// added, taken up and changed, deleted; the party or series changed after the
// lines; the party's master moved to another state; bills saved, reopened and
// saved again, some deleted. After every step every stored voucher is checked
// against the rules: each line's tax follows its rate, value and the bill's
// own place of supply (typed amounts where the series says so), a bill of
// the shop's series has a number no other document of its run (the
// invoices, or the notes of its kind) holds or held, and the voucher
// balances. A note names one of its party's bills or is saved without. Seeded and bounded: the same sequences each run.
#include "vouchers/frmGSTEntry.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QKeyEvent>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>

#include <map>
#include <random>

#include "app/MDIForm1.h"
#include "common/Db.h"
#include "common/Facades.h"
#include "common/SaveNotice.h"
#include "common/VoucherOpeners.h"
#include "common/VoucherStore.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modFormat.h"
#include "support/TestEnv.h"

namespace gst_voucher_property_test {

void gpSettle()
{
    for (int k = 0; k < 2; ++k)
        QCoreApplication::processEvents();
    SaveNotice::DeliverPending();
}

void gpEnter(QWidget *w)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    gpSettle();
}

void gpType(QLineEdit *e, const QString &text)
{
    e->clear();
    e->insert(text);
    gpSettle();
}

const char *const kParties[] = {"Aarav Textiles", "Kiran Fabrics", "Meera Stores"};
const qint64 kPartyIds[] = {9001, 9002, 9003};
const char *const kKinds[] = {"Sale", "Sale", "Credit Note", "Sale Return", "Purchase Return"};

class GstVoucherPropertyTest : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        if (HasFatalFailure())
            return;
        Facades::setTestMode(true);
        gFreezeSaleDate = QDate();
        gCompanyStateCode = gCompanyStateCodeText = QStringLiteral("27");
        gCompanyCountry = QStringLiteral("India");
        gCompanyDb.exec(QStringLiteral("UPDATE Options SET OT15 = 'Show Last Voucher Date', YN3 = 1, OT24 = 'N', "
                                       "ON36 = 0, ON41 = 0, AskForBillPrinting = 'N'"));
        gCompanyDb.exec(QStringLiteral(
            "INSERT INTO Account (AccountID, AccountName, AccountsGroupID, OT23, OT21, PartyType, BillByBill, OpBal, DC, "
            "OpBal1, Amount1) VALUES "
            "(9001, 'Aarav Textiles', 16, '27', '27ABCDE1234F1Z5', 'Regular', 1, 0, 'D', 0, 0), "
            "(9002, 'Kiran Fabrics', 16, '24', '24ABCDE1234F1Z5', 'Regular', 0, 0, 'D', 0, 0), "
            "(9003, 'Meera Stores', 16, '27', '', 'Unregistered', 0, 0, 'D', 0, 0)"));
        gCompanyDb.exec(QStringLiteral("DELETE FROM SaleType"));
        gCompanyDb.exec(QStringLiteral("INSERT INTO SaleType (SaleTypeID, SaleTypeName, TaxationType, OT1) VALUES "
                                       "(901, 'A GST Sale', 'Taxable', 'INV/'), (902, 'B Retail', 'Taxable', 'INV/'), "
                                       "(903, 'C Manual', 'Tax Manual', 'M/'), (904, 'D Exempt', 'Exempt', 'E/')"));
        gCompanyDb.exec(QStringLiteral("DELETE FROM PurchaseType"));
        gCompanyDb.exec(QStringLiteral("INSERT INTO PurchaseType (PurchaseTypeID, PurchaseTypeName, TaxationType) VALUES "
                                       "(911, 'GST Purchase', 'Taxable')"));
        gCompanyDb.exec(QStringLiteral("DELETE FROM VatSlab"));
        gCompanyDb.exec(QStringLiteral("INSERT INTO VatSlab (VatSlabID, VatSlabName, SGSTPercentage, CGSTPercentage, "
                                       "IGSTPercentage, AdditionalTaxPercentage, OT6) VALUES "
                                       "(60, 'GST 0%', 0, 0, 0, 0, 'GST'), (61, 'GST 5%', 2.5, 2.5, 5, 0, 'GST'), "
                                       "(62, 'GST 12%', 6, 6, 12, 0, 'GST'), (63, 'GST 18%', 9, 9, 18, 0, 'GST')"));
        m_frame = std::make_unique<MDIForm1>();
        m_frame->resize(1366, 768);
        m_frame->show();
    }
    void TearDown() override
    {
        Windows::CloseAll();
        m_frame.reset();
        CompanyTest::TearDown();
    }

    // The place of supply each stored bill must carry: the party's region
    // when the bill was made or its party last chosen on it.
    std::map<qint64, QString> m_place;
    std::unique_ptr<MDIForm1> m_frame;

    QString regionOf(qint64 partyId)
    {
        const QString code =
            gCompanyDb.scalar(QStringLiteral("SELECT OT23 FROM Account WHERE AccountID = ?"), {partyId}).toString();
        return code == QLatin1String("27") ? QStringLiteral("Local") : QStringLiteral("Central");
    }

    // Every stored GST voucher against the rules.
    void checkBooks(const std::string &where)
    {
        SCOPED_TRACE(where);
        QSqlQuery v = gCompanyDb.query(QStringLiteral("SELECT VoucherID, TransactionType, PurchaseBillNo FROM Voucher "
                                                      "WHERE SubType = 'GST Entry' ORDER BY VoucherID"));
        // The run of the kind (orders and sales one, each note kind its own)
        // and the bill number (upper case) -> the kind holding it.
        std::map<QString, QString> holder;
        const auto runOf = [](const QString &kind, const QString &bill) {
            return VoucherStore::SeriesKinds(kind).first().toUpper() + QLatin1Char('|') + bill.toUpper();
        };
        while (v.next()) {
            const qint64 id = v.value(0).toLongLong();
            const QString kind = v.value(1).toString(), bill = v.value(2).toString();
            EXPECT_EQ(VoucherStore::VoucherTotals(gCompanyDb, id).net, 0.0) << "voucher " << id << " balances";
            EXPECT_FALSE(bill.trimmed().isEmpty()) << "voucher " << id << " " << kind.toStdString() << " has a number";
            if (kind != QLatin1String("Purchase Return")) {
                const QString key = runOf(kind, bill);
                EXPECT_EQ(holder.count(key), 0u) << bill.toStdString() << " held twice";
                holder[key] = kind;
            }
            QSqlQuery t = gCompanyDb.query(
                QStringLiteral("SELECT Region, TaxationType, TaxableAmt, SGSTPercentage, CGSTPercentage, "
                               "IGSTPercentage, SGSTAmount, CGSTAmount, IGSTAmount FROM VAT WHERE VoucherID = ?"),
                {id});
            int lines = 0;
            while (t.next()) {
                ++lines;
                const QString region = t.value(0).toString(), type = t.value(1).toString();
                if (m_place.count(id))
                    EXPECT_EQ(region, m_place[id]) << "voucher " << id << " keeps its place of supply";
                if (type == QLatin1String("Tax Manual") || type == QLatin1String("Exempt"))
                    continue;  // typed by the user
                const double taxable = std::abs(t.value(2).toDouble());
                const auto at = [&](int rate) { return Round2(taxable * t.value(rate).toDouble() / 100.0); };
                const bool local = region == QLatin1String("Local");
                EXPECT_NEAR(std::abs(t.value(6).toDouble()), local ? at(3) : 0.0, 0.001) << "SGST of " << id;
                EXPECT_NEAR(std::abs(t.value(7).toDouble()), local ? at(4) : 0.0, 0.001) << "CGST of " << id;
                EXPECT_NEAR(std::abs(t.value(8).toDouble()), local ? 0.0 : at(5), 0.001) << "IGST of " << id;
            }
            EXPECT_GT(lines, 0) << "voucher " << id;
        }
        // A deleted bill's number is held by nothing of another kind of its run.
        QSqlQuery d = gCompanyDb.query(QStringLiteral("SELECT TransactionType, PurchaseBillNo FROM DeletedVoucher "
                                                      "WHERE TransactionType <> 'Purchase Return'"));
        while (d.next()) {
            const auto it = holder.find(runOf(d.value(0).toString(), d.value(1).toString()));
            if (it != holder.end())
                EXPECT_EQ(it->second, d.value(0).toString()) << d.value(1).toString().toStdString()
                                                             << " cancelled and issued as another kind";
        }
    }
};

TEST_F(GstVoucherPropertyTest, GeneratedSessionsKeepEveryRule)
{
    for (unsigned seed : {7u, 101u, 2028u, 31339u}) {
        std::mt19937 rng(seed);
        const auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
        auto *w = qobject_cast<frmGSTEntry *>(Windows::Show(QStringLiteral("frmGSTEntry")));
        ASSERT_NE(w, nullptr);
        gpSettle();
        // Each session starts on a kind of its own.
        w->cboEntry->setCurrentIndex(w->cboEntry->findText(QString::fromLatin1(kKinds[seed % 5])));
        gpSettle();
        qint64 editing = 0;          // the reopened bill's id
        qint64 editingParty = 0;     // the party it was stored with
        for (int step = 0; step < 50; ++step) {
            const std::string where = "seed " + std::to_string(seed) + " step " + std::to_string(step);
            SCOPED_TRACE(where);
            const int action = pick(20);
            if (action == 0 && w->draft().lines.empty() && !w->draft().updating) {
                w->cboEntry->setCurrentIndex(w->cboEntry->findText(QString::fromLatin1(kKinds[pick(5)])));
            } else if (action <= 3) {
                w->LoadAllAccount();
                w->cboPartyName->setCurrentIndex(w->cboPartyName->findText(QString::fromLatin1(kParties[pick(3)])));
                if (pick(2))
                    gpEnter(w->cboPartyName);
            } else if (action <= 5) {
                if (w->cboSaleTypeName->count())
                    w->cboSaleTypeName->setCurrentIndex(pick(w->cboSaleTypeName->count()));
            } else if (action <= 10) {
                // A line: slab, code, value, in one order or another.
                const QString amount = Format2((1 + pick(500000)) / 100.0);
                if (pick(2))
                    w->cboVatSlabName->setCurrentIndex(pick(w->cboVatSlabName->count()));
                gpType(w->txtHSNCode, pick(3) ? QStringLiteral("6203") : QString());
                gpType(w->txtBasicAmt, amount);
                if (pick(2))
                    w->cboVatSlabName->setCurrentIndex(pick(w->cboVatSlabName->count()));
                if (pick(3) == 0)
                    gpType(w->txtUnit, QString::number(1 + pick(9)));
                if (pick(2))
                    w->cmdAddLine->click();
                else
                    gpEnter(w->txtTotalValue);
            } else if (action == 11 && !w->draft().lines.empty()) {
                // A line taken up, changed, put back.
                w->TakeLineBack(pick(static_cast<int>(w->draft().lines.size())));
                gpType(w->txtBasicAmt, Format2((1 + pick(100000)) / 100.0));
                if (pick(2))
                    w->cboVatSlabName->setCurrentIndex(pick(w->cboVatSlabName->count()));
                w->cmdAddLine->click();
            } else if (action == 12 && !w->draft().lines.empty()) {
                w->Lv1->setCurrentItem(w->Lv1->topLevelItem(pick(w->Lv1->topLevelItemCount())));
                QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
                QApplication::sendEvent(w->Lv1, &del);
            } else if (action == 13) {
                // The bill number: left to the program, emptied or typed.
                const int how = pick(4);
                if (how == 0)
                    w->txtPurchaseBillNo->clear();
                else if (how == 1)
                    w->txtPurchaseBillNo->setText(QStringLiteral("INV/%1").arg(1 + pick(8)));
                else if (how == 2)
                    w->txtPurchaseBillNo->setText(QStringLiteral("T-%1-%2").arg(seed).arg(step));
            } else if (action == 14) {
                // The party's master moves to another state (or back).
                const qint64 party = kPartyIds[pick(3)];
                gCompanyDb.exec(QStringLiteral("UPDATE Account SET OT23 = CASE OT23 WHEN '27' THEN '24' ELSE '27' END "
                                               "WHERE AccountID = ?"),
                                {party});
            } else if (action <= 17) {
                const bool reopened = w->draft().updating;
                const qint64 before =
                    gCompanyDb.scalar(QStringLiteral("SELECT coalesce(max(VoucherID), 0) FROM Voucher")).toLongLong();
                const qint64 party = gCompanyDb
                                         .scalar(QStringLiteral("SELECT AccountID FROM Account WHERE AccountName = ?"),
                                                 {w->cboPartyName->currentText()})
                                         .toLongLong();
                // A note names one of the party's bills, or is saved without
                // one after the question.
                if (w->fraOriginalInvoice->isVisibleTo(w)) {
                    if (pick(2) && w->cboOriginalInvoiceNo->count() > 0)
                        w->cboOriginalInvoiceNo->setEditText(
                            w->cboOriginalInvoiceNo->itemText(pick(w->cboOriginalInvoiceNo->count())));
                    else
                        w->cboOriginalInvoiceNo->setEditText(QString());
                    if (w->cboOriginalInvoiceNo->currentText().isEmpty())
                        ::MsgBox::ScriptAnswer(::MsgBox::vbYes);
                }
                const size_t shown = ::MsgBox::History().size();
                w->cmdNew->click();
                gpSettle();
                if (::MsgBox::History().size() > shown && ::MsgBox::LastText().endsWith(QStringLiteral(" Entry Saved"))) {
                    const qint64 id = reopened ? editing
                                               : gCompanyDb.scalar(QStringLiteral("SELECT max(VoucherID) FROM Voucher"))
                                                     .toLongLong();
                    EXPECT_TRUE(reopened || id > before);
                    // A new bill and a bill given another party take the
                    // party's place now; a reopened bill of its own party
                    // keeps the place it had.
                    if (!reopened || party != editingParty || !m_place.count(id))
                        m_place[id] = regionOf(party);
                }
            } else if (action == 18) {
                QSqlQuery q = gCompanyDb.query(QStringLiteral("SELECT VoucherID, PartyID FROM Voucher WHERE SubType = "
                                                              "'GST Entry' ORDER BY VoucherID"));
                std::vector<std::pair<qint64, qint64>> ids;
                while (q.next())
                    ids.emplace_back(q.value(0).toLongLong(), q.value(1).toLongLong());
                if (!ids.empty()) {
                    const auto chosen = ids[static_cast<size_t>(pick(static_cast<int>(ids.size())))];
                    if (VoucherOpeners::OpenVoucherForEdit(gCompanyDb, chosen.first)) {
                        gpSettle();
                        editing = chosen.first;
                        editingParty = chosen.second;
                        if (pick(2))
                            w->txtTransport[2]->setText(QStringLiteral("MH-%1").arg(step));
                    }
                }
            } else if (action == 19 && w->draft().updating && pick(2)) {
                const qint64 id = w->draft().voucherId.toLongLong();
                ::MsgBox::ScriptAnswer(::MsgBox::vbYes);
                ::MsgBox::ScriptAnswer(::MsgBox::vbOK);
                w->cmdDelete->click();
                gpSettle();
                if (::MsgBox::LastText().endsWith(QStringLiteral(" Entry Delete")))
                    m_place.erase(id);
            }
            checkBooks(where);
            if (HasFailure())
                return;
        }
        Windows::Close(w);
        gpSettle();
    }
    SaveWindowPng(m_frame.get(), QStringLiteral("gst_voucher_generated_sessions"));
    // The sessions saved, reopened and deleted bills of several kinds.
    EXPECT_GE(gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM Voucher WHERE SubType = 'GST Entry'")).toInt(), 6);
    EXPECT_GE(gCompanyDb.scalar(QStringLiteral("SELECT count(DISTINCT TransactionType) FROM Voucher")).toInt(), 2);
}

}  // namespace gst_voucher_property_test
