/*
 * Runs the window that lists the drawing's background pictures and carries out commands on the
 * active one. The constructor builds the menus, the list and the buttons, and ties them to the
 * methods below or to callbacks in m_host. State is shared through m_d: activePict holds a slot
 * number, or -1 for none, and PictItemSlot translates list rows into slots. UpdateListBox rebuilds
 * the rows and that translation together, so it has to run after pictures are opened, closed or
 * reordered. A typical command asks active() for the picture, returns quietly on null, changes it
 * and calls redraw().
 */
#include "editor/dialogs/picturemanager.h"

#include "common/data/filekinds.h"
#include "common/data/suitestate.h"
#include "common/dialogs/inputform.h"
#include "editor/dialogs/picturefolderdialog.h"
#include "editor/procedures/drawingchange.h"
#include "editor/procedures/terraincommands.h"
#include "editor/dialogs/picturescalewindow.h"
#include "editor/dialogs/picturesettingsdialog.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/picturelist.h"
#include "editor/render/picturecommands.h"
#include "editor/shell/picturecommands.h"
#include "platform/messages.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace kvp {

namespace {

// A null hint leaves the status tip unset. An empty command greys the entry out instead of
// connecting it, which is how host commands that were not supplied appear in the menu. The action
// is also the context object of the connection, so the connection ends with it.
QAction* entry(QMenu* menu, const char* caption, const char* hint, std::function<void()> command) {
    QAction* a = menu->addAction(QString::fromUtf8(caption));
    if (hint) a->setStatusTip(QString::fromUtf8(hint));
    if (command)
        QObject::connect(a, &QAction::triggered, a, std::move(command));
    else
        a->setEnabled(false); // its command is not part of the editor yet
    return a;
}

const QString listFilter = QStringLiteral("Billede lister (*.lis)|*.lis|Alle filer (*.*)|*.*|");

} // namespace

// The entries below test the members of m_host once, while the menus are built. A callback
// therefore has to be in the host that is passed in: the window keeps its own copy, and the
// enabled state is not worked out again.
TPictF::TPictF(DrawingState& d, PictureWindowHost host, QWidget* parent)
    : QWidget(parent, Qt::Tool), m_d(d), m_host(std::move(host)) {
    setWindowTitle(QStringLiteral("Billeder (Baggrundskort)"));
    // No row is chosen in a new window, so a slot left active earlier must not receive its
    // commands.
    m_d.activePict = -1;
    menuBar = new QMenuBar(this);
    QMenu* file = menuBar->addMenu(QStringLiteral("Filer"));
    // The list is rebuilt even if nothing was opened, since the callback returns no result to tell
    // the cases apart.
    entry(file, "Å&bn ...", "Åbn billede", [this] {
        if (m_host.openPictures) m_host.openPictures();
        UpdateListBox();
    });
    entry(file, "&Luk", "Luk aktivt billede", [this] { Luk1Click(); });
    entry(file, "Luk &alle", "Luk alle billeder", [this] { LukAlle1Click(); });
    entry(file, "Gem &som", "Gem Billede med georeference", [this] { GemSom1Click(); });
    entry(file, "S&luk alle", "Sluk alle billeder", [this] { SlukAlle1Click(); });
    entry(file, "Gem &placeringsdata", "Gem placeringsdata for aktivt billede", [this] { GemPlacering1Click(); });
    entry(file, "&Gem liste", "Gem liste med indlæste billeder", [this] { GemListe1Click(); });
    entry(file, "&Hent liste", "Hent billeder i liste", [this] { HentListe1Click(); });
    entry(file, "V&is placeringer", "Vi placeringer af indlæste billeder", [this] { VisPlaceringer1Click(); });
    entry(file, "&Fil administration", "Administrér billeder i mappe", [this] { FilAdministration1Click(); });
    // The conditional gives an empty function when the host has no cutOut, and entry() then
    // disables the item. With cutOut present the click still checks active(), because the active
    // picture can change after the menu is built.
    entry(file, "Gem &udsnit", "Billede udsnit (udpeg 2 hjørner)", m_host.cutOut ? std::function<void()>([this] {
        if (active()) m_host.cutOut();
    }) : nullptr);
    entry(file, "&Vis info", "Vis info for aktivt billede", m_host.pictureInfo ? std::function<void()>([this] {
        if (active()) m_host.pictureInfo();
    }) : nullptr);

    QMenu* edit = menuBar->addMenu(QStringLiteral("Rediger"));
    entry(edit, "&Skalér", "Skalér aktivt billede", [this] { Skaler1Click(); });
    entry(edit, "&Flyt", "Flyt aktivt billede", m_host.movePicture ? std::function<void()>([this] {
        if (active()) m_host.movePicture();
    }) : nullptr);
    entry(edit, "&Rotér", "Rotér aktivt billede", [this] { Rotr1Click(); });
    // Goes through activeOrError(), so a click without an active picture gives a message, where
    // the entries using active() do nothing.
    entry(edit, "Trans&formér", "Transformér aktivt billede", m_host.transformPicture ? std::function<void()>([this] {
        if (activeOrError()) m_host.transformPicture();
    }) : nullptr);
    entry(edit, "&Kopiér", nullptr, m_host.copyPicture ? std::function<void()>([this] {
        if (active()) m_host.copyPicture();
    }) : nullptr);
    entry(edit, "R&eset", nullptr, [this] { Reset1Click(); });
    entry(edit, "&Justér", "Justér bredde/højde-forhold for aktivt billede", [this] { Juster1Click(); });
    entry(edit, "&8 Bit", nullptr, [this] { EightBit1Click(); });
    // Passed on without an active() check, because this command is itself a way to choose the
    // active picture.
    entry(edit, "&Udpeg", "Gør billede aktivt ved udpegning i kort", m_host.pickPicture);
    entry(edit, "&Zoom", "Zoom kortudsnit til billede", [this] { Zoom1Click(); });
    entry(edit, "&Tilpas vindue", nullptr, m_host.fitMainWindow ? std::function<void()>([this] {
        if (active()) m_host.fitMainWindow();
    }) : nullptr);
    entry(edit, "&Billedboks", "Vis redigeringsboks for aktivt billede", [this] { Billedboks1Click(); });

    QMenu* view = menuBar->addMenu(QStringLiteral("Vis"));
    entry(view, "&Parametre", "Ændring af billede parametre", [this] { Parametre1Click(); });
    entry(view, "&Sort/hvid", nullptr, [this] { SortHvid1Click(); });
    entry(view, "&Transparent", nullptr, [this] { Transparent1Click(); });
    entry(view, "&Gennemsigtighed", nullptr, [this] { Gennemsigtighed1Click(); });
    entry(view, "&Lys", nullptr, [this] { Lys1Click(); });
    entry(view, "&Kontrast", nullptr, [this] { Kontrast1Click(); });
    entry(view, "Ø&verst", "Vis aktivt billede over alle temaer ", [this] { Overst1Click(); });
    entry(view, "&Ramme", "Vis billede ramme", [this] { Ramme1Click(); });

    QMenu* web = menuBar->addMenu(QStringLiteral("Web"));
    entry(web, "&Image Map", "Dan HTML Image Map", m_host.imageMap ? std::function<void()>([this] {
        if (activeOrError()) m_host.imageMap();
    }) : nullptr);
    QMenu* d3 = menuBar->addMenu(QStringLiteral("3D"));
    entry(d3, "&Tekstur", "Dan kodetabel data udfra billedeudsnit defineret ved polygon.",
          m_host.texture ? std::function<void()>([this] {
              if (activeOrError()) m_host.texture();
          }) : nullptr);
    entry(d3, "3D-Grid", "Dan 3D-grid med punkter i billede område", [this] { Grid3D1Click(); });

    CheckListBox1 = new QListWidget(this);
    // A click that changes a check box raises itemChanged as well as itemClicked: itemChecked
    // stores the visibility, and listClicked sets the active slot.
    connect(CheckListBox1, &QListWidget::itemClicked, this, [this] { listClicked(); });
    connect(CheckListBox1, &QListWidget::itemChanged, this, &TPictF::itemChecked);
    connect(CheckListBox1, &QListWidget::itemDoubleClicked, this, [this] { Parametre1Click(); });
    closeButton = new QPushButton(QStringLiteral("&Luk"), this);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    updateButton = new QToolButton(this);
    updateButton->setText(QStringLiteral("Opdatér"));
    updateButton->setToolTip(QStringLiteral("Opdatér"));
    connect(updateButton, &QToolButton::clicked, this, [this] { redraw(); });
    upButton = new QToolButton(this);
    upButton->setArrowType(Qt::UpArrow);
    upButton->setToolTip(QStringLiteral("Ryk aktiv op i liste"));
    connect(upButton, &QToolButton::clicked, this, &TPictF::MoveUpClick);
    downButton = new QToolButton(this);
    downButton->setArrowType(Qt::DownArrow);
    downButton->setToolTip(QStringLiteral("Ryk aktiv ned i liste"));
    connect(downButton, &QToolButton::clicked, this, &TPictF::MoveDownClick);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(updateButton);
    buttons->addWidget(upButton);
    buttons->addWidget(downButton);
    buttons->addStretch();
    buttons->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->addWidget(CheckListBox1);
    layout->addLayout(buttons);
    resize(360, 320);
}

// Compares the raw texts, so both arguments need exact spelling, ampersands included: "Filer" with
// "&Luk" finds the close entry, while "Filer" with "Luk" gives null.
QAction* TPictF::action(const QString& menu, const QString& caption) const {
    for (QAction* m : menuBar->actions())
        if (m->text() == menu && m->menu())
            for (QAction* a : m->menu()->actions())
                if (a->text() == caption) return a;
    return nullptr;
}

// Pictures may have been opened or closed while the window was hidden, so the rows are rebuilt
// before it appears.
void TPictF::showEvent(QShowEvent* event) {
    UpdateListBox();
    QWidget::showEvent(event);
}

// Row i of the list stands for slot PictItemSlot[i]. With listed slots 1, 3 and 4, row 1 means
// slot 3. If the active slot is not listed, indexOf gives -1 and the list is left without a
// current row.
void TPictF::UpdateListBox() {
    // Setting the check state of an item that is already in the list raises itemChanged. Without
    // this flag itemChecked would make one slot after another active during the filling, and the
    // selection below would no longer show the picture that was active before.
    m_filling = true;
    CheckListBox1->clear();
    PictItemSlot = listedPictureSlots(m_d);
    for (int slot : PictItemSlot) {
        const Picture_type& p = m_d.pictures[std::size_t(slot)];
        auto* item = new QListWidgetItem(p.PictName, CheckListBox1);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(p.Vis ? Qt::Checked : Qt::Unchecked);
    }
    const qsizetype row = PictItemSlot.indexOf(m_d.activePict);
    CheckListBox1->setCurrentRow(int(row));
    if (row < 0) CheckListBox1->clearSelection();
    m_filling = false;
}

// Valid slots run from 1 to maxPictures; -1 and an unused slot both give null. The pointer goes
// straight into m_d.pictures, so changes through it take effect at once. It follows the slot, not
// the picture, and must be fetched again after slots are swapped or closed.
Picture_type* TPictF::active() {
    const int a = m_d.activePict;
    if (a < 1 || a > maxPictures || !m_d.pictures[std::size_t(a)].Used) return nullptr;
    return &m_d.pictures[std::size_t(a)];
}

void TPictF::redraw() {
    if (m_host.redraw) m_host.redraw();
}

// Clears activePict first, so a row outside PictItemSlot leaves no picture active instead of
// keeping the previous one.
void TPictF::listClicked() {
    m_d.activePict = -1;
    const int row = CheckListBox1->currentRow();
    if (row >= 0 && row < PictItemSlot.size()) {
        m_d.activePict = PictItemSlot[row];
        CheckListBox1->setToolTip(m_d.pictures[std::size_t(m_d.activePict)].FileName);
    }
    if (m_d.showPictFrame) redraw();
}

// Ticking a box also makes that picture active. Only the flag is stored here; the map shows it at
// the next redraw, for example from the update button.
void TPictF::itemChecked(QListWidgetItem* item) {
    if (m_filling) return;
    const int row = CheckListBox1->row(item);
    if (row < 0 || row >= PictItemSlot.size()) return;
    m_d.activePict = PictItemSlot[row];
    m_d.pictures[std::size_t(m_d.activePict)].Vis = item->checkState() == Qt::Checked;
}

void TPictF::Luk1Click() {
    if (!active()) return;
    closePictureShifting(m_d, m_d.activePict);
    // The number must not stay: the slot no longer holds the closed picture, and the next command
    // would act on whatever is there now.
    m_d.activePict = -1;
    UpdateListBox();
    redraw();
}

void TPictF::LukAlle1Click() {
    freePictures(m_d, false);
    m_d.activePict = -1;
    UpdateListBox();
    redraw();
}

// Pictures stay loaded and listed; only their visibility is cleared. Slots count from 1, and the
// bound is capped at maxPictures so a larger pictureCount cannot lead past the usable slots.
void TPictF::SlukAlle1Click() {
    for (int i = 1; i <= std::min<int>(m_d.pictureCount, maxPictures); ++i)
        m_d.pictures[std::size_t(i)].Vis = false;
    UpdateListBox();
    redraw();
}

void TPictF::GemListe1Click() {
    QString name;
    SuiteFileDialog dialog;
    dialog.title = QStringLiteral("Gem Billedliste");
    dialog.save = true;
    platform::FileRequest request;
    request.mode = platform::FileRequest::Mode::Save;
    request.caption = QStringLiteral("Gem Billedliste");
    request.filter = listFilter;
    request.defaultSuffix = QStringLiteral("lis");
    const std::optional<platform::FileChoice> choice = platform::chooseFile(request);
    if (!choice || choice->files.isEmpty()) return;
    writePictureList(m_d, choice->files.first());
}

void TPictF::HentListe1Click() {
    platform::FileRequest request;
    request.mode = platform::FileRequest::Mode::Open;
    request.caption = QStringLiteral("Hent Billedliste");
    request.filter = QStringLiteral("Billede lister|*.lis|Alle filer|*.*|");
    request.defaultSuffix = QStringLiteral("lis");
    const std::optional<platform::FileChoice> choice = platform::chooseFile(request);
    if (choice && !choice->files.isEmpty()) {
        // Pictures are released before the list is read, so the chosen list replaces what was
        // loaded instead of adding to it. Clearing activePict keeps an old slot number from
        // pointing at a newly read picture.
        freePictures(m_d, false);
        m_d.activePict = -1;
        getPictlist(m_d, choice->files.first());
    }
    // Pictures are switched on also when the dialog was cancelled.
    if (m_host.showPictures) m_host.showPictures(true);
    redraw();
    if (m_host.infoState) m_host.infoState();
    UpdateListBox();
}

void TPictF::VisPlaceringer1Click() {
    // The undo copy is taken before the footprints are added; in the other order, undo would bring
    // back a state that already holds them.
    shellServices().copyUndoData(m_d, QStringLiteral("Vis placeringer af billeder"));
    addPictureFootprints(m_d);
    if (m_host.afterFootprints) m_host.afterFootprints();
}

void TPictF::FilAdministration1Click() {
    TpictFilesF files(this);
    const SuiteTables& s = suite();
    QString folder = s.kindFolder[kindPicture].trimmed();
    // A blank picture folder falls back on the default one; trimmed() makes a name of only spaces
    // count as blank.
    if (folder.isEmpty()) folder = s.kindFolder[kindDefault].trimmed();
    files.setFolder(folder);
    QStringList codes;
    // Entries of the code table are read from 1 up to and including codeCount.
    for (int i = 1; i <= s.codeCount; ++i)
        codes << s.codeTable[std::size_t(i)].kode;
    files.setCodes(codes, m_d.activeCode);
    files.openPicture = m_host.openOnePicture;
    files.listChanged = [this] {
        // A hidden window needs no update here, because showEvent rebuilds the list when it next
        // appears.
        if (isVisible()) UpdateListBox();
    };
    files.setFootprints(
        [this](const QString& line, const QString& code) {
            // aboutToChange() comes before the footprint is added and finish() after it, so the
            // change object encloses the whole edit. afterFootprints runs last, when the new data
            // is in place.
            DrawingChange change(m_d, QStringLiteral("Vis placering"));
            change.aboutToChange();
            addBitmapFootprint(m_d, line, code);
            change.finish();
            if (m_host.afterFootprints) m_host.afterFootprints();
        },
        [this](const QString& listFile, const QString& code) {
            m_d.commandName = QStringLiteral("Vis placeringer af billeder");
            // A negative result skips afterFootprints; zero or more lets it run.
            if (gridfilPlacering2(m_d, listFile, code) >= 0 && m_host.afterFootprints) m_host.afterFootprints();
        });
    // exec() blocks until the dialog closes, so the local dialog and its callbacks that capture
    // this stay valid throughout.
    files.exec();
}

void TPictF::Skaler1Click() {
    if (!active()) return;
    if (m_host.scaleByPoints) m_host.scaleByPoints();
    // Built on first use and then kept. This window is its parent and deletes it, while closing it
    // only hides it, so the chosen factor, anchor and direction are still set the next time.
    if (!scaleWindow) {
        scaleWindow = new TscalePictF(this);
        // The picture is looked up at each use, not stored as a pointer, so the scale window
        // follows the active picture as it changes.
        scaleWindow->activePicture = [this] { return active(); };
        scaleWindow->redraw = [this] { redraw(); };
        scaleWindow->threePointScaling = m_host.scaleByPoints;
        scaleWindow->threePointButton->setEnabled(bool(m_host.scaleByPoints));
    }
    scaleWindow->show();
    scaleWindow->raise();
}

void TPictF::Reset1Click() {
    // Any rotation, of either sign, is undone: the picture comes back unturned into RectOrig.
    if (!active() || !resetPicture(m_d, m_d.activePict)) return;
    redraw();
}

// Cancelling the prompt leaves the picture as it was. A typed 90 becomes -90 * pi / 180, about
// -1.571 radians.
void TPictF::Rotr1Click() {
    if (!active()) return;
    shellServices().wr_status(QStringLiteral("Rotér billede"));
    bool ok = false;
    const double degrees = InputReal(0, 8, 3, QStringLiteral(" Vinkel (0->360): "), ok);
    if (!ok) return;
    // The typed angle turns clockwise; the pictures turn counter-clockwise by radians, and
    // always from the unturned picture, so two turns by 90 are one quarter turn.
    rotatePictureFromOriginal(m_d, m_d.activePict, -degrees * M_PI / 180);
    redraw();
}

void TPictF::GemSom1Click() {
    if (!activeOrError()) return;
    // Only the last suffix is replaced: a drawing named "site.v2.dat" is offered as "site.v2.bmp".
    QString name = QFileInfo(m_d.drawingFileName).completeBaseName() + QStringLiteral(".bmp");
    SuiteFileDialog dialog;
    dialog.offered = name;
    dialog.title = QStringLiteral("Gem Billede");
    dialog.kind = kindPicture;
    dialog.save = true;
    if (!SelectSuiteFile(name, dialog)) return;
    savePictureWithWorldFile(m_d, m_d.activePict, name);
}

void TPictF::GemPlacering1Click() {
    if (active()) writePictureWorldFile(m_d, m_d.activePict);
}

void TPictF::Grid3D1Click() {
    if (!active()) return;
    PictureGridRequest request;
    bool ok = false;
    request.spacing = InputReal(1, 8, 3, QStringLiteral("Afstand mellem punkter i net"), ok);
    // Each prompt runs only if the one before it was accepted, so cancelling any of the three ends
    // the command before a grid is made.
    if (ok) request.minZ = InputReal(1, 8, 3, QStringLiteral("Min Z"), ok);
    if (ok) request.maxZ = InputReal(1, 8, 3, QStringLiteral("Max Z"), ok);
    if (!ok) return;
    makePictureGrid3D(m_d, m_d.activePict, request);
    if (m_host.afterFootprints) m_host.afterFootprints();
}

Picture_type* TPictF::activeOrError() {
    Picture_type* p = active();
    if (!p) dialogServices().ShowError(QStringLiteral("Udpeg billede i liste først"));
    return p;
}

void TPictF::Juster1Click() {
    Picture_type* p = active();
    // When fitPictureAspect returns false the drawing is neither marked as changed nor redrawn.
    if (!p || !fitPictureAspect(*p)) return;
    m_d.drawingChanged = true;
    redraw();
}

void TPictF::EightBit1Click() {
    if (Picture_type* p = active()) toggleEightBit(*p);
}

void TPictF::Billedboks1Click() {
    Picture_type* p = active();
    if (!p) return;
    shellServices().copyUndoData(m_d, QStringLiteral("Billedboks"));
    addPictureBox(m_d, *p);
    redraw();
}

// The picture comes from the current row, not from the earlier activePict; without a valid row no
// picture is active afterwards.
void TPictF::Parametre1Click() {
    m_d.activePict = -1;
    const int row = CheckListBox1->currentRow();
    if (row < 0 || row >= PictItemSlot.size()) return;
    m_d.activePict = PictItemSlot[row];
    Picture_type& p = m_d.pictures[std::size_t(m_d.activePict)];
    // The dialog writes its previews straight into p, so the copy has to be taken before the
    // dialog is built; cancelling restores from it. p is a reference into m_d.pictures, so the
    // slots must not be rearranged while the dialog is open.
    PictSpare = p;
    TPictSettingsF settings(p, [this] { redraw(); }, this);
    // On OK the values of the controls are written once more through preview(). Any other result,
    // including closing the window, takes the other branch.
    if (settings.exec() == QDialog::Accepted)
        settings.preview();
    else
        p = PictSpare; // the live previews are undone
    redraw();
}

// The field arrives as a pointer to member, so one routine serves several flags: with
// &Picture_type::Mono, p->*field is p->Mono.
void TPictF::toggle(bool Picture_type::*field) {
    Picture_type* p = active();
    if (!p) return;
    p->*field = !(p->*field);
    redraw();
}

void TPictF::SortHvid1Click() {
    toggle(&Picture_type::Mono);
}

void TPictF::Transparent1Click() {
    toggle(&Picture_type::TransP);
}

void TPictF::Overst1Click() {
    toggle(&Picture_type::onTop);
}

// The caller names the field to set and the function that limits its value. Blanks around the
// number are accepted, so " 40 " gives 40; "40%" or an empty answer gives the error and leaves the
// field unchanged. Cancelling returns without a message.
void TPictF::askLevel(const QString& prompt, int Picture_type::*field, int (*clamp)(int)) {
    Picture_type* p = active();
    if (!p) return;
    bool ok = false;
    const QString answer = InputText(QString(), prompt, ok);
    if (!ok) return;
    bool number = false;
    const int value = answer.trimmed().toInt(&number);
    if (!number) {
        platform::showError(QStringLiteral("Kvp Fejl !"), QStringLiteral("'") + answer + QStringLiteral("' er ikke en gyldig heltalsværdi"));
        return;
    }
    // Values beyond the range the filters take are brought into it.
    p->*field = clamp(value);
    redraw();
}

void TPictF::Gennemsigtighed1Click() {
    askLevel(QStringLiteral("Gennemsigtighed (0-100): "), &Picture_type::AlphaPct, clampAlphaPct);
}

void TPictF::Lys1Click() {
    askLevel(QStringLiteral("Lys (-255->255): "), &Picture_type::Light, clampLevel);
}

void TPictF::Kontrast1Click() {
    askLevel(QStringLiteral("Kontrast (-255->255): "), &Picture_type::Contrast, clampLevel);
}

// The frame switch belongs to the whole drawing, so no active picture is needed.
void TPictF::Ramme1Click() {
    m_d.showPictFrame = !m_d.showPictFrame;
    redraw();
}

// Swaps the slots themselves, not just the rows. With PictItemSlot {1, 3, 4} and row 1, a is 3 and
// b is 1; activePict becomes 1, so the moved picture stays active and the rebuilt list selects it.
// Row 0 has nothing above it and is left alone.
void TPictF::MoveUpClick() {
    const int row = CheckListBox1->currentRow();
    if (row < 1 || row >= PictItemSlot.size()) return;
    const int a = PictItemSlot[row], b = PictItemSlot[row - 1];
    swapPictureSlots(m_d, a, b);
    m_d.activePict = b;
    UpdateListBox();
}

// The row below must exist too, so the last picture stays where it is. With {1, 3, 4} and row 1,
// slots 3 and 4 are swapped and 4 becomes active.
void TPictF::MoveDownClick() {
    const int row = CheckListBox1->currentRow();
    if (row < 0 || row + 1 >= PictItemSlot.size()) return;
    const int a = PictItemSlot[row], b = PictItemSlot[row + 1];
    swapPictureSlots(m_d, a, b);
    m_d.activePict = b;
    UpdateListBox();
}

void TPictF::Zoom1Click() {
    Picture_type* p = active();
    if (!p) return;
    // Without a canvasSize callback the width and height stored in the drawing state are used, cut
    // to whole pixels.
    zoomToPicture(m_d, p->Rect, m_host.canvasSize ? m_host.canvasSize() : QSize(int(m_d.canvasWidth), int(m_d.canvasHeight)));
    redraw();
}

} // namespace kvp
