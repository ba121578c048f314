// The GSTR-2A reconciliation from the GST Reports menu and the two self
// audits from the GSTR-1 and GSTR-2 menus, driven once through their real
// wiring: the import with the dialog answered (and cancelled), each list,
// OK twice, the totals strip, the exports to the desktop, a failed load, the
// double-clicks, and the magenta marks. PNGs of the three windows.

#include <QtCore/QDir>
#include <QtCore/QRegularExpression>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include "GstFixture.h"
#include "app/MDIForm1.h"
#include "common/VoucherOpeners.h"
#include "common/WindowRegistry.h"
#include "common/XlsxBook.h"
#include "gst/GstAuditLook.h"
#include "gst/GstReturnMenus.h"
#include "gst/frmGSTR2AReconciliation.h"
#include "gst/frmGSTSelfAuditPurchase.h"
#include "gst/frmGSTSelfAuditSale.h"
#include "ui/controls/period/PeriodPanel.h"
#include "ui/grid/LynxGrid.h"

namespace gstr2a_windows_test {

// Runs the real windows against a small set of books dated 20 June 2025, with everything they
// reach outside themselves redirected: exports land in a desktop under a replaced HOME, and the
// voucher openers write to the opened list instead of showing a form. HOME and the loaders are
// global to the process, so TearDown has to put both back for the tests that follow.
class Gstr2aWindowsTest : public gst_test::GstTest {
protected:
    void SetUp() override
    {
        GstTest::SetUp();
        m_oldUserHome = qgetenv("HOME");
        qputenv("HOME", home().toUtf8());
        // The desktop folder does not exist yet under the new HOME, and the exports are read back
        // from it.
        QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
        // The previous loaders are saved in the order of these keys, and TearDown restores them by
        // index, so both key lists must stay in the same order.
        for (const char *key : {"Purchase", "GST Entry", "Order"}) {
            m_loaders.append(VoucherOpeners::LoaderOf(QString::fromLatin1(key)));
            VoucherOpeners::RegisterLoader(QString::fromLatin1(key), [this, key](qint64 id) {
                opened << QStringLiteral("%1 %2").arg(QString::fromLatin1(key)).arg(id);
            });
        }
        for (auto [id, gstin] : {std::pair{1, "27AAACA1111A1Z1"}, std::pair{2, "27AAACB2222B1Z2"}})
            gst_test::Insert(gCompanyDb, "Account", {{"AccountID", 99000 + id}, {"AccountName", QStringLiteral("Supplier %1").arg(id)},
                                                     {"OT21", gstin}, {"OT23", "27"}});
        purchase(10, 1, "A-1", "Purchase", "Target", {18});
        purchase(11, 2, "B-1", "Purchase", "GST Entry", {18, 5});
        // Fourteen characters instead of fifteen, which the purchase audit marks. No portal line
        // carries B-2, so it is also the one bill of the software list.
        purchase(12, 2, "B-2", "Purchase", "Target", {12}, {{"GSTIN", "27AAACB2222B1Z"}});  // a short GSTIN
        // The VAT row says Exp. Voucher while its voucher is a Purchase of subtype GST Entry. The
        // reconciliation leaves it out, and the audit lists it and opens it by the subtype.
        purchase(13, 1, "E-1", "Exp. Voucher", "GST Entry", {18}, {{"StateCode", QVariant()}});
        purchase(20, 1, "7", "Sale", "", {18}, {{"StateCode", ""}});
        // Voucher 20 is an Order although its VAT row says Sale, so the double-click shows which
        // of the two picks the opener.
        voucher({{"VoucherID", 20}, {"TransactionType", "Order"}, {"PartyID", 99001}, {"PurchaseBillNo", "7"},
                 {"EntryDate", "2025-06-20"}});
        purchase(21, 2, "8", "Sale", "GST Entry", {18}, {{"InputTaxCredit", "N"}, {"GSTIN", ""}});
    }
    void TearDown() override
    {
        // Windows go first, while the database and the recording loaders they may use are still in
        // place.
        Windows::CloseAll();
        const char *keys[] = {"Purchase", "GST Entry", "Order"};
        // The recording loaders capture this fixture, so leaving one registered would let a later
        // test call into a destroyed object.
        for (int i = 0; i < 3; ++i)
            VoucherOpeners::RegisterLoader(QString::fromLatin1(keys[i]), m_loaders.at(i));
        qputenv("HOME", m_oldUserHome);
        GstTest::TearDown();
    }
    // Writes one bill as an optional voucher and one VAT row per rate; sales are seeded through it
    // as well.
    void purchase(qint64 id, qint64 party, const char *billNo, const char *kind, const char *subType, QList<double> rates,
                  const QVariantMap &over = {})
    {
        if (QString::fromLatin1(subType) != QString())
            voucher({{"VoucherID", id}, {"TransactionType", QString::fromLatin1(kind) == "Exp. Voucher" ? "Purchase" : kind},
                     {"SubType", subType}, {"PartyID", 99000 + party}, {"PurchaseBillNo", billNo}, {"EntryDate", "2025-06-20"}});
        double total = 0;  // every row carries the whole bill's total
        // Each rate adds its base of 1000 and the tax on it: 1180 for 18, and 1180 + 1050 = 2230
        // for the rates 18 and 5.
        for (double rate : rates)
            total += 1000 + rate * 10;
        for (double rate : rates) {
            QVariantMap row = {{"VoucherID", id},      {"EntryDate", "2025-06-20"},  {"TransactionType", kind},
                               {"PurchaseBillNo", billNo}, {"PartyID", 99000 + party}, {"AccountID", 99000 + party},
                               {"AccountName", QStringLiteral("Supplier %1").arg(party)},
                               {"GSTIN", party == 1 ? "27AAACA1111A1Z1" : "27AAACB2222B1Z2"},
                               {"StateCode", "27"},     {"Region", "Local"},          {"InputTaxCredit", "Y"},
                               {"TaxationType", "Taxable"}, {"IGSTPercentage", rate}, {"TaxableAmt", 1000},
                               {"SGSTAmount", rate * 5}, {"CGSTAmount", rate * 5},   {"IGSTAmount", 0},
                               {"AdditionalTaxAmount", 0}, {"TotalAmount", total}};
            // Overrides replace the defaults of the VAT row and leave the voucher as written
            // above.
            for (auto it = over.cbegin(); it != over.cend(); ++it)
                row[it.key()] = it.value();
            vat(row);
        }
    }
    // Builds a portal workbook with six heading rows and data from row 7 on sheet b2b. Against the
    // seeded purchases, a-1 differs in letter case, B-1 is split over two rates, and B-77 was
    // never entered.
    QString workbook()
    {
        const QString path = m_dir.filePath(QStringLiteral("GSTR2A_27ABCDE1234F1Z5_062025.xlsx"));
        XlsxBook b(path, QStringLiteral("b2b"));
        for (int r = 1; r <= 6; ++r)
            b.text(r, 1, QStringLiteral("Heading"));
        const struct {
            const char *gstin, *inum;
            int day;
            double rate, txval;
        } lines[] = {{"27AAACA1111A1Z1", "a-1", 18, 18, 1000},
                     {"27AAACB2222B1Z2", "B-1", 19, 18, 1000},
                     {"27AAACB2222B1Z2", "B-1", 19, 5, 1000},
                     {"27AAACB2222B1Z2", "B-77", 21, 18, 500}};
        int r = 7;
        for (const auto &l : lines) {
            b.text(r, 1, QString::fromLatin1(l.gstin));
            b.text(r, 2, QString::fromLatin1(l.inum));
            b.date(r, 3, QDate(2025, 6, l.day));
            b.number(r, 4, 2000);
            b.text(r, 5, QStringLiteral("27-Maharashtra"));
            b.number(r, 8, l.rate);
            b.number(r, 9, l.txval);
            // Half the tax goes into each of two columns: 1000 * 18 / 200 = 90, and 45 for B-77
            // with its 500.
            b.number(r, 11, l.txval * l.rate / 200);
            b.number(r, 12, l.txval * l.rate / 200);
            ++r;
        }
        b.close();
        return path;
    }
    static void doubleClick(LynxGrid *grid, int row)
    {
        // The DblClick signal carries no row, so the current row has to be set before it is
        // emitted.
        grid->setRow(row);
        emit grid->DblClick();
    }
    static QString csv(const char *name)
    {
        QFile f(QDir(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)).filePath(QString::fromLatin1(name)));
        // A missing export gives a null string, so the caller's contains or startsWith check fails
        // instead of the test stopping here.
        if (!f.open(QIODevice::ReadOnly))
            return QString();
        return QString::fromLatin1(f.readAll());
    }
    QStringList opened;
    QList<VoucherOpeners::Loader> m_loaders;
    QByteArray m_oldUserHome;
    QTemporaryDir m_dir;
};

TEST_F(Gstr2aWindowsTest, ReconciliationFromTheGstReportsMenu)
{
    MDIForm1 frame;
    frame.resize(1366, 768);
    frame.show();
    frame.MnuItemEnable();
    QAction *menu = frame.menuAction(QStringLiteral("mnuGST(10)"));
    // The action is used right below, so a missing menu entry must end the test here.
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->text(), QStringLiteral("GSTR-2A - Reconcilation"));
    menu->trigger();
    auto *w = Windows::Find<frmGSTR2AReconciliation>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("GSTR-2A"));
    EXPECT_TRUE(w->optMatch->isChecked());
    EXPECT_EQ(w->period->txtFromDate->text(), QStringLiteral("20-06-2025"));
    EXPECT_EQ(w->Grid->ItemCount(), 0);
    EXPECT_FALSE(w->ProgressBar1->isVisible());

    // Excel before any list.
    w->cmdExcel->click();
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("No grid rows to export."));

    // An earlier import stays when the dialog is cancelled.
    gst_test::Insert(gCompanyDb, "GSTR2A", {{"GSTIN", "OLD"}, {"inum", "OLD-1"}, {"title", "b2b"}, {"txval", 1}});
    // LastText would still return the message of the Excel click above, so silence after the
    // cancel is shown by the count of messages.
    const size_t shown = MsgBox::History().size();
    FileDialogs::ScriptPath(QString());
    w->cmdImport->click();
    EXPECT_EQ(MsgBox::History().size(), shown) << "no message after a cancel";
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT inum FROM GSTR2A")).toString(), QStringLiteral("OLD-1"));

    // The import, then the lists of June. The workbook stays beside the
    // PNGs, for a walk through the real program.
    const QString book = workbook();
    // QFile::copy does not overwrite, so a sample left by an earlier run has to be removed first.
    QFile::remove(QDir(TestOutputDir()).filePath(QStringLiteral("gstr2a-sample.xlsx")));
    QFile::copy(book, QDir(TestOutputDir()).filePath(QStringLiteral("gstr2a-sample.xlsx")));
    FileDialogs::ScriptPath(book);
    w->cmdImport->click();
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("4 Record Import Sucessfully"));
    // Four and not five: a successful import replaces the earlier OLD-1 row instead of adding to
    // it.
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM GSTR2A")).toInt(), 4);
    EXPECT_EQ(w->Grid->ItemCount(), 0) << "the import does not load a list";

    // A workbook without the sheet: the message, the import kept.
    const QString wrong = m_dir.filePath(QStringLiteral("wrong.xlsx"));
    {
        XlsxBook b(wrong, QStringLiteral("b2ba"));
        // Row 7, column 9 is where a b2b sheet has its first taxable amount, so the sheet name is
        // what makes this workbook fail.
        b.number(7, 9, 1);
        b.close();
    }
    FileDialogs::ScriptPath(wrong);
    w->cmdImport->click();
    EXPECT_TRUE(MsgBox::LastText().contains(QStringLiteral("no worksheet b2b"))) << MsgBox::LastText().toStdString();
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM GSTR2A")).toInt(), 4);

    w->period->dtpFromDate->setDate(QDate(2025, 6, 1));
    w->period->dtpToDate->setDate(QDate(2025, 6, 30));
    w->cmdOK->click();
    w->cmdOK->click();  // twice: the same list once
    // A-1 and the two rates of B-1. A list appended by the second OK would have six rows.
    ASSERT_EQ(w->Grid->ItemCount(), 3);
    EXPECT_EQ(w->Grid->CellText(0, 2), QStringLiteral("A-1"));
    EXPECT_EQ(w->Grid->CellText(1, 0), QStringLiteral("11"));
    // The strip is checked against totals worked out anew from the window's own rows, and then its
    // first box against a fixed number, so that a mistake common to both sides would still show.
    const QStringList strip = Gstr2aRecon::TotalTexts(Gstr2aRecon::Sum(w->rows()), false);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(w->txtV[i]->text(), strip.at(i)) << i;
    EXPECT_EQ(w->txtV[0]->text(), QStringLiteral("3410.00"));  // 1180 + 2230, the two-rate bill once
    EXPECT_FALSE(w->ProgressBar1->isVisible());
    SaveWindowPng(w, QStringLiteral("frmGSTR2AReconciliation"));

    // A double-click reopens the purchase.
    doubleClick(w->Grid, 0);
    EXPECT_EQ(opened, QStringList({"Purchase 10"}));

    // Excel writes the list, the purchase's id first.
    MsgBox::ScriptAnswer(MsgBox::vbNo);
    w->cmdExcel->click();
    const QString text = csv("GSTR2A.csv");
    EXPECT_TRUE(text.startsWith(QStringLiteral("VoucherID,GSTIN / UIN,Invoice No.,"))) << text.toStdString();
    // The leading line break pins 10 to the first column, so the id cannot be found in the middle
    // of another row.
    EXPECT_TRUE(text.contains(QStringLiteral("\n10,27AAACA1111A1Z1,A-1,20-06-2025,1180,18,1000,0,90,90,0,27,"))) << text.toStdString();

    w->optSoftware->setChecked(true);
    w->cmdOK->click();
    // B-2 alone: the other purchases were matched, and E-1 and the sales are not of type Purchase.
    ASSERT_EQ(w->Grid->ItemCount(), 1);
    EXPECT_EQ(w->Grid->CellText(0, 2), QStringLiteral("B-2"));

    w->optGSTR->setChecked(true);
    w->cmdOK->click();
    ASSERT_EQ(w->Grid->ItemCount(), 1);
    EXPECT_EQ(w->Grid->CellText(0, 2), QStringLiteral("B-77"));
    EXPECT_EQ(w->Grid->CellText(0, 0), QString());
    // The bill value comes from column 4 of the workbook, 2000 on every line, and not from the
    // taxable 500.
    EXPECT_EQ(w->txtV[0]->text(), QStringLiteral("2000.00"));
    // The list still holds Purchase 10 from the earlier double-click, which would hide whether
    // this one opened something.
    opened.clear();
    doubleClick(w->Grid, 0);
    EXPECT_TRUE(opened.isEmpty()) << "a portal line opens nothing";
    SaveWindowPng(w, QStringLiteral("frmGSTR2AReconciliation-portal"));

    // A failed load keeps the list and the strip.
    gCompanyDb.exec(QStringLiteral("ALTER TABLE GSTR2A RENAME TO GSTR2A_gone"));
    w->cmdOK->click();
    EXPECT_TRUE(MsgBox::LastText().startsWith(QStringLiteral("Error "))) << MsgBox::LastText().toStdString();
    EXPECT_EQ(w->Grid->ItemCount(), 1);
    EXPECT_EQ(w->txtV[0]->text(), QStringLiteral("2000.00"));
    EXPECT_FALSE(w->ProgressBar1->isVisible());
    // Redraw must be on again after the error, or the grid would stop painting later changes.
    EXPECT_TRUE(w->Grid->Redraw());
    gCompanyDb.exec(QStringLiteral("ALTER TABLE GSTR2A_gone RENAME TO GSTR2A"));

    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // sendEvent delivers the key before it returns, so the registry can be asked at once. The
    // pointer w must not be used after this.
    QApplication::sendEvent(w, &esc);
    EXPECT_EQ(Windows::Find<frmGSTR2AReconciliation>(), nullptr);
}

TEST_F(Gstr2aWindowsTest, SelfAuditsFromTheGstMenus)
{
    const auto saleAction = GstReturnMenus::Gstr1Action(23);
    // The lookup may come back without an action, so it is tested before it is dereferenced.
    ASSERT_TRUE(saleAction);
    auto *sale = qobject_cast<frmGSTSelfAuditSale *>(GstReturnMenus::Run(*saleAction));
    ASSERT_NE(sale, nullptr);
    EXPECT_EQ(sale->windowTitle(), QStringLiteral("GST SELF AUDIT"));
    EXPECT_FALSE(sale->chkBlankStateCode->isChecked());
    // The end date keeps its default, which still covers the bills of 20 June.
    sale->period->dtpFromDate->setDate(QDate(2025, 6, 1));
    sale->cmdOK->click();
    ASSERT_EQ(sale->Grid->ItemCount(), 2);
    EXPECT_EQ(sale->Grid->CellText(0, 0), QStringLiteral("7"));
    EXPECT_EQ(sale->Grid->CellBackColor(0, 4), GstAuditLook::kSuspect);   // no state code
    // Bill 8 has N in this column and must stay unmarked.
    EXPECT_NE(sale->Grid->CellBackColor(1, 5), GstAuditLook::kSuspect);   // "N" is never marked
    SaveWindowPng(sale, QStringLiteral("frmGSTSelfAuditSale"));

    sale->chkBlankStateCode->setChecked(true);
    sale->cmdOK->click();
    // Bill 8 has state code 27 and drops out, leaving bill 7 in row 0 for the double-click.
    EXPECT_EQ(sale->Grid->ItemCount(), 1);
    doubleClick(sale->Grid, 0);
    // The opener follows the type of the voucher, Order, and not the Sale of the VAT row.
    EXPECT_EQ(opened, QStringList({"Order 20"}));
    MsgBox::ScriptAnswer(MsgBox::vbNo);
    sale->cmdExcel->click();
    EXPECT_TRUE(csv("SelfAuditTool.csv").contains(QStringLiteral("Supplier 1"))) << csv("SelfAuditTool.csv").toStdString();

    const auto purchaseAction = GstReturnMenus::Gstr2Action(14);
    ASSERT_TRUE(purchaseAction);
    auto *purchase = qobject_cast<frmGSTSelfAuditPurchase *>(GstReturnMenus::Run(*purchaseAction));
    ASSERT_NE(purchase, nullptr);
    EXPECT_FALSE(purchase->chkB2CL->isEnabled());
    EXPECT_FALSE(purchase->chkAdvance->isEnabled());
    // The purchase window has no such checkbox and leaves the pointer null, so code shared by both
    // audits has to test it before use.
    EXPECT_EQ(purchase->chkBlankStateCode, nullptr);
    purchase->period->dtpFromDate->setDate(QDate(2025, 6, 1));
    purchase->cmdOK->click();
    ASSERT_EQ(purchase->Grid->ItemCount(), 4);  // A-1, B-1, B-2 and the expense voucher E-1
    EXPECT_EQ(purchase->Grid->CellText(1, 0), QStringLiteral("B-1"));
    // The audit shows one row per bill, where the reconciliation shows one per rate. B-1 adds its
    // taxable amounts, 1000 + 1000, but takes the repeated total of 2230 once instead of 4460.
    EXPECT_EQ(purchase->Grid->CellText(1, 9), QStringLiteral("2000.00"));
    EXPECT_EQ(purchase->Grid->CellText(1, 13), QStringLiteral("2230.00"));
    EXPECT_EQ(purchase->Grid->CellBackColor(2, 5), GstAuditLook::kSuspect);  // B-2's short GSTIN
    EXPECT_EQ(purchase->Grid->CellText(3, 0), QStringLiteral("E-1"));
    // E-1 has a null state code, which the sale audit would mark in this column.
    EXPECT_NE(purchase->Grid->CellBackColor(3, 4), GstAuditLook::kSuspect);  // no state mark on purchases
    SaveWindowPng(purchase, QStringLiteral("frmGSTSelfAuditPurchase"));

    opened.clear();
    doubleClick(purchase->Grid, 3);
    // Voucher 13 is a Purchase, but its subtype GST Entry picks the opener; a Target purchase goes
    // to the Purchase opener.
    EXPECT_EQ(opened, QStringList({"GST Entry 13"}));
    MsgBox::ScriptAnswer(MsgBox::vbNo);
    purchase->cmdExcel->click();
    const QString file = csv("SelfAuditTool.csv");
    EXPECT_TRUE(file.contains(QStringLiteral("E-1"))) << "the purchase list replaced the sale list";
    // Both audits export to the same file name. The pattern looks for bill number 7 at the start
    // of a line, as a bare 7 also occurs inside the GSTINs.
    EXPECT_FALSE(file.contains(QRegularExpression(QStringLiteral("(^|\n)7,")))) << file.toStdString();

    purchase->chkB2b->setChecked(false);
    purchase->cmdOK->click();
    // All four purchases fall under chkB2b, so clearing it has to empty the grid and remove the
    // rows of the previous load.
    EXPECT_EQ(purchase->Grid->ItemCount(), 0);
}

}  // namespace gstr2a_windows_test
