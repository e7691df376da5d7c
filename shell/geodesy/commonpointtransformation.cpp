/*
 * Fits a coordinate transformation to points known in two systems, applies it to whole catalogues
 * and formats the outcome as a new catalogue and a listing. Points and fixed points are read
 * first, FindCommonPoints then pairs them by number, and Run fits, transforms, computes residuals
 * and writes, in that order. The stages share the public lists and result, so the text builders
 * print what the last fit left there. Point entries refer to their common entry by index, which
 * ties pointList and commonList together until the pairing is rebuilt.
 */
#include "shell/geodesy/commonpointtransformation.h"

#include "common/data/cataloguelines.h"
#include "common/data/projectfolder.h"
#include "common/data/suitestate.h"
#include "common/data/textutil.h"
#include "common/data/tovrfiles.h"
#include "common/geometry/angle_units.h"
#include "common/geometry/plane_geometry.h"
#include "platform/cp1252.h"
#include "shell/geodesy/resultlisting.h"

#include <QFile>

#include <cmath>

namespace kvp::geodesy {

// The same title heads both the new catalogue and the result listing; a value outside the enum
// gives an empty text.
QString TransModelTitle(TransModel model) {
    switch (model) {
    case TransModel::Plane:
        return QStringLiteral("Plan transformation");
    case TransModel::Affine:
        return QStringLiteral("Plan affin transformation");
    case TransModel::Spatial:
        return QStringLiteral("3D transformation");
    }
    return QString();
}

namespace {

// One message serves a failed fit, a residual that is not finite and a file that cannot be
// written.
const QString calcError = QStringLiteral("Fejl i beregning!");

// Splits at line feeds and drops a carriage return at each line end. A closing line break leaves
// one empty last element, which is removed, so "a\r\nb\r\n" gives two lines; further blank lines
// at the end stay. An empty file gives no lines but still counts as existing.
QStringList FileLines(const QString& name, bool& exists) {
    QFile f(name);
    exists = f.open(QIODevice::ReadOnly);
    if (!exists) return {};
    const QString text = platform::decodeCp1252(f.readAll());
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    for (QString& l : lines)
        if (l.endsWith(u'\r')) l.chop(1);
    return lines;
}

// Both the catalogues to be transformed and the fixed-point catalogues go through this conversion,
// so the two lists hold their axes in the same order and can be compared directly.
TransPoint PointOf(const QString& line) {
    PointFields f;
    ParsePointRecord(line, f); // a field that failed stays undefined
    TransPoint p;
    p.id = f.number;
    p.code = f.code;
    p.origin = f.origin;
    p.k1 = f.y; // the east-type coordinate, whatever the axis order of the line
    p.k2 = f.x;
    p.k3 = f.z;
    p.rval1 = f.r1;
    p.rval2 = f.r2;
    p.rval3 = f.r3;
    p.ival1 = f.i1;
    p.ival2 = f.i2;
    return p;
}

// The project's own value wins over the default for the entry, and the fallback is used only when
// the chosen text is not a whole number. Others are limited to 0 to 18: "25" gives 18, "-1" gives
// 0, "abc" gives the fallback.
int SettingDecimals(int entry, int fallback) {
    QString v = suite().tovrPar[std::size_t(entry)].value.trimmed();
    if (v.isEmpty()) v = TovrParDefault(entry).trimmed();
    bool ok = false;
    const int d = v.toInt(&ok);
    return ok ? std::clamp(d, 0, 18) : fallback;
}
int suiteCoordListDecimals() {
    return SettingDecimals(7, 3);
}
int suiteHeightListDecimals() {
    return SettingDecimals(123, 3);
}

} // namespace

// Each point remembers the comment lines that stood between it and the point before. With two
// comments, P1, P2, one comment and P3, P1 gets [0, 2), P2 keeps the empty [0, 0) and P3 gets [2,
// 3). The count runs on across files, so comments at the end of one catalogue belong to the first
// point of the next.
void CommonPointTransformation::ReadPointFiles(const QStringList& files) {
    pointList.clear();
    commentLines.clear();
    int atPrevious = 0;
    for (const QString& name : files) {
        bool exists = false;
        const QStringList lines = FileLines(name, exists);
        if (!exists) continue;
        // Room for every line of the file is an upper bound, since comment lines take no place in
        // pointList.
        pointList.reserve(pointList.size() + std::size_t(lines.size()));
        LogWrite(QStringLiteral("SetLength ") + QString::number(pointList.capacity()));
        for (const QString& line : lines) {
            if (FieldToInt(line) != 6) {
                commentLines.append(line);
                continue;
            }
            TransPoint p = PointOf(line);
            if (commentLines.size() > atPrevious) {
                p.beginKom = atPrevious;
                p.endKom = int(commentLines.size());
            }
            atPrevious = int(commentLines.size());
            pointList.push_back(std::move(p));
        }
    }
    // Comments left over after the last point have no point to carry them; without any points this
    // is 0 and covers all of them.
    trailingCommentsBegin = atPrevious;
}

void CommonPointTransformation::ReadFixFiles(const QStringList& files) {
    fixList.clear();
    for (const QString& name : files) {
        bool exists = false;
        // A file that cannot be opened gives no lines, so it is passed over without a test of
        // exists.
        const QStringList lines = FileLines(name, exists);
        for (const QString& line : lines)
            if (FieldToInt(line) == 6) fixList.push_back(PointOf(line));
    }
}

// Numbers are compared exactly as read, and the search ends at the first repeat.
bool CommonPointTransformation::HasDuplicateNumbers(const std::vector<TransPoint>& list) {
    QSet<QString> seen;
    for (const TransPoint& p : list) {
        if (seen.contains(p.id)) return true;
        seen.insert(p.id);
    }
    return false;
}

// Compares every fixed point with every point, so a repeated number gives one entry per matching
// pair, and the point's index then leads to the last of them. Must run again after either list is
// read anew, because the indexes are positions in commonList. A rebuild also switches all common
// points on again.
void CommonPointTransformation::FindCommonPoints(bool heightsRequired) {
    commonList.clear();
    for (TransPoint& p : pointList) {
        p.common = false;
        p.commonIdx = -1;
    }
    for (const TransPoint& fix : fixList) {
        if (IsUndef(fix.k1) || IsUndef(fix.k2) || (heightsRequired && IsUndef(fix.k3))) continue;
        for (TransPoint& p : pointList) {
            if (p.id != fix.id || IsUndef(p.k1) || IsUndef(p.k2) || (heightsRequired && IsUndef(p.k3)))
                continue;
            // The copy keeps the source coordinates in k1 to k3 and takes the target coordinates
            // in nk1 to nk3, so one entry holds both sides of the fit.
            TransPoint c = p;
            c.nk1 = fix.k1;
            c.nk2 = fix.k2;
            c.nk3 = fix.k3;
            c.d1 = c.d2 = c.d3 = undefReal;
            c.active = true;
            commonList.push_back(c);
            p.common = true;
            // An index stays valid while commonList grows, where a pointer to the new entry could
            // be left dangling by a reallocation.
            p.commonIdx = int(commonList.size()) - 1;
        }
    }
}

int CommonPointTransformation::ActiveCommonCount() const {
    int n = 0;
    for (const TransPoint& c : commonList)
        n += c.active ? 1 : 0;
    return n;
}

bool CommonPointTransformation::Estimate(TransModel model, bool fixedScale) {
    // The plane similarity works on (second, first) so that its rotation is the angle added
    // to every bearing (clockwise from the second axis); the other models on (first, second).
    auto arrays = std::make_unique<CommonPointArrays>();
    // n is both the count and the next free place, so switched-off points leave no gaps in the
    // arrays the fits read.
    int n = 0;
    double heightSum = 0;
    for (const TransPoint& c : commonList) {
        if (!c.active) continue;
        // Tested before the entry is stored, so exactly maxCommonPoints active points are still
        // accepted and the next one stops the run. The previous result is untouched at that
        // moment.
        if (n == maxCommonPoints) {
            error = QStringLiteral("Der er for mange fællespunkter (Max: %1)").arg(maxCommonPoints);
            return false;
        }
        const bool swap = model == TransModel::Plane;
        arrays->locX[std::size_t(n)] = swap ? c.k2 : c.k1;
        arrays->locY[std::size_t(n)] = swap ? c.k1 : c.k2;
        arrays->locZ[std::size_t(n)] = c.k3;
        arrays->sysX[std::size_t(n)] = swap ? c.nk2 : c.nk1;
        arrays->sysY[std::size_t(n)] = swap ? c.nk1 : c.nk2;
        arrays->sysZ[std::size_t(n)] = c.nk3;
        heightSum += c.k3;
        ++n;
    }
    // Starting from fresh values keeps an earlier model's numbers out; the affine case sets no
    // scale or rotation, so these stay 1 and 0.
    result = TransResult{};
    result.model = model;
    result.commonCount = n;
    // Counts as failure until a fit reports otherwise, so a model that matches no case cannot
    // pass.
    FitStatus status = FitStatus::Degenerate;
    switch (model) {
    case TransModel::Plane:
        LogWrite(QStringLiteral("DetermineTransParam"));
        status = HelmertFit(*arrays, n, fixedScale, result.plane);
        result.meanError = result.plane.sigma;
        result.scale = result.plane.scale;
        result.rotation = Direction(result.plane.a, result.plane.b);
        break;
    case TransModel::Affine:
        status = AffineFit(*arrays, n, result.affine);
        result.meanError = result.affine.sigmaPoint;
        break;
    case TransModel::Spatial:
        status = Helmert3DFit(*arrays, n, fixedScale, result.spatial);
        result.meanError = result.spatial.sigma;
        result.scale = result.spatial.scale;
        // The sum is used by the spatial model only, and the test on n avoids a division by zero
        // when no point is active.
        spatialMeanHeight_ = n > 0 ? heightSum / n : 0;
        break;
    }
    if (status != FitStatus::Ok) {
        error = calcError;
        return false;
    }
    return true;
}

void CommonPointTransformation::Apply(double k1, double k2, double k3, double& n1, double& n2,
                                      double& n3) const {
    // Set before the early return, so the caller's variables never keep old values for a point
    // without plane coordinates.
    n1 = n2 = undefReal;
    // The plane models keep the height; the spatial model needs the plane position for it.
    n3 = result.model == TransModel::Spatial ? undefReal : k3;
    if (IsUndef(k1) || IsUndef(k2)) return; // nothing to transform: written undefined
    switch (result.model) {
    case TransModel::Plane:
        // Input and output are both given as (second, first), the order in which Estimate filled
        // the arrays; changing one side alone would mix up the axes.
        HelmertTransform(result.plane, k2, k1, n2, n1);
        n3 = k3;
        break;
    case TransModel::Affine:
        AffineTransform(result.affine, k1, k2, n1, n2);
        n3 = k3;
        break;
    case TransModel::Spatial: {
        // Without a height only the plane position is given, at the common points' mean
        // height, where the model's tilt moves it least.
        const bool noHeight = IsUndef(k3);
        Helmert3DTransform(result.spatial, k1, k2, noHeight ? spatialMeanHeight_ : k3, n1, n2, n3);
        // The height computed from the mean is only a by-product of the plane position and must
        // not appear as a height of this point.
        if (noHeight) n3 = undefReal;
        break;
    }
    }
}

// Nothing is written until the fit and all residuals have succeeded, so a failed computation
// leaves existing files as they were. The listing comes after the catalogue, and a failure there
// does not undo the catalogue.
bool CommonPointTransformation::Run(TransModel model, FixedPointMode mode, bool fixedScale,
                                    const QString& newCatalogue, const QString& resultFile,
                                    const QStringList& pointFiles, const QStringList& fixFiles) {
    error.clear();
    if (!Estimate(model, fixedScale)) return false;
    LogWrite(QStringLiteral("PerformTheTransform"));
    // Common points are transformed like the rest; whether they are left out or get the fixed
    // coordinates is decided later in NewCatalogueLines.
    for (TransPoint& p : pointList)
        Apply(p.k1, p.k2, p.k3, p.nk1, p.nk2, p.nk3);
    for (TransPoint& c : commonList) {
        if (!c.active) continue;
        double t1 = 0, t2 = 0, t3 = 0;
        Apply(c.k1, c.k2, c.k3, t1, t2, t3);
        // The affine model shows its residuals with the opposite sign. With a fixed value of
        // 100.02 and a transformed one of 100.00, plane and spatial give +0.02 and affine gives
        // -0.02.
        const double sign = model == TransModel::Affine ? -1.0 : 1.0;
        c.d1 = sign * (c.nk1 - t1);
        c.d2 = sign * (c.nk2 - t2);
        // Only the spatial model computes heights, so the other two leave the height residual
        // undefined, as does a missing height on either side.
        c.d3 = model == TransModel::Spatial && !IsUndef(t3) && !IsUndef(c.nk3) ? c.nk3 - t3 : undefReal;
        if (!std::isfinite(c.d1) || !std::isfinite(c.d2)) {
            error = calcError;
            return false;
        }
    }
    LogWrite(QStringLiteral("WriteThePKToutFile"));
    QFile out(newCatalogue);
    // The join puts line ends only between lines, so the last line gets its own.
    const QString text = NewCatalogueLines(mode).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        out.write(platform::encodeCp1252(text)) < 0) {
        error = calcError;
        return false;
    }
    // A blank name means that no listing is wanted, and the run has then already succeeded.
    if (resultFile.trimmed().isEmpty()) return true;
    LogWrite(QStringLiteral("WriteTheResFile"));
    QFile res(resultFile);
    const QString listing = ResultLines(mode, fixedScale, newCatalogue, resultFile, pointFiles, fixFiles)
                                .join(QStringLiteral("\r\n")) +
                            QStringLiteral("\r\n");
    if (!res.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        res.write(platform::encodeCp1252(listing)) < 0) {
        error = calcError;
        return false;
    }
    return true;
}

// Reads the result and the lists without changing them, so it needs the fit, the transformed
// points and the residuals from Run. Model parameters come first, then the table of active common
// points, then all points with their computed coordinates.
QStringList CommonPointTransformation::ResultLines(FixedPointMode mode, bool fixedScale,
                                                   const QString& newCatalogue, const QString& resultFile,
                                                   const QStringList& pointFiles,
                                                   const QStringList& fixFiles) const {
    ResultListing L;
    L.title = TransModelTitle(result.model);
    L.Start(false);
    const TransModel model = result.model;
    const bool spatial = model == TransModel::Spatial;
    // Only the setting "NEJ" leaves out the catalogue overview; any other value prints it.
    if (L.pageHeaders() != QLatin1String("NEJ")) {
        L.Raw(QStringLiteral(" "));
        L.Raw(QStringLiteral(" Katalog oversigt:"));
        for (const QString& f : pointFiles)
            L.Raw(QStringLiteral(" Punktkatalog        : ") + f);
        for (const QString& f : fixFiles)
            L.Raw(QStringLiteral(" Fikspunktkatalog    : ") + f);
        L.Raw(QStringLiteral(" Nyt punktkatalog    : ") + newCatalogue);
        L.Raw(QStringLiteral(" Resultatfil         : ") + resultFile);
        L.Raw(QStringLiteral(" -----------------"));
        L.Raw(QStringLiteral(" "));
    }
    const auto blank = [&] { L.Line(QStringLiteral(" ")); };
    // All coefficients take at least 15 places with ten decimals, so 1 prints as three blanks and
    // 1.0000000000. The plus signs between the terms are fixed text, and a negative coefficient
    // shows its own minus after them.
    const auto coef = [](double v) { return QString::asprintf("%15.10f", v); };
    const QString modeLine = mode == FixedPointMode::FixedCoordinates
                                 ? QStringLiteral(" Fikspunkter overføres til nyt katalog")
                             : mode == FixedPointMode::Transformed
                                 ? QStringLiteral(" Fikspunkter overføres transformerede til nyt katalog")
                                 : QStringLiteral(" Fikspunkter overføres IKKE til nyt katalog");
    const QString noScale = QStringLiteral(" NB: Beregning er foretaget uden målestoksændring");
    const QString count = QString::number(result.commonCount);
    const QString meanError = QString::number(result.meanError, 'f', 4);
    const QString scale = QString::number(result.scale, 'f', 9);
    const auto equationsHead = [&] {
        L.Line(QStringLiteral(" Transformationsligninger :"));
        L.Line(QStringLiteral(" --------------------------"));
        blank();
    };
    switch (model) {
    case TransModel::Plane: {
        const HelmertParams& p = result.plane;
        blank();
        L.Line(QStringLiteral(" Antal fællespunkter: ") + count);
        L.Line(QStringLiteral(" Middelfejl         : ") + meanError);
        L.Line(QStringLiteral(" Målestoksfaktor    : ") + scale);
        L.Line(QStringLiteral(" Rotation           : ") +
               QString::number(RadToAngle(result.rotation), 'f', 4));
        blank();
        if (fixedScale) L.Line(noScale);
        blank();
        blank();
        // tY belongs to YT and tX to XT, because X in this fit is the second axis.
        equationsHead();
        // Nk1 = a·K1 + b·K2 + t1, Nk2 = −b·K1 + a·K2 + t2 (the fit ran on (second, first)).
        L.Line(QStringLiteral(" YT = ") + coef(p.a) + QStringLiteral(" * YP + ") + coef(p.b) +
               QStringLiteral(" * XP + ") + coef(p.tY));
        L.Line(QStringLiteral(" XT = ") + coef(-p.b) + QStringLiteral(" * YP + ") + coef(p.a) +
               QStringLiteral(" * XP + ") + coef(p.tX));
        blank();
        L.Line(modeLine);
        blank();
        break;
    }
    case TransModel::Affine: {
        const AffineParams& p = result.affine;
        blank();
        blank();
        equationsHead();
        // This fit ran on (first, second), so here tX goes with YT and tY with XT, the reverse of
        // the plane case.
        L.Line(QStringLiteral(" YT = ") + coef(p.a1) + QStringLiteral(" * YP + ") + coef(p.b1) +
               QStringLiteral(" * XP + ") + coef(p.tX));
        L.Line(QStringLiteral(" XT = ") + coef(p.a2) + QStringLiteral(" * YP + ") + coef(p.b2) +
               QStringLiteral(" * XP + ") + coef(p.tY));
        blank();
        L.Line(QStringLiteral(" Punktmiddelfejl :      ") + QString::asprintf("%10.5f", result.meanError));
        blank();
        L.Line(modeLine);
        blank();
        blank();
        break;
    }
    case TransModel::Spatial: {
        const Helmert3DParams& p = result.spatial;
        blank();
        blank();
        L.Line(QStringLiteral(" Antal fællespunkter: ") + count);
        L.Line(QStringLiteral(" Middelfejl         : ") + meanError);
        L.Line(QStringLiteral(" Målestoksfaktor    : ") + scale);
        blank();
        if (fixedScale) L.Line(noScale);
        blank();
        blank();
        equationsHead();
        // The rows of the rotation: how (YP, XP, ZP) enter each target coordinate.
        const double t[3] = {p.tX, p.tY, p.tZ};
        const char* leads[3] = {" YT = ", " XT = ", " ZT = "};
        for (int k = 0; k < 3; ++k) {
            // Each equation takes one index from all three arrays: the first uses element 3 of
            // rotOmega, rotPhi and rotKappa together with tX, the last uses element 5 with tZ. The
            // scale stands outside the bracket and does not multiply the translation.
            const std::size_t m = std::size_t(3 + k);
            L.Line(QString::fromLatin1(leads[k]) + coef(p.scale) + QStringLiteral(" * (") +
                   coef(p.rotOmega[m]) + QStringLiteral(" * YP + ") + coef(p.rotPhi[m]) +
                   QStringLiteral(" * XP + ") + coef(p.rotKappa[m]) + QStringLiteral(" * ZP) + ") +
                   coef(t[k]));
        }
        blank();
        blank();
        L.Line(modeLine);
        blank();
        blank();
        break;
    }
    }

    // The axis order changes only the order of printing; the stored values remain first, second.
    const bool ne = suite().axisOrder == QLatin1String("NE");
    const int cd = suiteCoordListDecimals(), hd = suiteHeightListDecimals();
    // An undefined value becomes blanks of the full width, so the columns after it keep their
    // places. 12.3456 with 3 decimals and width 13 gives seven blanks and 12.346; a longer number
    // is not cut but pushes the rest of the line to the right.
    const auto num = [](double v, int dec, int width) {
        return IsUndef(v) ? QString(width, u' ') : QString::number(v, 'f', dec).rightJustified(width);
    };
    const auto pair = [&](double a, double b) {
        return ne ? num(b, cd, 13) + num(a, cd, 13) : num(a, cd, 13) + num(b, cd, 13);
    };
    // Swaps the residuals in the same way as pair swaps the coordinates, so each correction stands
    // in the order of its axes.
    const auto residuals = [&](const TransPoint& c) {
        QString r = ne ? num(c.d2, 5, 12) + num(c.d1, 5, 12) : num(c.d1, 5, 12) + num(c.d2, 5, 12);
        if (spatial) r += num(c.d3, 5, 12);
        return r;
    };
    const auto values = [&](const TransPoint& p) {
        return spatial ? pair(p.k1, p.k2) + num(p.k3, hd, 13) + pair(p.nk1, p.nk2) + num(p.nk3, hd, 13)
                       : pair(p.k1, p.k2) + pair(p.nk1, p.nk2);
    };
    const QString l37 = ResultListing::Label(37), l39 = ResultListing::Label(39),
                  l40 = ResultListing::Label(40), l41 = ResultListing::Label(41);
    const QString d39 = u'd' + l39.trimmed(), d40 = u'd' + l40.trimmed(), d41 = u'd' + l41.trimmed();
    const QString commonTitle =
        model == TransModel::Plane
            ? QStringLiteral(
                  "                 Punktkatalog              Fikspunktkatalog             Korrektioner")
        : model == TransModel::Affine
            ? QStringLiteral(
                  "                  Punktkatalog           Fixpunktkatalog            Korrektioner")
            : QStringLiteral(
                  "                      Punktkatalog                        Fixpunktkatalog          "
                  "         Korrektioner");
    const QString computedTitle =
        model == TransModel::Plane
            ? QStringLiteral("                 Punktkatalog              Beregnede koordinater")
        : model == TransModel::Affine
            ? QStringLiteral("                 Punktkatalog            Beregnede koordinater")
            : QStringLiteral(
                  "                      Punktkatalog                        Beregnede koordinater");
    QList<std::pair<int, QString>> computedHeader, commonHeader;
    if (spatial) {
        // The steps of 13 follow the coordinate width in num and the steps of 12 the residual
        // width. A change of width there has to be made here and in commonHeader too.
        computedHeader = {{2, l37}, {17, l39}, {30, l40}, {43, l41}, {56, l39}, {69, l40}, {82, l41}};
        commonHeader = computedHeader;
        commonHeader << std::pair{99, d39} << std::pair{111, d40} << std::pair{123, d41};
    } else {
        computedHeader = {{2, l37}, {17, l39}, {30, l40}, {43, l39}, {56, l40}};
        commonHeader = computedHeader;
        commonHeader << std::pair{72, d39} << std::pair{84, d40};
    }

    L.Line(QStringLiteral(" Fællespunkter:"));
    L.Line(QStringLiteral(" --------------"));
    blank();
    L.Line(commonTitle);
    blank();
    L.Line(L.Columns(commonHeader));
    // Switched-off points are missing from the table because they had no part in the fit; the
    // count decides whether the plane listing names them below it.
    int inactive = 0;
    for (const TransPoint& c : commonList) {
        if (!c.active) {
            ++inactive;
            continue;
        }
        L.Line(u' ' + PadRight(c.id, 12) + u' ' + values(c) + residuals(c));
    }
    if (model == TransModel::Plane && inactive > 0) {
        L.Line(QStringLiteral(" Fikspunkter fjernet i beregning:"));
        for (const TransPoint& c : commonList)
            if (!c.active) L.Line(u' ' + PadRight(c.id, 12));
    }
    blank();
    if (model == TransModel::Affine) blank();

    L.Line(QStringLiteral(" Beregnede koordinater:"));
    L.Line(QStringLiteral(" ----------------------"));
    blank();
    L.Line(computedTitle);
    blank();
    L.Line(L.Columns(computedHeader));
    // Lists every point read, common and switched-off ones included; a point without plane
    // coordinates gets blanks in those columns.
    for (const TransPoint& p : pointList)
        L.Line(u' ' + PadRight(p.id, 12) + u' ' + values(p));
    return L.lines();
}

// Builds the lines from pointList in reading order, so the catalogues come out joined under a
// single head. The indexes into commonList must be from the current pairing, since they are used
// without a range check.
QStringList CommonPointTransformation::NewCatalogueLines(FixedPointMode mode) const {
    QStringList lines;
    lines << CatalogueHeadLines(TransModelTitle(result.model));
    for (const TransPoint& p : pointList) {
        // The comments go out before the point is judged, so they survive even when Omit drops the
        // point they stood before.
        for (int k = p.beginKom; k < p.endKom; ++k)
            lines << commentLines[k];
        double c1 = p.nk1, c2 = p.nk2, c3 = p.nk3;
        if (p.common) {
            const TransPoint& c = commonList[std::size_t(p.commonIdx)];
            // Omit leaves out every point with a common entry, whether it is switched on or off.
            if (mode == FixedPointMode::Omit) continue;
            // A switched-off common point is not a fixed point of the new system: it keeps its
            // transformed coordinates.
            if (mode == FixedPointMode::FixedCoordinates && c.active) {
                c1 = c.nk1;
                c2 = c.nk2;
                c3 = c.nk3;
            }
        }
        PointFields f;
        f.number = p.id;
        f.code = p.code;
        f.origin = p.origin;
        f.y = c1;
        f.x = c2;
        f.z = c3;
        f.r1 = p.rval1;
        f.r2 = p.rval2;
        f.r3 = p.rval3;
        f.i1 = p.ival1;
        f.i2 = p.ival2;
        lines << FormatPointRecordFixed(f);
    }
    // No point carries these lines, so they would be lost without this loop.
    for (int k = trailingCommentsBegin; k < commentLines.size(); ++k)
        lines << commentLines[k];
    return lines;
}

} // namespace kvp::geodesy
