#pragma once
// "DHM redigering": the settings and buttons of terrain editing. The window holds no terrain
// data: it writes the tool settings and asks the main window, through its signals, to edit.
#include "viewer3d/core/terraintoolstate.h"
#include "viewer3d/windows/terraintoolwidgets.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kvp::viewer3d {

class TDHMRedF : public TerrainToolWindow {
    Q_OBJECT
public:
    TDHMRedF(TerrainToolState& state, QWidget* parent = nullptr);

    // The grid's cell size, for the brush width's label and the area sphere.
    void setCellSize(double cellSize);
    // "Z": the target's height in grid units.
    void setHeightValue(float height);
    void setVolumes(double plus, double minus);
    void clearVolumes();
    // The area sphere's radius in scene units (brush width; one unit a cell).
    float areaRadius() const;
    bool areaShown() const;

signals:
    void heightFromTargetRequested();      // "Z"
    void areaChanged();                    // "Vis område" or the width changed
    void pointRequested();                 // "Punkt", the operator allowed
    void pickedRequested();                // "Valgt"
    void codeRequested();                  // "Kode"
    void secondaryRequested();             // "DHM"
    void cloneSourceRequested();           // "F"
    void cloneTargetRequested(bool dif);   // "T"
    void colourCloneRequested();           // "Farve"
    void acceptRequested();                // "Accept"
    void undoRequested();                  // "Fortryd"
    void saveRequested();                  // "Gem"

protected:
    void showEvent(QShowEvent* event) override;

private:
    void sizeChanged();

    TerrainToolState& m_state;
    double m_cellSize = 1;
    TBMSpinEdit* m_height = nullptr;
    TBMSpinEdit* m_size = nullptr;
    QLabel* m_sizeLabel = nullptr;
    QCheckBox* m_showArea = nullptr;
    QGroupBox* m_operatorGroup = nullptr;
    QButtonGroup* m_operators = nullptr;
    QCheckBox* m_circle = nullptr;
    QCheckBox* m_dif = nullptr;
    QPushButton* m_cloneTarget = nullptr;
    QLineEdit* m_volPlus = nullptr;
    QLineEdit* m_volMinus = nullptr;
};

} // namespace kvp::viewer3d
