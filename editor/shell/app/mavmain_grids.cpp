// The main window's terrain-grid entries: opening, saving and closing the terrain grid (with
// its picture "DHM_Pict"), importing a grid's cells as points, grid heights on the selected
// points, and showing the selection in the 3D viewer.
#include "common/data/filekinds.h"
#include "common/data/projectfolder.h"
#include "common/data/suitestate.h"
#include "common/data/undef.h"
#include "common/dialogs/errorwindow.h"
#include "common/dialogs/regcombobox.h"
#include "editor/calc/terrainbitmapdialog.h"
#include "editor/calc/viewer3ddialog.h"
#include "common/data/numformat.h"
#include "common/dialogs/wavelengthcolours.h"
#include "editor/dialogs/radiodialog.h"
#include "editor/procedures/catalogueio.h"
#include "editor/procedures/commandservices.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/picturelist.h"
#include "editor/procedures/selection.h"
#include "editor/procedures/terraingrids.h"
#include "editor/procedures/viewerlaunch.h"
#include "editor/procedures/viewtransform.h"
#include "editor/procedures/worldfile.h"
#include "editor/render/imageutils.h"
#include "platform/textfile.h"
#include "editor/shell/app/mavmainform.h"
#include "editor/shell/app/menufind.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QFileInfo>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include <cmath>

namespace kvp {

namespace {

// The catalogue watch stays off while a command writes files beside the catalogue, and comes
// back on every way out.
class WatchPause {
  public:
    explicit WatchPause(QTimer* timer) : m_timer(timer) {
        if (m_timer) m_timer->stop();
    }
    ~WatchPause() {
        if (m_timer) m_timer->start();
    }
    WatchPause(const WatchPause&) = delete;
    WatchPause& operator=(const WatchPause&) = delete;

  private:
    QTimer* m_timer;
};

// The busy flag raised for a command and lowered on every way out (as it was before).
class BusyFlag {
  public:
    explicit BusyFlag(bool& flag) : m_flag(flag), m_was(flag) { m_flag = true; }
    ~BusyFlag() { m_flag = m_was; }
    BusyFlag(const BusyFlag&) = delete;
    BusyFlag& operator=(const BusyFlag&) = delete;

  private:
    bool& m_flag;
    bool m_was;
};

// The hourglass while files are written; restored also when writing fails.
class WaitCursor {
  public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

SuiteFileDialog gridDialog(const QString& title, const QString& offered = QString()) {
    SuiteFileDialog dialog;
    dialog.title = title;
    dialog.kind = kindGeoTiff;
    dialog.offered = offered;
    return dialog;
}

} // namespace

void TMavMainForm::getDTMFile(DrawingState& d, const QString& fileName) {
    LogWrite(QStringLiteral("getDTMFile"));
    if (!QFileInfo::exists(fileName)) return;
    const TerrainOpenResult r = openTerrainGrid(d, fileName);
    if (!r.opened || r.slot == 0) {
        ShowError(QStringLiteral("Bitmap fejl"), false);
        return;
    }
    const TGrd& g = *d.terrainGrid;
    LogWrite(QStringLiteral("minz ") + QString::number(g.minz));
    LogWrite(QStringLiteral("maxz ") + QString::number(g.maxz));
    LogWrite(QStringLiteral("H ") + QString::number(g.height));
    LogWrite(QStringLiteral("W ") + QString::number(g.width));
    setPictures(true);
}

void TMavMainForm::ArcInfogridfil2Click() {
    LogWrite(QStringLiteral("ArcInfogridfil2Click"));
    DrawingState& d = drawing();
    // The terrain file of dtm.par under the view's centre is offered first.
    const QPointF c0 = screenToWorld(d, 0, 0);
    const QPointF c1 = screenToWorld(d, int(d.canvasWidth), int(d.canvasHeight));
    QString tile;
    findTileAtPosition(ExpandSuiteFileName(QStringLiteral("dtm.par"), kindGeoTiff), (c0.y() + c1.y()) / 2,
                       -(c0.x() + c1.x()) / 2, tile);
    const QString offered = tile.isEmpty() ? QString() : ExpandSuiteFileName(tile, kindGeoTiff);
    closeTerrainGrid(d);
    QString name = offered;
    if (!SelectSuiteFile(name, gridDialog(QStringLiteral("Indlæs DTM grid-data"), offered)) ||
        !QFileInfo::exists(name)) {
        plotpunkter(0);
        return;
    }
    getDTMFile(d, name);
    plotpunkter(0);
}

void TMavMainForm::LukAscgridfil1Click() {
    DrawingState& d = drawing();
    if (!d.terrainActive) return;
    closeTerrainGrid(d);
    plotpunkter(0);
}

void TMavMainForm::Gemgridfil1Click() {
    DrawingState& d = drawing();
    if (!d.terrainActive || !d.terrainGrid) return;
    SuiteFileDialog dialog = gridDialog(QStringLiteral("Gem 3D DHM-fil"), QStringLiteral("kvp3d.tif"));
    dialog.save = true;
    QString name = dialog.offered;
    if (!SelectSuiteFile(name, dialog)) return;
    const QString ext = QFileInfo(name).suffix().toUpper();
    gridNoData = d.terrainGrid->null;
    GridStatus status = GridStatus::Ok;
    if (ext == QLatin1String("TIF"))
        status = d.terrainGrid->saveNewTiffFile(name);
    else if (ext == QLatin1String("ASC"))
        status = d.terrainGrid->savefile(name);
    else
        return;
    if (status != GridStatus::Ok) ShowError(GridStatusMessage(status, name), false);
}

void TMavMainForm::ArcInfogridfil1Click() {
    if (machine.checkDrawing()) return;
    DrawingState& d = drawing();
    QString name;
    if (!SelectSuiteFile(name, gridDialog(QStringLiteral("Indlæs ArcInfo grid-data (*.asc)")))) return;
    TGrd grid;
    if (grid.Loadfromfile(name) != GridStatus::Ok) return;
    const std::optional<int> choice = chooseFromRadio(
        {QStringLiteral("100 %"), QStringLiteral("50%"), QStringLiteral("25%"), QStringLiteral("12.5%")}, 0, this);
    if (!choice || *choice < 0) return;
    importGridPoints(d, grid, 1 << *choice);
    computeExtents(d, false);
    plotpunkter(0);
}

void TMavMainForm::Projicrkoter2Click() {
    DrawingState& d = drawing();
    machine.FunctionText = QStringLiteral("Proj. koter (3D)");
    machine.wr_status(machine.FunctionText);
    if (d.selCount <= 0) {
        commandServices().info_win(QStringLiteral("Der er ikke valgt data!"));
        return;
    }
    projectSelectedHeights(d);
    plotpunkter(0);
    machine.wr_status(QStringLiteral("Proj. koter (3D) slut..."));
}

void TMavMainForm::Vis3D1Click() {
    DrawingState& d = drawing();
    if (d.selCount <= 0) {
        if (!dialogServices().accept_win(QStringLiteral("Der er ikke valgt data. Vælg alle J/N ?"))) return;
        selectAll(d, true);
    }
    WatchPause pause(Timer2);
    const QString points = GetTempDir() + suite().currentJob.trimmed() + QStringLiteral("_tmp.pkt");
    bool saved = false;
    {
        WaitCursor wait;
        const int32_t method = d.saveMethod;
        d.saveMethod = saveForViewer;
        d.fixedFullTarget = points;
        Save_win(d, saved, false);
        d.saveMethod = method;
    }
    // The viewer reads the catalogue at its start: without it there is nothing to show.
    if (!saved) return;
    const QPointF c0 = screenToWorld(d, 0, 0);
    const QPointF c1 = screenToWorld(d, int(d.canvasWidth), int(d.canvasHeight));
    viewerLauncher().startViewer(selectionViewerArguments(suite().settingsFolder, points, (c0.x() + c1.x()) / 2,
                                                          (c0.y() + c1.y()) / 2, d.activeHeight),
                                 false);
}

namespace {

// The view of the map canvas for the viewer: centre and extent of its two corners.
ViewerView canvasView(const DrawingState& d) {
    const QPointF c0 = screenToWorld(d, 0, 0);
    const QPointF c1 = screenToWorld(d, int(d.canvasWidth), int(d.canvasHeight));
    return ViewerView{(c0.x() + c1.x()) / 2, (c0.y() + c1.y()) / 2, std::fabs(c0.x() - c1.x()),
                      std::fabs(c0.y() - c1.y())};
}

} // namespace

void TMavMainForm::prepareViewerDialog(Tmav3dF& dialog) {
    DrawingState& d = drawing();
    const ViewerView view = canvasView(d);
    dialog.CheckBox3->setChecked(false);
    dialog.RzMRUComboBox2->setCurrentText(QString());
    dialog.RzMRUComboBox3->setCurrentText(QString());
    const QString codeTable = suite().tovrPar[237].value.trimmed();
    dialog.RzMRUComboBox4->setCurrentText(codeTable.isEmpty() ? QString() : ExpandSuiteFileName(codeTable, kindCodeTable));
    if (d.terrainActive && d.terrainGrid) {
        dialog.RzMRUComboBox1->setCurrentText(d.terrainGrid->fname);
    } else {
        QString tile;
        findTileAtPosition(ExpandSuiteFileName(QStringLiteral("dtm.par"), kindGeoTiff), view.centreY, -view.centreX,
                           tile);
        const QString file = tile.isEmpty() ? QString() : ExpandSuiteFileName(tile, kindGeoTiff);
        if (!file.isEmpty() && QFileInfo::exists(file)) {
            dialog.RzMRUComboBox1->setCurrentText(file);
            dialog.CheckBox3->setChecked(true);
        }
    }
    // "WMS": the drape from the first active map service (mavmain_web.cpp).
    prepareViewerDrape(dialog);
    dialog.CheckBox1->setEnabled(d.selCount > 0);
    dialog.CheckBox1->setChecked(d.selCount > 0);
    dialog.updateEnabled();
}

bool TMavMainForm::startTerrainViewer(Tmav3dF& dialog) {
    DrawingState& d = drawing();
    WatchPause pause(Timer2);
    const ViewerView view = canvasView(d);
    const QString terrain = viewerFileArgument(dialog.RzMRUComboBox1->currentText());
    QString points = viewerFileArgument(dialog.RzMRUComboBox3->currentText());
    if (dialog.CheckBox6->isChecked()) selectAll(d, true);
    if (dialog.CheckBox1->isChecked() || dialog.CheckBox6->isChecked()) {
        points = GetTempDir() + suite().currentJob.trimmed() + QStringLiteral("_tmp.pkt");
        bool saved = false;
        WaitCursor wait;
        const int32_t method = d.saveMethod;
        d.saveMethod = saveForViewer;
        d.fixedFullTarget = points;
        Save_win(d, saved, false);
        d.saveMethod = method;
        // The viewer reads its files at its start: it is not started without them.
        if (!saved) return false;
    }
    const QString picture = viewerFileArgument(dialog.RzMRUComboBox2->currentText());
    const bool snapshot = dialog.CheckBox4->isChecked() && dialog.CheckBox4->isEnabled();
    const bool setup = dialog.CheckBox5->isChecked(), extents = dialog.CheckBox3->isChecked();
    const QString codeTable = dialog.RzMRUComboBox4->currentText();
    // The rest waits for the drape picture when the map service fetches it.
    const auto finish = [this, view, terrain, points, snapshot, setup, extents, codeTable](QString picture) {
        DrawingState& d = drawing();
        if (snapshot) {
            picture = GetTempDir() + QFileInfo(d.drawingFileName).completeBaseName() + QStringLiteral("_1.bmp");
            const QImage map = Image1->Bitmap;
            const QPointF c0 = screenToWorld(d, 0, 0);
            const QPointF c1 = screenToWorld(d, int(d.canvasWidth), int(d.canvasHeight));
            double x0 = c0.x(), x1 = c1.x();
            if (axisOrderNegatesX(suite().axisOrder)) {
                x0 = -x0;
                x1 = -x1;
            }
            if (saveBitmapFile(picture, map) != BitmapFileStatus::Ok ||
                !writeWorldFile(picture, map.width(), map.height(), x0, c0.y(), std::fabs(x1 - x0),
                                std::fabs(c1.y() - c0.y()))) {
                ShowError(QStringLiteral("Filen ") + picture + QStringLiteral(" kan ikke gemmes !"), false);
                return false;
            }
        }
        if (setup) {
            SuiteFileDialog save;
            save.title = QStringLiteral("Gem opsætning");
            save.save = true;
            QString name;
            if (SelectSuiteFile(name, save)) {
                const QStringList lines =
                    viewerSetupLines(suite().settingsFolder, terrain, picture, points, view, d.activeHeight);
                if (platform::writeTextFile(name, lines) != platform::FileError::None)
                    ShowError(QStringLiteral("Filen ") + name + QStringLiteral(" kan ikke gemmes !"), false);
            }
        }
        return viewerLauncher().startViewer(terrainViewerArguments(suite().settingsFolder, terrain, picture, points,
                                                                   view, d.activeHeight, extents, codeTable),
                                            false);
    };
    // The map window's picture replaces the drape: nothing to fetch then.
    if (dialog.CheckBox2->isChecked() && dialog.CheckBox2->isEnabled() && !snapshot) {
        fetchViewerDrape(terrain, extents, [finish](const QString& drape) { finish(drape); });
        return true;
    }
    return finish(picture);
}

void TMavMainForm::Vis3Dmodel1Click() {
    // The watch and the resize handling rest for the whole command, dialog included.
    WatchPause pause(Timer2);
    BusyFlag busy(machine.RedrawBusy);
    Tmav3dF dialog(this);
    prepareViewerDialog(dialog);
    if (dialog.exec() != QDialog::Accepted) return;
    startTerrainViewer(dialog);
}

void TMavMainForm::Dan3DBillede1Click() {
    machine.FunctionText = QStringLiteral("Dan 3D Terræn");
    machine.wr_status(machine.FunctionText);
    dialogServices().writeResultHeading(machine.FunctionText);
    machine.setState(1, 8);
    machine.ClickStep = 1;
    machine.wr_prompt(QStringLiteral(" Udpeg 1. hjørne"));
}

bool TMavMainForm::prepareTerrainBitmap(Tdan3DBitmapF& dialog, QPointF a, QPointF b) {
    DrawingState& d = drawing();
    spectrumRange() = SpectrumRange{380, 700};
    const double x1 = std::min(a.x(), b.x()), x2 = std::max(a.x(), b.x());
    const double y1 = std::min(a.y(), b.y()), y2 = std::max(a.y(), b.y());
    if (d.selCount <= 0) dialog.inverseDistance->setChecked(true);
    double zmin = 0, zmax = 0;
    bool found = false;
    if (dialog.inverseDistance->isChecked()) {
        getHeightRangeInBox(d, x1, y1, x2, y2, zmin, zmax, found);
    } else {
        const Extents e = getSelectedExtents(d, found);
        found = found && e.zmin <= e.zmax;
        zmin = e.zmin;
        zmax = e.zmax;
    }
    if (!found) {
        dialogServices().ShowError(QStringLiteral("Der er ikke 3D-data i valgte data."));
        return false;
    }
    dialog.Edit2->setText(FormatReal12(zmin).trimmed());
    dialog.Edit3->setText(FormatReal12(zmax).trimmed());
    dialog.extentX = x2 - x1;
    dialog.extentY = y2 - y1;
    dialog.updateCount();
    return true;
}

bool TMavMainForm::runTerrainBitmap(Tdan3DBitmapF& dialog, QPointF a, QPointF b) {
    DrawingState& d = drawing();
    WatchPause pause(Timer2);
    const double x1 = std::min(a.x(), b.x()), x2 = std::max(a.x(), b.x());
    const double y1 = std::min(a.y(), b.y()), y2 = std::max(a.y(), b.y());
    const double step = dialog.RzSpinEdit1->value();
    if (!(step > 0)) return false;
    const double zmin = dialog.Edit2->text().trimmed().toDouble();
    const double zmax = dialog.Edit3->text().trimmed().toDouble();
    const long long n = std::llround(std::fabs(x2 - x1) / step * (std::fabs(y2 - y1) / step));
    const QString gridFile = dialog.Edit1->text().trimmed();
    const QString bitmapFile = dialog.Edit7->text().trimmed();
    bool written = true;
    if (dialogServices().accept_win(QStringLiteral("Der dannes ca. ") + QString::number(n) +
                                    QStringLiteral(" punkter. Acceptér J/N ?"))) {
        const AscGridLayout g = terrainBitmapLayout(x1, y1, x2, y2, step, suite().axisOrder);
        const HeightSource source = dialog.inverseDistance->isChecked()
                                        ? neighbourHeightSource(d, dialog.RzSpinEdit2->value(), dialog.CheckBox3->isChecked())
                                        : modelHeightSource(d);
        const bool twoColour = dialog.twoColour->isChecked();
        const QColor c1 = dialog.minColour, c2 = dialog.maxColour;
        const auto colourAt = [twoColour, c1, c2](double t) {
            if (twoColour) {
                const auto mix = [t](int p, int q) { return int(std::lround(p + t * (q - p))); };
                return qRgb(mix(c1.red(), c2.red()), mix(c1.green(), c2.green()), mix(c1.blue(), c2.blue()));
            }
            const SpectrumRGB s = SpectrumColor(t);
            return qRgb(s.red, s.green, s.blue);
        };
        const TerrainBitmap bitmap =
            makeTerrainBitmap(g, source, zmin, zmax, colourAt, dialog.missingColour.rgb(),
                              dialog.GridCheckBox->isChecked() ? gridFile : QString(), [this](int count) {
                                  machine.wr_status(QString::number(count) + QStringLiteral(" pixels"));
                                  QCoreApplication::processEvents();
                                  return !abortRequested();
                              });
        if (!bitmap.ok) {
            ShowError(QStringLiteral("Filen ") + gridFile + QStringLiteral(" kan ikke gemmes !"), false);
            written = false;
        }
        plotpunkter(0);
        commandServices().info_win(QStringLiteral("Antal punkter: ") + QString::number(bitmap.samples));
        if (dialog.BmpCheckBox->isChecked()) {
            if (saveBitmapFile(bitmapFile, bitmap.picture) != BitmapFileStatus::Ok)
                written = false;
            else if (!writeTerrainWorldFile(bitmapFile, bitmap.picture.width(), bitmap.picture.height(), x1, y1, x2,
                                            y2, suite().axisOrder)) {
                ShowError(QStringLiteral("Filen ") + worldFileName(bitmapFile) + QStringLiteral(" kan ikke gemmes !"),
                          false);
                written = false;
            }
        }
    }
    // The viewer reads the files at its start: not started on files that failed.
    if (!dialog.CheckBox1->isChecked() || !written) return written;
    return viewerLauncher().startViewer(
        terrainFileViewerArguments(suite().settingsFolder, gridFile, bitmapFile, d.activeHeight), true);
}

void TMavMainForm::makeTerrain3D(QPointF a, QPointF b) {
    Tdan3DBitmapF dialog(this);
    if (!prepareTerrainBitmap(dialog, a, b)) return;
    if (dialog.exec() != QDialog::Accepted) return;
    runTerrainBitmap(dialog, a, b);
}

void TMavMainForm::buildGridEntries() {
    QMenu* dhm = topMenu(menuBar(), "DHM");
    QMenu* grid = subMenuOrNew(dhm, "DHM - Grid");
    grid->addAction(QStringLiteral("Åbn &grid-fil"), this, &TMavMainForm::ArcInfogridfil2Click);
    grid->addAction(QStringLiteral("Gem grid-&fil"), this, &TMavMainForm::Gemgridfil1Click);
    grid->addAction(QStringLiteral("&Luk grid-fil"), this, &TMavMainForm::LukAscgridfil1Click);
    QAction* project = grid->addAction(QStringLiteral("&Projicér koter"), this, &TMavMainForm::Projicrkoter2Click);
    project->setStatusTip(QStringLiteral("Tildel Z til valgte ud fra grid"));
    project->setToolTip(project->statusTip());

    QAction* viewer = dhm->addAction(QStringLiteral("Vis &3D DHM"), this, &TMavMainForm::Vis3Dmodel1Click);
    viewer->setStatusTip(QStringLiteral("Vis 3D terræn"));
    viewer->setToolTip(viewer->statusTip());

    QAction* terrain = dhm->addAction(QStringLiteral("Dan 3D Terr&æn"), this, &TMavMainForm::Dan3DBillede1Click);
    terrain->setStatusTip(QStringLiteral("Dan farvekodet grid terræn-fil til brug i 3D"));
    terrain->setToolTip(terrain->statusTip());

    QMenu* special = topMenu(menuBar(), "&Special");
    subMenuOrNew(special, "&Import")
        ->addAction(QStringLiteral("Asc grid (pkt)"), this, &TMavMainForm::ArcInfogridfil1Click);

    QAction* show = topMenu(menuBar(), "&Valgte")
                        ->addAction(QStringLiteral("&Vis 3D-model"), this, &TMavMainForm::Vis3D1Click);
    show->setStatusTip(QStringLiteral("Vis valgte data i 3D"));
    show->setToolTip(show->statusTip());
}

} // namespace kvp
