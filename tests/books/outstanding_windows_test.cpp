// The outstanding analysis and the auto bill-by-bill report driven from the
// main window: Ctrl+Y, each view, both selections, the drill-downs, Print,
// Slips, Send SMS (the sender's start recorded), W.App; the auto report by
// cities and its print. Pictures of both windows, the four grids and the
// selection and SMS panels.
#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include "OutstandingFixture.h"
#include "app/MDIForm1.h"
#include "books/frmCollectionRegisterAuto.h"
#include "books/frmLogBook.h"
#include "books/frmOutstanding.h"
#include "common/Db.h"
#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "support/ScreenFit.h"
#include "masters/frmAccountsGroupDetails.h"
#include "ui/controls/period/PeriodPanel.h"
#include "ui/grid/LynxGrid.h"

namespace outstanding_windows_test {

// What the WhatsApp window offers callers, until the real one is linked in.
class WhatsappStandIn : public QWidget {
public:
    WhatsappStandIn()
    {
        setObjectName(QStringLiteral("frmWhatsapp"));
        auto *v = new QVBoxLayout(this);
        for (const char *name : {"txtMobile", "txtMessage"}) {
            auto *e = new QLineEdit(this);
            e->setObjectName(QString::fromLatin1(name));
            v->addWidget(e);
        }
    }
};

void Esc(QWidget *w)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

void Enter(QWidget *w)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(w, &press);
}

void Tick(QTreeWidget *list, const QString &text)
{
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->text(0) == text)
            list->topLevelItem(i)->setCheckState(0, Qt::Checked);
}

class OutstandingWindows : public OutstandingBooks {
protected:
    void SetUp() override
    {
        OutstandingBooks::SetUp();
        if (HasFatalFailure())
            return;
        Facades::setTestMode(true);
        m_whatsapp = Windows::FactoryOf(QStringLiteral("frmWhatsapp"));
        if (!m_whatsapp)
            Windows::Register(QStringLiteral("frmWhatsapp"), [] { return static_cast<QWidget *>(new WhatsappStandIn); });
        gCompanyDb.exec("INSERT INTO Material (MaterialName, OM1, ON2) VALUES ('Outstanding Receivable', "
                        "'Dear {Party Name}, please pay {Balance as on Date}', 1)");
        gSmsGatewayUrl = QStringLiteral("http://127.0.0.1:9/send?k=1");
        gSmsMobileParam = QStringLiteral("&to=");
        gSmsMessageParam = QStringLiteral("&msg=");
        gCompanyISDCode.clear();
        gCompanyName = QStringLiteral("Test Tailors");
        AddGroup(40, QStringLiteral("Walk-in"), 16);
        ravi = AddParty({QStringLiteral("Ravi"), 16, 1000.0, QStringLiteral("D"), {}, QStringLiteral("Pune"), QStringLiteral("98001")});
        asha = AddParty({QStringLiteral("Asha"), 40, 0.0, QStringLiteral("D"), {}, QStringLiteral("Agra"), QStringLiteral("98002")});
        mills = AddParty({QStringLiteral("Mills"), 17, 400.0, QStringLiteral("C"), {}, QStringLiteral("Surat")});
        silent = AddParty({QStringLiteral("Silent"), 16, 75.0, QStringLiteral("D"), {}, QStringLiteral("Pune")});
        Post(1, ravi, "2025-05-01", "D", 500, "Sale", "Bill No. 11");
        Post(2, ravi, "2025-07-01", "C", 1300, "Receipt");
        Post(3, asha, "2025-08-01", "D", 250, "Order");
        Post(4, mills, "2025-05-01", "C", 100, "Purchase");
        gCompanyDb.exec("INSERT INTO Voucher (VoucherID, EntryDate, TransactionType) VALUES (4, '2025-08-01', 'Sale')");
    }
    void TearDown() override
    {
        Windows::CloseAll();
        Windows::Register(QStringLiteral("frmWhatsapp"), m_whatsapp);
        gSmsGatewayUrl.clear();
        gSmsMobileParam.clear();
        gSmsMessageParam.clear();
        OutstandingBooks::TearDown();
    }
    qint64 ravi = 0, asha = 0, mills = 0, silent = 0;
    Windows::Factory m_whatsapp;
};

TEST_F(OutstandingWindows, CtrlYViewsSelectionsDrillDownsPrintsAndReminders)
{
    MDIForm1 frame;
    frame.resize(1366, 768);
    frame.show();
    frame.MnuItemEnable();
    QAction *menu = frame.menuAction(QStringLiteral("mnuoutstadinh"));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->shortcut(), QKeySequence(QStringLiteral("Ctrl+Y")));
    menu->trigger();
    auto *w = Windows::Find<frmOutstanding>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("OUTSTANDING"));
    EXPECT_TRUE(w->cmdReceivable->isChecked());
    EXPECT_EQ(w->views->currentWidget(), w->fraReceivableAlphabetical);
    EXPECT_EQ(w->GridReceivableAlphabetical->ItemCount(), 0);
    EXPECT_EQ(w->txtMessage->toPlainText(), QStringLiteral("Dear {Party Name}, please pay {Balance as on Date}"));
    EXPECT_EQ(w->dtpDate->date(), QDate(2025, 8, 1));  // the latest voucher

    // Typed dates keep day and month; the year is the financial year's.
    const struct {
        const char *typed, *box;
        QDate picker;
    } typed[] = {
        {"5.4", "05-04-2025", QDate(2025, 4, 5)},
        {"15-02", "15-02-2026", QDate(2026, 2, 15)},
        {"15-02-2019", "15-02-2026", QDate(2026, 2, 15)},
        {"31-02", "31-02", QDate(2026, 2, 15)},  // refused: the picker keeps its date
        {"31-03-2026", "31-03-2026", QDate(2026, 3, 31)},
    };
    for (const auto &t : typed) {
        MsgBox::History().clear();
        w->txtDate->setText(QString::fromLatin1(t.typed));
        Enter(w->txtDate);
        EXPECT_EQ(w->txtDate->text(), QString::fromLatin1(t.box)) << t.typed;
        EXPECT_EQ(w->dtpDate->date(), t.picker) << t.typed;
        EXPECT_EQ(MsgBox::LastText() == QStringLiteral("Date not valid!!!"), QString::fromLatin1(t.typed) == "31-02") << t.typed;
    }

    // Receivable, alphabetical.
    w->cmdOK->click();
    LynxGrid *ra = w->GridReceivableAlphabetical;
    ASSERT_EQ(ra->ItemCount(), 3);
    EXPECT_EQ(ra->CellText(0, 0), QStringLiteral("Asha"));
    EXPECT_EQ(ra->CellText(1, 4), QStringLiteral("200.00"));
    EXPECT_EQ(ra->CellText(1, 6), QStringLiteral("Sundry Debtors"));
    EXPECT_TRUE(ra->RowChecked(2));
    EXPECT_EQ(w->txtBalance->text(), QStringLiteral("525.00"));
    SaveWindowPng(w, QStringLiteral("outstanding_receivable_alphabetical"));
    // The Total is the figure of the list on show: another view not yet
    // loaded shows no total, and the receivables' comes back with them.
    w->cmdPayable->click();
    EXPECT_EQ(w->GridPaybleAlphabetical->ItemCount(), 0);
    EXPECT_EQ(w->txtBalance->text(), QString());
    w->chkGroups->click();
    EXPECT_EQ(w->txtBalance->text(), QString());
    w->chkGroups->click();
    w->cmdReceivable->click();
    EXPECT_EQ(w->txtBalance->text(), QStringLiteral("525.00"));
    // The bottom "Select All" marks every row of the list on screen.
    w->chkSelectAll->click();
    EXPECT_EQ(ra->CheckedCount(), 0);
    w->chkSelectAll->click();
    EXPECT_EQ(ra->CheckedCount(), 3);

    // Receivable grouped; payable alphabetical and grouped.
    w->chkGroups->click();
    EXPECT_EQ(w->views->currentWidget(), w->fraReceivableGrouped);
    w->cmdOK->click();
    LynxGrid *rg = w->GridRecivableGroup;
    ASSERT_EQ(rg->ItemCount(), 6);  // three groups, two with their accounts
    EXPECT_EQ(rg->CellText(0, 4), QStringLiteral("Group"));
    EXPECT_EQ(rg->CellText(1, 4), QStringLiteral("Account"));
    EXPECT_EQ(w->txtBalance->text(), QStringLiteral("525.00"));  // the parties under their groups
    SaveWindowPng(w, QStringLiteral("outstanding_receivable_grouped"));
    w->cmdPayable->click();
    EXPECT_EQ(w->views->currentWidget(), w->fraPaybleGrouped);
    w->cmdOK->click();
    EXPECT_EQ(w->GridPaybleGrouped->ItemCount(), 4);
    EXPECT_EQ(w->txtBalance->text(), QStringLiteral("500.00"));
    EXPECT_FALSE(w->GridPaybleGrouped->RowCheckBoxes());
    SaveWindowPng(w, QStringLiteral("outstanding_payable_grouped"));
    w->chkGroups->click();
    EXPECT_EQ(w->views->currentWidget(), w->fraPaybleAlphabetical);
    w->cmdOK->click();
    ASSERT_EQ(w->GridPaybleAlphabetical->ItemCount(), 1);
    EXPECT_EQ(w->GridPaybleAlphabetical->CellText(0, 3), QStringLiteral("500.00"));
    EXPECT_EQ(w->txtBalance->text(), QStringLiteral("500.00"));
    SaveWindowPng(w, QStringLiteral("outstanding_payable_alphabetical"));

    // "Standard Reg.": no view; OK and Print do nothing.
    w->cmdStandard->click();
    EXPECT_EQ(w->view(), Outstanding::View::None);
    gCatalogDb.exec("DELETE FROM Printing");
    w->cmdOK->click();
    w->cmdPrint->click();
    EXPECT_EQ(gCatalogDb.scalar("SELECT COUNT(*) FROM Printing").toInt(), 0);
    w->cmdReceivable->click();

    // Group selection: Continue loads at once with those groups; the
    // selection serves one receivable load.
    w->cmdEdit1->click();
    EXPECT_TRUE(w->fraSearch->isVisible());
    EXPECT_EQ(w->selectionMode(), Outstanding::SelectionMode::Group);
    Tick(w->lv1, QStringLiteral("Walk-in"));
    EXPECT_EQ(w->selectionList(), QStringList{QStringLiteral("40")});
    SaveWindowPng(w, QStringLiteral("outstanding_selection_panel"));
    w->cmdContine->click();
    EXPECT_FALSE(w->fraSearch->isVisible());
    ASSERT_EQ(ra->ItemCount(), 1);
    EXPECT_EQ(ra->CellText(0, 0), QStringLiteral("Asha"));
    EXPECT_TRUE(w->selectionList().isEmpty());
    EXPECT_EQ(w->selectionMode(), Outstanding::SelectionMode::None);

    // City selection through "Select All", then cleared again: the search mode.
    w->cmdEdit2->click();
    w->chkSelectAll1->click();
    EXPECT_EQ(w->selectionList(), (QStringList{"Agra", "Pune", "Surat"}));
    w->chkSelectAll1->click();
    EXPECT_TRUE(w->selectionList().isEmpty());
    Tick(w->lv1, QStringLiteral("Pune"));
    Esc(w);  // hides the panel, keeps the selection
    EXPECT_FALSE(w->fraSearch->isVisible());
    EXPECT_EQ(w->selectionList(), QStringList{QStringLiteral("Pune")});
    w->cmdOK->click();
    EXPECT_EQ(ra->ItemCount(), 2);

    // Drill-downs: a party into the log book's ledger, a group into the group details.
    w->cmdOK->click();
    ra->setRow(1);
    emit ra->DblClick();
    auto *log = Windows::Find<frmLogBook>();
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->cboAccountName->currentText(), QStringLiteral("Ravi"));
    EXPECT_EQ(log->txtAccountID->text(), QString::number(ravi));
    w->chkGroups->click();
    w->cmdOK->click();
    rg->setRow(0);
    emit rg->DblClick();
    auto *details = Windows::Find<frmAccountsGroupDetails>();
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->txtAccountsGroupID->text(), QStringLiteral("16"));
    EXPECT_EQ(details->lblHeader->text(), QStringLiteral("Sundry Debtors"));
    Windows::Close(log);
    Windows::Close(details);

    // Print: the grouped receivable list, ticked account rows only, headed
    // with the date it was loaded for; Slips: the alphabetical list.
    w->dtpDate->setDate(QDate(2026, 1, 1));
    w->cmdPrint->click();
    EXPECT_NE(Windows::Find(QStringLiteral("frmPrint1")), nullptr);
    EXPECT_EQ(gCatalogDb.scalar("SELECT COUNT(*) FROM Printing").toInt(), 3);
    EXPECT_EQ(gCatalogDb.scalar("SELECT T17 FROM Printing LIMIT 1").toString(),
              QStringLiteral("OUTSTANDING RECEIVABLE REPORT AS ON : 31-03-2026"));
    SaveWindowPng(Windows::Find(QStringLiteral("frmPrint1")), QStringLiteral("outstanding_grouped_print"));
    Windows::Close(QStringLiteral("frmPrint1"));
    w->cmdSlips->click();
    EXPECT_EQ(gCatalogDb.scalar("SELECT COUNT(*) FROM Printing").toInt(), 3);
    SaveWindowPng(Windows::Find(QStringLiteral("frmPrint1")), QStringLiteral("outstanding_slips_print"));
    Windows::Close(QStringLiteral("frmPrint1"));
    w->chkGroups->click();

    // SMS to the ticked parties: one without a mobile is counted, the sender starts.
    w->cmdSMS->click();
    EXPECT_TRUE(w->fraSMS->isVisible());
    SaveWindowPng(w, QStringLiteral("outstanding_sms_panel"));
    gSmsDb.exec("DELETE FROM Printing");
    ra->setRowChecked(0, false);  // Asha
    Companions::History().clear();
    MsgBox::History().clear();
    w->cmdSendSMS->click();
    EXPECT_EQ(gSmsDb.scalar("SELECT COUNT(*) FROM Printing").toInt(), 1);
    EXPECT_EQ(gSmsDb.scalar("SELECT M4 FROM Printing").toString(), QStringLiteral("200.00"));
    ASSERT_EQ(Companions::History().size(), 1u);
    EXPECT_TRUE(Companions::History()[0].program.endsWith(QStringLiteral("SendSMS.exe")));
    EXPECT_NE(MsgBox::LastText().indexOf(QStringLiteral("started")), -1);
    EXPECT_NE(MsgBox::LastText().indexOf(QStringLiteral("1 ticked party without")), -1);
    Esc(w);
    EXPECT_FALSE(w->fraSMS->isVisible());

    // W.App on a row: the dialling code (91 by default) and the fixed text.
    emit ra->CellButtonClick(1, 5);
    QWidget *wa = Windows::Find(QStringLiteral("frmWhatsapp"));
    ASSERT_NE(wa, nullptr);
    EXPECT_EQ(Windows::ControlText(wa, QStringLiteral("txtMobile")), QStringLiteral("9198001"));
    EXPECT_TRUE(Windows::ControlText(wa, QStringLiteral("txtMessage")).startsWith(QStringLiteral("Dear Ravi Your Balance is 200.00.")));

    Esc(w);
    EXPECT_EQ(Windows::Find<frmOutstanding>(), nullptr);
}

TEST_F(OutstandingWindows, AutoReportByCitiesAndItsPrint)
{
    MDIForm1 frame;
    frame.resize(1366, 768);
    frame.show();
    frame.MnuItemEnable();
    QAction *menu = frame.menuAction(QStringLiteral("mnuAutoCollectionReport"));
    ASSERT_NE(menu, nullptr);
    menu->trigger();
    auto *w = Windows::Find<frmCollectionRegisterAuto>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Auto Bill By Bill Report"));
    EXPECT_EQ(w->cboSearch->currentText(), QStringLiteral("City"));
    EXPECT_EQ(w->cboSearch1->currentText(), QStringLiteral("AccountName"));
    EXPECT_TRUE(w->optDR->isChecked());
    w->dtpDate->setDate(QDate(2026, 3, 31));
    w->txtDate->setText(QStringLiteral("31-03-2026"));

    w->cmdOK->click();
    EXPECT_EQ(w->Lv1->topLevelItemCount(), 6);  // three parties, Ravi and Silent with their items
    w->cmdCity->click();
    EXPECT_TRUE(w->fraSearch->isVisible());
    Tick(w->Lv3, QStringLiteral("Pune"));
    Tick(w->Lv3, QStringLiteral("Agra"));
    EXPECT_EQ(w->txtIndex->text(), QStringLiteral("'Agra','Pune'"));
    SaveWindowPng(w, QStringLiteral("auto_collection_city_panel"));
    w->cmdContine->click();
    EXPECT_EQ(w->searchSource(), QStringLiteral("GroupIndex"));
    ASSERT_EQ(w->Lv1->topLevelItemCount(), 6);
    EXPECT_EQ(w->txtBalance->text(), QStringLiteral("525.00"));
    SaveWindowPng(w, QStringLiteral("auto_collection"));

    w->optCR->click();
    w->cmdOK->click();  // the cities still pick the parties: no supplier in them
    EXPECT_EQ(w->Lv1->topLevelItemCount(), 0);
    EXPECT_EQ(w->txtBalance->text(), QStringLiteral("0"));
    w->cmdCity->click();
    w->cmdContine->click();  // nothing ticked: the searches again
    EXPECT_TRUE(w->searchSource().isEmpty());
    EXPECT_EQ(w->Lv1->topLevelItemCount(), 3);

    w->cmdPrint->click();
    EXPECT_NE(Windows::Find(QStringLiteral("frmPrint1")), nullptr);
    EXPECT_EQ(gCatalogDb.scalar("SELECT COUNT(*) FROM Printing").toInt(), 3);
    EXPECT_EQ(gCatalogDb.scalar("SELECT T17 FROM Printing LIMIT 1").toString(), QStringLiteral("As on Date : 31-03-2026"));
    SaveWindowPng(Windows::Find(QStringLiteral("frmPrint1")), QStringLiteral("auto_collection_print"));
    Windows::Close(QStringLiteral("frmPrint1"));

    w->cmdCity->click();
    Esc(w);  // closes the whole window, the panel with it
    EXPECT_EQ(Windows::Find<frmCollectionRegisterAuto>(), nullptr);
}

// The window fits both screens with its rows, and with either side panel
// open beside them.
class OutstandingFit : public OutstandingWindows, public ::testing::WithParamInterface<QSize> {};

TEST_P(OutstandingFit, FitsWithRowsAndEachPanel)
{
    const QSize size = GetParam();
    const QString sizeText = ScreenFit::SizeText(size);
    MDIForm1 frame;
    frame.resize(size);
    frame.show();
    frame.MnuItemEnable();
    frame.menuAction(QStringLiteral("mnuoutstadinh"))->trigger();
    auto *w = Windows::Find<frmOutstanding>();
    ASSERT_NE(w, nullptr);
    w->cmdOK->click();
    ASSERT_EQ(w->GridReceivableAlphabetical->ItemCount(), 3);
    const auto fits = [&](const char *state) {
        QApplication::processEvents();
        SaveWindowPng(&frame, QStringLiteral("outstanding_fit_%1_%2").arg(QLatin1String(state), sizeText));
        const QStringList faults = ScreenFit::Faults(w, frame.mdiArea(), false);
        EXPECT_TRUE(faults.isEmpty()) << state << " at " << sizeText.toStdString() << ":\n  "
                                      << faults.join(QStringLiteral("\n  ")).toStdString();
    };
    fits("rows");
    w->cmdEdit1->click();
    ASSERT_TRUE(w->fraSearch->isVisible());
    fits("selection");
    Esc(w);
    w->cmdSMS->click();
    ASSERT_TRUE(w->fraSMS->isVisible());
    fits("sms");
}

INSTANTIATE_TEST_SUITE_P(Screens, OutstandingFit, ScreenFit::Sizes(), ScreenFit::CaseName);

}  // namespace outstanding_windows_test
