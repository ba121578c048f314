// Feeds arbitrary bytes to the GSTR-2A import as the portal's workbook. An
// ImportError is the expected answer to a damaged or hostile workbook;
// anything else escaping, a crash or a sanitizer report is a fault.

#include <cstddef>
#include <cstdint>

#include "FuzzInputFile.h"
#include "gst/Gstr2aImport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = WriteFuzzInput("gstr2a-fuzz", data, size);
    if (path.isEmpty())
        return 0;
    try {
        Gstr2aImport::ReadWorkbook(path);
    } catch (const Gstr2aImport::ImportError &) {
    }
    return 0;
}
