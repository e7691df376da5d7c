// The main window's codes: the tool bar's code box with the symbology images of the active
// code, the Koder menu (active code, symbology, code system, code overviews, symbol font),
// the visibility entries of "Sluk / tænd", the point-text button and the point colours.
#include "common/data/codes.h"
#include "common/data/codetable.h"
#include "common/data/filekinds.h"
#include "common/data/suitestate.h"
#include "common/data/textutil.h"
#include "common/dialogs/records/colourscale.h"
#include "common/dialogs/records/colourscaledialog.h"
#include "common/dialogs/smalldialogs.h"
#include "editor/dialogs/codeoverviewwindow.h"
#include "editor/dialogs/codesymbology.h"
#include "editor/dialogs/codesystemdialog.h"
#include "editor/dialogs/recorddialogcommon.h"
#include "editor/procedures/codeattributes.h"
#include "editor/procedures/codecommands.h"
#include "editor/procedures/commandservices.h"
#include "editor/procedures/drawingchange.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/drawingstate.h"
#include "editor/render/renderer.h"
#include "editor/shell/app/mavmainform.h"
#include "editor/shell/windowrules.h"
#include "common/data/projectfolder.h"

#include <QAbstractItemView>
#include <QColorDialog>
#include <QComboBox>
#include <QFileInfo>
#include <QFontDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

namespace kvp {

namespace {

// Connects the active code of the drawing with the controls that show and change it.
// buildCodeControls makes the code box, the three symbology buttons and the menu entries, and must
// run before the other methods that use the box. The active code itself lives in the drawing;
// fillCodeBox and ComboBox2Change bring the box, its tool tip and the pictures in line with it.
// usedCodeList runs parallel to the rows of the box and turns a chosen row back into a code.
// Commands that alter what the map shows end with plotpunkter(0).
const QSize symbologyImageSize{24, 30};

// Captions are compared without "&", so "K&oder" and "&Koder" name the same menu.
QString withoutAccelerator(QString text) {
    return text.remove(u'&');
}

// The menu of that caption (accelerators ignored) under menu, or a new one: menus that
// other command groups also fill are made once.
QMenu* menuNamed(QMenu* menu, const QString& caption) {
    // Only actions that open a menu count, so a plain entry with the same caption is passed over.
    // The search covers this one level and doesn't go down into submenus.
    for (QAction* a : menu->actions())
        if (a->menu() && withoutAccelerator(a->text()) == withoutAccelerator(caption)) return a->menu();
    return menu->addMenu(caption);
}

// Looks through the whole bar before it makes anything, so an existing menu is found even when it
// stands after the one called before. A new menu goes in front of before, or last when the bar has
// no such menu.
QMenu* menuNamed(QMenuBar* bar, const QString& caption, const QString& before) {
    QAction* beforeAction = nullptr;
    for (QAction* a : bar->actions()) {
        if (!a->menu()) continue;
        const QString text = withoutAccelerator(a->text());
        if (text == withoutAccelerator(caption)) return a->menu();
        if (text == withoutAccelerator(before)) beforeAction = a;
    }
    auto* m = new QMenu(caption, bar);
    if (beforeAction)
        bar->insertMenu(beforeAction, m);
    else
        bar->addMenu(m);
    return m;
}

// A number without a valid colour gives black, so a symbol is still drawn visibly on the white
// picture.
QColor paletteColour(int number) {
    const QColor c = colourOfIndex(number);
    return c.isValid() ? c : QColor(Qt::black);
}

// The three pictures of a row: a square over the middle third, a zigzag line, an area over the
// middle half. Each is white inside a one-pixel margin.
std::array<QImage, 3> symbologyOf(const table_type& row, QSize size) {
    std::array<QImage, 3> out;
    const int w = size.width(), h = size.height();
    for (QImage& image : out) {
        image = QImage(size, QImage::Format_RGB32);
        image.fill(QColor(0xF0, 0xF0, 0xF0));
        QPainter p(&image);
        // QRect takes both corners as inside, so for 24 x 30 the white covers columns 1 to 22 and
        // rows 1 to 28, and the grey fill remains as the frame.
        p.fillRect(QRect(QPoint(1, 1), QPoint(w - 2, h - 2)), Qt::white);
    }
    {
        // Each picture has its own block so that its painter has ended before the images are
        // returned. For 24 x 30 the square starts at (8, 10) and is 8 wide and 10 high.
        QPainter p(&out[0]);
        const QColor c = paletteColour(row.symbColor);
        p.setPen(c);
        p.setBrush(c);
        p.drawRect(QRect(w / 3, h / 3, w / 3, h / 3));
    }
    {
        QPainter p(&out[1]);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(paletteColour(row.lineColor1), 2));
        // In sixths of the size, so the line scales with the picture. For 24 x 30 it runs (4, 25),
        // (12, 5), (16, 20), (20, 5).
        const QPoint zigzag[] = {{w / 6, h - h / 6}, {3 * w / 6, h - 5 * h / 6}, {4 * w / 6, h - 2 * h / 6},
                                 {w - w / 6, h / 6}};
        p.drawPolyline(zigzag, 4);
    }
    {
        QPainter p(&out[2]);
        // A width below 1 is raised to 1: Qt would take 0 as a cosmetic pen, and negative widths
        // are not valid. At 24 x 30 the rectangle starts at (6, 7) and measures 12 x 15.
        p.setPen(QPen(paletteColour(row.shapeLineColor), std::max(1, row.shapeLineWidth)));
        p.setBrush(QBrush(paletteColour(row.shapeFillColor), brushOfFillStyle(row.shapeFillStyle)));
        p.drawRect(QRect(w / 4, h / 4, w / 2, h / 2));
    }
    return out;
}

} // namespace

void TMavMainForm::buildCodeControls() {
    // The code box and its images on a tool bar of their own under the main one, so that a
    // narrow window never pushes them into the overflow menu.
    addToolBarBreak();
    QToolBar* codeBar = addToolBar(QStringLiteral("Kode"));
    codeBar->setObjectName(QStringLiteral("CodeToolBar"));
    codeBar->setIconSize(symbologyImageSize);
    ComboBox2 = new QComboBox(this);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->setEditable(true);
    // The box is editable, but its rows must match usedCodeList one to one. With NoInsert a typed
    // text never becomes a row of its own.
    ComboBox2->setInsertPolicy(QComboBox::NoInsert);
    ComboBox2->setToolTip(QStringLiteral("Vælg aktuel kode"));
    ComboBox2->setMinimumWidth(largeToolBar ? 240 : 160);
    ComboBox2->view()->setMinimumWidth(250);
    codeBar->addWidget(ComboBox2);
    // activated comes only from the user's choice, not from setCurrentIndex, so filling the box by
    // program can't change the active code.
    connect(ComboBox2, qOverload<int>(&QComboBox::activated), this, &TMavMainForm::ComboBox2Click);
    // Each hint holds two texts divided by "|": the short one becomes the tool tip and the long
    // one the status tip. They are UTF-8, hence fromUtf8 below.
    const char* hints[] = {"Symbologi - Punkt|Vælg symbologi for punktkode, når geometri er et punkt",
                           "Symbologi - Linje|Vælg symbologi for linjekode, når geometri er en linje",
                           "Symbologi - Flade|Vælg symbologi for fladekode, når geometri er en flade"};
    for (int i = 0; i < 3; ++i) {
        auto* image = new QToolButton(this);
        // Three numberings meet here: index i is 0 to 2, the object names are Image2 to Image4,
        // and the tag given to Image2Click is 1 to 3. Tag 0 is left for the menu entry, see
        // N65Click.
        image->setObjectName(QStringLiteral("Image") + QString::number(i + 2));
        const QString hint = QString::fromUtf8(hints[i]);
        image->setToolTip(shortHint(hint));
        image->setStatusTip(longHint(hint));
        image->setAutoRaise(true);
        image->setIconSize(symbologyImageSize);
        image->setFixedSize(symbologyImageSize + QSize(4, 4));
        connect(image, &QToolButton::clicked, this, [this, i] { Image2Click(i + 1); });
        codeBar->addWidget(image);
        symbologyImages[std::size_t(i)] = image;
    }
    // The buttons get the pictures of row 0 until the box is filled with the codes of a drawing.
    updateSymbImg(0);

    // "K&oder" before "&Hjælp".
    QMenu* codes = menuNamed(menuBar(), QStringLiteral("K&oder"), QStringLiteral("&Hjælp"));
    codes->addAction(QStringLiteral("&Aktiv objektkode"), this, &TMavMainForm::Aktivobjektkode1Click);
    codes->addAction(QStringLiteral("&Symbologi"), this, &TMavMainForm::N65Click);
    codes->addAction(QStringLiteral("Kode&system"), this, &TMavMainForm::Kodesystem1Click);
    codes->addSeparator();
    codes->addAction(QStringLiteral("&Kodetabel"), this, &TMavMainForm::Listkodetabel1Click);
    codes->addAction(QStringLiteral("Koder i &data"), this, &TMavMainForm::Listkoderidata1Click);
    codes->addSeparator();
    codes->addAction(QStringLiteral("Symbol&font"), this, &TMavMainForm::Symbolfont1Click);

    // "Vis" > "Sluk / tænd": the entries beside "&Sluk kode" and "&Tænd kode".
    if (QMenu* view = menuNamed(menuBar(), QStringLiteral("&Vis"), QString())) {
        // Found by its caption, so the entries join the submenu if another command group has
        // already made it.
        QMenu* onOff = menuNamed(view, QStringLiteral("Sluk / tænd"));
        onOff->addAction(QStringLiteral("Sluk &alle"), this, &TMavMainForm::Slukalle1Click);
        onOff->addAction(QStringLiteral("Tænd a&lle"), this, &TMavMainForm::Tndalle1Click);
        onOff->addSeparator();
        // Group 0 stands for the filter entries, 1 and 2 for the two code groups; the number goes
        // straight on to loadFilter.
        onOff->addAction(QStringLiteral("Sluk &filter"), this, [this] { switchFilter(0, false); });
        onOff->addAction(QStringLiteral("Tænd f&ilter"), this, [this] { switchFilter(0, true); });
        onOff->addSeparator();
        onOff->addAction(QStringLiteral("Sluk koder - Grp. &1"), this, [this] { switchFilter(1, false); });
        onOff->addAction(QStringLiteral("Tænd koder - Grp. 1"), this, [this] { switchFilter(1, true); });
        onOff->addAction(QStringLiteral("Sluk koder - Grp. &2"), this, [this] { switchFilter(2, false); });
        onOff->addAction(QStringLiteral("Tænd koder - Grp. 2"), this, [this] { switchFilter(2, true); });
    }
    // The action is made elsewhere and may be absent; it is enabled only here, together with the
    // handler that makes it work.
    if (Punktfarver1) {
        Punktfarver1->setEnabled(true);
        connect(Punktfarver1, &QAction::triggered, this, &TMavMainForm::Punktfarver1Click);
    }
    QMenu* selected = menuNamed(menuBar(), QStringLiteral("&Valgte"), QStringLiteral("&Hjælp"));
    Punktfarve1 = menuNamed(selected, QStringLiteral("&Diverse"))
                      ->addAction(QStringLiteral("Punkt&farve"), this, &TMavMainForm::Punktfarve1Click);

    // The point-text button's items.
    for (int i = 0; i < 6; ++i) {
        // The position in labelModeActions is what MenuItem1Click receives, so the actions must
        // keep the order that labelModeOfEntry expects. Missing actions are skipped without
        // shifting the numbers of the others.
        QAction* a = labelModeActions[std::size_t(i)];
        if (!a) continue;
        a->setEnabled(true);
        connect(a, &QAction::triggered, this, [this, i] { MenuItem1Click(i); });
    }

    // The record dialogs' code button reaches the code box through these.
    QPointer<TMavMainForm> self(this);
    // A row was added: the box shows it; the active code may not have changed yet, so no row
    // is added for it here.
    recordDialogHooks().rebuildCodeList = [self] {
        if (self) self->fillCodeBox(false);
    };
    // The code passed in is not used: the box is brought up to date from the drawing. In both
    // hooks the QPointer turns null when the window is destroyed, so a hook called later does
    // nothing.
    recordDialogHooks().setActiveCode = [self](const QString&) {
        if (self) self->updateCodeCombo();
    };
}

void TMavMainForm::fillCodeBox(bool addActiveRow) {
    DrawingState& d = drawing();
    const CodeBoxEntries box = codeBoxEntries(d, addActiveRow);
    // Clearing and refilling would otherwise send index and text changes to whoever listens to the
    // box. The blocker lasts until the method returns, so it covers setCurrentIndex too.
    const QSignalBlocker block(ComboBox2);
    ComboBox2->clear();
    usedCodeList.clear();
    for (const CodeBoxEntry& e : box.entries) {
        ComboBox2->addItem(e.text);
        // Must be filled in step with addItem: row n of the box and entry n here belong to the
        // same code.
        usedCodeList << e.code;
    }
    // A negative index means that the active code has no row, so there is nothing to select and
    // the tool tip and the pictures stay as they are.
    if (box.active < 0) return;
    ComboBox2->setCurrentIndex(box.active);
    // Called directly because no signal announces the new row: the box is blocked, and activated
    // is for user choices only.
    ComboBox2Change();
}

void TMavMainForm::ComboBox2Change() {
    const SuiteTables& s = suite();
    bool found = false;
    // The code is trimmed of blanks before the search. The row is used only if found is set.
    const int row = FindCode(TrimBlanks(drawing().activeCode), found, s);
    if (s.codeCount > 0 && found) {
        const table_type& t = s.codeTable[std::size_t(row)];
        ComboBox2->setToolTip(QStringLiteral("Objekt-kode\n") + TrimBlanks(t.kode) + QStringLiteral(" - ") +
                              TrimBlanks(t.beskriv));
    }
    // An unknown code falls back to the pictures of row 0.
    updateSymbImg(found ? row : 0);
    // Puts the cursor first so that a text longer than the box shows its beginning, where the line
    // edit would otherwise scroll to the end.
    if (ComboBox2->lineEdit()) ComboBox2->lineEdit()->setCursorPosition(0);
}

void TMavMainForm::ComboBox2Click(int index) {
    // Guards the lookup in usedCodeList; Qt uses -1 for no row.
    if (index < 0 || index >= usedCodeList.size()) return;
    drawing().activeCode = usedCodeList[index];
    ComboBox2Change();
    // The wheel then zooms the map, not the box.
    statusBar()->setFocus();
}

void TMavMainForm::ComboBox2Exit() {
    statusBar()->setFocus();
}

void TMavMainForm::updateSymbImg(int row) {
    const SuiteTables& s = suite();
    // Accepts 0 up to the number of codes, but no more than maxCodes; anything else becomes row 0.
    // With 40 codes, row 40 is taken as it is and row 41 gives row 0.
    if (row < 0 || row > std::min(s.codeCount, maxCodes)) row = 0;
    symbologyPictures = symbologyOf(s.codeTable[std::size_t(row)], symbologyImageSize);
    for (std::size_t i = 0; i < symbologyImages.size(); ++i)
        if (symbologyImages[i]) symbologyImages[i]->setIcon(QIcon(QPixmap::fromImage(symbologyPictures[i])));
}

void TMavMainForm::Aktivobjektkode1Click() {
    if (machine.checkDrawing()) return;
    DrawingState& d = drawing();
    // The picker offers the code box's entries and may be given any code.
    QStringList entries;
    for (int i = 0; i < ComboBox2->count(); ++i)
        entries << ComboBox2->itemText(i);
    TgetCodeF picker(this);
    picker.setEntries(entries, TrimBlanks(d.activeCode));
    if (picker.exec() != QDialog::Accepted) return;
    // The chosen entry is cut down to the bare code before it is offered to the drawing. If
    // chooseActiveCode turns it down, the box keeps showing the present code.
    if (!chooseActiveCode(d, TrimBlanks(PktnrBase(ObjCodeOfEntry(picker.text()))))) return;
    updateCodeCombo();
}

void TMavMainForm::Image2Click(int tag) {
    if (machine.checkDrawing()) return;
    const QString code = TrimBlanks(drawing().activeCode);
    bool found = false;
    // The symbology is edited on a row of the code table, so the active code must have one. An
    // accepted edit is carried over to the drawing by refreshCodeAttributes before the redraw. The
    // box is refreshed at the end in all cases, also after the error.
    const int row = FindCode(code, found);
    if (!found) {
        dialogServices().ShowError(QStringLiteral("Koden: ") + code + QStringLiteral(" findes ikke i kodetabel."));
    } else if (editCodeRowSymbology(this, row, tag)) {
        refreshCodeAttributes(drawing());
        plotpunkter(0);
    }
    updateCodeCombo();
}

void TMavMainForm::N65Click() {
    // Tag 0 opens the same editing as the buttons, but without naming one of the three pictures.
    Image2Click(0);
}

void TMavMainForm::Kodesystem1Click() {
    SuiteTables& s = suite();
    TkodeSystemF dialog(s.codeSystemType, this);
    if (dialog.exec() != QDialog::Accepted) return;
    // The old type must be read before it is overwritten, since the conversion needs both.
    const int from = s.codeSystemType, to = dialog.chosenType();
    s.codeSystemType = to;
    // The new type is kept even when the data is not converted. Choosing the same type again, or
    // declining the conversion, leaves the drawing untouched and without an undo step.
    if (from == to || !dialog.convertData()) return;
    DrawingState& d = drawing();
    DrawingChange change(d, QStringLiteral("Kodesystem"));
    // The conversion has to stand between aboutToChange and finish, so that it is recorded as one
    // change.
    change.aboutToChange();
    convertDrawingCodes(d, from, to, s.codeLength);
    change.finish();
    updateCodeCombo();
    plotpunkter(0);
}

void TMavMainForm::Listkodetabel1Click() {
    // The file name is expanded first, and both an empty name and a missing file give the error,
    // so the window opens only for a table that exists on disk.
    const QString table = ExpandSuiteFileName(suite().editorCodeTable, kindCodeTable);
    if (table.isEmpty() || !QFileInfo::exists(table)) {
        dialogServices().ShowError(QStringLiteral("Kodetabel eksisterer ikke !"));
        return;
    }
    showCodeTable(this);
    plotpunkter(0);
}

void TMavMainForm::Listkoderidata1Click() {
    const DrawingState& d = drawing();
    // Texts carry codes as well, so a drawing with texts but no points still has something to
    // list.
    if (d.pointCount <= 0 && d.textCount <= 0) {
        dialogServices().ShowError(QStringLiteral("Ingen data !"));
        return;
    }
    showUsedCodes(this);
}

void TMavMainForm::Symbolfont1Click() {
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, QFont(renderer.settings.symbolFont), this);
    if (!ok) return;
    // Only the family is kept; the size and style chosen in the font dialog have no effect.
    renderer.settings.symbolFont = font.family();
    storeDisplaySettings();
}

void TMavMainForm::Slukalle1Click() {
    showAll(drawing(), false);
    plotpunkter(0);
}

void TMavMainForm::Tndalle1Click() {
    showAll(drawing(), true);
    plotpunkter(0);
}

void TMavMainForm::switchFilter(int group, bool on) {
    loadFilter(drawing(), group, on);
    plotpunkter(0);
}

void TMavMainForm::Punktfarver1Click() {
    pointColoursOn = !pointColoursOn;
    updateChecks();
    plotpunkter(0);
}

void TMavMainForm::MenuItem1Click(int item) {
    // The item is an index into the captions and is translated by labelModeOfEntry, so the label
    // mode need not have the same number as the entry.
    if (item < 0 || item >= labelModeCaptions().size()) return;
    renderer.settings.labelMode = labelModeOfEntry(item);
    storeDisplaySettings();
    updateChecks();
    plotpunkter(0);
    setFocus();
}

void TMavMainForm::Punktfarve1Click() {
    DrawingState& d = drawing();
    LogWrite(QStringLiteral("==> Punktfarver"));
    bool anySelected = false;
    // Looks for one selected point whose slettet is 0 and stops at the first; a selection of other
    // points only counts as empty.
    for (const punkttype* p = d.pointHead; p && !anySelected; p = p->next)
        anySelected = p->selected && p->slettet == 0;
    DialogServices& dialogs = dialogServices();
    if (!anySelected) {
        dialogs.ShowError(QStringLiteral("Der er ikke valgt punkter !"));
        return;
    }
    // Made before the questions, but aboutToChange is called in each branch just before the
    // colours change. The returns after a cancel therefore leave without having announced a
    // change.
    DrawingChange change(d, QStringLiteral("Punktfarver"));
    if (dialogs.accept_win(QStringLiteral("Farve hentes fra baggundskort ?"))) {
        // Only the background pictures on the canvas while the colours are read.
        std::vector<bool> points, texts;
        // The flags are saved in list order and given back by position further down, so no point
        // or text may be added, removed or moved in between. Texts are kept in a list of their
        // own.
        for (punkttype* p = d.pointHead; p; p = p->next) {
            points.push_back(p->vis);
            p->vis = false;
        }
        for (txt_type* t = d.textHead; t; t = t->next) {
            texts.push_back(t->vis);
            t->vis = false;
        }
        // The redraw must come after the hiding and before the reading, because the colours are
        // taken from the bitmap that it leaves in Image1.
        plotpunkter(0);
        LogWrite(QStringLiteral("farve loop"));
        change.aboutToChange();
        colourPointsFromPicture(d, Image1->Bitmap);
        std::size_t i = 0;
        for (punkttype* p = d.pointHead; p; p = p->next)
            p->vis = points[i++];
        i = 0;
        for (txt_type* t = d.textHead; t; t = t->next)
            t->vis = texts[i++];
        LogWrite(QStringLiteral("update_codes"));
        refreshCodeAttributes(d);
    } else if (dialogs.accept_win(QStringLiteral("Farveforløb udfra Z-værdi ?"))) {
        double zmin = 0, zmax = 0;
        // Written as !(zmax > zmin) so that equal heights are refused too: if all selected points
        // lie at 12.5, the range has no length to spread colours over.
        if (!selectedHeightRange(d, zmin, zmax) || !(zmax > zmin)) {
            dialogs.ShowError(flatHeightsMessage);
            return;
        }
        // The dialog receives only its parent, so the range and colours reach it, and its answer
        // comes back, through the shared colourScale(). The fields are set again each time, so
        // nothing lingers from an earlier run.
        ColourScaleSettings& ramp = colourScale();
        ramp.dataMin = ramp.defaultMin = zmin;
        ramp.dataMax = ramp.defaultMax = zmax;
        ramp.shortest = shortestWavelength;
        ramp.longest = longestWavelength;
        ramp.minColour = 0x00FFFFFF;
        ramp.maxColour = 0;
        ramp.missingColour = 0;
        ramp.accepted = false;
        Tdan3DBitmapPntF dialog(this);
        if (dialog.exec() != QDialog::Accepted) return;
        const ColourScaleSettings& chosen = colourScale();
        // Uses the scale image left in the settings, or draws one from the chosen settings if
        // there is none.
        const QImage scale = chosen.scale.isNull() ? DrawColourScale(chosen) : chosen.scale;
        // Tested again because the limits may have been changed since the first test, and the
        // colouring uses these and not zmin and zmax.
        if (!(chosen.dataMax > chosen.dataMin)) {
            dialogs.ShowError(flatHeightsMessage);
            return;
        }
        change.aboutToChange();
        colourPointsByHeight(d, scale, chosen.dataMin, chosen.dataMax);
    } else {
        const QColor c = QColorDialog::getColor(Qt::white, this);
        // Qt returns an invalid colour when the dialog is cancelled.
        if (!c.isValid()) return;
        change.aboutToChange();
        colourSelectedPoints(d, c.rgb());
    }
    change.finish();
    LogWrite(QStringLiteral(">== punktfarver"));
    plotpunkter(0);
}

void TMavMainForm::switchCode(bool on) {
    if (machine.checkDrawing()) return;
    DrawingState& d = drawing();
    const std::optional<QString> code = commandServices().getObjCode(d);
    // An empty result means that no code was given, so nothing is switched.
    if (!code) return;
    showCode(d, *code, on);
    plotpunkter(0);
}

void TMavMainForm::Slukkode1Click() {
    switchCode(false);
}

void TMavMainForm::Tndkode1Click() {
    switchCode(true);
}

} // namespace kvp
