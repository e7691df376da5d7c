// The grid lines' code list: the sorted codes of the LINE entries; the wanted code or the first.
#include "viewer3d/core/gridlinecodes.h"

#include <gtest/gtest.h>

using namespace kvp::viewer3d;

TEST(GridLineCodes, SortedLineCodesAndTheChoice) {
    Code3DTable table;
    for (const auto& [type, code] : std::vector<std::pair<const char*, const char*>>{
             {"LINE", "GRD2"}, {"CUBE", "100"}, {"line", "A1"}, {"POLYGON", "GRD"}, {"LINE", "GRD"}}) {
        kvp::table_data_3d e = Code3DTable::defaultEntry(1);
        e.mat_type = QLatin1String(type);
        e.mat_code = QLatin1String(code);
        table.append(e);
    }
    const QStringList codes = GridLineCodes(table);
    EXPECT_EQ(codes, QStringList({"A1", "GRD", "GRD2"}));
    EXPECT_EQ(ChooseGridLineCode(codes, "GRD"), u"GRD");
    EXPECT_EQ(ChooseGridLineCode(codes, "XYZ"), u"A1");
    EXPECT_EQ(ChooseGridLineCode({}, "GRD"), u"GRD");
}
