// The page "DHM" of the tool panel: the thinning, the focus area, the terrain's zero level and
// the depth-data switch.
#include "viewer3d/app/mainwindow.h"

#include "common/dialogs/bmspinedit.h"
#include "viewer3d/scene/sceneview.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace kvp::viewer3d {

// Builds one tab of the panel and wires its controls to the terrain. Widgets are parented to the
// page and the page goes into the tab widget, so Qt owns them and the lambdas may hold plain
// pointers. The thinning spin box and both check boxes act at once, while a new zero level waits
// for its button. The handlers that work on the model directly return early when none is loaded,
// so the page can be built and used before any terrain exists.
void TfrmMain::buildTerrainPage() {
    auto* page = new QWidget(m_pages);
    page->setObjectName(QStringLiteral("DHMPage"));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("Udtynding"), page));
    auto* thinning = new TBMSpinEdit(page);
    thinning->setObjectName(QStringLiteral("thinning"));
    thinning->setToolTip(QStringLiteral("DHM udtyndningsfaktor"));
    thinning->setMinValue(1);
    thinning->setMaxValue(10);
    thinning->setPrecision(0);
    thinning->setTrackBarEnabled(false);
    thinning->setValue(1);
    layout->addWidget(thinning);
    // Connected after the start value is set, so building the page triggers no resampling.
    connect(thinning, &TBMSpinEdit::changed, this, [this, thinning] {
        // The spin box holds a floating-point value; rounding gives the whole step, so 2.6 would
        // become 3. A step equal to the current one is dropped, which spares a needless rebuild.
        const int step = int(std::lround(thinning->value()));
        if (m_model && step != m_sampling) setTerrainSampling(step);
    });
    auto* focus = new QCheckBox(QStringLiteral("Fokus-område"), page);
    focus->setObjectName(QStringLiteral("focusArea"));
    focus->setToolTip(QStringLiteral("Vis DHM i fuld nøjagtighed i fokus-område"));
    auto* refresh = new QToolButton(page);
    refresh->setText(QStringLiteral("ü"));
    refresh->setToolTip(QStringLiteral("Opdatér"));
    // Stays hidden until the focus area is switched on, since the toggle below sets its
    // visibility.
    refresh->hide();
    layout->addWidget(focus);
    layout->addWidget(refresh);
    connect(focus, &QCheckBox::toggled, this, [this, refresh](bool on) {
        // Qt stacks override cursors, so each set needs its matching restore.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        showFocusArea(on);
        refresh->setVisible(on);
        QApplication::restoreOverrideCursor();
    });
    connect(refresh, &QToolButton::clicked, this, [this] {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        updateHeightField2();
        QApplication::restoreOverrideCursor();
    });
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
        // The typed level reaches the model only here, and the height field must be rebuilt
        // afterwards to show it. Focus then returns to the 3D view, so keys no longer go to the
        // spin box.
        if (!m_model) return;
        m_model->zeroLevel = float(zero->value());
        rebuildHeightField();
        m_view->setFocus();
    });
    // Every click negates the model; a second one restores it.
    connect(depth, &QCheckBox::clicked, this, [this] {
        if (!m_model) return;
        // Listening to clicked rather than toggled matters because the call flips state:
        // setChecked from code emits no clicked signal and so can't negate the heights by
        // accident.
        m_model->toggleDepthData();
        rebuildHeightField();
    });
    m_pages->addTab(page, QStringLiteral("DHM"));
}

} // namespace kvp::viewer3d
