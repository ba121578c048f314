// The bills an earlier release saved whose tax stays on the input tax
// accounts while no return counts it: found on c8ab728d's own books, named
// with what each keeps there, and gone once each is saved again, when the
// accounts hold what the returns claim.
#include <gtest/gtest.h>

#include <QtCore/QStringList>
#include <QtSql/QSqlQuery>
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
        OpenReleaseBooks(QStringLiteral("c8ab728d"), home() + QStringLiteral("/c8ab728d.mdb"), gCompanyDb);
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

// 173ba94d's books, open as the company and brought up to date: its
// purchase window's saves of December under the series "URD Purchase RCM"
// (reverse charge), which worked out no tax for such a series. From Om
// Tailoring Works (no GSTIN, of the shop's state) OM-1, 10 x 200 Cotton
// Cloth at 5 % with no tax, and OM-2, 4 x 250 at 5 % with a tax of 40 typed
// in (20 + 20 on the input tax accounts, the supplier owed 1,040); from Rao
// Weavers (no GSTIN, of another state) RW-7, 4 x 250 at 5 % with no tax and
// a freight of 100 with its 18 % (IGST 18, the supplier owed 1,118); the
// stock receipt SR-1 under the same series; from Mehta Mills (registered)
// MM-3 under "GST Purchase", 25 + 25.
class ReverseChargeUntaxedTest : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        if (HasFatalFailure())
            return;
        OpenReleaseBooks(QStringLiteral("173ba94d"), home() + QStringLiteral("/173ba94d.mdb"), gCompanyDb);
        UpgradeDatabase(gCompanyDb);
    }
    static QStringList named(const QList<InputTaxPosted::Bill> &bills)
    {
        QStringList out;
        for (const InputTaxPosted::Bill &b : bills)
            out << QStringLiteral("%1 %2 %3 %4: %5 %6 %7")
                       .arg(b.kind, b.billNo, b.date.toString(QStringLiteral("dd-MM-yyyy")), b.party,
                            Format2(b.notHeld.sgst), Format2(b.notHeld.cgst), Format2(b.notHeld.igst));
        return out;
    }
    static qint64 voucherOf(const char *billNo)
    {
        return gCompanyDb.scalar(QStringLiteral("SELECT VoucherID FROM Voucher WHERE PurchaseBillNo = ?"),
                                 {QString::fromLatin1(billNo)})
            .toLongLong();
    }
    // December's 3.1(d) (value, IGST, CGST, SGST) and 4(A)(3) (IGST, CGST,
    // SGST), and what GST Payable (Reverse Charge) owes.
    static QString returned()
    {
        const Gstr3b::Figures f = Gstr3b::Gstr3bFigures(gCompanyDb, QDate(2025, 12, 1), QDate(2025, 12, 31));
        const double owed =
            -gCompanyDb.scalar(QStringLiteral("SELECT coalesce(sum(Amount1), 0) FROM Ledger WHERE AccountID = 90")).toDouble();
        return QStringLiteral("%1 / %2 / %3 / %4; %5 / %6 / %7; %8")
            .arg(Format2(f.isupRev.taxable), Format2(f.isupRev.igst), Format2(f.isupRev.cgst), Format2(f.isupRev.sgst),
                 Format2(f.itcReverseCharge.igst), Format2(f.itcReverseCharge.cgst), Format2(f.itcReverseCharge.sgst),
                 Format2(owed));
    }
};

// Such bills post their value with no tax, so the comparison of postings
// with credit passes them; they are named, each with the tax its lines'
// rates give that it does not hold, until each is opened and updated, when
// the returns count their tax and account 90 owes it.
TEST_F(ReverseChargeUntaxedTest, TheBillsSavedWithoutTheirReverseChargeTaxAreNamedUntilUpdated)
{
    EXPECT_TRUE(InputTaxPosted::BillsPostedOtherwise(gCompanyDb).isEmpty());
    const QList<InputTaxPosted::Bill> bills = InputTaxPosted::BillsWithoutReverseChargeTax(gCompanyDb, QStringLiteral("27"));
    EXPECT_EQ(named(bills), QStringList({"Purchase OM-1 04-12-2025 Om Tailoring Works: 50.00 50.00 0.00",
                                         "Purchase OM-2 05-12-2025 Om Tailoring Works: 5.00 5.00 0.00",
                                         "Purchase RW-7 06-12-2025 Rao Weavers: 0.00 0.00 50.00"}));
    EXPECT_EQ(named(InputTaxPosted::BillsWithoutReverseChargeTax(gCompanyDb, QStringLiteral("27"), QDate(2025, 12, 5),
                                                                 QDate(2025, 12, 31))),
              named(bills.mid(1)));
    EXPECT_TRUE(InputTaxPosted::BillsWithoutReverseChargeTax(gCompanyDb, QStringLiteral("27"), QDate(2025, 11, 1),
                                                             QDate(2025, 11, 30))
                    .isEmpty());
    // The returns read the bills' value with the tax typed in and the
    // freight's alone; nothing is owed on account 90.
    EXPECT_EQ(returned(), QStringLiteral("4100.00 / 18.00 / 20.00 / 20.00; 18.00 / 20.00 / 20.00; 0.00"));

    const QString notice = InputTaxPosted::Notice({}, bills);
    EXPECT_TRUE(notice.startsWith(QStringLiteral(
        "3 saved purchase bills under a reverse-charge series do not hold the tax their lines' own rates give "
        "(SGST 55.00, CGST 55.00, IGST 50.00 in all):\n"
        "    Purchase OM-1 of 04-12-2025, Om Tailoring Works: SGST 50.00, CGST 50.00\n"
        "    Purchase OM-2 of 05-12-2025, Om Tailoring Works: SGST 5.00, CGST 5.00\n"
        "    Purchase RW-7 of 06-12-2025, Rao Weavers: IGST 50.00\n"
        "An earlier release of the program saved a purchase bill under a series of \"Unregistered Dealer\" taxation "
        "without working out its tax.")))
        << notice.toStdString();
    EXPECT_TRUE(notice.contains(QStringLiteral("Open each bill and Update it"))) << notice.toStdString();
    EXPECT_EQ(InputTaxPosted::Notice(bills), InputTaxPosted::Notice(bills, {}));

    // Each opened as the purchase window opens it and updated: its lines'
    // tax is posted, owed on account 90, and counted by the returns (by
    // hand: 2,000, 1,000 and 1,000 at 5 %, the freight's 18).
    const std::string untouched = QueryRows(
        gCompanyDb, QStringLiteral("SELECT * FROM Ledger WHERE VoucherID IN (%1, %2) ORDER BY rowid")
                        .arg(voucherOf("MM-3"))
                        .arg(voucherOf("SR-1")));
    // The window's word names the tax its lines show, and what of it the
    // bill held.
    const QStringList shown = {"(SGST 50.00, CGST 50.00) is worked out from their own rates. Nothing",
                               "(SGST 25.00, CGST 25.00) is worked out from their own rates; the bill as saved holds "
                               "SGST 20.00, CGST 20.00 of it. Nothing",
                               "(IGST 50.00) is worked out from their own rates. Nothing"};
    for (int i = 0; i < bills.size(); ++i) {
        const InputTaxPosted::Bill &b = bills.at(i);
        std::optional<Purchases::PurchaseDraft> d = Purchases::ReadPurchaseForEdit(gCompanyDb, b.voucherId, QStringLiteral("27"));
        ASSERT_TRUE(d.has_value()) << b.billNo.toStdString();
        ASSERT_TRUE(d->reverseChargeTaxNotHeld.has_value()) << b.billNo.toStdString();
        const QString word = Purchases::ReverseChargeTaxNotice(*d);
        EXPECT_TRUE(word.contains(QStringLiteral("The tax its lines show now ") + shown.value(i))) << word.toStdString();
        const Purchases::PurchaseSaveOutcome out = Purchases::SavePurchase(gCompanyDb, *d, true, QStringLiteral("27"));
        ASSERT_TRUE(out.saved) << b.billNo.toStdString() << ": " << out.refusal.toStdString();
    }
    EXPECT_TRUE(InputTaxPosted::BillsWithoutReverseChargeTax(gCompanyDb, QStringLiteral("27")).isEmpty());
    EXPECT_TRUE(InputTaxPosted::BillsPostedOtherwise(gCompanyDb).isEmpty());
    EXPECT_EQ(returned(), QStringLiteral("4100.00 / 68.00 / 75.00 / 75.00; 68.00 / 75.00 / 75.00; 218.00"));
    EXPECT_EQ(QueryRows(gCompanyDb, QStringLiteral("SELECT AccountID, DC, Amount FROM Ledger WHERE VoucherID = %1 ORDER BY rowid")
                                        .arg(bills[0].voucherId)),
              "AccountID=qlonglong:5003, DC=QString:C, Amount=double:2000\n"
              "AccountID=qlonglong:901, DC=QString:D, Amount=double:50\n"
              "AccountID=qlonglong:902, DC=QString:D, Amount=double:50\n"
              "AccountID=qlonglong:90, DC=QString:C, Amount=double:100\n"
              "AccountID=qlonglong:5, DC=QString:D, Amount=double:2000");
    EXPECT_EQ(QueryRows(gCompanyDb, QStringLiteral("SELECT * FROM Ledger WHERE VoucherID IN (%1, %2) ORDER BY rowid")
                                        .arg(voucherOf("MM-3"))
                                        .arg(voucherOf("SR-1"))),
              untouched);
    // Opened again, a bill is read as saved.
    EXPECT_FALSE(Purchases::ReadPurchaseForEdit(gCompanyDb, bills[0].voucherId, QStringLiteral("27"))->reverseChargeTaxNotHeld);
}

// Both kinds of bills in one notice, each with its words, and the bills
// beyond twenty counted.
TEST_F(ReverseChargeUntaxedTest, TheNoticeTellsBothKindsApartAndCountsTheRest)
{
    QList<InputTaxPosted::Bill> posted, untaxed;
    for (int i = 0; i < 22; ++i) {
        InputTaxPosted::Bill b;
        b.kind = QStringLiteral("Purchase");
        b.billNo = QStringLiteral("U-%1").arg(i + 1);
        b.party = QStringLiteral("Om Tailoring Works");
        b.date = QDate(2025, 7, 1).addDays(i);
        b.notHeld.sgst = b.notHeld.cgst = 5;
        untaxed << b;
    }
    InputTaxPosted::Bill p;
    p.kind = QStringLiteral("Purchase");
    p.billNo = QStringLiteral("PB-1");
    p.party = QStringLiteral("Local Weaves");
    p.date = QDate(2025, 6, 1);
    p.posted.igst = 18;
    posted << p;
    const QString both = InputTaxPosted::Notice(posted, untaxed);
    const QString first = InputTaxPosted::Notice(posted), second = InputTaxPosted::Notice({}, untaxed);
    EXPECT_EQ(both, first + QStringLiteral("\n\n") + second);
    EXPECT_TRUE(first.startsWith(QStringLiteral("1 saved bill keeps tax on the input tax accounts"))) << first.toStdString();
    EXPECT_TRUE(second.startsWith(QStringLiteral("22 saved purchase bills under a reverse-charge series do not hold the tax "
                                                 "their lines' own rates give (SGST 110.00, CGST 110.00 in all):\n")))
        << second.toStdString();
    EXPECT_TRUE(second.contains(QStringLiteral("    Purchase U-20 of 20-07-2025, Om Tailoring Works: SGST 5.00, CGST 5.00\n"
                                               "    and 2 more, from 21-07-2025 to 22-07-2025: the GST self audit "
                                               "(purchase) of those days lists them all\n")))
        << second.toStdString();
    EXPECT_TRUE(InputTaxPosted::Notice({}, {}).isEmpty());
    EXPECT_TRUE(InputTaxPosted::Notice({}, untaxed.mid(0, 1))
                    .startsWith(QStringLiteral("1 saved purchase bill under a reverse-charge series does not hold the tax its "
                                               "lines' own rates give (SGST 5.00, CGST 5.00 in all):\n")));
}

// The purchase self audit paints such bills' tax and names them when OK
// lists them, whatever its class boxes keep; once a bill is updated, the
// list that follows the save paints it no more.
TEST_F(ReverseChargeUntaxedTest, ThePurchaseSelfAuditPaintsAndNamesThem)
{
    QList<InputTaxPosted::Bill> postedOtherwise, untaxed;
    GstSelfAudit::Classes classes;
    classes.b2bLocal = false;
    const QList<GstSelfAudit::Line> lines = GstSelfAudit::Load(gCompanyDb, GstSelfAudit::Side::Purchase, QDate(2025, 12, 1),
                                                               QDate(2025, 12, 31), classes, &postedOtherwise, &untaxed);
    EXPECT_TRUE(postedOtherwise.isEmpty());
    EXPECT_EQ(named(untaxed), named(InputTaxPosted::BillsWithoutReverseChargeTax(gCompanyDb, gCompanyStateCode)));
    QStringList marked;
    for (const GstSelfAudit::Line &l : lines)
        marked << l.billNo + (l.taxMarked ? QStringLiteral(" marked") : QString());
    EXPECT_EQ(marked, QStringList({"OM-1 marked", "OM-2 marked", "RW-7 marked"}));

    auto *w = Windows::Show<frmGSTSelfAuditPurchase>();
    ASSERT_NE(w, nullptr);
    w->resize(1024, 600);
    w->period->dtpFromDate->setDate(QDate(2025, 12, 1));
    w->period->dtpToDate->setDate(QDate(2025, 12, 31));
    MsgBox::History().clear();
    w->cmdOK->click();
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
    EXPECT_EQ(painted(), QStringList({"MM-3 plain", "OM-1 painted", "OM-2 painted", "RW-7 painted"}));
    ASSERT_EQ(MsgBox::History().size(), 1u);
    EXPECT_EQ(MsgBox::History().front().text, InputTaxPosted::Notice({}, untaxed));
    SaveWindowPng(w, QStringLiteral("frmGSTSelfAuditPurchase_reverse_charge_untaxed"));

    MsgBox::History().clear();
    std::optional<Purchases::PurchaseDraft> d = Purchases::ReadPurchaseForEdit(gCompanyDb, untaxed[0].voucherId, gCompanyStateCode);
    ASSERT_TRUE(d.has_value());
    ASSERT_TRUE(Purchases::SavePurchase(gCompanyDb, *d, true, gCompanyStateCode).saved);
    SaveNotice::DeliverPending();
    QApplication::processEvents();
    EXPECT_EQ(painted(), QStringList({"MM-3 plain", "OM-1 plain", "OM-2 painted", "RW-7 painted"}));
    EXPECT_TRUE(MsgBox::History().empty()) << MsgBox::History().front().text.toStdString();
    Windows::CloseAll();
}

// A bill under such a series whose tax was typed on it in full was posted as
// though the supplier were owed it: its lines hold the tax their rates give,
// so nothing is worked out as it opens, but nothing is owed on account 90
// while the returns count its tax. It is named in words of its own (and the
// window says so as it opens it) until it is updated, when the supplier is
// owed the bill less its tax and account 90 the tax.
TEST_F(ReverseChargeUntaxedTest, ABillWhoseTaxWasTypedWholeButOwedToTheSupplierIsNamedUntilUpdated)
{
    // OM-2 as the same window saved it with the whole 25 + 25 typed in: the
    // supplier owed 1,050, the tax on the input tax accounts.
    const qint64 om2 = voucherOf("OM-2");
    for (const char *table : {"Voucher", "Ledger", "VAT", "Inventory"}) {
        QStringList reals;
        {
            QSqlQuery cols = gCompanyDb.query(QStringLiteral("PRAGMA table_info(%1)").arg(QLatin1String(table)));
            while (cols.next())
                if (cols.value(2).toString().compare(QLatin1String("REAL"), Qt::CaseInsensitive) == 0)
                    reals << cols.value(1).toString();
        }
        for (const QString &c : reals) {
            gCompanyDb.exec(QStringLiteral("UPDATE %1 SET %2 = CASE %2 WHEN 20 THEN 25 WHEN -20 THEN -25 WHEN 40 THEN 50 "
                                           "WHEN 1040 THEN 1050 WHEN -1040 THEN -1050 ELSE %2 END WHERE VoucherID = ?")
                                .arg(QLatin1String(table), c),
                            {om2});
        }
    }
    const auto owedNowhere = [](const QList<InputTaxPosted::Bill> &bills) {
        QStringList out;
        for (const InputTaxPosted::Bill &b : bills)
            out << QStringLiteral("%1: %2 %3 %4").arg(b.billNo, Format2(b.owedNowhere.sgst), Format2(b.owedNowhere.cgst),
                                                      Format2(b.owedNowhere.igst));
        return out;
    };
    const QList<InputTaxPosted::Bill> bills = InputTaxPosted::BillsWithoutReverseChargeTax(gCompanyDb, QStringLiteral("27"));
    EXPECT_EQ(named(bills), QStringList({"Purchase OM-1 04-12-2025 Om Tailoring Works: 50.00 50.00 0.00",
                                         "Purchase OM-2 05-12-2025 Om Tailoring Works: 0.00 0.00 0.00",
                                         "Purchase RW-7 06-12-2025 Rao Weavers: 0.00 0.00 50.00"}));
    // RW-7 owes its freight's 18 besides the lines' 50.
    EXPECT_EQ(owedNowhere(bills), QStringList({"OM-1: 50.00 50.00 0.00", "OM-2: 25.00 25.00 0.00", "RW-7: 0.00 0.00 68.00"}));
    const QString notice = InputTaxPosted::Notice({}, bills);
    EXPECT_EQ(notice, InputTaxPosted::Notice({}, {bills[0], bills[2]}) + QStringLiteral("\n\n") +
                          InputTaxPosted::Notice({}, {bills[1]}));
    EXPECT_TRUE(InputTaxPosted::Notice({}, {bills[1]})
                    .startsWith(QStringLiteral("1 saved purchase bill under a reverse-charge series owes its tax to the "
                                               "supplier and none on GST Payable (Reverse Charge) (SGST 25.00, CGST 25.00 "
                                               "in all):\n    Purchase OM-2 of 05-12-2025, Om Tailoring Works: SGST "
                                               "25.00, CGST 25.00\nAn earlier release")))
        << notice.toStdString();

    std::optional<Purchases::PurchaseDraft> d = Purchases::ReadPurchaseForEdit(gCompanyDb, om2, QStringLiteral("27"));
    ASSERT_TRUE(d.has_value());
    EXPECT_FALSE(d->reverseChargeTaxNotHeld);
    EXPECT_TRUE(d->reverseChargeTaxOwedNowhere);
    EXPECT_TRUE(Purchases::ReverseChargeTaxNotice(*d).startsWith(
        QStringLiteral("This bill's tax (SGST 25.00, CGST 25.00) is owed to the supplier and none of it on GST Payable "
                       "(Reverse Charge)")))
        << Purchases::ReverseChargeTaxNotice(*d).toStdString();
    ASSERT_TRUE(Purchases::SavePurchase(gCompanyDb, *d, true, QStringLiteral("27")).saved);
    EXPECT_EQ(QueryRows(gCompanyDb, QStringLiteral("SELECT AccountID, DC, Amount FROM Ledger WHERE VoucherID = %1 ORDER BY rowid")
                                        .arg(om2)),
              "AccountID=qlonglong:5003, DC=QString:C, Amount=double:1000\n"
              "AccountID=qlonglong:901, DC=QString:D, Amount=double:25\n"
              "AccountID=qlonglong:902, DC=QString:D, Amount=double:25\n"
              "AccountID=qlonglong:90, DC=QString:C, Amount=double:50\n"
              "AccountID=qlonglong:5, DC=QString:D, Amount=double:1000");
    EXPECT_EQ(owedNowhere(InputTaxPosted::BillsWithoutReverseChargeTax(gCompanyDb, QStringLiteral("27"))),
              QStringList({"OM-1: 50.00 50.00 0.00", "RW-7: 0.00 0.00 68.00"}));
    std::optional<Purchases::PurchaseDraft> again = Purchases::ReadPurchaseForEdit(gCompanyDb, om2, QStringLiteral("27"));
    EXPECT_FALSE(again->reverseChargeTaxOwedNowhere);
    EXPECT_TRUE(Purchases::ReverseChargeTaxNotice(*again).isEmpty());
    // A bill saved today under the series, and the bills of other series,
    // are read as saved.
    EXPECT_FALSE(Purchases::ReadPurchaseForEdit(gCompanyDb, voucherOf("MM-3"), QStringLiteral("27"))->reverseChargeTaxOwedNowhere);
    EXPECT_FALSE(Purchases::ReadPurchaseForEdit(gCompanyDb, voucherOf("SR-1"), QStringLiteral("27"))->reverseChargeTaxOwedNowhere);
}

}  // namespace input_tax_posted_test
