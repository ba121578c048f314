// The GSTR-1 and GSTR-2 menus: their rows, and each entry's dispatch: the
// window shown first, then its presets written in order; the workbook; the
// portal pages; headings and unknown codes doing nothing.
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include "GstFixture.h"
#include "GstMenuChoice.h"
#include "common/Settings.h"
#include "common/WindowRegistry.h"
#include "gst/GstKinds.h"
#include "gst/GstReturnMenus.h"
#include "gst/frmGSTReport1.h"
#include "gst/frmGSTReport2.h"

namespace gst_test {

namespace {

// Every write into a stand-in target, in order.
std::vector<std::string> &TargetLog()
{
    static std::vector<std::string> log;
    return log;
}

// A stand-in for a menu's target: the preset boxes the real windows carry,
// logging each write of the kind box with what could be seen at that moment.
class GstStubTarget : public QWidget {
public:
    // The object names are set to those the presets are meant for. Children are owned by the
    // widget through their parent, so the member pointers are valid as long as the window is.
    explicit GstStubTarget(const QString &name)
    {
        setObjectName(name);
        auto *l = new QVBoxLayout(this);
        txtTranType = new QLineEdit(this);
        txtTranType->setObjectName(QStringLiteral("txtTranType"));
        // A child hidden explicitly stays hidden when its parent is shown, yet still signals
        // changes of its text.
        txtTranType->hide();
        Label1 = new QLabel(QStringLiteral("Details of Advance Receipts"), this);
        Label1->setObjectName(QStringLiteral("Label1"));
        Label2 = new QLabel(QStringLiteral("Details of Credit Notes"), this);
        Label2->setObjectName(QStringLiteral("Label2"));
        chkSaleReturn = new QCheckBox(QStringLiteral("Sale Return"), this);
        chkSaleReturn->setObjectName(QStringLiteral("chkSaleReturn"));
        l->addWidget(Label1);
        l->addWidget(Label2);
        l->addWidget(chkSaleReturn);
        // Runs inside the write itself, so shown= tells whether the window was already visible and
        // check= which caption it had just then. textChanged fires only on a real change: writing
        // the same kinds twice logs one line.
        QObject::connect(txtTranType, &QLineEdit::textChanged, this, [this](const QString &t) {
            TargetLog().push_back(QStringLiteral("%1 kinds=%2 shown=%3 check=%4")
                                      .arg(objectName(), t, isVisible() ? "yes" : "no", chkSaleReturn->text())
                                      .toStdString());
        });
        // Logged once per construction. An entry that reuses an open window therefore adds no
        // loaded line.
        TargetLog().push_back((objectName() + QStringLiteral(" loaded")).toStdString());
    }
    QLineEdit *txtTranType;
    QLabel *Label1, *Label2;
    QCheckBox *chkSaleReturn;
};

// Replaces the factory of each target window with one that builds a GstStubTarget, while the menu
// windows stay real. Tests can then follow the dispatch through TargetLog without loading the
// actual reports.
class GstMenuTest : public GstTest {
protected:
    void SetUp() override
    {
        GstTest::SetUp();
        TargetLog().clear();
        for (const QString &name : GstReturnMenus::TargetWindows()) {
            // The real factory must be read before the next line replaces it, or TearDown would
            // have nothing to restore.
            m_real.insert(name, Windows::FactoryOf(name));
            // The name is captured by value because the factory is called long after this loop
            // variable is gone.
            Windows::Register(name, [name] { return new GstStubTarget(name); });
        }
    }
    void TearDown() override
    {
        Windows::CloseAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (auto it = m_real.cbegin(); it != m_real.cend(); ++it)
            Windows::Register(it.key(), it.value());
        GstTest::TearDown();
    }
    GstStubTarget *target(const char *name)
    {
        return dynamic_cast<GstStubTarget *>(Windows::Find(QString::fromLatin1(name)));
    }
    // Real factories by window name, held from SetUp to TearDown.
    QHash<QString, Windows::Factory> m_real;
};

}  // namespace

TEST(GstMenuRowsTest, RowsCodesAndHeadings)
{
    const auto r1 = GstReturnMenus::Gstr1Rows();
    const auto r2 = GstReturnMenus::Gstr2Rows();
    // 27 entries and 4 headings here, 19 entries and 3 headings in the second menu.
    ASSERT_EQ(r1.size(), 31);
    ASSERT_EQ(r2.size(), 22);
    // The index counts headings too, so it drifts from the code: index 12 has the headings at 0
    // and 4 before it and holds entry 11, while index 27 has four before it and holds entry 24.
    struct Case {
        const QList<GstReturnMenus::Row> *rows;
        int index;
        const char *start, *code;
    } cases[] = {{&r1, 1, "01. Create JSON File", "1"},
                 {&r1, 12, "11. Adjustment of Advance Recd.", "11"},
                 {&r1, 14, "13. Nill Rated,Exempted and Non GST Outward Supplies", "13"},
                 {&r1, 27, "24. Tax Slab Wise Monthly Summary", "24"},
                 {&r1, 28, "25. GST Website -  (www.gst.gov.in)", "25"},
                 {&r1, 30, "27. GST No. Verification", "27"},
                 {&r2, 1, "01. B2B Purchase From Registered Suppliers", "1"},
                 {&r2, 13, "12. Import of Goods/Capital Goods", "12"},
                 {&r2, 19, "17. GST Website -  (www.gst.gov.in)", "17"},
                 {&r2, 21, "19. GST No. Verification", "19"}};
    for (const Case &c : cases) {
        EXPECT_EQ(c.rows->at(c.index).text, QString::fromLatin1(c.start));
        EXPECT_EQ(c.rows->at(c.index).code, QString::fromLatin1(c.code));
    }
    // Headings are filled with dashes to a fixed width: 40 + 21 letters + 37 = 98. Their code is
    // empty and reads as 0, a value that has no action.
    for (int i : {0, 4, 16, 26}) {
        EXPECT_EQ(r1.at(i).text.size(), 98) << i;
        EXPECT_TRUE(r1.at(i).code.isEmpty()) << i;
        EXPECT_EQ(GstReturnMenus::CodeValue(r1.at(i).code), 0);
    }
    for (int i : {0, 9, 18}) {
        EXPECT_EQ(r2.at(i).text.size(), 98) << i;
        EXPECT_TRUE(r2.at(i).code.isEmpty());
    }
    EXPECT_EQ(r1.at(0).text, QString(40, '-') + "GSTR-1 Return Filling" + QString(37, '-'));
    EXPECT_EQ(r2.at(18).text, QString(43, '-') + "Other Reports" + QString(42, '-'));
    // Every entry code 1..27 and 1..19 appears once, in order.
    int expected = 1;
    for (const auto &r : r1)
        if (!r.code.isEmpty())
        {
            EXPECT_EQ(r.code, QString::number(expected++));
        }
    // The counter moves on after each match, so it ends one past the last code, 27.
    EXPECT_EQ(expected, 28);
}

TEST_F(GstMenuTest, WindowLoadsRowsFontAndStripesOnce)
{
    auto *menu = Windows::Show<frmGSTReport1>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->windowTitle(), QStringLiteral("GSTR- 1"));
    EXPECT_EQ(menu->Label10->text(), QStringLiteral("GSTR- 1"));
    EXPECT_EQ(menu->Lv1->topLevelItemCount(), 31);
    EXPECT_TRUE(menu->Lv1->topLevelItem(26)->text(1).isEmpty());
    EXPECT_EQ(menu->Lv1->font().family(), QStringLiteral("Courier New"));
    EXPECT_TRUE(menu->Lv1->font().bold());
    EXPECT_DOUBLE_EQ(menu->Lv1->font().pointSizeF(), 12.3);
    EXPECT_TRUE(menu->Lv1->alternatingRowColors());
    // Column 1 carries the entry code that the choice is looked up by; the user sees only the
    // text.
    EXPECT_TRUE(menu->Lv1->isColumnHidden(1));
    // Opening again shows the same window, not a second list.
    EXPECT_EQ(Windows::Show<frmGSTReport1>(), menu);
    EXPECT_EQ(menu->Lv1->topLevelItemCount(), 31);
    auto *menu2 = Windows::Show<frmGSTReport2>();
    EXPECT_EQ(menu2->windowTitle(), QStringLiteral("GST REGISTER"));
    EXPECT_EQ(menu2->Label10->text(), QStringLiteral("GSTR- 2"));
    EXPECT_EQ(menu2->Lv1->topLevelItemCount(), 22);
    SaveWindowPng(menu, QStringLiteral("gst_menu_gstr1"));
    SaveWindowPng(menu2, QStringLiteral("gst_menu_gstr2"));
}

TEST_F(GstMenuTest, EveryGstr1EntryShowsItsWindowThenWritesItsPresets)
{
    const std::string sale = GstKinds::kSaleList.toStdString();
    // Entries missing from this table are covered elsewhere: 11 and 18 to 20 by the caption test,
    // 24 by the workbook test, and 25 to 27 by the portal test.
    struct Case {
        const char *code, *window;
        std::vector<std::string> log;  // after the window's load line
    } cases[] = {
        {"1", "frmGSTJSON", {}},
        {"2", "frmGSTExcelWorkbook", {}},
        {"3", "frmGSTSummary", {}},
        {"4", "frmGSTR1", {}},
        {"5", "frmGSTR1A", {}},
        {"6", "frmGSTR1B", {}},
        {"7", "frmGSTCDNR", {}},
        {"8", "frmGSTCDNUR", {}},
        {"9", "frmGSTHSNDateWise", {}},
        {"10", "frmGSTR1TaxAdvance", {}},
        {"12", "frmGSTDocIssued", {}},
        {"13", "frmGSTR1NillRated", {}},
        {"14", "frmGSTExports", {}},
        {"15", "frmGSTRegister", {"frmGSTRegister kinds=" + sale + " shown=yes check=Sale Return"}},
        {"16", "frmGSTRegisterBillWise", {"frmGSTRegisterBillWise kinds=" + sale + " shown=yes check=Sale Return"}},
        {"17", "frmGSTRegisterDateWiseSale", {"frmGSTRegisterDateWiseSale kinds='Sale' shown=yes check=Sale Return"}},
        {"21", "frmGSTHSNSummary", {"frmGSTHSNSummary kinds=" + sale + " shown=yes check=Sale Return"}},
        {"22", "frmGSTHSNQtySummary", {"frmGSTHSNQtySummary kinds=" + sale + " shown=yes check=Sale Return"}},
        {"23", "frmGSTSelfAuditSale", {}},
    };
    auto *menu = Windows::Show<frmGSTReport1>();
    for (const Case &c : cases) {
        // Closing all windows makes each entry build its target anew; a window left open would
        // give no loaded line and might hold the same kinds already. The menu closes too, hence
        // the new one below.
        Windows::CloseAll();
        menu = Windows::Show<frmGSTReport1>();
        // Cleared after the menu is up, so the log holds only what the chosen entry did.
        TargetLog().clear();
        ChooseEntry(menu, QString::fromLatin1(c.code));
        // The load line must come first, then the presets in the order written. Comparing the
        // whole vector also catches extra writes.
        std::vector<std::string> expected{std::string(c.window) + " loaded"};
        expected.insert(expected.end(), c.log.begin(), c.log.end());
        EXPECT_EQ(TargetLog(), expected) << "code " << c.code;
        ASSERT_NE(target(c.window), nullptr) << c.code;
        EXPECT_TRUE(target(c.window)->isVisible()) << c.code;
        EXPECT_TRUE(Windows::Find(QStringLiteral("frmGSTReport1"))) << "the menu stays open";
    }
    EXPECT_TRUE(MsgBox::History().empty());
    EXPECT_EQ(target("frmGSTRegister"), nullptr);  // closed by the loop's last round
}

TEST_F(GstMenuTest, CaptionPresetsAndSharedWindows)
{
    auto *menu = Windows::Show<frmGSTReport1>();
    ChooseEntry(menu, "15");
    EXPECT_EQ(target("frmGSTRegister")->chkSaleReturn->text(), QStringLiteral("Sale Return / Cr. Note"));
    // The preset changes the caption only and does not tick the box.
    EXPECT_FALSE(target("frmGSTRegister")->chkSaleReturn->isChecked());
    // 16 and 20 alike.
    ChooseEntry(menu, "16");
    auto *billWise = target("frmGSTRegisterBillWise");
    // Entry 16 has already written the sale kinds. Without this the last check would pass even if
    // entry 20 wrote nothing.
    billWise->txtTranType->clear();
    ChooseEntry(menu, "20");
    EXPECT_EQ(target("frmGSTRegisterBillWise"), billWise);
    EXPECT_EQ(billWise->txtTranType->text(), GstKinds::kSaleList);
    // 18 and 19 switch the note list's label.
    ChooseEntry(menu, "18");
    EXPECT_EQ(target("frmGSTR1CreditNoteList")->Label2->text(), QStringLiteral("Details of Debit Notes"));
    ChooseEntry(menu, "19");
    EXPECT_EQ(target("frmGSTR1CreditNoteList")->Label2->text(), QStringLiteral("Details of Credit Notes"));
    // 10 after 11 keeps the caption while the window stays open; a fresh one has its own.
    ChooseEntry(menu, "11");
    EXPECT_EQ(target("frmGSTR1TaxAdvance")->Label1->text(), QStringLiteral("Invoices on which Tax Already Paid"));
    // Entry 10 shows the window but sets no caption, so the text from entry 11 stays. The modifier
    // key held during the choice makes no difference to that.
    ChooseEntry(menu, "10", Qt::ShiftModifier);
    EXPECT_EQ(target("frmGSTR1TaxAdvance")->Label1->text(), QStringLiteral("Invoices on which Tax Already Paid"));
    // Forces the next choice to build a new window, which starts with its own caption.
    Windows::Close(QStringLiteral("frmGSTR1TaxAdvance"));
    ChooseEntry(menu, "10", Qt::ControlModifier);
    EXPECT_EQ(target("frmGSTR1TaxAdvance")->Label1->text(), QStringLiteral("Details of Advance Receipts"));
    // The register opened from GSTR-1 takes the purchase preset from GSTR-2.
    auto *menu2 = Windows::Show<frmGSTReport2>();
    ChooseEntry(menu2, "10");
    // The window still held the sale kinds and caption from entry 15, so both must be overwritten
    // and not merely set on first load.
    EXPECT_EQ(target("frmGSTRegister")->txtTranType->text(), GstKinds::kPurchaseList);
    EXPECT_EQ(target("frmGSTRegister")->chkSaleReturn->text(), QStringLiteral("Purchase Return / Dr. Note"));
}

TEST_F(GstMenuTest, EveryGstr2EntryShowsItsWindowThenWritesItsPresets)
{
    const std::string purchase = GstKinds::kPurchaseList.toStdString();
    // Several entries lead to the same window: 1 and 9 to frmGSTR2, 11 and 15 to the HSN summary
    // with the same kinds. Entry 13 writes only 'Purchase', not the full purchase list.
    struct Case {
        const char *code, *window;
        std::vector<std::string> log;
    } cases[] = {
        {"1", "frmGSTR2", {}},
        {"2", "frmGSTR2UR", {}},
        {"3", "frmGSTR2_imps", {}},
        {"4", "frmGSTR2_impg", {}},
        {"5", "frmGSTR2_DrNote", {}},
        {"6", "frmGSTR2_DrNote_URD", {}},
        {"7", "frmGSTR2_NilRated", {}},
        {"8", "frmGSTR2HSNReport", {}},
        {"9", "frmGSTR2", {}},
        {"10", "frmGSTRegister", {"frmGSTRegister kinds=" + purchase + " shown=yes check=Sale Return"}},
        {"11", "frmGSTHSNSummary", {"frmGSTHSNSummary kinds=" + purchase + " shown=yes check=Sale Return"}},
        {"12", "frmGSTExports", {}},
        {"13", "frmGSTRegisterDateWiseSale", {"frmGSTRegisterDateWiseSale kinds='Purchase' shown=yes check=Sale Return"}},
        {"14", "frmGSTSelfAuditPurchase", {}},
        {"15", "frmGSTHSNSummary", {"frmGSTHSNSummary kinds=" + purchase + " shown=yes check=Sale Return"}},
        {"16", "frmGSTRegisterBillWise", {"frmGSTRegisterBillWise kinds=" + purchase + " shown=yes check=Sale Return"}},
    };
    for (const Case &c : cases) {
        // Without this, entry 9 would find the window left by entry 1 and log no load line.
        Windows::CloseAll();
        auto *menu = Windows::Show<frmGSTReport2>();
        TargetLog().clear();
        ChooseEntry(menu, QString::fromLatin1(c.code));
        std::vector<std::string> expected{std::string(c.window) + " loaded"};
        expected.insert(expected.end(), c.log.begin(), c.log.end());
        EXPECT_EQ(TargetLog(), expected) << "code " << c.code;
    }
    EXPECT_TRUE(MsgBox::History().empty());
}

TEST_F(GstMenuTest, HeadingsUnknownCodesAndMissingWindows)
{
    auto *menu = Windows::Show<frmGSTReport1>();
    for (int row : {0, 4, 16, 26}) {
        menu->Lv1->setCurrentItem(menu->Lv1->topLevelItem(row));
        // Called directly on the current row; a heading has an empty code, so nothing may open and
        // no message may appear.
        menu->LoadReport();
    }
    // Writes a code no entry has into the hidden column, to show that the choice follows the
    // item's code and not its position or text.
    menu->Lv1->topLevelItem(1)->setText(1, QStringLiteral("99"));
    menu->Lv1->setCurrentItem(menu->Lv1->topLevelItem(1));
    menu->LoadReport();
    EXPECT_TRUE(TargetLog().empty());
    EXPECT_TRUE(MsgBox::History().empty());
    EXPECT_TRUE(UrlOpener::History().empty());
    EXPECT_FALSE(GstReturnMenus::Gstr1Action(0));
    // One past the last entry of each menu: 28 after 27 here, 20 after 19 below.
    EXPECT_FALSE(GstReturnMenus::Gstr1Action(28));
    EXPECT_FALSE(GstReturnMenus::Gstr2Action(20));

    // A target that is not part of the program is reported; nothing opens.
    Windows::Register(QStringLiteral("frmGSTSummary"), {});
    ChooseEntry(menu, "3");
    ASSERT_EQ(MsgBox::History().size(), 1u);
    EXPECT_TRUE(MsgBox::LastText().contains(QLatin1String("not available"))) << MsgBox::LastText().toStdString();
    EXPECT_EQ(Windows::Find(QStringLiteral("frmGSTSummary")), nullptr);
}

TEST_F(GstMenuTest, PortalPagesComeFromSettingsAndOnlyWebAddressesOpen)
{
    auto *menu = Windows::Show<frmGSTReport1>();
    for (const char *code : {"25", "26", "27"})
        ChooseEntry(menu, code);
    auto *menu2 = Windows::Show<frmGSTReport2>();
    ChooseEntry(menu2, "19");
    // In order of choice. The last two are equal because entry 27 of the first menu and entry 19
    // of the second open the same page.
    const std::vector<QString> expected{"https://www.gst.gov.in/", "https://ewaybillgst.gov.in/",
                                        "https://services.gst.gov.in/services/searchtp",
                                        "https://services.gst.gov.in/services/searchtp"};
    EXPECT_EQ(UrlOpener::History(), expected);

    UrlOpener::History().clear();
    // Two ways for an address to be unusable: empty, and with a scheme that is not a web one. Each
    // must open nothing and give one message, hence the count of two below.
    Settings::setValue(QStringLiteral("GstPortal/EwayBillPortal"), QString());
    Settings::setValue(QStringLiteral("GstPortal/GstPortal"), QStringLiteral("file:///etc/passwd"));
    ChooseEntry(menu, "26");
    ChooseEntry(menu, "25");
    EXPECT_TRUE(UrlOpener::History().empty());
    ASSERT_EQ(MsgBox::History().size(), 2u);
    // Entry 26 was chosen first, so the first message names the e-way bill portal.
    EXPECT_TRUE(MsgBox::History()[0].text.contains(QLatin1String("e-way bill portal")));
    // Index 28 is entry 25, whose text shows the site name from the setting. The rows are built
    // from the current settings on each call, and a file address has no host to show, so the
    // brackets are empty.
    EXPECT_TRUE(GstReturnMenus::Gstr1Rows().at(28).text.endsWith(QLatin1String("()")));
}

TEST_F(GstMenuTest, TaxSlabEntryWritesAndOpensTheWorkbook)
{
    slab(1, "GST 5%");
    // A single sale in slab 1 is enough to give the summary something to write.
    vat({{"TransactionType", "Sale"}, {"TaxSlabID", 1}, {"Region", "Local"}, {"TaxableAmt", 100.0}, {"EntryDate", "2025-05-01"}});
    auto *menu = Windows::Show<frmGSTReport1>();
    ChooseEntry(menu, "24");
    // This entry opens no report window: it writes the file and hands it straight to UrlOpener, so
    // the history holds exactly one path.
    ASSERT_EQ(UrlOpener::History().size(), 1u);
    EXPECT_TRUE(UrlOpener::History().front().endsWith(QLatin1String(".xlsx")));
    // The workbook is named to the user with its path.
    ASSERT_EQ(MsgBox::History().size(), 1u);
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("The file has been written:\r") + UrlOpener::History().front());
}

}  // namespace gst_test
