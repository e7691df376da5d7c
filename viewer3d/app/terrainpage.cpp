// The page "DHM" of the tool panel: the terrain's zero level and the depth-data switch.
#include "viewer3d/app/mainwindow.h"

#include "common/dialogs/bmspinedit.h"
#include "viewer3d/scene/sceneview.h"

#include <QCheckBox>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace kvp::viewer3d {

void TfrmMain::buildTerrainPage() {
    auto* page = new QWidget(m_pages);
    page->setObjectName(QStringLiteral("DHMPage"));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("Terræn 0-niveau"), page));
    auto* zero = new TBMSpinEdit(page);
    zero->setObjectName(QStringLiteral("zeroLevel"));
    zero->setMinValue(-100000);
    zero->setMaxValue(100000);
    zero->setIncrement(10);
    zero->setTrackBarEnabled(false);
    zero->setValue(0);
    auto* update = new QToolButton(page);
    update->setText(QStringLiteral("ü"));
    update->setToolTip(QStringLiteral("Opdatér"));
    layout->addWidget(zero);
    layout->addWidget(update);
    auto* depth = new QCheckBox(QStringLiteral("Dybde-data"), page);
    depth->setToolTip(QStringLiteral("Vis DHM som dybde-data"));
    layout->addWidget(depth);
    layout->addStretch(1);
    connect(update, &QToolButton::clicked, this, [this, zero] {
        if (!m_model) return;
        m_model->zeroLevel = float(zero->value());
        rebuildHeightField();
        m_view->setFocus();
    });
    // Every click negates the model; a second one restores it.
    connect(depth, &QCheckBox::clicked, this, [this] {
        if (!m_model) return;
        m_model->toggleDepthData();
        rebuildHeightField();
    });
    m_pages->addTab(page, QStringLiteral("DHM"));
}

} // namespace kvp::viewer3d
