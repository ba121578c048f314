#pragma once
// Reading web-service replies into value trees and writing value trees as
// JSON text for requests and portal files.
//
// The reader is lenient (single-quoted strings, bare keys, missing commas)
// and never reports an error: a reply it can't read gives "nothing", and the
// caller tests for that. The writer keeps the members in their order and
// writes the exact text receivers expect: compact or indented layout, every
// character outside printable ASCII as a \u escape, dates as UTC ISO text.

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <stdexcept>

#include "common/JsonValue.h"

// A dictionary for a reply that starts with "{", a collection for "[", and
// nothing (JsonValue::isNothing()) for anything else or any failure. Text
// after the outermost value is not looked at.
JsonValue JsonParse(const QString &text);
// The same, with why a text gives nothing ("it is nested more than 512
// levels deep", ...) for the caller's message; empty when it gave a value.
JsonValue JsonParse(const QString &text, QString *why);

// A failure of the writer's date conversion (numbers 10012 and 10014).
class JsonError : public std::runtime_error {
public:
    JsonError(int number, const QString &source, const QString &description);
    int number() const { return m_number; }
    QString source() const { return m_source; }
    QString description() const { return m_description; }

private:
    int m_number;
    QString m_source;
    QString m_description;
};

// The indentation of the writer: compact (no white space), or indented with
// a step of the given text's first character, or of n blanks.
struct JsonWhitespace {
    bool indented = false;
    QString step;
    // Strings of 16 or more digits stay quoted (files whose members are
    // strings by their layout, such as bill numbers).
    bool quoteLargeNumberTexts = false;
    static JsonWhitespace compact() { return {}; }
    static JsonWhitespace text(const QString &s) { return {true, s.left(1)}; }
    static JsonWhitespace blanks(int n) { return {true, QString(qMax(0, n), QLatin1Char(' '))}; }
};

// The JSON text of a value. In the indented layout lines are joined by
// CR LF, members are written at level + 1, and there is no line break after
// the last line. Throws JsonError when a date can't be converted.
QString MakeJsonText(const JsonValue &value, const JsonWhitespace &whitespace = JsonWhitespace::compact(),
                     int level = 0);

// The same text as UTF-8 bytes (plain ASCII: everything else is escaped),
// ready for a file or a request body.
QByteArray MakeJsonUtf8(const JsonValue &value, const JsonWhitespace &whitespace = JsonWhitespace::compact(),
                        int level = 0);

// True for the empty value and for an object reference to nothing.
bool IsJsonUndefined(const JsonValue &value);
// A string's escaped text, without the surrounding quotes.
QString EscapeJsonString(const QString &text);
// True when the text has 16 to 100 characters, each a digit, ".", "E" or
// "e": such strings carry numbers too long for a double and are written
// without quotes (only when they form a valid JSON number).
bool IsLargeNumberText(const QString &text);

// The same moment in UTC, whole seconds. A local time is read in the
// system's time zone (with its daylight-saving rules for that date).
QDateTime ConvertToUtc(const QDateTime &local);
// "yyyy-mm-ddTHH:mm:ss.000Z" of the date's UTC time.
QString ConvertToIso(const QDateTime &date);
