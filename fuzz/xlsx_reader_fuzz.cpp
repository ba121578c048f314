// Feeds arbitrary bytes to the workbook reader as a file. A refusal
// (XlsxError) is the expected answer to a damaged workbook; anything else
// escaping, a sanitizer report or memory past the fuzzer's limit is a fault.

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "FuzzInputFile.h"
#include "common/XlsxReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = WriteFuzzInput("xlsx-reader-fuzz", data, size);
    if (path.isEmpty())
        return 0;
    try {
        // A cap well under the fuzzer's memory limit: past it the reader must
        // refuse, never grow.
        const XlsxReader x(path, 8 << 20);
        const int rows = std::min(x.usedRowCount(), 64);
        for (int r = 0; r <= rows; ++r)
            for (int c = 0; c <= 32; ++c) {
                bool ok = false;
                x.text(r, c);
                x.value(r, c);
                x.number(r, c);
                x.date(r, c, &ok);
            }
    } catch (const XlsxError &) {
    }
    return 0;
}
