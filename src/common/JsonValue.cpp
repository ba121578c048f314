/*
 * Implements a tagged value and the containers it can refer to: keyed dictionaries, 1-based
 * collections and arrays with their own bounds. A value holds its container by shared pointer, so
 * copies of the value share one container and a change made through one is seen through all.
 * Conversions never fail on a wrong kind but fall back to zero, empty text or a null pointer, and
 * lookups fall back to the empty value; only array access throws. Dictionaries search in order
 * while small and through a hash index once they reach kIndexFrom members.
 */
#include "common/JsonValue.h"

#include <QtCore/QStringList>

#include "common/modFormat.h"

namespace {
// Turns a null pointer into Nothing at construction, so a value built from a null dictionary
// reports isNothing() and not isDictionary(). The variant type is passed in as V because the tag
// types are private to JsonValue.
template <typename V, typename P, typename Tag>
V holdOrNothing(P &&p, Tag tag)
{
    if (p)
        return V(std::in_place_type<std::decay_t<P>>, std::forward<P>(p));
    return V(tag);
}
}  // namespace

JsonValue::JsonValue(std::shared_ptr<JsonDictionary> d)
    : m_v(holdOrNothing<decltype(m_v)>(std::move(d), NothingTag{}))
{
}

JsonValue::JsonValue(std::shared_ptr<JsonCollection> c)
    : m_v(holdOrNothing<decltype(m_v)>(std::move(c), NothingTag{}))
{
}

JsonValue::JsonValue(std::shared_ptr<JsonArray> a)
    : m_v(holdOrNothing<decltype(m_v)>(std::move(a), NothingTag{}))
{
}

JsonValue JsonValue::null()
{
    return JsonValue(NullTag{});
}

JsonValue JsonValue::nothing()
{
    return JsonValue(NothingTag{});
}

JsonValue JsonValue::currency(qint64 tenThousandths)
{
    // kind() reads the kind from the index of the stored alternative.
    using V = decltype(m_v);
    // These checks stop the build if Kind and the variant's alternatives get out of step. Without
    // them, a type inserted in the middle of the variant would make kind() report wrong kinds with
    // no error.
    static_assert(std::is_same_v<std::variant_alternative_t<int(Kind::Null), V>, NullTag>);
    static_assert(std::is_same_v<std::variant_alternative_t<int(Kind::Number), V>, double>);
    static_assert(std::is_same_v<std::variant_alternative_t<int(Kind::Integer), V>, qint64>);
    static_assert(std::is_same_v<std::variant_alternative_t<int(Kind::String), V>, QString>);
    static_assert(std::is_same_v<std::variant_alternative_t<int(Kind::Date), V>, QDateTime>);
    static_assert(std::is_same_v<std::variant_alternative_t<int(Kind::Dictionary), V>, std::shared_ptr<JsonDictionary>>);
    static_assert(std::is_same_v<std::variant_alternative_t<int(Kind::Collection), V>, std::shared_ptr<JsonCollection>>);
    static_assert(std::is_same_v<std::variant_alternative_t<int(Kind::Nothing), V>, NothingTag>);
    static_assert(std::is_same_v<std::variant_alternative_t<int(Kind::Array), V>, std::shared_ptr<JsonArray>>);
    static_assert(std::is_same_v<std::variant_alternative_t<int(Kind::Currency), V>, CurrencyTicks>);
    static_assert(std::variant_size_v<V> == int(Kind::Currency) + 1);
    return JsonValue(CurrencyTicks{tenThousandths});
}

// The pointer is borrowed: it stays good only while this value, or another owner, keeps the
// dictionary alive.
const JsonDictionary *JsonValue::dictionaryIf() const
{
    auto d = std::get_if<std::shared_ptr<JsonDictionary>>(&m_v);
    return d ? d->get() : nullptr;
}

const JsonCollection *JsonValue::collectionIf() const
{
    auto c = std::get_if<std::shared_ptr<JsonCollection>>(&m_v);
    return c ? c->get() : nullptr;
}

const JsonArray *JsonValue::arrayIf() const
{
    auto a = std::get_if<std::shared_ptr<JsonArray>>(&m_v);
    return a ? a->get() : nullptr;
}

bool JsonValue::toBool() const
{
    if (auto b = std::get_if<bool>(&m_v))
        return *b;
    return toDouble() != 0;
}

double JsonValue::toDouble() const
{
    if (auto d = std::get_if<double>(&m_v))
        return *d;
    if (auto i = std::get_if<qint64>(&m_v))
        return static_cast<double>(*i);
    // 15000 ticks become 1.5. The double may be inexact for large amounts, so exact work should
    // use currencyTicks.
    if (auto c = std::get_if<CurrencyTicks>(&m_v))
        return static_cast<double>(c->ticks) / 10000.0;
    if (auto b = std::get_if<bool>(&m_v))
        return *b ? -1.0 : 0.0;
    if (auto s = std::get_if<QString>(&m_v)) {
        double v = 0;
        return TryParseNumber(*s, &v) ? v : 0.0;
    }
    return 0.0;
}

qint64 JsonValue::toInteger() const
{
    // Whole numbers and currency skip the double, which cannot hold every 64-bit integer exactly.
    if (auto i = std::get_if<qint64>(&m_v))
        return *i;
    if (auto c = std::get_if<CurrencyTicks>(&m_v)) {
        // Halves to even, on the exact fixed-point value.
        qint64 whole = c->ticks / 10000;
        // The remainder takes the sign of the amount, hence the two branches. 25000 (2.5) has an
        // even whole part and stays 2, 35000 (3.5) goes to 4, and -35000 goes to -4.
        const qint64 rest = c->ticks % 10000;
        if (rest > 5000 || (rest == 5000 && (whole & 1)))
            ++whole;
        else if (rest < -5000 || (rest == -5000 && (whole & 1)))
            --whole;
        return whole;
    }
    return RoundToInteger(toDouble());
}

qint64 JsonValue::currencyTicks() const
{
    if (auto c = std::get_if<CurrencyTicks>(&m_v))
        return c->ticks;
    return 0;
}

QString JsonValue::toString() const
{
    switch (kind()) {
    case Kind::String:
        return std::get<QString>(m_v);
    case Kind::Number:
        return PlainNumber(std::get<double>(m_v));
    case Kind::Integer:
        return QString::number(std::get<qint64>(m_v));
    case Kind::Currency:
        return CurrencyText(std::get<CurrencyTicks>(m_v).ticks);
    case Kind::Bool:
        return std::get<bool>(m_v) ? QStringLiteral("True") : QStringLiteral("False");
    case Kind::Date:
        return std::get<QDateTime>(m_v).toString(Qt::ISODate);
    // Objects, arrays and Nothing end here too, so an empty text does not prove that the value was
    // empty.
    default:
        return QString();
    }
}

QDateTime JsonValue::toDate() const
{
    if (auto d = std::get_if<QDateTime>(&m_v))
        return *d;
    return QDateTime();
}

// The caller becomes a further owner of the same dictionary, not of a copy, so adding to it
// changes this value too.
std::shared_ptr<JsonDictionary> JsonValue::dictionary() const
{
    if (auto d = std::get_if<std::shared_ptr<JsonDictionary>>(&m_v))
        return *d;
    return nullptr;
}

std::shared_ptr<JsonCollection> JsonValue::collection() const
{
    if (auto c = std::get_if<std::shared_ptr<JsonCollection>>(&m_v))
        return *c;
    return nullptr;
}

std::shared_ptr<JsonArray> JsonValue::array() const
{
    if (auto a = std::get_if<std::shared_ptr<JsonArray>>(&m_v))
        return *a;
    return nullptr;
}

// A value of another kind gives the empty value, so lookups can be chained through missing levels.
// A missing key and a key holding an empty value look alike here; JsonDictionary::exists tells
// them apart.
JsonValue JsonValue::operator[](const QString &key) const
{
    if (auto d = dictionary())
        return d->value(key);
    return JsonValue();
}

// Reads collections only; an array also gives the empty value and must be read through array().
JsonValue JsonValue::at(int index1) const
{
    if (auto c = collection())
        return c->item(index1);
    return JsonValue();
}

// ---- Dictionary ----

namespace {
constexpr int kIndexFrom = 12;  // small objects are searched in order
}

// Repeated keys are not checked for. The index must be built here once the size reaches
// kIndexFrom, because indexOf then looks nowhere else.
JsonDictionary::JsonDictionary(std::vector<Item> &&distinctItems) : m_items(std::move(distinctItems))
{
    if (m_items.size() >= static_cast<size_t>(kIndexFrom)) {
        m_index.reserve(static_cast<qsizetype>(m_items.size()));
        for (size_t i = 0; i < m_items.size(); ++i)
            m_index.insert(m_items[i].first, static_cast<int>(i));
    }
}

int JsonDictionary::indexOf(const QString &key) const
{
    if (m_items.size() >= static_cast<size_t>(kIndexFrom))
        return m_index.value(key, -1);
    for (size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i].first == key)
            return static_cast<int>(i);
    return -1;
}

// Members are only ever appended, never removed, so the positions kept in the index stay right.
bool JsonDictionary::add(const QString &key, JsonValue value)
{
    if (indexOf(key) >= 0)
        return false;
    if (m_items.empty())
        m_items.reserve(8);
    m_items.emplace_back(key, std::move(value));
    // The 12th member triggers indexing of all twelve, itself included; from the 13th on, only the
    // new one is entered.
    if (m_items.size() == static_cast<size_t>(kIndexFrom)) {
        m_index.reserve(kIndexFrom * 2);
        for (size_t i = 0; i < m_items.size(); ++i)
            m_index.insert(m_items[i].first, static_cast<int>(i));
    } else if (m_items.size() > static_cast<size_t>(kIndexFrom)) {
        m_index.insert(key, static_cast<int>(m_items.size() - 1));
    }
    return true;
}

bool JsonDictionary::exists(const QString &key) const
{
    return indexOf(key) >= 0;
}

JsonValue JsonDictionary::value(const QString &key) const
{
    const int i = indexOf(key);
    return i >= 0 ? m_items[static_cast<size_t>(i)].second : JsonValue();
}

// A replaced value keeps its key's place in the order, so the index needs no change.
void JsonDictionary::set(const QString &key, JsonValue value)
{
    const int i = indexOf(key);
    if (i >= 0)
        m_items[static_cast<size_t>(i)].second = std::move(value);
    else
        add(key, std::move(value));
}

QStringList JsonDictionary::keys() const
{
    QStringList out;
    out.reserve(static_cast<qsizetype>(m_items.size()));
    for (const auto &p : m_items)
        out << p.first;
    return out;
}

JsonValue JsonCollection::item(int index1) const
{
    if (index1 < 1 || index1 > count())
        return JsonValue();
    return m_items[static_cast<size_t>(index1 - 1)];
}

// ---- Arrays ----

std::shared_ptr<JsonArray> JsonArray::oneDimension(int lower, int upper)
{
    auto a = std::make_shared<JsonArray>();
    a->lower1 = lower;
    a->upper1 = upper;
    // Bounds 0 to 4 give five empty values. An upper bound below the lower one leaves no elements,
    // though the bounds are kept as given.
    if (upper >= lower)
        a->elements.resize(static_cast<size_t>(upper - lower + 1));
    return a;
}

std::shared_ptr<JsonArray> JsonArray::twoDimensions(int lower1, int upper1, int lower2, int upper2)
{
    auto a = std::make_shared<JsonArray>();
    a->lower1 = lower1;
    a->upper1 = upper1;
    a->lower2 = lower2;
    a->upper2 = upper2;
    // Bounds 1 to 2 by 0 to 2 give 2 * 3 = 6 elements. The sizes are multiplied as size_t, since
    // the product may exceed an int.
    if (upper1 >= lower1 && upper2 >= lower2)
        a->elements.resize(static_cast<size_t>(upper1 - lower1 + 1) * static_cast<size_t>(upper2 - lower2 + 1));
    return a;
}

// The index counts from lower1, not from 0. One outside the bounds throws std::out_of_range; below
// lower1 the difference turns into a huge unsigned position.
JsonValue &JsonArray::at(int i)
{
    return elements.at(static_cast<size_t>(i - lower1));
}

const JsonValue &JsonArray::at(int i) const
{
    return elements.at(static_cast<size_t>(i - lower1));
}

// Rows lie one after another: with bounds 1 to 2 by 0 to 2 the width is 3, and (2, 1) is position
// 1 * 3 + 1 = 4. The range check is on that final position, so the caller must keep j within
// lower2 to upper2.
JsonValue &JsonArray::at(int i, int j)
{
    const int width = upper2 - lower2 + 1;
    return elements.at(static_cast<size_t>(i - lower1) * static_cast<size_t>(width) + static_cast<size_t>(j - lower2));
}

const JsonValue &JsonArray::at(int i, int j) const
{
    const int width = upper2 - lower2 + 1;
    return elements.at(static_cast<size_t>(i - lower1) * static_cast<size_t>(width) + static_cast<size_t>(j - lower2));
}

std::shared_ptr<JsonDictionary> NewDictionary()
{
    return std::make_shared<JsonDictionary>();
}

std::shared_ptr<JsonCollection> NewCollection()
{
    return std::make_shared<JsonCollection>();
}

QString CurrencyText(qint64 tenThousandths)
{
    // Work on the magnitude as unsigned, so the lowest value has one too.
    const bool negative = tenThousandths < 0;
    // Negating the lowest qint64 as signed would overflow; unsigned subtraction wraps to the right
    // magnitude.
    const quint64 magnitude = negative ? 0 - static_cast<quint64>(tenThousandths) : static_cast<quint64>(tenThousandths);
    QString out = QString::number(magnitude / 10000);
    quint64 fraction = magnitude % 10000;
    if (fraction != 0) {
        // Each trailing zero dropped also narrows the padding, which keeps the leading zeros:
        // 10500 has fraction 500, which becomes 5 at width 2, giving "1.05". The loop ends because
        // the fraction is not zero.
        int digits = 4;
        while (fraction % 10 == 0) {
            fraction /= 10;
            --digits;
        }
        out += QLatin1Char('.') + QStringLiteral("%1").arg(fraction, digits, 10, QLatin1Char('0'));
    }
    if (negative)
        out.prepend(QLatin1Char('-'));
    return out;
}
