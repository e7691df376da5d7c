#pragma once
// "DHM farver": painting the terrain surface with a brush, under objects, by code and by a
// height interval; removing and saving the paint. Holds no terrain data.
#include "viewer3d/core/terraintoolstate.h"
#include "viewer3d/windows/terraintoolwidgets.h"

class QCheckBox;
class QProgressBar;
class QPushButton;

namespace kvp::viewer3d {

class TDHMDrawF : public TerrainToolWindow {
    Q_OBJECT
public:
    TDHMDrawF(TerrainToolState& state, QWidget* parent = nullptr);

    // What the window shows when it opens: the paint colour, the terrain's height range.
    void setPaintColour(int windowsColour);
    void setHeightRange(float lowest, float highest);
    // The activity indicator of "Int.".
    void setBusy(bool busy);
    bool busy() const;

signals:
    void paintColourChosen(int windowsColour);
    void pointRequested();                   // "Punkt"
    void pickedRequested();                  // "Valgt"
    void codeRequested();                    // "Kode"
    void eraseModeChanged(bool on);          // "Visk"
    void paintOnMoveChanged(bool on);        // "Mal"
    void intervalRequested(float minZ, float maxZ); // "Int."
    void removeRequested();                  // "Fjern"
    void saveRequested();                    // "Gem"

protected:
    void showEvent(QShowEvent* event) override;

private:
    void checkRange();
    void takeSize();

    TerrainToolState& m_state;
    TBMSpinEdit* m_size = nullptr;
    TerrainColourField* m_colour = nullptr;
    TBMSpinEdit* m_minZ = nullptr;
    TBMSpinEdit* m_maxZ = nullptr;
    QProgressBar* m_activity = nullptr;
    float m_lowest = 0, m_highest = 0;
};

} // namespace kvp::viewer3d
