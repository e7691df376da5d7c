// Transformations by common points against outside solutions: fixed points made by PROJ's
// cct from the local points, and the same fits solved again by numpy (data/lsq_oracle.py).
#include "shell/geodesy/commonpointtransformation.h"

#include "common/data/suitestate.h"
#include "common/geometry/angle_units.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>

#include <cmath>

namespace kvp::geodesy {
namespace {

struct Xyz {
    double x, y, z;
};

// Feeds input to the program and returns what it prints. A non-zero exit code is recorded as a
// test failure with the program's error text, but the output is still returned, so callers go on
// with whatever came.
QString RunTool(const QString& program, const QStringList& args, const QString& input) {
    QProcess p;
    p.start(program, args);
    p.waitForStarted();
    p.write(input.toUtf8());
    // The tools read their input to its end; with the channel left open they would go on waiting,
    // and the wait below would run its full 30 seconds.
    p.closeWriteChannel();
    p.waitForFinished(30000);
    EXPECT_EQ(p.exitCode(), 0) << program.toStdString() << ": " << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Sends the points through cct, one line each with 0 as the time coordinate. The output keeps the
// input's order, so out[i] belongs to in[i]; the precision is set by the "-d" in args.
std::vector<Xyz> Cct(const QStringList& args, const std::vector<Xyz>& in) {
    QString text;
    for (const Xyz& p : in)
        text += QStringLiteral("%1 %2 %3 0\n").arg(p.x, 0, 'f', 6).arg(p.y, 0, 'f', 6).arg(p.z, 0, 'f', 6);
    std::vector<Xyz> out;
    for (const QString& line : RunTool(QStringLiteral("cct"), args, text).split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList f = line.simplified().split(u' ');
        out.push_back({f[0].toDouble(), f[1].toDouble(), f[2].toDouble()});
    }
    EXPECT_EQ(out.size(), in.size());
    return out;
}

// Builds one point line: record type 6, number, code, two plane coordinates and height. Six
// decimals keep everything cct returns with "-d 6".
QString PointLine(const QString& id, const Xyz& p) {
    return QStringLiteral(" 6 %1 K %2 %3 %4")
        .arg(id)
        .arg(p.x, 0, 'f', 6)
        .arg(p.y, 0, 'f', 6)
        .arg(p.z, 0, 'f', 6);
}

// Ends every line with CRLF, the last one too. The ASSERT needs a function returning void, and its
// failure leaves only this function, not the calling test.
void WriteFile(const QString& name, const QStringList& lines) {
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
}

// Uses EXPECT because a function with a return value cannot hold an ASSERT. Empty lines are
// dropped, so indexes in the result count only lines with text.
QStringList ReadLines(const QString& name) {
    QFile f(name);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

// Gives each test its own directory and freshly reset suite settings. The settings are global, so
// values changed by one test would otherwise reach the next.
class TransformationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        resetSuite();
        ASSERT_TRUE(dir.isValid());
    }
    QString Path(const QString& name) const { return dir.filePath(name); }

    // Local points 1..n (common) and 100.. (not common); fixed points by cct, plus noise.
    void MakeCatalogues(int n, const QStringList& cctArgs, double noise, bool with3D) {
        // The fixed seed makes coordinates and noise the same on each run. Both come from this one
        // generator, so another draw added in between would change the values after it.
        QRandomGenerator rng(4711);
        std::vector<Xyz> local;
        for (int i = 0; i < n + 3; ++i)
            local.push_back(
                {rng.bounded(800.0) - 400, rng.bounded(600.0) - 300, with3D ? 20 + rng.bounded(30.0) : 0});
        std::vector<Xyz> fixed = Cct(cctArgs, local);
        QStringList pointLines{QStringLiteral(" 8 Lokalt system")}, fixLines;
        for (int i = 0; i < n + 3; ++i) {
            // With n = 6 the common points are 1 to 6 and the three others 106, 107 and 108, which
            // get no line in the fixed-point file.
            const QString id = i < n ? QString::number(i + 1) : QString::number(100 + i);
            pointLines << PointLine(id, local[std::size_t(i)]);
            if (i < n) {
                Xyz f = fixed[std::size_t(i)];
                // The draw lies in [-0.5, 0.5), so noise 0.02 moves a coordinate by at most 0.01.
                // Noise 0 leaves cct's values as they are.
                f.x += noise * (rng.generateDouble() - 0.5);
                f.y += noise * (rng.generateDouble() - 0.5);
                f.z += noise * (rng.generateDouble() - 0.5);
                fixLines << PointLine(id, f);
            }
        }
        WriteFile(Path("lokal.pkt"), pointLines);
        WriteFile(Path("fiks.pkt"), fixLines);
    }

    // The oracle's sigma, scale, rotation and the transformed points of pointList.
    QStringList Oracle(const QString& mode, const CommonPointTransformation& t) {
        // A C line holds a common point's local coordinates followed by its fixed ones; a P line
        // holds a point to transform. The answer is one line of parameters, then one line for each
        // P line in the same order.
        QString input;
        for (const TransPoint& c : t.commonList)
            input += QStringLiteral("C %1 %2 %3 %4 %5 %6\n")
                         .arg(c.k1, 0, 'f', 9)
                         .arg(c.k2, 0, 'f', 9)
                         .arg(c.k3, 0, 'f', 9)
                         .arg(c.nk1, 0, 'f', 9)
                         .arg(c.nk2, 0, 'f', 9)
                         .arg(c.nk3, 0, 'f', 9);
        for (const TransPoint& p : t.pointList)
            input +=
                QStringLiteral("P %1 %2 %3\n").arg(p.k1, 0, 'f', 9).arg(p.k2, 0, 'f', 9).arg(p.k3, 0, 'f', 9);
        // Debian's interpreter, where python3-numpy is installed.
        return RunTool(QStringLiteral("/usr/bin/python3"),
                       {QStringLiteral(KVP_TEST_DATA_DIR "/lsq_oracle.py"), mode}, input)
            .split(u'\n', Qt::SkipEmptyParts);
    }

    QTemporaryDir dir;
};

// In the plane form cct takes s as a factor and theta in arc seconds, so 3600 is one degree.
const QStringList planeHelmert = {"-d",      "6",           "+proj=helmert", "+x=1000",
                                  "+y=-500", "+s=1.000025", "+theta=3600"};

TEST_F(TransformationTest, PlaneFitRecoversCctsHelmertParameters) {
    MakeCatalogues(6, planeHelmert, 0, false);
    CommonPointTransformation t;
    t.ReadPointFiles({Path("lokal.pkt")});
    t.ReadFixFiles({Path("fiks.pkt")});
    t.FindCommonPoints(false);
    ASSERT_EQ(t.commonList.size(), 6u);
    ASSERT_TRUE(t.Run(TransModel::Plane, FixedPointMode::Omit, false, Path("ny.pkt")))
        << t.error.toStdString();
    // cct rounds to six decimals, an error of up to 0.0000005 in a coordinate. Over some 500 units
    // of extent that is about 1e-9 in scale, hence the tolerance.
    EXPECT_NEAR(t.result.scale, 1.000025, 2e-9);
    // One degree is 400/360 = 1.1111 gon. Comparing text with four decimals also fixes the sign of
    // the rotation.
    EXPECT_EQ(QString::number(RadToAngle(t.result.rotation, AngleUnit::Gon), 'f', 4),
              QStringLiteral("1.1111"));
    EXPECT_LT(t.result.meanError, 2e-6); // cct's six decimals
}

// With noise every model equals the numpy solution: parameters and every transformed point.
TEST_F(TransformationTest, NoisyFitsEqualNumpy) {
    // In the spatial form s is in ppm, so 25 means the factor 1.000025, and the rotations are in
    // arc seconds. The convention must be named because it decides the sign of the rotations.
    const QStringList spatial = {"-d",
                                 "6",
                                 "+proj=helmert",
                                 "+x=512.3",
                                 "+y=-233.1",
                                 "+z=41.7",
                                 "+rx=12.5",
                                 "+ry=-8.25",
                                 "+rz=300",
                                 "+s=25",
                                 "+convention=position_vector"};
    const struct {
        TransModel model;
        const char* mode;
        QStringList cct;
        bool with3D;
    } cases[] = {
        {TransModel::Plane, "helmert2d", planeHelmert, false},
        {TransModel::Affine, "affine", planeHelmert, false},
        {TransModel::Spatial, "helmert3d", spatial, true},
    };
    // Each case overwrites the same two catalogues. Plane and affine get identical points, having
    // the same seed, cct arguments and noise; the spatial case also draws heights, which shifts
    // the later draws.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        MakeCatalogues(12, c.cct, 0.02, c.with3D);
        CommonPointTransformation t;
        t.ReadPointFiles({Path("lokal.pkt")});
        t.ReadFixFiles({Path("fiks.pkt")});
        t.FindCommonPoints(c.with3D);
        // In this mode the common points get transformed coordinates as well, so the loop below
        // can hold every entry of pointList against numpy, not just the points outside the fit.
        ASSERT_TRUE(t.Run(c.model, FixedPointMode::Transformed, false, Path("ny.pkt")));
        const QStringList o = Oracle(QString::fromLatin1(c.mode), t);
        // One line of parameters and one for each point; the indexing below relies on this count.
        ASSERT_EQ(o.size(), int(t.pointList.size()) + 1);
        const QStringList head = o[0].split(u' ');
        EXPECT_NEAR(t.result.meanError, head[0].toDouble(), 1e-9);
        // An affine fit has no single scale or rotation, so it is judged by its mean error and its
        // points. The spatial fit has one scale but no single plane angle.
        if (c.model != TransModel::Affine) {
            EXPECT_NEAR(t.result.scale, head[1].toDouble(), 1e-9);
        }
        if (c.model == TransModel::Plane) {
            EXPECT_NEAR(t.result.rotation, head[2].toDouble(), 1e-9);
        }
        for (std::size_t i = 0; i < t.pointList.size(); ++i) {
            const QStringList v = o[int(i) + 1].split(u' ');
            EXPECT_NEAR(t.pointList[i].nk1, v[0].toDouble(), 1e-9) << i;
            EXPECT_NEAR(t.pointList[i].nk2, v[1].toDouble(), 1e-9) << i;
            EXPECT_NEAR(t.pointList[i].nk3, v[2].toDouble(), 1e-9) << i;
        }
    }
}

// The new catalogue: comments in place and after the last point; a point without plane
// coordinates written undefined, one without a height plane-only; a switched-off common
// point of fixed-point mode 1 with its transformed coordinates.
TEST_F(TransformationTest, NewCatalogueKeepsLinesAndWritesUndefinedPointsUndefined) {
    // Points 1 to 4 are the corners of a square, and the fixed points below are the same corners
    // shifted by 1000, 2000 and 1. The expected coordinates can therefore be added up by hand.
    WriteFile(Path("lokal.pkt"), {" 8 hoved", " 6 1 K 0 0 10", " 6 2 K 100 0 10", " 8 mellem",
                                  " 6 3 K 0 100 10", " 6 4 K 100 100 10", " 6 5 K ------- ------- 12",
                                  " 6 6 K 50 50 -------", " 8 sidst", "10 T 5 5 0 100 1 tekst"});
    WriteFile(Path("fiks.pkt"),
              {" 6 1 F 1000 2000 11", " 6 2 F 1100 2000 11", " 6 3 F 1000 2100 11", " 6 4 F 1100 2100 11"});
    for (TransModel model : {TransModel::Plane, TransModel::Spatial}) {
        SCOPED_TRACE(int(model));
        CommonPointTransformation t;
        // The second name does not exist; the expected lines show that it adds nothing and does
        // not stop the run.
        t.ReadPointFiles({Path("lokal.pkt"), Path("findes-ikke.pkt")});
        t.ReadFixFiles({Path("fiks.pkt")});
        t.FindCommonPoints(model == TransModel::Spatial);
        // Switched off after the matching and before Run, so the fit rests on points 1 to 3, which
        // still determine both models.
        t.commonList[3].active = false; // point 4
        ASSERT_TRUE(t.Run(model, FixedPointMode::FixedCoordinates, false, Path("ny.pkt")));
        QStringList lines = ReadLines(Path("ny.pkt"));
        ASSERT_GE(lines.size(), 2);
        EXPECT_TRUE(lines[0].startsWith(" 8 1==> " + TransModelTitle(model).leftJustified(30) +
                                        " , Katalog oprettet: "));
        // Two heading lines come before the catalogue's own lines. The first carries the time of
        // creation, so only its start was compared.
        lines.erase(lines.begin(), lines.begin() + 2);
        QStringList shape; // point lines to the height: the carried values are undefined
        // Fields 0 to 5 are record type, number, code, two coordinates and height. Other records
        // are kept whole by the end index -1.
        for (const QString& l : lines)
            shape << l.simplified().section(u' ', 0, l.startsWith(" 6") ? 5 : -1);
        // Point 6 goes from 50, 50 to 1050, 2050. The plane model carries heights over, so point 4
        // keeps 10 and point 5 keeps 12; the spatial model adds 1 to point 4 but cannot give point
        // 5 a height without plane coordinates.
        const QStringList expected = {
            "8 hoved",
            "6 1 K 1000.000 2000.000 11.000",
            "6 2 K 1100.000 2000.000 11.000",
            "8 mellem",
            "6 3 K 1000.000 2100.000 11.000",
            "6 4 K 1100.000 2100.000 " + QString(model == TransModel::Spatial ? "11.000" : "10.000"),
            "6 5 K ------------ ------------ " +
                QString(model == TransModel::Spatial ? "------------" : "12.000"),
            "6 6 K 1050.000 2050.000 ------------",
            "8 sidst",
            "10 T 5 5 0 100 1 tekst",
        };
        EXPECT_EQ(shape.join(u'\n').toStdString(), expected.join(u'\n').toStdString());
    }
}

// Checks the message as well as the false return, so that a run stopped for another reason does
// not pass as the expected failure.
TEST_F(TransformationTest, FailuresSayWhy) {
    // Coinciding common points have no spread.
    WriteFile(Path("lokal.pkt"), {" 6 1 K 5 5 0", " 6 2 K 5 5 0", " 6 3 K 5 5 0"});
    WriteFile(Path("fiks.pkt"), {" 6 1 F 1 1 0", " 6 2 F 1 1 0", " 6 3 F 1 1 0"});
    for (TransModel model : {TransModel::Plane, TransModel::Affine, TransModel::Spatial}) {
        CommonPointTransformation t;
        t.ReadPointFiles({Path("lokal.pkt")});
        t.ReadFixFiles({Path("fiks.pkt")});
        t.FindCommonPoints(false);
        EXPECT_FALSE(t.Run(model, FixedPointMode::Omit, false, Path("ny.pkt")));
        EXPECT_EQ(t.error, QStringLiteral("Fejl i beregning!"));
    }
    // A 1001st common point.
    QStringList pts, fix;
    // The second coordinate runs through 0 to 6, so the points spread in both directions and a
    // plane fit would be possible. What stops the run is their number, 1001 against a limit of
    // 1000.
    for (int i = 0; i < 1001; ++i) {
        pts << QStringLiteral(" 6 %1 K %2 %3 0").arg(i).arg(i).arg(i % 7);
        fix << QStringLiteral(" 6 %1 F %2 %3 0").arg(i).arg(i + 1).arg(i % 7);
    }
    WriteFile(Path("lokal.pkt"), pts);
    WriteFile(Path("fiks.pkt"), fix);
    CommonPointTransformation t;
    t.ReadPointFiles({Path("lokal.pkt")});
    t.ReadFixFiles({Path("fiks.pkt")});
    t.FindCommonPoints(false);
    EXPECT_FALSE(t.Run(TransModel::Plane, FixedPointMode::Omit, false, Path("ny.pkt")));
    EXPECT_EQ(t.error, QStringLiteral("Der er for mange fællespunkter (Max: 1000)"));
}

// The result listing: with page headers "NEJ" and width "72" neither headers nor the
// catalogue overview, every line indented by 7; by default a page header and the overview;
// the switched-off common point listed apart; Windows-1252 as iconv reads it.
TEST_F(TransformationTest, ResultFileFollowsTheListingSettings) {
    // Point 9 has no fixed point and so is not common. Point 4 lies 0.01 off in the fixed
    // catalogue below and is the one switched off.
    WriteFile(Path("lokal.pkt"), {" 6 1 K 0 0 10", " 6 2 K 100 0 10", " 6 3 K 0 100 10", " 6 4 K 100 100 10",
                                  " 6 9 K 50 50 10"});
    WriteFile(Path("fiks.pkt"), {" 6 1 F 1000 2000 11", " 6 2 F 1100 2000 11", " 6 3 F 1000 2100 11",
                                 " 6 4 F 1100 2100.01 11"});
    const struct {
        const char* headers;
        const char* width;
        bool overview;
        QString indent;
    } cases[] = {{"NEJ", "72", false, "       "}, {"JA", "80", true, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.headers);
        // Both settings are put in place before the run that writes the listing, and each pass
        // sets both, so nothing is left over from the pass before.
        suite().tovrPar[35].value = QString::fromLatin1(c.headers);
        suite().tovrPar[9].value = QString::fromLatin1(c.width);
        CommonPointTransformation t;
        t.ReadPointFiles({Path("lokal.pkt")});
        t.ReadFixFiles({Path("fiks.pkt")});
        t.FindCommonPoints(false);
        t.commonList[3].active = false;
        ASSERT_TRUE(t.Run(TransModel::Plane, FixedPointMode::Transformed, true, Path("ny.pkt"),
                          Path("res.res"), {Path("lokal.pkt")}, {Path("fiks.pkt")}));
        // Decoding by iconv checks the encoding independently of the program's own conversion; the
        // Danish letters in the lines below match only if they were written as Windows-1252.
        const QString text = RunTool(QStringLiteral("iconv"),
                                     {"-f", "WINDOWS-1252", "-t", "UTF-8", Path("res.res")}, QString());
        const QStringList lines = text.split(QStringLiteral("\r\n"));
        EXPECT_EQ(text.contains(QStringLiteral("Plan transformation (2026.06.01)")), c.overview);
        EXPECT_EQ(text.contains(QStringLiteral(" Katalog oversigt:")), c.overview);
        EXPECT_EQ(lines.contains(c.indent + " Punktkatalog        : " + Path("lokal.pkt")), c.overview);
        // Four points match and one is switched off, which leaves 3.
        EXPECT_TRUE(lines.contains(c.indent + " Antal fællespunkter: 3"));
        EXPECT_TRUE(lines.contains(c.indent + " Målestoksfaktor    : 1.000000000"));
        EXPECT_TRUE(lines.contains(c.indent + " NB: Beregning er foretaget uden målestoksændring"));
        EXPECT_TRUE(lines.contains(c.indent + " Fikspunkter overføres transformerede til nyt katalog"));
        const int removed = int(lines.indexOf(c.indent + " Fikspunkter fjernet i beregning:"));
        // indexOf gives -1 for a missing line; stopping here keeps the next index from pointing at
        // an unrelated line.
        ASSERT_GT(removed, 0);
        EXPECT_EQ(lines[removed + 1], c.indent + " 4");
        // A common-point row: number, the two catalogues' coordinates and the residuals.
        const int row = int(lines.indexOf(QRegularExpression("^" + c.indent + " 2 {12}.*")));
        ASSERT_GT(row, 0);
        const QStringList f = lines[row].simplified().split(u' ');
        // Number, four coordinates and two residuals make seven fields. Point 2 goes from 100, 0
        // to 1100, 2000; the residuals are only counted.
        ASSERT_EQ(f.size(), 7);
        EXPECT_EQ(f.mid(1, 4).join(u' '), QStringLiteral("100.000 0.000 1100.000 2000.000"));
        // The other case has an empty indent, which every line starts with, so the check would
        // prove nothing there. Empty lines carry no indent and are passed over.
        if (QString::fromLatin1(c.headers) == QLatin1String("NEJ")) {
            for (const QString& l : lines) {
                if (!l.isEmpty()) {
                    EXPECT_TRUE(l.startsWith(c.indent)) << l.toStdString();
                }
            }
        }
    }
}

} // namespace
} // namespace kvp::geodesy
