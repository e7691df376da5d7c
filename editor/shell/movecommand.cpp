/*
 * Turns map clicks into deletions, moves, copies, turns and photo links. start puts a state and
 * sub-state into the command machine, and mouseDown routes each click by them. In state 102 a pick
 * stores pointers and start coordinates in the m_ fields and raises machine.ClickStep to 2; place
 * or rotateStep then uses them, changes the drawing and returns to step 1. The pointers lead
 * straight into the drawing's lists, so forgetReferences must run when those lists are replaced.
 * dragLines, draggedObject and dragRotation only read this state, for the figure that follows the
 * pointer.
 */
#include "editor/shell/movecommand.h"

#include "common/data/filekinds.h"
#include "editor/procedures/photoimport.h"

#include "common/data/undef.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/heights.h"
#include "editor/procedures/search.h"
#include "editor/procedures/selection.h"
#include "editor/procedures/selectionedit.h"
#include "editor/procedures/selectiontransform.h"
#include "editor/procedures/viewtransform.h"
#include "editor/render/groups.h"
#include "editor/shell/commandmachine.h"
#include "editor/shell/objectpick.h"
#include "common/data/projectfolder.h"

namespace kvp {

namespace {

// What start needs for one kind of command. The texts are UTF-8 literals and must go through
// QString::fromUtf8, since they hold Danish letters. undoAtStart separates the commands with one
// undo copy for the whole run from those that take a copy before each change.
struct KindInfo {
    int state, subState;
    const char* function;
    const char* prompt;
    bool undoAtStart;
};

// The state and sub-state pairs must agree with the switch in mouseDown and with the SubState
// tests in pick, place and draggedObject. A value outside the enum falls through to state 100 with
// empty texts, a state that mouseDown does not handle.
KindInfo infoOf(MoveKind kind) {
    switch (kind) {
    case MoveKind::DeletePoint: return {101, 0, "Slet punkt", "Udpeg punkt", true};
    case MoveKind::MovePoint: return {102, 1, "Flyt punkt/tekst", "Udpeg punkt/tekst", true};
    case MoveKind::CopyObject: return {102, 4, "Kopier objekt/tekst", "Udpeg objekt/tekst", false};
    case MoveKind::MoveObject: return {102, 5, "Flyt objekt", "Udpeg objekt", false};
    case MoveKind::RotateObject: return {102, 7, "Rotér objekt", "Udpeg objekt", false};
    case MoveKind::DeleteObject: return {930, 0, "Slet objekt", "Udpeg punkt på objekt", false};
    case MoveKind::MoveSelection: return {102, 2, "Flyt valgte", "Udpeg punkt", false};
    case MoveKind::CopySelection: return {102, 3, "Kopier valgte", "Udpeg punkt", false};
    case MoveKind::LinkPhoto: return {102, 8, "Tilknyt foto", "Udpeg objekt", false};
    }
    return {100, 0, "", "", false};
}

// Geometry digits of points that belong to a line or area.
bool lineVertex(int32_t digit) {
    return digit == 1 || digit == 2 || digit == 6 || digit == 8 || digit == 9;
}

} // namespace

// All four arguments are kept as references, so they must outlive the command.
MoveCommand::MoveCommand(CommandMachine& machine, DrawingState& d, ObjectPicker& picker, MoveFeedback& feedback)
    : machine(machine), d(d), picker(picker), view(feedback) {}

// Does nothing when checkDrawing reports true. Otherwise old picks are cleared first, so that a
// half-finished move cannot leak into the new command. An empty selection is refused before
// setState: the machine keeps its state, although FunctionText and commandName already hold the
// new name.
void MoveCommand::start(MoveKind kind) {
    if (machine.checkDrawing()) return;
    const KindInfo info = infoOf(kind);
    clearPicks();
    machine.FunctionText = QString::fromUtf8(info.function);
    d.commandName = machine.FunctionText;
    const bool selection = kind == MoveKind::MoveSelection || kind == MoveKind::CopySelection;
    if (selection) {
        machine.wr_scr_funktion(machine.FunctionText);
        if (d.selCount <= 0) {
            dialogServices().ShowError(QStringLiteral("Der er ikke valgt punkter !"));
            return;
        }
    } else {
        machine.wr_status(machine.FunctionText);
        dialogServices().writeResultHeading(machine.FunctionText);
    }
    // Deleting or moving points takes its only undo copy here, so one undo covers all clicks of
    // the run. The other kinds take theirs right before each change, when something has really
    // been picked.
    if (info.undoAtStart) shellServices().copyUndoData(d, machine.FunctionText);
    machine.setState(info.state, info.subState);
    machine.ClickStep = 1;
    machine.wr_prompt(QString::fromUtf8(info.prompt));
    // The selection commands keep "&Afbryd" at hand on the map's menu.
    if (info.state == 102) machine.popup = selection ? CanvasPopup::Drawing : CanvasPopup::None;
    machine.setCursor();
}

// The return value tells the caller whether the click was used up. It is true even when nothing
// lay under the pointer, because the click still belonged to the running command.
bool MoveCommand::mouseDown(QPoint pixel) {
    switch (machine.State) {
    case 101: deletePointClick(pixel); return true;
    case 930: deleteObjectClick(pixel); return true;
    case 102:
        if (machine.SubState == 8) {
            linkPhotoClick(pixel);
            return true;
        }
        // Sub-state 6 and values outside 1..8 are not handled here. Step 1 always picks; from step
        // 2 on, the same click means a target or, for sub-state 7, the next point of the turn.
        if (machine.SubState < 1 || machine.SubState > 7 || machine.SubState == 6) return false;
        if (machine.ClickStep <= 1)
            pick(pixel);
        else if (machine.SubState == 7)
            rotateStep(pixel);
        else
            place(pixel);
        return true;
    default: return false;
    }
}

// findTextAtScreen takes no position of its own, so the click has to be stored in the drawing's
// mouse fields first.
txt_type* MoveCommand::textAt(QPoint pixel) {
    d.mouseX = pixel.x();
    d.mouseY = pixel.y();
    return findTextAtScreen(d);
}

// A point has precedence over a text at the same place. When the user cancelled the point pick,
// the text search is skipped as well, so a cancel never deletes a text. No undo copy is taken
// here, since start has already done it.
void MoveCommand::deletePointClick(QPoint pixel) {
    PickHost& host = view.pickHost();
    if (punkttype* p = picker.select_point(d, pixel, true, host)) {
        deletePoint(d, *p, false);
        freePointBuffer(d);
    } else if (!picker.pickCancelled) {
        if (txt_type* t = textAt(pixel)) deleteText(d, *t);
    }
    d.drawingChanged = true;
    renderServices().plotpunkter(0);
    view.movePointer(pixel);
}

// Tries a point, then a line, then a text, and stops at the first hit. A cancelled pick or a
// complete miss returns before the undo copy, so that such clicks leave neither an undo step nor a
// changed drawing.
void MoveCommand::deleteObjectClick(QPoint pixel) {
    PickHost& host = view.pickHost();
    const QPointF at = screenToWorld(d, pixel.x(), pixel.y());
    LogWrite(QStringLiteral("select_point"));
    punkttype* p = picker.select_point(d, pixel, true, host);
    if (!p && !picker.pickCancelled) {
        LogWrite(QStringLiteral("select_line"));
        double x = at.x(), y = at.y(), z = undefReal;
        p = picker.select_line(d, pixel, x, y, z, true, false, host);
    }
    if (p) {
        LogWrite(QStringLiteral("locate_objekt"));
        punkttype* first = p;
        // findObjectStart moves first back to the beginning of the object, because any of its
        // points may have been hit while deleteObject is given the first one.
        findObjectStart(d, first, false);
        shellServices().copyUndoData(d, machine.FunctionText);
        LogWrite(QStringLiteral("free_sel_list"));
        freePointBuffer(d);
        deleteObject(d, first, switches.groupLock);
    } else if (!picker.pickCancelled) {
        txt_type* t = textAt(pixel);
        if (!t) return;
        shellServices().copyUndoData(d, machine.FunctionText);
        deleteTextOrGroup(d, *t, switches.groupLock);
    } else {
        return;
    }
    renderServices().plotpunkter(0);
    d.drawingChanged = true;
    LogWrite(QStringLiteral("ImageGotoXY"));
    view.movePointer(pixel);
}

// Finds a point of an object, by vertex first and by line piece second. The coordinates and
// fromHeight are written only on a hit; fromHeight is true for a vertex, whose own height counts,
// and false for a place somewhere along a line. Null means a miss or a cancelled pick, which
// callers tell apart by picker.pickCancelled.
punkttype* MoveCommand::pickObjectPoint(QPoint pixel, bool& fromHeight, double& x, double& y, double& z) {
    PickHost& host = view.pickHost();
    if (punkttype* p = picker.select_point(d, pixel, true, host)) {
        x = p->xp;
        y = p->yp;
        z = p->zp;
        fromHeight = true;
        return p;
    }
    if (picker.pickCancelled) return nullptr;
    // The line pick works on copies, so a miss leaves the caller's coordinates as they were.
    double lx = x, ly = y, lz = undefReal;
    punkttype* p = picker.select_line(d, pixel, lx, ly, lz, true, false, host);
    if (!p) return nullptr;
    x = lx;
    y = ly;
    z = lz;
    fromHeight = false;
    return p;
}

// Takes the reference position for moving or copying the selection. No object has to be hit: a
// click in empty space counts too, with the active height. A snap replaces the position, and the
// height as well when the snapped place has one.
void MoveCommand::pickSelectionStart(QPoint pixel) {
    clearPicks();
    const QPointF at = screenToWorldSnap(d, pixel.x(), pixel.y());
    m_fromX = at.x();
    m_fromY = at.y();
    m_fromZ = d.activeHeight;
    const SnapResult s = snapPosition(d, pixel.x(), pixel.y(), m_fromX, m_fromY);
    if (s.found) {
        m_fromX = s.x;
        m_fromY = s.y;
        if (!IsUndef(s.z)) m_fromZ = s.z;
    }
    // Whether the start height counts follows the snapHeight switch and not whether a snap was
    // found; place reads the same switch for the target, and offsetBetween gets both answers.
    m_fromHasHeight = machine.snapHeight;
    view.markPosition(worldToScreen(d, m_fromX, m_fromY));
    m_pickPixel = pixel;
    machine.ClickStep = 2;
    machine.wr_prompt(QStringLiteral("Udpeg ny placering"));
    machine.CommandRunning = true;
}

// Works in a single click, so ClickStep stays at 1 and further objects can be picked at once. The
// undo copy waits until a file has been chosen; leaving the dialog therefore changes nothing.
void MoveCommand::linkPhotoClick(QPoint pixel) {
    double x = 0, y = 0, z = undefReal;
    bool fromHeight = false;
    punkttype* first = pickObjectPoint(pixel, fromHeight, x, y, z);
    if (!first) return;
    findObjectStart(d, first, false);
    SuiteFileDialog dialog;
    dialog.title = QStringLiteral("Vælg Foto");
    dialog.kind = kindPhoto;
    QString file;
    if (!SelectSuiteFile(file, dialog)) return;
    shellServices().copyUndoData(d, machine.FunctionText);
    linkPhotoToObject(d, first, file);
}

// Step 1 of state 102. On a hit it fills m_point, m_first or m_text and moves on to step 2; on a
// miss the step stays 1 and the next click tries again. In sub-state 1 m_first stays null, since
// just one point or text moves there.
void MoveCommand::pick(QPoint pixel) {
    const int sub = machine.SubState;
    if (sub == 2 || sub == 3) {
        pickSelectionStart(pixel);
        return;
    }
    clearPicks();
    bool found = false;
    if (sub == 1) {
        if (punkttype* p = picker.select_point(d, pixel, true, view.pickHost())) {
            m_point = p;
            // The old position is kept because place overwrites the point before it looks for the
            // other points that lay in the same spot.
            m_oldX = p->xp;
            m_oldY = p->yp;
            found = true;
        } else if (!picker.pickCancelled) {
            m_text = textAt(pixel);
            found = m_text != nullptr;
        }
    } else {
        // The snapped click is the starting value for the pick below, which replaces it with the
        // position that was really hit.
        const QPointF at = screenToWorldSnap(d, pixel.x(), pixel.y());
        m_fromX = at.x();
        m_fromY = at.y();
        m_fromZ = undefReal;
        if (punkttype* p = pickObjectPoint(pixel, m_fromHasHeight, m_fromX, m_fromY, m_fromZ)) {
            m_point = m_first = p;
            findObjectStart(d, m_first, false);
            found = true;
        } else if (!picker.pickCancelled) {
            m_text = textAt(pixel);
            if (m_text) {
                view.outlineText(*m_text);
                m_fromX = m_text->xp;
                m_fromY = m_text->yp;
                // A text brings no height into the move, so its start height stays undefined and
                // is marked as not counting.
                m_fromZ = undefReal;
                m_fromHasHeight = false;
                found = true;
            }
        }
    }
    view.movePointer(pixel);
    if (!found) return;
    m_pickPixel = pixel;
    machine.ClickStep = 2;
    machine.wr_prompt(sub == 7 ? QStringLiteral("Udpeg rotations-punkt") : QStringLiteral("Udpeg ny placering"));
    // The pointer jumps from the click to the point's exact position, so that dragging starts at
    // the point itself and not a few pixels beside it.
    if (sub == 1 && m_point) {
        const QPoint at = worldToScreen(d, m_point->xp, m_point->yp);
        view.movePointer(at);
        view.markMovedPoint(at);
    }
    machine.CommandRunning = true;
}

// Turns a click into a target position. z is the height to use when nothing better is found: a
// snap replaces it only with snapHeight on and a defined height, and the terrain is asked only
// when there was no snap. textAngle asks the snap for the direction of the line as well, which
// place gives to a moved text.
MoveCommand::Target MoveCommand::targetAt(QPoint pixel, double z, bool textAngle) {
    const QPointF at = screenToWorldSnap(d, pixel.x(), pixel.y());
    Target t{at.x(), at.y(), z, false};
    if (textAngle) d.snapLineAngleMode = true;
    const SnapResult s = snapPosition(d, pixel.x(), pixel.y(), t.x, t.y);
    // The mode is switched off again at once, so that later snaps by other commands are not
    // affected by it.
    d.snapLineAngleMode = false;
    if (s.found) {
        t.x = s.x;
        t.y = s.y;
        if (machine.snapHeight && !IsUndef(s.z)) t.z = s.z;
        t.snapped = true;
        view.movePointer(pixel);
    } else if (switches.snapDTM) {
        double h = 0;
        // getZAt takes y before x. Outside the terrain the height that was passed in stays.
        if (getZAt(d, t.y, t.x, h) == heightFound) t.z = h;
    }
    LogWrite(QStringLiteral("%1 %2").arg(t.x, 0, 'f', 3).arg(t.y, 0, 'f', 3));
    return t;
}

// Step 2 for every sub-state but 7: finds the target, applies the change to what pick stored, then
// clears the picks and returns to step 1. The drag figure is erased before the drawing changes,
// while the picks it is drawn from are still valid.
void MoveCommand::place(QPoint pixel) {
    machine.CommandRunning = false;
    const int sub = machine.SubState;
    // A single moved point keeps its own height unless targetAt finds another; everything else
    // starts from the active height.
    const double height = sub == 1 && m_point ? m_point->zp : d.activeHeight;
    const Target to = targetAt(pixel, height, sub == 1 && m_text);
    const bool toHasHeight = machine.snapHeight;
    view.eraseDrag();
    if (sub == 1) {
        if (m_point) {
            m_point->xp = to.x;
            m_point->yp = to.y;
            m_point->zp = to.z;
            dialogServices().writeResultPoint(QStringLiteral("Nye koordinater: "), m_point->pktnr, m_point->xp,
                                              m_point->yp, m_point->zp);
            // Points that shared the old position are moved along, so that lines meeting there
            // stay joined. They are searched for by m_oldX and m_oldY, as m_point itself already
            // stands at the target.
            if (machine.snapOnMove)
                for (punkttype* p : moveCoincidentPoints(d, m_point, m_oldX, m_oldY, to.x, to.y, to.z,
                                                         machine.snapHeight))
                    dialogServices().writeResultPoint(QStringLiteral("Nye koordinater (snap): "), p->pktnr, p->xp,
                                                      p->yp, p->zp);
        } else if (m_text) {
            m_text->xp = to.x;
            m_text->yp = to.y;
            if (to.snapped && d.snapAngle) m_text->rot = d.snapLineAngle;
        }
    } else if (sub == 2 || sub == 3) {
        shellServices().copyUndoData(d, machine.FunctionText);
        const MoveOffset offset =
            offsetBetween(m_fromX, m_fromY, m_fromZ, m_fromHasHeight, to.x, to.y, to.z, toHasHeight);
        // The copies take the selection and go to the target; the originals stay.
        if (sub == 3) copySelection(d, false);
        // Moves whatever is selected now: the original points for sub-state 2, the fresh copies
        // for sub-state 3. The copying must therefore come first.
        moveSelected(d, offset.dx, offset.dy, offset.dz);
    } else {
        shellServices().copyUndoData(d, machine.FunctionText);
        MoveOffset offset = offsetBetween(m_fromX, m_fromY, m_fromZ, m_fromHasHeight, to.x, to.y, to.z, toHasHeight);
        // Only a snapped target can carry an angle. The offset then also turns the object, with
        // the direction of the line it was snapped to.
        if (to.snapped && d.snapAngle) setSnapAngle(offset, d.snapLineAngle);
        if (sub == 4)
            copyObject(offset);
        else
            moveObject(offset);
        freePointBuffer(d);
    }
    // The angle belongs to this target alone; left on, it would turn the next object too.
    d.snapAngle = false;
    clearPicks();
    finishPlacement();
    machine.wr_prompt(QStringLiteral("Udpeg punkt"));
    renderServices().plotpunkter(0);
}

// Copies the picked object or text to the tail of its list. With the group lock on and a group
// number other than 0, the whole group is copied under a new number, one above the highest in use:
// with groups up to 7, the copy becomes group 8.
void MoveCommand::copyObject(const MoveOffset& offset) {
    if (m_first) {
        std::vector<punkttype*> source;
        if (switches.groupLock && m_first->grp != 0) {
            const int32_t group = m_first->grp;
            d.curGrp = getMaxGroup(d) + 1;
            source = groupPoints(d, group);
        } else {
            source = objectRun(m_first);
        }
        copyPointsToTail(d, source, offset);
        return;
    }
    if (!m_text) return;
    MoveOffset plane = offset;
    if (switches.groupLock && m_text->grp != 0) {
        // A group of texts is copied without a turn, so the texts keep their angles and their
        // places relative to each other.
        plane.turn = false;
        const int32_t group = m_text->grp;
        d.curGrp = getMaxGroup(d) + 1;
        // Hidden texts of the group are left out of the copy.
        for (txt_type* t : groupTexts(d, group))
            if (t->vis) copyTextToTail(d, *t, plane)->grp = d.curGrp;
        return;
    }
    plane.turn = false;
    txt_type* copy = copyTextToTail(d, *m_text, plane);
    // The original gives up its selection, and the count follows it down but never below zero.
    if (m_text->selected) {
        m_text->selected = false;
        d.selCount = std::max(0, d.selCount - 1);
    }
    if (offset.turn) copy->rot = d.snapLineAngle;
}

// Like copyObject, but on the originals. A locked group is only shifted, while a single object or
// text can also take the snapped angle; plane is the same offset with the turn removed.
void MoveCommand::moveObject(const MoveOffset& offset) {
    MoveOffset plane = offset;
    plane.turn = false;
    if (m_first) {
        if (switches.groupLock && m_first->grp != 0) {
            for (punkttype* p : groupPoints(d, m_first->grp))
                movePoint(*p, plane);
            return;
        }
        const std::vector<punkttype*> run = objectRun(m_first);
        // The points that lie on the object's vertices go with them, turned the same way.
        if (machine.snapOnMove) moveCoincidentWithObject(d, run, offset, machine.snapHeight);
        // The object's own points move last, because moveCoincidentWithObject above is given the
        // run while it still stands in its old place.
        for (punkttype* p : run)
            movePoint(*p, offset);
        return;
    }
    if (!m_text) return;
    if (switches.groupLock && m_text->grp != 0) {
        for (txt_type* t : groupTexts(d, m_text->grp))
            applyOffset(plane, t->xp, t->yp);
        return;
    }
    applyOffset(plane, m_text->xp, m_text->yp);
    if (offset.turn) m_text->rot = d.snapLineAngle;
}

// Takes three clicks after the pick: step 2 sets the centre, step 3 the first angle point, and
// step 4 the second one and the turn itself. The drawing is untouched until step 4, so the undo
// copy is taken there.
void MoveCommand::rotateStep(QPoint pixel) {
    const Target t = targetAt(pixel, d.activeHeight, false);
    if (machine.ClickStep == 2) {
        m_centreX = d.pickX2 = t.x;
        m_centreY = d.pickY2 = t.y;
        machine.ClickStep = 3;
        machine.wr_prompt(QStringLiteral("Udpeg 1. vinkel-punkt eller Indtast"));
        return;
    }
    if (machine.ClickStep == 3) {
        m_angleX = t.x;
        m_angleY = t.y;
        machine.wr_prompt(QStringLiteral("Udpeg 2. vinkel-punkt"));
        machine.CommandRunning = false;
        machine.ClickStep = 4;
        return;
    }
    shellServices().copyUndoData(d, machine.FunctionText);
    view.eraseDrag();
    const double rotation = rotationFromAnglePoints(m_centreX, m_centreY, m_angleX, m_angleY, t.x, t.y);
    if (m_first) {
        // Under the group lock the whole group turns about the same centre; otherwise just the run
        // of points that starts at m_first.
        rotatePoints(switches.groupLock && m_first->grp != 0 ? groupPoints(d, m_first->grp) : objectRun(m_first),
                     m_centreX, m_centreY, rotation);
    } else if (m_text) {
        rotateText(*m_text, m_centreX, m_centreY, rotation);
    }
    freePointBuffer(d);
    clearPicks();
    machine.CommandRunning = false;
    machine.wr_prompt(QStringLiteral("Udpeg objekt"));
    finishPlacement();
    renderServices().plotpunkter(0);
}

// Shared ending of place and rotateStep: ready for the next pick in the same command, with the
// drawing marked as changed and its blocks as outdated.
void MoveCommand::finishPlacement() {
    machine.ClickStep = 1;
    d.drawingChanged = true;
    markBlocksOutdated(d);
}

// The drag figure goes first, while the picks still exist. State and ClickStep are not touched
// here.
void MoveCommand::cancel() {
    view.eraseDrag();
    freePointBuffer(d);
    clearPicks();
}

// Only the pointers are dropped and no list is touched, as the old records may be gone already.
// dragLines and draggedObject then yield nothing.
void MoveCommand::forgetReferences() {
    clearPicks();
}

// The coordinates may keep old values, since each pick writes them again before they are used.
// m_fromHasHeight is reset because it decides whether a start height counts.
void MoveCommand::clearPicks() {
    m_point = m_first = nullptr;
    m_text = nullptr;
    m_fromHasHeight = false;
}

// Empty unless a point is being moved; a picked text gives no lines either.
std::vector<QLine> MoveCommand::dragLines(QPoint pointer) const {
    std::vector<QLine> lines;
    if (machine.State != 102 || machine.SubState != 1 || machine.ClickStep != 2 || !m_point) return lines;
    if (m_point->gkod == 0) {
        // With the pointer at (100, 50) the corners are (97, 47) and (103, 53).
        const QRect box(pointer - QPoint(3, 3), pointer + QPoint(3, 3));
        lines = {QLine(box.topLeft(), box.topRight()), QLine(box.topRight(), box.bottomRight()),
                 QLine(box.bottomRight(), box.bottomLeft()), QLine(box.bottomLeft(), box.topLeft())};
        return lines;
    }
    if (!lineVertex(m_point->gkod)) return lines;
    // The neighbours within the object; a closed object's first and last vertex neighbour
    // each other.
    punkttype* first = m_point;
    // Digits 0, 8 and 9 end an object, so the walk back stops when the previous point has one of
    // them: that point belongs to the object before.
    while (first->prev && !(first->prev->gkod == 0 || first->prev->gkod == 8 || first->prev->gkod == 9))
        first = first->prev;
    punkttype* last = m_point;
    // Forwards, the end digit belongs to this object, so the test is on the point itself and the
    // walk stops on it.
    while (last->next && !(last->gkod == 0 || last->gkod == 8 || last->gkod == 9))
        last = last->next;
    const bool closed = last->gkod == 8;
    // The first vertex of an open line has nothing before it. In an object with digits 1, 1, 8,
    // the first vertex gets the last as its neighbour here, and the last gets the first as after
    // below.
    const punkttype* before = m_point != first ? m_point->prev : (closed && last != m_point ? last : nullptr);
    const punkttype* after = nullptr;
    if (m_point != last && (m_point->gkod == 1 || m_point->gkod == 2))
        after = m_point->next;
    else if (m_point == last && closed && first != m_point)
        after = first;
    if (before) lines.emplace_back(worldToScreen(d, before->xp, before->yp), pointer);
    if (after) lines.emplace_back(worldToScreen(d, after->xp, after->yp), pointer);
    return lines;
}

// Sub-state 7 shows the object only from step 4, when centre and first angle point are known. The
// result is null when a text was picked, because m_first is then empty.
punkttype* MoveCommand::draggedObject() const {
    if (machine.State != 102) return nullptr;
    if ((machine.SubState == 4 || machine.SubState == 5) && machine.ClickStep == 2) return m_first;
    if (machine.SubState == 7 && machine.ClickStep == 4) return m_first;
    return nullptr;
}

// Uses the same calculation as the final click in rotateStep, so the figure shown while dragging
// matches the turn that a click there would give.
double MoveCommand::dragRotation(double x, double y) const {
    return rotationFromAnglePoints(m_centreX, m_centreY, m_angleX, m_angleY, x, y);
}

} // namespace kvp
