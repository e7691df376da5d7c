// Fuzz target of the code table: the bytes become a code-table file that is read (either
// form, as the first "!TYP" line decides), written back in the fixed form and read again;
// each line also goes through the 3D code-line reader.
#include "common/data/codetable.h"
#include "common/data/suitestate.h"
#include "platform/fuzz/qt_fuzz_support.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

using namespace kvp;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::quiet_and_isolated();
    const QString file = fuzz::input_file("fuzz.kod", data, size);
    auto s = std::make_unique<SuiteTables>();
    (void)ReadCodeTableFile(file, *s);
    bool found = false;
    for (const char* code : {"100", "PKT", "kot", ""}) {
        (void)FindCode(QString::fromLatin1(code), found, *s);
        (void)FindCodeNoCase(QString::fromLatin1(code), found, *s);
    }
    const QStringList written = FormatCodeTableLines(s->codeTable, s->codeCount, true, QDate(2024, 1, 2));
    auto again = std::make_unique<CodeTableRows>();
    (void)ParseCodeTableLines(written, *again, *s);

    const QString text = QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size));
    const Code3DFolders folders{fuzz::scratch_folder() + QStringLiteral("/models/"),
                                fuzz::scratch_folder() + QStringLiteral("/textures/")};
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        table_data_3d row;
        if (Parse3DCodeLine(line, row, folders)) (void)Format3DCodeLine(row, folders);
    }
    return 0;
}
