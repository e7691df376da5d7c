// Fuzz target of the small list files: the bytes become the font list, the code conversion
// list and the code information list, which are read; the web-map picture name is made from
// whatever the service list reader took from the same bytes.
#include "common/data/listfiles.h"
#include "common/data/servicelists.h"
#include "common/data/suitestate.h"
#include "platform/fuzz/qt_fuzz_support.h"

#include <QString>

#include <cstdint>
#include <memory>

using namespace kvp;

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

    bool ok = false;
    ReadWmsList(file, ok, *s);
    QString name;
    int index = 0;
    getWMSFileName(name, index, 0, 512345.6, 6123456.7, 0, *s);
    return 0;
}
