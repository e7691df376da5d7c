// Solids and 3D constructions of the main window: boxes, pyramids, spheres and spirals placed
// by a click (states 942, 943, 945, 946), the cylinder about two picks (952), the solid of
// revolution of the selection (950), the convex hull and the parametric object (its placing
// click, state 603), the line/face and line/line constructions (507, 508) and the 3D line
// fit; code conversion and code info, the picture-size edit, the grid-file window (1/7).
#include "common/data/numformat.h"
#include "common/data/projectfolder.h"
#include "common/data/suitestate.h"
#include "common/dialogs/errorwindow.h"
#include "common/geometry/angle_units.h"
#include "common/geometry/space_geometry.h"
#include "editor/calc/core/codeconversion.h"
#include "editor/calc/core/polygontriangulation.h"
#include "editor/calc/core/picturesize.h"
#include "editor/calc/cylinderform.h"
#include "editor/calc/extrudeform.h"
#include "editor/calc/parametricform.h"
#include "editor/calc/revolutionform.h"
#include "editor/calc/terrain/convexhull.h"
#include "editor/dialogs/codetabledialog.h"
#include "editor/dialogs/coordinatedialog.h"
#include "editor/dialogs/picturesizedialog.h"
#include "editor/procedures/codeattributes.h"
#include "editor/procedures/commandservices.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/figures.h"
#include "editor/procedures/heights.h"
#include "editor/procedures/search.h"
#include "editor/procedures/selection.h"
#include "editor/procedures/selectiontransform.h"
#include "editor/procedures/solids.h"
#include "editor/procedures/terraingrids.h"
#include "editor/procedures/viewtransform.h"
#include "editor/render/groups.h"
#include "editor/shell/app/mavmainform.h"
#include "editor/shell/app/menufind.h"
#include "editor/shell/newobjectcommand.h"
#include "platform/messages.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSpinBox>

#include <cmath>
#include <numbers>

namespace kvp {

namespace {

// Puts the command's name in its three places: the state machine, the status line and the drawing.
// Call it before copyUndoData where that is given machine.FunctionText, or the undo step would
// carry the previous command's name.
void startFunction(TMavMainForm& f, const QString& name) {
    f.machine.FunctionText = name;
    f.machine.wr_status(name);
    drawing().commandName = name;
}

// The solids warn about the active code and wait while another command runs.
bool solidRefused(TMavMainForm& f) {
    // The warning comes before the test, so the user sees it even when the command is then
    // refused.
    warnCurrentCode(drawing(), drawing().activeCode);
    return f.machine.CommandRunning;
}

// Returns true when the command has to stop, after showing the message itself; callers just
// return.
bool noSelection() {
    if (drawing().selCount > 0) return false;
    dialogServices().ShowError(QStringLiteral("Der er ikke valgt punkter !"));
    return true;
}

// Sets the hint both as status text and as tooltip and hands the action back, so the call can be
// wrapped around addAction.
QAction* withHint(QAction* a, const char* hint) {
    a->setStatusTip(QString::fromUtf8(hint));
    a->setToolTip(a->statusTip());
    return a;
}

// The solid of one command in a new group, back to no group after.
struct SolidGroup {
    // Takes the highest group number in the drawing plus one: with groups up to 4 in use,
    // everything created while this object lives goes into group 5.
    explicit SolidGroup(DrawingState& d) : d(d) { d.curGrp = getMaxGroup(d) + 1; }
    // Runs on every way out of the scope, including an early return or break, so later drawing
    // does not land in the solid's group. It sets 0 and does not restore an earlier group.
    ~SolidGroup() { d.curGrp = 0; }
    // A copy would reset the active group a second time when it was destroyed, possibly in the
    // middle of another solid.
    SolidGroup(const SolidGroup&) = delete;
    SolidGroup& operator=(const SolidGroup&) = delete;
    DrawingState& d;
};

// The objects of the line/face constructions: a point of the object, else a line piece,
// moved to the object's first point.
punkttype* pickSpaceObject(TMavMainForm& f, QPoint pos, bool allowSingle) {
    DrawingState& d = drawing();
    punkttype* p = f.picker.select_point(d, pos, allowSingle, f.pickHost());
    // The line search is only for a click that hit no point. After a cancelled point pick it is
    // skipped, so that cancelling does not bring up the next question.
    if (!p && !f.picker.pickCancelled) {
        const QPointF at = screenToWorld(d, pos.x(), pos.y());
        double x = at.x(), y = at.y(), z = undefReal;
        p = f.picker.select_line(d, pos, x, y, z, false, f.machine.CommandRunning, f.pickHost());
    }
    if (!p) return nullptr;
    // Taken while p is still the picked point, before findObjectStart moves it to the start of the
    // object.
    d.objectCounter = objectIndexOf(d, p);
    if (!findObjectStart(d, p, true)) return nullptr;
    return p;
}

// Reads a point with an undefined height as lying at 0, so the vector calculations never meet the
// undefined marker as if it were a real height.
Vec3D positionOf(const punkttype* p) {
    return MakeVec3D(p->xp, p->yp, IsUndef(p->zp) ? 0.0 : p->zp);
}

} // namespace

// Adds the entries for solids, 3D constructions, codes and grid files to menus that other builders
// may also fill. subMenuOrNew reuses a submenu that is present, so the order of the builders
// decides only where the entries end up.
void TMavMainForm::buildSolidEntries() {
    QMenu* draw = topMenu(menuBar(), "Te&gn");
    draw->addAction(QStringLiteral("Bo&ks (b,h)"), this, &TMavMainForm::Boksbh1Click);
    QMenu* basic = subMenuOrNew(draw, "&3D - Basis-objekter");
    withHint(basic->addAction(QStringLiteral("&Kasse (b,l,h)"), this, &TMavMainForm::Kasse1Click),
             "Tegn kasse (angiv dimensioner)");
    withHint(basic->addAction(QStringLiteral("&Pyramide (b,l,h)"), this, &TMavMainForm::Pyramide1Click),
             "Tegn tetraeder (angiv dimensioner)");
    withHint(basic->addAction(QStringLiteral("K&ugle (r)"), this, &TMavMainForm::Kugle1Click),
             "Tegn kugle (angiv radius og udpeg centrum)");
    withHint(basic->addAction(QStringLiteral("&Spiral"), this, &TMavMainForm::Spiral1Click),
             "Teg spiral (angiv radius,højde,antal vindinger)");
    basic->addAction(QStringLiteral("Cylinder"), this, &TMavMainForm::Orto3D1Click);
    // "Objekt" is looked up again for the triangulation entry just below; the second lookup finds
    // the submenu this one has made sure of.
    withHint(subMenuOrNew(topMenu(menuBar(), "&Rediger"), "Ob&jekt")
                 ->addAction(QStringLiteral("3&D"), this, &TMavMainForm::N3D2Click),
             "Ekstrudér i 3D");
    subMenuOrNew(topMenu(menuBar(), "&Rediger"), "Ob&jekt")
        ->addAction(QStringLiteral("&Triangulér"), this, &TMavMainForm::Triangulr1Click);
    QMenu* special = subMenuOrNew(draw, "3D - Speci&al-objekter");
    special->addAction(QStringLiteral("Omdrejnings-objekt"), this, &TMavMainForm::Omdrejningsobjekt1Click);
    withHint(special->addAction(QStringLiteral("&Omfangs-objekt"), this, &TMavMainForm::testM1Click),
             "Dan omfangs-objekt udfra valgte punkter");
    withHint(special->addAction(QStringLiteral("Pa&rametrisk objekt"), this,
                                &TMavMainForm::Parametriskobjekt1Click),
             "Dan parametriske objekter udfra formler");

    QMenu* kons = topMenu(menuBar(), "&Konstruktion");
    QMenu* cuts3D = subMenuOrNew(subMenuOrNew(kons, "&Skæringer"), "3D skæringer");
    cuts3D->addAction(QStringLiteral("Linje/flade (3D)"), this, &TMavMainForm::Linjeflade1Click);
    cuts3D->addAction(QStringLiteral("Linje/linje (3D min. afstand)"), this,
                      &TMavMainForm::LinjeLinje3D1Click);
    cuts3D->addAction(QStringLiteral("Proj. punkt/flade (3D)"), this, &TMavMainForm::Projpunktflade3D1Click);
    cuts3D->addAction(QStringLiteral("Linje/flade - Gruppe (3D)"), this,
                      &TMavMainForm::LinjefladeGruppe3D1Click);
    cuts3D->addAction(QStringLiteral("Flade/trekanter (3D)"), this, &TMavMainForm::Skrtrekanter1Click);
    QMenu* misc = subMenuOrNew(kons, "&Diverse");
    withHint(misc->addAction(QStringLiteral("Linje fra punkter (3D)"), this,
                             &TMavMainForm::Linjefrapunkter3D1Click),
             "Linje-tilpasning  fra punkter (3D)");
    misc->addAction(QStringLiteral("Flade fra punkter (3D)"), this, &TMavMainForm::Planfrapunkter3D1Click);
    misc->addAction(QStringLiteral("Ortogonal 3D"), this, &TMavMainForm::Ortogonal3D1Click);
    subMenuOrNew(topMenu(menuBar(), "&Udvælg"), "Vælg &speciel")
        ->addAction(QStringLiteral("Quadblok"), this, &TMavMainForm::Quadblok1Click);

    QMenu* codes = topMenu(menuBar(), "&Koder");
    withHint(codes->addAction(QStringLiteral("K&onvertér koder"), this, &TMavMainForm::Konvertrkoder1Click),
             "Konvertér koder ud fra liste");
    withHint(codes->addAction(QStringLiteral("&Indsæt Info"), this, &TMavMainForm::IndstInfo3Click),
             "Indsæt info-tekster for koder");

    QMenu* dhm = topMenu(menuBar(), "DHM");
    withHint(dhm->addAction(QStringLiteral("Dan Asc &grid-fil"), this, &TMavMainForm::Dan3Dgridfil1Click),
             "Dan grid terræn-fil til brug i 3D");
    // The same handler is offered a second time under "DHM - Grid", so a change to the command
    // applies to both entries.
    withHint(subMenuOrNew(dhm, "DHM - Grid")
                 ->addAction(QStringLiteral("Dan &Asc grid-fil"), this, &TMavMainForm::Dan3Dgridfil1Click),
             "Dan grid terræn-fil til brug i 3D");
}

// --- Solids placed by a click ---------------------------------------------------------------

namespace {

// The dimension dialog of a box or pyramid; false when cancelled (nothing changed then).
bool askDimensions(TMavMainForm& f, const QString& caption, bool withHeight) {
    // The dialog starts from the values used last, so repeated solids need no retyping. The dialog
    // edits v, and the form's fields are written only after it has been accepted.
    CoordValues v{f.solidWidth, f.solidLength, withHeight ? f.solidHeight : undefReal}; // no height row
    TgetCoordF dialog(v, &f);
    dialog.setWindowTitle(caption);
    if (withHeight)
        dialog.setLabels(QStringLiteral("Bredde"), QStringLiteral("Længde"), QStringLiteral("Højde"));
    else
        dialog.setLabels(QStringLiteral("Bredde"), QStringLiteral("Højde"));
    if (dialog.exec() != QDialog::Accepted) return false;
    f.solidWidth = v.first;
    // For the flat box the dialog labels this second value "Højde", yet it is stored as
    // solidLength, since the box is drawn with it as its extent in the plane.
    f.solidLength = v.second;
    // Left alone for the flat box, so the height entered for the last box or pyramid is still
    // proposed next time.
    if (withHeight) f.solidHeight = v.third;
    return true;
}

// Common start of the solids that are placed by clicking; the click is handled in solidsMouseDown.
// The undo copy is taken here, once, and not per click: the placing states stay active, so several
// solids can follow from one start.
void armSolid(TMavMainForm& f, const QString& name, int state, const QString& prompt) {
    // Comes first, so that the function name is in place before the undo copy and the state
    // change.
    startFunction(f, name);
    f.copyUndoData(drawing(), name);
    f.machine.setState(state, 0);
    f.machine.ClickStep = 1;
    f.machine.wr_prompt(prompt);
    f.machine.popup = CanvasPopup::Drawing;
    f.machine.setCursor();
}

} // namespace

void TMavMainForm::Boksbh1Click() {
    // The order of the two tests matters: a refused command must not open the dialog.
    if (solidRefused(*this) || !askDimensions(*this, QStringLiteral("Boks"), false)) return;
    // Box and flat box share state 942, and only solidPlan tells them apart at the click. It is
    // set after the dialog, so a cancelled command leaves the former plan standing.
    solidPlan = SolidPlan::FlatBox;
    armSolid(*this, QStringLiteral("Placér boks"), 942, QStringLiteral("Udpeg placering (min)"));
}

void TMavMainForm::Kasse1Click() {
    if (solidRefused(*this) || !askDimensions(*this, QStringLiteral("Kasse"), true)) return;
    solidPlan = SolidPlan::Box;
    armSolid(*this, QStringLiteral("Placér kasse"), 942, QStringLiteral("Udpeg placering (min)"));
}

void TMavMainForm::Pyramide1Click() {
    if (solidRefused(*this) || !askDimensions(*this, QStringLiteral("Pyramide"), true)) return;
    // Pyramids have state 943 to themselves and need no plan; width, length and height are the
    // fields that the box uses too.
    armSolid(*this, QStringLiteral("Placér pyramide"), 943, QStringLiteral("Udpeg placering (min)"));
}

void TMavMainForm::Kugle1Click() {
    if (solidRefused(*this)) return;
    // Cancelling the prompt keeps the radius used last, and the placing starts all the same.
    if (const std::optional<double> r = inputReal(QStringLiteral("Radius"), 10, 12, 3)) sphereRadius = *r;
    armSolid(*this, QStringLiteral("Placér kugle"), 945, QStringLiteral("Udpeg placering (center)"));
}

void TMavMainForm::Spiral1Click() {
    if (solidRefused(*this)) return;
    // The three answers stay in local variables until all are given and checked, so cancelling
    // half way leaves the previous spiral's values intact.
    const std::optional<double> r = inputReal(QStringLiteral("Radius"), 10, 12, 3);
    if (!r) return;
    const std::optional<double> h = inputReal(QStringLiteral("Højde"), 10, 12, 3);
    if (!h) return;
    const std::optional<int> turns = inputInteger(QStringLiteral("Antal vindinger"), 1);
    if (!turns) return;
    // Each turn is 35 steps: without a whole turn there is no spiral to place.
    if (*turns < 1) {
        dialogServices().ShowError(QStringLiteral("Antal vindinger skal være mindst 1"));
        return;
    }
    spiralRadius = *r;
    spiralHeight = *h;
    help_int = *turns;
    // Answering no does not stop the command; it gives a spiral that is not conical.
    spiralConical = dialogServices().accept_win(QStringLiteral("Konisk ?"));
    armSolid(*this, QStringLiteral("Placér spiral"), 946, QStringLiteral("Udpeg placering (center-bund)"));
}

void TMavMainForm::Orto3D1Click() {
    warnCurrentCode(drawing(), drawing().activeCode);
    if (machine.CommandRunning) return;
    startFunction(*this, QStringLiteral("Cylinder 3D"));
    copyUndoData(drawing(), machine.FunctionText);
    // The cylinder needs two picks for its axis. Its dimensions are asked for only after the
    // second one, in solidsMouseDown.
    machine.setState(952, 0);
    machine.ClickStep = 1;
    machine.wr_prompt(QStringLiteral(" Udpeg 1. punkt"));
    machine.setCursor();
}

// Turns a click into a position, with the height taken from the best source available. It starts
// with the active height, a snapped point's defined height replaces that, and the terrain height
// replaces both when it is wanted and switched on. With active height 10, snapped point 12 and
// terrain 15 the result is 15; with the terrain switch off it is 12, and without a snapped point
// 10.
FigurePoint TMavMainForm::solidClickPosition(QPoint pos, bool terrainHeight) {
    DrawingState& d = drawing();
    const QPointF at = screenToWorldSnap(d, pos.x(), pos.y());
    FigurePoint p{at.x(), at.y(), d.activeHeight};
    const SnapResult s = snapPosition(d, pos.x(), pos.y(), at.x(), at.y());
    if (s.found) {
        p.x = s.x;
        p.y = s.y;
        // A snapped point without a height still gives its x and y; the active height is then
        // kept.
        if (!IsUndef(s.z)) p.z = s.z;
    }
    // newObjects can be null, in which case the terrain switch counts as off.
    if (terrainHeight && newObjects && newObjects->switches.snapDTM) {
        double z = 0;
        // Where the terrain model gives no height at the position, the height found so far stands.
        if (getZAt(d, p.y, p.x, z) == heightFound) p.z = z;
    }
    return p;
}

void TMavMainForm::Omdrejningsobjekt1Click() {
    if (solidRefused(*this)) return;
    if (noSelection()) return;
    startFunction(*this, QStringLiteral("Omdrejnings-objekt 3D"));
    TOmdrejning3DF dialog(drawing().selCount, this);
    if (dialog.exec() != QDialog::Accepted) {
        machine.InfoState();
        return;
    }
    // The field holds gon, of which 400 make a full circle: 100 becomes pi/2 and 400 becomes 2 pi.
    rotation3DAngle = dialog.SpinEdit1->value() * std::numbers::pi / 200.0;
    revolutionSteps = dialog.SpinEdit2->value();
    // Taken after the dialog, so a cancelled command leaves no undo step behind.
    copyUndoData(drawing(), machine.FunctionText);
    machine.setState(950, 0);
    machine.ClickStep = 1;
    machine.wr_prompt(QStringLiteral("Udpeg 1. punkt på rotation-linie"));
    machine.popup = CanvasPopup::Drawing;
    machine.setCursor();
}

void TMavMainForm::testM1Click() {
    if (solidRefused(*this)) return;
    DrawingState& d = drawing();
    startFunction(*this, QStringLiteral("Omfangs-objekt"));
    copyUndoData(d, machine.FunctionText);
    // A hull with volume needs at least four points; three only span a plane.
    if (d.selCount < 4) {
        dialogServices().ShowError(QStringLiteral("Der er ikke valgt nok punkter (>3)"));
        return;
    }
    {
        // The inner block ends the group before the redraw, so the active group is back to 0 by
        // then.
        const SolidGroup group(d);
        convexHull3D(d);
    }
    d.drawingChanged = true;
    plotpunkter(0);
}

void TMavMainForm::Parametriskobjekt1Click() {
    if (solidRefused(*this)) return;
    startFunction(*this, QStringLiteral("Parametrisk objekt"));
    copyUndoData(drawing(), machine.FunctionText);
    // A new window each time: its settings live in it and in the files it saves.
    delete calcExp;
    // The window is kept in a member after exec returns, because the placing click in state 603
    // calls its CalculateExp.
    calcExp = new TCalcExp(constructionHost(), this);
    calcExp->exec();
}

// First stop for clicks of the solid and 3D construction states. It returns true when the click
// has been used; states it does not know go on to spaceMouseDown, whose answer is passed back. The
// results of one click are drawn before it returns.
bool TMavMainForm::solidsMouseDown(QPoint pos, Qt::MouseButton button) {
    DrawingState& d = drawing();
    const int state = machine.State;
    switch (state) {
    case 942:
    case 943:
    case 945:
    case 946: {
        // A right click is swallowed here without ending the placing, unlike in the states below,
        // where it returns to the info state.
        if (button == Qt::RightButton) return true;
        const FigurePoint c = solidClickPosition(pos, true);
        {
            const SolidGroup group(d);
            // With axis order "NE" the width is negated, so a width of 5 is passed on as -5;
            // length and height keep their sign.
            const double w = suite().axisOrder == QLatin1String("NE") ? -solidWidth : solidWidth;
            if (state == 942)
                addDimensionBox(d, c, w, solidLength, solidPlan == SolidPlan::FlatBox ? 0.0 : solidHeight);
            else if (state == 943)
                addDimensionPyramid(d, c, w, solidLength, solidHeight);
            else if (state == 945)
                addSphere(d, c, sphereRadius);
            else
                addSpiral(d, c, spiralRadius, spiralHeight, help_int, spiralConical);
        }
        // The state is left as it is, so each further click places another solid with the same
        // dimensions.
        d.drawingChanged = true;
        plotpunkter(0);
        return true;
    }
    case 952:
    case 950: {
        if (button == Qt::RightButton) {
            machine.InfoState();
            return true;
        }
        // Only the cylinder's axis may take its heights from the terrain model; the axis of
        // revolution uses the snapped or active height.
        const FigurePoint p = solidClickPosition(pos, state == 952);
        const double z = IsUndef(p.z) ? 0.0 : p.z;
        if (machine.ClickStep == 1) {
            // The first axis point has to outlive this click, so it is kept in the form until the
            // second pick.
            axisStart = MakeVec3D(p.x, p.y, z);
            machine.ClickStep = 2;
            machine.wr_prompt(state == 952 ? QStringLiteral("Udpeg 2. punkt på linie")
                                           : QStringLiteral("Udpeg 2. punkt på rotations-linie"));
            return true;
        }
        const Vec3D axisEnd = MakeVec3D(p.x, p.y, z);
        if (state == 952) {
            machine.wr_prompt(QStringLiteral("Cylinder parametre"));
            Tcylinder1F dialog(this);
            // Cancelling the dimensions ends the command before a group is opened or a point is
            // added.
            if (dialog.exec() != QDialog::Accepted) {
                machine.InfoState();
                return true;
            }
            const SolidGroup group(d);
            addCylinder(d, axisStart, axisEnd, dialog.spec());
        } else {
            const SolidGroup group(d);
            const SpacePoint a{axisStart.x, axisStart.y, axisStart.z}, b{axisEnd.x, axisEnd.y, axisEnd.z};
            // Turns the selection about the axis a-b by the same angle in each pass, for example
            // 10 passes of 40 gon for a full circle. The first pass that fails ends the loop; what
            // earlier passes made stays.
            for (int i = 0; i < revolutionSteps; ++i)
                if (!rotateSelected3D(d, true, rotation3DAngle, a, b)) break;
        }
        machine.InfoState();
        d.drawingChanged = true;
        // Blocks are marked outdated only in drawings of more than 5000 points; with exactly 5000
        // the call is left out.
        if (d.pointCount > 5000) markBlocksOutdated(d);
        plotpunkter(0);
        return true;
    }
    case 603: {
        if (button == Qt::RightButton) {
            machine.InfoState();
            return true;
        }
        // Substate 1 is the placing step. The window must exist as well, since it holds the
        // formulas that are evaluated here.
        if (machine.SubState != 1 || !calcExp) return true;
        const FigurePoint c = solidClickPosition(pos, false);
        int added = 0;
        {
            const SolidGroup group(d);
            // Returns how many points were added. With none added the drawing is not flagged as
            // changed, so closing it asks for no needless save.
            added = calcExp->CalculateExp(c.x, c.y, IsUndef(c.z) ? 0.0 : c.z);
        }
        if (added > 0) d.drawingChanged = true;
        // One placing per start: the state is left after the click, whether or not anything was
        // added.
        machine.InfoState();
        plotpunkter(0);
        return true;
    }
    case 507:
    case 508: {
        if (button == Qt::RightButton) {
            machine.InfoState();
            return true;
        }
        // Single points are refused only for the second line of state 508. In the first step they
        // can be picked, but the test below turns them away and leaves the step unchanged.
        punkttype* p = pickSpaceObject(*this, pos, state == 507 || machine.ClickStep == 1);
        ImageGotoXY(pos.x(), pos.y());
        if (!p) return true;
        if (machine.ClickStep == 1) {
            if (!p->next || p->gkod == 0) return true; // a line needs two points
            // pickSpaceObject has moved p to the start of the object, so the line runs through the
            // object's first two points and not necessarily through the segment that was clicked.
            spaceLine = {positionOf(p), positionOf(p->next)};
            machine.ClickStep = 2;
            machine.wr_prompt(state == 507 ? QStringLiteral("Udpeg flade") : QStringLiteral("Udpeg linje"));
            return true;
        }
        // The step goes back before the calculation, so every outcome below, parallel lines
        // included, leaves the command ready for a new first line.
        machine.ClickStep = 1;
        machine.wr_prompt(QStringLiteral("Udpeg linje"));
        if (state == 507) {
            const std::optional<LineFaceHit> hit =
                intersectLineFace(spaceLine[0], spaceLine[1], faceCorners(p));
            if (!hit) return true;
            if (hit->parallel) {
                machine.wr_status(QStringLiteral("Linje og flade er parallelle"));
                return true;
            }
            // The intersection is added even when it lies outside the face, because the line is
            // cut with the face's plane; the status line then says "Ude" instead of "Inde".
            addCodedPoint(d, QLatin1Char('0'), QStringLiteral("-"), hit->point.x, hit->point.y, hit->point.z);
            d.drawingChanged = true;
            plotpunkter(0);
            machine.wr_status(hit->inside ? QStringLiteral("Inde") : QStringLiteral("Ude"));
            return true;
        }
        // The second object must be a line too. The step is already back at 1, so a miss here
        // means picking both lines again.
        if (!p->next || p->gkod == 0) return true;
        Vec3D q1, q2;
        // Finds the point on each line that is nearest to the other. It fails for parallel lines,
        // which have no single nearest pair.
        if (!ClosestPointsOfLines(spaceLine[0], spaceLine[1], positionOf(p), positionOf(p->next), q1, q2)) {
            machine.wr_status(QStringLiteral("Linjerne er parallelle"));
            return true;
        }
        constexpr double minExtent = 1e-6;
        const double gap = VecLength(VecSub(q2, q1));
        // Lines that meet give one single point with code 0. Otherwise a connecting line is drawn,
        // from code 1 on the first line to code 9 on the second: lines at heights 0 and 2 that
        // cross in plan have a gap of 2 and get a vertical piece of that length.
        addCodedPoint(d, QLatin1Char(gap < minExtent ? '0' : '1'), QStringLiteral("-"), q1.x, q1.y, q1.z);
        if (gap > minExtent) addCodedPoint(d, QLatin1Char('9'), QStringLiteral("-"), q2.x, q2.y, q2.z);
        d.drawingChanged = true;
        plotpunkter(0);
        return true;
    }
    default:
        return spaceMouseDown(pos, button);
    }
}

void TMavMainForm::Linjeflade1Click() {
    if (machine.checkDrawing()) return;
    startFunction(*this, QStringLiteral("Skæring linje/flade (3D)"));
    dialogServices().writeResultHeading(machine.FunctionText);
    // States 507 and 508 share one branch in solidsMouseDown and the same first step; they part at
    // the second click, which wants a face here and a line in LinjeLinje3D1Click.
    machine.setState(507, 0);
    machine.wr_prompt(QStringLiteral("Udpeg linjefølge"));
    machine.ClickStep = 1;
    machine.setCursor();
}

void TMavMainForm::LinjeLinje3D1Click() {
    if (machine.checkDrawing()) return;
    startFunction(*this, QStringLiteral("Skæring linje/linje (3D)"));
    dialogServices().writeResultHeading(machine.FunctionText);
    machine.setState(508, 0);
    machine.wr_prompt(QStringLiteral("Udpeg linjefølge"));
    machine.ClickStep = 1;
    machine.setCursor();
}

void TMavMainForm::Linjefrapunkter3D1Click() {
    DrawingState& d = drawing();
    startFunction(*this, QStringLiteral("Linje fra punkter (3D)"));
    dialogServices().writeResultHeading(machine.FunctionText);
    if (noSelection()) return;
    bool found = false;
    const Extents e = getSelectedExtents(d, found);
    if (!found) return;
    // Proposes the diagonal of the box around the selection, so the fitted line spans the points
    // by default. Extents of 3 by 4 by 0 give 5.
    const double proposed =
        VecLength(VecSub(MakeVec3D(e.xmax, e.ymax, e.zmax), MakeVec3D(e.xmin, e.ymin, e.zmin)));
    const std::optional<double> length = inputReal(QStringLiteral("Indtast længde"), proposed, 9, 2);
    if (!length) return;
    std::vector<Vec3D> points;
    // Deleted points stay in the list with slettet set and can still carry the selection flag, so
    // both have to be tested.
    for (const punkttype* p = d.pointHead; p; p = p->next)
        if (p->selected && p->slettet == 0) points.push_back(positionOf(p));
    Axis3D fit;
    const ShapeFitStatus status = FitLine(points, fit);
    if (status != ShapeFitStatus::Ok) {
        // A failed fit is reported and the method goes on to its common end, which leaves the
        // command state and redraws.
        dialogServices().ShowErrorUnsilenced(QStringLiteral("Fejl: ") +
                                             QString::fromUtf8(ShapeFitMessage(status)));
    } else {
        // Taken only once the fit has succeeded, so a failed or cancelled command adds no undo
        // step.
        copyUndoData(d, machine.FunctionText);
        // Half the length goes to either side of the fitted point: a length of 10 puts the ends 5
        // away from it. Normalising first makes the result independent of the length of the
        // direction vector.
        const Vec3D half = VecScale(VecNormalize(fit.direction), *length / 2);
        const Vec3D a = VecAdd(fit.point, half), b = VecSub(fit.point, half);
        addLineSegment(d, FigurePoint{a.x, a.y, a.z}, FigurePoint{b.x, b.y, b.z});
        d.drawingChanged = true;
        // The angle between the line and the vertical axis: 0 for an upright line and pi/2 for a
        // level one, before conversion to the angle unit in use.
        const double angle = std::atan2(std::hypot(fit.direction.x, fit.direction.y), fit.direction.z);
        LogWrite(QStringLiteral("linje angle: ") + QString::number(RadToAngle(angle)));
    }
    machine.InfoState();
    plotpunkter(0);
}

void TMavMainForm::N3D2Click() {
    if (machine.CommandRunning) return;
    startFunction(*this, QStringLiteral("3D objekt"));
    Textrude3DF dialog(10, this);
    if (dialog.exec() != QDialog::Accepted) return;
    const double value = dialog.value();
    // An undefined value cannot be extruded by, so the command ends before any of the extrusion
    // settings are changed.
    if (IsUndef(value)) return;
    extrudeMethod = dialog.method();
    extrudeValue = value;
    extrudeTop = dialog.CheckBox1->isChecked();
    // The settings wait in the form until an object is clicked; spaceMouseDown then extrudes it
    // and keeps the state, so more objects can follow with the same values.
    machine.setState(944, 0);
    machine.wr_prompt(QStringLiteral("Udpeg objekt"));
    machine.setCursor();
}

void TMavMainForm::Triangulr1Click() {
    if (machine.CommandRunning) return;
    startFunction(*this, QStringLiteral("Trianguler objekt"));
    // The click is handled in spaceMouseDown, in the branch shared with the extrusion state 944.
    machine.setState(951, 0);
    machine.wr_prompt(QStringLiteral("Udpeg punkt på flade-kant"));
    machine.setCursor();
}

void TMavMainForm::Projpunktflade3D1Click() {
    if (machine.checkDrawing()) return;
    startFunction(*this, QStringLiteral("Proj. punkt/flade (3D)"));
    dialogServices().writeResultHeading(machine.FunctionText);
    // Projects a point on a face: the first click takes the point, the second the face. Both steps
    // are in spaceMouseDown.
    machine.setState(509, 0);
    machine.wr_prompt(QStringLiteral("Udpeg punkt"));
    machine.ClickStep = 1;
    machine.setCursor();
}

void TMavMainForm::LinjefladeGruppe3D1Click() {
    if (machine.checkDrawing()) return;
    startFunction(*this, QStringLiteral("Skæring linje/flade - Gruppe (3D)"));
    dialogServices().writeResultHeading(machine.FunctionText);
    // Cuts one line with the faces of a whole group: the first click takes the line, the second
    // any object whose group is to be searched.
    machine.setState(510, 0);
    machine.wr_prompt(QStringLiteral("Udpeg linjefølge"));
    machine.ClickStep = 1;
    machine.setCursor();
}

void TMavMainForm::Skrtrekanter1Click() {
    if (machine.checkDrawing()) return;
    startFunction(*this, QStringLiteral("Skær flade/trekanter"));
    machine.popup = CanvasPopup::None;
    // The first click fixes the cutting plane from an object, and the clicks after it choose the
    // groups to cut; see the last branch of spaceMouseDown.
    machine.setState(977, 0);
    machine.ClickStep = 1;
    machine.wr_prompt(QStringLiteral("Udpeg punkt i skærings-plan"));
    machine.setCursor();
}

void TMavMainForm::Ortogonal3D1Click() {
    if (machine.checkDrawing()) return;
    startFunction(*this, QStringLiteral("Ortogonal 3D"));
    machine.popup = CanvasPopup::None;
    machine.wr_prompt(QStringLiteral("Udpeg 1. punkt på linje"));
    copyUndoData(drawing(), machine.FunctionText);
    // Two clicks fix the base line, after which orthogonal3DRounds asks for the offsets in
    // dialogs. The undo copy above covers all the points of those rounds.
    machine.setState(9491, 0);
    machine.ClickStep = 1;
    machine.setCursor();
}

void TMavMainForm::Quadblok1Click() {
    if (machine.checkDrawing()) return;
    const std::optional<QString> text =
        dialogServices().InputText(QStringLiteral("0"), QStringLiteral("Indtast bloknr"));
    if (!text) return;
    bool ok = false;
    // Text that is not a whole number, such as "12a" or an empty entry, ends the command without a
    // message and leaves the selection as it was.
    const int block = text->trimmed().toInt(&ok);
    if (!ok) return;
    selectByBlock(drawing(), block, false);
    plotpunkter(0);
}

void TMavMainForm::Planfrapunkter3D1Click() {
    DrawingState& d = drawing();
    startFunction(*this, QStringLiteral("Flade fra punkter (3D)"));
    if (noSelection()) return;
    bool found = false;
    const Extents e = getSelectedExtents(d, found);
    if (!found) return;
    const double diagonal =
        VecLength(VecSub(MakeVec3D(e.xmax, e.ymax, e.zmax), MakeVec3D(e.xmin, e.ymin, e.zmin)));
    const std::optional<double> side = inputReal(QStringLiteral("Indtast flade sidelængde"), diagonal, 9, 2);
    // Cancelling the side length skips only the construction; the command state is still left and
    // the map redrawn below.
    if (side) {
        const double h = *side / 2;
        // The same gathering as in the line fit: selected points that are not deleted, with
        // undefined heights read as 0.
        std::vector<Vec3D> points;
        for (const punkttype* p = d.pointHead; p; p = p->next)
            if (p->selected && p->slettet == 0) points.push_back(positionOf(p));
        Axis3D plane;
        const ShapeFitStatus status = PlaneFrom3Points(points, plane);
        if (status != ShapeFitStatus::Ok) {
            dialogServices().ShowErrorUnsilenced(QStringLiteral("Fejl: ") +
                                                 QString::fromUtf8(ShapeFitMessage(status)));
        } else {
            copyUndoData(d, machine.FunctionText);
            const Vec3D c = plane.point, n = VecAdd(plane.point, plane.direction);
            std::array<FigurePoint, 4> corners;
            // The corners go round the square one after the other, so its sides do not cross. A
            // side length of 10 gives offsets of 5 either way from the centre.
            const std::array<std::pair<double, double>, 4> offsets{{{h, h}, {h, -h}, {-h, -h}, {-h, h}}};
            for (std::size_t i = 0; i < 4; ++i) {
                FigurePoint& q = corners[i];
                OrthoPoint3D(q.x, q.y, q.z, c.x, c.y, c.z, n.x, n.y, n.z, offsets[i].first, offsets[i].second,
                             0);
            }
            addLineSegment(d, FigurePoint{c.x, c.y, c.z}, FigurePoint{n.x, n.y, n.z});
            addClosedQuadrangle(d, true, corners);
            d.drawingChanged = true;
            // Logs the inclination of the plane's direction vector from the vertical axis, worked
            // out as for the fitted line.
            const Vec3D& v = plane.direction;
            LogWrite(QStringLiteral("Plane angle: ") +
                     QString::number(RadToAngle(std::atan2(std::hypot(v.x, v.y), v.z))));
        }
    }
    machine.InfoState();
    plotpunkter(0);
}

// The points of 3D orthogonal offsets from the picked line, round after round.
void TMavMainForm::orthogonal3DRounds() {
    DrawingState& d = drawing();
    // Each round asks for three offsets and adds one point. Cancelling any prompt ends the rounds
    // without adding the unfinished point; points from earlier rounds stay.
    for (;;) {
        const std::optional<double> along = inputReal(QStringLiteral(" 3D-Afst : "), 10.0, 8, 2);
        if (!along) break;
        const std::optional<double> side = inputReal(QStringLiteral(" Perp : "), 1.0, 8, 2);
        if (!side) break;
        const std::optional<double> up = inputReal(QStringLiteral(" Z-Dif : "), 1.0, 8, 2);
        if (!up) break;
        FigurePoint q;
        // The offsets are counted from the picked line each time and not from the point before, so
        // entering the same three values again gives the same position.
        OrthoPoint3D(q.x, q.y, q.z, axisStart.x, axisStart.y, axisStart.z, orthoEnd.x, orthoEnd.y, orthoEnd.z,
                     *along, *side, *up);
        addCodedPoint(d, QLatin1Char('0'), QStringLiteral("-"), q.x, q.y, q.z);
        d.drawingChanged = true;
        plotpunkter(0);
        if (!dialogServices().accept_win(QStringLiteral("Fortsæt ?"))) break;
    }
    machine.InfoState();
    // Done once after the last round and not per point, since one mark covers all the points
    // added.
    if (d.pointCount > 5000) markBlocksOutdated(d);
    plotpunkter(0);
}

// Second stop for clicks, called by solidsMouseDown for states it does not handle. A new state has
// to be added to the test below as well as given a branch, or its clicks are reported as unused.
bool TMavMainForm::spaceMouseDown(QPoint pos, Qt::MouseButton button) {
    DrawingState& d = drawing();
    const int state = machine.State;
    if (state != 509 && state != 510 && state != 977 && state != 9491 && state != 944 && state != 951)
        return false;
    // A right click ends each of these commands at whichever step it has reached; points already
    // added stay.
    if (button == Qt::RightButton) {
        machine.InfoState();
        return true;
    }
    if (state == 944 || state == 951) {
        punkttype* p = picker.select_point(d, pos, true, pickHost());
        // As in pickSpaceObject, a cancelled point pick must not lead on to the line search.
        if (!p && !picker.pickCancelled) {
            const QPointF at = screenToWorld(d, pos.x(), pos.y());
            double x = at.x(), y = at.y(), z = undefReal;
            p = picker.select_line(d, pos, x, y, z, false, false, pickHost());
        }
        ImageGotoXY(pos.x(), pos.y());
        if (!p) {
            // The message is for a real miss; after a cancel the user already knows why nothing
            // happened.
            if (!picker.pickCancelled) dialogServices().ShowError(QStringLiteral("Objekt ikke fundet !"));
            return true;
        }
        // Both branches below work on the object through this counter and not through p, so it
        // must be set before either of them runs.
        d.objectCounter = objectIndexOf(d, p);
        // Taken for each object, since the state stays active and every click changes another
        // object.
        copyUndoData(d, machine.FunctionText);
        if (state == 951) {
            // The triangles go into a group of their own, which stays the active group.
            d.curGrp = getMaxGroup(d) + 1;
            PolygonTriangulator triangulator;
            // The ring is built from the object found above, triangulated and then released; the
            // three calls belong together in this order.
            triangulator.buildPolygonRing(d, d.objectCounter);
            triangulator.triangulatePolygon(d);
            triangulator.freePolygonRing();
            d.drawingChanged = true;
            if (d.pointCount > blockNumberingPoints) markBlocksOutdated(d);
            plotpunkter(0);
            return true;
        }
        {
            const SolidGroup group(d);
            // The two absolute methods read the entered value as a height to reach, the others as
            // a distance to extrude by.
            const bool absolute = extrudeMethod == ExtrudeMethod::Absolute ||
                                  extrudeMethod == ExtrudeMethod::AbsoluteFromOrigin;
            extrudePickedObject(d, extrudeMethod, absolute, extrudeTop, extrudeValue);
        }
        d.drawingChanged = true;
        plotpunkter(0);
        return true;
    }
    if (state == 9491) {
        // Heights come from snapped points or the active height, never from the terrain model, so
        // the base line keeps the height of the points it was picked on.
        const FigurePoint p = solidClickPosition(pos, false);
        const Vec3D v = MakeVec3D(p.x, p.y, IsUndef(p.z) ? 0.0 : p.z);
        if (machine.ClickStep == 1) {
            axisStart = v;
            machine.ClickStep = 2;
            machine.wr_prompt(QStringLiteral("Udpeg 2. punkt på linje"));
            return true;
        }
        orthoEnd = v;
        // Runs its prompts to the end inside this click and leaves the state itself, so nothing
        // remains to be done here.
        orthogonal3DRounds();
        return true;
    }
    punkttype* p = nullptr;
    // The point to project is used exactly where it was picked; pickSpaceObject would move it to
    // the start of its object. Faces and lines do need that start.
    if (state == 509 && machine.ClickStep == 1) {
        p = picker.select_point(d, pos, true, pickHost());
    } else {
        p = pickSpaceObject(*this, pos, true);
    }
    ImageGotoXY(pos.x(), pos.y());
    if (!p) return true;
    if (machine.ClickStep == 1) {
        if (state == 509) {
            // Only the first element is used for the projection; the second keeps whatever an
            // earlier command left in it.
            spaceLine[0] = positionOf(p);
            machine.ClickStep = 2;
            machine.wr_prompt(QStringLiteral("Udpeg flade"));
            return true;
        }
        if (state == 510) {
            // A single point, or the last point of the list, cannot give a line; the step stays at
            // 1 so that another object can be picked.
            if (!p->next || p->gkod == 0) return true;
            spaceLine = {positionOf(p), positionOf(p->next)};
            machine.ClickStep = 2;
            machine.wr_prompt(QStringLiteral("Udpeg flade i gruppe"));
            return true;
        }
        // 977: the plane of the object's first three points.
        if (!p->next || !p->next->next || p->gkod == 0) return true;
        const Vec3D a = positionOf(p), b = positionOf(p->next), c = positionOf(p->next->next);
        LogWrite(QStringLiteral("numPolygonPoints:") + QString::number(faceCorners(p).size()));
        // The plane's normal is the cross product of two edges: corners (0,0,0), (1,0,0) and
        // (0,1,0) give (0,0,1). Only these three points count; further corners of the object have
        // no influence.
        cutNormal = VecNormalize(VecCross(VecSub(b, a), VecSub(c, a)));
        // The shared line field serves here as the plane's fixed point, so the plane is cutNormal
        // together with spaceLine[0].
        spaceLine[0] = a;
        machine.ClickStep = 2;
        machine.wr_prompt(QStringLiteral("Udpeg trekant i gruppe"));
        return true;
    }
    if (state == 509) {
        const std::vector<Vec3D> face = faceCorners(p);
        // Fewer than three corners define no plane. The step stays at 2, so the point is kept and
        // another face can be picked for it.
        if (face.size() < 3) return true;
        const Vec3D q = ProjectOnPlane(face[0], face[1], face[2], spaceLine[0]);
        addCodedPoint(d, QLatin1Char('0'), QStringLiteral("-"), q.x, q.y, q.z);
        d.drawingChanged = true;
        // Back to the first step: each projection starts with a new point.
        machine.ClickStep = 1;
        machine.wr_prompt(QStringLiteral("Udpeg punkt"));
    } else if (state == 510) {
        const int32_t group = p->grp;
        // Remembered before any point is added. Intersections found in the loop are appended to
        // the list, and stopping at the old tail keeps the search from running on into them.
        const punkttype* last = d.pointTail;
        const punkttype* before = nullptr;
        for (const punkttype* q = d.pointHead; q; before = q, q = q->next) {
            // An object starts at a code 1 that is first in the list or follows a single point (0)
            // or the end of an object (8 or 9). The point before has to be looked at because the
            // code alone does not prove a start.
            const bool starts =
                q->gkod == 1 && (!before || before->gkod == 0 || before->gkod == 8 || before->gkod == 9);
            if (starts && q->slettet == 0 && q->grp == group) {
                const std::vector<Vec3D> face = faceCorners(q);
                // Only triangles and quadrangles are cut; other objects of the group are passed
                // over.
                if (face.size() == 3 || face.size() == 4) {
                    const std::optional<LineFaceHit> hit =
                        intersectLineFace(spaceLine[0], spaceLine[1], face);
                    // Unlike the single face of state 507, hits outside the face are dropped, so
                    // the line gets points only where it really passes through the group.
                    if (hit && !hit->parallel && hit->inside)
                        addCodedPoint(d, QLatin1Char('0'), QStringLiteral("-"), hit->point.x, hit->point.y,
                                      hit->point.z);
                }
            }
            if (q == last) break;
        }
        d.drawingChanged = true;
        machine.ClickStep = 1;
        machine.wr_prompt(QStringLiteral("Udpeg linjefølge"));
    } else {
        LogWrite(QStringLiteral("locate_objekt"));
        LogWrite(QStringLiteral("Grp:") + QString::number(p->grp));
        // The step stays at 2, so the same plane can cut one group after another until a right
        // click ends the command.
        if (cutGroupByPlane(d, cutNormal, spaceLine[0], p->grp) > 0) d.drawingChanged = true;
    }
    plotpunkter(0);
    return true;
}

// --- Codes -----------------------------------------------------------------------------------

void TMavMainForm::Konvertrkoder1Click() {
    if (machine.checkDrawing()) return;
    DrawingState& d = drawing();
    TedtConCodesF dialog(this);
    dialog.showTable();
    // The conversion runs only when the table is accepted, while the redraw below follows a cancel
    // too.
    if (dialog.exec() == QDialog::Accepted) {
        d.commandName = QStringLiteral("Konvertér koder");
        // The undo copy must come before the conversion, which changes the codes in place.
        copyUndoData(d, d.commandName);
        convertCodes(d, convertCodeRows());
    }
    plotpunkter(0);
}

void TMavMainForm::IndstInfo3Click() {
    if (machine.checkDrawing()) return;
    DrawingState& d = drawing();
    TedtCodeInfoF dialog(this);
    dialog.showTable();
    if (dialog.exec() != QDialog::Accepted) return;
    d.commandName = QStringLiteral("Indsæt Info");
    copyUndoData(d, d.commandName);
    // Works from the rows of the code table as they stand after the dialog, so edits made there
    // take effect at once.
    insertCodeInfo(d, codeInfoRows());
    d.drawingChanged = true;
    plotpunkter(0);
}

// --- Pictures --------------------------------------------------------------------------------

void TMavMainForm::PictSizeAdjust(int slot) {
    DrawingState& d = drawing();
    // Slots count from 1 up to and including pictureSlotCount and index the array directly; other
    // numbers are ignored.
    if (slot < 1 || slot > pictureSlotCount) return;
    Picture_type& pic = d.pictures[std::size_t(slot)];
    // A slot can be marked as used without having its bitmap loaded, and the dialog needs the
    // pixel size, so both are required.
    if (!pic.Used || !pic.Bitmap) return;
    TPictSizeF dialog(this);
    dialog.fill(pic.Bitmap->width(), pic.Bitmap->height(), pic.Rect.xmax - pic.Rect.xmin,
                pic.Rect.ymax - pic.Rect.ymin, pictureRotationDegrees(pic.Rect));
    if (dialog.exec() != QDialog::Accepted) return;
    // The new map size is applied before the rotation, which then turns the rectangle already
    // resized.
    pic.Rect = resizedPictureRect(pic.Rect, dialog.mapWidth(), dialog.mapHeight());
    // The dialog works in degrees and the rotation in radians: 90 becomes pi/2. Zero skips the
    // call and so spares the bitmap a needless resampling.
    if (dialog.rotation() != 0) RotateBitmap32(slot, dialog.rotation() * std::numbers::pi / 180.0);
    // Copied last, so that it records the rectangle after both the resizing and the rotation.
    pic.RectOrig = pic.Rect;
    d.drawingChanged = true;
}

// --- The grid file over a window -------------------------------------------------------------

void TMavMainForm::Dan3Dgridfil1Click() {
    startFunction(*this, QStringLiteral("Dan 3D gridfil"));
    dialogServices().writeResultHeading(machine.FunctionText);
    // State 1 is the window pick that "Vælg i vindue" uses too; the substate decides what the
    // window is for, 2 for selecting and 7 for this grid.
    machine.setState(1, 7);
    machine.ClickStep = 1;
    machine.popup = CanvasPopup::Drawing;
    machine.setCursor();
    machine.wr_prompt(QStringLiteral(" Udpeg 1. hjørne"));
}

void TMavMainForm::writeTerrainAscGrid(QPointF a, QPointF b) {
    DrawingState& d = drawing();
    // The corners may have been clicked in any order; after sorting, x1 and y1 are the lower
    // bounds.
    const double x1 = std::min(a.x(), b.x()), x2 = std::max(a.x(), b.x());
    const double y1 = std::min(a.y(), b.y()), y2 = std::max(a.y(), b.y());
    // With neither an active terrain model nor a selection there are no triangles to read heights
    // from, so they are weighted from neighbouring points instead. The same flag later chooses the
    // height source.
    const bool inverseDistance = !d.terrainActive && d.selCount <= 0;
    if (inverseDistance)
        commandServices().info_win(
            QStringLiteral("Der er ikke valgt 3-kanter!#- Der dannes grid med koter beregnet ud "
                           "fra invers afstand vægt (IDW)"));
    // Cancelling this prompt does not stop the command but gives a step of 1; the user can still
    // stop at the question about the number of points.
    const double step = inputReal(QStringLiteral("Afstand mellem punkter i net"), 1, 8, 3).value_or(1);
    // Written as a negation so that a NaN is turned away along with zero and negative steps,
    // before the step is divided by below.
    if (!(step > 0)) return;
    const double search =
        inverseDistance
            ? inputReal(QStringLiteral("Max. søgeafstand fra grid-punkter"), step, 8, 3).value_or(step)
            : step;
    // Estimates the grid size before any work is done: a window of 100 by 50 with step 5 gives 20
    // times 10, so 200 points. A small step in a large window shows up here as a huge number.
    const long long n = std::llround(std::fabs(x2 - x1) / step * (std::fabs(y2 - y1) / step));
    if (!dialogServices().accept_win(QStringLiteral("Der dannes max. ") + QString::number(n) +
                                     QStringLiteral(" punkter. Acceptér J/N ?")))
        return;
    platform::FileRequest r;
    r.mode = platform::FileRequest::Mode::Save;
    r.caption = QStringLiteral("Gem 3D gridfil");
    r.fileName = QStringLiteral("kvp3d.asc");
    r.folder = suite().settingsFolder;
    r.filter = QStringLiteral("Asc grid|*.asc|Alle filer|*.*");
    r.defaultSuffix = QStringLiteral("asc");
    const std::optional<platform::FileChoice> c = platform::chooseFile(r);
    if (!c || c->files.isEmpty()) return;
    // The layout gets the axis order too, so that rows and columns follow the coordinate system in
    // use.
    const AscGridLayout g = terrainAscGridLayout(x1, y1, x2, y2, step, suite().axisOrder);
    const HeightSource source =
        inverseDistance ? neighbourHeightSource(d, search, false) : modelHeightSource(d);
    machine.wr_status(QStringLiteral("Vent... Gemmer data..."));
    int samples = 0;
    // The callback reports progress while the file is being written; processing events lets the
    // status line repaint during a long run.
    const bool ok = writeAscGridFile(c->files.first(), g, source, [this, &samples](int count) {
        samples = count;
        machine.wr_status(QString::number(count) + QStringLiteral(" punkter"));
        QCoreApplication::processEvents();
    });
    plotpunkter(0);
    if (!ok) {
        // Writing can fail after the user has chosen a file, for example on a full disk; the error
        // names the file, and the closing count is not shown.
        ShowError(QStringLiteral("Filen ") + c->files.first() + QStringLiteral(" kan ikke gemmes !"), false);
        return;
    }
    // Widened before the multiplication, because a large grid can exceed 32 bits: 50000 columns by
    // 50000 rows are 2.5 billion points.
    commandServices().info_win(QStringLiteral("Antal punkter: ") +
                               QString::number(qlonglong(g.ncols) * g.nrows));
}

} // namespace kvp
