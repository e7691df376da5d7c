// Sketch mode (state 934): the air brush paints over the map canvas and the overlay; the sketch
// is saved as a picture with a world file on request or, under a free name, by the next redraw.
#include "common/data/filekinds.h"
#include "common/dialogs/inputform.h"
#include "editor/dialogs/colourdialog.h"
#include "editor/dialogs/sketchtoolwindow.h"
#include "editor/procedures/commandservices.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/sketchsave.h"
#include "editor/render/airbrush.h"
#include "editor/render/imageutils.h"
#include "editor/render/renderer.h"
#include "editor/render/sketchpicture.h"
#include "editor/shell/app/mavmainform.h"
#include "platform/messages.h"

#include <QFileInfo>
#include <QMenu>
#include <QRandomGenerator>

namespace kvp {

namespace {

// The drawing's file name without extension, as the save dialogs propose it.
QString drawingNameWithoutExtension() {
    const QString f = drawing().drawingFileName;
    const QFileInfo info(f);
    return info.suffix().isEmpty() ? f : f.left(f.size() - info.suffix().size() - 1);
}

} // namespace

void TMavMainForm::buildSketchEntries(QMenu* draw) {
    QMenu* sketch = draw->addMenu(QStringLiteral("Skitsér"));
    sketch->addAction(QStringLiteral("Aktiv"), this, &TMavMainForm::SkitserClick);
    sketch->addAction(QStringLiteral("Størrelse"), this, &TMavMainForm::Strrelse2Click);
    sketch->addAction(QStringLiteral("Farve"), this, &TMavMainForm::Farve1Click);
    sketch->addAction(QStringLiteral("Gem som billede"), this, [this] { GemSkitsesomBillede(true); });
    sketch->addAction(QStringLiteral("Gem billede"), this, &TMavMainForm::Gembillede1Click);
}

void TMavMainForm::SkitserClick() {
    machine.FunctionText = QStringLiteral("Skitsér");
    machine.wr_status(machine.FunctionText);
    machine.popup = CanvasPopup::None;
    machine.setState(934, 0);
    sketchAt = sketchPlacement(drawing(), Image1->Bitmap.size());
    machine.wr_prompt(QStringLiteral("Tegn med mus"));
    sketchActive = true;
}

void TMavMainForm::Strrelse2Click() {
    bool ok = false;
    const int32_t size = InputInteger(sketchPen->size, QStringLiteral("Indtast størrelse (10-100)"), ok);
    if (ok) sketchPen->size = size;
}

void TMavMainForm::Farve1Click() {
    if (const std::optional<int> n = chooseColourNumber(-1, this)) sketchPen->colour = colourOfIndex(*n);
}

bool TMavMainForm::sketchDab(QPoint pos) {
    if (machine.State != 934) return false;
    const uint32_t seed = QRandomGenerator::global()->generate();
    sprayDab(Image1->Bitmap, pos, sketchPen->size, sketchPen->colour, seed);
    sprayDab(Image1->drawBitmap, pos, sketchPen->size, sketchPen->colour, seed);
    Image1->update();
    return true;
}

QString TMavMainForm::GemSkitsesomBillede(bool ask) {
    QString file;
    if (ask) {
        SuiteFileDialog dialog;
        dialog.title = QStringLiteral("Gem Billede");
        dialog.kind = kindPicture;
        dialog.save = true;
        dialog.offered = drawingNameWithoutExtension();
        if (!SelectSuiteFile(file, dialog)) return {};
    } else {
        file = freeSketchFileName(drawing().drawingFileName);
    }
    // The paint is on the canvas copy (the map with the sketch): that is the picture.
    // Failures are shown where they happen; only a saved sketch is reported as saved.
    if (saveSketchPicture(Image1->Bitmap, file, sketchAt) != BitmapFileStatus::Ok) return {};
    machine.wr_status2(file + QStringLiteral(" gemt..."));
    sketchActive = false; // saved: the next redraw has nothing to keep
    machine.InfoState();
    return file;
}

void TMavMainForm::saveSketchBeforeRedraw() {
    if (!sketchActive) return;
    sketchActive = false;
    const QString file = GemSkitsesomBillede(false);
    if (!file.isEmpty()) commandServices().info_win(QStringLiteral("Skitsering gemt i: ") + file);
}

void TMavMainForm::Gembillede1Click() {
    SuiteFileDialog dialog;
    dialog.title = QStringLiteral("Gem Billede");
    dialog.kind = kindPicture;
    dialog.save = true;
    dialog.offered = drawingNameWithoutExtension();
    QString file;
    if (!SelectSuiteFile(file, dialog)) return;
    if (saveBitmapFile(file, Image1->Bitmap) != BitmapFileStatus::Ok) return; // shown by the save
    machine.wr_status2(file + QStringLiteral(" gemt..."));
}

} // namespace kvp
