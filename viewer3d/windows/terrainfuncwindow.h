#pragma once
// "DHM funktioner": visibility from the target, smoothing and its reset, spike removal and the
// aspect picture. Holds no terrain data.
#include "viewer3d/core/terraintoolstate.h"
#include "viewer3d/windows/terraintoolwidgets.h"

class QComboBox;
class QProgressBar;
class QPushButton;

namespace kvp::viewer3d {

class TDHMFuncF : public TerrainToolWindow {
    Q_OBJECT
public:
    TDHMFuncF(TerrainToolState& state, QWidget* parent = nullptr);

    // While a job of the window runs: its button disabled, the activity indicator on.
    void setVisibilityRunning(bool running);
    void setSmoothingRunning(bool running);
    bool busy() const;

signals:
    void visibilityRequested();   // "Synlig"
    void clearShadingRequested(); // "Nulstil DHM"
    void smoothRequested();       // "Udglat"
    void restoreRequested();      // "Nulstil udglatning"
    void spikesRequested();       // "Rens"
    void aspectRequested();       // "Skråning"

protected:
    void showEvent(QShowEvent* event) override;

private:
    void updateActivity();

    TerrainToolState& m_state;
    QPushButton* m_visibility = nullptr;
    QPushButton* m_smooth = nullptr;
    TBMSpinEdit* m_distance = nullptr;
    TerrainColourField* m_colour = nullptr;
    QComboBox* m_smoothSize = nullptr;
    TBMSpinEdit* m_threshold = nullptr;
    QProgressBar* m_activity = nullptr;
};

} // namespace kvp::viewer3d
