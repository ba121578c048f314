// The report design store and the designer window: ids (max plus one, the
// highest deleted one reused), the rows a save writes, replace and delete
// each in one transaction, the save's refusals in their order, the list by
// name; the catalogues, "&Save" from the ticks, moving and removing design
// rows, the two "Address" columns, Esc, Browse and Delete from the list.

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtGui/QKeyEvent>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include "common/Db.h"
#include "common/Facades.h"
#include "common/ProgramFolder.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "printing/DesignedRegister.h"
#include "printing/ReportDesigns.h"
#include "printing/frmDesignMyReport.h"
#include "ReportDesignTestDb.h"
#include "support/TestEnv.h"
#include "ui/grid/LynxGrid.h"

namespace report_designs_test {

using ReportDesigns::DesignColumn;
using ReportDesigns::ReportDesign;

// Checks how report designs are stored in gReportDesignDb, first by calling the ReportDesigns
// functions directly and then by driving the frmDesignMyReport window. A design is one ByProducts
// row plus one RawMaterial row per column, tied together by ProcessID. The first fixture builds
// sample designs and reads both tables back as text; the window fixture derives from it, so its
// tests can seed designs through the store and query the tables after a click. Window tests judge
// the result by the widgets and the recorded message boxes, and script any dialog answer before
// the click that asks for it.
class ReportDesignStoreTest : public ReportDesignDbTest {
protected:
    // Takes the first columns entries of a pool of five, so the count must stay between 0 and 5.
    // The pool order matters: the refusal messages about row 2 (Party Name) and row 3 (Qty) depend
    // on it.
    static ReportDesign design(const QString &name, int columns = 3)
    {
        // Each entry holds field name, heading, width, alignment and type. The store keeps them in
        // OT4, OT5, OT7, OT8 and OT6 in that order, so the type comes before the width when the
        // columns are read by number. The width is text, which lets a test put in words or a
        // fraction.
        static const DesignColumn pool[] = {{"Date", "Dated", "1200", "Left", "Date"},
                                            {"Party Name", "Customer", "2400", "Left", "Text"},
                                            {"Qty", "Qty", "1000", "Right", "Numeric"},
                                            {"Net Bill Amt.", "Amount", "1500", "Right", "Numeric"},
                                            {"Narration", "Notes", "3000", "Center", "Text"}};
        ReportDesign d;
        d.name = name;
        d.path = QStringLiteral("Sales.rpt");
        d.kind = QStringLiteral("Sale Register");
        d.format = ReportDesigns::kRegisterFormat;
        for (int i = 0; i < columns; ++i)
            d.columns << pool[i];
        return d;
    }
    // For saves that must succeed: a refusal is reported with its message, but the test runs on
    // with whatever id came back. With update set, d.id chooses the design to replace. Tests that
    // expect a refusal or an exception call SaveReportDesign themselves.
    static qint64 save(const ReportDesign &d, bool update = false)
    {
        const ReportDesigns::SaveResult r = ReportDesigns::SaveReportDesign(gReportDesignDb, d, update);
        EXPECT_TRUE(r.ok) << r.message.toStdString();
        return r.id;
    }
    // Gives the whole result as one string, used to compare a table before and after an action.
    // The RawMaterial queries sort by rowid so that equal content also gives equal text.
    static std::string rows(const char *sql) { return QueryRows(gReportDesignDb, QString::fromLatin1(sql)); }
    // Each row's cells joined by "|", numbers in their plain form.
    static QStringList joined(const char *sql, int columns)
    {
        // Only the first columns cells of each row are read, so the number has to match the SELECT
        // list. A NULL reads as an empty cell.
        QSqlQuery q = gReportDesignDb.query(QString::fromLatin1(sql));
        QStringList out;
        while (q.next()) {
            QStringList cells;
            for (int c = 0; c < columns; ++c)
                cells << q.value(c).toString();
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
    static qint64 count(const char *sql, const QVariantList &params = {})
    {
        return gReportDesignDb.scalar(QString::fromLatin1(sql), params).toLongLong();
    }
};

TEST_F(ReportDesignStoreTest, IdsAreMaxPlusOneAndTheHighestDeletedIsReused)
{
    EXPECT_EQ(save(design("A")), 1);
    EXPECT_EQ(save(design("B")), 2);
    EXPECT_EQ(save(design("C")), 3);
    // 3 is the highest id, so the maximum falls back to 2 and the next save gets 2 + 1 = 3 again.
    ReportDesigns::DeleteReportDesign(gReportDesignDb, 3);
    EXPECT_EQ(save(design("D")), 3);
    ReportDesigns::DeleteReportDesign(gReportDesignDb, 2);  // a gap stays a gap
    // Ids 1 and 3 are left, so the next is 3 + 1 = 4 and the free 2 is passed over.
    EXPECT_EQ(save(design("E")), 4);
}

TEST_F(ReportDesignStoreTest, ColumnsCarryTheirPlaceAndCopiesOfTheDesign)
{
    ReportDesign d = design("Tailor's register");  // an apostrophe, stored as typed
    d.kind = QStringLiteral("Purchase Register");
    const qint64 id = save(d);
    EXPECT_EQ(joined("SELECT ProcessID, OT1, OT2, OT3, OT9 FROM ByProducts", 5),
              QStringList{QStringLiteral("%1|Tailor's register|Sales.rpt|Purchase Register|Register").arg(id)});
    // Every column row repeats the design's name, file, kind and format in OT1, OT2, OT3 and OT9,
    // and ON1 and ON2 both hold the column's place counted from 0. The literal 1 at the start of
    // each expected row relies on this being the first design saved.
    EXPECT_EQ(joined("SELECT ProcessID, OT1, OT2, OT3, OT9, OT4, OT5, OT6, OT7, OT8, ON1, ON2 FROM RawMaterial "
                     "ORDER BY rowid",
                     12),
              (QStringList{
                       "1|Tailor's register|Sales.rpt|Purchase Register|Register|Date|Dated|Date|1200|Left|0|0",
                       "1|Tailor's register|Sales.rpt|Purchase Register|Register|Party Name|Customer|Text|2400|Left|1|1",
                       "1|Tailor's register|Sales.rpt|Purchase Register|Register|Qty|Qty|Numeric|1000|Right|2|2",
                   }));
    // The register finds the design by that name.
    EXPECT_EQ(DesignedRegister::ReadRegisterColumns(gReportDesignDb, d.name).size(), 3);
}

TEST_F(ReportDesignStoreTest, ReplaceKeepsTheIdAndOnlyTheNewColumns)
{
    const qint64 other = save(design("Other", 2));
    const std::string otherColumns = rows("SELECT * FROM RawMaterial WHERE ProcessID = 1 ORDER BY rowid");
    const qint64 id = save(design("Five", 5));
    ReportDesign two = design("Two", 2);
    // The id picks the design to replace. The name changes from Five to Two as well, so this also
    // shows that a rename keeps the id.
    two.id = id;
    EXPECT_EQ(save(two, true), id);
    // The design had five column rows. Adding without removing would give 7, and overwriting only
    // the first two would leave 5.
    EXPECT_EQ(count("SELECT count(*) FROM RawMaterial WHERE ProcessID = ?", {id}), 2);
    EXPECT_EQ(count("SELECT count(*) FROM ByProducts WHERE ProcessID = ? AND OT1 = 'Two'", {id}), 1);
    EXPECT_EQ(rows("SELECT * FROM RawMaterial WHERE ProcessID = 1 ORDER BY rowid"), otherColumns);
    // Confirms the id behind the ProcessID = 1 literals in the queries above.
    EXPECT_EQ(other, 1);
}

TEST_F(ReportDesignStoreTest, DeleteTouchesNoOtherDesign)
{
    // The first save takes id 1, which the queries for the kept rows name directly.
    save(design("Keep", 4));
    const qint64 gone = save(design("Gone", 2));
    const std::string keptDesigns = rows("SELECT * FROM ByProducts WHERE ProcessID = 1");
    const std::string keptColumns = rows("SELECT * FROM RawMaterial WHERE ProcessID = 1 ORDER BY rowid");
    ReportDesigns::DeleteReportDesign(gReportDesignDb, gone);
    EXPECT_EQ(count("SELECT count(*) FROM ByProducts WHERE ProcessID = ?", {gone}), 0);
    EXPECT_EQ(count("SELECT count(*) FROM RawMaterial WHERE ProcessID = ?", {gone}), 0);
    EXPECT_EQ(rows("SELECT * FROM ByProducts WHERE ProcessID = 1"), keptDesigns);
    EXPECT_EQ(rows("SELECT * FROM RawMaterial WHERE ProcessID = 1 ORDER BY rowid"), keptColumns);
}

TEST_F(ReportDesignStoreTest, ListIsByNameWhateverTheIds)
{
    save(design("Zeta"));
    save(design("alpha"));
    save(design("Beta"));
    QStringList names;
    for (const ReportDesigns::DesignListRow &r : ReportDesigns::ListReportDesigns(gReportDesignDb))
        names << QStringLiteral("%1:%2:%3").arg(r.id).arg(r.name, r.file);
    // Ids follow the order of saving, so Zeta is 1, alpha 2 and Beta 3. The expected order also
    // ignores case: a plain character comparison would put Beta and Zeta before alpha.
    EXPECT_EQ(names, (QStringList{"2:alpha:Sales.rpt", "3:Beta:Sales.rpt", "1:Zeta:Sales.rpt"}));
}

TEST_F(ReportDesignStoreTest, SaveRefusesInOrderAndWritesNothing)
{
    const qint64 taken = save(design("Monthly Sales"));
    const std::string before = rows("SELECT * FROM ByProducts") + rows("SELECT * FROM RawMaterial ORDER BY rowid");
    struct Case {
        const char *what;
        // A plain function pointer, so the lambdas in the table must not capture anything.
        void (*spoil)(ReportDesign &);
        const char *message;
    };
    // Together the cases pin the order of the checks: empty name, missing report file, no column,
    // name already taken, then bad width. An empty name and a taken name share one message but are
    // checked at different points, which is why a taken name with no file reports the file, while
    // a taken name with a bad width reports the name. Messages count rows from 1, so columns[1] is
    // row 2.
    const Case cases[] = {
        {"empty name beats the rest", [](ReportDesign &d) { d.name.clear(); d.path.clear(); d.columns.clear(); },
         "Input a unique report name"},
        {"another design's name, other case", [](ReportDesign &d) { d.name = "MONTHLY sales"; },
         "Input a unique report name"},
        {"another design's name and no report file", [](ReportDesign &d) { d.name = "MONTHLY sales"; d.path.clear(); },
         "Select a rpt file to Print"},
        {"another design's name and no column", [](ReportDesign &d) { d.name = "Monthly Sales"; d.columns.clear(); },
         "Select Field First"},
        {"another design's name and a bad width", [](ReportDesign &d) { d.name = "Monthly Sales"; d.columns[1].width = "0"; },
         "Input a unique report name"},
        {"no report file", [](ReportDesign &d) { d.path.clear(); d.columns.clear(); }, "Select a rpt file to Print"},
        {"no column", [](ReportDesign &d) { d.columns.clear(); }, "Select Field First"},
        {"zero width", [](ReportDesign &d) { d.columns[1].width = "0"; },
         "Column Width of row 2 (Party Name) must be a whole number above 0"},
        {"fraction", [](ReportDesign &d) { d.columns[2].width = "12.5"; },
         "Column Width of row 3 (Qty) must be a whole number above 0"},
        {"words", [](ReportDesign &d) { d.columns[0].width = "wide"; },
         "Column Width of row 1 (Date) must be a whole number above 0"},
        {"empty width", [](ReportDesign &d) { d.columns[0].width.clear(); },
         "Column Width of row 1 (Date) must be a whole number above 0"},
        {"negative", [](ReportDesign &d) { d.columns[1].width = "-5"; },
         "Column Width of row 2 (Party Name) must be a whole number above 0"},
    };
    for (const Case &c : cases) {
        // Each case starts from a fresh, valid design under a free name, so only what spoil
        // changes can cause the refusal.
        ReportDesign d = design("Weekly Sales");
        c.spoil(d);
        const ReportDesigns::SaveResult r = ReportDesigns::SaveReportDesign(gReportDesignDb, d, false);
        EXPECT_FALSE(r.ok) << c.what;
        EXPECT_EQ(r.message, QString::fromLatin1(c.message)) << c.what;
    }
    // One comparison after the loop covers all the refusals: any row written by any of them would
    // show here.
    EXPECT_EQ(rows("SELECT * FROM ByProducts") + rows("SELECT * FROM RawMaterial ORDER BY rowid"), before);

    // A design keeps its own name when it is replaced, in any case.
    ReportDesign same = design("MONTHLY SALES");
    same.id = taken;
    EXPECT_EQ(save(same, true), taken);
}

TEST_F(ReportDesignStoreTest, AFailureInTheMiddleOfAReplaceKeepsTheOldDesign)
{
    const qint64 id = save(design("Whole", 5));
    const std::string before = rows("SELECT * FROM ByProducts") + rows("SELECT * FROM RawMaterial ORDER BY rowid");
    // ON1 = 1 is the second column, so the insert fails after the first column row has gone in. In
    // SQLite, RAISE(ABORT) undoes only the failing statement and leaves the transaction open, so
    // the old design returns only if the save rolls back its own transaction.
    gReportDesignDb.exec(QStringLiteral("CREATE TEMP TRIGGER report_designs_test_fail BEFORE INSERT ON RawMaterial "
                                        "WHEN NEW.ON1 = 1 BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    // Needs at least two columns, or no row with ON1 = 1 is inserted and the trigger never fires.
    ReportDesign d = design("Whole", 3);
    d.id = id;
    EXPECT_THROW(ReportDesigns::SaveReportDesign(gReportDesignDb, d, true), DbError);
    EXPECT_EQ(rows("SELECT * FROM ByProducts") + rows("SELECT * FROM RawMaterial ORDER BY rowid"), before);
    // Left in place, the trigger would make later saves of two or more columns on this connection
    // fail as well.
    gReportDesignDb.exec(QStringLiteral("DROP TRIGGER report_designs_test_fail"));
}

// ---- the designer window ------------------------------------------------------

class DesignerWindowTest : public ReportDesignStoreTest {
protected:
    // Tests share this starting point: the window is shown and DesignRegister has run, so Grid
    // holds the 90 register fields. The pointer must not be used once the window has been closed.
    frmDesignMyReport *openDesigner()
    {
        auto *w = Windows::Show<frmDesignMyReport>();
        w->resize(1024, 640);
        w->DesignRegister();
        return w;
    }
    static QStringList designRows(const frmDesignMyReport *w)
    {
        // Cells 0 to 4 are field, heading, width, alignment and type, the same order as the
        // members of DesignColumn and not that of the OT columns.
        QStringList out;
        for (int r = 0; r < w->Grid1->ItemCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < 5; ++c)
                cells << w->Grid1->CellText(r, c);
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
    static void tick(frmDesignMyReport *w, std::initializer_list<int> rows)
    {
        // Adds to the ticks already set and clears none. The design grid follows only when cmdSave
        // is clicked.
        for (int r : rows)
            w->Grid->setRowChecked(r, true);
    }
    static void press(QWidget *w, int key)
    {
        // sendEvent delivers before it returns and does not take ownership, so the event can live
        // on the stack and the caller can check the effect at once.
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
};

TEST_F(DesignerWindowTest, CataloguesCarryTheirTypesAndTheKindsAreFourteen)
{
    const auto &reg = ReportDesigns::RegisterCatalogue();
    ASSERT_EQ(reg.size(), 90);
    // States the expected type by position, apart from the catalogue's own second values: row 0 is
    // the date, three runs of fields are numeric and the rest is text.
    auto typeByRule = [&reg](int i) {
        auto at = [&reg](const char *name, int from = 0) {
            for (int k = from; k < reg.size(); ++k)
                if (reg.at(k).first == QLatin1String(name))
                    return k;
            return -1;
        };
        // Both ends belong to the range, and each name is found at its first occurrence, so an end
        // must not be a name that also stands earlier in the catalogue.
        auto within = [&](const char *a, const char *b) { return i >= at(a) && i <= at(b); };
        if (i == 0)
            return QStringLiteral("Date");
        if (within("Qty", "Net Bill Amt.") || within("Total Qty (Main)", "TaxAmount") ||
            within("GST + Add. Tax Amt", "SpecialCessAmt"))
            return QStringLiteral("Numeric");
        return QStringLiteral("Text");
    };
    for (int i = 0; i < reg.size(); ++i)
        EXPECT_EQ(reg.at(i).second, typeByRule(i)) << reg.at(i).first.toStdString();
    // The same name stands at rows 43 and 73, so tests that need one of them must go by row
    // number.
    EXPECT_EQ(reg.at(43).first, QStringLiteral("Address"));
    EXPECT_EQ(reg.at(73).first, QStringLiteral("Address"));
    EXPECT_EQ(reg.at(9).first, QStringLiteral("2st Subitem Title"));

    const auto &stock = ReportDesigns::StockReportCatalogue();
    ASSERT_EQ(stock.size(), 53);
    for (int i = 0; i < stock.size(); ++i) {
        // Rows 31 to 52 are numeric, which is 22 of the 53, and so is Conversion Factor wherever
        // it stands.
        const bool numeric = i >= 31 || stock.at(i).first == QLatin1String("Conversion Factor");
        EXPECT_EQ(stock.at(i).second, numeric ? QStringLiteral("Numeric") : QStringLiteral("Text"))
            << stock.at(i).first.toStdString();
    }
    EXPECT_EQ(stock.at(31).first, QStringLiteral("Reorder Level"));

    auto *w = openDesigner();
    EXPECT_EQ(w->Grid->ItemCount(), 90);
    EXPECT_EQ(w->cboTransactionType->count(), 14);
    EXPECT_EQ(w->cboTransactionType->currentText(), QStringLiteral("Sale Register"));
    EXPECT_EQ(w->cboTransactionType->itemText(13), QStringLiteral("Stock Receive Register"));
    EXPECT_EQ(w->txtFormat->text(), QStringLiteral("Register"));
    EXPECT_FALSE(w->Grid->ColVisible(1));
    // isHidden tells whether the frame itself is hidden, whereas isVisible would also be false
    // when only a parent is not shown.
    EXPECT_TRUE(w->fraSave->isHidden());
    EXPECT_TRUE(w->fraList->isHidden());
    SaveWindowPng(w, QStringLiteral("design_my_report"));
}

TEST_F(DesignerWindowTest, SaveTakesTheTickedRowsMovesAndDeletesRows)
{
    auto *w = openDesigner();
    w->cmdSave->click();  // nothing ticked: an empty design grid
    EXPECT_FALSE(w->fraSave->isHidden());
    EXPECT_EQ(w->Grid1->ItemCount(), 0);
    // Name and file are filled in because both are checked before the columns; otherwise their
    // messages would come first.
    w->txtReportName->setText(QStringLiteral("Empty"));
    w->txtPath->setText(QStringLiteral("Empty.rpt"));
    w->cmdSaveReport->click();
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("Select Field First"));

    // These catalogue rows are Date, Party Name, Qty, Net Bill Amt. and Narration. Each new design
    // row starts with the field name as its heading, width 1200 and alignment Left.
    tick(w, {0, 3, 13, 28, 30});
    w->cmdSave->click();
    EXPECT_EQ(designRows(w), (QStringList{"Date|Date|1200|Left|Date", "Party Name|Party Name|1200|Left|Text",
                                          "Qty|Qty|1200|Left|Numeric", "Net Bill Amt.|Net Bill Amt.|1200|Left|Numeric",
                                          "Narration|Narration|1200|Left|Text"}));
    // Down on the second row makes it the third, all five cells together.
    w->Grid1->setCellText(1, 1, QStringLiteral("Customer"));
    w->Grid1->setCellText(1, 2, QStringLiteral("2400"));
    w->Grid1->setCellText(1, 3, QStringLiteral("Center"));
    w->Grid1->setRow(1);
    w->cmdDown->click();
    // The current row moves with its content, so the click on Up that follows brings the same row
    // back to place 1.
    EXPECT_EQ(w->Grid1->Row(), 2);
    EXPECT_EQ(designRows(w).at(2), QStringLiteral("Party Name|Customer|2400|Center|Text"));
    EXPECT_EQ(designRows(w).at(1), QStringLiteral("Qty|Qty|1200|Left|Numeric"));
    w->cmdUp->click();
    EXPECT_EQ(designRows(w).at(1), QStringLiteral("Party Name|Customer|2400|Center|Text"));
    const QStringList before = designRows(w);
    w->Grid1->setRow(0);
    w->cmdUp->click();  // first row: nothing
    w->Grid1->setRow(4);
    w->cmdDown->click();  // last row: nothing
    EXPECT_EQ(designRows(w), before);

    // The Delete key removes the design row only; the tick stays.
    w->Grid1->setRow(2);
    int key = 46, shift = 0;
    // Emitting the signal reaches the window's handler without the grid needing keyboard focus.
    // Row 2 is Qty here, which is catalogue row 13, the tick checked next.
    emit w->Grid1->KeyDown(key, shift);
    EXPECT_EQ(w->Grid1->ItemCount(), 4);
    EXPECT_TRUE(w->Grid->RowChecked(13));
    // The grid is filled anew from the five ticks, so Qty returns and the count is 5, not 4 + 5 =
    // 9.
    w->cmdSave->click();
    EXPECT_EQ(w->Grid1->ItemCount(), 5);
    SaveWindowPng(w, QStringLiteral("design_my_report_save_frame"));
}

TEST_F(DesignerWindowTest, TwoAddressColumnsAndAnEditTicksBoth)
{
    auto *w = openDesigner();
    tick(w, {43, 73});
    w->cmdSave->click();
    EXPECT_EQ(w->Grid1->ItemCount(), 2);
    w->txtReportName->setText(QStringLiteral("Addresses"));
    // The scripted answer is a full path inside Reports, while the box is expected to show the
    // bare file name.
    FileDialogs::ScriptPath(ProgramFolder::path(QStringLiteral("Reports/Addresses.rpt")));
    w->lblBrowse_Click();
    EXPECT_EQ(w->txtPath->text(), QStringLiteral("Addresses.rpt"));
    FileDialogs::ScriptPath(QString());  // cancelled: the box keeps its text
    w->lblBrowse_Click();
    EXPECT_EQ(w->txtPath->text(), QStringLiteral("Addresses.rpt"));
    w->cmdSaveReport->click();
    EXPECT_EQ(MsgBox::LastText(), QStringLiteral("Repot Saved, Will be aaded to menu when you reopen the company"));
    EXPECT_TRUE(w->fraSave->isHidden());
    // A save clears the ticks, so those found after the edit below must come from the stored
    // design.
    EXPECT_EQ(w->Grid->CheckedCount(), 0);
    EXPECT_EQ(count("SELECT count(*) FROM RawMaterial WHERE OT4 = 'Address' AND OT9 = 'Register'"), 2);

    w->cmdList->click();
    ASSERT_EQ(w->Grid2->ItemCount(), 1);
    EXPECT_EQ(w->Grid2->CellText(0, 2), QStringLiteral("Addresses.rpt"));
    // In the list grid the button in column 3 opens a design for editing and the one in column 4
    // deletes it.
    emit w->Grid2->CellButtonClick(0, 3);
    EXPECT_TRUE(w->Grid->RowChecked(43));
    EXPECT_TRUE(w->Grid->RowChecked(73));
    EXPECT_EQ(w->Grid->CheckedCount(), 2);
    // The caption shows that the window is now editing a stored design and not making a new one.
    EXPECT_EQ(w->cmdSaveReport->text(), QStringLiteral("&Update Design Report"));
}

TEST_F(DesignerWindowTest, DeleteFromTheListAsksByNameAndReloads)
{
    save(design("Keep"));
    save(design("Drop"));
    auto *w = openDesigner();
    w->cmdList->click();
    ASSERT_EQ(w->Grid2->ItemCount(), 2);
    // The list is by name, so Drop is row 0 although it was saved second. This is an ASSERT
    // because the clicks below go by row number and would otherwise delete Keep.
    ASSERT_EQ(w->Grid2->CellText(0, 1), QStringLiteral("Drop"));
    // The answer has to be set before the signal, because the question is asked and answered while
    // the emit runs.
    MsgBox::ScriptAnswer(MsgBox::vbNo);
    emit w->Grid2->CellButtonClick(0, 4);
    EXPECT_EQ(count("SELECT count(*) FROM ByProducts"), 2);
    // Drops the question answered No, so the two entries counted below are the new question and
    // the notice after the deletion.
    MsgBox::History().clear();
    MsgBox::ScriptAnswer(MsgBox::vbYes);
    emit w->Grid2->CellButtonClick(0, 4);
    ASSERT_EQ(MsgBox::History().size(), 2u);
    EXPECT_EQ(MsgBox::History()[0].text, QStringLiteral("Are you sure to delete this Report"));
    EXPECT_EQ(MsgBox::History()[0].title, QStringLiteral("Drop"));
    EXPECT_EQ(MsgBox::History()[1].text, QStringLiteral("Report Deleted, Menu will be remove when you reopen the company"));
    EXPECT_EQ(MsgBox::History()[1].title, QString());
    EXPECT_EQ(w->Grid2->ItemCount(), 1);
    EXPECT_EQ(count("SELECT count(*) FROM RawMaterial WHERE OT1 = 'Keep'"), 3);
    SaveWindowPng(w, QStringLiteral("design_my_report_list_frame"));
}

TEST_F(DesignerWindowTest, EnterWalksFromTheKindToTheSaveButton)
{
    auto *w = openDesigner();
    // Opens the save frame first: a widget inside a hidden frame cannot hold the focus.
    w->cmdSave->click();
    w->activateWindow();
    // hasFocus is true only in the active window, and activateWindow merely asks the window system
    // for that, so the application is told directly.
    QApplication::setActiveWindow(w);
    const std::pair<QWidget *, QWidget *> steps[] = {{w->cboTransactionType, w->txtReportName},
                                                     {w->txtReportName, w->txtPath},
                                                     {w->txtPath, w->cmdSaveReport}};
    for (const auto &[from, to] : steps) {
        // Each step sets its own starting focus, so one that fails does not upset the next.
        from->setFocus();
        press(from, Qt::Key_Return);
        EXPECT_TRUE(to->hasFocus()) << to->objectName().toStdString();
    }
}

TEST_F(DesignerWindowTest, EscHidesTheSaveFrameThenTheListThenCloses)
{
    auto *w = openDesigner();
    // Both frames are open together, so the first Esc has to choose between them and must leave
    // the list showing.
    w->cmdList->click();
    w->cmdSave->click();
    ASSERT_FALSE(w->fraSave->isHidden());
    ASSERT_FALSE(w->fraList->isHidden());
    press(w, Qt::Key_Escape);
    EXPECT_TRUE(w->fraSave->isHidden());
    EXPECT_FALSE(w->fraList->isHidden());
    press(w, Qt::Key_Escape);
    EXPECT_TRUE(w->fraList->isHidden());
    // Two Esc presses only hide frames; the window is still registered and takes the third.
    EXPECT_NE(Windows::Find(QStringLiteral("frmDesignMyReport")), nullptr);
    press(w, Qt::Key_Escape);
    // The window is looked up by name instead of through w, which may no longer point to a live
    // window.
    EXPECT_EQ(Windows::Find(QStringLiteral("frmDesignMyReport")), nullptr);
}

}  // namespace report_designs_test
