// Moving, copying and deleting points, texts and objects: the Rediger menu's point and object
// commands (states 101, 102 and 930 over MoveCommand), the selection's "&Slet", "Kopier
// valgte" to the clipboard, the symbol rotation from direction points and turn and pitch.
#include "editor/procedures/catalogueio.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/expansion.h"
#include "editor/procedures/objectmove.h"
#include "editor/procedures/selectionedit.h"
#include "editor/procedures/viewtransform.h"
#include "editor/shell/app/mavmainform.h"
#include "editor/shell/app/menufind.h"
#include "editor/shell/movecommand.h"
#include "editor/shell/newobjectcommand.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>

namespace kvp {

namespace {

// Runs the commands that move, copy, rotate and delete points, texts, objects and the selection.
// The menu handlers only start a MoveCommand with a MoveKind; clicks then reach it through
// moveMouseDown, and moveMouseMove draws the dragged figure on the overlay image above the map.
// MoveCommand talks back to the canvas through CanvasMoveFeedback, which paints on the same
// overlay. Deleting or copying the selection to the clipboard, rotating points and adding turn and
// pitch finish at once, without a pick. buildMoveEntries must run first, since it creates the
// command the handlers use.
const QColor dragColour(255, 0, 0);

// The canvas side of the move commands: the picks' dialogs, the pointer, and the marks and the
// dragged figure on the overlay.
class CanvasMoveFeedback final : public MoveFeedback {
  public:
    explicit CanvasMoveFeedback(TMavMainForm& form) : form(form) {}
    PickHost& pickHost() override { return form.pickHost(); }
    void movePointer(QPoint pixel) override { form.ImageGotoXY(pixel.x(), pixel.y()); }
    void markPosition(QPoint pixel) override {
        QImage& overlay = form.Image1->drawBitmap;
        // A null image can't be painted on, so without an overlay the mark is left out.
        if (overlay.isNull()) return;
        QPainter painter(&overlay);
        form.renderer.show_selected(painter, pixel.x(), pixel.y());
        painter.end();
        form.Image1->update();
    }
    void markMovedPoint(QPoint pixel) override {
        QImage& overlay = form.Image1->drawBitmap;
        if (overlay.isNull()) return;
        QPainter painter(&overlay);
        painter.setPen(QPen(dragColour, 2));
        // Six pixels to each side put the pixel in the middle: for (100, 80) the square starts at
        // (94, 74) and is 12 wide and high.
        painter.drawRect(QRect(pixel - QPoint(6, 6), QSize(12, 12)));
        painter.end();
        form.Image1->update();
    }
    void outlineText(txt_type& t) override {
        // The text's strokes in the pick buffer, marked like a picked line.
        form.renderer.Vektor_txt(&t, nullptr, false);
        form.pickHost().markPickBuffer(true);
    }
    // Clears the whole overlay, so the marks from markPosition and markMovedPoint disappear
    // together with the dragged figure.
    void eraseDrag() override {
        QImage& overlay = form.Image1->drawBitmap;
        if (overlay.isNull()) return;
        overlay.fill(Qt::transparent);
        form.Image1->update();
    }

  private:
    // Borrowed, not owned: the form holds this object in moveFeedback and must outlive it.
    TMavMainForm& form;
};

} // namespace

void TMavMainForm::buildMoveEntries() {
    moveFeedback = std::make_unique<CanvasMoveFeedback>(*this);
    // The command is given a reference to the feedback, so the feedback has to be created first
    // and must stay alive as long as the command does.
    moveCommand = std::make_unique<MoveCommand>(machine, drawing(), picker, *moveFeedback);
    QMenuBar* bar = menuBar();
    QMenu* edit = topMenu(bar, "&Rediger");
    edit->addAction(QStringLiteral("&Slet Punkt/Tekst"), this, &TMavMainForm::SletPunkt1Click);
    edit->addAction(QStringLiteral("&Flyt Punkt/Tekst"), this, &TMavMainForm::FlytPunkt1Click);
    QMenu* object = subMenu(edit, QStringLiteral("Objekt"));
    if (!object) object = edit->addMenu(QStringLiteral("Ob&jekt"));
    object->addAction(QStringLiteral("&Kopier objekt"), this, &TMavMainForm::KopierPunktTekst1Click);
    object->addAction(QStringLiteral("&Flyt objekt"), this, &TMavMainForm::FlytObjekt1Click);
    object->addAction(QStringLiteral("&Rotér objekt"), this, &TMavMainForm::Rotrobjekt1Click);
    object->addAction(QStringLiteral("&Slet objekt"), this, &TMavMainForm::Sletobjekt1Click);
    object->addAction(QStringLiteral("&Vis"), this, &TMavMainForm::Vis3Click)
        ->setStatusTip(QStringLiteral("Vis objektets punkter med koordinater"));
    edit->addAction(QStringLiteral("Tilkn&yt foto"), this, &TMavMainForm::ilknytfoto1Click);

    QMenu* chosen = topMenu(bar, "&Valgte");
    QMenu* chosenEdit = subMenu(chosen, QStringLiteral("Redigér"));
    if (!chosenEdit) chosenEdit = chosen->addMenu(QStringLiteral("&Redigér"));
    chosenEdit->addAction(QStringLiteral("&Flyt"), this, &TMavMainForm::Flyt2Click);
    chosenEdit->addAction(QStringLiteral("&Kopiér "), this, &TMavMainForm::Kopir1Click);
    chosenEdit->addAction(QStringLiteral("&Slet"), this, &TMavMainForm::Slet4Click);
    QMenu* misc = subMenu(chosen, QStringLiteral("Diverse"));
    if (!misc) misc = chosen->addMenu(QStringLiteral("&Diverse"));
    misc->addAction(QStringLiteral("Rotér punkt ud fra retningspunkt"), this,
                    &TMavMainForm::Rotrpunktudfraretningspunkt1Click);
    misc->addAction(QStringLiteral("Tilføj turn/pitch"), this, &TMavMainForm::ilfjturnpitch1Click);
    // The selection listed in the object tree (mode 511).
    chosen->addAction(QStringLiteral("V&is (liste)"), this, &TMavMainForm::Vis4Click);

    // This menu is not created here when it is absent; the clipboard entry is then simply left
    // out.
    if (QMenu* editor = subMenu(bar, QStringLiteral("Editér")))
        editor->addAction(QStringLiteral("Kopier valgte"), this, &TMavMainForm::Kopiervalgte1Click);
}

// Looks a handler up by its method name and wraps it for a tool button. "Flyt2Click", for
// instance, gives a function that starts MoveKind::MoveSelection. A name outside the table gives
// an empty function, which the caller must test before calling.
std::function<void()> TMavMainForm::moveToolCommand(const QString& name) {
    static const std::pair<const char*, void (TMavMainForm::*)()> commands[] = {
        {"SletPunkt1Click", &TMavMainForm::SletPunkt1Click},
        {"FlytPunkt1Click", &TMavMainForm::FlytPunkt1Click},
        {"KopierPunktTekst1Click", &TMavMainForm::KopierPunktTekst1Click},
        {"FlytObjekt1Click", &TMavMainForm::FlytObjekt1Click},
        {"Rotrobjekt1Click", &TMavMainForm::Rotrobjekt1Click},
        {"Sletobjekt1Click", &TMavMainForm::Sletobjekt1Click},
        {"Slet4Click", &TMavMainForm::Slet4Click},
        {"Gruppe1Click", &TMavMainForm::Gruppe1Click},
        {"Flyt2Click", &TMavMainForm::Flyt2Click},
        {"Kopir1Click", &TMavMainForm::Kopir1Click},
    };
    for (const auto& [command, handler] : commands)
        if (name == QLatin1String(command)) return [this, handler] { (this->*handler)(); };
    return {};
}

// These handlers make no check of the drawing themselves and differ only in the MoveKind;
// everything after the start is up to MoveCommand.
void TMavMainForm::SletPunkt1Click() { moveCommand->start(MoveKind::DeletePoint); }
void TMavMainForm::FlytPunkt1Click() { moveCommand->start(MoveKind::MovePoint); }
void TMavMainForm::KopierPunktTekst1Click() { moveCommand->start(MoveKind::CopyObject); }
void TMavMainForm::FlytObjekt1Click() { moveCommand->start(MoveKind::MoveObject); }
void TMavMainForm::Rotrobjekt1Click() { moveCommand->start(MoveKind::RotateObject); }
void TMavMainForm::Sletobjekt1Click() { moveCommand->start(MoveKind::DeleteObject); }
void TMavMainForm::Flyt2Click() { moveCommand->start(MoveKind::MoveSelection); }
void TMavMainForm::Kopir1Click() { moveCommand->start(MoveKind::CopySelection); }

void TMavMainForm::Slet4Click() {
    if (machine.checkDrawing()) return;
    DrawingState& d = drawing();
    machine.FunctionText = QStringLiteral("Slet valgte");
    machine.wr_scr_funktion(machine.FunctionText);
    if (d.selCount <= 0) {
        dialogServices().ShowError(QStringLiteral("Der er ikke valgt punkter !"));
        return;
    }
    // The question comes before the undo copy, so answering no leaves both the drawing and the
    // undo data as they were.
    if (!dialogServices().accept_win(QStringLiteral("Slet ") + QString::number(d.selCount) +
                                     QStringLiteral(" valgte ?")))
        return;
    copyUndoData(d, machine.FunctionText);
    deleteSelected(d, true);
    plotpunkter(0);
}

void TMavMainForm::Kopiervalgte1Click() {
    DrawingState& d = drawing();
    if (d.selCount <= 0) {
        dialogServices().ShowError(QStringLiteral("Der er ikke valgt punkter !"));
        return;
    }
    // The catalogue watch must not take the save for a change on disk.
    Timer2->stop();
    // The clipboard is reached through the ordinary save, steered by saveMethod. The former value
    // is kept here and put back straight after the save, otherwise later saves would also go to
    // the clipboard.
    const int32_t method = d.saveMethod;
    d.saveMethod = copySelectionToClipboard;
    bool saved = false;
    Save_win(d, saved, false);
    d.saveMethod = method;
    // Reached whether or not the save succeeded; a return placed between the stop and this line
    // would leave the watch switched off.
    Timer2->start();
    if (saved) machine.wr_prompt(QStringLiteral("Valgte data gemt i udklipsholder ..."));
}

void TMavMainForm::Rotrpunktudfraretningspunkt1Click() {
    if (machine.checkDrawing()) return;
    // A result of zero means no point was rotated, and the redraw is spared.
    if (rotatePointsFromDirection(drawing()) > 0) plotpunkter(0);
}

void TMavMainForm::ilfjturnpitch1Click() {
    if (machine.checkDrawing()) return;
    DrawingState& d = drawing();
    // An undo copy is taken only when something is selected, while addTurnAndPitch is called in
    // both cases.
    if (d.selCount > 0) copyUndoData(d, QStringLiteral("Tilføj turn/pitch"));
    addTurnAndPitch(d);
}

// Redraws the dragged lines and object for each pointer movement during state 102; in other states
// the overlay is left alone.
void TMavMainForm::moveMouseMove(QPoint pos) {
    if (machine.State != 102 || !moveCommand) return;
    const std::vector<QLine> lines = moveCommand->dragLines(pos);
    punkttype* object = moveCommand->draggedObject();
    QImage& overlay = Image1->drawBitmap;
    // Leaving before the fill keeps what the overlay already shows when there is nothing to drag.
    if ((lines.empty() && !object) || overlay.isNull()) return;
    // The previous position has to be wiped first, or the figure would leave a trail behind the
    // pointer.
    overlay.fill(Qt::transparent);
    QPainter painter(&overlay);
    painter.setPen(QPen(dragColour, 1));
    for (const QLine& l : lines)
        painter.drawLine(l);
    if (object) {
        DrawingState& d = drawing();
        // The two branches pass different things as position. In sub-state 7 the object turns
        // about the fixed world point pickX2, pickY2, converted to pixels, and the angle follows
        // from the pointer's world position. Otherwise the object keeps its rotation and is given
        // an offset: picked at (200, 150) with the pointer at (230, 140), it is drawn shifted by
        // (30, -10).
        if (machine.SubState == 7) {
            const QPoint centre = worldToScreen(d, d.pickX2, d.pickY2);
            const QPointF at = screenToWorld(d, pos.x(), pos.y());
            renderer.draw_objekt(painter, object, centre.x(), centre.y(), moveCommand->dragRotation(at.x(), at.y()));
        } else {
            const QPoint shift = pos - moveCommand->pickPixel();
            renderer.draw_objekt(painter, object, shift.x(), shift.y(), 0);
        }
    }
    painter.end();
    Image1->update();
}

// Offers a click to the move command first and then to the group pick (917) and the object tree
// pick (948). True means the click has been used; false leaves it to the caller.
bool TMavMainForm::moveMouseDown(QPoint pos) {
    // Copied at each click, so a switch the user changes between two clicks of one command takes
    // effect at the next. Without a newObjects command snapDTM counts as off.
    moveCommand->switches.groupLock = groupLock;
    moveCommand->switches.snapDTM = newObjects ? newObjects->switches.snapDTM : false;
    if (moveCommand->mouseDown(pos)) return true;
    if (machine.State == 917) {
        pickActiveGroup(pos);
        return true;
    }
    if (machine.State == 948) {
        pickObjectForTree(pos);
        return true;
    }
    return false;
}

} // namespace kvp
