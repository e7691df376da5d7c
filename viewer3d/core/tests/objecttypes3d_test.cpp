// Keywords, type names and scene classes of the 3D object types; the code numbers proposed
// for new entries.
#include "viewer3d/core/codetable3d.h"
#include "viewer3d/core/objecttypes3d.h"

#include <gtest/gtest.h>

using namespace kvp;
using namespace kvp::viewer3d;

TEST(ObjectTypes3D, KeywordsNamesAndClasses) {
    EXPECT_EQ(KeywordToTypeName(QStringLiteral("POLYGON")), u"Flade");
    EXPECT_EQ(KeywordToTypeName(QStringLiteral("MPOLYGON")), u"Flade(Multi)");
    // Lookup is case-sensitive, and a keyword without a match gives "-" rather than an empty
    // string.
    EXPECT_EQ(KeywordToTypeName(QStringLiteral("polygon")), u"-");
    EXPECT_EQ(KeywordToTypeName(QStringLiteral("WALL")), u"-");
    EXPECT_EQ(TypeNameToKeyword(QStringLiteral("Punktsky")), u"POINT");
    EXPECT_EQ(TypeNameToKeyword(QStringLiteral("Punktgruppe")), u"-");
    EXPECT_EQ(KeywordToSceneClass(QStringLiteral("SLINE")), u"TGLLines");
    // Scene class lookups signal a miss differently from the type name lookups above: an empty
    // string, not "-".
    EXPECT_EQ(KeywordToSceneClass(QStringLiteral("FIRE")), QString());
    EXPECT_EQ(SceneClassToTypeName(QStringLiteral("TGLCube")), u"Punkt");
    EXPECT_EQ(SceneClassToTypeName(QStringLiteral("TGLAbsoluteHUDText")), u"Tekst(Altid synlig)");
    EXPECT_EQ(SceneClassToTypeName(QStringLiteral("TGLFoo")), QString());
    // Every keyword with a scene class round-trips through the type names.
    for (const QString& item : KeywordPickerItems()) {
        // The round trip needs type names to be unique among the picker's keywords; two sharing a
        // name could not both come back.
        const QString keyword = KeywordOfPickerText(item);
        EXPECT_EQ(TypeNameToKeyword(KeywordToTypeName(keyword)), keyword) << qPrintable(item);
    }
    EXPECT_EQ(KeywordPickerItems().size(), 20);
    EXPECT_EQ(KeywordPickerItems().front(), u"CUBE - Punkt(Kasse)");
    // MPOLYGON has a type name but is not offered for picking, so the loop above does not cover
    // it.
    EXPECT_FALSE(KeywordPickerItems().join(u',').contains(QStringLiteral("MPOLYGON")));
    // A bare keyword without the " - name" part is not accepted as picker text.
    EXPECT_EQ(KeywordOfPickerText(QStringLiteral("CUBE")), QString());
}

TEST(ObjectTypes3D, CodeNumbers) {
    // Text that is not a number falls back to 999.
    EXPECT_EQ(NextFreeCode(QStringLiteral("A12")), u"999");
    EXPECT_EQ(NextFreeCode(QStringLiteral(" 41 ")), u"42");
    Code3DTable table;
    // The search starts after the given number, so 99 gives 100 even with an empty table.
    EXPECT_EQ(CheckCodeNumber(QStringLiteral("99"), table), u"100");
    table_data_3d e = Code3DTable::defaultEntry(0);
    // Leaves a gap at 102 for the checks below.
    for (const char* code : {"100", "101", "103"}) {
        e.mat_code = QString::fromLatin1(code);
        table.append(e);
    }
    EXPECT_EQ(CheckCodeNumber(QStringLiteral("x"), table), u"102");
    EXPECT_EQ(CheckCodeNumber(QStringLiteral("101"), table), u"102");
    // 102 is itself free but is passed over; 103 is taken, so 104.
    EXPECT_EQ(CheckCodeNumber(QStringLiteral("102"), table), u"104");
}
