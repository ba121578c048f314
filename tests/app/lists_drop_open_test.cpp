// The pick lists that open as soon as their box gets the focus, on every
// screen whose boxes do so: the rule itself (which focus opens the list,
// which does not, the widened list), then each screen's boxes through the
// real windows.

#include <QtGui/QFocusEvent>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>

#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modWindowHelpers.h"
#include "support/TestEnv.h"

namespace lists_drop_open_test {

void focusIn(QWidget *w, Qt::FocusReason reason = Qt::TabFocusReason)
{
    QFocusEvent e(QEvent::FocusIn, reason);
    QApplication::sendEvent(w, &e);
}

TEST(DropListOnFocus, OpensOnlyWhenTheFocusArrivesAtAShownBoxWithEntries)
{
    const struct {
        const char *what;
        Qt::FocusReason reason;
        bool entries, shown, opens;
    } cases[] = {
        {"Tab", Qt::TabFocusReason, true, true, true},
        {"Enter chain", Qt::OtherFocusReason, true, true, true},
        {"click", Qt::MouseFocusReason, true, true, true},
        {"back from its own list", Qt::PopupFocusReason, true, true, false},
        {"window activated", Qt::ActiveWindowFocusReason, true, true, false},
        {"empty list", Qt::TabFocusReason, false, true, false},
        {"hidden box", Qt::TabFocusReason, true, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QWidget window;
        auto *box = new QComboBox(&window);
        box->setGeometry(10, 10, 120, 24);
        if (c.entries)
            box->addItems({QStringLiteral("Cash"), QStringLiteral("Credit")});
        DropListOnFocus(box);
        if (c.shown)
            window.show();
        focusIn(box, c.reason);
        EXPECT_EQ(box->view()->isVisible(), c.opens);
        box->hidePopup();
    }
    // A widened list: one and a half times the box.
    QWidget window;
    auto *box = new QComboBox(&window);
    box->setGeometry(10, 10, 120, 24);
    box->addItems({QStringLiteral("O - Order"), QStringLiteral("S - Sale")});
    DropListOnFocus(box, 1.5);
    window.show();
    focusIn(box);
    ASSERT_TRUE(box->view()->isVisible());
    EXPECT_GE(box->view()->width(), 180);
    box->hidePopup();
}

class ListsDropOpenTest : public CompanyTest {
protected:
    void TearDown() override
    {
        Windows::CloseAll();
        CompanyTest::TearDown();
    }
};

TEST_F(ListsDropOpenTest, EachScreensPickListsOpenOnFocus)
{
    const struct {
        const char *window;
        std::vector<const char *> boxes;
    } screens[] = {
        {"frmItems", {"cboVatSlabName", "cboItemGroupName", "cboSaleAccountName", "cboPurchaseAccountName"}},
        {"frmDesign", {"cboTransactionType"}},
        {"frmSale", {"cboEntryType", "cboSaleTypeName"}},
        {"frmPrintBill", {"cboFormat"}},
        {"frmPurchaseGST", {"cboPurchaseType"}},
        {"frmPayment", {"cboAccountName", "cboShortNarration"}},
        {"frmBankEntry", {"cboAccountName1", "cboEntryType", "cboAccountName", "cboChqBookName", "cboShortNarration"}},
    };
    for (const auto &s : screens) {
        SCOPED_TRACE(s.window);
        QWidget *w = Windows::Show(QString::fromLatin1(s.window));
        ASSERT_NE(w, nullptr);
        w->resize(1024, 700);
        for (const char *name : s.boxes) {
            SCOPED_TRACE(name);
            auto *box = w->findChild<QComboBox *>(QString::fromLatin1(name));
            ASSERT_NE(box, nullptr);
            // A list the screen fills later (from the side or the party
            // chosen) is given an entry here: the opening is what is tested.
            if (box->count() == 0)
                box->addItem(QStringLiteral("Entry"));
            box->setVisible(true);
            if (QWidget *parent = box->parentWidget())
                parent->setVisible(true);
            focusIn(box);
            EXPECT_TRUE(box->view()->isVisible());
            box->hidePopup();
        }
        Windows::CloseAll();
    }
}

}  // namespace lists_drop_open_test
