// The workbook reader against a zip bomb: a file of a few MB whose sheet
// unpacks to 3 GiB, read with the installation's cap (256 MiB): refused as
// too large, with the peak memory of the whole process shown. Then a sheet
// of 512 MiB of empty rows read under a cap above it: the reader streams the
// part, so memory stays flat however large the part is. Last a sheet whose
// one text nests 22 million elements deep: refused at the depth limit, with
// the peak memory of that read alone.
#include "support/BenchMain.h"
#include <benchmark/benchmark.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <memory>
#include <sys/resource.h>
#include <zip.h>

#include "common/XlsxReader.h"

namespace xlsx_bomb_bench {

namespace {

// A sheet generated on the fly as libzip asks for it, so that writing a
// 3 GiB part needs no 3 GiB buffer.
struct FilledSheet {
    QByteArray head, unit, tail;
    qint64 size = 0;  // of the whole part
    qint64 offset = 0;
};

zip_int64_t fillSheet(void *userdata, void *data, zip_uint64_t len, zip_source_cmd_t cmd)
{
    auto *s = static_cast<FilledSheet *>(userdata);
    switch (cmd) {
    case ZIP_SOURCE_OPEN:
        s->offset = 0;
        return 0;
    case ZIP_SOURCE_READ: {
        char *out = static_cast<char *>(data);
        zip_uint64_t n = 0;
        const qint64 tailAt = s->size - s->tail.size();
        while (n < len && s->offset < s->size) {
            char c;
            if (s->offset < s->head.size())
                c = s->head.at(s->offset);
            else if (s->offset >= tailAt)
                c = s->tail.at(s->offset - tailAt);
            else
                c = s->unit.at((s->offset - s->head.size()) % s->unit.size());
            out[n++] = c;
            ++s->offset;
        }
        return static_cast<zip_int64_t>(n);
    }
    case ZIP_SOURCE_CLOSE:
        return 0;
    case ZIP_SOURCE_STAT: {
        auto *st = static_cast<zip_stat_t *>(data);
        zip_stat_init(st);
        st->size = static_cast<zip_uint64_t>(s->size);
        st->valid |= ZIP_STAT_SIZE;
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_ERROR:
        return 0;
    case ZIP_SOURCE_FREE:
        return 0;
    case ZIP_SOURCE_SUPPORTS:
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                              ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
    default:
        return -1;
    }
}

void addText(zip_t *z, const char *name, const QByteArray &text)
{
    auto *copy = new QByteArray(text);  // libzip reads it at the close
    zip_file_add(z, name, zip_source_buffer(z, copy->constData(), static_cast<zip_uint64_t>(copy->size()), 0),
                 ZIP_FL_OVERWRITE);
}

// Writes a workbook whose sheet is the unit repeated up to size bytes.
QString writeFilledBook(const QString &path, const QByteArray &unit, qint64 size,
                        const QByteArray &head = "<?xml version=\"1.0\"?><worksheet><sheetData>")
{
    int err = 0;
    zip_t *z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    addText(z, "[Content_Types].xml", "<?xml version=\"1.0\"?><Types/>");
    addText(z, "xl/workbook.xml", "<?xml version=\"1.0\"?><workbook xmlns:r=\"http://schemas.openxmlformats.org/"
                                  "officeDocument/2006/relationships\"><sheets><sheet name=\"S\" sheetId=\"1\" "
                                  "r:id=\"rId1\"/></sheets></workbook>");
    addText(z, "xl/_rels/workbook.xml.rels",
            "<?xml version=\"1.0\"?><Relationships><Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/>"
            "</Relationships>");
    static FilledSheet sheet;  // read by libzip until the close below
    sheet = {head, unit, "</sheetData></worksheet>", size, 0};
    // Whole units only, so that the sheet stays well-formed XML.
    const qint64 body = (size - sheet.head.size() - sheet.tail.size()) / unit.size() * unit.size();
    sheet.size = sheet.head.size() + body + sheet.tail.size();
    zip_source_t *src = zip_source_function(z, fillSheet, &sheet);
    zip_file_add(z, "xl/worksheets/sheet1.xml", src, ZIP_FL_OVERWRITE);
    zip_close(z);
    return path;
}

QTemporaryDir &benchDir()
{
    static QTemporaryDir dir;
    return dir;
}

double peakMb()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss) / 1024.0;
}

void BM_XlsxBombRefused(benchmark::State &state)
{
    static const QString path = writeFilledBook(benchDir().filePath("bomb.xlsx"),
                                                "<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>", qint64(3) << 30);
    bool refused = false;
    for (auto _ : state) {
        try {
            const XlsxReader x(path);  // the installation's cap
            refused = false;
        } catch (const XlsxError &e) {
            refused = e.text().startsWith(QLatin1String("The workbook is too large"));
        }
    }
    if (!refused)
        state.SkipWithError("the bomb was not refused as too large");
    state.counters["file_MB"] = static_cast<double>(QFile(path).size()) / (1024.0 * 1024.0);
    state.counters["peak_MB"] = peakMb();
}
BENCHMARK(BM_XlsxBombRefused)->Unit(benchmark::kMillisecond);

void BM_XlsxStreamsLargeSheet(benchmark::State &state)
{
    const qint64 size = qint64(512) << 20;
    static const QString path = writeFilledBook(benchDir().filePath("rows.xlsx"), "<row r=\"1\"/>", size);
    int rows = -1;
    for (auto _ : state) {
        const XlsxReader x(path, size + (qint64(1) << 20));
        rows = x.usedRowCount();
    }
    state.counters["rows"] = rows;
    state.counters["part_MB"] = 512;
    state.counters["peak_MB"] = peakMb();
}
BENCHMARK(BM_XlsxStreamsLargeSheet)->Unit(benchmark::kMillisecond)->Iterations(1);

// The high-water mark of the process's resident memory, reset and read
// through /proc, so that one run's peak is shown apart from what earlier
// benchmarks of the program reached.
void resetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

// A line of /proc/self/status in MB: "VmHWM:" (the peak since the reset) or
// "VmRSS:" (now).
double statusMb(const char *key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key))).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

// The worst workbook of the nesting kind: one inline text whose elements
// nest 64 MiB deep (22 million levels; the 2 KB file of the fuzzing corpus
// holds 200,000), read with the installation's cap. Refused at the depth
// limit after reading a few hundred bytes of it: the peak stays at what the
// program held before.
void BM_XlsxNestedRefused(benchmark::State &state)
{
    static const QString path = [] {
        const QString p = benchDir().filePath("nested.xlsx");
        writeFilledBook(p, "<r>", qint64(64) << 20,
                        "<?xml version=\"1.0\"?><worksheet><sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is>");
        return p;
    }();
    bool refused = false;
    double peak = 0, growth = 0;
    for (auto _ : state) {
        resetPeak();
        const double before = statusMb("VmRSS:");
        try {
            const XlsxReader x(path);
            refused = false;
        } catch (const XlsxError &e) {
            refused = e.text().contains(QLatin1String("nested more than"));
        }
        peak = std::max(peak, statusMb("VmHWM:"));
        growth = std::max(growth, statusMb("VmHWM:") - before);
    }
    if (!refused)
        state.SkipWithError("the nested workbook was not refused");
    state.counters["file_KB"] = static_cast<double>(QFile(path).size()) / 1024.0;
    state.counters["peak_MB"] = peak;           // the process, at its peak during the reads
    state.counters["read_peak_MB"] = growth;    // above what it held before a read
}
BENCHMARK(BM_XlsxNestedRefused)->Unit(benchmark::kMillisecond);

}  // namespace

const BenchFile kBenchFile(BenchApp::Core);

}  // namespace xlsx_bomb_bench
