/*
 * Feeds JSON texts to cJSON::Deserialize and checks the dictionary it hands back or, on failure,
 * the error text from ShowWhyNotOk. Small builders compose the expected error JSON, and
 * checkNumbers runs whole tables of number conversions. A cJSON keeps its grammar, number and null
 * modes from call to call while a new Deserialize replaces the last error, so the tests either
 * build a new object per case or set a mode just before the parse it concerns. The last test
 * covers the fixed-point currency kind of JsonValue without any parsing.
 */
#include <gtest/gtest.h>

#include <limits>

#include "common/cJSON.h"
#include "common/modJson.h"

namespace {

using Kind = JsonValue::Kind;

// Builds the error text for a failure that has a place in the input. Description and character go
// in as given, so a caller must escape double quotes itself, as the error table does with q.
QString located(const char *type, const QString &description, int position, const QString &character)
{
    // The later arg calls look for the lowest place marker left in the whole string, so a
    // description holding a percent sign followed by a digit would be filled in by mistake.
    return QStringLiteral(R"({"Error":{"Type":"%1","Description":"%2","Position":%3,"CharacterAtPosition":"%4"}})")
        .arg(QLatin1String(type), description)
        .arg(position)
        .arg(character);
}

QString grammar(const char *description, int position, const QString &character)
{
    return located("JSON grammar", QLatin1String(description), position, character);
}

// For failures with no place in the text: empty or blank input, a mode the reader does not know,
// and nesting beyond the bound.
QString unlocated(const char *type, const char *description)
{
    return QStringLiteral(R"({"Error":{"Type":"%1","Description":"%2"}})").arg(QLatin1String(type), QLatin1String(description));
}

// The value stored under the only key of a one-element array.
JsonValue single(cJSON &j, const QString &text)
{
    // Array elements are stored under their index as text, hence the key 0. A failed parse gives
    // nothing() instead of ending the test, so it shows up in the caller's check of kind or
    // content.
    const auto d = j.Deserialize(text);
    if (!d)
        return JsonValue::nothing();
    return d->value(QStringLiteral("0"));
}

TEST(cJSON, ReadsObjectsAndArraysIntoDictionariesInTextOrder)
{
    cJSON j;
    const auto d = j.Deserialize(QStringLiteral(R"( {"b":[10,true,null,"x",{}], "a":{"k":-2.5}, "":"empty name"} )"));
    // Stops here on failure, since the lines below dereference d.
    ASSERT_TRUE(d) << j.ShowWhyNotOk().toStdString();
    EXPECT_TRUE(j.IsOk());
    EXPECT_EQ(j.ShowWhyNotOk(), QString());
    // Text order is what counts: a dictionary sorted by name would list the empty name first, then
    // a, then b.
    EXPECT_EQ(d->keys(), QStringList({"b", "a", ""}));
    const auto b = d->value("b").dictionary();
    ASSERT_TRUE(b);
    EXPECT_EQ(b->keys(), QStringList({"0", "1", "2", "3", "4"}));
    // With no number mode set, a whole number that fits becomes an Integer, while -2.5 below
    // becomes a Number.
    EXPECT_EQ(b->value("0").kind(), Kind::Integer);
    EXPECT_EQ(b->value("0").toInteger(), 10);
    EXPECT_EQ(b->value("1").kind(), Kind::Bool);
    EXPECT_TRUE(b->value("1").toBool());
    EXPECT_TRUE(b->value("2").isNull());
    EXPECT_EQ(b->value("3").toString(), "x");
    ASSERT_TRUE(b->value("4").isDictionary());
    EXPECT_EQ(b->value("4").dictionary()->count(), 0);
    EXPECT_EQ(d->value("a")["k"].kind(), Kind::Number);
    // A double holds -2.5 exactly, so plain equality will do.
    EXPECT_EQ(d->value("a")["k"].toDouble(), -2.5);
    EXPECT_EQ(d->value("").toString(), "empty name");

    // An empty object and an empty array give the same empty dictionary.
    for (const char *text : {"{}", "[]", " [ ] ", "\t{\r\n}\n"}) {
        // The texts also show that white space, line ends included, may stand before, inside and
        // after the outermost value.
        const auto e = j.Deserialize(QString::fromLatin1(text));
        ASSERT_TRUE(e) << text;
        EXPECT_EQ(e->count(), 0) << text;
    }

    // Names differ by case.
    const auto c = j.Deserialize(QStringLiteral(R"({"a":1,"A":2})"));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->keys(), QStringList({"a", "A"}));
}

TEST(cJSON, StringsAndEscapes)
{
    cJSON j;
    EXPECT_EQ(single(j, QStringLiteral(R"(["\u0041\u00e9"])")).toString(), QString::fromUtf8("Aé"));
    EXPECT_EQ(single(j, QStringLiteral(R"(["\"\\\/\b\f\n\r\t"])")).toString(),
              QString::fromUtf8("\"\\/\b\f\n\r\t"));
    // Surrogates are neither joined nor checked: two escapes, two code units.
    const QString pair = single(j, QStringLiteral(R"(["\uD83D\uDE00"])")).toString();
    // Must stop on a mismatch, because the next lines index both code units.
    ASSERT_EQ(pair.size(), 2);
    EXPECT_EQ(pair[0].unicode(), 0xD83D);
    EXPECT_EQ(pair[1].unicode(), 0xDE00);
    // A low surrogate with no partner is accepted and kept as one code unit.
    EXPECT_EQ(single(j, QStringLiteral(R"(["\uDE00"])")).toString().size(), 1);
    // Raw control characters arrive unchanged.
    EXPECT_EQ(single(j, QStringLiteral("[\"a\tb\nc\"]")).toString(), QStringLiteral("a\tb\nc"));
    // Names take escapes too, and are not trimmed.
    const auto d = j.Deserialize(QStringLiteral(R"({" a\tb ":1})"));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->keys(), QStringList({" a\tb "}));
}

TEST(cJSON, LiteralsByGrammarMode)
{
    // This one is never given a mode, so its results show the grammar a new object starts with.
    cJSON strict;
    cJSON lenient;
    ASSERT_TRUE(lenient.SetHowToConformToJSONGrammar(cJSON::GrammarLenient));
    // White space is accepted after the t of true; the error table shows it refused after the f of
    // false and the n of null, even in this mode. In the last text C++ reads a newline and a tab,
    // so the reader sees t, newline, tab, rue.
    for (const char *text : {"[TRUE]", "[True]", "[tRuE]", "[t rue]", "[t\n\true]"}) {
        const JsonValue v = single(lenient, QString::fromLatin1(text));
        EXPECT_TRUE(v.isBool() && v.toBool()) << text;
    }
    for (const char *text : {"[FALSE]", "[fALSE]"})
        EXPECT_TRUE(single(lenient, QString::fromLatin1(text)).isBool()) << text;
    EXPECT_TRUE(single(lenient, QStringLiteral("[NULL]")).isNull());
    EXPECT_TRUE(single(strict, QStringLiteral("[true]")).toBool());
    EXPECT_FALSE(single(strict, QStringLiteral("[false]")).toBool());
}

// Every error names the kind, the reason, and where the reader stood.
TEST(cJSON, ErrorTexts)
{
    // One input and the complete error text it must give. The grammar number goes straight to
    // SetHowToConformToJSONGrammar: 0 is strict, 1 is lenient.
    struct Case {
        int grammar;
        const char *text;
        QString error;
    };
    const QString q = QStringLiteral("\\\"");  // a double quote as the error text shows it
    // Positions count from 1. When the text runs out, the position is one past its end and the
    // character is empty: a lone { gives 2. A duplicate name is reported only once its value has
    // been read, at that value's last character: in {"a":1,"a":2} that is the 2, character 12, and
    // with "xy" as the second value it is the closing quote, character 15. A new row needs its
    // position counted on the text the reader sees, without the C++ escapes.
    const Case cases[] = {
        {0, "", unlocated("JSON grammar", "JSON cannot be empty.")},
        {0, " \t\r\n ", unlocated("JSON grammar", "JSON only consists of white space.")},
        {0, "x", grammar("First (non white space) character is incorrect. Expecting { or [.", 1, "x")},
        {0, "  \"a\"", grammar("First (non white space) character is incorrect. Expecting { or [.", 3, q)},
        {0, R"({"a":1,})", grammar("Expecting new name/value pair in object.", 8, "}")},
        {0, R"({,"a":1})", grammar("Expecting new name/value pair in object.", 2, ",")},
        {0, R"({"a":1 "b":2})", grammar("Expecting , to separate name from value in object.", 8, q)},
        {0, R"({"a" "b":1})", grammar("Expecting : to separate name and value in name/value pair of object.", 6, q)},
        {0, R"({"a":})", grammar("Expecting value.", 6, "}")},
        {0, R"({"a":TRUE})", grammar("Expecting value.", 6, "T")},
        {0, R"({"a":'x'})", grammar("Expecting value.", 6, "'")},
        {0, "{", grammar("Out of characters while extracting object.", 2, "")},
        {0, R"({"a":1 )", grammar("Out of characters while extracting object.", 8, "")},
        {0, R"({"a":true)", grammar("Out of characters while extracting object.", 10, "")},
        {0, R"({"a":1)", grammar("Out of characters while extracting number.", 7, "")},
        {0, R"({"a")", grammar("Out of characters while extracting name/value pair.", 5, "")},
        {0, R"({"a":)", grammar("Out of characters while extracting name/value pair.", 6, "")},
        {0, "[1,]", grammar("Expecting value.", 4, "]")},
        {0, "[1,2", grammar("Out of characters while extracting number.", 5, "")},
        {0, "[1,2 ", grammar("Out of characters while extracting array.", 6, "")},
        {0, "[nullx]", grammar("Expecting , to separate values in array.", 6, "x")},
        {0, "[1 2]", grammar("Expecting , to separate values in array.", 4, "2")},
        {1, "[1 2 3]", grammar("Expecting , to separate values in array.", 6, "3")},
        {0, R"({"a":1,"a":2})", located("VBA restriction", QStringLiteral(R"(Name \"a\" already exists in dictionary.)"), 12, "2")},
        {0, R"({"a":1,"a":"xy"})", located("VBA restriction", QStringLiteral(R"(Name \"a\" already exists in dictionary.)"), 15, q)},
        {0, R"({"a\"b":1,"a\"b":[]})", located("VBA restriction", QStringLiteral(R"(Name \"a\"b\" already exists in dictionary.)"), 19, "]")},
        // Strings.
        {0, R"(["abc)", grammar("Out of characters while extracting value.", 6, "")},
        {0, R"({"abc)", grammar("Out of characters while extracting name.", 6, "")},
        {0, R"([")", grammar("Out of characters while extracting string.", 3, "")},
        {0, R"(["\)", grammar("Out of characters while extracting string.", 4, "")},
        {0, R"(["\U0041"])", grammar("Expecting escape sequence in string of name/value pair.", 4, "U")},
        {0, R"(["\x"])", grammar("Expecting escape sequence in string of name/value pair.", 4, "x")},
        {0, R"({"\x":1})", grammar("Expecting escape sequence in name of name/value pair.", 4, "x")},
        {1, R"(["\x"])", grammar("Expecting escape sequence in string of name/value pair.", 4, "x")},
        {0, R"(["\u004"])", grammar("Expecting 4 hexadecimal characters in escaped sequence in string.", 8, q)},
        {0, R"(["\u00g1"])", grammar("Expecting 4 hexadecimal characters in escaped sequence in string.", 7, "g")},
        {0, R"(["\u004)", grammar("Out of characters while extracting string.", 8, "")},
        {0, R"(["\u0041)", grammar("Out of characters while extracting string.", 9, "")},
        // Literals.
        {0, R"({"a":nul})", grammar("Expecting l in value null.", 9, "}")},
        {0, R"({"a":nu)", grammar("Out of characters while extracting null.", 8, "")},
        {0, "[tru", grammar("Out of characters while extracting true.", 5, "")},
        {0, "[fals", grammar("Out of characters while extracting false.", 6, "")},
        {0, "[t rue]", grammar("Expecting r in value true.", 3, " ")},
        {0, "[trUe]", grammar("Expecting u in value true.", 4, "U")},
        {0, "[falsE]", grammar("Expecting e in value false.", 6, "E")},
        {1, "[f alse]", grammar("Expecting a or A in value false.", 3, " ")},
        {1, "[n ull]", grammar("Expecting u in value null.", 3, " ")},
        {1, "[trux]", grammar("Expecting e or E in value true.", 5, "x")},
        {1, "[NuLx]", grammar("Expecting l in value null.", 5, "x")},
        // Numbers.
        {0, R"({"a":01})", grammar("Numbers cannot have unnecessary zeroes in front.", 7, "1")},
        {0, "[-]", grammar("Expecting digit after minus sign.", 3, "]")},
        {0, "[- 1]", grammar("Expecting digit after minus sign.", 3, " ")},
        {1, "[-x]", grammar("Expecting digit after minus sign.", 3, "x")},
        {1, "[+ x]", grammar("Expecting digit after plus sign.", 4, "x")},
        {0, "[.5]", grammar("Expecting value.", 2, ".")},
        {0, "[+5]", grammar("Expecting value.", 2, "+")},
        {0, "[1e]", grammar("Expecting at least one digit in exponent of number.", 4, "]")},
        {0, "[1e+]", grammar("Expecting at least one digit in exponent of number.", 5, "]")},
        {0, "[1x]", grammar("Expecting digit in number.", 3, "x")},
        {0, "[0x]", grammar("Expecting digit in number.", 3, "x")},
        {0, "[1.2.3]", grammar("Expecting digit in number.", 5, ".")},
        {0, "[1e5e]", grammar("Expecting digit in number.", 5, "e")},
        {0, "[-", grammar("Out of characters while extracting number.", 3, "")},
        {0, "[1.", grammar("Out of characters while extracting number.", 4, "")},
        {0, "[1.5", grammar("Out of characters while extracting decimal part of number.", 5, "")},
        {0, "[1e", grammar("Out of characters while extracting exponent of number.", 4, "")},
        {0, "[1e-", grammar("Out of characters while extracting exponent of number.", 5, "")},
        {0, "[1e5", grammar("Out of characters while extracting exponent of number.", 5, "")},
        // After the outermost value.
        {0, "[1] x", grammar("Unnecessary characters after closing JSON.", 5, "x")},
        {0, "{}{}", grammar("Unnecessary characters after closing JSON.", 3, "{")},
    };
    for (const Case &c : cases) {
        // A new object per row keeps modes and errors of one case out of the next. The grammar has
        // to be set before the parse it is meant for.
        cJSON j;
        ASSERT_TRUE(j.SetHowToConformToJSONGrammar(c.grammar));
        EXPECT_FALSE(j.Deserialize(QString::fromUtf8(c.text))) << c.text;
        EXPECT_FALSE(j.IsOk()) << c.text;
        // The whole text is compared, so wording, position and character are all pinned by the
        // table.
        EXPECT_EQ(j.ShowWhyNotOk(), c.error) << c.text;
    }
}

TEST(cJSON, LenientGrammarAcceptsWhatStrictRefuses)
{
    // One input that must parse in lenient mode and fail in strict mode.
    struct Case {
        const char *text;
        Kind kind;
        const char *value;  // toString() of the value
    };
    // Lenient reading drops white space after a sign and between digits, so 1 2 becomes 12. One
    // such gap is the limit: the error table has [1 2 3] refused at the 3. Leading zeroes are
    // dropped, a point may come first, and an exponent without digits counts as no exponent, so
    // 1e+ is 1.
    const Case cases[] = {
        {"[01]", Kind::Integer, "1"},     {"[007]", Kind::Integer, "7"}, {"[- 1]", Kind::Integer, "-1"},
        {"[1 2]", Kind::Integer, "12"},   {"[1e]", Kind::Integer, "1"},  {"[1e+]", Kind::Integer, "1"},
        {"[.5]", Kind::Number, "0.5"},    {"[+5]", Kind::Integer, "5"},  {"[+.5]", Kind::Number, "0.5"},
        {"[-.5]", Kind::Number, "-0.5"},  {"[+ 7]", Kind::Integer, "7"},
    };
    for (const Case &c : cases) {
        cJSON j;
        ASSERT_TRUE(j.SetHowToConformToJSONGrammar(cJSON::GrammarLenient));
        const JsonValue v = single(j, QString::fromLatin1(c.text));
        // The kind is checked beside the text because an Integer 5 and a String holding 5 would
        // print alike.
        EXPECT_EQ(v.kind(), c.kind) << c.text << " " << j.ShowWhyNotOk().toStdString();
        EXPECT_EQ(v.toString(), QString::fromLatin1(c.value)) << c.text;

        // The same text must fail on an object with no mode set, which shows that the lenient
        // setting made the difference above.
        cJSON s;
        EXPECT_FALSE(s.Deserialize(QString::fromLatin1(c.text))) << c.text;
    }
    // Text after the outermost value is not looked at.
    cJSON j;
    j.SetHowToConformToJSONGrammar(cJSON::GrammarLenient);
    const auto d = j.Deserialize(QStringLiteral("[1] x"));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->count(), 1);
    // Strict [1.] passes the grammar too.
    cJSON s;
    EXPECT_EQ(single(s, QStringLiteral("[1.]")).toInteger(), 1);
    // An exponent may follow the bare point: 1 times ten to the first is 10, still readable as a
    // whole number.
    EXPECT_EQ(single(s, QStringLiteral("[1.e1]")).toInteger(), 10);
}

// A refused call returns false and leaves the earlier mode in force. Strict grammar rejects TRUE
// in capitals, so the last parse tells which mode is still set.
TEST(cJSON, GrammarModesOutsideStrictAndLenientAreRefused)
{
    cJSON j;
    ASSERT_TRUE(j.SetHowToConformToJSONGrammar(cJSON::GrammarLenient));
    EXPECT_FALSE(j.SetHowToConformToJSONGrammar(2));
    EXPECT_FALSE(j.SetHowToConformToJSONGrammar(-1));
    EXPECT_TRUE(j.Deserialize(QStringLiteral("[TRUE]")));  // still lenient
}

TEST(cJSON, NullModes)
{
    // A null mode and the kind of value a JSON null must turn into under it.
    struct Case {
        int mode;
        Kind kind;
    };
    // Modes 1, 2 and 3 all give a String, so this loop cannot tell them apart; the checks after it
    // do.
    for (const Case &c : {Case{0, Kind::Null}, Case{1, Kind::String}, Case{2, Kind::String}, Case{3, Kind::String},
                          Case{4, Kind::Integer}}) {
        cJSON j;
        j.SetHowToConvertJSONNullToVBA(c.mode, QStringLiteral("<null>"));
        const auto d = j.Deserialize(QStringLiteral(R"({"a":null})"));
        ASSERT_TRUE(d) << c.mode;
        EXPECT_EQ(d->value("a").kind(), c.kind) << c.mode;
    }
    cJSON j;
    j.SetHowToConvertJSONNullToVBA(1);
    // Mode 1 gives a null QString, mode 2 an empty one that is not null. The two compare equal
    // with ==, so isNull() is what separates them.
    EXPECT_TRUE(single(j, QStringLiteral("[null]")).toString().isNull());
    j.SetHowToConvertJSONNullToVBA(2);
    const QString empty = single(j, QStringLiteral("[null]")).toString();
    EXPECT_FALSE(empty.isNull());
    EXPECT_TRUE(empty.isEmpty());
    j.SetHowToConvertJSONNullToVBA(3, QStringLiteral("NULL!"));
    EXPECT_EQ(single(j, QStringLiteral("[null]")).toString(), "NULL!");
    // The custom text stays when another mode is set without one.
    j.SetHowToConvertJSONNullToVBA(0, QStringLiteral("ignored"));
    j.SetHowToConvertJSONNullToVBA(3, QStringLiteral("again"));
    EXPECT_EQ(single(j, QStringLiteral("[null]")).toString(), "again");
    j.SetHowToConvertJSONNullToVBA(4);
    EXPECT_EQ(single(j, QStringLiteral("[null]")).toInteger(), 0);

    // Unlike the grammar setter, this one gives no sign that the mode is unknown. The failure
    // comes later, when the reader meets a null, and its error has no position.
    j.SetHowToConvertJSONNullToVBA(7);
    EXPECT_FALSE(j.Deserialize(QStringLiteral(R"({"a":null})")));
    EXPECT_EQ(j.ShowWhyNotOk(), unlocated("Code", "Impossible path in ExtractValue()."));
    // A duplicate is reported before the mode is looked at.
    EXPECT_FALSE(j.Deserialize(QStringLiteral(R"({"a":1,"a":null})")));
    // The mode is still 7 here, so the duplicate must be found first for this message to appear.
    EXPECT_TRUE(j.ShowWhyNotOk().contains("VBA restriction"));
}

TEST(cJSON, SettingsLastAndEachDeserializeClearsTheLastError)
{
    cJSON j;
    // An object that has not parsed anything yet counts as ok and has no error text.
    EXPECT_TRUE(j.IsOk());
    EXPECT_EQ(j.ShowWhyNotOk(), QString());
    j.SetHowToConformToJSONGrammar(cJSON::GrammarLenient);
    j.SetHowToConvertJSONNumberToVBA(cJSON::NumberText);
    j.SetHowToConvertJSONNullToVBA(cJSON::NullAsEmptyText);
    // This failure leaves an error behind for the next parse to clear.
    EXPECT_FALSE(j.Deserialize(QString()));
    EXPECT_EQ(j.ShowWhyNotOk(), unlocated("JSON grammar", "JSON cannot be empty."));
    // The first round shows that a good parse clears the earlier error, the second that the three
    // modes outlast a parse. The text needs them all: 01.50 and NULL pass only in lenient grammar,
    // the number must stay text to keep its zeroes, and the null must become an empty string.
    for (int round = 0; round < 2; ++round) {
        const auto d = j.Deserialize(QStringLiteral("[01.50, NULL]"));
        ASSERT_TRUE(d);
        EXPECT_TRUE(j.IsOk());
        EXPECT_EQ(d->value("0").kind(), Kind::String);
        EXPECT_EQ(d->value("0").toString(), "01.50");
        EXPECT_EQ(d->value("1").toString(), "");
        EXPECT_FALSE(d->value("1").toString().isNull());
    }
}

TEST(cJSON, NestingDeeperThanTheBoundFailsInsteadOfOverflowingTheStack)
{
    cJSON j;
    // The bound itself is still allowed: kMaxDepth arrays inside one another must parse.
    const int ok = cJSON::kMaxDepth;
    const QString fits = QString(ok, QLatin1Char('[')) + QString(ok, QLatin1Char(']'));
    const auto d = j.Deserialize(fits);
    ASSERT_TRUE(d) << j.ShowWhyNotOk().toStdString();
    // This text only tests the bound while 100000 is more than kMaxDepth; if the constant is
    // raised past that, the text must grow with it.
    const QString deep = QString(100000, QLatin1Char('[')) + QString(100000, QLatin1Char(']'));
    EXPECT_FALSE(j.Deserialize(deep));
    // The error tells neither the depth nor a position, so nothing in it points to nesting as the
    // cause.
    EXPECT_EQ(j.ShowWhyNotOk(), unlocated("Code", "Unexpected error in ExtractValue()."));
}

// ---- Numbers ----

TEST(cJSON, CanonicalNumberText)
{
    // A number text and the form CanonicalNumberText must bring it to.
    struct Case {
        const char *text;
        const char *canonical;
    };
    // The canonical form has a sign, at least one digit before the separator, the separator even
    // when nothing follows it, and no needless zeroes; minus zero becomes plus zero. Equal values
    // thus get equal texts: 1.0 and 1. both become +1. with the point kept. An exponent is worked
    // in by moving the separator: 1.25e-2 moves it two places left, to +0.0125.
    const Case cases[] = {
        {"1.0", "+1."},        {"007.50", "+7.5"},   {"-12.50", "-12.5"},     {"-0.0", "+0."},
        {"-0", "+0."},         {"0", "+0."},         {"1e+2", "+100."},       {"1.25e-2", "+0.0125"},
        {"1E-05", "+0.00001"}, {"1e+400", "1e+400"}, {"1E+20", "+100000000000000000000."},
        {"1.5E-07", "+0.00000015"}, {"+3", "+3."},  {"1.", "+1."},            {"0.5", "+0.5"},
        {"120", "+120."},      {"-1.2e1", "-12."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(cJSON::CanonicalNumberText(QString::fromLatin1(c.text), QLatin1Char('.'), QLatin1Char('.')),
                  QString::fromLatin1(c.canonical))
            << c.text;
    // The largest exponent still worked into the digits.
    EXPECT_EQ(cJSON::CanonicalNumberText("1e324", QLatin1Char('.'), QLatin1Char('.')),
              QStringLiteral("+1") + QString(324, QLatin1Char('0')) + QLatin1Char('.'));
    // One step further the text comes back untouched, with neither sign nor separator added. The
    // 1e+400 row above ends the same way.
    EXPECT_EQ(cJSON::CanonicalNumberText("1e325", QLatin1Char('.'), QLatin1Char('.')), "1e325");
    // With a comma as the object's separator and as the mark looked for.
    EXPECT_EQ(cJSON::CanonicalNumberText("-12,50", QLatin1Char(','), QLatin1Char(',')), "-12,5");
    // Two places to the left, as with the point: 1,25 becomes 0,0125.
    EXPECT_EQ(cJSON::CanonicalNumberText("1,25e-2", QLatin1Char(','), QLatin1Char(',')), "+0,0125");

    // Each call changes the string in place and moves the separator by one digit. Where no digit
    // is left to step over, a zero is put in: +1. becomes +10. to the right, and +1.25 becomes
    // +0.125 to the left.
    QString t = "+1.";
    cJSON::ShiftDecimalSeparator(t, "ToTheRight", QLatin1Char('.'));
    EXPECT_EQ(t, "+10.");
    t = "+12.5";
    cJSON::ShiftDecimalSeparator(t, "ToTheLeft", QLatin1Char('.'));
    EXPECT_EQ(t, "+1.25");
    cJSON::ShiftDecimalSeparator(t, "ToTheLeft", QLatin1Char('.'));
    EXPECT_EQ(t, "+0.125");
    // A direction that is neither of the two leaves the text as it was and raises no error.
    cJSON::ShiftDecimalSeparator(t, "Up", QLatin1Char('.'));
    EXPECT_EQ(t, "+0.125");
}

// One row for checkNumbers. How the last field is read depends on the kind: a value's text, or how
// the error description ends.
struct NumberCase {
    int mode;
    const char *text;
    Kind kind;          // of the stored value, or Kind::Empty for an error
    const char *value;  // the value's toString(), or the error's ending
};

// Parses each number as the only element of an array, under the row's mode and with the given
// decimal separator. The separator goes to the cJSON object only; the JSON text itself is written
// with a point. ASSERT_TRUE leaves just this function, so after a row that fails to parse the rest
// of its table goes unrun, while the calling test carries on.
void checkNumbers(QChar separator, const std::vector<NumberCase> &cases)
{
    for (const NumberCase &c : cases) {
        cJSON j(separator);
        j.SetHowToConvertJSONNumberToVBA(c.mode);
        const QString text = QStringLiteral("[%1]").arg(QLatin1String(c.text));
        const auto d = j.Deserialize(text);
        const std::string label = std::to_string(c.mode) + " " + c.text;
        // Rows expected to fail have no value to look at, so they are finished here before d is
        // dereferenced.
        if (c.kind == Kind::Empty) {
            EXPECT_FALSE(d) << label;
            const QString number = QString::fromLatin1(c.text);
            EXPECT_TRUE(j.ShowWhyNotOk().startsWith(QStringLiteral(R"({"Error":{"Type":"VBA restriction","Description":"Number )")))
                << label << " " << j.ShowWhyNotOk().toStdString();
            // The ending is tied to the Position field that follows it, so it must match up to the
            // description's last character. The number text before it is not compared here.
            EXPECT_TRUE(j.ShowWhyNotOk().contains(QLatin1String(c.value) + QStringLiteral("\",\"Position\":")))
                << label << " " << j.ShowWhyNotOk().toStdString();
            continue;
        }
        ASSERT_TRUE(d) << label << " " << j.ShowWhyNotOk().toStdString();
        const JsonValue v = d->value("0");
        // Text alone would not do: 7 prints the same as Integer, in mode 1, and as Currency, in
        // mode 2.
        EXPECT_EQ(v.kind(), c.kind) << label;
        EXPECT_EQ(v.toString(), QString::fromUtf8(c.value)) << label;
    }
}

// Modes 0 to 5 take a kind only if it holds the number exactly. Long ends at 2147483647, so
// 2147483648 moves on to double. Currency has four decimals, so 1.23456 moves on too. Double is
// held to 15 significant digits: 0.98765432109876543 has 17 and is refused, and mode 8 shows what
// would be lost by giving 0.987654321098765.
TEST(cJSON, NumberModes)
{
    // Short names keep the table readable; E marks the rows that must fail.
    const Kind L = Kind::Integer, C = Kind::Currency, D = Kind::Number, T = Kind::String, E = Kind::Empty;
    // Modes 6 and 7 round halves to the even neighbour: 2.5 gives 2, 3.5 gives 4, and 1.23445
    // gives 1.2344, while 2.500001 is past the half and gives 3. The range is judged after
    // rounding, so 2147483647.4 still fits a long and 2147483647.5 does not. Number texts keep
    // their digits, as 1.50 does, but the exponent is put into one form: 1E5 becomes 1e+5.
    checkNumbers(QLatin1Char('.'), {
        // 0: long, else double, else the number text; never fails.
        {0, "10", L, "10"},
        {0, "1.0", L, "1"},
        {0, "1e2", L, "100"},
        {0, "-0", L, "0"},
        {0, "2147483647", L, "2147483647"},
        {0, "-2147483648", L, "-2147483648"},
        {0, "2147483648", D, "2147483648"},
        {0, "1.5", D, "1.5"},
        {0, "0.1", D, "0.1"},
        {0, "98765432109", D, "98765432109"},
        {0, "0.98765432109876543", T, "0.98765432109876543"},
        {0, "1e400", T, "1e+400"},
        {0, "12345678901234567890", T, "12345678901234567890"},
        {0, "1E5", L, "100000"},
        {0, "2.50E-3", D, "0.0025"},
        // 1: long, else double; else an error.
        {1, "7", L, "7"},
        {1, "1.5", D, "1.5"},
        {1, "0.98765432109876543", E, " is not in range of double."},
        {1, "1e400", E, " is not in range of long and not in range of double."},
        // 2: currency, else double; else an error.
        {2, "1.5", C, "1.5"},
        {2, "7", C, "7"},
        {2, "1.23456", D, "1.23456"},
        {2, "922337203685477.5807", C, "922337203685477.5807"},
        {2, "-922337203685477.5808", C, "-922337203685477.5808"},
        {2, "0.98765432109876543", E, " is not in range of double."},
        {2, "1e400", E, " is not in range of currency and not in range of double."},
        // 3: long only.
        {3, "2147483647", L, "2147483647"},
        {3, "1.0", L, "1"},
        {3, "1e3", L, "1000"},
        {3, "2147483648", E, " is not in range of long."},
        {3, "1.5", E, " is not in range of long."},
        // 4: currency only.
        {4, "1.2345", C, "1.2345"},
        {4, "-0.0001", C, "-0.0001"},
        {4, "1.23456", E, " is not in range of currency."},
        {4, "922337203685477.5808", E, " is not in range of currency."},
        // 5: double only.
        {5, "0.1", D, "0.1"},
        {5, "10", D, "10"},
        {5, "0.98765432109876543", E, " is not in range of double."},
        {5, "1e400", E, " is not in range of double."},
        // 6 to 8: rounded, no exactness test.
        {6, "2.5", L, "2"},
        {6, "3.5", L, "4"},
        {6, "-2.5", L, "-2"},
        {6, "2.500001", L, "3"},
        {6, "2147483647.4", L, "2147483647"},
        {6, "2147483647.5", E, " is not in range of long."},
        {7, "1.23456", C, "1.2346"},
        {7, "1.23445", C, "1.2344"},
        {7, "1e-9", C, "0"},
        {7, "1e20", E, " is not in range of currency."},
        {8, "0.98765432109876543", D, "0.987654321098765"},
        {8, "1e400", E, " is not in range of double."},
        {8, "1e-400", D, "0"},
        // 9: the number text, always.
        {9, "1.50", T, "1.50"},
        {9, "1E5", T, "1e+5"},
        {9, "-2e-3", T, "-2e-3"},
    });
}

TEST(cJSON, NumberTextsUseTheObjectsDecimalSeparator)
{
    const Kind L = Kind::Integer, C = Kind::Currency, D = Kind::Number, T = Kind::String;
    // The comma shows up only where the result is the number text, in mode 9 or as the last resort
    // of mode 0. Numbers turned into double or currency print with a point as before, and the
    // exactness test still works: 1.0 is a long here too.
    checkNumbers(QLatin1Char(','), {
        {0, "1.5", D, "1.5"},
        {0, "1.0", L, "1"},
        {0, "0.98765432109876543", T, "0,98765432109876543"},
        {4, "1.25", C, "1.25"},
        {9, "1.5", T, "1,5"},
    });
}

TEST(cJSON, NumberErrorsAreLocatedAtTheNumbersLastCharacter)
{
    cJSON j;
    j.SetHowToConvertJSONNumberToVBA(cJSON::NumberLong);
    EXPECT_FALSE(j.Deserialize(QStringLiteral("[98765432109]")));
    // The bracket is character 1 and the eleven digits take 2 to 12, so the error stands at 12, on
    // the final 9.
    EXPECT_EQ(j.ShowWhyNotOk(),
              located("VBA restriction", QStringLiteral("Number 98765432109 is not in range of long."), 12, "9"));
    // The 1 passes as a long, so the failure belongs to 2.5, whose last digit is character 7. The
    // space after it is not counted in.
    EXPECT_FALSE(j.Deserialize(QStringLiteral("[1, 2.5 ]")));
    EXPECT_EQ(j.ShowWhyNotOk(), located("VBA restriction", QStringLiteral("Number 2.5 is not in range of long."), 7, "5"));

    // A name given twice is reported as such, before its number is looked at.
    EXPECT_FALSE(j.Deserialize(QStringLiteral(R"({"a":1,"a":2.5})")));
    EXPECT_TRUE(j.ShowWhyNotOk().contains("already exists in dictionary.")) << j.ShowWhyNotOk().toStdString();

    // An unknown number mode is not reported when it is set; it fails at the first number met,
    // without a position.
    j.SetHowToConvertJSONNumberToVBA(10);
    EXPECT_FALSE(j.Deserialize(QStringLiteral("[1]")));
    EXPECT_EQ(j.ShowWhyNotOk(), unlocated("Code", "Impossible path in AddNumber()."));
    // Documents without numbers don't meet the mode.
    EXPECT_TRUE(j.Deserialize(QStringLiteral(R"(["1"])")));
}

TEST(JsonValue, CurrencyKeepsFourDecimalsExactly)
{
    // The argument counts ten-thousandths in a qint64, so the largest one, 9223372036854775807,
    // stands for 922337203685477.5807.
    const JsonValue c = JsonValue::currency(std::numeric_limits<qint64>::max());
    EXPECT_TRUE(c.isCurrency());
    EXPECT_TRUE(c.isNumber());
    EXPECT_EQ(c.toString(), "922337203685477.5807");
    // The smallest qint64 has no positive counterpart, so its sign cannot be split off by simply
    // negating the number.
    EXPECT_EQ(JsonValue::currency(std::numeric_limits<qint64>::min()).toString(), "-922337203685477.5808");
    EXPECT_EQ(JsonValue::currency(15000).toDouble(), 1.5);
    // Halves go to the even neighbour, as in the number modes: 2.5 gives 2 and 3.5 gives 4. The
    // last case, -3.5001, lies past the half and goes to -4.
    EXPECT_EQ(JsonValue::currency(25000).toInteger(), 2);
    EXPECT_EQ(JsonValue::currency(35000).toInteger(), 4);
    EXPECT_EQ(JsonValue::currency(-25000).toInteger(), -2);
    EXPECT_EQ(JsonValue::currency(-35001).toInteger(), -4);
    // The whole part is 0 and carries no sign, so the minus has to come from the full amount.
    EXPECT_EQ(JsonValue::currency(-1).toString(), "-0.0001");
    auto d = NewDictionary();
    d->add("amt", JsonValue::currency(1234500));
    // Written as a bare JSON number without trailing zeroes: 1234500 ten-thousandths are 123.45.
    EXPECT_EQ(MakeJsonText(JsonValue(d)), R"({"amt":123.45})");
}

}  // namespace
