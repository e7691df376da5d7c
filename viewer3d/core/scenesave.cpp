/*
 * Turns the scene model into catalogue lines, writes them to disk, and gives the lines of the
 * set-up file. SceneCatalogueLines puts two header lines first, then passes the objects kind by
 * kind to a Writer, which appends formatted records to the same list. Each object must first pass
 * written(). Positions go from scene to world and then into the formatter's x and y, while
 * multi-polygons and meshes skip that path and are copied from inputList. The file itself is
 * touched only by WriteSceneCatalogue.
 */
#include "viewer3d/core/scenesave.h"

#include "common/data/cataloguelines.h"
#include "common/data/codes.h"
#include "common/data/numformat.h"
#include "common/data/suitestate.h"
#include "common/data/textutil.h"
#include "platform/textfile.h"
#include "viewer3d/core/objecttypes3d.h"
#include "viewer3d/core/sceneaxes.h"

#include <cmath>

namespace kvp::viewer3d {

namespace {

// Keeps references to the frame, the options and the output list, so all three must outlive it.
// The running number lives here too, so one Writer has to serve a whole save for the numbers to go
// on from one kind to the next.
class Writer {
public:
    Writer(const SceneFrame& frame, const SceneSaveOptions& options, QStringList& out)
        : m_frame(frame), m_options(options), m_out(out) {}

    // One point record of node n of an object of code, with geometry digit.
    void point(const QString& code, QChar digit, const SceneNode& n, const double* overrideExtras = nullptr,
               bool longForm = false) {
        PointFields f;
        f.number = n.record.number.isEmpty() ? next() : n.record.number;
        f.code = MakePktnr(code, digit, QChar());
        const WorldPosition w = world(n.x, n.y, n.z);
        place(w.first, w.second, f.y, f.x);
        f.z = w.height;
        f.origin = n.record.origin.isEmpty() ? QStringLiteral("-") : n.record.origin;
        f.r1 = n.record.r1, f.r2 = n.record.r2, f.r3 = n.record.r3, f.r4 = n.record.r4;
        f.i1 = n.record.i1, f.i2 = n.record.i2, f.i3 = n.record.i3;
        // Values taken from the object replace those of the record it was read from. The array
        // needs three entries, or four with longForm, as the fourth is read only then.
        if (overrideExtras) {
            f.r1 = overrideExtras[0], f.r2 = overrideExtras[1], f.r3 = overrideExtras[2];
            if (longForm) f.r4 = overrideExtras[3];
        }
        m_out << FormatPointRecordFixed(f);
    }

    // The first node alone gives the position; a text without nodes has none and writes nothing.
    void text(const SceneObject& o) {
        if (o.nodes.empty()) return;
        TextFields f;
        f.code = MakePktnr(o.code, u'0', QChar());
        const SceneNode& n = o.nodes.front();
        const WorldPosition w = world(n.x, n.y, n.z);
        place(w.first, w.second, f.y, f.x);
        f.z = w.height;
        f.angle = o.angle;
        f.size = o.size;
        f.just = o.just;
        f.text = o.text;
        m_out << FormatTextRecord(f);
    }

private:
    QString next() {
        m_number = NextFreeCode(m_number);
        return m_number;
    }
    WorldPosition world(float x, float y, float z) const {
        WorldPosition w;
        if (!ScreenToWorld(m_frame, m_options.axisOrder, x, z, y, w))
            ScreenToWorld(m_frame, QStringLiteral("NW"), x, z, y, w);
        // A node that had no height keeps none.
        if (IsUndef(y)) w.height = undefReal;
        return w;
    }
    // The formatters take (easting, northing) and exchange them under the project's "NE".
    void place(double first, double second, double& y, double& x) const {
        // The project's axis order decides here, whereas world() uses the one in the save options.
        // First 100 and second 200 become x 100, y 200 under NE, and x 200, y 100 otherwise.
        if (suite().axisOrder == u"NE") x = first, y = second;
        else y = first, x = second;
    }

    const SceneFrame& m_frame;
    const SceneSaveOptions& m_options;
    QStringList& m_out;
    QString m_number = QStringLiteral("0");
};

// Generated objects stay out because building the saved lines makes them again; saving them too
// would double them.
bool written(const SceneObject& o, const SceneSaveOptions& options) {
    return !o.deleted() && !o.generated && (o.visible || options.saveInVisible);
}

} // namespace

QString SceneHeaderLine1(const QDate& date, const QTime& time) {
    return QStringLiteral(" 8 1==> ") + QStringLiteral("Kvp 3D").leftJustified(30, u' ', true) +
           QStringLiteral(" , Katalog oprettet: ") + TodayStr(date) + u',' + NowTimeStr(time);
}

QStringList SceneCatalogueLines(const SceneModel& model, const Code3DTable&, const SceneFrame& frame,
                                const QStringList& inputList, const SceneSaveOptions& options) {
    QStringList out;
    out << SceneHeaderLine1(options.date.isNull() ? QDate::currentDate() : options.date,
                            options.time.isNull() ? QTime::currentTime() : options.time);
    // Job and journal are padded or cut to exactly 23 and 8 characters, so the fields after them
    // keep their columns: the journal label follows 16 + 23 = 39 characters. The initials come
    // last and need no padding.
    out << QStringLiteral(" 8 2==> Opgave: ") + options.job.leftJustified(23, u' ', true) +
               QStringLiteral(", Jnr.: ") + options.journal.leftJustified(8, u' ', true) + QStringLiteral(", Init.: ") +
               TrimBlanks(options.initials);
    Writer w(frame, options, out);
    using K = SceneKind;
    for (K kind : {K::Text, K::HUDText, K::SpaceText})
        for (const SceneObject& o : model.list(kind))
            if (written(o, options)) w.text(o);
    for (K kind : {K::Cube, K::Sphere})
        for (const SceneObject& o : model.list(kind))
            if (written(o, options) && !o.nodes.empty()) w.point(o.code, u'0', o.nodes.front());
    for (K kind : {K::FreeForm, K::Proxy, K::Sprite})
        for (const SceneObject& o : model.list(kind))
            if (written(o, options) && !o.nodes.empty()) {
                // For these kinds the extra reals carry the object's direction in r1 to r3 and its
                // scale in r4.
                const double extras[4] = {o.direction[0], o.direction[1], o.direction[2], o.scale};
                w.point(o.code, u'0', o.nodes.front(), extras, true);
            }
    // Digit 9 ends the run; the nodes before it get 2 on a spline and 1 otherwise. A plain line of
    // three nodes gives 1, 1, 9, and a single node just 9.
    for (K kind : {K::Line, K::Pipe, K::Arrow})
        for (const SceneObject& o : model.list(kind))
            if (written(o, options))
                for (std::size_t i = 0; i < o.nodes.size(); ++i)
                    w.point(o.code, i + 1 == o.nodes.size() ? u'9' : o.spline ? u'2' : u'1', o.nodes[i]);
    for (const SceneObject& o : model.list(K::Polygon))
        if (written(o, options)) {
            // objects39: the closing copy of the first point that the build added (it stands for
            // the same line) is no record of the catalogue; the area closes without it.
            std::size_t n = o.nodes.size();
            if (n > 3 && o.nodes[n - 1].record.line >= 0 && o.nodes[n - 1].record.line == o.nodes[0].record.line) --n;
            for (std::size_t i = 0; i < n; ++i) w.point(o.code, i + 1 == n ? u'8' : u'1', o.nodes[i]);
        }
    auto corners = [&w](const SceneObject& o) {
        // The four corners round the rectangle, the last closing the area.
        for (std::size_t i = 0; i < o.nodes.size() && i < 4; ++i)
            w.point(o.code, i == 3 ? u'8' : u'1', o.nodes[i]);
    };
    for (const SceneObject& o : model.list(K::Plane))
        if (written(o, options)) corners(o);
    // The shadow plane is held outside the lists, so the loop over planes does not reach it.
    if (model.hasShadowPlane && written(model.shadowPlane, options)) corners(model.shadowPlane);
    for (const SceneObject& o : model.list(K::PointCloud))
        if (written(o, options))
            for (std::size_t i = 0; i < o.nodes.size(); ++i) {
                const uint32_t c = i < o.colours.size() ? o.colours[i] : noPointColour;
                const NodeRecord& r = o.nodes[i].record;
                // A point without a colour, or with both r1 and r2 defined, keeps its own extras.
                // Otherwise the three low bytes of the colour go into r1 to r3, lowest first:
                // 65280 gives 0, 255, 0.
                if (c == noPointColour || (!IsUndef(r.r1) && !IsUndef(r.r2))) {
                    w.point(o.code, o.path ? (i + 1 == o.nodes.size() ? u'9' : u'1') : u'0', o.nodes[i]);
                } else {
                    const double extras[3] = {double(c & 255u), double((c >> 8) & 255u), double((c >> 16) & 255u)};
                    w.point(o.code, o.path ? (i + 1 == o.nodes.size() ? u'9' : u'1') : u'0', o.nodes[i], extras);
                }
            }
    // Faces with holes and meshes: the lines they were read from, as they were.
    for (K kind : {K::MultiPolygon, K::Mesh, K::MeshGroup})
        for (const SceneObject& o : model.list(kind))
            if (written(o, options))
                for (int line : o.sourceLines)
                    if (line >= 0 && line < inputList.size()) out << inputList[line];
    return out;
}

// message is set on each call, whatever the outcome, so the return value is what tells success.
bool WriteSceneCatalogue(const QString& name, const QStringList& lines, QString& message) {
    platform::WriteOptions options;
    options.backup = true;
    const platform::FileError error = platform::writeTextFile(name, lines, options);
    message = platform::fileErrorMessage(error, name);
    return error == platform::FileError::None;
}

// ReadSetupLines finds each value by its position, so the order is fixed and an empty field must
// still take up its line.
QStringList SceneSetupLines(const StartValues& start) {
    return {start.projectFolder,
            start.gridFile,
            start.drapeFile,
            start.pointFile,
            FormatCoord(start.startX),
            FormatCoord(start.startY),
            FormatReal12(start.startZ),
            FormatCoord(start.boxWidth),
            FormatCoord(start.boxHeight),
            start.codeFile3D};
}

} // namespace kvp::viewer3d
