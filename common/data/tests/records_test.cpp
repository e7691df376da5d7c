// Records start zero-filled, the undefined markers survive a print-and-read cycle, and the
// suite state resets to its built-in defaults.
#include "common/data/fieldreaders.h"
#include "common/data/records.h"
#include "common/data/servicerecords.h"
#include "common/data/suitestate.h"

#include <gtest/gtest.h>

namespace kvp {
namespace {

// The objects are const and have no initialiser, which the language accepts only if the type has
// its own default constructor or gives its plain members initialisers. In the second case a new
// plain field without one stops this test from compiling; in the first it needs a check of its own
// here.
TEST(Records, NewPointIsZeroFilled) {
    const punkttype p;
    EXPECT_TRUE(p.pktnr.isEmpty());
    EXPECT_TRUE(p.pkode.isEmpty());
    EXPECT_EQ(p.xp, 0.0);
    EXPECT_EQ(p.zp, 0.0);
    EXPECT_EQ(p.rval1, 0.0);
    EXPECT_EQ(p.rval4, 0.0);
    EXPECT_EQ(p.slettet, 0);
    EXPECT_FALSE(p.vis);
    EXPECT_FALSE(p.selected);
    EXPECT_EQ(p.info, nullptr);
    EXPECT_EQ(p.prev, nullptr);
    EXPECT_EQ(p.next, nullptr);

    const txt_type t;
    EXPECT_EQ(t.rot, 0.0);
    // In the arrays here and below an element beyond the first is read, so a record that clears
    // just element 0 fails.
    EXPECT_EQ(t.txtExtend[3], QPoint(0, 0));
    EXPECT_EQ(t.next, nullptr);

    const table_type row;
    EXPECT_EQ(row.maxScale, 0.0);
    EXPECT_EQ(row.lineUse2, 0);
    EXPECT_TRUE(row.feature.isEmpty());

    const table_data_3d mat;
    EXPECT_EQ(mat.mat_txtCoord[9], 0.0f);

    const WMTS_Type wmts;
    EXPECT_EQ(wmts.TileMatrixScaleDenominators[20], 0.0);
    EXPECT_TRUE(wmts.TileMatrixNames[20].isEmpty());

    const Picture_type pic;
    EXPECT_EQ(pic.Bitmap, nullptr);
    EXPECT_EQ(pic.Rect.xmax, 0.0);
}

// A value printed with three decimals and read back: the marker is recognised within 1e-6.
TEST(Records, UndefinedRealSurvivesThreeDecimals) {
    struct Case {
        double value;
        bool undefined;
    };
    // The table lies on both sides of the tolerance: -999.9990004 is 4e-7 from the marker and
    // counts as undefined, while -999.998, the nearest neighbour that three decimals can tell
    // apart, must stay an ordinary value.
    const Case cases[] = {
        {-999.999, true},  {-999.9990004, true}, // prints as -999.999
        {-999.998, false},                       // 1e-3 from the marker
        {-1000.0, false},  {999.999, false},
    };
    for (const Case& c : cases) {
        const QString text = QString::number(c.value, 'f', 3);
        double read = 0;
        int pos = 1, status = 0;
        ReadRealField(text, read, pos, status);
        // ASSERT leaves the test when the text was not read, since the check after it would then
        // judge a value that did not come from the text.
        ASSERT_EQ(status, fieldOk) << text.toStdString();
        EXPECT_EQ(IsUndef(read), c.undefined) << text.toStdString();
    }
}

TEST(Records, UndefinedIntegerIsExact) {
    // Only the exact number is the marker. -9990 begins with the same characters and 999 lacks
    // just the sign, so comparing the leading text or the absolute value would fail here.
    const struct {
        const char* text;
        bool undefined;
    } cases[] = {{"-999", true}, {"-998", false}, {"999", false}, {"-9990", false}};
    for (const auto& c : cases) {
        int32_t n = 0;
        int pos = 1, status = 0;
        ReadIntField(QString::fromLatin1(c.text), n, pos, status);
        ASSERT_EQ(status, fieldOk) << c.text;
        EXPECT_EQ(IsUndefInt(n), c.undefined) << c.text;
    }
}

TEST(SuiteState, TablesHaveTheirSizes) {
    // Two ways of counting meet here. Tables numbered from 1 have one element more than they have
    // entries, so that entry number and index agree, while the service lists start at index 0 and
    // can fill all 51 elements.
    const SuiteTables& s = suite();
    EXPECT_EQ(s.tovrPar.size(), 262u); // entries 1..261
    EXPECT_EQ(s.mavPar.size(), 69u);   // entries 1..68
    EXPECT_EQ(s.admLines.size(), 11u); // lines 1..10
    EXPECT_EQ(s.kindExt.size(), 51u);
    EXPECT_EQ(s.kindFolder.size(), 51u);
    EXPECT_EQ(s.instruments.size(), 11u);
    EXPECT_EQ(s.supMenu.size(), 10u);
    EXPECT_EQ(s.initLines.size(), 101u);
    EXPECT_EQ(s.codeTable.size(), 501u);
    EXPECT_EQ(s.codeTable2.size(), 501u);
    EXPECT_EQ(s.pktnrIntervals.from.size(), 10u);
    EXPECT_EQ(s.wmsList.size(), 51u);
    EXPECT_EQ(s.wfsList.size(), 51u);
}

TEST(SuiteState, ResetRestoresDefaultsAndKeepsAddress) {
    SuiteTables& before = suite();
    // The last elements (index 261 of 262, 500 of 501) and scalars unlike their defaults (7
    // decimals against 3) are changed, so a reset that stops early or skips one of them shows.
    before.tovrPar[261].value = QStringLiteral("1");
    before.codeTable[500].kode = QStringLiteral("999");
    before.pktnrIntervals.count = 4;
    before.coordDecimals = 7;
    before.codeSystemType = 1;
    before.angleUnit = QStringLiteral("RAD");
    before.wmsCount = 3;

    resetSuite();

    SuiteTables& after = suite();
    // The reset works in place: a reference taken earlier stays valid but shows the reset values,
    // so code that needs the old ones must copy them first.
    EXPECT_EQ(&before, &after);
    EXPECT_TRUE(after.tovrPar[261].value.isEmpty());
    EXPECT_TRUE(after.codeTable[500].kode.isEmpty());
    EXPECT_EQ(after.pktnrIntervals.count, 0);
    EXPECT_EQ(after.wmsCount, 0);
    // Built-in defaults of the project settings.
    EXPECT_EQ(after.angleUnit, QStringLiteral("400 GON"));
    // Apart from codeSystemType and coordDecimals, the fields from here on were not changed above;
    // their checks pin the built-in values themselves.
    EXPECT_EQ(after.coordSystem, QStringLiteral("LOK"));
    EXPECT_EQ(after.axisOrder, QStringLiteral("NW"));
    EXPECT_EQ(after.utmZone, QStringLiteral("32"));
    EXPECT_EQ(after.hemisphere, QStringLiteral("n"));
    EXPECT_EQ(after.codeSystemType, 3);
    EXPECT_EQ(after.codeLength, 3);
    EXPECT_EQ(after.instrHeightDecimals, 2);
    EXPECT_EQ(after.angleDecimals, 4);
    EXPECT_EQ(after.distanceDecimals, 3);
    EXPECT_EQ(after.coordDecimals, 3);
    EXPECT_EQ(after.heightDecimals, 3);
    EXPECT_EQ(after.geoDecimals, 5);
    EXPECT_EQ(after.listCoordDecimals, 3);
    EXPECT_EQ(after.listHeightDecimals, 3);
    EXPECT_EQ(after.pageLength, 63);
    EXPECT_EQ(after.earthRadius, 6378388.0);
}

} // namespace
} // namespace kvp
