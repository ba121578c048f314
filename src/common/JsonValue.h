#pragma once
// The value tree that web replies are read into and that requests and
// portal files are written from. A value is empty, null, a boolean, a number
// (double, a whole number kept exactly, or a currency amount: a fixed-point
// count of ten-thousandths), a string, a date, an object
// reference (a dictionary, a collection, or nothing) or an array of one or
// two dimensions with its own bounds.
//
// A dictionary keeps its members in insertion order, compares keys case
// sensitively and refuses a key it already holds. A collection is an ordered
// list whose first member has index 1.

#include <QtCore/QDateTime>
#include <QtCore/QHash>
#include <QtCore/QString>
#include <memory>
#include <utility>
#include <variant>
#include <vector>

class JsonDictionary;
class JsonCollection;
struct JsonArray;

class JsonValue {
public:
    enum class Kind { Empty, Null, Bool, Number, Integer, String, Date, Dictionary, Collection, Nothing, Array, Currency };

    JsonValue() = default;  // the empty value
    JsonValue(bool b) : m_v(b) {}
    JsonValue(double d) : m_v(d) {}
    JsonValue(int i) : m_v(static_cast<qint64>(i)) {}
    JsonValue(qint64 i) : m_v(i) {}
    JsonValue(const QString &s) : m_v(s) {}
    JsonValue(QString &&s) : m_v(std::move(s)) {}
    JsonValue(const char *s) : m_v(QString::fromUtf8(s)) {}
    JsonValue(const QDateTime &d) : m_v(d) {}
    JsonValue(std::shared_ptr<JsonDictionary> d);
    JsonValue(std::shared_ptr<JsonCollection> c);
    JsonValue(std::shared_ptr<JsonArray> a);

    static JsonValue null();
    // An object reference to nothing.
    static JsonValue nothing();
    // A currency amount given in ten-thousandths (15000 is 1.5): exact to
    // four decimals over the whole 64-bit range.
    static JsonValue currency(qint64 tenThousandths);

    // The kinds are listed in the order of the stored alternatives.
    Kind kind() const { return static_cast<Kind>(m_v.index()); }
    bool isEmpty() const { return kind() == Kind::Empty; }
    bool isNull() const { return kind() == Kind::Null; }
    bool isNothing() const { return kind() == Kind::Nothing; }
    bool isBool() const { return kind() == Kind::Bool; }
    bool isNumber() const
    {
        const Kind k = kind();
        return k == Kind::Number || k == Kind::Integer || k == Kind::Currency;
    }
    bool isCurrency() const { return kind() == Kind::Currency; }
    bool isString() const { return kind() == Kind::String; }
    bool isDate() const { return kind() == Kind::Date; }
    bool isDictionary() const { return kind() == Kind::Dictionary; }
    bool isCollection() const { return kind() == Kind::Collection; }
    bool isArray() const { return kind() == Kind::Array; }

    bool toBool() const;
    double toDouble() const;  // numbers, booleans (-1/0) and number texts; else 0
    qint64 toInteger() const;
    // Ten-thousandths of a currency amount; 0 for any other kind.
    qint64 currencyTicks() const;
    // The text of a scalar: strings as they are, numbers in the plain form,
    // booleans "True"/"False", null and empty as empty text.
    QString toString() const;
    QDateTime toDate() const;

    // Object access; null pointers when the value is not one.
    std::shared_ptr<JsonDictionary> dictionary() const;
    std::shared_ptr<JsonCollection> collection() const;
    std::shared_ptr<JsonArray> array() const;

    // What the value holds, without a copy; nullptr when it holds another
    // kind. For walking large trees.
    const QString *stringIf() const { return std::get_if<QString>(&m_v); }
    const JsonDictionary *dictionaryIf() const;
    const JsonCollection *collectionIf() const;
    const JsonArray *arrayIf() const;

    // Member of a dictionary by key, or of a collection by 1-based index;
    // the empty value when there is none.
    JsonValue operator[](const QString &key) const;
    JsonValue operator[](const char *key) const { return (*this)[QString::fromUtf8(key)]; }
    JsonValue at(int index1) const;

private:
    struct NullTag {};
    struct NothingTag {};
    struct CurrencyTicks {
        qint64 ticks;
    };
    explicit JsonValue(NullTag t) : m_v(t) {}
    explicit JsonValue(NothingTag t) : m_v(t) {}
    explicit JsonValue(CurrencyTicks c) : m_v(c) {}
    std::variant<std::monostate, NullTag, bool, double, qint64, QString, QDateTime, std::shared_ptr<JsonDictionary>,
                 std::shared_ptr<JsonCollection>, NothingTag, std::shared_ptr<JsonArray>, CurrencyTicks>
        m_v;
};

class JsonDictionary {
public:
    using Item = std::pair<QString, JsonValue>;
    JsonDictionary() = default;
    // A dictionary of items whose keys the caller has already found to
    // differ (a reader that refuses repeated keys as it goes).
    explicit JsonDictionary(std::vector<Item> &&distinctItems);
    // False (and nothing changed) when the key is already there.
    bool add(const QString &key, JsonValue value);
    bool exists(const QString &key) const;
    JsonValue value(const QString &key) const;
    // Replaces the value of a key that exists, adds it otherwise.
    void set(const QString &key, JsonValue value);
    int count() const { return static_cast<int>(m_items.size()); }
    const std::vector<Item> &items() const { return m_items; }
    QStringList keys() const;

private:
    int indexOf(const QString &key) const;
    std::vector<Item> m_items;
    QHash<QString, int> m_index;  // built once the dictionary grows
};

class JsonCollection {
public:
    JsonCollection() = default;
    explicit JsonCollection(std::vector<JsonValue> &&items) : m_items(std::move(items)) {}
    void add(JsonValue value) { m_items.push_back(std::move(value)); }
    int count() const { return static_cast<int>(m_items.size()); }
    // 1-based; the empty value outside 1..count().
    JsonValue item(int index1) const;
    const std::vector<JsonValue> &items() const { return m_items; }

private:
    std::vector<JsonValue> m_items;
};

// An array with bounds, as the language's arrays are: one or two
// dimensions, each with a lower and an upper bound. A dimension that was
// never sized has the bounds -1. Elements are stored row by row.
struct JsonArray {
    int lower1 = -1, upper1 = -1;
    int lower2 = -1, upper2 = -1;  // -1: one dimension
    std::vector<JsonValue> elements;

    static std::shared_ptr<JsonArray> oneDimension(int lower, int upper);
    static std::shared_ptr<JsonArray> twoDimensions(int lower1, int upper1, int lower2, int upper2);
    JsonValue &at(int i);
    JsonValue &at(int i, int j);
    const JsonValue &at(int i) const;
    const JsonValue &at(int i, int j) const;
};

// Shorthands to build trees.
std::shared_ptr<JsonDictionary> NewDictionary();
std::shared_ptr<JsonCollection> NewCollection();

// The plain text of a currency amount: up to four decimals, no trailing
// zeros, a point as decimal separator ("1.5", "-0.0001", "100").
QString CurrencyText(qint64 tenThousandths);
