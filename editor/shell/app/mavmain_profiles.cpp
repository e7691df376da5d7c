// Profiles: "Profil (objekt)" builds the profile drawing of the selected points; "Profil
// (linje)" asks the sampling step and the corridor, then each click of state 525 shows the
// picked line's profile over the terrain grid in the window "Profil".
#include "common/dialogs/profilewindow.h"
#include "editor/procedures/commandservices.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/profiles.h"
#include "editor/shell/app/mavmainform.h"
#include "editor/shell/app/menufind.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace kvp {

void TMavMainForm::buildProfileEntries() {
    QMenu* profiles = subMenuOrNew(topMenu(menuBar(), "&Konstruktion"), "&Profiler");
    // The two-point picks of these two are the point-pick state's (12/9 and 12/13).
    profiles->addAction(QStringLiteral("&Profil (punkter)"), this, &TMavMainForm::Profil1Click);
    profiles->addAction(QStringLiteral("Profil (&objekt)"), this, &TMavMainForm::Objektprofil1Click);
    profiles->addAction(QStringLiteral("Profil (interpolering)"), this, &TMavMainForm::Tvrprofil1Click);
    profiles->addAction(QStringLiteral("Profil (&linje)"), this, &TMavMainForm::Profillinje1Click)
        ->setStatusTip(QStringLiteral("Punkter og DHM"));
}

void TMavMainForm::Objektprofil1Click() {
    DrawingState& d = drawing();
    machine.FunctionText = QStringLiteral("Objekt-profil");
    d.commandName = machine.FunctionText;
    machine.wr_status(machine.FunctionText);
    dialogServices().writeResultHeading(machine.FunctionText);
    if (d.selCount <= 0) {
        dialogServices().ShowError(QStringLiteral("Der er ikke valgt punkter !"));
        return;
    }
    profileOfSelected(d);
    machine.InfoState();
    plotpunkter(0);
}

void TMavMainForm::Profillinje1Click() {
    if (machine.checkDrawing()) return;
    DrawingState& d = drawing();
    const QString function = QStringLiteral("Profil (linjefølge)");
    d.commandName = function;
    dialogServices().writeResultHeading(function);
    const std::optional<double> step = inputReal(QStringLiteral("Indtast profil-step (m)"), 1, 9, 3);
    if (!step) return;
    const std::optional<double> corridor = inputReal(QStringLiteral("Indtast punktafstand fra profil (m)"), 1, 9, 3);
    if (!corridor) return;
    profileStep = *step;
    profileCorridor = *corridor;
    startObjectPick(525, function, QStringLiteral("Udpeg linjefølge"), false);
}

bool TMavMainForm::profileMouseDown(QPoint pos) {
    if (machine.State != 525) return false;
    DrawingState& d = drawing();
    const punkttype* first = pickedObjectStart(pos);
    if (!first) return true;
    if (!ortogonalF) ortogonalF = new TortogonalF(this);
    ortogonalF->setProfile(lineProfile(d, first, profileCorridor, profileStep));
    ortogonalF->show();
    ortogonalF->raise();
    return true; // the state stays: the next click profiles the next line
}

} // namespace kvp
