// The portal files of two GST filings on a shop's books posted through the
// program's own saves: a monthly filer's month and a quarterly filer's
// quarter (April to June 2025, filed as June). Every file written is kept
// in the test output's gst/ folder; each must hold the layout the portal
// takes, carry the figures of the return windows' loaders and of the books,
// and the quarter's figures must be the sums of its three months.
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListView>
#include <QtWidgets/QPushButton>
#include <cmath>
#include <map>

#include "GstMenuChoice.h"
#include "MonthEndBooks.h"
#include "app/MenuTable.h"
#include "app/WindowCommands.h"
#include "PortalJsonLayout.h"
#include "common/Facades.h"
#include "common/ProgramFolder.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "company/modCompanyScan.h"
#include "gst/Gstr1Filing.h"
#include "gst/Gstr1Sections.h"
#include "gst/Gstr3bExport.h"
#include "gst/HsnSummaries.h"
#include "gst/frmGSTJSON.h"
#include "gst/frmGSTR3B.h"
#include "gst/frmGSTReport1.h"
#include "ui/controls/period/PeriodPanel.h"

namespace filing_json_walk_test {

using namespace month_end;
using Sums = std::map<QString, double>;

// A file that can't be opened gives empty bytes, the same as an empty file. The tests notice this
// later, through the layout checks or a check for emptiness.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Keeps a file in the test output's gst/ folder as <test>_<name>.json.
void keep(const QByteArray &bytes, const QString &name)
{
    // The running test's name goes into the file name, so that two tests keeping a file of the
    // same name don't overwrite each other. It is only available while a test runs.
    const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
    const QString dir = TestOutputDir() + QStringLiteral("/gst");
    QDir().mkpath(dir);
    QFile f(dir + QLatin1Char('/') + QString::fromLatin1(info->name()) + QLatin1Char('_') + name + QStringLiteral(".json"));
    // A failed assertion leaves keep() but not the calling test, which carries on with its own
    // checks.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << f.fileName().toStdString();
    f.write(bytes);
    // Keeping a file also checks it, so each file in the output folder has been through the
    // general layout rules, whichever test wrote it.
    EXPECT_EQ(portal_layout::ReturnFileProblems(bytes).join(QLatin1Char('\n')).toStdString(), "") << name.toStdString();
}

// Bytes that are not a JSON object give an empty object. Lookups in it then yield empty values,
// and the comparisons fail instead of crashing.
QJsonObject objectOf(const QByteArray &bytes)
{
    return QJsonDocument::fromJson(bytes).object();
}

// Compared with "", a list of problems fails with its full text in the output, one per line; a
// mere count would not say what is wrong.
std::string problems(const QStringList &list)
{
    return list.join(QLatin1Char('\n')).toStdString();
}

double paise(double v)
{
    return std::round(v * 100) / 100;
}

// Gives one spelling per rate, so that 5 and 5.0 land under the same key "5". A missing rate reads
// as "0".
QString rateText(const QJsonValue &v)
{
    return QString::number(v.toDouble());
}

// Adds to what the key already holds; a new key starts at 0. A head missing from the object adds 0
// but still creates its key, so later at() calls find it.
void addHeads(Sums &s, const QString &prefix, const QJsonObject &o)
{
    for (const char *head : {"txval", "iamt", "camt", "samt", "csamt"})
        s[prefix + QLatin1Char('/') + QLatin1String(head)] += o.value(QLatin1String(head)).toDouble();
}

// The summable figures of a GSTR-1 file: tax by section and rate, B2C
// small by place and rate, nil-rated by kind, HSN by code and rate (both
// halves together, so months before and after the split compare), and the
// documents issued by nature.
Sums gstr1Sums(const QJsonObject &root)
{
    // The number of parts in a key matters to acrossRates, which tells the sections apart by it:
    // "b2b/5/txval" has three, "b2cs/27/5/txval" and an HSN key have four.
    Sums s;
    // Shared by the three sections that nest parties, documents and items. Only the names of the
    // section and of its inner list differ.
    auto invoices = [&](const char *section, const char *list) {
        for (const QJsonValue &party : root.value(QLatin1String(section)).toArray())
            for (const QJsonValue &inv : party.toObject().value(QLatin1String(list)).toArray()) {
                s[QStringLiteral("%1/count").arg(QLatin1String(section))] += 1;
                // The value belongs to the document and is added once, outside the item loop.
                // Inside it, a bill with two rates would count twice.
                s[QStringLiteral("%1/val").arg(QLatin1String(section))] += inv.toObject().value(QLatin1String("val")).toDouble();
                for (const QJsonValue &it : inv.toObject().value(QLatin1String("itms")).toArray()) {
                    const QJsonObject det = it.toObject().value(QLatin1String("itm_det")).toObject();
                    // An item at 5% in b2b adds to "b2b/5/txval" and the other four heads, so
                    // bills of different parties add up by rate.
                    addHeads(s, QStringLiteral("%1/%2").arg(QLatin1String(section), rateText(det.value(QLatin1String("rt")))), det);
                }
            }
    };
    invoices("b2b", "inv");
    invoices("b2cl", "inv");
    // Notes sit under "nt" instead of "inv". Their figures are added as positive amounts here;
    // whoever nets them against sales must subtract.
    invoices("cdnr", "nt");
    // These rows have no parties or documents, just place and rate, so each row goes straight to
    // its key.
    for (const QJsonValue &v : root.value(QLatin1String("b2cs")).toArray()) {
        const QJsonObject o = v.toObject();
        addHeads(s, QStringLiteral("b2cs/%1/%2").arg(o.value(QLatin1String("pos")).toString(), rateText(o.value(QLatin1String("rt")))), o);
    }
    // Keys take the form "nil/INTRAB2C/nil_amt", with the kind of supply in the middle.
    for (const QJsonValue &v : root.value(QLatin1String("nil")).toObject().value(QLatin1String("inv")).toArray()) {
        const QJsonObject o = v.toObject();
        for (const char *field : {"expt_amt", "nil_amt", "ngsup_amt"})
            s[QStringLiteral("nil/%1/%2").arg(o.value(QLatin1String("sply_ty")).toString(), QLatin1String(field))] +=
                o.value(QLatin1String(field)).toDouble();
    }
    const QJsonObject hsn = root.value(QLatin1String("hsn")).toObject();
    // The name of the half is left out of the key. A code found in both hsn_b2b and hsn_b2c adds
    // up under one key, as it does when the summary is a single list.
    for (const QString &half : hsn.keys())
        for (const QJsonValue &v : hsn.value(half).toArray()) {
            const QJsonObject o = v.toObject();
            const QString key = QStringLiteral("hsn/%1/%2").arg(o.value(QLatin1String("hsn_sc")).toString(), rateText(o.value(QLatin1String("rt"))));
            addHeads(s, key, o);
            // Quantity is not one of the tax heads and is added separately.
            s[key + QStringLiteral("/qty")] += o.value(QLatin1String("qty")).toDouble();
        }
    // Several number ranges of one nature add up: ranges of 10 and 5 documents give
    // "docs/1/totnum" = 15. This lets three months' ranges be compared with those of a quarter.
    for (const QJsonValue &v : root.value(QLatin1String("doc_issue")).toObject().value(QLatin1String("doc_det")).toArray()) {
        const QJsonObject n = v.toObject();
        for (const QJsonValue &r : n.value(QLatin1String("docs")).toArray())
            for (const char *field : {"totnum", "cancel", "net_issue"})
                s[QStringLiteral("docs/%1/%2").arg(n.value(QLatin1String("doc_num")).toInt()).arg(QLatin1String(field))] +=
                    r.toObject().value(QLatin1String(field)).toDouble();
    }
    return s;
}

// Every number of a GSTR-3B file by its path; list rows are named by their
// "ty" or "pos", so that files of different periods line up.
void flatten(const QJsonValue &v, const QString &path, Sums &s)
{
    // Adds instead of assigning, so two rows with the same name in one list are summed and neither
    // is lost. Texts, such as the GSTIN or the period, match none of the branches and are skipped.
    if (v.isDouble()) {
        s[path] += v.toDouble();
    } else if (v.isObject()) {
        const QJsonObject o = v.toObject();
        for (const QString &key : o.keys())
            flatten(o.value(key), path + QLatin1Char('.') + key, s);
    } else if (v.isArray()) {
        const QJsonArray a = v.toArray();
        for (qsizetype i = 0; i < a.size(); ++i) {
            // An element that is not an object gives an empty one here, has neither "ty" nor
            // "pos", and is named by its index. A row with "ty" ISRC gives a path such as
            // ".itc_elg.itc_avl[ISRC].camt".
            const QJsonObject o = a.at(i).toObject();
            const QString name = o.contains(QLatin1String("ty"))    ? o.value(QLatin1String("ty")).toString()
                                 : o.contains(QLatin1String("pos")) ? o.value(QLatin1String("pos")).toString()
                                                                    : QString::number(i);
            // The element itself is passed on, not the object made from it, so a plain number in a
            // list is still counted.
            flatten(a.at(i), path + QLatin1Char('[') + name + QLatin1Char(']'), s);
        }
    }
}

// The walk starts with an empty path and puts a dot before each key, which is why the paths looked
// up in the tests begin with a dot.
Sums gstr3bSums(const QJsonObject &root)
{
    Sums s;
    flatten(root, QString(), s);
    return s;
}

// The differences of two sums, to the paisa; empty when they agree.
std::string differences(const Sums &got, const Sums &expected)
{
    QStringList out;
    // Collects the keys of both sides. Adding 0 creates the missing ones and changes no value, so
    // a figure present only in the expected sums is compared as well.
    Sums all = got;
    for (const auto &[k, v] : expected)
        all[k] += 0;
    for (const auto &[k, v] : all) {
        // A missing key counts as 0, so a row of zeros that only one file writes is not a
        // difference.
        const double a = got.count(k) ? got.at(k) : 0, b = expected.count(k) ? expected.at(k) : 0;
        // Both sides are rounded first. The margin absorbs what rounding leaves in a double, while
        // a difference of one paisa, 0.01, is still reported.
        if (std::abs(paise(a) - paise(b)) > 0.001)
            out << QStringLiteral("%1: %2, expected %3").arg(k).arg(a, 0, 'f', 2).arg(b, 0, 'f', 2);
    }
    return out.join(QLatin1Char('\n')).toStdString();
}

// Takes the first map by value, so the caller's map is unchanged and the result must be assigned.
// A key found only in the second map starts from 0.
Sums plus(Sums a, const Sums &b)
{
    for (const auto &[k, v] : b)
        a[k] += v;
    return a;
}

// Posts months through the shared books and writes the two returns. Tests post first, then fix the
// clock, then ask for the files, because the GSTR-1 writer is handed the clock's date.
class FilingJsonWalkTest : public MonthEndTest {
protected:
    void TearDown() override
    {
        // Windows are closed and the clock is given an empty time before the base class tears
        // down, so neither an open window nor a fixed date carries over to the next test.
        Windows::CloseAll();
        Clock::setNow(QDateTime());
        MonthEndTest::TearDown();
    }
    void post(const QDate &month)
    {
        const Posted p = PostMonth(gCompanyDb, month);
        // Shows the posting errors themselves. The assertion ends only post(), so the calling test
        // goes on and its figures will differ too.
        ASSERT_TRUE(p.errors.isEmpty()) << p.errors.join(QLatin1Char('\n')).toStdString();
    }
    // The two files of a period as the windows write them into the JSON
    // folder; gives their bytes.
    QByteArray gstr1File(const QDate &from, const QDate &to)
    {
        // The writer returns the path and the bytes are read back from disk, so the tests check
        // the written file and not a text in memory.
        const QString path = Gstr1Filing::WriteGstr1JsonFile(ProgramFolder::root(), gCompanyDb, from, to, Clock::today());
        return readFile(path);
    }
    QByteArray gstr3bFile(const QDate &from, const QDate &to)
    {
        // No date is passed here, unlike for GSTR-1; the period and the GSTIN are enough.
        const QString path = Gstr3b::WriteJsonFile(gCompanyDb, ProgramFolder::root(), gCompanyGSTIN, from, to);
        return readFile(path);
    }
};

// Tax of a section of the books by the fixture's hand-worked figures.
void expectHeads(const Sums &s, const QString &prefix, const Tax &t)
{
    // A key that is absent counts as 0, so an expected zero passes whether the section wrote it or
    // not, and at() is not reached for a missing key. Cess is not compared.
    EXPECT_DOUBLE_EQ(paise(s.count(prefix + "/txval") ? s.at(prefix + "/txval") : 0), t.taxable) << prefix.toStdString();
    EXPECT_DOUBLE_EQ(paise(s.count(prefix + "/iamt") ? s.at(prefix + "/iamt") : 0), t.igst) << prefix.toStdString();
    EXPECT_DOUBLE_EQ(paise(s.count(prefix + "/camt") ? s.at(prefix + "/camt") : 0), t.cgst) << prefix.toStdString();
    EXPECT_DOUBLE_EQ(paise(s.count(prefix + "/samt") ? s.at(prefix + "/samt") : 0), t.sgst) << prefix.toStdString();
}

// Sums of the sections' rows under one key, across rates.
Sums acrossRates(const Sums &s)
{
    // Drops the rate, and for b2cs the place, for HSN the code: "b2b/5/txval" and "b2b/12/txval"
    // both add to "b2b/txval".
    Sums out;
    for (const auto &[k, v] : s) {
        const QStringList parts = k.split(QLatin1Char('/'));
        // Keys that match none of the branches are left out. "b2b/count" has two parts, and nil
        // and docs are not listed, so those figures must be read from the full sums.
        if (parts.size() == 3 && (parts[0] == "b2b" || parts[0] == "b2cl" || parts[0] == "cdnr"))
            out[parts[0] + QLatin1Char('/') + parts[2]] += v;
        else if (parts.size() == 4 && parts[0] == "b2cs")
            out[QStringLiteral("b2cs/") + parts[3]] += v;
        else if (parts.size() == 4 && parts[0] == "hsn")
            out[QStringLiteral("hsn/") + parts[3]] += v;
    }
    return out;
}

// One set of figures is checked from four sides: the portal's layout, the hand-worked month, the
// loaders behind the return windows, and GSTR-3B against GSTR-1. An error shared by file and
// loader would still show against the books.
TEST_F(FilingJsonWalkTest, MonthlyFilersMonthAgreesWithTheBooksAndTheReturns)
{
    // The walk's month: May 2025, the first return with the HSN summary in halves.
    const QDate from(2025, 5, 1), to(2025, 5, 31);
    post(from);
    // A day after the month's end, set before the files are written because gstr1File passes the
    // clock's date on.
    Clock::setNow(QDateTime(QDate(2025, 6, 9), QTime(11, 0)));
    const QByteArray g1 = gstr1File(from, to), g3 = gstr3bFile(from, to);
    keep(g1, QStringLiteral("GSTR1_052025"));
    keep(g3, QStringLiteral("GSTR3B_052025"));
    EXPECT_EQ(problems(portal_layout::Gstr1Problems(g1, from, to)), "");
    EXPECT_EQ(problems(portal_layout::Gstr3bProblems(g3, from, to)), "");

    const QJsonObject r1 = objectOf(g1), r3 = objectOf(g3);
    EXPECT_EQ(r1.value("gstin").toString(), QString::fromLatin1(kCompanyGstin));
    // The period is month and year without a separator: May 2025 is "052025".
    EXPECT_EQ(r1.value("fp").toString(), QStringLiteral("052025"));
    EXPECT_EQ(r3.value("ret_period").toString(), QStringLiteral("052025"));
    // The month holds every kind the file reports.
    for (const char *section : {"b2b", "b2cl", "b2cs", "cdnr", "nil", "hsn", "doc_issue"})
        EXPECT_TRUE(r1.contains(QLatin1String(section))) << section;
    // Both halves must be present. gstr1Sums adds them together, so the sums alone would not show
    // how the summary is divided.
    EXPECT_TRUE(r1.value("hsn").toObject().contains("hsn_b2b"));
    EXPECT_TRUE(r1.value("hsn").toObject().contains("hsn_b2c"));

    // Against the books, worked out by hand.
    const MonthFigures m = ExpectedMonth();
    // s1 keeps rates, places and counts; across has them summed away. The checks below take
    // whichever still holds the figure they need.
    const Sums s1 = gstr1Sums(r1), across = acrossRates(s1);
    expectHeads(across, "b2b", m.b2b);
    expectHeads(across, "b2cl", m.b2cl);
    expectHeads(across, "b2cs", m.b2cs);
    expectHeads(across, "cdnr", m.cdnr);
    // at() throws when the key is missing, so a lost row fails the test and is not read as 0.
    EXPECT_DOUBLE_EQ(s1.at("nil/INTRAB2C/nil_amt"), m.nilRated);
    EXPECT_DOUBLE_EQ(s1.at("nil/INTRAB2C/expt_amt"), m.exempt);
    // Taxable supplies by rate: b2b + b2cl + b2cs - cdnr.
    for (const auto &[rate, t] : {std::pair{QStringLiteral("5"), m.rate5}, std::pair{QStringLiteral("12"), m.rate12}}) {
        // One map for each rate, filled from the three kinds of sales and reduced by the notes.
        // For rate 5, "b2b/5/txval" adds, "cdnr/5/txval" subtracts, and "b2cs/27/5/txval" adds
        // with its rate in the third place.
        Sums byRate;
        for (const auto &[k, v] : s1) {
            // The position of the rate depends on the section, so the number of parts is tested
            // before the parts are compared.
            const QStringList p = k.split(QLatin1Char('/'));
            if (p.size() == 3 && p[1] == rate && (p[0] == "b2b" || p[0] == "b2cl"))
                byRate[p[2]] += v;
            else if (p.size() == 3 && p[1] == rate && p[0] == "cdnr")
                byRate[p[2]] -= v;
            else if (p.size() == 4 && p[2] == rate && p[0] == "b2cs")
                byRate[p[3]] += v;
        }
        EXPECT_DOUBLE_EQ(paise(byRate["txval"]), t.taxable) << rate.toStdString();
        EXPECT_DOUBLE_EQ(paise(byRate["iamt"]), t.igst) << rate.toStdString();
        EXPECT_DOUBLE_EQ(paise(byRate["camt"]), t.cgst) << rate.toStdString();
        EXPECT_DOUBLE_EQ(paise(byRate["samt"]), t.sgst) << rate.toStdString();
    }
    // The HSN halves cover the outward taxable, nil-rated and exempt value, net of notes.
    EXPECT_DOUBLE_EQ(paise(across.at("hsn/txval")), m.rate5.taxable + m.rate12.taxable + m.nilRated + m.exempt);
    // The HSN check takes both rates together, while the loop above took them one by one.
    EXPECT_DOUBLE_EQ(paise(across.at("hsn/iamt")), m.rate5.igst + m.rate12.igst);
    // Documents issued: every order number of the month, the cancelled one too.
    EXPECT_EQ(s1.at("docs/1/totnum"), m.orderNumbers);
    // Cancelled numbers are part of the total and are also counted here, so the three figures must
    // be read together.
    EXPECT_EQ(s1.at("docs/1/cancel"), m.cancelled);
    EXPECT_EQ(s1.at("docs/1/net_issue"), m.ordersStanding);
    EXPECT_EQ(s1.at("docs/5/totnum"), 2);  // the sale return and the credit note

    // Against the return windows' own loaders.
    using namespace Gstr1Sections;
    // The results come in the order of the columns asked for: 0 is taxable, 1 IGST, 2 CGST and 3
    // SGST. Changing that list changes what the indexes below mean.
    const QList<double> b2b = RoundedSums(B2bload(gCompanyDb, from, to, true), {B2bTaxable, B2bIgst, B2bCgst, B2bSgst});
    EXPECT_DOUBLE_EQ(across.at("b2b/txval"), b2b[0]);
    EXPECT_DOUBLE_EQ(across.at("b2b/iamt"), b2b[1]);
    EXPECT_DOUBLE_EQ(across.at("b2b/camt"), b2b[2]);
    B2csOptions filing;
    // The loader is asked for its filing form, since it is compared with the filed rows.
    filing.forFiling = true;
    const QList<double> b2cs = RoundedSums(B2csload(gCompanyDb, from, to, QStringLiteral("27"), filing),
                                           {B2csTaxable, B2csIgst, B2csCgst, B2csSgst});
    EXPECT_DOUBLE_EQ(paise(across.at("b2cs/txval")), b2cs[0]);
    EXPECT_DOUBLE_EQ(paise(across.at("b2cs/camt")), b2cs[2]);
    const B2clResult b2cl = B2clload(gCompanyDb, from, to);
    // The count is read from s1 because acrossRates drops it. The loader has one row for each bill
    // in the file.
    EXPECT_EQ(int(s1.at("b2cl/count")), b2cl.rows.size());
    // The loader gives texts, one row per range of numbers. Only rows of kind 1 are added, to
    // match "docs/1" in the file.
    double docs = 0;
    for (const QStringList &r : LISTOFDOCS(gCompanyDb, from, to))
        if (r.at(DocsKind) == QLatin1String("1"))
            docs += r.at(DocsTotal).toDouble();
    EXPECT_EQ(s1.at("docs/1/totnum"), docs);
    double hsnTaxable = 0;
    for (const HsnSummaries::HsnFilingRow &r : HsnSummaries::HsnFilingLoad(gCompanyDb, from, to))
        hsnTaxable += r.taxable;
    // The loader's rows are summed unrounded, so both sides are rounded to the paisa before they
    // are compared.
    EXPECT_DOUBLE_EQ(paise(across.at("hsn/txval")), paise(hsnTaxable));

    // GSTR-3B against GSTR-1 and the books.
    const Sums s3 = gstr3bSums(r3);
    // GSTR-3B has one net figure where GSTR-1 has four sections, so the notes are subtracted here.
    EXPECT_DOUBLE_EQ(s3.at(".sup_details.osup_det.txval"),
                     across.at("b2b/txval") + across.at("b2cl/txval") + across.at("b2cs/txval") - across.at("cdnr/txval"));
    EXPECT_DOUBLE_EQ(s3.at(".sup_details.osup_det.iamt"), m.rate5.igst + m.rate12.igst);
    EXPECT_DOUBLE_EQ(s3.at(".sup_details.osup_det.camt"), m.rate5.cgst + m.rate12.cgst);
    // Nil-rated and exempt sales, two separate amounts in GSTR-1, share one cell in this return.
    EXPECT_DOUBLE_EQ(s3.at(".sup_details.osup_nil_exmp.txval"), m.nilRated + m.exempt);
    // Reverse charge appears twice: here as tax the shop owes, and in the ISRC row as credit for
    // the same amount. Both must agree with one figure of the books.
    EXPECT_DOUBLE_EQ(s3.at(".sup_details.isup_rev.txval"), m.itcReverseCharge.taxable);
    EXPECT_DOUBLE_EQ(s3.at(".sup_details.isup_rev.camt"), m.itcReverseCharge.cgst);
    EXPECT_DOUBLE_EQ(s3.at(".itc_elg.itc_avl[ISRC].camt"), m.itcReverseCharge.cgst);
    // The net credit covers every kind in the books, reverse charge included, so it is compared
    // with itcAll.
    EXPECT_DOUBLE_EQ(s3.at(".itc_elg.itc_net.iamt"), m.itcAll.igst);
    EXPECT_DOUBLE_EQ(s3.at(".itc_elg.itc_net.camt"), m.itcAll.cgst);
    EXPECT_DOUBLE_EQ(s3.at(".itc_elg.itc_net.samt"), m.itcAll.sgst);
    EXPECT_DOUBLE_EQ(s3.at(".inward_sup.isup_details[GST].intra"), m.inwardExemptIntra);
    // Table 3.2: the B2C large bill to Karnataka.
    EXPECT_DOUBLE_EQ(s3.at(".inter_sup.unreg_details[29].txval"), m.b2cl.taxable);
    // This large bill goes to another state, so its tax is IGST alone.
    EXPECT_DOUBLE_EQ(s3.at(".inter_sup.unreg_details[29].iamt"), m.b2cl.igst);
}

// A quarterly filer: the status set as the company list's panel sets it,
// the quarter picked with its button, the files of the quarter carry June
// as their period and the sums of the three months' files.
TEST_F(FilingJsonWalkTest, QuarterlyFilersQuarterIsTheSumOfItsMonths)
{
    // The status is read, changed in one field and written back, so its other fields keep their
    // values. Reading it again below shows that the change was stored.
    CompanyScan::CompanyStatus status = CompanyScan::ReadCompanyStatus(gCompanyPath);
    status.returnTime = QStringLiteral("Quaterly");
    CompanyScan::WriteCompanyStatus(gCompanyPath, status);
    EXPECT_EQ(CompanyScan::ReadCompanyStatus(gCompanyPath).returnTime, QStringLiteral("Quaterly"));

    const QDate months[3] = {QDate(2025, 4, 1), QDate(2025, 5, 1), QDate(2025, 6, 1)};
    for (const QDate &m : months)
        post(m);
    // Button 12 is the first quarter; the same index is clicked in the window test. The years come
    // from the current financial year.
    const Gstr1Filing::Period quarter = Gstr1Filing::ButtonPeriod(12, gFYStartYear.toInt(), gFYEndYear.toInt());
    // Assertions, because the file names, the periods and the three months below all rest on these
    // two dates.
    ASSERT_EQ(quarter.from, QDate(2025, 4, 1));
    ASSERT_EQ(quarter.to, QDate(2025, 6, 30));

    Clock::setNow(QDateTime(QDate(2025, 7, 10), QTime(11, 0)));
    const QByteArray g1 = gstr1File(quarter.from, quarter.to), g3 = gstr3bFile(quarter.from, quarter.to);
    keep(g1, QStringLiteral("GSTR1_Q1_062025"));
    keep(g3, QStringLiteral("GSTR3B_Q1_062025"));
    // The two returns name their files differently: GSTR-1 spells out the months, while GSTR-3B
    // carries the first day of the period.
    EXPECT_TRUE(QFileInfo::exists(
        ProgramFolder::path(QStringLiteral("JSON/GSTR1_%1_Sai Tailors_Apr To Jun-2025.json").arg(QLatin1String(kCompanyGstin)))));
    EXPECT_TRUE(QFileInfo::exists(ProgramFolder::path(QStringLiteral("JSON/GSTR3B_01-04-2025_%1.json").arg(QLatin1String(kCompanyGstin)))));
    EXPECT_EQ(problems(portal_layout::Gstr1Problems(g1, quarter.from, quarter.to)), "");
    EXPECT_EQ(problems(portal_layout::Gstr3bProblems(g3, quarter.from, quarter.to)), "");
    const QJsonObject r1 = objectOf(g1), r3 = objectOf(g3);
    // A quarter is filed under its last month, so the period is June although the figures start in
    // April.
    EXPECT_EQ(r1.value("fp").toString(), QStringLiteral("062025"));
    EXPECT_EQ(r3.value("ret_period").toString(), QStringLiteral("062025"));
    // The return of June 2025 files its HSN summary in halves, for the whole quarter.
    EXPECT_TRUE(r1.value("hsn").toObject().contains("hsn_b2b"));
    // "data" is the single list used without halves. Having both forms would count the same goods
    // twice in gstr1Sums.
    EXPECT_FALSE(r1.value("hsn").toObject().contains("data"));

    // Each month's own files, kept beside the quarter's.
    Sums months1, months3;
    for (const QDate &m : months) {
        // The last day comes from the month itself: 30 for April and June, 31 for May.
        const QDate last(m.year(), m.month(), m.daysInMonth());
        // The monthly texts are built in memory and not written to the program's JSON folder. Only
        // keep() stores them, among the test output.
        const QByteArray m1 = Gstr1Filing::Gstr1JsonText(Gstr1Filing::BuildGstr1Json(gCompanyDb, m, last));
        const QByteArray m3 = Gstr3b::Gstr3bJsonText(Gstr3b::Gstr3bFigures(gCompanyDb, m, last), gCompanyGSTIN, m, last,
                                                     Gstr3b::InterStateSuppliesOf(gCompanyDb, m, last));
        // Taken from the last day as month and year, for example "042025", the same form the
        // returns use.
        const QString period = last.toString(QStringLiteral("MMyyyy"));
        keep(m1, QStringLiteral("GSTR1_") + period);
        keep(m3, QStringLiteral("GSTR3B_") + period);
        EXPECT_EQ(problems(portal_layout::Gstr1Problems(m1, m, last)), "") << period.toStdString();
        // Adds the month to the running total, key by key; a rate or place that appears in one
        // month only is still carried along.
        months1 = plus(months1, gstr1Sums(objectOf(m1)));
        months3 = plus(months3, gstr3bSums(objectOf(m3)));
    }
    // Compares each key in both directions, so a row missing from the quarter shows up as well as
    // one too many.
    EXPECT_EQ(differences(gstr1Sums(r1), months1), "");
    Sums quarter3 = gstr3bSums(r3);
    EXPECT_EQ(differences(quarter3, months3), "");

    // And three times the month of the books.
    const MonthFigures m = ExpectedMonth();
    const Sums across = acrossRates(gstr1Sums(r1));
    // The four values follow the order of the Tax fields: taxable, IGST, CGST, SGST. The same
    // month was posted three times, hence the factor.
    expectHeads(across, "b2b", {3 * m.b2b.taxable, 3 * m.b2b.igst, 3 * m.b2b.cgst, 3 * m.b2b.sgst});
    // Sales to other states carry no CGST or SGST, so these are plain zeros; for the notes below
    // it is IGST that is zero.
    expectHeads(across, "b2cl", {3 * m.b2cl.taxable, 3 * m.b2cl.igst, 0, 0});
    expectHeads(across, "cdnr", {3 * m.cdnr.taxable, 0, 3 * m.cdnr.cgst, 3 * m.cdnr.sgst});
    EXPECT_DOUBLE_EQ(quarter3.at(".itc_elg.itc_net.camt"), 3 * m.itcAll.cgst);
    EXPECT_DOUBLE_EQ(quarter3.at(".inward_sup.isup_details[GST].intra"), 3 * m.inwardExemptIntra);
    EXPECT_DOUBLE_EQ(quarter3.at(".sup_details.osup_nil_exmp.txval"), 3 * (m.nilRated + m.exempt));
    // Document counts are taken from the full sums, since acrossRates drops them.
    const Sums docs = gstr1Sums(r1);
    EXPECT_EQ(docs.at("docs/1/totnum"), 3 * m.orderNumbers);
    EXPECT_EQ(docs.at("docs/1/cancel"), 3 * m.cancelled);
    EXPECT_EQ(docs.at("docs/1/net_issue"), 3 * m.ordersStanding);
}

// The same quarter once through the two windows, as the user picks it.
TEST_F(FilingJsonWalkTest, QuarterThroughTheWindows)
{
    for (int month : {4, 5, 6})
        post(QDate(2025, month, 1));
    Clock::setNow(QDateTime(QDate(2025, 7, 10), QTime(11, 0)));
    // The paths are written out here and not taken from the windows, so a file saved under another
    // name or in another folder leaves nothing to read.
    const QString gstr1Path =
        ProgramFolder::path(QStringLiteral("JSON/GSTR1_%1_Sai Tailors_Apr To Jun-2025.json").arg(QLatin1String(kCompanyGstin)));
    const QString gstr3bPath = ProgramFolder::path(QStringLiteral("JSON/GSTR3B_01-04-2025_%1.json").arg(QLatin1String(kCompanyGstin)));

    // GST Reports > GSTR-1 > "01. Create JSON File".
    gst_test::ChooseEntry(Windows::Show<frmGSTReport1>(), 1);
    // Find gives the window that the menu entry opened. The assertion stops the test before the
    // pointer is used if there is none.
    auto *j = Windows::Find<frmGSTJSON>();
    ASSERT_TRUE(j);
    j->cmdMonth[12]->click();  // Qtr-1
    // The button only fills in the two dates; the file is made from them in a later step.
    EXPECT_EQ(j->txtFromDate->text(), QStringLiteral("01-04-2025"));
    EXPECT_EQ(j->txtToDate->text(), QStringLiteral("30-06-2025"));
    SaveWindowPng(j, QStringLiteral("gst_walk_quarter_gstr1_json"));
    // The answer must be set before the click, because the question comes up while the click is
    // being handled. "No" declines the offer to open the file.
    MsgBox::ScriptAnswer(MsgBox::vbNo);
    j->cmdGenerateJSON->click();
    // The last message is the proof that the save was reported as done; on failure the text that
    // did appear is shown.
    EXPECT_TRUE(MsgBox::LastText().startsWith(QStringLiteral("JSON File Sucessfully Created"))) << MsgBox::LastText().toStdString();
    const QByteArray g1 = readFile(gstr1Path);
    keep(g1, QStringLiteral("GSTR1_Q1_062025"));
    EXPECT_EQ(objectOf(g1).value("fp").toString(), QStringLiteral("062025"));
    EXPECT_EQ(problems(portal_layout::Gstr1Problems(g1, QDate(2025, 4, 1), QDate(2025, 6, 30))), "");
    Windows::Close(j);

    // GST Reports > GSTR-3B.
    const MenuTable::Entry *e = MenuTable::Find(QStringLiteral("mnuGST(1)"));
    // The entry's window, front and writes values are used next, so a missing menu entry has to
    // end the test here.
    ASSERT_TRUE(e);
    // Opens the window from the menu table's own values, so an entry that leads to another window
    // is caught: the cast gives null and the assertion fails.
    auto *w = qobject_cast<frmGSTR3B *>(
        WindowCommands::Open({QString::fromLatin1(e->window), e->front, QString::fromLatin1(e->writes)}));
    ASSERT_TRUE(w);
    // Picking the quarter and confirming it are two steps; the key press that writes the file
    // comes after both.
    w->cmdMonth[12]->click();
    w->cmdOK1->click();
    SaveWindowPng(w, QStringLiteral("gst_walk_quarter_gstr3b"));
    MsgBox::ScriptAnswer(MsgBox::vbNo);
    // Shift+J on the list writes the file. sendEvent handles the key before it returns, so the
    // event can live on the stack and the file can be read straight after.
    QKeyEvent shiftJ(QEvent::KeyPress, Qt::Key_J, Qt::ShiftModifier, QStringLiteral("J"));
    QApplication::sendEvent(w->L1, &shiftJ);
    const QByteArray g3 = readFile(gstr3bPath);
    // readFile gives empty bytes for a file that was never written. The last message shown usually
    // tells more than the JSON checks would, so it is printed.
    ASSERT_FALSE(g3.isEmpty()) << MsgBox::LastText().toStdString();
    keep(g3, QStringLiteral("GSTR3B_Q1_062025"));
    const QJsonObject r3 = objectOf(g3);
    EXPECT_EQ(r3.value("ret_period").toString(), QStringLiteral("062025"));
    EXPECT_EQ(problems(portal_layout::Gstr3bProblems(g3, QDate(2025, 4, 1), QDate(2025, 6, 30))), "");
    // The statement's table 3.2 row reaches the file.
    const QJsonArray unreg = r3.value("inter_sup").toObject().value("unreg_details").toArray();
    // Three months of bills to one state must merge into a single row for the quarter. The
    // assertion also guards the at(0) calls that follow.
    ASSERT_EQ(unreg.size(), 1);
    EXPECT_EQ(unreg.at(0).toObject().value("pos").toString(), QStringLiteral("29"));
    // The row carries three times the month's large bill, which shows that the merging added the
    // amounts and did not keep just one month.
    EXPECT_DOUBLE_EQ(unreg.at(0).toObject().value("txval").toDouble(), 3 * ExpectedMonth().b2cl.taxable);
    // The amount is also looked for in the lines on screen, so the window and the file are both
    // covered.
    EXPECT_TRUE(w->ShownLines().join(QLatin1Char('\n')).contains(QStringLiteral("300000.00")));
}

}  // namespace filing_json_walk_test
