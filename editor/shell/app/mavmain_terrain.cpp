// The DHM menu's triangle commands: "&Dan trekanter" (the dialog "Triangulering", then the
// triangulation), "Dan &net" (the square net with the classes of "Z-Intervaller") and
// "&Højdekurver" (the dialog of that name, then the contours); "&Trekanter" (triangles cut from
// the open grid in a picked window), "&Projicér koter" (copies of coded points with heights from
// the selected triangles or by inverse distance), "Simplificér" (Konstruktion > Diverse),
// "Grid-fil (Pla&cering)" and the footprints of a dtm.par or pict.par list.
#include "common/data/filekinds.h"
#include "common/data/numformat.h"
#include "common/data/projectfolder.h"
#include "common/geometry/terrain_grid.h"
#include "common/data/undef.h"
#include "editor/calc/contoursform.h"
#include "editor/calc/heightclassesform.h"
#include "editor/calc/terrainlistwindow.h"
#include "editor/calc/terrain/trianglenet.h"
#include "editor/calc/terrain/triangulation.h"
#include "editor/calc/triangulationform.h"
#include "editor/calc/volumeform.h"
#include "editor/procedures/figures.h"
#include "editor/procedures/codeattributes.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/commandservices.h"
#include "editor/procedures/drawingchange.h"
#include "editor/procedures/heights.h"
#include "editor/procedures/picturelist.h"
#include "editor/procedures/terraincommands.h"
#include "editor/procedures/viewtransform.h"
#include "editor/shell/app/canvascursors.h"
#include "editor/shell/app/mavmainform.h"
#include "editor/shell/app/menufind.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

namespace kvp {

namespace {

// Builds the DHM entries for triangles and grids and runs the commands behind them. Most handlers
// set the function text, ask for input in a dialog, pass the drawing state to a terrain routine
// and redraw. Cutting triangles from the grid is split in two: Gem3kanter1Click only prepares the
// picking, and trianglesFromGridPick does the work once both window corners are known. Where a
// handler opens a DrawingChange itself, it calls aboutToChange before the data is touched and
// finish before the redraw.
QAction* addEntry(QMenu* menu, const char* text, const char* hint, TMavMainForm* form, void (TMavMainForm::*slot)()) {
    // The texts are UTF-8 bytes, so fromUtf8 is needed to keep Danish letters such as the ø in
    // Højdekurver.
    QAction* a = menu->addAction(QString::fromUtf8(text), form, slot);
    a->setStatusTip(QString::fromUtf8(hint));
    return a;
}

// adjustSize has to come first, because the offset is half of the dialog's final size. A 400 by
// 300 dialog has its rect centre at (199, 149), so over a window centred at (960, 540) it moves to
// (761, 391).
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
    // Terrain leftovers: projection, triangles from the grid, grid-file outlines, simplification.
    addEntry(triangles, "&Projicér koter", "Tildel Z ud fra valgte 3-kanter", this, &TMavMainForm::Projicrkoter1Click);
    addEntry(triangles, "Volumen&beregning", "Beregn volumen som forskel mellem 2 kvadrat-net", this,
             &TMavMainForm::Volumenberegning1Click);
    // The second submenu holds the commands that work from a loaded grid or from grid files, apart
    // from those that work on selected triangles.
    QMenu* grid = subMenuOrNew(topMenu(menuBar(), "DHM"), "DHM - Grid");
    addEntry(grid, "&Trekanter", "Udtræk trekanter fra DHM", this, &TMavMainForm::Gem3kanter1Click);
    grid->addAction(QStringLiteral("Grid-fil (Pla&cering)"), this, &TMavMainForm::ArcInfogridfilPlacering1Click);
    subMenuOrNew(topMenu(menuBar(), "&Konstruktion"), "&Diverse")
        ->addAction(QStringLiteral("Simplificér"), this, &TMavMainForm::Simplificr1Click);
}

void TMavMainForm::Dantrekanter1Click() {
    if (machine.checkDrawing()) return;
    DrawingState& d = drawing();
    machine.FunctionText = QStringLiteral("Dan trekanter");
    d.commandName = machine.FunctionText;
    machine.wr_status(machine.FunctionText);
    // The proposed side length doubles as the test for a selection: an undefined value is reported
    // as no points chosen, and the dialog does not open.
    const double proposed = proposedMaxSideLength(d);
    if (IsUndef(proposed)) {
        dialogServices().ShowErrorUnsilenced(QStringLiteral("Der er ikke valgt punkter !"));
        return;
    }
    // Has to run before the loop below, which reads the used codes and their count from the
    // drawing state.
    buildUsedCodeList(d, false);
    QStringList codes;
    // Both limits are tested, so a count above the list's size cannot read past its end: with a
    // count of 5 and 3 stored codes the loop stops after 3.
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
    // The dialog needs the height range, which is not known here, so it is handed over as a
    // callback that receives zmin and zmax. A cancelled dialog gives a default HeightClassChoice.
    const auto chooseClasses = [this, &d](double zmin, double zmax) {
        TgridzintF dialog(zmin, zmax, d.activeCode, this);
        centreOn(&dialog, this);
        return dialog.exec() == QDialog::Accepted ? dialog.choice() : HeightClassChoice{};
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
    // Of the extents only zmin and zmax are used, as the height range offered in the dialog. The
    // found flag also serves as the test for an empty selection.
    const Extents e = getSelectedExtents(d, found);
    if (!found) {
        dialogServices().ShowErrorUnsilenced(QStringLiteral("Der er ikke valgt trekanter!"));
        return;
    }
    // A negative result is not a count: it says that the selection holds something other than
    // triangles, and the command stops.
    const int triangles = selectedTriangleCount(d);
    if (triangles < 0) {
        dialogServices().ShowErrorUnsilenced(QStringLiteral("Der må kun vælges trekanter!"));
        return;
    }
    ThdKurverF dialog(e.zmin, e.zmax, triangles, this);
    centreOn(&dialog, this);
    if (dialog.exec() == QDialog::Accepted) {
        // An accepted dialog can still give no options. The message then quotes the text in
        // ComboBox1 as not being a whole number.
        if (const std::optional<ContourOptions> options = dialog.options()) contours(d, *options);
        else
            dialogServices().ShowErrorUnsilenced(QStringLiteral("'") + dialog.ComboBox1->currentText() +
                                                 QStringLiteral("' er ikke en gyldig heltalsværdi"));
    }
    // Reached after a cancelled dialog and after a refused value as well; only the early returns
    // above skip the redraw.
    renderServices().plotpunkter(0);
}

void TMavMainForm::Gem3kanter1Click() {
    DrawingState& d = drawing();
    // The flag and the grid object are both required, because the pick later reads the cell size
    // through the pointer.
    if (!d.terrainActive || !d.terrainGrid) {
        dialogServices().ShowErrorUnsilenced(QStringLiteral("Der er ikke indlæst DHM-data"));
        return;
    }
    // Nothing is cut yet: state 1 with sub-state 13 and click step 1 make the coming clicks pick
    // the window, whose corners end up in trianglesFromGridPick.
    machine.setState(1, 13);
    machine.ClickStep = 1;
    machine.FunctionText = QStringLiteral("Udtræk trekanter fra DHM");
    d.commandName = machine.FunctionText;
    machine.wr_status(machine.FunctionText);
    machine.wr_prompt(QStringLiteral(" Udpeg 1. punkt i DHM..."));
    setCanvasCursor(int(CanvasCursorSlot::WIND));
    machine.popup = CanvasPopup::None;
}

void TMavMainForm::trianglesFromGridPick(QPointF a, QPointF b) {
    DrawingState& d = drawing();
    LogWrite(QStringLiteral("dan trekanter"));
    if (!d.terrainActive || !d.terrainGrid) return; // closed while the window was picked
    // The corners may be picked in either order: (50, 10) and (20, 40) give lower (20, 10) and
    // upper (50, 40).
    const QPointF lower(std::min(a.x(), b.x()), std::min(a.y(), b.y()));
    const QPointF upper(std::max(a.x(), b.x()), std::max(a.y(), b.y()));
    LogWrite(QString::number(lower.x()) + u' ' + QString::number(lower.y()));
    LogWrite(QString::number(upper.x()) + u' ' + QString::number(upper.y()));
    // The grid's own cell size is the proposal, so accepting it unchanged cuts triangles at the
    // grid's resolution.
    const std::optional<double> cell =
        inputReal(QStringLiteral(" Net celle-størrelse: "), double(d.terrainGrid->cellsize), 9, 3);
    if (!cell) return;
    // A cell of 0 or less would never step across the window.
    if (!(*cell > 0)) {
        // The negated comparison also catches NaN, which a plain test for 0 or less would let
        // through.
        dialogServices().ShowError(QStringLiteral("Fejl i numerisk input !"));
        return;
    }
    trianglesFromTerrainGrid(d, lower, upper, *cell);
    plotpunkter(0);
}

void TMavMainForm::Projicrkoter1Click() {
    if (machine.checkDrawing()) return;
    DrawingState& d = drawing();
    machine.FunctionText = QStringLiteral("Projicér koter");
    d.commandName = machine.FunctionText;
    machine.wr_status(machine.FunctionText);
    // With nothing selected there are no triangles to take heights from, so the inverse distance
    // method is used and a search radius is asked for further down.
    const bool idw = d.selCount <= 0;
    if (idw)
        commandServices().info_win(QStringLiteral("Der er ikke valgt 3-kanter!\n\r- Der dannes grid med koter beregnet "
                                                  "ud fra invers afstand vægt (IDW)"));
    const std::optional<QString> code = dialogServices().InputText(QString(), QStringLiteral("Indtast kode for punkter"));
    if (!code) return;
    // Gets a value only for the inverse distance method and stays empty when there is a selection.
    // Cancelling any of the inputs leaves before a point has been projected.
    std::optional<double> radius;
    if (idw) {
        radius = inputReal(QStringLiteral("Max. søgeafstand fra kote-punkter"), 10, 8, 3);
        if (!radius) return;
    }
    const std::optional<QString> newCode =
        dialogServices().InputText(d.activeCode, QStringLiteral("Indtast kode for projicerede punkter"));
    if (!newCode) return;
    projectCodedPoints(d, *code, newCode->trimmed(), radius);
    plotpunkter(0);
}

void TMavMainForm::Simplificr1Click() {
    DrawingState& d = drawing();
    // The blocks are marked outdated only when the simplification reports a result, while the
    // redraw follows in either case.
    if (simplifyTriangles(d, d.curGrp, quadricMeshReducer())) markBlocksOutdated(d);
    plotpunkter(0);
}

void TMavMainForm::ArcInfogridfilPlacering1Click() {
    DrawingState& d = drawing();
    SuiteFileDialog dialog;
    dialog.title = QStringLiteral("Indlæs DTM grid-data");
    dialog.kind = kindGeoTiff;
    dialog.several = true;
    QString name;
    QStringList files;
    if (!SelectSuiteFile(name, dialog, &files)) return;
    // When the dialog returns no list, the single name becomes the list, so the loop serves both
    // cases.
    if (files.isEmpty()) files << name;
    DrawingChange change(d, QStringLiteral("Grid-fil (Placering)"));
    bool first = true;
    for (const QString& file : files) {
        // A file that does not exist, or whose header cannot be read, is passed over without a
        // message, and the remaining files are still handled.
        if (!QFileInfo::exists(file)) continue;
        const RasterHeader h = readRasterHeader(file);
        if (!h.ok) continue;
        // Only the first readable file shows its header: choosing 20 files gives one message, not
        // 20.
        if (first) {
            commandServices().info_win(
                QStringLiteral("filnavn         : ") + file + QStringLiteral("\nbredde x højde  : ") +
                QString::number(h.columns) + QStringLiteral(" x ") + QString::number(h.rows) +
                QStringLiteral("\nX-origin        : ") + FormatCoord(h.x) + QStringLiteral("\nY-origin        : ") +
                FormatCoord(h.y) + QStringLiteral("\nGrid Size       : ") + FormatCoord(h.cellSize) +
                QStringLiteral("\nNodata          : ") + FormatCoord(h.noData));
            first = false;
        }
        // Called inside the loop and after the header test, so a run without a readable file
        // announces no change.
        change.aboutToChange();
        addGridFileFootprint(d, file, h);
    }
    markBlocksOutdated(d);
    // The extents are computed again only if the change object reports a change, and before finish
    // ends it.
    if (change.changed()) computeExtents(d, false);
    change.finish();
    plotpunkter(0);
}

void TMavMainForm::gridfilPlacering2(const QString& listFile, const QString& code) {
    DrawingState& d = drawing();
    d.commandName = machine.FunctionText;
    // The kvp:: prefix is needed: without it the name would find this member, which takes no
    // drawing state, and the call would not compile. A result of 0 still redraws; a negative one
    // does not.
    if (kvp::gridfilPlacering2(d, listFile, code) >= 0) plotpunkter(0);
}

void TMavMainForm::Volumenberegning1Click() {
    DrawingState& d = drawing();
    machine.FunctionText = QStringLiteral("Volumen-beregning");
    d.commandName = machine.FunctionText;
    machine.wr_status(machine.FunctionText);
    TVolumenF dialog(this);
    centreOn(&dialog, this);
    // Cancelling leaves before the DrawingChange exists, so no change is begun.
    if (dialog.exec() != QDialog::Accepted) return;
    DrawingChange change(d);
    change.aboutToChange(); // the cells are added as new areas
    volumeBetweenNets(d, dialog.Edit1->text().trimmed(), dialog.Edit2->text().trimmed(), dialog.Edit3->text().trimmed(),
                      dialog.Edit4->text().trimmed());
    markBlocksOutdated(d);
    change.finish();
    plotpunkter(0);
}

void TMavMainForm::showTerrainList(const QString& folder) {
    TdtmFiles dialog(folder, this);
    // Has to be set before exec, which does not return until the window is closed. It lets the
    // list draw footprints through this form.
    dialog.setShowFootprints([this](const QString& listFile, const QString& code) {
        gridfilPlacering2(listFile, code);
    });
    centreOn(&dialog, this);
    dialog.exec();
}

} // namespace kvp
