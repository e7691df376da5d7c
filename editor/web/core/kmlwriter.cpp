/*
 * Builds a KML document from the selected points of a drawing and writes it to a file. kmlDocument
 * copies the points, sorts them by code-table row, converts them to degrees, and then walks the
 * sorted list: the geometry digit says whether a point stands alone, opens a line or area, or
 * closes one. Document holds the growing text and knows how to write each kind of placemark.
 * Errors travel in the result, and writeKML opens the file only when the whole text has been built
 * without one.
 */
#include "editor/web/core/kmlwriter.h"

#include "common/data/colours.h"
#include "common/data/numformat.h"
#include "common/data/suitestate.h"
#include "common/data/undef.h"
#include "editor/procedures/drawingstate.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <vector>

namespace kvp {

namespace {

// One exported point.
struct obsType {
    double X = 0, Y = 0, Z = 0;
    GeoPoint geo;
    QString kod, opr, pktnr;
    int32_t gkod = 0;
    int32_t codeTableIdx = 0;
    // Points into the drawing's own list, which must stay unchanged while the items are in use.
    const infotype* info = nullptr;
};

// The digits that can begin a line or area. A closing digit 6, 8 or 9 met outside a run does not
// start one, and its point is passed over.
bool opensRun(int32_t g) {
    return g == 1 || g == 2 || g == 3;
}

// Null when the index lies outside the table; the callers then use width 1, colour index 0 or an
// empty folder name.
const table_type* rowOf(int32_t idx) {
    const SuiteTables& s = suite();
    if (idx < 0 || std::size_t(idx) >= s.codeTable.size()) return nullptr;
    return &s.codeTable[std::size_t(idx)];
}

QString kmlColour(int32_t index) {
    // KML writes colours as alpha, blue, green, red, and the value already has blue in its high
    // byte, so no swap is made. The mask drops higher bits and the padding keeps six digits:
    // 0x0000FF gives FF0000FF, opaque red.
    const uint32_t bgr = uint32_t(ColorOfIndex(index)) & 0xFFFFFFu;
    return QStringLiteral("FF") + QStringLiteral("%1").arg(bgr, 6, 16, QLatin1Char('0')).toUpper();
}

// Collects the output as UTF-8 bytes. It keeps a reference to the options, so they must outlive
// it.
class Document {
  public:
    Document(const KmlOptions& o) : m_o(o) {}
    void line(const QString& text) {
        m_out += text.toUtf8();
        m_out += "\r\n";
    }
    QByteArray bytes() const { return m_out; }

    // Type 0 gives fixed heights, which clampToGround in heightLines makes the viewer ignore. Type
    // 2 gives each vertex the extrusion height, say 5, unless that is NaN; then, as in type 1, the
    // point's own height is used, trimmed because blanks separate tuples.
    QString height(double z, bool area) const {
        if (m_o.dataType == 0) return area ? QStringLiteral("1.0") : QStringLiteral("0.0");
        if (m_o.dataType == 2 && !std::isnan(m_o.extrusionHeight)) return kmlNumber(m_o.extrusionHeight);
        return FormatReal12Zero(z).trimmed();
    }
    QString vertex(const obsType& p, bool area) const {
        return kmlNumber(p.geo.lon) + QLatin1Char(',') + kmlNumber(p.geo.lat) + QLatin1Char(',') + height(p.Z, area) +
               QLatin1Char(' ');
    }
    // Has to agree with height(): absolute heights for type 1, heights above the ground with walls
    // down to it for type 2, and ground level for the rest.
    void heightLines() {
        switch (m_o.dataType) {
        case 1:
            line(QStringLiteral("<extrude>0</extrude>"));
            line(QStringLiteral("<altitudeMode>absolute</altitudeMode>"));
            break;
        case 2:
            line(QStringLiteral("<extrude>1</extrude>"));
            line(QStringLiteral("<altitudeMode>relativeToGround</altitudeMode>"));
            break;
        default:
            line(QStringLiteral("<extrude>0</extrude>"));
            line(QStringLiteral("<altitudeMode>clampToGround</altitudeMode>"));
        }
    }
    void description(const obsType& p, bool run) {
        switch (m_o.descriptionMode) {
        case 0:
            line(QStringLiteral("<description>Punktnr.: ") + kmlEscape(p.pktnr) + QStringLiteral("</description>"));
            break;
        case 1:
            line(QStringLiteral("<description>Punktkode: ") + kmlEscape(p.kod) + QStringLiteral("</description>"));
            break;
        case 2:
        case 3: {
            // Pictures are shown for single points only, so a line or area returns before the
            // opening tag is written.
            if (m_o.descriptionMode == 3 && run) return;
            line(QStringLiteral("<description>"));
            for (const infotype* i = p.info; i; i = i->next) {
                // The chain can run on into later sequences, so the next start mark ends this one;
                // the first entry is exempt because it may carry the mark itself.
                if (i != p.info && i->seqStart) break;
                const QString text = i->info.mid(2);
                // In mode 3 the text names a picture, and CDATA lets the img element reach the
                // balloon as HTML.
                if (m_o.descriptionMode == 2)
                    line(kmlEscape(text));
                else
                    line(kmlCData(QStringLiteral("<img src=\"") + text.trimmed() + QStringLiteral("\">")));
            }
            line(QStringLiteral("</description>"));
            break;
        }
        default:
            break;
        }
    }
    void point(const obsType& p) {
        line(QStringLiteral("  <Placemark>"));
        QString name;
        switch (m_o.tooltipMode) {
        case 1: name = p.pktnr; break;
        case 2: name = p.kod; break;
        case 3: name = p.opr; break;
        case 4: name = FormatReal12(p.Z); break;
        default: break;
        }
        if (m_o.tooltipMode >= 1 && m_o.tooltipMode <= 4)
            line(QStringLiteral("<name>") + kmlEscape(name) + QStringLiteral("</name>"));
        line(QStringLiteral("  <styleUrl>#default</styleUrl>"));
        description(p, false);
        line(QStringLiteral("  <Point>"));
        heightLines();
        line(QStringLiteral("    <coordinates>") + kmlNumber(p.geo.lon) + QLatin1Char(',') + kmlNumber(p.geo.lat) +
             QLatin1Char(',') + height(p.Z, false) + QStringLiteral("</coordinates>"));
        line(QStringLiteral("  </Point>"));
        line(QStringLiteral("  </Placemark>"));
    }
    void lineString(const std::vector<const obsType*>& run) {
        // The last point's code row styles the whole line. A missing row or a negative width falls
        // back to width 1, a missing row also to colour index 0.
        const obsType& last = *run.back();
        const table_type* row = rowOf(last.codeTableIdx);
        const int width = row && row->lineWidth1 >= 0 ? row->lineWidth1 : 1;
        line(QStringLiteral("<Placemark>"));
        line(QStringLiteral("<name></name>"));
        line(QStringLiteral("<styleUrl>#default</styleUrl>"));
        line(QStringLiteral("<Style>"));
        line(QStringLiteral("<LineStyle>"));
        line(QStringLiteral("<width>") + QString::number(width) + QStringLiteral("</width>"));
        line(QStringLiteral("<color>") + kmlColour(row ? row->lineColor1 : 0) + QStringLiteral("</color></LineStyle>"));
        line(QStringLiteral("</Style>"));
        description(last, true);
        line(QStringLiteral("<LineString>"));
        heightLines();
        // tessellate makes a line follow the terrain, and KML heeds it only with clampToGround,
        // which is type 0.
        if (m_o.dataType == 0) line(QStringLiteral("<tessellate>1</tessellate>"));
        line(QStringLiteral("<coordinates>"));
        for (const obsType* p : run)
            line(vertex(*p, false));
        line(QStringLiteral("</coordinates></LineString></Placemark>"));
    }
    // The run holds all rings one after the other, each ended by its digit: 6 closes an inner ring
    // and 8 the outer one. Digits 1,1,6,1,1,1,8 give points 0 to 2 as the inner ring and 3 to 6 as
    // the outer.
    void polygon(const std::vector<const obsType*>& run) {
        const obsType& last = *run.back();
        const table_type* row = rowOf(last.codeTableIdx);
        const int width = row && row->shapeLineWidth >= 0 ? row->shapeLineWidth : 1;
        const QString outline = kmlColour(row ? row->shapeLineColor : 0);
        const QString fill = kmlColour(row ? row->shapeFillColor : 0);
        line(QStringLiteral("<Placemark>"));
        line(QStringLiteral("<name></name>"));
        line(QStringLiteral("<styleUrl>#default</styleUrl>"));
        line(QStringLiteral("<Style>"));
        line(QStringLiteral("<LineStyle><width>") + QString::number(width) + QStringLiteral("</width>"));
        line(QStringLiteral("<color>") + outline + QStringLiteral("</color></LineStyle>"));
        line(QStringLiteral("<PolyStyle>"));
        if (row && row->shapeFillStyle == 9) {
            line(QStringLiteral("<fill>0</fill>"));
        } else {
            line(QStringLiteral("<fill>1</fill>"));
            line(QStringLiteral("<color>") + fill + QStringLiteral("</color>"));
        }
        line(fill == outline ? QStringLiteral("<outline>0</outline>") : QStringLiteral("<outline>1</outline>"));
        line(QStringLiteral("</PolyStyle>"));
        line(QStringLiteral("</Style>"));
        description(last, true);
        line(QStringLiteral("<Polygon>"));
        heightLines();
        if (m_o.dataType == 0) line(QStringLiteral("<tessellate>1</tessellate>"));
        std::size_t ringStart = 0;
        for (std::size_t i = 0; i < run.size(); ++i) {
            const int32_t g = run[i]->gkod;
            if (g != 6 && g != 8) continue;
            const bool inner = g == 6;
            line(inner ? QStringLiteral("<innerBoundaryIs><LinearRing><coordinates>")
                       : QStringLiteral("<outerBoundaryIs><LinearRing><coordinates>"));
            for (std::size_t k = ringStart; k <= i; ++k)
                line(vertex(*run[k], true));
            // A KML ring has to end where it began, so the first vertex is written again.
            line(vertex(*run[ringStart], true));
            line(inner ? QStringLiteral("</coordinates></LinearRing></innerBoundaryIs>")
                       : QStringLiteral("</coordinates></LinearRing></outerBoundaryIs>"));
            ringStart = i + 1;
        }
        line(QStringLiteral("</Polygon>"));
        line(QStringLiteral("</Placemark>"));
    }

  private:
    const KmlOptions& m_o;
    QByteArray m_out;
};

} // namespace

QString kmlEscape(const QString& text) {
    // Ampersands are escaped first, so the one in the apostrophe's entity is not escaped again.
    return text.toHtmlEscaped().replace(QLatin1Char('\''), QStringLiteral("&apos;"));
}

QString kmlCData(const QString& text) {
    QString t = text;
    // A CDATA section ends at the first ]]>, so one inside the text is split: two brackets end one
    // section and the > begins the next.
    t.replace(QStringLiteral("]]>"), QStringLiteral("]]]]><![CDATA[>"));
    return QStringLiteral("<![CDATA[") + t + QStringLiteral("]]>");
}

QString kmlNumber(double x) {
    // Catches negative zero as well, which would print as -0.
    if (x == 0) return QStringLiteral("0");
    // Fifteen significant digits, with a point as the decimal sign whatever the locale, since a
    // comma would split the tuple.
    return QString::number(x, 'g', 15);
}

// On an error the returned bytes are empty and result.error says why; result is cleared first, so
// nothing of an earlier call remains. With nothing selected the outcome is still a full document,
// just without placemarks, and no error.
QByteArray kmlDocument(const DrawingState& d, const QString& documentName, const QString& systemName,
                       const KmlOptions& o, KmlResult& result) {
    result = KmlResult{};
    // Collection: selected, visible, live points, sorted by code-table row (stable).
    std::vector<obsType> items;
    if (d.selCount > 0) {
        for (const punkttype* p = d.pointHead; p; p = p->next) {
            if (!p->selected || !p->vis || p->slettet != 0) continue;
            obsType t;
            t.X = p->xp;
            t.Y = p->yp;
            t.Z = p->zp;
            t.kod = p->pkode;
            t.opr = p->oprind;
            t.pktnr = p->pktnr;
            t.gkod = p->gkod;
            // A negative index counts as row 0 and so sorts to the front.
            t.codeTableIdx = std::max<int32_t>(0, p->codeTableIdx);
            t.info = p->info;
            items.push_back(std::move(t));
        }
        // The order within a row has to survive, because the points of a line or area follow one
        // another in the list; a plain sort could mix them.
        std::stable_sort(items.begin(), items.end(),
                         [](const obsType& a, const obsType& b) { return a.codeTableIdx < b.codeTableIdx; });
    }
    // Conversion.
    for (obsType& t : items) {
        // All points are converted before any text is written: the region near the top needs the
        // finished box, and one point that fails ends the export.
        const TransformStatus s = kmlToGeo(systemName, t.X, t.Y, t.geo);
        if (s != TransformStatus::Ok) {
            result.error = TransformStatusMessage(s, systemName, QStringLiteral("geo"));
            return {};
        }
        result.box.widen(t.geo);
    }
    result.points = int(items.size());

    Document doc(o);
    doc.line(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    doc.line(QStringLiteral("<kml xmlns=\"http://www.opengis.net/kml/2.2\" xmlns:gx=\"http://www.google.com/kml/ext/2.2\">"));
    doc.line(QStringLiteral("<Document>"));
    doc.line(QStringLiteral("  <name>") + kmlEscape(documentName) + QStringLiteral("</name>"));
    doc.line(QStringLiteral("  <open>0</open>"));
    doc.line(QStringLiteral("  <Style id=\"default\">"));
    doc.line(QStringLiteral("    <BalloonStyle><text>$[description]</text></BalloonStyle>"));
    doc.line(QStringLiteral("    <IconStyle>"));
    doc.line(QStringLiteral("      <Icon>"));
    doc.line(QStringLiteral("        <href>") + kmlEscape(o.iconHref) + QStringLiteral("</href>"));
    doc.line(QStringLiteral("      </Icon>"));
    doc.line(QStringLiteral("    </IconStyle>"));
    doc.line(QStringLiteral("  </Style>"));
    if (o.screenOverlayOn) {
        doc.line(QStringLiteral("  <ScreenOverlay>"));
        doc.line(QStringLiteral("  <name>ScreenOverlay</name>"));
        doc.line(QStringLiteral("  <Icon><href>") + kmlEscape(o.screenOverlayHref) + QStringLiteral("</href></Icon>"));
        doc.line(QStringLiteral("   <overlayXY x=\"0\" y=\"1\" xunits=\"fraction\" yunits=\"fraction\"/>"));
        doc.line(QStringLiteral("   <screenXY x=\"0\" y=\"1\" xunits=\"fraction\" yunits=\"fraction\"/>"));
        doc.line(QStringLiteral("  </ScreenOverlay>"));
    }
    if (o.regionOn && !result.box.isEmpty()) {
        doc.line(QStringLiteral("  <Region>"));
        doc.line(QStringLiteral("  <LatLonAltBox>"));
        doc.line(QStringLiteral("    <north>") + kmlNumber(result.box.north) + QStringLiteral("</north>"));
        doc.line(QStringLiteral("    <south>") + kmlNumber(result.box.south) + QStringLiteral("</south>"));
        doc.line(QStringLiteral("    <east>") + kmlNumber(result.box.east) + QStringLiteral("</east>"));
        doc.line(QStringLiteral("    <west>") + kmlNumber(result.box.west) + QStringLiteral("</west>"));
        doc.line(QStringLiteral("  </LatLonAltBox>"));
        doc.line(QStringLiteral("    <Lod>"));
        doc.line(QStringLiteral("    <minLodPixels>") + kmlEscape(o.minLodPixels) + QStringLiteral("</minLodPixels>"));
        doc.line(QStringLiteral("    <maxLodPixels>-1</maxLodPixels>"));
        doc.line(QStringLiteral("    </Lod>"));
        doc.line(QStringLiteral("  </Region>"));
    }
    if (o.lookAtOn) {
        GeoPoint camera;
        // The camera position is in drawing coordinates like the points, First as X and Second as
        // Y, and a failed conversion ends the export here too.
        const TransformStatus s = kmlToGeo(systemName, o.lookAtFirst, o.lookAtSecond, camera);
        if (s != TransformStatus::Ok) {
            result.error = TransformStatusMessage(s, systemName, QStringLiteral("geo"));
            return {};
        }
        doc.line(QStringLiteral("  <LookAt>"));
        doc.line(QStringLiteral("    <longitude>") + kmlNumber(camera.lon) + QStringLiteral("</longitude>"));
        doc.line(QStringLiteral("    <latitude>") + kmlNumber(camera.lat) + QStringLiteral("</latitude>"));
        doc.line(QStringLiteral("    <altitude>") + kmlNumber(o.lookAtAltitude) + QStringLiteral("</altitude>"));
        doc.line(QStringLiteral("    <range>") + kmlNumber(o.lookAtRange) + QStringLiteral("</range>"));
        doc.line(QStringLiteral("    <tilt>") + QString::number(o.lookAtTilt) + QStringLiteral("</tilt>"));
        doc.line(QStringLiteral("    <heading>") + QString::number(o.lookAtHeading) + QStringLiteral("</heading>"));
        doc.line(QStringLiteral("    <altitudeMode>absolute</altitudeMode>"));
        doc.line(QStringLiteral("  </LookAt>"));
    }

    // Placemarks.
    bool folderOpen = false;
    // Starting at 0 means that items of row 0, which sort first, open no folder and stand directly
    // in the document.
    int32_t previousRow = 0;
    std::size_t i = 0;
    while (i < items.size()) {
        const obsType& item = items[i];
        if (o.codeFoldersOn && item.codeTableIdx != previousRow) {
            if (folderOpen) doc.line(QStringLiteral("  </Folder>"));
            const table_type* row = rowOf(item.codeTableIdx);
            doc.line(QStringLiteral("  <Folder><name>") + kmlEscape(row ? row->beskriv : QString()) +
                     QStringLiteral("</name>"));
            folderOpen = true;
        }
        previousRow = item.codeTableIdx;
        if (item.gkod == 0) {
            doc.point(item);
            ++i;
        } else if (opensRun(item.gkod)) {
            // These are pointers into items, so items must not grow or be sorted again from here
            // on.
            std::vector<const obsType*> run{&item};
            std::size_t k = i + 1;
            int32_t end = 0;
            // Digits 1,1,9,0 give a run of three that ends with its 9; digits 1,0 give a run of
            // one, since a 0 stops the run without joining it.
            while (k < items.size() && items[k].gkod != 0) {
                run.push_back(&items[k]);
                end = items[k].gkod;
                ++k;
                if (end == 8 || end == 9) break;
            }
            // A run of one leaves end at 0 and becomes a point placemark, so an opening digit with
            // nothing behind it is still exported.
            if (end == 9)
                doc.lineString(run);
            else if (end == 8)
                doc.polygon(run);
            else if (run.size() >= 2)
                doc.lineString(run); // not closed: the line as far as it goes
            else
                doc.point(item);
            // The run can reach into a later row, so the folder test goes on from its last point.
            previousRow = items[k - 1].codeTableIdx;
            i = k;
        } else {
            ++i;
        }
    }
    if (folderOpen) doc.line(QStringLiteral("  </Folder>"));

    if (o.pictureOverlaysOn) {
        for (int32_t slot = 1; slot <= d.pictureCount && slot <= pictureSlotCount; ++slot) {
            const Picture_type& pic = d.pictures[std::size_t(slot)];
            if (!pic.Used || !pic.Vis) continue;
            const double x1 = pic.Rect.xmin, y1 = pic.Rect.ymin, x2 = pic.Rect.xmax, y2 = pic.Rect.ymax;
            // gx:LatLonQuad wants the corners counter-clockwise from the lower left. With negated
            // eastings the larger x lies to the west, so x2 with y1 is the lower left corner.
            const double corners[4][2] = {{x2, y1}, {x1, y1}, {x1, y2}, {x2, y2}};
            QStringList quad;
            for (const auto& c : corners) {
                GeoPoint g;
                const TransformStatus s = kmlToGeo(systemName, c[0], c[1], g);
                if (s != TransformStatus::Ok) {
                    result.error = TransformStatusMessage(s, systemName, QStringLiteral("geo"));
                    return {};
                }
                quad << kmlNumber(g.lon) + QLatin1Char(',') + kmlNumber(g.lat);
            }
            doc.line(QStringLiteral("<GroundOverlay>"));
            doc.line(QStringLiteral("<name>") + kmlEscape(pic.FileName) + QStringLiteral("</name>"));
            doc.line(QStringLiteral("<color>ffffffff</color>"));
            doc.line(QStringLiteral("<drawOrder>1</drawOrder>"));
            doc.line(QStringLiteral("<Icon>"));
            doc.line(QStringLiteral("<href>") + kmlEscape(pic.FileName) + QStringLiteral("</href>"));
            doc.line(QStringLiteral("<refreshMode>onInterval</refreshMode>"));
            // In seconds: the viewer reloads the picture once a day.
            doc.line(QStringLiteral("<refreshInterval>86400</refreshInterval>"));
            doc.line(QStringLiteral("<viewBoundScale>0.75</viewBoundScale>"));
            doc.line(QStringLiteral("</Icon>"));
            doc.line(QStringLiteral("<gx:LatLonQuad>"));
            doc.line(QStringLiteral("<coordinates>"));
            doc.line(quad.join(QLatin1Char(' ')));
            doc.line(QStringLiteral("</coordinates>"));
            doc.line(QStringLiteral("</gx:LatLonQuad>"));
            doc.line(QStringLiteral("</GroundOverlay>"));
        }
    }
    doc.line(QStringLiteral("</Document>"));
    doc.line(QStringLiteral("</kml>"));
    return doc.bytes();
}

KmlResult writeKML(const DrawingState& d, const QString& exportFileName, const QString& documentName,
                   const QString& systemName, const KmlOptions& options) {
    KmlResult result;
    const QByteArray bytes = kmlDocument(d, documentName, systemName, options, result);
    // Without this check a failed conversion would replace an existing file with an empty one.
    if (!result.error.isEmpty()) return result;
    QSaveFile file(exportFileName);
    // The target is replaced on commit, so a failed write leaves it as it was. The result also
    // carries the box, which the split export uses for the block's region.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        result.error = QStringLiteral("Filen %1 kan ikke gemmes !").arg(exportFileName);
        return result;
    }
    result.written = true;
    return result;
}

} // namespace kvp
