// The "Vis" menu's display switches, the default area fill, the label kind "Ingen", the
// selection by height interval and the commands of the "&Net menu" (grid on, lines, numbers,
// snapping to the grid and the grid spacing). Each display command changes one setting of the
// redraw, sets the check marks and redraws; the settings go back into mav.par when it is saved.
#include "common/dialogs/errorwindow.h"
#include "editor/procedures/commandservices.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/gridspacings.h"
#include "editor/procedures/selection.h"
#include "editor/dialogs/colourdialog.h"
#include "editor/shell/app/mavmainform.h"
#include "editor/shell/windowrules.h"

#include <QAction>
#include <QToolButton>

namespace kvp {

namespace {

// The brush a default-fill entry sets: none for the transparent ones (styles 5..8), which keep it.
std::optional<Qt::BrushStyle> fillStyleBrush(int style) {
    if (style >= 5 && style <= 8) return std::nullopt;
    return brushOfFillStyle(style);
}

} // namespace

void TMavMainForm::connectDisplayCommands() {
    const auto connectAction = [this](QAction* a, auto handler) {
        if (!a) return;
        a->setEnabled(true);
        connect(a, &QAction::triggered, this, handler);
    };
    const std::pair<QAction*, bool RenderSettings::*> switches[] = {
        {Linjerflader1, &RenderSettings::ktolk},
        {Symboler1, &RenderSettings::showSymbols},
        {Tekster1, &RenderSettings::showTexts},
        {Punktmarkering1, &RenderSettings::smallPunkt},
        {Linjetyper1, &RenderSettings::lineTypesOn},
        {Linjebredder1, &RenderSettings::lineWidthsOn},
        {Spline1, &RenderSettings::splineOn},
        {Farver1, &RenderSettings::coloursOn},
        {Visafhskala1, &RenderSettings::scaleVisibilityOn},
        {Fremhv1, &RenderSettings::textOutlinesOn},
    };
    for (const auto& [action, setting] : switches)
        connectAction(action, [this, setting = setting] { toggleDisplay(setting); });
    connectAction(Fladeudfyldning1, [this] {
        RenderSettings& r = renderer.settings;
        r.ftolk = !r.ftolk;
        if (r.ftolk && !r.ktolk)
            commandServices().info_win(QStringLiteral("Slå også linier til for at vise flader"));
        updateChecks();
        plotpunkter(0);
    });
    for (int i = 0; i < 9; ++i)
        connectAction(fillStyleActions[std::size_t(i)], [this, i] { setDefaultFillStyle(i); });
    // The point-text button's six kinds are connected with the codes (MenuItem1Click).
    connectAction(Koteinterval1, [this] {
        if (machine.checkDrawing()) return;
        selectHeightInterval(drawing());
    });

    connectAction(Baggrund1, &TMavMainForm::Baggrund1Click);
    connectAction(Viskryds1, &TMavMainForm::Koordinatkryds1Click);
    connectAction(Viskryds2, &TMavMainForm::Koordinatkryds1Click);
    connectAction(Netlinjer1, &TMavMainForm::Netlinjer1Click);
    connectAction(Tal1, &TMavMainForm::Tal1Click);
    connectAction(Snaptilnet1, &TMavMainForm::Snaptilnet1Click);
    connectAction(ToolButton23, &TMavMainForm::Snaptilnet1Click);
    for (int i = 0; i < 10; ++i) {
        connectAction(gridSpacingActions[std::size_t(i)], [this, i] { setGridSpacing(i); });
        connectAction(gridSpacingButtonActions[std::size_t(i)], [this, i] { setGridSpacing(i); });
    }
}

void TMavMainForm::toggleDisplay(bool RenderSettings::*setting) {
    renderer.settings.*setting = !(renderer.settings.*setting);
    updateChecks();
    plotpunkter(0);
}

void TMavMainForm::setDefaultFillStyle(int entry) {
    RenderSettings& r = renderer.settings;
    r.defaultFillStyle = entry + 1;
    if (const auto brush = fillStyleBrush(r.defaultFillStyle)) r.brushStyle = *brush;
    updateChecks();
    plotpunkter(0);
}

void TMavMainForm::Koordinatkryds1Click() {
    DrawingState& d = drawing();
    d.crossVisible = !d.crossVisible;
    setCrossMenuChecked(d.crossVisible);
    plotpunkter(0);
}

void TMavMainForm::Netlinjer1Click() {
    renderer.settings.gridLines = !renderer.settings.gridLines;
    updateChecks();
    plotpunkter(0);
}

void TMavMainForm::Tal1Click() {
    renderer.settings.gridNumbers = !renderer.settings.gridNumbers;
    updateChecks();
    plotpunkter(0);
}

void TMavMainForm::Snaptilnet1Click() {
    DrawingState& d = drawing();
    const bool on = d.snapToGrid != QLatin1String("J");
    d.snapToGrid = on ? QStringLiteral("J") : QStringLiteral("N");
    updateChecks();
    const view_type& v = currentView(d);
    if (on && !gridSnapFitsView(v.xmax - v.xmin, d.crossInterval))
        ShowError(QStringLiteral("Net-størrelse er større end kort-størrelse."));
}

void TMavMainForm::setGridSpacing(int entry) {
    const double spacing = gridSpacingValue(entry);
    drawing().crossInterval = spacing;
    updateChecks();
    plotpunkter(0);
}

void TMavMainForm::storeDisplaySettings() {
    const DrawingState& d = drawing();
    MavSettings& mav = suite().mav;
    renderer.settings.storeInMav(mav);
    mav.flag[5] = d.crossVisible;
    mav.real[6] = d.crossInterval;
}

// "&Farver - Cursor": the map's colours and the cursor's snap distance and cross-hair. Whatever
// the answer, the cross-hair follows its check box and the map is redrawn.
void TMavMainForm::Baggrund1Click() {
    RenderSettings& r = renderer.settings;
    DrawingState& d = drawing();
    ColourCursorSettings current;
    current.background = r.backgroundColour;
    current.grid = r.gridColour;
    current.highlight = r.highlightColour;
    current.textBackground = r.labelBackground;
    current.transparentText = r.labelTransparent;
    current.snapDistance = d.pickTolerance;
    TcolorFrm dialog(current, machine.CrosshairCursor, this);
    if (dialog.exec() == QDialog::Accepted) {
        const ColourCursorSettings chosen = dialog.settings();
        MavSettings& mav = suite().mav;
        r.backgroundColour = mav.number[mavBackgroundColour] = chosen.background;
        r.gridColour = mav.number[25] = chosen.grid;
        r.highlightColour = mav.number[38] = chosen.highlight;
        r.labelBackground = chosen.textBackground;
        r.labelTransparent = chosen.transparentText;
        machine.PickTolerance = d.pickTolerance = chosen.snapDistance;
        mav.number[mavPickTolerance] = chosen.snapDistance;
    }
    plotpunkter(0);
}

} // namespace kvp
