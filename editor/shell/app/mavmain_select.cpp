// The selection commands: the "&Udvælg" menu, the selection tool window's buttons, the object
// and point (de)selection clicks (states 901, 778, 779), the active code taken from a picked
// object (state 907), and the line pick that the snap search and the drawing commands call.
// The picks themselves are ObjectPicker's (objectpick.h); this file shows their dialogs and
// marks.
#include "common/dialogs/records/filterdialog.h"
#include "editor/dialogs/recorddialogcommon.h"
#include "editor/procedures/catalogueio.h"
#include "editor/procedures/commandservices.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/search.h"
#include "editor/procedures/selection.h"
#include "editor/procedures/viewtransform.h"
#include "editor/shell/app/mavmainform.h"
#include "editor/shell/app/menufind.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>

namespace kvp {

// The picks' dialogs and marks in the main window.
class MainPickHost : public PickHost {
  public:
    explicit MainPickHost(TMavMainForm& form) : form(form) {}
    // Returns one of three answers from a yes/no window. acceptP_win returning true means
    // Accepted; false means Refused, unless acceptAborted was raised while the window was up,
    // which makes it Cancelled and lets the picker stop instead of offering another candidate.
    Answer acceptPoint(const punkttype& p, const QString& header, const QString& supplement, QPoint at) override {
        // Must be cleared before the window opens: a true left over from an earlier pick would
        // turn a plain refusal into a cancel.
        form.acceptAborted = false;
        if (form.acceptP_win(p, header, supplement, at.x(), at.y(), 0)) return Answer::Accepted;
        return form.acceptAborted ? Answer::Cancelled : Answer::Refused;
    }
    void showMarker(QPoint at) override { form.Shape1->showAt(at, QString()); }
    void hideMarker() override { form.Shape1->hide(); }
    // Paints the pick mark straight onto the overlay image, or clears it again with the same line
    // shape and width, so the map underneath needs no redraw.
    void markPickBuffer(bool highlighted) override {
        QImage& overlay = form.Image1->drawBitmap;
        // A QPainter cannot be opened on a null image, so without an overlay there is nothing to
        // mark.
        if (overlay.isNull()) return;
        QPainter painter(&overlay);
        // Taking the mark away clears the overlay under it; the map itself is in the back buffer.
        if (!highlighted) painter.setCompositionMode(QPainter::CompositionMode_Clear);
        QColor colour = colourOfIndex(form.renderer.settings.highlightColour);
        // A highlight index that gives no valid colour falls back to red, so the mark stays
        // visible.
        if (!colour.isValid()) colour = Qt::red;
        form.renderer.mark_sel_line(painter, 2, colour);
        // The painter has to let go of the image before the widget paints from it.
        painter.end();
        // repaint draws at once, where update would wait for the event loop; the mark is therefore
        // on screen, or gone, before the pick goes on.
        form.Image1->repaint();
    }

  private:
    TMavMainForm& form;
};

// The host is made on the first pick and then kept by the form, so the reference returned here
// stays valid as long as the form holds pickHostImpl.
PickHost& TMavMainForm::pickHost() {
    if (!pickHostImpl) pickHostImpl = std::make_unique<MainPickHost>(*this);
    return *pickHostImpl;
}

// Takes the search position in world coordinates, while the picker wants a screen position as
// well. On a miss point is set to null and false is returned, so callers may test either one.
bool TMavMainForm::select_line(DrawingState& d, double& x, double& y, double& z, punkttype*& point,
                               bool arcsAndSplines) {
    // Worked out before the pick, because x and y are also handed to the picker as its result
    // variables.
    const QPoint click = worldToScreen(d, x, y);
    point = picker.select_line(d, click, x, y, z, arcsAndSplines, machine.CommandRunning, pickHost());
    return point != nullptr;
}

void TMavMainForm::buildSelectMenus(QMenu* view, QMenu* edit) {
    (void)edit;
    QMenu* select = topMenu(menuBar(), "&Udvælg");
    // "&Vis" of the selection marks is the same switch as the view menu's entry.
    select->addAction(visSelectedAction);
    select->addAction(QStringLiteral("Vælg &alle"), this, &TMavMainForm::Vlgalle1Click);
    select->addAction(QStringLiteral("&Fravælg alle"), this, &TMavMainForm::Fravlgalle1Click);
    select->addAction(QStringLiteral("&Invertér valg"), this, &TMavMainForm::Invertrvalg1Click);
    select->addAction(QStringLiteral("Vælg i vin&due"), this, &TMavMainForm::Vlgivindue1Click);
    select->addAction(QStringLiteral("Vælg i vindue (s&kærm)"), this, &TMavMainForm::Vlgivindueskrm1Click);
    QMenu* special = select->addMenu(QStringLiteral("Vælg &speciel"));
    special->addAction(QStringLiteral("&Dobbeltpkt."), this, &TMavMainForm::Vlgdobbeltpkt1Click);
    special->addAction(QStringLiteral("Punkt&kode"), this, &TMavMainForm::Punktkode1Click);
    special->addAction(QStringLiteral("Punktkode (&inkl. geom.)"), this, &TMavMainForm::Punktkodeinklgeom1Click);
    special->addAction(QStringLiteral("&Startpunkt"), this, &TMavMainForm::Startpunkt1Click);
    special->addAction(QStringLiteral("&Objekt"), this, &TMavMainForm::Vlgobjekt1Click);
    special->addAction(QStringLiteral("Op&rindelse"), this, &TMavMainForm::Oprindelse4Click)
        ->setStatusTip(QStringLiteral("Vælg alle med angiven punkt oprindelse"));
    select->addAction(QStringLiteral("Vælg langs linje (given)"), this, &TMavMainForm::Vlglangslinjegiven1Click);
    select->addAction(QStringLiteral("Vælg i polygon (given)"), this, &TMavMainForm::Vlgipolygongiven1Click);
    select->addSeparator();
    select->addAction(QStringLiteral("&Gem valgte"), this, &TMavMainForm::Gemvalgte1Click);

    // The action is kept in a member because Fremhvvalgte1Click has to set its check mark later.
    Fremhvvalgte1 = view->addAction(QStringLiteral("Fremhæv valgte"), this, &TMavMainForm::Fremhvvalgte1Click);
    Fremhvvalgte1->setCheckable(true);
    Fremhvvalgte1->setChecked(renderer.settings.highlightSelected);
    // This entry, and the one under "Panorér valgte" below, is added only if the submenu is
    // already there, so the view menu must be built before this method runs.
    if (QMenu* codes = subMenu(view, QStringLiteral("Sluk / tænd")))
        codes->addAction(QStringLiteral("Redigér filter"), this, &TMavMainForm::Redigrfilter1Click);
    // Tekst > "Fremhæv" is the view menu's switch of the text outlines.
    if (QMenu* text = subMenu(menuBar(), QStringLiteral("Tekst"))) text->addAction(Fremhv1);
    if (QMenu* pan = subMenu(view, QStringLiteral("Panorér valgte")))
        pan->addAction(QStringLiteral("&Sidste"), this, &TMavMainForm::Sidste2Click);

    // Koder > "&Vælg ved udpeg".
    topMenu(menuBar(), "&Koder")
        ->addAction(QStringLiteral("&Vælg ved udpeg"), this, &TMavMainForm::Vlg1Click)
        ->setStatusTip(QStringLiteral("Vælg aktiv objekt-kode ved udpegning af punkt"));

    // Valgte > Grafik builds figures from the selection; Valgte > Diverse > Snap snaps the
    // selected line ends.
    QMenu* chosen = topMenu(menuBar(), "&Valgte");
    buildGraphicsEntries(chosen->addMenu(QStringLiteral("&Grafik")));
    QMenu* misc = subMenu(chosen, QStringLiteral("Diverse"));
    // Another builder may have made "Diverse" already; it is created here only when the lookup
    // finds none, which avoids a second menu of the same name.
    if (!misc) misc = chosen->addMenu(QStringLiteral("&Diverse"));
    misc->addAction(QStringLiteral("&Snap"), this, &TMavMainForm::Snap1Click)
        ->setStatusTip(QStringLiteral("Snap punkter sammen ud fra tolerence"));

}

// Translates a handler name from the tool window into a callable. An unknown name gives an empty
// std::function, which throws when called, so the caller has to test the result first.
std::function<void()> TMavMainForm::selectToolCommand(const QString& name) {
    // Triggers the shared action instead of changing the setting directly, so the check mark in
    // the menus follows the button.
    if (name == QLatin1String("Vis2Click")) return [this] { visSelectedAction->trigger(); };
    if (name == QLatin1String("VlgPunktClick")) return [this] { VlgPunktClick(); };
    if (name == QLatin1String("FravlgPunktClick")) return [this] { FravlgPunktClick(); };
    if (name == QLatin1String("Vlgalle1Click")) return [this] { Vlgalle1Click(); };
    if (name == QLatin1String("Fravlgalle1Click")) return [this] { Fravlgalle1Click(); };
    if (name == QLatin1String("Vlgobjekt1Click")) return [this] { Vlgobjekt1Click(); };
    if (name == QLatin1String("Punktkode1Click")) return [this] { Punktkode1Click(); };
    if (name == QLatin1String("Vlgivindue1Click")) return [this] { Vlgivindue1Click(); };
    return {};
}

void TMavMainForm::Vlgalle1Click() {
    selectAll(drawing(), true);
    // Redraws only when selection marks are switched on; the commands further down that work on
    // part of the points redraw regardless.
    if (renderer.settings.markSelected) plotpunkter(0);
}

void TMavMainForm::Fravlgalle1Click() {
    selectAll(drawing(), false);
    if (renderer.settings.markSelected) plotpunkter(0);
}

void TMavMainForm::Invertrvalg1Click() {
    // checkDrawing returns true when the command must not go on, so the guard reads the opposite
    // way from what the name may suggest.
    if (machine.checkDrawing()) return;
    invertSelection(drawing());
    plotpunkter(0);
}

void TMavMainForm::Vlgdobbeltpkt1Click() {
    if (machine.checkDrawing()) return;
    machine.wr_status2(QStringLiteral("Vælg dobbeltpunkter"));
    selectDoublePoints(drawing());
    plotpunkter(0);
}

void TMavMainForm::Punktkode1Click() {
    if (machine.checkDrawing()) return;
    DrawingState& d = drawing();
    const std::optional<QString> chosen = commandServices().getObjCode(d);
    if (!chosen) return;
    // Only the text before the first bar is the code, and spaces around it are dropped: "120 |Vej"
    // gives "120". If nothing remains, the command ends with the selection untouched.
    const QString code = chosen->section(u'|', 0, 0).trimmed();
    if (code.isEmpty()) return;
    selectByCodeMask(d, code, false, false);
    plotpunkter(0);
}

void TMavMainForm::Punktkodeinklgeom1Click() {
    if (machine.checkDrawing()) return;
    const std::optional<QString> mask =
        dialogServices().InputText(QString(), QStringLiteral("Indtast fuld kode (*,? kan benyttes)"));
    if (!mask) return;
    // The typed mask goes in as it stands, with the third argument true where Punktkode1Click
    // passes false; that is the difference between selecting by full code and by code alone.
    selectByCodeMask(drawing(), *mask, true, false);
    plotpunkter(0);
}

// Only arms state 901. The selection itself happens in selectionMouseDown on a click, or in
// selectFromHoverList when the point comes from the hover list.
void TMavMainForm::Vlgobjekt1Click() {
    if (machine.checkDrawing()) return;
    machine.FunctionText = QStringLiteral("Vælg objekt");
    machine.wr_status(machine.FunctionText);
    machine.setState(901, 0);
    machine.setCursor();
}

void TMavMainForm::VlgPunktClick() {
    if (machine.checkDrawing()) return;
    machine.setState(778, 0);
    machine.FunctionText = QStringLiteral("Vælg punkt");
    machine.wr_status(machine.FunctionText);
    machine.wr_prompt(QStringLiteral(" Udpeg punkt ..."));
    machine.setCursor();
}

// Twin of VlgPunktClick: states 778 and 779 share one branch in selectionMouseDown, where the
// state number alone decides between selecting and deselecting.
void TMavMainForm::FravlgPunktClick() {
    if (machine.checkDrawing()) return;
    machine.setState(779, 0);
    machine.FunctionText = QStringLiteral("Fravælg punkt");
    machine.wr_status(machine.FunctionText);
    machine.wr_prompt(QStringLiteral(" Udpeg punkt ..."));
    machine.setCursor();
}

void TMavMainForm::Vlg1Click() {
    if (machine.checkDrawing()) return;
    machine.FunctionText = QStringLiteral("Vælg ny objektkode");
    machine.wr_status(machine.FunctionText);
    machine.setState(907, 0);
    machine.wr_prompt(QStringLiteral("Udpeg punkt"));
    machine.setCursor();
}

void TMavMainForm::Fremhvvalgte1Click() {
    renderer.settings.highlightSelected = !renderer.settings.highlightSelected;
    // A checkable action flips its own mark when clicked; setting it from the setting afterwards
    // keeps the two equal however the handler was called.
    if (Fremhvvalgte1) Fremhvvalgte1->setChecked(renderer.settings.highlightSelected);
    plotpunkter(0);
}

void TMavMainForm::Sidste2Click() {
    DrawingState& d = drawing();
    // Passing the number of selected points as the position asks for the last one.
    centreOnSelected(d, d.selCount);
    plotpunkter(0);
}

void TMavMainForm::Redigrfilter1Click() {
    TFiltFrm filter(this);
    filter.exec();
}

void TMavMainForm::Gemvalgte1Click() {
    if (machine.checkDrawing()) return;
    // The catalogue watch would take the file being written for a change by another program.
    Timer2->stop();
    DrawingState& d = drawing();
    // Has to be set before Save_win, which receives the drawing and not the method.
    d.saveMethod = saveSelection;
    bool saved = false;
    Save_win(d, saved, false);
    // Restarted before the result is looked at, so the watch also resumes after a cancelled or
    // failed save.
    Timer2->start();
    if (saved) machine.wr_prompt(QStringLiteral("Valgte data gemt ..."));
}

// Returns true when the hover list's point was used up by a selection state, and false in other
// states so that the caller can treat the point differently. Only 901 and 778 are served, not the
// deselection state 779.
bool TMavMainForm::selectFromHoverList(const punkttype* point) {
    const int state = machine.State;
    if (state != 901 && state != 778) return false;
    DrawingState& d = drawing();
    // When the selection reports no success there is nothing new to draw, but the event still
    // counts as handled.
    if (!selectListedPoint(d, point, state == 901)) return true;
    // Selecting an object can mark many points, so the whole map is redrawn; a single point only
    // needs its own mark on the overlay.
    if (state == 901) {
        plotpunkter(0);
    } else {
        const QPoint at = worldToScreen(d, point->xp, point->yp);
        show_selected(at.x(), at.y());
    }
    return true;
}

// Adds one mark to the overlay at a screen position without redrawing the map, which keeps
// point-by-point selection quick in large drawings.
void TMavMainForm::show_selected(int column, int row) {
    if (Image1->drawBitmap.isNull()) return;
    QPainter painter(&Image1->drawBitmap);
    renderer.show_selected(painter, column, row);
    painter.end();
    Image1->update();
}

// Handles a click for the selection states and returns false for the others. None of the branches
// changes the state itself, so the next click selects again.
bool TMavMainForm::selectionMouseDown(QPoint pos) {
    DrawingState& d = drawing();
    switch (machine.State) {
    case 901: {
        const ObjectPickResult found = selectObjectAt(d, picker, pos, pickHost());
        ImageGotoXY(pos.x(), pos.y());
        // A cancelled pick is neither Found nor NotFound and therefore ends without a redraw or a
        // message.
        if (found == ObjectPickResult::Found)
            plotpunkter(0);
        else if (found == ObjectPickResult::NotFound)
            dialogServices().ShowError(QStringLiteral("Objekt ikke fundet !"));
        return true;
    }
    case 778:
    case 779: {
        const bool select = machine.State == 778;
        const PointPickResult r = selectPointAt(d, picker, pos, select, pickHost());
        // The mark is drawn only for a point that was newly selected; a deselection, or a click
        // that changed nothing, puts no mark on the overlay.
        if (select && r.changed) show_selected(r.mark.x(), r.mark.y());
        ImageGotoXY(pos.x(), pos.y());
        return true;
    }
    case 907: {
        const QString code = baseCodeAt(d, picker, pos, pickHost());
        // A code the table lacks is added (refused when the table is full); the code box follows.
        if (!code.isEmpty()) setActiveCodeFromField(d, code);
        // The pick may have opened windows of its own, so the main window is made the active one
        // again.
        activateWindow();
        return true;
    }
    default: return false;
    }
}

} // namespace kvp
