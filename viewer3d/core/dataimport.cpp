/*
 * Measures the extent of a catalogue's points and texts and moves those records to a target.
 * ReadImportExtent runs first and its result feeds PlaceImportLines, where Shift adds the target
 * and takes off the chosen centre. Both hand over f.y as easting and f.x as northing, and this
 * order must stay the same in both.
 */
#include "viewer3d/core/dataimport.h"

#include "common/data/cataloguelines.h"
#include "common/data/codes.h"
#include "common/data/undef.h"

#include <algorithm>

namespace kvp::viewer3d {

namespace {

void widenPlane(ImportExtent& e, double a, double b) {
    e.lowA = std::min(e.lowA, a), e.highA = std::max(e.highA, a);
    e.lowB = std::min(e.lowB, b), e.highB = std::max(e.highB, b);
}

void widenHeight(ImportExtent& e, double h) {
    e.lowH = std::min(e.lowH, h), e.highH = std::max(e.highH, h);
}

struct Shift {
    const ImportExtent& e;
    const ImportTarget& t;
    ImportCentre centre;
    void apply(double& a, double& b, double& h) const {
        const bool centred = centre != ImportCentre::None;
        // Each coordinate is tested by itself, so an undefined one stays undefined while the
        // others move.
        if (!IsUndef(a)) a = t.a + a - (centred ? e.centreA() : 0);
        if (!IsUndef(b)) b = t.b + b - (centred ? e.centreB() : 0);
        if (IsUndef(h)) return;
        // With heights from 10 to 30 and a target height of 100, a record at 10 goes to 90 for
        // Centre, 100 for CentreLowest and 110 for None.
        h = t.h + h - (centre == ImportCentre::Centre ? e.centreH() : centre == ImportCentre::CentreLowest ? e.lowH : 0);
    }
};

} // namespace

ImportExtent ReadImportExtent(const QStringList& lines) {
    ImportExtent e;
    for (const QString& line : lines) {
        const int32_t type = FieldToInt(line);
        if (type == 6) {
            PointFields f;
            ParsePointRecord(line, f);
            ++e.records;
            // The record has already been counted, so records can be above zero while the extent
            // still holds its starting values.
            if (IsUndef(f.z)) continue;
            widenPlane(e, f.y, f.x);
            widenHeight(e, f.z);
        } else if (type == 10 || type == 12) {
            TextFields f;
            ParseTextRecord(line, f);
            ++e.records;
            if (type == 10) {
                widenPlane(e, f.y, f.x);
                continue;
            }
            if (IsUndef(f.z)) continue;
            widenPlane(e, f.y, f.x);
            widenHeight(e, f.z);
        }
    }
    return e;
}

QStringList PlaceImportLines(const QStringList& lines, const ImportExtent& extent, const ImportTarget& target,
                             ImportCentre centre, const QString& newCode) {
    const Shift shift{extent, target, centre};
    QStringList out;
    out.reserve(lines.size());
    for (const QString& line : lines) {
        const int32_t type = FieldToInt(line);
        if (type == 6) {
            PointFields f;
            if (!ParsePointRecord(line, f)) {
                // Passing the line on keeps one output line for each input line, in the same
                // order.
                out << line;
                continue;
            }
            shift.apply(f.y, f.x, f.z);
            if (!newCode.isEmpty()) {
                // The suffix is taken from the old code before that is overwritten, so the point
                // keeps its geometry digit.
                const CodeSuffix suffix = SplitPktnrSuffix(f.code);
                f.code = MakePktnr(newCode, suffix.geometry, suffix.second);
            }
            out << FormatPointRecordFixed(f);
        } else if (type == 10 || type == 12) {
            TextFields f;
            if (!ParseTextRecord(line, f)) {
                out << line;
                continue;
            }
            shift.apply(f.y, f.x, f.z);
            out << FormatTextRecord(f);
        } else {
            out << line;
        }
    }
    return out;
}

} // namespace kvp::viewer3d
