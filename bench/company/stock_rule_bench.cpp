// The stock rule alone: stock lines handed to it one by one in a file of
// memory that holds the stock's sums and nothing else, by today's text of the
// rule (range 0: 0) and by each earlier text of it the layout keeps (1, 2,
// ...: the same figures), with the sums written (range 1: 0) or with the
// sums' trigger doing nothing (1), which leaves the rule's own cost.
#include "support/BenchMain.h"
#include <benchmark/benchmark.h>

#include <QtCore/QDate>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <random>

#include "common/Db.h"
#include "common/ProgramFolder.h"
#include "common/UpgradeDatabase.h"

namespace stock_rule_bench {

namespace {

// The earlier texts of the stock rule the layout keeps, as written.
QStringList earlierRules()
{
    QStringList out;
    for (const auto &[name, text] : EarlierSumsTriggers())
        if (name == QLatin1String("trStockLineMove"))
            out << text;
    return out;
}

// Lines of a shop's year: sales most, then orders and purchases, a few
// returns and challans; dates over the year, now and then with a time.
QList<QVariantList> yearOfLines(int count)
{
    static const char *const kinds[] = {"Sale", "Sale", "Sale", "Order", "Order", "Purchase", "Purchase",
                                        "Sale Return", "Purchase Challan", "Debit Note"};
    std::mt19937 rng(11);
    QList<QVariantList> out;
    for (int i = 0; i < count; ++i) {
        const QString day = QDate(2025, 4, 1).addDays(int(rng() % 365)).toString(Qt::ISODate);
        const double qty = double(1 + rng() % 20) / (rng() % 4 ? 1 : 4);
        const double value = double(rng() % 500000) / 100;
        out.append({1, int(rng() % 40), int(rng() % 3000), rng() % 8 ? day : day + QStringLiteral(" 10:15:00"),
                    QString::fromLatin1(kinds[rng() % 10]), rng() % 5 ? QVariant(0) : QVariant(int(rng() % 50)), qty,
                    value, value * 1.05, qty, value / 100});
    }
    return out;
}

void BM_StockRule(benchmark::State &state)
{
    const QStringList earlier = earlierRules();
    const qsizetype variant = state.range(0);
    if (variant > earlier.size()) {
        state.SkipWithError("the layout keeps no such earlier text");
        return;
    }
    const QString schema = ProgramFolder::SchemaScript(QStringLiteral("company"));
    const qsizetype from = schema.indexOf(QLatin1String("-- BEGIN stock totals"));
    const qsizetype to = schema.indexOf(QLatin1String("-- END stock totals"));
    Db db(QStringLiteral("stock-rule-bench"));
    db.open(QStringLiteral(":memory:"), true);
    db.execScript(QStringLiteral("CREATE TABLE Inventory (BatchID INTEGER, TransactionType TEXT COLLATE NOCASE, RDFRate REAL, "
                                 "TaxableAmt REAL, SubTotal REAL, MarketFeesRate REAL, MarketFeesAmt REAL, SupplierID INTEGER, "
                                 "EntryDate TEXT COLLATE NOCASE, ItemId INTEGER);\n") +
                  schema.mid(from, to - from));
    if (variant > 0) {
        db.exec(QStringLiteral("DROP TRIGGER trStockLineMove"));
        db.exec(earlier.at(variant - 1));
    }
    if (state.range(1) == 1) {
        db.exec(QStringLiteral("DROP TRIGGER trStockLineSums"));
        db.exec(QStringLiteral("CREATE TRIGGER trStockLineSums INSTEAD OF INSERT ON StockLineSums BEGIN SELECT NEW.p WHERE 0; END"));
    }
    const QList<QVariantList> lines = yearOfLines(2000);
    const QString hand = QStringLiteral("INSERT INTO StockLineMove VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    for (auto _ : state) {
        DbTransaction tx(db);
        for (const QVariantList &line : lines)
            db.execKept(hand, line);
    }
    state.SetItemsProcessed(state.iterations() * lines.size());
    state.SetLabel(variant == 0 ? "today's rule" : "an earlier text");
}
BENCHMARK(BM_StockRule)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

const BenchFile kBenchFile(BenchApp::Core);

}  // namespace stock_rule_bench
