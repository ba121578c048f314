/*
 * Checks the JSON reader and writer, each alone and then one against the other. JsonParse turns a
 * text into a tree of JsonValue, or into nothing when it can't be read; MakeJsonText and
 * MakeJsonUtf8 turn a tree back into text. The reader takes more than standard JSON allows, and
 * the writer has rules of its own for numbers and undefined values, which the expected texts pin
 * down. Collections are counted from 1 by at(), while a JsonArray carries its own bounds.
 */
#include <gtest/gtest.h>

#include <QtCore/QTimeZone>

#include "common/modJson.h"

namespace {

TEST(JsonParse, ReadsObjectsArraysAndScalars)
{
    const JsonValue v = JsonParse(R"({"a":1,"b":[true,false,null],"c":"x\ty"})");
    ASSERT_TRUE(v.isDictionary());
    EXPECT_EQ(v.dictionary()->keys(), QStringList({"a", "b", "c"}));
    EXPECT_EQ(v["a"].kind(), JsonValue::Kind::Number);
    EXPECT_EQ(v["a"].toDouble(), 1.0);
    ASSERT_TRUE(v["b"].isCollection());
    EXPECT_EQ(v["b"].collection()->count(), 3);
    EXPECT_TRUE(v["b"].at(1).toBool());
    EXPECT_FALSE(v["b"].at(2).toBool());
    EXPECT_TRUE(v["b"].at(3).isNull());
    EXPECT_TRUE(v["b"].at(4).isEmpty());
    EXPECT_EQ(v["c"].toString(), "x\ty");

    const JsonValue a = JsonParse("  [1, 2.5e3, -0.5]");
    ASSERT_TRUE(a.isCollection());
    EXPECT_EQ(a.at(1).kind(), JsonValue::Kind::Number);
    EXPECT_EQ(a.at(2).toDouble(), 2500.0);
    EXPECT_EQ(a.at(3).toDouble(), -0.5);
}

TEST(JsonParse, IsLenient)
{
    // The accepted slips are single quotes, a key without quotes, and a comma before the first
    // member. A comma left out between members or list entries passes as well, as the checks after
    // the loop show.
    for (const char *text : {"{'k':'v'}", "{k : 'v'}", "{\"k\":\"v\"}", "{,\"k\":\"v\"}"}) {
        const JsonValue v = JsonParse(QString::fromLatin1(text));
        ASSERT_TRUE(v.isDictionary()) << text;
        EXPECT_EQ(v["k"].toString(), "v") << text;
    }
    EXPECT_EQ(JsonParse(R"({"a":1 "b":2})").dictionary()->count(), 2);
    EXPECT_EQ(JsonParse("[1 2]").collection()->count(), 2);
    // A quoted key loses its blank, so "first name" has to be looked up as "firstname"; a colon or
    // an apostrophe inside the quotes stays part of the key.
    EXPECT_TRUE(JsonParse(R"({"first name":1})")["firstname"].isNumber());
    EXPECT_TRUE(JsonParse(R"({"a:b":1})")["a:b"].isNumber());
    EXPECT_TRUE(JsonParse(R"({"owner's":1})")["owner's"].isNumber());
    const JsonValue cases = JsonParse(R"({"A":1,"a":2})");
    EXPECT_EQ(cases["A"].toDouble(), 1.0);
    EXPECT_EQ(cases["a"].toDouble(), 2.0);
    EXPECT_TRUE(JsonParse(R"({"a":1} trailing text)").isDictionary());
    const JsonValue quoted = JsonParse("['a\\' ,'b']");  // \' ends a single-quoted string
    EXPECT_EQ(quoted.at(1).toString(), "a");
    EXPECT_EQ(quoted.at(2).toString(), "b");
    EXPECT_EQ(JsonParse(R"(["a\"b"])").at(1).toString(), "a\"b");
    EXPECT_EQ(JsonParse(R"(["abc)").isNothing(), true);  // unclosed array even if the string ends
}

TEST(JsonParse, EscapesInStrings)
{
    const JsonValue v = JsonParse(R"(["a\nb", "\u00e9", "\\", "\q", "\/", "\ud83d\ude00", "\b\f\r"])");
    ASSERT_TRUE(v.isCollection());
    EXPECT_EQ(v.at(1).toString(), "a\r\nb");
    EXPECT_EQ(v.at(2).toString(), QString::fromUtf8("é"));
    EXPECT_EQ(v.at(3).toString(), "\\");
    EXPECT_EQ(v.at(4).toString(), "q");
    EXPECT_EQ(v.at(5).toString(), "/");
    EXPECT_EQ(v.at(6).toString(), QString::fromUtf8("😀"));
    EXPECT_EQ(v.at(7).toString(), QString("\b\f\r"));
}

TEST(JsonParse, GivesNothingForWhatItCantRead)
{
    // Leniency ends here. A comma before the closing bracket is refused, though one after the
    // opening brace is accepted; true and null must be lower case and complete; and the outermost
    // value must be an object or a list, so 42 alone gives nothing. One broken number or escape
    // spoils the whole text, not just its own entry.
    for (const char *bad : {R"({"a":1,"a":2})", R"({"a":tru})", R"({"a":nul})", R"({"a" "b":1})", R"({"a":})",
                            "[1,]", "[1,2", R"({"a":1)", "", "   ", "\"text\"", "42", "<html>error</html>",
                            "[True]", "[1-2]", "[1.2.3]", "[-]", "[\"\\u12\"]", "[1e]"})
        EXPECT_TRUE(JsonParse(QString::fromLatin1(bad)).isNothing()) << bad;
    // Deep nesting is refused instead of exhausting the stack.
    EXPECT_TRUE(JsonParse(QString(100000, QLatin1Char('['))).isNothing());
    // ... with the reason for the caller's message.
    for (const QString &deep : {QString(100000, QLatin1Char('[')), QStringLiteral("{\"a\":").repeated(100000)}) {
        QString why = QStringLiteral("stale");
        EXPECT_TRUE(JsonParse(deep, &why).isNothing());
        EXPECT_EQ(why, QStringLiteral("it is nested more than 512 levels deep"));
    }
    // A good read must clear the old reason, so a caller can use one variable for several texts.
    QString why = QStringLiteral("stale");
    EXPECT_TRUE(JsonParse(QStringLiteral("{\"a\":[1]}"), &why).isDictionary());
    EXPECT_TRUE(why.isEmpty());
}

// Large objects check repeated keys through a set of their own, and short
// texts are shared through a table of recent ones: neither may change what
// is read.
TEST(JsonParse, LargeObjectsManyTextsAndSiblingObjects)
{
    QString members;
    for (int i = 0; i < 40; ++i)
        members += QStringLiteral("\"k%1\":\"v%1\",").arg(i);
    // The 40 members end in a comma, so each text built from them adds its own last member. "K0"
    // differs from "k0" by case only and counts as a new key, which makes 41.
    const QString big = QLatin1Char('{') + members + QStringLiteral("\"K0\":0}");
    const JsonValue v = JsonParse(big);
    ASSERT_TRUE(v.isDictionary());
    ASSERT_EQ(v.dictionary()->count(), 41);
    EXPECT_EQ(v.dictionary()->items()[0].first, "k0");
    EXPECT_EQ(v["k39"].toString(), "v39");
    EXPECT_TRUE(v["K0"].isNumber());
    // A repeated key, early or late in a large object.
    EXPECT_TRUE(JsonParse(QLatin1Char('{') + members + QStringLiteral("\"k3\":1}")).isNothing());
    EXPECT_TRUE(JsonParse(QLatin1Char('{') + members + QStringLiteral("\"k39\":1}")).isNothing());
    // Sibling and nested large objects with the same keys are each whole.
    const QString obj = QLatin1Char('{') + members + QStringLiteral("\"inner\":{") + members +
                        QStringLiteral("\"x\":1}}");
    const JsonValue list = JsonParse(QLatin1Char('[') + obj + QLatin1Char(',') + obj + QLatin1Char(']'));
    ASSERT_TRUE(list.isCollection());
    ASSERT_EQ(list.collection()->count(), 2);
    // 40 members and "inner" make 41, and inside it 40 and "x" again 41. A set of keys shared
    // between siblings or levels would refuse this text for repeated keys.
    EXPECT_EQ(list.at(2).dictionary()->count(), 41);
    EXPECT_EQ(list.at(2)["inner"].dictionary()->count(), 41);

    // Thousands of distinct short texts, and the same ones again.
    QString texts = QStringLiteral("[");
    // Base 36 makes 5000 distinct texts of one to three characters, up to "3uv". With the second
    // round and the two empty texts the list has 2 * 5000 + 2 = 10002 entries, and entry 5001 + i
    // must equal entry i + 1.
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < 5000; ++i)
            texts += QStringLiteral("\"%1\",").arg(i, 0, 36);
    texts += QStringLiteral("\"\", ''] ");
    const JsonValue all = JsonParse(texts);
    ASSERT_TRUE(all.isCollection());
    ASSERT_EQ(all.collection()->count(), 10002);
    for (int i = 0; i < 5000; ++i) {
        ASSERT_EQ(all.at(i + 1).toString(), QString::number(i, 36));
        ASSERT_EQ(all.at(5001 + i).toString(), QString::number(i, 36));
    }
    EXPECT_TRUE(all.at(10001).toString().isEmpty());
    EXPECT_TRUE(all.at(10002).isString());
}

// Long texts grow the writer's buffer many times over; the UTF-8 and UTF-16
// forms are the same text, the indentation step included.
TEST(MakeJsonText, LongTextsAndBothEncodings)
{
    auto root = NewCollection();
    for (int i = 0; i < 20000; ++i) {
        auto d = NewDictionary();
        d->add("n", i);
        d->add("t", QString::fromUtf8("é\"x\"%1").arg(i));
        root->add(JsonValue(d));
    }
    const JsonValue tree(root);
    for (const JsonWhitespace &ws : {JsonWhitespace::compact(), JsonWhitespace::blanks(2),
                                     JsonWhitespace::text(QString::fromUtf8("\u2192"))}) {
        const QString text = MakeJsonText(tree, ws);
        // Compared for the arrow step too, before the loop skips it, because there the encodings
        // differ: members are escaped to ASCII, but the step is written as given and takes three
        // bytes in UTF-8.
        EXPECT_EQ(MakeJsonUtf8(tree, ws), text.toUtf8());
        if (ws.step.trimmed().size() > 0)
            continue;  // not white space to a reader
        const JsonValue back = JsonParse(text);
        ASSERT_TRUE(back.isCollection());
        ASSERT_EQ(back.collection()->count(), 20000);
        EXPECT_EQ(back.at(20000)["t"].toString(), QString::fromUtf8("é\"x\"19999"));
    }
    EXPECT_TRUE(MakeJsonText(tree).startsWith(R"([{"n":0,"t":"\u00E9\"x\"0"},{"n":1,)"));

    // A list whose first members are small and whose last is long: the
    // text outgrows the room first made for it.
    auto uneven = NewCollection();
    // 0 to 9 give 10 digits and 10 to 39 give 60, the 70 counted below. Each rupee sign is escaped
    // as six characters, so the last member alone takes 1,200,002 and the whole text 1,200,239.
    for (int i = 0; i < 40; ++i)
        uneven->add(i);
    const QString longText = QString(200000, QChar(0x20B9));
    uneven->add(longText);
    const QString text = MakeJsonText(JsonValue(uneven), JsonWhitespace::blanks(1));
    // "[", 41 lines of CR LF and a blank, 70 digits, 40 commas, the escaped
    // text in quotes, CR LF and "]".
    EXPECT_EQ(text.size(), 1 + 41 * 3 + 70 + 40 + (200000 * 6 + 2) + 3);
    EXPECT_EQ(JsonParse(text).at(41).toString(), longText);
    EXPECT_EQ(MakeJsonUtf8(JsonValue(uneven)), MakeJsonText(JsonValue(uneven)).toUtf8());
    // The last argument is the depth to start from: the closing bracket of the empty list stands
    // behind two steps instead of at the margin.
    EXPECT_EQ(MakeJsonText(JsonValue(NewCollection()), JsonWhitespace::text(QString::fromUtf8("\u2192")), 2),
              QString::fromUtf8("[\r\n\u2192\u2192]"));
}

JsonValue sample()
{
    auto d = NewDictionary();
    auto c = NewCollection();
    c->add(true);
    c->add(JsonValue::null());
    c->add("x");
    d->add("a", 1);
    d->add("b", JsonValue(c));
    return JsonValue(d);
}

TEST(MakeJsonText, CompactAndIndentedLayouts)
{
    EXPECT_EQ(MakeJsonText(sample()), R"({"a":1,"b":[true,null,"x"]})");
    EXPECT_EQ(MakeJsonText(sample(), JsonWhitespace::text(" ")),
              "{\r\n \"a\": 1,\r\n \"b\": [\r\n  true,\r\n  null,\r\n  \"x\"\r\n ]\r\n}");
    EXPECT_EQ(MakeJsonText(sample(), JsonWhitespace::blanks(2)),
              "{\r\n  \"a\": 1,\r\n  \"b\": [\r\n    true,\r\n    null,\r\n    \"x\"\r\n  ]\r\n}");
    EXPECT_EQ(MakeJsonText(JsonValue(NewDictionary())), "{}");
    EXPECT_EQ(MakeJsonText(JsonValue(NewDictionary()), JsonWhitespace::text(" ")), "{\r\n}");
    EXPECT_EQ(MakeJsonText(JsonValue(NewCollection())), "[]");
    EXPECT_EQ(MakeJsonText(JsonValue(NewCollection()), JsonWhitespace::text(" ")), "[\r\n]");
}

TEST(MakeJsonText, UndefinedMembersNumbersAndLargeNumberTexts)
{
    // An undefined value drops its member from an object, but in a list it is written as null,
    // which keeps the later entries in their places. A text of 16 digits goes out as a bare
    // number, while 15 digits, leading zeros or several dots keep the quotes. The integer
    // 12345678901234567 is above 2^53, so a detour through a double could change its digits.
    auto d = NewDictionary();
    d->add("e", JsonValue());
    d->add("n", JsonValue::nothing());
    d->add("x", 1234.5);
    d->add("big", "1234567890123456");
    d->add("fifteen", "123456789012345");
    d->add("zeros", "0012345678901234");
    d->add("dots", "1.2.3.4.5.6.7.8.9");
    d->add("tiny", 0.00001);
    d->add("i", qint64(12345678901234567));
    auto c = NewCollection();
    c->add(JsonValue());
    c->add(JsonValue::nothing());
    d->add("c", JsonValue(c));
    EXPECT_EQ(MakeJsonText(JsonValue(d)),
              R"({"x":1234.5,"big":1234567890123456,"fifteen":"123456789012345","zeros":"0012345678901234",)"
              R"("dots":"1.2.3.4.5.6.7.8.9","tiny":1E-05,"i":12345678901234567,"c":[null,null]})");
    EXPECT_TRUE(IsLargeNumberText("1234567890123456"));
    // Passing this check isn't enough for the writer to drop the quotes: the text with dots passes
    // here, yet is quoted above. Length counts both ways, as 15 and 101 digits fail.
    EXPECT_TRUE(IsLargeNumberText("1.2.3.4.5.6.7.8.9"));
    EXPECT_FALSE(IsLargeNumberText("123456789012345"));
    EXPECT_FALSE(IsLargeNumberText(QString(101, QLatin1Char('1'))));
    EXPECT_FALSE(IsLargeNumberText("12345678901234-6"));
}

TEST(MakeJsonText, ArraysOfOneAndTwoDimensions)
{
    auto one = JsonArray::oneDimension(0, 2);
    one->at(0) = 1;
    one->at(1) = JsonValue();
    one->at(2) = "z";
    EXPECT_EQ(MakeJsonText(JsonValue(one)), R"([1,null,"z"])");
    // Rows run from 1 to 2 and columns from 0 to 1, so the writer must follow each lower bound and
    // not assume one. The first index becomes the outer list.
    auto two = JsonArray::twoDimensions(1, 2, 0, 1);
    two->at(1, 0) = 1;
    two->at(1, 1) = 2;
    two->at(2, 0) = 3;
    two->at(2, 1) = 4;
    EXPECT_EQ(MakeJsonText(JsonValue(two)), "[[1,2],[3,4]]");
    EXPECT_EQ(MakeJsonText(JsonValue(two), JsonWhitespace::text(" ")),
              "[\r\n [\r\n  1,\r\n  2\r\n ],\r\n [\r\n  3,\r\n  4\r\n ]\r\n]");
    EXPECT_EQ(MakeJsonText(JsonValue(std::make_shared<JsonArray>())), "[]");
}

TEST(MakeJsonText, EscapesEverythingOutsidePrintableAscii)
{
    // Hex digits come out in upper case, and the slash stays bare although the reader accepts it
    // escaped. DEL, code 127, is escaped below like the characters beyond ASCII.
    EXPECT_EQ(EscapeJsonString(QString::fromUtf8("\t\"/é")), "\\t\\\"/\\u00E9");
    EXPECT_EQ(EscapeJsonString(QString::fromUtf8("₹ श\x7f\x01\\\n\r\b\f")),
              "\\u20B9 \\u0936\\u007F\\u0001\\\\\\n\\r\\b\\f");
    EXPECT_EQ(EscapeJsonString(QString::fromUtf8("😀")), "\\uD83D\\uDE00");
}

TEST(MakeJsonText, DatesAreUtcIsoText)
{
    // Kolkata is 5:30 ahead of UTC, so 10:00 becomes 04:30, and the 450 ms are written as 000.
    // London is one hour ahead in July, so 12:00 becomes 11:00.
    const QDateTime ist(QDate(2026, 12, 16), QTime(10, 0, 0, 450), QTimeZone("Asia/Kolkata"));
    EXPECT_EQ(ConvertToIso(ist), "2026-12-16T04:30:00.000Z");
    auto d = NewDictionary();
    d->add("dt", ist);
    EXPECT_EQ(MakeJsonText(JsonValue(d)), R"({"dt":"2026-12-16T04:30:00.000Z"})");
    const QDateTime summer(QDate(2026, 7, 1), QTime(12, 0), QTimeZone("Europe/London"));
    EXPECT_EQ(ConvertToIso(summer), "2026-07-01T11:00:00.000Z");
    // An invalid date must raise an error even though "dt" in the same object is good. The error
    // carries 10014, with the inner 10012 in its description; FAIL is reached only if nothing is
    // thrown.
    try {
        d->add("bad", QDateTime());
        MakeJsonText(JsonValue(d));
        FAIL() << "no error";
    } catch (const JsonError &e) {
        EXPECT_EQ(e.number(), 10014);
        EXPECT_TRUE(e.description().startsWith("ISO 8601 conversion error: 10012 - "));
    }
}

TEST(Json, RoundTripsThroughReaderWriterReader)
{
    const QString text = QString::fromUtf8(
        R"({"gstin":"27AAECE1234F1Z5","fp":"122026","b2b":[{"ctin":"07AAACT1234F1Z5","inv":[{"inum":"S/12","idt":"16-12-2026","val":11800.5,"itms":[{"num":1,"itm_det":{"rt":18,"txval":10000,"iamt":1800.5,"csamt":0}}]}]}],"note":"श्री \"A\" / B\\C","flag":true,"none":null,"neg":-0.25,"exp":1.5E-07})");
    const JsonValue first = JsonParse(text);
    ASSERT_TRUE(first.isDictionary());
    const QString compact = MakeJsonText(first);
    const QString indented = MakeJsonText(first, JsonWhitespace::text(" "));
    const JsonValue second = JsonParse(compact);
    const JsonValue third = JsonParse(indented);
    ASSERT_TRUE(second.isDictionary());
    ASSERT_TRUE(third.isDictionary());
    EXPECT_EQ(MakeJsonText(second), compact);
    EXPECT_EQ(MakeJsonText(third), compact);
    EXPECT_EQ(second["note"].toString(), QString::fromUtf8("श्री \"A\" / B\\C"));
    EXPECT_EQ(second["b2b"].at(1)["inv"].at(1)["itms"].at(1)["itm_det"]["iamt"].toDouble(), 1800.5);
    EXPECT_EQ(second["exp"].toDouble(), 1.5e-7);
    for (QChar c : compact)
        EXPECT_LT(c.unicode(), 127);
}

}  // namespace
