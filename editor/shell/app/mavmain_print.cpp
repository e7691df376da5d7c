// Printing, print to picture and plotting: the three windows, the print area picked, moved
// and placed on the map, and the page furniture's places.
#include "editor/shell/app/mavmainform.h"

#include "common/data/filekinds.h"
#include "common/data/suitestate.h"
#include "common/data/textutil.h"
#include "editor/dialogs/jobdatadialog.h"
#include "editor/procedures/plotframetemplate.h"
#include "editor/procedures/search.h"
#include "editor/procedures/viewtransform.h"
#include "editor/render/pagefurniture.h"
#include "editor/render/windows/plotwindow.h"
#include "editor/render/windows/printbitmapwindow.h"
#include "editor/render/windows/printwindow.h"
#include "editor/shell/app/menufind.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPaintDevice>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace kvp {

void TMavMainForm::buildPrintEntries() {
    QMenu* file = topMenu(menuBar(), "&Filer");
    // Before the result-file menu, with the other output entries.
    QAction* before = nullptr;
    // If no such menu exists, before stays null, and Qt then puts the inserted actions at the end
    // of the menu.
    for (QAction* a : file->actions())
        if (a->menu() && withoutAccelerator(a->text()) == QLatin1String("Resultatfil")) before = a;
    // Every entry is inserted in front of the same action, so the entries appear in the order of
    // the calls. The menu is the parent of each action and deletes it.
    const auto add = [&](const QString& text, const QString& hint, void (TMavMainForm::*handler)()) {
        auto* a = new QAction(text, file);
        a->setStatusTip(hint);
        connect(a, &QAction::triggered, this, handler);
        file->insertAction(before, a);
    };
    add(QStringLiteral("Print - &Sideopsætning"), QStringLiteral("Sideopsætning og Print"), &TMavMainForm::Print1Click);
    add(QStringLiteral("Print til Bill&ede"), QStringLiteral("Udskriv til billede i valgt størrelse"),
        &TMavMainForm::PrinttilBillede1Click);
    add(QStringLiteral("HPGL-P&lot"), QStringLiteral("Udtegning via HPGL"), &TMavMainForm::Plot1Click);
    file->insertSeparator(before);

    // The renderer keeps this function and calls it while drawing, so the furniture follows the
    // printState of that moment, not that of the time the menu was built.
    renderer.pageFurniture = [this](QPainter& painter, UpdateType type) {
        // On a printer the resolution comes from the device itself, otherwise from the renderer.
        // Dividing by 2.54 turns dots per inch into dots per centimetre: 300 dpi gives about 118.
        const double dpi = type == UpdateType::Printer && painter.device() ? painter.device()->logicalDpiY()
                                                                           : renderer.pixelsPerInch;
        drawPageFurniture(painter, drawing(), printState, dpi / 2.54);
    };
}

namespace {

// Bundles what the output windows need from the main form. The functions hold the form by
// reference, so a window must not call them after the form is gone. The member closed is not set
// here; callers that need it add it before handing the host over.
PrintWindowHost hostOf(TMavMainForm& f) {
    PrintWindowHost h;
    // Each pick starts at click step 1, which printMouseDown relies on to tell the first click of
    // a move from the second.
    h.startPick = [&f](int state, int subState) {
        f.machine.setState(state, subState);
        f.machine.ClickStep = 1;
        f.machine.wr_prompt(state == 12 ? QStringLiteral("Udpeg placering") : QStringLiteral("Udpeg 1. punkt"));
        f.setCanvasCursor(cursorSystemCross);
    };
    h.redraw = [&f] { f.showPrintArea(); };
    h.currentView = [] { return currentView(drawing()); };
    h.askPrinter = [&f] {
        // The dialog works on the form's own printer, the same object Print1Click gives to the
        // print window, so an accepted choice applies there too.
        QPrintDialog dialog(f.printer.get(), &f);
        return dialog.exec() == QDialog::Accepted;
    };
    h.setupPrinter = [&f] {
        QPageSetupDialog dialog(f.printer.get(), &f);
        return dialog.exec() == QDialog::Accepted;
    };
    return h;
}

} // namespace

// The renderer holds its own copies of these three settings. A change in printState therefore has
// to pass through here before the box on the map follows it.
void TMavMainForm::showPrintArea() {
    renderer.plotBoxShown = printState.PlotBoxShown;
    renderer.plotBoxCorners = printState.PlotBoxCorner;
    renderer.noPlotFurniture = printState.NoPlotFurniture;
    plotpunkter(0);
}

void TMavMainForm::Print1Click() {
    if (PrintFrm) return; // a second command is ignored while the window is open
    // Made at the first use and kept in the form, so the printer settings outlive the window.
    if (!printer) printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printState.PrintTitle = suite().currentJob.trimmed();
    PrintWindowHost h = hostOf(*this);
    // The window deletes itself on close, so the pointer must be cleared here. Otherwise the test
    // at the top would block the command for good, and printAreaPicked would call a deleted
    // window.
    h.closed = [this] {
        PrintFrm = nullptr;
        showPrintArea();
    };
    PrintFrm = new TprintFrm1(printState, drawing(), renderer, *printer, h, this);
    PrintFrm->setAttribute(Qt::WA_DeleteOnClose);
    // Filled in when the window asks, so a drawing name or job line changed while the window is
    // open is included.
    PrintFrm->titleBlock = [] {
        const SuiteTables& s = suite();
        TitleBlockData t;
        t.fileName = QFileInfo(drawing().drawingFileName).fileName();
        t.systemName = s.coordSystem;
        t.date = TodayStr();
        t.job = s.admLines[admJobLine].trimmed();
        t.initials = s.admLines[admInitialsLine].trimmed();
        t.journal = s.admLines[admJournalLine].trimmed();
        // The lines are shifted by one: t.lines[0] comes from admLines[1], t.lines[1] from
        // admLines[2]. admLines must have at least one entry more than t.lines.
        for (std::size_t i = 0; i < t.lines.size(); ++i) t.lines[i] = s.admLines[i + 1].trimmed();
        return t;
    };
    PrintFrm->show();
}

void TMavMainForm::PrinttilBillede1Click() {
    if (PrintBitmapFrm) return;
    PrintWindowHost h = hostOf(*this);
    h.closed = [this] {
        PrintBitmapFrm = nullptr;
        showPrintArea();
    };
    PrintBitmapFrm = new TprintBitmapFrm1(printState, drawing(), renderer, h, this);
    PrintBitmapFrm->setAttribute(Qt::WA_DeleteOnClose);
    // The drawing's name without its last extension is offered. An empty string tells the window
    // that the user cancelled.
    PrintBitmapFrm->chooseFile = [] {
        QString name = QFileInfo(drawing().drawingFileName).completeBaseName();
        SuiteFileDialog dialog;
        dialog.offered = name;
        dialog.title = QStringLiteral("Gem Billede");
        dialog.kind = kindPicture;
        dialog.save = true;
        return SelectSuiteFile(name, dialog) ? name : QString();
    };
    PrintBitmapFrm->show();
}

// Unlike the other two windows this one is not set to delete itself on close. It is reused, and
// prepare is called for each later opening.
void TMavMainForm::Plot1Click() {
    if (!PlotFrm) PlotFrm = new TplotFrm1(printState, drawing(), hostOf(*this), this);
    else PlotFrm->prepare();
    PlotFrm->show();
    PlotFrm->raise();
}

void TMavMainForm::printAreaPicked() {
    DrawingState& d = drawing();
    // The corners on the first corner's row and column, and the centre pixel.
    const QPoint rowPixel(dragEnd.x(), dragStart.y()), columnPixel(dragStart.x(), dragEnd.y());
    const QPointF first = screenToWorldSnap(d, dragStart.x(), dragStart.y());
    const QPointF onRow = screenToWorldSnap(d, rowPixel.x(), rowPixel.y());
    const QPointF onColumn = screenToWorldSnap(d, columnPixel.x(), columnPixel.y());
    const QPoint mid(std::abs(dragStart.x() + dragEnd.x()) / 2, std::abs(dragStart.y() + dragEnd.y()) / 2);
    const QPointF centre = screenToWorld(d, mid.x(), mid.y());
    pickPrintArea(printState, first, onRow, onColumn, centre, currentView(d));
    // Whichever windows are open are told before the redraw, so changes they make to printState
    // are drawn as well.
    if (PrintFrm) PrintFrm->areaChanged();
    if (PrintBitmapFrm) {
        setPixelSize(printState, pixelSizeOf(printState));
        PrintBitmapFrm->areaChanged();
    }
    if (PlotFrm) PlotFrm->areaChanged();
    showPrintArea();
}

// Sub-state 14 places the north arrow and 21 the scale bar; every other value places the legend.
// Placing an item also switches it on.
void TMavMainForm::printFurniturePlaced(int subState, double x, double y) {
    PrintState& p = printState;
    const QPointF at(x, y);
    if (subState == 14) {
        p.NorthArrowPos = at;
        p.ShowNorthArrow = true;
    } else if (subState == 21) {
        p.ScaleBarPos = at;
        p.ShowScaleBar = true;
    } else {
        p.LegendPos = at;
        p.ShowLegend = true;
    }
    showPrintArea();
    machine.InfoState();
}

// Sub-state 3 moves the existing box by two clicks, and sub-state 4 places a box with one. Other
// states and sub-states are left to the caller.
bool TMavMainForm::printMouseDown(QPoint pos) {
    if (machine.State != 4 || (machine.SubState != 3 && machine.SubState != 4)) return false;
    DrawingState& d = drawing();
    PrintState& p = printState;
    if (machine.SubState == 3) {
        if (machine.ClickStep == 1) {
            dragStart = pos;
            machine.ClickStep = 2;
            return true;
        }
        dragEnd = pos;
        machine.ClickStep = 1;
        // Two clicks on the same pixel move nothing. The step is already back at 1, so the next
        // click starts a new move.
        if (dragEnd == dragStart) return true;
        windowCorner1 = screenToWorldSnap(d, dragStart.x(), dragStart.y());
        windowCorner2 = screenToWorldSnap(d, dragEnd.x(), dragEnd.y());
        // The same shift goes to all corners, so size and rotation are kept. From (100,200) to
        // (130,180) it is (30,-20).
        const QPointF shift = windowCorner2 - windowCorner1;
        for (QPointF& c : p.PlotBoxCorner) c += shift;
        // With a frame template loaded the selected points move along, so that they keep their
        // place relative to the box.
        if (p.FrameTemplateLoaded) offsetSelected(d, shift.x(), shift.y());
        // The centre lies between opposite corners.
        p.ExportCentre = (p.PlotBoxCorner[0] + p.PlotBoxCorner[2]) / 2;
        showPrintArea();
        return true;
    }
    QPointF click = screenToWorldSnap(d, pos.x(), pos.y());
    const SnapResult s = snapPosition(d, pos.x(), pos.y(), click.x(), click.y());
    // A snapped point replaces the clicked position, and the cursor is moved to it so the user
    // sees which point was used.
    if (s.found) {
        click = {s.x, s.y};
        const QPoint c = worldToScreen(d, s.x, s.y);
        ImageGotoXY(c.x(), c.y());
    }
    // Must be read before recomputeCorners overwrites the corners; it is the reference for moving
    // the selected points below.
    const QPointF oldSecond = p.PlotBoxCorner[1];
    p.ExportHalfSize = halfSizeFor(p.PaperWidth, p.PaperHeight, p.ScaleDenominator);
    // The centre is offset from the click by half the box. With a half size of (50,35) a click at
    // (1000,2000) gives the centre (1050,2035). Size and centre must both be set before the
    // corners are recomputed.
    p.ExportCentre = click + p.ExportHalfSize;
    recomputeCorners(p, currentView(d).rot);
    p.PlotBoxShown = true;
    if (p.FrameTemplateLoaded) {
        const QPointF shift = p.PlotBoxCorner[1] - oldSecond;
        offsetSelected(d, shift.x(), shift.y());
    }
    showPrintArea();
    machine.InfoState();
    return true;
}

// Draws the preview of the box while it is moved or placed. A move is previewed only between its
// two clicks; placing is previewed from the start.
void TMavMainForm::printMouseMove(QPoint pos) {
    if (machine.State != 4) return;
    const bool moving = machine.SubState == 3 && machine.ClickStep == 2;
    if (!moving && machine.SubState != 4) return;
    const DrawingState& d = drawing();
    // The preview works on a copy, so printState changes only when printMouseDown gets the click.
    PrintState outline = printState;
    const QPointF at = screenToWorldSnap(d, pos.x(), pos.y());
    if (moving) {
        const QPointF shift = at - screenToWorldSnap(d, dragStart.x(), dragStart.y());
        for (QPointF& c : outline.PlotBoxCorner) c += shift;
    } else {
        outline.ExportHalfSize = halfSizeFor(outline.PaperWidth, outline.PaperHeight, outline.ScaleDenominator);
        outline.ExportCentre = at + outline.ExportHalfSize;
        recomputeCorners(outline, currentView(d).rot);
    }
    QImage& overlay = Image1->drawBitmap;
    if (overlay.isNull()) return;
    // Wipes the outline of the previous mouse position; without this the outlines would pile up.
    // The overlay is separate from the map, so no replot is needed.
    overlay.fill(Qt::transparent);
    QPainter painter(&overlay);
    painter.setPen(QPen(Qt::red, 2));
    QPolygon polygon;
    for (const QPointF& c : outline.PlotBoxCorner) polygon << worldToScreen(d, c.x(), c.y());
    painter.drawPolygon(polygon);
    // The painter has to let go of the image before the widget is asked to show it.
    painter.end();
    Image1->update();
}

} // namespace kvp
