/*
 * Answers the calls that construction dialogs make on their host, so a test can drive a dialog
 * without a main window. Calls land in public fields: lists grow in call order, counters go up by
 * one, and setters overwrite a value. The function name and the click step come back through their
 * getters, so a dialog reads what it or the test last stored.
 */
#pragma once
// A double of the main window's side of the construction dialogs: it records the states,
// prompts, markers and calls, and answers the mouse position and the active code as set.
#include "editor/calc/core/constructionhost.h"
#include "editor/calc/core/dimensionsettings.h"

#include <QPointF>
#include <QStringList>

#include <array>
#include <utility>

namespace kvp::test {

class FakeHost final : public ConstructionHost {
  public:
    QList<std::pair<int, int>> states;
    QStringList prompts, statusTexts;
    QString function;
    // Starts true, so a test can tell that a dialog ended its function: the flag must have been
    // set to false since.
    bool inProgress = true;
    int infoStates = 0, circles = 0, restarts = 0;
    QString code = QStringLiteral("100");
    QPointF mouse;
    std::array<bool, 6> markerShown{};
    std::array<QString, 6> markerHint{};
    std::array<QPointF, 6> markerAt{};
    QList<QPointF> marks;
    int thinLines = 0;
    DimensionSettings dims;

    void setState(int state, int subState) override { states << std::pair{state, subState}; }
    void wr_prompt(const QString& text) override { prompts << text; }
    void wr_status(const QString& text) override { statusTexts << text; }
    void InfoState() override { ++infoStates; }
    int step = 0;
    int clickStep() const override { return step; }
    void setClickStep(int s) override { step = s; }
    void setFunctionName(const QString& name) override { function = name; }
    QString functionName() const override { return function; }
    void setFunctionInProgress(bool on) override { inProgress = on; }
    QString baseCode() const override { return code; }
    void mouseWorldPosition(double& x, double& y) const override {
        x = mouse.x();
        y = mouse.y();
    }
    // The index goes unchecked into arrays of six, so it must be 0 to 5.
    void showMarker(int index, const QString& hint, double x, double y) override {
        markerShown[std::size_t(index)] = true;
        markerHint[std::size_t(index)] = hint;
        markerAt[std::size_t(index)] = {x, y};
    }
    // Clears the flag alone; the last hint and position stay readable.
    void hideMarker(int index) override { markerShown[std::size_t(index)] = false; }
    void markPosition(double x, double y) override { marks << QPointF(x, y); }
    void thinLine(double, double, double, double) override { ++thinLines; }
    void circleFrom3Points() override { ++circles; }
    void restartDistanceMeasuring() override { ++restarts; }
    DimensionSettings& dimensionSettings() override { return dims; }
};

} // namespace kvp::test
