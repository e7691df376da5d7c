// The main menu's saves: the scene as a point catalogue ("&Gem"), the terrain and its focus
// area ("Gem &DHM", "Gem DHM (&fokus-omr.)") and a start-up file that reopens the scene
// ("Gem &3D Scene").
#include "viewer3d/app/mainwindow.h"

#include "common/data/filekinds.h"
#include "common/data/suitestate.h"
#include "common/data/textutil.h"
#include "platform/debuglog.h"
#include "platform/messages.h"
#include "platform/textfile.h"
#include "viewer3d/core/scenesave.h"

#include <QLabel>
#include <QStatusBar>

namespace kvp::viewer3d {

namespace {

bool askYes(const QString& question) {
    return platform::askYesNo(QStringLiteral("Kvp 3D"), question, platform::Button::None);
}

// The terrain's file chooser; empty when cancelled.
QString chooseTerrainFile() {
    return platform::chooseSaveFile(
        QStringLiteral("Gem 3D DHM-fil"), QStringLiteral("kvp3d.tif"),
        QStringLiteral("GeoTiff filer (*.tif)|*.tif|ArcGrid filer (*.asc)|*.asc|Alle filer (*.*)|*.*"), QStringLiteral("tif"));
}

} // namespace

bool TfrmMain::savePntData(const QString& name, bool saveInVisible) {
    const SuiteTables& s = suite();
    SceneSaveOptions options;
    options.axisOrder = s.axisOrder;
    options.saveInVisible = saveInVisible;
    options.job = s.admLines[6];
    options.journal = s.admLines[7];
    options.initials = s.admLines[8];
    QString message;
    if (!WriteSceneCatalogue(name, SceneCatalogueLines(m_sceneModel, m_codeTable, m_frame, m_inputList, options),
                             message)) {
        platform::showMessage(message);
        return false;
    }
    dataChanged = false;
    return true;
}

bool TfrmMain::saveData() {
    const QString pointFile = TrimBlanks(m_start.pointFile);
    QString name = pointFile.isEmpty() || pointFile == u"-" ? TrimBlanks(suite().admLines[6]) : pointFile;
    SuiteFileDialog dialog;
    dialog.offered = name;
    dialog.title = QStringLiteral("Gem data");
    dialog.kind = kindCatalogue;
    dialog.save = true;
    if (!SelectSuiteFile(name, dialog)) return false;
    if (!savePntData(name, true)) return false;
    m_start.pointFile = name;
    return true;
}

void TfrmMain::saveTerrain() {
    if (!m_model) return;
    if (m_jobs && m_jobs->busy()) return; // terr41: not while a background job works on the terrain
    const QString name = chooseTerrainFile();
    if (name.isEmpty()) return;
    platform::logWrite(m_start.gridFile);
    platform::logWrite(name);
    if (m_model->saveDhmFile(name) == TerrainModel::SaveResult::Saved) m_start.gridFile = name;
}

void TfrmMain::saveTerrainFocus() {
    if (!m_model) return;
    if (m_jobs && m_jobs->busy()) return; // terr41: not while a background job works on the terrain
    const QString name = chooseTerrainFile();
    if (name.isEmpty()) return;
    platform::logWrite(QStringLiteral("saveDhmFileExtract"));
    m_model->saveDhmFileExtract(name, m_focus.rowMax < m_focus.rowMin ? m_model->wholeWindow() : m_focus);
}

void TfrmMain::saveSetup() {
    QString name;
    SuiteFileDialog dialog;
    dialog.title = QStringLiteral("Gem opsætning");
    dialog.kind = kindDefault;
    dialog.save = true;
    if (!SelectSuiteFile(name, dialog)) return;
    if (dataChanged && askYes(QStringLiteral("Gem ændringer i data?"))) saveData();
    if (m_model && m_model->terrainChanged && askYes(QStringLiteral("Gem rettet DHM?"))) saveTerrain();
    const platform::FileError e = platform::writeTextFile(name, SceneSetupLines(m_start));
    if (e != platform::FileError::None) platform::showMessage(platform::fileErrorMessage(e, name));
}

void TfrmMain::toggleFullScreen() {
    // Only a maximised window goes to full screen and back.
    if (!isMaximized() && !isFullScreen()) return;
    const bool entering = !(windowFlags() & Qt::FramelessWindowHint);
    setWindowFlag(Qt::FramelessWindowHint, entering);
    if (QWidget* panel = findChild<QWidget*>(QStringLiteral("Panel1"))) panel->setVisible(!entering);
    statusBar()->setVisible(!entering);
    m_loadingPanel->hide();
    showMaximized();
}

} // namespace kvp::viewer3d
