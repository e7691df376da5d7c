// Fuzz target of the small list files: the bytes become the font list, the code conversion
// list and the code information list, which are read; the font list is written back and read
// again (it must read back as written), and the file copy copies the input. The web-map picture
// name is made from whatever the service list reader took from the same bytes.
#include "common/data/listfiles.h"
#include "common/data/servicelists.h"
#include "common/data/suitestate.h"
#include "platform/fuzz/qt_fuzz_support.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

using namespace kvp;

namespace {

QStringList fontList(const SuiteLists& lists) {
    QStringList lines;
    for (int i = 1; i <= numberedTextMax; ++i)
        if (!lists.numberedTextNos[std::size_t(i)].trimmed().isEmpty())
            lines.append(lists.numberedTextNos[std::size_t(i)] + QLatin1Char('|') + lists.numberedTexts[std::size_t(i)]);
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::quiet_and_isolated();
    const QString file = fuzz::input_file("kvpWin.fon", data, size);
    auto s = std::make_unique<SuiteTables>();
    s->settingsFolder = fuzz::scratch_folder();
    auto lists = std::make_unique<SuiteLists>();
    lists->numberedTextFile = file;
    (void)LoadNumberedTexts(*lists, *s);
    (void)LoadConvertCodes(file, *lists);
    (void)LoadCodeInfoList(file, *lists);

    const QString copy = fuzz::scratch_folder() + QStringLiteral("/kopi.fon");
    CopyFileStream(file, copy);
    lists->numberedTextFile = copy;
    fuzz::expect(SaveNumberedTexts(*lists, *s), "the font list read can be written");
    auto again = std::make_unique<SuiteLists>();
    again->numberedTextFile = copy;
    fuzz::expect(LoadNumberedTexts(*again, *s), "the font list as written reads");
    fuzz::expect_same(fontList(*lists), fontList(*again), "the font list reads back as written");

    bool ok = false;
    ReadWmsList(file, ok, *s);
    QString name;
    int index = 0;
    getWMSFileName(name, index, 0, 512345.6, 6123456.7, 0, *s);
    return 0;
}
