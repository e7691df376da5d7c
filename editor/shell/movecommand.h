#pragma once
// Deleting, moving, copying and turning points, texts and whole objects by picking them on the
// map: state 101 (delete a point or text per click), 930 (delete an object per click) and 102
// with sub-states 1 (move a point or text), 2 and 3 (move or copy the selection by a start
// and a target click), 4 (copy an object), 5 (move an object) and 7 (turn an object). State 102 alternates between step 1 (pick) and step 2 (place), for 7
// through steps 3 and 4 (the centre and two angle points), until a right click ends it.
// Plain logic over the drawing, the command machine and the object picks; what it shows
// goes through a MoveFeedback.
//
// Positions are internal axes (metres), clicks canvas pixels.
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/objectmove.h"

#include <QLine>
#include <QRect>
#include <QPoint>
#include <QString>

#include <vector>

namespace kvp {

class CommandMachine;
class ObjectPicker;
class PickHost;

// What the commands ask of the window. Every member but pickHost has a do-nothing default.
class MoveFeedback {
  public:
    virtual ~MoveFeedback() = default;
    virtual PickHost& pickHost() = 0;
    // The mouse pointer to a canvas pixel.
    virtual void movePointer(QPoint pixel) { (void)pixel; }
    // The start reference marked; the red marker on the point being moved.
    virtual void markPosition(QPoint pixel) { (void)pixel; }
    virtual void markMovedPoint(QPoint pixel) { (void)pixel; }
    // The outline of a picked text.
    virtual void outlineText(txt_type& t) { (void)t; }
    // The dragged figure taken away.
    virtual void eraseDrag() {}
};

// The switches the commands read beside the machine's (snapHeight, snapOnMove).
struct MoveSwitches {
    bool groupLock = false; // "Gruppe l&ås": object commands act on the whole group
    bool snapDTM = false;   // heights of unsnapped targets from the terrain
};

enum class MoveKind {
    DeletePoint,
    MovePoint,
    CopyObject,
    MoveObject,
    RotateObject,
    DeleteObject,
    MoveSelection,
    CopySelection,
    LinkPhoto
};

class MoveCommand {
  public:
    MoveCommand(CommandMachine& machine, DrawingState& d, ObjectPicker& picker, MoveFeedback& feedback);

    // The menu command: refused while another runs; otherwise its state, function name,
    // prompt, result-log heading and (delete point, move point) the undo copy. The selection
    // commands refuse with "Der er ikke valgt punkter !" when nothing is selected.
    void start(MoveKind kind);
    // A left or middle click in states 101, 102 and 930; false in every other state.
    bool mouseDown(QPoint pixel);
    // "&Afbryd" in state 102: the dragged figure erased, the pick buffer emptied, the picks
    // forgotten (the caller redraws and returns to rest).
    void cancel();
    // The drawing's lists were replaced: every reference into them is dropped.
    void forgetReferences();

    // The rubber lines of a moved point (sub-state 1, step 2) to the pointer: from the vertex
    // before it and from the one after it when that continues the line, or a square of
    // ±3 pixels for a single point.
    std::vector<QLine> dragLines(QPoint pointer) const;
    // The picked object's first point while sub-states 4, 5 and 7 wait (else null), and the
    // click that picked it.
    punkttype* draggedObject() const;
    QPoint pickPixel() const { return m_pickPixel; }
    // The turn (radians) that a pointer at map position (x, y) gives in sub-state 7, step 4.
    double dragRotation(double x, double y) const;

    MoveSwitches switches;

  private:
    struct Target {
        double x = 0, y = 0, z = undefReal;
        bool snapped = false;
    };
    void deletePointClick(QPoint pixel);
    void deleteObjectClick(QPoint pixel);
    // Sub-state 8: a chosen photo ("Vælg Foto") linked to the points of the picked object.
    void linkPhotoClick(QPoint pixel);
    void pick(QPoint pixel);
    void place(QPoint pixel);
    void rotateStep(QPoint pixel);
    Target targetAt(QPoint pixel, double z, bool textAngle);
    punkttype* pickObjectPoint(QPoint pixel, bool& fromHeight, double& x, double& y, double& z);
    txt_type* textAt(QPoint pixel);
    void finishPlacement();
    void clearPicks();
    void copyObject(const MoveOffset& offset);
    void moveObject(const MoveOffset& offset);
    void pickSelectionStart(QPoint pixel);

    CommandMachine& machine;
    DrawingState& d;
    ObjectPicker& picker;
    MoveFeedback& view;

    punkttype* m_point = nullptr;  // the picked point (sub-state 1) or any point of the object
    punkttype* m_first = nullptr;  // the object's first point
    txt_type* m_text = nullptr;    // the picked text
    double m_oldX = 0, m_oldY = 0; // the moved point's position before the move
    double m_fromX = 0, m_fromY = 0, m_fromZ = undefReal;
    bool m_fromHasHeight = false;
    double m_centreX = 0, m_centreY = 0, m_angleX = 0, m_angleY = 0;
    QPoint m_pickPixel;
};

} // namespace kvp
