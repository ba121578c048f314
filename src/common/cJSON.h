#pragma once
// A strict (or, when asked, lenient) JSON deserializer into dictionaries.
//
// Unlike the forgiving reply reader JsonParse, this class checks a text
// against the JSON grammar, lets its user choose how numbers and null become
// values, refuses duplicate names, and on failure keeps one error text that
// is itself a small JSON text:
//   {"Error":{"Type":"JSON grammar","Description":"Expecting value.","Position":6,"CharacterAtPosition":"x"}}
// Objects become dictionaries of their members in text order; arrays become
// dictionaries keyed "0", "1", "2" ... in order. Positions are 1-based and
// count UTF-16 code units.
//
// The cursor lives in the object: one Deserialize at a time per object;
// separate objects are independent.

#include <QtCore/QString>
#include <memory>

#include "common/JsonValue.h"

class cJSON {
public:
    // Grammar modes.
    enum { GrammarStrict = 0, GrammarLenient = 1 };

    // Number modes: what a JSON number becomes. "Exact" means the value
    // printed back reads as the same number as the text.
    enum {
        NumberLongDoubleOrText = 0,  // long if exact, else double if exact, else the number text
        NumberLongOrDouble = 1,      // long if exact, else double if exact, else an error
        NumberCurrencyOrDouble = 2,  // currency if exact, else double if exact, else an error
        NumberLong = 3,              // long if exact, else an error
        NumberCurrency = 4,          // currency if exact, else an error
        NumberDouble = 5,            // double if exact, else an error
        NumberLongRounded = 6,       // long, a fraction rounded halves to even
        NumberCurrencyRounded = 7,   // currency rounded to four decimals
        NumberDoubleNearest = 8,     // the nearest double
        NumberText = 9,              // the number text, always
    };

    // Null modes: what JSON null becomes.
    enum {
        NullAsNull = 0,         // the null value
        NullAsNullString = 1,   // a null text (QString::isNull() true)
        NullAsEmptyText = 2,    // the empty, non-null text ""
        NullAsCustomText = 3,   // the custom null text
        NullAsZero = 4,         // the whole number 0
    };

    // Detects the decimal separator of the host (the system locale's
    // decimal mark: "," or ".").
    cJSON();
    // With the decimal separator given ("." or ","): number texts are
    // written and read with it.
    explicit cJSON(QChar decimalSeparator);

    // Strict (0) or lenient (1). Any other value is refused: false, and the
    // mode stays as it was.
    bool SetHowToConformToJSONGrammar(int HowToConformToJSONGrammar);
    // 0 to 9 (see the number modes); a value outside makes every number
    // fail with a Code error.
    void SetHowToConvertJSONNumberToVBA(int HowToConvertJSONNumberToVBA);
    // 0 to 4 (see the null modes); CustomStringNull is kept only with mode 3.
    // A value outside makes every null fail with a Code error.
    void SetHowToConvertJSONNullToVBA(int HowToConformToJSONNull, const QString &CustomStringNull = QString());

    // Empty when IsOk(), else the error text of the last Deserialize.
    QString ShowWhyNotOk() const;
    bool IsOk() const { return m_error.isEmpty(); }

    // The dictionary of the text's outermost object or array, or nullptr
    // when the text can't be read (the reason is in ShowWhyNotOk()).
    std::shared_ptr<JsonDictionary> Deserialize(const QString &JSONText);

    QChar decimalSeparator() const { return m_separator; }

    // The text of a number in a canonical decimal form, with its sign, the
    // exponent worked into the digits, no needless zeros, and the decimal
    // separator `separator` always present: "1.0" -> "+1.", "-0" -> "+0.",
    // "1.25e-2" -> "+0.0125". `mark` is the decimal mark looked for in the
    // text. A text whose exponent is 325 or more comes back unchanged.
    static QString CanonicalNumberText(const QString &text, QChar mark, QChar separator);
    // Moves the first `separator` one place "ToTheRight" or "ToTheLeft",
    // adding a "0" where it would fall off the digits.
    static void ShiftDecimalSeparator(QString &text, const QString &direction, QChar separator);

    // Nesting of objects and arrays deeper than this fails (Code error)
    // rather than exhausting the stack.
    static constexpr int kMaxDepth = 512;

private:
    // Settings, kept for the object's life.
    QChar m_separator;
    int m_numberMode = 0;
    int m_grammarMode = GrammarStrict;
    int m_nullMode = 0;
    QString m_customNull;

    // State of one Deserialize.
    QString m_error;
    const QChar *m_text = nullptr;
    int m_length = 0;
    int m_position = 0;
    QChar m_current;       // the character the last move took
    bool m_hasCurrent = false;  // false when the move ran past the end
    int m_depth = 0;

    void ResetState();
    static QChar DetectDecimalSeparator();

    bool lenient() const { return m_grammarMode != GrammarStrict; }

    // Cursor moves.
    void MoveForward(bool passWhiteSpace);
    void MoveBackward(bool passWhiteSpace);
    bool ranOut() const { return !m_hasCurrent; }
    bool is(char16_t c) const { return m_hasCurrent && m_current.unicode() == c; }
    // A letter test: caseArg 1 lower case only, 2 upper case only, else both.
    bool isLetter(char16_t lower, int caseArg) const;
    bool IsWhiteSpace() const;
    bool IsDigit() const;
    bool IsHexDigit() const;
    bool IsValueEnd() const;

    // Errors.
    void SetError(const char *type, const QString &description, bool located);
    bool grammarError(const QString &description) { SetError("JSON grammar", description, true); return false; }
    bool grammarError(const char *description) { return grammarError(QString::fromLatin1(description)); }
    static QString EscapeForMessage(const QString &text);

    // Readers: each returns false after setting the error text.
    bool ExtractObject(JsonDictionary &target);
    bool ExtractArray(JsonDictionary &target);
    bool ExtractNameValuePair(JsonDictionary &target);
    bool ExtractValue(JsonDictionary &target, const QString &key);
    bool ExtractString(bool name, QString &out);
    bool ExtractName(QString &out) { return ExtractString(true, out); }
    bool ExtractNull();
    bool ExtractTrue();
    bool ExtractFalse();
    bool ExtractNumber(QString &numberText);
    bool extractLiteral(const char *word, bool passWhiteSpaceAfterFirst);
    bool AddNumber(JsonDictionary &target, const QString &key, const QString &numberText);
    bool numberError(const QString &numberText, const char *ending);
};
