// Fuzz target of the catalogue export: any bytes, read line by line with every option of the
// first byte, give cells in the workbook and macro texts, never a crash; no line gives more
// cells than a point record's six.
#include "platform/fuzz/qt_fuzz_support.h"
#include "tools/kvpexcel/excelclient.h"

#include <QBuffer>

#include <cstdint>

using namespace kvp::excel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    kvp::fuzz::quiet_and_isolated();
    const uint8_t flags = size > 0 ? data[0] : 0;
    ExportOptions options;
    options.pointRecordsOnly = flags & 1;
    options.writeName = flags & 2;
    options.firstColumn = 1 + (flags >> 4);
    for (int i = 0; i < exportColumnCount; ++i)
        options.columns[i] = !(flags & 4) || i % 2;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    ExportProgress progress;

    ExcelWorkbookWriter book;
    book.Connect();
    book.Decimals = flags & 7;
    QBuffer file;
    file.setData(bytes);
    file.open(QIODevice::ReadOnly);
    const ExportResult r = ExportCatalogueLines(book, options, file, file.size(), progress);
    kvp::fuzz::expect(r.points >= 0 &&
                          book.cellCount() <= 1 + 6 * (std::size_t(bytes.count('\n')) +
                                                       std::size_t(bytes.count('\r')) + 2 + size / (1 << 20)),
                      "more cells than lines");

    ExcelMacroRecorder macros;
    macros.answer("Status", {"Ready"});
    macros.Connect();
    QBuffer again;
    again.setData(bytes);
    again.open(QIODevice::ReadOnly);
    const ExportResult m = ExportCatalogueLines(macros, options, again, again.size(), progress);
    kvp::fuzz::expect(m.points == r.points, "the two clients read different points");
    return 0;
}
