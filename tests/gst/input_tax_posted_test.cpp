// The bills an earlier release saved whose tax stays on the input tax
// accounts while no return counts it: found on c8ab728d's own books, named
// with what each keeps there, and gone once each is saved again, when the
// accounts hold what the returns claim.
#include <gtest/gtest.h>

#include <QtCore/QStringList>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

#include "common/Db.h"
#include "common/Facades.h"
#include "common/SaveNotice.h"
#include "common/WindowRegistry.h"
#include "common/UpgradeDatabase.h"
#include "common/globals.h"
#include "common/modFormat.h"
#include "gst/GstAuditLook.h"
#include "gst/GstSelfAudit.h"
#include "gst/Gstr3bFigures.h"
#include "gst/InputTaxPosted.h"
#include "gst/frmGSTSelfAuditPurchase.h"
#include "purchases/PurchaseDraft.h"
#include "purchases/PurchasePosting.h"
#include "purchases/PurchaseReopen.h"
#include "support/OldLayouts.h"
#include "support/TestEnv.h"
#include "ui/controls/period/PeriodPanel.h"
#include "ui/grid/LynxGrid.h"
#include "vouchers/GstVoucherDraft.h"
#include "vouchers/GstVoucherLoad.h"
#include "vouchers/GstVoucherSave.h"

namespace input_tax_posted_test {

class InputTaxPostedTest : public CompanyTest {
protected:
    // c8ab728d's books, open as the company: from Local Weaves (no GSTIN)
    // PB-1, 1,000 at 5 % with a freight of 100 at 18 % (34 + 34), GV-3 and
    // the debit note GV-4; from Blank Traders (a GSTIN of three spaces) PB-2
    // and GV-5; from ABC Traders (registered) PB-3 and GV-6; the expense
    // vouchers of Chirag Stores (no GSTIN) GV-1, and GV-2 under reverse
    // charge.
    void SetUp() override
    {
        CompanyTest::SetUp();
        if (HasFatalFailure())
            return;
        const QString file = home() + QStringLiteral("/c8ab728d.mdb");
        MakeReleaseBooks(QStringLiteral("c8ab728d"), file);
        gCompanyDb.close();
        gCompanyDb.open(file);
    }
    static QStringList named(const QList<InputTaxPosted::Bill> &bills)
    {
        QStringList out;
        for (const InputTaxPosted::Bill &b : bills)
            out << QStringLiteral("%1 %2 %3 %4: %5 %6 / %7 %8")
                       .arg(b.kind, b.billNo, b.date.toString(QStringLiteral("dd-MM-yyyy")), b.party,
                            Format2(b.posted.sgst), Format2(b.posted.cgst), Format2(b.credit.sgst), Format2(b.credit.cgst));
        return out;
    }
    static double inputSgstPosted()
    {
        return gCompanyDb
            .scalar(QStringLiteral("SELECT round(sum(Amount1), 2) FROM Ledger WHERE AccountID = 901 AND TranType IN "
                                   "('Purchase', 'Purchase Return', 'Debit Note', 'Exp. Voucher')"))
            .toDouble();
    }
    static QString partyLines()
    {
        return gCompanyDb
            .scalar(QStringLiteral("SELECT group_concat(VoucherID || ' ' || AccountID || ' ' || DC || ' ' || Amount, '; ') "
                                   "FROM (SELECT * FROM Ledger WHERE AccountID IN (57, 58, 59, 9003) ORDER BY VoucherID)"))
            .toString();
    }
    // Opens the bill as its window does and saves it again unchanged.
    static void saveAgain(const InputTaxPosted::Bill &b)
    {
        if (b.billNo.startsWith(QLatin1String("PB-"))) {
            std::optional<Purchases::PurchaseDraft> d = Purchases::ReadPurchaseForEdit(gCompanyDb, b.voucherId, QStringLiteral("27"));
            ASSERT_TRUE(d.has_value()) << b.billNo.toStdString();
            const Purchases::PurchaseSaveOutcome out = Purchases::SavePurchase(gCompanyDb, *d, true, QStringLiteral("27"));
            ASSERT_TRUE(out.saved) << b.billNo.toStdString() << ": " << out.refusal.toStdString();
            return;
        }
        GstVouchers::GstVoucherDraft base;
        base.roundBillTotal = QStringLiteral("Y");
        std::optional<GstVouchers::GstVoucherDraft> d =
            GstVouchers::ReadGstVoucherForEdit(gCompanyDb, b.voucherId, base, QStringLiteral("27"));
        ASSERT_TRUE(d.has_value()) << b.billNo.toStdString();
        GstVouchers::GstSaveContext c;
        c.companyStateCode = c.companyStateCodeText = QStringLiteral("27");
        c.companyCountry = QStringLiteral("India");
        c.yearStart = QDate(2025, 4, 1);
        c.yearEnd = QDate(2026, 3, 31);
        c.userId = QStringLiteral("1");
        c.userName = QStringLiteral("Admin");
        const GstVouchers::GstSaveOutcome out = GstVouchers::SaveGstVoucher(gCompanyDb, *d, c);
        ASSERT_TRUE(out.saved) << b.billNo.toStdString() << ": " << out.refusal.toStdString();
    }
};

TEST_F(InputTaxPostedTest, TheBillsAnEarlierReleasePostedOtherwiseAreNamedUntilSavedAgain)
{
    // As c8ab728d left them: its returns claimed Blank Traders' bills.
    EXPECT_EQ(named(InputTaxPosted::BillsPostedOtherwise(gCompanyDb)),
              QStringList({"Purchase PB-1 04-11-2025 Local Weaves: 34.00 34.00 / 0.00 0.00",
                           "Exp. Voucher GV-1 02-12-2025 Chirag Stores: 45.00 45.00 / 0.00 0.00",
                           "Purchase GV-3 04-12-2025 Local Weaves: 18.00 18.00 / 0.00 0.00",
                           "Debit Note GV-4 05-12-2025 Local Weaves: -9.00 -9.00 / 0.00 0.00"}));
    const auto claimed = [] {
        return Format2(Gstr3b::Gstr3bFigures(gCompanyDb, QDate(2025, 11, 1), QDate(2025, 11, 30)).itcAllOther.sgst) +
               QStringLiteral(" / ") +
               Format2(Gstr3b::Gstr3bFigures(gCompanyDb, QDate(2025, 12, 1), QDate(2025, 12, 31)).itcAllOther.sgst);
    };
    EXPECT_EQ(claimed(), QStringLiteral("60.00 / 99.00"));

    // Brought up to date, a GSTIN of blanks is none: the credit of those
    // bills leaves the months (10 and 9), the accounts keep it, and they are
    // named too. The reverse-charge voucher's tax is posted and counted.
    UpgradeDatabase(gCompanyDb);
    EXPECT_EQ(claimed(), QStringLiteral("50.00 / 90.00"));
    const QList<InputTaxPosted::Bill> bills = InputTaxPosted::BillsPostedOtherwise(gCompanyDb);
    EXPECT_EQ(named(bills), QStringList({"Purchase PB-1 04-11-2025 Local Weaves: 34.00 34.00 / 0.00 0.00",
                                         "Purchase PB-2 06-11-2025 Blank Traders: 10.00 10.00 / 0.00 0.00",
                                         "Exp. Voucher GV-1 02-12-2025 Chirag Stores: 45.00 45.00 / 0.00 0.00",
                                         "Purchase GV-3 04-12-2025 Local Weaves: 18.00 18.00 / 0.00 0.00",
                                         "Debit Note GV-4 05-12-2025 Local Weaves: -9.00 -9.00 / 0.00 0.00",
                                         "Purchase GV-5 06-12-2025 Blank Traders: 9.00 9.00 / 0.00 0.00"}));
    const Gstr3b::Figures year = Gstr3b::Gstr3bMonthFigures(gCompanyDb)[12];
    EXPECT_DOUBLE_EQ(year.itcAllKinds.sgst, 167);
    EXPECT_DOUBLE_EQ(inputSgstPosted(), 274);  // 107 more than the returns claim
    EXPECT_EQ(named(InputTaxPosted::BillsPostedOtherwise(gCompanyDb, QDate(2025, 11, 1), QDate(2025, 11, 30))),
              named(bills.mid(0, 2)));

    const QString notice = InputTaxPosted::Notice(bills);
    EXPECT_TRUE(notice.startsWith(QStringLiteral("6 saved bills keep tax on the input tax accounts that no return counts "
                                                 "as input tax credit (SGST 107.00, CGST 107.00 in all):\n"
                                                 "    Purchase PB-1 of 04-11-2025, Local Weaves: SGST 34.00, CGST 34.00\n"
                                                 "    Purchase PB-2 of 06-11-2025, Blank Traders: SGST 10.00, CGST 10.00\n")))
        << notice.toStdString();
    EXPECT_TRUE(notice.contains(QStringLiteral("    Debit Note GV-4 of 05-12-2025, Local Weaves: SGST -9.00, CGST -9.00\n")))
        << notice.toStdString();
    EXPECT_TRUE(notice.contains(QStringLiteral("A supplier without one issues no tax invoice, so the tax on such a bill is "
                                               "no input tax credit")))
        << notice.toStdString();
    EXPECT_TRUE(notice.contains(QStringLiteral("Open each bill and save it again"))) << notice.toStdString();
    EXPECT_TRUE(InputTaxPosted::Notice({}).isEmpty());

    // Each saved again as its window does: the tax goes with the cost, every
    // party's line stays, and the accounts hold what the returns claim.
    const QString parties = partyLines();
    for (const InputTaxPosted::Bill &b : bills)
        saveAgain(b);
    EXPECT_TRUE(InputTaxPosted::BillsPostedOtherwise(gCompanyDb).isEmpty());
    EXPECT_EQ(partyLines(), parties);
    EXPECT_DOUBLE_EQ(inputSgstPosted(), 167);
    EXPECT_DOUBLE_EQ(Gstr3b::Gstr3bMonthFigures(gCompanyDb)[12].itcAllKinds.sgst, 167);
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT sum(Amount1) FROM Ledger WHERE VoucherID = ?"), {bills[0].voucherId})
                  .toDouble(),
              0.0);
}

// More bills than the notice names: the rest are counted, with the days
// whose self audit lists them.
TEST_F(InputTaxPostedTest, TheNoticeNamesTwentyAndCountsTheRest)
{
    QList<InputTaxPosted::Bill> bills;
    for (int i = 0; i < 23; ++i) {
        InputTaxPosted::Bill b;
        b.kind = QStringLiteral("Purchase");
        b.billNo = QStringLiteral("B-%1").arg(i + 1);
        b.party = QStringLiteral("Local Weaves");
        b.date = QDate(2025, 6, 1).addDays(i);
        b.posted.igst = 18;
        bills << b;
    }
    const QString notice = InputTaxPosted::Notice(bills);
    EXPECT_TRUE(notice.startsWith(QStringLiteral("23 saved bills keep tax on the input tax accounts that no return counts "
                                                 "as input tax credit (IGST 414.00 in all):\n")))
        << notice.toStdString();
    EXPECT_TRUE(notice.contains(QStringLiteral("    Purchase B-20 of 20-06-2025, Local Weaves: IGST 18.00\n"
                                               "    and 3 more, from 21-06-2025 to 23-06-2025: the GST self audit "
                                               "(purchase) of those days lists them all\n")))
        << notice.toStdString();
    EXPECT_FALSE(notice.contains(QStringLiteral("B-21"))) << notice.toStdString();
}

// The purchase self audit's list finds them by the same rule, a period at a
// time, whatever its class boxes keep.
TEST_F(InputTaxPostedTest, TheSelfAuditsListMarksThemByTheSameRule)
{
    UpgradeDatabase(gCompanyDb);
    QList<InputTaxPosted::Bill> audited;
    GstSelfAudit::Classes classes;
    classes.b2bLocal = false;
    const QList<GstSelfAudit::Line> lines = GstSelfAudit::Load(gCompanyDb, GstSelfAudit::Side::Purchase, QDate(2025, 11, 1),
                                                               QDate(2025, 12, 31), classes, &audited);
    EXPECT_EQ(named(audited), named(InputTaxPosted::BillsPostedOtherwise(gCompanyDb)));
    QStringList marked;
    for (const GstSelfAudit::Line &l : lines)
        marked << l.billNo + (l.taxMarked ? QStringLiteral(" marked") : QString());
    EXPECT_EQ(marked, QStringList({"GV-1 marked", "GV-2", "GV-3 marked", "GV-4 marked", "GV-5 marked", "PB-1 marked",
                                   "PB-2 marked"}));
    EXPECT_TRUE(GstSelfAudit::Load(gCompanyDb, GstSelfAudit::Side::Sale, QDate(2025, 11, 1), QDate(2025, 12, 31), {}, &audited)
                    .isEmpty());
    EXPECT_TRUE(audited.isEmpty());
}

// The purchase self audit paints the tax of such bills and names them when
// OK lists them; once one is saved again, the list that follows the save
// paints it no more and says nothing.
TEST_F(InputTaxPostedTest, ThePurchaseSelfAuditPaintsAndNamesThem)
{
    UpgradeDatabase(gCompanyDb);
    auto *w = Windows::Show<frmGSTSelfAuditPurchase>();
    ASSERT_NE(w, nullptr);
    w->resize(1024, 600);
    w->period->dtpFromDate->setDate(QDate(2025, 11, 1));
    w->period->dtpToDate->setDate(QDate(2025, 11, 30));
    MsgBox::History().clear();
    w->cmdOK->click();
    ASSERT_EQ(w->Grid->ItemCount(), 3);
    const auto painted = [w] {
        QStringList out;
        for (int row = 0; row < w->Grid->ItemCount(); ++row)
            out << w->Grid->CellText(row, 0) + QLatin1Char(' ') +
                       (w->Grid->CellBackColor(row, 10) == GstAuditLook::kSuspect &&
                                w->Grid->CellBackColor(row, 11) == GstAuditLook::kSuspect &&
                                w->Grid->CellBackColor(row, 12) == GstAuditLook::kSuspect
                            ? QStringLiteral("painted")
                            : QStringLiteral("plain"));
        return out;
    };
    EXPECT_EQ(painted(), QStringList({"PB-1 painted", "PB-2 painted", "PB-3 plain"}));
    ASSERT_EQ(MsgBox::History().size(), 1u);
    const QString said = MsgBox::History().front().text;
    EXPECT_TRUE(said.startsWith(QStringLiteral("2 saved bills keep tax on the input tax accounts that no return counts as "
                                               "input tax credit (SGST 44.00, CGST 44.00 in all):\n"
                                               "    Purchase PB-1 of 04-11-2025, Local Weaves: SGST 34.00, CGST 34.00\n"
                                               "    Purchase PB-2 of 06-11-2025, Blank Traders: SGST 10.00, CGST 10.00\n")))
        << said.toStdString();
    SaveWindowPng(w, QStringLiteral("frmGSTSelfAuditPurchase_posted_otherwise"));

    MsgBox::History().clear();
    saveAgain(InputTaxPosted::BillsPostedOtherwise(gCompanyDb).front());
    SaveNotice::DeliverPending();
    QApplication::processEvents();
    EXPECT_EQ(painted(), QStringList({"PB-1 plain", "PB-2 painted", "PB-3 plain"}));
    EXPECT_TRUE(MsgBox::History().empty()) << MsgBox::History().front().text.toStdString();
    Windows::CloseAll();
}

}  // namespace input_tax_posted_test
