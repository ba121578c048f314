// The options map: which control stores which column in which form, each
// storage form from stored value to shown state to saved value (with the
// edge values the options window must keep), the language-to-font rule and
// the one update of the row.

#include <QtSql/QSqlQuery>

#include "common/Db.h"
#include "common/UpgradeDatabase.h"
#include "common/globals.h"
#include "masters/OptionsMap.h"
#include "support/TestEnv.h"


namespace {

// Drives the options map the way the options window does: a stored row is loaded into a Screen,
// and the Screen is composed or applied back to the Options table. A Screen is keyed by control
// name and the row by column name, with FindField bridging the two. Tests of single values use
// fixed lists and touch no table, while those of the whole save read the lists and the row from
// the company database. The order is StartScreen, LoadRow where a row exists, edits to the Screen,
// then ApplyScreen, which checks the figures before it writes and sets the globals after.
class OptionsMapTest : public CompanyTest {
protected:
    // Two entries in each list are enough to tell a match from the fallback: "Outside" must come
    // back as index 1, while the unlisted "Gone State" must fall to entry 0, "Delhi".
    OptionsMap::LoadedLists lists()
    {
        OptionsMap::LoadedLists l;
        l.insert(OptionsMap::kStateList, {QStringLiteral("Delhi"), QStringLiteral("Punjab")});
        l.insert(OptionsMap::kSaleTypeList, {QStringLiteral("Local"), QStringLiteral("Outside")});
        l.insert(OptionsMap::kAccountList, {QStringLiteral("Cash"), QStringLiteral("Sales")});
        return l;
    }
    // Stored value -> shown on the fresh screen -> saved again.
    QVariant roundTrip(const QString &control, const QVariant &stored, OptionsMap::Shown *shownOut = nullptr)
    {
        // The same lists go to the start, the load and the save, because a list control holds a
        // position that has meaning only against the entries it was loaded with.
        const OptionsMap::LoadedLists l = lists();
        OptionsMap::Screen s = OptionsMap::StartScreen(l);
        const OptionsMap::Field *f = OptionsMap::FindField(control);
        EXPECT_NE(f, nullptr) << control.toStdString();
        // EXPECT_NE records the failure but runs on, and ASSERT cannot be used in a function that
        // returns a value, so this return keeps the null field from being dereferenced.
        if (!f)
            return {};
        QVariantMap row;
        // The row holds this one column, so the other controls load from a row that lacks theirs
        // and must cope with it.
        row.insert(f->column, stored);
        OptionsMap::LoadRow(row, s, l);
        // Copied between load and save, so the caller sees the state on screen and not something
        // worked back from the saved value.
        if (shownOut)
            *shownOut = s.value(control);
        return OptionsMap::ComposeRow(s, l).value(f->column);
    }
};

// The page counts add up to the total: 45 + 10 + 26 + 20 + 17 = 118. A field added, dropped or
// moved to another page must change the figures here too.
TEST_F(OptionsMapTest, MapWritesTheHundredEighteenColumnsPageByPage)
{
    QHash<OptionsMap::Page, int> perPage;
    QSet<QString> columns, controls;
    for (const OptionsMap::Field &f : OptionsMap::StoredFields()) {
        ++perPage[f.page];
        // Looked up before the insert, since a set swallows duplicates silently. Two fields on one
        // column would overwrite each other in the composed row.
        EXPECT_FALSE(columns.contains(f.column)) << "column twice: " << f.column.toStdString();
        columns.insert(f.column);
        // Asked of the real table, so a misspelt column name shows up here and not at the first
        // save.
        EXPECT_TRUE(gCompanyDb.columnExists(QStringLiteral("Options"), f.column)) << f.column.toStdString();
    }
    for (const OptionsMap::Field &f : OptionsMap::Fields()) {
        // Control names must be unique because a Screen is keyed by them; two fields sharing one
        // would share one shown state.
        EXPECT_FALSE(controls.contains(f.control)) << "control twice: " << f.control.toStdString();
        controls.insert(f.control);
    }
    EXPECT_EQ(columns.size(), 118);
    EXPECT_EQ(perPage.value(OptionsMap::Page::General), 45);
    EXPECT_EQ(perPage.value(OptionsMap::Page::Stock), 10);
    EXPECT_EQ(perPage.value(OptionsMap::Page::POS), 26);
    EXPECT_EQ(perPage.value(OptionsMap::Page::Printing), 20);
    EXPECT_EQ(perPage.value(OptionsMap::Page::Date), 17);
    // The SMS columns, ON48 and the two switches of other screens are not the
    // window's to write.
    for (const char *c : {"OM1", "OT9", "OT10", "OT11", "ON48", "SmsToOwner", "DiaryAtStartup"})
        EXPECT_FALSE(columns.contains(QString::fromLatin1(c))) << c;
}

TEST_F(OptionsMapTest, StoredToShownToSaved)
{
    // One row is one trip: the stored value, what the screen must then show, and what an untouched
    // save must write. The checked member counts for "chk" controls alone; other rows carry false
    // as a filler.
    struct Case {
        const char *control;
        QVariant stored;
        bool checked;
        // Besides -2, the value -3 means a list whose text is compared but whose position is not,
        // and -1 is a real expectation: no entry chosen.
        int index;  // -2: not a list
        const char *text;
        QVariant saved;
    };
    // An invalid QVariant stands for a column without a value. It is not the same as stored empty
    // text, which has a row of its own under cboApplyVAT.
    const QVariant empty;
    // Many rows save something other than what they loaded, on purpose. For cboNoOfCopies the
    // column holds position + 1: 7 shows index 6 and saves 7, 0 shows no entry and saves 0, and an
    // empty column shows index 0 and saves 1. For cboComPortWeight, 12 shows index 11 and saves
    // 12, but 25 lies outside the list, so it shows index 0 and saves 1.
    const Case cases[] = {
        // letter form and its variants
        {"chkRoundOff", "Y", true, -2, "", "Y"},
        {"chkRoundOff", "y", false, -2, "", "N"},
        {"chkRoundOff", empty, false, -2, "", "N"},
        {"chkRateDifferent", empty, false, -2, "", "Y"},  // OT70 inverted
        {"chkRateDifferent", "N", true, -2, "", "N"},
        {"chkDeactivateSideMenu", empty, true, -2, "", "Y"},  // OT37 ticked unless "N"
        {"chkDeactivateSideMenu", "N", false, -2, "", "N"},
        {"chkFlexibleJForm", "X", true, -2, "", "Y"},
        {"chkCashTendered", empty, true, -2, "", "Y"},  // OT75 ticked when empty
        {"chkCashTendered", "N", false, -2, "", "N"},
        // number form
        {"chkCustomerSupplier", 5, true, -2, "", 1},  // ON34 any number but 0
        {"chkCustomerSupplier", empty, false, -2, "", 0},
        {"chkDisableAutoDropdown", 1, true, -2, "", 1},
        {"chkDisableAutoDropdown", 3, false, -2, "", 0},
        {"chkNegativeCash", empty, false, -2, "", 0},
        // yes/no form
        {"chkEWayBill", 1, true, -2, "", 1},
        {"chkEWayBill", 0, false, -2, "", 0},
        // lists by position
        {"cboQtyDecimals", 9, false, 0, "1", 0},
        {"cboQtyDecimals", 3, false, 3, "1.123", 3},
        {"cboBillLimit", 7, false, -1, "", -1},  // starts empty, unknown keeps none
        {"cboBillLimit", empty, false, 0, "Allow Billing without any limits", 0},
        {"cboTaxSummary", 7, false, -1, "", -1},
        {"cboPrintWhat", 9, false, 0, "Preview Original Copy", 0},
        {"cboExpiryWarning", "2", false, 2, "Ask me to continue with Expired Batch", "2"},  // text column
        {"cboNoOfCopies", 0, false, -1, "", 0},
        {"cboNoOfCopies", empty, false, 0, "1", 1},
        {"cboNoOfCopies", 7, false, 6, "Print At Time 2 Formats", 7},
        {"cboComPortWeight", 25, false, 0, "1", 1},
        {"cboComPortWeight", 0, false, 0, "1", 1},
        {"cboComPortWeight", 12, false, 11, "12", 12},
        {"cboSerialNo", empty, false, 0, "0", 0},
        {"cboSerialNo", 9, false, 0, "0", 0},
        // lists by text
        {"cboApplyVAT", "Nowhere", false, -1, "", ""},
        {"cboApplyVAT", "", false, 3, "Dont Hide", "Dont Hide"},
        {"cboClosingStockValuation", "Fifo Method", false, 5, "Fifo Method", "Fifo Method"},
        {"cboItemValuationPrice", "Unknown", false, 0, "SelfVal", "SelfVal"},
        {"cboState", "Gone State", false, 0, "Delhi", "Delhi"},
        {"cboSaleTypeName", "Outside", false, 1, "Outside", "Outside"},
        {"cboCountry", empty, false, 0, "Afghanistan   {93}", "Afghanistan   {93}"},
        {"cboCountry", "India   {91}", false, -3, "India   {91}", "India   {91}"},
        {"cboGenerateBillNo", "Q", false, 0, "Keep Bill No. Open", "N"},
        {"cboGenerateBillNo", "L", false, 1, "Lock Bill No.", "L"},
        // boxes
        {"txtTDSLimit", empty, false, -2, "0", 0.0},
        {"txtThreshholdLimit", empty, false, -2, "", "0"},
        {"txtDefaultQty", 0, false, -2, "", 0.0},
        {"txtDefaultQty", 2, false, -2, "2", 2.0},
        {"txtVatInvoicePrefix", "Shop's", false, -2, "Shop's", "Shop's"},
        {"cboAlternativeLanguage", "Klingon", false, -3, "Klingon", "Klingon"},
    };
    for (const Case &c : cases) {
        // The checks in the loop do not stop it, so the trace is what ties a failure to its row.
        SCOPED_TRACE(std::string(c.control) + " <- " + c.stored.toString().toStdString());
        OptionsMap::Shown shown;
        const QVariant saved = roundTrip(QString::fromLatin1(c.control), c.stored, &shown);
        // Tick boxes and text boxes share the -2 mark and are told apart by the "chk" prefix, so a
        // new tick box row must use a control named that way.
        if (c.index == -2) {
            if (QString::fromLatin1(c.control).startsWith(QLatin1String("chk")))
                EXPECT_EQ(shown.checked, c.checked);
            else
                EXPECT_EQ(shown.text, QString::fromUtf8(c.text));
        } else {
            // For -3 the position is skipped, which spares the table from counting places in a
            // long list such as the countries; the text below still pins the entry.
            if (c.index != -3) {
                EXPECT_EQ(shown.index, c.index);
            }
            EXPECT_EQ(shown.text, QString::fromUtf8(c.text));
        }
        EXPECT_EQ(saved, c.saved) << saved.toString().toStdString();
    }
}

// A box of figures stores the figure typed, read as the amount boxes read
// one, or its save refuses the text naming the box, with nothing written:
// never the number a text begins with ("1,2,00" is not 1, "12.5%" not
// 12.5). The limits are money (paise at most), the TDS rate a rate, the
// default quantity a quantity; none is below zero.
TEST_F(OptionsMapTest, TypedFiguresAreStoredOrRefusedNamingTheBox)
{
    // These lists serve StartScreen and EntriesOf alike, though the boxes under test hold typed
    // text and not a position.
    const OptionsMap::LoadedLists l = lists();
    // The names the refusals must carry. Expected messages are built by the AmountText functions,
    // so the test pins which refusal is given, for which box and with which quoted text, and
    // leaves the wording to them.
    const QString limit = QStringLiteral("Rurev TDS Limit"), rate = QStringLiteral("TDS Rate"),
                  threshold = QStringLiteral("Threshhold Limit"), qty = QStringLiteral("Default Qty in Sale");
    // An invalid saved value marks a refusal. Zero is a valid QVariant, so an emptied rate box
    // that saves 0.0 is a success and not a refusal.
    struct Case {
        const char *control;
        const char *typed;
        QVariant saved;   // invalid: refused
        QString refusal;  // the words of the refusal
    };
    // Commas must stand where groups end: "1,50,000.50" is read whole as 150000.5, while "1,0" is
    // refused. Places depend on the kind of box: 0.005 has three and is refused as money, yet
    // 0.125 passes as a rate. The threshold is saved as text with its commas dropped, so "50,000"
    // becomes "50000".
    const Case cases[] = {
        {"txtTDSLimit", "25000", 25000.0, {}},
        {"txtTDSLimit", "1,000", 1000.0, {}},  // grouped figures are read whole
        {"txtTDSLimit", "1,50,000.50", 150000.5, {}},
        {"txtTDSLimit", "25000 abc", {}, AmountText::NotAnAmountMessage(limit, QStringLiteral("25000 abc"))},
        {"txtTDSLimit", "1,0", {}, AmountText::NotAnAmountMessage(limit, QStringLiteral("1,0"))},
        {"txtTDSLimit", "-5", {}, AmountText::BelowZeroMessage(limit)},
        {"txtTDSLimit", "0.005", {}, AmountText::TooManyPlacesMessage(limit, QStringLiteral("0.005"), 2)},
        {"txtTDSRate", "12.5", 12.5, {}},
        {"txtTDSRate", "0.125", 0.125, {}},  // a rate keeps its places
        {"txtTDSRate", "", 0.0, {}},
        {"txtTDSRate", "12.5%", {}, AmountText::NotARateMessage(rate, QStringLiteral("12.5%"))},
        {"txtTDSRate", "1,2,00", {}, AmountText::NotARateMessage(rate, QStringLiteral("1,2,00"))},
        {"txtTDSRate", "99999999999999999", {}, AmountText::TooLargeMessage(rate, QStringLiteral("99999999999999999"))},
        {"txtThreshholdLimit", "1500", "1500", {}},
        {"txtThreshholdLimit", "50,000", "50000", {}},
        {"txtThreshholdLimit", "letters", {}, AmountText::NotAnAmountMessage(threshold, QStringLiteral("letters"))},
        {"txtDefaultQty", "", 0.0, {}},
        {"txtDefaultQty", "2.5", 2.5, {}},
        {"txtDefaultQty", "-1", {}, AmountText::BelowZeroMessage(qty)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.control) + " <- " + c.typed);
        const OptionsMap::Field *f = OptionsMap::FindField(QString::fromLatin1(c.control));
        // A fatal check, since the field is dereferenced in the lines that follow.
        ASSERT_NE(f, nullptr);
        // A fresh screen for each case, or a figure refused in one case would still be refused in
        // the next.
        OptionsMap::Screen s = OptionsMap::StartScreen(l);
        s[f->control].text = QString::fromUtf8(c.typed);
        // The whole screen is searched, not just the box typed into, so the accepted cases also
        // show that the untouched boxes of a fresh screen pass.
        const std::optional<OptionsMap::FigureRefusal> refused = OptionsMap::RefusedFigure(s);
        if (!c.saved.isValid()) {
            ASSERT_TRUE(refused.has_value());
            EXPECT_EQ(refused->message, c.refusal);
            EXPECT_EQ(refused->control, f->control);
            // A refused text has no stored value to compare, so the case ends here.
            continue;
        }
        EXPECT_FALSE(refused.has_value()) << refused->message.toStdString();
        EXPECT_EQ(OptionsMap::StoredValue(*f, s.value(f->control), OptionsMap::EntriesOf(*f, l)), c.saved);
    }
}

// What an earlier release stored (a rate below zero, the number a text began
// with) opens as stored; Apply then names the box and writes nothing, while
// a box the window keeps out of sight keeps its stored figure.
TEST_F(OptionsMapTest, AStoredFigureTheBoxRefusesOpensAsStoredAndApplyNamesIt)
{
    // The two bad figures sit on different pages, which lets the order of checking show, and OT14
    // starts at "N" as the marker for whether anything was written.
    gCompanyDb.exec(QStringLiteral("UPDATE Options SET TDSRate = -5, OT80 = '-1500', OT14 = 'N'"));
    const OptionsMap::LoadedLists l = OptionsMap::ReadLoadedLists(gCompanyDb);
    OptionsMap::Screen s = OptionsMap::StartScreen(l);
    // The dereference needs a row in Options; ReadRow gives an empty optional when there is none.
    OptionsMap::LoadRow(*OptionsMap::ReadRow(gCompanyDb), s, l);
    EXPECT_EQ(s.value(QStringLiteral("txtTDSRate")).text, QStringLiteral("-5"));
    EXPECT_EQ(s.value(QStringLiteral("txtThreshholdLimit")).text, QStringLiteral("-1500"));
    // A valid change in another box. Had the refused save written even part of the row, OT14 would
    // turn to "Y".
    s[QStringLiteral("chkRoundOff")].checked = true;
    std::optional<OptionsMap::FigureRefusal> refused = OptionsMap::ApplyScreen(gCompanyDb, s, l);
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->control, QStringLiteral("txtThreshholdLimit"));  // the General page comes first
    EXPECT_EQ(refused->message, AmountText::BelowZeroMessage(QStringLiteral("Threshhold Limit")));
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT OT14 FROM Options")).toString(), QStringLiteral("N"));

    // The threshold out of sight (a company of Pakistan): the rate is named.
    const QSet<QString> hidden{QStringLiteral("txtThreshholdLimit")};
    // The hidden set holds control names. With the threshold left out of the check, the next bad
    // figure, the rate, is the one reported.
    refused = OptionsMap::ApplyScreen(gCompanyDb, s, l, hidden);
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->control, QStringLiteral("txtTDSRate"));
    EXPECT_EQ(refused->message, AmountText::BelowZeroMessage(QStringLiteral("TDS Rate")));
    s[QStringLiteral("txtTDSRate")].text = QStringLiteral("2");
    // The same screen with its rate put right now saves, although the hidden box still holds
    // -1500.
    EXPECT_FALSE(OptionsMap::ApplyScreen(gCompanyDb, s, l, hidden).has_value());
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT OT14 FROM Options")).toString(), QStringLiteral("Y"));
    EXPECT_DOUBLE_EQ(gCompanyDb.scalar(QStringLiteral("SELECT TDSRate FROM Options")).toDouble(), 2);
    // The save went through, and the hidden figure is still the one stored at the start.
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT OT80 FROM Options")).toString(), QStringLiteral("-1500"));
}

// Two trips in a row: "Sometimes" matches no entry, so nothing is shown and empty text is saved;
// that empty text, loaded again, selects "Dont Hide". An unknown value therefore changes its
// meaning after one save.
TEST_F(OptionsMapTest, ApplyVatUnknownSavesEmptyThenShowsDontHide)
{
    OptionsMap::Shown shown;
    const QVariant saved = roundTrip(QStringLiteral("cboApplyVAT"), QStringLiteral("Sometimes"), &shown);
    EXPECT_EQ(saved, QString());
    roundTrip(QStringLiteral("cboApplyVAT"), saved, &shown);
    EXPECT_EQ(shown.text, QStringLiteral("Dont Hide"));
}

// An empty font box takes the usual font of a known language, and a font already typed is kept.
// "None" is the exception and clears the box. Names match by case, so "hindi" gets nothing, as
// does "Tamil", which has no usual font.
TEST_F(OptionsMapTest, LanguageSetsTheUsualFontOnlyIntoAnEmptyBox)
{
    struct Case {
        const char *language, *font, *expected;
    };
    const Case cases[] = {
        {"Punjabi", "", "LMP_Amrik"},       {"Hindi", "", "Shivaji01"},
        {"Telugu", "", "BRH Telugu RN"},    {"Gujarati", "", "Saumil_guj2"},
        {"Marathi", "", "Marathi-Roupya"},  {"Hindi", "Mangal", "Mangal"},
        {"None", "Mangal", ""},             {"English", "Arial", "Arial"},
        {"hindi", "", ""},                  {"Tamil", "", ""},
        {"", "Arial", "Arial"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(OptionsMap::FontForLanguage(QString::fromUtf8(c.language), QString::fromUtf8(c.font)), QString::fromUtf8(c.expected))
            << c.language << "/" << c.font;
}

TEST_F(OptionsMapTest, ApplyWritesTheRowLeavesOtherColumnsAndSetsTheGlobals)
{
    // Gives the columns the map leaves out recognisable values, so a save that blanked or rewrote
    // them would be caught below.
    gCompanyDb.exec(QStringLiteral("UPDATE Options SET OM1 = 'http://gw', OT9 = 'mob=', OT10 = 'msg=', OT11 = '98', "
                                   "ON48 = 1, YN3 = 1"));
    const OptionsMap::LoadedLists l = OptionsMap::ReadLoadedLists(gCompanyDb);
    OptionsMap::Screen s = OptionsMap::StartScreen(l);
    OptionsMap::LoadRow(*OptionsMap::ReadRow(gCompanyDb), s, l);
    s[QStringLiteral("cboAlternativeLanguage")].text = QStringLiteral("Hindi");
    // The font must be empty for the language to fill it; a font loaded from the row would be
    // kept.
    s[QStringLiteral("txtFont")].text.clear();
    // The apostrophes would end a quoted SQL string early if the value were pasted into the
    // statement unescaped.
    s[QStringLiteral("txtVatInvoicePrefix")].text = QStringLiteral("O'Brien's");
    // Index 2 is stored as its entry's text, "Show Current Date", and the same text must reach
    // gReportDateMode.
    s[QStringLiteral("cboOT15")].index = 2;
    s[QStringLiteral("cboItemValuationPrice")].index = 4;
    s[QStringLiteral("chkFlexibleJForm")].checked = false;
    // Set to a different value beforehand, so the check after the save proves that ApplyScreen
    // changed it.
    gReportDateMode = QStringLiteral("Show Max Date");
    // Works on the caller's screen as well as on the table: the font chosen for the language is
    // put back into s, so the window can show what was saved.
    OptionsMap::ApplyScreen(gCompanyDb, s, l);

    EXPECT_EQ(s.value(QStringLiteral("txtFont")).text, QStringLiteral("Shivaji01"));
    const QVariantMap row = *OptionsMap::ReadRow(gCompanyDb);
    EXPECT_EQ(row.value(QStringLiteral("OM5")).toString(), QStringLiteral("Shivaji01"));
    EXPECT_EQ(row.value(QStringLiteral("VatInvoicePrefix")).toString(), QStringLiteral("O'Brien's"));
    EXPECT_EQ(row.value(QStringLiteral("OT15")).toString(), QStringLiteral("Show Current Date"));
    EXPECT_EQ(row.value(QStringLiteral("OM1")).toString(), QStringLiteral("http://gw"));
    EXPECT_EQ(row.value(QStringLiteral("OT9")).toString(), QStringLiteral("mob="));
    EXPECT_EQ(row.value(QStringLiteral("OT10")).toString(), QStringLiteral("msg="));
    EXPECT_EQ(row.value(QStringLiteral("OT11")).toString(), QStringLiteral("98"));
    EXPECT_EQ(row.value(QStringLiteral("ON48")).toInt(), 1);
    EXPECT_EQ(gReportDateMode, QStringLiteral("Show Current Date"));
    EXPECT_EQ(gItemValuationPrice, QStringLiteral("Average"));
    EXPECT_EQ(gFlexibleJForm, QStringLiteral("N"));
    // The save must update the existing row; an insert would leave two.
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM Options")).toInt(), 1);
}

// An UPDATE on an empty table succeeds and changes nothing, so ApplyScreen has to create the row
// for the settings to be kept.
TEST_F(OptionsMapTest, EmptyTableGetsTheRowInsteadOfStoringNothing)
{
    gCompanyDb.exec(QStringLiteral("DELETE FROM Options"));
    const OptionsMap::LoadedLists l = OptionsMap::ReadLoadedLists(gCompanyDb);
    OptionsMap::Screen s = OptionsMap::StartScreen(l);
    EXPECT_FALSE(OptionsMap::ReadRow(gCompanyDb).has_value());
    // LoadRow is not called, as there is no row, so what gets saved is the bare start screen.
    OptionsMap::ApplyScreen(gCompanyDb, s, l);
    const std::optional<QVariantMap> row = OptionsMap::ReadRow(gCompanyDb);
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM Options")).toInt(), 1);
    EXPECT_EQ(row->value(QStringLiteral("OM7")).toString(), QStringLiteral("Afghanistan   {93}"));
    // A list kept by position with nothing chosen saves -1, and one kept by text, as ApplyVat
    // below, saves empty text.
    EXPECT_EQ(row->value(QStringLiteral("ON45")).toInt(), -1);
    EXPECT_EQ(row->value(QStringLiteral("ApplyVat")).toString(), QString());
}

// The globals may change only after the row is stored, or the running program would follow
// settings the database does not hold.
TEST_F(OptionsMapTest, FailedSaveLeavesTheGlobalsAlone)
{
    gCompanyDb.exec(QStringLiteral("DROP TABLE Options"));
    const OptionsMap::LoadedLists l = OptionsMap::ReadLoadedLists(gCompanyDb);
    OptionsMap::Screen s = OptionsMap::StartScreen(l);
    // Entry 3 differs from "SelfVal", which is entry 0, so setting the global too early would
    // show.
    s[QStringLiteral("cboItemValuationPrice")].index = 3;
    gItemValuationPrice = QStringLiteral("SelfVal");
    gFlexibleJForm = QStringLiteral("Y");
    gReportDateMode = QStringLiteral("Show Max Date");
    EXPECT_THROW(OptionsMap::ApplyScreen(gCompanyDb, s, l), DbError);
    EXPECT_EQ(gItemValuationPrice, QStringLiteral("SelfVal"));
    EXPECT_EQ(gFlexibleJForm, QStringLiteral("Y"));
    EXPECT_EQ(gReportDateMode, QStringLiteral("Show Max Date"));
}

TEST_F(OptionsMapTest, CountriesAreTheFullListInOrder)
{
    const QStringList &c = OptionsMap::Countries();
    // Fatal, because first() and last() must not be called on an empty list.
    ASSERT_EQ(c.size(), 234);
    EXPECT_EQ(c.first(), QStringLiteral("Afghanistan   {93}"));
    EXPECT_EQ(c.last(), QStringLiteral("Zimbabwe   {263}"));
    EXPECT_TRUE(c.contains(QStringLiteral("India   {91}")));
    // Two spaces here against three in the other entries checked. The country is stored and found
    // again by its full text, so evening out the spacing would stop saved rows from matching.
    EXPECT_TRUE(c.contains(QStringLiteral("Nepal  {977}")));
    EXPECT_TRUE(c.contains(QStringLiteral("Pakistan   {92}")));
}

TEST_F(OptionsMapTest, UpgradeGivesOlderFilesTheTwoSwitchColumns)
{
    // Both columns must go first; on a table that still had them the checks would pass without
    // UpgradeDatabase doing any work.
    gCompanyDb.exec(QStringLiteral("ALTER TABLE Options DROP COLUMN SmsToOwner"));
    gCompanyDb.exec(QStringLiteral("ALTER TABLE Options DROP COLUMN DiaryAtStartup"));
    UpgradeDatabase(gCompanyDb);
    EXPECT_TRUE(gCompanyDb.columnExists(QStringLiteral("Options"), QStringLiteral("SmsToOwner")));
    EXPECT_TRUE(gCompanyDb.columnExists(QStringLiteral("Options"), QStringLiteral("DiaryAtStartup")));
}

}  // namespace
