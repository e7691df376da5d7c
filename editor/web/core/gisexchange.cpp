/*
 * Turns files into import rows and reads those rows into the drawing, and turns the selected codes
 * into export rows and writes them out. The code table of suite() is the state shared by both
 * directions: import looks codes up in it and appends rows, export takes geometry, description and
 * layer name from it. Rows are plain values, so a window can change them between rowsForFiles and
 * runGisImport, or between exportRowsOfSelection and runGisExport. Reading and writing the layers
 * themselves is left to getShapeFile and putShapeFile.
 */
#include "editor/web/core/gisexchange.h"

#include "common/data/codes.h"
#include "common/data/codetable.h"
#include "common/data/suitestate.h"
#include "editor/procedures/codeattributes.h"
#include "editor/procedures/commandservices.h"
#include "editor/procedures/drawingservices.h"

#include <QDir>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace kvp::ogr {

namespace {

// The caller adds one before it tries a number, so code length 3 starts from 100 and tries 101
// first. Lengths 0 and 1 both start from 1.
int firstCodeCounter() { return int(std::pow(10.0, std::max(0, suite().codeLength - 1))); }

// Row 0 serves as the template and the codes stand in rows 1 to codeCount, hence the increment
// before the store. A null feature keeps the template's feature name, while an empty but non-null
// one replaces it. When the table is full nothing is added and the caller is not told.
void appendCodeRow(const QString& code, const QString& feature, const QString& description) {
    SuiteTables& s = suite();
    if (s.codeCount >= maxCodes) return;
    table_type t = s.codeTable[0];
    t.kode = code;
    t.vis = true;
    if (!feature.isNull()) t.feature = feature;
    t.beskriv = description;
    s.codeTable[std::size_t(++s.codeCount)] = t;
    s.codeTableChanged = true;
}

// Deleted objects do not hold on to their group number. An empty drawing gives 0, so the first
// import goes into group 1.
int32_t maxGroupOf(const DrawingState& d) {
    int32_t g = 0;
    for (const punkttype* p = d.pointHead; p; p = p->next)
        if (!p->slettet) g = std::max(g, p->grp);
    for (const txt_type* t = d.textHead; t; t = t->next)
        if (!t->slettet) g = std::max(g, t->grp);
    return g;
}

} // namespace

std::optional<QList<GisImportRow>>
rowsForFiles(const QStringList& files, bool updateCodeTable,
             const std::function<std::optional<QStringList>(const QString& file, const QStringList& layers)>&
                 chooseLayers) {
    // All choices are made before any code is given out, so stopping at a later file leaves the
    // code table unchanged.
    QList<QPair<QString, QString>> pairs; // (layer, file)
    for (const QString& file : files) {
        bool ok = false;
        QStringList layers = getShapeLayers(file, ok);
        if (!ok || layers.isEmpty()) continue;
        if (layers.size() > 1) {
            layers.sort();
            const std::optional<QStringList> chosen = chooseLayers(file, layers);
            if (!chosen) return std::nullopt;
            layers = *chosen;
        }
        for (const QString& l : layers) pairs.append({l, file});
    }
    QList<GisImportRow> rows;
    // One counter runs through all layers, so new layers get different numbers even when no row is
    // added to the table. With code length 3 and 101 in use, two unknown layers get 102 and 103.
    int counter = firstCodeCounter();
    for (const auto& [layer, file] : pairs) {
        GisImportRow r;
        ShapeFileInfo info;
        getShapeFileInfo(file, layer, info);
        r.dsName = file;
        r.layer = layer;
        r.driver = info.driver;
        r.geometryType = info.geometryType;
        r.count = info.count;
        bool found = false;
        const int row = findCodeByFeature(layer, found);
        if (found) {
            r.code = suite().codeTable[std::size_t(row)].kode.trimmed();
        } else {
            do {
                ++counter;
                FindCode(QString::number(counter), found);
            } while (found);
            r.code = QString::number(counter);
            if (updateCodeTable) appendCodeRow(r.code, layer.trimmed(), layer.trimmed());
        }
        rows.append(r);
    }
    SortCodeTable(1, suite().codeCount);
    return rows;
}

int runGisImport(DrawingState& d, const QList<GisImportRow>& rows, const GisImportSettings& settings,
                 bool* attributeDataLoaded) {
    int added = 0;
    int32_t maxGroup = maxGroupOf(d);
    for (const GisImportRow& r : rows) {
        if (r.dsName.trimmed().isEmpty()) continue;
        ImportOptions o = settings.options;
        o.driver = r.driver;
        o.code = r.code.trimmed();
        o.originFromAttribute = r.originFromAttribute;
        o.originField = r.originField;
        o.heightFromAttribute = r.heightFromAttribute;
        o.heightField = r.heightField;
        o.attributeFilter = r.useFilter ? r.filter : QString();
        // New points take the drawing's current group, which is set for this one read and put back
        // to 0 after it.
        d.curGrp = maxGroup + 1;
        const int n = getShapeFile(d, r.dsName.trimmed(), r.layer.trimmed(), o, attributeDataLoaded);
        d.curGrp = 0;
        // The group number moves on only when points were added, so a layer that gives none leaves
        // no gap: with 4 as the highest group, an empty layer followed by a full one puts the full
        // one in group 5.
        if (n > 0) {
            added += n;
            ++maxGroup;
        }
        bool found = false;
        FindCode(o.code, found);
        if (!found && !o.code.isEmpty()) {
            // The description is the data source with its password removed, as a connection text
            // can hold one and the code table is kept and shown elsewhere.
            appendCodeRow(o.code, QString(), withoutPassword(r.dsName));
            SortCodeTable(1, suite().codeCount);
        }
    }
    SortCodeTable(1, suite().codeCount);
    // Comes after the last sort, so the attributes are refreshed from the table in its final
    // order.
    refreshCodeAttributes(d);
    return added;
}

QString extensionOf(const QString& driver) {
    if (driver == QLatin1String("GML")) return QStringLiteral(".gml");
    if (driver == QLatin1String("GeoJSON")) return QStringLiteral(".json");
    if (driver == QLatin1String("GPKG")) return QStringLiteral(".gpkg");
    return QStringLiteral(".shp");
}

QList<GisExportRow> exportRowsOfSelection(const DrawingState& d) {
    // The set removes repeats and sorts the codes as text, so 100 comes before 20.
    std::set<QString> codes;
    for (const punkttype* p = d.pointHead; p; p = p->next)
        if (p->selected && !p->slettet) codes.insert(PktnrBase(p->pkode).trimmed());
    for (const txt_type* t = d.textHead; t; t = t->next)
        if (t->selected && !t->slettet) codes.insert(PktnrBase(t->pkode).trimmed());
    static const QStringList geometries{QStringLiteral("Ingen"), QStringLiteral("Punkt"), QStringLiteral("Linje"),
                                        QStringLiteral("Flade")};
    QList<GisExportRow> rows;
    for (const QString& c : codes) {
        GisExportRow r;
        r.code = c;
        bool found = false;
        const int i = FindCode(c, found);
        // A code missing from the table borrows the geometry of row 0, but its description and
        // feature name stay empty.
        const table_type& t = suite().codeTable[std::size_t(found ? i : 0)];
        if (found) {
            r.description = t.beskriv.trimmed();
            // A feature name of ten dashes counts as none, which lets the export name the layer by
            // its code.
            r.feature = t.feature.trimmed() == QLatin1String("----------") ? QString() : t.feature.trimmed();
        }
        r.geometry = geometries.value(std::clamp(int(t.geomType), 0, 3));
        rows.append(r);
    }
    return rows;
}

bool runGisExport(DrawingState& d, const QList<GisExportRow>& rows, const GisExportSettings& settings) {
    if (rows.isEmpty()) {
        commandServices().info_win(QStringLiteral("Konvertering afsluttet..."));
        return true;
    }
    std::map<QString, QString> fileCodes; // data source written in this run -> its code
    for (const GisExportRow& r : rows) {
        const QString code = r.code.trimmed();
        const QString layer = safeFileComponent(r.feature, code);
        const QString ds = QDir(settings.folder).filePath(layer + extensionOf(settings.driver));
        int kind = 0;
        if (r.geometry == QLatin1String("Punkt")) kind = 1;
        else if (r.geometry == QLatin1String("Linje"))
            kind = 7;
        else if (r.geometry == QLatin1String("Flade"))
            kind = 10;
        // The base kinds are 1, 7 and 10, and the 3D form of each is the next number: Linje with
        // threeD gives 8. The row is passed over before that step, since 0 raised to 1 would pass
        // for a point.
        if (kind == 0) {
            dialogServices().ShowError(QStringLiteral("Geometritype skal angives (Punkt, Linje, Flade)"));
            continue;
        }
        if (settings.threeD) ++kind;
        // The cleaned path is the key, so two spellings of one path, such as a/./b.shp and
        // a/b.shp, count as the same file.
        const QString key = QDir::cleanPath(ds);
        if (const auto it = fileCodes.find(key); it != fileCodes.end()) {
            // One file per code: a second code would overwrite or mix into the first one's layer.
            dialogServices().ShowError(QStringLiteral("Kode %1 eksporteres ikke: %2 er allerede skrevet for kode %3")
                                           .arg(code, ds, it->second));
            continue;
        }
        ExportOptions o = settings.fields;
        o.code = code;
        o.dsName = ds;
        o.layer = layer;
        o.driver = settings.driver;
        o.kind = kind;
        o.mode = WriteMode::Overwrite;
        if (!settings.overwriteAlways) {
            bool ok = false;
            const QStringList layers = getShapeLayers(ds, ok);
            if (ok && layers.contains(layer)) {
                dialogServices().ShowError(QStringLiteral("Layer ") + layer + QStringLiteral(" findes."));
                const int choice = commandServices().chooseItem(
                    {QStringLiteral("Afbryd"), QStringLiteral("Overskriv"), QStringLiteral("Append")}, 0);
                // Closing the choice counts as Afbryd. Files written for earlier rows stay as they
                // are.
                if (choice != 1 && choice != 2) return false;
                if (choice == 2) o.mode = WriteMode::Append;
            }
        }
        // Noted only for a row that goes on to the write, so a row passed over for its geometry
        // does not block the file name for a later code.
        fileCodes[key] = code;
        putShapeFile(d, o);
    }
    commandServices().info_win(QStringLiteral("Konvertering afsluttet..."));
    return true;
}

} // namespace kvp::ogr
