// The composition windows through the GST Reports menu, over vouchers posted
// by the program's own save: GSTR-4 (each tab, OK, the print and both
// workbooks, a failed load) and the CMP-08 statement (OK, the print's period,
// the workbook, the JSON file with its keys, pop-up and Esc, the file equal
// to the GSTR-3B window's, a failing query keeping the earlier file).
#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>

#include "Gstr3bFixture.h"
#include "PortalJsonLayout.h"
#include "app/MenuTable.h"
#include "app/WindowCommands.h"
#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/XlsxReader.h"
#include "common/modFormat.h"
#include "gst/EfileFrame.h"
#include "gst/Gstr3bExport.h"
#include "gst/frmGSTR3B.h"
#include "gst/frmGSTR4.h"
#include "gst/frmGSTR8Comp.h"
#include "gst/ReturnFiles.h"
#include "common/ProgramFolder.h"
#include "ui/controls/period/PeriodPanel.h"
#include "ui/grid/LynxGrid.h"

namespace composition_windows_test {

using namespace gstr3b_fixture;

const QString kGstin = QStringLiteral("27AAACT1234A1Z1");
const QDate kFrom(2024, 4, 1), kTo(2024, 6, 30);

void key(QWidget *target, int k, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString &text = QString())
{
    QKeyEvent press(QEvent::KeyPress, k, mods, text);
    QApplication::sendEvent(target, &press);
}

QByteArray bytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class CompositionWindowsTest : public Gstr3bBooks {
protected:
    void SetUp() override
    {
        Gstr3bBooks::SetUp();
        if (HasFatalFailure())
            return;
        useYear(2024);
        gCompanyGSTIN = kGstin;
        gCompanyName = gCompanyNameText = QStringLiteral("Test Tailors");
        gCompanyDb.exec(QStringLiteral("DELETE FROM Company"));
        gCompanyDb.exec(QStringLiteral("INSERT INTO Company (CompanyName, DutyType) VALUES ('Test Tailors', ?)"), {kGstin});
    }
    void TearDown() override
    {
        Windows::CloseAll();
        Clock::setNow(QDateTime());
        Gstr3bBooks::TearDown();
    }
    QWidget *openMenu(const char *item)
    {
        const MenuTable::Entry *e = MenuTable::Find(QString::fromLatin1(item));
        if (!e)
            return nullptr;
        return WindowCommands::Open({QString::fromLatin1(e->window), e->front, QString::fromLatin1(e->writes)});
    }
    static void setPeriod(PeriodPanel *p, const QDate &from, const QDate &to)
    {
        p->dtpFromDate->setDate(from);
        p->dtpToDate->setDate(to);
    }
};

TEST_F(CompositionWindowsTest, Gstr4ThroughTheMenu)
{
    everyKind(QDate(2024, 5, 3));
    auto *w = qobject_cast<frmGSTR4 *>(openMenu("mnuGST(12)"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("GSTR-4"));
    // The latest voucher's date in both boxes, the first tab selected, no rows.
    EXPECT_EQ(w->period->txtFromDate->text(), QStringLiteral("03-05-2024"));
    EXPECT_EQ(w->selected(), Gstr4::Tab::Inward);
    EXPECT_EQ(w->Lv1->topLevelItemCount(), 0);
    setPeriod(w->period, kFrom, kTo);

    w->cmd1->click();
    // Purchases and expense vouchers of every registration: eight rows.
    EXPECT_EQ(w->Lv1->topLevelItemCount(), 8);
    EXPECT_TRUE(w->Lv1->isColumnHidden(0));
    EXPECT_TRUE(w->Lv1->isColumnHidden(10));
    EXPECT_EQ(w->Boxes(Gstr4::Tab::Inward)[5], QStringLiteral("5.00"));  // the cess of the local purchase
    SaveWindowPng(w, QStringLiteral("gstr4_inward"));

    w->cmd2->click();
    EXPECT_FALSE(w->fraDrNote->isHidden());
    EXPECT_TRUE(w->fraInward->isHidden());
    // The purchase return and the debit note, by voucher: the shop's own
    // credit note to a customer is outward and stays off the suppliers' notes.
    ASSERT_EQ(w->Lv2->topLevelItemCount(), 2);
    EXPECT_EQ(w->Lv2->topLevelItem(0)->text(7), QStringLiteral("-400"));
    EXPECT_EQ(w->Lv2->topLevelItem(1)->text(7), QStringLiteral("-100"));
    EXPECT_EQ(w->Boxes(Gstr4::Tab::Notes)[1], QStringLiteral("-500.00"));
    SaveWindowPng(w, QStringLiteral("gstr4_notes"));

    w->cmd3->click();
    ASSERT_GT(w->LvTax->topLevelItemCount(), 0);
    SaveWindowPng(w, QStringLiteral("gstr4_tax"));

    w->cmd4->click();
    EXPECT_EQ(w->selected(), Gstr4::Tab::Party);
    const int parties = w->Lv4->topLevelItemCount();
    EXPECT_GE(parties, 3);
    // The unregistered supplier's row is red from column 1.
    bool sawRed = false;
    for (int r = 0; r < parties; ++r) {
        const QTreeWidgetItem *it = w->Lv4->topLevelItem(r);
        if (it->text(0).isEmpty()) {
            sawRed = true;
            EXPECT_EQ(it->foreground(1).color(), QColor(255, 0, 0));
        }
    }
    EXPECT_TRUE(sawRed);
    SaveWindowPng(w, QStringLiteral("gstr4_party_summary"));

    // OK on the party summary changes nothing, even for another period.
    setPeriod(w->period, QDate(2024, 7, 1), QDate(2024, 7, 31));
    w->cmdOK->click();
    EXPECT_EQ(w->Lv4->topLevelItemCount(), parties);
    // OK reloads the tab shown; the other pages keep what they showed.
    w->cmd3->click();
    EXPECT_EQ(w->LvTax->topLevelItemCount(), 0);
    EXPECT_EQ(w->Lv1->topLevelItemCount(), 8);
    setPeriod(w->period, kFrom, kTo);
    w->cmdOK->click();
    EXPECT_GT(w->LvTax->topLevelItemCount(), 0);

    // The print takes the lists as shown, whichever tab is selected.
    w->cmdPrint1->click();
    QWidget *preview = Windows::Find(QStringLiteral("frmPrint1"));
    ASSERT_TRUE(preview);
    SaveWindowPng(preview, QStringLiteral("gstr4_print_preview"));
    EXPECT_EQ(gCatalogDb.scalar("SELECT count(*) FROM Printing").toInt(), 8);
    EXPECT_EQ(gCatalogDb.scalar("SELECT DISTINCT c10 FROM Printing").toString(), kGstin);
    Windows::Close(preview);

    // Both workbooks, named by the period's year, written into the period's
    // folder of the return files and named to the user with their paths.
    Clock::setNow(QDateTime(QDate(2025, 1, 15), QTime(10, 0)));
    UrlOpener::History().clear();
    MsgBox::History().clear();
    const QString folder = ReturnFiles::PeriodFolder(ProgramFolder::root(), gCompanyNameText, gFYCode, kTo);
    const QString utility = w->cmdExcel_Click();
    EXPECT_EQ(utility, folder + "/GSTR4_" + kGstin + "_Test Tailors_Apr To Jun-2024.xlsx");
    EXPECT_EQ(MsgBox::LastText(), ReturnFiles::WrittenText(utility));
    EXPECT_EQ(XlsxReader(utility, "4-A&B(B2B)").text(7, 7), QStringLiteral("Yes"));
    w->cmd4->click();
    w->cmdExport1->click();
    ASSERT_EQ(UrlOpener::History().size(), 2u);
    EXPECT_EQ(UrlOpener::History().back(), folder);
    const QString party = MsgBox::LastText().section(QLatin1Char('\r'), 1);
    EXPECT_EQ(QFileInfo(party).absolutePath(), folder);
    EXPECT_EQ(XlsxReader(party).text(2, 2), QStringLiteral("GSTR4 PARTY SUMMARY FROM 01-04-2024 To 30-06-2024"));
    EXPECT_EQ(XlsxReader(party).text(3, 9), QStringLiteral("Cess"));

    // A failed load reports the error and keeps the page.
    gCompanyDb.exec("ALTER TABLE VAT RENAME TO VATAway");
    MsgBox::History().clear();
    w->cmd1->click();
    EXPECT_TRUE(MsgBox::LastText().startsWith(QStringLiteral("Error "))) << MsgBox::LastText().toStdString();
    EXPECT_EQ(w->Lv1->topLevelItemCount(), 8);
    EXPECT_FALSE(w->fraInward->isHidden());
    gCompanyDb.exec("ALTER TABLE VATAway RENAME TO VAT");

    key(w, Qt::Key_Escape);
    EXPECT_FALSE(Windows::Find(QStringLiteral("frmGSTR4")));
}

TEST_F(CompositionWindowsTest, Cmp08ThroughTheMenu)
{
    everyKind(QDate(2024, 5, 3));
    auto *w = qobject_cast<frmGSTR8Comp *>(openMenu("mnuGST(14)"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("GSTR-8 Comp"));
    EXPECT_STREQ(MenuTable::Find(QStringLiteral("mnuGST(14)"))->caption, "GSTR-CMP-08");
    EXPECT_TRUE(w->GridRows().isEmpty());
    EXPECT_TRUE(w->fraEfile->isHidden());
    EXPECT_TRUE(w->Frame1->isHidden());
    setPeriod(w->period, kFrom, kTo);

    // F3 and Shift+J work before any OK.
    Clock::setNow(QDateTime(QDate(2024, 7, 5), QTime(10, 0)));
    UrlOpener::History().clear();
    MsgBox::History().clear();
    key(w->Grid, Qt::Key_F3);
    // Named by the period's last month, beside the period's other return files.
    const QString folder = ReturnFiles::PeriodFolder(ProgramFolder::root(), gCompanyNameText, gFYCode, kTo);
    const QString book = folder + "/CMP08_" + kGstin + "_Test_Tailors_Jun-2024.xlsx";
    ASSERT_EQ(UrlOpener::History().size(), 1u);
    EXPECT_EQ(UrlOpener::History().back(), folder);
    EXPECT_EQ(MsgBox::LastText(), ReturnFiles::WrittenText(book));
    EXPECT_EQ(XlsxReader(book, "Index").text(6, 2), QStringLiteral("Apr"));
    // J alone and Ctrl+Shift+J do nothing; Shift+J writes, and No leaves the frame.
    // A file of its own: a GSTR-3B file of the period never replaces it.
    const QString json = home() + "/JSON/CMP08_01-04-2024_" + kGstin + ".json";
    MsgBox::History().clear();
    key(w->txtFromDate, Qt::Key_J, Qt::NoModifier, QStringLiteral("j"));
    key(w->Grid, Qt::Key_J, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(MsgBox::History().empty());
    EXPECT_FALSE(QFileInfo::exists(json));
    MsgBox::ScriptAnswer(MsgBox::vbNo);
    key(w->Grid, Qt::Key_J, Qt::ShiftModifier, QStringLiteral("J"));
    ASSERT_TRUE(QFileInfo::exists(json));
    EXPECT_TRUE(w->fraEfile->isHidden());
    const QByteArray cmpFile = bytes(json);
    EXPECT_EQ(portal_layout::KeepReturnFile(json, QStringLiteral("cmp08.json")).join(QLatin1Char('\n')).toStdString(), "");
    // A composition dealer takes no input tax credit: the file keeps the
    // layout's credit rows, every amount of them 0, whatever the purchases
    // (the books hold credit of 135 + 54 CGST on the purchase side).
    const QJsonObject itc = QJsonDocument::fromJson(cmpFile).object().value("itc_elg").toObject();
    ASSERT_EQ(itc.value("itc_avl").toArray().size(), 5);
    for (const char *part : {"itc_avl", "itc_rev", "itc_inelg"})
        for (const QJsonValue &v : itc.value(part).toArray())
            for (const char *amount : {"iamt", "camt", "samt", "csamt"})
                EXPECT_EQ(v.toObject().value(amount).toDouble(), 0) << part << " " << amount;
    for (const char *amount : {"iamt", "camt", "samt", "csamt"})
        EXPECT_EQ(itc.value("itc_net").toObject().value(amount).toDouble(), 0) << amount;
    EXPECT_GT(Gstr3b::Gstr3bFigures(gCompanyDb, kFrom, kTo).itcAllKinds.cgst, 0);

    // OK twice: seven rows once.
    w->cmdOK->click();
    w->cmdOK->click();
    const QList<QStringList> rows = w->GridRows();
    ASSERT_EQ(rows.size(), 7);
    EXPECT_EQ(rows[4][0], QStringLiteral("Inward Supplies on Which Tax is Payable"));
    EXPECT_EQ(rows[5][1], QStringLiteral("2100.00"));  // the reverse-charge purchase and expense voucher
    SaveWindowPng(w, QStringLiteral("cmp08_statement"));

    // F2 prints the statement loaded, headed with its period.
    setPeriod(w->period, QDate(2024, 7, 1), QDate(2024, 7, 31));
    key(w->Grid, Qt::Key_F2);
    QWidget *preview = Windows::Find(QStringLiteral("frmPrint1"));
    ASSERT_TRUE(preview);
    SaveWindowPng(preview, QStringLiteral("cmp08_print_preview"));
    EXPECT_EQ(gCatalogDb.scalar("SELECT DISTINCT T16 FROM Printing").toString(),
              QStringLiteral("From Date : 01-04-2024 To : 30-06-2024"));
    EXPECT_EQ(gCatalogDb.scalar("SELECT DISTINCT t4 FROM Printing").toString(), QStringLiteral("2024"));
    EXPECT_EQ(gCatalogDb.scalar("SELECT DISTINCT T5 FROM Printing").toString(), QStringLiteral("April"));
    EXPECT_EQ(gCatalogDb.scalar("SELECT count(*) FROM Printing").toInt(), 12);
    Windows::Close(preview);
    setPeriod(w->period, kFrom, kTo);

    // The JSON button with Yes: the e-filing pop-up, then Esc twice.
    MsgBox::ScriptAnswer(MsgBox::vbYes);
    w->cmdJSON->click();
    EXPECT_FALSE(w->fraEfile->isHidden());
    EXPECT_EQ(w->fraEfile->txtJSON->text(), json);
    EXPECT_EQ(w->fraEfile->txtGSTIN->text(), kGstin);
    EXPECT_EQ(w->focusWidget(), w->fraEfile->cmdeFileGuide[0]);
    SaveWindowPng(w, QStringLiteral("cmp08_efiling"));
    w->fraEfile->cmdeFileGuide[2]->click();
    EXPECT_EQ(UrlOpener::History().back(), json);

    // The GSTR-3B window writes its own file for the same period, with the
    // credit the books hold: the two files were once the same bytes under
    // one name, so a later GSTR-3B file replaced the CMP-08 file and the
    // composition dealer's file claimed credit it cannot take. The outward
    // and inward supplies are the same figures in both.
    auto *g = qobject_cast<frmGSTR3B *>(openMenu("mnuGST(1)"));
    ASSERT_TRUE(g);
    g->cmdMonth[12]->click();  // Qtr-1
    MsgBox::ScriptAnswer(MsgBox::vbNo);
    const QString gstr3b = g->GetGenrateJSON();
    EXPECT_EQ(gstr3b, home() + "/JSON/GSTR3B_01-04-2024_" + kGstin + ".json");
    EXPECT_EQ(bytes(json), cmpFile);
    const QJsonObject filed3b = QJsonDocument::fromJson(bytes(gstr3b)).object();
    const QJsonObject filedCmp = QJsonDocument::fromJson(cmpFile).object();
    EXPECT_EQ(filed3b.value("sup_details"), filedCmp.value("sup_details"));
    EXPECT_EQ(filed3b.value("inward_sup"), filedCmp.value("inward_sup"));
    EXPECT_DOUBLE_EQ(filed3b.value("itc_elg").toObject().value("itc_net").toObject().value("camt").toDouble(),
                     Round2(Gstr3b::Gstr3bFigures(gCompanyDb, kFrom, kTo).itcAllKinds.cgst));
    Windows::Close(g);

    // A failing query keeps the earlier file.
    gCompanyDb.exec("ALTER TABLE VAT RENAME TO VATAway");
    MsgBox::History().clear();
    EXPECT_TRUE(w->GetGenrateJSON().isEmpty());
    EXPECT_TRUE(MsgBox::LastText().startsWith(QStringLiteral("Error "))) << MsgBox::LastText().toStdString();
    EXPECT_EQ(bytes(json), cmpFile);
    // OK fails the same way and keeps the statement shown.
    w->cmdOK->click();
    EXPECT_EQ(w->GridRows(), rows);
    gCompanyDb.exec("ALTER TABLE VATAway RENAME TO VAT");

    key(w->Grid, Qt::Key_Escape);
    EXPECT_TRUE(w->fraEfile->isHidden());
    EXPECT_TRUE(Windows::Find(QStringLiteral("frmGSTR8Comp")));
    SaveWindowPng(w, QStringLiteral("cmp08_without_frame"));
    key(w->Grid, Qt::Key_Escape);
    EXPECT_FALSE(Windows::Find(QStringLiteral("frmGSTR8Comp")));
}

TEST_F(CompositionWindowsTest, Cmp08PrintBeforeAnyOkAndAnEmptyPeriod)
{
    auto *w = qobject_cast<frmGSTR8Comp *>(openMenu("mnuGST(14)"));
    ASSERT_TRUE(w);
    setPeriod(w->period, QDate(2025, 1, 1), QDate(2025, 3, 31));
    key(w->Grid, Qt::Key_F2);
    // The pickers' period is loaded first.
    ASSERT_EQ(w->GridRows().size(), 7);
    EXPECT_EQ(w->GridRows()[0][1], QStringLiteral("0.00"));
    EXPECT_EQ(gCatalogDb.scalar("SELECT DISTINCT T16 FROM Printing").toString(),
              QStringLiteral("From Date : 01-01-2025 To : 31-03-2025"));
    // An all-zero file.
    MsgBox::ScriptAnswer(MsgBox::vbNo);
    const QString path = w->GetGenrateJSON();
    EXPECT_EQ(QFileInfo(path).fileName(), "CMP08_01-01-2025_" + kGstin + ".json");
    EXPECT_EQ(portal_layout::KeepReturnFile(path, QStringLiteral("cmp08_empty.json")).join(QLatin1Char('\n')).toStdString(), "");
    EXPECT_EQ(bytes(path), Gstr3b::Gstr3bJsonText(Gstr3b::Figures(), kGstin, QDate(2025, 1, 1), QDate(2025, 3, 31)));
}

}  // namespace composition_windows_test
