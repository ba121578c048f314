// The GSTR-1 return file and workbook: the portal's JSON of months and
// quarters on books of every kind, its refusals, names and folders, the
// period buttons, the lock line and the freeze question.
#include <QtCore/QDir>
#include <algorithm>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>

#include "Gstr1FilingFixture.h"
#include "common/ProgramFolder.h"
#include "common/XlsxReader.h"
#include "common/modFormat.h"
#include "common/modJson.h"
#include "gst/Gstr1Filing.h"
#include "gst/Gstr1Notes.h"
#include "gst/Gstr1Sections.h"

namespace gst_test {

using namespace Gstr1Filing;

namespace {

QByteArray fileText(const QDate &from, const QDate &to)
{
    return Gstr1JsonText(BuildGstr1Json(gCompanyDb, from, to));
}

JsonValue document(const QByteArray &bytes)
{
    return JsonParse(QString::fromUtf8(bytes));
}

// The member names of an object, in order.
QStringList keysOf(const JsonValue &v)
{
    return v.dictionary() ? v.dictionary()->keys() : QStringList();
}

int countOf(const JsonValue &v)
{
    return v.collection() ? v.collection()->count() : -1;
}

QStringList jsonFiles()
{
    return QDir(ProgramFolder::path(QStringLiteral("JSON"))).entryList(QDir::Files);
}

}  // namespace

TEST(Gstr1FilingRulesTest, ItemNumbersColumnNumbersAndChecks)
{
    const struct {
        double rate;
        qint64 num;
    } items[] = {{18, 1801}, {12, 1201}, {5, 501}, {28, 2801}, {0.25, 26}, {12.5, 1251}, {0, 1}, {3, 301}, {40, 4001}};
    for (const auto &c : items)
        EXPECT_EQ(ItemNumber(c.rate), c.num) << c.rate;

    const struct {
        const char *text;
        double value;
    } numbers[] = {{"1000.00", 1000}, {" 12.50 ", 12.5}, {"-18.00", -18}, {"1,180.00", 1}, {"", 0}, {"abc", 0},
                   {"27-Maharashtra", 27}, {"1 2.5", 12.5}, {"5.", 5}, {"0.25", 0.25}, {"9.01", 9.01}};
    for (const auto &c : numbers)
        EXPECT_DOUBLE_EQ(ColumnNumber(QString::fromLatin1(c.text)), c.value) << c.text;

    EXPECT_TRUE(ValidGstin(QStringLiteral("27AAPFU0939F1ZV")));
    EXPECT_TRUE(ValidGstin(QString::fromLatin1(kDelhiGstin)));
    EXPECT_FALSE(ValidGstin(QStringLiteral("27ABCDE1234F1Z5")));  // wrong check digit
    EXPECT_FALSE(ValidGstin(QStringLiteral("27aapfu0939f1zv")));
    EXPECT_FALSE(ValidGstin(QStringLiteral("27AAPFU0939F1Z")));
    EXPECT_FALSE(ValidGstin(QString()));

    for (const char *ok : {"GS/101", "1", "A-1/24-25", "1234567890123456"})
        EXPECT_TRUE(ValidDocumentNumber(QString::fromLatin1(ok))) << ok;
    for (const char *bad : {"", "GS 101", "12345678901234567", "GS#1", "GS_1"})
        EXPECT_FALSE(ValidDocumentNumber(QString::fromLatin1(bad))) << bad;

    EXPECT_EQ(ReturnPeriod(QDate(2024, 6, 30)), QStringLiteral("062024"));
    EXPECT_FALSE(SplitHsn(QDate(2025, 4, 30)));
    EXPECT_TRUE(SplitHsn(QDate(2025, 5, 31)));
}

TEST(Gstr1FilingRulesTest, PeriodButtonsOfTheYear)
{
    const struct {
        int index, startYear, endYear;
        QDate from, to;
    } cases[] = {
        {10, 2023, 2024, QDate(2024, 2, 1), QDate(2024, 2, 29)},  // leap year
        {10, 2024, 2025, QDate(2025, 2, 1), QDate(2025, 2, 28)},
        {0, 2024, 2025, QDate(2024, 4, 1), QDate(2024, 4, 30)},
        {11, 2024, 2025, QDate(2025, 3, 1), QDate(2025, 3, 31)},
        {12, 2024, 2025, QDate(2024, 4, 1), QDate(2024, 6, 30)},
        {15, 2024, 2025, QDate(2025, 1, 1), QDate(2025, 3, 31)},
        {8, 2024, 2025, QDate(2024, 12, 1), QDate(2024, 12, 31)},
    };
    for (const auto &c : cases) {
        const Period p = ButtonPeriod(c.index, c.startYear, c.endYear);
        EXPECT_EQ(p.from, c.from) << c.index;
        EXPECT_EQ(p.to, c.to) << c.index;
    }
    EXPECT_FALSE(ButtonPeriod(16, 2024, 2025).from.isValid());
    EXPECT_EQ(FinancialYearText(QStringLiteral("2024"), QStringLiteral("2025")),
              QStringLiteral("Financial Year : 2024 - 2025"));
}

TEST(Gstr1FilingRulesTest, LockBooksLine)
{
    const QString label = QStringLiteral("Lock Books Upto : ");
    EXPECT_EQ(LockBooksText(QStringLiteral("Y"), QStringLiteral("2024-06-30")), label + QStringLiteral("30-06-2024"));
    EXPECT_EQ(LockBooksText(QStringLiteral("Y"), QVariant()), label);
    for (const QVariant &off : {QVariant(QStringLiteral("N")), QVariant(QStringLiteral("y")), QVariant(QString()), QVariant()})
        EXPECT_EQ(LockBooksText(off, QStringLiteral("2024-06-30")), QString()) << off.toString().toStdString();
}

TEST(Gstr1FilingRulesTest, NamesAndFolders)
{
    EXPECT_EQ(JsonFileName(QStringLiteral("27AAPFU0939F1ZV"), QStringLiteral("M/s Style House"), QDate(2024, 4, 1),
                           QDate(2024, 6, 30), QDate(2024, 7, 5)),
              QStringLiteral("GSTR1_27AAPFU0939F1ZV_Ms Style House_Apr To Jun-2024.json"));
    EXPECT_EQ(JsonFileName(QStringLiteral("27AAPFU0939F1ZV"), QStringLiteral("M/s Style House"), QDate(2024, 4, 1),
                           QDate(2024, 4, 30), QDate(2025, 1, 5)),
              QStringLiteral("GSTR1_27AAPFU0939F1ZV_Ms Style House_Apr-2024.json"));
    // The same month of two years, both made on one day, keep two files.
    EXPECT_NE(JsonFileName(QStringLiteral("27AAPFU0939F1ZV"), QStringLiteral("Style House"), QDate(2024, 5, 1),
                           QDate(2024, 5, 31), QDate(2025, 6, 5)),
              JsonFileName(QStringLiteral("27AAPFU0939F1ZV"), QStringLiteral("Style House"), QDate(2025, 5, 1),
                           QDate(2025, 5, 31), QDate(2025, 6, 5)));
    // A name that could leave the folder stays a plain name.
    const QString odd = JsonFileName(QStringLiteral("27AAPFU0939F1ZV"), QStringLiteral("..\\A:B*?\"<>|"), QDate(2024, 4, 1),
                                     QDate(2024, 4, 30), QDate(2024, 5, 1));
    EXPECT_FALSE(odd.contains(QLatin1Char('\\')));
    EXPECT_FALSE(odd.contains(QLatin1Char('/')));
    EXPECT_FALSE(odd.contains(QLatin1Char(':')));
    EXPECT_TRUE(odd.startsWith(QStringLiteral("GSTR1_27AAPFU0939F1ZV_")));

    EXPECT_EQ(WorkbookName(4, QStringLiteral("27AAPFU0939F1ZV"), QStringLiteral("A/B Traders"), QDate(2024, 6, 30)),
              QStringLiteral("GSTR1_IFF_27AAPFU0939F1ZV_A_B_Traders_Jun-2024.xlsx"));
    EXPECT_EQ(CompanyPart(QStringLiteral("A\\B Traders")), QStringLiteral("A_B_Traders"));
}

TEST_F(Gstr1FilingTest, MonthOf2024WithEveryKind)
{
    everyKind(2024, 6);
    const QByteArray bytes = fileText(QDate(2024, 6, 1), QDate(2024, 6, 30));
    keep(bytes);
    const JsonValue doc = document(bytes);
    EXPECT_EQ(keysOf(doc), QStringList({"gstin", "fp", "version", "hash", "b2b", "cdnr", "b2cs", "nil", "doc_issue", "hsn"}));
    EXPECT_EQ(doc["gstin"].toString(), QString::fromLatin1(kCompanyGstin));
    EXPECT_EQ(doc["fp"].toString(), QStringLiteral("062024"));
    EXPECT_EQ(doc["version"].toString(), QStringLiteral("GST3.0.3"));

    // B2B: Style House (three bills; the nil-rated one left out), then Delhi.
    const JsonValue b2b = doc["b2b"];
    ASSERT_EQ(countOf(b2b), 2);
    const JsonValue style = b2b.at(1);
    EXPECT_EQ(keysOf(style), QStringList({"ctin", "inv"}));
    EXPECT_EQ(style["ctin"].toString(), QString::fromLatin1(kStyleHouseGstin));
    ASSERT_EQ(countOf(style["inv"]), 3);
    const JsonValue gs101 = style["inv"].at(1);
    EXPECT_EQ(keysOf(gs101), QStringList({"inum", "idt", "val", "pos", "rchrg", "inv_typ", "itms"}));
    EXPECT_EQ(gs101["inum"].toString(), QStringLiteral("GS/101"));
    EXPECT_EQ(gs101["idt"].toString(), QStringLiteral("01-06-2024"));
    EXPECT_DOUBLE_EQ(gs101["val"].toDouble(), 2890);  // the whole total
    EXPECT_EQ(gs101["pos"].toString(), QStringLiteral("27"));
    EXPECT_EQ(gs101["rchrg"].toString(), QStringLiteral("N"));
    ASSERT_EQ(countOf(gs101["itms"]), 2);
    const JsonValue at18 = gs101["itms"].at(1);
    EXPECT_EQ(at18["num"].toInteger(), 1801);
    EXPECT_EQ(keysOf(at18["itm_det"]), QStringList({"txval", "rt", "camt", "samt", "csamt"}));
    EXPECT_DOUBLE_EQ(at18["itm_det"]["txval"].toDouble(), 1500);  // two rows at 18 %, one item
    EXPECT_DOUBLE_EQ(at18["itm_det"]["camt"].toDouble(), 135);
    EXPECT_EQ(gs101["itms"].at(2)["num"].toInteger(), 1201);
    EXPECT_EQ(style["inv"].at(2)["rchrg"].toString(), QStringLiteral("Y"));  // GS/103 under reverse charge
    const JsonValue zero = style["inv"].at(3)["itms"].at(1);
    EXPECT_EQ(zero["num"].toInteger(), 1);
    EXPECT_DOUBLE_EQ(zero["itm_det"]["rt"].toDouble(), 0);
    EXPECT_EQ(keysOf(zero["itm_det"]), QStringList({"txval", "rt", "camt", "samt", "csamt"}));

    const JsonValue delhi = b2b.at(2)["inv"].at(1);
    EXPECT_EQ(delhi["pos"].toString(), QStringLiteral("07"));  // stored "7"
    QList<qint64> nums;
    for (int i = 1; i <= countOf(delhi["itms"]); ++i)
        nums << delhi["itms"].at(i)["num"].toInteger();
    EXPECT_EQ(nums, QList<qint64>({501, 2801, 26, 751}));
    const JsonValue at28 = delhi["itms"].at(2)["itm_det"];
    EXPECT_EQ(keysOf(at28), QStringList({"txval", "rt", "iamt", "csamt"}));
    EXPECT_DOUBLE_EQ(at28["iamt"].toDouble(), 28);
    EXPECT_DOUBLE_EQ(at28["csamt"].toDouble(), 10);  // special cess

    // Credit note to a registered party, amounts positive.
    const JsonValue cdnr = doc["cdnr"];
    ASSERT_EQ(countOf(cdnr), 1);
    EXPECT_EQ(cdnr.at(1)["ctin"].toString(), QString::fromLatin1(kStyleHouseGstin));
    const JsonValue nt = cdnr.at(1)["nt"].at(1);
    EXPECT_EQ(keysOf(nt), QStringList({"ntty", "nt_num", "nt_dt", "val", "pos", "rchrg", "inv_typ", "itms"}));
    EXPECT_EQ(nt["ntty"].toString(), QStringLiteral("C"));
    EXPECT_EQ(nt["nt_num"].toString(), QStringLiteral("CN/01"));
    EXPECT_DOUBLE_EQ(nt["val"].toDouble(), 118);
    EXPECT_DOUBLE_EQ(nt["itms"].at(1)["itm_det"]["txval"].toDouble(), 100);
    EXPECT_DOUBLE_EQ(nt["itms"].at(1)["itm_det"]["samt"].toDouble(), 9);

    // B2C small: "7" and "07" one row; the return nets its supply; the bill
    // of 1,50,000 of June 2024 stays under the limit of its date.
    const JsonValue b2cs = doc["b2cs"];
    ASSERT_EQ(countOf(b2cs), 3);
    const JsonValue delhiB2c = b2cs.at(1);
    EXPECT_EQ(keysOf(delhiB2c), QStringList({"sply_ty", "rt", "typ", "pos", "txval", "iamt", "csamt"}));
    EXPECT_EQ(delhiB2c["sply_ty"].toString(), QStringLiteral("INTER"));
    EXPECT_EQ(delhiB2c["pos"].toString(), QStringLiteral("07"));
    EXPECT_DOUBLE_EQ(delhiB2c["txval"].toDouble(), 300);
    EXPECT_DOUBLE_EQ(delhiB2c["iamt"].toDouble(), 54);
    const JsonValue local = b2cs.at(2);
    EXPECT_EQ(keysOf(local), QStringList({"sply_ty", "rt", "typ", "pos", "txval", "camt", "samt", "csamt"}));
    EXPECT_EQ(local["sply_ty"].toString(), QStringLiteral("INTRA"));
    EXPECT_EQ(local["pos"].toString(), QStringLiteral("27"));
    EXPECT_DOUBLE_EQ(local["txval"].toDouble(), 800);
    EXPECT_DOUBLE_EQ(local["camt"].toDouble(), 20);
    EXPECT_EQ(b2cs.at(3)["pos"].toString(), QStringLiteral("29"));
    EXPECT_DOUBLE_EQ(b2cs.at(3)["txval"].toDouble(), 127118.64);

    // Nil: four elements by position, "expt_amt" from the exempt column.
    const JsonValue nil = doc["nil"]["inv"];
    ASSERT_EQ(countOf(nil), 4);
    EXPECT_EQ(keysOf(nil.at(1)), QStringList({"sply_ty", "expt_amt", "nil_amt", "ngsup_amt"}));
    EXPECT_EQ(nil.at(2)["sply_ty"].toString(), QStringLiteral("INTRAB2B"));
    EXPECT_DOUBLE_EQ(nil.at(2)["nil_amt"].toDouble(), 250);
    EXPECT_EQ(nil.at(4)["sply_ty"].toString(), QStringLiteral("INTRAB2C"));
    EXPECT_DOUBLE_EQ(nil.at(4)["expt_amt"].toDouble(), 150);

    // Documents: invoices under 1, credit notes under 5, ranges numbered.
    const JsonValue det = doc["doc_issue"]["doc_det"];
    ASSERT_EQ(countOf(det), 2);
    EXPECT_EQ(det.at(1)["doc_num"].toInteger(), 1);
    EXPECT_EQ(det.at(1)["doc_typ"].toString(), QStringLiteral("Invoices for outward supply"));
    const JsonValue range = det.at(1)["docs"].at(1);
    EXPECT_EQ(keysOf(range), QStringList({"num", "from", "to", "totnum", "cancel", "net_issue"}));
    EXPECT_EQ(range["num"].toInteger(), 1);
    EXPECT_EQ(range["from"].toString(), QStringLiteral("GS/101"));
    EXPECT_EQ(range["to"].toString(), QStringLiteral("GS/110"));
    EXPECT_EQ(range["totnum"].toInteger(), 10);
    EXPECT_EQ(det.at(2)["doc_num"].toInteger(), 5);
    EXPECT_EQ(det.at(2)["docs"].at(1)["num"].toInteger(), 1);

    // HSN before May 2025: one "data" list; a service code "NA" with 0.
    const JsonValue data = doc["hsn"]["data"];
    EXPECT_EQ(keysOf(doc["hsn"]), QStringList({"data"}));
    ASSERT_EQ(countOf(data), 3);
    EXPECT_EQ(keysOf(data.at(1)),
              QStringList({"num", "hsn_sc", "desc", "uqc", "qty", "rt", "txval", "iamt", "samt", "camt", "csamt"}));
    EXPECT_EQ(data.at(1)["hsn_sc"].toString(), QStringLiteral("6203"));
    EXPECT_EQ(data.at(1)["uqc"].toString(), QStringLiteral("PCS"));
    EXPECT_DOUBLE_EQ(data.at(1)["qty"].toDouble(), 5);
    EXPECT_EQ(data.at(2)["hsn_sc"].toString(), QStringLiteral("6204"));
    EXPECT_EQ(data.at(2)["uqc"].toString(), QStringLiteral("UNT"));
    EXPECT_DOUBLE_EQ(data.at(2)["camt"].toDouble(), 45);
    EXPECT_EQ(data.at(3)["hsn_sc"].toString(), QStringLiteral("998599"));
    EXPECT_EQ(data.at(3)["uqc"].toString(), QStringLiteral("NA"));
    EXPECT_DOUBLE_EQ(data.at(3)["qty"].toDouble(), 0);
    EXPECT_EQ(data.at(3)["num"].toInteger(), 3);
}

TEST_F(Gstr1FilingTest, QuarterOf2024FilesAsItsLastMonth)
{
    everyKind(2024, 5);
    const QByteArray bytes = fileText(QDate(2024, 4, 1), QDate(2024, 6, 30));
    keep(bytes);
    const JsonValue doc = document(bytes);
    EXPECT_EQ(doc["fp"].toString(), QStringLiteral("062024"));
    EXPECT_EQ(countOf(doc["b2b"]), 2);
}

TEST_F(Gstr1FilingTest, SeptemberOf2024FilesTheLargeBillAsB2cl)
{
    everyKind(2024, 9);
    const QByteArray bytes = fileText(QDate(2024, 9, 1), QDate(2024, 9, 30));
    keep(bytes);
    const JsonValue doc = document(bytes);
    EXPECT_EQ(keysOf(doc).mid(4, 3), QStringList({"b2b", "b2cl", "cdnr"}));
    const JsonValue b2cl = doc["b2cl"];
    ASSERT_EQ(countOf(b2cl), 1);
    EXPECT_EQ(b2cl.at(1)["pos"].toString(), QStringLiteral("29"));
    const JsonValue inv = b2cl.at(1)["inv"].at(1);
    EXPECT_EQ(keysOf(inv), QStringList({"inum", "idt", "val", "itms"}));
    EXPECT_EQ(inv["inum"].toString(), QStringLiteral("GS/110"));
    EXPECT_DOUBLE_EQ(inv["val"].toDouble(), 150000);
    EXPECT_DOUBLE_EQ(inv["itms"].at(1)["itm_det"]["iamt"].toDouble(), 22881.36);
    for (int i = 1; i <= countOf(doc["b2cs"]); ++i)
        EXPECT_NE(doc["b2cs"].at(i)["pos"].toString(), QStringLiteral("29"));
}

TEST_F(Gstr1FilingTest, MonthFromJune2025SplitsTheHsnSummary)
{
    everyKind(2025, 6);
    const QByteArray bytes = fileText(QDate(2025, 6, 1), QDate(2025, 6, 30));
    keep(bytes);
    const JsonValue hsn = document(bytes)["hsn"];
    EXPECT_EQ(keysOf(hsn), QStringList({"hsn_b2b", "hsn_b2c"}));
    const JsonValue b2b = hsn["hsn_b2b"], b2c = hsn["hsn_b2c"];
    // Registered: 6203 at 0, 0.25, 5, 7.5, 12, 18 and 28 %, 6204 at 18 %.
    QStringList b2bRows;
    for (int i = 1; i <= countOf(b2b); ++i) {
        EXPECT_EQ(b2b.at(i)["num"].toInteger(), i);
        b2bRows << b2b.at(i)["hsn_sc"].toString() + QLatin1Char('@') + b2b.at(i)["rt"].toString();
    }
    EXPECT_EQ(b2bRows, QStringList({"6203@0", "6203@0.25", "6203@5", "6203@7.5", "6203@12", "6203@18", "6203@28",
                                    "6204@18"}));
    // The 18 % row of 6203: GS/101, GS/103 and the note CN/01 net; 2 pieces at 18 %.
    const JsonValue at18 = b2b.at(6);
    EXPECT_DOUBLE_EQ(at18["txval"].toDouble(), 1000);
    EXPECT_DOUBLE_EQ(at18["qty"].toDouble(), 2);
    EXPECT_DOUBLE_EQ(b2b.at(5)["qty"].toDouble(), 3);
    EXPECT_EQ(b2c.at(1)["num"].toInteger(), 1);
    bool service = false;
    for (int i = 1; i <= countOf(b2c); ++i)
        if (b2c.at(i)["hsn_sc"].toString() == QLatin1String("998599")) {
            service = true;
            EXPECT_EQ(b2c.at(i)["uqc"].toString(), QStringLiteral("NA"));
        }
    EXPECT_TRUE(service);
}

TEST_F(Gstr1FilingTest, EmptyPeriodStillGivesAFile)
{
    const QByteArray bytes = fileText(QDate(2024, 8, 1), QDate(2024, 8, 31));
    keep(bytes);
    EXPECT_TRUE(bytes.contains("\"b2b\": [\r\n ]"));
    const JsonValue doc = document(bytes);
    EXPECT_EQ(keysOf(doc), QStringList({"gstin", "fp", "version", "hash", "b2b", "nil"}));
    EXPECT_EQ(countOf(doc["nil"]["inv"]), 4);
    EXPECT_TRUE(bytes.endsWith("}\r\n"));
}

TEST_F(Gstr1FilingTest, OneFileByteExact)
{
    add({1, "Sale", 15, 5002, "B-1", 1180.5, "07", "Y", "Central", 18, 1000, 180.5, 0, 0}, 2024, 5);
    const QByteArray bytes = fileText(QDate(2024, 5, 1), QDate(2024, 5, 31));
    keep(bytes);
    const QByteArray expected =
        "{\r\n"
        " \"gstin\": \"27AAPFU0939F1ZV\",\r\n"
        " \"fp\": \"052024\",\r\n"
        " \"version\": \"GST3.0.3\",\r\n"
        " \"hash\": \"hash\",\r\n"
        " \"b2b\": [\r\n"
        "  {\r\n"
        "   \"ctin\": \"07ABCDE1234F1Z2\",\r\n"
        "   \"inv\": [\r\n"
        "    {\r\n"
        "     \"inum\": \"B-1\",\r\n"
        "     \"idt\": \"15-05-2024\",\r\n"
        "     \"val\": 1180.5,\r\n"
        "     \"pos\": \"07\",\r\n"
        "     \"rchrg\": \"N\",\r\n"
        "     \"inv_typ\": \"R\",\r\n"
        "     \"itms\": [\r\n"
        "      {\r\n"
        "       \"num\": 1801,\r\n"
        "       \"itm_det\": {\r\n"
        "        \"txval\": 1000,\r\n"
        "        \"rt\": 18,\r\n"
        "        \"iamt\": 180.5,\r\n"
        "        \"csamt\": 0\r\n"
        "       }\r\n"
        "      }\r\n"
        "     ]\r\n"
        "    }\r\n"
        "   ]\r\n"
        "  }\r\n"
        " ],\r\n"
        " \"nil\": {\r\n"
        "  \"inv\": [\r\n"
        "   {\r\n"
        "    \"sply_ty\": \"INTRB2B\",\r\n"
        "    \"expt_amt\": 0,\r\n"
        "    \"nil_amt\": 0,\r\n"
        "    \"ngsup_amt\": 0\r\n"
        "   },\r\n"
        "   {\r\n"
        "    \"sply_ty\": \"INTRAB2B\",\r\n"
        "    \"expt_amt\": 0,\r\n"
        "    \"nil_amt\": 0,\r\n"
        "    \"ngsup_amt\": 0\r\n"
        "   },\r\n"
        "   {\r\n"
        "    \"sply_ty\": \"INTRB2C\",\r\n"
        "    \"expt_amt\": 0,\r\n"
        "    \"nil_amt\": 0,\r\n"
        "    \"ngsup_amt\": 0\r\n"
        "   },\r\n"
        "   {\r\n"
        "    \"sply_ty\": \"INTRAB2C\",\r\n"
        "    \"expt_amt\": 0,\r\n"
        "    \"nil_amt\": 0,\r\n"
        "    \"ngsup_amt\": 0\r\n"
        "   }\r\n"
        "  ]\r\n"
        " },\r\n"
        " \"hsn\": {\r\n"
        "  \"data\": [\r\n"
        "   {\r\n"
        "    \"num\": 1,\r\n"
        "    \"hsn_sc\": \"6203\",\r\n"
        "    \"desc\": \"Suits\",\r\n"
        "    \"uqc\": \"PCS\",\r\n"
        "    \"qty\": 0,\r\n"
        "    \"rt\": 18,\r\n"
        "    \"txval\": 1000,\r\n"
        "    \"iamt\": 180.5,\r\n"
        "    \"samt\": 0,\r\n"
        "    \"camt\": 0,\r\n"
        "    \"csamt\": 0\r\n"
        "   }\r\n"
        "  ]\r\n"
        " }\r\n"
        "}\r\n";
    EXPECT_EQ(bytes.toStdString(), expected.toStdString());
}

TEST_F(Gstr1FilingTest, AmountsRoundedBillsKeptApartAndNumbersQuoted)
{
    // 100/3 at 18 % written with two decimals; a 16-digit bill number stays a string.
    add({1, "Sale", 10, 5002, "1234567890123456", 39.33, "07", "Y", "Central", 18, 100.0 / 3, 6.0, 0, 0}, 2024, 4);
    // The same bill number a month later belongs to that month's file.
    add({2, "Sale", 10, 5001, "GS/7", 118, "27", "Y", "Local", 18, 100, 0, 9, 9}, 2024, 4);
    add({3, "Sale", 10, 5001, "GS/7", 236, "27", "Y", "Local", 18, 200, 0, 18, 18}, 2024, 5);
    // HSN halves of 9.00 and 9.01.
    add({4, "Sale", 11, 5003, "GS/8", 118.01, "27", "N", "Local", 18, 100, 0, 9, 9.01, "6109"}, 2024, 4);
    const QByteArray bytes = fileText(QDate(2024, 4, 1), QDate(2024, 4, 30));
    keep(bytes);
    EXPECT_TRUE(bytes.contains("\"inum\": \"1234567890123456\""));
    EXPECT_TRUE(bytes.contains("\"txval\": 33.33"));
    const JsonValue doc = document(bytes);
    const JsonValue style = doc["b2b"].at(1);
    ASSERT_EQ(countOf(style["inv"]), 1);
    EXPECT_DOUBLE_EQ(style["inv"].at(1)["itms"].at(1)["itm_det"]["txval"].toDouble(), 100);
    const JsonValue data = doc["hsn"]["data"];
    for (int i = 1; i <= countOf(data); ++i)
        if (data.at(i)["hsn_sc"].toString() == QLatin1String("6109")) {
            EXPECT_DOUBLE_EQ(data.at(i)["camt"].toDouble(), 9);
            EXPECT_DOUBLE_EQ(data.at(i)["samt"].toDouble(), 9.01);
        }
}

// The file is built from the rows the section windows show: where the two
// used to read the books apart (the bill's place of supply against the
// party's state, a GSTIN only the tax row carries, a note's hand-typed cess),
// the window shows what the file files.
TEST_F(Gstr1FilingTest, TheFileCarriesTheRowsItsWindowsShow)
{
    Insert(gCompanyDb, "Account", {{"AccountID", 5005}, {"AccountName", "No Master Gstin"}, {"OT21", ""}, {"OT23", "07"}});
    // Style House's bill delivered to Gujarat: IGST at the bill's place.
    add({1, "Sale", 3, 5001, "GS/201", 1180, "24", "Y", "Central", 18, 1000, 180, 0, 0}, 2024, 4);
    // A registered party whose GSTIN only the tax row holds.
    add({2, "Sale", 4, 5005, "GS/202", 1050, "07", "Y", "Central", 5, 1000, 50, 0, 0}, 2024, 4);
    gCompanyDb.exec(QStringLiteral("UPDATE VAT SET GSTIN = ? WHERE VoucherID = 2"), {QString::fromLatin1(kDelhiGstin)});
    // A credit note with a cess typed by hand.
    add({3, "Credit Note", 5, 5001, "CN/09", -123, "27", "Y", "Local", 18, -100, 0, -9, -9, "6203", "", "Taxable", -5},
        2024, 4);
    const QDate from(2024, 4, 1), to(2024, 4, 30);
    const JsonValue doc = document(fileText(from, to));

    QHash<QString, QStringList> b2bRows;
    for (const QStringList &r : Gstr1Sections::B2bload(gCompanyDb, from, to, true, true))
        b2bRows.insert(r.at(Gstr1Sections::B2bInvoiceNo), r);
    ASSERT_EQ(b2bRows.size(), 2);
    EXPECT_TRUE(b2bRows.value("GS/201").at(Gstr1Sections::B2bPlace).startsWith(QStringLiteral("24")));
    EXPECT_EQ(b2bRows.value("GS/202").at(Gstr1Sections::B2bGstin), QString::fromLatin1(kDelhiGstin));
    const JsonValue b2b = doc["b2b"];
    ASSERT_EQ(countOf(b2b), 2);
    for (int p = 1; p <= countOf(b2b); ++p) {
        const JsonValue inv = b2b.at(p)["inv"].at(1);
        const QStringList row = b2bRows.value(inv["inum"].toString());
        ASSERT_FALSE(row.isEmpty()) << inv["inum"].toString().toStdString();
        EXPECT_EQ(b2b.at(p)["ctin"].toString(), row.at(Gstr1Sections::B2bGstin));
        EXPECT_EQ(inv["pos"].toString(), row.at(Gstr1Sections::B2bPlace).left(2));
        EXPECT_DOUBLE_EQ(inv["itms"].at(1)["itm_det"]["iamt"].toDouble(), ColumnNumber(row.at(Gstr1Sections::B2bIgst)));
    }

    const Gstr1Notes::Rows notes = Gstr1Notes::ListOfCDNR(gCompanyDb, from, to);
    ASSERT_EQ(notes.size(), 1);
    EXPECT_EQ(notes[0].at(Gstr1Notes::CdnrCess), QStringLiteral("5.00"));
    const JsonValue nt = doc["cdnr"].at(1)["nt"].at(1);
    EXPECT_DOUBLE_EQ(nt["itms"].at(1)["itm_det"]["csamt"].toDouble(), 5);
    EXPECT_DOUBLE_EQ(nt["itms"].at(1)["itm_det"]["camt"].toDouble(), ColumnNumber(notes[0].at(Gstr1Notes::CdnrCgst)));
    EXPECT_DOUBLE_EQ(nt["val"].toDouble(), ColumnNumber(notes[0].at(Gstr1Notes::CdnrValue)));
}

TEST_F(Gstr1FilingTest, RefusalsNameWhatToMendAndWriteNoFile)
{
    const struct Case {
        const char *what;
        std::function<void(Gstr1FilingTest *)> books;
        const char *named;
    } cases[] = {
        {"party without a valid GSTIN",
         [](Gstr1FilingTest *t) {
             Insert(gCompanyDb, "Account", {{"AccountID", 5009}, {"AccountName", "Bad Gstin Co"}, {"OT21", "27ABCDE1234F1Z5"}});
             t->add({1, "Sale", 3, 5009, "B-1", 118, "27", "Y", "Local", 18, 100, 0, 9, 9}, 2024, 4);
         },
         "Bad Gstin Co"},
        {"bill number with a blank",
         [](Gstr1FilingTest *t) { t->add({1, "Sale", 3, 5001, "GS 1", 118, "27", "Y", "Local", 18, 100, 0, 9, 9}, 2024, 4); },
         "GS 1"},
        {"bill number of 17 characters",
         [](Gstr1FilingTest *t) {
             t->add({1, "Sale", 3, 5001, "12345678901234567", 118, "27", "Y", "Local", 18, 100, 0, 9, 9}, 2024, 4);
         },
         "12345678901234567"},
        {"one number twice",
         [](Gstr1FilingTest *t) {
             t->add({1, "Sale", 3, 5001, "GS/1", 118, "27", "Y", "Local", 18, 100, 0, 9, 9}, 2024, 4);
             t->add({2, "Sale", 4, 5002, "GS/1", 118, "07", "Y", "Central", 18, 100, 18, 0, 0}, 2024, 4);
         },
         "GS/1"},
        {"sale without an HSN code",
         [](Gstr1FilingTest *t) {
             t->add({1, "Sale", 3, 5003, "GS/1", 118, "27", "N", "Local", 18, 100, 0, 9, 9, ""}, 2024, 4);
             t->add({2, "Sale", 4, 5003, "GS/2", 118, "27", "N", "Local", 18, 100, 0, 9, 9, "6109"}, 2024, 4);
         },
         "(no code) on bills GS/1"},
        {"HSN code of three digits",
         [](Gstr1FilingTest *t) { t->add({1, "Sale", 3, 5003, "GS/1", 118, "27", "N", "Local", 18, 100, 0, 9, 9, "620"}, 2024, 4); },
         "620 on bills GS/1"},
        {"blanks in a document range",
         [](Gstr1FilingTest *t) {
             t->add({1, "Sale", 3, 5003, "GS/1", 118, "27", "N", "Local", 18, 100, 0, 9, 9}, 2024, 4);
             t->header(1, "Sale", 1, "GS 1", 2024, 4, 3);
         },
         "GS 1 to GS 1"},
        {"IGST within the state",
         [](Gstr1FilingTest *t) { t->add({1, "Sale", 3, 5001, "GS/1", 118, "27", "Y", "Local", 18, 100, 18, 0, 0}, 2024, 4); },
         "GS/1 of 03-04-2024"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        gCompanyDb.exec(QStringLiteral("DELETE FROM VAT"));
        gCompanyDb.exec(QStringLiteral("DELETE FROM Voucher"));
        gCompanyDb.exec(QStringLiteral("DELETE FROM Account WHERE AccountID = 5009"));
        c.books(this);
        try {
            WriteGstr1JsonFile(ProgramFolder::root(), gCompanyDb, QDate(2024, 4, 1), QDate(2024, 4, 30), QDate(2024, 5, 2));
            ADD_FAILURE() << "no refusal";
        } catch (const Refusal &r) {
            EXPECT_TRUE(r.text().contains(QString::fromLatin1(c.named))) << r.text().toStdString();
        }
        EXPECT_TRUE(jsonFiles().isEmpty());
    }
    // From May 2025 the HSN summary is filed in halves: a blank code is
    // named with its bills there too, and only with them.
    gCompanyDb.exec(QStringLiteral("DELETE FROM VAT"));
    gCompanyDb.exec(QStringLiteral("DELETE FROM Voucher"));
    add({1, "Sale", 3, 5003, "GS/7", 118, "27", "N", "Local", 18, 100, 0, 9, 9, ""}, 2025, 6);
    add({2, "Sale", 4, 5001, "GS/8", 118, "27", "Y", "Local", 18, 100, 0, 9, 9, "6109"}, 2025, 6);
    add({3, "Sale", 5, 5003, "GS/9", 118, "27", "N", "Local", 18, 100, 0, 9, 9, ""}, 2025, 6);
    try {
        BuildGstr1Json(gCompanyDb, QDate(2025, 6, 1), QDate(2025, 6, 30));
        ADD_FAILURE() << "no refusal of a blank code";
    } catch (const Refusal &r) {
        EXPECT_TRUE(r.text().contains(QStringLiteral("(no code) on bills GS/7, GS/9"))) << r.text().toStdString();
        EXPECT_FALSE(r.text().contains(QStringLiteral("GS/8"))) << r.text().toStdString();
    }
    // The company's own GSTIN is checked first.
    gCompanyGSTIN = QStringLiteral("27ABCDE1234F1Z5");
    EXPECT_THROW(BuildGstr1Json(gCompanyDb, QDate(2024, 4, 1), QDate(2024, 4, 30)), Refusal);
}

TEST_F(Gstr1FilingTest, FileWrittenWholeIntoTheJsonFolder)
{
    everyKind(2024, 6);
    gCompanyName = QStringLiteral("M/s Style House");
    const QString path =
        WriteGstr1JsonFile(ProgramFolder::root(), gCompanyDb, QDate(2024, 6, 1), QDate(2024, 6, 30), QDate(2024, 7, 2));
    EXPECT_EQ(QFileInfo(path).fileName(), QStringLiteral("GSTR1_27AAPFU0939F1ZV_Ms Style House_Jun-2024.json"));
    EXPECT_EQ(QFileInfo(path).absolutePath(), QFileInfo(ProgramFolder::path(QStringLiteral("JSON"))).absoluteFilePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), fileText(QDate(2024, 6, 1), QDate(2024, 6, 30)));
    EXPECT_EQ(jsonFiles().size(), 1);  // no temporary file left behind
    EXPECT_TRUE(JsonWrittenQuestion(path, ProgramFolder::root()).startsWith(QStringLiteral("JSON File Sucessfully Created\rFile Name: ")));
}

TEST_F(Gstr1FilingTest, AFailingSectionWritesNoFile)
{
    everyKind(2024, 6);
    gCompanyDb.exec(QStringLiteral("ALTER TABLE Voucher RENAME TO Voucher_gone"));
    EXPECT_THROW(WriteGstr1JsonFile(ProgramFolder::root(), gCompanyDb, QDate(2024, 6, 1), QDate(2024, 6, 30), QDate(2024, 7, 2)),
                 DbError);
    gCompanyDb.exec(QStringLiteral("ALTER TABLE Voucher_gone RENAME TO Voucher"));
    EXPECT_TRUE(jsonFiles().isEmpty());
}

// ---- Freeze ----

TEST_F(Gstr1FilingTest, FreezeQuestionFollowsTheOption)
{
    const struct {
        const char *what;
        const char *sql;
        bool asked;
    } cases[] = {
        {"Y", "UPDATE Options1 SET OT1 = 'Y'", true},
        {"empty", "UPDATE Options1 SET OT1 = ''", false},
        {"Null", "UPDATE Options1 SET OT1 = NULL", false},
        {"N", "UPDATE Options1 SET OT1 = 'N'", false},
        {"y", "UPDATE Options1 SET OT1 = 'y'", false},
        {"no row", "DELETE FROM Options1", false},
    };
    for (const auto &c : cases) {
        if (gCompanyDb.scalar(QStringLiteral("SELECT count(*) FROM Options1")).toInt() == 0)
            gCompanyDb.exec(QStringLiteral("INSERT INTO Options1 (OT1) VALUES ('Y')"));
        gCompanyDb.exec(QString::fromLatin1(c.sql));
        EXPECT_EQ(FreezeQuestionOn(gCompanyDb), c.asked) << c.what;
    }
    // Two rows: the last one read decides.
    gCompanyDb.exec(QStringLiteral("DELETE FROM Options1"));
    gCompanyDb.exec(QStringLiteral("INSERT INTO Options1 (OT1) VALUES ('N')"));
    gCompanyDb.exec(QStringLiteral("INSERT INTO Options1 (OT1) VALUES ('Y')"));
    EXPECT_TRUE(FreezeQuestionOn(gCompanyDb));
    EXPECT_EQ(FreezeQuestion(QDate(2024, 6, 30)),
              QStringLiteral("Do You Want to Freeze Data Upto : 30-06-2024 For Sale & Purchase Entries"));
}

TEST_F(Gstr1FilingTest, FreezeMovesOnlyForward)
{
    gCompanyDb.exec(QStringLiteral("UPDATE FinancialYear SET OT1 = 'N', OD1 = NULL"));
    EXPECT_EQ(FreezeUpTo(gCompanyDb, QDate(2024, 6, 30)), QDate(2024, 6, 30));
    EXPECT_EQ(gCompanyDb.scalar(QStringLiteral("SELECT OT1 FROM FinancialYear")).toString(), QStringLiteral("Y"));
    EXPECT_EQ(DbValue::fromStoredDate(gCompanyDb.scalar(QStringLiteral("SELECT OD1 FROM FinancialYear"))), QDate(2024, 6, 30));
    EXPECT_EQ(gFreezeSaleDate, QDate(2024, 6, 30));
    EXPECT_EQ(LockBooksText(gCompanyDb), QStringLiteral("Lock Books Upto : 30-06-2024"));
    // An earlier month keeps the later freeze.
    EXPECT_EQ(FreezeUpTo(gCompanyDb, QDate(2024, 4, 30)), QDate(2024, 6, 30));
    EXPECT_EQ(gFreezeSaleDate, QDate(2024, 6, 30));
    // A stored date under a switch that is off does not hold.
    gCompanyDb.exec(QStringLiteral("UPDATE FinancialYear SET OT1 = 'N', OD1 = '2024-12-31'"));
    EXPECT_EQ(FreezeUpTo(gCompanyDb, QDate(2024, 5, 31)), QDate(2024, 5, 31));

    // A failing update changes neither the row nor the global.
    const std::string before = QueryRows(gCompanyDb, QStringLiteral("SELECT * FROM FinancialYear"));
    gCompanyDb.exec(QStringLiteral("CREATE TRIGGER lockYear BEFORE UPDATE ON FinancialYear BEGIN "
                                   "SELECT RAISE(ABORT, 'year locked'); END"));
    EXPECT_THROW(FreezeUpTo(gCompanyDb, QDate(2024, 9, 30)), DbError);
    EXPECT_EQ(QueryRows(gCompanyDb, QStringLiteral("SELECT * FROM FinancialYear")), before);
    EXPECT_EQ(gFreezeSaleDate, QDate(2024, 5, 31));
    gCompanyDb.exec(QStringLiteral("DROP TRIGGER lockYear"));
}

// ---- Notes against large invoices ----

// A month of September 2025: a large inter-state bill to an unregistered
// buyer (GS/201, 3,36,000 with IGST) and a small one to another state
// (GS/202), a credit note of 10,000 @ 12 % against each, and a sale return
// saved without its original invoice as notes were before they named one.
class Gstr1NotesFilingTest : public Gstr1FilingTest {
protected:
    void SetUp() override
    {
        Gstr1FilingTest::SetUp();
        if (HasFatalFailure())
            return;
        add({1, "Sale", 3, 5003, "GS/201", 336000, "29", "N", "Central", 12, 300000, 36000, 0, 0}, 2025, 9);
        add({2, "Sale", 4, 5003, "GS/202", 2240, "24", "N", "Central", 12, 2000, 240, 0, 0}, 2025, 9);
        add({3, "Credit Note", 10, 5003, "CN/1", -11200, "29", "N", "Central", 12, -10000, -1200, 0, 0}, 2025, 9);
        add({4, "Credit Note", 11, 5003, "CN/2", -1120, "24", "N", "Central", 12, -1000, -120, 0, 0}, 2025, 9);
        add({5, "Sale Return", 12, 5003, "SR/1", -560, "29", "N", "Central", 12, -500, -60, 0, 0}, 2025, 9);
        header(1, "Sale", 1, "GS/201", 2025, 9, 3);
        header(2, "Sale", 2, "GS/202", 2025, 9, 4);
        note(3, "Credit Note", 1, "CN/1", 10, "GS/201", QDate(2025, 9, 3));
        note(4, "Credit Note", 2, "CN/2", 11, "gs/202", QDate(2025, 9, 4));
        header(5, "Sale Return", 1, "SR/1", 2025, 9, 12);
    }
    void note(qint64 id, const char *kind, int number, const char *bill, int day, const char *invoice, const QDate &date)
    {
        voucher({{"VoucherID", id}, {"TransactionType", kind}, {"VchNo", number}, {"PurchaseBillNo", bill},
                 {"SaleTypeID", 1}, {"EntryDate", QDate(2025, 9, day).toString(Qt::ISODate)},
                 {"OriginalInvoiceNo", invoice}, {"OriginalInvoiceDate", date.toString(Qt::ISODate)}});
    }
    const QDate from{2025, 9, 1}, to{2025, 9, 30};
};

// The window, the JSON file and the four workbooks file the note against the
// large bill among the unregistered parties' notes as "B2CL", and net only
// the others in B2C small.
TEST_F(Gstr1NotesFilingTest, ANoteAgainstALargeBillIsFiledAsB2clNoteNotNettedInB2cSmall)
{
    // The unregistered parties' notes window: every note, the type and the
    // original invoice on each.
    const Gstr1Notes::Rows notes = Gstr1Notes::Lv1Load(gCompanyDb, from, to);
    ASSERT_EQ(notes.size(), 3);
    const struct {
        const char *noteNo, *type, *invoiceNo, *invoiceDate;
    } listed[] = {{"CN/1", "B2CL", "GS/201", "03-Sep-2025"}, {"CN/2", "", "gs/202", "04-Sep-2025"}, {"SR/1", "", "", ""}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(listed[i].noteNo);
        EXPECT_EQ(notes[i][Gstr1Notes::CdnurNoteNo], QString::fromLatin1(listed[i].noteNo));
        EXPECT_EQ(notes[i][Gstr1Notes::CdnurType], QString::fromLatin1(listed[i].type));
        EXPECT_EQ(notes[i][Gstr1Notes::CdnurInvoiceNo], QString::fromLatin1(listed[i].invoiceNo));
        EXPECT_EQ(notes[i][Gstr1Notes::CdnurInvoiceDate], QString::fromLatin1(listed[i].invoiceDate));
    }
    EXPECT_EQ(notes[0][Gstr1Notes::CdnurIgst], QStringLiteral("1200.00"));
    EXPECT_EQ(Gstr1Notes::FiledCdnur(notes).size(), 1);

    // B2C small, as the window (large bills apart) and the files read it: the
    // small bill net of its note, the return without an invoice as before,
    // nothing of CN/1.
    for (const bool filing : {false, true}) {
        SCOPED_TRACE(filing ? "filing" : "window");
        Gstr1Sections::B2csOptions o;
        o.forFiling = filing;
        o.largeApart = !filing;
        QMap<QString, QString> taxable;
        for (const QStringList &r : Gstr1Sections::B2csload(gCompanyDb, from, to, QStringLiteral("27"), o))
            taxable.insert(r.at(Gstr1Sections::B2csPlace), r.at(Gstr1Sections::B2csTaxable));
        EXPECT_EQ(taxable, (QMap<QString, QString>{{QStringLiteral("24-Gujarat"), QStringLiteral("1000.00")},
                                                   {QStringLiteral("29-Karnataka"), QStringLiteral("-500.00")}}));
    }

    const JsonValue doc = document(fileText(from, to));
    EXPECT_EQ(keysOf(doc), QStringList({"gstin", "fp", "version", "hash", "b2b", "b2cl", "cdnur", "b2cs", "nil", "doc_issue", "hsn"}));
    const JsonValue cdnur = doc["cdnur"];
    ASSERT_EQ(countOf(cdnur), 1);
    const JsonValue nt = cdnur.at(1);
    EXPECT_EQ(keysOf(nt), QStringList({"typ", "ntty", "nt_num", "nt_dt", "val", "pos", "itms"}));
    EXPECT_EQ(nt["typ"].toString(), QStringLiteral("B2CL"));
    EXPECT_EQ(nt["nt_num"].toString(), QStringLiteral("CN/1"));
    EXPECT_EQ(nt["nt_dt"].toString(), QStringLiteral("10-09-2025"));
    EXPECT_DOUBLE_EQ(nt["val"].toDouble(), 11200);
    EXPECT_EQ(nt["pos"].toString(), QStringLiteral("29"));
    ASSERT_EQ(countOf(nt["itms"]), 1);
    EXPECT_EQ(keysOf(nt["itms"].at(1)["itm_det"]), QStringList({"txval", "rt", "iamt", "csamt"}));
    EXPECT_DOUBLE_EQ(nt["itms"].at(1)["itm_det"]["txval"].toDouble(), 10000);
    EXPECT_DOUBLE_EQ(nt["itms"].at(1)["itm_det"]["iamt"].toDouble(), 1200);
    QMap<QString, double> b2cs;
    for (int i = 1; i <= countOf(doc["b2cs"]); ++i)
        b2cs.insert(doc["b2cs"].at(i)["pos"].toString(), doc["b2cs"].at(i)["txval"].toDouble());
    EXPECT_EQ(b2cs, (QMap<QString, double>{{QStringLiteral("24"), 1000}, {QStringLiteral("29"), -500}}));
    EXPECT_EQ(countOf(doc["b2cl"]), 1);

    // The four workbook buttons (two share the government set).
    const WorkbookPeriod p{from, to, QDate(2025, 4, 1), QDate(2026, 3, 31)};
    const QString dir = ProgramFolder::path(QStringLiteral("Temp"));
    QDir().mkpath(dir);
    for (const TemplateSet set : {TemplateSet::Government, TemplateSet::Iff, TemplateSet::CompuTax}) {
        const QString path = dir + QStringLiteral("/notes%1.xlsx").arg(int(set));
        SCOPED_TRACE(path.toStdString());
        WriteGstr1Workbook(gCompanyDb, p, set, path);
        const XlsxReader sheet(path, QStringLiteral("cdnur"));
        EXPECT_EQ(sheet.cell(4, 1).text, QStringLiteral("UR Type"));
        EXPECT_EQ(sheet.cell(5, 1).text, QStringLiteral("B2CL"));
        EXPECT_EQ(sheet.cell(5, 2).text, QStringLiteral("CN/1"));
        EXPECT_EQ(sheet.cell(5, 3).text, QStringLiteral("10-Sep-2025"));
        EXPECT_EQ(sheet.cell(5, 4).text, QStringLiteral("C"));
        EXPECT_EQ(sheet.cell(5, 5).text, QStringLiteral("29-Karnataka"));
        EXPECT_DOUBLE_EQ(sheet.cell(5, 6).number, 11200);
        EXPECT_DOUBLE_EQ(sheet.cell(5, 8).number, 12);
        EXPECT_DOUBLE_EQ(sheet.cell(5, 9).number, 10000);
        EXPECT_TRUE(sheet.cell(6, 1).isEmpty());
        const XlsxReader small(path, QStringLiteral("b2cs"));
        QMap<QString, double> rows;
        for (int r = 5; r <= small.usedRowCount(); ++r)
            rows.insert(small.cell(r, 2).text, small.cell(r, 5).number);
        EXPECT_EQ(rows, (QMap<QString, double>{{QStringLiteral("24-Gujarat"), 1000}, {QStringLiteral("29-Karnataka"), -500}}));
    }
}

// A note names a bill of these books only by its number and, when given, its
// date: a date that is not the bill's, or a bill that is not large, keeps
// the note in B2C small.
TEST_F(Gstr1NotesFilingTest, OnlyANoteNamingALargeBillOfTheseBooksIsAB2clNote)
{
    const struct {
        const char *invoice;
        QVariant date;  // as stored
        bool b2cl;
    } cases[] = {
        {"GS/201", QStringLiteral("2025-09-03"), true},
        {"gs/201", QVariant(), true},              // no date: the number alone
        {"GS/201", QStringLiteral(""), true},      // no date, as an empty text some saves wrote
        {"GS/201", QStringLiteral("  "), true},
        {"GS/201", QStringLiteral("2025-09-02"), false}, // another day's bill of that number
        {"GS/202", QStringLiteral("2025-09-04"), false}, // a small bill
        {"GS/999", QStringLiteral("2025-09-03"), false}, // a bill of another year's books
        {"", QVariant(), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.invoice) + "/" + c.date.toString().toStdString());
        gCompanyDb.exec(QStringLiteral("UPDATE Voucher SET OriginalInvoiceNo = ?, OriginalInvoiceDate = ? WHERE VoucherID = 3"),
                        {QString::fromLatin1(c.invoice), c.date});
        const Gstr1Notes::Rows notes = Gstr1Notes::Lv1Load(gCompanyDb, from, to);
        EXPECT_EQ(notes[0][Gstr1Notes::CdnurType], c.b2cl ? QStringLiteral("B2CL") : QString());
        Gstr1Sections::B2csOptions o;
        o.forFiling = true;
        double karnataka = 0;
        for (const QStringList &r : Gstr1Sections::B2csload(gCompanyDb, from, to, QStringLiteral("27"), o))
            if (r.at(Gstr1Sections::B2csPlace).startsWith(QLatin1String("29")))
                karnataka += Val(r.at(Gstr1Sections::B2csTaxable));
        EXPECT_DOUBLE_EQ(karnataka, c.b2cl ? -500 : -10500);
    }
}

// ---- Workbook ----

TEST_F(Gstr1FilingTest, WorkbookSetsReadBack)
{
    everyKind(2024, 6);
    const WorkbookPeriod p{QDate(2024, 4, 1), QDate(2024, 6, 30), QDate(2024, 4, 1), QDate(2025, 3, 31)};
    const QString dir = ProgramFolder::path(QStringLiteral("Temp"));
    QDir().mkpath(dir);
    const QString gov = dir + QStringLiteral("/gov.xlsx"), iff = dir + QStringLiteral("/iff.xlsx"),
                  ctx = dir + QStringLiteral("/ctx.xlsx");
    WriteGstr1Workbook(gCompanyDb, p, TemplateSet::Government, gov);
    WriteGstr1Workbook(gCompanyDb, p, TemplateSet::Iff, iff);
    WriteGstr1Workbook(gCompanyDb, p, TemplateSet::CompuTax, ctx);

    const XlsxReader main(gov, QStringLiteral("Main"));
    EXPECT_EQ(main.cell(3, 2).text, QStringLiteral("Style Tailors"));
    EXPECT_EQ(main.cell(4, 2).text, QString::fromLatin1(kCompanyGstin));
    EXPECT_EQ(main.cell(5, 2).text, QStringLiteral("2024-2025"));
    EXPECT_EQ(main.cell(6, 2).text, QStringLiteral("From 01-04-2024 To 30-06-2024"));
    EXPECT_THROW(XlsxReader(ctx, QStringLiteral("Main")), XlsxError);

    const XlsxReader b2b(gov, QStringLiteral("b2b,sez,de"));
    EXPECT_EQ(b2b.cell(4, 1).text, QStringLiteral("GSTIN/UIN of Recipient"));
    EXPECT_EQ(b2b.cell(5, 1).text, QString::fromLatin1(kStyleHouseGstin));
    EXPECT_EQ(b2b.cell(5, 3).text, QStringLiteral("GS/101"));
    EXPECT_EQ(b2b.cell(5, 4).kind, XlsxCell::Kind::Text);
    EXPECT_EQ(b2b.cell(5, 4).text, QStringLiteral("01-Jun-2024"));
    EXPECT_DOUBLE_EQ(b2b.cell(5, 5).number, 2890);
    EXPECT_TRUE(b2b.cell(5, 8).isEmpty());
    EXPECT_EQ(b2b.cell(5, 9).text, QStringLiteral("Regular B2B"));
    EXPECT_TRUE(b2b.cell(5, 10).isEmpty());
    // Two rates of GS/101: two rows.
    EXPECT_EQ(b2b.cell(6, 3).text, QStringLiteral("GS/101"));
    QList<double> rates{b2b.cell(5, 11).number, b2b.cell(6, 11).number};
    std::sort(rates.begin(), rates.end());
    EXPECT_EQ(rates, QList<double>({12, 18}));
    // The nil-rated sale to a registered party (GS/105) is filed in "exemp" only.
    for (int r = 5; r <= b2b.usedRowCount(); ++r)
        EXPECT_NE(b2b.cell(r, 3).text, QStringLiteral("GS/105")) << r;

    const XlsxReader b2cs(gov, QStringLiteral("b2cs"));
    EXPECT_EQ(b2cs.cell(4, 2).text, QStringLiteral("Place Of Supply"));
    EXPECT_EQ(b2cs.cell(5, 1).text, QStringLiteral("OE"));

    const XlsxReader cdnr(gov, QStringLiteral("cdnr"));
    QStringList headings;
    for (int c = 1; c <= 13; ++c)
        headings << cdnr.cell(4, c).text;
    EXPECT_EQ(headings, QStringList({"GSTIN/UIN of Recipient", "Receiver Name", "Note Number", "Note Date", "Note Type",
                                     "Place Of Supply", "Reverse Charge", "Note Supply Type", "Note Value",
                                     "Applicable % of Tax Rate", "Rate", "Taxable Value", "Cess Amount"}));
    EXPECT_EQ(cdnr.cell(5, 3).text, QStringLiteral("CN/01"));
    EXPECT_DOUBLE_EQ(cdnr.cell(5, 9).number, 118);
    EXPECT_DOUBLE_EQ(cdnr.cell(5, 12).number, 100);

    const XlsxReader exemp(gov, QStringLiteral("exemp"));
    EXPECT_EQ(exemp.cell(5, 1).text, QStringLiteral("Inter-State supplies to registered persons"));
    EXPECT_EQ(exemp.cell(8, 1).text, QStringLiteral("Intra-State supplies to unregistered persons"));
    EXPECT_DOUBLE_EQ(exemp.cell(6, 2).number, 250);
    EXPECT_DOUBLE_EQ(exemp.cell(8, 3).number, 150);
    EXPECT_TRUE(exemp.cell(9, 1).isEmpty());

    const XlsxReader hsn(gov, QStringLiteral("hsn"));
    EXPECT_EQ(hsn.cell(5, 1).text, QStringLiteral("6203"));
    EXPECT_EQ(hsn.cell(5, 3).text, QStringLiteral("PCS-PIECES"));
    EXPECT_DOUBLE_EQ(hsn.cell(5, 6).number, 18);  // the rate between value and taxable value

    const XlsxReader docs(gov, QStringLiteral("docs"));
    EXPECT_EQ(docs.cell(5, 1).text, QStringLiteral("Invoices for outward supply"));
    EXPECT_EQ(docs.cell(5, 2).text, QStringLiteral("GS/101"));
    EXPECT_DOUBLE_EQ(docs.cell(5, 4).number, 10);

    // The three sets' data sheets are the same.
    for (const QString &sheet : SheetNames(TemplateSet::CompuTax, p.to)) {
        SCOPED_TRACE(sheet.toStdString());
        const XlsxReader a(gov, sheet), b(iff, sheet), c(ctx, sheet);
        ASSERT_EQ(a.usedRowCount(), b.usedRowCount());
        ASSERT_EQ(a.usedRowCount(), c.usedRowCount());
        for (int r = 1; r <= a.usedRowCount(); ++r)
            for (int col = 1; col <= 13; ++col) {
                EXPECT_EQ(a.cell(r, col).text, b.cell(r, col).text);
                EXPECT_EQ(a.cell(r, col).text, c.cell(r, col).text);
            }
    }
}

TEST_F(Gstr1FilingTest, WorkbookSkipsEmptyUnitsAndBlanksInDocuments)
{
    add({1, "Sale", 3, 5003, "GS 101", 118, "27", "N", "Local", 18, 100, 0, 9, 9}, 2025, 1);
    header(1, "Sale", 1, "GS 101", 2025, 1, 3);
    const WorkbookPeriod p{QDate(2025, 1, 1), QDate(2025, 1, 31), QDate(2024, 4, 1), QDate(2025, 3, 31)};
    const QString path = ProgramFolder::path(QStringLiteral("Temp")) + QStringLiteral("/docs.xlsx");
    QDir().mkpath(QFileInfo(path).absolutePath());
    WriteGstr1Workbook(gCompanyDb, p, TemplateSet::Government, path);
    const XlsxReader docs(path, QStringLiteral("docs"));
    EXPECT_EQ(docs.cell(5, 2).text, QStringLiteral("GS101"));
    EXPECT_EQ(docs.cell(5, 3).text, QStringLiteral("GS101"));

    // From May 2025 the HSN summary has two sheets.
    EXPECT_EQ(SheetNames(TemplateSet::Government, QDate(2025, 6, 30)),
              QStringList({"Main", "b2b,sez,de", "b2cl", "b2cs", "cdnr", "cdnur", "exp", "exemp", "hsn(b2b)", "hsn(b2c)", "docs"}));
}

TEST_F(Gstr1FilingTest, WorkbookFailuresLeaveNoFile)
{
    everyKind(2024, 6);
    const WorkbookPeriod p{QDate(2024, 6, 1), QDate(2024, 6, 30), QDate(2024, 4, 1), QDate(2025, 3, 31)};
    const QString dir = ProgramFolder::path(QStringLiteral("Temp"));
    QDir().mkpath(dir);
    gCompanyDb.exec(QStringLiteral("ALTER TABLE Voucher RENAME TO Voucher_gone"));
    EXPECT_THROW(WriteGstr1Workbook(gCompanyDb, p, TemplateSet::Government, dir + QStringLiteral("/a.xlsx")), DbError);
    gCompanyDb.exec(QStringLiteral("ALTER TABLE Voucher_gone RENAME TO Voucher"));
    EXPECT_FALSE(QFileInfo::exists(dir + QStringLiteral("/a.xlsx")));
    // A folder that cannot be written (here a file stands in its place).
    const QString blocked = dir + QStringLiteral("/blocked");
    QFile f(blocked);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_ANY_THROW(WriteGstr1Workbook(gCompanyDb, p, TemplateSet::Government, blocked + QStringLiteral("/b.xlsx")));
    EXPECT_EQ(QDir(dir).entryList(QDir::Files), QStringList({"blocked"}));
}

}  // namespace gst_test
