/*
 * Carries out the user's commands on the picked scene object: edit, delete, copy, move, raise, and
 * placing or editing 3D symbols and texts. Buttons and the context menu start a command, which
 * checks the pick and opens a non-blocking window; that window's signals then drive the live edits
 * until it is confirmed or cancelled. Moves and text edits write straight into the scene model and
 * are undone on cancel, while symbol edits work on a separate preview node and reach the model
 * only on confirm. Between those signals the state lives in members such as m_move, m_symbolRef
 * and m_textBefore, so a start must come before its edits and its end. After a change to the model
 * the object is shown again by its ref, and lasting changes set dataChanged.
 */
#include "viewer3d/app/objectcommands.h"

#include "common/data/filekinds.h"
#include "common/data/textutil.h"
#include "common/dialogs/errorwindow.h"
#include "platform/debuglog.h"
#include "viewer3d/core/objecttypes3d.h"
#include "viewer3d/core/symbols3d.h"
#include "viewer3d/core/sunutil.h"
#include "viewer3d/scene/sceneview.h"
#include "viewer3d/windows/movewindow.h"
#include "viewer3d/windows/objecteditwindow.h"
#include "viewer3d/windows/stepedit.h"
#include "viewer3d/windows/symbolwindow.h"
#include "viewer3d/windows/textwindow.h"

#include <QAction>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <osg/MatrixTransform>

#include <cmath>

namespace kvp::viewer3d {

namespace {

void refuse(const QString& text) {
    ShowError(text, false);
}

// Adds a single turn, so -90 becomes 270. Input is expected above -360, and values of 360 or more
// pass unchanged.
double degrees0To360(double a) {
    return a < 0 ? a + 360 : a;
}

// The turn and pitch of a symbol looking along direction (its roll is not kept apart).
std::array<double, 3> anglesOf(const std::array<float, 3>& d) {
    // The turn counts from +z towards +x: direction {0, 0, 1} gives 0 and {1, 0, 0} gives 90. The
    // pitch is negative when looking up, so a y of 0.5 gives -30, returned as 330. The clamp keeps
    // asin from returning NaN when rounding leaves y just above 1. The direction is taken to have
    // length 1.
    const double turn = std::atan2(d[0], d[2]) * 180 / M_PI;
    const double pitch = -std::asin(std::clamp(double(d[1]), -1.0, 1.0)) * 180 / M_PI;
    return {degrees0To360(turn), degrees0To360(pitch), 0};
}

} // namespace

// The object becomes a QObject child of the main window, which deletes it.
void TfrmMain::createObjectCommands() {
    m_objectCommands = new ObjectCommands(*this);
}

// Null before createObjectCommands has run and while the object menu is not to be shown;
// showNavigationMenu opens its own menu only in that case.
QMenu* TfrmMain::objectContextMenu() const {
    return m_objectCommands ? m_objectCommands->contextMenu() : nullptr;
}

// Returns the zero-based index of the new line, which endSymbol stores in the object as the way
// back to its input record.
int TfrmMain::appendInputLine(const QString& line) {
    m_inputList << line;
    return int(m_inputList.size()) - 1;
}

// The menu and the three windows are made once and reused by later commands, with the main window
// as their parent.
ObjectCommands::ObjectCommands(TfrmMain& main) : QObject(&main), m_main(main) {
    buildPage();
    m_menu = new QMenu(&main);
    m_menu->setObjectName(QStringLiteral("PopupMenu1"));
    connect(m_menu->addAction(QStringLiteral("&Redigér")), &QAction::triggered, this,
            &ObjectCommands::editPicked);
    connect(m_menu->addAction(QStringLiteral("S&let")), &QAction::triggered, this, &ObjectCommands::deletePicked);
    connect(m_menu->addAction(QStringLiteral("&Flyt")), &QAction::triggered, this, &ObjectCommands::movePicked);
    m_menu->addSeparator();
    connect(m_menu->addAction(QStringLiteral("Sigte&Punkt (T)")), &QAction::triggered, &main,
            &TfrmMain::targetOntoPicked);
    connect(m_menu->addAction(QStringLiteral("Øjep&unkt (V)")), &QAction::triggered, &main,
            &TfrmMain::eyeOntoPicked);
    m_menu->addSeparator();
    // "Afbryd Tegn" joins before this once the drawing is made (addStopDrawing).
    m_cancelMenu = m_menu->addAction(QStringLiteral("Afbryd"));
    connect(m_cancelMenu, &QAction::triggered, this, [this] { m_main.sceneView()->setFocus(); });
    connect(m_menu, &QMenu::aboutToShow, this, [] { platform::logWrite(QStringLiteral("popoup menu visible")); });

    m_symbolWindow = new TplaceringF(&main);
    m_textWindow = new TeditTextF(&main);
    m_moveWindow = new TmoveObjectF(&main);
    connect(m_moveWindow, &TmoveObjectF::positionEdited, this, &ObjectCommands::moveEdited);
    // Both ways out of a window lead to the same end method: true keeps the edit, false drops it.
    // The symbol and text windows below are wired alike.
    connect(m_moveWindow, &TmoveObjectF::confirmed, this, [this] { endMove(true); });
    connect(m_moveWindow, &TmoveObjectF::cancelled, this, [this] { endMove(false); });
    connect(m_symbolWindow, &TplaceringF::positionEdited, this, &ObjectCommands::symbolPositionEdited);
    connect(m_symbolWindow, &TplaceringF::rotationEdited, this, &ObjectCommands::symbolShapeEdited);
    connect(m_symbolWindow, &TplaceringF::scaleEdited, this, &ObjectCommands::symbolShapeEdited);
    connect(m_symbolWindow, &TplaceringF::confirmed, this, [this] { endSymbol(true); });
    connect(m_symbolWindow, &TplaceringF::cancelled, this, [this] { endSymbol(false); });
    connect(m_textWindow, &TeditTextF::textEdited, this, &ObjectCommands::textShapeEdited);
    connect(m_textWindow, &TeditTextF::offsetEdited, this, &ObjectCommands::textOffsetEdited);
    connect(m_textWindow, &TeditTextF::rotationEdited, this, &ObjectCommands::textShapeEdited);
    connect(m_textWindow, &TeditTextF::scaleEdited, this, &ObjectCommands::textShapeEdited);
    connect(m_textWindow, &TeditTextF::confirmed, this, [this] { endText(true); });
    connect(m_textWindow, &TeditTextF::cancelled, this, [this] { endText(false); });
    connect(&main, &TfrmMain::pickedObjectChanged, this, &ObjectCommands::pickChanged);
    // takeClick returns true only for a drag during an active move, so other clicks are reported
    // as not taken.
    main.addSceneClickTaker([this](const TfrmMain::SceneClick& click) { return takeClick(click); });
}

// Fills the "Objekter" tab, reusing the tab and its vertical layout if they are there and adding
// them if not.
void ObjectCommands::buildPage() {
    QTabWidget* pages = m_main.pages();
    int index = -1;
    for (int i = 0; i < pages->count(); ++i)
        if (pages->tabText(i) == u"Objekter") index = i;
    if (index < 0) index = pages->addTab(new QWidget(pages), QStringLiteral("Objekter"));
    QWidget* page = pages->widget(index);
    auto* layout = qobject_cast<QVBoxLayout*>(page->layout());
    if (!layout) layout = new QVBoxLayout(page);
    pages->setTabEnabled(index, true);

    // The captions are plain char literals in UTF-8, so they must go through fromUtf8 for letters
    // such as é and the check mark to come out right.
    auto button = [](QWidget* parent, const char* caption, const char* hint) {
        auto* b = new QPushButton(QString::fromUtf8(caption), parent);
        b->setToolTip(QString::fromUtf8(hint));
        return b;
    };
    auto* picked = new QGroupBox(QStringLiteral("Valgt objekt"), page);
    picked->setObjectName(QStringLiteral("pickedObjectGroup"));
    auto* pl = new QHBoxLayout(picked);
    QPushButton* edit = button(picked, "Redigér", "Vis/redigér valgt objekt");
    edit->setObjectName(QStringLiteral("editPicked"));
    QPushButton* remove = button(picked, "Slet", "Slet valgt objekt");
    QPushButton* copy = button(picked, "Kopier", "Kopier valgt objekt");
    QPushButton* move = button(picked, "Flyt", "Flyt valgt objekt");
    for (QPushButton* b : {edit, remove, copy, move}) pl->addWidget(b);
    m_moveFlag = new QCheckBox(QStringLiteral("Flyt"), picked);
    m_moveFlag->setObjectName(QStringLiteral("moveFlag"));
    pl->addWidget(m_moveFlag);
    connect(edit, &QPushButton::clicked, this, &ObjectCommands::editPicked);
    connect(remove, &QPushButton::clicked, this, &ObjectCommands::deletePicked);
    connect(copy, &QPushButton::clicked, this, &ObjectCommands::copyPicked);
    connect(move, &QPushButton::clicked, this, &ObjectCommands::movePicked);
    layout->addWidget(picked);

    auto* symbols = new QGroupBox(QStringLiteral("3D-symboler"), page);
    auto* sl = new QHBoxLayout(symbols);
    m_place = button(symbols, "Placér", "Indlæs og placér 3D-symbol");
    m_editSymbol = button(symbols, "Redigér", "Redigér symbol-parametre");
    sl->addWidget(m_place);
    sl->addWidget(m_editSymbol);
    connect(m_place, &QPushButton::clicked, this, &ObjectCommands::placeSymbol);
    connect(m_editSymbol, &QPushButton::clicked, this, &ObjectCommands::editSymbol);
    layout->addWidget(symbols);

    auto* raise = new QGroupBox(QStringLiteral("Flyt data i højde"), page);
    auto* rl = new QHBoxLayout(raise);
    m_raiseValue = new QDoubleSpinBox(raise);
    m_raiseValue->setObjectName(QStringLiteral("raiseValue"));
    m_raiseValue->setToolTip(QStringLiteral("Værdi af flytning"));
    m_raiseValue->setRange(-10000, 10000);
    m_raiseValue->setDecimals(2);
    QPushButton* apply = button(raise, "✔", "Opdatér");
    apply->setObjectName(QStringLiteral("raiseApply"));
    rl->addWidget(m_raiseValue, 1);
    rl->addWidget(apply);
    connect(apply, &QPushButton::clicked, this, [this] { raiseData(float(m_raiseValue->value())); });
    layout->addWidget(raise);
    // This must come before the stretch, which takes the spare height at the bottom and keeps the
    // groups together at the top.
    m_main.addObjectsPageGroup(page, layout); // objects39: display switches, scale controls, extra data
    layout->addStretch(1);
}

// The menu itself exists from the constructor on; m_menuShown decides whether it is handed out. A
// valid pick sets the flag, and deleting or starting a move clears it.
QMenu* ObjectCommands::contextMenu() const {
    return m_menuShown ? m_menu : nullptr;
}

void ObjectCommands::addStopDrawing(QAction* stop) {
    m_menu->insertAction(m_cancelMenu, stop);
}

// popup returns at once without waiting for a choice. False tells the caller that no object menu
// applies here.
bool ObjectCommands::showContextMenu(const QPoint& global) {
    QMenu* menu = contextMenu();
    if (!menu) return false;
    menu->popup(global);
    return true;
}

void ObjectCommands::editPicked() {
    const ObjectRef ref = m_main.pickedObject();
    const SceneObject* o = m_main.sceneModel().object(ref);
    if (!o || o->deleted()) {
        refuse(pickFirstMessage);
        return;
    }
    // Symbols and their placed copies have their own window.
    if (ref.kind == SceneKind::FreeForm || ref.kind == SceneKind::Proxy) {
        refuse(QStringLiteral("Benyt <Redigér symbol> funktion..."));
        return;
    }
    TVisObjF* window = m_main.objectEditWindow();
    if (!window) return;
    window->showObject(ref);
    window->show();
    // The window may already be open behind others, where show alone would not bring it forward.
    window->raise();
    window->activateWindow();
}

void ObjectCommands::pickChanged() {
    m_menuShown = m_main.pickedObject().valid();
}

void ObjectCommands::reshow(const std::vector<ObjectRef>& refs) {
    for (const ObjectRef& r : refs) m_main.reshowObject(r);
}

// Scene y is the height, so it goes last, after x and z. If the conversion refuses the axis order
// that is set, it is repeated with "NW".
WorldPosition ObjectCommands::worldOf(const SceneNode& n) const {
    WorldPosition w;
    if (!ScreenToWorld(m_main.frame(), m_main.buildSettings().axisOrder, n.x, n.z, n.y, w))
        ScreenToWorld(m_main.frame(), QStringLiteral("NW"), n.x, n.z, n.y, w);
    return w;
}

// The reverse of worldOf. An unknown axis order is replaced by "NW" beforehand, so an empty result
// means that the conversion itself failed.
std::optional<ScenePosition> ObjectCommands::sceneOf(double first, double second, double height) const {
    const QString order = m_main.buildSettings().axisOrder;
    ScenePosition p;
    if (!WorldToScreen(m_main.frame(), KnownAxisOrder(order) ? order : QStringLiteral("NW"), first, second, height, p))
        return std::nullopt;
    return p;
}

void ObjectCommands::deletePicked() {
    const ObjectRef ref = m_main.pickedObject();
    const SceneObject* o = m_main.sceneModel().object(ref);
    // The hint is read before the object is deleted. For symbols placed here, field 2 is the index
    // of their input line, as endSymbol writes it.
    if (o) platform::logWrite(QStringLiteral("Slet IDX: ") + getFromHint(o->hint, 2) + QStringLiteral(" Slet NUM: ") +
                              getFromHint(o->hint, 3));
    // An empty string means the deletion went through; otherwise it is the reason to show, and the
    // pick and the view stay as they are.
    const QString refusal = DeleteObject(m_main.sceneModel(), ref);
    if (!refusal.isEmpty()) {
        refuse(refusal);
        return;
    }
    m_main.reshowObject(ref);
    m_main.setPickedObject({});
    m_menuShown = false;
    m_main.dataChanged = true;
    if (m_main.drawing().showSnapPoints) m_main.resetSnapPoints(); // a deleted line gives none
}

// The counterpart of deletePicked by ref. If the model refuses, nothing is redrawn and dataChanged
// stays as it was.
void ObjectCommands::restore(ObjectRef ref) {
    if (!RestoreObject(m_main.sceneModel(), ref)) return;
    m_main.reshowObject(ref);
    m_main.dataChanged = true;
}

void ObjectCommands::copyPicked() {
    const CopyOutcome c = CopyObject(m_main.sceneModel(), m_main.pickedObject(), lastPnr);
    // A message does not end the command: a copy can come together with one, so the validity of
    // the copy is tested separately.
    if (!c.message.isEmpty()) refuse(c.message);
    if (!c.copy.valid()) return;
    m_main.reshowObject(c.copy);
    m_main.dataChanged = true;
}

void ObjectCommands::raiseData(double v) {
    const std::vector<ObjectRef> changed = RaiseVisibleObjects(m_main.sceneModel(), float(v));
    reshow(changed);
    // With no object changed, the data is not marked as changed and the snap points are left
    // alone.
    if (changed.empty()) return;
    m_main.dataChanged = true;
    m_main.resetSnapPoints();
}

void ObjectCommands::movePicked() {
    const ObjectRef ref = m_main.pickedObject();
    const SceneObject* o = m_main.sceneModel().object(ref);
    if (!o) {
        refuse(pickMovableMessage);
        return;
    }
    if (ref.kind == SceneKind::Line) {
        refuse(lineMoveMessage);
        return;
    }
    platform::logWrite(QStringLiteral("Flyt ") + KindClassName(ref.kind));
    // A second press must not call start again, as that would disturb the move already running.
    if (m_move.active()) return; // the move window is open on it
    if (!m_move.start(m_main.sceneModel(), ref)) {
        refuse(pickMovableMessage);
        return;
    }
    m_moveWindow->setPosition(m_move.originWorld(m_main.frame(), m_main.buildSettings().axisOrder));
    m_moveFlag->setChecked(true);
    // Picking stays off for the whole move, so that a click cannot change the picked object
    // halfway; endMove turns it on again.
    m_main.pickingEnabled = false;
    m_menuShown = false;
    m_moveWindow->show();
    m_moveWindow->raise();
}

// Moves the object in the model as the numbers are typed. When moveToWorld returns false the
// object is not redrawn.
void ObjectCommands::moveEdited(double first, double second, double height) {
    if (!m_move.active()) return;
    if (m_move.moveToWorld(m_main.sceneModel(), m_main.frame(), m_main.buildSettings().axisOrder, first, second,
                           height))
        m_main.reshowObject(m_move.object());
}

bool ObjectCommands::takeClick(const TfrmMain::SceneClick& click) {
    if (!m_move.active() || !click.drag) return false;
    const SceneObject* o = m_main.sceneModel().object(m_move.object());
    if (!o || o->nodes.empty()) return false;
    // Along the horizontal plane through the object, with Shift along the vertical one.
    const SceneNode& a = o->nodes.front();
    // With the object at (10, 5, 20) and the click at (13, 7, 24), a plain drag gives (13, 5, 24),
    // keeping the height; with Shift it gives (13, 7, 20), keeping z.
    ScenePosition p{click.point.x(), a.y, click.point.z()};
    if (click.modifiers & Qt::ShiftModifier) p = {click.point.x(), click.point.y(), a.z};
    m_move.moveTo(m_main.sceneModel(), p);
    m_main.reshowObject(m_move.object());
    // The position is read back from the model after the move, so the window shows what the object
    // now holds.
    SceneNode moved = m_main.sceneModel().object(m_move.object())->nodes.front();
    m_moveWindow->setPosition(worldOf(moved));
    return true;
}

// Without an active move this does nothing, so a late signal from the window cannot change the
// pick or the flags.
void ObjectCommands::endMove(bool keep) {
    if (!m_move.active()) return;
    if (keep) {
        // confirm returns the refs to draw again, which can be other than just the moved object.
        reshow(m_move.confirm(m_main.sceneModel()));
        m_main.dataChanged = true;
    } else {
        // The ref is taken before cancel ends the move, because the object still has to be drawn
        // at its old place afterwards.
        const ObjectRef ref = m_move.object();
        m_move.cancel(m_main.sceneModel());
        m_main.reshowObject(ref);
    }
    m_moveFlag->setChecked(false);
    m_main.pickingEnabled = true;
    m_main.setPickedObject({});
    if (m_main.drawing().showSnapPoints) m_main.resetSnapPoints();
}

void ObjectCommands::placeSymbol() {
    SuiteFileDialog dialog;
    dialog.offered = QStringLiteral("*.*");
    dialog.title = QStringLiteral("Åbn 3D symbolfil");
    dialog.kind = kind3DSymbol;
    QString file;
    if (!SelectSuiteFile(file, dialog)) return;
    placeSymbolFile(file);
}

// Loads the file as a preview at the target and opens the window. The scene model gets no object
// until endSymbol(true); the result only tells whether placing has begun.
bool ObjectCommands::placeSymbolFile(const QString& file) {
    if (!KnownSymbolFile(file)) {
        refuse(unknownSymbolKindMessage);
        return false;
    }
    // Placing and editing share one window and the same m_symbol members, so a new placing has to
    // wait until the window is closed.
    if (m_symbolWindow->isVisible()) return false;
    platform::logWrite(QStringLiteral("Button4Click 1"));
    const osg::Vec3 t = m_main.targetPosition();
    m_symbolAt = {t.x(), t.y(), t.z()};
    m_symbolScale = 0.1f;
    m_symbolFile = file;
    m_symbolRef = {};
    osg::Node* node = m_main.scene().addModel(file, t, m_symbolScale);
    m_preview = dynamic_cast<osg::MatrixTransform*>(node);
    if (!node) {
        // A model the loader cannot read: nothing to place.
        refuse(QStringLiteral("Fejl i fil: ") + file);
        return false;
    }
    // The preview must not be picked, as it has no object in the model behind it.
    Scene::setPickable(node, false);
    platform::logWrite(QStringLiteral("Button4Click 2"));
    lastPnr = NextFreeCode(lastPnr);
    // Mode 0 stands for a new symbol, while editSymbol passes 1 or 2. endSymbol reads the mode
    // back to choose between storing and updating.
    m_symbolWindow->prepare(0, QStringLiteral("Placér 3D-symbol"), lastPnr, NewSymbolCode(m_main.codeTable()));
    SceneNode at;
    at.x = t.x(), at.y = t.y(), at.z = t.z();
    m_symbolWindow->setValues(worldOf(at), {0, 0, 0}, m_symbolScale);
    m_symbolWindow->scaleField()->setStep(0.1);
    m_place->setEnabled(false);
    platform::logWrite(QStringLiteral("Button4Click show"));
    m_symbolWindow->show();
    m_symbolWindow->raise();
    return true;
}

// Takes two paths: a space text goes to the text window and is edited in place, while a symbol or
// a placed copy gets a preview and the symbol window.
void ObjectCommands::editSymbol() {
    const ObjectRef ref = m_main.pickedObject();
    const SceneObject* o = m_main.sceneModel().object(ref);
    if (o && !o->nodes.empty() && ref.kind == SceneKind::SpaceText) {
        m_textRef = ref;
        // The whole object is copied: cancel puts it back, and the offsets are counted from its
        // first node.
        m_textBefore = *o;
        const int row = o->tag;
        m_rowBefore.reset();
        // Code table rows count from 1. A tag outside the table leaves m_rowBefore empty, and the
        // later steps then leave the table alone.
        if (row >= 1 && row <= m_main.codeTable().count()) m_rowBefore = m_main.codeTable().entry(row);
        // A stored scale of 0.001 or less counts as not set and is shown as 1.
        const double scale = m_rowBefore && m_rowBefore->mat_scale > 0.001f ? m_rowBefore->mat_scale : 1;
        m_textWindow->setValues(o->text, o->code, {degrees0To360(o->angle), 0, 0}, scale);
        m_editSymbol->setEnabled(false);
        m_textWindow->show();
        m_textWindow->raise();
        return;
    }
    if (!o || o->nodes.empty() || (ref.kind != SceneKind::FreeForm && ref.kind != SceneKind::Proxy)) {
        refuse(QStringLiteral("Udpeg kun symboler/tekster..."));
        return;
    }
    // Mode 1 is the symbol itself, mode 2 a placed copy that refers to it.
    const int mode = ref.kind == SceneKind::FreeForm ? 1 : 2;
    // master counts from 1, so a copy with master 3 belongs to index 2 of the FreeForm list. The
    // model file is named in that symbol's code table row, not in the copy.
    const SceneObject* symbol = mode == 1 ? o : m_main.sceneModel().object({SceneKind::FreeForm, o->master - 1});
    const int row = symbol ? symbol->tag : 0;
    const QString file =
        row >= 1 && row <= m_main.codeTable().count() ? TrimBlanks(m_main.codeTable().entry(row).mat_filename) : QString();
    const SceneNode& n = o->nodes.front();
    osg::Node* node = m_main.scene().addModel(file, {n.x, n.y, n.z}, o->scale > 0 ? o->scale : 1);
    m_preview = dynamic_cast<osg::MatrixTransform*>(node);
    if (!node) {
        refuse(QStringLiteral("Fejl i fil: ") + file);
        return;
    }
    Scene::setPickable(node, false);
    // The real node is hidden while the preview stands in its place. This comes after the load
    // check, so a failed load leaves the object visible; endSymbol shows it again.
    if (osg::Node* shown = m_main.nodeOf(ref)) Scene::setVisible(shown, false);
    m_symbolRef = ref;
    m_symbolFile = file;
    m_symbolAt = {n.x, n.y, n.z};
    m_symbolScale = o->scale > 0 ? o->scale : 1;
    m_symbolWindow->prepare(mode, QStringLiteral("Redigér 3D-symbol"), getFromHint(o->hint, 1), o->code);
    m_symbolWindow->setValues(worldOf(n), anglesOf(o->direction), m_symbolScale);
    m_editSymbol->setEnabled(false);
    m_symbolWindow->show();
    m_symbolWindow->raise();
    // addModel was given only the place and the scale, so the preview gets its turn and pitch
    // through this call.
    symbolShapeEdited();
}

// Numbers that cannot be converted leave the preview at its last place.
void ObjectCommands::symbolPositionEdited(double first, double second, double height) {
    if (const std::optional<ScenePosition> p = sceneOf(first, second, height)) {
        m_symbolAt = *p;
        symbolShapeEdited();
    }
}

void ObjectCommands::symbolShapeEdited() {
    // An empty or unreadable scale field keeps the last scale.
    if (const std::optional<double> s = m_symbolWindow->scaleValue()) m_symbolScale = float(*s);
    if (!m_preview) return;
    const std::array<double, 3> a = m_symbolWindow->angles();
    // The window gives degrees and osg::Matrix::rotate takes radians, so 90 becomes about 1.571.
    // OSG applies the leftmost matrix first: scaling and rotation act about the symbol's own
    // origin, and the translation has to be last.
    const double d = M_PI / 180;
    // Rolled, pitched, then turned, as the stored axes are.
    m_preview->setMatrix(osg::Matrix::scale(m_symbolScale, m_symbolScale, m_symbolScale) *
                         osg::Matrix::rotate(a[2] * d, osg::Vec3(0, 0, 1)) *
                         osg::Matrix::rotate(a[1] * d, osg::Vec3(1, 0, 0)) *
                         osg::Matrix::rotate(a[0] * d, osg::Vec3(0, 1, 0)) *
                         osg::Matrix::translate(float(m_symbolAt.x), float(m_symbolAt.y), float(m_symbolAt.z)));
    m_main.sceneView()->update();
}

void ObjectCommands::endSymbol(bool keep) {
    // The preview goes whether the edit is kept or not. With m_preview null, later signals from
    // the window update the stored scale at most.
    if (m_preview) m_main.scene().remove(m_preview);
    m_preview = nullptr;
    const std::array<double, 3> a = m_symbolWindow->angles();
    const SymbolAxes axes = SymbolAxesOf(a[0], a[1], a[2]);
    const int mode = m_symbolWindow->mode();
    if (mode == 0) {
        m_place->setEnabled(true);
        if (!keep) return;
        PlacedSymbol s;
        s.file = m_symbolFile;
        s.number = m_symbolWindow->number();
        s.code = m_symbolWindow->code();
        s.position = m_symbolAt;
        s.axes = axes;
        s.scale = m_symbolScale;
        QStringList lines;
        // StoreSymbol adds the object and returns its input record in lines. An empty result means
        // that nothing was placed, and lines is then not read.
        const std::optional<StoredSymbol> stored = StoreSymbol(m_main.sceneModel(), m_main.codeTable(), lines,
                                                               m_main.frame(), m_main.buildSettings().axisOrder, s);
        if (!stored) {
            refuse(QStringLiteral("For mange objekter forsøgt indlæst."));
            return;
        }
        // The line goes to the scene's input; the object remembers where.
        const int line = m_main.appendInputLine(lines.front());
        // The index is kept both in the node's record and in hint field 2, which deletePicked
        // logs. If it is the third input line, both hold 2.
        SceneObject* o = m_main.sceneModel().object(stored->object);
        o->nodes.front().record.line = line;
        o->hint = SetHintField(o->hint, 2, QString::number(line));
        m_main.reshowObject(stored->object);
        m_main.dataChanged = true;
        return;
    }
    m_editSymbol->setEnabled(true);
    SceneObject* o = m_main.sceneModel().object(m_symbolRef);
    if (keep && o) {
        // Only editing the symbol itself also updates its code table row, with scale, direction
        // and up vector. A placed copy keeps its changes to itself.
        if (mode == 1 && o->tag >= 1 && o->tag <= m_main.codeTable().count()) {
            table_data_3d& e = m_main.codeTable().entry(o->tag);
            e.mat_scale = m_symbolScale;
            e.mat_direction = axes.direction;
            for (int i = 0; i < 3; ++i) e.mat_txtCoord[std::size_t(i)] = axes.up[std::size_t(i)];
            m_main.codeTable().changed = true;
        }
        o->nodes.front().x = float(m_symbolAt.x);
        o->nodes.front().y = float(m_symbolAt.y);
        o->nodes.front().z = float(m_symbolAt.z);
        o->direction = axes.direction;
        o->scale = m_symbolScale;
        m_main.dataChanged = true;
    }
    // This also runs on cancel: the model was not changed, and drawing it again brings back the
    // node that editSymbol hid.
    m_main.reshowObject(m_symbolRef);
    m_symbolRef = {};
}

// The value is an offset from where the text stood when editing began, not from where it is now.
// With a start x of 100, entering 3 and then 5 gives 105, not 108.
void ObjectCommands::textOffsetEdited(int axis, double value) {
    SceneObject* o = m_main.sceneModel().object(m_textRef);
    if (!o || !m_textBefore || o->nodes.empty()) return;
    const SceneNode& start = m_textBefore->nodes.front();
    SceneNode& n = o->nodes.front();
    if (axis == 0) n.x = float(start.x + value);
    if (axis == 1) n.y = float(start.y + value);
    if (axis == 2) n.z = float(start.z + value);
    m_main.reshowObject(m_textRef);
}

// Writes text, turn and scale directly into the model and the code table, so that the scene itself
// is the preview. endText can undo it from the saved copies.
void ObjectCommands::textShapeEdited() {
    SceneObject* o = m_main.sceneModel().object(m_textRef);
    if (!o || !m_textBefore) return;
    o->text = m_textWindow->textField()->text();
    if (const std::optional<double> turn = m_textWindow->rotationField(0)->number()) o->angle = *turn;
    const std::optional<double> scale = m_textWindow->scaleField()->number();
    // A filled m_rowBefore also means that the tag was found to be within the table. Scales below
    // 0.01, such as a half-typed 0, are skipped.
    if (m_rowBefore && scale && *scale >= 0.01) m_main.codeTable().entry(o->tag).mat_scale = float(*scale);
    m_main.reshowObject(m_textRef);
}

void ObjectCommands::endText(bool keep) {
    SceneObject* o = m_main.sceneModel().object(m_textRef);
    // Enabled before the early return, so that the button cannot stay off when the object is gone.
    m_editSymbol->setEnabled(true);
    if (!o || !m_textBefore) return;
    if (keep) {
        // Takes the fields over once more, so that the stored text and scale match what the window
        // shows at confirmation.
        textShapeEdited();
        if (m_rowBefore) {
            std::array<double, 3> a{};
            // Empty rotation fields count as 0. All three angles go into the row as a direction
            // and an up vector, while the object itself holds only the turn.
            for (int i = 0; i < 3; ++i) a[std::size_t(i)] = m_textWindow->rotationField(i)->number().value_or(0);
            const SymbolAxes axes = SymbolAxesOf(a[0], a[1], a[2]);
            table_data_3d& e = m_main.codeTable().entry(o->tag);
            e.mat_direction = axes.direction;
            for (int i = 0; i < 3; ++i) e.mat_txtCoord[std::size_t(i)] = axes.up[std::size_t(i)];
            m_main.codeTable().changed = true;
        }
        m_main.dataChanged = true;
    } else {
        *o = *m_textBefore;
        // The live edits may have changed the row as well as the object, so both are put back.
        if (m_rowBefore) m_main.codeTable().entry(o->tag) = *m_rowBefore;
    }
    m_main.reshowObject(m_textRef);
    // Clearing these ends the edit: later signals from the text window find m_textBefore empty and
    // return. It has to follow the redraw, which still needs m_textRef.
    m_textBefore.reset();
    m_rowBefore.reset();
    m_textRef = {};
}

} // namespace kvp::viewer3d
