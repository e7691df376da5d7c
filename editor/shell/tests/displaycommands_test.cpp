// The display and grid commands of the main window, offscreen: what each does to the map on
// the canvas, the messages they give, and the settings kept in mav.par across a restart.
#include "editor/shell/app/mavmainform.h"
#include "editor/shell/tests/mavtestapp.h"
#include "editor/shell/tests/demoproject.h"

#include "common/data/settingsfiles.h"
#include "common/dialogs/records/swatch.h"
#include "editor/dialogs/colourdialog.h"
#include "editor/procedures/drawingstate.h"
#include "editor/procedures/viewtransform.h"
#include "platform/messages.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {
testing::Environment* const qtApp = testing::AddGlobalTestEnvironment(new kvp::MavTestApp);
} // namespace

namespace kvp {
namespace {

class Display : public ::testing::Test {
  protected:
    platform::ScriptedPresenter presenter;
    platform::ScopedPresenter scoped{presenter};

    QStringList errors() const {
        QStringList out;
        for (const auto& s : presenter.shown())
            out << s.text;
        return out;
    }
};

const QString gridTooLarge = QStringLiteral("Net-størrelse er større end kort-størrelse.");

// "&Snap til net" over a grid wider than ten views says so and still switches on; the tool
// button does the same, and switching off says nothing.
TEST_F(Display, SnapToAGridWiderThanTenViews) {
    loadProject(demoFolder);
    TMavMainForm form;
    form.resize(700, 500);
    form.show();
    form.kvpplot(demoFolder + QStringLiteral("/demo.pkt"));
    const view_type& v = currentView(drawing());
    const double width = v.xmax - v.xmin;
    for (QAction* command : {form.Snaptilnet1, form.ToolButton23})
        for (const auto& [interval, message] : {std::pair{10.5 * width, true}, {9.5 * width, false}}) {
            ASSERT_TRUE(command->isEnabled());
            drawing().crossInterval = interval;
            presenter.clear();
            command->trigger();
            EXPECT_EQ(drawing().snapToGrid, QStringLiteral("J"));
            EXPECT_TRUE(form.Snaptilnet1->isChecked() && form.ToolButton23->isChecked());
            EXPECT_EQ(errors(), message ? QStringList{gridTooLarge} : QStringList{}) << interval / width;
            command->trigger();
            EXPECT_EQ(drawing().snapToGrid, QStringLiteral("N"));
            EXPECT_FALSE(form.Snaptilnet1->isChecked() || form.ToolButton23->isChecked());
            EXPECT_EQ(errors().size(), message ? 1 : 0);
        }
}

// "&Farver - Cursor": OK takes the colours and the snap distance into the map and mav.par and
// the map is redrawn in the new background; the cross-hair follows its box whatever the answer.
TEST_F(Display, ColoursAndCursorDialog) {
    loadProject(demoFolder);
    TMavMainForm form;
    form.resize(700, 500);
    form.show();
    form.kvpplot(demoFolder + QStringLiteral("/demo.pkt"));
    ASSERT_TRUE(form.Baggrund1->isEnabled());
    onNextModal([](QWidget* modal) {
        auto* c = static_cast<TcolorFrm*>(modal);
        EXPECT_EQ(c->windowTitle(), QStringLiteral("Farver & Cursor"));
        c->backgroundEdit->setValue(12);
        c->snapEdit->setValue(7);
        c->crossHairBox->setChecked(true);
        c->okButton->click();
    });
    form.Baggrund1->trigger();
    EXPECT_EQ(form.renderer.settings.backgroundColour, 12);
    EXPECT_EQ(suite().mav.backgroundColour(), 12);
    EXPECT_EQ(drawing().pickTolerance, 7);
    EXPECT_TRUE(form.machine.CrosshairCursor);
    EXPECT_EQ(form.Image1->grab().toImage().pixelColor(2, 2), ColourOfNumber(12));

    onNextModal([](QWidget* modal) {
        auto* c = static_cast<TcolorFrm*>(modal);
        c->backgroundEdit->setValue(3);
        c->crossHairBox->setChecked(false);
        c->cancelButton->click();
    });
    form.Baggrund1->trigger();
    EXPECT_EQ(form.renderer.settings.backgroundColour, 12);
    EXPECT_FALSE(form.machine.CrosshairCursor);
}

// The default fills over a white map: the transparent ones keep their share of the old pixels
// (20 % for "&100 % Gennemsigtig", 90 % for "&25% Gennemsigtig"), "&Solid" none, "&Ingen
// udfyldning" all; a code with its own fill style keeps it.
TEST_F(Display, DefaultFillsBlendTheHouse) {
    loadProject(demoFolder);
    SuiteTables& s = suite();
    s.mav.number[mavBackgroundColour] = 15; // white
    table_type* house = nullptr;
    for (int i = 1; i <= s.codeCount; ++i)
        if (s.codeTable[std::size_t(i)].kode == QLatin1String("1000")) house = &s.codeTable[std::size_t(i)];
    ASSERT_NE(house, nullptr);
    house->shapeFillStyle = 0; // the drawing's default fill
    TMavMainForm form;
    form.resize(800, 600);
    form.show();
    form.kvpplot(demoFolder + QStringLiteral("/demo.pkt"));
    ASSERT_TRUE(form.renderer.settings.ftolk);
    // Inside the house, away from its outline and its text (east 42, north 23 of the site).
    const QPoint inside = worldToScreen(drawing(), -(575000 + 42.0), 6224000 + 23.0);
    const QColor fill = colourOfIndex(house->shapeFillColor), white(Qt::white);
    ASSERT_NE(fill, white);
    struct Case {
        int entry;
        int kept; // percent of the old pixel
    } cases[] = {{0, 0}, {4, 20}, {5, 60}, {6, 75}, {7, 90}, {8, 100}};
    for (const Case& c : cases) {
        QAction* a = form.fillStyleActions[std::size_t(c.entry)];
        ASSERT_TRUE(a->isEnabled());
        a->trigger();
        EXPECT_TRUE(a->isChecked());
        const QColor got = form.Image1->Bitmap.pixelColor(inside);
        const auto mix = [&](int f, int w) { return ((100 - c.kept) * f + c.kept * w) / 100; };
        EXPECT_NEAR(got.red(), mix(fill.red(), 255), 1) << a->text().toStdString();
        EXPECT_NEAR(got.green(), mix(fill.green(), 255), 1) << a->text().toStdString();
        EXPECT_NEAR(got.blue(), mix(fill.blue(), 255), 1) << a->text().toStdString();
    }
    // A code's own solid fill is not the default's business.
    house->shapeFillStyle = 1;
    form.fillStyleActions[4]->trigger();
    EXPECT_EQ(form.Image1->Bitmap.pixelColor(inside), fill);
}

// The "Vis" switches and the grid entries flip their settings and check marks; "&Fladeudfyldning"
// switched on while lines are off tells that lines are needed, and only then.
TEST_F(Display, SwitchesAndTheAreaFillHint) {
    loadProject(demoFolder);
    TMavMainForm form;
    form.show();
    form.kvpplot(demoFolder + QStringLiteral("/demo.pkt"));
    RenderSettings& r = form.renderer.settings;
    const std::pair<QAction*, bool*> switches[] = {
        {form.Linjerflader1, &r.ktolk},        {form.Symboler1, &r.showSymbols},
        {form.Tekster1, &r.showTexts},         {form.Linjetyper1, &r.lineTypesOn},
        {form.Linjebredder1, &r.lineWidthsOn}, {form.Spline1, &r.splineOn},
        {form.Farver1, &r.coloursOn},          {form.Visafhskala1, &r.scaleVisibilityOn},
        {form.Fremhv1, &r.textOutlinesOn},     {form.Netlinjer1, &r.gridLines},
        {form.Tal1, &r.gridNumbers},
    };
    for (const auto& [action, setting] : switches) {
        ASSERT_TRUE(action->isEnabled()) << action->text().toStdString();
        const bool before = *setting;
        action->trigger();
        EXPECT_EQ(*setting, !before) << action->text().toStdString();
        EXPECT_EQ(action->isChecked(), *setting) << action->text().toStdString();
    }
    // Vertex markers: checked while they are shown (small_punkt off).
    const bool small = r.smallPunkt;
    form.Punktmarkering1->trigger();
    EXPECT_EQ(r.smallPunkt, !small);
    EXPECT_EQ(form.Punktmarkering1->isChecked(), small);

    // "&Vis net" from either menu keeps both entries in step.
    const bool grid = drawing().crossVisible;
    form.Viskryds2->trigger();
    EXPECT_EQ(drawing().crossVisible, !grid);
    EXPECT_EQ(form.Viskryds1->isChecked(), !grid);
    EXPECT_EQ(form.Viskryds2->isChecked(), !grid);
    form.Viskryds1->trigger();
    EXPECT_EQ(drawing().crossVisible, grid);

    // Grid spacing "500" from the tool button's menu: both menus show it.
    form.gridSpacingButtonActions[5]->trigger();
    EXPECT_DOUBLE_EQ(drawing().crossInterval, 500);
    EXPECT_TRUE(form.gridSpacingActions[5]->isChecked());
    EXPECT_EQ(form.gridSpacingActions[5]->text(), QStringLiteral("500"));

    // "Ingen" of the point-text button: no labels, and the button says so.
    r.labelMode = QStringLiteral("P");
    form.updateChecks();
    ASSERT_TRUE(form.labelModeActions[5]->isEnabled());
    form.labelModeActions[5]->trigger();
    EXPECT_EQ(r.labelMode, QStringLiteral("I"));
    EXPECT_EQ(form.ToolButton30->text(), QStringLiteral("Ingen"));
    EXPECT_TRUE(form.labelModeActions[0]->isEnabled()); // and every other kind

    // "&Kote-interval" selects by height, and waits while a command runs.
    ASSERT_TRUE(form.Koteinterval1->isEnabled());
    presenter.answerText(QStringLiteral("40")).answerText(QStringLiteral("42.5"));
    form.Koteinterval1->trigger();
    int selected = 0, between = 0;
    for (const punkttype* p = drawing().pointHead; p; p = p->next) {
        selected += p->selected;
        between += p->vis && p->zp > 40 && p->zp < 42.5;
    }
    EXPECT_GT(between, 0);
    EXPECT_EQ(selected, between);
    form.machine.CommandRunning = true;
    presenter.clear();
    form.Koteinterval1->trigger();
    EXPECT_EQ(presenter.shown().size(), 1); // "Afbryd først ..." and no question
    form.machine.CommandRunning = false;

    const QString hint = QStringLiteral("Slå også linier til for at vise flader");
    const auto hints = [&] { return errors().count(hint); };
    struct Case {
        bool lines, fill; // before the command
        int hinted;
    } cases[] = {{false, false, 1}, {false, true, 0}, {true, false, 0}, {true, true, 0}};
    for (const Case& c : cases) {
        r.ktolk = c.lines;
        r.ftolk = c.fill;
        presenter.clear();
        form.Fladeudfyldning1->trigger();
        EXPECT_EQ(r.ftolk, !c.fill);
        EXPECT_EQ(hints(), c.hinted) << c.lines << c.fill;
    }
}

// The display settings changed from the menus are written to mav.par at closing and are in
// force at the next start.
TEST_F(Display, SettingsSurviveARestart) {
    QTemporaryDir tmp, config;
    qputenv("KVP_CONFIG_DIR", config.path().toLocal8Bit());
    const QString folder = copyDemo(tmp);
    loadProject(folder);
    RenderSettings before;
    bool gridBefore = false;
    {
        TMavMainForm form;
        form.show();
        form.kvpplot(folder + QStringLiteral("/demo.pkt"));
        before = form.renderer.settings;
        gridBefore = drawing().crossVisible;
        form.Symboler1->trigger();
        form.Linjetyper1->trigger();
        form.fillStyleActions[6]->trigger();
        form.gridSpacingActions[2]->trigger(); // 1
        form.Viskryds1->trigger();
        drawing().drawingChanged = false;
        ASSERT_TRUE(form.close());
    }
    loadProject(folder);
    TMavMainForm again;
    again.show();
    again.kvpplot(folder + QStringLiteral("/demo.pkt"));
    const RenderSettings& r = again.renderer.settings;
    EXPECT_EQ(r.showSymbols, !before.showSymbols);
    EXPECT_EQ(r.lineTypesOn, !before.lineTypesOn);
    EXPECT_EQ(r.showTexts, before.showTexts);
    EXPECT_EQ(r.defaultFillStyle, 7);
    EXPECT_TRUE(again.fillStyleActions[6]->isChecked());
    EXPECT_DOUBLE_EQ(drawing().crossInterval, 1);
    EXPECT_EQ(drawing().crossVisible, !gridBefore);
    EXPECT_EQ(again.Viskryds1->isChecked(), !gridBefore);
    EXPECT_TRUE(again.gridSpacingActions[2]->isChecked());
    EXPECT_EQ(again.Symboler1->isChecked(), r.showSymbols);
}

} // namespace
} // namespace kvp
