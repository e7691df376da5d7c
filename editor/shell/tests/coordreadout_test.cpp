// The status bar's coordinate read-out: the map coordinates in both axis orders with the size
// of a rectangle being picked, and the geographic read-outs checked against PROJ's cs2cs on
// the map read-out of the same pixel.
#include "editor/shell/coordreadout.h"

#include "common/data/suitestate.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/viewtransform.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace kvp {
namespace {

// A 1000 m window in UTM zone 32 near Aarhus on a 500-pixel canvas (2 m per pixel); internal
// x is the negated easting.
void setUpView(const char* axisOrder) {
    resetSuite();
    resetDrawing();
    SuiteTables& s = suite();
    s.coordSystem = QStringLiteral("UTM");
    s.utmZone = QStringLiteral("32");
    s.axisOrder = QString::fromLatin1(axisOrder);
    DrawingState& d = drawing();
    view_type& v = currentView(d);
    v.xmin = -576000, v.xmax = -575000, v.ymin = 6224000, v.ymax = 6225000;
    d.canvasWidth = d.canvasHeight = 500;
    setupViewTransform(d);
}

// The numbers between the brackets of a read-out, in order.
QStringList fields(const QString& text) {
    QStringList out;
    static const QRegularExpression bracket(QStringLiteral("\\[([^\\]]*)\\]"));
    for (const QRegularExpressionMatch& m : bracket.globalMatch(text)) out << m.captured(1);
    return out;
}

QStringList parts(const QString& field) {
    QStringList p = field.split(QStringLiteral(" , "));
    for (QString& t : p) t = t.trimmed();
    return p;
}

TEST(CoordReadout, MapCoordinatesAndRectangleFollowTheAxisOrder) {
    ReadoutRequest r;
    r.column = 60, r.row = 140;
    r.rectangleStart = QPoint(10, 20); // 50 x 120 pixels: 100 m across, 240 m down
    setUpView("NE");
    const QStringList ne = fields(coordinateReadout(drawing(), r));
    ASSERT_EQ(ne.size(), 3) << ne.join('|').toStdString();
    const QStringList neParts = parts(ne[0]);
    ASSERT_EQ(neParts.size(), 3);
    EXPECT_DOUBLE_EQ(neParts[0].toDouble(), 6225000 - 280); // northing first
    EXPECT_DOUBLE_EQ(neParts[1].toDouble(), 575000 + 120);  // then easting
    EXPECT_EQ(neParts[2], QStringLiteral("-----------"));   // no active height
    EXPECT_EQ(ne[1], QStringLiteral("V=0"));
    EXPECT_EQ(ne[2], QStringLiteral("100x240m"));

    setUpView("EN");
    const QStringList en = fields(coordinateReadout(drawing(), r));
    ASSERT_EQ(en.size(), 3);
    const QStringList enParts = parts(en[0]);
    EXPECT_EQ(enParts[0], neParts[1]);
    EXPECT_EQ(enParts[1], neParts[0]);
    EXPECT_EQ(en[2], QStringLiteral("240x100m"));

    r.rectangleStart.reset();
    r.height = 12.5;
    const QStringList plain = fields(coordinateReadout(drawing(), r));
    ASSERT_EQ(plain.size(), 2);
    EXPECT_DOUBLE_EQ(parts(plain[0])[2].toDouble(), 12.5);
}

TEST(CoordReadout, PixelModeGivesThePositionAndTheColour) {
    setUpView("NE");
    ReadoutRequest r;
    r.mode = ReadoutMode::Pixel;
    r.column = 7, r.row = 9;
    r.pixel = qRgb(200, 10, 3);
    EXPECT_EQ(coordinateReadout(drawing(), r), QStringLiteral("[7 , 9][RGB=(200,10,3)]"));
}

// cs2cs on "easting northing" of the map read-out; its output lines, blanks and tabs split.
QStringList cs2cs(const QStringList& options, double easting, double northing) {
    QProcess p;
    p.start(QStringLiteral("cs2cs"), options + QStringList{QStringLiteral("EPSG:25832"), QStringLiteral("EPSG:4326")});
    p.write(QByteArray::number(easting, 'f', 3) + ' ' + QByteArray::number(northing, 'f', 3) + '\n');
    p.closeWriteChannel();
    if (!p.waitForFinished(10000)) return {};
    return QString::fromLatin1(p.readAllStandardOutput()).simplified().split(u' ');
}

// "56d9'18.412\"N" as the read-out writes degrees, minutes and seconds: "56 9 18.412".
QString dmsOfCs2cs(QString t) {
    static const QRegularExpression dms(QStringLiteral("^(\\d+)d(\\d+)'([\\d.]+)\"[NE]$"));
    const QRegularExpressionMatch m = dms.match(t);
    if (!m.hasMatch()) return QStringLiteral("unreadable: ") + t;
    return m.captured(1) + u' ' + m.captured(2) + u' ' + QString::asprintf("%6.3f", m.captured(3).toDouble());
}

TEST(CoordReadout, GeographicReadOutsAgreeWithCs2cs) {
    if (QStandardPaths::findExecutable(QStringLiteral("cs2cs")).isEmpty())
        GTEST_SKIP() << "cs2cs (proj-bin) is not installed";
    setUpView("NE");
    for (const QPoint pixel : {QPoint(0, 0), QPoint(123, 321), QPoint(499, 250)}) {
        SCOPED_TRACE(testing::Message() << pixel.x() << "," << pixel.y());
        ReadoutRequest r;
        r.column = pixel.x(), r.row = pixel.y();
        const QStringList map = parts(fields(coordinateReadout(drawing(), r)).value(0));
        ASSERT_EQ(map.size(), 3);
        const double northing = map[0].toDouble(), easting = map[1].toDouble();

        r.mode = ReadoutMode::GeographicDegrees;
        const QStringList degrees = parts(fields(coordinateReadout(drawing(), r)).value(0));
        const QStringList proj = cs2cs({QStringLiteral("-f"), QStringLiteral("%.5f")}, easting, northing);
        ASSERT_GE(proj.size(), 2);
        ASSERT_EQ(degrees.size(), 3);
        EXPECT_EQ(degrees[0], proj[0]); // latitude
        EXPECT_EQ(degrees[1], proj[1]); // longitude

        r.mode = ReadoutMode::GeographicDms;
        const QStringList dms = parts(fields(coordinateReadout(drawing(), r)).value(0));
        const QStringList projDms = cs2cs({}, easting, northing);
        ASSERT_GE(projDms.size(), 2);
        ASSERT_EQ(dms.size(), 3);
        EXPECT_EQ(dms[0], dmsOfCs2cs(projDms[0]).trimmed());
        EXPECT_EQ(dms[1], dmsOfCs2cs(projDms[1]).trimmed());
    }
}

TEST(CoordReadout, HintAndChoices) {
    EXPECT_EQ(coordinatePanelHint(QStringLiteral(" UTM "), true, 100.4), QStringLiteral("Projektion: UTM, Grid: 100m"));
    EXPECT_EQ(coordinatePanelHint(QStringLiteral("UTM"), false, 100), QStringLiteral("Projektion: UTM"));
    EXPECT_EQ(readoutChoices(QStringLiteral("UTM")),
              (QStringList{QStringLiteral("Kort koord. (UTM)"), QStringLiteral("Geografiske koord. (GMS)"),
                           QStringLiteral("Geografiske koord. (G)"), QStringLiteral("Billede koord. (x,y)")}));
}

} // namespace
} // namespace kvp
