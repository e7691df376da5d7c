/*
 * Turns placed points into catalogue lines and the scene objects built from them. addPoint
 * collects points in the buffer and tells the caller whether the object is complete; finish then
 * checks for room, appends one line a point to the input list, has SceneBuilder build from those
 * lines and stores the snap points. The buffer, the running number lastPnr and the snap points
 * live on between calls. The other functions list and sort the drawable codes, rebuild the snap
 * points from the scene, place single point boxes and follow a terrain downhill.
 */
#include "viewer3d/core/drawing.h"

#include "common/data/cataloguelines.h"
#include "common/data/cellorder.h"
#include "common/data/codes.h"
#include "common/data/suitestate.h"
#include "common/data/textutil.h"
#include "platform/debuglog.h"
#include "viewer3d/core/objecttypes3d.h"
#include "viewer3d/core/sceneaxes.h"

#include <QFileInfo>

#include <array>
#include <cmath>

namespace kvp::viewer3d {

namespace {

bool oneOf(const QString& s, std::initializer_list<const char16_t*> words) {
    for (const char16_t* w : words)
        if (s == QStringView(w)) return true;
    return false;
}


// A name of "-" counts as no file, and so does a path that does not lead to an existing regular
// file.
bool hasFile(const table_data_3d& e) {
    const QString file = TrimBlanks(e.mat_filename);
    return !file.isEmpty() && file != u"-" && QFileInfo(file).isFile();
}

struct Need {
    SceneKind kind;
    int count;
};

// The lists the scene build fills from the drawn object's lines and how many objects each
// gets: what must be free before anything is written.
std::vector<Need> needs(const QString& drawType, const SceneModel& model, const Code3DTable& table, int row, int n,
                        const SceneBuildSettings& settings) {
    // drawType chooses the branch below, while the code's table type chooses the list. Without an
    // entry the type is empty and each branch ends at its plain kind: text, cube, polygon or line.
    const table_data_3d* e = row > 0 ? &table.entry(row) : nullptr;
    const QString type = e ? e->mat_type : QString();
    const bool textured = e && hasFile(*e);
    using K = SceneKind;
    if (IsTextDrawType(drawType))
        return {{type == u"3DTEXT" ? K::SpaceText : type == u"HUDTEXT" ? K::HUDText : K::Text, n}};
    // Types whose last digit is 0 make a separate object of each point, hence n places instead of
    // one.
    if (DrawTypeDigits(drawType).last == u'0') {
        if (type == u"SPHERE") return {{K::Sphere, n}};
        if (type == u"SPRITE") return {{K::Sprite, n}};
        if ((type == u"3DS" || type == u"3DSP") && textured) {
            if (type == u"3DSP")
                for (const SceneObject& m : model.list(K::FreeForm))
                    if (m.tag == row) return {{K::Proxy, n}};
            return {{K::FreeForm, n}};
        }
        return {{K::Cube, n}};
    }
    const int codeTexts = settings.showObjectCodes ? 1 : 0;
    if (DrawTypeDigits(drawType).last == u'8') {
        if (type == u"MESH") return {{K::Mesh, 1}};
        // A textured plane takes two places, one for each side. Without its file or its four
        // corners it is counted as an ordinary polygon.
        if (type == u"PLANE" && textured && n == 4) return {{K::Plane, 2}, {K::Text, codeTexts}};
        return {{K::Polygon, 1}, {K::Edge, settings.loadEdges ? 1 : 0}, {K::Text, codeTexts}};
    }
    if (type == u"PIPE" || type == u"SPIPE") return {{K::Pipe, 1}};
    if (type == u"ARROW") return {{K::Arrow, 1}};
    if (type == u"POINT") return {{K::PointCloud, 1}};
    return {{K::Line, 1}};
}

// The kinds whose hint names the object by its last point number.
bool namedByLastPoint(SceneKind k) {
    using K = SceneKind;
    return k == K::Line || k == K::Pipe || k == K::Arrow || k == K::Polygon || k == K::Plane || k == K::Mesh;
}

// Fields count from 0: "A|5|0" with field 1 and value "9" gives "A|9|0". A hint with too few
// fields comes back unchanged.
QString withField(const QString& hint, int field, const QString& value) {
    QStringList parts = hint.split(u'|');
    if (field >= parts.size()) return hint;
    parts[field] = value;
    return parts.join(u'|');
}

} // namespace

// Gives the geometry digit of the points before the last, the digit of the last point, and the
// kind that owns the snap points. A LINE of three points is thus written with 1, 1, 9 and an SLINE
// with 2, 2, 9; a single point gets only the last digit.
DrawDigits DrawTypeDigits(const QString& t) {
    if (t == u"LINE") return {u'1', u'9', SnapOwnerKind::Line};
    if (t == u"SLINE") return {u'2', u'9', SnapOwnerKind::Line};
    if (t == u"PIPE") return {u'1', u'9', SnapOwnerKind::Pipe};
    if (t == u"SPIPE") return {u'2', u'9', SnapOwnerKind::Pipe};
    if (t == u"POLYGON" || t == u"MESH") return {u'1', u'8', SnapOwnerKind::Area};
    if (t == u"PLANE") return {u'1', u'8', SnapOwnerKind::None};
    if (t == u"ARROW") return {u'1', u'9', SnapOwnerKind::Line};
    if (oneOf(t, {u"SPHERE", u"SPRITE", u"CUBE", u"3DS", u"3DSP"}) || IsTextDrawType(t))
        return {u'0', u'0', SnapOwnerKind::None};
    // An unknown type is written like a line but leaves no snap points.
    return {u'1', u'9', SnapOwnerKind::None};
}

bool IsTextDrawType(const QString& t) {
    return oneOf(t, {u"TEXT", u"3DTEXT", u"HUDTEXT"});
}

// Decides from the number of points already in the buffer. Lines, pipes and polygons never
// complete here, so the caller has to end them.
Completion CompletionRule(const QString& t, int count, DrawPath path, bool triangulate) {
    const bool target = path == DrawPath::Target;
    // A plane is done at three points because CompleteRectangle supplies the fourth.
    if ((t == u"PLANE" && count == 3) || (t == u"ARROW" && count == 2))
        return target ? Completion::FinishContinue : Completion::FinishLeave;
    if (count != 1) return Completion::None;
    if (t == u"3DS" || t == u"3DSP") return target ? Completion::FinishContinue : Completion::FinishKeep;
    if (!target) return Completion::None;
    // While triangulating, a cube does not end the object, so its points go on collecting in the
    // buffer.
    if (IsTextDrawType(t) || t == u"SPHERE" || t == u"SPRITE" || (t == u"CUBE" && !triangulate))
        return Completion::FinishContinue;
    return Completion::None;
}

// Makes a rectangle of three points by moving the second to the foot of the perpendicular from the
// third onto the first side. For (0,0,0), (4,0,0), (3,0,2), t is 12 / 16 = 0.75, the second corner
// becomes (3,0,0) and the fourth (0,0,2).
void CompleteRectangle(std::vector<DrawPoint>& p) {
    if (p.size() != 3) return;
    // Copies, since p[1] is overwritten and push_back may move the elements.
    const DrawPoint a = p[0], b = p[1], c = p[2];
    const double ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
    const double len2 = ux * ux + uy * uy + uz * uz;
    // When the first two points coincide there is no side to project onto, and dividing by len2
    // would fail. The foot stays at the first point and the fourth corner falls on the third.
    DrawPoint foot = a;
    if (len2 > 0) {
        const double t = ((c.x - a.x) * ux + (c.y - a.y) * uy + (c.z - a.z) * uz) / len2;
        foot = {float(a.x + t * ux), float(a.y + t * uy), float(a.z + t * uz)};
    }
    p[1] = foot;
    p.push_back({a.x + c.x - foot.x, a.y + c.y - foot.y, a.z + c.z - foot.z});
}

bool IsDrawableType(const QString& k) {
    return oneOf(k, {u"SPHERE", u"CUBE", u"LINE", u"SLINE", u"ARROW", u"POLYGON", u"3DS", u"3DSP", u"PIPE", u"SPIPE",
                     u"SPRITE", u"PLANE", u"HUDTEXT", u"TEXT", u"3DTEXT"});
}

// Lists all rows up to the last drawable one, including undrawable rows between, so row i is table
// slot i + 1 until the rows are sorted. With only slots 1 and 4 drawable there are four rows; with
// none there are no rows.
std::vector<DrawCodeRow> DrawableCodeRows(const Code3DTable& table) {
    int last = 0;
    for (int i = 1; i <= table.count(); ++i)
        if (IsDrawableType(table.entry(i).mat_type)) last = i;
    std::vector<DrawCodeRow> rows;
    rows.reserve(std::size_t(last));
    for (int i = 1; i <= last; ++i) {
        const table_data_3d& e = table.entry(i);
        rows.push_back({TrimBlanks(e.mat_code), TrimBlanks(e.mat_theme), KeywordToTypeName(e.mat_type)});
    }
    return rows;
}

void SortCodeRows(std::vector<DrawCodeRow>& rows, int column) {
    auto cell = [column](const DrawCodeRow& r) -> const QString& {
        return column == 1 ? r.theme : column == 2 ? r.typeName : r.code;
    };
    // Neighbours swapped in passes: the cell order need not be transitive across numbers and
    // texts, so no sort that relies on it; the pass limit bounds the work whatever the cells.
    const std::size_t passes = rows.size() + 1000;
    for (std::size_t pass = 0; pass < passes; ++pass) {
        bool swapped = false;
        // Only a strictly greater cell is swapped, so rows with equal cells keep their order.
        for (std::size_t i = 1; i < rows.size(); ++i)
            if (CompareGridCells(cell(rows[i - 1]), cell(rows[i])) > 0) {
                std::swap(rows[i - 1], rows[i]);
                swapped = true;
            }
        if (!swapped) break;
    }
}

Completion DrawingState::addPoint(DrawPoint p, float heightFactor, DrawPath path) {
    // The point is raised before it is stored, so the buffer and the last placed point both hold
    // the raised height.
    p.y += float(drawDeltaZ * heightFactor);
    buffer.push_back(p);
    m_lastPlaced = p;
    m_placedAny = true;
    const Completion c = CompletionRule(drawType, int(buffer.size()), path, triangulate);
    // The fourth corner has to be in the buffer before finish runs, as finish builds nothing from
    // a plane with fewer than four points.
    if (c != Completion::None && drawType == u"PLANE") CompleteRectangle(buffer);
    return c;
}

// Compares only the horizontal position, so a change of height alone does not count as a move.
// Before the first point is placed the answer is true.
bool DrawingState::targetMoved(float x, float z) const {
    return !m_placedAny || std::fabs(x - m_lastPlaced.x) > 0.01f || std::fabs(z - m_lastPlaced.z) > 0.01f;
}

// Works in a fixed order: take the points, check for room, write lines, build, then fix hints and
// snap points. The lines come before the objects because the builder reads them, and they are
// taken back when nothing is built from them.
FinishResult DrawingState::finish(DrawTarget& t) {
    FinishResult result;
    if (!drawMode || buffer.empty()) return result;
    platform::logWrite(QStringLiteral("objkode ") + drawCode);
    platform::logWrite(QStringLiteral("objType ") + drawType);
    // The buffer is emptied before any check, so the points are gone even when the object is
    // refused, and the next object starts afresh.
    const std::vector<DrawPoint> points = std::move(buffer);
    buffer.clear();
    const int n = int(points.size());
    // An arrow needs both ends and a plane its four corners; fewer build nothing, so no lines.
    if ((drawType == u"ARROW" && n < 2) || (drawType == u"PLANE" && n < 4)) return result;

    const QString code = TrimBlanks(drawCode);
    const int row = t.table.findCode(code);
    // Checked before a number is used or a line written, so a refusal leaves the input list and
    // lastPnr as they were.
    for (const Need& need : needs(drawType, t.model, t.table, row, n, t.settings))
        if (need.count > 0 && t.model.count(need.kind) + need.count > KindCapacity(need.kind)) {
            result.message = tooManyObjectsMessage;
            return result;
        }

    const DrawDigits digits = DrawTypeDigits(drawType);
    const bool texts = IsTextDrawType(drawType);
    const bool exchanged = suite().axisOrder == u"NE";
    // Kept for the case where nothing is built, so that the numbers used below can be given back.
    const QString lastBefore = lastPnr;
    const int first = int(t.inputList.size());
    std::vector<QString> numbers;
    for (int i = 0; i < n; ++i) {
        const DrawPoint& p = points[std::size_t(i)];
        lastPnr = NextFreeCode(lastPnr);
        numbers.push_back(lastPnr);
        WorldPosition w;
        // When the conversion fails with the project's axis order it is repeated with "NW", so the
        // point still gets a line.
        if (!ScreenToWorld(t.frame, t.settings.axisOrder, p.x, p.z, p.y, w))
            ScreenToWorld(t.frame, QStringLiteral("NW"), p.x, p.z, p.y, w);
        // The record formatters take (easting, northing) and exchange them under "NE".
        const double easting = exchanged ? w.second : w.first, northing = exchanged ? w.first : w.second;
        if (texts) {
            TextFields f;
            f.code = MakePktnr(code, u'0', QChar());
            f.y = easting, f.x = northing, f.z = w.height;
            f.angle = drawType == u"HUDTEXT" ? 0 : textRotation;
            f.size = textSize;
            f.just = 7;
            f.text = text;
            t.inputList << FormatTextRecord(f);
        } else {
            PointFields f;
            f.number = lastPnr;
            // Only the last point gets the closing digit; for a single point, i + 1 == n holds at
            // once.
            f.code = MakePktnr(code, i + 1 == n ? digits.last : digits.middle, QChar());
            f.origin = QStringLiteral("NEW");
            f.y = easting, f.x = northing, f.z = w.height;
            t.inputList << FormatPointRecordFixed(f);
        }
    }

    // New objects are recognised by position: whatever lies past a list's old count was made by
    // this build. A list going from 3 to 5 objects yields the indexes 3 and 4.
    std::array<int, sceneKindCount> before{};
    for (int k = 0; k < sceneKindCount; ++k) before[std::size_t(k)] = t.model.count(SceneKind(k));
    // An arrow's snap points have the owner kind Line, but its position must be counted in the
    // arrow list.
    const SceneKind snapList = drawType == u"ARROW"                   ? SceneKind::Arrow
                               : digits.snap == SnapOwnerKind::Pipe ? SceneKind::Pipe
                               : digits.snap == SnapOwnerKind::Area ? SceneKind::Polygon
                                                                    : SceneKind::Line;
    // Read before the build, this is the one-based position that the next object in the list will
    // take.
    const int owner = t.model.count(snapList) + 1;
    SceneBuilder builder(t.model, t.table, t.frame, t.settings, t.terrain);
    builder.build(t.inputList, first);
    for (int k = 0; k < sceneKindCount; ++k)
        for (int i = before[std::size_t(k)]; i < t.model.count(SceneKind(k)); ++i)
            result.objects.push_back({SceneKind(k), i});
    if (result.objects.empty()) {
        // No line without its object.
        while (t.inputList.size() > first) t.inputList.removeLast();
        lastPnr = lastBefore;
        return result;
    }
    // The second hint field is set to the number of the last point written, so objects of several
    // points are named by their end.
    for (const ObjectRef& ref : result.objects) {
        SceneObject* o = t.model.object(ref);
        if (o && namedByLastPoint(ref.kind) && !o->hint.isEmpty()) o->hint = withField(o->hint, 1, lastPnr);
    }
    if (digits.snap != SnapOwnerKind::None)
        for (int i = 0; i < n && int(snapPoints.size()) < snapPointCapacity; ++i)
            snapPoints.push_back({numbers[std::size_t(i)], owner, digits.snap, i + 1, points[std::size_t(i)]});
    firstRecordLine = first;
    result.written = true;
    result.firstLine = first;
    result.lineCount = n;
    return result;
}

// Rebuilds the list from the scene. The stored number is a fixed label for the kind, not a point
// number.
void DrawingState::resetSnapPoints(const SceneModel& model) {
    snapPoints.clear();
    const struct {
        SceneKind list;
        SnapOwnerKind kind;
        const char* number;
    } owners[] = {{SceneKind::Polygon, SnapOwnerKind::Area, "SnapPoly"},
                  {SceneKind::Line, SnapOwnerKind::Line, "SnapLine"},
                  {SceneKind::Pipe, SnapOwnerKind::Pipe, "SnapPipe"}};
    for (const auto& o : owners) {
        const auto& list = model.list(o.list);
        for (std::size_t n = 0; n < list.size(); ++n) {
            // Skipped objects still count in n, so the owner number remains the object's position
            // in its list.
            if (list[n].deleted() || list[n].generated) continue;
            for (std::size_t k = 0; k < list[n].nodes.size(); ++k) {
                // Ends the whole rebuild, not just this list: when space runs out, areas have gone
                // in before lines, and lines before pipes.
                if (int(snapPoints.size()) >= snapPointCapacity) return;
                const SceneNode& node = list[n].nodes[k];
                snapPoints.push_back({QString::fromLatin1(o.number), int(n) + 1, o.kind, int(k), {node.x, node.y, node.z}});
            }
        }
    }
}

ObjectRef AddPointBox(SceneModel& model, const Code3DTable& table, const SceneBuildSettings& settings,
                      const QString& code, const QString& number, int firstRecordLine, DrawPoint at) {
    SceneObject* o = model.append(SceneKind::Cube);
    if (!o) return {};
    const int row = table.findCode(code);
    const table_data_3d* e = row > 0 ? &table.entry(row) : nullptr;
    // Taken after the append, so it is the box's one-based position. The hint uses it as it is,
    // while the returned reference takes one less.
    const int position = model.count(SceneKind::Cube);
    o->code = TrimBlanks(code);
    o->tag = row;
    o->visible = true;
    o->pickable = true;
    o->scale = settings.pointScale * (e && e->mat_scale > 0.001f ? e->mat_scale : 1.f);
    o->hint = o->code + u'|' + number + u'|' + QString::number(firstRecordLine) + QStringLiteral("|1|") +
              KindClassName(SceneKind::Cube) + u'|' + QString::number(position);
    SceneNode node;
    node.x = at.x, node.y = at.y, node.z = at.z;
    node.record.number = number;
    o->nodes = {node};
    return {SceneKind::Cube, position - 1};
}

// Follows the steepest way down: each step looks at the current place and the 24 places within two
// units of it in x and z, and moves to the lowest. The boxes therefore run from high to low.
std::vector<DrawPoint> DownhillWalk(const std::function<float(float, float)>& height, float noData, float x, float z) {
    std::vector<DrawPoint> boxes;
    // The first place must lie below this value too; a start whose surroundings are all at 9999 or
    // higher gives no boxes.
    float previous = 9999;
    // Each step goes strictly lower, so a grid ends the walk; the bound keeps a height function
    // without a bottom from walking for ever.
    for (int step = 0; step < 100000; ++step) {
        bool found = false;
        DrawPoint best;
        auto consider = [&](int dx, int dz) {
            const float px = x + float(dx), pz = z + float(dz), h = height(px, pz);
            // Strict comparisons let the first place considered win a tie and leave out a height
            // that is not a number.
            if (h < previous && (!found || h < best.y)) {
                found = true;
                best = {px, h, pz};
            }
        };
        consider(0, 0);
        for (int dx = -2; dx <= 2; ++dx)
            for (int dz = -2; dz <= 2; ++dz)
                if (dx != 0 || dz != 0) consider(dx, dz);
        if (!found) break;
        boxes.push_back(best);
        // The test comes after the push, so the final box is kept, even at the noData height.
        // Heights 50, 48 and 47.995 give three boxes, and the drop of 0.005 then ends the walk.
        if (std::fabs(best.y - noData) < 0.01f || std::fabs(best.y - previous) < 0.01f) break;
        previous = best.y;
        x = best.x;
        z = best.z;
    }
    return boxes;
}

} // namespace kvp::viewer3d
