// One month's GST filing walked through the main window as a new user does
// it: the GST Reports menu, the GSTR-1 and GSTR-2 menus and their section
// windows, the HSN summaries, the GSTR-1 JSON file and workbook, GSTR-3B with
// its workbook and JSON file, the GST summary and both self audits, on a
// month of books posted through the program's own saves. Each window loads
// the month, shows the figures the books hold (sums over the month's tax
// rows, and the figures the returns file), fits the screen at 1366x768 and
// at 1024x768 with the month's rows in it, and leaves a PNG. The files the
// walk writes are kept in build/test-output/gst/.
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtGui/QKeyEvent>
#include <QtSql/QSqlQuery>
#include <QtCore/QAbstractItemModel>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>
#include <QtWidgets/QTreeView>
#include <QtWidgets/QTreeWidget>
#include <memory>

#include "GstMenuChoice.h"
#include "MonthEndBooks.h"
#include "PortalJsonLayout.h"
#include "app/MDIForm1.h"
#include "common/Facades.h"
#include "common/ProgramFolder.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "gst/GstKinds.h"
#include "gst/GstMenuWindow.h"
#include "gst/GstSelfAudit.h"
#include "gst/GstSelfAuditWindow.h"
#include "gst/GstSummary.h"
#include "gst/Gstr1Filing.h"
#include "gst/Gstr1Notes.h"
#include "gst/Gstr1Sections.h"
#include "gst/Gstr2Sections.h"
#include "gst/Gstr3bFigures.h"
#include "gst/Gstr3bStatement.h"
#include "gst/HsnSummaries.h"
#include "gst/frmGSTCDNR.h"
#include "gst/frmGSTCDNUR.h"
#include "gst/frmGSTDocIssued.h"
#include "gst/frmGSTExcelWorkbook.h"
#include "gst/frmGSTHSNDateWise.h"
#include "gst/frmGSTHSNQtySummary.h"
#include "gst/frmGSTHSNSummary.h"
#include "gst/frmGSTJSON.h"
#include "gst/frmGSTR1.h"
#include "gst/frmGSTR1CreditNoteList.h"
#include "gst/frmGSTR1A.h"
#include "gst/frmGSTR1B.h"
#include "gst/frmGSTR1NillRated.h"
#include "gst/frmGSTR2.h"
#include "gst/frmGSTR2HSNReport.h"
#include "gst/frmGSTR2UR.h"
#include "gst/frmGSTR2_DrNote.h"
#include "gst/frmGSTR2_NilRated.h"
#include "gst/frmGSTR3B.h"
#include "gst/frmGSTR3BAnnual.h"
#include "gst/frmGSTRegister.h"
#include "gst/frmGSTRegisterBillWise.h"
#include "gst/frmGSTRegisterDateWiseSale.h"
#include "gst/frmGSTReport1.h"
#include "gst/frmGSTReport2.h"
#include "gst/frmGSTSelfAuditPurchase.h"
#include "gst/frmGSTSelfAuditSale.h"
#include "gst/frmGSTSummary.h"
#include "gst/frmGSTR4.h"
#include "gst/frmGSTR8Comp.h"
#include "gst/frmGSTR9.h"
#include "gst/ReturnFiles.h"
#include "common/XlsxReader.h"
#include "support/TestEnv.h"
#include "support/WindowLayoutCheck.h"
#include "ui/controls/period/PeriodPanel.h"
#include "ui/grid/LynxGrid.h"

namespace month_end_windows_test {

using gst_test::ChooseEntry;

// The sums of a set of the month's tax rows.
struct Sums {
    double taxable = 0, igst = 0, cgst = 0, sgst = 0, cess = 0;
    double tax() const { return igst + cgst + sgst + cess; }
};

// An amount as a box or a cell shows it ("1,23,456.00", "-90.00", "").
double Amount(const QString &text)
{
    return QString(text).remove(QLatin1Char(',')).trimmed().toDouble();
}

class MonthEndWindowsTest : public month_end::MonthEndTest, public ::testing::WithParamInterface<QSize> {
protected:
    void SetUp() override
    {
        month_end::MonthEndTest::SetUp();
        if (HasFatalFailure())
            return;
        const month_end::Posted posted = month_end::PostMonth(gCompanyDb, from());
        ASSERT_TRUE(posted.errors.isEmpty()) << posted.errors.join(QLatin1Char('\n')).toStdString();
        MsgBox::History().clear();
        UrlOpener::History().clear();
        Facades::setTestMode(true);
        main = std::make_unique<MDIForm1>();
        main->resize(GetParam());
        main->show();
        main->MnuItemEnable();
        settle();
    }
    void TearDown() override
    {
        Windows::CloseAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        main.reset();
        Clock::setNow(QDateTime());
        month_end::MonthEndTest::TearDown();
    }

    // The walk's month.
    static QDate from() { return QDate(2025, 5, 1); }
    static QDate to() { return QDate(2025, 5, 31); }
    QString sizeText() const { return QStringLiteral("%1x%2").arg(GetParam().width()).arg(GetParam().height()); }

    static void settle()
    {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }
    static void key(QWidget *target, int k, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QKeyEvent press(QEvent::KeyPress, k, mods);
        QApplication::sendEvent(target, &press);
    }

    // The sums of the month's GST tax rows of the kinds and the condition.
    Sums books(const QString &kinds, const QString &condition = QStringLiteral("1 = 1")) const
    {
        QSqlQuery q = gCompanyDb.query(
            QStringLiteral("SELECT total(TaxableAmt), total(IGSTAmount), total(CGSTAmount), total(SGSTAmount), "
                           "total(AdditionalTaxAmount) + total(SpecialCessAmt) FROM VAT "
                           "WHERE EntryDate BETWEEN ? AND ? AND TaxSystem = 'GST' AND TransactionType IN (%1) AND (%2)")
                .arg(kinds, condition),
            {from().toString(Qt::ISODate), to().toString(Qt::ISODate)});
        Sums s;
        if (q.next())
            s = {q.value(0).toDouble(), q.value(1).toDouble(), q.value(2).toDouble(), q.value(3).toDouble(),
                 q.value(4).toDouble()};
        return s;
    }
    static QString saleKinds() { return QStringLiteral("'Sale'"); }
    static QString noteKinds() { return QStringLiteral("'Sale Return', 'Credit Note'"); }

    // Opens a GST Reports menu entry through the main window's menu.
    template <class T>
    T *fromMainMenu(const char *command)
    {
        EXPECT_TRUE(main->RunMenuCommand(QString::fromLatin1(command))) << command;
        settle();
        return Windows::Find<T>();
    }
    frmGSTReport1 *gstr1Menu() { return fromMainMenu<frmGSTReport1>("mnuGST(6)"); }
    frmGSTReport2 *gstr2Menu() { return fromMainMenu<frmGSTReport2>("mnuGST(8)"); }

    // The month typed into the period boxes, each closed with Enter.
    void typePeriod(QLineEdit *fromBox, QLineEdit *toBox)
    {
        for (auto [box, date] : {std::pair{fromBox, from()}, std::pair{toBox, to()}}) {
            box->setFocus();
            box->setText(date.toString(QStringLiteral("dd-MM-yyyy")));
            key(box, Qt::Key_Return);
        }
        settle();
    }

    // A section window chosen from a menu, the month set and OK pressed.
    template <class T>
    T *section(GstMenuWindow *menu, int code)
    {
        ChooseEntry(menu, code);
        settle();
        T *w = Windows::Find<T>();
        if (!w) {
            ADD_FAILURE() << "entry " << code << " opened no " << T::staticMetaObject.className();
            return nullptr;
        }
        typePeriod(w->txtFromDate, w->txtToDate);
        EXPECT_EQ(w->dtpFromDate->date(), from());
        EXPECT_EQ(w->dtpToDate->date(), to());
        w->cmdOK->click();
        settle();
        return w;
    }

    // The window in the main window's area: a PNG, no layout fault, no
    // message. `givesWay` names faults the window accepts by design.
    void looksRight(QWidget *w, const QString &name, const QString &givesWay = QString())
    {
        ASSERT_NE(w, nullptr) << name.toStdString();
        settle();
        SaveWindowPng(main.get(), QStringLiteral("month_end_%1_%2").arg(name, sizeText()));
        QStringList faults = WindowLayoutCheck::LayoutFaults(w, main->mdiArea()) + WindowLayoutCheck::ScrollFaults(w, false) +
                             WindowLayoutCheck::CaptionFaults(w) + cutTexts(w);
        if (w->windowTitle().trimmed().isEmpty())
            faults << QStringLiteral("the window has no title");
        if (!givesWay.isEmpty())
            faults.removeIf([&givesWay](const QString &f) { return f.contains(givesWay); });
        EXPECT_TRUE(faults.isEmpty()) << name.toStdString() << " at " << sizeText().toStdString() << ":\n  "
                                      << faults.join(QStringLiteral("\n  ")).toStdString();
        EXPECT_TRUE(MsgBox::History().empty()) << name.toStdString() << ": " << MsgBox::LastText().toStdString();
        MsgBox::History().clear();
    }

    // The list columns of the window too narrow for the texts they hold
    // (rules of dashes aside, which may be cut). A figure is never cut; a
    // text (a name, a GSTIN) only in a list too narrow for all its texts.
    static QStringList cutTexts(QWidget *w)
    {
        QStringList faults;
        for (QAbstractItemView *list : w->findChildren<QAbstractItemView *>()) {
            QHeaderView *header = nullptr;
            if (auto *table = qobject_cast<QTableView *>(list))
                header = table->horizontalHeader();
            else if (auto *tree = qobject_cast<QTreeView *>(list))
                header = tree->header();
            const QAbstractItemModel *m = list->model();
            if (!header || !list->isVisible() || !m)
                continue;
            struct Cut {
                QString line;
                bool figure;
            };
            QList<Cut> cuts;
            int needed = 0;
            for (int c = 0; c < header->count(); ++c) {
                if (header->isSectionHidden(c) || header->sectionSize(c) == 0)
                    continue;
                int widest = 0;
                QString widestText;
                bool figure = false;
                for (int r = 0; r < m->rowCount(); ++r) {
                    const QModelIndex i = m->index(r, c);
                    const QString text = m->data(i).toString();
                    if (QString(text).remove(QLatin1Char('-')).remove(QLatin1Char('=')).trimmed().isEmpty())
                        continue;
                    QFont font = list->font();
                    if (const QVariant f = m->data(i, Qt::FontRole); f.isValid())
                        font = f.value<QFont>();
                    const int need = QFontMetrics(font).horizontalAdvance(text) + 6;
                    if (need > widest) {
                        widest = need;
                        widestText = text;
                        const QVariant align = m->data(i, Qt::TextAlignmentRole);
                        figure = align.isValid() && (Qt::Alignment(align.toInt()) & Qt::AlignRight);
                    }
                }
                needed += widest;
                if (widest > header->sectionSize(c))
                    cuts.append({QStringLiteral("%1: column \"%2\" is %3 px for \"%4\" (%5 px)")
                                     .arg(list->objectName(), m->headerData(c, Qt::Horizontal).toString())
                                     .arg(header->sectionSize(c))
                                     .arg(widestText)
                                     .arg(widest),
                                 figure});
            }
            const bool roomForAll = needed <= list->viewport()->width();
            for (const Cut &cut : cuts)
                if (cut.figure || roomForAll)
                    faults << cut.line;
        }
        // The grids (the self audits') likewise.
        for (LynxGrid *grid : w->findChildren<LynxGrid *>()) {
            if (!grid->isVisible())
                continue;
            const QFontMetrics fm(grid->font());
            for (int c = 0; c < grid->Cols(); ++c) {
                if (!grid->ColVisible(c) || grid->ColumnWidthPx(c) == 0)
                    continue;
                for (int r = 0; r < grid->Rows(); ++r) {
                    const QString text = grid->CellText(r, c);
                    const int need = fm.horizontalAdvance(text) + 8;
                    if (need > grid->ColumnWidthPx(c)) {
                        faults << QStringLiteral("%1: column %2 is %3 px for \"%4\" (%5 px)")
                                      .arg(grid->objectName())
                                      .arg(c)
                                      .arg(grid->ColumnWidthPx(c))
                                      .arg(text)
                                      .arg(need);
                        break;
                    }
                }
            }
        }
        return faults;
    }

    // The sum of a column of the rows a window lists.
    static double columnSum(const QList<QStringList> &rows, int column)
    {
        double sum = 0;
        for (const QStringList &row : rows)
            sum += Amount(row.value(column));
        return sum;
    }

    // Keeps a file the walk wrote under build/test-output/gst/.
    QString keep(const QString &path, const QString &name) const
    {
        const QString dir = TestOutputDir() + QStringLiteral("/gst");
        QDir().mkpath(dir);
        const QString target = dir + QStringLiteral("/month-end-") + sizeText() + QLatin1Char('-') + name;
        QFile::remove(target);
        EXPECT_TRUE(QFile::copy(path, target)) << path.toStdString();
        if (name.endsWith(QLatin1String(".json"))) {
            QFile f(target);
            EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << target.toStdString();
            EXPECT_EQ(portal_layout::ReturnFileProblems(f.readAll()).join(QLatin1Char('\n')).toStdString(), "")
                << target.toStdString();
        }
        return target;
    }

    std::unique_ptr<MDIForm1> main;
};

#define EXPECT_AMOUNT(shown, expected) EXPECT_NEAR(Amount(shown), (expected), 0.005) << #shown

TEST_P(MonthEndWindowsTest, Gstr1SectionWindowsShowTheBooks)
{
    frmGSTReport1 *menu = gstr1Menu();
    ASSERT_NE(menu, nullptr);
    looksRight(menu, QStringLiteral("gstr1_menu"));
    // As narrow as the home screen's shortcut panel leaves the area on a
    // 1024-pixel screen, the menu still shows its entries without a sideways
    // scroll.
    menu->parentWidget()->resize(850, menu->parentWidget()->height());
    settle();
    EXPECT_LE(menu->Lv1->header()->length(), menu->Lv1->viewport()->width());
    SaveWindowPng(menu, QStringLiteral("month_end_gstr1_menu_narrow_%1").arg(sizeText()));

    const month_end::MonthFigures hand = month_end::ExpectedMonth();

    // B2B: every sale row to a registered party.
    auto *b2b = section<frmGSTR1>(menu, 4);
    const Sums registered = books(saleKinds(), QStringLiteral("InputTaxCredit = 'Y'"));
    ASSERT_NE(b2b, nullptr);
    EXPECT_GT(b2b->rows().size(), 0);
    EXPECT_NEAR(registered.taxable, hand.b2b.taxable, 0.005);
    EXPECT_NEAR(registered.igst, hand.b2b.igst, 0.005);
    EXPECT_AMOUNT(b2b->totals.at(1)->text(), registered.taxable);
    EXPECT_AMOUNT(b2b->totals.at(2)->text(), registered.igst);
    EXPECT_AMOUNT(b2b->totals.at(3)->text(), registered.cgst);
    EXPECT_AMOUNT(b2b->totals.at(4)->text(), registered.sgst);
    EXPECT_AMOUNT(b2b->totals.at(6)->text(), registered.tax());
    // The rows' tax column holds the tax alone.
    EXPECT_NEAR(columnSum(b2b->rows(), Gstr1Sections::B2bTotalTax), registered.tax(), 0.005);
    looksRight(b2b, QStringLiteral("b2b"));

    // B2C large: the inter-state bill to an unregistered party above the limit.
    auto *b2cl = section<frmGSTR1A>(menu, 5);
    const QString large = QStringLiteral("InputTaxCredit = 'N' AND Region = 'Central' AND TotalAmount > %1")
                              .arg(Gstr1Sections::B2clLimit(from()), 0, 'f', 2);
    const Sums b2clBooks = books(saleKinds(), large);
    ASSERT_NE(b2cl, nullptr);
    EXPECT_NEAR(b2clBooks.taxable, hand.b2cl.taxable, 0.005);
    EXPECT_AMOUNT(b2cl->totals.at(1)->text(), b2clBooks.taxable);
    EXPECT_AMOUNT(b2cl->totals.at(2)->text(), b2clBooks.igst);
    // Its heading names the limit the month's invoices are measured by.
    EXPECT_EQ(b2cl->Label1->text(), QStringLiteral("B2C Large Invoices > 1 Lac (Interstate)"));
    looksRight(b2cl, QStringLiteral("b2cl"));

    // B2C small: the supplies to unregistered parties, notes netted, the
    // large invoice left to its own window; the zero-rate rows go with the
    // tick, and without them the list is the return's B2C small.
    auto *b2cs = section<frmGSTR1B>(menu, 6);
    const Sums unregistered = books(saleKinds() + QLatin1Char(',') + noteKinds(), QStringLiteral("InputTaxCredit = 'N'"));
    ASSERT_NE(b2cs, nullptr);
    EXPECT_AMOUNT(b2cs->totals.at(0)->text(), unregistered.taxable - b2clBooks.taxable);
    EXPECT_AMOUNT(b2cs->totals.at(1)->text(), unregistered.igst - b2clBooks.igst);
    EXPECT_AMOUNT(b2cs->totals.at(2)->text(), unregistered.cgst);
    EXPECT_AMOUNT(b2cs->totals.at(3)->text(), unregistered.sgst);
    looksRight(b2cs, QStringLiteral("b2cs"));
    b2cs->chkZeroRate->setChecked(false);
    b2cs->cmdOK->click();
    settle();
    EXPECT_AMOUNT(b2cs->totals.at(0)->text(), hand.b2cs.taxable);
    EXPECT_AMOUNT(b2cs->totals.at(1)->text(), hand.b2cs.igst);
    EXPECT_AMOUNT(b2cs->totals.at(2)->text(), hand.b2cs.cgst);

    // Credit notes and sale returns to registered parties, shown positive.
    auto *cdnr = section<frmGSTCDNR>(menu, 7);
    const Sums notesRegistered = books(noteKinds(), QStringLiteral("InputTaxCredit = 'Y'"));
    ASSERT_NE(cdnr, nullptr);
    EXPECT_GT(cdnr->rows().size(), 0);
    EXPECT_NEAR(columnSum(cdnr->rows(), Gstr1Notes::CdnrTaxable), -notesRegistered.taxable, 0.005);
    EXPECT_NEAR(-notesRegistered.taxable, hand.cdnr.taxable, 0.005);
    looksRight(cdnr, QStringLiteral("cdnr"));

    auto *cdnur = section<frmGSTCDNUR>(menu, 8);
    looksRight(cdnur, QStringLiteral("cdnur"));

    // The HSN summary: the sales less the notes, every code.
    auto *hsn = section<frmGSTHSNDateWise>(menu, 9);
    const Sums outward = books(saleKinds() + QLatin1Char(',') + noteKinds());
    ASSERT_NE(hsn, nullptr);
    EXPECT_AMOUNT(hsn->totals.at(1)->text(), outward.taxable);
    EXPECT_AMOUNT(hsn->totals.at(2)->text(), outward.igst);
    EXPECT_AMOUNT(hsn->totals.at(3)->text(), outward.cgst);
    EXPECT_AMOUNT(hsn->totals.at(4)->text(), outward.sgst);
    looksRight(hsn, QStringLiteral("hsn"));

    // Documents issued: the month's bills with the deleted one as cancelled,
    // the numbers the last bill skipped in neither count and ending the
    // first run.
    auto *docs = section<frmGSTDocIssued>(menu, 12);
    ASSERT_NE(docs, nullptr);
    int bills = -1;
    for (int r = 0; r + 1 < docs->rows().size(); ++r)
        if (docs->cell(r, Gstr1Sections::DocsFrom) == QLatin1String("ST-1")) {
            bills = r;
            EXPECT_EQ(docs->cell(r, Gstr1Sections::DocsTo), QStringLiteral("ST-8"));
            EXPECT_EQ(docs->cell(r + 1, Gstr1Sections::DocsFrom), QStringLiteral("ST-11"));
            EXPECT_EQ(docs->cell(r + 1, Gstr1Sections::DocsTo), QStringLiteral("ST-11"));
            EXPECT_EQ(Amount(docs->cell(r, Gstr1Sections::DocsTotal)) + Amount(docs->cell(r + 1, Gstr1Sections::DocsTotal)),
                      hand.orderNumbers);
            EXPECT_EQ(Amount(docs->cell(r, Gstr1Sections::DocsCancelled)), hand.cancelled);
        }
    EXPECT_GE(bills, 0) << "no rows of the bills ST-1 to ST-8 and ST-11";
    looksRight(docs, QStringLiteral("docs"));

    // Nil rated and exempt: the four rows add up to the books.
    auto *nil = section<frmGSTR1NillRated>(menu, 13);
    ASSERT_NE(nil, nullptr);
    const Sums nilBooks = books(saleKinds(), QStringLiteral("ZeroTaxType = 'Nil Rated'"));
    const Sums exemptBooks = books(saleKinds(), QStringLiteral("ZeroTaxType = 'Exempt'"));
    EXPECT_NEAR(nilBooks.taxable, hand.nilRated, 0.005);
    EXPECT_NEAR(exemptBooks.taxable, hand.exempt, 0.005);
    EXPECT_NEAR(columnSum(nil->rows(), Gstr1Sections::NilNilRated), nilBooks.taxable, 0.005);
    EXPECT_NEAR(columnSum(nil->rows(), Gstr1Sections::NilExempted), exemptBooks.taxable, 0.005);
    looksRight(nil, QStringLiteral("nil"));

    // The date-wise HSN summary of the sales.
    auto *dateWise = section<frmGSTHSNSummary>(menu, 21);
    ASSERT_NE(dateWise, nullptr);
    EXPECT_AMOUNT(dateWise->totals.at(1)->text(), outward.taxable);
    looksRight(dateWise, QStringLiteral("hsn_datewise"));
}

// The filed return's halves agree: b2b + b2cl + b2cs - cdnr (+ cdnur) as the
// files take them is the month's outward taxable value; the HSN summary
// holds the same value.
TEST_P(MonthEndWindowsTest, Gstr1JsonAndWorkbookFromTheirWindows)
{
    Clock::setNow(QDateTime(QDate(2026, 1, 5), QTime(10, 0)));  // made in the next year
    frmGSTReport1 *menu = gstr1Menu();
    ASSERT_NE(menu, nullptr);

    ChooseEntry(menu, 1);
    settle();
    auto *json = Windows::Find<frmGSTJSON>();
    ASSERT_NE(json, nullptr);
    json->SetPeriodButton((from().month() + 8) % 12);
    EXPECT_EQ(json->dtpFromDate->date(), from());
    EXPECT_EQ(json->dtpToDate->date(), to());
    looksRight(json, QStringLiteral("gstr1_json"));
    MsgBox::ScriptAnswer(MsgBox::vbNo);  // not opened
    json->cmdGenerateJSON->click();
    settle();
    ASSERT_EQ(MsgBox::History().size(), 1u) << MsgBox::LastText().toStdString();
    EXPECT_TRUE(MsgBox::History().back().text.startsWith(QStringLiteral("JSON File Sucessfully Created")))
        << MsgBox::LastText().toStdString();
    MsgBox::History().clear();
    const QStringList written = QDir(ProgramFolder::path(QStringLiteral("JSON"))).entryList({"GSTR1_*.json"}, QDir::Files);
    ASSERT_EQ(written.size(), 1);
    // Named after the month filed, whatever the day it is made.
    EXPECT_TRUE(written.first().endsWith(QStringLiteral("_May-2025.json"))) << written.first().toStdString();
    const QString kept = keep(ProgramFolder::path(QStringLiteral("JSON")) + QLatin1Char('/') + written.first(), QStringLiteral("GSTR1.json"));
    QFile f(kept);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QJsonObject doc = QJsonDocument::fromJson(f.readAll()).object();
    EXPECT_EQ(doc.value(QStringLiteral("fp")).toString(), to().toString(QStringLiteral("MMyyyy")));
    for (const char *part : {"b2b", "b2cl", "b2cs", "cdnr", "hsn", "nil", "doc_issue"})
        EXPECT_TRUE(doc.contains(QLatin1String(part))) << part;
    // The file's documents issued are the window's: the deleted bill alone cancelled.
    const QJsonArray runs = doc.value(QStringLiteral("doc_issue")).toObject().value(QStringLiteral("doc_det")).toArray()
                                .at(0).toObject().value(QStringLiteral("docs")).toArray();
    const QJsonObject bills = runs.at(0).toObject(), last = runs.at(1).toObject();
    const month_end::MonthFigures hand = month_end::ExpectedMonth();
    EXPECT_EQ(bills.value(QStringLiteral("from")).toString() + QLatin1Char('-') + bills.value(QStringLiteral("to")).toString(),
              QStringLiteral("ST-1-ST-8"));
    EXPECT_EQ(last.value(QStringLiteral("from")).toString() + QLatin1Char('-') + last.value(QStringLiteral("to")).toString(),
              QStringLiteral("ST-11-ST-11"));
    EXPECT_EQ(bills.value(QStringLiteral("totnum")).toInt() + last.value(QStringLiteral("totnum")).toInt(), hand.orderNumbers);
    EXPECT_EQ(bills.value(QStringLiteral("cancel")).toInt(), hand.cancelled);
    // The notice stands under the period; "&Close" closes the window.
    EXPECT_TRUE(json->Label2->isVisible());
    EXPECT_TRUE(json->Label2->text().startsWith(QStringLiteral("Step of rewrite books")));
    ASSERT_TRUE(json->cmdClose->isVisible());
    EXPECT_EQ(json->cmdClose->text(), QStringLiteral("&Close"));
    json->cmdClose->click();
    settle();
    EXPECT_EQ(Windows::Find<frmGSTJSON>(), nullptr);

    ChooseEntry(menu, 2);
    settle();
    auto *book = Windows::Find<frmGSTExcelWorkbook>();
    ASSERT_NE(book, nullptr);
    book->SetPeriodButton((from().month() + 8) % 12);
    looksRight(book, QStringLiteral("gstr1_workbook"));
    MsgBox::ScriptAnswer(MsgBox::vbNo);  // no freezing of the books
    book->cmdGenerateJSON->click();
    settle();
    ASSERT_TRUE(book->fraPrint->isVisible());
    looksRight(book, QStringLiteral("gstr1_workbook_formats"));
    // The window shows the real folder its workbooks go to.
    const QString year = ReturnFiles::YearFolder(ProgramFolder::root(), gCompanyNameText, gFYCode);
    EXPECT_EQ(book->findChild<QLabel *>(QStringLiteral("Label6"))->text(),
              QStringLiteral("Workbooks are written in \"%1\"").arg(QDir::toNativeSeparators(year)));
    // Every format button writes a file of its own into the month's folder,
    // and names it to the user with its path.
    const QString folder = ReturnFiles::PeriodFolder(ProgramFolder::root(), gCompanyNameText, gFYCode, to());
    QStringList paths;
    for (int button : {0, 2, 3, 4}) {
        MsgBox::History().clear();
        book->cmdExcel[button]->click();
        settle();
        ASSERT_EQ(MsgBox::History().size(), 1u) << button;
        const QString told = MsgBox::History().back().text;
        ASSERT_TRUE(told.startsWith(QStringLiteral("The file has been written:\r"))) << told.toStdString();
        const QString path = told.section(QLatin1Char('\r'), 1);
        EXPECT_EQ(QFileInfo(path).absolutePath(), folder) << button;
        EXPECT_TRUE(QFileInfo(path).isFile()) << path.toStdString();
        paths << path;
    }
    EXPECT_EQ(QDir(folder).entryList({"GSTR1_*.xlsx"}, QDir::Files).size(), 4) << paths.join(QLatin1Char('\n')).toStdString();
    keep(paths.first(), QStringLiteral("GSTR1.xlsx"));
    MsgBox::History().clear();
}

TEST_P(MonthEndWindowsTest, Gstr3bShowsTheBooksAndWritesItsFiles)
{
    Clock::setNow(QDateTime(to().addDays(5), QTime(10, 0)));
    auto *w = fromMainMenu<frmGSTR3B>("mnuGST(1)");
    ASSERT_NE(w, nullptr);
    w->SetPeriodButton((from().month() + 8) % 12);
    looksRight(w, QStringLiteral("gstr3b_period"));
    w->cmdOK1->click();
    settle();
    ASSERT_FALSE(w->lines().isEmpty()) << MsgBox::LastText().toStdString();
    looksRight(w, QStringLiteral("gstr3b"));

    const Gstr3b::Figures f = Gstr3b::Gstr3bFigures(gCompanyDb, from(), to());
    // 3.1(a): the taxable sales less the notes, zero-tax kinds apart.
    const Sums taxableOut = books(saleKinds() + QLatin1Char(',') + noteKinds(),
                                  QStringLiteral("coalesce(ZeroTaxType, '') = ''"));
    EXPECT_NEAR(f.osupDet.taxable, taxableOut.taxable, 0.005);
    EXPECT_NEAR(f.osupDet.igst, taxableOut.igst, 0.005);
    EXPECT_NEAR(f.osupDet.cgst + f.osupDet.sgst, taxableOut.cgst + taxableOut.sgst, 0.005);
    // 3.1(c): nil rated and exempt.
    const Sums nilExempt = books(saleKinds() + QLatin1Char(',') + noteKinds(),
                                 QStringLiteral("ZeroTaxType IN ('Nil Rated', 'Exempt')"));
    EXPECT_NEAR(f.osupNilExmp.taxable, nilExempt.taxable, 0.005);
    // 3.1(d) and ITC: the purchase side's reverse charge, every purchase and expense tax.
    const QString inward = QStringLiteral("'Purchase', 'Exp. Voucher', 'Purchase Return', 'Debit Note'");
    const Sums reverse = books(QStringLiteral("'Purchase', 'Exp. Voucher'"), QStringLiteral("TaxationType = 'Unregistered Dealer'"));
    const month_end::MonthFigures hand = month_end::ExpectedMonth();
    EXPECT_NEAR(reverse.taxable, hand.itcReverseCharge.taxable, 0.005);
    EXPECT_NEAR(f.isupRev.taxable, reverse.taxable, 0.005);
    EXPECT_NEAR(f.itcReverseCharge.igst + f.itcReverseCharge.cgst + f.itcReverseCharge.sgst,
                reverse.igst + reverse.cgst + reverse.sgst, 0.005);
    const Sums itc = books(inward);
    EXPECT_NEAR(itc.igst, hand.itcAll.igst, 0.005);
    EXPECT_NEAR(itc.cgst, hand.itcAll.cgst, 0.005);
    EXPECT_NEAR(f.itcAllKinds.igst, itc.igst, 0.005);
    EXPECT_NEAR(f.itcAllKinds.cgst, itc.cgst, 0.005);
    EXPECT_NEAR(f.itcAllKinds.sgst, itc.sgst, 0.005);
    // The statement shows those figures.
    const QString shown = w->ShownLines().join(QLatin1Char('\n'));
    for (double v : {f.osupDet.taxable, f.osupDet.igst, f.osupNilExmp.taxable, f.isupRev.taxable, f.itcAllKinds.igst})
        EXPECT_TRUE(shown.contains(Gstr3b::AmountText(v))) << Gstr3b::AmountText(v).toStdString() << " not in\n" << shown.toStdString();

    // The window shows the real folder its workbooks go to.
    EXPECT_EQ(w->findChild<QLabel *>(QStringLiteral("Label6"))->text(),
              QStringLiteral("Workbooks are written in \"%1\"")
                  .arg(QDir::toNativeSeparators(ReturnFiles::YearFolder(ProgramFolder::root(), gCompanyNameText, gFYCode))));
    // F3 writes the government workbook, named to the user with its path,
    // into the month's folder the GSTR-1 workbooks share.
    key(w, Qt::Key_F3);
    settle();
    const QString folder = ReturnFiles::PeriodFolder(ProgramFolder::root(), gCompanyNameText, gFYCode, to());
    EXPECT_EQ(w->txtPathName->text(), folder + QLatin1Char('/'));
    const QStringList books3b = QDir(folder).entryList({"*.xlsx"}, QDir::Files);
    ASSERT_EQ(books3b.size(), 1) << w->txtPathName->text().toStdString() << " " << MsgBox::LastText().toStdString();
    ASSERT_EQ(MsgBox::History().size(), 1u);
    EXPECT_EQ(MsgBox::LastText(), ReturnFiles::WrittenText(folder + QLatin1Char('/') + books3b.first()));
    // Named by the month filed, as the JSON file's return period.
    EXPECT_TRUE(books3b.first().endsWith(QStringLiteral("_May-2025.xlsx"))) << books3b.first().toStdString();
    keep(folder + QLatin1Char('/') + books3b.first(), QStringLiteral("GSTR3B.xlsx"));
    // The other two books of the period sit beside it under names of their own.
    EXPECT_FALSE(w->GetExportToSmartGSTExcel().isEmpty()) << MsgBox::LastText().toStdString();
    EXPECT_FALSE(w->GetExportToCompuTax().isEmpty()) << MsgBox::LastText().toStdString();
    EXPECT_EQ(QDir(folder).entryList({"*.xlsx"}, QDir::Files).size(), 3);
    MsgBox::History().clear();
    MsgBox::ScriptAnswer(MsgBox::vbNo);
    const QString json = w->GetGenrateJSON();
    ASSERT_FALSE(json.isEmpty()) << MsgBox::LastText().toStdString();
    keep(json, QStringLiteral("GSTR3B.json"));
    MsgBox::History().clear();
    looksRight(w, QStringLiteral("gstr3b_after_files"));
}

// The annual summary's two headings read as two: a gap of some letters
// between the end of the first and the start of the second.
TEST_P(MonthEndWindowsTest, AnnualSummaryHeadingsStandApart)
{
    auto *w = fromMainMenu<frmGSTR3BAnnual>("mnuGST(2)");
    ASSERT_NE(w, nullptr);
    looksRight(w, QStringLiteral("gstr3b_annual"));
    const int firstEnds = w->lblHeader->x() + w->lblHeader->fontMetrics().horizontalAdvance(w->lblHeader->text());
    EXPECT_GE(w->lblHeader1->x() - firstEnds, 2 * w->lblHeader->fontMetrics().averageCharWidth())
        << "\"" << w->lblHeader->text().toStdString() << "\" ends at " << firstEnds << ", \""
        << w->lblHeader1->text().toStdString() << "\" starts at " << w->lblHeader1->x();
}

TEST_P(MonthEndWindowsTest, GstSummaryShowsTheBooks)
{
    auto *w = fromMainMenu<frmGSTSummary>("mnuGST(4)");
    ASSERT_NE(w, nullptr);
    typePeriod(w->period->txtFromDate, w->period->txtToDate);
    w->cmdOK->click();
    settle();
    const GstSummary::Result r = GstSummary::Compute(gCompanyDb, from(), to());
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(w->txtV[i]->text(), r.boxes[size_t(i)]) << i;
    // Purchases (reverse charge in them) and sales, notes netted, with their
    // tax, and the balance to pay.
    const Sums purchases = books(GstKinds::kPurchaseList);
    const Sums sales = books(GstKinds::kSaleList);
    EXPECT_AMOUNT(w->txtV[0]->text(), purchases.taxable);
    EXPECT_AMOUNT(w->txtV[1]->text(), purchases.tax());
    EXPECT_AMOUNT(w->txtV[2]->text(), sales.taxable);
    // The reverse-charge tax is owed as output tax as well as credited.
    const Sums reverse = books(GstKinds::kPurchaseList, QStringLiteral("TaxationType = 'Unregistered Dealer'"));
    EXPECT_GT(reverse.tax(), 0);
    EXPECT_AMOUNT(w->txtV[3]->text(), sales.tax() + reverse.tax());
    EXPECT_AMOUNT(w->txtV[4]->text(), sales.tax() - (purchases.tax() - reverse.tax()));
    EXPECT_GT(w->lv1->topLevelItemCount(), 0);
    looksRight(w, QStringLiteral("gst_summary"));
    // The printing panel takes its room from the list, which still shows
    // every line's caption whole.
    w->cmdPrint->click();
    settle();
    ASSERT_TRUE(w->fraPrint->isVisible());
    looksRight(w, QStringLiteral("gst_summary_print_panel"));
}

// The exports follow the period the rows were loaded for, not the pickers
// moved after the load: a section window's sheet, the HSN quantity register's
// heading and the GST summary's file names.
TEST_P(MonthEndWindowsTest, ExportsFollowThePeriodLoaded)
{
    const QDate otherFrom(2025, 4, 1), otherTo(2025, 4, 30);
    frmGSTReport1 *menu = gstr1Menu();
    ASSERT_NE(menu, nullptr);
    auto *b2b = section<frmGSTR1>(menu, 4);
    ASSERT_NE(b2b, nullptr);
    ASSERT_GT(b2b->rows().size(), 0);
    b2b->dtpFromDate->setDate(otherFrom);
    b2b->dtpToDate->setDate(otherTo);
    looksRight(b2b, QStringLiteral("b2b_pickers_moved"));
    b2b->cmdxlsx->click();
    settle();
    ASSERT_EQ(MsgBox::History().size(), 1u);
    const QString sheet = MsgBox::LastText().section(QLatin1Char('\r'), 1);
    EXPECT_EQ(XlsxReader(sheet).text(2, 1), QStringLiteral("Period: 01-05-2025 To 31-05-2025"));
    MsgBox::History().clear();

    auto *qty = section<frmGSTHSNQtySummary>(menu, 22);
    ASSERT_NE(qty, nullptr);
    ASSERT_GT(qty->rows().size(), 0);
    qty->dtpFromDate->setDate(otherFrom);
    qty->dtpToDate->setDate(otherTo);
    qty->cmdExcel->click();
    settle();
    ASSERT_EQ(MsgBox::History().size(), 1u);
    const QString register_ = MsgBox::LastText().section(QLatin1Char('\r'), 1);
    EXPECT_EQ(XlsxReader(register_).text(2, 1), QStringLiteral("GST HSN QTY WISE SUMMARY FROM 01-05-2025 To 31-05-2025"));
    MsgBox::History().clear();
    looksRight(qty, QStringLiteral("hsn_qty_pickers_moved"));

    auto *summary = fromMainMenu<frmGSTSummary>("mnuGST(4)");
    ASSERT_NE(summary, nullptr);
    typePeriod(summary->period->txtFromDate, summary->period->txtToDate);
    summary->cmdOK->click();
    settle();
    summary->period->dtpToDate->setDate(QDate(2025, 6, 30));
    looksRight(summary, QStringLiteral("gst_summary_pickers_moved"));
    summary->cmdPrint->click();
    settle();
    summary->cmdExcel[1]->click();
    settle();
    ASSERT_EQ(MsgBox::History().size(), 1u) << MsgBox::LastText().toStdString();
    const QString file = QFileInfo(MsgBox::LastText().section(QLatin1Char('\r'), 1)).fileName();
    EXPECT_TRUE(file.contains(QStringLiteral("_May25_"))) << file.toStdString();
    EXPECT_TRUE(MsgBox::LastText().contains(QStringLiteral("/May/"))) << MsgBox::LastText().toStdString();
    MsgBox::History().clear();
    // A picture of the panel open (its fit is checked with the window's own walk).
    SaveWindowPng(main.get(), QStringLiteral("month_end_gst_summary_excel_%1").arg(sizeText()));
}

// The composition and annual returns write their workbooks into the
// period's folder of the return files and name each to the user with its
// path; the GSTR-4 notes tab lists the inward notes alone.
TEST_P(MonthEndWindowsTest, CompositionAndAnnualReturnsWriteIntoTheReturnFolder)
{
    const QStringList posted = month_end::PostInwardNote(gCompanyDb, from());
    ASSERT_TRUE(posted.isEmpty()) << posted.join(QLatin1Char('\n')).toStdString();
    const QString folder = ReturnFiles::PeriodFolder(ProgramFolder::root(), gCompanyNameText, gFYCode, to());
    auto written = [&](const QString &path, const char *what) {
        EXPECT_FALSE(path.isEmpty()) << what << ": " << MsgBox::LastText().toStdString();
        EXPECT_EQ(QFileInfo(path).absolutePath(), folder) << what;
        EXPECT_EQ(MsgBox::LastText(), ReturnFiles::WrittenText(path)) << what;
        EXPECT_EQ(UrlOpener::History().back(), folder) << what;
        MsgBox::History().clear();
    };

    auto *g4 = fromMainMenu<frmGSTR4>("mnuGST(12)");
    ASSERT_NE(g4, nullptr);
    typePeriod(g4->period->txtFromDate, g4->period->txtToDate);
    g4->cmd2->click();
    settle();
    // The debit note to the mill; the shop's credit note to Style House is outward.
    ASSERT_EQ(g4->Lv2->topLevelItemCount(), 1);
    EXPECT_EQ(g4->Lv2->topLevelItem(0)->text(1), QString::fromLatin1(month_end::kMumbaiMillsGstin));
    looksRight(g4, QStringLiteral("gstr4_notes"));
    g4->cmd1->click();
    settle();
    written(g4->cmdExcel_Click(), "GSTR-4");
    Windows::Close(g4);
    settle();

    auto *cmp = fromMainMenu<frmGSTR8Comp>("mnuGST(14)");
    ASSERT_NE(cmp, nullptr);
    typePeriod(cmp->period->txtFromDate, cmp->period->txtToDate);
    cmp->cmdOK->click();
    settle();
    looksRight(cmp, QStringLiteral("cmp08"));
    written(cmp->GetExportToExcel(), "CMP-08");
    Windows::Close(cmp);
    settle();

    auto *g9 = fromMainMenu<frmGSTR9>("mnuGST(16)");
    ASSERT_NE(g9, nullptr);
    typePeriod(g9->period->txtFromDate, g9->period->txtToDate);
    written(g9->cmdExport_Click(), "GSTR-9");
    // A picture only: the fit of the annual return's grid is not this test's.
    SaveWindowPng(main.get(), QStringLiteral("month_end_gstr9_%1").arg(sizeText()));
    // Three returns, three files of their own in one folder.
    EXPECT_EQ(QDir(folder).entryList({"*.xlsx"}, QDir::Files).size(), 3);
}

TEST_P(MonthEndWindowsTest, Gstr2WindowsShowTheBooks)
{
    frmGSTReport2 *menu = gstr2Menu();
    ASSERT_NE(menu, nullptr);
    looksRight(menu, QStringLiteral("gstr2_menu"));

    // Purchases and expense vouchers: registered suppliers in B2B, the
    // others apart; the notes, the nil-rated inward supplies and the HSN
    // summary of them all.
    const QString bought = QStringLiteral("'Purchase', 'Exp. Voucher'");
    auto *b2b = section<frmGSTR2>(menu, 1);
    ASSERT_NE(b2b, nullptr);
    const Sums registered = books(bought, QStringLiteral("InputTaxCredit = 'Y'"));
    EXPECT_GT(b2b->rows().size(), 0);
    EXPECT_NEAR(columnSum(b2b->rows(), Gstr2Sections::B2bTaxable), registered.taxable, 0.005);
    EXPECT_NEAR(columnSum(b2b->rows(), Gstr2Sections::B2bIgst), registered.igst, 0.005);
    EXPECT_NEAR(columnSum(b2b->rows(), Gstr2Sections::B2bCgst), registered.cgst, 0.005);
    // Nineteen columns of texts and figures shown whole leave the one-word
    // headings of two narrow columns a few pixels short on the smaller screen.
    looksRight(b2b, QStringLiteral("gstr2_b2b"),
               GetParam().width() < 1366 ? QStringLiteral("QTableView 'Lvw1': the heading") : QString());

    auto *ur = section<frmGSTR2UR>(menu, 2);
    ASSERT_NE(ur, nullptr);
    const Sums unregistered = books(bought, QStringLiteral("InputTaxCredit = 'N'"));
    EXPECT_NEAR(columnSum(ur->rows(), Gstr2Sections::B2bTaxable), unregistered.taxable, 0.005);
    looksRight(ur, QStringLiteral("gstr2_unregistered"));

    looksRight(section<frmGSTR2_DrNote>(menu, 5), QStringLiteral("gstr2_notes"));

    auto *nil = section<frmGSTR2_NilRated>(menu, 7);
    ASSERT_NE(nil, nullptr);
    EXPECT_NEAR(columnSum(nil->rows(), Gstr2Sections::NilNilRated),
                books(bought, QStringLiteral("ZeroTaxType = 'Nil Rated'")).taxable, 0.005);
    EXPECT_NEAR(columnSum(nil->rows(), Gstr2Sections::NilExempted),
                books(bought, QStringLiteral("ZeroTaxType = 'Exempt'")).taxable, 0.005);
    looksRight(nil, QStringLiteral("gstr2_nil"));

    auto *hsn = section<frmGSTR2HSNReport>(menu, 8);
    ASSERT_NE(hsn, nullptr);
    EXPECT_NEAR(columnSum(hsn->rows(), Gstr2Sections::HsnTaxable),
                books(bought + QStringLiteral(", 'Purchase Return', 'Debit Note'")).taxable, 0.005);
    looksRight(hsn, QStringLiteral("gstr2_hsn"));
}

// The registers of both menus load the month, fit the screen and show
// their texts whole (their figures are checked against the books with the
// returns' own).
TEST_P(MonthEndWindowsTest, RegistersLoadTheMonthAndFit)
{
    frmGSTReport1 *menu1 = gstr1Menu();
    ASSERT_NE(menu1, nullptr);
    auto walk = [this](GstSectionWindow *w, const char *name) {
        SCOPED_TRACE(name);
        ASSERT_NE(w, nullptr);
        EXPECT_GT(w->rows().size(), 0);
        looksRight(w, QString::fromLatin1(name));
        Windows::Close(w);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    walk(section<frmGSTRegister>(menu1, 15), "register_sale");
    walk(section<frmGSTRegisterBillWise>(menu1, 16), "register_sale_bills");
    walk(section<frmGSTRegisterDateWiseSale>(menu1, 17), "register_sale_dates");
    walk(section<frmGSTR1CreditNoteList>(menu1, 19), "register_credit_notes");
    walk(section<frmGSTHSNQtySummary>(menu1, 22), "register_sale_hsn_qty");
    frmGSTReport2 *menu2 = gstr2Menu();
    ASSERT_NE(menu2, nullptr);
    walk(section<frmGSTRegister>(menu2, 10), "register_purchase");
    walk(section<frmGSTRegisterDateWiseSale>(menu2, 13), "register_purchase_dates");
    walk(section<frmGSTRegisterBillWise>(menu2, 16), "register_purchase_bills");
}

TEST_P(MonthEndWindowsTest, SelfAuditsListEveryBill)
{
    struct Audit {
        int menu, code;
        GstSelfAudit::Side side;
        const char *name;
    };
    for (const Audit &a : {Audit{1, 23, GstSelfAudit::Side::Sale, "self_audit_sale"},
                           Audit{2, 14, GstSelfAudit::Side::Purchase, "self_audit_purchase"}}) {
        SCOPED_TRACE(a.name);
        GstMenuWindow *menu = a.menu == 1 ? static_cast<GstMenuWindow *>(gstr1Menu()) : gstr2Menu();
        ASSERT_NE(menu, nullptr);
        ChooseEntry(menu, a.code);
        settle();
        GstSelfAuditWindow *w = a.side == GstSelfAudit::Side::Sale
                                    ? static_cast<GstSelfAuditWindow *>(Windows::Find<frmGSTSelfAuditSale>())
                                    : Windows::Find<frmGSTSelfAuditPurchase>();
        ASSERT_NE(w, nullptr);
        typePeriod(w->period->txtFromDate, w->period->txtToDate);
        w->cmdOK->click();
        settle();
        const QList<GstSelfAudit::Line> lines = GstSelfAudit::Load(gCompanyDb, a.side, from(), to());
        EXPECT_GT(lines.size(), 0);
        EXPECT_EQ(w->lines().size(), lines.size());
        // The audit's columns are sized to its bills' texts (a GSTIN, a bill
        // number), which fill the grid at these widths: a short heading
        // beside them gives way rather than a GSTIN.
        looksRight(w, QString::fromLatin1(a.name), QStringLiteral("LynxGrid 'Grid': the heading"));
        Windows::Close(w);
        settle();
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, MonthEndWindowsTest, ::testing::Values(QSize(1366, 768), QSize(1024, 768)),
                         [](const ::testing::TestParamInfo<QSize> &info) {
                             return "at" + std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
                         });

}  // namespace month_end_windows_test
