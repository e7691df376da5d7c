/*
 * Looks up coordinate-system names in small constant tables to find their axis order and EPSG
 * codes. The three public functions are independent and share no state, and they treat case
 * differently: one compares the name as given, one upper-cases it and one lower-cases it. Their
 * tables are separate too, so a name can have different codes in each: S34J is 34003 as text but
 * 10160 as an integer. An entry added to one table is not seen by the others.
 */
#include "common/data/crsnames.h"

#include "common/data/textutil.h"

#include <array>
#include <limits>
#include <utility>

namespace kvp {

namespace {

struct NameCode {
    const char* name;
    int code;
};

// Parses the run of digits that starts the text after the last ':' (blanks skipped). Gives
// false when there is no digit or the number does not fit an int.
bool IntegerAfterColon(const QString& name, int& value) {
    // The last colon is used, so "urn:ogc:def:crs:EPSG::25832" gives 25832. Text after the digits
    // is ignored.
    const qsizetype colon = name.lastIndexOf(QLatin1Char(':'));
    if (colon < 0) return false;
    const QString rest = name.mid(colon + 1).trimmed();
    long long v = 0;
    qsizetype i = 0;
    for (; i < rest.size() && rest[i] >= QLatin1Char('0') && rest[i] <= QLatin1Char('9'); ++i) {
        v = v * 10 + (rest[i].unicode() - '0');
        // Checking after each digit keeps v small enough that the next multiplication by ten
        // cannot overflow a long long.
        if (v > std::numeric_limits<int>::max()) return false;
    }
    if (i == 0) return false;
    value = static_cast<int>(v);
    return true;
}

} // namespace

QString AxisOrderOf(const QString& systemName) {
    static const std::array<const char*, 8> northEast = {"NE",      "UTM", "KP2000J", "KP2000S",
                                                         "KP2000B", "GEO", "NTM",     "SWEREF99"};
    static const std::array<const char*, 9> eastNorth = {"DKTM1", "DKTM2", "DKTM3", "DKTM4",          "FOTM",
                                                         "EN",    "SBF",   "SBBKP", "PSEUDO-MERCATOR"};

    // The prefix test covers whole families such as "EPSG:25832" and "EPSG:32632". The lists below
    // need the complete name, so "UTM" matches there only without zone digits.
    if (systemName.startsWith(QLatin1String("EPSG:32")) || systemName.startsWith(QLatin1String("EPSG:25")))
        return QStringLiteral("NE");
    for (const char* n : northEast)
        if (systemName == QLatin1String(n)) return QStringLiteral("NE");
    for (const char* n : eastNorth)
        if (systemName == QLatin1String(n)) return QStringLiteral("EN");
    return QStringLiteral("NW");
}

// The fixed names are tried first, then UTM with its zone, and last any name that contains "EPSG".
// UTM with zone "32" becomes "EPSG:25832", and with zone "24" "EPSG:32624". An unlisted zone ends
// in "-" at once.
QString TextToEpsg(const QString& systemName, const QString& zone) {
    static const std::array<std::pair<const char*, const char*>, 14> fixed = {{
        {"DKTM1", "EPSG:4093"},
        {"DKTM2", "EPSG:4094"},
        {"DKTM3", "EPSG:4095"},
        {"DKTM4", "EPSG:4096"},
        {"FOTM", "EPSG:5316"},
        {"S34J", "EPSG:34003"},
        {"S34S", "EPSG:34005"},
        {"S45B", "EPSG:45001"},
        {"KP2000J", "EPSG:2196"},
        {"KP2000S", "EPSG:2197"},
        {"KP2000B", "EPSG:2198"},
        {"GEO", "EPSG:4326"},
        {"CRT", "EPSG:4328"},
        {"PSEUDO-MERCATOR", "EPSG:3857"},
    }};

    const QString name = TextToUpper(systemName);
    for (const auto& [n, epsg] : fixed)
        if (name == QLatin1String(n)) return QString::fromLatin1(epsg);
    if (name == QLatin1String("UTM")) {
        if (zone == QLatin1String("31") || zone == QLatin1String("32") || zone == QLatin1String("33"))
            return QStringLiteral("EPSG:258") + zone.trimmed();
        if (zone == QLatin1String("24") || zone == QLatin1String("29"))
            return QStringLiteral("EPSG:326") + zone.trimmed();
        return QStringLiteral("-");
    }
    if (name.contains(QLatin1String("EPSG"))) return name;
    return QStringLiteral("-");
}

// The code is settled in steps, each able to replace the one before: exact name, number in an
// "epsg" name, datum, then height system. Keep that order when adding a case.
void EpsgCodeOf(const QString& systemName, const QString& datum, const QString& heightSystem, int& code) {
    static const std::array<NameCode, 21> byName = {{
        {"s34j", 10160},     {"s34s", 10250},    {"s45b", 10254},  {"geo", 4326},     {"crt", 4328},
        {"epsg:3857", 3857}, {"web-3857", 3857}, {"dktm1", 4093},  {"dktm2", 4094},   {"dktm3", 4095},
        {"dktm4", 4096},     {"utm31", 25831},   {"utm32", 25832}, {"utm32n", 25832}, {"utm33", 25833},
        {"utm33n", 25833},   {"utm24", 32624},   {"utm29", 32629}, {"kp2000j", 2196}, {"kp2000s", 2197},
        {"kp2000b", 2198},
    }};

    const QString name = TextToLower(systemName);
    const QString dat = TextToLower(datum);

    bool found = false;
    for (const NameCode& nc : byName)
        if (name == QLatin1String(nc.name)) {
            code = nc.code;
            found = true;
            break;
        }
    // The number is parsed only when the table has no exact match. If parsing fails, code is not
    // touched.
    if (!found && name.contains(QLatin1String("epsg"))) {
        int value = 0;
        if (IntegerAfterColon(name, value)) code = value;
    }

    // Datum and height system override the plain projection code.
    const bool utm32 = name.contains(QLatin1String("utm32"));
    // These are substring tests, so "utm32n" is covered, and so is a longer name that the table
    // lacks. A name such as "epsg:25832" does not contain "utm32" and therefore gets no override.
    const bool utm33 = name.contains(QLatin1String("utm33"));
    const bool ed50 = dat == QLatin1String("ed50");
    const bool dvr90 = heightSystem == QLatin1String("dvr90");
    if (utm32 && ed50) code = 23032;
    if (utm33 && ed50) code = 23033;
    if (name == QLatin1String("geo") && ed50) code = 4230;
    // The height system is tested after the datum and wins over it: "utm32" with "ed50" and
    // "dvr90" goes from 25832 to 23032 and ends as 7416.
    if (utm32 && dvr90) code = 7416;
    if (utm33 && dvr90) code = 7417;
    if (dvr90) {
        static const std::array<NameCode, 4> dktm = {
            {{"dktm1", 4097}, {"dktm2", 4098}, {"dktm3", 4099}, {"dktm4", 4100}}};
        // The plain code set from byName is replaced here, so "dktm2" goes from 4094 to 4098.
        for (const NameCode& nc : dktm)
            if (name == QLatin1String(nc.name)) code = nc.code;
    }
}

} // namespace kvp
