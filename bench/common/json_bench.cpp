// Reading and writing a JSON document of about 10 MB shaped like a GSTR-1
// file: thousands of invoices with their items, numbers, texts with escapes.
#include "support/BenchMain.h"
#include <benchmark/benchmark.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QJsonDocument>

#include <sys/resource.h>

#include "common/modJson.h"

namespace json_bench {

namespace {

// Minor page faults of the process so far: on a loaded or virtual machine
// touching fresh memory costs as much as the work itself, so each benchmark
// shows how many it causes.
long pageFaults()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_minflt;
}

// The fault count only grows, so a benchmark takes it just before its loop and passes it here
// after; kAvgIterations then divides the difference by the iterations, so 5,000 faults over 10
// iterations show as 500.
void countFaults(benchmark::State &state, long before)
{
    state.counters["faults"] =
        benchmark::Counter(static_cast<double>(pageFaults() - before), benchmark::Counter::kAvgIterations);
}

// Adds whole parties of ten invoices, three items each, until the estimated length reaches
// targetChars. The estimate is never checked against the written text, so the real size may
// differ.
JsonValue makeTree(qsizetype targetChars)
{
    auto root = NewDictionary();
    root->add("gstin", "27AAECE1234F1Z5");
    root->add("fp", "122026");
    root->add("gt", 123456789.5);
    auto b2b = NewCollection();
    // b2b goes in while still empty and is filled by the loop below, so this relies on JsonValue
    // referring to the same collection. The inner collections are added once filled.
    root->add("b2b", JsonValue(b2b));
    qsizetype approx = 0;
    for (int party = 0; approx < targetChars; ++party) {
        auto p = NewDictionary();
        p->add("ctin", QStringLiteral("07AAACT%1F1Z5").arg(party % 10000, 4, 10, QLatin1Char('0')));
        auto invs = NewCollection();
        for (int i = 0; i < 10; ++i) {
            auto inv = NewDictionary();
            inv->add("inum", QStringLiteral("S/%1/%2").arg(party).arg(i));
            inv->add("idt", QStringLiteral("%1-12-2026").arg(1 + i % 28, 2, 10, QLatin1Char('0')));
            inv->add("val", 11800.5 + i * 13.25);
            inv->add("pos", "07");
            inv->add("rchrg", "N");
            inv->add("inv_typ", "R");
            // The quotes and the backslash must be escaped in JSON, and the rupee sign and
            // Devanagari letters take the text beyond ASCII.
            inv->add("note", QString::fromUtf8("Tailoring \"suit\" / shirt \\ ₹ श्री"));
            auto itms = NewCollection();
            for (int k = 1; k <= 3; ++k) {
                auto it = NewDictionary();
                it->add("num", k);
                auto det = NewDictionary();
                det->add("rt", 5.0 * k);
                det->add("txval", 1000.0 * k + 0.25);
                det->add("iamt", 50.0 * k * k + 0.0125);
                det->add("csamt", 0.0);
                it->add("itm_det", JsonValue(det));
                itms->add(JsonValue(it));
            }
            inv->add("itms", JsonValue(itms));
            invs->add(JsonValue(inv));
        }
        p->add("inv", JsonValue(invs));
        b2b->add(JsonValue(p));
        // Ten invoices at a guessed 420 characters each: a target of 10,485,760 is passed after
        // 2,497 parties, or 24,970 invoices.
        approx += 10 * 420;
    }
    return JsonValue(root);
}

// Built on the first call and shared by the benchmarks after that, so it must stay unchanged.
const JsonValue &tree()
{
    static const JsonValue t = makeTree(10 * 1024 * 1024);
    return t;
}

// The reading benchmarks' input is what MakeJsonText writes, so a change in the writer's output
// changes what they measure.
const QString &text()
{
    static const QString t = MakeJsonText(tree(), JsonWhitespace::text(QStringLiteral(" ")));
    return t;
}

void BM_JsonWrite(benchmark::State &state)
{
    // Fetched before the faults are first counted, so building the tree on first use falls outside
    // both the time and the count.
    const JsonValue &t = tree();
    qsizetype size = 0;
    const long faults = pageFaults();
    for (auto _ : state) {
        const QString s = MakeJsonText(t, JsonWhitespace::text(QStringLiteral(" ")));
        size = s.size();
        benchmark::DoNotOptimize(s.constData());
    }
    countFaults(state, faults);
    // size is in QString's 16-bit units, so this rate and MB count characters rather than bytes of
    // memory.
    state.SetBytesProcessed(state.iterations() * size);
    state.counters["MB"] = size / 1e6;
}
BENCHMARK(BM_JsonWrite)->Unit(benchmark::kMillisecond);

void BM_JsonWriteCompact(benchmark::State &state)
{
    const JsonValue &t = tree();
    qsizetype size = 0;
    const long faults = pageFaults();
    for (auto _ : state) {
        const QString s = MakeJsonText(t);
        size = s.size();
        benchmark::DoNotOptimize(s.constData());
    }
    countFaults(state, faults);
    state.SetBytesProcessed(state.iterations() * size);
    state.counters["MB"] = size / 1e6;
}
BENCHMARK(BM_JsonWriteCompact)->Unit(benchmark::kMillisecond);

void BM_JsonRead(benchmark::State &state)
{
    const QString &s = text();
    const long faults = pageFaults();
    for (auto _ : state) {
        const JsonValue v = JsonParse(s);
        // The tree's root is a dictionary, so any other kind means the parse failed, and an error
        // is reported. Only the root is checked, not the contents.
        if (!v.isDictionary())
            state.SkipWithError("the document did not read back");
        benchmark::DoNotOptimize(v);
    }
    countFaults(state, faults);
    state.SetBytesProcessed(state.iterations() * s.size());
    state.counters["MB"] = s.size() / 1e6;
}
BENCHMARK(BM_JsonRead)->Unit(benchmark::kMillisecond);

// For scale on the machine at hand: Qt's own (strict, unordered) reader on
// the same text. Not used by the program.
void BM_QtJsonReadReference(benchmark::State &state)
{
    // fromJson takes UTF-8, so the conversion is done ahead of the loop and left out of the time.
    const QByteArray utf8 = text().toUtf8();
    const long faults = pageFaults();
    for (auto _ : state) {
        const QJsonDocument d = QJsonDocument::fromJson(utf8);
        benchmark::DoNotOptimize(d);
    }
    countFaults(state, faults);
    // These are UTF-8 bytes, while BM_JsonRead counts QString units; any character beyond ASCII
    // left unescaped weighs more here.
    state.SetBytesProcessed(state.iterations() * utf8.size());
}
BENCHMARK(BM_QtJsonReadReference)->Unit(benchmark::kMillisecond);

}  // namespace

const BenchFile kBenchFile(BenchApp::Core);

}  // namespace json_bench
