#pragma once
// Reading rows for the day books and cash books straight from the engine:
// their loaders walk up to a year of ledger lines on every keystroke, so the
// values are taken without a variant per value, and repeated texts (account
// names, voucher kinds) share one string. Parameters are bound by type;
// failures come back as DbError.

#include <QtCore/QDate>
#include <QtCore/QString>
#include <QtCore/QVariantList>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class Db;
struct sqlite3;
struct sqlite3_stmt;

namespace DayBookSql {

class Reader {
public:
    Reader(const Db &db, const QString &sql, const QVariantList &params = {});
    ~Reader();
    Reader(const Reader &) = delete;
    Reader &operator=(const Reader &) = delete;

    // Steps to the following row; false after the last one.
    bool next();
    bool isNull(int column) const;
    qint64 int64(int column) const;
    double number(int column) const;  // NULL reads as 0
    QString text(int column) const;   // NULL reads as empty text
    // The stored bytes (UTF-8), valid until the following step; empty for NULL.
    std::string_view raw(int column) const;
    // The same text object for equal values (names and kinds repeat).
    QString shared(int column);
    // A stored date (ISO, or the older forms); consecutive equal values are
    // read once.
    QDate date(int column);

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    const Db &m_owner;
    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_st = nullptr;
    std::unordered_map<std::string, QString, Hash, std::equal_to<>> m_texts;
    // The texts met lately, each in the slot of its bytes' hash: a year's
    // lines ask for a few thousand names a million times, and a slot is
    // one look and one compare where the map is a walk.
    struct Recent {
        std::string bytes;
        QString text;
        bool used = false;
    };
    std::vector<Recent> m_recent;
    std::string m_lastDateText;
    QDate m_lastDate;
};

// An amount in whole paise as its "0.00" text shows it (halves away from
// zero). Amounts that are whole paise, as stored amounts are, take a fast
// path; the rest go through the shared rounding rule.
qint64 Paise(double amount);
// a + b without floating-point noise: exact when both are whole paise,
// else rounded to 15 significant digits.
double AddAmounts(double a, double b);

}  // namespace DayBookSql
