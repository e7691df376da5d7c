/*
 * Turns the export settings into writer options and runs the KML export. Unless region and network
 * links are both on, one call of writeKML puts the current selection in one file. With both, each
 * block key in turn becomes the drawing's selection, writeKML writes it to a file of its own, and
 * the boxes it returns go into a master document that is written last. The selection in the
 * drawing is thus the channel between the steps, and their order matters.
 */
#include "editor/web/core/kmlexport.h"

#include "common/data/suitestate.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/selection.h"
#include "editor/procedures/viewtransform.h"

#include <QFileInfo>
#include <QSaveFile>

#include <set>

namespace kvp {

namespace {

KmlOptions optionsOf(const KmlExportSettings& s) {
    KmlOptions o;
    o.regionOn = s.region;
    o.lookAtOn = s.camera;
    o.lookAtSecond = parseCoordinate(s.cameraSecond, 1);
    o.lookAtFirst = parseCoordinate(s.cameraFirst, 2);
    o.lookAtAltitude = parseCoordinate(s.cameraHeight, 1);
    o.lookAtRange = parseCoordinate(s.range, 1);
    o.lookAtTilt = s.tilt;
    o.lookAtHeading = s.heading;
    o.screenOverlayOn = s.screenOverlay;
    o.screenOverlayHref = s.overlayPicture;
    // The address is put straight before the bare file name with no separator added, so it has to
    // end in one: address "maps/" and picture "C:/img/logo.png" give "maps/logo.png".
    if (!s.webAddress.trimmed().isEmpty())
        o.screenOverlayHref = s.webAddress + QFileInfo(s.overlayPicture).fileName();
    o.codeFoldersOn = s.codeFolders;
    o.pictureOverlaysOn = s.pictures;
    o.iconHref = s.iconHref;
    o.minLodPixels = s.minLodPixels;
    o.tooltipMode = s.tooltipMode;
    o.descriptionMode = s.descriptionMode;
    o.extrusionHeight = s.extrusionHeight;
    o.dataType = s.dataType;
    return o;
}

// minLod goes out as typed, only escaped. A maxLodPixels of -1 is KML's way of saying no upper
// size limit.
void regionLines(QStringList& out, const GeoBox& b, const QString& minLod) {
    out << QStringLiteral("  <Region>") << QStringLiteral("    <LatLonAltBox>")
        << QStringLiteral("      <north>") + kmlNumber(b.north) + QStringLiteral("</north>")
        << QStringLiteral("      <south>") + kmlNumber(b.south) + QStringLiteral("</south>")
        << QStringLiteral("      <east>") + kmlNumber(b.east) + QStringLiteral("</east>")
        << QStringLiteral("      <west>") + kmlNumber(b.west) + QStringLiteral("</west>")
        << QStringLiteral("    </LatLonAltBox>") << QStringLiteral("    <Lod>")
        << QStringLiteral("      <minLodPixels>") + kmlEscape(minLod) + QStringLiteral("</minLodPixels>")
        << QStringLiteral("      <maxLodPixels>-1</maxLodPixels>") << QStringLiteral("    </Lod>")
        << QStringLiteral("  </Region>");
}

// QSaveFile writes to a temporary file and replaces the target on commit, so a failed or short
// write leaves an earlier file as it was.
bool writeBytes(const QString& path, const QByteArray& bytes) {
    QSaveFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.commit();
}

} // namespace

QString kmlProjectionName(const SuiteTables& s) {
    // remove changes the string in place, so it works on a copy of the zone: "32 N" gives
    // "utm32N".
    if (s.coordSystem == QLatin1String("UTM")) return QStringLiteral("utm") + QString(s.utmZone).remove(QLatin1Char(' '));
    return s.coordSystem.toLower();
}

QStringList kmlBlockKeys(const DrawingState& d, int level) {
    // Block 12345 gives 12 at level 1, 123 at level 2 and 1234 at level 3. The set drops
    // duplicates and sorts as text, so "10" comes before "9".
    const int divisor = level == 1 ? 1000 : level == 2 ? 100 : level == 3 ? 10 : 1;
    std::set<QString> keys;
    for (const punkttype* p = d.pointHead; p; p = p->next)
        keys.insert(QString::number(p->bloknr / divisor));
    return QStringList(keys.begin(), keys.end());
}

QByteArray kmlMasterDocument(const KmlExportSettings& s, const GeoBox& all, const QList<KmlBlockLink>& blocks) {
    QStringList out;
    out << QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")
        << QStringLiteral("<kml xmlns=\"http://www.opengis.net/kml/2.2\">") << QStringLiteral("<Document>")
        << QStringLiteral("  <name>") + kmlEscape(s.placeName) + QStringLiteral("</name>");
    if (s.showFolders)
        out << QStringLiteral("  <Style id=\"checkHideChildren1\">") << QStringLiteral("  <ListStyle>")
            << QStringLiteral("    <listItemType>checkHideChildren</listItemType>") << QStringLiteral("  </ListStyle>")
            << QStringLiteral("  </Style>") << QStringLiteral("  <styleUrl>#checkHideChildren1</styleUrl>");
    if (s.screenOverlay) {
        QString href = s.overlayPicture;
        if (!s.webAddress.trimmed().isEmpty()) href = s.webAddress + QFileInfo(s.overlayPicture).fileName();
        out << QStringLiteral("  <ScreenOverlay>") << QStringLiteral("  <name>ScreenOverlay</name>")
            << QStringLiteral("  <Icon><href>") + kmlEscape(href) + QStringLiteral("</href></Icon>")
            << QStringLiteral("   <overlayXY x=\"0\" y=\"1\" xunits=\"fraction\" yunits=\"fraction\"/>")
            << QStringLiteral("   <screenXY x=\"0\" y=\"1\" xunits=\"fraction\" yunits=\"fraction\"/>")
            << QStringLiteral("  </ScreenOverlay>");
    }
    out << QStringLiteral("  <open>0</open>");
    if (!all.isEmpty()) regionLines(out, all, s.minLodPixels);
    for (const KmlBlockLink& b : blocks) {
        out << QStringLiteral("  <NetworkLink>") << QStringLiteral("  <name>") + kmlEscape(b.key) + QStringLiteral("</name>");
        if (!b.box.isEmpty()) regionLines(out, b.box, s.minLodPixels);
        // onRegion makes the viewer fetch a block's file when its region comes into view, not all
        // files at once.
        out << QStringLiteral("  <Link>") << QStringLiteral("    <href>") + kmlEscape(b.href) + QStringLiteral("</href>")
            << QStringLiteral("    <viewRefreshMode>onRegion</viewRefreshMode>") << QStringLiteral("  </Link>")
            << QStringLiteral("  </NetworkLink>");
    }
    out << QStringLiteral("</Document>") << QStringLiteral("</kml>");
    return (out.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

KmlExportOutcome exportKml(DrawingState& d, const KmlExportSettings& s, const QString& projection) {
    KmlExportOutcome outcome;
    if (s.selectAllPoints) selectAll(d, true);
    // This is read before the split export replaces the selection, so it speaks of the points
    // selected for the export.
    outcome.orthogonalValues = hasOrthoPoints(d, true);
    KmlOptions o = optionsOf(s);

    if (!(s.region && s.networkLinks)) {
        const KmlResult r = writeKML(d, s.fileName, s.placeName, projection, o);
        outcome.written = r.written;
        outcome.error = r.error;
        if (r.written) {
            outcome.files << s.fileName;
            outcome.fileToOpen = s.fileName;
        }
        return outcome;
    }

    // The master file and one file per block.
    selectAll(d, true);
    GeoBox all;
    bool found = false;
    // Everything is selected at this point, so the box covers the whole drawing. With nothing
    // found it stays empty and the master gets no region.
    const Extents e = getSelectedExtents(d, found);
    if (found) {
        const TransformStatus st =
            kmlCornersToGeo(all.north, all.south, all.east, e.xmin, e.ymin, e.xmax, e.ymax, all.west, projection);
        if (st != TransformStatus::Ok) {
            outcome.error = TransformStatusMessage(st, projection, QStringLiteral("geo"));
            selectAll(d, false);
            return outcome;
        }
    }
    o.screenOverlayOn = false; // the master file shows it once
    const QFileInfo master(s.fileName);
    QList<KmlBlockLink> links;
    for (const QString& key : s.blockKeys) {
        // Without this the points of the block before would stay selected and be written into this
        // file too.
        selectAll(d, false);
        selectByBlock(d, key.toInt(), true);
        // For "out/map.kml" and key "12" this is "out/map_12.kml".
        const QString blockFile = master.path() + QLatin1Char('/') + master.completeBaseName() + QLatin1Char('_') + key +
                                  QStringLiteral(".kml");
        const KmlResult r = writeKML(d, blockFile, key, projection, o);
        if (!r.written) {
            // Block files already written stay on disk and in outcome.files, while written stays
            // false.
            outcome.error = r.error;
            selectAll(d, false);
            return outcome;
        }
        outcome.files << blockFile;
        const QString href =
            s.webAddress.trimmed().isEmpty() ? blockFile : s.webAddress + QFileInfo(blockFile).fileName();
        links.append({key, r.box, href});
    }
    selectAll(d, false);
    // The master comes last because it needs every block's box, and so it is not written when a
    // block fails.
    if (!writeBytes(s.fileName, kmlMasterDocument(s, all, links))) {
        outcome.error = QStringLiteral("Filen %1 kan ikke gemmes !").arg(s.fileName);
        return outcome;
    }
    outcome.files.prepend(s.fileName);
    outcome.written = true;
    outcome.fileToOpen = s.fileName;
    return outcome;
}

} // namespace kvp
