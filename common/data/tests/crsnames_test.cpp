/*
 * Checks three lookups on coordinate system names with tables of inputs and expected results: the
 * axis order, the EPSG code as text, and the EPSG code as a number. The first two return a string
 * and have a fallback for unknown names, while the numeric one writes through its last argument
 * and leaves it alone when nothing matches. A final test runs the textual and numeric mappings
 * against each other, so a code changed in one of them alone shows up. The tests share no state
 * and can run in any order.
 */
#include "common/data/crsnames.h"

#include <gtest/gtest.h>

#include "platform/tests/qtprint.h"

#include <ostream>

namespace kvp {
namespace {

// "NW" is the fallback, so an empty name, an unlisted number such as DKTM5 and a name with its
// zone attached such as UTM32 all get it. EPSG names differ by code: EPSG:25832 gives "NE" but
// EPSG:4326 gives "NW".
TEST(CrsNames, AxisOrder) {
    struct Case {
        const char* name;
        const char* order;
    };
    const Case cases[] = {
        {"UTM", "NE"},
        {"NE", "NE"},
        {"KP2000J", "NE"},
        {"KP2000S", "NE"},
        {"KP2000B", "NE"},
        {"GEO", "NE"},
        {"NTM", "NE"},
        {"SWEREF99", "NE"},
        {"EPSG:32632", "NE"},
        {"EPSG:25832", "NE"},
        {"DKTM1", "EN"},
        {"DKTM4", "EN"},
        {"FOTM", "EN"},
        {"EN", "EN"},
        {"SBF", "EN"},
        {"SBBKP", "EN"},
        {"PSEUDO-MERCATOR", "EN"},
        {"LOK", "NW"},
        {"EPSG:4326", "NW"},
        {"S34J", "NW"},
        {"", "NW"},
        {"utm", "NW"}, // exact comparison: lower case is a local system
        {"DKTM5", "NW"},
        {"UTM32", "NW"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AxisOrderOf(QString::fromLatin1(c.name)), QString::fromLatin1(c.order)) << c.name;
}

// Names match in any letter case, and "-" means no code. The zone counts for UTM but not for
// DKTM2, which gives EPSG:4094 even with zone 32. Names that already hold a code come back in
// upper case.
TEST(CrsNames, TextToEpsg) {
    struct Case {
        const char* name;
        const char* zone;
        const char* epsg;
    };
    const Case cases[] = {
        {"utm", "32", "EPSG:25832"},
        {"UTM", "31", "EPSG:25831"},
        {"UTM", "33", "EPSG:25833"},
        {"UTM", "24", "EPSG:32624"},
        {"Utm", "29", "EPSG:32629"},
        {"UTM", "30", "-"},
        {"UTM", " 32", "-"}, // the zone is compared untrimmed
        {"UTM", "", "-"},
        {"dktm1", "", "EPSG:4093"},
        {"DKTM2", "32", "EPSG:4094"},
        {"DKTM3", "", "EPSG:4095"},
        {"DKTM4", "", "EPSG:4096"},
        {"FOTM", "", "EPSG:5316"},
        // Systems the installed projection database lacks keep their codes.
        {"S34J", "", "EPSG:34003"},
        {"s34s", "", "EPSG:34005"},
        {"S45B", "", "EPSG:45001"},
        {"KP2000J", "", "EPSG:2196"},
        {"KP2000S", "", "EPSG:2197"},
        {"KP2000B", "", "EPSG:2198"},
        {"GEO", "", "EPSG:4326"},
        {"CRT", "", "EPSG:4328"},
        {"pseudo-mercator", "", "EPSG:3857"},
        {"epsg:25832", "", "EPSG:25832"},
        {"urn:ogc:def:crs:EPSG::3044", "", "URN:OGC:DEF:CRS:EPSG::3044"},
        {"LOK", "32", "-"},
        {"", "", "-"},
    };
    // The quotes around the zone in the failure text make a leading blank, as in ' 32', visible.
    for (const Case& c : cases)
        EXPECT_EQ(TextToEpsg(QString::fromLatin1(c.name), QString::fromLatin1(c.zone)),
                  QString::fromLatin1(c.epsg))
            << c.name << " / '" << c.zone << "'";
}

TEST(CrsNames, EpsgCodeOf) {
    struct Case {
        const char* name;
        const char* datum;
        const char* height;
        int expected;
    };
    // No row expects -7 as a real code, so finding it afterwards shows that the call did not write
    // to the variable.
    const int unchanged = -7;
    // The overrides apply in sequence: utm32 alone gives 25832, ED50 turns that into 23032, and
    // dvr90 then replaces it with 7416. The code 99999999999 does not fit a 32-bit int and counts
    // as no match.
    const Case cases[] = {
        {"UTM32N", "", "", 25832},
        {"utm32", "", "", 25832},
        {"UTM33N", "", "", 25833},
        {"utm31", "", "", 25831},
        {"utm24", "", "", 32624},
        {"utm29", "", "", 32629},
        {"epsg:25833", "", "", 25833},
        {"EPSG:3857", "", "", 3857},
        {"web-3857", "", "", 3857},
        {"S34J", "", "", 10160},
        {"s34s", "", "", 10250},
        {"s45b", "", "", 10254},
        {"GEO", "", "", 4326},
        {"crt", "", "", 4328},
        {"DKTM1", "", "", 4093},
        {"dktm4", "", "", 4096},
        {"kp2000j", "", "", 2196},
        {"KP2000B", "", "", 2198},
        // Datum and height system override the projection code.
        {"utm32", "ED50", "", 23032},
        {"UTM33N", "ed50", "", 23033},
        {"geo", "ED50", "", 4230},
        {"utm32n", "", "dvr90", 7416},
        {"utm33", "", "dvr90", 7417},
        {"utm32", "", "DVR90", 25832}, // the height system is compared as given
        {"dktm1", "", "dvr90", 4097},
        {"DKTM3", "", "dvr90", 4099},
        {"dktm4", "etrs89", "dvr90", 4100},
        {"utm32", "ed50", "dvr90", 7416}, // the height system is applied last
        // Nothing matches: the caller's code stays.
        {"lok", "", "", unchanged},
        {"utm30", "", "", unchanged},
        {"epsg:", "", "", unchanged},
        {"epsg:abc", "", "", unchanged},
        {"epsg:99999999999", "", "", unchanged},
        {"", "", "", unchanged},
    };
    for (const Case& c : cases) {
        // Set again for each row, otherwise a code left by the row before could hide a missing
        // match.
        int code = unchanged;
        EpsgCodeOf(QString::fromLatin1(c.name), QString::fromLatin1(c.datum), QString::fromLatin1(c.height),
                   code);
        EXPECT_EQ(code, c.expected) << c.name << " / " << c.datum << " / " << c.height;
    }
}

// The two name mappings agree on every system both know (the national systems that the
// projection database lacks excepted: their two mappings differ by design).
TEST(CrsNames, MappingsAgree) {
    const char* names[] = {"DKTM1", "DKTM2", "DKTM3", "DKTM4", "KP2000J", "KP2000S", "KP2000B", "GEO", "CRT"};
    for (const char* n : names) {
        // If the name is not matched, 0 stays and the comparison is with "EPSG:0", which fails
        // even when TextToEpsg returns "-" as well.
        int code = 0;
        EpsgCodeOf(QString::fromLatin1(n), QString(), QString(), code);
        EXPECT_EQ(TextToEpsg(QString::fromLatin1(n), QString()), QStringLiteral("EPSG:%1").arg(code)) << n;
    }
    // One mapping takes the zone joined to the name, the other as a separate argument: "utm32" and
    // "UTM" with "32" must both give 25832. Zone 30 has no code in either mapping, so it cannot be
    // listed here.
    for (const char* zone : {"31", "32", "33", "24", "29"}) {
        int code = 0;
        EpsgCodeOf(QStringLiteral("utm") + QString::fromLatin1(zone), QString(), QString(), code);
        EXPECT_EQ(TextToEpsg(QStringLiteral("UTM"), QString::fromLatin1(zone)),
                  QStringLiteral("EPSG:%1").arg(code));
    }
}

} // namespace
} // namespace kvp
