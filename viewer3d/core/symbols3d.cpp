/*
 * Turns a symbol placed in the viewer into three linked records: a point line in inputList, a row
 * in the 3D code table and a FreeForm object in the scene. StoreSymbol ties them together by
 * storing the line index in the object's node and the table row in its tag. SymbolAxesOf supplies
 * the direction and up vectors that these records carry. The remaining functions check a model
 * file's suffix and propose a code.
 */
#include "viewer3d/core/symbols3d.h"

#include "common/data/cataloguelines.h"
#include "common/data/codes.h"
#include "common/data/suitestate.h"
#include "common/data/textutil.h"
#include "platform/messages.h"
#include "viewer3d/core/objecttypes3d.h"

#include <QFileInfo>

#include <cmath>

namespace kvp::viewer3d {

namespace {

using Vec = std::array<double, 3>;

// The three rotations take radians and are right-handed: a positive quarter turn takes y to z
// here, z to x in rotateY and x to y in rotateZ.
Vec rotateX(const Vec& v, double a) {
    return {v[0], v[1] * std::cos(a) - v[2] * std::sin(a), v[1] * std::sin(a) + v[2] * std::cos(a)};
}
Vec rotateY(const Vec& v, double a) {
    return {v[0] * std::cos(a) + v[2] * std::sin(a), v[1], -v[0] * std::sin(a) + v[2] * std::cos(a)};
}
Vec rotateZ(const Vec& v, double a) {
    return {v[0] * std::cos(a) - v[1] * std::sin(a), v[0] * std::sin(a) + v[1] * std::cos(a), v[2]};
}

std::array<float, 3> rounded(const Vec& v) {
    // Whole turns give exact axes, not 1e-17 residues in the saved line.
    auto r = [](double x) { return float(std::fabs(x) < 1e-9 ? 0 : x); };
    return {r(v[0]), r(v[1]), r(v[2])};
}

} // namespace

// Judges by the suffix alone; the file is not opened.
bool KnownSymbolFile(const QString& file) {
    const QString ext = QFileInfo(file).suffix().toUpper();
    return ext == u"3DS" || ext == u"OBJ" || ext == u"GLB" || ext == u"PLY" || ext == u"STL";
}

QString NewSymbolCode(const Code3DTable& table) {
    return table.count() > 0 ? CheckCodeNumber(QStringLiteral("100"), table) : QStringLiteral("100");
}

SymbolAxes SymbolAxesOf(double turn, double pitch, double roll) {
    const double t = turn * M_PI / 180, p = pitch * M_PI / 180, r = roll * M_PI / 180;
    // The order matters: roll about z first, then pitch about x, then turn about y. Roll therefore
    // leaves the direction (0, 0, 1) unchanged and moves up alone. A turn of 90 takes the
    // direction to (1, 0, 0) and keeps up at (0, 1, 0).
    auto turned = [&](const Vec& v) { return rotateY(rotateX(rotateZ(v, r), p), t); };
    return {rounded(turned({0, 0, 1})), rounded(turned({0, 1, 0}))};
}

std::optional<StoredSymbol> StoreSymbol(SceneModel& model, Code3DTable& table, QStringList& inputList,
                                        const SceneFrame& frame, const QString& axisOrder,
                                        const PlacedSymbol& symbol) {
    // Tested before anything changes, so a full list leaves the table and inputList untouched. The
    // pointer from append further down is used without a check and relies on this.
    if (model.full(SceneKind::FreeForm)) return std::nullopt;
    const QString code = TrimBlanks(symbol.code), number = TrimBlanks(symbol.number);
    StoredSymbol stored;

    // The point line at the symbol's catalogue position, its axes and scale as the save writes them.
    WorldPosition w;
    // Scene y is the height, so z is passed before y. If the conversion fails for the given axis
    // order, it is repeated with "NW".
    if (!ScreenToWorld(frame, axisOrder, symbol.position.x, symbol.position.z, symbol.position.y, w))
        ScreenToWorld(frame, QStringLiteral("NW"), symbol.position.x, symbol.position.z, symbol.position.y, w);
    PointFields f;
    f.number = number;
    f.code = MakePktnr(code, u'0', QChar());
    // The assignment to x and y follows the suite's axis order, not the axisOrder parameter used
    // for the conversion.
    if (suite().axisOrder == u"NE") f.x = w.first, f.y = w.second;
    else f.y = w.first, f.x = w.second;
    f.z = w.height;
    f.origin = QStringLiteral("----------");
    // The point line carries the direction and the scale; the up vector is kept in the table row.
    f.r1 = symbol.axes.direction[0], f.r2 = symbol.axes.direction[1], f.r3 = symbol.axes.direction[2];
    f.r4 = symbol.scale;
    f.i1 = 0, f.i2 = 0;
    // Taken before the append, so it is the zero-based index of the new line.
    stored.line = int(inputList.size());
    inputList << FormatPointRecordFixed(f);

    // The code's row: the one holding the code (asked before it is overwritten), else the next free.
    int row = 0;
    // Table rows count from 1, which lets 0 mean not found; the first match ends the search.
    for (int i = 1; i <= table.count() && row == 0; ++i)
        if (TrimBlanks(table.entry(i).mat_code) == code) row = i;
    bool write = true;
    // Refusing the overwrite spares the table row alone: the point line and the scene object are
    // stored either way, and the object still refers to the existing row.
    if (row > 0) {
        write = platform::askYesNo(QStringLiteral("Kvp 3D"), QStringLiteral("Kode ") + code +
                                                                 QStringLiteral(" findes i kodetabel - Overskriv kode-linje?"),
                                   platform::Button::None);
        if (!write) platform::showMessage(QStringLiteral("Kodetabellen opdateres ikke."));
    } else {
        row = table.append(Code3DTable::defaultEntry(table.count() + 1));
        // A row of 0 from append means no slot was obtained, so nothing is written and the object
        // gets tag 0.
        write = row > 0;
    }
    if (write) {
        table_data_3d& e = table.entry(row);
        e.mat_code = code;
        e.mat_theme = QStringLiteral("SYMBOL");
        e.mat_color = 0;
        e.mat_filename = symbol.file;
        e.mat_type = QStringLiteral("3DSP");
        e.mat_scale = symbol.scale;
        e.mat_direction = symbol.axes.direction;
        e.mat_txtCoord = {symbol.axes.up[0], symbol.axes.up[1], symbol.axes.up[2], 0, 0, 0, 0, 0, 0, 0};
        e.mat_pickable = true;
        e.mat_lib_used = -1;
        table.changed = true;
    }
    stored.row = row;
    stored.rowWritten = write;

    SceneObject* o = model.append(SceneKind::FreeForm);
    o->code = code;
    o->tag = row;
    o->pickable = true;
    o->visible = true;
    o->scale = symbol.scale;
    o->direction = symbol.axes.direction;
    SceneNode n;
    n.x = float(symbol.position.x), n.y = float(symbol.position.y), n.z = float(symbol.position.z);
    n.record.number = number;
    n.record.origin = f.origin;
    n.record.i1 = 0, n.record.i2 = 0;
    n.record.line = stored.line;
    o->nodes = {n};
    o->hint = code + u'|' + number + u'|' + QString::number(stored.line) + QStringLiteral("|1|") +
              KindClassName(SceneKind::FreeForm) + u'|' + QString::number(model.count(SceneKind::FreeForm));
    // The count already includes the new object, so the reference is the count less one, while the
    // hint above ends in the one-based number.
    stored.object = {SceneKind::FreeForm, model.count(SceneKind::FreeForm) - 1};
    // A code is listed once, and not at all when the list has reached its capacity; the symbol
    // itself is stored regardless.
    if (model.findUsedCode(code) < 0 && int(model.usedCodes.size()) < SceneModel::usedCodeCapacity)
        model.usedCodes.push_back({code, true, row > 0 ? table.entry(row).mat_pickable : true, row});
    return stored;
}

} // namespace kvp::viewer3d
