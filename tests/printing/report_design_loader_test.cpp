// The report designer's store and the reopening of a saved design: the save
// refusals, the columns back in their saved order with exactly the design's
// catalogue columns ticked, the stock report kind, the error of a Null column
// name, the round trip through Update and the Edit click of the design list.

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include "common/Db.h"
#include "common/Facades.h"
#include "common/ProgramFolder.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "printing/ModVoucherUpdateDesign.h"
#include "printing/ReportDesigns.h"
#include "printing/frmDesignMyReport.h"
#include "ReportDesignTestDb.h"
#include "support/TestEnv.h"
#include "ui/grid/LynxGrid.h"

namespace {

using ReportDesigns::ReportDesign;
using ReportDesigns::DesignColumn;

// Passes designs through the store and the designer window and compares what comes back.
// SaveReportDesign writes a row to ByProducts and the columns to RawMaterial, joined by ProcessID;
// the loader takes the id from gOpenRecordID and fills the window. Between the two steps the tests
// alter stored rows with SQL, to reach states that a plain save does not give. Several tests open
// one design after another, so that anything left over from the earlier one would show.
class ReportDesignLoaderTest : public ReportDesignDbTest {
protected:
    static ReportDesign threeColumnDesign()
    {
        ReportDesign d;
        d.name = QStringLiteral("My Sales");
        d.path = QStringLiteral("Reports/MySales.rpt");
        d.kind = QStringLiteral("Purchase Register");
        d.format = ReportDesigns::kRegisterFormat;
        // Each entry is name, caption, width, alignment and type. Party Name stands before Date
        // here, while the catalogue lists Date first, so the two orders can be told apart.
        d.columns = {{"Party Name", "Customer", "2400", "Left", "Text"},
                     {"Date", "Dated", "1200", "Center", "Date"},
                     {"Net Bill Amt.", "Amount", "1500", "Right", "Numeric"}};
        return d;
    }
    static std::string rowsOf(const QString &table)
    {
        // The table name goes into the text because SQL cannot bind it as a parameter. The rowid
        // order makes two calls comparable as a whole.
        return QueryRows(gReportDesignDb, QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(table));
    }
    // Walks the catalogue grid from the top, so the names come in the catalogue's order, not in
    // that of the design.
    static QStringList ticked(const frmDesignMyReport *w)
    {
        QStringList names;
        for (int r = 0; r < w->Grid->ItemCount(); ++r)
            if (w->Grid->RowChecked(r))
                names << w->Grid->CellText(r, 0);
        return names;
    }
    // Gives one string for each chosen column, in grid order. Empty cells stay visible as bars
    // with nothing between them, as in "item name||||".
    static QStringList chosen(const frmDesignMyReport *w)
    {
        QStringList rows;
        for (int r = 0; r < w->Grid1->ItemCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < 5; ++c)
                cells << w->Grid1->CellText(r, c);
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }
    // The loader has no parameters: it reads both globals, so they have to be set before the call.
    // The result is whatever designer window is then registered, or null.
    frmDesignMyReport *open(qint64 id, const QString &context = QString())
    {
        gOpenContext = context;
        gOpenRecordID = id;
        ModVoucherUpdate::LoadReportDesignForEdit();
        return Windows::Find<frmDesignMyReport>();
    }
};

TEST_F(ReportDesignLoaderTest, SaveRefusesWhatTheDesignerCannotPrint)
{
    struct Case {
        // A lambda without captures converts to a plain function pointer, which lets the cases
        // stand in a simple array.
        void (*spoil)(ReportDesign &);
        const char *message;
    };
    const Case cases[] = {
        {[](ReportDesign &d) { d.name.clear(); }, "Input a unique report name"},
        {[](ReportDesign &d) { d.path.clear(); }, "Select a rpt file to Print"},
        {[](ReportDesign &d) { d.columns.clear(); }, "Select Field First"},
    };
    for (const Case &c : cases) {
        // A fresh design for each case, so only the fault put in by that case can cause the
        // refusal.
        ReportDesign d = threeColumnDesign();
        c.spoil(d);
        const ReportDesigns::SaveResult r = ReportDesigns::SaveReportDesign(gReportDesignDb, d, false);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.message, QString::fromLatin1(c.message));
    }
    // A refusal has to come before the first write, so neither table may hold a row, not even a
    // design without columns.
    EXPECT_TRUE(rowsOf(QStringLiteral("ByProducts")).empty());
    EXPECT_TRUE(rowsOf(QStringLiteral("RawMaterial")).empty());
}

// The checks come in their order: name, file, fields, then the uniqueness of
// the name, then the widths; a name of blanks is a name.
TEST_F(ReportDesignLoaderTest, SaveChecksTheFileAndFieldsBeforeTheUniqueName)
{
    // Takes the name first, so each case below also breaks the uniqueness rule. When the message
    // is about the file or the fields, that check must have come earlier.
    ASSERT_TRUE(ReportDesigns::SaveReportDesign(gReportDesignDb, threeColumnDesign(), false).ok);
    struct Case {
        void (*spoil)(ReportDesign &);
        const char *message;
    };
    const Case cases[] = {
        {[](ReportDesign &d) { d.path.clear(); }, "Select a rpt file to Print"},
        {[](ReportDesign &d) { d.columns.clear(); }, "Select Field First"},
        {[](ReportDesign &d) {
             d.path.clear();
             d.columns.clear();
         },
         "Select a rpt file to Print"},
        {[](ReportDesign &d) { d.name = d.name.toUpper(); }, "Input a unique report name"},
        {[](ReportDesign &d) { d.columns[0].width = QStringLiteral("0"); }, "Input a unique report name"},
    };
    // MY SALES is refused against the stored My Sales, so the comparison ignores case. In the last
    // case the width of 0 is wrong too, but the taken name is reported, as widths are checked
    // after it.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        ReportDesign d = threeColumnDesign();
        c.spoil(d);
        const ReportDesigns::SaveResult r = ReportDesigns::SaveReportDesign(gReportDesignDb, d, false);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.message, QString::fromLatin1(c.message));
    }
    ReportDesign blanks = threeColumnDesign();
    blanks.name = QStringLiteral("  ");
    const ReportDesigns::SaveResult saved = ReportDesigns::SaveReportDesign(gReportDesignDb, blanks, false);
    EXPECT_TRUE(saved.ok) << saved.message.toStdString();
    // The two blanks are stored as they are, without trimming.
    EXPECT_EQ(gReportDesignDb.scalar(QStringLiteral("SELECT OT1 FROM ByProducts WHERE ProcessID = ?"), {saved.id}).toString(), "  ");
    // The first design and the one named with blanks; the five refused saves left nothing behind.
    EXPECT_EQ(gReportDesignDb.scalar(QStringLiteral("SELECT count(*) FROM ByProducts")).toInt(), 2);
}

TEST_F(ReportDesignLoaderTest, RegisterDesignComesBackInSavedOrderWithItsColumnsTicked)
{
    const ReportDesigns::SaveResult saved = ReportDesigns::SaveReportDesign(gReportDesignDb, threeColumnDesign(), false);
    ASSERT_TRUE(saved.ok);
    // Rows stored out of their order, a caption differing only in case and a
    // column the catalogue no longer has.
    gReportDesignDb.exec(QStringLiteral("UPDATE RawMaterial SET ON1 = 5, ON2 = 5 WHERE OT4 = 'Party Name'"));
    // Only the name is set here. Null in the other cells must come back as empty text, unlike a
    // Null name, which stops the loading.
    gReportDesignDb.exec(QStringLiteral("INSERT INTO RawMaterial (ProcessID, OT4, OT5, OT7, OT8, OT6, ON1, ON2) "
                                        "VALUES (?, 'item name', NULL, NULL, NULL, NULL, 3, 3)"),
                         {saved.id});
    gReportDesignDb.exec(QStringLiteral("INSERT INTO RawMaterial (ProcessID, OT4, OT5, OT7, OT8, OT6, ON1, ON2) "
                                        "VALUES (?, 'Old Column', 'Old', '900', 'Left', 'Text', 4, 4)"),
                         {saved.id});
    auto *w = open(saved.id, QStringLiteral("Master"));  // the word never matters here
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->txtReportName->text(), QStringLiteral("My Sales"));
    EXPECT_EQ(w->txtPath->text(), QStringLiteral("Reports/MySales.rpt"));
    EXPECT_EQ(w->cboTransactionType->currentText(), QStringLiteral("Purchase Register"));
    EXPECT_EQ(w->cboTransactionType->count(), 14);
    EXPECT_EQ(w->txtReportID->text(), QString::number(saved.id));
    EXPECT_EQ(w->txtFormat->text(), QStringLiteral("Register"));
    EXPECT_EQ(chosen(w), (QStringList{"Date|Dated|1200|Center|Date", "Net Bill Amt.|Amount|1500|Right|Numeric",
                                      "item name||||", "Old Column|Old|900|Left|Text", "Party Name|Customer|2400|Left|Text"}));
    // Ticking needs an exact match with a catalogue name: "item name" differs in case and "Old
    // Column" is not listed, so both stay among the chosen columns without a tick.
    EXPECT_EQ(ticked(w), (QStringList{"Date", "Party Name", "Net Bill Amt."}));
    EXPECT_EQ(w->Grid->ItemCount(), 90);
    // Drawing has to be on again after the filling, or the grid would not show its new rows.
    EXPECT_TRUE(w->Grid1->Redraw());
    EXPECT_EQ(w->cmdSaveReport->text(), QStringLiteral("&Update Design Report"));
    EXPECT_TRUE(w->fraList->isHidden());
    EXPECT_FALSE(w->fraSave->isHidden());
}

TEST_F(ReportDesignLoaderTest, StockReportUnknownKindsNullColumnsAndMissingDesigns)
{
    ReportDesign stock = threeColumnDesign();
    stock.format = ReportDesigns::kStockReportFormat;
    stock.kind = ReportDesigns::kStockReportFormat;
    stock.columns = {{"Cl. Stock Qty", "Closing", "1000", "Right", "Numeric"}};
    const qint64 stockId = ReportDesigns::SaveReportDesign(gReportDesignDb, stock, false).id;
    auto *w = open(stockId);
    ASSERT_NE(w, nullptr);
    // The format decides both lists: a stock design offers 1 kind and 53 catalogue columns, a
    // register design 14 kinds and 90 columns.
    EXPECT_EQ(w->cboTransactionType->count(), 1);
    EXPECT_EQ(w->cboTransactionType->currentText(), QStringLiteral("Stock Report"));
    EXPECT_EQ(w->Grid->ItemCount(), 53);
    EXPECT_EQ(ticked(w), QStringList{"Cl. Stock Qty"});

    // Any other format is a register design: its own id, name and file are
    // written (an update must replace this design, never the stock one), and
    // it goes back as a "Register" design.
    for (const char *format : {"register", ""}) {
        ReportDesign odd = threeColumnDesign();
        odd.name = QStringLiteral("Odd ") + QString::fromLatin1(format);
        odd.format = QString::fromLatin1(format);
        const qint64 oddId = ReportDesigns::SaveReportDesign(gReportDesignDb, odd, false).id;
        // Writes the odd format straight into the row, so the loader meets exactly this text
        // whatever the save has stored.
        gReportDesignDb.exec(QStringLiteral("UPDATE ByProducts SET OT9 = ? WHERE ProcessID = ?"), {odd.format, oddId});
        // Opening the stock design first puts its id, name, kind and shorter catalogue into the
        // window. If the next loading skipped one of them, the stock value would still be there
        // and fail a check.
        w = open(stockId);
        w = open(oddId);
        EXPECT_EQ(w->txtReportName->text(), odd.name);
        EXPECT_EQ(w->txtReportID->text(), QString::number(oddId));
        EXPECT_EQ(w->txtFormat->text(), QStringLiteral("Register"));
        EXPECT_EQ(w->cboTransactionType->currentText(), QStringLiteral("Purchase Register"));
        EXPECT_EQ(w->Grid->ItemCount(), 90);
        EXPECT_EQ(w->Grid1->ItemCount(), 3);
        EXPECT_FALSE(w->fraSave->isHidden());
    }

    // A Null column name ends the loading at that row: the rows before it
    // stay, the grid draws again, the caption is not changed.
    ReportDesign broken = threeColumnDesign();
    broken.name = QStringLiteral("Broken");
    const qint64 brokenId = ReportDesigns::SaveReportDesign(gReportDesignDb, broken, false).id;
    // Position 1 is the second column, as positions count from 0. One row is therefore loaded
    // before the Null is met, which is the count of 1 expected below.
    gReportDesignDb.exec(QStringLiteral("UPDATE RawMaterial SET OT4 = NULL WHERE ProcessID = ? AND ON1 = 1"), {brokenId});
    // Earlier openings changed this caption to the update text. It is set back by hand so that an
    // unchanged caption shows the loading ended before that step.
    w->cmdSaveReport->setText(QStringLiteral("&Save Report Design"));
    MsgBox::History().clear();
    w = open(brokenId);
    EXPECT_EQ(w->Grid1->ItemCount(), 1);
    EXPECT_TRUE(w->Grid1->Redraw());
    EXPECT_EQ(w->cmdSaveReport->text(), QStringLiteral("&Save Report Design"));
    ASSERT_EQ(MsgBox::History().size(), 1);
    EXPECT_EQ(MsgBox::History().front().text, QStringLiteral("Error 94\n Invalid use of Null"));

    // No design under the id: no column is chosen, and the id box names the
    // missing design, so an update cannot replace the one it held.
    w = open(4242);
    // There is no row to read a name from, so the box keeps that of the design opened before.
    EXPECT_EQ(w->txtReportName->text(), QStringLiteral("Broken"));
    EXPECT_EQ(w->txtReportID->text(), QStringLiteral("4242"));
    EXPECT_EQ(w->Grid1->ItemCount(), 0);
}

TEST_F(ReportDesignLoaderTest, UpdateStraightAfterReopeningChangesNothing)
{
    ReportDesign other = threeColumnDesign();
    other.name = QStringLiteral("Other");
    // Other has two columns and the design under test has three, so leftovers from it would change
    // what the update writes.
    other.columns.removeLast();
    const qint64 otherId = ReportDesigns::SaveReportDesign(gReportDesignDb, other, false).id;
    const qint64 id = ReportDesigns::SaveReportDesign(gReportDesignDb, threeColumnDesign(), false).id;
    // Both tables are read before anything is opened, so the comparison covers the loading as well
    // as the update.
    const auto designsBefore = rowsOf(QStringLiteral("ByProducts"));
    const auto columnsBefore = rowsOf(QStringLiteral("RawMaterial"));
    open(otherId);
    auto *w = open(id);
    w->cmdSaveReport->click();
    EXPECT_EQ(rowsOf(QStringLiteral("ByProducts")), designsBefore);
    EXPECT_EQ(rowsOf(QStringLiteral("RawMaterial")), columnsBefore);
    // After an update the window is back to saving a new design: the caption is the save text and
    // no column is ticked.
    EXPECT_EQ(w->cmdSaveReport->text(), QStringLiteral("&Save Report Design"));
    EXPECT_TRUE(ticked(w).isEmpty());
}

TEST_F(ReportDesignLoaderTest, EditClickInTheDesignListOpensTheDesign)
{
    const qint64 id = ReportDesigns::SaveReportDesign(gReportDesignDb, threeColumnDesign(), false).id;
    auto *w = Windows::Show<frmDesignMyReport>();
    w->GetLoadAllList();
    ASSERT_EQ(w->Grid2->ItemCount(), 1);
    EXPECT_EQ(w->Grid2->CellText(0, 2), QStringLiteral("Reports/MySales.rpt"));
    // The signal carries row and column, both counted from 0. Column 3 is the Edit button; a click
    // in column 1 must leave the design closed.
    emit w->Grid2->CellButtonClick(0, 1);  // not the Edit column
    EXPECT_TRUE(w->fraSave->isHidden());
    // Set to 0 so that the id found afterwards can only have come from the click.
    gOpenRecordID = 0;
    emit w->Grid2->CellButtonClick(0, 3);
    EXPECT_EQ(gOpenRecordID, id);
    EXPECT_EQ(w->txtReportName->text(), QStringLiteral("My Sales"));
    EXPECT_FALSE(w->fraSave->isHidden());
    w->resize(1024, 640);
    SaveWindowPng(w, QStringLiteral("report_design_update"));
}

}  // namespace
