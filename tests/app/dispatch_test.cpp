// The main window's commands: menus opening windows in their modes, the
// side bar, the home panel's keys and the tab strip of open windows.
#include <gtest/gtest.h>

#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QRadioButton>

#include "app/MDIForm1.h"
#include "app/MenuTable.h"
#include "app/SideBarTable.h"
#include "app/frmCalender.h"
#include "common/Facades.h"
#include "common/ProgramFolder.h"
#include "common/Settings.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "support/TestEnv.h"
#include "ui/controls/button/lvButtons_H.h"

#include <QtCore/QHash>

#include "FakeModeWindow.h"

namespace {

// Windows opened by these tests but not named here, such as frmTryDateRegister, frmCalender and
// frmYoutubeVideo, come from their own factories, so tests reach their parts by class or by object
// name.
const char *const kFakeWindows[] = {"frmPayment",        "frmQuickPayment", "frmSaleRegister",
                                    "frmPaymentRegister", "frmQuickPaymentRegister", "frmTrial", "frmCashBookSummary",
                                    "frmCashBankBook",   "frmLogBook",      "frmUpdateMasterBalance",
                                    "frmSaleGridRegister", "frmGSTR3B"};

class DispatchTest : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        // The stand-ins replace the real windows for this test only.
        for (const char *name : kFakeWindows) {
            m_real.insert(QString::fromLatin1(name), Windows::FactoryOf(QString::fromLatin1(name)));
            Windows::Register(QString::fromLatin1(name), [] { return new FakeModeWindow; });
        }
        main = std::make_unique<MDIForm1>();
        main->show();
        main->MnuItemEnable();
    }
    void TearDown() override
    {
        Windows::CloseAll();
        // Closed windows may still wait for a deferred delete. It is run here, while the main
        // window and its MDI area exist, and before the factories and the company change under
        // them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        main.reset();
        for (auto it = m_real.cbegin(); it != m_real.cend(); ++it)
            Windows::Register(it.key(), it.value());
        CompanyTest::TearDown();
    }
    FakeModeWindow *window(const char *name) { return qobject_cast<FakeModeWindow *>(Windows::Find(name)); }
    // Reads the title without a null check: the window must be open when this is called.
    QString caption(const char *name) { return Windows::Find(name)->windowTitle(); }
    // Held by pointer so that TearDown can destroy it between closing the windows and closing the
    // company.
    std::unique_ptr<MDIForm1> main;
    QHash<QString, Windows::Factory> m_real;
};

TEST_F(DispatchTest, VoucherModesRewriteCaptionHeaderAndKind)
{
    // The four commands share frmPayment, and the loop does not close it between them, so from the
    // second row on the check is that an open window is rewritten rather than opened again.
    struct Case {
        const char *item, *caption, *kind;
    } cases[] = {{"mnuReceipt", "RECEIPT", "Receipt"},
                 {"mnuPayment", "PAYMENT", "Payment"},  // the open window switches mode
                 {"mnuContra", "CONTRA", "Contra"},
                 {"mnuJournal", "JOURNAL", "Journal"}};
    for (const Case &c : cases) {
        EXPECT_TRUE(main->RunMenuCommand(c.item)) << c.item;
        FakeModeWindow *w = window("frmPayment");
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(caption("frmPayment"), QString::fromLatin1(c.caption));
        EXPECT_EQ(w->lblHeader->text(), QString::fromLatin1(c.caption));
        EXPECT_EQ(w->txtTranType->text(), QString::fromLatin1(c.kind));
    }
    // Four commands but one subwindow: the same window served all the modes.
    EXPECT_EQ(main->mdiArea()->subWindowList().size(), 1);
}

TEST_F(DispatchTest, QuickVouchersLoadTheirListAndFocusTheDate)
{
    EXPECT_TRUE(main->RunMenuCommand("mnuQuickReceipt"));
    FakeModeWindow *w = window("frmQuickPayment");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(caption("frmQuickPayment"), QStringLiteral("QUICK RECEIPT"));
    EXPECT_EQ(w->txtTranType->text(), QStringLiteral("Quick Receipt"));
    EXPECT_EQ(w->lblHeader->text(), QStringLiteral("QUICK RECEIPT"));
    EXPECT_EQ(w->loads, 1);
    // The side-bar label writes the mode but neither reloads nor moves focus.
    EXPECT_TRUE(main->ClickShortcut(5));
    EXPECT_EQ(w->txtTranType->text(), QStringLiteral("Quick Payment"));
    EXPECT_EQ(caption("frmQuickPayment"), QStringLiteral("QUICK PAYMENT"));
    EXPECT_EQ(w->loads, 1);
}

// Three behaviours are told apart here: a menu command that rewrites the mode of an open register,
// a label that brings it forward untouched, and a menu command that leaves the mode chosen by an
// earlier label.
TEST_F(DispatchTest, RegistersKeepOrSwitchTheirModeAsTheCommandSays)
{
    EXPECT_TRUE(main->RunMenuCommand("mnuSaleRegister"));
    EXPECT_EQ(caption("frmSaleRegister"), QStringLiteral("ORDER REGISTER"));
    EXPECT_TRUE(main->RunMenuCommand("mnuPurchaseRegister"));
    EXPECT_EQ(caption("frmSaleRegister"), QStringLiteral("PURCHASE REGISTER"));
    // The side-bar label brings it forward as it is.
    EXPECT_TRUE(main->ClickShortcut(14));
    EXPECT_EQ(window("frmSaleRegister")->lblHeader->text(), QStringLiteral("PURCHASE REGISTER"));

    EXPECT_TRUE(main->ClickShortcut(19));
    QWidget *reg = Windows::Find("frmTryDateRegister");
    ASSERT_NE(reg, nullptr);
    EXPECT_TRUE(reg->findChild<QRadioButton *>("optDeliveryDate")->isChecked());
    EXPECT_EQ(caption("frmTryDateRegister"), QStringLiteral("DELIVERY DATE REG."));
    EXPECT_TRUE(main->RunMenuCommand("mnuTryDateRegister"));  // still the delivery register
    EXPECT_EQ(reg->findChild<QLabel *>("lblHeader")->text(), QStringLiteral("DELIVERY DATE REG."));

    EXPECT_TRUE(main->RunMenuCommand("mnuAB(2)"));
    // Caption and header differ for this register: the title stops at QUICK RECEIPT while the
    // header adds REGISTER.
    EXPECT_EQ(caption("frmQuickPaymentRegister"), QStringLiteral("QUICK RECEIPT"));
    EXPECT_EQ(window("frmQuickPaymentRegister")->lblHeader->text(), QStringLiteral("QUICK RECEIPT REGISTER"));
    EXPECT_TRUE(main->RunMenuCommand("mnuAB(8)"));
    EXPECT_EQ(caption("frmPaymentRegister"), QStringLiteral("CONTRA REGISTER"));
}

TEST_F(DispatchTest, CommandsWhoseWindowIsMissingStayDisabled)
{
    for (const MenuTable::Entry &e : MenuTable::Entries()) {
        // Entries that are no items, and items with an empty window name, have no registry entry
        // to compare with and are skipped.
        if (e.kind != MenuTable::Kind::Item || !*e.window)
            continue;
        QAction *a = main->menuAction(QString::fromLatin1(e.name));
        ASSERT_NE(a, nullptr) << e.name;
        // Checked in both directions: a registered window must have an enabled item, and an
        // unregistered one a disabled item.
        EXPECT_EQ(a->isEnabled(), Windows::IsRegistered(QString::fromLatin1(e.window))) << e.name;
    }
    EXPECT_TRUE(main->menuAction("mnuCalculator")->isEnabled());
    // The remote-support row is hidden while no program is configured.
    EXPECT_FALSE(main->menuAction("mnuAnydesk")->isVisible());
    EXPECT_FALSE(main->ClickShortcut(22));  // "E-Way Bill Website " has no command
}

TEST_F(DispatchTest, MenuShortcutsAreTheSpecifiedKeys)
{
    const std::pair<const char *, const char *> keys[] = {
        {"Account", "Ctrl+A"},     {"mnuPayment", "Ctrl+F5"},  {"mnuQuickPayment", "F5"},
        {"mnuJournal", "F7"},      {"mnuReminders", "Ctrl+Shift+F8"}, {"mnuCalculator", "F11"},
        {"mnuStock(1)", "Ctrl+K"}, {"mnuDeliveryDateRegister", "Ctrl+D"}};
    // Key sequences are compared rather than their texts, so a difference in how a key is written
    // does not matter while a missing modifier does: F5 and Ctrl+F5 belong to different items.
    for (const auto &k : keys)
        EXPECT_EQ(main->menuAction(k.first)->shortcut(), QKeySequence(QString::fromLatin1(k.second))) << k.first;
}

TEST_F(DispatchTest, RemoveNullNeedsTheExactAccessWord)
{
    // The wrong answers include an empty one, the word in capitals and the word cut short, so
    // neither ignoring case nor matching a beginning would pass.
    for (const char *typed : {"", "0", "ZULP", "zul"}) {
        // The answer is laid ready before the command runs, because the command asks for it on the
        // way. A refused word still counts as a handled command, so it is the missing window that
        // shows the refusal.
        InputBox::ScriptAnswer(QString::fromLatin1(typed));
        EXPECT_TRUE(main->RunMenuCommand("mnuremive"));
        EXPECT_EQ(Windows::Find("frmRemoveNull"), nullptr) << typed;
    }
    InputBox::ScriptAnswer("zulp");
    main->RunMenuCommand("mnuremive");
    ASSERT_NE(Windows::Find("frmRemoveNull"), nullptr);
    EXPECT_EQ(Windows::Find("frmRemoveNull")->windowTitle(), QStringLiteral("Remove Null"));
}

TEST_F(DispatchTest, LiveChatOpensOnlyWebLinksAndRemoteSupportUsesItsSetting)
{
    // The file link and the empty one must leave no trace in the opener's history, so after three
    // runs it holds one entry, the https link.
    for (const char *link : {"file:///etc/passwd", "", "https://support.example.in/chat"}) {
        gPackageDb.exec("UPDATE Develop SET OM3 = ?", {QString::fromLatin1(link)});
        main->RunMenuCommand("mnulivechat");
    }
    ASSERT_EQ(UrlOpener::History().size(), 1u);
    EXPECT_EQ(UrlOpener::History()[0], QStringLiteral("https://support.example.in/chat"));

    Settings::setValue("Programs/RemoteSupport", "/opt/remote/support-tool");
    Settings::setValue("Programs/RemoteSupportArguments", "--quiet \"Shree Tailors\"");
    // A second main window is made after the settings are written, because the visibility of its
    // remote-support row is checked straight after construction, before MnuItemEnable.
    MDIForm1 other;
    EXPECT_TRUE(other.menuAction("mnuAnydesk")->isVisible());
    other.MnuItemEnable();
    EXPECT_TRUE(other.RunMenuCommand("mnuAnydesk"));
    ASSERT_EQ(Companions::History().size(), 1u);
    EXPECT_EQ(Companions::History()[0].program, QStringLiteral("/opt/remote/support-tool"));
    // The quotes keep the two words together and are then dropped, so the setting gives two
    // arguments, not three.
    EXPECT_EQ(Companions::History()[0].arguments, (QStringList{"--quiet", "Shree Tailors"}));
}

TEST_F(DispatchTest, CustomizedReportsOpenRegisterDesignsOnly)
{
    gReportDesignDb.open(ProgramFolder::path("DB/Razidudiru12_Backup.mdb"));
    gReportDesignDb.exec("DELETE FROM ByProducts");
    // ProcessID is the number that stands in brackets in the menu item's name, OT1 holds the
    // design's name and OT9 its kind. The doubled apostrophe is SQL's way of writing one inside a
    // quoted text.
    gReportDesignDb.exec("INSERT INTO ByProducts (ProcessID, OT1, OT9) VALUES (1, 'Stock by colour', 'Stock Report'), "
                         "(2, 'Tailor''s register', 'Register')");
    main->AddCustomReport(1, "Stock by colour");
    main->AddCustomReport(2, "Tailor's register");
    // No login fills the menu in this test, so its parent entry is shown and enabled by hand
    // before the items are run.
    main->menuAction("mnuCustomizeReport")->setVisible(true);
    main->menuAction("mnuCustomizeReport")->setEnabled(true);
    EXPECT_TRUE(main->RunMenuCommand("mnuCMReports(1)"));
    // The stock design is tried first, while no register is open, so that finding none proves it
    // opened nothing.
    EXPECT_EQ(Windows::Find("frmSaleGridRegister"), nullptr);
    EXPECT_TRUE(main->RunMenuCommand("mnuCMReports(2)"));
    FakeModeWindow *w = window("frmSaleGridRegister");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->lblHeader->text(), QStringLiteral("Tailor's register"));
    EXPECT_EQ(w->txtReportName->text(), QStringLiteral("Tailor's register"));
    gReportDesignDb.close();
}

TEST_F(DispatchTest, SideBarLabelsOpenTheirWindows)
{
    // Every label with a command names a window; those present open.
    for (const SideBarTable::Label &l : SideBarTable::Labels()) {
        // A label without a command has an empty window name.
        if (!*l.window)
            continue;
        const bool present = Windows::IsRegistered(QString::fromLatin1(l.window));
        EXPECT_EQ(main->ClickShortcut(l.index), present) << l.caption;
    }
    EXPECT_EQ(main->lblShortcut[7]->text(), QStringLiteral("F7 - Journal Entry"));
    EXPECT_EQ(main->lblShortcut[0]->text(), QStringLiteral("Color Theme"));
    // Several labels write to frmPayment and they are clicked in table order, so the caption left
    // at the end is that of the last one, the journal.
    EXPECT_EQ(caption("frmPayment"), QStringLiteral("JOURNAL"));
    EXPECT_EQ(main->lblShortcut[3]->cursor().shape(), Qt::PointingHandCursor);
}

// The home panel's shortcut labels: purchase list, quick payment and
// receipt, journal, and the others its windows offer; each opens its window
// with the same writes as the side bar.
TEST_F(DispatchTest, HomePanelShortcutLabelsOpenTheirWindows)
{
    // A null windowCaption means that only the opening of the window is checked, not its title.
    const struct {
        int index;
        const char *caption, *window, *windowCaption;
    } cases[] = {
        {4, "Alt + P - Purchase", "frmPurchaseBillList", nullptr},
        {5, "F5 - Quick Payment", "frmQuickPayment", "QUICK PAYMENT"},
        {6, "F6 - Quick Receipt", "frmQuickPayment", "QUICK RECEIPT"},
        {7, "F7 - Journal Entry", "frmPayment", "JOURNAL"},
        {2, "Ctrl + I - Items", "frmItemsList", nullptr},
        {10, "Ctrl + G - GST Voucher", "frmGSTEntryList", nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.caption);
        // Each round starts with nothing open. Quick payment and quick receipt share a window, and
        // one left from the round before would let the next label pass without acting.
        Windows::CloseAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto *home = qobject_cast<frmCalender *>(Windows::Show("frmCalender"));
        ASSERT_NE(home, nullptr);
        QLabel *label = home->lblShortcut.value(c.index);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QString::fromLatin1(c.caption));
        EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor);
        // The home panel's labels act on the release alone, so no press is sent before it.
        QMouseEvent press(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(label, &press);
        ASSERT_NE(Windows::Find(c.window), nullptr);
        if (c.windowCaption)
            EXPECT_EQ(caption(c.window), QString::fromLatin1(c.windowCaption));
    }
    // The labels stand one under the other, clear of the navigation panel
    // and of the company's name and city painted at the top (to y 110).
    auto *home = qobject_cast<frmCalender *>(Windows::Show("frmCalender"));
    home->resize(1024, 600);
    SaveWindowPng(home, QStringLiteral("frmCalender_shortcuts"));
    // The labels are walked in their container's order, which must also be their order down the
    // panel. Since bottom() is top plus height minus one, a label 20 high at 110 ends at 129 and
    // one directly under it starts at 130.
    int lastBottom = 0;
    for (QLabel *l : home->lblShortcut) {
        EXPECT_GE(l->geometry().left(), 130);
        EXPECT_GE(l->geometry().top(), 110) << l->text().toStdString();
        EXPECT_GT(l->geometry().top(), lastBottom - 1);
        lastBottom = l->geometry().bottom();
    }
}

// At every width the panel may get (the two shop screens with and without
// the side bar, a window made small), the shortcut column, the calendar and
// the dealer's details stand apart, the company's name painted at the top
// ends before the calendar, and the offered video panel lies over the
// shortcut column rather than under it.
TEST_F(DispatchTest, HomePanelPartsStandApartAtEveryWidth)
{
    // The name is a global shared with other tests, so it is kept here and put back at the end.
    // The long one makes the painted name compete with the calendar for room.
    const QString savedName = gCompanyName;
    gCompanyName = QStringLiteral("Shree Ganesh Made To Measure Tailors And Fabrics");
    auto *home = qobject_cast<frmCalender *>(Windows::Show("frmCalender"));
    ASSERT_NE(home, nullptr);
    // The calendar and the dealer's labels, which must stay clear of the shortcut column at all
    // the widths tried.
    const QList<QWidget *> rightBlock = {home->ImgCalender, home->lblDevelopBy, home->lblCompanyName, home->lblEmail,
                                         home->lblWebsite,  home->lblTechnical, home->lblMobile,      home->lblDiary};
    for (const int width : {480, 660, 852, 1024, 1194, 1366}) {
        SCOPED_TRACE(width);
        home->resize(width, 700);
        // Queued layout and paint events are run before positions are read, so the checks see the
        // panel at its new width.
        QApplication::processEvents();
        for (QLabel *s : home->lblShortcut) {
            for (QWidget *r : rightBlock)
                EXPECT_FALSE(s->geometry().intersects(r->geometry()))
                    << s->text().toStdString() << " covers " << r->objectName().toStdString();
            EXPECT_LE(s->geometry().right(), home->width());
        }
        // The name is painted and has no widget of its own to measure, so the panel reports where
        // it ends.
        EXPECT_LT(home->CompanyNameRight(), home->ImgCalender->x());
        EXPECT_GE(home->CompanyNameRight(), 300) << "the name keeps room to show";
        for (QWidget *r : rightBlock)
            EXPECT_GE(r->x(), home->lblShortcut.first()->geometry().right()) << r->objectName().toStdString();
    }
    home->resize(852, 700);
    QApplication::processEvents();
    SaveWindowPng(home, QStringLiteral("frmCalender_long_name_852"));

    // The video panel, when offered, is the one seen where it meets the
    // shortcut column.
    home->fraVideo->show();
    home->resize(1108, 728);
    QApplication::processEvents();
    bool met = false;
    for (QLabel *s : home->lblShortcut) {
        // The common rectangle of label and video panel; it is empty for labels the panel does not
        // reach, and those are passed over.
        const QRect both = s->geometry() & home->fraVideo->geometry();
        if (both.isEmpty())
            continue;
        met = true;
        // Geometry says that two widgets overlap but not which lies on top. childAt gives the
        // topmost visible child at the point, which may be a part inside the video panel, hence
        // the isAncestorOf check.
        QWidget *seen = home->childAt(both.center());
        EXPECT_TRUE(seen == home->fraVideo || home->fraVideo->isAncestorOf(seen)) << s->text().toStdString();
    }
    // Without this the loop would pass even if the panel met no label at all.
    EXPECT_TRUE(met) << "the video panel stands over the shortcut column at this size";
    SaveWindowPng(home, QStringLiteral("frmCalender_video_over_shortcuts"));
    home->fraVideo->hide();
    gCompanyName = savedName;
}

TEST_F(DispatchTest, EveryKeyTheSideBarShowsOpensItsWindowFromTheMenus)
{
    // "Ctrl + K - Stock Report": the menu item with that key opens the
    // label's window; a label without a key names none.
    int keyed = 0;
    for (const SideBarTable::Label &l : SideBarTable::Labels()) {
        const QString caption = QString::fromLatin1(l.caption);
        // The separator is a dash with a blank on both sides, so the dash inside a word such as
        // E-Way does not count as the end of a key.
        const int dash = caption.indexOf(QLatin1String(" - "));
        if (dash < 0)
            continue;
        // Ctrl + K - Stock Report is cut to Ctrl + K and then loses its blanks, giving Ctrl+K as
        // QKeySequence reads it.
        const QString shown = caption.left(dash).simplified().remove(QLatin1Char(' '));
        const QKeySequence key(shown);
        ASSERT_FALSE(key.isEmpty()) << l.caption;
        const MenuTable::Entry *item = nullptr;
        // The search goes on after a match, so that a second item with the same key is reported
        // rather than hidden behind the first.
        for (const MenuTable::Entry &e : MenuTable::Entries())
            if (e.kind == MenuTable::Kind::Item && *e.keys && QKeySequence(QString::fromLatin1(e.keys)) == key) {
                EXPECT_EQ(item, nullptr) << "two menu items on " << l.caption;
                item = &e;
            }
        ASSERT_NE(item, nullptr) << "no menu item has the key of " << l.caption;
        // Both names are C strings from different tables, so their text is compared and not their
        // addresses.
        EXPECT_STREQ(item->window, l.window) << l.caption;
        ++keyed;
    }
    // Guards against a change in the captions' form that would make the loop skip nearly all
    // labels and still pass.
    EXPECT_GT(keyed, 15);
}

TEST_F(DispatchTest, HomePanelKeysNeedTheExactModifiers)
{
    auto *home = qobject_cast<frmCalender *>(Windows::Show("frmCalender"));
    ASSERT_NE(home, nullptr);
    struct Case {
        int key;
        Qt::KeyboardModifiers mods;
        const char *window;  // nullptr: nothing opens
    } cases[] = {
        {Qt::Key_K, Qt::AltModifier, "frmCashBookSummary"},
        {Qt::Key_C, Qt::ControlModifier, "frmCashBankBook"},
        {Qt::Key_T, Qt::ControlModifier, "frmTrial"},
        {Qt::Key_L, Qt::AltModifier, "frmLogBook"},
        {Qt::Key_F12, Qt::NoModifier, "frmUpdateMasterBalance"},
        {Qt::Key_F2, Qt::NoModifier, "frmCalculator"},
    };
    for (const Case &c : cases) {
        // This closes the home panel too, so the pointer from the round before is dead and the
        // panel is opened anew below.
        Windows::CloseAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        home = qobject_cast<frmCalender *>(Windows::Show("frmCalender"));
        // With Ctrl also held (or Shift) the key does nothing.
        EXPECT_FALSE(home->HandleKey(c.key, c.mods | Qt::ShiftModifier));
        EXPECT_EQ(Windows::Find(c.window), nullptr) << c.window;
        // The same key without Shift must work right after the refusal, which shows that the extra
        // modifier was the reason for it.
        EXPECT_TRUE(home->HandleKey(c.key, c.mods));
        EXPECT_NE(Windows::Find(c.window), nullptr) << c.window;
    }
}

TEST_F(DispatchTest, TabsFollowOpenWindowsInLoadOrder)
{
    QApplication::processEvents();
    main->RefreshFormTabs();
    EXPECT_EQ(main->VisibleTabCount(), 0);
    main->RunMenuCommand("mnuJournal");
    main->RunMenuCommand("mnutrailbalnce");
    main->RunMenuCommand("mnuLogBook");
    main->RefreshFormTabs();
    EXPECT_EQ(main->TabFormNames(), (QStringList{"frmPayment", "frmTrial", "frmLogBook"}));
    EXPECT_EQ(main->VisibleTabCount(), 3);
    EXPECT_EQ(main->cmdOpenForms[0]->text(), QStringLiteral("JOURNAL"));
    // Three tabs fit at full width, and the second starts exactly where the first ends, with no
    // gap.
    EXPECT_EQ(main->cmdOpenForms[0]->width(), MDIForm1::TabMaxWidth);
    EXPECT_EQ(main->cmdOpenForms[1]->x(), MDIForm1::TabMaxWidth);
    // The active window's tab has the active look; a click brings its window.
    EXPECT_TRUE(main->cmdOpenForms[2]->property("activeTab").toBool());
    // The number holds blue in its high byte and red in its low one, so FF FF 00 is blue and
    // green, which makes cyan; read as red, green, blue it would be yellow.
    EXPECT_EQ(main->cmdOpenForms[2]->BackColor(), 0xFFFF00);  // cyan
    EXPECT_EQ(main->cmdOpenForms[2]->FontStyle(), 2);          // bold
    EXPECT_EQ(main->cmdOpenForms[0]->BackColor(), 0xFFFFFF);
    // No refresh follows this click: activating the window must by itself move the active look
    // from the third tab to the first.
    main->ClickTab(0);
    EXPECT_EQ(main->mdiArea()->activeSubWindow()->widget(), Windows::Find("frmPayment"));
    EXPECT_TRUE(main->cmdOpenForms[0]->property("activeTab").toBool());
    EXPECT_EQ(main->cmdOpenForms[2]->BackColor(), 0xFFFFFF);
    EXPECT_EQ(main->cmdOpenForms[2]->FontStyle(), 0);
    // A caption change shows at the next refresh; a closed window leaves.
    Windows::Find("frmTrial")->setWindowTitle("TRIAL BALANCE");
    Windows::Close("frmPayment");
    // The closed window is really destroyed before the refresh, so the strip is built from what is
    // still open.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    main->RefreshFormTabs();
    EXPECT_EQ(main->TabFormNames(), (QStringList{"frmTrial", "frmLogBook"}));
    // Buttons belong to places in the strip, not to windows: the first one showed JOURNAL before
    // and now takes the trial balance.
    EXPECT_EQ(main->cmdOpenForms[0]->text(), QStringLiteral("TRIAL BALANCE"));
    // Reopened, it goes to the end.
    main->RunMenuCommand("mnuJournal");
    main->RefreshFormTabs();
    EXPECT_EQ(main->TabFormNames().last(), QStringLiteral("frmPayment"));
    SaveWindowPng(main.get(), "MDIForm1_tabs");
}

TEST_F(DispatchTest, VideosLabelAndSystemSettingsOpenTheirWindows)
{
    const QPointF at(5, 5);
    // This label gets a full click, press and then release, unlike the home panel's labels above.
    QMouseEvent press(QEvent::MouseButtonPress, at, main->lblVideos->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, main->lblVideos->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(main->lblVideos, &press);
    QApplication::sendEvent(main->lblVideos, &release);
    ASSERT_NE(Windows::Find("frmYoutubeVideo"), nullptr);
    // The parent is the frame in the MDI area, so this is the window's place in that area: its top
    // left corner.
    EXPECT_EQ(Windows::Find("frmYoutubeVideo")->parentWidget()->pos(), QPoint(0, 0));
    EXPECT_TRUE(main->menuAction("mnuSystemSettings")->isEnabled());
    EXPECT_TRUE(main->RunMenuCommand("mnuSystemSettings"));
    EXPECT_NE(Windows::Find("frmSystemSetting"), nullptr);
}

TEST_F(DispatchTest, OnASmallScreenTheHomePanelBringsTheSideBarAlong)
{
    // Both settings are globals that other tests read, so they are put back at the end.
    const QString savedSize = gScreenSize, savedShow = gShowSideBar;
    gScreenSize = QStringLiteral("1024x768");
    gShowSideBar = QStringLiteral("Y");
    // Hidden beforehand, so that its being visible later can come only from the home panel's
    // activation.
    main->PicSideBar->hide();
    QWidget *home = Windows::Show("frmCalender");
    ASSERT_NE(home, nullptr);
    QApplication::processEvents();
    EXPECT_TRUE(main->PicSideBar->isVisible());
    main->RunMenuCommand("mnuJournal");
    QApplication::processEvents();
    EXPECT_FALSE(main->PicSideBar->isVisible());
    // setActiveSubWindow wants the frame and not the panel inside it.
    auto *homeFrame = qobject_cast<QMdiSubWindow *>(home->parentWidget());
    ASSERT_NE(homeFrame, nullptr);
    main->mdiArea()->setActiveSubWindow(homeFrame);
    EXPECT_TRUE(main->PicSideBar->isVisible());
    SaveWindowPng(main.get(), "MDIForm1_small_screen_home");

    // A side bar that is not wanted stays away.
    gShowSideBar = QStringLiteral("N");
    // The journal is brought forward first because activating a window that is already active
    // changes nothing, and the rule would not be put to the test.
    main->RunMenuCommand("mnuJournal");
    main->mdiArea()->setActiveSubWindow(homeFrame);
    EXPECT_FALSE(main->PicSideBar->isVisible());
    // Other screens: the panel leaves the side bar alone.
    gScreenSize = QStringLiteral("1280x800");
    gShowSideBar = QStringLiteral("Y");
    main->PicSideBar->show();
    // The home panel is active at this point, so the command makes it lose the activation, the
    // very step that hid the side bar on the small screen.
    main->RunMenuCommand("mnuJournal");
    EXPECT_TRUE(main->PicSideBar->isVisible());
    gScreenSize = savedSize;
    gShowSideBar = savedShow;
}

TEST(HomePanelSideBar, RuleOfTheSmallScreen)
{
    struct Case {
        const char *size, *wanted;
        bool panelActive;
        // Three answers: true shows the side bar, false hides it, and no value leaves it as it is.
        // On the small screen leaving the panel hides the bar whatever was wanted, while arriving
        // with N leaves it alone.
        std::optional<bool> show;
    } cases[] = {{"1024x768", "Y", true, true},    {"1024x768", "N", true, std::nullopt},
                 {"1024x768", "Y", false, false},  {"1024x768", "N", false, false},
                 {"1280x800", "Y", true, std::nullopt}, {"1366x768", "Y", false, std::nullopt}};
    for (const Case &c : cases)
        EXPECT_EQ(frmCalender::SideBarOnActivation(c.size, c.wanted, c.panelActive), c.show)
            << c.size << " " << c.wanted << " " << c.panelActive;
}

TEST(TabWidth, NoTabWiderThanTheFirstAndHalvesToEven)
{
    // In twips, as the strip is designed: 22000 wide, tabs at most 2340.
    EXPECT_EQ(MDIForm1::TabWidth(22000, 0, 2340), 0);
    EXPECT_EQ(MDIForm1::TabWidth(22000, 1, 2340), 2340);
    // 22000 / 9 is about 2444, above the limit, so 2340 stands; with ten tabs 22000 / 10 is 2200
    // and the share takes over.
    EXPECT_EQ(MDIForm1::TabWidth(22000, 9, 2340), 2340);
    EXPECT_EQ(MDIForm1::TabWidth(22000, 10, 2340), 2200);
    EXPECT_EQ(MDIForm1::TabWidth(22000, 20, 2340), 1100);
    EXPECT_EQ(MDIForm1::TabWidth(5, 2, 10), 2);   // 2.5 -> 2
    EXPECT_EQ(MDIForm1::TabWidth(7, 2, 10), 4);   // 3.5 -> 4
}

}  // namespace

TEST_F(DispatchTest, AWindowActiveBeforeItIsListedGetsTheActiveTabOnceListed)
{
    // Under a real display a window can take the focus while the registry is
    // still making it, before it is listed: its tab must still take the
    // active look at the next refresh, not stay plain with Home's tab lit.
    Windows::Show("frmCalender");
    QApplication::processEvents();
    main->RefreshFormTabs();
    // Put into the MDI area directly, so the registry does not know it, yet it bears the object
    // name of the window that is opened next.
    auto *early = new QWidget;
    early->setObjectName(QStringLiteral("frmTrial"));
    QMdiSubWindow *earlySub = main->mdiArea()->addSubWindow(early);
    earlySub->show();
    main->mdiArea()->setActiveSubWindow(earlySub);
    main->RefreshFormTabs();  // active, not listed: no tab to light yet
    // Now the registry makes its own frmTrial, a second subwindow under the same name, and this
    // one is listed.
    ASSERT_TRUE(main->RunMenuCommand("mnutrailbalnce"));
    QApplication::processEvents();
    main->RefreshFormTabs();
    const int k = main->TabFormNames().indexOf(QStringLiteral("frmTrial"));
    // indexOf gives -1 for a name that is not listed, which must not be used as an index into the
    // tab buttons.
    ASSERT_GE(k, 0);
    ASSERT_EQ(main->mdiArea()->activeSubWindow()->widget(), Windows::Find("frmTrial"));
    EXPECT_TRUE(main->cmdOpenForms[k]->property("activeTab").toBool());
    // The first tab is Home's, since the home panel was opened first.
    EXPECT_FALSE(main->cmdOpenForms[0]->property("activeTab").toBool());
    // The registry did not make this window, so the test removes it itself; deleting the frame
    // deletes the widget inside it too.
    delete earlySub;
}
