// The layout checker of the portal's upload files catches what the portal
// refuses, and the files the program writes today for books of every kind
// hold that layout.
#include <QtCore/QDateTime>
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

#include "Gstr1FilingFixture.h"
#include "Gstr3bFixture.h"
#include "PortalJsonLayout.h"
#include "gst/Gstr1Filing.h"
#include "gst/Gstr3bExport.h"

namespace portal_layout_test {

using namespace portal_layout;

const QDate kFrom(2024, 6, 1), kTo(2024, 6, 30);

std::string lines(const QStringList &problems)
{
    return problems.join(QLatin1Char('\n')).toStdString();
}

// A small file the portal takes, to be broken one fault at a time.
QByteArray goodGstr1()
{
    return QByteArrayLiteral(
        R"({"gstin":"27AAPFU0939F1ZV","fp":"062024","version":"GST3.0.3","hash":"hash",)"
        R"("b2b":[{"ctin":"07ABCDE1234F1Z2","inv":[{"inum":"GS/1","idt":"05-06-2024","val":1180,"pos":"07","rchrg":"N","inv_typ":"R",)"
        R"("itms":[{"num":1801,"itm_det":{"txval":1000,"rt":18,"iamt":180,"csamt":0}}]}]}],)"
        R"("b2cs":[{"sply_ty":"INTRA","rt":5,"typ":"OE","pos":"27","txval":100.5,"camt":2.51,"samt":2.51,"csamt":0}],)"
        R"("nil":{"inv":[{"sply_ty":"INTRAB2C","expt_amt":10,"nil_amt":0,"ngsup_amt":0}]},)"
        R"("doc_issue":{"doc_det":[{"doc_num":1,"doc_typ":"Invoices for outward supply","docs":[{"num":1,"from":"GS/1","to":"GS/3","totnum":3,"cancel":1,"net_issue":2}]}]},)"
        R"("hsn":{"data":[{"num":1,"hsn_sc":"6203","desc":"Suits","uqc":"PCS","qty":2,"rt":18,"txval":1000,"iamt":180,"camt":0,"samt":0,"csamt":0}]}})");
}

TEST(PortalJsonLayoutTest, CatchesWhatThePortalRefuses)
{
    EXPECT_EQ(lines(Gstr1Problems(goodGstr1(), kFrom, kTo)), "");
    const struct {
        const char *from, *to, *problem;
    } faults[] = {
        {R"("fp":"062024")", R"("fp":"012024")", "gstr1.fp"},
        {R"("fp":"062024")", R"("fp":"202406")", "gstr1.fp"},
        {R"("idt":"05-06-2024")", R"("idt":"2024-06-05")", "idt"},
        {R"("idt":"05-06-2024")", R"("idt":"05-07-2024")", "outside the return's period"},
        {R"("pos":"07")", R"("pos":"7")", "two-digit"},
        {R"("pos":"07")", R"("pos":"27")", "intra-state line"},
        {R"("val":1180)", R"("val":"1180")", "val: not a number"},
        {R"("txval":100.5)", R"("txval":100.505)", "two decimals at most"},
        {R"("txval":100.5)", R"("txval":1.005e2)", "two decimals at most"},
        {R"("num":1801)", R"("num":1800)", "rate x 100 + 1"},
        {R"("itm_det")", R"("itm_dets")", "itm_det: missing"},
        {R"("sply_ty":"INTRA")", R"("sply_ty":"INTER")", "does not match the place of supply"},
        {R"("rt":5)", R"("rt":45)", "not a GST rate"},
        {R"("rt":5)", R"("rt":12.5)", "not a GST rate"},
        {R"("net_issue":2)", R"("net_issue":3)", "net_issue"},
        {R"("ctin":"07ABCDE1234F1Z2")", R"("ctin":"07ABCDE1234F1Z5")", "valid GSTIN"},
        {R"("inum":"GS/1")", R"("inum":"GS 1")", "1 to 16 letters"},
        {R"("hash":"hash")", R"("hash":"hash","b2x":[])", "b2x: not a member"},
        {R"("data")", R"("hsn_b2b")", "one list"},
        {R"("rchrg":"N")", R"("rchrg":"No")", "neither Y nor N"},
    };
    for (const auto &f : faults) {
        QByteArray bytes = goodGstr1();
        ASSERT_TRUE(bytes.contains(f.from)) << f.from;
        bytes.replace(f.from, f.to);
        const QString problems = Gstr1Problems(bytes, kFrom, kTo).join(QLatin1Char('\n'));
        EXPECT_TRUE(problems.contains(QString::fromUtf8(f.problem))) << f.to << "\n" << problems.toStdString();
    }
    EXPECT_FALSE(Gstr1Problems("{\"gstin\":", kFrom, kTo).isEmpty());
}

class Gstr1LayoutTest : public gst_test::Gstr1FilingTest {};

// Every kind the return reports, a month before and a month after the HSN
// summary was split, and a month without sales.
TEST_F(Gstr1LayoutTest, FilesOfEveryKindHoldThePortalLayout)
{
    everyKind(2024, 6, 0);
    everyKind(2025, 6, 100);
    const struct {
        QDate from, to;
    } periods[] = {{QDate(2024, 6, 1), QDate(2024, 6, 30)},
                   {QDate(2025, 6, 1), QDate(2025, 6, 30)},
                   {QDate(2024, 5, 1), QDate(2024, 5, 31)}};  // nothing to file: "b2b" alone
    for (const auto &p : periods) {
        const QByteArray bytes = Gstr1Filing::Gstr1JsonText(Gstr1Filing::BuildGstr1Json(gCompanyDb, p.from, p.to));
        EXPECT_EQ(lines(Gstr1Problems(bytes, p.from, p.to)), "") << p.to.toString().toStdString();
    }
}

class Gstr3bLayoutTest : public gstr3b_fixture::Gstr3bBooks {};

TEST_F(Gstr3bLayoutTest, FilesOfEveryKindHoldThePortalLayout)
{
    everyKind(QDate(2024, 10, 12));
    const QString gstin = QStringLiteral("27AAPFU0939F1ZV");
    const QDate from(2024, 10, 1), to(2024, 10, 31);
    const QByteArray bytes = Gstr3b::Gstr3bJsonText(Gstr3b::Gstr3bFigures(gCompanyDb, from, to), gstin, from, to,
                                                    Gstr3b::InterStateSuppliesOf(gCompanyDb, from, to));
    EXPECT_EQ(lines(Gstr3bProblems(bytes, from, to)), "");

    // The checker sees a wrong period, a credit row missing and a net that
    // is not the available less the reversed.
    const struct {
        const char *from, *to, *problem;
    } faults[] = {
        {R"("ret_period":"102024")", R"("ret_period":"012024")", "ret_period"},
        {R"({"ty":"ISRC",)", R"({"ty":"ISRX",)", "the portal takes IMPG,IMPS,ISRC,ISD,OTH"},
        {R"("itc_net":{"iamt":)", R"("itc_net":{"iamt":1)", "is not 4(A) less 4(B)"},
        {R"("uin_details":[])", R"("uin_details":[{"pos":"27","txval":1,"iamt":0.18}])", "own state"},
        // 3.2 is a part of 3.1(a) (IGST 1,170 here): of one kind of buyer,
        // and of the three together.
        {R"("uin_details":[])", R"("uin_details":[{"pos":"07","txval":10000,"iamt":1170.01}])",
         "inter_sup.uin_details: integrated tax 1170.01 is more than 3.1(a) and 3.1.1(i) hold (1170.00)"},
        {R"("uin_details":[])", R"("uin_details":[{"pos":"07","txval":2000,"iamt":360.01}])",
         "inter_sup: integrated tax 1530.01 of all kinds is more"},
        {R"("sup_details":{)", R"("eco_dtls":{"eco_sup":{"txval":0,"iamt":"1"}},"sup_details":{)", "eco_sup.iamt: not a number"},
    };
    for (const auto &f : faults) {
        QByteArray broken = bytes;
        ASSERT_TRUE(broken.contains(f.from)) << f.from;
        broken.replace(f.from, f.to);
        const QString problems = Gstr3bProblems(broken, from, to).join(QLatin1Char('\n'));
        EXPECT_TRUE(problems.contains(QString::fromUtf8(f.problem))) << f.to << "\n" << problems.toStdString();
    }
}

// When this test program started: files the folder kept from an earlier
// run (of older code) are not this run's to judge.
const QDateTime kRunStarted = QDateTime::currentDateTime().addSecs(-1);

// Every return file the tests of this run keep in the test output's gst/
// folder is one the portal takes: the layout of its return, read from its own
// period member (a quarter's file may hold dates of the quarter's three months).
TEST(PortalJsonLayoutTest, EveryKeptFileHoldsThePortalLayout)
{
    const QDir kept(TestOutputDir() + QStringLiteral("/gst"));
    for (const QFileInfo &info : kept.entryInfoList({QStringLiteral("*.json")}, QDir::Files)) {
        if (info.lastModified() < kRunStarted)
            continue;
        QFile f(info.absoluteFilePath());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << info.fileName().toStdString();
        EXPECT_EQ(lines(ReturnFileProblems(f.readAll())), "") << info.fileName().toStdString();
    }
}

}  // namespace portal_layout_test
