/*
 * Reads JSON text into nested dictionaries by recursive descent over one shared cursor.
 * Deserialize puts the cursor on the first character and calls the object or array reader; their
 * members go through ExtractValue, which calls those readers again for nested containers. A reader
 * starts on the first character of its item and ends on the last, so the caller steps past it.
 * Numbers stay text until AddNumber turns them into the kind the number mode asks for, judging
 * range and exactness on the decimal digits. A failure records an error, itself written as JSON,
 * and unwinds with false.
 */
#include "common/cJSON.h"

#include <QtCore/QLocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <string>

#include "common/modFormat.h"

namespace {

// ---- Number texts as exact decimals ----

// A number text read as sign, significant digits and a power of ten:
// value = digits x 10^exp10. `digits` has no leading zeros (empty for 0).
struct JsonDecimal {
    bool negative = false;
    std::string digits;
    // Negative where the text has a fraction: "12.50" gives digits 1250 and -2, "5e3" gives 5 and
    // 3.
    qint64 exp10 = 0;
};

constexpr qint64 kExponentCap = 1000000000;  // beyond any double or integer

// Reads "-12.50", "1e+5", "1." (with `separator` as the decimal mark).
// False for anything that is not such a number.
bool parseDecimal(const QString &text, QChar separator, JsonDecimal *out)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    JsonDecimal d;
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        d.negative = text[i] == QLatin1Char('-');
        ++i;
    }
    // The digits on both sides of the mark are gathered in one run, and the length of the fraction
    // is taken off the exponent at the end, so no digit is lost to a floating-point step.
    std::string all;
    bool anyDigit = false;
    qint64 fractionDigits = 0;
    while (i < n && text[i].isDigit() && text[i].unicode() < 128) {
        all += static_cast<char>(text[i].unicode());
        anyDigit = true;
        ++i;
    }
    if (i < n && text[i] == separator) {
        ++i;
        while (i < n && text[i].unicode() >= u'0' && text[i].unicode() <= u'9') {
            all += static_cast<char>(text[i].unicode());
            anyDigit = true;
            ++fractionDigits;
            ++i;
        }
    }
    // A digit on either side of the mark is enough, so "5." and ".5" pass, while a sign or a mark
    // alone does not.
    if (!anyDigit)
        return false;
    qint64 exponent = 0;
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
            negativeExponent = text[i] == QLatin1Char('-');
            ++i;
        }
        const qsizetype start = i;
        while (i < n && text[i].unicode() >= u'0' && text[i].unicode() <= u'9') {
            // The exponent stops growing once it reaches the cap, so a long run of exponent digits
            // can't overflow: the most it can become is 9999999999. The digits after that are
            // still stepped over.
            if (exponent < kExponentCap)
                exponent = exponent * 10 + (text[i].unicode() - u'0');
            ++i;
        }
        if (i == start)
            return false;
        if (negativeExponent)
            exponent = -exponent;
    }
    // Anything left over, such as a space or a second mark, makes the whole text no number.
    if (i != n)
        return false;
    // With leading zeros gone the digit count tells the size of the number, which toScaledInteger
    // relies on: "0.05" is gathered as 005 and kept as 5 with exp10 -2.
    const size_t firstNonZero = all.find_first_not_of('0');
    d.digits = firstNonZero == std::string::npos ? std::string() : all.substr(firstNonZero);
    d.exp10 = exponent - fractionDigits;
    *out = d;
    return true;
}

// The decimal times 10^scale, rounded to a whole number with halves going to
// the even neighbour, when it lies within [low, high].
bool toScaledInteger(const JsonDecimal &d, int scale, qint64 low, qint64 high, qint64 *out)
{
    // Zero is settled first because the length test below means nothing without a significant
    // digit. Its sign and exponent don't matter: -0 and 0e999 both give 0.
    if (d.digits.empty()) {
        *out = 0;
        return true;
    }
    const qint64 e = d.exp10 + scale;
    const qint64 len = static_cast<qint64>(d.digits.size());
    if (len + e > 20)
        return false;  // at least 10^20: beyond every range used here
    // At most 20 digits are gathered, which 128 bits hold with room for the rounding step, so the
    // range test can wait until the end. Places past the last digit are filled with zeros: 12.5 at
    // scale 4 has digits 125 and e = 3, and gives 125000.
    __int128 kept = 0;
    const qint64 keptLen = len + e;  // digits before the point
    for (qint64 k = 0; k < keptLen; ++k)
        kept = kept * 10 + (k < len ? d.digits[static_cast<size_t>(k)] - '0' : 0);
    // The dropped digits decide the rounding: above a half, a half, below.
    if (keptLen < len) {
        int cmp = -1;  // below a half
        // A negative keptLen means that a zero stands between the point and the first digit, so
        // the number is below a tenth and therefore below a half.
        if (keptLen >= 0) {
            const char first = d.digits[static_cast<size_t>(keptLen)];
            bool restNonZero = false;
            for (size_t k = static_cast<size_t>(keptLen) + 1; k < d.digits.size(); ++k)
                if (d.digits[k] != '0')
                    restNonZero = true;
            cmp = first > '5' || (first == '5' && restNonZero) ? 1 : (first == '5' ? 0 : -1);
        }
        // On a tie only an odd number moves up: 1.5 at scale 0 keeps 1 and becomes 2, while 2.5
        // keeps 2 and stays 2. In 2.51 a nonzero digit follows the 5, so it becomes 3.
        if (cmp > 0 || (cmp == 0 && (kept & 1)))
            ++kept;
    }
    // The sign is applied after the rounding, so both sides of zero round alike: -2.5 gives -2.
    const __int128 value = d.negative ? -kept : kept;
    if (value < low || value > high)
        return false;
    *out = static_cast<qint64>(value);
    return true;
}

// The nearest double of a valid decimal text written with a point; false
// when it lies beyond the range of a double. Values too small for a double
// become 0 or the nearest subnormal, as the conversion gives.
bool toDouble(const QString &text, QChar separator, double *out)
{
    JsonDecimal d;
    // Checked before the conversion because strtod would also take leading spaces, hexadecimal,
    // "inf" and "nan". What passes is plain ASCII, so the Latin-1 copy below loses nothing.
    if (!parseDecimal(text, separator, &d))
        return false;
    QByteArray ascii = text.toLatin1();
    if (separator != QLatin1Char('.'))
        ascii.replace(static_cast<char>(separator.unicode()), '.');
    // The C locale makes the point the decimal mark whatever locale the process runs in. It is
    // created on the first call and kept for later ones.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    char *end = nullptr;
    const double v = strtod_l(ascii.constData(), &end, cLocale);
    if (end != ascii.constData() + ascii.size())
        return false;
    if (std::isinf(v))
        return false;
    *out = v;
    return true;
}

// A printed value with the object's decimal separator in place of the point.
QString withSeparator(QString text, QChar separator)
{
    // Number texts carry the object's separator, so a printed value needs it too before the two
    // can be compared.
    if (separator != QLatin1Char('.'))
        text.replace(QLatin1Char('.'), separator);
    return text;
}

// A long has 32 bits here although it is carried in a qint64, so 2147483648 is already out of
// range.
constexpr qint64 kLongMin = std::numeric_limits<qint32>::min();
constexpr qint64 kLongMax = std::numeric_limits<qint32>::max();
// Currency is a 64-bit count of ten-thousandths, which puts its largest value at
// 922337203685477.5807.
constexpr qint64 kCurrencyMin = std::numeric_limits<qint64>::min();
constexpr qint64 kCurrencyMax = std::numeric_limits<qint64>::max();

}  // namespace

// ===================================================================
// Construction and settings
// ===================================================================

cJSON::cJSON() : m_separator(DetectDecimalSeparator())
{
    ResetState();
}

// Any mark other than a comma becomes a point, so the number code has just these two separators to
// deal with.
cJSON::cJSON(QChar decimalSeparator)
    : m_separator(decimalSeparator == QLatin1Char(',') ? QLatin1Char(',') : QLatin1Char('.'))
{
    ResetState();
}

QChar cJSON::DetectDecimalSeparator()
{
    // The host reads "1.5" as fifteen where the comma is its decimal mark.
    return QLocale().decimalPoint() == QStringLiteral(",") ? QLatin1Char(',') : QLatin1Char('.');
}

// An unknown mode is refused with false, and the mode in force stays.
bool cJSON::SetHowToConformToJSONGrammar(int HowToConformToJSONGrammar)
{
    if (HowToConformToJSONGrammar != GrammarStrict && HowToConformToJSONGrammar != GrammarLenient)
        return false;
    m_grammarMode = HowToConformToJSONGrammar;
    return true;
}

// The mode is not checked here. An unknown one shows up in AddNumber, which then fails with its
// "Impossible path" error.
void cJSON::SetHowToConvertJSONNumberToVBA(int HowToConvertJSONNumberToVBA)
{
    m_numberMode = HowToConvertJSONNumberToVBA;
}

// The custom text is taken only together with its own mode, so choosing another mode keeps the
// text given earlier. An unknown mode is not refused here but in ExtractValue, when a null is
// read.
void cJSON::SetHowToConvertJSONNullToVBA(int HowToConformToJSONNull, const QString &CustomStringNull)
{
    m_nullMode = HowToConformToJSONNull;
    if (HowToConformToJSONNull == NullAsCustomText)
        m_customNull = CustomStringNull;
}

QString cJSON::ShowWhyNotOk() const
{
    return IsOk() ? QString() : m_error;
}

// Clears the last error and the cursor but not the grammar, number and null modes, so one object
// can read many texts with the same settings.
void cJSON::ResetState()
{
    m_error.clear();
    m_text = nullptr;
    m_length = 0;
    m_position = 0;
    m_current = QChar();
    m_hasCurrent = false;
    m_depth = 0;
}

// ===================================================================
// Cursor and character tests
// ===================================================================

void cJSON::MoveForward(bool passWhiteSpace)
{
    // m_position counts from 1: it is 0 before the first character and m_length + 1 once the text
    // has run out. At that end m_hasCurrent stays false, so the letter and digit tests fail
    // instead of seeing the last character again.
    m_hasCurrent = false;
    for (;;) {
        if (m_position > m_length) {
            m_position = m_length + 1;
            return;
        }
        ++m_position;
        if (m_position > m_length) {
            m_position = m_length + 1;
            return;
        }
        m_current = m_text[m_position - 1];
        m_hasCurrent = true;
        if (passWhiteSpace && IsWhiteSpace()) {
            // Cleared again so that white space at the very end of the text is not left behind as
            // the current character.
            m_hasCurrent = false;
            continue;
        }
        return;
    }
}

// Works after the text has run out too, stepping back onto its last character. On the first
// character it stays where it is.
void cJSON::MoveBackward(bool passWhiteSpace)
{
    while (m_position > 1) {
        --m_position;
        if (m_position > m_length)
            continue;
        m_current = m_text[m_position - 1];
        m_hasCurrent = true;
        if (passWhiteSpace && IsWhiteSpace())
            continue;
        return;
    }
}

// caseArg 1 takes only the small letter, 2 only the capital, and any other value takes both. lower
// must be a letter from a to z, since the capital is worked out from it by a fixed distance.
bool cJSON::isLetter(char16_t lower, int caseArg) const
{
    if (!m_hasCurrent)
        return false;
    const char16_t c = m_current.unicode();
    const char16_t upper = static_cast<char16_t>(lower - u'a' + u'A');
    if (caseArg == 1)
        return c == lower;
    if (caseArg == 2)
        return c == upper;
    return c == lower || c == upper;
}

bool cJSON::IsWhiteSpace() const
{
    return is(u'\t') || is(u'\n') || is(u'\r') || is(u' ');
}

bool cJSON::IsDigit() const
{
    return m_hasCurrent && m_current.unicode() >= u'0' && m_current.unicode() <= u'9';
}

bool cJSON::IsHexDigit() const
{
    if (!m_hasCurrent)
        return false;
    const char16_t c = m_current.unicode();
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// The end of the text is not a value's end: a value lies inside an object or array, so at least a
// closing bracket must still follow.
bool cJSON::IsValueEnd() const
{
    return IsWhiteSpace() || is(u',') || is(u']') || is(u'}');
}

// ===================================================================
// Errors
// ===================================================================

QString cJSON::EscapeForMessage(const QString &text)
{
    // Only quotes and backslashes are escaped; other characters go into the message as they are.
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (c == QLatin1Char('"'))
            out += QLatin1String("\\\"");
        else if (c == QLatin1Char('\\'))
            out += QLatin1String("\\\\");
        else
            out += c;
    }
    return out;
}

// The description is put into the JSON unchanged, so a caller that quotes a name or number from
// the text must escape it first. A located error adds the cursor: on the x of {"a":x} that is
// Position 6 and CharacterAtPosition x. Once the text has run out, the position is one past its
// end and the character is empty. A later error replaces an earlier one.
void cJSON::SetError(const char *type, const QString &description, bool located)
{
    QString e = QStringLiteral("{\"Error\":{\"Type\":\"") + QLatin1String(type) + QStringLiteral("\",\"Description\":\"") +
                description + QLatin1Char('"');
    if (located) {
        e += QStringLiteral(",\"Position\":") + QString::number(m_position) +
             QStringLiteral(",\"CharacterAtPosition\":\"") +
             EscapeForMessage(m_hasCurrent ? QString(m_current) : QString()) + QLatin1Char('"');
    }
    e += QStringLiteral("}}");
    m_error = e;
}

// ===================================================================
// Deserialize and the readers
// ===================================================================

std::shared_ptr<JsonDictionary> cJSON::Deserialize(const QString &JSONText)
{
    ResetState();
    // The text is read in place and not copied, so the cursor can be used only while the caller's
    // string lives.
    m_text = JSONText.constData();
    // Held one below the largest int so that m_length + 1, the position past the end, still fits.
    m_length = static_cast<int>(qMin<qsizetype>(JSONText.size(), std::numeric_limits<int>::max() - 1));
    try {
        if (m_length == 0) {
            SetError("JSON grammar", QStringLiteral("JSON cannot be empty."), false);
            return nullptr;
        }
        MoveForward(true);
        if (ranOut()) {
            SetError("JSON grammar", QStringLiteral("JSON only consists of white space."), false);
            return nullptr;
        }
        auto result = NewDictionary();
        bool ok = false;
        // The outermost container is level 1. ExtractValue compares the level with kMaxDepth
        // before it goes deeper.
        m_depth = 1;
        if (is(u'{'))
            ok = ExtractObject(*result);
        else if (is(u'['))
            ok = ExtractArray(*result);
        else
            grammarError("First (non white space) character is incorrect. Expecting { or [.");
        if (!ok)
            return nullptr;
        // The cursor is still on the closing bracket. After it the strict grammar allows nothing
        // but white space, while the lenient one ignores whatever follows.
        MoveForward(true);
        if (!ranOut() && !lenient()) {
            grammarError("Unnecessary characters after closing JSON.");
            return nullptr;
        }
        return result;
    } catch (const std::exception &) {
        // A standard exception, such as one for lack of memory, ends as an error text and a null
        // result, the same way a grammar error does.
        SetError("Code", QStringLiteral("Unexpected error in Deserialize()."), false);
        return nullptr;
    }
}

// Enters on the { and returns true on the matching }. On failure the target may already hold some
// members, and the callers then drop it.
bool cJSON::ExtractObject(JsonDictionary &target)
{
    MoveForward(true);
    if (ranOut())
        return grammarError("Out of characters while extracting object.");
    for (bool first = true;; first = false) {
        // The closing bracket is looked for before the comma and not after it. So {} passes, but
        // {"a":1,} goes on to read another pair and fails there, in both grammars.
        if (is(u'}'))
            return true;
        if (!first) {
            if (!is(u','))
                return grammarError("Expecting , to separate name from value in object.");
            MoveForward(true);
            if (ranOut())
                return grammarError("Out of characters while extracting object.");
        }
        if (!ExtractNameValuePair(target))
            return false;
        MoveForward(true);
        if (ranOut())
            return grammarError("Out of characters while extracting object.");
    }
}

// An array becomes a dictionary too, with positions from 0 as its names: [10,[20]] gives "0" = 10
// and "1" = a dictionary in which "0" = 20. As with objects, a comma before the closing bracket
// fails, because ] starts no value.
bool cJSON::ExtractArray(JsonDictionary &target)
{
    MoveForward(true);
    if (ranOut())
        return grammarError("Out of characters while extracting array.");
    int element = 0;
    for (bool first = true;; first = false) {
        if (is(u']'))
            return true;
        if (!first) {
            if (!is(u','))
                return grammarError("Expecting , to separate values in array.");
            MoveForward(true);
            if (ranOut())
                return grammarError("Out of characters while extracting array.");
        }
        if (!ExtractValue(target, QString::number(element)))
            return false;
        ++element;
        MoveForward(true);
        if (ranOut())
            return grammarError("Out of characters while extracting array.");
    }
}

// Names need their double quotes in the lenient grammar as well. The cursor enters on the opening
// quote and ends on the last character of the value.
bool cJSON::ExtractNameValuePair(JsonDictionary &target)
{
    if (!is(u'"'))
        return grammarError("Expecting new name/value pair in object.");
    QString name;
    if (!ExtractName(name))
        return false;
    MoveForward(true);
    if (ranOut())
        return grammarError("Out of characters while extracting name/value pair.");
    if (!is(u':'))
        return grammarError("Expecting : to separate name and value in name/value pair of object.");
    MoveForward(true);
    if (ranOut())
        return grammarError("Out of characters while extracting name/value pair.");
    return ExtractValue(target, name);
}

// The first character alone decides the kind, and the matching reader does the rest. Nothing is
// added to target until the value has been read in full and its name found to be new.
bool cJSON::ExtractValue(JsonDictionary &target, const QString &key)
{
    try {
        enum class Read { Null, False, True, Number, String, Object, Array } read;
        const int letterCase = lenient() ? 0 : 1;
        if (isLetter(u'n', letterCase))
            read = Read::Null;
        else if (isLetter(u'f', letterCase))
            read = Read::False;
        else if (isLetter(u't', letterCase))
            read = Read::True;
        else if (is(u'-') || IsDigit() || (lenient() && (is(u'+') || is(u'.'))))
            read = Read::Number;
        else if (is(u'"'))
            read = Read::String;
        else if (is(u'{'))
            read = Read::Object;
        else if (is(u'['))
            read = Read::Array;
        else
            return grammarError("Expecting value.");

        JsonValue value;
        QString text;
        std::shared_ptr<JsonDictionary> container;
        bool ok = false;
        switch (read) {
        case Read::Null:
            ok = ExtractNull();
            break;
        case Read::False:
            ok = ExtractFalse();
            value = JsonValue(false);
            break;
        case Read::True:
            ok = ExtractTrue();
            value = JsonValue(true);
            break;
        case Read::Number:
            ok = ExtractNumber(text);
            break;
        case Read::String:
            ok = ExtractString(false, text);
            value = JsonValue(text);
            break;
        case Read::Object:
        case Read::Array:
            // Each nested container adds another round of calls to the stack, so the limit is
            // tested before going deeper. Without it the nesting of the text would decide how much
            // stack is used.
            if (m_depth >= kMaxDepth) {
                SetError("Code", QStringLiteral("Unexpected error in ExtractValue()."), false);
                return false;
            }
            container = NewDictionary();
            ++m_depth;
            ok = read == Read::Object ? ExtractObject(*container) : ExtractArray(*container);
            // Lowered again so that the count is of containers open at once: [[],[],[]] never goes
            // past level 2.
            --m_depth;
            value = JsonValue(container);
            break;
        }
        if (!ok)
            return false;

        // The name is checked once its value has been read in full, so the
        // error points at the value's last character.
        if (target.exists(key)) {
            SetError("VBA restriction",
                     QStringLiteral("Name \\\"") + EscapeForMessage(key) + QStringLiteral("\\\" already exists in dictionary."),
                     true);
            return false;
        }
        // Conversion waits until here, so a repeated name is reported ahead of a number that
        // doesn't fit the mode.
        if (read == Read::Number)
            return AddNumber(target, key, text);
        if (read == Read::Null) {
            switch (m_nullMode) {
            case NullAsNull:
                value = JsonValue::null();
                break;
            case NullAsNullString:
                value = JsonValue(QString());
                break;
            case NullAsEmptyText:
                value = JsonValue(QStringLiteral(""));  // empty, but not the null text
                break;
            case NullAsCustomText:
                value = JsonValue(m_customNull);
                break;
            case NullAsZero:
                value = JsonValue(qint64(0));
                break;
            default:
                SetError("Code", QStringLiteral("Impossible path in ExtractValue()."), false);
                return false;
            }
        }
        target.add(key, std::move(value));
        return true;
    } catch (const std::exception &) {
        SetError("Code", QStringLiteral("Unexpected error in ExtractValue()."), false);
        return false;
    }
}

// Enters on the opening quote and returns true on the closing one. White space belongs to the
// string, so the cursor moves one character at a time. name changes only the wording of two
// errors.
bool cJSON::ExtractString(bool name, QString &out)
{
    out.clear();
    MoveForward(false);
    if (ranOut())
        return grammarError("Out of characters while extracting string.");
    while (!ranOut()) {
        if (is(u'"'))
            return true;
        if (is(u'\\')) {
            MoveForward(false);
            if (ranOut())
                return grammarError("Out of characters while extracting string.");
            switch (m_current.unicode()) {
            case u'"':
                out += QLatin1Char('"');
                break;
            case u'\\':
                out += QLatin1Char('\\');
                break;
            case u'/':
                out += QLatin1Char('/');
                break;
            case u'b':
                out += QChar(8);
                break;
            case u'f':
                out += QChar(12);
                break;
            case u'n':
                out += QChar(10);
                break;
            case u'r':
                out += QChar(13);
                break;
            case u't':
                out += QChar(9);
                break;
            case u'u': {
                char16_t unit = 0;
                for (int k = 0; k < 4; ++k) {
                    MoveForward(false);
                    if (ranOut())
                        return grammarError("Out of characters while extracting string.");
                    if (!IsHexDigit())
                        return grammarError("Expecting 4 hexadecimal characters in escaped sequence in string.");
                    const char16_t c = m_current.unicode();
                    // Setting bit 0x20 turns A to F into a to f, so one subtraction serves both
                    // cases. Each digit then moves the unit up by four bits: 0041 runs through 0,
                    // 0, 4 and 65, the letter A.
                    const int v = c <= u'9' ? c - u'0' : (c | 0x20) - u'a' + 10;
                    unit = static_cast<char16_t>(unit * 16 + v);
                }
                // Look past the fourth digit: a string can't end there.
                MoveForward(false);
                if (ranOut())
                    return grammarError("Out of characters while extracting string.");
                MoveBackward(false);
                // Each escape adds one UTF-16 unit. A character past 0xFFFF is written as two
                // escapes, whose halves stand side by side in the string and form the pair.
                out += QChar(unit);
                break;
            }
            default:
                return grammarError(name ? "Expecting escape sequence in name of name/value pair."
                                         : "Expecting escape sequence in string of name/value pair.");
            }
        } else {
            out += m_current;
        }
        MoveForward(false);
    }
    return grammarError(name ? "Out of characters while extracting name." : "Out of characters while extracting value.");
}

// Reads the letters after the first one of null, true or false; the cursor
// ends on the last letter.
bool cJSON::extractLiteral(const char *word, bool passWhiteSpaceAfterFirst)
{
    // The loop starts at the second letter because ExtractValue has matched the first. What
    // follows the word is not looked at here: in [truex] the array reader refuses the x, as it
    // expects a comma or a closing bracket.
    const QString w = QLatin1String(word);
    const int letterCase = lenient() ? 0 : 1;
    for (int k = 1; k < w.size(); ++k) {
        MoveForward(k == 1 && passWhiteSpaceAfterFirst);
        if (ranOut())
            return grammarError(QStringLiteral("Out of characters while extracting %1.").arg(w));
        const char16_t letter = w[k].unicode();
        if (!isLetter(letter, letterCase)) {
            // null's messages name the lower-case letter in both modes.
            const bool both = lenient() && w != QLatin1String("null");
            const QString expected =
                both ? QStringLiteral("%1 or %2").arg(QChar(letter)).arg(QChar(letter).toUpper()) : QString(QChar(letter));
            return grammarError(QStringLiteral("Expecting %1 in value %2.").arg(expected, w));
        }
    }
    return true;
}

bool cJSON::ExtractNull()
{
    return extractLiteral("null", false);
}

bool cJSON::ExtractFalse()
{
    return extractLiteral("false", false);
}

bool cJSON::ExtractTrue()
{
    // The lenient grammar passes over white space after the t.
    return extractLiteral("true", lenient());
}

// Rebuilds the number instead of copying it: a leading plus and any white space passed over are
// left out, the point becomes the object's separator, and an exponent gets an explicit sign. With
// a comma as separator, -1.5E3 becomes -1,5e+3.
bool cJSON::ExtractNumber(QString &numberText)
{
    static const char *kOut = "Out of characters while extracting number.";
    QString sign;
    QString digits;
    QString fraction;
    QString exponentDigits;
    QChar exponentSign = QLatin1Char('+');
    bool point = false;

    // Sign.
    if (is(u'-') || (lenient() && is(u'+'))) {
        const bool minus = is(u'-');
        // The lenient grammar passes white space after the sign, so "- 5" is read as -5.
        MoveForward(lenient());
        if (ranOut())
            return grammarError(kOut);
        if (!(IsDigit() || (lenient() && is(u'.'))))
            return grammarError(minus ? "Expecting digit after minus sign." : "Expecting digit after plus sign.");
        if (minus)
            sign = QStringLiteral("-");
    }

    // Integer part.
    if (lenient() && is(u'.')) {
        // The cursor stays on the point for the fraction step to take, so .5 becomes 0.5.
        digits = QStringLiteral("0");
    } else if (!lenient() && is(u'0')) {
        // In the strict grammar a leading zero ends the integer part: 0, 0.5 and 0e1 pass, and 01
        // fails. The lenient grammar goes to the branch below, where 007 is accepted.
        digits = QStringLiteral("0");
        MoveForward(false);
        if (ranOut())
            return grammarError(kOut);
        if (IsDigit())
            return grammarError("Numbers cannot have unnecessary zeroes in front.");
        if (!(is(u'.') || is(u'e') || is(u'E') || IsValueEnd()))
            return grammarError("Expecting digit in number.");
    } else {
        digits = m_current;
        // Lenient: white space between the first and second digit is passed.
        MoveForward(lenient());
        if (ranOut())
            return grammarError(kOut);
        while (!(is(u'.') || is(u'e') || is(u'E') || IsValueEnd())) {
            if (!IsDigit())
                return grammarError("Expecting digit in number.");
            digits += m_current;
            MoveForward(false);
            if (ranOut())
                return grammarError(kOut);
        }
    }

    // Fraction.
    if (!IsValueEnd() && is(u'.')) {
        point = true;
        MoveForward(false);
        if (ranOut())
            return grammarError(kOut);
        while (!(is(u'e') || is(u'E') || IsValueEnd())) {
            if (!IsDigit())
                return grammarError("Expecting digit in number.");
            fraction += m_current;
            MoveForward(false);
            if (ranOut())
                return grammarError("Out of characters while extracting decimal part of number.");
        }
    }

    // Exponent.
    if (!IsValueEnd()) {
        // The steps above stop at a value's end, a point or an e, and the fraction step takes the
        // point, so the cursor can only be on an e or E here.
        static const char *kOutExp = "Out of characters while extracting exponent of number.";
        MoveForward(false);  // past the e or E
        if (ranOut())
            return grammarError(kOutExp);
        if (is(u'-') || is(u'+')) {
            exponentSign = m_current;
            MoveForward(false);
            if (ranOut())
                return grammarError(kOutExp);
        }
        for (;;) {
            if (IsValueEnd()) {
                // In the lenient grammar an exponent without digits is dropped along with its
                // sign: 5e+ is read as 5.
                if (exponentDigits.isEmpty() && !lenient())
                    return grammarError("Expecting at least one digit in exponent of number.");
                break;
            }
            if (!IsDigit())
                return grammarError("Expecting digit in number.");
            exponentDigits += m_current;
            MoveForward(false);
            if (ranOut())
                return grammarError(kOutExp);
        }
    }

    numberText = sign + digits;
    if (point)
        numberText += m_separator + fraction;
    if (!exponentDigits.isEmpty())
        numberText += QLatin1Char('e') + exponentSign + exponentDigits;
    // The cursor goes back onto the number's last character.
    MoveBackward(true);
    return true;
}

// ===================================================================
// Numbers into values
// ===================================================================

QString cJSON::CanonicalNumberText(const QString &text, QChar mark, QChar separator)
{
    // Writes a number as sign, integer, separator and fraction, without exponent or needless
    // zeros, so that texts of equal value can be compared as strings. With a point as mark and
    // separator, 1.5e3 and 1500 both give "+1500.", the separator kept at the end.
    const QString &t = text;
    QChar sign = QLatin1Char('+');
    QString rest = t;
    if (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+'))) {
        sign = t[0];
        rest = t.mid(1);
    }
    const qsizetype markAt = rest.indexOf(mark);
    qsizetype eAt = -1;
    for (qsizetype k = 0; k < rest.size(); ++k)
        if (rest[k] == QLatin1Char('e') || rest[k] == QLatin1Char('E')) {
            eAt = k;
            break;
        }
    // The integer part ends at the mark or the e, whichever comes first. A mark found after the e
    // starts no fraction.
    qsizetype intEnd = rest.size();
    if (markAt >= 0)
        intEnd = markAt;
    if (eAt >= 0 && eAt < intEnd)
        intEnd = eAt;
    const QString integer = rest.left(intEnd);
    QString fraction;
    if (markAt >= 0 && (eAt < 0 || markAt < eAt))
        fraction = rest.mid(markAt + 1, (eAt < 0 ? rest.size() : eAt) - markAt - 1);
    QChar exponentSign = QLatin1Char('+');
    QString exponentDigits;
    if (eAt >= 0) {
        exponentDigits = rest.mid(eAt + 1);
        if (exponentDigits.startsWith(QLatin1Char('-')) || exponentDigits.startsWith(QLatin1Char('+'))) {
            exponentSign = exponentDigits[0];
            exponentDigits = exponentDigits.mid(1);
        }
    }

    QString built = QString(sign) + integer + separator + fraction;
    if (!exponentDigits.isEmpty()) {
        // The exponent is worked off by moving the separator one place at a time: 1.5e3 goes from
        // +1.5 through +15. and +150. to +1500. From 325 places on, the text is not expanded,
        // which bounds both the loop and the length of the result.
        int shifts = 0;
        for (QChar c : exponentDigits) {
            if (c.unicode() < u'0' || c.unicode() > u'9')
                return t;  // not a number: the text stands as it is
            if (shifts < 325)
                shifts = shifts * 10 + (c.unicode() - u'0');
        }
        if (shifts >= 325) {
            built = t;
        } else {
            const QString direction = exponentSign == QLatin1Char('-') ? QStringLiteral("ToTheLeft") : QStringLiteral("ToTheRight");
            for (int k = 0; k < shifts; ++k)
                ShiftDecimalSeparator(built, direction, separator);
        }
    }
    // Zeros at the end are cut only where there is a separator to stop the cut: +12.50 becomes
    // +12.5, while +1500. keeps its zeros.
    if (built.contains(separator))
        while (built.endsWith(QLatin1Char('0')))
            built.chop(1);
    // Leading zeros go, so +007. becomes +7. This can strip the last digit before the separator,
    // as when +0.5 becomes +.5, and the next step then puts one zero back.
    while (built.size() > 2 && built[1] == QLatin1Char('0'))
        built.remove(1, 1);
    if (built.size() >= 2 && built[1] == separator)
        built.insert(1, QLatin1Char('0'));
    // Zero is given one sign, so that -0 and 0 compare as equal.
    if (built == QStringLiteral("-0") + separator)
        built[0] = QLatin1Char('+');
    return built;
}

void cJSON::ShiftDecimalSeparator(QString &text, const QString &direction, QChar separator)
{
    // The text must have its sign at index 0 and digits from index 1. Without a separator, or with
    // an unknown direction, it is left as it is.
    const qsizetype p = text.indexOf(separator);
    if (p < 0)
        return;
    if (direction == QLatin1String("ToTheRight")) {
        // No digit is left on the right to change places with, so a zero is added: +15. becomes
        // +150.
        if (p == text.size() - 1) {
            text.chop(1);
            text += QLatin1Char('0');
            text += separator;
        } else {
            std::swap(text[p], text[p + 1]);
        }
    } else if (direction == QLatin1String("ToTheLeft")) {
        // Just one digit stands before the separator, so a zero is put in to take its place: +5.
        // becomes +0.5, and the next move makes it +0.05.
        if (p == 2) {
            text = QString(text[0]) + QLatin1Char('0') + separator + text[1] + text.mid(p + 1);
        } else if (p > 0) {
            std::swap(text[p - 1], text[p]);
        }
    }
}

// Returns false every time, so that a caller can fail and report in one return statement. ending
// brings its own leading space.
bool cJSON::numberError(const QString &numberText, const char *ending)
{
    SetError("VBA restriction", QStringLiteral("Number ") + EscapeForMessage(numberText) + QLatin1String(ending), true);
    return false;
}

bool cJSON::AddNumber(JsonDictionary &target, const QString &key, const QString &numberText)
{
    // The cursor is on the number's last character by now, so that is where a located error
    // points.
    try {
        const QChar h = m_separator;
        // Exact: the value printed back reads as the same number.
        auto exact = [&](const QString &printed) {
            return CanonicalNumberText(numberText, QLatin1Char(','), h) == CanonicalNumberText(printed, QLatin1Char(','), h) ||
                   CanonicalNumberText(numberText, QLatin1Char('.'), h) == CanonicalNumberText(printed, QLatin1Char('.'), h);
        };
        JsonDecimal dec;
        const bool decimalOk = parseDecimal(numberText, h, &dec);
        qint64 asLong = 0, asCurrency = 0;
        double asDouble = 0;
        // In range and exact are separate questions. 12.5 rounds to the long 12, which prints as
        // 12, so canLong holds and longExact does not: NumberLong refuses it and NumberLongRounded
        // stores 12. For 12.0 both hold, since the zero after the point is dropped in the
        // comparison.
        const bool canLong = decimalOk && toScaledInteger(dec, 0, kLongMin, kLongMax, &asLong);
        const bool canCurrency = decimalOk && toScaledInteger(dec, 4, kCurrencyMin, kCurrencyMax, &asCurrency);
        const bool canDouble = decimalOk && toDouble(numberText, h, &asDouble);
        const bool longExact = canLong && exact(QString::number(asLong));
        const bool currencyExact = canCurrency && exact(withSeparator(CurrencyText(asCurrency), h));
        // A number may lie within a double's range and still not be exact, when its text has
        // digits that the printed double does not give back.
        const bool doubleExact = canDouble && exact(withSeparator(PlainNumber(asDouble), h));

        // Stores the value when `fits`, else fails with the ending given.
        const auto storeIf = [&](bool fits, JsonValue value, const char *ending) {
            if (!fits)
                return numberError(numberText, ending);
            target.add(key, std::move(value));
            return true;
        };
        // Modes 1 and 2: the kind asked for when exact, else an exact double.
        const auto exactOrDouble = [&](bool exactFirst, JsonValue first, const char *neitherEnding) {
            if (exactFirst)
                return storeIf(true, std::move(first), "");
            // The two failures have different messages: this one is for a number beyond a double's
            // range, the next for one in range whose double is not exact.
            if (!canDouble)
                return numberError(numberText, neitherEnding);
            return storeIf(doubleExact, JsonValue(asDouble), " is not in range of double.");
        };
        switch (m_numberMode) {
        case NumberLongDoubleOrText:
            // This mode refuses no number. 3000000000 is past the largest long and is tried as a
            // double, and a number that no double prints back exactly is kept as its text.
            return storeIf(true, longExact ? JsonValue(asLong) : doubleExact ? JsonValue(asDouble) : JsonValue(numberText), "");
        case NumberLongOrDouble:
            return exactOrDouble(longExact, JsonValue(asLong), " is not in range of long and not in range of double.");
        case NumberCurrencyOrDouble:
            return exactOrDouble(currencyExact, JsonValue::currency(asCurrency),
                                 " is not in range of currency and not in range of double.");
        case NumberLong:
            return storeIf(longExact, JsonValue(asLong), " is not in range of long.");
        case NumberCurrency:
            return storeIf(currencyExact, JsonValue::currency(asCurrency), " is not in range of currency.");
        case NumberDouble:
            return storeIf(doubleExact, JsonValue(asDouble), " is not in range of double.");
        case NumberLongRounded:
            return storeIf(canLong, JsonValue(asLong), " is not in range of long.");
        case NumberCurrencyRounded:
            return storeIf(canCurrency, JsonValue::currency(asCurrency), " is not in range of currency.");
        case NumberDoubleNearest:
            return storeIf(canDouble, JsonValue(asDouble), " is not in range of double.");
        case NumberText:
            // The text stored is the one ExtractNumber rebuilt, with the object's separator, and
            // not the spelling in the JSON.
            return storeIf(true, JsonValue(numberText), "");
        default:
            SetError("Code", QStringLiteral("Impossible path in AddNumber()."), false);
            return false;
        }
    } catch (const std::exception &) {
        SetError("Code", QStringLiteral("Unexpected error in AddNumber()."), false);
        return false;
    }
}
