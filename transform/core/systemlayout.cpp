/*
 * Supplies the choice lists of the window and works out how one side looks for a given system and
 * angle format. The layout starts from the defaults of its struct, and a series of separate tests
 * on the system name then sets fields, datum, height, labels and sample. Many tests go by prefix,
 * so a new name that shares a prefix takes over that group's behaviour, whereas the sample needs
 * the exact name. The PROJ release text is asked from the library at run time.
 */
#include "transform/core/systemlayout.h"

#include <proj.h>

#include <array>

namespace kvp::trans {

namespace {

struct Sample {
    const char* system;
    const char* first;
    const char* second;
};

// The size must follow the number of entries: more entries do not compile, fewer leave null texts.
// "KP2000B" and "CRT" have no entry and so get no sample.
constexpr std::array<Sample, 13> samples{{
    {"S34J", "200000.00", "200000.00"},
    {"S34S", "100000.00", "100000.00"},
    {"S45B", "50000.00", "50000.00"},
    {"GEO", "56.22989", "10.53650"},
    {"UTM32N", "6232728.280", "595254.044"},
    {"UTM33N", "6107069.643", "592890.640"},
    {"DKTM1", "195305.588", "1233098.207"},
    {"DKTM2", "433273.772", "1234164.944"},
    {"DKTM3", "622728.729", "1132728.654"},
    {"DKTM4", "892927.811", "1109513.448"},
    {"KP2000J", "6234331.770", "264281.019"},
    {"KP2000S", "6132491.590", "506857.715"},
    {"WEB-3857", "7604317.507", "1172917.592"},
}};

bool StartsWithAny(const QString& s, std::initializer_list<const char*> prefixes) {
    for (const char* p : prefixes)
        if (s.startsWith(QLatin1String(p))) return true;
    return false;
}

} // namespace

QStringList SystemNames() {
    return {QStringLiteral("GEO"),     QStringLiteral("UTM32N"),  QStringLiteral("UTM33N"),
            QStringLiteral("DKTM1"),   QStringLiteral("DKTM2"),   QStringLiteral("DKTM3"),
            QStringLiteral("DKTM4"),   QStringLiteral("KP2000J"), QStringLiteral("KP2000S"),
            QStringLiteral("KP2000B"), QStringLiteral("S34J"),    QStringLiteral("S34S"),
            QStringLiteral("S45B"),    QStringLiteral("CRT"),     QStringLiteral("WEB-3857")};
}

QStringList DatumNames() {
    return {QStringLiteral("ETRS89"), QStringLiteral("ED50"), QString()};
}

QStringList HeightSystemNames() {
    return {QStringLiteral("DVR90"), QStringLiteral("ELLIPSOIDE"), QString()};
}

QStringList AngleFormatNames() {
    return {QStringLiteral("GMS"), QStringLiteral("GM"), QStringLiteral("G")};
}

SideLayout LayoutOf(const QString& system, const QString& angleFormat) {
    SideLayout l;
    if (system == QLatin1String("GEO")) {
        // With "G", or any other format, "GEO" keeps the plain pair and its clipboard button.
        if (angleFormat == QLatin1String("GMS")) {
            l.fields = FieldSet::DegMinSec;
            l.clipboardButton = false;
        } else if (angleFormat == QLatin1String("GM")) {
            l.fields = FieldSet::DegMin;
            l.clipboardButton = false;
        }
    }
    if (StartsWithAny(system, {"S34", "S45", "WEB", "DKTM", "KP"})) {
        l.datumEnabled = false;
    } else {
        // Reached by "GEO", "UTM32N", "UTM33N" and "CRT", and by any name without a listed prefix.
        l.datum = QStringLiteral("ETRS89");
    }
    if (StartsWithAny(system, {"S34", "S45", "KP", "WEB", "GEO"})) l.heightEnabled = false;
    if (system.startsWith(QLatin1String("CRT"))) {
        l.heightEnabled = false;
        l.showZ = true;
    }
    // Set first and taken back in the last branch, so an unmatched name such as "WEB-3857" keeps
    // the labels it has.
    l.relabel = true;
    if (StartsWithAny(system, {"S34", "S45"})) {
        l.firstLabel = QStringLiteral("Y");
        l.secondLabel = QStringLiteral("X");
    } else if (StartsWithAny(system, {"UTM", "KP"})) {
        l.firstLabel = QStringLiteral("Northing");
        l.secondLabel = QStringLiteral("Easting");
    } else if (system.startsWith(QLatin1String("DKTM"))) {
        // DKTM puts easting first, the reverse of the UTM and KP pair above.
        l.firstLabel = QStringLiteral("Easting");
        l.secondLabel = QStringLiteral("Northing");
    } else if (system == QLatin1String("GEO")) {
        l.firstLabel = QStringLiteral("Bredde");
        l.secondLabel = QStringLiteral("Længde");
    } else if (system.startsWith(QLatin1String("CRT"))) {
        l.firstLabel = QStringLiteral("X");
        l.secondLabel = QStringLiteral("Y");
    } else {
        l.relabel = false;
    }
    // No early exit is needed, since the names in the table are distinct and at most one matches.
    for (const Sample& s : samples)
        if (system == QLatin1String(s.system)) {
            l.hasSample = true;
            l.sampleFirst = QLatin1String(s.first);
            l.sampleSecond = QLatin1String(s.second);
        }
    return l;
}

QString ProjRelease() {
    const PJ_INFO info = proj_info();
    return QString::fromLatin1(info.version);
}

QString ProjVersionLabel() {
    return QStringLiteral("Proj version:  ") + ProjRelease();
}

} // namespace kvp::trans
