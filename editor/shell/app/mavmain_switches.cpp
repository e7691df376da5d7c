// The snap and editing switches of the "&Par" and "&Vis" menus and the snap tool buttons, and
// "Snap" of the selected line ends. Each switch is one flag; the menu check marks and the
// buttons' images follow it (updateChecks).
#include "common/dialogs/inputform.h"
#include "editor/procedures/commandservices.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/selectionrework.h"
#include "editor/shell/app/mavmainform.h"

#include <QAction>
#include <QPainter>
#include <QPixmap>

namespace kvp {

namespace {

// Turns clicks on the snap and editing switches into flag changes in three places: the shared
// drawing state, the command machine and mavKeys. connectSwitches ties the actions to their
// handlers; each switch handler writes its flag and then calls updateChecks to bring the display
// in line. The tool buttons carry their picture number in a dynamic property under this name, and
// the button handlers read that number back as the current state. Snap1Click is a command, not a
// switch: it moves the selected ends and needs point or line snapping to be on.
const char* const imageProperty = "snapImage";

// The two pictures of a snap button: a target lit green when on, grey when off.
QIcon snapImage(int image) {
    // All measures derive from 24 pixels: the circle keeps 4 free on each side and is 16 wide, and
    // the cross runs from 1 to 23 through the centre at 12.
    const int size = 24;
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const bool on = image == TMavMainForm::snapImageOn;
    p.setPen(QPen(on ? QColor(0, 110, 0) : QColor(110, 110, 110), 2));
    p.setBrush(on ? QColor(60, 200, 60) : QColor(220, 220, 220));
    p.drawEllipse(QRectF(4, 4, size - 8, size - 8));
    p.drawLine(size / 2, 1, size / 2, size - 1);
    p.drawLine(1, size / 2, size - 1, size / 2);
    return QIcon(pixmap);
}

// The icon is painted again only when the number differs from the stored one, so repeated
// refreshes cost little.
void setSnapImage(QAction* button, bool on) {
    if (!button) return;
    const int image = on ? TMavMainForm::snapImageOn : TMavMainForm::snapImageOff;
    if (button->property(imageProperty).toInt() == image) return;
    button->setProperty(imageProperty, image);
    button->setIcon(snapImage(image));
}

} // namespace

int TMavMainForm::snapButtonImage(const QAction* button) {
    return button ? button->property(imageProperty).toInt() : 0;
}

void TMavMainForm::updateSnapButtonImages() {
    const DrawingState& d = drawing();
    setSnapImage(ToolButton14, d.snapToPoints);
    setSnapImage(ToolButton18, d.snapToLines);
    // Grid snapping is kept as text, not as a boolean: exactly a capital J counts as on.
    setSnapImage(ToolButton23, d.snapToGrid == QLatin1String("J"));
}

// Meant to run once: a second call would connect each handler twice, and two flips per click
// cancel out. A null action is skipped and the rest are still connected.
void TMavMainForm::connectSwitches() {
    const auto connectAction = [this](QAction* a, void (TMavMainForm::*handler)()) {
        if (!a) return;
        a->setEnabled(true);
        connect(a, &QAction::triggered, this, handler);
    };
    connectAction(Snappunkt1, &TMavMainForm::Snappunkt1Click);
    connectAction(Snaplinie1, &TMavMainForm::Snaplinie1Click);
    connectAction(ToolButton14, &TMavMainForm::ToolButton14Click);
    connectAction(ToolButton18, &TMavMainForm::ToolButton18Click);
    connectAction(SnapZ1, &TMavMainForm::SnapZ1Click);
    connectAction(Snapvedflyt1, &TMavMainForm::Snapvedflyt1Click);
    connectAction(Retvinkells1, &TMavMainForm::Retvinkells1Click);
    // The index decides the switch, not the order here: 0 is automatic accept, 1 automatic snap, 2
    // automatic labels.
    connectAction(keyActions[1], &TMavMainForm::Snapauto1Click);
    connectAction(keyActions[0], &TMavMainForm::Acceptrauto1Click);
    connectAction(keyActions[2], &TMavMainForm::Punktnrauto1Click);
    updateSnapButtonImages();
}

void TMavMainForm::Snappunkt1Click() {
    DrawingState& d = drawing();
    d.snapToPoints = !d.snapToPoints;
    updateChecks();
}

void TMavMainForm::Snaplinie1Click() {
    DrawingState& d = drawing();
    d.snapToLines = !d.snapToLines;
    updateChecks();
}

void TMavMainForm::ToolButton14Click() {
    // The new value comes from the picture shown, not from the flag: the on picture gives false,
    // any other number true. The picture therefore has to be kept in step with the flag.
    drawing().snapToPoints = snapButtonImage(ToolButton14) != snapImageOn;
    updateChecks();
    setFocus();
}

void TMavMainForm::ToolButton18Click() {
    drawing().snapToLines = snapButtonImage(ToolButton18) != snapImageOn;
    updateChecks();
    setFocus();
}

void TMavMainForm::SnapZ1Click() {
    machine.snapHeight = !machine.snapHeight;
    updateChecks();
}

void TMavMainForm::Snapvedflyt1Click() {
    machine.snapOnMove = !machine.snapOnMove;
    updateChecks();
}

void TMavMainForm::Retvinkells1Click() {
    machine.rightAngleLock = !machine.rightAngleLock;
    updateChecks();
}

void TMavMainForm::Snapauto1Click() {
    mavKeys.autoSnap = !mavKeys.autoSnap;
    updateChecks();
}

void TMavMainForm::Acceptrauto1Click() {
    mavKeys.autoAccept = !mavKeys.autoAccept;
    updateChecks();
}

void TMavMainForm::Punktnrauto1Click() {
    mavKeys.autoLabel = !mavKeys.autoLabel;
    updateChecks();
}

void TMavMainForm::Snap1Click() {
    if (machine.checkDrawing()) return;
    DrawingState& d = drawing();
    commandServices().info_win(QStringLiteral("### Snap funktion ###\r\nSnap skal være aktiv.\r\n"
                                              "Udvalgte punkter snappes.\r\n"
                                              "Der snappes linie-ender og enkelt-punkter.\r\nSlå evt. blokke fra."));
    DialogServices& dialogs = dialogServices();
    if (!d.snapToPoints && !d.snapToLines) {
        dialogs.ShowErrorUnsilenced(QStringLiteral("Snap skal være aktiv !"));
        return;
    }
    if (d.selCount <= 0) {
        dialogs.ShowErrorUnsilenced(QStringLiteral("Der er ikke valgt punkter !"));
        return;
    }
    bool ok = false;
    const double distance = InputReal(d.snapDistance, 8, 3, QStringLiteral(" Snap afstand: "), ok);
    if (!ok) return;
    d.snapDistance = distance;
    // The undo copy comes after the last way out and before the ends move, so a cancelled input
    // makes no copy.
    copyUndoData(d, machine.FunctionText);
    const int count = snapSelectedLineEnds(d);
    commandServices().info_win(QString::number(count) + QStringLiteral(" linier snappet !"));
    plotpunkter(0);
}

} // namespace kvp
