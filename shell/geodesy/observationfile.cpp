/*
 * Reads point catalogues and an observation file into the shared SetupState. The catalogues must
 * be read first, because each station and observation is matched against the fixed points while
 * its line is read. One pass over the observation lines then opens a set-up at each accepted
 * station record, appends observations to one common list, and gives each set-up its index range
 * in that list. Info lines change running values that are copied into the observations after them.
 */
#include "shell/geodesy/observationfile.h"

#include "common/data/cataloguelines.h"
#include "common/data/fieldreaders.h"
#include "common/data/numformat.h"
#include "platform/cp1252.h"

#include <QFile>
#include <QFileInfo>

#include <array>

namespace kvp::geodesy {

namespace {

// A file that cannot be opened gives an empty list, the same as an empty file. The text after the
// final line feed is dropped when empty, so "a\r\nb\r\n" gives two lines, and the carriage returns
// are cut off.
QStringList FileLines(const QString& name) {
    QFile f(name);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList lines = platform::decodeCp1252(f.readAll()).split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    for (QString& l : lines)
        if (l.endsWith(u'\r')) l.chop(1);
    return lines;
}

bool IsInfoType(int type) {
    return type == 1 || type == 8 || type == 20 || type == 21 || type == 22 || type == 23 || type == 25 ||
           type == 26;
}

// The field after the record type: " 22 0.05" carries 0.05.
double InfoReal(const QString& line) {
    // The record type is read only to move pos on to the value behind it. A missing or unreadable
    // value comes back as undefined, which then also replaces the value carried so far.
    int pos = 1, st = 0;
    int32_t type = 0;
    ReadIntField(line, type, pos, st);
    double v = undefReal;
    ReadRealField(line, v, pos, st);
    return st == fieldOk ? v : undefReal;
}
// The first read puts the record type into v and the second overwrites it. The status check keeps
// the type from being returned when no number follows.
int32_t InfoInt(const QString& line) {
    int pos = 1, st = 0;
    int32_t v = undefInt;
    ReadIntField(line, v, pos, st);
    ReadIntField(line, v, pos, st);
    return st == fieldOk ? v : undefInt;
}

// A dash means the point is unknown, while an empty text means it was found but has no
// coordinates.
QString FixKindText(const FixPointMatch& m) {
    if (!m.found) return QStringLiteral("-");
    switch (m.coordinateCount) {
    case 0:
        return QString();
    case 1:
        return QStringLiteral("Z");
    case 2:
        return QStringLiteral("XY");
    default:
        return QStringLiteral("XYZ");
    }
}

} // namespace

// The result file name is checked first, so when both are wrong only that message is given. A
// folder does not pass as an observation file.
QString CheckSurveyInput(const QString& resultFile, const QString& observationFile) {
    if (resultFile.trimmed().isEmpty()) return QStringLiteral("Der skal angives navn på resultatfil");
    if (!QFileInfo(observationFile).isFile()) return QStringLiteral("Observationskatalog findes ikke");
    return QString();
}

void ReadFixPointCatalogues(SetupState& s, const QStringList& files) {
    s.fixPoints.clear();
    for (const QString& name : files) {
        // Stops before the next catalogue is opened once the list is full. The check in the inner
        // loop ends the current file in the same way.
        if (int(s.fixPoints.size()) >= maxFixPoints - 1) break;
        for (const QString& line : FileLines(name)) {
            // Only records of type 6 are points. Those lacking either plane coordinate are
            // skipped, so a point with only a height does not enter the list here.
            if (FieldToInt(line) != 6) continue;
            PointFields f;
            if (!ParsePointRecord(line, f) || IsUndef(f.y) || IsUndef(f.x)) continue;
            if (int(s.fixPoints.size()) >= maxFixPoints - 1) break;
            FixPoint p;
            p.pktnr = f.number;
            p.pkode = f.code;
            p.oprind = f.origin;
            // The axes change names here: the record's y goes into xp and its x into yp. The rest
            // of the code relies on xp as easting and yp as northing.
            p.xp = f.y;
            p.yp = f.x;
            p.zp = f.z;
            s.fixPoints.push_back(p);
        }
    }
    // Marks the border between points read from catalogues and points added later, which start at
    // this index.
    s.fixCountRead = int(s.fixPoints.size());
}

std::vector<SetupRow> ReadObservationFile(SetupState& s, const QString& file) {
    return ReadObservationLines(s, FileLines(file));
}

std::vector<SetupRow> ReadObservationLines(SetupState& s, const QStringList& lines) {
    s.observations.clear();
    s.setups.clear();
    s.infoLines.clear();
    std::vector<SetupRow> rows;
    // These values run on from line to line and across station records, until another info line
    // changes them.
    bool doublePrism = false;
    double detOffset = undefReal, depth = undefReal;
    int32_t origin = undefInt;
    std::array<int, 4> kinds{};
    // A set-up's last observation is known only when the next station or the end of the file is
    // reached. If it began at index 5 and 9 observations are stored by then, obsIdx2 becomes 8 and
    // the count 4. Without observations obsIdx2 is obsIdx1 - 1 and the count 0.
    auto closeSetup = [&] {
        if (s.setups.empty()) return;
        Setup& open = s.setups.back();
        open.obsIdx2 = int(s.observations.size()) - 1;
        rows.back().observationCount = QString::number(open.obsIdx2 - open.obsIdx1 + 1);
        rows.back().sightingKinds = QStringLiteral("%1-%2-%3").arg(kinds[3]).arg(kinds[2]).arg(kinds[1]);
    };
    for (const QString& line : lines) {
        const int type = FieldToInt(line);
        if (IsInfoType(type)) {
            // Beyond 999 lines the text is no longer kept, but the line still takes effect below.
            // The stored number is the index of the next observation, which keeps the line's place
            // among them.
            if (s.infoLines.size() < 999) s.infoLines.push_back({line, int(s.observations.size())});
            // The text marker alone switches the section but leaves the distance addition as it
            // was, since only types 22 and 23 carry a value.
            if (type == 22 || line.contains(QLatin1String("STARTDP"))) {
                doublePrism = true;
                if (type == 22) detOffset = InfoReal(line);
            } else if (type == 23 || line.contains(QLatin1String("SLUTDP"))) {
                doublePrism = false;
                if (type == 23) detOffset = InfoReal(line);
            } else if (type == 25) {
                depth = InfoReal(line);
            } else if (type == 26) {
                origin = InfoInt(line);
            }
        } else if (type == 2) {
            SetupFields f;
            // After a station record that is unreadable, has no number or exceeds the limit, the
            // open set-up stays open and also takes the observations that follow.
            if (!ParseSetupRecord(line, f) || f.number.isEmpty()) continue;
            if (int(s.setups.size()) >= maxSetups) continue;
            // Must come before the new set-up is added, because it works on the last element of
            // both lists.
            closeSetup();
            Setup setup;
            setup.pktnr = f.number;
            setup.pkode = f.code;
            setup.stahd = f.instrumentHeight;
            setup.arr = f.repetitions[0];
            setup.ara = f.repetitions[1];
            setup.arv = f.repetitions[2];
            setup.arn = f.repetitions[3];
            setup.obsIdx1 = int(s.observations.size());
            const FixPointMatch m = FindFixPoint(s, f.number);
            setup.fiksIdx = m.found ? m.index : -1;
            if (m.found) {
                const FixPoint& p = s.fixPoints[std::size_t(m.index)];
                setup.xp = p.xp;
                setup.yp = p.yp;
                setup.zp = p.zp;
            }
            // A station missing from the catalogues is marked as free, and its coordinates stay as
            // Setup initialises them.
            setup.stafri = !m.found;
            s.setups.push_back(setup);
            kinds = {};
            SetupRow row;
            row.index = QString::number(s.setups.size());
            row.mark = QStringLiteral("*");
            row.number = setup.pktnr;
            row.code = setup.pkode;
            row.instrumentHeight = FormatReal6(setup.stahd);
            row.fixKind = FixKindText(m);
            rows.push_back(row);
        } else if (type == 3 || type == 4) {
            if (int(s.observations.size()) >= maxObservations) continue;
            Observation o;
            int pos = 1, st = 0;
            int32_t t = 0;
            ReadIntField(line, t, pos, st);
            // The status is cleared before each text field, so a problem in the field before does
            // not carry over.
            ReadTextField(line, o.pktnr, pos, st = 0);
            ReadTextField(line, o.pkode, pos, st = 0);
            // The order of this list is the order of the fields in the record. Each value is
            // checked by itself, so a field that cannot be read leaves the observation in place
            // with that value undefined.
            for (double* v : {&o.rph, &o.vph, &o.shph, &o.aph, &o.fl, &o.ft, &o.rval1, &o.rval2, &o.rval3}) {
                ReadRealField(line, *v, pos, st);
                if (st != fieldOk) *v = undefReal;
            }
            for (int32_t* v : {&o.ival1, &o.ival2}) {
                ReadIntField(line, *v, pos, st);
                if (st != fieldOk) *v = undefInt;
            }
            o.detdob = doublePrism;
            o.det_offset = detOffset;
            o.jt_dybde = depth;
            o.jt_prec = origin;
            const FixPointMatch m = FindFixPoint(s, o.pktnr);
            o.fiksIdx = m.found ? m.index : -1;
            if (m.found) {
                const FixPoint& p = s.fixPoints[std::size_t(m.index)];
                o.xp = p.xp;
                o.yp = p.yp;
                o.zp = p.zp;
            }
            s.observations.push_back(o);
            // Observations before the first station are stored but belong to no set-up and are not
            // counted. Index 0 collects sightings without usable coordinates, which the grid text
            // leaves out.
            if (!s.setups.empty()) ++kinds[std::size_t(std::clamp(m.coordinateCount, 0, 3))];
        }
    }
    // The last set-up has no following station to close it.
    closeSetup();
    return rows;
}

} // namespace kvp::geodesy
