#pragma once
// The eye and target point lists of the "Kamera" page with the group "Flyv / Video": the two
// lists ("Øjepunkter (VPO)", "Sigtepunkter (TPO)") with their "Vis punkter" boxes, add buttons
// and list menus, and the flight's controls. The main window's commands act on the controls;
// the panel holds no state of its own.
#include <QWidget>

class QCheckBox;
class QDoubleSpinBox;
class QListWidget;
class QMenu;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace kvp::viewer3d {

class TFlightPanel : public QWidget {
    Q_OBJECT

public:
    explicit TFlightPanel(QWidget* parent = nullptr);

    // The chosen entry of a list (-1: none) and choosing one (-1: none).
    static int chosen(const QListWidget* list);
    static void choose(QListWidget* list, int index);

    QToolButton* SpeedButton11 = nullptr; // "Tilføj øjepunkt (Num +)"
    QToolButton* SpeedButton12 = nullptr; // "Tilføj sigtepunkt (D)"
    QListWidget* ListBox1 = nullptr;      // eye points
    QListWidget* ListBox2 = nullptr;      // target points
    QCheckBox* CheckBox11 = nullptr;      // "Vis punkter" of the eye points
    QCheckBox* CheckBox12 = nullptr;      // "Vis punkter" of the target points
    QMenu* eyeMenu = nullptr;             // "&Top", "&Bund", "100 frem", "100 tilbage", "Fravælg &alle", "Find", "&Fjern"
    QMenu* targetMenu = nullptr;          // "Fravælg alle", "&Omdøb", "&Fjern"

    QCheckBox* CheckBox16 = nullptr;     // "Øjepunkter"
    QCheckBox* CheckBox8 = nullptr;      // "Sigtepunkter"
    QCheckBox* CheckBox25 = nullptr;     // "Gentag"
    QSpinBox* JvSpinEdit10 = nullptr;    // "Tid mellem billeder" (ms)
    QSpinBox* JvSpinEdit1 = nullptr;     // "Antal mellempunkter"
    QPushButton* BitBtn1 = nullptr;      // "start"
    QPushButton* BitBtn2 = nullptr;      // "stop"
    QPushButton* BitBtn3 = nullptr;      // "rec" / "stop"
    QCheckBox* CheckBox9 = nullptr;      // recording
};

} // namespace kvp::viewer3d
