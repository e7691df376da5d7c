// The Konstruktion menu: the construction dialogs (their side of this window, the menu
// commands that choose their function), and the constructions that pick objects on the map:
// centre line (state 903), stationing (904), circle intersection (905), midpoint (911),
// tangent of two circles (915), parallel copy (926) and trim line (513); line fit and the
// enclosing polygon of the selection.
#include "common/data/projectfolder.h"
#include "common/geometry/plane_geometry.h"
#include "editor/calc/constructionpointsform.h"
#include "editor/calc/core/constructionhost.h"
#include "editor/calc/distanceform.h"
#include "editor/calc/newpointform.h"
#include "editor/calc/radiusform.h"
#include "editor/calc/trilaterationform.h"
#include "editor/dialogs/radiodialog.h"
#include "editor/procedures/circles.h"
#include "editor/procedures/commandservices.h"
#include "editor/procedures/creation.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/linefit.h"
#include "editor/procedures/parallelcopy.h"
#include "editor/procedures/search.h"
#include "editor/procedures/areasfromlines.h"
#include "editor/procedures/selectionrework.h"
#include "editor/procedures/segmentmidpoints.h"
#include "editor/procedures/selection.h"
#include "editor/procedures/stationing.h"
#include "editor/procedures/viewtransform.h"
#include "editor/shell/app/mavmainform.h"
#include "editor/shell/app/menufind.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>

namespace kvp {

namespace {

// Lets the construction dialogs and map picks work on the main window. The dialogs know only the
// ConstructionHost interface; this class passes their calls on to the form's state machine,
// markers and canvas. A menu command either opens a dialog or puts the machine in a numbered
// state, and constructionMouseDown then carries out the picks for that state. Between two clicks
// the progress lies in ClickStep and in the links picked1 and picked2, so a command must set the
// state before the first click arrives.
class MainConstructionHost final : public ConstructionHost {
  public:
    explicit MainConstructionHost(TMavMainForm& form) : f(form) {}
    void setState(int state, int subState) override {
        f.machine.setState(state, subState);
        // The cursor follows the state, so it is set after the state and callers need not think of
        // it.
        f.machine.setCursor();
    }
    void wr_prompt(const QString& text) override { f.machine.wr_prompt(text); }
    void wr_status(const QString& text) override { f.machine.wr_status(text); }
    void InfoState() override { f.machine.InfoState(); }
    int clickStep() const override { return f.machine.ClickStep; }
    void setClickStep(int step) override { f.machine.ClickStep = step; }
    // Both places must get the name: the machine's text names the running function, the drawing's
    // command name labels the undo. Unlike startFunction below, this writes nothing in the status
    // line.
    void setFunctionName(const QString& name) override {
        f.machine.FunctionText = name;
        drawing().commandName = name;
    }
    QString functionName() const override { return f.machine.FunctionText; }
    void setFunctionInProgress(bool inProgress) override { f.machine.CommandRunning = inProgress; }
    QString baseCode() const override { return drawing().activeCode; }
    void mouseWorldPosition(double& x, double& y) const override {
        // The current mouse position is converted with snapping, so a dialog reads the snapped
        // point and not the raw one.
        const QPointF p = screenToWorldSnap(drawing(), f.machine.MouseX, f.machine.MouseY);
        x = p.x();
        y = p.y();
    }
    void showMarker(int index, const QString& hint, double x, double y) override {
        const QPoint s = worldToScreen(drawing(), x, y);
        f.showKShape(index, hint, s.x(), s.y());
        // Markers are numbered from 1 and stored from 0. An index outside 1 to 5 is clamped here,
        // so 0 uses the first slot and 7 the last, while hideMarker ignores such an index.
        MarkerShape* m = f.kShapes[std::size_t(std::clamp(index, 1, 5) - 1)];
        // The screen position holds only for the present view, so the map position is kept with
        // the marker.
        m->mapX = x;
        m->mapY = y;
    }
    void hideMarker(int index) override {
        if (index >= 1 && index <= 5) f.kShapes[std::size_t(index - 1)]->hide();
    }
    void markPosition(double x, double y) override {
        const QPoint s = worldToScreen(drawing(), x, y);
        f.show_selected(s.x(), s.y());
    }
    void thinLine(double x1, double y1, double x2, double y2) override {
        const DrawingState& d = drawing();
        // Painted straight on the canvas bitmap as a temporary aid: no object is added to the
        // drawing.
        QPainter p(&f.Image1->drawBitmap);
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(worldToScreen(d, x1, y1), worldToScreen(d, x2, y2));
        // update only schedules the repaint, so the painter has ended by the time the bitmap is
        // shown.
        f.Image1->update();
    }
    void circleFrom3Points() override {
        DrawingState& d = drawing();
        const ConstructionState& k = constructionState();
        // circleFromCentreAndPoint receives nothing but the drawing, so construction points 1 and
        // 2 must first be copied into its pick fields. The command is then marked as finished and
        // the map redrawn.
        d.pickX1 = k.konsPoints[1].x;
        d.pickY1 = k.konsPoints[1].y;
        d.pickX2 = k.konsPoints[2].x;
        d.pickY2 = k.konsPoints[2].y;
        circleFromCentreAndPoint(d);
        f.machine.CommandRunning = false;
        f.plotpunkter(0);
    }
    void restartDistanceMeasuring() override { f.Afstand1Click(); }
    DimensionSettings& dimensionSettings() override { return f.dimensions; }

  private:
    // Stays valid because the form owns the host through constructionHostImpl.
    TMavMainForm& f;
};

// The commands that start a construction take the function's name into the machine and the
// drawing's command name (undo labels).
void startFunction(TMavMainForm& f, const QString& name) {
    f.machine.FunctionText = name;
    f.machine.wr_status(name);
    drawing().commandName = name;
}

} // namespace

ConstructionHost& TMavMainForm::constructionHost() {
    // Made on first use and then kept: the dialogs are given a reference to it, so it must not be
    // replaced while one of them exists.
    if (!constructionHostImpl) constructionHostImpl = std::make_unique<MainConstructionHost>(*this);
    return *constructionHostImpl;
}

TKonsPktForm* TMavMainForm::konsPktForm() {
    // Made the first time it is needed and used again afterwards, so it keeps its contents between
    // commands. The window is its Qt parent and deletes it. The four methods below work in the
    // same way.
    if (!KonsPktForm) KonsPktForm = new TKonsPktForm(constructionHost(), this);
    return KonsPktForm;
}

TaddPktFrm* TMavMainForm::addPktForm() {
    if (!addPktFrm) addPktFrm = new TaddPktFrm(constructionHost(), this);
    return addPktFrm;
}

TaddPkt4Frm* TMavMainForm::addPkt4Form() {
    if (!addPkt4Frm) addPkt4Frm = new TaddPkt4Frm(constructionHost(), this);
    return addPkt4Frm;
}

TradFrm* TMavMainForm::radiusForm() {
    if (!radFrm) radFrm = new TradFrm(constructionHost(), this);
    return radFrm;
}

TafstFrm* TMavMainForm::distanceForm() {
    if (!afstFrm) afstFrm = new TafstFrm(constructionHost(), this);
    return afstFrm;
}

void TMavMainForm::buildConstructionEntries() {
    // The menus are looked up by caption, and a missing submenu is made, so other command groups
    // can add to the same ones. The order of the calls is the order of the entries.
    QMenu* kons = topMenu(menuBar(), "&Konstruktion");
    QMenu* cuts = subMenuOrNew(kons, "&Skæringer");
    cuts->addAction(QStringLiteral("Linje/Linje"), this, &TMavMainForm::LinieLinie1Click);
    cuts->addAction(QStringLiteral("Linje, forlæng 1"), this, &TMavMainForm::Linieforlng11Click);
    cuts->addAction(QStringLiteral("Linje, forlæng 2"), this, &TMavMainForm::Linieforlng21Click);
    cuts->addAction(QStringLiteral("Cirk./Cirk. 1"), this, &TMavMainForm::CirkCirk11Click);
    cuts->addAction(QStringLiteral("Cirk./Cirk. 2"), this, &TMavMainForm::CirkCirk21Click);
    cuts->addAction(QStringLiteral("Cirkel/Linje"), this, &TMavMainForm::CirkelLinie1Click);
    cuts->addAction(QStringLiteral("Fremskæring"), this, &TMavMainForm::Fremskring1Click);
    QMenu* corner = subMenuOrNew(cuts, "Hjørneskæring");
    corner->addAction(QStringLiteral("Cirkelbue"), this, &TMavMainForm::Cirkelbue2Click);
    corner->addAction(QStringLiteral("Linje"), this, &TMavMainForm::Linie2Click);
    QMenu* circle = subMenuOrNew(kons, "&Cirkel/bue");
    circle->addAction(QStringLiteral("Centrum"), this, &TMavMainForm::Centrum1Click);
    circle->addAction(QStringLiteral("Radius"), this, &TMavMainForm::Radius1Click);
    circle->addAction(QStringLiteral("2 pkt+radius"), this, &TMavMainForm::N2pktradius1Click);
    circle->addAction(QStringLiteral("Tangent - 2 Cirkler"), this, &TMavMainForm::Tangent2Cirkler1Click);
    QMenu* misc = subMenuOrNew(kons, "&Diverse");
    misc->addAction(QStringLiteral("Ortogonal"), this, &TMavMainForm::Ortogonal2Click);
    misc->addAction(QStringLiteral("Polær"), this, &TMavMainForm::Polr1Click);
    misc->addAction(QStringLiteral("Centerlinie"), this, &TMavMainForm::Konstrcenterlinie1Click);
    misc->addAction(QStringLiteral("Stationér objekt"), this, &TMavMainForm::Stationrlinie1Click);
    misc->addAction(QStringLiteral("Midtpunkt"), this, &TMavMainForm::Midtpunkt1Click);
    misc->addAction(QStringLiteral("Linje tilpasning"), this, &TMavMainForm::Linieregression1Click);
    QMenu* net = subMenuOrNew(kons, "&Koordinatnet");
    net->addAction(QStringLiteral("Dan net"), this, &TMavMainForm::Dannet1Click);
    net->addAction(QStringLiteral("Kvadratnet"), this, &TMavMainForm::Kvadratnet1Click);

    QMenu* edit = topMenu(menuBar(), "&Rediger");
    edit->addAction(QStringLiteral("Kopiér parallel"), this, &TMavMainForm::Kopirparallel1Click);
    edit->addAction(QStringLiteral("Trim Linje"), this, &TMavMainForm::rimLinje1Click);

    QMenu* special = subMenuOrNew(topMenu(menuBar(), "&Udvælg"), "Vælg &speciel");
    special->addAction(QStringLiteral("Omfangspolygon"), this, &TMavMainForm::Vlgomfangspolygon1Click);

    subMenuOrNew(topMenu(menuBar(), "&Valgte"), "&Grafik")
        ->addAction(QStringLiteral("Midtpunkt (linjer)"), this, &TMavMainForm::Midtpunktlinjer1Click);
    QMenu* chosenEdit = subMenuOrNew(topMenu(menuBar(), "&Valgte"), "&Redigér");
    chosenEdit->addAction(QStringLiteral("Spejling"), this, &TMavMainForm::Spejling1Click);
    chosenEdit->addAction(QStringLiteral("Skalering"), this, &TMavMainForm::Skalering1Click);
    QMenu* chosenMisc = subMenuOrNew(topMenu(menuBar(), "&Valgte"), "&Diverse");
    chosenMisc->addAction(QStringLiteral("Dan fla&der/Centroider (fra linjer)"), this,
                          &TMavMainForm::Danfladerfralinier1Click);
    // The other half of the "Diverse" submenu under "&Valgte" comes from other command groups;
    // subMenuOrNew joins them by the caption.
    chosenMisc->addAction(QStringLiteral("Dan &retningspunkt"), this, &TMavMainForm::Danretningspunkt1Click);
    topMenu(menuBar(), "&Tekst")
        ->addAction(QStringLiteral("Indlæs tekst-fil"), this, &TMavMainForm::Indlstekstfil1Click);

    QMenu* solids = subMenuOrNew(topMenu(menuBar(), "&Tegn"), "3D - Basis-objekter");
    solids->addAction(QStringLiteral("Kasse (3 pkt)"), this, &TMavMainForm::Kasse3pkt1Click);
    solids->addAction(QStringLiteral("Pyramide (3 pkt)"), this, &TMavMainForm::Pyramide3pkt1Click);
    solids->addAction(QStringLiteral("Kugle (4 pkt)"), this, &TMavMainForm::Kugle4pkt1Click);
    subMenuOrNew(topMenu(menuBar(), "&Tegn"), "3D - Special-objekter")
        ->addAction(QStringLiteral("Tilfældige punkter"), this, &TMavMainForm::Tilfldigepunkter1Click);
    subMenuOrNew(topMenu(menuBar(), "&Tegn"), "3D - Special-objekter")
        ->addAction(QStringLiteral("T&rilateration (afstand 4 pkt.)"), this, &TMavMainForm::Kuglekuglekugle1Click);
}

// Turns the name of a command into a call on this window. An unknown name gives an empty function,
// which the caller must test before use, since calling an empty std::function throws. The returned
// call holds this, so it must not outlive the window. A new tool command needs a row in the table,
// spelled exactly as the name that is asked for.
std::function<void()> TMavMainForm::constructionToolCommand(const QString& name) {
    static const std::pair<const char*, void (TMavMainForm::*)()> commands[] = {
        {"Ortogonal2Click", &TMavMainForm::Ortogonal2Click},
        {"Polr1Click", &TMavMainForm::Polr1Click},
        {"CirkCirk11Click", &TMavMainForm::CirkCirk11Click},
        {"CirkCirk21Click", &TMavMainForm::CirkCirk21Click},
        {"LinieLinie1Click", &TMavMainForm::LinieLinie1Click},
        {"CirkelLinie1Click", &TMavMainForm::CirkelLinie1Click},
        {"Linieforlng11Click", &TMavMainForm::Linieforlng11Click},
        {"Linieforlng21Click", &TMavMainForm::Linieforlng21Click},
        {"Cirkelbue2Click", &TMavMainForm::Cirkelbue2Click},
        {"Linie2Click", &TMavMainForm::Linie2Click},
        {"Centrum1Click", &TMavMainForm::Centrum1Click},
        {"Radius1Click", &TMavMainForm::Radius1Click},
        {"Afstand1Click", &TMavMainForm::Afstand1Click},
        {"Arealpunkter1Click", &TMavMainForm::Arealpunkter1Click},
        {"Arealflade1Click", &TMavMainForm::Arealflade1Click},
        {"Vinkel2linier1Click", &TMavMainForm::Vinkel2linier1Click},
    };
    for (const auto& [command, handler] : commands)
        if (name == QLatin1String(command)) return [this, handler] { (this->*handler)(); };
    return {};
}

// --- The dialog constructions ---------------------------------------------------------------

namespace {

// Opens the shared dialog for one kind of construction. With functionText set, the dialog's title
// also becomes the function name in the status line and the undo label.
void showKonsPkt(TMavMainForm& f, ConstructionKind kind, bool functionText) {
    if (f.machine.checkDrawing()) return;
    TKonsPktForm* form = f.konsPktForm();
    // Must come before the title is read, so that the title belongs to this kind and not to the
    // one used before.
    form->setFunction(kind);
    if (functionText) startFunction(f, form->windowTitle());
    form->show();
    // show does nothing to a dialog that is already open, so raise brings it in front.
    form->raise();
}

void showAddPkt(TMavMainForm& f, ConstructionKind kind) {
    if (f.machine.checkDrawing()) return;
    TaddPktFrm* form = f.addPktForm();
    // As in showKonsPkt, the kind is set first because the title is then used as the function
    // name.
    form->setFunction(kind);
    startFunction(f, form->windowTitle());
    // The orthogonal and polar constructions take their picks without the canvas menu.
    if (kind != ConstructionKind::CircleCircle) f.machine.popup = CanvasPopup::None;
    form->show();
    form->raise();
}

} // namespace

void TMavMainForm::Linieforlng11Click() { showKonsPkt(*this, ConstructionKind::Extend1, false); }
void TMavMainForm::Linieforlng21Click() { showKonsPkt(*this, ConstructionKind::Extend2, false); }
void TMavMainForm::Cirkelbue2Click() { showKonsPkt(*this, ConstructionKind::CornerArc, false); }
void TMavMainForm::Linie2Click() { showKonsPkt(*this, ConstructionKind::CornerLine, false); }
// The one command in this group that passes true; the others leave the function name and the undo
// label as they were.
void TMavMainForm::LinieLinie1Click() { showKonsPkt(*this, ConstructionKind::LineLine, true); }
void TMavMainForm::Fremskring1Click() { showKonsPkt(*this, ConstructionKind::ForwardIntersection, false); }
void TMavMainForm::Vinkel2linier1Click() { showKonsPkt(*this, ConstructionKind::LineAngle, false); }
// Circle intersection 1 works through the dialog, while number 2 (CirkCirk21Click) picks two
// existing circles on the map.
void TMavMainForm::CirkCirk11Click() { showAddPkt(*this, ConstructionKind::CircleCircle); }
void TMavMainForm::Ortogonal2Click() { showAddPkt(*this, ConstructionKind::Orthogonal); }
void TMavMainForm::Polr1Click() { showAddPkt(*this, ConstructionKind::Polar); }

void TMavMainForm::Kuglekuglekugle1Click() {
    if (machine.checkDrawing()) return;
    startFunction(*this, QStringLiteral("Trilateration"));
    TaddPkt4Frm* form = addPkt4Form();
    // This dialog has one function, so it is started instead of being given a kind.
    form->start();
    form->show();
    form->raise();
}

// --- The multi-click constructions ----------------------------------------------------------

namespace {

// The height rule of the centre line and the midpoint; false when cancelled.
bool askHeightMode(TMavMainForm& f) {
    // The position in this list is the height rule itself: it is kept in help_int and handed
    // unchanged to addCentreLine and addMidPoint. "Middelkote", for instance, is 3. Reordering the
    // entries would change the heights without any error.
    const int chosen = commandServices().chooseItem({QStringLiteral("Aktuel kote"), QStringLiteral("Kote fra 1. punkt"),
                                                     QStringLiteral("Kote fra 2. punkt"), QStringLiteral("Middelkote"),
                                                     QStringLiteral("Mindste"), QStringLiteral("Største")},
                                                    0);
    // A negative answer is a cancel; InfoState then leaves the state that the command has already
    // entered.
    if (chosen < 0) {
        f.machine.InfoState();
        return false;
    }
    f.help_int = chosen;
    return true;
}

// Tells whether a picked point may stand for a circle. A gkod of 3 is enough by itself; 8 or 9
// counts only directly after a point with gkod 3. A point with gkod 9 that follows one with gkod 8
// is therefore refused. Null is refused as well.
bool onCircle(const punkttype* p) {
    if (!p) return false;
    if (p->gkod == 3) return true;
    return (p->gkod == 8 || p->gkod == 9) && p->prev && p->prev->gkod == 3;
}

} // namespace

void TMavMainForm::Konstrcenterlinie1Click() {
    if (machine.checkDrawing()) return;
    startFunction(*this, QStringLiteral("Center linie"));
    // Taken once when the command starts; the clicks in state 903 take no copy themselves. The
    // centre lines made until the next command thus share this undo step.
    copyUndoData(drawing(), machine.FunctionText);
    machine.setState(903, 0);
    // Asked after the state is set, so that the InfoState of a cancel has the last word and no
    // first click is awaited.
    if (!askHeightMode(*this)) return;
    machine.ClickStep = 1;
    machine.wr_prompt(QStringLiteral("Udpeg 1. liniefølge"));
    machine.setCursor();
}

void TMavMainForm::Stationrlinie1Click() {
    if (machine.checkDrawing()) return;
    startFunction(*this, QStringLiteral("Stationér linie"));
    // One undo copy for the whole command; state 904 goes on taking objects until a right click.
    copyUndoData(drawing(), machine.FunctionText);
    machine.setState(904, 0);
    machine.wr_prompt(QStringLiteral("Udpeg objekt"));
    machine.setCursor();
}

void TMavMainForm::CirkCirk21Click() {
    if (machine.checkDrawing()) return;
    startFunction(*this, QStringLiteral("Skæring: cirkel/cirkel 2"));
    // No undo copy is taken here. The mouse handler does it at the second circle, so a command
    // given up halfway leaves none.
    machine.setState(905, 0);
    machine.ClickStep = 1;
    machine.wr_prompt(QStringLiteral("Udpeg punkt på 1. cirkel"));
    machine.setCursor();
}

void TMavMainForm::Midtpunkt1Click() {
    if (machine.checkDrawing()) return;
    startFunction(*this, QStringLiteral("Midtpunkt"));
    copyUndoData(drawing(), machine.FunctionText);
    machine.setState(911, 0);
    machine.ClickStep = 1;
    machine.wr_prompt(QStringLiteral("Udpeg 1. punkt"));
    machine.setCursor();
    // The rule is asked for after the state and the prompt are in place, because a cancel calls
    // InfoState and that must come last.
    askHeightMode(*this);
}

void TMavMainForm::Tangent2Cirkler1Click() {
    if (machine.checkDrawing()) return;
    startFunction(*this, QStringLiteral("Tangent: 2 cirkler"));
    // The heading comes first, so that results written during the picks stand below it.
    dialogServices().writeResultHeading(machine.FunctionText);
    machine.setState(915, 0);
    machine.ClickStep = 1;
    machine.wr_prompt(QStringLiteral("Udpeg punkt på 1. cirkel"));
    machine.setCursor();
}

void TMavMainForm::Kopirparallel1Click() {
    if (machine.checkDrawing()) return;
    startFunction(*this, QStringLiteral("Kopiér parallel"));
    machine.wr_prompt(QStringLiteral("Udpeg punkt på liniefølge"));
    // Before the first pick, so the parallel copies made in state 926 are covered by this one undo
    // copy.
    copyUndoData(drawing(), machine.FunctionText);
    machine.setState(926, 0);
    machine.setCursor();
}

void TMavMainForm::rimLinje1Click() {
    if (machine.checkDrawing()) return;
    startFunction(*this, QStringLiteral("Trim Linje"));
    machine.wr_prompt(QStringLiteral("Udpeg punkt på linje"));
    copyUndoData(drawing(), machine.FunctionText);
    machine.setState(513, 0);
    // Step 1 picks the line and step 2 gives the new position of its end; constructionMouseDown
    // switches between them.
    machine.ClickStep = 1;
    setCanvasCursor(2);
    machine.popup = CanvasPopup::Drawing;
}

void TMavMainForm::Linieregression1Click() {
    if (machine.checkDrawing()) return;
    startFunction(*this, QStringLiteral("Linietilpasning"));
    DrawingState& d = drawing();
    dialogServices().writeResultHeading(machine.FunctionText);
    // The copy must precede fitLineToSelected, which works directly on the drawing.
    copyUndoData(d, machine.FunctionText);
    fitLineToSelected(d);
    plotpunkter(0);
}

void TMavMainForm::Vlgomfangspolygon1Click() {
    if (machine.checkDrawing()) return;
    startFunction(*this, QStringLiteral("Dan omfangspolygon"));
    dialogServices().writeResultHeading(machine.FunctionText);
    outlinePolygon(drawing());
    plotpunkter(0);
}

void TMavMainForm::Midtpunktlinjer1Click() {
    if (machine.checkDrawing()) return;
    machine.FunctionText = QStringLiteral("Midtpunkt på linier");
    machine.wr_scr_funktion(machine.FunctionText);
    DrawingState& d = drawing();
    // Tested before the undo copy, so an empty selection leaves no undo step for a command that
    // did nothing.
    if (d.selCount <= 0) {
        dialogServices().ShowError(QStringLiteral("Der er ikke valgt punkter !"));
        return;
    }
    copyUndoData(d, machine.FunctionText);
    addSegmentMidpoints(d);
    plotpunkter(0);
}

void TMavMainForm::Danfladerfralinier1Click() {
    // The menu command builds the areas without identifiers; the flag lets another caller ask for
    // them.
    areasFromLinesCommand(false);
}

void TMavMainForm::areasFromLinesCommand(bool withIdentifiers) {
    if (machine.checkDrawing()) return;
    DrawingState& d = drawing();
    machine.FunctionText = QStringLiteral("Arealberegning");
    machine.wr_status(machine.FunctionText);
    d.commandName = machine.FunctionText;
    // The copy must be taken before buildAreasFromLines touches the drawing. The blocks are marked
    // as outdated before the redraw, so that plotpunkter doesn't use the old ones.
    copyUndoData(d, machine.FunctionText);
    buildAreasFromLines(d, withIdentifiers);
    markBlocksOutdated(d);
    plotpunkter(0);
}

void TMavMainForm::Danretningspunkt1Click() {
    if (machine.checkDrawing()) return;
    DrawingState& d = drawing();
    machine.FunctionText = QStringLiteral("Dan retningspunkter");
    machine.wr_scr_funktion(machine.FunctionText);
    d.commandName = machine.FunctionText;
    commandServices().info_win(QStringLiteral("### Snap funktion ###\r\nSnap skal være aktiv.\r\n"
                                              "Der dannes retning på Udvalgte punkter.\r\n"
                                              "Slå blokke fra (Par; Benyt Blokke)."));
    if (d.selCount <= 0) {
        dialogServices().ShowError(QStringLiteral("Der er ikke valgt punkter !"));
        return;
    }
    // All questions come before the undo copy, so a cancel at any of the three leaves the drawing
    // and the undo list as they were.
    const std::optional<double> maxDistance = inputReal(QStringLiteral(" Maks. afstand til linie: "), 2.0);
    if (!maxDistance) return;
    const std::optional<double> distance = inputReal(QStringLiteral(" Afstand til retningspunkt: "), 1.0);
    if (!distance) return;
    // The second entry, number 1, asks for a direction perpendicular to the line; the test
    // direction == 1 below depends on this order.
    const int direction = commandServices().chooseItem(
        {QStringLiteral("Retning parallel med linie"), QStringLiteral("Retning vinkelret på linie")}, 0);
    if (direction < 0) return;
    copyUndoData(d, machine.FunctionText);
    int made = 0;
    // On false the command ends without a redraw or a message; otherwise made holds the number of
    // points that is reported.
    if (!makeDirectionPoints(d, *maxDistance, *distance, direction == 1, made)) return;
    markBlocksOutdated(d);
    plotpunkter(0);
    commandServices().info_win(QString::number(made) + QStringLiteral(" retningspunkter dannet !"));
}

namespace {

// The common pick of an object: a point of it, else a line piece; moved to the object's first
// point. Null when nothing was picked or the object is refused.
punkttype* pickObject(TMavMainForm& f, QPoint pos, bool allowSingle, bool stroke, bool objectsOnly) {
    DrawingState& d = drawing();
    punkttype* p = f.picker.select_point(d, pos, allowSingle, f.pickHost());
    // The line is tried only if no point was hit and the user did not cancel, so a cancelled point
    // pick doesn't turn into a line pick.
    if (!p && !f.picker.pickCancelled) {
        const QPointF at = screenToWorld(d, pos.x(), pos.y());
        double x = at.x(), y = at.y(), z = undefReal;
        p = f.picker.select_line(d, pos, x, y, z, stroke, f.machine.CommandRunning, f.pickHost());
    }
    if (!p) return nullptr;
    // Must be set while p is still the picked point, as the next call moves p to the start of its
    // object.
    d.objectCounter = objectIndexOf(d, p);
    if (!findObjectStart(d, p, objectsOnly)) return nullptr;
    return p;
}

} // namespace

// Handles a canvas click for the states set by the commands above. True means that the click was
// used, also when nothing was hit; false leaves it to other handlers. Only states 904, 926 and 513
// treat the right button apart, as the end of the command; in the others it picks like the left
// one.
bool TMavMainForm::constructionMouseDown(QPoint pos, Qt::MouseButton button) {
    DrawingState& d = drawing();
    const bool right = button == Qt::RightButton;
    switch (machine.State) {
    case 903: {
        punkttype* p = picker.select_point(d, pos, false, pickHost());
        if (p) {
            d.objectCounter = objectIndexOf(d, p);
            if (findObjectStart(d, p, true)) {
                if (machine.ClickStep == 1) {
                    // The first pick is kept as a link and not as a pointer, because the drawing
                    // may change before the second click. resolveLink gives null if the point
                    // can't be found any more, and each use tests for that.
                    picked1 = linkTo(d, p);
                    machine.ClickStep = 2;
                    machine.wr_prompt(QStringLiteral("Udpeg 2. liniefølge"));
                } else if (punkttype* first = resolveLink(d, picked1)) {
                    addCentreLine(d, first, p, help_int);
                    plotpunkter(0);
                    // Back to the first step, so the next two clicks make another centre line with
                    // the same height rule.
                    machine.ClickStep = 1;
                }
            }
        }
        ImageGotoXY(pos.x(), pos.y());
        d.drawingChanged = true;
        return true;
    }
    case 904: {
        if (right) {
            machine.InfoState();
            return true;
        }
        // State 904 lets the line pick stroke (third flag), which the parallel copy in state 926
        // does not. The state stays active, so one object after another can be stationed.
        if (punkttype* p = pickObject(*this, pos, false, true, true)) {
            stationObject(d, p);
            plotpunkter(0);
        }
        d.drawingChanged = true;
        return true;
    }
    // Circle intersection and common tangent share the picks and differ only in the calculation at
    // the end.
    case 905:
    case 915: {
        const bool tangent = machine.State == 915;
        const QPointF at = screenToWorldSnap(d, pos.x(), pos.y());
        const SnapResult s = snapPosition(d, pos.x(), pos.y(), at.x(), at.y());
        // A point found by snapping is taken first; otherwise the user's click is searched. Only
        // the tangent allows single points in that search.
        punkttype* p = s.found && s.pointFound ? s.point : picker.select_point(d, pos, tangent, pickHost());
        // A click that hits no circle is swallowed and the step is kept, so the user can simply
        // try again.
        if (!p || !onCircle(p)) return true;
        d.objectCounter = objectIndexOf(d, p);
        if (!findObjectStart(d, p, false)) return true;
        // Unlike the pick itself, this is the raw position without snapping. It is stored in the
        // drawing because commonTangent and intersectCircles receive only the drawing and the two
        // circles.
        const QPointF click = screenToWorld(d, pos.x(), pos.y());
        if (machine.ClickStep == 1) {
            picked1 = linkTo(d, p);
            d.tangentPickX1 = click.x();
            d.tangentPickY1 = click.y();
            machine.ClickStep = 2;
            machine.wr_prompt(QStringLiteral("Udpeg punkt på 2. cirkel"));
            return true;
        }
        const punkttype* first = resolveLink(d, picked1);
        if (!first) return true;
        d.tangentPickX2 = click.x();
        d.tangentPickY2 = click.y();
        // Both circles are known at this point, so only a construction that is carried out gets an
        // undo copy.
        copyUndoData(d, machine.FunctionText);
        if (tangent)
            commonTangent(d, first, p);
        else
            intersectCircles(d, first, p);
        plotpunkter(0);
        // One construction per command: the state is left and the step cleared, unlike the centre
        // line and the midpoint, which start over.
        machine.InfoState();
        machine.ClickStep = 0;
        d.drawingChanged = true;
        return true;
    }
    case 911: {
        punkttype* p = picker.select_point(d, pos, true, pickHost());
        if (p && machine.ClickStep == 1) {
            picked1 = linkTo(d, p);
            machine.ClickStep = 2;
            machine.wr_prompt(QStringLiteral("Udpeg 2. punkt"));
        } else if (p) {
            if (const punkttype* first = resolveLink(d, picked1)) {
                // No point may come out of this, so the mark is set only when there is one. Its
                // own coordinates are used, not those of the click.
                if (punkttype* m = addMidPoint(d, *first, *p, help_int)) {
                    const QPoint s = worldToScreen(d, m->xp, m->yp);
                    show_selected(s.x(), s.y());
                }
            }
            // The next pair starts over even if the first point is gone, so a lost link can't
            // block the command.
            machine.ClickStep = 1;
            machine.wr_prompt(QStringLiteral("Udpeg 1. punkt"));
        }
        d.drawingChanged = true;
        return true;
    }
    case 926: {
        if (right) {
            machine.InfoState();
            return true;
        }
        // As for stationing, but without stroking during the line pick. The undo copy was taken
        // when the command started.
        if (punkttype* p = pickObject(*this, pos, false, false, true)) {
            parallelCopyCommand(d, p);
            plotpunkter(0);
        }
        d.drawingChanged = true;
        return true;
    }
    case 513: {
        if (right) {
            machine.InfoState();
            plotpunkter(0);
            return true;
        }
        const QPointF click = screenToWorld(d, pos.x(), pos.y());
        // Second click: the end nearest the first click slides along its own line. The new
        // position is the foot of the perpendicular from the clicked point. With the fixed end at
        // (0, 0) and the moving end at (10, 0), a click at (7, 2) shortens the line to (7, 0), and
        // one at (13, 4) lengthens it to (13, 0).
        if (machine.ClickStep == 2) {
            punkttype* moving = resolveLink(d, picked1);
            const punkttype* fixed = resolveLink(d, picked2);
            if (moving && fixed) {
                const QPointF at = screenToWorldSnap(d, pos.x(), pos.y());
                const SnapResult s = snapPosition(d, pos.x(), pos.y(), at.x(), at.y());
                // A snapped position takes precedence over the plain converted one, so a line can
                // be trimmed to an existing point.
                const double px = s.found ? s.x : at.x(), py = s.found ? s.y : at.y();
                // Started at the present end, so they hold a valid position from the outset. Only
                // x and y are written back; the height of the point is kept.
                double fx = moving->xp, fy = moving->yp;
                FootOfPerpendicular(fx, fy, px, py, fixed->xp, fixed->yp, moving->xp, moving->yp);
                moving->xp = fx;
                moving->yp = fy;
                d.drawingChanged = true;
                plotpunkter(0);
            }
            // Ready for the next line, also when one of the links could not be resolved.
            machine.ClickStep = 1;
            machine.wr_prompt(QStringLiteral("Udpeg punkt på linje"));
            machine.CommandRunning = false;
            return true;
        }
        punkttype* p = picker.select_point(d, pos, false, pickHost());
        if (p && p->prev) {
            // Between two points with gkod 1 it is unclear which neighbouring piece is meant, so
            // the user is asked to point beside the vertex instead.
            if (p->gkod == 1 && p->prev->gkod == 1) {
                dialogServices().ShowError(QStringLiteral("Peg før eller efter punkt, for at identificere linje"));
                return true;
            }
            // The piece is described by p and the point after it. For a point with gkod 9 the
            // piece before it is meant, so p steps back one and the picked point becomes p->next.
            if (p->gkod == 9) p = p->prev;
        }
        if (!p && !picker.pickCancelled) {
            double x = click.x(), y = click.y(), z = undefReal;
            punkttype* end = picker.select_line(d, pos, x, y, z, false, machine.CommandRunning, pickHost());
            // select_line returns the end of the piece, so its start is the point before. A
            // closing segment is left out, because its two ends are not neighbours in the list and
            // p and p->next would name another piece.
            if (end && !picker.closingSegmentPicked) p = end->prev;
        }
        // Without a following point there is no piece to trim; the click is used up and the step
        // stays at 1.
        if (!p || !p->next) return true;
        ImageGotoXY(pos.x(), pos.y());
        punkttype* near = p;
        punkttype* far = p->next;
        // The end nearest the click is the one that will move. With ends at (0, 0) and (10, 0), a
        // click at (8, 1) is about 8.1 from the first and 2.2 from the second, so they are swapped
        // and the second moves. At equal distance p stays the moving end.
        if (Dist2D(click.x(), click.y(), near->xp, near->yp) > Dist2D(click.x(), click.y(), far->xp, far->yp))
            std::swap(near, far);
        LogWrite(near->pktnr + u' ' + far->pktnr);
        // The order matters: step 2 reads picked1 as the moving end and picked2 as the fixed one.
        picked1 = linkTo(d, near);
        picked2 = linkTo(d, far);
        // The screen position of the moving end, not of the click.
        lastPick = worldToScreen(d, near->xp, near->yp);
        machine.ClickStep = 2;
        machine.wr_prompt(QStringLiteral("Udpeg eller <I> for indtast afstand"));
        machine.CommandRunning = false;
        return true;
    }
    // Any other state is not a construction picked on the map, so the click is passed on.
    default: return false;
    }
}

} // namespace kvp
