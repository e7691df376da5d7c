// The settings command of the main window: the dialog "Indstillinger" and what its OK applies.
#include "viewer3d/app/mainwindow.h"

#include "viewer3d/scene/sceneview.h"

#include <QLayout>
#include <QWidget>

namespace kvp::viewer3d {

void TfrmMain::openSettings() {
    ParValues v = m_session;
    v.settings = m_settings;
    v.terrain = terrainLoaded();
    v.noData = m_terrain ? m_terrain->null : 0;
    v.drawCode = m_drawing.drawCode; // draw40: the drawing's code is the standard code
    TparF dialog(v, m_codeTable, this);
    if (dialog.exec() == QDialog::Accepted) applySettings(dialog.values());
}

void TfrmMain::applySettings(const ParValues& v) {
    m_settings = v.settings;
    m_session = v;
    m_drawing.drawCode = v.drawCode; // draw40
    navGridOn = v.navGrid; // nav120: the navigation grid
    navGridCentre = v.navCentre;
    showNavigationGrid();
    followTargetSprites();
    placePanel();
    if (m_terrain && v.noDataChanged) {
        m_terrain->null = v.noData;
        rebuildHeightField();
    }
    m_view->update();
}

void TfrmMain::placePanel() {
    if (QWidget* panel = findChild<QWidget*>(QStringLiteral("Panel1"))) {
        auto* row = panel->parentWidget()->layout();
        row->removeWidget(panel);
        row->removeWidget(m_view);
        if (m_settings.menuToLeft) {
            row->addWidget(panel);
            row->addWidget(m_view);
        } else {
            row->addWidget(m_view);
            row->addWidget(panel);
        }
    }
}

} // namespace kvp::viewer3d
