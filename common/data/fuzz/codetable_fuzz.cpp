// Fuzz target of the code table: the bytes become a code-table file that is read (either
// form, as the first "!TYP" line decides), written in the fixed form and read again, until
// it settles; each line also goes through the 3D code-line reader.
#include "common/data/codetable.h"
#include "common/data/suitestate.h"
#include "platform/fuzz/qt_fuzz_support.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <utility>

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
    // What is read from the fixed form, written and read once more, must not change (a first
    // writing may settle a field: a description's leading blanks, a keyword-form default).
    const auto cycle = [&](const CodeTableRows& rows, int count, int& countRead) {
        const QStringList lines = FormatCodeTableLines(rows, count, true, QDate(2024, 1, 2));
        auto read = std::make_unique<CodeTableRows>();
        countRead = ParseCodeTableLines(lines, *read, *s).count;
        return std::make_pair(lines, std::move(read));
    };
    int firstCount = 0, secondCount = 0, thirdCount = 0;
    const auto first = cycle(s->codeTable, s->codeCount, firstCount);
    fuzz::expect(firstCount == s->codeCount, "every row written reads back");
    const auto second = cycle(*first.second, firstCount, secondCount);
    const auto third = cycle(*second.second, secondCount, thirdCount);
    fuzz::expect(thirdCount == secondCount, "every row written reads back");
    // Rows of the same code may change places (the sort does not keep their order).
    QStringList secondLines = second.first, thirdLines = third.first;
    secondLines.sort();
    thirdLines.sort();
    fuzz::expect_same(secondLines, thirdLines, "the code table reads back as written");

    const QString text = QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size));
    const Code3DFolders folders{fuzz::scratch_folder() + QStringLiteral("/models/"),
                                fuzz::scratch_folder() + QStringLiteral("/textures/")};
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        table_data_3d row;
        if (Parse3DCodeLine(line, row, folders)) (void)Format3DCodeLine(row, folders);
    }
    return 0;
}
