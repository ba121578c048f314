/*
 * Takes triggers or an index out of the company database, or swaps a trigger's text, and puts them
 * back by running the CREATE text saved from sqlite_master. The constructor saves and drops, the
 * destructor restores, so gCompanyDb must stay open on the same file for the object's life. Page
 * writes are measured on that connection as the difference of two counter readings.
 */
#include "support/SaveParts.h"

#include <QtCore/QFile>
#include <QtSql/QSqlQuery>
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdexcept>

#include "common/Db.h"
#include "common/globals.h"

const char *SavePartName(SavePart part)
{
    switch (part) {
    case SavePart::None:
        return "as kept";
    case SavePart::DaySums:
        return "without the day sums";
    case SavePart::StockSums:
        return "without the stock sums";
    case SavePart::PendingIndex:
        return "without the pending orders' index";
    case SavePart::EarlierStockRule:
        return "with the earlier stock rule";
    }
    return "";
}

WithoutSavePart::WithoutSavePart(SavePart part) : m_part(part)
{
    const Db &db = gCompanyDb;
    const auto keep = [&](const QString &where) {
        QSqlQuery q = db.query(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'trigger' AND %1").arg(where));
        while (q.next())
            m_triggers.append({q.value(0).toString(), q.value(1).toString()});
        // Dropping starts after the whole result is read, so the query is not walking
        // sqlite_master while it changes.
        for (const auto &t : std::as_const(m_triggers))
            db.exec(QStringLiteral("DROP TRIGGER %1").arg(t.first));
    };
    switch (part) {
    case SavePart::None:
        break;
    case SavePart::DaySums: {
        keep(QStringLiteral("name = 'trLedgerLineSums'"));
        if (m_triggers.size() != 1)
            throw std::runtime_error("the books keep no day sums");
        // The same trigger without its statement of the day's row.
        const QString text = m_triggers.first().second;
        const qsizetype day = text.indexOf(QLatin1String("INSERT INTO LedgerDayTotal"));
        // The last END closes the trigger, while a CASE may hold one earlier. Everything from the
        // day's INSERT up to it is cut, so that statement has to stay the trigger's last.
        const qsizetype end = text.lastIndexOf(QLatin1String("END"));
        if (day < 0 || end < day)
            throw std::runtime_error("the day sums' statement is not where it was");
        db.exec(text.left(day) + text.mid(end));
        break;
    }
    case SavePart::StockSums:
        keep(QStringLiteral("name IN ('trStockLineInsert', 'trStockLineDelete', 'trStockLineUpdate')"));
        break;
    case SavePart::PendingIndex:
        m_index = db.scalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'ixVoucherKindStockMoney'")).toString();
        if (m_index.isEmpty())
            throw std::runtime_error("the books keep no index of the pending orders");
        db.exec(QStringLiteral("DROP INDEX ixVoucherKindStockMoney"));
        break;
    case SavePart::EarlierStockRule: {
        QFile f(QStringLiteral(":/schema/company-earlier-rules.sql"));
        const QString rules = f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
        const qsizetype from = rules.indexOf(QLatin1String("CREATE TRIGGER IF NOT EXISTS trStockLineMove"));
        const qsizetype end = rules.indexOf(QLatin1String("\nEND;"), from);
        if (from < 0 || end < 0)
            throw std::runtime_error("the layout keeps no earlier text of the stock rule");
        keep(QStringLiteral("name = 'trStockLineMove'"));
        // The drop in keep must come first: with IF NOT EXISTS, the create would do nothing while
        // the name is taken. The 5 is the length of the newline and "END;", which belong to the
        // text.
        db.exec(rules.mid(from, end + 5 - from));
        break;
    }
    }
}

WithoutSavePart::~WithoutSavePart()
{
    // These two cases left a trigger under the same name, which would make the saved CREATE fail
    // below.
    if (m_part == SavePart::DaySums)
        gCompanyDb.exec(QStringLiteral("DROP TRIGGER trLedgerLineSums"));
    if (m_part == SavePart::EarlierStockRule)
        gCompanyDb.exec(QStringLiteral("DROP TRIGGER trStockLineMove"));
    for (const auto &t : std::as_const(m_triggers))
        gCompanyDb.exec(t.second);
    if (!m_index.isEmpty())
        gCompanyDb.exec(m_index);
}

namespace {
int pagesWrittenSoFar()
{
    int now = 0, highest = 0;
    // The last argument 0 reads the counter without resetting it, so a later reading can be
    // subtracted from.
    sqlite3_db_status(gCompanyDb.handle(), SQLITE_DBSTATUS_CACHE_WRITE, &now, &highest, 0);
    return now;
}
}  // namespace

PagesWritten::PagesWritten(benchmark::State &state) : m_state(state), m_before(pagesWrittenSoFar()) {}

PagesWritten::~PagesWritten()
{
    benchmark::Counter &c = m_state.counters["pages_written"];
    c.flags = benchmark::Counter::kAvgIterations;
    // Adds rather than sets, so several objects in one run sum up: 40 before and 340 after add
    // 300, shown as 3 over 100 iterations.
    c.value += pagesWrittenSoFar() - m_before;
}
