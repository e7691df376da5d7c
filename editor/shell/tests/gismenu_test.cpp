// The G&IS entries of the main window, offscreen: the export refused without a selection, the
// import window kept between openings, and its area taken from two clicks on the map.
#include "editor/shell/app/mavmainform.h"
#include "editor/shell/tests/answeringservices.h"
#include "editor/shell/tests/demoproject.h"
#include "editor/shell/tests/mainwindowfixture.h"
#include "editor/shell/tests/mavtestapp.h"

#include "editor/procedures/commandservices.h"
#include "editor/procedures/drawingservices.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/viewtransform.h"
#include "editor/web/gisimportwindow.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {
// Drives the main window's GIS entries as a user would, by triggering menu actions, pressing the
// pick button and clicking on the map. The fixture fixes the view first, so that world positions
// can be turned into mouse positions. One test then goes through a fixed order: clear the
// selection, export, open the import window twice, arm the picking, click two corners and read the
// four coordinate fields. The environment is registered during static initialisation, and
// googletest owns and deletes it.
testing::Environment* const qtApp = testing::AddGlobalTestEnvironment(new kvp::MavTestApp);
} // namespace

namespace kvp {
namespace {

class GisMenu : public test::MainWindowFixture {
  protected:
    test::MainWindowSetup windowSetup() const override { return {.answeringServices = true}; }
    // The view spans -50 to 50 on both axes, so both corners clicked later, (-10, -20) and (-30,
    // 5), lie on the canvas.
    void prepare(DrawingState& d) override {
        currentView(d) = view_type{-50, -50, 50, 50, 0};
        form->plotpunkter(0);
    }
    // Follows the path one menu level at a time with the ampersands removed, so "Special" matches
    // "&Special". A part that is not found gives null at once; among equal texts on one level the
    // last one wins.
    QAction* menuEntry(const QString& path) const {
        const QStringList parts = path.split(QLatin1Char('>'));
        QList<QAction*> actions = form->menuBar()->actions();
        QAction* hit = nullptr;
        for (const QString& part : parts) {
            hit = nullptr;
            for (QAction* a : actions)
                if (QString(a->text()).remove(QLatin1Char('&')) == part) hit = a;
            if (!hit) return nullptr;
            if (hit->menu()) actions = hit->menu()->actions();
        }
        return hit;
    }
};

TEST_F(GisMenu, ExportNeedsASelectionAndTheImportWindowTakesItsAreaFromTwoClicks) {
    QAction* exportEntry = menuEntry(QStringLiteral("Special>GIS>Export"));
    QAction* importEntry = menuEntry(QStringLiteral("Special>GIS>GIS/CAD"));
    ASSERT_TRUE(exportEntry && importEntry);
    EXPECT_TRUE(exportEntry->isEnabled());
    EXPECT_TRUE(importEntry->isEnabled());
    // The flags are cleared by hand so that the refusal comes from the empty selection; the entry
    // itself stays enabled.
    for (punkttype* p = drawing().pointHead; p; p = p->next) p->selected = false;
    for (txt_type* t = drawing().textHead; t; t = t->next) t->selected = false;
    exportEntry->trigger();
    EXPECT_TRUE(answers.errors.contains(QStringLiteral("Der er ikke valgt punkter !")));

    importEntry->trigger();
    ASSERT_TRUE(form->gisImportForm);
    Tkvp3shpF* w = form->gisImportForm;
    EXPECT_EQ(w->windowTitle(), QStringLiteral("GIS --> KVP"));
    EXPECT_TRUE(w->isVisible());
    importEntry->trigger();
    EXPECT_EQ(form->gisImportForm, w); // kept

    w->PageControl1->setTabEnabled(3, true); // as once a layer is in the grid
    w->CheckBox16->setChecked(true);
    w->pickButton->click();
    EXPECT_EQ(form->machine.State, 1);
    EXPECT_EQ(form->machine.SubState, 14);
    // Stored (xp, yp) = (-easting, northing): corners at easting 10..30, northing -20..5.
    QTest::mouseClick(form->Image1, Qt::LeftButton, Qt::NoModifier, worldToScreen(drawing(), -10, -20));
    QTest::mouseClick(form->Image1, Qt::LeftButton, Qt::NoModifier, worldToScreen(drawing(), -30, 5));
    const auto value = [](const QLineEdit* e) { return e->text().toDouble(); };
    // A click lands on a whole pixel, so the coordinates come back only approximately, hence the
    // tolerance of 0.2.
    EXPECT_NEAR(value(w->p1XEdit), 10, 0.2);
    EXPECT_NEAR(value(w->p1YEdit), -20, 0.2);
    EXPECT_NEAR(value(w->p2XEdit), 30, 0.2);
    EXPECT_NEAR(value(w->p2YEdit), 5, 0.2);
    EXPECT_NE(form->machine.State, 1);
    w->close();
}

} // namespace
} // namespace kvp
