// The DHM menu's triangle commands: "&Dan trekanter" (the dialog "Triangulering", then the
// triangulation), "Dan &net" (the square net with the classes of "Z-Intervaller") and
// "&Højdekurver" (the dialog of that name, then the contours).
#include "common/data/undef.h"
#include "editor/calc/contoursform.h"
#include "editor/calc/heightclassesform.h"
#include "editor/calc/terrain/trianglenet.h"
#include "editor/calc/terrain/triangulation.h"
#include "editor/calc/triangulationform.h"
#include "editor/procedures/codeattributes.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/heights.h"
#include "editor/procedures/viewtransform.h"
#include "editor/shell/app/mavmainform.h"
#include "editor/shell/app/menufind.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

namespace kvp {

namespace {

QAction* addEntry(QMenu* menu, const char* text, const char* hint, TMavMainForm* form, void (TMavMainForm::*slot)()) {
    QAction* a = menu->addAction(QString::fromUtf8(text), form, slot);
    a->setStatusTip(QString::fromUtf8(hint));
    return a;
}

void centreOn(QWidget* dialog, const QWidget* on) {
    dialog->adjustSize();
    dialog->move(on->geometry().center() - dialog->rect().center());
}

} // namespace

void TMavMainForm::buildTerrainEntries() {
    QMenu* triangles = subMenuOrNew(topMenu(menuBar(), "DHM"), "DHM - Trekanter");
    addEntry(triangles, "&Dan trekanter", "Dan 3-kanter ud fra valgte punkter", this, &TMavMainForm::Dantrekanter1Click);
    addEntry(triangles, "Dan &net", "Dan kvadrat-net med Z interpoleret ud fra valgte 3-kanter", this,
             &TMavMainForm::Dannet2Click);
    addEntry(triangles, "&Højdekurver", "Dan højdekurver ud fra valgte 3-kanter", this, &TMavMainForm::Hjdekurver1Click);
}

void TMavMainForm::Dantrekanter1Click() {
    if (machine.checkDrawing()) return;
    DrawingState& d = drawing();
    machine.FunctionText = QStringLiteral("Dan trekanter");
    d.commandName = machine.FunctionText;
    machine.wr_status(machine.FunctionText);
    const double proposed = proposedMaxSideLength(d);
    if (IsUndef(proposed)) {
        dialogServices().ShowErrorUnsilenced(QStringLiteral("Der er ikke valgt punkter !"));
        return;
    }
    buildUsedCodeList(d, false);
    QStringList codes;
    for (int i = 0; i < d.usedCodeCount && i < int(d.usedCodes.size()); ++i)
        codes << d.usedCodes[std::size_t(i)].kode.trimmed();
    TkvpTrekantF dialog(codes, d.activeCode, proposed, this);
    centreOn(&dialog, this);
    if (dialog.exec() != QDialog::Accepted) return;
    triangulateSelection(d, dialog.options());
}

void TMavMainForm::Dannet2Click() {
    if (machine.checkDrawing()) return;
    DrawingState& d = drawing();
    machine.FunctionText = QStringLiteral("Dan net");
    machine.wr_status(machine.FunctionText);
    const auto chooseClasses = [this, &d](double zmin, double zmax) -> std::optional<HeightClasses> {
        TgridzintF dialog(zmin, zmax, d.activeCode, this);
        centreOn(&dialog, this);
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        const std::optional<HeightClasses> classes = dialog.classes();
        if (!classes)
            dialogServices().ShowErrorUnsilenced(QStringLiteral("'%1' / '%2' er ikke en gyldig talværdi")
                                                     .arg(dialog.Edit1->text(), dialog.Edit2->text()));
        return classes;
    };
    triangleNet(d, chooseClasses); // shows its sums itself
}

void TMavMainForm::Hjdekurver1Click() {
    if (machine.checkDrawing()) return;
    DrawingState& d = drawing();
    machine.FunctionText = QStringLiteral("Højdekurver");
    d.commandName = machine.FunctionText;
    dialogServices().writeResultHeading(machine.FunctionText);
    machine.wr_status(machine.FunctionText);
    bool found = false;
    const Extents e = getSelectedExtents(d, found);
    if (!found) {
        dialogServices().ShowErrorUnsilenced(QStringLiteral("Der er ikke valgt trekanter!"));
        return;
    }
    const int triangles = selectedTriangleCount(d);
    if (triangles < 0) {
        dialogServices().ShowErrorUnsilenced(QStringLiteral("Der må kun vælges trekanter!"));
        return;
    }
    ThdKurverF dialog(e.zmin, e.zmax, triangles, this);
    centreOn(&dialog, this);
    if (dialog.exec() == QDialog::Accepted) {
        if (const std::optional<ContourOptions> options = dialog.options()) contours(d, *options);
        else
            dialogServices().ShowErrorUnsilenced(QStringLiteral("'") + dialog.ComboBox1->currentText() +
                                                 QStringLiteral("' er ikke en gyldig heltalsværdi"));
    }
    renderServices().plotpunkter(0);
}

} // namespace kvp
