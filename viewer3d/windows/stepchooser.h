#pragma once
// The step chooser "Step": a modal window with a list of the "#"-separated steps, preset with
// the current one. The chosen step, or none when cancelled or when the text is no number.
#include <QString>

#include <optional>

class QWidget;

namespace kvp::viewer3d {

std::optional<double> ChooseStep(const QString& steps, double current, QWidget* parent = nullptr);

} // namespace kvp::viewer3d
